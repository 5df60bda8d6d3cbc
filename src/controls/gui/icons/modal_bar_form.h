#pragma once
// A program window shown modally: ShowModal runs until the window closes
// and answers its modal result (Cancel unless a button set another).
#include "shell/gui/base_form.h"

namespace hqz {

inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

class TModalBarForm : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TModalBarForm(QWidget* parent = nullptr);

  int ShowModal();
  int ModalResult() const { return modalResult_; }
  // Sets the result and closes the window.
  void CloseModal(int result);
  // Opens the program's help at the window's help context.
  void ShowHelp() const;
  int HelpContext = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Closing by any means; the window's settings are written here.
  virtual void FormClose() {}

 private:
  int modalResult_ = kModalCancel;
};

}  // namespace hqz
