// Taking properties from a source field.
#include "core/base/exception.h"
#include "records/binding/field.h"

namespace hqz {

// Copies by published name, which reaches properties of typed fields that this base class cannot
// name. A property missing on either side, or read-only on this one, is skipped silently. The
// source must not be null; CopyInheritedProperties checks that first.
void TCustomQKField::CopyPublishedFromSource(const char* name) {
  const TPropInfo* from = GetPropInfo(sourceField_->ClassType(), name);
  const TPropInfo* to = GetPropInfo(ClassType(), name);
  if (!from || !to || to->ReadOnly()) return;
  try {
    to->Set(*this, from->Get(*sourceField_));
  } catch (const Exception&) {
    // A property the two classes publish in different forms is not copied.
  }
}

// A field counts as a source of itself, and null has no source. For a chain A from B from C, C
// answers true for A because the walk visits A, B, then C.
bool TCustomQKField::IsSourceOf(const TCustomQKField* field) const {
  // Every chain is free of loops but for a field that is its own source,
  // which ends the walk.
  for (const TCustomQKField* f = field; f; f = f->sourceField_ == f ? nullptr : f->sourceField_)
    if (f == this) return true;
  return false;
}

void TCustomQKField::CopyInheritedProperties() {
  TCustomQKField* src = sourceField_;
  // A field that is its own source has nothing to take over.
  if (!src || src == this) return;
  SetState(kStateInheriting, true);
  // Clears the inheriting state on every way out, also when a setter or a change handler raises.
  struct TEnd {
    TCustomQKField* F;
    ~TEnd() { F->SetState(kStateInheriting, false); }
  } end{this};
  // Three separate masks hold the choices, so an option has to be tested with the helper of its
  // own enumeration: the same bit means something else in another mask.
  auto has = [this](TInherOption o) { return (inherOptions_ & InherBit(o)) != 0; };
  auto hasEvent = [this](TInherEventOption o) { return (inherEventOptions_ & InherBit(o)) != 0; };
  auto hasNum = [this](TInherNumOption o) { return (inherNumOptions_ & InherBit(o)) != 0; };

  if (has(io_LookUpReturnStr)) LookUpReturnStr = src->LookUpReturnStr;
  if (has(io_Caption)) SetCaption(src->GetCaption());
  if (has(io_TabCaption)) SetTabCaption(src->GetTabCaption());
  if (has(io_TabEditStretch)) SetTabEditStretch(src->GetTabEditStretch());
  // The member is copied directly because SetHint would drop a text equal to this field's caption.
  if (has(io_Hint)) hint_ = src->hint_;
  if (has(io_Units)) SetUnits(src->GetUnits());
  if (has(io_Enabled)) SetEnabled(src->GetEnabled());
  // The source's own visible option is copied, not the answer of GetVisible.
  if (has(io_Visible)) SetVisible(src->HasOption(kOptVisible));
  if (has(io_Required)) SetRequired(src->GetRequired());
  if (has(io_Calculated)) SetCalculated(src->GetCalculated());
  if (has(io_SetTextMode)) SetTextMode = src->SetTextMode;
  if (has(io_ErrorMsg)) SetErrorMsg(src->GetErrorMsg());
  if (has(io_SampleText)) SampleText = src->SampleText;
  if (has(io_ErrorColor)) SetErrorColor(src->GetErrorColor());
  // The getter puts the colour of the source's record first, so that one is handed on when set. A
  // clNone from the source makes the setter fall back to this field's design colour.
  if (has(io_BackGroundColor)) SetBackGroundColor(src->GetBackGroundColor());
  if (has(io_FontColor)) SetFontColor(src->GetFontColor());
  if (has(io_BtnStyle)) SetBtnStyle(src->GetBtnStyle());
  if (has(io_HelpContext)) HelpContext = src->HelpContext;
  if (has(io_Alignment)) SetAlignment(src->GetAlignment());
  if (has(io_MaxLength)) SetMaxLength(src->GetMaxLength());
  if (has(io_CharCase)) SetCharCase(src->GetCharCase());
  if (has(io_DisplayLength)) SetDisplayLength(src->GetDisplayLength());
  if (has(io_TabDisplayLength)) SetTabDisplayLength(src->GetTabWidth());
  if (has(io_DisplayStyle)) SetDisplayStyle(src->GetDisplayStyle());
  if (has(io_StoreEnabled)) SetStoreEnabled(src->GetStoreEnabled());
  if (has(io_Cat)) SetCat(src->GetCat());
  if (has(io_LookUp)) SetLookUp(src->GetLookUp());
  if (hasEvent(io_OnChange)) OnChange = src->OnChange;
  if (hasEvent(io_OnCheckText)) OnCheckText = src->OnCheckText;
  if (hasEvent(io_OnGetText)) OnGetText = src->OnGetText;
  if (hasEvent(io_OnSetText)) OnSetText = src->OnSetText;
  if (hasEvent(io_OnGetValueFromFormula)) OnGetValueFromFormula = src->OnGetValueFromFormula;
  if (hasEvent(io_OnPullDown)) OnPullDown = src->OnPullDown;
  if (hasEvent(io_OnGetTabCellStyle)) OnGetTabCellStyle = src->OnGetTabCellStyle;
  if (hasEvent(io_OnGetGlyph)) OnGetGlyph = src->OnGetGlyph;
  // OnHelp has no option bit: it is taken over only where this field has no handler yet, so an own
  // handler stays.
  if (!OnHelp) OnHelp = src->OnHelp;
  // One option covers both the value and its default.
  if (has(io_ValueProperty)) {
    CopyPublishedFromSource("ValueProperty");
    CopyPublishedFromSource("DefaultValueProperty");
  }
  // From here on properties go by name, so a class that does not publish one of them is simply
  // left as it is.
  if (hasNum(io_DisplayScale)) CopyPublishedFromSource("DisplayScale");
  if (has(io_FormulaProperty)) CopyPublishedFromSource("FormulaProperty");
  if (has(io_FormulaEnabled)) CopyPublishedFromSource("FormulaEnabled");
  if (has(io_MultyLine)) CopyPublishedFromSource("MultyLine");
  if (hasNum(io_Increment)) CopyPublishedFromSource("Increment");
  if (hasNum(io_MaxValue)) CopyPublishedFromSource("MaxValue");
  if (hasNum(io_MinValue)) CopyPublishedFromSource("MinValue");
  if (hasNum(io_NumFp)) CopyPublishedFromSource("NumFp");
}

}  // namespace hqz
