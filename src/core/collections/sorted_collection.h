#pragma once
// Collections that keep their items ordered by a comparison of keys, find them
// by binary search and either refuse or keep duplicates.
#include <cstdint>
#include <functional>
#include <string>

#include "core/collections/object_collection.h"

namespace hqz {

class TCompare;

class TCustomSortedCollection : public TObjectCollection {
  HQZ_CLASS(TCustomSortedCollection)
 public:
  using TObjectCollection::TObjectCollection;

  // Equal keys allowed.
  bool Duplicates = false;
  // Insertion order kept and searches linear.
  bool NotSorted = false;

  // The key of an item: the item itself in the base.
  virtual const TStreamableObject* KeyOf(const TStreamableObject* item) const { return item; }
  // <0 when Key1 sorts before Key2, 0 when equal, >0 after; -1 in the base.
  virtual int32_t Compare(const TStreamableObject* /*key1*/, const TStreamableObject* /*key2*/) const { return -1; }

  // Sorted: binary search; Index is the first equal item with Duplicates, the
  // equal item without, the insertion point when none is equal. Not sorted:
  // the first equal item, or -1.
  bool Search(const TStreamableObject* key, int32_t& index) const override;
  // Sorted: the index after the last item whose key equals Key (the
  // insertion point when none is equal), by binary search whatever
  // Duplicates is: where an item goes to follow the equal ones, as a reader
  // keeping the stored order of equal items places it.
  int32_t SearchAfterEqual(const TStreamableObject* key) const;
  // The index of the first item with Item's key, -1 when none.
  int32_t IndexOfKey(const TStreamableObject* item) const;
  int32_t LastIndexOfKey(const TStreamableObject* item) const;
  bool HasDuplicates() const;
  // The first item whose key occurs more than once, or null.
  TStreamableObject* FirstDuplicate() const;

  // In order (an equal item under Duplicates before the equal ones); -1 when
  // an equal item exists and Duplicates is off, and the item is freed. The
  // object itself once more raises EListError (it stays listed once).
  int32_t Insert(std::unique_ptr<TStreamableObject> item) override;

  // The equal items that the last load freed because Duplicates was off
  // (Modified is then left set: the collection differs from what was read).
  int32_t DroppedOnLoad() const { return droppedOnLoad_; }

  // Switching duplicates off frees all but the first of equal items.
  void SetDuplicates(bool value);
  void SetSorted(bool value);
  // Sorts the items anew (switches NotSorted off).
  void Resort();

  void Load(TObjectStream& stream) override;
  void LoadXML(TObjectXMLStream& stream) override;
  void Load16(TObjectStream& stream) override;
  void LoadExt(TObjectStream& stream) override;
  void Store(TObjectStream& stream) const override;
  void StoreXML(TObjectXMLStream& stream) const override;
  void Store16(TObjectStream& stream) const override;
  void StoreExt(TObjectStream& stream) const override;
  // Under a class id shared with the plain collection (150, which a reader
  // builds) the plain form alone, without the options, so that what follows
  // reads in place; under an id of its own the form with the options.
  void StoreTagged(TObjectStream& stream, TStoreForm form) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // Orders the items by key unless NotSorted, equal items in their present
  // order; while Duplicates is off an item equal to one before it is freed.
  // Gives the number freed.
  int32_t SortItems();
  // Runs Load, which reads the items in their stored order and the options,
  // then orders what was read.
  void LoadInKeyOrder(const std::function<void()>& load);
  void LoadSorted(TObjectStream& stream, TStoreForm form);
  // The items in Form, then Duplicates and NotSorted.
  void StoreSorted(TObjectStream& stream, TStoreForm form) const;

 private:
  // Set while loading or copying: Insert appends.
  bool keepOrder_ = false;
  int32_t droppedOnLoad_ = 0;
};

// Ordered by a TCompare comparer; -1 for every pair while none is set.
class TCompareObjectSortedCollection : public TCustomSortedCollection {
  HQZ_CLASS(TCompareObjectSortedCollection)
 public:
  using TCustomSortedCollection::TCustomSortedCollection;
  // Not owned.
  TCompare* CompareObject = nullptr;
  // Sets the comparer and sorts anew when it is not null.
  void SetCompareObject(TCompare* compare);
  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// Ordered by an event; -1 for every pair while none is set.
class TCompareEventSortedCollection : public TCustomSortedCollection {
  HQZ_CLASS(TCompareEventSortedCollection)
 public:
  using TCompareEvent = std::function<int32_t(const TStreamableObject* item1, const TStreamableObject* item2)>;
  static void Publish(TPropertyTable& t);
  using TCustomSortedCollection::TCustomSortedCollection;
  TCompareEvent OnCompare;
  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// The search key of symbol collections.
class TSymbolLinesItem : public TLinesItem {
  HQZ_CLASS(TSymbolLinesItem)
 public:
  std::string Symbol;
  uint32_t CRC = 0;
  std::string GetSymbol() const override { return Symbol; }
  int32_t GetSymbolCRC() const override { return static_cast<int32_t>(CRC); }
};

// Ordered by the items' Symbol (case-sensitive, so users keep symbols in
// upper case) or, with ByCRC, by their symbol CRC-32 as unsigned numbers.
class TCustomSortedBySymbolCollection : public TCustomSortedCollection {
  HQZ_CLASS(TCustomSortedBySymbolCollection)
 public:
  explicit TCustomSortedBySymbolCollection(int32_t limit = 0, int32_t delta = 0, bool byCRC = false)
      : TCustomSortedCollection(limit, delta), ByCRC(byCRC) {}
  bool ByCRC;

  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
  // Switch the comparison to the key first; the items must be ordered by it.
  TStreamableObject* FindBySymbol(const std::string& text);
  TStreamableObject* FindByCRC(uint32_t value);
  // Re-reads in place the items of a directory-form stream (StoreWithOffsets)
  // whose key and class id match: each entry holds its end offset, the class
  // id and the item's data, which begins with its CRC (ByCRC) or Symbol.
  void ReloadItems(TObjectStream& stream, bool byCRC);
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// A set of references, the higher address first.
class TSortPtrCollection : public TCustomSortedCollection {
  HQZ_CLASS(TSortPtrCollection)
 public:
  using TCustomSortedCollection::TCustomSortedCollection;
  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
};

}  // namespace hqz
