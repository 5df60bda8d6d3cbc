#pragma once
// The stored form of a vector picture that holds no drawing objects: its
// header, views and layers are read and written back byte for byte. The
// drawing engine is not part of the program yet, so a stored picture with
// objects cannot be read: reading it fails as an object of a class the
// program does not know, which the project file reports as damaged data of
// the part being read, never as a misread.
#include <cstdint>
#include <string>
#include <vector>

namespace hqz {

class TObjectStream;

struct TStoredLayer {
  int32_t Id = -1;
  std::string Name;
  int32_t Number = -1;
  std::string FontName = "Arial";
  int32_t FontSize = 10;
  uint8_t FontStyle = 0, FontCharSet = 238;
  uint16_t EditOptions = 4063;
  int32_t PenColor = 0, BrushColor = 0xFFFFFF, PenWidth = 1;
  uint8_t PenStyle = 0, BrushStyle = 0;
  uint16_t Flags = 13 | kStoreGraphObjects;
  // The object list's stored limit and sort options.
  int32_t ListLimit = 0;
  uint8_t Duplicates = 0, NotSorted = 0;

  static constexpr uint16_t kStoreGraphObjects = 0x20;
  void Load(TObjectStream& s);
  void Store(TObjectStream& s) const;
  bool operator==(const TStoredLayer&) const = default;
};

struct TStoredView {
  std::string Name;
  int32_t Values[4] = {};
  bool operator==(const TStoredView&) const = default;
};

class TStoredVectPicture {
 public:
  std::string NameStr;
  uint8_t PictureKind = 0;
  int32_t Color;
  int32_t XLimit = 32000, YLimit = 32000;
  int32_t FirstId = 0, LastId = 0, Reserved1 = 0, Reserved2 = 0;
  bool StoreViews = false;
  std::vector<TStoredView> Views;
  TStoredLayer ConnectorLayer, GroupLayer;
  std::vector<TStoredLayer> UserLayers;
  int32_t ZeroX = 0, ZeroY;

  TStoredVectPicture();
  void Load(TObjectStream& s);
  void Store(TObjectStream& s) const;
  // A picture of this form has no objects.
  bool IsEmpty() const { return true; }
  bool operator==(const TStoredVectPicture&) const = default;
};

}  // namespace hqz
