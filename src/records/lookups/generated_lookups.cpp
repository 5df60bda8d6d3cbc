/*
 * Builds lookup items from numbers or strings at the moment they are asked for. The inherited
 * searches call Count() and then Items(i), which resets the one shared item and has the subclass's
 * FillItem write the values for position i. Both FillItem methods pass their text through the
 * caption mask, and the resulting caption through the hint mask. Setters store a value and call
 * Changed(), so that clients read the items again.
 */
#include "records/lookups/generated_lookups.h"

#include <cmath>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomLookUp2, TCustomLookUp)
HQZ_DEFINE_CLASS(TCustomLookUp3, TCustomLookUp2)
HQZ_DEFINE_CLASS(TNumLookUp, TCustomLookUp3)
HQZ_DEFINE_CLASS(TStringsLookUp, TCustomLookUp3)

namespace {
int64_t NextSerial() {
  static int64_t serial = 0;
  return ++serial;
}
}  // namespace

// ---- TCustomLookUp2 ----

TCustomLookUp2::TCustomLookUp2() : item_(std::make_unique<TLookUpItemId64>()), serial_(NextSerial()) {}

TCustomLookUp2::~TCustomLookUp2() = default;

// The serial takes the high bits and the index the low 20: serial 3 with index 5 gives 3 * 1048576
// + 5 = 3145733. Ids within one lookup are distinct for indexes 0 to 1048575.
int64_t TCustomLookUp2::GeneratedGlyphId(int32_t index) const { return (serial_ << 20) | (index & 0xFFFFF); }

TCustomLookUpItem* TCustomLookUp2::Items(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  TLookUpItemId64& item = *item_;
  // Filled detached, so that filling tells no client of a change.
  item.SetLookUp(nullptr);
  // The item still holds the values of the last index asked for, and FillItem may set only some
  // fields, so a field not reset here would carry over.
  item.StoreCaption({});
  item.StoreHint({});
  item.StoreIdStr({});
  item.StoreId(kNoValueInt);
  item.StoreGlyph(nullptr);
  item.StoreImageIndex(-1);
  item.SetEnabled(true);
  item.GlyphId = -1;
  item.PictureId = -1;
  FillItem(index, item);
  item.SetLookUp(const_cast<TCustomLookUp2*>(this));
  return &item;
}

// ---- TCustomLookUp3 ----

void TCustomLookUp3::Publish(TPropertyTable& t) {
  t.String("CaptionMask", &TCustomLookUp3::GetCaptionMask, &TCustomLookUp3::SetCaptionMask);
  t.String("HintMask", &TCustomLookUp3::GetHintMask, &TCustomLookUp3::SetHintMask);
}

TCustomLookUp3::TCustomLookUp3() { SetDisplayStyle(dsCaption); }

void TCustomLookUp3::SetCaptionMask(const std::string& mask) {
  if (mask == captionMask_) return;
  captionMask_ = mask;
  Changed();
}

void TCustomLookUp3::SetHintMask(const std::string& mask) {
  if (mask == hintMask_) return;
  hintMask_ = mask;
  Changed();
}

std::string TCustomLookUp3::Masked(const std::string& mask, const std::string& text) {
  if (mask.empty()) return text;
  try {
    return Format(mask, {text});
  } catch (const EConvertError&) {
    return text;  // a mask asking for more than one text
  }
}

// ---- TNumLookUp ----

void TNumLookUp::Publish(TPropertyTable& t) {
  t.Float("MinValue", &TNumLookUp::GetMinValue, &TNumLookUp::SetMinValue);
  t.Float("MaxValue", &TNumLookUp::GetMaxValue, &TNumLookUp::SetMaxValue);
  t.Float("Increment", &TNumLookUp::GetIncrement, &TNumLookUp::SetIncrement);
  t.Integer("DisplayLength", &TNumLookUp::GetDisplayLength, &TNumLookUp::SetDisplayLength);
  t.Integer("NumFp", &TNumLookUp::GetNumFp, &TNumLookUp::SetNumFp);
}

int32_t TNumLookUp::Count() const {
  // By the step's size, so that a descending range (a negative step from a
  // larger MinValue) lists its values too and no step makes a negative count.
  const double steps = (std::fabs(maxValue_ - minValue_) + 1e-12) / std::fabs(increment_);
  // Infinity and NaN must be caught before the cast, which is undefined for them. 999 steps still
  // list 1000 values; 1000 steps list none.
  if (!std::isfinite(steps) || steps >= kMaxValues) return 0;
  // 0 to 10 by 1 is 10 steps, so 11 values. 0 to 0.3 by 0.1 divides to just under 3; the added
  // 1e-12 lifts it over 3, so the cast does not lose the fourth value.
  return static_cast<int32_t>(steps) + 1;
}

void TNumLookUp::SetMinValue(double value) {
  if (value == minValue_) return;
  minValue_ = value;
  Changed();
}

void TNumLookUp::SetMaxValue(double value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Changed();
}

void TNumLookUp::SetIncrement(double value) {
  // Count() divides by the step, so 0 must not be stored. Adjusting before the comparison means
  // that setting 0 twice notifies once.
  if (std::fabs(value) < 1e-9) value = std::signbit(value) ? -1e-9 : 1e-9;
  if (value == increment_) return;
  increment_ = value;
  Changed();
}

void TNumLookUp::SetDisplayLength(int32_t value) {
  value = std::max(value, 0);
  if (value == displayLength_) return;
  displayLength_ = value;
  Changed();
}

void TNumLookUp::SetNumFp(uint8_t value) {
  if (value == numFp_) return;
  numFp_ = value;
  Changed();
}

void TNumLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  const double value = index * increment_ + minValue_;
  const std::string number = FloatValueToStr(displayLength_, numFp_, value);
  const std::string caption = Masked(GetCaptionMask(), number);
  item.StoreCaption(caption);
  item.StoreIdStr(TrimStr(number));
  // Built from the finished caption, not the bare number: 5 with caption mask "%S cm" and hint
  // mask "Length %S" gives "Length 5 cm".
  item.StoreHint(Masked(GetHintMask(), caption));
  // With whole numbers in steps of 1 the id is the number itself: MinValue 5, index 2 gives id 7.
  // Otherwise it is the position. The 2e9 limit keeps the cast and the added index within int32_t.
  const bool wholeSteps = increment_ == 1 && minValue_ == std::floor(minValue_) && std::fabs(minValue_) < 2e9;
  item.StoreId(wholeSteps ? static_cast<int32_t>(minValue_) + index : index);
}

// ---- TStringsLookUp ----

void TStringsLookUp::SetItemsStr(std::vector<std::string> strings) {
  itemsStr_ = std::move(strings);
  Changed();
}

void TStringsLookUp::Clear() {
  itemsStr_.clear();
  Changed();
}

void TStringsLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  // Not range-checked here; Items() has already refused an index outside the list.
  const std::string& text = itemsStr_[static_cast<size_t>(index)];
  const std::string caption = Masked(GetCaptionMask(), text);
  item.StoreCaption(caption);
  item.StoreIdStr(TrimStr(text));
  item.StoreId(index);
  item.StoreHint(Masked(GetHintMask(), caption));
}

}  // namespace hqz
