#pragma once
// The owning, streamable list of the program: every list of persistent objects
// is a TObjectCollection or a descendant. It owns its items, grows by a fixed
// rule, writes itself and its items in every stream form, drops empty items
// before saving and acts as a line source by asking its items. It is itself
// an item, so collections nest.
//
// Ownership: the collection owns its items. Insert, Add, AtInsert, Push,
// AtPut and AtReplace take the item over as a std::unique_ptr; an item they
// refuse (a sorted collection's equal key) and an item of a call that raises
// are freed, so nothing stays with the caller. Take hands an item back; every
// other removing operation frees (SetCount shrinking, ReleaseContents
// included). At, Top and the iterators give plain pointers that do not own.
// FreeItem is the one place where an item is freed (the destructor frees the
// remaining items through the base FreeItem). A list of items owned elsewhere
// is a TItemRefs, never a collection.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/base/exception.h"
#include "core/objects/lines_item.h"

namespace hqz {

class TXMLNode;

class TObjectCollection : public TLinesItem {
  HQZ_CLASS(TObjectCollection)
 public:
  // The largest Count and Limit.
  static constexpr int32_t kMaxListSize = 134217727;

  using TItemTest = std::function<bool(TStreamableObject* item)>;
  using TItemAction = std::function<void(TStreamableObject* item)>;
  // (Sender, Cancel, Percent): set Cancel to ask a process to stop.
  using TProgressEvent = std::function<void(const TObjectCollection& sender, bool& cancel, double percent)>;

  static void Publish(TPropertyTable& t);

  // An empty collection with capacity Limit. Delta is kept but not used:
  // growth follows the fixed rule of Grow.
  explicit TObjectCollection(int32_t limit = 0, int32_t delta = 0);
  ~TObjectCollection() override;

  int32_t Delta = 0;
  // Set by every change of the item list, cleared after loading.
  bool Modified = false;
  // Called while the collection is read, written or processed.
  TProgressEvent OnProgress;

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  int32_t Limit() const { return limit_; }

  // ---- access ----
  // Raise "List index out of bounds (%d)" outside 0..Count-1. Inline: the
  // loops over a list ask it for every item.
  TStreamableObject* At(int32_t index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
  }
  TStreamableObject* GetItem(int32_t index) const { return At(index); }
  // The last item, or null.
  TStreamableObject* Top() const;
  // The index of the reference, -1 when absent.
  virtual int32_t IndexOf(const TStreamableObject* item) const;

  // ---- adding ----
  // Appends (sorted collections insert in order); the index, or -1 when
  // refused (the item is then freed).
  virtual int32_t Insert(std::unique_ptr<TStreamableObject> item);
  // Inserts; the item as stored, or null when refused.
  TStreamableObject* Add(std::unique_ptr<TStreamableObject> item);
  template <class T>
  T* Add(std::unique_ptr<T> item) {
    return dynamic_cast<T*>(Add(std::unique_ptr<TStreamableObject>(std::move(item))));
  }
  // A null item raises ECollectionError -1; an index at or beyond Count appends.
  int32_t AtInsert(int32_t index, std::unique_ptr<TStreamableObject> item);
  void Push(std::unique_ptr<TStreamableObject> item);

  // ---- replacing ----
  // Stores Item in place of the old item and hands the old one back.
  std::unique_ptr<TStreamableObject> AtPut(int32_t index, std::unique_ptr<TStreamableObject> item);
  // Frees the old item and stores Item.
  void AtReplace(int32_t index, std::unique_ptr<TStreamableObject> item);

  // ---- removing ----
  // Takes the item at Index out of the list and hands it over.
  [[nodiscard]] std::unique_ptr<TStreamableObject> Take(int32_t index);
  void AtFree(int32_t index);
  // Frees the item when it is in the list; nothing otherwise.
  void FreeItemObject(const TStreamableObject* item);
  void FreeAll();
  // As FreeAll, going on when freeing one item raises.
  void FreeAllSafely();

  // ---- moving and capacity ----
  void MoveItem(int32_t from, int32_t to);
  void MoveItems(int32_t from, int32_t count, int32_t to);
  void SetLimit(int32_t newLimit);
  // Growing fills with null; shrinking frees the items from the end.
  void SetCount(int32_t newCount);

  // ---- iterators ----
  // The items in order, as plain pointers that do not own; the list must not
  // change while they are walked.
  std::vector<TStreamableObject*>::const_iterator begin() const { return items_.begin(); }
  std::vector<TStreamableObject*>::const_iterator end() const { return items_.end(); }
  TStreamableObject* FirstThat(const TItemTest& test) const;
  TStreamableObject* LastThat(const TItemTest& test) const;
  void ForEach(const TItemAction& action) const;

  // The item holding the 0-based Line of the line source, with First the
  // index of its first line; null when Line is beyond the last line.
  TLinesItem* FindLine(int32_t line, int32_t& first) const;
  // Under the wait cursor, calls ProcessAll on every item in order, reporting
  // progress after each and stopping when Progress says so; reports 100 at the end.
  void ProcessAll(TProcessArgs& args) override;
  // The directory form of catalogue files: before each item the offset of its end.
  void StoreWithOffsets(TObjectStream& stream) const;

  // ---- virtual operations of the collection ----
  // Frees an item that has left the list.
  virtual void FreeItem(std::unique_ptr<TStreamableObject> item) { item.reset(); }
  // Raises Limit by the growth rule.
  virtual void Grow();
  // Called after an item entered (Removed false) or left (true) the list.
  virtual void Notify(TStreamableObject* /*item*/, bool /*removed*/) {}
  // Called on every item before it is stored; the collection keeps what it returns.
  virtual std::unique_ptr<TStreamableObject> PrepareItem(std::unique_ptr<TStreamableObject> item) { return item; }
  virtual std::unique_ptr<TStreamableObject> GetItem(TObjectStream& stream);
  virtual std::unique_ptr<TStreamableObject> GetItemXML(TObjectXMLStream& stream);
  virtual std::unique_ptr<TStreamableObject> GetItemExt(TObjectStream& stream);
  virtual std::unique_ptr<TStreamableObject> GetItem16(TObjectStream& stream);
  virtual void PutItem(TObjectStream& stream, const TStreamableObject& item) const;
  virtual void PutItemXML(TObjectXMLStream& stream, const TStreamableObject& item) const;
  virtual void PutItem16(TObjectStream& stream, const TStreamableObject& item) const;
  virtual void PutItemExt(TObjectStream& stream, const TStreamableObject& item) const;
  // Called after every change of the item list.
  virtual void Changed() {}
  // Reports progress to OnProgress (thinned for large lists); false means
  // stop. Inline: a list read or written reports after every item, and most
  // have no listener.
  bool Progress(double percent) const { return !OnProgress || ReportProgress(percent); }
  // Raises EListError with Fmt formatted with Value.
  virtual void ListError(std::string_view fmt, int64_t value) const;
  // AssignId on every item whose Symbol is empty.
  virtual void AssignMissingIds(int32_t& counter);

  // ---- stream forms ----
  void Load(TObjectStream& stream) override;
  void LoadXML(TObjectXMLStream& stream) override;
  void Load16(TObjectStream& stream) override;
  void LoadExt(TObjectStream& stream) override;
  void Store(TObjectStream& stream) const override;
  void StoreXML(TObjectXMLStream& stream) const override;
  void Store16(TObjectStream& stream) const override;
  void StoreExt(TObjectStream& stream) const override;

  // ---- emptiness and copy ----
  void RemoveEmptyItems() override;
  void RemoveEmptyTail() override;
  bool IsEmpty() const override;
  void Pack() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // ---- the collection as a lines item ----
  int32_t GetLineCount() const override;
  void GetLineText(int32_t line, std::string& text) const override;
  int32_t GetLineKind(int32_t line) const override;
  void NotifyModified() override;
  void NotifyChanged() override;
  void AssignId(int32_t& counter) override;
  void AssignHashedId(int32_t& counter) override;
  void AssignNumber(int32_t& counter) override;
  // Frees every item, then Count 0 and Limit 0.
  void ReleaseContents() override;

 protected:
  // Stores Item at Index (0..Count): grows when full, prepares, stores and notifies.
  void StoreItem(int32_t index, std::unique_ptr<TStreamableObject> item);
  // Takes the item at Index out of the list and notifies; the caller owns it.
  std::unique_ptr<TStreamableObject> TakeItem(int32_t index);
  // An item handed over that the list holds already at Index (its pointer was
  // owned twice): the list keeps it, and the call raises EListError.
  [[noreturn]] void RefuseHeldItem(std::unique_ptr<TStreamableObject>& item, int32_t index) const;
  void CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count()) RaiseIndexError(index);
  }
  // ListError with the index message; raises when an override returns.
  [[noreturn]] void RaiseIndexError(int32_t index) const;
  void LoadForm(TObjectStream& stream, TStoreForm form);
  void StoreForm(TObjectStream& stream, TStoreForm form) const;
  // The element holding the items: appended under Current, items written.
  TXMLNode StoreXMLItems(TObjectXMLStream& stream) const;
  // Reads the items of the collection element at Current; gives that element.
  TXMLNode LoadXMLItems(TObjectXMLStream& stream);
  // Moves Current past the collection element; clears Modified, calls Changed.
  void FinishLoadXML(TObjectXMLStream& stream, const TXMLNode& element);
  // Frees Dest's items, sets its Limit and inserts copies of the items.
  void CopyItemsTo(TObjectCollection& dest) const;

  // Takes every item out of the array, to be freed or placed again.
  std::vector<std::unique_ptr<TStreamableObject>> TakeAllItems();

  // The items, owned: a plain array of pointers, so that an insert or a
  // removal shifts pointers only. Each is freed through FreeItem or by the
  // destructor, and a pointer is stored only once its unique_ptr let go.
  std::vector<TStreamableObject*> items_;

 private:
  bool ReportProgress(double percent) const;

  int32_t limit_ = 0;
};

// The program-wide scratch list (CoreGlobals().SharedScratchCollection),
// created at start-up or on first use.
TObjectCollection& ScratchCollection();

// Action on each item of class T (or one derived from it), in order. The
// count and the item are read again after every item: an action may make
// the list grow or reorder.
template <class T, class F>
void ForEachOf(const TObjectCollection& list, F&& action) {
  for (int32_t i = 0; i < list.Count(); ++i)
    if (T* item = ClassCast<T>(list.begin()[i])) action(*item);
}

}  // namespace hqz
