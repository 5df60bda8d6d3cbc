#pragma once
// The lookup that owns its items: TLookUpItems keeps them in the order they
// were added or sorted by one of their texts or ids, and TLookUp0 searches
// them by binary search when the list is sorted by what is searched for.
// TLookUp publishes the lot. Items are built in code by the module that owns
// the lookup.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/collections/sorted_collection.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TLookUp0;

enum TLookUpSortMethod : uint8_t { lsNoSort, lsSortById, lsSortByIdStr, lsSortByCaption, lsSortByHint };

// The owning list of a lookup's items; ties every item it holds to the lookup.
class TLookUpItemsCollection : public TCustomSortedCollection {
  HQZ_CLASS(TLookUpItemsCollection)
 public:
  TLookUpItemsCollection() : TLookUpItemsCollection(nullptr) {}
  explicit TLookUpItemsCollection(TLookUp0* owner);
  TLookUpSortMethod Method = lsNoSort;
  // Ids signed; texts by the locale order with case (hints: the effective hint).
  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
  void Notify(TStreamableObject* item, bool removed) override;

 private:
  TLookUp0* owner_;  // not owned
};

class TLookUpItems {
 public:
  explicit TLookUpItems(TLookUp0& owner);
  // Detaches and frees every item.
  ~TLookUpItems();
  TLookUpItems(const TLookUpItems&) = delete;
  TLookUpItems& operator=(const TLookUpItems&) = delete;

  // Appends, or inserts at the sorted place while sorted; the item.
  TCustomLookUpItem* Add(std::unique_ptr<TCustomLookUpItem> item);
  TCustomLookUpItem* Insert(int32_t index, std::unique_ptr<TCustomLookUpItem> item);
  // Frees the item at Index (EListError outside the list).
  void Delete(int32_t index);
  // Takes the item out without freeing it; null when it is not in the list.
  std::unique_ptr<TCustomLookUpItem> Remove(TCustomLookUpItem* item);
  void Clear();
  int32_t Count() const { return list_.Count(); }
  // EListError outside the list.
  TCustomLookUpItem* Item(int32_t index) const;
  TLookUpSortMethod SortMethod() const { return list_.Method; }
  // A new method re-sorts the list (lsNoSort keeps the present order).
  void SetSortMethod(TLookUpSortMethod method);
  // Binary search for Key's value of the sort method; -1 when none is equal.
  int32_t SortedIndexOf(const TCustomLookUpItem& key) const;

 private:
  void Changed();

  TLookUp0& owner_;
  TLookUpItemsCollection list_;
};

class TLookUp0 : public TCustomLookUp {
  HQZ_CLASS(TLookUp0)
 public:
  TLookUp0();
  ~TLookUp0() override;

  TLookUpItems& GetItemList() { return *items_; }
  const TLookUpItems& GetItemList() const { return *items_; }
  // Not owned: whoever sets the image list keeps it alive as long as the lookup.
  const TImageList* GetImages() const override { return images_; }
  void SetImages(const TImageList* images) override { images_ = images; }
  int32_t Count() const override { return items_->Count(); }
  TCustomLookUpItem* Items(int32_t index) const override;
  // Frees the items and notifies the clients.
  void Clear() override;
  void RemoveItem(TCustomLookUpItem* item) override;
  void RemoveItemById(int32_t id) override;
  // Binary searches while the list is sorted by the searched value; a binary
  // search by caption compares with case.
  int32_t IndexOfCaption(std::string_view text) const override;
  int32_t IndexOfHint(std::string_view text) const override;
  int32_t IndexOfIdStr(std::string_view text) const override;
  int32_t IndexOfId(int32_t id) const override;
  // Frees the item at Index when Index is not negative.
  void DeleteItem(int32_t index);

  TLookUpSortMethod GetRuntimeSortMethod() const { return items_->SortMethod(); }
  void SetRuntimeSortMethod(TLookUpSortMethod method) { items_->SetSortMethod(method); }

 private:
  std::unique_ptr<TLookUpItems> items_;
  const TImageList* images_ = nullptr;  // not owned
};

class TLookUp : public TLookUp0 {
  HQZ_CLASS(TLookUp)
 public:
  static void Publish(TPropertyTable& t);
};

}  // namespace hqz
