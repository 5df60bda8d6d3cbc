#pragma once
// One tab of a tab list: an identity that survives hiding, moving and
// inserting of other tabs, its states, its design glyph and image, and what
// the user gave it while customising.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/objects/streamable.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

class TTabs;

class TTabObject : public TStreamableObject {
  HQZ_CLASS(TTabObject)
 public:
  TTabObject() = default;

  int32_t Identifier = -1;  // -1: none
  bool Predefinied = true;
  std::string ToolBarName;

  bool Enabled() const { return enabled_; }
  bool Visible() const { return visible_; }
  // Act only on a change and repaint the tab set; a change of Visible also
  // makes the tab set count its visible tabs again.
  void SetEnabled(bool enabled);
  void SetVisible(bool visible);

  // The line becomes the caption, "|" and the line's own hint part.
  void SetCaptionText(std::string_view caption);
  // The line becomes its caption part, "|" and the hint.
  void SetHintText(std::string_view hint);

  const std::string& CustomCaption() const { return customCaption_; }
  void SetCustomCaption(const std::string& caption);  // repaints on a change
  const std::string& CustomHint() const { return customHint_; }
  void SetCustomHint(const std::string& hint);

  // Design glyph and image index: a glyph (copied) clears the image index, an
  // image index clears the glyph.
  const TBitmap* Glyph() const { return glyph_ ? &*glyph_ : nullptr; }
  void SetGlyph(const TBitmap* glyph);
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index);  // below -1 becomes -1
  // The user's glyph and image index, likewise exclusive.
  const TBitmap* CustomGlyph() const { return customGlyph_ ? &*customGlyph_ : nullptr; }
  void SetCustomGlyph(const TBitmap* glyph);
  // -1 when none; a stored value below -1 or the integer no-value reads -1.
  int32_t GetCustomImageIndex() const;
  void SetCustomImageIndex(int32_t index);
  void ResetCustomization();

  // Effective values: the user's when given, else the design ones.
  int32_t GetImageIndex() const;
  const TBitmap* GetGlyph() const;
  // The cached picture, else the pictures catalogue's item of the symbol
  // (cached when predefined), else the glyph.
  TItemPicture GetPicture();

  const std::string& PictureSymbol() const { return pictureSymbol_; }
  void SetPictureSymbol(const std::string& symbol);

  // ToolBarName, "|" and the symbol when there is one, "¤N" when disabled.
  std::string GetStoredText() const;
  // "¤" anywhere disables the tab and ends the text; then ToolBarName is the
  // part before the first "|" and the symbol the part after it.
  void SetStoredText(std::string_view text);

  TTabs* Owner() const { return owner_; }
  // The object's position in its list, -1 when it is not there.
  int32_t GetPosition() const;

 private:
  friend class TTabs;
  void Repaint();

  TTabs* owner_ = nullptr;  // not owned
  bool enabled_ = true;
  bool visible_ = true;
  std::string customCaption_;
  std::string customHint_;
  std::optional<TBitmap> glyph_;
  int32_t imageIndex_ = -1;
  int32_t customImageIndex_ = -1;
  std::optional<TBitmap> customGlyph_;
  std::string pictureSymbol_;
  TItemPicture cachedPicture_;  // of a predefined catalogue item, not owned
};

}  // namespace hqz
