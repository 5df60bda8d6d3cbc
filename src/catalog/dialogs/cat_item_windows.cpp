/*
 * Shows one item's form in a container window, for information or for editing, and opens a
 * catalogue's look-up list. Both item functions clear the catalogue's selection, obtain the form,
 * select the item and run the window, then clear the selection again, with ViewEx switched on
 * meanwhile.
 */
#include "catalog/dialogs/cat_item_windows.h"

#include <memory>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/dialogs/cat_windows.h"

namespace hqz {
namespace {

// ViewEx on for the lifetime of the guard, then put back.
class TViewExOn {
 public:
  // Saves the earlier value instead of assuming false, so that nested guards on one catalogue
  // unwind correctly.
  explicit TViewExOn(TCustomCat& cat) : cat_(cat), saved_(cat.ViewEx) { cat.ViewEx = true; }
  ~TViewExOn() { cat_.ViewEx = saved_; }
  TViewExOn(const TViewExOn&) = delete;
  TViewExOn& operator=(const TViewExOn&) = delete;

 private:
  TCustomCat& cat_;
  bool saved_;
};

}  // namespace

void ShowItemInfo(TComponent* owner, TCatItem& item, TCustomCat* cat) {
  if (!cat) cat = item.GetCat();
  if (!cat) return;
  TViewExOn viewEx(*cat);
  cat->ItemSelChange(nullptr, false);
  TCustomCatItemForm0* form = nullptr;
  if (cat->GetItemForm(owner, cdmViewItems, form, &item) && form) {
    // The item is selected only once its form exists.
    cat->ItemSelChange(&item, false);
    if (ICatWindows* windows = CatWindows()) windows->ShowItemInfoContainer(owner, *cat, *form);
  }
  cat->ItemSelChange(nullptr, false);
}

int32_t EditItemInContainer(TComponent* owner, TCatItem* source, TCatItem& edited, TCustomCat* cat) {
  if (!cat) cat = edited.GetCat();
  if (!cat) return 0;
  int32_t result = 0;
  {
    // The inner block ends this guard early, so the closing ItemSelChange runs with ViewEx already
    // put back.
    TViewExOn viewEx(*cat);
    cat->ItemSelChange(nullptr, false);
    TCustomCatItemForm0* form = nullptr;
    if (cat->GetItemForm(owner, cdmEditItems, form, &edited) && form) {
      cat->ItemSelChange(&edited, false);
      if (ICatWindows* windows = CatWindows())
        result = windows->RunItemEditContainer(owner, *cat, *form, edited, source);
    }
  }
  cat->ItemSelChange(nullptr, true);
  return result;
}

void PopUpCatLookUpList(void* control, TCustomCat& cat, TReturnStr returnStr, const std::string& currentText,
                        const std::string& initialText, const TSetTextEvent& onSetText) {
  ICatWindows* windows = CatWindows();
  if (!windows) return;
  auto lookUp = std::make_unique<TCatLookUp>();
  lookUp->SetAddEditItem(true);
  // Makes AddEditItem skip the base's refresh after an editor closes.
  lookUp->PopUpOwned = true;
  lookUp->SetCat(&cat);
  windows->PopUpLookUpList(control, std::move(lookUp), returnStr, currentText, initialText, onSetText);
}

}  // namespace hqz
