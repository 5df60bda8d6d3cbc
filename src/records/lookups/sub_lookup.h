#pragma once
// A sub-lookup (components named SLUp_...) shows a chosen part of another
// lookup, its parent: the parent's items whose ids, or whose positions, are
// in its subset, always in the parent's order. It holds no items of its own.
#include <cstdint>
#include <vector>

#include "core/collections/int_set.h"
#include "records/lookups/lookup.h"

namespace hqz {

enum TSubSetType : uint8_t { ss_IdSubset, ss_OrdSubset };

class TSubLookUp;

// The subset of a sub-lookup: item ids (the no-value id included) or item
// positions in the parent.
class TSubSetItems {
 public:
  TIntSet& SubSet() { return subSet_; }
  const TIntSet& SubSet() const { return subSet_; }

 private:
  TIntSet subSet_;
};

class TSubLookUp : public TCustomLookUp, public ILookUpClient {
  HQZ_CLASS(TSubLookUp)
 public:
  static void Publish(TPropertyTable& t);

  TSubLookUp() = default;
  // Leaves its parent's clients.
  ~TSubLookUp() override;

  TCustomLookUp* GetLookUp() const { return parent_; }
  // A new parent: leaves the old one, joins the new one and refreshes; given
  // itself it has no parent.
  void SetLookUp(TCustomLookUp* parent);
  TSubSetType GetSubSetType() const { return subSetType_; }
  // Converts the subset (positions to ids or back) through the parent, then
  // rebuilds the items without telling the clients. Without a parent the
  // subset is emptied.
  void SetSubSetType(TSubSetType type);
  TSubSetItems& ItemsSubSet() { return itemsSubSet_; }
  // Copies Set into the subset (when it is another set), then refreshes.
  void SetItemsSubSet(const TIntSet& set);
  TIntSet& GetSubSet() { return itemsSubSet_.SubSet(); }

  // Adds a value to the subset, then refreshes.
  void Include(int32_t value);
  // Takes a value out of the subset, then refreshes.
  void RemoveItemById(int32_t value) override;
  // Empties the subset (without refreshing).
  void Clear() override;
  // Whether the subset holds the value (an id or a position).
  bool HasId(int32_t value) const override;
  int32_t Count() const override { return static_cast<int32_t>(items_.size()); }
  TCustomLookUpItem* Items(int32_t index) const override;
  // With no width of its own, the parent's stored width (even 0).
  int32_t GetPictureWidth() const override;
  // With a negative height of its own, the parent's stored height.
  int32_t GetItemHeight(TCanvas& canvas) const override;
  // Lists the parent's items that the subset names, in the parent's order,
  // and drops from the subset what names no item (every id and position,
  // negative ones too); without a parent the subset is emptied.
  void UpdateItems() override;
  // The parent changed: refresh.
  void LookUpChanged(TCustomLookUp& lookUp) override;
  // An item leaves the parent: it is no longer listed (the subset keeps its
  // value until the next rebuild).
  void LookUpItemLeaving(TCustomLookUp& lookUp, const TCustomLookUpItem& item) override;

 protected:
  void Notification(TComponent* component) override;

 private:
  TCustomLookUp* parent_ = nullptr;  // not owned
  TSubSetType subSetType_ = ss_IdSubset;
  TSubSetItems itemsSubSet_;
  std::vector<TCustomLookUpItem*> items_;  // the parent's items, not owned
};

}  // namespace hqz
