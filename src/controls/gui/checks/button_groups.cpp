/*
 * Turns a list of text lines into child buttons and places them by hand in a grid that fills
 * columns from top to bottom. The base group creates, removes, labels and lays out the buttons;
 * derived groups supply the button type and apply their value to it. A click travels from the
 * button to ButtonClicked, which finds its index and calls the derived ItemClicked, and from there
 * to the group's callbacks. Buttons take themselves off the list when destroyed, and updating_
 * keeps changes made by the group from counting as clicks.
 */
#include "controls/gui/checks/button_groups.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"

namespace hqz {

TGroupLine ParseGroupLine(const std::string& line) {
  TGroupLine parsed;
  const size_t bar = line.find('|');
  // Without a bar, find gives npos and substr takes the whole line. "%-Old| Note" gives the
  // caption "Old", the hint "Note" and a disabled button.
  parsed.Caption = line.substr(0, bar);
  if (bar != std::string::npos) parsed.Hint = TrimStr(std::string_view(line).substr(bar + 1));
  if (parsed.Caption.starts_with("%-")) {
    parsed.Caption.erase(0, 2);
    parsed.Enabled = false;
  }
  return parsed;
}

// Needs at least one button and one column, or it divides by zero. Five buttons in two columns, in
// a group of 210 by 100 with tm 15, make 3 rows, bw 100, free 80, bh 26 and top 17. Button 4 is
// then in column 1, row 1, at left 108 and top 43. Half of the pixels left over by the row
// division go above the first row.
TRect GroupButtonRect(int k, int count, int columns, int groupWidth, int groupHeight, int tm) {
  const int rows = (count + columns - 1) / columns;
  const int bw = (groupWidth - 10) / columns;
  const int free = groupHeight - tm - 5;
  const int bh = free / rows;
  const int top = tm + 1 + (free % rows) / 2;
  const int left = k / rows * bw + 8;
  const int y = k % rows * bh + top;
  return {left, y, left + bw, y + bh};
}

// ---- the common group ----

TQKButtonGroupBase::TQKButtonGroupBase(QWidget* parent) : TCustomQKGroupBox(parent) {}

TQKButtonGroupBase::~TQKButtonGroupBase() {
  // Each deleted button calls ButtonGone, which erases from buttons_; looping over a moved copy
  // keeps that from disturbing the iteration. Left to the QWidget destructor, the buttons would
  // reach for a list already destroyed.
  const std::vector<QWidget*> buttons = std::move(buttons_);
  buttons_.clear();
  for (QWidget* button : buttons) delete button;
}

void TQKButtonGroupBase::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (!reading_) UpdateButtons();
}

void TQKButtonGroupBase::SetColumns(int columns) {
  // The lower bound also keeps GroupButtonRect from dividing by zero.
  columns = std::clamp(columns, 1, kMaxGroupColumns);
  if (columns == columns_) return;
  columns_ = columns;
  LayoutButtons();
  update();
}

void TQKButtonGroupBase::EndReading() {
  // Cleared first, because LayoutButtons does nothing while reading.
  reading_ = false;
  UpdateButtons();
}

void TQKButtonGroupBase::UpdateButtons() {
  // Setting captions and states may make a button report a click; ButtonClicked drops such reports
  // until the flag is cleared.
  updating_ = true;
  while (buttons_.size() < items_.size()) buttons_.push_back(NewButton());
  while (buttons_.size() > items_.size()) delete buttons_.back();  // the button leaves the list itself
  for (size_t k = 0; k < items_.size(); ++k) {
    const TGroupLine line = ParseGroupLine(items_[k]);
    QWidget* button = buttons_[k];
    if (auto* box = qobject_cast<TQKCustomExtCheckBox*>(button))
      box->SetCaption(line.Caption);
    else if (auto* radio = qobject_cast<QRadioButton*>(button))
      radio->setText(ToQString(line.Caption));
    button->setEnabled(line.Enabled);
    button->setToolTip(ToQString(line.Hint));
  }
  // Comes after the loop because ApplyStates reads the enabled state that the loop has just set.
  ApplyStates();
  updating_ = false;
  LayoutButtons();
  update();
}

void TQKButtonGroupBase::LayoutButtons() {
  if (reading_ || buttons_.empty()) return;
  const int tm = QFontMetrics(font()).height();
  const int count = ButtonCount();
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  for (int k = 0; k < count; ++k) {
    TRect r = GroupButtonRect(k, count, columns_, width(), height(), tm);
    // Mirrors the rectangle for right-to-left: in a width of 210, 8..108 becomes 102..202.
    if (mirrored) r = {width() - r.Right, r.Top, width() - r.Left, r.Bottom};
    buttons_[static_cast<size_t>(k)]->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    buttons_[static_cast<size_t>(k)]->show();
  }
}

void TQKButtonGroupBase::resizeEvent(QResizeEvent* event) {
  TCustomQKGroupBox::resizeEvent(event);
  LayoutButtons();
}

void TQKButtonGroupBase::changeEvent(QEvent* event) {
  TCustomQKGroupBox::changeEvent(event);
  // The font height sets where the first row starts, so a new font moves the buttons.
  if (event->type() == QEvent::FontChange) LayoutButtons();
  if (event->type() == QEvent::EnabledChange)
    for (QWidget* button : buttons_) button->setEnabled(isEnabled());
}

void TQKButtonGroupBase::ButtonClicked(QWidget* button) {
  if (updating_) return;
  const auto it = std::find(buttons_.begin(), buttons_.end(), button);
  // A button not on the list, such as one still being created, is ignored.
  if (it == buttons_.end()) return;
  ItemClicked(static_cast<int>(it - buttons_.begin()), button);
}

void TQKButtonGroupBase::DoGroupClick() {
  if (OnClick) OnClick();
}

void TQKButtonGroupBase::ButtonGone(QWidget* button) { std::erase(buttons_, button); }

// Keys on a button: F1 shows its hint; the modifying keys only when the
// group allows it; all reach the group's handler. Whether the button may
// handle the key.
static bool GroupButtonKey(QWidget& button, TQKButtonGroupBase& group, QKeyEvent* event) {
  // Called before any check, so the group also hears of keys that are then refused.
  if (group.OnKeyDown) group.OnKeyDown(event->key());
  if (event->key() == Qt::Key_F1 && WidgetF1Hint(button)) {
    event->accept();
    return false;
  }
  if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace) && !group.CanModify()) {
    // Accepting the refused key stops Qt from passing it on to the parent widget.
    event->accept();
    return false;
  }
  return true;
}

// ---- check-box group ----

TGroupCheckBox::TGroupCheckBox(TQKButtonGroupBase& group) : TQKCustomExtCheckBox(&group), group_(group) {
  // Stays hidden until LayoutButtons has given it a place and shows it.
  hide();
  SetAutoSize(false);  // the group's layout sizes its boxes
  setEnabled(group.isEnabled());
  OnClick = [this] { group_.ButtonClicked(this); };
}

TGroupCheckBox::~TGroupCheckBox() { group_.ButtonGone(this); }

void TGroupCheckBox::DoClick() {
  if (group_.CanModify()) Click();
}

void TGroupCheckBox::keyPressEvent(QKeyEvent* event) {
  if (GroupButtonKey(*this, group_, event)) TQKCustomExtCheckBox::keyPressEvent(event);
}

TCustomQKCheckBoxGroup::TCustomQKCheckBoxGroup(QWidget* parent) : TQKButtonGroupBase(parent) {}

void TCustomQKCheckBoxGroup::SetValue(uint64_t value) {
  if (value == value_) return;
  value_ = value;
  UpdateButtons();
}

QWidget* TCustomQKCheckBoxGroup::NewButton() { return new TGroupCheckBox(*this); }

void TCustomQKCheckBoxGroup::ApplyStates() {
  for (int k = 0; k < ButtonCount(); ++k) {
    TGroupCheckBox* box = CheckBox(k);
    const bool bit = k < 64 && ((value_ >> k) & 1u) != 0;
    box->SetChecked(bit && box->isEnabled());
  }
}

void TCustomQKCheckBoxGroup::ItemClicked(int index, QWidget* button) {
  itemIndex_ = index;
  if (index < 64) {
    const uint64_t bit = uint64_t{1} << index;
    value_ = static_cast<TGroupCheckBox*>(button)->GetChecked() ? value_ | bit : value_ & ~bit;
  }
  DoGroupClick();
}

// ---- radio group ----

TGroupButton::TGroupButton(TQKButtonGroupBase& group) : QRadioButton(&group), group_(group) {
  hide();
  // Otherwise Qt would refuse to uncheck the checked button, which the group does when the index
  // becomes -1.
  setAutoExclusive(false);  // the group keeps one button checked
  setEnabled(group.isEnabled());
  connect(this, &QAbstractButton::clicked, this, [this] { group_.ButtonClicked(this); });
}

TGroupButton::~TGroupButton() { group_.ButtonGone(this); }

void TGroupButton::SetCheckedQuietly(bool checked) {
  const QSignalBlocker blocker(this);
  setChecked(checked);
}

bool TGroupButton::event(QEvent* event) { return HintRefused(event) || QRadioButton::event(event); }

void TGroupButton::keyPressEvent(QKeyEvent* event) {
  if (GroupButtonKey(*this, group_, event)) QRadioButton::keyPressEvent(event);
}

void TGroupButton::nextCheckState() {
  // A click on the checked button leaves it checked instead of toggling it off; the click is still
  // reported.
  if (!isChecked()) setChecked(true);
}

// Refusing the hit blocks the mouse; keys are refused separately in GroupButtonKey.
bool TGroupButton::hitButton(const QPoint& pos) const { return group_.CanModify() && QRadioButton::hitButton(pos); }

TCustomQKRadioGroup::TCustomQKRadioGroup(QWidget* parent) : TQKButtonGroupBase(parent) {}

void TCustomQKRadioGroup::SetItemIndex(int index) {
  if (Reading()) {
    // The buttons may not exist yet, so the index is kept unclamped; ApplyStates later uses it
    // only if it is in range.
    itemIndex_ = index;
    return;
  }
  // With three buttons, 7 becomes 2; with none, every index becomes -1.
  index = std::clamp(index, -1, ButtonCount() - 1);
  if (index == itemIndex_) return;
  if (itemIndex_ >= 0 && itemIndex_ < ButtonCount()) RadioButton(itemIndex_)->SetCheckedQuietly(false);
  itemIndex_ = index;
  // Clearing the selection calls neither OnChange nor OnClick.
  if (index < 0) return;
  RadioButton(index)->SetCheckedQuietly(true);
  ButtonClicked(RadioButton(index));  // checking a radio button clicks it
}

QWidget* TCustomQKRadioGroup::NewButton() { return new TGroupButton(*this); }

void TCustomQKRadioGroup::ApplyStates() {
  for (int k = 0; k < ButtonCount(); ++k)
    if (!RadioButton(k)->isEnabled()) RadioButton(k)->SetCheckedQuietly(false);
  // A selected line that is disabled shows no check, yet itemIndex_ keeps pointing to it.
  if (itemIndex_ >= 0 && itemIndex_ < ButtonCount() && RadioButton(itemIndex_)->isEnabled())
    RadioButton(itemIndex_)->SetCheckedQuietly(true);
}

void TCustomQKRadioGroup::ItemClicked(int index, QWidget* button) {
  if (!static_cast<TGroupButton*>(button)->isChecked()) return;
  itemIndex_ = index;
  // Automatic exclusivity is off, so the others are unchecked here, quietly and before the
  // callbacks see the group.
  for (int k = 0; k < ButtonCount(); ++k)
    if (k != index) RadioButton(k)->SetCheckedQuietly(false);
  if (OnChange) OnChange();
  DoGroupClick();
}

}  // namespace hqz
