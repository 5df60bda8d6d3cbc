/*
 * Reads and writes a stored vector picture with its views and layers, field by field, in a fixed
 * binary order. Load and Store of each type must mirror each other, since nothing in the data
 * names a field: one value added on one side alone misplaces all that follow. Counts are checked
 * before lists are sized by them, and graphic objects inside a layer are refused.
 */
#include "energy/certificate/stored_picture.h"

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The smallest stored layer and view, for the counts read from the data.
constexpr int64_t kMinLayerBytes = 34, kMinViewBytes = 18;
// The object stream's code for an object of a class it does not know.
constexpr int kUnknownClass = -6;

}  // namespace

void TStoredLayer::Load(TObjectStream& s) {
  Id = s.ReadInteger();
  // The name is in the data only for a negative Id; otherwise it is emptied, so a reused layer
  // keeps no old name.
  Name = Id < 0 ? s.ReadStr() : std::string();
  Number = s.ReadInteger();
  FontName = s.ReadStr();
  FontSize = s.ReadInteger();
  FontStyle = s.ReadByte();
  FontCharSet = s.ReadByte();
  EditOptions = s.ReadWord();
  PenColor = s.ReadInteger();
  BrushColor = s.ReadInteger();
  PenWidth = s.ReadInteger();
  PenStyle = s.ReadByte();
  BrushStyle = s.ReadByte();
  Flags = s.ReadWord();
  if (!(Flags & kStoreGraphObjects)) return;
  const int32_t count = s.ReadInteger();
  ListLimit = s.ReadInteger();
  s.ReadInteger();  // the delta
  s.CheckCount(count, 4);
  // Only an empty object list can be read. The first value of a filled one goes into the
  // exception, because the length of the unread objects is unknown and reading could not go on.
  if (count > 0) throw EObjectStream(kUnknownClass, {static_cast<int64_t>(s.ReadCardinal())});
  Duplicates = s.ReadByte();
  NotSorted = s.ReadByte();
}

void TStoredLayer::Store(TObjectStream& s) const {
  s.WriteInteger(Id);
  if (Id < 0) s.WriteStr(Name);
  s.WriteInteger(Number);
  s.WriteStr(FontName);
  s.WriteInteger(FontSize);
  s.WriteByte(FontStyle);
  s.WriteByte(FontCharSet);
  s.WriteWord(EditOptions);
  s.WriteInteger(PenColor);
  s.WriteInteger(BrushColor);
  s.WriteInteger(PenWidth);
  s.WriteByte(PenStyle);
  s.WriteByte(BrushStyle);
  s.WriteWord(Flags);
  if (!(Flags & kStoreGraphObjects)) return;
  // The count is always 0, matching what Load accepts, and the delta is always 10, as Load
  // discards the one it read.
  s.WriteInteger(0);
  s.WriteInteger(ListLimit);
  s.WriteInteger(10);
  s.WriteByte(Duplicates);
  s.WriteByte(NotSorted);
}

TStoredVectPicture::TStoredVectPicture() : Color(kNoValueInt), ZeroY(kNoValueInt) {
  ConnectorLayer.Name = "L";
  GroupLayer.Name = "G";
}

void TStoredVectPicture::Load(TObjectStream& s) {
  NameStr = s.ReadStr();
  PictureKind = s.ReadByte();
  for (int32_t* value : {&Color, &XLimit, &YLimit, &FirstId, &LastId, &Reserved1, &Reserved2}) *value = s.ReadInteger();
  const int32_t views = s.ReadInteger();
  // A count of -1 means no view list and 0 an empty one; StoreViews keeps the two apart so that
  // Store writes back the same form.
  StoreViews = views >= 0;
  Views.clear();
  if (views != -1) {
    // Checked before the resize, so that a damaged count cannot ask for a huge allocation.
    s.CheckCount(views, kMinViewBytes);
    Views.resize(static_cast<size_t>(views));
    for (TStoredView& view : Views) {
      view.Name = s.ReadStr();
      for (int32_t& value : view.Values) value = s.ReadInteger();
    }
  }
  ConnectorLayer.Load(s);
  GroupLayer.Load(s);
  // The layer count stands before ZeroX and ZeroY, apart from the layers it counts; Store keeps
  // the same order.
  const int32_t layers = s.ReadInteger();
  ZeroX = s.ReadInteger();
  ZeroY = s.ReadInteger();
  s.CheckCount(layers, kMinLayerBytes);
  UserLayers.clear();
  UserLayers.resize(static_cast<size_t>(layers));
  for (TStoredLayer& layer : UserLayers) layer.Load(s);
}

void TStoredVectPicture::Store(TObjectStream& s) const {
  s.WriteStr(NameStr);
  s.WriteByte(PictureKind);
  for (int32_t value : {Color, XLimit, YLimit, FirstId, LastId, Reserved1, Reserved2}) s.WriteInteger(value);
  s.WriteInteger(StoreViews ? static_cast<int32_t>(Views.size()) : -1);
  if (StoreViews)
    for (const TStoredView& view : Views) {
      s.WriteStr(view.Name);
      for (int32_t value : view.Values) s.WriteInteger(value);
    }
  ConnectorLayer.Store(s);
  GroupLayer.Store(s);
  s.WriteInteger(static_cast<int32_t>(UserLayers.size()));
  s.WriteInteger(ZeroX);
  s.WriteInteger(ZeroY);
  for (const TStoredLayer& layer : UserLayers) layer.Store(s);
}

}  // namespace hqz
