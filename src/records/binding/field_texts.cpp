// The texts of a field: edit and display texts, table-cell and composed
// texts, captions with units, formats and hints.
#include "core/base/codepage.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/field_format.h"
#include "records/binding/hint_handles.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

constexpr char kLineBreak[] = "\r\n";
constexpr char kHintItemHead[] = "\xA4@";  // "¤@": the hint shows a catalogue item
constexpr char kHintItemEnd[] = "\xA4";

// The caption styles share one rule: for a field with such a style GetDisplayText shows the value
// itself, not a text fetched by look-up index.
bool IsCaptionStyle(TDisplayStyle s) { return s == dsCaption || s == dsCaptionGlyph || s == dsCaptionPicture; }

// Lets SetText find out whether a handler changed the value. Kinds must match, so integer 1 and
// float 1.0 differ, and floats are compared exactly. Two events never count as equal.
bool SameValue(const TPropValue& a, const TPropValue& b) {
  if (a.Kind() != b.Kind()) return false;
  switch (a.Kind()) {
    case TPropKind::None: return true;
    case TPropKind::Boolean: return a.AsBoolean() == b.AsBoolean();
    case TPropKind::Integer: return a.AsInteger() == b.AsInteger();
    case TPropKind::Float: return a.AsFloat() == b.AsFloat();
    case TPropKind::String: return a.AsString() == b.AsString();
    case TPropKind::Object: return a.AsObject() == b.AsObject();
    case TPropKind::Event: return false;
  }
  return false;
}

}  // namespace

// Cut matters for left and right alignment only; the centred and unjustified forms do not receive
// it.
std::string TCustomQKField::PadByAlignment(const std::string& text, int32_t width, bool cut) const {
  switch (alignment_) {
    case taLeftJustify: return PadStrRight(text, width, cut);
    case taRightJustify: return PadStrLeft(text, width, cut);
    case taCenter: return CenterStr(text, width);
    case taNoJustify: return FitStrWidth(text, width);
  }
  return text;
}

std::string TCustomQKField::ApplyCharCaseTo(const std::string& text) const {
  switch (charCase_) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return AnsiLowerCase(text);
    case ecNormal: break;
  }
  return text;
}

namespace {
// The place of the next "%U" (or "%u") from From on; npos when none.
size_t FindUnitsPlaceholder(const std::string& text, size_t from) {
  for (size_t at = text.find('%', from); at != std::string::npos; at = text.find('%', at + 1))
    if (at + 1 < text.size() && (text[at + 1] == 'U' || text[at + 1] == 'u')) return at;
  return std::string::npos;
}
}  // namespace

// The units are fetched only when a placeholder is found. "Mass [%U]" with units "kg" becomes
// "Mass [kg]" in the plain form and "Mass [kg!=]" otherwise.
std::string TCustomQKField::ReplaceUnitsPlaceholder(const std::string& text, bool plainUnits) const {
  size_t at = FindUnitsPlaceholder(text, 0);
  if (at == std::string::npos) return text;
  const std::string units = plainUnits ? MarkupToPlainText(GetUnits()) : GetUnits() + "!=";
  std::string result;
  size_t from = 0;
  for (; at != std::string::npos; at = FindUnitsPlaceholder(text, from)) {
    result.append(text, from, at - from);
    result += units;
    // The search goes on in the source text behind the placeholder, so a "%U" inside the units
    // themselves is not expanded again and cannot loop.
    from = at + 2;
  }
  result.append(text, from);
  return result;
}

// ---- edit and display texts ----

std::string TCustomQKField::GetText() const {
  // The state is cleared first so that it afterwards speaks of this read alone. ValueToText and
  // GetEffectiveFontColor rely on it, which makes this const method change what they see.
  SetState(kStateDefaultShown, false);
  std::string text;
  bool useDefaultProc = true;
  if (OnGetText) {
    // Cleared before the call, so a handler that does nothing yields an empty text; it must set
    // the flag to get the standard text. The false argument asks for the edit text, true for the
    // display text.
    useDefaultProc = false;
    OnGetText(const_cast<TCustomQKField&>(*this), text, false, useDefaultProc);
  }
  if (useDefaultProc) ValueToText(text, false);
  // Runs on the handler's text too, so numeric edit texts carry no outer blanks from a format.
  if (IsNumericValueKind(GetValueKind())) TrimBlanks(text);
  return text;
}

void TCustomQKField::ValueToText(std::string& text, bool display) const {
  text = GetAsString();
  if (!display) {
    const std::string format = GetEditFormat();
    if (!format.empty()) text = FormatTextWith(format, text);
    // Tested only after GetAsString has read the value. While a default is shown the edit text is
    // empty, but the display text below still carries it.
    if (HasState(kStateDefaultShown)) text.clear();
    return;
  }
  const std::string format = GetDisplayFormat();
  if (!format.empty()) text = FormatTextWith(format, text);
  // Padding comes after the format, so the display length bounds the finished text and not the raw
  // value.
  if (displayLength_ > 0) text = PadByAlignment(text, displayLength_, true);
}

std::string TCustomQKField::GetDisplayText() const {
  if (OnGetText) {
    std::string text;
    bool useDefaultProc = false;
    OnGetText(const_cast<TCustomQKField&>(*this), text, true, useDefaultProc);
    // A handler's text skips the display format but is still fitted to the display length.
    if (!useDefaultProc) return displayLength_ > 0 ? PadByAlignment(text, displayLength_, true) : text;
  }
  // With a caption style the formatted value is the display text. Other styles go on to fetch the
  // id, the id string or nothing from the look-up.
  if (IsCaptionStyle(displayStyle_)) {
    std::string text;
    ValueToText(text, true);
    return text;
  }
  return GetDisplayTextByStyle(displayStyle_);
}

std::string TCustomQKField::GetDisplayTextByStyle(TDisplayStyle style) const {
  // This cannot recurse without end: GetDisplayText comes back here only when the field's own
  // style is not a caption style, and then this test fails.
  if (IsCaptionStyle(displayStyle_) && IsCaptionStyle(style)) return GetDisplayText();
  switch (style) {
    case dsCaption:
    case dsCaptionGlyph:
    // Reached only when a caption is asked of a field whose own style is another one, for example
    // a field that shows ids.
    case dsCaptionPicture: return GetLookUpCaption();
    case dsIdStr:
    case dsIdStrGlyph:
    case dsIdStrPicture: return GetLookUpIdStr();
    case dsId:
    case dsIdGlyph:
    case dsIdPicture: {
      const int32_t id = GetLookUpId();
      // The no-value marker must not show up as a number, so it becomes an empty text.
      return id == kNoValueInt ? std::string() : std::to_string(id);
    }
    case dsGlyph:
    case dsPicture: break;
  }
  return {};
}

void TCustomQKField::SetText(const std::string& text) {
  if (GetReadOnly()) return;
  // Outer blanks are dropped only when a catalogue is attached; other fields keep what was typed.
  std::string typed = cat_ ? TrimStr(text) : text;
  if (OnSetText) {
    bool useDefaultProc = false;
    TPropValue before;
    // An OnSetText handler writes the value itself, so the change can only be found by comparing
    // before and after. DoChange is then called for a real difference alone.
    GetAsVariant(before);
    OnSetText(*this, ApplyCharCaseTo(typed), useDefaultProc);
    if (!useDefaultProc) {
      TPropValue after;
      GetAsVariant(after);
      if (!SameValue(before, after)) DoChange();
      return;
    }
  }
  // Passed without the letter case applied, since SetTextValue does that itself.
  SetTextValue(typed);
}

void TCustomQKField::SetTextValue(const std::string& text) {
  // A field that currently reads as not available takes no input; the text is dropped silently.
  if (GetText() == kNotAvailableText) return;
  SetAsString(ApplyCharCaseTo(text));
}

bool TCustomQKField::SetTextAndFormula(const std::string& text) {
  SetText(text);
  if (IsNumericValueKind(GetValueKind()) && !FormulaEnabled()) SetFormula(text);
  return true;
}

// ---- composed and table-cell texts ----

std::string TCustomQKField::ComposeText(bool display, uint8_t style, const std::string& separator) const {
  // Read before the style is looked at, so OnGetText runs even for styles that leave the text out.
  const std::string text = display ? GetDisplayText() : GetText();
  // Replaced once by the field's own style. Should that also be texds_AsFields, the switch ends in
  // its default and gives the text alone.
  if (style == texds_AsFields) style = tabTextDisplayStyle_;
  const std::string& s = separator;
  switch (style) {
    case texds_Caption_Text: return GetCaption() + s + text;
    case texds_Caption_Units: return GetCaption() + s + GetUnits();
    case texds_Caption_Text_Units: return GetCaption() + s + text + s + GetUnits();
    case texds_Caption_Text_Hint: return GetCaption() + s + text + s + GetHintText();
    case texds_TabCaption_Text: return GetTabCaption() + s + text;
    case texds_TabCaption_Units: return GetTabCaption() + s + GetUnits();
    case texds_TabCaption_Text_Units: return GetTabCaption() + s + text + s + GetUnits();
    case texds_TabCaption_Text_Hint: return GetTabCaption() + s + text + s + GetHintText();
    case texds_Text_Units: return text + s + GetUnits();
    case texds_Hint_Text: return GetHintText() + s + text;
    case texds_Hint_Text_Units: return GetHintText() + s + text + s + GetUnits();
    default: return text;
  }
}

std::string TCustomQKField::ComposeTabText(bool display, uint8_t style, const std::string& separator) const {
  std::string text = ComposeText(display, style, separator);
  const int32_t width = GetTabWidth();
  // Padding is for display only: an edit text keeps its own length.
  if (!display || width <= 0) return text;
  // A "!" is taken as a sign of markup. Such a text is padded but not cut, because a cut could
  // fall inside a markup code.
  const bool markup = text.find('!') != std::string::npos;
  switch (alignment_) {
    case taLeftJustify: return PadStrRight(text, width, !markup);
    case taRightJustify: return PadStrLeft(text, width, !markup);
    case taCenter: return GetText().find('!') == std::string::npos ? CenterStr(text, width) : text;
    case taNoJustify: break;
  }
  return text;
}

std::string TCustomQKField::GetTabText() const {
  const int32_t width = GetTabWidth();
  if (OnGetText) {
    std::string text;
    bool useDefaultProc = false;
    OnGetText(const_cast<TCustomQKField&>(*this), text, true, useDefaultProc);
    if (!useDefaultProc) return width > 0 ? PadByAlignment(text, width, true) : text;
  }
  // The plain style takes the text by display style directly and pads it here; the composed styles
  // are padded by ComposeTabText.
  if (tabTextDisplayStyle_ == texds_Text) {
    const std::string text = GetDisplayTextByStyle(displayStyle_);
    return width > 0 ? PadByAlignment(text, width, true) : text;
  }
  return ComposeTabText(true, tabTextDisplayStyle_, " ");
}

std::string TCustomQKField::GetTabTextUnpadded() const {
  if (OnGetText) {
    std::string text;
    bool useDefaultProc = false;
    OnGetText(const_cast<TCustomQKField&>(*this), text, true, useDefaultProc);
    if (!useDefaultProc) {
      const int32_t width = GetTabWidth();
      return width > 0 ? PadByAlignment(text, width, true) : text;
    }
  }
  // Only this branch leaves the padding out. Texts from a handler and composed texts are still
  // fitted to the tab width, as in GetTabText.
  if (tabTextDisplayStyle_ == texds_Text) return GetDisplayTextByStyle(displayStyle_);
  return ComposeTabText(true, tabTextDisplayStyle_, " ");
}

std::string TCustomQKField::GetTabTextEscaped() const {
  const std::string text = GetTabText();
  // Only a leading percent sign is doubled: "%5" becomes "%%5", while "5%" stays.
  return text.starts_with('%') ? "%%" + text : text;
}

std::string TCustomQKField::GetTabEditText() const {
  if (tabTextDisplayStyle_ == texds_Text) return GetText();
  // False asks for the edit text and also keeps ComposeTabText from padding it.
  return ComposeTabText(false, tabTextDisplayStyle_, " ");
}

// ---- captions, units and formats ----

std::string TCustomQKField::GetCaption() const {
  // An inherited caption is read from the source at each call, so a later change there shows at
  // once. The source may inherit in turn, and the call then climbs the chain.
  if (InheritsOption(io_Caption)) return sourceField_->GetCaption();
  return ReplaceUnitsPlaceholder(caption_, false);
}

void TCustomQKField::SetCaption(const std::string& text) {
  // An own caption without placeholder is what GetCaption answers.
  const bool plain = !InheritsOption(io_Caption) && FindUnitsPlaceholder(caption_, 0) == std::string::npos;
  // With a placeholder or an inherited caption the comparison is with the finished text. Writing
  // back what GetCaption returned therefore changes nothing and does not replace the placeholder
  // by fixed units.
  if (plain ? text == caption_ : text == GetCaption()) return;
  caption_ = text;
  RefreshControls(true, false);
}

std::string TCustomQKField::GetTabCaption() const {
  if (InheritsOption(io_TabCaption)) return sourceField_->GetTabCaption();
  // An empty tab caption means "use the caption", so it follows later changes of the caption.
  if (tabCaption_.empty()) return GetCaption();
  return ReplaceUnitsPlaceholder(tabCaption_, false);
}

void TCustomQKField::SetTabCaption(const std::string& text) {
  if (text == GetTabCaption()) return;
  tabCaption_ = text;
  RefreshControls(true, false);
}

bool TCustomQKField::IsTabCaptionStored() const {
  // A tab caption equal to the caption need not be stored, because an empty one gives the same
  // text.
  return !InheritsOption(io_TabCaption) && !tabCaption_.empty() && tabCaption_ != caption_;
}

std::string TCustomQKField::GetUnits() const {
  return InheritsOption(io_Units) ? sourceField_->GetUnits() : units_;
}

void TCustomQKField::SetUnits(const std::string& text) {
  if (InheritsOption(io_Units) ? text == GetUnits() : text == units_) return;
  units_ = text;
  RefreshControls(true, false);
}

// The units are filled in when the format is set, not when it is used, unlike in captions. They
// have to be in place first; a later SetUnits does not reach a format already set.
void TCustomQKField::SetDisplayFormat(const std::string& text) { displayFormat_ = ReplaceUnitsPlaceholder(text, false); }

std::string TCustomQKField::GetEditFormat() const {
  // The display format stands in without its markup, since an edit text is plain.
  if (editFormat_.empty() && GetUseDisplayFormatWhenEditing()) return MarkupToPlainText(GetDisplayFormat());
  return editFormat_;
}

void TCustomQKField::SetEditFormat(const std::string& text) { editFormat_ = ReplaceUnitsPlaceholder(text, true); }

bool TCustomQKField::IsEditFormatStored() const { return !editFormat_.empty() && !GetUseDisplayFormatWhenEditing(); }

// ---- hints ----

std::string TCustomQKField::GetOwnHint() const {
  if (OnGetHint) {
    std::string text;
    bool useDefaultProc = false;
    OnGetHint(const_cast<TCustomQKField&>(*this), text, useDefaultProc);
    if (!useDefaultProc) return text;
  }
  // Placeholders are still unreplaced here; GetHint fills them in.
  return InheritsOption(io_Hint) ? sourceField_->GetOwnHint() : hint_;
}

void TCustomQKField::SetHint(const std::string& text) {
  if (text == hint_) return;
  // A hint equal to the caption is kept as empty, so that it goes on following the caption.
  if (text == caption_)
    hint_.clear();
  else
    hint_ = text;
}

bool TCustomQKField::IsHintStored() const { return !hint_.empty() && hint_ != caption_ && !InheritsOption(io_Hint); }

std::string TCustomQKField::GetRangeText() const {
  const std::string minText = GetMinText();
  const std::string maxText = GetMaxText();
  // Limits "1" and "10" give "1 .. 10". With one limit missing the other stands alone, and with
  // none the result is empty.
  return minText + (!minText.empty() && !maxText.empty() ? " .. " : "") + maxText;
}

std::string TCustomQKField::GetHint() const {
  std::string hint = GetOwnHint();
  if (hint.empty()) hint = GetCaption();
  hint = ReplaceUnitsPlaceholder(hint, false);
  const std::string text = GetText();
  // Range and expression are added only for numeric fields that can be edited; other fields go
  // straight on to the value or catalogue part.
  if (IsNumericValueKind(GetValueKind()) && !GetReadOnly()) {
    const std::string range = GetRangeText();
    if (!range.empty())
      hint += std::string(kLineBreak) + kLineBreak + LoadStr(kMsgValueRange) + ": = !B" + range + "!b " + GetUnits();
    if (!IsBlankStr(text))
      hint += std::string(kLineBreak) + kLineBreak + LoadStr(kMsgExpression) + ":" + kLineBreak + "!B" + text +
              " = " + TrimStr(GetDisplayText()) + "!b " + GetUnits();
  }
  auto* catalogue = dynamic_cast<IFieldCatalogue*>(cat_);
  // Without a catalogue the edit text is appended after an empty line, also when it is empty.
  if (!catalogue) return hint + kLineBreak + kLineBreak + text;
  IFieldCatalogue::TItem item;
  // The item is looked up by the edit text, or by the display text when that is blank. When
  // nothing is found the hint goes out without an item reference.
  if (!catalogue->FindItemForHint(IsBlankStr(text) ? GetDisplayText() : text, item)) return hint;
  // The head names the catalogue by its handle and the item by its symbol: handle 3 and symbol
  // "AB" give "¤@3.AB¤" before the hint text.
  return std::string(kHintItemHead) + std::to_string(HintHandles().HandleOf(cat_)) + "." + item.Symbol +
         kHintItemEnd + hint + kLineBreak + kLineBreak + item.DisplaySymbol + kLineBreak + item.ProdDescription;
}

std::string TCustomQKField::GetValueHint() const {
  std::string text;
  bool useDefaultProc = true;
  if (OnGetValueHint) {
    useDefaultProc = false;
    OnGetValueHint(const_cast<TCustomQKField&>(*this), text, useDefaultProc);
  }
  if (useDefaultProc) text = GetText();
  // A blank text, whether from the handler or from GetText, falls back to the display text; this
  // covers a shown default, whose edit text is empty.
  return IsBlankStr(text) ? GetDisplayText() : text;
}

std::string TCustomQKField::GetHintOrCaption() const {
  const std::string hint = RemoveAccelChars(GetHint());
  return IsBlankStr(hint) ? GetCaption() : hint;
}

std::string TCustomQKField::GetHintText() const {
  return ReplaceUnitsPlaceholder(hint_.empty() ? GetCaption() : hint_, false);
}

// ---- lookup texts and alignments ----

int32_t TCustomQKField::GetLookUpIndex() const {
  if (!lookUp_) return -1;
  const uint8_t kind = GetValueKind();
  int32_t index = -1;
  // These kinds find their item by number, the others by text or by what LookUpReturnStr names.
  if ((kind >= 2 && kind <= 5) || kind == fvkLookUp || kind == fvkBooleanExt) {
    if (valueMode_ == vmDefault || valueMode_ == vmItemId) {
      index = lookUp_->IndexOfId(GetAsInteger());
    } else if (valueMode_ == vmItemIndex) {
      const int32_t i = GetAsInteger();
      // In this mode the value is itself the position, so it is checked against the list: with 3
      // items, 2 is kept while 3 and -1 give -1. Value modes not named here leave the index at -1.
      index = i >= 0 && i < lookUp_->Count() ? i : -1;
    }
  } else {
    switch (LookUpReturnStr) {
      case rsCaption: index = lookUp_->IndexOfCaption(GetText()); break;
      case rsHint: index = lookUp_->IndexOfHint(GetText()); break;
      case rsIdStr: index = lookUp_->IndexOfIdStr(GetText()); break;
      case rsId:
      case rsNo: index = lookUp_->IndexOfId(GetAsInteger()); break;
    }
  }
  // Any negative answer of a look-up becomes -1, so callers have one value for "none".
  return index >= 0 ? index : -1;
}

TCustomLookUpItem* TCustomQKField::CurrentLookUpItem() const {
  // A list lookup raises for an index outside its items, so none is asked for.
  const int32_t index = GetLookUpIndex();
  // A non-negative index also proves that lookUp_ is set, since GetLookUpIndex answers -1 without
  // one. The upper bound is tested again because an index found by id or text has not been
  // compared with Count here.
  return index >= 0 && index < lookUp_->Count() ? lookUp_->Items(index) : nullptr;
}

std::string TCustomQKField::GetLookUpCaption() const {
  const TCustomLookUpItem* item = CurrentLookUpItem();
  return item ? item->GetCaption() : std::string();
}

std::string TCustomQKField::GetLookUpIdStr() const {
  const TCustomLookUpItem* item = CurrentLookUpItem();
  return item ? item->GetIdStr() : std::string();
}

int32_t TCustomQKField::GetLookUpId() const {
  const TCustomLookUpItem* item = CurrentLookUpItem();
  // The marker for no item is the one GetDisplayTextByStyle turns into an empty text.
  return item ? item->GetId() : kNoValueInt;
}

TAlignment TCustomQKField::AlignmentExToAlignment(TAlignmentEx alignment) {
  if (alignment == taRightJustify) return alRightJustify;
  if (alignment == taCenter) return alCenter;
  // taNoJustify ends here together with left, while GetCellAlignment below groups it with centre.
  return alLeftJustify;
}

// Cell codes are 0 for left, 1 for right and 2 for centred or unjustified; they do not follow from
// the enumeration's own values.
uint8_t TCustomQKField::GetCellAlignment() const {
  switch (alignment_) {
    case taRightJustify: return 1;
    case taCenter:
    case taNoJustify: return 2;
    case taLeftJustify: break;
  }
  return 0;
}

}  // namespace hqz
