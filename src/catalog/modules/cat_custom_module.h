#pragma once
// The generic catalogue module: the working catalogue Cat backed by the
// indexed system catalogue IndCat, the settings of their dialogs, the record
// R_CatItem bound to the current item, the columns record of the tree
// dialogs, the table of all items, the handlers that tie them together, the
// load and store operations the main window calls, and the look-ups through
// which project data resolve their catalogue references.
//
// A module is built in two steps: its constructor (each level's constructor
// builds its components, a descendant's sets the file name and the texts of
// Cat), then DataModuleCreate, which wires them (each level calls the level
// above first). CreateCatModule does both.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/base/catalogue_paths.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_data_module.h"
#include "catalog/modules/cat_module_hooks.h"
#include "core/drawing/image_list.h"

namespace hqz {

class TCustomQKField;
class TDBTabData;
class TFileVerInfo;
class TPropertyBooleanField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;
class TQKFieldContainer;

// Help context of the catalogue and its dialogs.
inline constexpr int32_t kHelpCatCustom = 64002;

class TDM_CatCustom : public TCatDataModule {
  HQZ_CLASS(TDM_CatCustom)
 public:
  TDM_CatCustom();
  ~TDM_CatCustom() override;

  // The creation steps: the record fields fixed, the clipboard format
  // registered, the six settings of store 1 read, the columns record named.
  virtual void DataModuleCreate();

  // ---- the virtual operations, in their order ----
  // The catalogue's clipboard code; 0 (none, nothing registered) here.
  virtual uint32_t GetClipboardCode() const { return 0; }
  // The signature list of the catalogue file.
  virtual TFileVerInfo& GetCatFileVerInfo() = 0;
  // R_CatItem quietly linked to no object, resp. to the item.
  virtual void UnlinkItem();
  virtual void LinkItem(TCatItem* item);
  // OnChange of every field of R_CatItem.
  virtual void FireItemChanges();
  // Cat emptied (its items freed, its file closed).
  virtual void ClearCats();
  // The indexed way: Cat reset, IndCat reads the file (items are read when
  // looked up). A module opened so never writes its file (SaveCat).
  virtual void OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures);
  // The full way: IndCat reset, Cat reads the whole file unless it holds
  // items already.
  virtual void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures);
  // Cat, unless empty, replaces the user's file of its name; true when
  // written. Nothing is written (false) while the module is opened with
  // OpenSystemCat.
  virtual bool SaveCat();
  // The linking pass of Cat and IndCat.
  virtual void FinishLoad(bool withDocs);
  virtual void PushItemLink();
  virtual void PopItemLink();
  virtual bool ItemControlsAccept(bool validate);
  // The checks of the current item through the errors module; nothing
  // without an item, while busy or while a catalogue tree moves its hot node.
  virtual void CheckCurrentItem();
  // CurrentItemChanged with the tables only refreshed; nothing while a
  // calculation runs.
  virtual void RecalcCurrentItem();
  virtual void RefreshItemViews();
  // Check, recompute and refresh after a change of the current item;
  // nothing without an item, while busy or while a calculation runs.
  virtual void CurrentItemChanged();
  // The picture and block catalogues; nothing here.
  virtual void SaveSymbolCats() {}

  // ---- look-ups (true with the item found; a miss gives no item) ----
  // Own items, the linked catalogues, then IndCat (the item read in full).
  bool FindItem(const std::string& symbol, TCatItem*& item);
  // The integer no-value (0x80000001) finds nothing.
  bool FindItemByCRC32(int32_t crc, TCatItem*& item);
  // Whether an item found is one the module's look-ups answer: every item
  // here; a module whose file signature other kinds share takes only items
  // of its own class.
  virtual bool IsOwnItem(const TCatItem* item) const { return item != nullptr; }
  bool FindItemByDisplaySymbol(const std::string& displaySymbol, TCatItem*& item);
  // The object linked to R_CatItem; null when none. An object that is no
  // catalogue item raises EConvertError.
  TCatItem* CurrentItem() const;

  // ---- handlers ----
  void CatLoadItems(bool& useDefaultRutine) { useDefaultRutine = true; }
  void CatInsertItem(bool& canDoIt) { canDoIt = true; }
  // An item of Cat's class for new items; none without one.
  void CatGetNewItem(TCustomCat& sender, std::unique_ptr<TCatItem>& newItem);
  void CatTabEdit() {}
  void IndCatFindCatItemEx(const std::string& symbol, TCatItem*& item);
  void CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem);
  // Mode 0 takes the input, 1 takes it when all controls accept it, 2 only
  // asks whether they do.
  void CatGetDataFromControls(TCatItem* item, bool validate, int32_t mode, bool& modified, bool& accepted);
  void CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item, TCustomCatItemForm0*& form);
  void PF_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                          uint8_t& result, bool& useDefaultProc);
  // For the OnChange of descendants' fields.
  void OnChangeCheckcurrentItem(TCustomQKField& sender);
  void OnChangeCalccurrentItem(TCustomQKField& sender);
  void TD_CatItemsGetCount(int32_t& count);
  void TD_CatItemsGetRecordLinkedObject(int32_t row, TStreamableObject*& object);
  void TD_CatItemsDelRow(int32_t row, bool& isOk);
  void TD_CatItemsInsRow(int32_t row, bool& isOk);

  // ---- components ----
  TCat& Cat() const { return *cat_; }
  TIndCat& IndCat() const { return *indCat_; }
  TCatDlgTreeList& CatDlg() { return catDlg_; }
  TCatDlgTreeList& IndCatDlg() { return indCatDlg_; }
  TCatManagerDlg& CatManDlg() { return catManDlg_; }
  TCatManagerDlg& IndCatManDlg() { return indCatManDlg_; }
  TQKDBRecord& R_CatItem() const { return *record_; }
  TQKDBRecord& CatTreeList() const { return *treeList_; }
  TQKFieldContainer& PFC_Symbol() const { return *pfcSymbol_; }
  TQKFieldContainer& PFC_Description() const { return *pfcDescription_; }
  // The table of the items, made on first use.
  TDBTabData& TD_CatItems();
  TImageList& Glyphs() { return glyphs_; }
  TPropertyStringField& PF_Symbol() const { return *symbol_; }
  TPropertyStringField& PF_Description() const { return *description_; }
  TPropertyStringField& PF_Producer() const { return *producer_; }
  TPropertyLookUpField& PF_Typ() const { return *typ_; }
  TPropertyBooleanField& PF_NeedOrder() const { return *needOrder_; }
  TPropertyBooleanField& PF_Removed() const { return *removed_; }
  TPropertyBooleanField& PF_Visible() const { return *visible_; }
  TPropertyBooleanField& PF_Predefinied() const { return *predefinied_; }
  TPropertyBooleanField& PF_Recommended() const { return *recommended_; }
  TPropertyBooleanField& PF_IsDefault() const { return *isDefault_; }

  // Opened with OpenSystemCat and not loaded whole since.
  bool OpenedAsSystemCat() const { return openedAsSystem_; }

  // Reads the file of a catalogue into Cat: the user's file of the name
  // when there is one, else the shipped one in Shipped. (Public: the
  // modules that are not on this pattern read and write their catalogue
  // files by the same rule.)
  static void ReadCatFile(TCustomCat& cat, const std::string& fileName, TCatalogueFolder shipped, TFileVerInfo& info,
                          bool sorted, bool showError);
  // Writes the catalogue, unless empty, as the user's file of its name;
  // true when written (a failure is reported with message 67123).
  static bool WriteCatFile(TCustomCat& cat, TFileVerInfo& info);
  // The same rule for a catalogue written in a form of its own: Save writes
  // the user's file of the given name (its result is the result).
  static bool WriteCatFileWith(TCustomCat& cat, const std::function<bool(const std::string& path)>& save);

 private:
  TCat* cat_ = nullptr;                                                 // owned as a component
  TIndCat* indCat_ = nullptr;                                           // owned as a component
  TQKDBRecord *record_ = nullptr, *treeList_ = nullptr;                 // owned as components
  TQKFieldContainer *pfcSymbol_ = nullptr, *pfcDescription_ = nullptr;  // owned as components
  TDBTabData* table_ = nullptr;                                         // owned as a component, made on first use
  TPropertyStringField *symbol_ = nullptr, *description_ = nullptr, *producer_ = nullptr;
  TPropertyLookUpField* typ_ = nullptr;
  TPropertyBooleanField *needOrder_ = nullptr, *removed_ = nullptr, *visible_ = nullptr, *predefinied_ = nullptr,
                        *recommended_ = nullptr, *isDefault_ = nullptr;
  TCatDlgTreeList catDlg_, indCatDlg_;
  TCatManagerDlg catManDlg_, indCatManDlg_;
  TImageList glyphs_;
  bool openedAsSystem_ = false;
  // The fields CatGetFormEx made read-only for an item that is not edited
  // (only compared, never followed): they are writable again for the next
  // edited item.
  std::vector<const TCustomQKField*> lockedFields_;
  void LockFields();
  void UnlockFields();
};

// A module of class T built with Args and created (DataModuleCreate).
template <class T, class... Args>
std::unique_ptr<T> CreateCatModule(Args&&... args) {
  auto module = std::make_unique<T>(std::forward<Args>(args)...);
  module->DataModuleCreate();
  return module;
}

}  // namespace hqz
