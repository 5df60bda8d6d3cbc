#pragma once
// The diagnostics window: the project's diagnostics list (the document's
// list data over its diagnostics file) in an error list that fills the
// window, under the list's caption ("!BDiagnostyka" shows as "Diagnostyka").
// Esc closes it; it comes back where it was closed ("F_Diagnostics").
#include <cstdint>

#include "shell/gui/base_form.h"

class QMdiArea;

namespace hqz {

class TErrList;
class TErrListData;

class TF_Diagnostics : public TdxBar_Form {
  Q_OBJECT
 public:
  static constexpr int32_t kHelpContext = 62680;
  explicit TF_Diagnostics(TErrListData& list, QWidget* parent = nullptr);
  TErrList* List() const { return list_; }
  // F1 opens the help here.
  int32_t HelpContext = kHelpContext;

 protected:
  // The program's font change reaches the error list.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TErrList* list_;  // a child widget
};

// The one diagnostics window of the list: made when there is none (in the
// MDI area when one is given), shown in front with the focus on its list.
// It is freed when it closes.
TF_Diagnostics* ShowDiagnosticsWindow(TErrListData& list, QMdiArea* area);

}  // namespace hqz
