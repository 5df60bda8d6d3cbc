#pragma once
// The font record's side of fonts: a font as an object a record can be
// linked to, the style ids of the font-style lookup, and what the font
// choice hands back.
#include <array>
#include <cstdint>

#include "core/drawing/canvas.h"
#include "core/objects/streamable.h"

namespace hqz {

// A font the object refers to (not owned; by default its own), publishing
// its Name, Size and Style.
class TFontObject : public TStreamableObject {
  HQZ_CLASS(TFontObject)
 public:
  static void Publish(TPropertyTable& t);

  TFontObject() = default;
  explicit TFontObject(TFont& font) : font_(&font) {}
  TFontObject(const TFontObject&) = delete;
  TFontObject& operator=(const TFontObject&) = delete;

  TFont& Font() const { return *font_; }
  const std::string& GetName() const { return font_->Name; }
  void SetName(const std::string& name) { font_->Name = name; }
  int32_t GetSize() const { return font_->Size; }
  void SetSize(int32_t size) { font_->Size = size; }
  int32_t GetStyle() const { return font_->Style; }
  void SetStyle(int32_t style) { font_->Style = static_cast<TFontStyles>(style); }

 private:
  TFont own_;
  TFont* font_ = &own_;
};

// The style of each item id of the font-style lookup (bit 0 bold, bit 1
// italic, bit 2 underline).
inline constexpr std::array<TFontStyles, 8> kStyleOfStyleId = {0, 2, 1, 3, 4, 6, 5, 7};
// The item id of a style; 0 for a style that is not in the table.
int32_t StyleIdOfStyle(TFontStyles style);
// The style of an item id; the plain style for an id outside 0..7.
TFontStyles StyleOfStyleId(int32_t id);

// The font chosen in the font choice into Font: name, style and size (10
// for a negative size), in the Central European character set.
void TakeChosenFont(const TFont& chosen, TFont& font);

}  // namespace hqz
