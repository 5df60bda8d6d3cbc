/*
 * Makes item forms through registered creators and tracks them with QPointers, so a form destroyed
 * by its window turns null here. CreateItemForm appends to made_, SetCatForm records in shown_
 * what a window displays, and CatForm looks in shown_ before made_. Forget clears the null entries
 * and has to run before OwnForm, which dereferences entries unchecked.
 */
#include "catalog/gui/forms/cat_item_form_factory.h"

#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"

namespace hqz {

void TCatItemFormFactory::Register(uint32_t classId, TCreator creator) {
  if (creator)
    creators_[classId] = std::move(creator);
  else
    creators_.erase(classId);
}

bool TCatItemFormFactory::IsRegistered(uint32_t classId) const { return creators_.count(classId) != 0; }

void TCatItemFormFactory::RegisterForCatalogue(uint8_t catId, TCreator creator) {
  if (creator)
    catCreators_[catId] = std::move(creator);
  else
    catCreators_.erase(catId);
}

TCustomCatItemForm0* TCatItemFormFactory::CreateItemForm(TCatItem& item, TComponent* owner,
                                                         TCustomCatItemForm0* oldForm, TCatDisplayMode mode) {
  const uint32_t classId = item.GetRegistrationCode();
  // Tag holds the class id the form was made for, so moving between items of one class reuses the
  // form.
  if (oldForm && oldForm->Tag == classId) return oldForm;
  TCustomCat* cat = item.GetCat();
  const TCreator* creator = nullptr;
  // A creator for the class wins over one for the catalogue id, which is tried only when the class
  // has none.
  if (const auto found = creators_.find(classId); found != creators_.end())
    creator = &found->second;
  else if (const auto byCat = cat ? catCreators_.find(cat->Id) : catCreators_.end(); byCat != catCreators_.end())
    creator = &byCat->second;
  if (!creator) return nullptr;
  TCatItemForm* form = (*creator)(item, ItemFormParent(owner), cat, mode);
  if (!form) return nullptr;
  form->Tag = classId;
  Forget();
  made_.emplace_back(form);
  return form;
}

void TCatItemFormFactory::Forget() {
  const auto gone = [](const QPointer<TCatItemForm>& form) { return form.isNull(); };
  made_.erase(std::remove_if(made_.begin(), made_.end(), gone), made_.end());
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(), gone), shown_.end());
}

// made_ is searched backwards so that the newest form wins: with two forms made for a catalogue
// and neither shown, the second is returned.
TCatItemForm* TCatItemFormFactory::OwnForm(const TCustomCat& cat) {
  for (const QPointer<TCatItemForm>& form : shown_)
    if (form->GetCat() == &cat) return form;
  for (auto it = made_.rbegin(); it != made_.rend(); ++it)
    if ((*it)->GetCat() == &cat) return *it;
  return nullptr;
}

TCustomCatItemForm0* TCatItemFormFactory::CatForm(TCustomCat& cat) {
  Forget();
  if (TCatItemForm* form = OwnForm(cat)) return form;
  // A catalogue of the chain raises the events of the items it lends.
  for (TCustomCat* c = cat.GetFirstInChain(); c; c = c->GetLinkedCat())
    if (TCatItemForm* form = OwnForm(*c)) return form;
  return nullptr;
}

void TCatItemFormFactory::SetCatForm(TCustomCat& cat, TCatItemForm* form) {
  Forget();
  const auto ofCat = [&cat](const QPointer<TCatItemForm>& f) { return f->GetCat() == &cat; };
  // Removing the old entry first keeps a newly shown form from being hidden behind it, since
  // OwnForm takes the first match.
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(), ofCat), shown_.end());
  if (!form) return;
  // A form made for another catalogue is rebound, and from then on FormsOf and FreeCatForms count
  // it under this one.
  if (form->GetCat() != &cat) form->SetCat(&cat);
  shown_.emplace_back(form);
}

void TCatItemFormFactory::FreeCatForms(TCustomCat& cat) {
  // FormsOf returns a separate list, so the deletions do not disturb the iteration; they only turn
  // entries of made_ and shown_ null.
  for (TCatItemForm* form : FormsOf(cat)) delete form;
  Forget();
}

std::vector<TCatItemForm*> TCatItemFormFactory::FormsOf(const TCustomCat& cat) const {
  std::vector<TCatItemForm*> forms;
  for (const QPointer<TCatItemForm>& form : made_)
    if (form && form->GetCat() == &cat) forms.push_back(form);
  return forms;
}

TCatItemFormFactory& CatItemFormFactory() {
  static TCatItemFormFactory factory;
  return factory;
}

void InstallCatItemFormFactory() { CatModuleHooks().ItemForms = &CatItemFormFactory(); }

void UninstallCatItemFormFactory() {
  // The hook is cleared only while it still points to this factory, so another one installed since
  // stays in place.
  if (CatModuleHooks().ItemForms == &CatItemFormFactory()) CatModuleHooks().ItemForms = nullptr;
}

}  // namespace hqz
