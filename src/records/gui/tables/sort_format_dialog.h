#pragma once
// The general column and sort-key dialog: in mode 0 a set of columns (a
// 64-bit mask, with an optional first-line-only switch that items beginning
// with "%" describe), in mode 1 one sort key from a list of texts.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace hqz {

inline constexpr int kHelpTabFormat = 62110;
inline constexpr int kHelpTabSort = 62100;

// Opens the program's help at a help context; installed by the shell's help.
// None installed: the help buttons of the table dialogs are disabled.
using THelpContextHandler = std::function<void(int helpContext)>;
THelpContextHandler& HelpContextHandler();

class TF_SortFormat : public QDialog {
  Q_OBJECT
 public:
  // Mode 0: columns, mode 1: sort key (the low word of the mask is its index).
  TF_SortFormat(QWidget* owner, int mode, bool firstLineOnly, uint32_t maskLow, uint32_t maskHigh,
                const std::vector<std::string>& items);

  int Mode() const { return mode_; }
  // After OK: the columns checked (mode 0) or the key's index (mode 1).
  uint64_t Mask() const { return mask_; }
  bool FirstLineOnly() const { return firstLineOnly_; }
  int HelpContext() const { return helpContext_; }
  // Items that described the option instead of a column.
  int OptionItems() const { return optionItems_; }

  QGroupBox* RadioGroup() const { return radioGroup_; }
  QGroupBox* CheckBoxGroup() const { return checkBoxGroup_; }
  QGroupBox* GB_FirstLineOnly() const { return firstLineGroup_; }
  QCheckBox* CB_FirstLineOnly() const { return firstLineBox_; }
  QPushButton* Btn_OK() const { return okButton_; }
  // The listed columns (mode 0) or keys (mode 1), in order.
  const std::vector<QWidget*>& Choices() const { return choices_; }

  // OK: mode 0 refuses an empty choice with message 1575 and stays open.
  void accept() override;

 private:
  void LayOut();
  void FirstLineToggled();

  int mode_;
  uint64_t mask_;
  bool firstLineOnly_;
  int helpContext_;
  int optionItems_ = 0;
  QGroupBox* radioGroup_;
  QGroupBox* checkBoxGroup_;
  QGroupBox* firstLineGroup_;
  QCheckBox* firstLineBox_;
  QWidget* buttons_;
  QPushButton* okButton_;
  QButtonGroup* radios_;
  std::vector<QWidget*> choices_;
};

}  // namespace hqz
