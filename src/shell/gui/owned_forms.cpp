/*
 * Keeps the link between a component and its windows the same on both sides: the collection's list
 * and the window's ownerObject_. SetOwnerObject leaves the old list through RemoveForm and joins
 * the new one through AddForm; a window's destructor leaves its list, and Clear cuts the link
 * before it deletes.
 */
#include "shell/gui/owned_forms.h"

#include <algorithm>

namespace hqz {

namespace {

TOwnedFormsComponent* OwnerOrRaise(TComponent* owner) {
  // Null passes through as "no owner"; only an object of the wrong type raises.
  if (!owner) return nullptr;
  auto* component = dynamic_cast<TOwnedFormsComponent*>(owner);
  if (!component) throw EFormOwnerError("Wrong OwnerObject type");
  return component;
}

}  // namespace

// ---- TOwnedFormsComponent ----

TOwnedForm* TOwnedFormsComponent::FindOwnedForm(int32_t formId) {
  TOwnedFormsCollection* forms = GetOwnedFormsCollection();
  if (!forms) return nullptr;
  for (int32_t i = 0; i < forms->Count(); ++i)
    if (forms->At(i)->FormId == formId) return forms->At(i);
  return nullptr;
}

void TOwnedFormsComponent::FreeOwnedForms() {
  if (TOwnedFormsCollection* forms = GetOwnedFormsCollection()) forms->Clear();
}

// ---- TOwnedForm ----

TOwnedForm::TOwnedForm(QWidget* parent, int32_t formId, TComponent* ownerObject) : TdxBar_Form(parent), FormId(formId) {
  // ownerObject_ is still null here, so a null owner returns at once. A wrong type raises out of
  // the constructor before any list holds the window.
  SetOwnerObject(ownerObject);
}

TOwnedForm::~TOwnedForm() {
  if (ownerObject_)
    if (TOwnedFormsCollection* forms = ownerObject_->GetOwnedFormsCollection()) forms->RemoveForm(this);
}

void TOwnedForm::SetOwnerObject(TComponent* owner) {
  if (owner == ownerObject_) return;
  // Checked before the window leaves its owner, so that a refusal changes nothing.
  TOwnedFormsComponent* component = OwnerOrRaise(owner);
  if (ownerObject_)
    if (TOwnedFormsCollection* forms = ownerObject_->GetOwnedFormsCollection()) forms->RemoveForm(this);
  // Set after RemoveForm, which resets it to null, and before AddForm, which would otherwise not
  // yet find its own owner there.
  ownerObject_ = component;
  if (component)
    if (TOwnedFormsCollection* forms = component->GetOwnedFormsCollection()) forms->AddForm(this);
}

// ---- TOwnedFormsCollection ----

TOwnedFormsCollection::TOwnedFormsCollection(TComponent* owner) : owner_(OwnerOrRaise(owner)) {
  // OwnerOrRaise lets null through, but a collection cannot do without an owner.
  if (!owner_) throw EFormOwnerError("Wrong OwnerObject type");
}

TOwnedFormsCollection::~TOwnedFormsCollection() { Clear(); }

void TOwnedFormsCollection::AddForm(TOwnedForm* form) {
  // Null and a window already listed are ignored, so Clear meets each window once.
  if (!form || std::find(forms_.begin(), forms_.end(), form) != forms_.end()) return;
  // A window listed by two owners would be freed twice.
  if (form->ownerObject_ && form->ownerObject_ != owner_)
    if (TOwnedFormsCollection* other = form->ownerObject_->GetOwnedFormsCollection()) other->RemoveForm(form);
  forms_.push_back(form);
  form->ownerObject_ = owner_;
}

void TOwnedFormsCollection::RemoveForm(TOwnedForm* form) {
  const auto found = std::find(forms_.begin(), forms_.end(), form);
  if (found == forms_.end()) return;
  forms_.erase(found);
  form->ownerObject_ = nullptr;
}

void TOwnedFormsCollection::Clear() {
  // Each window is out of the list before it goes, so that its end finds nothing to leave.
  while (!forms_.empty()) {
    // The list is read afresh on each turn, so windows that leave it while another is being
    // deleted do no harm.
    TOwnedForm* form = forms_.back();
    forms_.pop_back();
    form->ownerObject_ = nullptr;
    delete form;
  }
}

}  // namespace hqz
