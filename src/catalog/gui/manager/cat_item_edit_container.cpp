/*
 * Runs one modal edit of a catalogue item. The runner puts the item form into a container on the
 * stack, shows it and returns the modal result. Both buttons merely ask to close with their
 * result; CloseQuery then decides, so an OK can still be refused after the form's data has been
 * taken.
 */
#include "catalog/gui/manager/cat_item_edit_container.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "catalog/cats/custom_cat.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TF_CatItemEditContainer::TF_CatItemEditContainer(QWidget* parent, TCustomCat& cat, TCatItem& edited,
                                                 TCatItem* source)
    : TF_CustomCatItemContainer(parent, &cat),
      edited_(&edited),
      source_(source),
      cancel_(new QPushButton(QStringLiteral("Anuluj"), P_Buttons)),
      ok_(new QPushButton(QStringLiteral("OK"), P_Buttons)) {
  setObjectName(QStringLiteral("F_CatItemEditContainer"));
  cancel_->setObjectName(QStringLiteral("Btn_Cancel"));
  ok_->setObjectName(QStringLiteral("Btn_OK"));
  ok_->setDefault(true);
  if (auto* row = qobject_cast<QHBoxLayout*>(P_Buttons->layout())) {
    row->insertWidget(0, ok_);
    row->insertWidget(1, cancel_);
  }
  connect(ok_, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
}

bool TF_CatItemEditContainer::CloseQuery() {
  if (!TF_CustomCatItemContainer::CloseQuery()) return false;
  TCustomCat* cat = GetCat();
  if (ModalResult() != kModalOk || !cat) return true;
  // The controls are read before the paste check, so that the check judges what the user entered.
  cat->GetDataFromControls(nullptr, Modified, true, true);
  // A local copy, so source_ keeps its value whatever the check does with its argument.
  TCatItem* existing = source_;
  switch (cat->CheckPasteItem(existing, *edited_, true)) {
    case pdInsertNew:
    case pdNothingToDecide:
    case pdReplacedInOther: break;
    default: return false;
  }
  cat->SetModified(cat->GetModified() || Modified);
  return true;
}

int32_t RunCatItemEditContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form, TCatItem& edited,
                                TCatItem* source) {
  TCatItemForm* itemForm = AsCatItemForm(&form);
  if (!itemForm) return kModalCancel;
  TF_CatItemEditContainer container(ItemFormParent(owner), cat, edited, source);
  container.SetItemForm(itemForm);
  const int32_t result = container.ShowModal();
  // The item form stays the catalogue's: it leaves the container before it goes.
  if (container.ItemForm() == itemForm) {
    // Qt deletes a widget's children with it, so a form still parented here would die with the
    // container at return.
    itemForm->hide();
    itemForm->setParent(nullptr);
  }
  return result;
}

}  // namespace hqz
