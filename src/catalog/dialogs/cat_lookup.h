#pragma once
// A catalogue as a look-up for the field-bound controls: an entry list of
// symbols with their items (the user's selection, or the whole catalogue
// while it is empty), kept in step with the catalogue through its change
// stamp. A control drops the list down while it holds at most 48 entries
// and opens the catalogue's dialog beyond that.
//
// Entries whose item the catalogue lacks when they are checked leave the
// list but are kept and stored with it, so that a project opened while a
// catalogue lacks an item does not lose it; they come back when the
// catalogue has the item again.
//
// Its state in a look-up group stream (kind 1): the current text (string),
// a 32-bit count and the entries' texts (strings with a 16-bit length), the
// entries the catalogue lacks last.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/collections/int_set.h"
#include "records/lookups/lookup.h"
#include "records/lookups/pull_down_action.h"

namespace hqz {

class TCatLookUp;
class TCatManagerDlg;
class TSubLookUp;

// One catalogue item as a look-up item.
class TCatItemLookUpItem : public TCustomLookUpItem {
  HQZ_CLASS(TCatItemLookUpItem)
 public:
  // Presenter: the look-up that shows the item (not owned).
  void Present(TCustomLookUp* presenter, TCatItem* item);
  TCatItem* Item() const { return item_; }

  // Empty without item; a variable shows its symbol, " = " and its value;
  // an untyped item shows nothing while the untyped items are hidden;
  // other items show their display symbol.
  std::string GetCaption() const override;
  // "¤@", the catalogue's id, ".", the symbol, "¤!B", the display symbol
  // in bold, "!b", a line break and the description.
  std::string GetHint() const override;
  // The symbol's CRC-32 in a catalogue searched by CRC-32, else the extended type.
  int32_t GetId() const override;
  // The type's hint in a catalogue with a type look-up, else the display symbol.
  std::string GetIdStr() const override;
  int32_t GetImageIndex() const override;
  TItemPicture GetPicture() override;
  // The item's information window; false without item.
  bool ShowItemHelp(bool flag) override;

 private:
  bool Hidden() const;
  TCustomLookUp* presenter_ = nullptr;  // not owned
  TCatItem* item_ = nullptr;            // not owned
};

class TCatLookUp : public TCustomLookUp, public IPullDownCatLookUp {
  HQZ_CLASS(TCatLookUp)
 public:
  // Entries beyond which a control opens the dialog instead of the list.
  static constexpr int32_t kMaxDropDownEntries = 48;

  TCatLookUp();
  ~TCatLookUp() override;

  // Not owned; cleared when it goes. A new catalogue empties the entries.
  TCustomCat* GetCat() const { return cat_; }
  void SetCat(TCustomCat* cat);
  // The dialog that edits the entry list (not owned; cleared when it goes);
  // the base's AddEditItem follows whether one is set.
  TCatManagerDlg* GetCatManagerDlg() const { return catManagerDlg_; }
  void SetCatManagerDlg(TCatManagerDlg* dialog);
  TCatDisplayMode CatDisplayMode = cdmSelectItem;
  // The text of the current choice.
  std::string CurrentText;

  TCustomLookUp* GetSubLookUp() const override;
  // Only a TSubLookUp is taken; anything else clears it.
  void SetSubLookUp(TCustomLookUp* subLookUp) override;
  uint32_t GetGroupKind() const override { return 1; }
  // Checked first when stale. With a manager dialog the entries; otherwise
  // the entries, or while there are none the catalogue's own items.
  int32_t Count() const override;
  // The shared item presenting entry Index, or without entries item Index
  // of the catalogue's chain; null beyond.
  TCustomLookUpItem* Items(int32_t index) const override;
  void Clear() override;
  void LoadFromGroupStream(TObjectStream& stream) override;
  void StoreToGroupStream(TObjectStream& stream) const override;
  // Stamp reset, then the base's refresh.
  void Refresh() override;
  void EditItems(TStreamableObject* sender, const TSetTextEvent& onSetText, const std::string& editText = {},
                 const std::string& ownerText = {}) override;
  void SetLastChosenText(const std::string& caption) override { CurrentText = caption; }

  // The entries: every visible item of the chain whose type the
  // sub-lookup lists (every item without a sub-lookup), by symbol.
  void FillItems();
  // Every entry looked up by display symbol: found ones take the item, the
  // others are set aside (and kept); the clients are told.
  void Revalidate();
  // The catalogue changed after the entries were checked.
  bool IsStale() const { return cat_ && cat_->ChangeStamp > stamp_; }
  // 0 when Reset, else the data version.
  void SetStamp(bool reset);
  // The type of the item of the current text; -1 for a blank text, no
  // catalogue or no such item.
  int32_t GetCurrentTyp() const;
  // The item joins the entries by display symbol (ordinal order) unless an
  // entry has it already; false when it had.
  bool AddEntry(TCatItem& item);
  const TCatAuxList& Entries() const { return entries_; }
  // The entries the catalogue lacked when last checked.
  const std::vector<std::string>& MissingEntries() const { return missing_; }
  // A variables catalogue or a manager dialog edits the list.
  bool HasOwnEditor() const;

  // A control opens the list (PullDown: its button; PopUp: the list key).
  // Up to 48 entries the drop-down list under Control (PopUp opens
  // AddEditItem when there are no entries at all); beyond that the
  // variables window, the select dialog (select and view modes) or the
  // edit dialog on the current text. A choice goes to OnSetText. False
  // without a catalogue, or when the caller is to drop down its own list
  // (the drop-down case without a control).
  bool PullDown(void* control, const TSetTextEvent& onSetText) override;
  bool PopUp(void* control, const TSetTextEvent& onSetText) override;
  // The variables window, the manager dialog (the look-up's, else the
  // catalogue's) on the entries, else the select or edit dialog on
  // CurrentText; then the base's refresh, except for a pop-up's own look-up.
  void AddEditItem(TComponent* owner, const std::string& currentText, const TSetTextEvent& onSetText);

  // ---- IPullDownCatLookUp ----
  std::string LastChosenText() const override { return CurrentText; }
  int32_t CurrentItemType() const override { return GetCurrentTyp(); }
  std::optional<int32_t> ItemTypeBySymbol(const std::string& symbol) const override;

 protected:
  void Notification(TComponent* component) override;

 private:
  void OpenDialog(const std::string& currentText, const TSetTextEvent& onSetText);
  // False when the drop-down is left to the caller (no control, no windows).
  bool OpenList(void* control, const TSetTextEvent& onSetText);
  const TIntSet* SubLookUpTypes() const;

  TCustomCat* cat_ = nullptr;                // not owned
  TCatManagerDlg* catManagerDlg_ = nullptr;  // not owned
  TCatAuxList entries_;
  TIntSet itemTypes_;
  TSubLookUp* subLookUp_ = nullptr;  // not owned
  std::unique_ptr<TCatItemLookUpItem> shown_;
  uint32_t stamp_ = 0;
  std::vector<std::string> missing_;
};

}  // namespace hqz
