// The colours of a field's controls and cells, and the glyph and picture
// that stand for its value.
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup.h"

namespace hqz {

// A colour set on the record overrides the field's own. clNone means "not set" on both levels, so
// clNone can come back and GetEffectiveBackColor then falls back to a state colour.
TColor TCustomQKField::GetBackGroundColor() const {
  if (Record() && Record()->BackGroundColor != clNone) return Record()->BackGroundColor;
  return backColor_;
}

TColor TCustomQKField::GetFontColor() const {
  if (Record() && Record()->FontColor != clNone) return Record()->FontColor;
  return fontColor_;
}

void TCustomQKField::SetBackGroundColor(TColor c) {
  if (c == backColor_) return;
  // clNone takes the design colour back when there is one. The test above compares with the stored
  // colour, so setting clNone on a field already at its design colour still refreshes the
  // controls.
  backColor_ = c == clNone && designBackColor_ != clNone ? designBackColor_ : c;
  RefreshControls(true, false);
}

TColor TCustomQKField::GetEffectiveBackColor() const {
  const TValueStyleColours& styles = RecordsGlobals().ValueStyles;
  TColor c = GetBackGroundColor();
  // State colours only stand in where neither the record nor the field has a colour. Calculated is
  // asked before required, so a field that is both shows as calculated. The required branch
  // returns at once and passes by NearestScreenColor.
  if (c == clNone) {
    if (GetCalculated())
      c = styles.CalculatedValueBack;
    else if (GetRequired())
      return designBackColor_ == clNone ? clWindow : designBackColor_;
    else
      c = styles.NotRequiredValueBack;
  }
  return NearestScreenColor(c);
}

TColor TCustomQKField::GetShownFontColor() const {
  if (Record() && Record()->FontColor != clNone) return Record()->FontColor;
  // Derived from what the last read showed, so that the field's own colour
  // (the design one, or one set at run time) stays for when a value shows.
  const TColor defaultText = RecordsGlobals().ValueStyles.DefaultValueText;
  // The default colour covers the field's own colour without overwriting fontColor_, and a record
  // colour still goes before both. With DefaultValueText at clNone the field's own colour shows.
  if (HasState(kStateDefaultColour) && defaultText != clNone) return defaultText;
  return fontColor_;
}

TColor TCustomQKField::GetEffectiveFontColor() const {
  const TValueStyleColours& styles = RecordsGlobals().ValueStyles;
  TColor c = GetShownFontColor();
  if (c == clNone) {
    // Order decides here: calculated, then default shown, then required, then not required.
    // kStateDefaultShown is renewed by each GetText, so the answer depends on the latest read of
    // the text.
    if (GetCalculated())
      c = styles.CalculatedValueText;
    else if (HasState(kStateDefaultShown))
      return styles.DefaultValueText;
    else if (GetRequired())
      return designFontColor_ == clNone ? clWindowText : designFontColor_;
    else
      c = styles.NotRequiredValueText;
  }
  return NearestScreenColor(c);
}

TColor TCustomQKField::GetDesignBackColor() const {
  return designBackColor_ == clNone ? clWindow : NearestScreenColor(designBackColor_);
}

TColor TCustomQKField::GetDesignFontColor() const {
  return designFontColor_ == clNone ? clWindowText : NearestScreenColor(designFontColor_);
}

// ---- glyphs and pictures ----

const TBitmap* TCustomQKField::GetGlyph() const {
  if (OnGetGlyph) {
    const TBitmap* glyph = nullptr;
    int64_t id = -1;
    // It starts false, so an assigned handler owns the result, even a null one, unless it sets the
    // flag to ask for the look-up item's glyph.
    bool useDefaultProc = false;
    OnGetGlyph(const_cast<TCustomQKField&>(*this), false, glyph, id, useDefaultProc);
    if (!useDefaultProc) return glyph;
  }
  TCustomLookUpItem* item = CurrentLookUpItem();
  return item ? item->GetGlyph() : nullptr;
}

int64_t TCustomQKField::GetGlyphId() const {
  if (OnGetGlyph) {
    const TBitmap* glyph = nullptr;
    int64_t id = -1;
    bool useDefaultProc = false;
    // The same event serves glyph and id: true here asks for the id and false in GetGlyph for the
    // bitmap. Only the id is used, and -1 stands when the handler leaves it alone.
    OnGetGlyph(const_cast<TCustomQKField&>(*this), true, glyph, id, useDefaultProc);
    if (!useDefaultProc) return id;
  }
  TCustomLookUpItem* item = CurrentLookUpItem();
  return item ? item->GetGlyphId() : -1;
}

TItemPicture TCustomQKField::GetPicture() const {
  if (OnGetPicture) {
    TItemPicture picture;
    int64_t id = -1;
    bool useDefaultProc = false;
    OnGetPicture(const_cast<TCustomQKField&>(*this), false, picture, id, useDefaultProc);
    if (!useDefaultProc) return picture;
  }
  TCustomLookUpItem* item = CurrentLookUpItem();
  // Without a current look-up item an empty picture is returned by value, where GetGlyph answers
  // null.
  return item ? item->GetPicture() : TItemPicture();
}

int64_t TCustomQKField::GetPictureId() const {
  if (OnGetPicture) {
    TItemPicture picture;
    int64_t id = -1;
    bool useDefaultProc = false;
    OnGetPicture(const_cast<TCustomQKField&>(*this), true, picture, id, useDefaultProc);
    if (!useDefaultProc) return id;
  }
  TCustomLookUpItem* item = CurrentLookUpItem();
  return item ? item->GetPictureId() : -1;
}

}  // namespace hqz
