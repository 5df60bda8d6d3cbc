#pragma once
// Group boxes that lay out one button per line of a text list, placed by
// rows and columns (no Qt layout): TQKCheckBoxGroup with painted check
// boxes, whose value is the set of checked lines, and TQKRadioGroup with
// radio buttons, whose value is the checked line. A line is the caption,
// "|" and the hint; a caption beginning with "%-" makes a disabled button.
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/gui/checks/qk_check_box.h"
#include "core/drawing/canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

// Caption, hint and enabled state of one line.
struct TGroupLine {
  std::string Caption;
  std::string Hint;
  bool Enabled = true;
};
TGroupLine ParseGroupLine(const std::string& line);

// Where button k of count goes in a group of the size with the font height tm.
TRect GroupButtonRect(int k, int count, int columns, int groupWidth, int groupHeight, int tm);

inline constexpr int kMaxGroupColumns = 16;

// What both groups share: the lines, the columns, the reading flag.
class TQKButtonGroupBase : public TCustomQKGroupBox {
  Q_OBJECT
 public:
  explicit TQKButtonGroupBase(QWidget* parent = nullptr);
  ~TQKButtonGroupBase() override;
  const std::vector<std::string>& GetItems() const { return items_; }
  // Any change of the lines updates the buttons (after reading, once).
  void SetItems(std::vector<std::string> items);
  int GetColumns() const { return columns_; }
  // Clamped to 1 .. 16.
  void SetColumns(int columns);
  // While reading, the lines and the item index are only stored.
  void BeginReading() { reading_ = true; }
  void EndReading();
  bool Reading() const { return reading_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  QWidget* Button(int k) const { return buttons_[static_cast<size_t>(k)]; }
  // Whether the buttons let clicks and keys through.
  virtual bool CanModify() const { return true; }
  std::function<void()> OnClick;
  // Keys pressed on a button reach the group too.
  std::function<void(int key)> OnKeyDown;
  // The layout of the buttons at the group's size and font.
  void LayoutButtons();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Update of the buttons: their number, captions, hints and states.
  void UpdateButtons();
  virtual QWidget* NewButton() = 0;
  // Each button's state after its line was applied.
  virtual void ApplyStates() = 0;
  // A button was clicked (not while the buttons are updated).
  void ButtonClicked(QWidget* button);
  virtual void ItemClicked(int index, QWidget* button) = 0;
  // The group's click: OnClick and what a derived group adds.
  virtual void DoGroupClick();
  void ButtonGone(QWidget* button);
  friend class TGroupCheckBox;
  friend class TGroupButton;

  std::vector<QWidget*> buttons_;  // owned by Qt as children
  int itemIndex_ = -1;
  bool updating_ = false;

 private:
  std::vector<std::string> items_;
  int columns_ = 1;
  bool reading_ = false;
};

class TGroupCheckBox : public TQKCustomExtCheckBox {
  Q_OBJECT
 public:
  TGroupCheckBox(TQKButtonGroupBase& group);
  ~TGroupCheckBox() override;

 protected:
  void DoClick() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TQKButtonGroupBase& group_;
};

class TCustomQKCheckBoxGroup : public TQKButtonGroupBase {
  Q_OBJECT
 public:
  explicit TCustomQKCheckBoxGroup(QWidget* parent = nullptr);
  // Bit i for line i; lines from 64 on have no bit.
  uint64_t GetValue() const { return value_; }
  void SetValue(uint64_t value);
  int GetItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index) { itemIndex_ = index; }
  TGroupCheckBox* CheckBox(int k) const { return static_cast<TGroupCheckBox*>(Button(k)); }

 protected:
  QWidget* NewButton() override;
  void ApplyStates() override;
  void ItemClicked(int index, QWidget* button) override;

 private:
  uint64_t value_ = 0;
};

class TQKCheckBoxGroup : public TCustomQKCheckBoxGroup {
  Q_OBJECT
 public:
  using TCustomQKCheckBoxGroup::TCustomQKCheckBoxGroup;
};

class TGroupButton : public QRadioButton {
  Q_OBJECT
 public:
  TGroupButton(TQKButtonGroupBase& group);
  ~TGroupButton() override;
  // Checks or unchecks without a click.
  void SetCheckedQuietly(bool checked);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override;

 private:
  TQKButtonGroupBase& group_;
};

class TCustomQKRadioGroup : public TQKButtonGroupBase {
  Q_OBJECT
 public:
  explicit TCustomQKRadioGroup(QWidget* parent = nullptr);
  int GetItemIndex() const { return itemIndex_; }
  // Clamped to -1 .. buttons - 1 (while reading only stored); checking the
  // new button clicks it.
  void SetItemIndex(int index);
  TGroupButton* RadioButton(int k) const { return static_cast<TGroupButton*>(Button(k)); }
  // The group reports a change after a button click.
  std::function<void()> OnChange;

 protected:
  QWidget* NewButton() override;
  void ApplyStates() override;
  void ItemClicked(int index, QWidget* button) override;
};

class TQKRadioGroup : public TCustomQKRadioGroup {
  Q_OBJECT
 public:
  using TCustomQKRadioGroup::TCustomQKRadioGroup;
};

}  // namespace hqz
