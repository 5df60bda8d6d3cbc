/*
 * Binds check boxes, a radio button and two button groups to record fields, so that a field's
 * value shows in the control and the user's choice goes back to the field. Showing runs from
 * ShowFieldValue, which puts the value into the control, to ShowFieldState, which takes caption,
 * hint and look from the field. Writing runs through UpdateField, which hands WriteToField a
 * callback that reads the control. Clicks, and for groups the loss of focus, write when the
 * matching SetFieldData switch is on. Both showing and state updates stop while Busy() is true.
 */
#include "controls/gui/fields/db_checks.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"

namespace hqz {
namespace {

// The hint, when the field has one, without its "&" marks, and the help context.
void ApplyHintAndHelp(QWidget& control, const TCustomQKField& field) {
  const std::string hint = field.GetHint();
  // A blank hint leaves the tooltip as it was; it does not clear it.
  if (!TrimStr(hint).empty()) control.setToolTip(ToQString(RemoveAccelChars(hint)));
  control.setProperty("HelpContext", field.HelpContext);
}

bool IsSet(TColor color) { return color != clNone; }

}  // namespace

std::vector<std::string> LookUpLines(const TCustomQKField& field) {
  std::vector<std::string> lines;
  const TCustomLookUp* lookUp = field.GetLookUp();
  if (!lookUp) return lines;
  for (int32_t i = 0; i < lookUp->Count(); ++i)
    if (const TCustomLookUpItem* item = lookUp->Items(i)) lines.push_back(item->GetCaption() + "|" + item->GetHint());
  return lines;
}

// A negative value fills the high half too: -1 gives a set with all 64 bits on, while 5 gives bits
// 0 and 2.
uint64_t GroupSetOfFieldValue(int32_t value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); }

// Bits 32 to 63 are dropped, so -1 widened by GroupSetOfFieldValue comes back as -1. Bit 31 alone
// comes back as -2147483648.
int32_t FieldValueOfGroupSet(uint64_t set) { return static_cast<int32_t>(static_cast<uint32_t>(set & 0xFFFFFFFFu)); }

// ---- the Boolean buttons ----

template <class TBase>
TQKDBBooleanButton<TBase>::TQKDBBooleanButton(QWidget* parent)
    : TBase(parent), TFieldControlBase(*this, fckInput, true, fkrBoolean) {}

template <class TBase>
void TQKDBBooleanButton<TBase>::ShowFieldValue() {
  if (Busy()) return;
  if (TCustomQKField* field = BoundField()) {
    // For a radio button this goes through SetChecked, so a value that newly checks it also runs
    // Click.
    ShowChecked(field->GetAsBoolean());
    this->ShowFieldState();
  } else {
    this->hide();
  }
}

template <class TBase>
void TQKDBBooleanButton<TBase>::UpdateField() {
  WriteToField([this](TCustomQKField& field) { field.SetAsBoolean(CheckedState()); });
}

// The member bodies live in this source file, so a further base class needs its instantiation here
// and its extern declaration in the header.
template class TQKDBBooleanButton<TQKCustomExtCheckBox>;
template class TQKDBBooleanButton<QRadioButton>;

// ---- check boxes ----

TQKDBCheckBox::TQKDBCheckBox(QWidget* parent) : TQKDBBooleanButton(parent) { hide(); }

void TQKDBCheckBox::ShowFieldState() {
  if (Busy()) return;
  TCustomQKField* field = BoundField();
  if (!field) {
    if (HidesWithoutField()) hide();
    return;
  }
  SetCaption(field->GetCaption());
  ApplyHintAndHelp(*this, *field);
  FollowField(true);
  ReadOnly = field->GetReadOnly();
  ApplyFieldColours(*field);
  update();
}

// An unset background keeps the colour the box already has.
void TQKDBCheckBox::ApplyFieldColours(const TCustomQKField& field) {
  if (IsSet(field.GetBackGroundColor())) SetColor(NearestScreenColor(field.GetBackGroundColor()));
}

// Both colours are set on each call, so nothing stays from a field shown before. An unset
// background takes the parent's window colour, or clBtnFace without a parent.
void TQKDBExtCheckBox::ApplyFieldColours(const TCustomQKField& field) {
  const TColor back = field.GetBackGroundColor();
  SetColor(IsSet(back) ? back : parentWidget() ? FromQColor(parentWidget()->palette().window().color()) : clBtnFace);
  const TColor font = field.GetFontColor();
  FontColor = IsSet(font) ? font : clWindowText;
}

void TQKDBCheckBox::DoClick() {
  TQKCheckBoxChangeEvent held = std::move(OnChange);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly to keep the
  // base click from calling it.
  OnChange = nullptr;
  try {
    Click();
  } catch (...) {
    // The handler must survive a click that throws, or the box would stay without it.
    OnChange = std::move(held);
    throw;
  }
  OnChange = std::move(held);
  // The write comes before OnChange so that the handler finds the field already updated.
  if (SetFieldDataAfterClick) UpdateField();
  if (OnChange) OnChange(*this, GetChecked());
}

// ---- radio button ----

TQKDBRadioButton::TQKDBRadioButton(QWidget* parent) : TQKDBBooleanButton(parent) {
  // With auto-exclusivity on, Qt refuses to uncheck the checked button of a set, and a false field
  // value could not be shown.
  setAutoExclusive(false);
  setFocusPolicy(Qt::ClickFocus);  // a tab stop only while checked
  resize(113, 17);
}

void TQKDBRadioButton::SetChecked(bool checked) {
  // An unchanged state ends here, so showing the same value again neither clicks nor touches the
  // siblings.
  if (checked == isChecked()) return;
  setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  setChecked(checked);
  // Unchecking stops before Click. When B is checked while A was, A gets SetChecked(false) and
  // returns here without a click or a write, and B then clicks once.
  if (!checked) return;
  // Just the direct children of the same parent count as siblings, so buttons in separate
  // containers stay independent.
  if (parentWidget())
    for (QObject* child : parentWidget()->children())
      if (auto* sibling = qobject_cast<TQKDBRadioButton*>(child); sibling && sibling != this)
        sibling->SetChecked(false);
  Click();
}

void TQKDBRadioButton::SetAlignment(TLeftRight alignment) {
  alignment_ = alignment;
  // A right-to-left layout puts the indicator on the right, which leaves the caption on the left.
  setLayoutDirection(alignment == TLeftRight::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TQKDBRadioButton::Click() {
  if (OnClick) OnClick();
  if (SetFieldDataAfterClick) UpdateField();
}

void TQKDBRadioButton::ShowFieldState() {
  if (Busy()) return;
  TCustomQKField* field = BoundField();
  if (!field) return;
  setText(ToQString(field->GetCaption()));
  ApplyHintAndHelp(*this, *field);
  FollowField(true);
  update();
}

bool TQKDBRadioButton::event(QEvent* event) {
  // The caption's accelerator only focuses the button: checking it is a click's.
  if (event->type() == QEvent::Shortcut) {
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return HintRefused(event) || QRadioButton::event(event);
}

void TQKDBRadioButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    WidgetF1Hint(*this);
    return event->accept();
  }
  QRadioButton::keyPressEvent(event);
}

void TQKDBRadioButton::mouseDoubleClickEvent(QMouseEvent* event) {
  QRadioButton::mouseDoubleClickEvent(event);
  if (OnDblClick) OnDblClick();
}

// The button's clicked notification checks it; an unchanged state clicks nothing.
void TQKDBRadioButton::nextCheckState() { SetChecked(true); }

// ---- groups ----

TGroupFocusWatch::TGroupFocusWatch(QWidget& group, std::function<void()> entered, std::function<void()> left)
    : QObject(&group), group_(group), entered_(std::move(entered)), left_(std::move(left)) {
  // The buttons of a group take the focus themselves, so the application's signal is watched
  // instead of the group's own focus events. Moving from one button to another has both ends
  // inside and calls neither function; a null widget counts as outside.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    auto inside = [this](QWidget* w) { return w && (w == &group_ || group_.isAncestorOf(w)); };
    const bool was = inside(old), is = inside(now);
    if (!was && is) entered_();
    if (was && !is) left_();
  });
}

template <class TBase>
TQKDBButtonGroup<TBase>::TQKDBButtonGroup(QWidget* parent, TFieldKindRule rule)
    : TBase(parent),
      TFieldControlBase(*this, fckInput, true, rule),
      focus_(
          *this, [this] { FieldControlEnter(); },
          [this] {
            // The field is written before the exit event, so its handlers see the new value.
            if (SetFieldDataOnExit) UpdateField();
            this->update();
            FieldControlExit();
          }) {}

template <class TBase>
void TQKDBButtonGroup<TBase>::SetItemsFormLookUp(bool on) {
  // Lines are loaded on the change from off to on; setting it on again does not reload them.
  const bool turnedOn = on && !itemsFormLookUp_;
  itemsFormLookUp_ = on;
  if (TCustomQKField* field = BoundField(); turnedOn && field && field->GetLookUp())
    this->SetItems(LookUpLines(*field));
}

template <class TBase>
void TQKDBButtonGroup<TBase>::ShowFieldState() {
  TCustomQKField* field = BoundField();
  if (Busy() || !field) return;
  this->Caption = field->GetCaption();
  ApplyHintAndHelp(*this, *field);
  FollowField(true);
  this->update();
}

template <class TBase>
void TQKDBButtonGroup<TBase>::DoGroupClick() {
  TBase::DoGroupClick();
  if (SetFieldDataOnClick) UpdateField();
}

template class TQKDBButtonGroup<TCustomQKCheckBoxGroup>;
template class TQKDBButtonGroup<TCustomQKRadioGroup>;

TQKDBCheckBoxGroup::TQKDBCheckBoxGroup(QWidget* parent) : TQKDBButtonGroup(parent, fkrInteger) {}

void TQKDBCheckBoxGroup::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* field = BoundField();
  if (!field) return hide();
  // The lines are taken afresh at each showing, before the set is applied to them.
  if (GetItemsFormLookUp()) SetItems(LookUpLines(*field));
  SetValue(GroupSetOfFieldValue(field->GetAsInteger()));
  ShowFieldState();
}

void TQKDBCheckBoxGroup::UpdateField() {
  WriteToField([this](TCustomQKField& field) { field.SetAsInteger(FieldValueOfGroupSet(GetValue())); });
}

TQKDBRadioGroup::TQKDBRadioGroup(QWidget* parent) : TQKDBButtonGroup(parent, fkrLookUp) {}

// Unlike the check-box group, this one neither hides without a field nor reloads its lines here.
void TQKDBRadioGroup::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* field = BoundField();
  if (!field) return;
  SetItemIndex(field->GetAsInteger());
  ShowFieldState();
}

void TQKDBRadioGroup::UpdateField() {
  WriteToField([this](TCustomQKField& field) { field.SetAsInteger(GetItemIndex()); });
}

}  // namespace hqz
