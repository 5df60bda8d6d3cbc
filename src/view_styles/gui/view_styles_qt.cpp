#include "view_styles/gui/view_styles_qt.h"

#include <QApplication>
#include <QWidget>

#include "catalog/dialogs/cat_lookup.h"
#include "catalog/dialogs/cat_windows.h"
#include "core/gui/window_helpers.h"
#include "view_styles/cat_styles.h"
#include "view_styles/gui/cat_items_dialog.h"
#include "view_styles/gui/style_item_edit_dialog.h"
#include "view_styles/style_items.h"
#include "view_styles/view_styles_startup.h"

namespace hqz {
namespace {

QWidget* DialogOwner() {
  QWidget* active = QApplication::activeWindow();
  return active ? active : MainForm();
}

class TQtStyleItemEditDialog : public IStyleItemEditDialog {
 public:
  bool EditStyleItem(TDM_CatStyles& module, TCatViewFormatStyleItem& item) override {
    TF_CatViewFormatStyleItemEdit dialog(DialogOwner(), module, item);
    return dialog.exec() == QDialog::Accepted;
  }
};

// The catalogue windows until they come: the catalogue window is the plain
// list of items; the other windows do not open.
class TQtCatWindows : public ICatWindows {
 public:
  TCatWindowResult RunCatWindow(const TCatWindowRequest& request) override {
    TF_CatItemsList dialog(DialogOwner(), *request.Cat, request.ListCaption, request.Symbol);
    const std::string chosen = dialog.exec() == QDialog::Accepted ? dialog.ChosenSymbol() : std::string();
    if (chosen.empty()) return {kCatWindowCancel, kCatDialogCancelled};
    return {kCatWindowOk, chosen};
  }
  TCatWindowResult RunCatManagerWindow(const TCatManagerWindowRequest&) override { return {}; }
  void ShowTreePopUp(const std::string&, TCustomCat&, const std::string&, const TIntSet*,
                     const TCustomCat::TCatChangeEvent&) override {}
  bool InDataContainer(void*) override { return false; }
  void ShowItemInfoContainer(TComponent*, TCustomCat&, TCustomCatItemForm0&) override {}
  int32_t RunItemEditContainer(TComponent*, TCustomCat&, TCustomCatItemForm0&, TCatItem&, TCatItem*) override {
    return 0;
  }
  void DropDown(void*, TCustomLookUp&, const TSetTextEvent&) override {}
  void PopUpLookUpList(void*, std::unique_ptr<TCatLookUp>, TReturnStr, const std::string&, const std::string&,
                       const TSetTextEvent&) override {}
};

TQtStyleItemEditDialog& EditDialog() {
  static TQtStyleItemEditDialog dialog;
  return dialog;
}

TQtCatWindows& CatWindowsQt() {
  static TQtCatWindows windows;
  return windows;
}

}  // namespace

void StartViewStylesQt() {
  StartViewStyles();
  InstallStyleItemEditDialog(&EditDialog());
  InstallCatWindows(&CatWindowsQt());
}

void StopViewStylesQt() {
  InstallCatWindows(nullptr);
  InstallStyleItemEditDialog(nullptr);
  StopViewStyles();
}

}  // namespace hqz
