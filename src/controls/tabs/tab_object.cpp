/*
 * Holds the state of one tab and passes changes on to the control that shows it. The tab reaches
 * its list through owner_, set when TTabs adopts it, and the control through the list's Owner;
 * either may be null, and then a change is stored without a repaint. The design caption and hint
 * live in the list's line, so their setters rewrite that line, while what the user chose is kept
 * here in separate fields that win over the design.
 */
#include "controls/tabs/tab_object.h"

#include "controls/tabs/tabs.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TTabObject, TStreamableObject)

namespace {

constexpr char kDisabledMark = '\xA4';  // "¤" in code page 1250

int32_t CustomIndexValue(int32_t index) { return index < -1 || IsNoValueInt(index) ? -1 : index; }

}  // namespace

void TTabObject::Repaint() {
  if (owner_ && owner_->Owner()) owner_->Owner()->RepaintTabs();
}

void TTabObject::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Repaint();
}

void TTabObject::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (owner_ && owner_->Owner()) owner_->Owner()->InvalidateTabs();
}

void TTabObject::SetCaptionText(std::string_view caption) {
  const int32_t position = GetPosition();
  if (position < 0) return;
  const std::string& line = owner_->Strings(position);
  // TabLineHint returns the whole line when there is no bar, which would turn the old caption into
  // the hint. So "Open" renamed to "Save" becomes "Save|", and "Open|Opens a file" becomes
  // "Save|Opens a file".
  const bool hasBar = line.find('|') != std::string::npos;
  owner_->Put(position, std::string(caption) + "|" + (hasBar ? TabLineHint(line) : std::string()));
}

void TTabObject::SetHintText(std::string_view hint) {
  const int32_t position = GetPosition();
  if (position < 0) return;
  owner_->Put(position, TabLineCaption(owner_->Strings(position)) + "|" + std::string(hint));
}

void TTabObject::SetCustomCaption(const std::string& caption) {
  if (customCaption_ == caption) return;
  customCaption_ = caption;
  Repaint();
}

void TTabObject::SetCustomHint(const std::string& hint) { customHint_ = hint; }

void TTabObject::SetGlyph(const TBitmap* glyph) {
  if (glyph)
    glyph_ = *glyph;
  else
    glyph_.reset();
  imageIndex_ = -1;
  Repaint();
}

void TTabObject::SetImageIndex(int32_t index) {
  if (index < -1) index = -1;
  // A tab with a glyph already has index -1, so setting -1 returns here and keeps the glyph.
  // SetCustomImageIndex works the same way.
  if (imageIndex_ == index) return;
  imageIndex_ = index;
  glyph_.reset();
  Repaint();
}

void TTabObject::SetCustomGlyph(const TBitmap* glyph) {
  if (glyph)
    customGlyph_ = *glyph;
  else
    customGlyph_.reset();
  customImageIndex_ = -1;
  Repaint();
}

int32_t TTabObject::GetCustomImageIndex() const { return CustomIndexValue(customImageIndex_); }

void TTabObject::SetCustomImageIndex(int32_t index) {
  index = CustomIndexValue(index);
  if (customImageIndex_ == index) return;
  customImageIndex_ = index;
  customGlyph_.reset();
  Repaint();
}

// Clears the fields directly and does not repaint, so a caller that wants the change seen has to
// repaint the tab set.
void TTabObject::ResetCustomization() {
  customCaption_.clear();
  customHint_.clear();
  customGlyph_.reset();
  customImageIndex_ = -1;
}

int32_t TTabObject::GetImageIndex() const {
  const int32_t custom = GetCustomImageIndex();
  return custom != -1 ? custom : imageIndex_;
}

const TBitmap* TTabObject::GetGlyph() const { return customGlyph_ ? &*customGlyph_ : Glyph(); }

void TTabObject::SetPictureSymbol(const std::string& symbol) {
  if (pictureSymbol_ == symbol) return;
  pictureSymbol_ = symbol;
  // The cached picture belongs to the former symbol, and GetPicture would go on returning it
  // without a new lookup.
  cachedPicture_ = {};
}

TItemPicture TTabObject::GetPicture() {
  if (!cachedPicture_.Empty()) return cachedPicture_;
  TItemPicture result;
  // A catalogue that does not implement ILookUpPicturesCat counts as none, and the tab falls back
  // to its glyph.
  auto* cat = owner_ && owner_->Owner() ? dynamic_cast<ILookUpPicturesCat*>(owner_->Owner()->PicturesCat()) : nullptr;
  if (cat && !pictureSymbol_.empty()) {
    if (const auto found = cat->FindItemPicture(pictureSymbol_); found && found->Picture) {
      result.Object = found->Picture;
      // Other items are looked up again at each call, so a change to them in the catalogue is
      // picked up.
      if (found->Predefinied) cachedPicture_ = result;
      return result;
    }
  }
  result.Glyph = GetGlyph();
  return result;
}

// A disabled tab with tool bar "Bar" and symbol "OPEN" gives "Bar|OPEN¤N". A symbol of blanks
// alone is left out.
std::string TTabObject::GetStoredText() const {
  std::string text = ToolBarName;
  if (pictureSymbol_.find_first_not_of(' ') != std::string::npos) text += "|" + pictureSymbol_;
  if (!enabled_) text += std::string(1, kDisabledMark) + "N";
  return text;
}

void TTabObject::SetStoredText(std::string_view text) {
  if (const size_t mark = text.find(kDisabledMark); mark != std::string_view::npos) {
    // A text without the mark leaves enabled_ as it was. The field is set directly, so no repaint
    // follows.
    enabled_ = false;
    text = text.substr(0, mark);
  }
  const size_t bar = text.find('|');
  if (bar == std::string_view::npos) {
    ToolBarName = std::string(text);
    SetPictureSymbol({});
  } else {
    ToolBarName = std::string(text.substr(0, bar));
    SetPictureSymbol(std::string(text.substr(bar + 1)));
  }
}

int32_t TTabObject::GetPosition() const { return owner_ ? owner_->PositionOf(this) : -1; }

}  // namespace hqz
