/*
 * Implements the checks, formatting and formula handling of a numeric edit that keeps its number
 * only as text: GetValue evaluates Text() anew on each call. Virtual getters supply kind, range
 * and decimals, which NumFormat and HintSource bundle for the number functions. DoEnter puts the
 * formula into the edit; DoExit takes it back, shows the result and settles validity and look.
 * Texts set by the program go through SetTextQuietly, so they do not by themselves mark the edit
 * as modified.
 */
#include "controls/gui/numbers/qk_num_edit.h"

#include <QApplication>

#include "catalog/cats/custom_cat.h"
#include "core/checks/check_result.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/fields/field_typed.h"

namespace hqz {

// ---- TQKCustomNumEdit0 ----

TQKCustomNumEdit0::TQKCustomNumEdit0(QWidget* parent) : TCustomQKEdit(parent) {}

// Null when there is no catalogue or it is of another type; the expression is then evaluated
// without variables.
IVariablesCatalogue* TQKCustomNumEdit0::VarCat() const { return dynamic_cast<IVariablesCatalogue*>(GetCat()); }

double TQKCustomNumEdit0::GetValue() const { return NumTextValue(Text(), VarCat()); }

TNumFormat TQKCustomNumEdit0::NumFormat() const {
  TNumFormat f;
  f.ValueKind = GetValueKind();
  f.ValMin = GetValMin();
  f.ValMax = GetValMax();
  f.NumLen = GetNumLen();
  f.NumFP = GetNumFP();
  return f;
}

TNumHintSource TQKCustomNumEdit0::HintSource() const {
  TNumHintSource s;
  s.ValueKind = GetValueKind();
  s.Required = GetRequired();
  s.ValMin = GetValMin();
  s.ValMax = GetValMax();
  s.ErrorMsg = GetErrorMsg();
  s.VarCat = VarCat();
  return s;
}

bool TQKCustomNumEdit0::FinishCheck(bool ok, bool showMessages) {
  if (!ok && showMessages && isVisible()) setFocus();
  return ok;
}

// The kind picks the check: below 2 any text passes, logical kinds are matched against the two
// captions, 11 needs a selected look-up item, and the rest are checked as numbers.
bool TQKCustomNumEdit0::CheckValueEx(bool showMessages, int32_t msgId) {
  const uint8_t kind = GetValueKind();
  const std::string text = Text();
  if (kind < 2) return true;
  if (IsLogicalKind(kind)) {
    TMessageBoxesSwitch boxes(showMessages);
    const TBoolCaptions captions{GetBoolTexts(0), GetBoolTexts(1)};
    bool value = false;
    const bool ok = GetRequired() ? StrToBoolRequired(text, captions, value) : StrToBoolValue(text, captions, value);
    return FinishCheck(ok, showMessages);
  }
  if (kind == 11) {
    TCheckResult& result = CheckResult();
    result.Clear();
    if (IsBlankStr(text)) {
      if (!GetRequired()) return true;
      result.SetId(ckMissingValue);
      result.ValueKind = vkLookup;
      return FinishCheck(false, showMessages);
    }
    // A text that is not blank passes only through its look-up item; otherwise the result keeps
    // the text for the message.
    if (GetLookUpItemIndex() >= 0) return true;
    result.SetId(ckWrongText);
    result.ValueKind = vkLookup;
    result.EnteredText = text;
    return FinishCheck(false, showMessages);
  }
  return FinishCheck(CheckNumText(text, HintSource(), showMessages, msgId), showMessages);
}

bool TQKCustomNumEdit0::CheckRequiredValueEx(bool showMessages, int32_t msgId) {
  const uint8_t kind = GetValueKind();
  const std::string text = Text();
  if (kind < 2) {
    if (!GetRequired() || !IsBlankStr(text)) return true;
    TMessageBoxesSwitch boxes(showMessages);
    ShowErrorId(kMsgEmptyField);
    return FinishCheck(false, showMessages);
  }
  // For these kinds CheckValueEx already takes GetRequired into account.
  if (IsLogicalKind(kind) || kind == 11) return CheckValueEx(showMessages, msgId);
  return FinishCheck(CheckRequiredNumText(text, HintSource(), showMessages, msgId), showMessages);
}

// ---- TQKCustomNumEdit ----

TQKCustomNumEdit::TQKCustomNumEdit(QWidget* parent) : TQKCustomNumEdit0(parent) {}

void TQKCustomNumEdit::SetTextQuietly(const std::string& text) {
  const bool modified = isModified();
  SetText(text);
  setModified(modified);
}

void TQKCustomNumEdit::SetValue(double x) {
  SetTextQuietly(FormatNumValue(x, NumFormat()));
  SetValid(true);
  if (loaded_) RestoreNormalLook();
}

void TQKCustomNumEdit::Loaded() {
  TQKCustomNumEdit0::Loaded();
  loaded_ = true;
}

TCustomCat* TQKCustomNumEdit::GetCat() const { return cat_ ? cat_ : TQKCustomNumEdit0::GetCat(); }

void TQKCustomNumEdit::SetCat(TCustomCat* cat) {
  cat_ = cat;
  // cat_ is not owned; watching it lets ComponentGone clear the pointer before it dangles.
  if (cat) WatchComponent(cat);
  RefreshFormulaText();
}

void TQKCustomNumEdit::ComponentGone(TComponent* component) {
  if (component == cat_) cat_ = nullptr;
  TQKCustomNumEdit0::ComponentGone(component);
}

void TQKCustomNumEdit::SetFormula(const std::string& formula) {
  formula_ = formula;
  RefreshFormulaText();
}

void TQKCustomNumEdit::RefreshFormulaText() {
  // A focused edit holds the expression being typed, which must not be replaced by its result.
  if (hasFocus() || IsBlankStr(formula_)) return;
  const TBoolCaptions captions{GetBoolTexts(0), GetBoolTexts(1)};
  SetTextQuietly(FormulaShownText(formula_, NumFormat(), VarCat(), captions, GetAlignment()));
}

void TQKCustomNumEdit::BuildErrorHint(const std::string& errorText) {
  QApplication::beep();
  SetHint(NumErrorHint(Text(), HintSource(), errorText));
}

void TQKCustomNumEdit::DoEnter() {
  TQKCustomNumEdit0::DoEnter();
  if (!IsBlankStr(formula_)) SetTextQuietly(formula_);
}

void TQKCustomNumEdit::DoExit() {
  // Taken before the text is replaced by the result. With "2+3" typed, formula_ keeps "2+3" while
  // the edit shows 5 with its decimals, and the next DoEnter brings "2+3" back.
  formula_ = Text();
  DoExitChecks();
  if (NumericCheckPending()) {
    const TNumExit exit = NumEditExit(formula_, NumFormat(), HintSource());
    // An invalid entry that still gives a number is shown formatted as well; one without a value
    // stays as typed, so the user can correct it.
    if (exit.Valid || !IsNoValueFloat(exit.Value)) {
      SetTextQuietly(exit.Text);
      SetValid(true);
      if (loaded_) RestoreNormalLook();
    }
    // Must follow the block above, which may just have marked the same entry valid and given it
    // the normal look.
    if (!exit.Valid) {
      QApplication::beep();
      SetValid(false);
      ShowErrorLook();
      SetHint(exit.Hint);
    }
    // Without a kept formula, the next visit edits the shown value.
    if (!FormulaEnabled) formula_.clear();
  }
  update();
}

void TQKCustomNumEdit::Spin(bool up) {
  if (isReadOnly()) {
    // A read-only edit ignores the step and the click handlers, yet OnAfterUpDownClick still runs
    // below.
    QApplication::beep();
  } else if (up ? bool(OnUpClick) : bool(OnDownClick)) {
    (up ? OnUpClick : OnDownClick)(this);
  } else {
    const double before = GetValue();
    const TSpinStep step = SpinStep(before, GetIncrement(), GetValMin(), GetValMax(), up);
    if (step.AtBound) QApplication::beep();
    SetValue(step.Value);
    // SetValue leaves the modified flag alone, so a step that changed the number sets it here; one
    // that leaves 10 at 10 does not.
    if (step.Value != before) setModified(true);
  }
  if (OnAfterUpDownClick) OnAfterUpDownClick(this);
}

void TQKCustomNumEdit::UpClick() { Spin(true); }

void TQKCustomNumEdit::DownClick() { Spin(false); }

}  // namespace hqz
