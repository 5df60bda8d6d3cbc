#pragma once
// The item error list window "Diagnostyka bieżących danych": the
// diagnostics of the object being edited (DM_Errors' item list) in a small
// tool window that stays on top. It remembers the toggle button that opened
// it: when that button goes, the window forgets it and the item list is
// emptied; when the window goes, a checkable button still shown is set up.
#include <QAbstractButton>
#include <QPointer>

#include "shell/errors_module.h"
#include "shell/gui/base_form.h"
class QPushButton;

namespace hqz {

class TErrList;

inline constexpr int32_t kItemErrListHelpContext = 62685;

class TF_ItemErrList final : public TdxBar_Form, public IItemErrListWindow {
  Q_OBJECT
 public:
  // Owner and Button may be none.
  TF_ItemErrList(QWidget* owner, QAbstractButton* button);
  ~TF_ItemErrList() override;

  TErrList* ErrList() const { return errList_; }
  QPushButton* CloseButton() const { return close_; }
  QPushButton* HelpButton() const { return help_; }
  QAbstractButton* Button() const { return button_; }

  // ---- IItemErrListWindow ----
  void ShowInFront() override;
  void Free() override;

 private:
  void ButtonGone();

  TErrList* errList_;
  QPushButton* close_;
  QPushButton* help_;
  QPointer<QAbstractButton> button_;
};

// DM_Errors makes its item error list window as a TF_ItemErrList from now on.
void InstallItemErrListWindow();

}  // namespace hqz
