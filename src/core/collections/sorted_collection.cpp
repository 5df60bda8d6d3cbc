/*
 * Keeps owned items in key order by binary search, with KeyOf and Compare as the hooks through
 * which a descendant sets the order. Search and SearchAfterEqual find the two ends of a run of
 * equal keys, and Insert, SortItems and the lookups build on them. Binary search relies on the
 * items being ordered by the rule Compare applies now, so a changed rule calls for Resort. Loading
 * and copying set keepOrder_, which makes Insert append without comparing; a load then sorts once,
 * while a copy takes over the order of its source.
 */
#include "core/collections/sorted_collection.h"

#include <algorithm>

#include "core/collections/comparer.h"
#include "core/stream/object_stream.h"
#include "core/stream/xml_stream.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// Appends the items in the order they come (loading, copying) for the life of the object.
class TKeepOrder {
 public:
  // The flag must outlive this object. The destructor sets it to false instead of restoring an
  // earlier value, so two of these on one flag must not overlap. As a destructor, it also ends
  // append mode when a load or copy raises.
  explicit TKeepOrder(bool& keepOrder) : keepOrder_(keepOrder) { keepOrder = true; }
  ~TKeepOrder() { keepOrder_ = false; }
  // A copy would clear the flag when it is destroyed, while the first object still counts on it.
  TKeepOrder(const TKeepOrder&) = delete;
  TKeepOrder& operator=(const TKeepOrder&) = delete;

 private:
  bool& keepOrder_;
};

}  // namespace

HQZ_DEFINE_CLASS(TCustomSortedCollection, TObjectCollection)
HQZ_DEFINE_CLASS(TCompareObjectSortedCollection, TCustomSortedCollection, .Code = 250)
HQZ_DEFINE_CLASS(TCompareEventSortedCollection, TCustomSortedCollection, .Code = 251)
HQZ_DEFINE_CLASS(TSymbolLinesItem, TLinesItem)
HQZ_DEFINE_CLASS(TCustomSortedBySymbolCollection, TCustomSortedCollection)
HQZ_DEFINE_CLASS(TSortPtrCollection, TCustomSortedCollection)

// ---- search ----

bool TCustomSortedCollection::Search(const TStreamableObject* key, int32_t& index) const {
  // Without an order every key is compared from the front. A miss gives -1 here, not an insertion
  // point as in the sorted case, so callers must look at the result before using index.
  if (NotSorted) {
    for (int32_t i = 0; i < Count(); ++i)
      if (Compare(KeyOf(items_[static_cast<size_t>(i)]), key) == 0) {
        index = i;
        return true;
      }
    index = -1;
    return false;
  }
  bool found = false;
  int32_t lo = 0, hi = Count() - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    // The held item's key is always the first argument, so a negative result means the item lies
    // before the searched key. A Compare that gives -1 for every pair drives lo to Count: nothing
    // is found and the insertion point is the end.
    const int32_t c = Compare(KeyOf(items_[static_cast<size_t>(mid)]), key);
    if (c < 0) {
      lo = mid + 1;
    } else {
      // An equal item also moves hi down, so the search goes on to the left for the first one.
      // With keys 10, 20, 20, 30 and Duplicates on, searching 20 hits mid 1, sets hi to 0, passes
      // 10 at mid 0 and ends with lo at 1.
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // Without Duplicates one hit is enough: hi is now mid - 1, so setting lo to mid ends the
        // loop and leaves index on the equal item.
        if (!Duplicates) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

int32_t TCustomSortedCollection::SearchAfterEqual(const TStreamableObject* key) const {
  int32_t lo = 0, hi = Count() - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    // Equal keys count as lying before the target, which pushes lo past the whole run. Keys 10,
    // 20, 20, 30 searched for 20 give 3; searched for 25 they give 3 as well, the plain insertion
    // point.
    if (Compare(KeyOf(items_[static_cast<size_t>(mid)]), key) <= 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return lo;
}

int32_t TCustomSortedCollection::IndexOfKey(const TStreamableObject* item) const {
  int32_t index = -1;
  return Search(KeyOf(item), index) ? index : -1;
}

int32_t TCustomSortedCollection::LastIndexOfKey(const TStreamableObject* item) const {
  const TStreamableObject* key = KeyOf(item);
  int32_t index = -1;
  if (!Search(key, index)) return -1;
  if (!Duplicates) return index;
  // The run ends just before the index SearchAfterEqual gives: for key 20 in 10, 20, 20, 30 that
  // is 3 - 1 = 2.
  if (!NotSorted) return SearchAfterEqual(key) - 1;
  while (index + 1 < Count() && Compare(KeyOf(items_[static_cast<size_t>(index) + 1]), key) == 0) ++index;
  return index;
}

TStreamableObject* TCustomSortedCollection::FirstDuplicate() const {
  for (TStreamableObject* item : items_)
    if (IndexOfKey(item) != LastIndexOfKey(item)) return item;
  return nullptr;
}

bool TCustomSortedCollection::HasDuplicates() const { return FirstDuplicate() != nullptr; }

// ---- insertion and order ----

int32_t TCustomSortedCollection::Insert(std::unique_ptr<TStreamableObject> item) {
  // Count stays the index when appending. In a sorted list Search replaces it, on a miss too, when
  // the second condition is false but index already holds the insertion point. A new 20 for keys
  // 10, 20, 20, 30 under Duplicates gets index 1, before the equal items.
  int32_t index = Count();
  bool take = true;
  if (keepOrder_) {
    // appended as it comes: the items are new, and the order is settled afterwards
  } else if (NotSorted) {
    // Keys are not compared in this branch, so an equal key is accepted even with Duplicates off;
    // what is refused is the same object a second time.
    if (const int32_t held = IndexOf(item.get()); held >= 0) RefuseHeldItem(item, held);
  } else if (Search(KeyOf(item.get()), index)) {
    // Held already, the item is one of the equal items: their references are
    // compared, which costs no key comparison.
    const auto first = items_.begin() + index, last = items_.begin() + SearchAfterEqual(KeyOf(item.get()));
    if (const auto held = std::find(first, last, item.get()); held != last)
      RefuseHeldItem(item, static_cast<int32_t>(held - items_.begin()));
    take = Duplicates;
  }
  if (take)
    StoreItem(index, std::move(item));
  else
    FreeItem(std::move(item));
  Modified = true;
  Changed();
  return take ? index : -1;
}

int32_t TCustomSortedCollection::SortItems() {
  if (NotSorted) return 0;
  // An insertion sort into the emptied array, with the place found by binary search. Keys 30, 10,
  // 20, 10 without Duplicates grow as 30; 10, 30; 10, 20, 30; the last 10 finds an equal item
  // before its place and is freed, so the result is 1.
  auto old = TakeAllItems();
  int32_t freed = 0;
  size_t next = 0;
  try {
    for (; next < old.size(); ++next) {
      // After the last equal item, so that equal items keep their order.
      const TStreamableObject* key = KeyOf(old[next].get());
      const int32_t lo = SearchAfterEqual(key);
      if (!Duplicates && lo > 0 && Compare(KeyOf(items_[static_cast<size_t>(lo) - 1]), key) == 0) {
        // Moving the item out first leaves old[next] empty, so if Notify or FreeItem raises, the
        // handler below skips this entry instead of putting it back.
        std::unique_ptr<TStreamableObject> item = std::move(old[next]);
        if (item) Notify(item.get(), true);
        FreeItem(std::move(item));
        ++freed;
      } else {
        // The pointer goes into the array before the unique_ptr lets go: if the insert raises, old
        // still owns the item. Kept items never left the collection as far as Notify is concerned,
        // so it is not called for them.
        items_.insert(items_.begin() + lo, old[next].get());
        static_cast<void>(old[next].release());
      }
    }
  } catch (...) {
    // A comparison that raises leaves the items not yet placed at the end.
    for (; next < old.size(); ++next)
      if (old[next]) {
        items_.push_back(old[next].get());
        static_cast<void>(old[next].release());
      }
    throw;
  }
  Modified = true;
  Changed();
  return freed;
}

void TCustomSortedCollection::SetDuplicates(bool value) {
  if (value == Duplicates) return;
  Modified = true;
  Changed();
  Duplicates = value;
  // Switching on needs no sort, since a list without equal items is in order under either setting.
  // On a NotSorted list SortItems returns at once, so its equal items stay.
  if (!value) SortItems();
}

void TCustomSortedCollection::SetSorted(bool value) {
  // The flag has to be set first because SortItems reads it. With value false the items stay where
  // they are and later inserts append.
  NotSorted = !value;
  SortItems();
}

void TCustomSortedCollection::Resort() {
  // Leaves the collection sorted even if it was NotSorted before.
  SetSorted(false);
  SetSorted(true);
}

// ---- stream forms: the collection, then Duplicates and NotSorted ----

void TCustomSortedCollection::LoadInKeyOrder(const std::function<void()>& load) {
  droppedOnLoad_ = 0;
  try {
    // In the binary forms the options follow the items, so the rule is not known while items
    // arrive; appending avoids ordering or refusing them by the old one. The guard ends with this
    // block, before either call of SortItems.
    const TKeepOrder keep(keepOrder_);
    load();
  } catch (...) {
    // What was read before the failure stays ordered by the rule the collection had.
    try {
      // A second failure while sorting is swallowed so that the caller gets the error that stopped
      // the load.
      SortItems();
    } catch (...) {
    }
    throw;
  }
  // A file of another order (or written elsewhere) comes back in key order,
  // and equal items that the rule refuses are freed and counted.
  droppedOnLoad_ = SortItems();
  // SortItems sets Modified whenever it sorts, so the flag is set again here: a load that freed
  // nothing leaves the collection unmodified.
  Modified = droppedOnLoad_ > 0;
}

void TCustomSortedCollection::LoadSorted(TObjectStream& stream, TStoreForm form) {
  LoadInKeyOrder([&] {
    LoadForm(stream, form);
    // Held in a local until both flags are read. If the second read raises, neither option has
    // changed and the recovery sort uses the old rule.
    const bool duplicates = stream.ReadBoolean();
    NotSorted = stream.ReadBoolean();
    Duplicates = duplicates;
  });
}

void TCustomSortedCollection::Load(TObjectStream& stream) { LoadSorted(stream, TStoreForm::Current); }
void TCustomSortedCollection::Load16(TObjectStream& stream) { LoadSorted(stream, TStoreForm::Old); }
void TCustomSortedCollection::LoadExt(TObjectStream& stream) { LoadSorted(stream, TStoreForm::Results); }

void TCustomSortedCollection::StoreSorted(TObjectStream& stream, TStoreForm form) const {
  StoreForm(stream, form);
  // LoadSorted reads the two flags in this order, directly after the items.
  stream.WriteBoolean(Duplicates);
  stream.WriteBoolean(NotSorted);
}

void TCustomSortedCollection::Store(TObjectStream& stream) const { StoreSorted(stream, TStoreForm::Current); }
void TCustomSortedCollection::Store16(TObjectStream& stream) const { StoreSorted(stream, TStoreForm::Old); }
void TCustomSortedCollection::StoreExt(TObjectStream& stream) const { StoreSorted(stream, TStoreForm::Results); }

void TCustomSortedCollection::StoreTagged(TObjectStream& stream, TStoreForm form) const {
  if (IsReadBackAsItself(form))
    TObjectCollection::StoreTagged(stream, form);
  else
    StoreForm(stream, form);
}

void TCustomSortedCollection::StoreXML(TObjectXMLStream& stream) const {
  TXMLNode element = StoreXMLItems(stream);
  // NotSorted is not written in this form, so after LoadXML the value the receiving collection
  // already had decides whether the items are sorted.
  element.SetAttribute("Duplicates", TObjectXMLStream::BooleanText(Duplicates));
}

void TCustomSortedCollection::LoadXML(TObjectXMLStream& stream) {
  LoadInKeyOrder([&] {
    const TXMLNode element = LoadXMLItems(stream);
    TObjectXMLStream::TextToBoolean(element.Attribute("Duplicates"), Duplicates);
    FinishLoadXML(stream, element);
  });
}

void TCustomSortedCollection::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  // Runs ahead of the class check, so a mismatched dest may already have been changed when the
  // error is raised.
  TStreamableObject::GetCopy(dest);
  auto* target = dynamic_cast<TCustomSortedCollection*>(dest.get());
  if (!target) throw EObjectStream("Class mismatch.");
  {
    // The items come in this collection's order, which holds under the copied options.
    const TKeepOrder keep(target->keepOrder_);
    TObjectCollection::GetCopy(dest);
  }
  // Assigned directly, not through SetDuplicates and SetSorted, because those could sort while a
  // descendant's comparison rule is still to be copied: the GetCopy overrides below set it after
  // this method returns.
  target->Duplicates = Duplicates;
  target->NotSorted = NotSorted;
}

// ---- comparers ----

void TCompareObjectSortedCollection::SetCompareObject(TCompare* compare) {
  CompareObject = compare;
  // With null the items keep their present order, later inserts go to the end and key searches in
  // the sorted list find nothing.
  if (compare) Resort();
}

int32_t TCompareObjectSortedCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  return CompareObject ? CompareObject->Compare(key1, key2) : -1;
}

void TCompareObjectSortedCollection::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomSortedCollection::GetCopy(dest);
  // The pointer is shared, not cloned, so the comparer must outlive both collections.
  static_cast<TCompareObjectSortedCollection&>(*dest).CompareObject = CompareObject;
}

void TCompareEventSortedCollection::Publish(TPropertyTable& t) {
  t.Event("OnCompare", &TCompareEventSortedCollection::OnCompare);
}

int32_t TCompareEventSortedCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  // Assigning OnCompare does not sort by itself, unlike SetCompareObject; items already held need
  // a Resort before binary search can find them.
  return OnCompare ? OnCompare(key1, key2) : -1;
}

void TCompareEventSortedCollection::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomSortedCollection::GetCopy(dest);
  static_cast<TCompareEventSortedCollection&>(*dest).OnCompare = OnCompare;
}

// ---- symbols ----

int32_t TCustomSortedBySymbolCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  const auto* a = dynamic_cast<const TLinesItem*>(key1);
  const auto* b = dynamic_cast<const TLinesItem*>(key2);
  if (ByCRC) {
    // Compared as unsigned: a CRC returned as -1 counts as 4294967295 and sorts last, where a
    // signed comparison would put it first. A key that is not a TLinesItem takes the value of
    // kNoValueInt, or an empty symbol in the other mode.
    const auto ca = static_cast<uint32_t>(a ? a->GetSymbolCRC() : kNoValueInt);
    const auto cb = static_cast<uint32_t>(b ? b->GetSymbolCRC() : kNoValueInt);
    return ca < cb ? -1 : ca > cb ? 1 : 0;
  }
  return AnsiCompareStr(a ? a->GetSymbol() : std::string(), b ? b->GetSymbol() : std::string());
}

TStreamableObject* TCustomSortedBySymbolCollection::FindBySymbol(const std::string& text) {
  // The mode stays switched after the call, so later inserts and searches compare symbols too. The
  // text is put in upper case but the items' symbols are not, so a symbol held in lower case is
  // not matched.
  ByCRC = false;
  TSymbolLinesItem key;
  key.Symbol = AnsiUpperCase(text);
  int32_t index = 0;
  return Search(&key, index) ? At(index) : nullptr;
}

TStreamableObject* TCustomSortedBySymbolCollection::FindByCRC(uint32_t value) {
  ByCRC = true;
  TSymbolLinesItem key;
  key.CRC = value;
  int32_t index = 0;
  return Search(&key, index) ? At(index) : nullptr;
}

void TCustomSortedBySymbolCollection::ReloadItems(TObjectStream& stream, bool byCRC) {
  const int32_t count = stream.ReadInteger();
  // Two integers of the header are read just to move past them.
  stream.ReadInteger();
  stream.ReadInteger();
  stream.CheckCount(count, 8);  // every entry holds its end offset and class id
  for (int32_t i = 0; i < count; ++i) {
    const int64_t start = stream.GetPosition();
    const int64_t end = stream.ReadInteger();
    // An end offset that does not lie ahead would loop over the same bytes.
    if (end <= start || end > stream.GetSize()) stream.RaiseDamaged();
    const uint32_t code = stream.ReadCardinal();
    // The key is read from the item's own data, so the position is remembered and restored for
    // Load to read the data from its start. For an entry at 100 with end 160, the end offset and
    // class id fill 100 to 107, data is 108, and both the key and Load begin there.
    const int64_t data = stream.GetPosition();
    TStreamableObject* item = byCRC ? FindByCRC(stream.ReadCardinal()) : FindBySymbol(stream.ReadStr());
    if (item && item->GetRegistrationCode() == code) {
      stream.SetPosition(data);
      item->Load(stream);
    }
    // Going to the stored end skips an entry without a match and also keeps the loop aligned when
    // Load reads less or more than the entry holds. Entries without a match add nothing to the
    // list.
    stream.SetPosition(end);
  }
}

void TCustomSortedBySymbolCollection::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomSortedCollection::GetCopy(dest);
  static_cast<TCustomSortedBySymbolCollection&>(*dest).ByCRC = ByCRC;
}

// ---- references ----

int32_t TSortPtrCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  const auto a = reinterpret_cast<intptr_t>(key1);
  const auto b = reinterpret_cast<intptr_t>(key2);
  // Compared rather than subtracted, since an address difference may not fit the 32-bit result.
  // Equal means the same object, so Insert never meets a mere equal key here. Loaded items have
  // new addresses, and the sort that ends a load orders them by those.
  return a > b ? -1 : a < b ? 1 : 0;
}

}  // namespace hqz
