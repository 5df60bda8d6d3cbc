#pragma once
// The lookups of the radiator catalogue module: the radiator types (which
// the catalogues ask for the captions of item types) and the radiator
// selections, lists of catalogue items the user chose, narrowed to type
// groups and stored with the project as members of a lookup group.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

struct TCatManagerDlg;
class TLookUpItem;

// A list of catalogue items chosen by the user, by display symbol, with the
// items attached: only items whose type the sub-lookup lists may be chosen.
// Its state in a lookup group stream (kind 1) is the current text, a 32-bit
// count and the entries' texts; entries whose item the catalogue no longer
// has are dropped whenever the catalogue changed since the list was checked.
class TRadSelectionLookUp : public TCustomLookUp {
  HQZ_CLASS(TRadSelectionLookUp)
 public:
  static constexpr uint32_t kGroupKind = 1;

  TRadSelectionLookUp();
  ~TRadSelectionLookUp() override;

  // The catalogue of the items (not owned; cleared when it goes).
  TCustomCat* GetCat() const { return cat_; }
  void SetCat(TCustomCat* cat);
  // The manager dialog that edits the list (not owned).
  const TCatManagerDlg* CatManagerDlg = nullptr;
  // The text of the current choice.
  std::string CurrentText;

  TCustomLookUp* GetSubLookUp() const override { return subLookUp_; }
  // Only a TSubLookUp is taken; anything else clears it.
  void SetSubLookUp(TCustomLookUp* subLookUp) override;
  uint32_t GetGroupKind() const override { return kGroupKind; }
  // The entries (checked against the catalogue first when it changed).
  int32_t Count() const override;
  // The shared item presenting entry Index; null outside the entries.
  TCustomLookUpItem* Items(int32_t index) const override;
  void Clear() override;
  void LoadFromGroupStream(TObjectStream& stream) override;
  void StoreToGroupStream(TObjectStream& stream) const override;

  // The entries: display symbols with their items.
  const TCatAuxList& Entries() const { return entries_; }
  // Every entry looked up by display symbol: found ones take the item; the
  // others leave the list but are kept and stored with it, so that a
  // project opened while the catalogue lacks them does not lose them (they
  // come back when the catalogue has them again); the clients are told.
  void Revalidate();
  // The item joins the list by display symbol (ordinal order), unless an
  // entry has it already.
  bool AddEntry(TCatItem& item);

 protected:
  void Notification(TComponent* component) override;

 private:
  bool IsStale() const { return cat_ && cat_->ChangeStamp > stamp_; }
  TCustomCat* cat_ = nullptr;        // not owned
  TSubLookUp* subLookUp_ = nullptr;  // not owned
  TCatAuxList entries_;
  std::vector<std::string> unresolved_;  // entries the catalogue does not know now
  uint32_t stamp_ = 0;
  std::unique_ptr<TLookUpItem> shown_;
};

}  // namespace hqz
