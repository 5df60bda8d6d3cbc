#pragma once
// A program window made to be shown modally (ShowModal of the base): a
// dialog frame, Esc closes it, and its help button opens its help context.
#include "shell/gui/base_form.h"

namespace hqz {

class TModalBarForm : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TModalBarForm(QWidget* parent = nullptr);

  // Opens the program's help at the window's help context.
  void ShowHelp() const;
  int HelpContext = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Closing by any means; the window's settings are written here.
  virtual void FormClose() {}
};

}  // namespace hqz
