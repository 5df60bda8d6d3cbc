#pragma once
// What the standard and the multilayer component modules share: the working
// catalogue backed by its indexed system catalogue, the documentation and
// picture catalogues, the record of the kind's own fields (R_CatItem, linked
// with R_CatItemCommon of the component module to the same component), the
// columns of the tree lists (R_TreeList), and the handlers that select,
// check, recompute and take the input of the current component.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/modules/cat_data_module.h"
#include "catalog/modules/cat_module_hooks.h"

namespace hqz {

class TCat;
class TCatBCItem;
class TCatItem;
class TCustomCat;
class TCustomQKDBRecord;
class TCustomQKField;
class TDBTabData;
class TDM_CatBC;
class TFileVerInfo;
class TIndCat;
class TObjectCollection;
class TPropertyFloatField;
class TPropertyStringField;
class TQKDBRecord;

class TDM_CatBCKind : public TCatDataModule {
  HQZ_CLASS(TDM_CatBCKind)
 public:
  // BC: the component module both kinds share the common record with.
  explicit TDM_CatBCKind(TDM_CatBC& bc);
  ~TDM_CatBCKind() override;

  // ---- operations ----
  // The six catalogue settings of Cat and IndCat in store 1.
  virtual void SaveSettings();
  virtual void PushItemLink();
  virtual void PopItemLink();
  // The component of the symbol (the kind's own key), read in full.
  virtual bool FindItem(const std::string& symbol, TCatItem*& item) = 0;
  bool FindDocItem(const std::string& symbol, TCatItem*& entry);
  TCatItem* CurrentItem() const;
  TCatBCItem* CurrentBCItem() const;
  bool ItemControlsAccept();
  virtual void RefreshItemViews();
  void CheckCurrentItem();
  void CurrentItemChanged();
  void RecalcCurrentItem();
  virtual void ClearCats();
  // Shows the fields that apply to the component.
  virtual void UpdateFieldVisibility(TCatBCItem& item) = 0;
  // A new component of the kind.
  virtual std::unique_ptr<TCatItem> NewItem() const = 0;

  // ---- the catalogue file ----
  // Cat reads the user's file of the name when there is one, else the
  // shipped one; true when it read whole.
  bool LoadCatFile(const std::string& fileName, bool showError);
  // Cat, unless empty, becomes the user's file of the name; true when written.
  bool SaveCatFile(const std::string& fileName);
  virtual TFileVerInfo& CatFileVerInfo() const = 0;

  // ---- handlers ----
  void CatGetNewItem(std::unique_ptr<TCatItem>& newItem) const { newItem = NewItem(); }
  void CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem);
  void CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item, TCustomCatItemForm0*& form);
  // Mode 0 takes the input, 1 takes it when all controls accept it, 2 only asks.
  void CatGetDataFromControls(TCatItem* item, int32_t mode, bool& modified, bool& accepted);
  // The hint of a tree-list symbol: symbol, description and U.
  std::string PF2_SymbolGetValueHint(TCatBCItem& item) const;
  // The five handlers a project catalogue of this kind takes.
  void WireCatalogue(TCustomCat& cat);

  // ---- components ----
  TDM_CatBC& BC() const { return bc_; }
  TCat& Cat() const { return *cat_; }
  TIndCat& IndCat() const { return *indCat_; }
  TIndCat& IndCatDoc() const { return *indCatDoc_; }
  TCat& TempCatDoc() const { return *tempCatDoc_; }
  TCat& CatPictures() const { return *catPictures_; }
  TIndCat& IndCatPictures() const { return *indCatPictures_; }
  TQKDBRecord& R_CatItem() const { return *record_; }
  TQKDBRecord& R_TreeList() const { return *treeList_; }
  TCatDlgTreeList CatDlg, IndCatDlg;
  TCatDlg CatPicturesDlg;
  TCatManagerDlg CatManDlg, IndCatManDlg;
  TPropertyStringField *PF2_Symbol = nullptr, *PF2_Description = nullptr;
  TPropertyFloatField *PF2_D = nullptr, *PF2_U = nullptr;

 protected:
  // The tables whose pending edits a take of the input posts, and whose
  // changes count as a modification.
  virtual std::vector<TDBTabData*> ItemTables() const;
  // The records that take the input of their controls.
  virtual std::vector<TCustomQKDBRecord*> InputRecords() const;
  // The settings both kinds give their catalogues (help context, caption).
  void SetUpCatalogues(int32_t helpContext, const std::string& caption);
  void ReadSettings();

 private:
  TDM_CatBC& bc_;
  TCat* cat_ = nullptr;                                  // owned as a component
  TIndCat *indCat_ = nullptr, *indCatDoc_ = nullptr;     // owned as components
  TCat *tempCatDoc_ = nullptr, *catPictures_ = nullptr;  // owned as components
  TIndCat* indCatPictures_ = nullptr;                    // owned as a component
  TQKDBRecord *record_ = nullptr, *treeList_ = nullptr;  // owned as components
};

}  // namespace hqz
