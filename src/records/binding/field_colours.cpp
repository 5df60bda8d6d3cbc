// The colours of a field's controls and cells, and the glyph and picture
// that stand for its value.
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup.h"

namespace hqz {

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
  backColor_ = c == clNone && designBackColor_ != clNone ? designBackColor_ : c;
  RefreshControls(true, false);
}

TColor TCustomQKField::GetEffectiveBackColor() const {
  const TRecordsGlobals& g = RecordsGlobals();
  TColor c = GetBackGroundColor();
  if (c == clNone) {
    if (GetCalculated())
      c = g.CalculatedBackColor;
    else if (GetRequired())
      return designBackColor_ == clNone ? clWindow : designBackColor_;
    else
      c = g.NotRequiredBackColor;
  }
  return NearestScreenColor(c);
}

TColor TCustomQKField::GetEffectiveFontColor() const {
  const TRecordsGlobals& g = RecordsGlobals();
  TColor c = GetFontColor();
  if (c == clNone) {
    if (GetCalculated())
      c = g.CalculatedFontColor;
    else if (HasState(kStateDefaultShown))
      return g.DefaultValueFontColor;
    else if (GetRequired())
      return designFontColor_ == clNone ? clWindowText : designFontColor_;
    else
      c = g.NotRequiredFontColor;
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
