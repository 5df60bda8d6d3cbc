#pragma once
// The manager dialog of a catalogue: the user chooses several items into a
// list (the caller's list, copied into a working list that the manager
// window edits and copied back on OK).
#include <cstdint>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg.h"
#include "core/collections/int_set.h"

namespace hqz {

class TCatManagerDlg : public TComponent {
  HQZ_CLASS(TCatManagerDlg)
 public:
  static constexpr TCatDisplayOptions kDefaultOptions =
      CatDisplayOptions({voOpenBtn, voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});

  TCatManagerDlg() = default;
  ~TCatManagerDlg() override;

  // Read as the catalogue's caption while empty.
  std::string Caption;
  std::string SourCaption, DesCaption;
  int32_t HelpContext = 0;
  TCatDisplayOptions Options = kDefaultOptions;
  TCatDisplayOptions GetOptions() const { return Options; }
  void SetOptions(TCatDisplayOptions options) { Options = options; }
  // Not owned; cleared when it goes (the catalogue's SetCatManagerDlg keeps
  // the other side).
  TCustomCat* GetCat() const { return cat_; }
  void SetCat(TCustomCat* cat);
  // Most items chosen at once; 0: no limit.
  int32_t SelNoLimit = 0;
  bool StoreSize = false;
  int32_t ItemsListBoxWidth = 0;
  // Called on OK with the dialog and the symbol the window reports chosen.
  TCustomCat::TCatChangeEvent OnChange;
  const TIntSet& ItemTypes() const { return itemTypes_; }
  void SetItemTypes(const TIntSet& types);

  // The caller's list of chosen symbols with their items: copied into the
  // working list and remembered (not owned; null: none).
  void SetList(TCatAuxList* list);
  const TCatAuxList& WorkingList() const { return working_; }

  // The manager window; true when it ended with OK, and then the caller's
  // list holds the working list.
  bool Execute();

 protected:
  void Notification(TComponent* component) override;

 private:
  TCustomCat* cat_ = nullptr;  // not owned
  TCatAuxList working_;
  TCatAuxList* callerList_ = nullptr;  // not owned
  TIntSet itemTypes_;
};

}  // namespace hqz
