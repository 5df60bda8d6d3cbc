#include "view_styles/gui/view_styles_qt.h"

#include <QApplication>
#include <QWidget>

#include "catalog/base/cat_edit_dialog.h"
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

class TQtCatEditItemsDialog : public ICatEditItemsDialog {
 public:
  std::string EditItems(TCustomCat& cat, const TCatDialogSettings& settings, const std::string& symbol) override {
    TF_CatItemsList dialog(DialogOwner(), cat, settings, symbol);
    if (dialog.exec() != QDialog::Accepted) return kCatDialogCancelled;
    const std::string chosen = dialog.ChosenSymbol();
    return chosen.empty() ? std::string(kCatDialogCancelled) : chosen;
  }
};

TQtStyleItemEditDialog& EditDialog() {
  static TQtStyleItemEditDialog dialog;
  return dialog;
}

TQtCatEditItemsDialog& ItemsDialog() {
  static TQtCatEditItemsDialog dialog;
  return dialog;
}

}  // namespace

void StartViewStylesQt() {
  StartViewStyles();
  InstallStyleItemEditDialog(&EditDialog());
  InstallCatEditItemsDialog(&ItemsDialog());
}

void StopViewStylesQt() {
  InstallCatEditItemsDialog(nullptr);
  InstallStyleItemEditDialog(nullptr);
  StopViewStyles();
}

}  // namespace hqz
