#pragma once
// The item forms' factory behind CatModuleHooks().ItemForms: each item
// class registers how its form is made; the factory remembers, per
// catalogue, the form a window shows now, which the catalogue modules tell
// of item changes.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "catalog/gui/forms/cat_item_form.h"

namespace hqz {

class TCatItemFormFactory : public ICatItemForms {
 public:
  // Parent: the widget the asking window gave (may be null); Cat: the item's catalogue.
  using TCreator = std::function<TCatItemForm*(TCatItem& item, QWidget* parent, TCustomCat* cat, TCatDisplayMode mode)>;

  // The creator of the class id's forms (a later one replaces it); none removes it.
  void Register(uint32_t classId, TCreator creator);
  bool IsRegistered(uint32_t classId) const;
  // The creator of the forms of a catalogue id's items whose class has none
  // (the picture and block catalogues); none removes it.
  void RegisterForCatalogue(uint8_t catId, TCreator creator);

  // A form of the item's class (else of its catalogue's id), made for the
  // sender's widget; the old form is kept when it is one of that class
  // already, and stays with its window otherwise. Null without a creator.
  TCustomCatItemForm0* CreateItemForm(TCatItem& item, TComponent* owner, TCustomCatItemForm0* oldForm,
                                      TCatDisplayMode mode) override;
  // The form a window shows for the catalogue (or a catalogue of its
  // chain) now; else the last form made for it; null when none lives.
  TCustomCatItemForm0* CatForm(TCustomCat& cat) override;

  // A window shows Form for Cat now (null: none).
  void SetCatForm(TCustomCat& cat, TCatItemForm* form);
  // Frees every living form made for Cat.
  void FreeCatForms(TCustomCat& cat);
  // The living forms made for Cat, oldest first.
  std::vector<TCatItemForm*> FormsOf(const TCustomCat& cat) const;

 private:
  // Drops the forms that went.
  void Forget();
  // The form shown for Cat itself, or the last made for it; null when none.
  TCatItemForm* OwnForm(const TCustomCat& cat);
  std::map<uint32_t, TCreator> creators_;
  std::map<uint8_t, TCreator> catCreators_;
  std::vector<QPointer<TCatItemForm>> made_;
  // A form shown for its own catalogue (the form answers its catalogue).
  std::vector<QPointer<TCatItemForm>> shown_;
};

// The program's factory.
TCatItemFormFactory& CatItemFormFactory();
// CatModuleHooks().ItemForms becomes the program's factory, resp. none.
void InstallCatItemFormFactory();
void UninstallCatItemFormFactory();

}  // namespace hqz
