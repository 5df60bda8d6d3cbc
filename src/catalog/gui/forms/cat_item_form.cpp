/*
 * Ties an item form to its catalogue and to an optional documents window. The catalogue is held as
 * a raw pointer beside a weak token, and the documents window comes from a replaceable hook.
 * Closing and resizing pass through here, so derived forms only override ArrangeItemForm to follow
 * the window's size.
 */
#include "catalog/gui/forms/cat_item_form.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

QWidget* ItemFormParent(TComponent* sender) {
  const auto* owner = dynamic_cast<TItemFormOwner*>(sender);
  return owner ? owner->Window() : nullptr;
}

TCatItemFormHooks& CatItemFormHooks() {
  static TCatItemFormHooks hooks;
  return hooks;
}

TCatItemForm::TCatItemForm(QWidget* parent, TCustomCat* cat, int32_t formId) : TOwnedForm(parent, formId, nullptr) {
  SetCat(cat);
}

TCatItemForm::~TCatItemForm() = default;

// The token expires with the catalogue, so a form that outlives it gets null here instead of a
// dangling pointer.
TCustomCat* TCatItemForm::GetCat() const { return catAlive_.expired() ? nullptr : cat_; }

void TCatItemForm::SetCat(TCustomCat* cat) {
  cat_ = cat;
  catAlive_ = cat ? cat->AliveToken() : std::weak_ptr<const void>();
}

void TCatItemForm::SetDisplayMode(TCatDisplayMode mode) { displayMode_ = mode; }

// Once a window exists, a later call returns it and ignores its parent argument. While the hook is
// empty or gives null, nothing is remembered and the next call tries again.
ICatDocItemsWindow* TCatItemForm::EnsureDocItemsWindow(QWidget* parent) {
  if (!docItems_ && CatItemFormHooks().MakeDocItemsWindow) docItems_ = CatItemFormHooks().MakeDocItemsWindow(parent);
  return docItems_;
}

void TCatItemForm::GiveDocItems(const TCatItem* item) {
  if (docItems_) docItems_->SetDocItems(item ? item->GetDocItems() : nullptr);
}

void TCatItemForm::closeEvent(QCloseEvent* event) {
  if (docItems_) docItems_->Widget()->close();
  TOwnedForm::closeEvent(event);
}

void TCatItemForm::resizeEvent(QResizeEvent* event) {
  TOwnedForm::resizeEvent(event);
  ArrangeItemForm();
}

void SetDesignedHint(QWidget& control, const std::string& hint) {
  if (auto* edit = dynamic_cast<TCustomQKEdit*>(&control))
    edit->SetNormalHint(hint);
  else if (auto* memo = dynamic_cast<TQKCustomMemo*>(&control))
    memo->SetNormalHint(hint);
  control.setToolTip(ToQString(hint));
}

TCatItemForm* AsCatItemForm(TCustomCatItemForm0* form) { return dynamic_cast<TCatItemForm*>(form); }

}  // namespace hqz
