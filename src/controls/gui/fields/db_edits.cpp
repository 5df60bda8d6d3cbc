/*
 * Binds the numeric edit and the memo of the controls library to a field. ShowFieldValue loads the
 * field's text and then calls ShowFieldState, which sets limits, visibility, colours and alignment
 * and ends in the ShowOwnState hook. On the way back UpdateField goes through WriteToField to the
 * WriteInput hook, which picks the write that suits the field. The shows-default, entered and busy
 * flags link the two directions, so an untouched default is not written back. Field calls and
 * event handlers may destroy or rebind the control, so the longer paths hold a QPointer and read
 * BoundField again.
 */
#include "controls/gui/fields/db_edits.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>
#include <type_traits>
#include <utility>

#include "catalog/cats/custom_cat.h"
#include "controls/gui/fields/db_input_look.h"
#include "core/checks/check_result.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_numeric.h"
#include "records/fields/field_pull_down.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

// Stands in for a field length of 0, which means no limit here; passed on as it is, 0 would let
// nothing be typed.
constexpr int32_t kUnlimitedLength = 32768;

}  // namespace

// ---- the shared part ----

template <class TBase>
TQKDBTextInput<TBase>::TQKDBTextInput(QWidget* parent) : TBase(parent), TFieldControlBase(*this, fckInput, true) {
  this->setVisible(false);
}

template <class TBase>
std::string TQKDBTextInput<TBase>::GetErrorMsg() const {
  return BoundField() ? BoundField()->GetErrorMsg() : TBase::GetErrorMsg();
}

template <class TBase>
TColor TQKDBTextInput<TBase>::GetErrorColor() const {
  return BoundField() ? BoundField()->GetErrorColor() : TBase::GetErrorColor();
}

template <class TBase>
uint8_t TQKDBTextInput<TBase>::GetValueKind() const {
  return BoundField() ? BoundField()->GetValueKind() : 0;
}

template <class TBase>
std::string TQKDBTextInput<TBase>::GetValueCaption() const {
  return BoundField() ? BoundField()->GetCaption() : std::string();
}

template <class TBase>
bool TQKDBTextInput<TBase>::GetRequired() const {
  return BoundField() && BoundField()->GetRequired();
}

template <class TBase>
TSetTextMode TQKDBTextInput<TBase>::GetSetTextMode() const {
  return BoundField() ? BoundField()->SetTextMode : TBase::GetSetTextMode();
}

template <class TBase>
void TQKDBTextInput<TBase>::SetSetTextMode(TSetTextMode mode) {
  // Without a bound field the new mode is dropped, while the getter then answers with the base's
  // mode.
  if (BoundField()) BoundField()->SetTextMode = mode;
}

template <class TBase>
void TQKDBTextInput<TBase>::DoHelp() {
  TCustomQKField* f = BoundField();
  if (!f || !hqz::ShowHelp(*f, ControlPullDownRequest(*f, this->Text(), this->GetSetTextProc()))) TBase::DoHelp();
}

template <class TBase>
void TQKDBTextInput<TBase>::DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h) {
  TCustomQKField* f = BoundField();
  if (!f) return TBase::DoPullDown(x, y, w, h);
  if (this->isReadOnly()) return;
  this->setFocus();
  QPointer<QObject> self(this);
  QCoreApplication::processEvents();
  // The events just processed may have deleted this control or bound it to another field, so
  // neither this nor f may be used before both are checked.
  if (!self || BoundField() != f) return;
  TFieldPullDownRequest request = ControlPullDownRequest(*f, this->Text(), this->GetSetTextProc());
  request.X = x, request.Y = y, request.W = w, request.H = h;
  if (!PullDown(*f, request)) TBase::DoPullDown(x, y, w, h);
}

template <class TBase>
void TQKDBTextInput<TBase>::ShowFieldState() {
  TCustomQKField* f = BoundField();
  // The setters below and the field's getters can lead back here; the flag ends such a nested call
  // at once.
  if (Busy() || !f || refreshing_) return;
  const TBusyFlag refreshing(refreshing_);
  this->setProperty("HelpContext", f->HelpContext);
  const int32_t maxLength = f->GetMaxLength() == 0 ? kUnlimitedLength : f->GetMaxLength();
  if constexpr (std::is_base_of_v<QLineEdit, TBase>)
    this->setMaxLength(maxLength);
  else
    this->SetMaxLength(maxLength);
  this->setReadOnly(f->GetReadOnly());
  this->setVisible(VisibleByFieldRule(*f));
  this->setEnabled(f->GetEnabled());
  // Only a field with a hint of its own replaces the normal hint, and not while the input is
  // invalid, so an error hint stays readable.
  if (!IsBlankStr(f->GetOwnHint()) && this->GetValid()) this->SetNormalHint(f->GetHintOrCaption());
  SetShowsDefault(f->IsDefaultValue());
  // The normal look comes first because the style and colours set after it would otherwise be
  // overwritten.
  this->RestoreNormalLook();
  if (FieldDisplayStyle) this->SetDisplayStyle(f->GetDisplayStyle());
  this->SetNormalColor(f->GetEffectiveBackColor());
  if (FieldDisplayStyle && this->GetValid()) {
    this->SetColor(f->GetEffectiveBackColor());
    SetTextColour(*this, f->GetEffectiveFontColor());
  }
  if (FieldAlignment) this->SetAlignment(ControlAlignmentOf(*f));
  ShowOwnState(*f);
  Repaint();
}

template <class TBase>
void TQKDBTextInput<TBase>::UpdateField() {
  if (ShowsDefault() || !BoundField() || Busy()) return;
  WriteToField([this](TCustomQKField& field) { WriteInput(field); });
  SetEntered(false);
}

template <class TBase>
void TQKDBTextInput<TBase>::TextEdited() {
  TCustomQKField* f = BoundField();
  if (f && this->hasFocus() && this->Text().size() <= 1 && !f->GetDisplayText().empty()) Repaint();
  SetShowsDefault(false);
}

template <class TBase>
void TQKDBTextInput<TBase>::Repaint() {
  // A scroll area shows its content on the viewport, a child widget; updating the outer widget
  // would not redraw the text or the placeholder.
  if constexpr (std::is_base_of_v<QAbstractScrollArea, TBase>)
    this->viewport()->update();
  else
    this->update();
}

// The template bodies are in this source file and the header declares these two instances extern,
// so a further base class needs a line both here and there.
template class TQKDBTextInput<TQKCustomNumEdit>;
template class TQKDBTextInput<TQKCustomMemo>;

// ---- TQKDBEdit ----

TQKDBEdit::TQKDBEdit(QWidget* parent) : TQKDBTextInput(parent) {
  // Only the user's edits: the texts the edit sets itself leave the flags alone.
  connect(this, &QLineEdit::textEdited, this, [this] { TextEdited(); });
}

TBtnStyle TQKDBEdit::GetBtnStyle() const {
  return BoundField() ? BoundField()->GetBtnStyle() : TQKCustomNumEdit::GetBtnStyle();
}

std::string TQKDBEdit::GetBoolTexts(int index) const {
  if (const auto* b = dynamic_cast<const TCustomBooleanField*>(BoundField()))
    return index ? b->TrueText() : b->FalseText();
  return TQKCustomNumEdit::GetBoolTexts(index);
}

TCustomLookUp* TQKDBEdit::GetLookUp() const {
  // A field without a lookup falls back to the edit's own.
  if (BoundField() && BoundField()->GetLookUp()) return BoundField()->GetLookUp();
  return TQKCustomNumEdit::GetLookUp();
}

TCustomCat* TQKDBEdit::GetCat() const {
  if (!BoundField()) return TQKCustomNumEdit::GetCat();
  // A catalogue of another class counts as none here, and the call below then goes past the
  // numeric edit to TCustomQKEdit.
  if (auto* cat = dynamic_cast<TCustomCat*>(BoundField()->GetCat())) return cat;
  // The catalogue of a catalogue lookup.
  return TCustomQKEdit::GetCat();
}

int32_t TQKDBEdit::GetLookUpItemIndex() const {
  return BoundField() ? BoundField()->GetLookUpIndex() : TQKCustomNumEdit::GetLookUpItemIndex();
}

TReturnStr TQKDBEdit::GetLookUpReturnStr() const {
  return BoundField() ? BoundField()->LookUpReturnStr : TQKCustomNumEdit::GetLookUpReturnStr();
}

double TQKDBEdit::GetValMin() const { return BoundField() ? BoundField()->GetMinValue() : -1.1e17; }

double TQKDBEdit::GetValMax() const { return BoundField() ? BoundField()->GetMaxValue() : 1.7e38; }

int TQKDBEdit::GetNumLen() const {
  if (!BoundField()) return TQKCustomNumEdit::GetNumLen();
  const int32_t n = BoundField()->GetDisplayLength();
  // Clamped to 0..255: a display length of -1 gives 0, and 300 gives 255.
  return n < 0 ? 0 : n > 255 ? 255 : n;
}

int TQKDBEdit::GetNumFP() const { return BoundField() ? BoundField()->GetNumFp() : 0; }

double TQKDBEdit::GetIncrement() const {
  const uint8_t kind = GetValueKind();
  // The range test relies on the order of the enumerators from fvkInteger to fvkByte; a kind
  // inserted between them would take the field's increment too.
  if (BoundField() && ((kind >= fvkInteger && kind <= fvkByte) || kind == fvkFloat))
    return BoundField()->GetIncrement();
  return TQKCustomNumEdit::GetIncrement();
}

std::string TQKDBEdit::GetDisplayText() const {
  // While the user is in the edit the raw text is shown; the field's formatted text would hide
  // what is being typed.
  if (!BoundField() || Entered()) return Text();
  return TrimRightSpaces(BoundField()->GetDisplayTextByStyle(GetDisplayStyle()));
}

const TBitmap* TQKDBEdit::GetGlyph() {
  const TBitmap* glyph = nullptr;
  bool goOn = true;
  if (OnGetGlyph) OnGetGlyph(this, glyph, goOn);
  // A handler that clears goOn has the last word, even when it left the glyph null.
  if (!goOn) return glyph;
  TCustomQKField* f = BoundField();
  if (!f) return nullptr;
  if (GetCat()) {
    // The base finds the catalogue item; the handler was asked already.
    const TGetGlyphEvent handler = std::exchange(OnGetGlyph, nullptr);
    glyph = TQKCustomNumEdit::GetGlyph();
    // Put back before returning, or the next call would no longer ask the handler.
    OnGetGlyph = handler;
    return glyph;
  }
  if (TCustomLookUp* lookUp = f->GetLookUp()) {
    // The qualified call bypasses the override above, so the index is the one the base edit finds
    // and not the field's stored lookup index.
    const int32_t index = TQKCustomNumEdit::GetLookUpItemIndex();
    TCustomLookUpItem* item = index >= 0 ? lookUp->Items(index) : nullptr;
    if (item && item->GetGlyph()) return item->GetGlyph();
  }
  return f->GetGlyph();
}

void TQKDBEdit::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    setVisible(false);
    return;
  }
  SetCharCase(f->GetCharCase());
  auto* formulaField = dynamic_cast<TQKFormulaField*>(f);
  SetFormula(formulaField && f->FormulaEnabled() ? f->GetFormula() : f->GetText());
  // A focused edit shows the formula so that it can be edited; otherwise the formatted value is
  // shown.
  if (hasFocus() && FormulaEnabled)
    SetTextQuietly(TrimRightSpaces(GetFormula()));
  else
    SetTextQuietly(TrimRightSpaces(f->GetDisplayTextByStyle(f->GetDisplayStyle())));
  // An untouched default is displayed, but its text is not kept as a formula.
  if (f->IsDefaultValue()) SetFormula({});
  SetEntered(false);
  ShowFieldState();
}

void TQKDBEdit::ShowOwnState(TCustomQKField& f) {
  FormulaEnabled = dynamic_cast<TQKFormulaField*>(&f) && f.FormulaEnabled();
  // A calculated value changes without the user leaving the edit, so it is checked at each state
  // refresh, without messages.
  if (f.GetCalculated()) {
    if (CheckValue(false))
      RestoreNormalLook();
    else
      MarkInputError();
  }
}

void TQKDBEdit::MarkInputError() {
  SetColor(GetErrorColor());
  SetShowHint(true);
  BuildErrorHint({});
}

void TQKDBEdit::DoEnter() {
  TQKCustomNumEdit::DoEnter();
  // Set before the text changes, because GetDisplayText answers with the edit's own text only from
  // here on.
  SetEntered(true);
  if (FormulaEnabled) SetTextQuietly(GetFormula());
  if (TCustomQKField* f = BoundField()) {
    SetColor(f->GetDesignBackColor());
    SetTextColour(*this, f->GetDesignFontColor());
    f->DoControlEnter(this);
  }
}

void TQKDBEdit::focusOutEvent(QFocusEvent* event) {
  // Without SetFieldDataOnExit the edit's own exit processing, its exit
  // event included, does not run.
  if (SetFieldDataOnExit || !BoundField()) return TQKCustomNumEdit::focusOutEvent(event);
  // The exit event is taken out while the base handles the focus change and is put back
  // afterwards.
  const TNotifyControlEvent afterExit = std::exchange(OnAfterExit, nullptr);
  TQKCustomNumEdit::focusOutEvent(event);
  OnAfterExit = afterExit;
}

// Runs in a fixed order: the field's text check, the base's exit processing if switched on, the
// hand-back, then either the error marking or the normal look, and last the field's exit event.
// Input that is refused stops early and takes the focus back if the field has
// kOptDontExitControlIfWrongData.
void TQKDBEdit::DoExit() {
  QPointer<TQKDBEdit> self(this);
  TCustomQKField* f = BoundField();
  bool valid = GetValid();
  std::string checkMessage;
  if (valid && f && f->OnCheckText) {
    // The check may change the edit's text through the field, so the typed text is kept and put
    // back afterwards.
    const std::string before = Text();
    valid = f->CheckText(before, false, false) == 0;
    if (!valid) checkMessage = CheckResult().GetText();
    SetValid(valid);
    SetTextQuietly(before);
  }
  const bool dontExit = f && f->HasOption(TQKField0::kOptDontExitControlIfWrongData);
  if (valid || !dontExit) {
    if (SetFieldDataOnExit) {
      const bool wasValid = valid;
      // The formula has to hold the typed text before the base's exit processing runs; catalogue
      // texts go in upper case.
      SetFormula(GetCat() ? AnsiUpperCase(Text()) : Text());
      TQKCustomNumEdit::DoExit();
      // The base's processing may judge the input anew, so an earlier refusal by the field's check
      // is set again.
      if (!wasValid) SetValid(false);
      valid = GetValid();
    } else if (FormulaEnabled && Entered()) {
      // What was typed is the formula handed back; without this the old
      // formula would be written and the entry lost.
      SetFormula(Text());
    }
    UpdateField();
    // Writing to the field can run handlers that delete this edit; no member may be touched after
    // that.
    if (!self) return;
  }
  if (!valid) {
    if (!checkMessage.empty()) SetHint(checkMessage);
    if (dontExit) {
      ShowError(checkMessage.empty() ? GetErrorMsg() : checkMessage);
      if (self && isVisible() && isEnabled()) setFocus();
      return;
    }
    SetColor(GetErrorColor());
    SetShowHint(true);
  }
  // Read again, since the hand-back or the message may have changed the binding.
  if ((f = BoundField()) != nullptr) {
    SetTextColour(*this, f->GetEffectiveFontColor());
    if (valid) {
      SetColor(f->GetEffectiveBackColor());
      SetHint(f->GetHintOrCaption());
    }
    f->DoControlExit(this);
  }
  if (!self) return;
  SetEntered(false);
  update();
}

std::string TQKDBEdit::HandedBackText() const {
  // Qt has already moved the focus when a focus-out event arrives, so on leaving the formula
  // prepared by DoExit is used, and a write while typing takes the visible text.
  if (hasFocus()) return Text();
  return FormulaEnabled ? GetFormula() : Text();
}

// Strings and booleans go through the checked write. Other kinds are written only if they are
// lookups or formula fields; for the rest nothing happens.
void TQKDBEdit::WriteInput(TCustomQKField& field) {
  const std::string text = HandedBackText();
  const uint8_t kind = field.GetValueKind();
  if (kind == fvkString || kind == fvkBoolean || kind == fvkBooleanExt) {
    SetCheckedText(field, text);
  } else if (kind == fvkLookUp) {
    // A lookup text the field refuses empties the field.
    if (field.CheckText(text, false, false) == 0)
      field.SetText(text);
    else
      field.SetText({});
  } else if (dynamic_cast<TQKFormulaField*>(&field)) {
    // Text and formula are stored together only when both the edit's check and the field's accept
    // them; otherwise the checked write decides.
    if (CheckValue(false) && field.CheckText(text, false, false) == 0)
      field.SetTextAndFormula(text);
    else
      SetCheckedText(field, text);
  }
}

void TQKDBEdit::RefreshCalculated() {
  TCustomQKField* f = BoundField();
  if (!f || !f->GetCalculated()) return;
  SetFormula(f->GetText());
  SetTextQuietly(TrimRightSpaces(f->GetDisplayText()));
  update();
}

bool TQKDBEdit::AcceptsInput(bool showMessages) {
  // The check has to see the field's current result, not the text of an earlier calculation.
  RefreshCalculated();
  return GetRequired() ? CheckRequiredValue(showMessages) : CheckValue(showMessages);
}

void TQKDBEdit::paintEvent(QPaintEvent* event) {
  TQKCustomNumEdit::paintEvent(event);
  TCustomQKField* f = BoundField();
  // Drawn after the base has painted, and only over a blank focused edit, so it cannot overlap
  // typed text.
  if (!f || !hasFocus() || !IsBlankStr(Text())) return;
  DrawFieldPlaceholder(*this, *f, {1, 1, width() - 1, 2000}, DT_SINGLELINE);
}

// ---- TQKDBMemo ----

TQKDBMemo::TQKDBMemo(QWidget* parent) : TQKDBTextInput(parent) {
  // QPlainTextEdit has no signal for user edits alone; textChanged also reports changes made in
  // code, so ShowFieldValue blocks signals while it loads the text.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TextEdited(); });
}

void TQKDBMemo::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    setVisible(false);
    return;
  }
  const QSignalBlocker quiet(this);
  SetCharCase(f->GetCharCase());
  SetText(TrimRightSpaces(f->GetDisplayTextByStyle(f->GetDisplayStyle())));
  SetEntered(false);
  ShowFieldState();
}

void TQKDBMemo::ShowOwnState(TCustomQKField& f) {
  if (!f.GetCalculated()) return;
  if (CheckRequired(false)) {
    RestoreNormalLook();
  } else {
    SetColor(GetErrorColor());
    SetShowHint(true);
    ShowErrorHint();
  }
}

void TQKDBMemo::focusInEvent(QFocusEvent* event) {
  TQKCustomMemo::focusInEvent(event);
  SetEntered(true);
  if (TCustomQKField* f = BoundField()) {
    SetColor(f->GetEffectiveBackColor());
    SetTextColour(*this, f->GetEffectiveFontColor());
    f->DoControlEnter(this);
  }
}

void TQKDBMemo::focusOutEvent(QFocusEvent* event) {
  QPointer<TQKDBMemo> self(this);
  // The text is handed back before the base handles the focus change, and this may delete the
  // memo, hence the check that follows.
  if (SetFieldDataOnExit) UpdateField();
  if (!self) return;
  TQKCustomMemo::focusOutEvent(event);
  if (TCustomQKField* f = BoundField()) {
    SetColor(f->GetEffectiveBackColor());
    SetTextColour(*this, f->GetEffectiveFontColor());
    f->DoControlExit(this);
  }
}

void TQKDBMemo::WriteInput(TCustomQKField& field) { SetCheckedText(field, Text()); }

bool TQKDBMemo::AcceptsInput(bool showMessages) { return !GetRequired() || CheckRequired(showMessages); }

void TQKDBMemo::paintEvent(QPaintEvent* event) {
  TQKCustomMemo::paintEvent(event);
  TCustomQKField* f = BoundField();
  if (!f || !hasFocus() || !IsBlankStr(Text())) return;
  const QRect r = viewport()->rect();
  // QRect::right() is the last pixel inside, so 1 is added before the margin of 6: a viewport 200
  // wide gives 6 to 194. The large bottom leaves the height open for wrapped lines.
  DrawFieldPlaceholder(*viewport(), *f, {r.left() + 6, r.top() + 1, r.right() + 1 - 6, 32000}, DT_WORDBREAK);
}

// ---- TQKDBDescriptionMemo ----

void TQKDBDescriptionMemo::mousePressEvent(QMouseEvent* event) {
  // Must be read before the base handles the press. Qt separates the lines of selectedText with
  // U+2029 and not with a newline; other buttons leave the stored text alone.
  if (event->button() == Qt::LeftButton) selectedAtPress_ = FromQString(textCursor().selectedText());
  TQKDBMemo::mousePressEvent(event);
}

}  // namespace hqz
