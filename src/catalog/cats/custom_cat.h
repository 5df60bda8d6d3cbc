#pragma once
// The catalogue: the component that owns the items of one catalogue, knows
// its file, and answers which item has a symbol. Look-ups search the own
// items, then those of the linked catalogue (and of its chain), then the
// indexed system catalogues, the chain's last first; a found stub is read
// in full and from then on belongs to the catalogue it is indexed for;
// replacement markers are followed to the item that replaced them and
// never answered.
//
// TCat is the working catalogue of a catalogue module (the user's items and
// every system item used so far), TIndCat the indexed system catalogue read
// from its file as stubs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/cats/cat_collection.h"
#include "catalog/cats/cat_item.h"
#include "catalog/cats/cat_key_index.h"
#include "core/objects/component.h"
#include "records/base/cat_referrers.h"

namespace hqz {

class TCatDlg;
class TCatManagerDlg;
class TCompare;
class TCustomCatItemForm0;
class TCustomLookUp;
class TFileVerInfo;
class TImageList;
class TIndCat;
class TIntSet;
class TObjectCollection;
class TObjectStream;

// How the windows of a catalogue show it: modes 0 and 3 select, 2 and 3 edit.
enum TCatDisplayMode : int32_t {
  cdmSelectItem = 0,
  cdmViewItems = 1,
  cdmEditItems = 2,
  cdmEditandSelectItems = 3,
};

// An entry of an auxiliary list: a text and the item it stands for (not
// owned; null when it stands for none).
struct TCatAuxEntry {
  std::string Text;
  TCatItem* Item = nullptr;
};
using TCatAuxList = std::vector<TCatAuxEntry>;

// What a catalogue's type lookup tells of one type id (an extended type).
struct TCatTypeInfo {
  std::string Caption;
  std::string Hint;
  int32_t ImageIndex = 0;
};

// The catalogue's lookup of item types; the lookups of the record framework
// implement it. A lookup that is also a component is told to the catalogue
// when it goes away.
class ICatTypeLookUp {
 public:
  virtual ~ICatTypeLookUp() = default;
  // Null when the id is not in the lookup.
  virtual const TCatTypeInfo* FindType(int32_t id) const = 0;
};

// Answers of CheckPasteItem.
enum TPasteDecision : int32_t {
  pdRefuse = 0,
  pdInsertNew = 1,
  pdNothingToDecide = 2,
  pdReplaceOwn = 3,
  pdReplacedInOther = 4,
};

// A catalogue is a component: its owner (a catalogue module) frees it, other
// components find it by name, and the components whose published Cat or
// PicturesCat names it (its referrers) lose that reference when it goes.
class TCustomCat : public TComponent, public ICatReferrers {
  HQZ_CLASS(TCustomCat)
 public:
  using TItemSelChangeEvent = std::function<void(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem)>;
  using TGetDataFromControlsEvent = std::function<void(TCustomCat& sender, TCatItem* item, bool showErrMsg,
                                                       bool validateMode, bool& modified, bool& result)>;
  using TFindCatItemExEvent =
      std::function<void(const std::string& symbol, const std::string& pipeSymbol, TCatItem*& item)>;
  using TGetDocItemsEvent = std::function<void(TCatItem* item, TObjectCollection*& docItems)>;
  using TGetNewItemEvent = std::function<void(TCustomCat& sender, std::unique_ptr<TCatItem>& newItem)>;
  using TItemEvent = std::function<void(TCustomCat& sender, TCatItem* item, bool& canDoIt)>;
  using TFileEvent = std::function<void(TCustomCat& sender, std::string& fileName, TFileVerInfo*& fileVerInfo,
                                        bool& useDefaultRutine)>;
  using TFileEventExt = std::function<void(TCustomCat& sender, std::string& fileName, TFileVerInfo*& fileVerInfo,
                                           bool& useDefaultRutine, TCustomCat*& tempCat)>;
  using TLoadedNewItemEvent = std::function<void(TCustomCat& sender, TCatItem*& newItem)>;
  using TCatEvent = std::function<void(TCustomCat& sender)>;
  // Control: the window control that copies or pastes (not owned).
  using TCatControlEvent = std::function<void(TCustomCat& sender, void* control, bool& useDefaultProc)>;
  using TCatSeachEvent = std::function<void(TCustomCat& sender, uint8_t flags)>;
  using TCatCatItemEvent = std::function<void(TCustomCat& sender, TCatItem* catItem)>;
  using TBeginSQLExportEvent = std::function<void(TCustomCat& sender, bool& useDefaultProc)>;
  // A dialog's choice: the catalogue (or the manager dialog) and the symbol chosen.
  using TCatChangeEvent = std::function<void(TComponent& sender, const std::string& chosen)>;
  // Form: the item form of the item windows, given by the handler (not owned).
  using TGetFormEvent = std::function<void(TComponent* sender, TCatDisplayMode displayMode, TCatItem* catItem,
                                           TCustomCatItemForm0*& form)>;

  static void Publish(TPropertyTable& t);

  TCustomCat();
  ~TCustomCat() override;
  // Expires when the catalogue starts to go: items linked to it hold it weakly.
  std::weak_ptr<const void> AliveToken() const { return alive_; }

  // ---- settings ----
  int32_t MaxSymbolLength = 0;  // 0: none
  bool SearchEx = false, AllowEmptySymbols = false, AllowDuplicates = false, VisibleIfEmpty = false,
       AnalyseDescriptions = false;
  std::string FileName, OpenTitle, StoreTitle, Filter, DefaultExt, InitialDir, SQLTableName;
  int32_t FilterIndex = 1;
  bool CRC32Search = false;
  std::string Caption, Hint;
  const std::string& GetCaption() const { return Caption; }
  void SetCaption(const std::string& text) { Caption = text; }
  const std::string& GetHint() const { return Hint; }
  void SetHint(const std::string& text) { Hint = text; }
  // The image list that ImageIndex and TabImageIndex pick from (not owned; null: none).
  TImageList* GetImages() const { return images_; }
  void SetImages(TImageList* images) { images_ = images; }
  int32_t ImageIndex = -1;
  int32_t HelpContext = 0;
  uint8_t Id = 0;
  bool ViewEx = false, SelectEx = false;
  bool System = true, FormatEnabled = false, SortEnabled = false, ExportSQLTables = false;
  int32_t NewCatItemClassTypeId;
  // Descriptions keep their line breaks.
  bool KeepLineBreaks = false;
  // The data version of the last change of the items.
  uint32_t ChangeStamp = 0;
  // Changes whenever what a look-up may answer changes: an item joins or
  // leaves, a key of an item changes, the order, the linked or the indexed
  // catalogue changes. The stamp of the chain: the newest of this
  // catalogue's own and those of the catalogues behind it. Every catalogue
  // draws its stamps from one counter, so no other catalogue and no later
  // state of this one repeats a stamp.
  uint64_t LookUpStamp() const;
  // For a change of what look-ups answer that the catalogue is not told of.
  void RaiseLookUpStamp();

  TItemSelChangeEvent OnItemSelChange;
  TGetDataFromControlsEvent OnGetDataFromControls;
  TFindCatItemExEvent OnFindCatItemEx;
  TGetDocItemsEvent OnGetDocItems;
  TGetNewItemEvent OnGetNewItem;
  TGetFormEvent OnGetFormEx;
  // Raised by the catalogue windows and dialogs.
  TItemEvent OnInsertItem, OnDeleteItem;
  TFileEvent OnLoadItems, OnStoreItems;
  TFileEventExt OnLoadItemsExt;
  TLoadedNewItemEvent OnLoadedNewItem;
  TCatEvent OnLoadedItems, OnDeletedItems, OnMovedItems;
  TCatControlEvent OnCopyItems, OnPasteItems;
  TCatSeachEvent OnAfterSeach;
  TCatCatItemEvent OnBeforeCancelEdit, OnAfterCancelEdit;
  TBeginSQLExportEvent OnBeginSQLExport;
  // A list row of an item drawn or measured by the catalogue's owner
  // (Control: the list, not owned; Column 0 in a list box; State: the
  // owner-draw state bits). UseDefault: the list's own drawing follows.
  using TDrawCatItemEvent = std::function<void(TCustomCat& sender, void* control, TCanvas& canvas, bool& useDefault,
                                               int32_t column, uint32_t state, const TRect& rect, TCatItem* item)>;
  using TMeasureCatItemEvent = std::function<void(TCustomCat& sender, void* control, TCanvas& canvas, int32_t column,
                                                  int32_t& height, TCatItem* item)>;
  TDrawCatItemEvent OnDrawCatItem;
  TMeasureCatItemEvent OnMeasureCatItem;

  // Set by the catalogue dialogs while they run (SetDisplayMode).
  TCatDisplayMode DisplayMode = cdmSelectItem;
  TCatDisplayMode SavedDisplayMode = cdmSelectItem;
  // On while a dialog's window is open on the catalogue.
  bool DialogOpen = false;
  bool IsEditMode() const { return DisplayMode == cdmEditItems || DisplayMode == cdmEditandSelectItems; }
  bool HasInsertHandler() const { return static_cast<bool>(OnInsertItem); }
  bool HasLoadHandlers() const { return OnLoadItems || OnLoadItemsExt; }
  bool HasStoreHandler() const { return static_cast<bool>(OnStoreItems); }
  bool GetFormatEnabled() const { return FormatEnabled; }
  bool GetSortEnabled() const { return SortEnabled; }

  // ---- dialogs (their entry points live beside the dialogs) ----
  // Along the chain of linked catalogues, stopping at the first one that
  // has the mode already.
  void SetDisplayMode(TCatDisplayMode mode);
  // Every catalogue of the chain keeps its mode, resp. takes the kept one back.
  void SaveDisplayMode();
  void RestoreDisplayMode();
  // The dialog of the display mode: select mode the select, view, edit
  // dialog; the edit modes the edit, select, view dialog; view mode the
  // view, select, edit dialog; the first one set. Null without any.
  TCatDlg* ChooseDialog() const;
  // Not owned; each link is kept on both sides (the dialog's Cat) and
  // cleared on both when either goes. The old dialog loses its catalogue.
  TCatDlg* GetEditCatDlg() const { return editCatDlg_; }
  TCatDlg* GetSelectCatDlg() const { return selectCatDlg_; }
  TCatDlg* GetViewCatDlg() const { return viewCatDlg_; }
  TCatManagerDlg* GetCatManagerDlg() const { return catManagerDlg_; }
  void SetEditCatDlg(TCatDlg* dialog);
  void SetSelectCatDlg(TCatDlg* dialog);
  void SetViewCatDlg(TCatDlg* dialog);
  void SetCatManagerDlg(TCatManagerDlg* dialog);
  // The edit, view and select dialog at once, and the manager dialog.
  void SetDialogs(TCatDlg* dialog, TCatManagerDlg* manager);
  // The select dialog on Symbol, offering the item types (none: all); the
  // symbol chosen, Symbol when cancelled, empty (after an error box) without
  // a select dialog. A catalogue whose indexed catalogue holds more items
  // hands the call to it.
  std::string SelectItem(const std::string& symbol, const TIntSet* itemTypes);
  // SelectItem; then OnChange with the catalogue and the choice when it
  // differs from Symbol and is no cancel marker.
  std::string SelectItemNotify(const std::string& symbol, const TIntSet* itemTypes, const TCatChangeEvent& onChange);
  // The tree pop-up window on Symbol in select mode, named Owner's name, "_"
  // and the catalogue's name (the catalogue's name alone without owner).
  void SelectItemInTree(TComponent* owner, const std::string& symbol, const TIntSet* itemTypes,
                        const TCatChangeEvent& onChange);
  std::string ViewItems(const std::string& symbol, const TIntSet* itemTypes);
  // ViewItems, after an error box when a symbol is given that no item has.
  void ViewItem(const std::string& symbol);
  // The edit dialog; empty without one.
  std::string EditItems(const std::string& symbol);
  std::string EditItemsNotify(const std::string& symbol, const TCatChangeEvent& onChange);
  // The edit dialog embedded in Panel (a panel of the data container window).
  std::string EditItemsInPanel(const std::string& symbol, bool saveModes, TCatItem* item, void* panel, bool flag);
  // The edit, view and select dialog, in this order, put their open windows
  // on Symbol (the second form also updates the windows).
  void LocateItemInDialogs(const std::string& symbol);
  void LocateAndUpdateInDialogs(const std::string& symbol);

  // ---- the program's clipboard ----
  uint32_t GetClipboardCode() const { return clipboardCode_; }
  bool HasClipboardCode() const { return clipboardCode_ != 0; }
  // Registers Code under the caption and hint (this catalogue's when empty) and keeps it.
  void RegisterClipboardFormat(uint32_t code, const std::string& caption = {}, const std::string& hint = {});
  // Keeps a registered code; an unregistered one raises EObjectStream.
  void SetClipboardCode(uint32_t code);
  // A code is kept, the clipboard holds data of it and the catalogue is edited.
  bool CanPaste() const;
  bool CanCopy() const { return IsEditMode() && HasClipboardCode(); }

  int32_t GetTabImageIndex() const { return tabImageIndex_ == -1 ? ImageIndex : tabImageIndex_; }
  void SetTabImageIndex(int32_t index) { tabImageIndex_ = index; }
  bool GetDataProtected() const { return dataProtected_; }
  virtual void SetDataProtected(bool on);
  bool Is16Bit() const { return is16Bit_; }
  bool IsLoaded() const { return !notLoaded_; }
  bool GetSorted() const { return sorted_; }
  // Switching on re-sorts.
  void SetSorted(bool on);
  void SetSortedQuiet(bool on);
  void Resort();
  TCompare* GetCompareObject() const { return compareObject_; }
  void SetCompareObject(TCompare* compare);
  void SetCompareObjectQuiet(TCompare* compare);
  bool GetModified() const;
  void SetModified(bool on);
  TCatItem* CurrentItem() const { return currentItem_; }
  // No current item until the next selection (after a dialog on the catalogue).
  void ResetCurrentItem() { currentItem_ = nullptr; }
  // Not owned; both are cleared when what they name goes away.
  const ICatTypeLookUp* GetItemsTypeLookUp() const { return itemsTypeLookUp_; }
  void SetItemsTypeLookUp(const ICatTypeLookUp* lookUp);
  TCustomCat* GetPicturesCat() const { return picturesCat_; }
  void SetPicturesCat(TCustomCat* cat);

  // ---- referrers ----
  // Components whose published Cat or PicturesCat names this catalogue.
  void AddReferrer(TComponent* component) override;
  void RemoveReferrer(TComponent* component) override;
  // Sets the component's published Cat and PicturesCat to none where they
  // name this catalogue, and forgets it.
  void ClearReferrer(TComponent* component);
  int32_t ReferrerCount() const { return static_cast<int32_t>(referrers_.size()); }
  TComponent* Referrer(int32_t index) const { return referrers_.at(static_cast<size_t>(index)); }

  // ---- items ----
  // Own items only.
  int32_t GetCount() const { return items_ ? items_->Count() : 0; }
  // The collection, created empty when missing.
  TCatCollection& GetItems();
  TCatItem* GetItemAt(int32_t index) const;
  // Over the chain: own items first, then the linked catalogue's.
  TCatItem* GetItem(int32_t index) const;
  int32_t IndexOf(const TCatItem* item) const;
  int32_t IndexOfItem(const TCatItem* item) const;
  // In order; the item belongs to this catalogue from now on (its SetCat
  // is called unless it already names this catalogue).
  virtual int32_t InsertItem(std::unique_ptr<TCatItem> item);
  void InsertItemAt(int32_t index, std::unique_ptr<TCatItem> item);
  // Takes the item out without freeing it; the caller owns it.
  std::unique_ptr<TCatItem> DeleteItemAt(int32_t index);
  std::unique_ptr<TCatItem> RemoveItem(TCatItem* item);
  void FreeItemAt(int32_t index);
  void FreeItem(TCatItem* item);
  // Frees every item and closes the file.
  void Clear();
  // Frees the items and the auxiliary lists, marks the catalogue not loaded.
  void Reset();
  // Hands every item to the caller (their catalogue link cleared) and closes the file.
  std::vector<std::unique_ptr<TCatItem>> ReleaseItems();
  // Lists Item, which another catalogue owns, among the own items (a
  // catalogue to choose from): it keeps its catalogue and the list that
  // holds it. ReleaseListedItems takes every listed item out again without
  // freeing it; clearing or freeing the catalogue does so first.
  void ListItem(TCatItem& item);
  void ReleaseListedItems();
  int32_t ListedCount() const { return static_cast<int32_t>(listed_.size()); }
  bool IsEmpty() const override;
  void Pack() override;
  // Frees every own item none of whose flag bits is in Mask.
  void FreeItemsWithoutFlags(uint32_t mask);
  // Every own item whose object state word holds all bits of Mask leaves
  // this catalogue for Target; the second form leaves it here and lists it.
  void MoveMaskedItems(uint32_t mask, TObjectCollection& target);
  void MoveMaskedItems(uint32_t mask, TItemRefs& target) const;

  // ---- item passes ----
  // Every own item's GetCalcValue (CalcAll), GetCalcState (CalcAll2),
  // GetCalcValue2 (CalcAll3) or GetCalcState2 (CalcAll4) is asked, in order,
  // progress reported after each; true when every answer was. Stops when the
  // progress report asks to.
  bool CalcAll();
  bool CalcAll2();
  bool CalcAll3();
  bool CalcAll4();
  void ForEachDataChanged();
  // The per-item hook (ProcessItem) of every own item.
  void ForEachItemHook(TProcessArgs& args);
  void ResetAndRecalcAll();
  void ResetAll();

  // ---- auxiliary lists for filters ----
  // From the visible own items: their list texts with the items, in order;
  // the distinct producers (display producer, TAB, producer where the two
  // differ), sorted; the distinct extended types by caption with the first
  // item of each, sorted.
  void BuildAuxLists();
  // Null until built and after Reset.
  const TCatAuxList* GetAuxSymbols() const { return auxLists_ ? &auxLists_->Symbols : nullptr; }
  const TCatAuxList* GetAuxProducers() const { return auxLists_ ? &auxLists_->Producers : nullptr; }
  const TCatAuxList* GetAuxTypes() const { return auxLists_ ? &auxLists_->Types : nullptr; }

  // ---- chain ----
  TCustomCat* GetLinkedCat() const { return linkedCat_; }
  void SetLinkedCat(TCustomCat* cat);
  TCustomCat* GetFirstInChain();
  TIndCat* GetIndCat() const { return indCat_; }

  // ---- look-ups (keys are trimmed; an empty key finds nothing) ----
  // The fast flag is kept for the callers; every look-up follows one rule
  // whatever it says (symbol look-ups ignore case, exact ones do not).
  virtual TCatItem* FindBySymbol(const std::string& symbol, bool fast = false);
  virtual TCatItem* FindBySymbolExact(const std::string& symbol, bool fast = false);
  virtual TCatItem* FindByDisplaySymbol(const std::string& symbol, bool fast = false);
  virtual TCatItem* FindByDisplaySymbolExact(const std::string& symbol, bool fast = false);
  virtual TCatItem* FindOtherByDisplaySymbol(const std::string& symbol, const TCatItem* excluded, bool fast = false);
  virtual TCatItem* FindByCRC32(int32_t crc);
  virtual TCatItem* FindById(int32_t id);
  virtual TCatItem* FindBySymbolAndPipe(const std::string& symbol, const std::string& pipe);
  // Own items, the linked catalogue, the indexed catalogue (adopted); no replacement resolution.
  TCatItem* FindFirstOfTyp(int32_t typ);
  TCatItem* FindDefaultItem(int32_t typ, bool fallBackToRecommended, bool includeHidden,
                            const std::string& producer = {});
  bool ItemExists(const std::string& symbol, bool fast = false) { return FindByDisplaySymbol(symbol, fast); }
  // 11 after filling the check result when another item has the symbol, else 0.
  int32_t CheckDuplicateSymbol(const std::string& symbol, const TCatItem* item);
  std::string GetTypCaption(int32_t typ) const;
  std::string GetTypHint(int32_t typ) const;
  // Of the item found by display symbol: its type image index (-1 for a
  // blank text or no item), its block picture (null), the item or its block
  // picture as a 64-bit lookup id (-1).
  int32_t GetTypImageIndexOf(const std::string& displaySymbol);
  TCatItem* GetBlockPictureOf(const std::string& displaySymbol);
  int64_t GetItemAsId(const std::string& displaySymbol);
  int64_t GetBlockPictureAsId(const std::string& displaySymbol);

  // A stub becomes a full item of this catalogue; other items stay as they are.
  TCatItem* AdoptFullItem(TCatItem* item);
  // A replacement marker (type 255) answers the item of its new symbol,
  // followed through chains of markers; a cycle or a missing target answers none.
  TCatItem* ResolveReplacement(TCatItem* item);

  void ItemSelChange(TCatItem* item, bool getData);
  bool GetDataFromControls(TCatItem* item, bool& modified, bool validateMode, bool showErrMsg);
  // The item form that OnGetFormEx gives for Item; false (Form null) without one.
  bool GetItemForm(TComponent* sender, TCatDisplayMode displayMode, TCustomCatItemForm0*& form, TCatItem* item);

  // Asks the rename window for the item's new symbol; on acceptance the item
  // is marked renamed, takes the symbol, and every item of the catalogue is
  // told. False when cancelled (nothing changes).
  bool RenameItemSymbol(TCatItem& item, const std::string& proposal);
  std::string MakeUniqueSymbol(const std::string& symbol, bool test);
  std::string MakeNumberedSymbol(const std::string& symbol);
  // The decision about storing NewItem (an edited or pasted item) beside
  // Existing (the item being edited, or null): pdRefuse .. pdReplacedInOther.
  // An item of another catalogue that NewItem replaces is detached from it,
  // not freed: project objects may still point at it.
  int32_t CheckPasteItem(TCatItem*& existing, const TCatItem& newItem, bool ask);

  // Every item gets this catalogue (SetCat), then ResolveLinks.
  virtual void Relink();
  // A new catalogue of this class with copies of the items.
  virtual std::unique_ptr<TCustomCat> CloneTo() const;

  // ---- files and streams ----
  // Full loads (current and 16-bit form). The catalogue is marked loaded in
  // any case; after an error that the per-record guard does not take it
  // keeps the items read so far (the collection's own loads give an empty
  // list), and with ShowError message 67122 names the file and the error.
  // The indexed catalogue loads its stubs through the collection's index
  // loads: a damaged record is skipped, any other error empties it.
  virtual void LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError);
  virtual void LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError);
  virtual void LoadFromStream(TObjectStream& s);
  virtual void StoreToStream(TObjectStream& s);
  virtual void StoreToStream16(TObjectStream& s);
  virtual void LoadFromStreamExt(TObjectStream& s);
  void StoreToStreamExt(TObjectStream& s);
  void StoreMaskedToStream(TObjectStream& s, uint32_t mask);
  // The 16-bit collection stream in place of the items.
  void ReadItems(TObjectStream& s);
  // Writes a catalogue file safely; false (after the error box) when it was not written.
  bool SaveToFile(const std::string& fileName, TFileVerInfo& info);

  // ---- what items and stubs ask ----
  void ItemDestroyed(const TCatItem* item);
  std::string ReadStubDescription(const TIndCatItem& stub);
  std::unique_ptr<TCatItem> ReadFullItem(const TIndCatItem& stub);

  enum class TKey { Symbol, SymbolExact, Display, DisplayExact, Crc, Id };
  struct TLookUp {
    TKey Key;
    std::string_view Text;  // trimmed, in the text the look-up was called with
    int32_t Number = 0;
    const TCatItem* Excluded = nullptr;
    const std::string* Pipe = nullptr;
    // The index key of Text (upper case) or of Number, formed once for the whole chain.
    TCatKeyIndex::TKey Index;
    // Set by every catalogue that answers: false when its index knows the
    // item is no replacement marker, so the item need not be asked.
    mutable bool MaybeMarker = true;
  };
  // A look-up of a text key (trimmed; Text is empty for a blank key; Text
  // refers into Text, which must outlive it) or of a number.
  static TLookUp TextKey(TKey kind, std::string_view text);
  // The part of Text a text key is formed of: without leading and trailing spaces.
  static std::string_view KeyText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
  }
  static TLookUp NumberKey(TKey kind, int32_t number);
  // Without resolution: the own items of every catalogue of the chain, in
  // chain order, then the indexed catalogues from the last of the chain to
  // this one's (a found stub is adopted by the catalogue it is indexed for).
  virtual TCatItem* FindRaw(const TLookUp& key);
  // FindByDisplaySymbol by a key the caller formed once with TextKey of
  // TKey::Display (of a text that is not blank) and keeps, with no item
  // excluded and no pipe symbol.
  virtual TCatItem* FindByDisplayKey(const TLookUp& key);

 protected:
  // A component this catalogue names went away.
  void Notification(TComponent* component) override;
  // The first own item that matches, in collection order.
  TCatItem* FindOwn(const TLookUp& key);
  TCatItem* Find(TKey kind, const std::string& text, bool resolve = true);
  // The item of Key, a replacement marker followed where the catalogue does.
  TCatItem* FindResolved(const TLookUp& key);
  // The indexed catalogue answers markers as they are.
  virtual bool FollowsReplacements() const { return true; }
  bool Matches(const TCatItem& item, const TLookUp& key) const;
  // Count: the number of own items, which the index must hold. A list that
  // changed past its notifications (items set to none) is indexed again.
  void EnsureIndex(int32_t count) {
    if (!indexValid_ || indexed_.size() != static_cast<size_t>(count)) BuildIndex(count);
  }
  // Reads the check words of a protected catalogue and tests them; true with
  // the block in Block when it must be read from memory (a decompressing stream).
  // With Body (S is its stream) the block is tested where it stands.
  bool CheckProtection(TObjectStream& s, std::string& block, int64_t& blockStart, TCatFileBody* body = nullptr);
  void WriteProtected(TObjectStream& s, const std::function<void(TObjectStream&)>& write);
  void LoadItemsFromStream(TObjectStream& s, TCatCollection::TRecordForm form, TCatFileBody* body = nullptr);

  // The empty collection of the items (made on first use and after Reset).
  static constexpr int32_t kItemsCapacity = 10;
  virtual std::unique_ptr<TCatCollection> CreateItems() const;

  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
  std::unique_ptr<TCatCollection> items_;
  TIndCat* indCat_ = nullptr;  // not owned
  bool is16Bit_ = false;
  bool notLoaded_ = true;

 private:
  int32_t tabImageIndex_ = -1;
  TImageList* images_ = nullptr;  // not owned
  bool dataProtected_ = false;
  bool sorted_ = true;
  bool modified_ = false;
  TCompare* compareObject_ = nullptr;                     // not owned
  TCustomCat* linkedCat_ = nullptr;                       // not owned
  TCustomCat* backLink_ = nullptr;                        // not owned
  TCatItem* currentItem_ = nullptr;                       // not owned
  const ICatTypeLookUp* itemsTypeLookUp_ = nullptr;       // not owned
  const TComponent* itemsTypeLookUpComponent_ = nullptr;  // the same lookup as a component, or null
  TCustomCat* picturesCat_ = nullptr;                     // not owned
  TCatDlg *editCatDlg_ = nullptr, *selectCatDlg_ = nullptr, *viewCatDlg_ = nullptr;  // not owned
  TCatManagerDlg* catManagerDlg_ = nullptr;                                          // not owned
  // The indexed catalogue when it holds more items than this one (it takes
  // this catalogue's pictures catalogue when it has none), else null.
  TCustomCat* LargerIndCat();
  // Sets Slot to Dialog keeping both sides of the link.
  void LinkDialog(TCatDlg*& slot, TCatDlg* dialog);
  void DialogGoing(const TComponent* dialog);
  std::vector<TComponent*> referrers_;  // not owned
  std::vector<TCatItem*> listed_;       // listed, owned elsewhere
  uint32_t clipboardCode_ = 0;
  struct TAuxLists {
    TCatAuxList Symbols, Producers, Types;
  };
  std::unique_ptr<TAuxLists> auxLists_;
  // Asks Query of every own item with progress; true when every answer was.
  bool CalcPass(const std::function<bool(TCatItem&)>& query);
  void TakeOwnership(TCatItem& item);
  // Items of this catalogue that a paste replaced; kept alive for the
  // project objects that may point at them.
  std::vector<std::unique_ptr<TCatItem>> detached_;
  // The own items by upper-case symbol, upper-case display symbol and
  // CRC-32: built whole by the first look-up, then kept current as items
  // join and leave the list and change their keys.
  struct TIndexedKeys {
    uint64_t Symbol = 0, Display = 0, Crc = 0;
    bool HasCrc = false;
  };
  uint64_t lookUpStamp_;
  bool indexValid_ = false;
  TCatKeyIndex bySymbol_, byDisplay_, byCrc_;
  // The hashes each item was indexed under: its keys may have changed since.
  std::unordered_map<const TCatItem*, TIndexedKeys> indexed_;
  // Before the whole list goes: the next look-up builds the index again.
  void DropIndex();
  void BuildIndex(int32_t count);
  void IndexItem(TCatItem& item);
  void UnindexItem(const TCatItem& item);
  // The indexed catalogues' part of FindRaw, from the end of the chain to this one.
  TCatItem* FindInIndCats(const TLookUp& key);
  void ItemChanged(TCatItem& item, TCatCollection::TItemChange change);
};

// The working catalogue of a module, backed by its indexed system catalogue.
class TCat : public TCustomCat {
  HQZ_CLASS(TCat)
 public:
  using TTabEditEvent = std::function<void(TComponent* owner)>;
  static void Publish(TPropertyTable& t);
  TTabEditEvent OnTabEdit;
  // The indexed catalogue takes over this catalogue's protection, id, images
  // (Images, ImageIndex, TabImageIndex), help, type lookup and pictures
  // catalogue, and its caption and hint where its own are empty.
  void SetIndCat(TIndCat* indCat);
  void SetDataProtected(bool on) override;
  // The kinds of new items the editing windows offer: each entry's id is a
  // class type id for NewCatItemClassTypeId (not owned; cleared when it goes).
  TCustomLookUp* GetItemsClassTypeLookUp() const { return itemsClassTypeLookUp_; }
  void SetItemsClassTypeLookUp(TCustomLookUp* lookUp);

 protected:
  void Notification(TComponent* component) override;

 private:
  void SyncIndCat();
  TCustomLookUp* itemsClassTypeLookUp_ = nullptr;  // not owned
};

// The indexed system catalogue: stubs read from its file.
class TIndCat : public TCustomCat {
  HQZ_CLASS(TIndCat)
 public:
  static void Publish(TPropertyTable& t);
  TIndCat();
  // Kept by the catalogue, so that it holds for every list a load or a
  // reset makes.
  bool GetKeepStreamOpen() const { return keepStreamOpen_; }
  void SetKeepStreamOpen(bool on);
  void LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) override;
  void LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) override;

 protected:
  bool FollowsReplacements() const override { return false; }

 private:
  bool keepStreamOpen_ = false;
  std::unique_ptr<TCatCollection> CreateItems() const override;
  void LoadIndex(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError, bool old);
};

// The recent-items cache: Cache holds at most kCachedItems full items, the
// most recently used last. A miss is read in full from IndCat, appended and
// linked to IndCat; the oldest item goes when the cache is full.
inline constexpr int32_t kCachedItems = 20;
bool FindCatItemCached(const std::string& symbol, TCat& cache, TIndCat* indCat, TCatItem*& item);

// A stored reference (the symbol, or the symbol, a TAB and the display symbol
// seen when it was stored) as the display symbol to show.
std::string CatSymbolToDisplaySymbol(const std::string& text, TCustomCat* cat);

// An unsigned 32-bit number as decimal text.
std::string IntToCatStr(uint32_t value);

}  // namespace hqz
