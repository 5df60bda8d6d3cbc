/*
 * Lists the catalogue's items in index order, so that a row number is also an item index, and
 * turns the current row back into a symbol on request. It keeps only a reference to the catalogue,
 * which must outlive the dialog and keep its items in the same order meanwhile.
 */
#include "view_styles/gui/cat_items_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalog/cats/custom_cat.h"
#include "core/gui/qt_canvas.h"
#include "core/stream/object_stream.h"

namespace hqz {

TF_CatItemsList::TF_CatItemsList(QWidget* owner, TCustomCat& cat, const std::string& listCaption,
                                 const std::string& symbol)
    : QDialog(owner), cat_(cat) {
  setObjectName("F_CatItemsList");
  setWindowTitle(ToQString(cat.Caption));
  list_ = new QListWidget(this);
  list_->setObjectName("LB_Items");
  // An empty or unknown symbol gives null, which equals no item, so no row is preset.
  const TCatItem* preset = symbol.empty() ? nullptr : cat.FindByDisplaySymbol(symbol);
  for (int32_t i = 0; i < cat.GetCount(); ++i) {
    const TCatItem* item = cat.GetItemAt(i);
    list_->addItem(ToQString(item->GetDisplaySymbol()));
    if (item == preset) list_->setCurrentRow(i);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  // The preset row was chosen before the signal below is connected, so the button's first state is
  // set by hand.
  okButton_->setEnabled(list_->currentRow() >= 0);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { okButton_->setEnabled(row >= 0); });
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(ToQString(listCaption), this));
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

std::string TF_CatItemsList::ChosenSymbol() const {
  const int row = list_->currentRow();
  // The list shows display symbols, but the answer is the item's own symbol. The row is checked
  // against the present count too, so a shorter catalogue gives an empty answer.
  return row >= 0 && row < cat_.GetCount() ? cat_.GetItemAt(row)->GetSymbol() : std::string();
}

}  // namespace hqz
