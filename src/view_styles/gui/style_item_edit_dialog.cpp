/*
 * Copies the texts of the module's two record fields into line edits and, on OK, writes them back
 * and lets the module judge the result. The record must be linked to the item before the dialog is
 * built, because the constructor reads the fields at once; SaveAsStyle does this with TRecordLink.
 */
#include "view_styles/gui/style_item_edit_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field.h"
#include "view_styles/cat_styles.h"

namespace hqz {

TF_CatViewFormatStyleItemEdit::TF_CatViewFormatStyleItemEdit(QWidget* owner, TDM_CatStyles& module, TCatItem& item)
    : QDialog(owner), module_(module), item_(item) {
  setObjectName("F_CatViewFormatStyleItemEdit");
  setWindowTitle(ToQString("Edycja formatu"_cp));
  TCustomQKField& symbol = module.PF_Symbol();
  TCustomQKField& description = module.PF_Description();
  symbolEdit_ = new QLineEdit(ToQString(symbol.GetText()), this);
  symbolEdit_->setObjectName("E_Symbol");
  // The limit comes from the field (255, set by the module), so the two cannot drift apart.
  symbolEdit_->setMaxLength(symbol.GetMaxLength());
  symbolEdit_->setToolTip(ToQString(symbol.GetHint()));
  descriptionEdit_ = new QLineEdit(ToQString(description.GetText()), this);
  descriptionEdit_->setObjectName("E_Description");
  descriptionEdit_->setToolTip(ToQString(description.GetHint()));

  auto* fields = new QFormLayout;
  fields->addRow(ToQString(symbol.GetCaption()), symbolEdit_);
  fields->addRow(ToQString(description.GetCaption()), descriptionEdit_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &TF_CatViewFormatStyleItemEdit::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  symbolEdit_->setFocus();
}

void TF_CatViewFormatStyleItemEdit::accept() {
  // The fields are written first because CheckEditedItem looks at the item, not at the line edits.
  // After a refusal the item keeps the refused text until the next OK; on Cancel SaveAsStyle
  // discards the whole item.
  module_.PF_Symbol().SetText(FromQString(symbolEdit_->text()));
  module_.PF_Description().SetText(FromQString(descriptionEdit_->text()));
  // Only Close reaches QDialog::accept and ends exec with Accepted. For the other verdicts the
  // module has already shown its error.
  switch (module_.CheckEditedItem(item_)) {
    case TStyleEditVerdict::Close: QDialog::accept(); break;
    case TStyleEditVerdict::BlankSymbol: symbolEdit_->setFocus(); break;
    case TStyleEditVerdict::DuplicateSymbol: break;
  }
}

}  // namespace hqz
