/*
 * Gives the style module its Qt edit dialog and ties the installation to the start and stop of the
 * styles.
 */
#include "view_styles/gui/view_styles_qt.h"

#include <QApplication>
#include <QWidget>

#include "core/gui/window_helpers.h"
#include "view_styles/cat_styles.h"
#include "view_styles/gui/style_item_edit_dialog.h"
#include "view_styles/style_items.h"
#include "view_styles/view_styles_startup.h"

namespace hqz {
namespace {

QWidget* DialogOwner() {
  // No window of the program may be active; the main form then becomes the owner.
  QWidget* active = QApplication::activeWindow();
  return active ? active : MainForm();
}

class TQtStyleItemEditDialog : public IStyleItemEditDialog {
 public:
  bool EditStyleItem(TDM_CatStyles& module, TCatViewFormatStyleItem& item) override {
    // Built anew for each call, since the constructor reads the fields of the item linked now.
    TF_CatViewFormatStyleItemEdit dialog(DialogOwner(), module, item);
    return dialog.exec() == QDialog::Accepted;
  }
};

// Static because the module keeps only the pointer and does not own it.
TQtStyleItemEditDialog& EditDialog() {
  static TQtStyleItemEditDialog dialog;
  return dialog;
}

}  // namespace

void StartViewStylesQt() {
  StartViewStyles();
  InstallStyleItemEditDialog(&EditDialog());
}

void StopViewStylesQt() {
  InstallStyleItemEditDialog(nullptr);
  StopViewStyles();
}

}  // namespace hqz
