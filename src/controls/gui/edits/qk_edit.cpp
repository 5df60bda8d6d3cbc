/*
 * Runs a line edit that paints its own face and button strip, checks its entry on leaving and
 * offers help and pull-down choices. Focus drives its state: focusOutEvent runs DoExit, whose
 * checks set valid_ and the error look, and focusInEvent runs DoEnter, which restores the normal
 * look. Choices made in a look-up, a catalogue or a handler come back through the callback from
 * GetSetTextProc, which replaces or inserts text. The mouse code records the pressed half or
 * button in pressedPart_, and PaintButton draws from it. Linked components are watched, so that
 * their pointers are cleared when they go.
 */
#include "controls/gui/edits/qk_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_item_windows.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_select.h"
#include "controls/edits/set_text.h"
#include "controls/gui/base/control_timer.h"
#include "controls/gui/edits/char_case.h"
#include "core/base/format.h"
#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup_drawing.h"
#include "shell/resource_modules.h"

namespace hqz {

namespace {

// A held spin button steps at the press, after 200 ms and then every 100 ms: held for 450 ms it
// steps four times, at about 0, 200, 300 and 400 ms.
constexpr int kSpinFirstDelayMs = 200;
constexpr int kSpinRepeatMs = 100;
constexpr int kFalseTextId = 1776;
constexpr int kTrueTextId = 1775;
constexpr int kNotInLookUpId = 1501;
constexpr int kNotInCatId = 2075;

// Whatever changes the text: characters below 32 become blanks and letters
// take the edit's case before the text changes.
class TEditInputFilter : public QValidator {
 public:
  // The edit is the parent, so Qt frees the filter together with it.
  explicit TEditInputFilter(TCustomQKEdit& edit) : QValidator(&edit), edit_(edit) {}
  State validate(QString& input, int&) const override {
    // Rewrites the input in place and never rejects it. One character replaces one, a tab (9)
    // becoming a blank, so the caret position needs no correction.
    for (QChar& c : input)
      if (c.unicode() < 32) c = QLatin1Char(' ');
    input = InCharCase(input, edit_.GetCharCase());
    return Acceptable;
  }

 private:
  const TCustomQKEdit& edit_;
};

// The help context of the edit's window is 0 while its help runs.
class THelpContextOff {
 public:
  explicit THelpContextOff(QWidget* window) : window_(window), saved_(window->property("HelpContext")) {
    window_->setProperty("HelpContext", 0);
  }
  // If the window had no such property, the saved QVariant is invalid, and writing it back removes
  // the dynamic property again.
  ~THelpContextOff() { window_->setProperty("HelpContext", saved_); }
  THelpContextOff(const THelpContextOff&) = delete;
  THelpContextOff& operator=(const THelpContextOff&) = delete;

 private:
  QWidget* window_;
  QVariant saved_;
};

// QRect's right and bottom are the last pixels inside, TRect's the first ones outside: QRect(0, 0,
// 10, 5) has right 9 and bottom 4 and gives {0, 0, 10, 5}.
TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

// Tells the edit when a component it refers to goes away.
class TCustomQKEdit::TLinkWatch : public TComponent {
 public:
  explicit TLinkWatch(TCustomQKEdit& edit) : edit_(edit) {}

 protected:
  void Notification(TComponent* component) override { edit_.ComponentGone(component); }

 private:
  TCustomQKEdit& edit_;
};

TCustomQKEdit::TCustomQKEdit(QWidget* parent) : QLineEdit(parent), linkWatch_(std::make_unique<TLinkWatch>(*this)) {
  setValidator(new TEditInputFilter(*this));
  // The menu is borrowed from the shared container. Without one, contextMenuEvent falls back to
  // the line edit's own menu.
  if (TDM_dxBarPopUpMenus* menus = DM_dxBarPopUpMenus())
    if (TDM_dxBarPopUpMenus::TContainer* container = menus->Container("PMC_Edit"))
      popupMenu_ = static_cast<QMenu*>(container->Menu);
  // Without tracking, mouseMoveEvent would run only while a button is held, and the cursor would
  // not change over the button strip.
  setMouseTracking(true);
}

// Defined here because the unique_ptr needs the complete TLinkWatch to delete it.
TCustomQKEdit::~TCustomQKEdit() = default;

// ---- properties ----

TComponent* TCustomQKEdit::GetLinkedComponent() const { return linkedComponent_; }

void TCustomQKEdit::SetLinkedComponent(TComponent* component) {
  linkedComponent_ = component;
  WatchComponent(component);
}

void TCustomQKEdit::SetDisplayStyle(TDisplayStyle style) {
  displayStyle_ = style;
  update();
}

void TCustomQKEdit::SetAlignment(TLookUpAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TCustomQKEdit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  const QString converted = InCharCase(text(), charCase);
  // The early return matters: setText clears the undo history and the modified flag and moves the
  // caret to the end. When the text does change, caret and flag are put back by hand; the caret
  // still fits, as the length is the same.
  if (converted == text()) return;
  const int caret = cursorPosition();
  const bool modified = isModified();
  setText(converted);
  setCursorPosition(caret);
  setModified(modified);
}

void TCustomQKEdit::SetLookUp(TCustomLookUp* lookUp) {
  lookUp_ = lookUp;
  WatchComponent(lookUp);
  update();
}

// Null is let through so that a link can be cleared. The setters do not unwatch a component they
// replace; its late notice matches no pointer in ComponentGone and changes nothing.
void TCustomQKEdit::WatchComponent(TComponent* component) {
  if (component) linkWatch_->FreeNotification(component);
}

// Compares addresses only and never uses the component, which is on its way out. There is no else
// between the tests, because one component may fill several of these roles.
void TCustomQKEdit::ComponentGone(TComponent* component) {
  if (component == linkedComponent_) linkedComponent_ = nullptr;
  if (component == lookUp_) lookUp_ = nullptr;
  if (component == ReplacerCat) ReplacerCat = nullptr;
}

std::string TCustomQKEdit::Text() const { return FromQString(text()); }

// setText clears the modified flag, so a caller that wants the change to count sets the flag
// afterwards, as ReplaceText and InsertText do.
void TCustomQKEdit::SetText(const std::string& text) { setText(ToQString(BlankControlChars(text))); }

void TCustomQKEdit::SetColor(TColor color) { look_.SetColor(color); }

void TCustomQKEdit::SetHint(const std::string& hint) { look_.SetHint(hint); }

void TCustomQKEdit::SetShowHint(bool show) { look_.SetShowHint(show); }

// ---- virtual operations ----

std::string TCustomQKEdit::GetBoolTexts(int index) const { return LoadStr(index == 0 ? kFalseTextId : kTrueTextId); }

TCustomCat* TCustomQKEdit::GetCat() const {
  // Without a look-up the cast of null gives null, so the result is then simply no catalogue.
  auto* catLookUp = dynamic_cast<TCatLookUp*>(GetLookUp());
  return catLookUp ? catLookUp->GetCat() : nullptr;
}

TVarCat* TCustomQKEdit::VariablesCat() const { return dynamic_cast<TVarCat*>(GetCat()); }

bool TCustomQKEdit::HasVariables() const { return VariablesCat() != nullptr; }

// A read-only edit beeps instead of stepping, yet OnAfterUpDownClick is called in both cases.
void TCustomQKEdit::UpClick() {
  if (isReadOnly())
    QApplication::beep();
  else if (OnUpClick)
    OnUpClick(this);
  if (OnAfterUpDownClick) OnAfterUpDownClick(this);
}

void TCustomQKEdit::DownClick() {
  if (isReadOnly())
    QApplication::beep();
  else if (OnDownClick)
    OnDownClick(this);
  if (OnAfterUpDownClick) OnAfterUpDownClick(this);
}

std::string TCustomQKEdit::GetDisplayText() const { return Text(); }

int32_t TCustomQKEdit::GetLookUpItemIndex() const {
  TCustomLookUp* lookUp = GetLookUp();
  if (!lookUp) return -1;
  const std::string text = Text();
  // The text is searched for in the form that the look-up writes into the edit; searching captions
  // while the edit holds ids would find nothing.
  switch (GetLookUpReturnStr()) {
    case rsCaption: return lookUp->IndexOfCaption(text);
    case rsHint: {
      const int32_t index = lookUp->IndexOfHint(text);
      return index < 0 ? -1 : index;
    }
    case rsIdStr: return lookUp->IndexOfIdStr(text);
    case rsId:
    case rsNo: return lookUp->IndexOfIdText(text);
  }
  return -1;
}

const TBitmap* TCustomQKEdit::GetGlyph() {
  const TBitmap* glyph = nullptr;
  // A handler takes over only by clearing this flag. Its glyph then stands even if null; with the
  // flag left true, whatever it set is dropped.
  bool useDefaultProc = true;
  if (OnGetGlyph) OnGetGlyph(this, glyph, useDefaultProc);
  if (!useDefaultProc) return glyph;
  // The catalogue is asked before the look-up, because a catalogue look-up would satisfy both
  // tests. A blank text is not searched for.
  if (TCustomCat* cat = GetCat()) {
    TCatItem* item = IsBlankStr(Text()) ? nullptr : cat->FindByDisplaySymbol(Text());
    if (!item) return nullptr;
    TCatItemLookUpItem shown;
    shown.Present(GetLookUp(), item);
    return shown.GetGlyph();
  }
  if (TCustomLookUp* lookUp = GetLookUp()) {
    const int32_t index = lookUp->IndexOfCaption(Text());
    TCustomLookUpItem* item = index >= 0 ? lookUp->Items(index) : nullptr;
    return item ? item->GetGlyph() : nullptr;
  }
  return nullptr;
}

TItemPicture TCustomQKEdit::GetPicture() {
  TItemPicture picture;
  bool useDefaultProc = true;
  if (OnGetPicture) OnGetPicture(this, picture, useDefaultProc);
  if (!useDefaultProc) return picture;
  if (TCustomCat* cat = GetCat()) {
    TCatItem* item = IsBlankStr(Text()) ? nullptr : cat->FindByDisplaySymbol(Text());
    if (!item) return {};
    TCatItemLookUpItem shown;
    shown.Present(GetLookUp(), item);
    return shown.GetPicture();
  }
  if (TCustomLookUp* lookUp = GetLookUp()) {
    const int32_t index = lookUp->IndexOfCaption(Text());
    TCustomLookUpItem* item = index >= 0 ? lookUp->Items(index) : nullptr;
    return item ? item->GetPicture() : TItemPicture{};
  }
  return {};
}

// ---- set-text handlers ----

TSetTextEvent TCustomQKEdit::GetSetTextProc() {
  // The callback may be kept by a list that outlives the edit, hence the guarded pointer. Insert
  // or replace is settled when the callback is made, not when it runs.
  QPointer<TCustomQKEdit> self(this);
  if (GetSetTextMode() == stmInsert)
    return [self](TStreamableObject*, const std::string& newText, const std::string& textPrefix) {
      if (self) self->InsertText(newText, textPrefix);
    };
  return [self](TStreamableObject*, const std::string& newText, const std::string& textPrefix) {
    if (self) self->ReplaceText(newText, textPrefix);
  };
}

void TCustomQKEdit::ReplaceText(const std::string& newText, const std::string& textPrefix) {
  if (isReadOnly() || IsNothingChosen(newText)) return;
  // Compared before SetText, which overwrites the old text and clears the modified flag. Choosing
  // the text that is already there counts as no change.
  const bool changed = newText != Text();
  SetText(ReplacedText(newText, textPrefix));
  setModified(changed);
  selectAll();
}

void TCustomQKEdit::InsertText(const std::string& newText, const std::string& textPrefix) {
  // Blank text is refused here, while ReplaceText has no such test of its own.
  if (isReadOnly() || IsNothingChosen(newText) || IsBlankStr(newText)) return;
  TEditTextState state{Text(), 0, 0};
  if (hasSelectedText()) {
    state.SelStart = static_cast<size_t>(selectionStart());
    state.SelLength = static_cast<size_t>(selectionLength());
  } else {
    // With no selection SelLength stays 0 and the text goes in at the caret; with one,
    // InsertedText is given the selected range.
    state.SelStart = static_cast<size_t>(cursorPosition());
  }
  const TEditTextState inserted = InsertedText(state, newText, textPrefix);
  SetText(inserted.Text);
  // Changed by the insert, also when the prefix went in front.
  setModified(true);
  if (inserted.SelLength > 0)
    setSelection(static_cast<int>(inserted.SelStart), static_cast<int>(inserted.SelLength));
  else
    setCursorPosition(static_cast<int>(inserted.SelStart));
  setFocus();
}

// ---- pull-down and help ----

void TCustomQKEdit::DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (isReadOnly()) return;
  setFocus();
  QPointer<TCustomQKEdit> self(this);
  QCoreApplication::processEvents();
  // The events just processed may have deleted the edit, so no member is touched before this
  // check.
  if (!self) return;
  // The first source present wins: handler, look-up, variables, then help. The variables branch
  // serves a catalogue set without a look-up, as TQKEdit::SetCat allows; one found through the
  // look-up has already taken the branch before it.
  if (OnPullDown) {
    OnPullDown(this, GetSetTextProc(), Text(), x, y, w, h);
  } else if (TCustomLookUp* lookUp = GetLookUp()) {
    PopUpUnder(*lookUp, this, GetLookUpReturnStr(), GetSetTextProc());
  } else if (TVarCat* vars = VariablesCat()) {
    PopUpCatLookUpList(this, *vars, GetLookUpReturnStr(), Text(), Text(), GetSetTextProc());
  } else {
    DoHelp();
  }
}

// Picks one kind of help. A read-only edit can only show its hint, since all other ways may change
// the text. Otherwise the order is handler, variables, catalogue, hint, look-up; unlike in
// DoPullDown, a hint comes before a plain look-up.
void TCustomQKEdit::DoHelp() {
  // The hook goes in after the window's help context is back: setting that
  // is an event, which would end the one-shot hook at once.
  bool keepHelpKeyAway = false;
  {
    THelpContextOff helpContextOff(window());
    const std::string hint = GetHint();
    if (isReadOnly()) {
      if (!IsBlankStr(hint)) WidgetF1Hint(*this, look_.Hint());
    } else if (OnHelp) {
      OnHelp(this, GetSetTextProc(), Text());
      keepHelpKeyAway = true;
    } else if (TVarCat* vars = VariablesCat()) {
      const std::string chosen = SelectCatVar(*vars, nullptr, cdmSelectItem, nullptr, hint, {}, this);
      if (!chosen.empty()) GetSetTextProc()(nullptr, chosen, {});
    } else if (TCustomCat* cat = GetCat()) {
      // Empty only after the catalogue's error box: the entry stays.
      const std::string chosen = cat->SelectItem(Text(), nullptr);
      if (!chosen.empty()) GetSetTextProc()(nullptr, chosen, {});
    } else if (!IsBlankStr(hint)) {
      WidgetF1Hint(*this, look_.Hint());
    } else if (TCustomLookUp* lookUp = GetLookUp()) {
      PopUpUnder(*lookUp, this, GetLookUpReturnStr(), GetSetTextProc());
      keepHelpKeyAway = true;
    }
  }
  if (keepHelpKeyAway) InstallHelpKeyHook();
}

void TCustomQKEdit::SelectVariable() {
  TVarCat* vars = VariablesCat();
  if (!vars) return;
  // The normal hint is used because the one shown may be an error message at this moment.
  // "Rate|Enter the rate" gives the help text "Enter the rate"; a hint without a bar gives none.
  const std::string& normalHint = look_.NormalHint();
  const size_t bar = normalHint.find('|');
  const std::string helpText = bar == std::string::npos ? std::string() : normalHint.substr(bar + 1);
  const std::string chosen = SelectCatVar(*vars, nullptr, cdmSelectItem, nullptr, helpText, {}, this);
  if (!chosen.empty()) GetSetTextProc()(nullptr, chosen, {});
}

bool TCustomQKEdit::HasPullDownButton() const {
  // Goes by enum order: a style counts only if it is declared from btnsDots to BtnsArrowLeft.
  const TBtnStyle style = GetBtnStyle();
  return isEnabled() && style >= btnsDots && style <= BtnsArrowLeft;
}

// Nothing of the edit is used after DoPullDown, which may return with the edit deleted.
// pressedPart_ therefore stays 1 until the loss of focus or a mouse release clears it.
void TCustomQKEdit::OpenPullDown() {
  pressedPart_ = 1;
  update();
  const QPoint corner = mapToGlobal(QPoint(0, 0));
  DoPullDown(corner.x(), corner.y(), width(), height());
}

TFieldEditButton TCustomQKEdit::ActionButton() const {
  switch (GetBtnStyle()) {
    case btnsNo: return TFieldEditButton::None;
    case btnsSpin: return TFieldEditButton::Spin;
    case btnsDots: return TFieldEditButton::Dots;
    case btnsArrowDown: return TFieldEditButton::ArrowDown;
    case btnsArrowUp: return TFieldEditButton::ArrowUp;
    case btnsArrowRight: return TFieldEditButton::ArrowRight;
    case BtnsArrowLeft: return TFieldEditButton::ArrowLeft;
  }
  return TFieldEditButton::None;
}

// ---- normal and error look ----

void TCustomQKEdit::SetNormalColor(TColor color) { look_.SetNormalColor(color); }

void TCustomQKEdit::SetNormalHint(const std::string& hint) { look_.SetNormalHint(hint); }

void TCustomQKEdit::RestoreNormalLook() {
  look_.RestoreNormal();
  valid_ = true;
}

void TCustomQKEdit::ShowErrorLook() {
  SetColor(GetErrorColor());
  SetShowHint(true);
  // With no message of its own, the edit keeps the hint that DoExitChecks has just set.
  const std::string message = GetErrorMsg();
  if (!message.empty()) SetHint(message);
}

// Run by the first showEvent unless called before. The look set up to then becomes the one
// RestoreNormalLook returns to, so it must not run while the error look is on.
void TCustomQKEdit::Loaded() {
  loaded_ = true;
  look_.KeepAsNormal();
}

// ---- exit and entry ----

void TCustomQKEdit::DoExitChecks() {
  // The message boxes stay off while the exit checks run.
  TMessageBoxesSwitch boxesOff(false);
  // Results of the previous exit are dropped first, so a disabled edit always counts as valid.
  valid_ = true;
  numericCheckPending_ = false;
  if (!isEnabled()) return;
  const std::string text = Text();
  const bool blank = IsBlankStr(text);
  TCustomLookUp* lookUp = GetLookUp();
  enum { kNoMessage, kLookUpMessage, kCatMessage } message = kNoMessage;
  TCustomCat* cat = nullptr;
  const uint8_t kind = GetValueKind();
  // The value kind selects one check. Kind 11 must match a look-up caption, 6 and 12 must read as
  // a boolean, and other kinds above 1 are only marked for a numeric check. Kinds 0 and 1 are
  // checked against the catalogue or, without one and with OnlyLookUpText, against the look-up.
  // Blank text fails only for a required boolean.
  if (kind == 11) {
    if (lookUp && !blank && lookUp->IndexOfCaption(text) < 0) {
      valid_ = false;
      message = kLookUpMessage;
    }
  } else if (kind == 6 || kind == 12) {
    const TBoolCaptions captions{GetBoolTexts(0), GetBoolTexts(1)};
    bool value = false;
    if (GetRequired())
      valid_ = !blank && StrToBoolValue(text, captions, value);
    else
      valid_ = blank || StrToBoolValue(text, captions, value);
    // An accepted entry is rewritten as the standard caption. Blank is left out because value is
    // still false then, and an optional empty entry would turn into the false caption.
    if (valid_ && !blank) SetText(value ? captions.TrueCaption : captions.FalseCaption);
  } else if (kind > 1) {
    numericCheckPending_ = true;
  } else if ((cat = GetCat()) != nullptr) {
    if (!blank && !cat->FindByDisplaySymbol(text)) {
      valid_ = false;
      message = kCatMessage;
    }
  } else if (OnlyLookUpText && lookUp) {
    if (!blank && lookUp->IndexOfCaption(text) < 0) {
      valid_ = false;
      message = kLookUpMessage;
    }
  }
  if (valid_) return;
  // The edit's own message takes precedence over these texts. Only the catalogue branch sets
  // kCatMessage, and only with a catalogue found, so cat is not null where its caption is read.
  if (GetErrorMsg().empty()) {
    if (message == kLookUpMessage) SetHint(Format(LoadStr(kNotInLookUpId), {text}));
    if (message == kCatMessage) SetHint(Format(LoadStr(kNotInCatId), {cat->Caption, text}));
  }
  ShowErrorLook();
}

void TCustomQKEdit::DoExit() {
  DoExitChecks();
  update();
}

void TCustomQKEdit::DoEnter() {
  RestoreNormalLook();
  update();
  if (GetCat()) {
    const std::string trimmed = TrimStr(Text());
    // Written only when trimming changes something, since setText would otherwise drop the undo
    // history at each entry.
    if (trimmed != Text()) SetText(trimmed);
  }
}

// Runs the leaving checks while the focus stays. DoEnter then restores the normal look and valid_,
// so what lasts is rewritten text, such as a boolean caption, and the mark for the numeric check.
void TCustomQKEdit::CommitEntry() {
  DoExit();
  DoEnter();
}

// ---- button strip ----

bool TCustomQKEdit::IsFlat() const { return !hasFrame(); }

// An empty rectangle stands for no button: it contains no point, so the mouse code needs no
// separate test. The corners are inclusive: a framed edit of 100 by 20 has the button's right edge
// at 97, its top at 2 and its bottom at 17.
QRect TCustomQKEdit::ButtonRect() const {
  if (GetBtnStyle() == btnsNo || isReadOnly()) return {};
  const int inset = IsFlat() ? 0 : 2;
  return QRect(QPoint(width() - inset - kEditButtonWidth, inset), QPoint(width() - inset - 1, height() - inset - 1));
}

// Keeps the typed text clear of the button and, in a flat edit, of the one-pixel border that
// paintEvent draws. It must run again whenever the style, the frame or the read-only state
// changes.
void TCustomQKEdit::UpdateMargins() {
  const int flat = IsFlat() ? 1 : 0;
  const int button = GetBtnStyle() != btnsNo && !isReadOnly() ? kEditButtonWidth : 0;
  setTextMargins(flat, flat, flat + button, flat);
}

// The new style must be stored before this call, because UpdateMargins reads it through
// GetBtnStyle.
void TCustomQKEdit::BtnStyleChanged() {
  UpdateMargins();
  update();
}

void TCustomQKEdit::SpinDown(int y) {
  lastSpinY_ = y;
  // In an edit 20 high the border lies at 8: y = 7 steps up, y = 8 steps down.
  if (y < height() / 2 - 2) {
    pressedPart_ = 1;
    update();
    UpClick();
  } else {
    pressedPart_ = 2;
    update();
    DownClick();
  }
}

void TCustomQKEdit::SpinRepeat() {
  repeatTimer_->SetInterval(kSpinRepeatMs);
  // A loss of focus sets pressedPart_ to 0, so further ticks do nothing until the release stops
  // the timer. The last known mouse height decides the direction anew at each tick.
  if (pressedPart_ != 0 && spinCaptured_) SpinDown(lastSpinY_);
}

void TCustomQKEdit::StopSpin() {
  pressedPart_ = 0;
  repeatTimer_.reset();
  spinCaptured_ = false;
  update();
}

void TCustomQKEdit::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && ButtonRect().contains(pos)) {
    setFocus(Qt::MouseFocusReason);
    if (GetBtnStyle() == btnsSpin) {
      spinCaptured_ = true;
      if (!repeatTimer_) repeatTimer_ = std::make_unique<TControlTimer>();
      repeatTimer_->Start(kSpinFirstDelayMs, [this] { SpinRepeat(); });
      SpinDown(pos.y());
    } else {
      pressedPart_ = 1;
      // Draws the pressed button at once; update would leave it to a later paint event, while
      // DoPullDown may keep control for long.
      repaint();
      const QPoint corner = mapToGlobal(QPoint(0, 0));
      QPointer<TCustomQKEdit> self(this);
      DoPullDown(corner.x(), corner.y(), width(), height());
      // The pull-down handler may have deleted the edit.
      if (!self) return;
      pressedPart_ = 0;
      update();
    }
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void TCustomQKEdit::mouseReleaseEvent(QMouseEvent* event) {
  // Ends a spin press as well as an ordinary button press. The line edit did not get the press, so
  // it does not get the release either.
  if (spinCaptured_ || pressedPart_ != 0) {
    StopSpin();
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  // Selecting waits for the release because the press handled by QLineEdit places the caret and
  // would undo a selection made on entry.
  if (selectOnClick_) {
    selectOnClick_ = false;
    selectAll();
  }
}

void TCustomQKEdit::mouseMoveEvent(QMouseEvent* event) {
  if (spinCaptured_) {
    // Dragging from one half to the other during a held press turns the stepping round at the next
    // tick.
    lastSpinY_ = event->position().toPoint().y();
    event->accept();
    return;
  }
  if (ButtonRect().contains(event->position().toPoint()))
    setCursor(Qt::ArrowCursor);
  else
    setCursor(Qt::IBeamCursor);
  QLineEdit::mouseMoveEvent(event);
}

// ---- keys ----

void TCustomQKEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F1:
      DoHelp();
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // The entry is checked and rewritten before the default button is clicked, so the button's
      // handler meets the finished text.
      CommitEntry();
      event->accept();
      QWidget* owner = window();
      for (QPushButton* button : owner->findChildren<QPushButton*>()) {
        if (!button->isDefault() || !button->isEnabled() || !button->isVisible()) continue;
        const QPointF centre = QRectF(button->rect()).center();
        // Posted rather than sent: the click runs after this handler has returned, when closing
        // the window can no longer pull the edit away beneath it. The event queue owns and deletes
        // both events.
        QCoreApplication::postEvent(
            button, new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            button, new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier));
        return;
      }
      // Without a usable default button the parent receives a Return key of its own.
      if (QWidget* parent = parentWidget())
        QCoreApplication::postEvent(parent, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
      return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (GetBtnStyle() == btnsSpin) {
        if (event->key() == Qt::Key_Up)
          UpClick();
        else
          DownClick();
        event->accept();
        return;
      }
      break;
    default: break;
  }
  ForwardKeyInCase(event, charCase_, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

// ---- focus ----

void TCustomQKEdit::focusInEvent(QFocusEvent* event) {
  // The click that gives the focus comes after it; its release selects.
  selectOnClick_ = AutoSelect && event->reason() == Qt::MouseFocusReason;
  DoEnter();
  QLineEdit::focusInEvent(event);
}

void TCustomQKEdit::focusOutEvent(QFocusEvent* event) {
  pressedPart_ = 0;
  QLineEdit::focusOutEvent(event);
  // The checks come before OnAfterExit, so its handler sees the rewritten text and the final look.
  DoExit();
  if (OnAfterExit) OnAfterExit(this);
}

// ---- events and painting ----

bool TCustomQKEdit::event(QEvent* event) {
  // Returning true marks the event as handled, so QLineEdit shows no tooltip.
  if (event->type() == QEvent::ToolTip && !look_.ShowHint()) return true;
  if (HintRefused(event)) return true;
  return QLineEdit::event(event);
}

void TCustomQKEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_) {
    popupMenu_->exec(event->globalPos());
    event->accept();
    return;
  }
  QLineEdit::contextMenuEvent(event);
}

void TCustomQKEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // A read-only edit has no button, so the text gains or loses the button's width.
  if (event->type() == QEvent::ReadOnlyChange) UpdateMargins();
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange) update();
}

void TCustomQKEdit::showEvent(QShowEvent* event) {
  if (!loaded_) Loaded();
  UpdateMargins();
  QLineEdit::showEvent(event);
}

void TCustomQKEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  UpdateMargins();
}

void TCustomQKEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  TQtCanvas canvas(this);
  const int inset = IsFlat() ? 1 : 2;
  // With the focus, QLineEdit's own drawing stays, as it shows the caret and the selection.
  // Without it, the face is painted over that drawing and may show a glyph, a picture or a look-up
  // item instead of the raw text.
  if (!hasFocus()) {
    // The platform's frame stays; the inside is the edit's own face.
    canvas.Font = ToEngineFont(font());
    QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    // QRect's right edge is inclusive, so the face ends on the pixel just before the button.
    if (!ButtonRect().isEmpty()) inner.setRight(ButtonRect().left() - 1);
    PaintFace(canvas, ToTRect(inner));
  }
  if (IsFlat()) {
    canvas.Pen = {clBtnShadow, 1, TPenStyle::psSolid};
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle({0, 0, width(), height()});
  }
  if (!ButtonRect().isEmpty()) PaintButton(canvas);
}

void TCustomQKEdit::PaintFace(TCanvas& canvas, const TRect& client) {
  canvas.Brush = {look_.Color(), TBrushStyle::bsSolid};
  canvas.FillRect(client);
  // The gap grows with the font in whole pixels: size 10 gives 10 / 5 + 1 = 3.
  const int gap = canvas.Font.Size / 5 + 1;
  const unsigned state = isEnabled() ? 0 : kButtonFaceDisabled;
  const int align = alignment_ == laLeftJustify ? 0 : alignment_ == laRightJustify ? 1 : 2;
  TCustomLookUp* lookUp = GetLookUp();
  // The look-up draws its own item only for a valid entry that it can find; otherwise the code
  // below shows the text as it stands.
  if (valid_ && lookUp && lookUp->GetDrawStyle() == ldsLookUpDraw) {
    const int32_t index = GetLookUpItemIndex();
    if (index >= 0) {
      lookUp->DrawItem(nullptr, canvas, PictureWidth, state, alignment_, client, gap, index, displayStyle_);
      return;
    }
  }
  canvas.Font.Color = isEnabled() ? clWindowText : clGrayText;
  const std::string text = GetDisplayText();
  switch (displayStyle_) {
    case dsGlyph: DrawButtonFace(canvas, gap, client, 0, 0, state, align, {}, GetGlyph()); break;
    case dsCaptionGlyph:
    case dsIdStrGlyph:
    case dsIdGlyph: DrawButtonFace(canvas, gap, client, 0, 0, state, align, text, GetGlyph()); break;
    case dsPicture: DrawCatItemPicture(canvas, gap, client, state, align, {}, GetPicture(), PictureWidth); break;
    case dsCaptionPicture:
    case dsIdStrPicture:
    case dsIdPicture: DrawCatItemPicture(canvas, gap, client, state, align, text, GetPicture(), PictureWidth); break;
    case dsCaption:
    case dsIdStr:
    case dsId: DrawButtonFace(canvas, gap, client, 0, 0, state, align, text, nullptr); break;
  }
}

void TCustomQKEdit::PaintButton(TCanvas& canvas) {
  const TRect r = ToTRect(ButtonRect());
  const TBtnStyle style = GetBtnStyle();
  // Draws a raised part, or a sunken one by exchanging the light and dark edges. It leaves its own
  // pen and brush on the canvas and fills the whole part, so arrows and dots must be drawn after
  // it.
  auto face = [&](const TRect& part, bool pushed) {
    canvas.Brush = {clBtnFace, TBrushStyle::bsSolid};
    canvas.FillRect(part);
    canvas.Pen = {pushed ? clBtnShadow : clBtnHighlight, 1, TPenStyle::psSolid};
    canvas.Line({part.Left, part.Bottom - 1}, {part.Left, part.Top});
    canvas.Line({part.Left, part.Top}, {part.Right - 1, part.Top});
    canvas.Pen.Color = pushed ? clBtnHighlight : cl3DDkShadow;
    canvas.Line({part.Right - 1, part.Top}, {part.Right - 1, part.Bottom - 1});
    canvas.Line({part.Left, part.Bottom - 1}, {part.Right, part.Bottom - 1});
  };
  const TColor ink = isEnabled() ? clBtnText : clGrayText;
  canvas.Pen = {ink, 1, TPenStyle::psSolid};
  canvas.Brush = {ink, TBrushStyle::bsSolid};
  // A small triangle pointing Dir (0 down, 1 up, 2 right, 3 left) centred in Part.
  auto arrow = [&](const TRect& part, int dir, int offset) {
    // The offset is 1 for a pressed part, which moves the arrow one pixel right and down along
    // with the sunken face.
    const int cx = (part.Left + part.Right) / 2 + offset;
    const int cy = (part.Top + part.Bottom) / 2 + offset;
    // Set again for each arrow, because face has changed pen and brush since.
    canvas.Pen = {ink, 1, TPenStyle::psSolid};
    canvas.Brush = {ink, TBrushStyle::bsSolid};
    switch (dir) {
      case 0: canvas.Polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}}); break;
      case 1: canvas.Polygon({{cx - 3, cy + 1}, {cx + 3, cy + 1}, {cx, cy - 2}}); break;
      case 2: canvas.Polygon({{cx - 1, cy - 3}, {cx - 1, cy + 3}, {cx + 2, cy}}); break;
      default: canvas.Polygon({{cx + 1, cy - 3}, {cx + 1, cy + 3}, {cx - 2, cy}}); break;
    }
  };
  if (style == btnsSpin) {
    if (!IsFlat()) {
      canvas.Pen = {clBtnFace, 1, TPenStyle::psSolid};
      canvas.Line({r.Left - 1, r.Top}, {r.Left - 1, r.Bottom});
    }
    // Both halves share this edge without overlapping, as TRect's bottom is exclusive: from 2 to
    // 18 the upper one covers rows 2 to 9 and the lower one rows 10 to 17.
    const int middle = (r.Top + r.Bottom) / 2;
    const TRect upper{r.Left, r.Top, r.Right, middle};
    const TRect lower{r.Left, middle, r.Right, r.Bottom};
    face(upper, pressedPart_ == 1);
    face(lower, pressedPart_ == 2);
    arrow(upper, 1, pressedPart_ == 1 ? 1 : 0);
    arrow(lower, 0, pressedPart_ == 2 ? 1 : 0);
    return;
  }
  const bool pushed = pressedPart_ == 1;
  face(r, pushed);
  const int offset = pushed ? 1 : 0;
  switch (style) {
    case btnsDots: {
      const int cx = (r.Left + r.Right) / 2 + offset;
      const int y = (r.Top + r.Bottom) / 2 + 1 + offset;
      canvas.Brush = {ink, TBrushStyle::bsSolid};
      // Three dots of two by two pixels, one pixel apart: with cx = 50 they fill columns 46-47,
      // 49-50 and 52-53.
      for (int dx : {-4, -1, 2}) canvas.FillRect({cx + dx, y, cx + dx + 2, y + 2});
      break;
    }
    case btnsArrowDown: arrow(r, 0, offset); break;
    case btnsArrowUp: arrow(r, 1, offset); break;
    case btnsArrowRight: arrow(r, 2, offset); break;
    case BtnsArrowLeft: arrow(r, 3, offset); break;
    default: break;
  }
}

// ---- TQKEdit ----

TQKEdit::TQKEdit(QWidget* parent) : TCustomQKEdit(parent) {}

void TQKEdit::SetBtnStyle(TBtnStyle style) {
  // Stored first, since BtnStyleChanged works from the new style.
  btnStyle_ = style;
  BtnStyleChanged();
}

// A catalogue set directly takes precedence over the one behind the look-up; setting null brings
// the latter back.
TCustomCat* TQKEdit::GetCat() const { return cat_ ? cat_ : TCustomQKEdit::GetCat(); }

void TQKEdit::SetCat(TCustomCat* cat) {
  cat_ = cat;
  // The catalogue is not owned. Watching it lets ComponentGone clear cat_ before GetCat could
  // return a dead pointer.
  WatchComponent(cat);
}

void TQKEdit::ComponentGone(TComponent* component) {
  if (component == cat_) cat_ = nullptr;
  // The base class must still be told, as the same catalogue may also be its linked component or
  // ReplacerCat.
  TCustomQKEdit::ComponentGone(component);
}

}  // namespace hqz
