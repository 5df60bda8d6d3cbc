/*
 * Owns a list of stream objects through raw pointers, null slots included, and can store, load,
 * copy and show it as one item made of lines. Insert, AtInsert and MoveItem add through StoreItem,
 * and Take and MoveItem remove through TakeItem; these two helpers call Notify, and their callers
 * then set Modified and call Changed once. Loading first frees the old items, inserts the new ones
 * one by one and ends with Modified off. The line methods map a line number to an item through
 * FindLine and pass over entries that are not lines items.
 */
#include "core/collections/object_collection.h"

#include <algorithm>
#include <utility>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "core/stream/xml_stream.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr int32_t kStoredDelta = 10;  // written whatever Delta is, ignored on reading

// Gives null for a null slot as well as for an object of another kind, so callers need one test
// for both.
TLinesItem* AsLines(TStreamableObject* item) { return dynamic_cast<TLinesItem*>(item); }

}  // namespace

HQZ_DEFINE_CLASS(TObjectCollection, TLinesItem, .Code = 150)

void TObjectCollection::Publish(TPropertyTable& t) { t.Event("OnProgress", &TObjectCollection::OnProgress); }

// The limit goes through SetLimit for its range check; a negative one is below the Count of 0 and
// is reported by ListError.
TObjectCollection::TObjectCollection(int32_t limit, int32_t delta) : Delta(delta) { SetLimit(limit); }

// Here the overrides are gone (Notify and Changed do nothing): an empty list
// has nothing left to do.
TObjectCollection::~TObjectCollection() {
  if (!items_.empty()) FreeAllSafely();
}

// ---- access ----

void TObjectCollection::ListError(std::string_view fmt, int64_t value) const { throw EListError(Format(fmt, {value})); }

void TObjectCollection::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) {
    ListError("List index out of bounds (%d)", index);
    RaiseListIndexError(index);  // an override that returned
  }
}

TStreamableObject* TObjectCollection::Top() const { return items_.empty() ? nullptr : items_.back(); }

// Compares addresses, not contents. A null argument finds the first null slot, and -1 means no
// match.
int32_t TObjectCollection::IndexOf(const TStreamableObject* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return static_cast<int32_t>(i);
  return -1;
}

// ---- storing and taking items ----

void TObjectCollection::Grow() {
  // Limit 0 becomes 4, 16 becomes 32 and 100 becomes 125. A step past kMaxListSize is cut to it,
  // but a limit already there is left to exceed it, so that SetLimit reports the error.
  int64_t n = limit_ > 64 ? limit_ + limit_ / 4 : limit_ > 8 ? limit_ + 16 : limit_ + 4;
  if (n > kMaxListSize && limit_ < kMaxListSize) n = kMaxListSize;
  SetLimit(static_cast<int32_t>(n));
}

// The index is not checked here; callers pass 0..Count. The item stays in its unique_ptr until the
// array has taken it, so a failing PrepareItem or insert frees it instead of leaking it. Notify
// runs last, when the item can be found in the list, and receives null for a null slot.
void TObjectCollection::StoreItem(int32_t index, std::unique_ptr<TStreamableObject> item) {
  if (Count() >= limit_) Grow();
  item = PrepareItem(std::move(item));
  TStreamableObject* stored = item.get();
  items_.insert(items_.begin() + index, stored);
  static_cast<void>(item.release());  // the array owns it now
  Notify(stored, false);
}

// The slot is gone before Notify runs, so the list no longer shows the item, while the local
// pointer frees it should Notify throw. Null slots leave without a notification. Modified and
// Changed are left to the caller, which lets MoveItem report one change instead of two.
std::unique_ptr<TStreamableObject> TObjectCollection::TakeItem(int32_t index) {
  CheckIndex(index);
  std::unique_ptr<TStreamableObject> item(items_[static_cast<size_t>(index)]);
  items_.erase(items_.begin() + index);
  if (item) Notify(item.get(), true);
  return item;
}

void TObjectCollection::RefuseHeldItem(std::unique_ptr<TStreamableObject>& item, int32_t index) const {
  // The second pointer never owned the item: letting it go keeps the list's.
  static_cast<void>(item.release());
  ListError("List item already held (%d)", index);
  throw EListError(Format("List item already held (%d)", {index}));  // an override that returned
}

// ---- adding ----

int32_t TObjectCollection::Insert(std::unique_ptr<TStreamableObject> item) {
  // The count before storing is the new item's index: with three items stored it is 3. Unlike
  // AtInsert, this accepts null and makes a null slot.
  const int32_t index = Count();
  StoreItem(index, std::move(item));
  Modified = true;
  Changed();
  return index;
}

TStreamableObject* TObjectCollection::Add(std::unique_ptr<TStreamableObject> item) {
  const int32_t index = Insert(std::move(item));
  // The pointer is borrowed, as the collection keeps ownership. A negative index from Insert means
  // there is no slot to look up.
  return index < 0 ? nullptr : items_[static_cast<size_t>(index)];
}

int32_t TObjectCollection::AtInsert(int32_t index, std::unique_ptr<TStreamableObject> item) {
  if (!item) throw ECollectionError(-1, {GetClassNameStr()});
  if (index < 0) CheckIndex(index);
  // An index past the end appends: 9 in a list of three becomes 3. A negative one has already
  // raised an error.
  if (index > Count()) index = Count();
  StoreItem(index, std::move(item));
  Modified = true;
  Changed();
  return index;
}

void TObjectCollection::Push(std::unique_ptr<TStreamableObject> item) {
  if (Count() == kMaxListSize) throw ECollectionError(-3, {"Stos", GetClassNameStr()});
  Insert(PrepareItem(std::move(item)));
}

// ---- replacing ----

std::unique_ptr<TStreamableObject> TObjectCollection::AtPut(int32_t index, std::unique_ptr<TStreamableObject> item) {
  if (!item) throw ECollectionError(-1, {GetClassNameStr()});
  CheckIndex(index);
  TStreamableObject*& slot = items_[static_cast<size_t>(index)];
  // Putting an item into the slot it already fills would give it two owners, and freeing the old
  // one would destroy the new one.
  if (slot == item.get()) RefuseHeldItem(item, index);
  // The old item gets an owner before its slot is overwritten. Both notifications come after the
  // exchange, so they see the list with the new item in place; the old one then goes to the
  // caller.
  std::unique_ptr<TStreamableObject> old(slot);
  slot = item.release();
  if (old) Notify(old.get(), true);
  Notify(slot, false);
  Modified = true;
  Changed();
  return old;
}

void TObjectCollection::AtReplace(int32_t index, std::unique_ptr<TStreamableObject> item) {
  FreeItem(AtPut(index, std::move(item)));
}

// ---- removing ----

std::unique_ptr<TStreamableObject> TObjectCollection::Take(int32_t index) {
  std::unique_ptr<TStreamableObject> item = TakeItem(index);
  Modified = true;
  Changed();
  return item;
}

void TObjectCollection::AtFree(int32_t index) { FreeItem(Take(index)); }

// An item that is not in the list is left alone, so the caller still has to deal with it.
void TObjectCollection::FreeItemObject(const TStreamableObject* item) {
  if (const int32_t index = IndexOf(item); index >= 0) AtFree(index);
}

std::vector<std::unique_ptr<TStreamableObject>> TObjectCollection::TakeAllItems() {
  std::vector<std::unique_ptr<TStreamableObject>> items;
  // With the room reserved first, handing over the pointers cannot fail halfway and leave items
  // with two owners. Neither Notify nor Changed is called, and Modified and the limit stay as they
  // were.
  items.reserve(items_.size());
  for (TStreamableObject* item : items_) items.emplace_back(item);
  items_.clear();
  return items;
}

void TObjectCollection::FreeAll() {
  // The array is moved out, so that the items see the list empty while they
  // go, and handed back afterwards with its capacity: nothing is allocated.
  std::vector<TStreamableObject*> items = std::move(items_);
  items_.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    // The entry is nulled as its item gets an owner, so the array that is handed back later holds
    // no pointer to a freed object.
    std::unique_ptr<TStreamableObject> item(std::exchange(items[i], nullptr));
    try {
      if (item) Notify(item.get(), true);
      FreeItem(std::move(item));
    } catch (...) {
      // The items not yet reached belong to the local array alone, whose raw pointers free nothing
      // by themselves, so they are deleted before the exception goes on. Modified and Changed are
      // skipped in that case.
      for (size_t j = i + 1; j < items.size(); ++j) delete items[j];
      throw;
    }
  }
  // If a callback has added items meanwhile, the list keeps those and the old array is dropped.
  if (items_.empty()) {
    items.clear();
    items_ = std::move(items);
  }
  Modified = true;
  Changed();
}

void TObjectCollection::FreeAllSafely() {
  // Called by the destructor: the array is moved out without allocating.
  std::vector<TStreamableObject*> items = std::move(items_);
  items_.clear();
  for (TStreamableObject* raw : items) {
    std::unique_ptr<TStreamableObject> item(raw);
    try {
      if (item) Notify(item.get(), true);
      FreeItem(std::move(item));
    } catch (...) {
      // one item that fails to free must not keep the others alive
    }
  }
  Modified = true;
  // An exception that leaves a destructor ends the program by default, so an error from Changed is
  // swallowed like those of the items.
  try {
    Changed();
  } catch (...) {
  }
}

// ---- moving and capacity ----

void TObjectCollection::MoveItem(int32_t from, int32_t to) {
  if (from == to) return;
  // A negative target must fail before the item is taken out; afterwards the item would be lost to
  // the list.
  if (to < 0) CheckIndex(to);
  std::unique_ptr<TStreamableObject> item = TakeItem(from);
  // The target counts positions after the removal: in A B C D, moving 0 to 2 gives B C A D. A
  // target past the end puts the item last.
  StoreItem(std::min(to, Count()), std::move(item));
  Modified = true;
  Changed();
}

void TObjectCollection::MoveItems(int32_t from, int32_t count, int32_t to) {
  // Each move shifts the items between, so a block going up starts with its last item. In A B C D
  // E, moving two items from 0 to 2 moves B to 3, then A to 2, and gives C D A B E; starting with
  // A would shift B away from index 1 before its turn.
  if (to > from) {
    for (int32_t i = count - 1; i >= 0; --i) MoveItem(from + i, to + i);
  } else {
    for (int32_t i = 0; i < count; ++i) MoveItem(from + i, to + i);
  }
}

void TObjectCollection::SetLimit(int32_t newLimit) {
  if (newLimit < Count() || newLimit > kMaxListSize) ListError("List capacity out of bounds (%d)", newLimit);
  // The item array grows with the items themselves; Limit is the capacity the
  // collection reports and stores.
  limit_ = newLimit;
}

void TObjectCollection::SetCount(int32_t newCount) {
  if (newCount < 0 || newCount > kMaxListSize) ListError("List count out of bounds (%d)", newCount);
  if (newCount > limit_) SetLimit(newCount);
  // Growing adds null slots without notifications and reports one change. Shrinking frees items
  // from the end, each with its own Notify and Changed.
  if (newCount > Count()) {
    items_.resize(static_cast<size_t>(newCount));
    Modified = true;
    Changed();
  }
  while (Count() > newCount) AtFree(Count() - 1);
}

// ---- iterators ----

TStreamableObject* TObjectCollection::FirstThat(const TItemTest& test) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (TStreamableObject* item = items_[static_cast<size_t>(i)]; test(item)) return item;
  return nullptr;
}

TStreamableObject* TObjectCollection::LastThat(const TItemTest& test) const {
  for (int32_t i = Count() - 1; i >= 0; --i) {
    // The test may remove items, so indexes beyond the present end are passed over. If five items
    // shrink to two during the test at 4, the walk skips 3 and 2 and goes on at 1.
    if (i >= Count()) continue;
    if (TStreamableObject* item = items_[static_cast<size_t>(i)]; test(item)) return item;
  }
  return nullptr;
}

void TObjectCollection::ForEach(const TItemAction& action) const {
  // Count is read again on each round, so the action may add or remove items. Removing the current
  // one makes the walk skip its successor. Null slots are passed to the action too.
  for (int32_t i = 0; i < Count(); ++i) action(items_[static_cast<size_t>(i)]);
}

TLinesItem* TObjectCollection::FindLine(int32_t line, int32_t& first) const {
  if (line < 0) return nullptr;
  int64_t start = 0;
  for (const auto& item : items_) {
    TLinesItem* lines = AsLines(item);
    const int64_t n = lines ? std::max(lines->GetLineCount(), 0) : 0;
    if (line < start + n) {
      first = static_cast<int32_t>(start);
      return lines;
    }
    start += n;
  }
  return nullptr;
}

void TObjectCollection::ProcessAll(TProcessArgs& args) {
  const TWaitCursorScope waitCursor;
  // The percentage is based on the count at the start, while the loop follows the current one, as
  // processing an item may change the list.
  const int32_t count = Count();
  for (int32_t i = 0; i < Count(); ++i) {
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)])) item->ProcessAll(args);
    if (!Progress((i + 1) * 100.0 / count)) break;
  }
  // The closing 100 is sent after a cancelled run as well, and its answer is ignored.
  Progress(100);
}

bool TObjectCollection::Progress(double percent) const {
  const int32_t count = Count();
  // Long lists send fewer events. With 1000 items the step is 2, so 50 percent calls the handler
  // and 51 does not; a skipped call returns true, meaning go on. The step is at least 1 from 500
  // items up, so the remainder never divides by zero.
  if (count >= 500 && count - 1 > percent) {
    const int64_t step = static_cast<int64_t>(RoundHalfEven(count / 500.0));
    if (static_cast<int64_t>(RoundHalfEven(percent)) % step != 0) return true;
  }
  bool cancel = false;
  if (OnProgress) OnProgress(*this, cancel, percent);
  return !cancel;
}

void TObjectCollection::AssignMissingIds(int32_t& counter) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)]); item && item->GetSymbol().empty())
      item->AssignId(counter);
}

// ---- stream forms ----

std::unique_ptr<TStreamableObject> TObjectCollection::GetItem(TObjectStream& stream) { return stream.Get(); }
std::unique_ptr<TStreamableObject> TObjectCollection::GetItemExt(TObjectStream& stream) { return stream.GetExt(); }
std::unique_ptr<TStreamableObject> TObjectCollection::GetItem16(TObjectStream& stream) { return stream.Get16(); }
std::unique_ptr<TStreamableObject> TObjectCollection::GetItemXML(TObjectXMLStream& stream) { return stream.GetXML(); }

// These pairs must mirror the readers above: an item written with Put16 is read by Get16, one
// written with PutExt by GetExt.
void TObjectCollection::PutItem(TObjectStream& stream, const TStreamableObject& item) const { stream.Put(item); }
void TObjectCollection::PutItem16(TObjectStream& stream, const TStreamableObject& item) const { stream.Put16(item); }
void TObjectCollection::PutItemExt(TObjectStream& stream, const TStreamableObject& item) const { stream.PutExt(item); }
void TObjectCollection::PutItemXML(TObjectXMLStream& stream, const TStreamableObject& item) const {
  stream.PutXML(item);
}

void TObjectCollection::StoreForm(TObjectStream& stream, TStoreForm form) const {
  // A null entry has no stored form (a stored class id 0 stands for another
  // class), so only the real items are written.
  const auto stored = static_cast<int32_t>(std::count_if(items_.begin(), items_.end(), [](auto& p) { return !!p; }));
  if (form == TStoreForm::Old) {
    if (stored > 32767) RaiseRangeError();  // would be written as "no value" and not read back
    stream.WriteSmallIntValue(stored);
    // The limit is merely a capacity and can be cut to fit 16 bits, 40000 becoming 32767, whereas
    // a cut count would lose items and therefore raises an error above.
    stream.WriteSmallIntValue(std::min(limit_, 32767));
    stream.WriteSmallIntValue(kStoredDelta);
  } else {
    stream.WriteInteger(stored);
    stream.WriteInteger(limit_);
    stream.WriteInteger(kStoredDelta);
  }
  int32_t done = 0;
  for (const auto& item : items_) {
    if (!item) continue;
    switch (form) {
      case TStoreForm::Current: PutItem(stream, *item); break;
      case TStoreForm::Old: PutItem16(stream, *item); break;
      case TStoreForm::Results: PutItemExt(stream, *item); break;
    }
    // Only real items are counted, so the last one reaches 100. The answer is ignored: stopping
    // here would leave fewer items than the count already written.
    Progress(++done * 100.0 / stored);
  }
}

void TObjectCollection::LoadForm(TObjectStream& stream, TStoreForm form) {
  // The old items go before anything is read, so a failed load leaves the items read so far and
  // not the former contents.
  FreeAll();
  int32_t count, limit;
  if (form == TStoreForm::Old) {
    count = stream.ReadSmallIntValue();
    limit = stream.ReadSmallIntValue();
    stream.ReadSmallIntValue();
  } else {
    count = stream.ReadInteger();
    limit = stream.ReadInteger();
    // The stored delta is read just to reach the first item; the three fields must be read in the
    // order StoreForm writes them.
    stream.ReadInteger();
  }
  // Every item takes at least its class id.
  const int64_t minItemBytes = form == TStoreForm::Old ? 2 : 4;
  stream.CheckCount(count, minItemBytes);
  stream.CheckCount(limit, 0);
  if (count > kMaxListSize || limit > kMaxListSize) stream.RaiseDamaged();
  // A stored limit below the count is no obstacle: with limit 4 and 6 items, the fifth insert
  // grows it to 8.
  limit_ = limit;
  // The array is sized once; crafted data cannot make it larger than the
  // bytes left could fill.
  items_.reserve(static_cast<size_t>(std::min<int64_t>(count, stream.ItemsLeftBound(minItemBytes))));
  for (int32_t i = 0; i < count; ++i) {
    std::unique_ptr<TStreamableObject> item;
    switch (form) {
      case TStoreForm::Current: item = GetItem(stream); break;
      case TStoreForm::Old: item = GetItem16(stream); break;
      case TStoreForm::Results: item = GetItemExt(stream); break;
    }
    Insert(std::move(item));
    Progress((i + 1) * 100.0 / count);
  }
  // Each Insert has set Modified, so it is reset after the loop.
  Modified = false;
  Changed();
}

void TObjectCollection::Load(TObjectStream& stream) { LoadForm(stream, TStoreForm::Current); }
void TObjectCollection::Load16(TObjectStream& stream) { LoadForm(stream, TStoreForm::Old); }
void TObjectCollection::LoadExt(TObjectStream& stream) { LoadForm(stream, TStoreForm::Results); }
void TObjectCollection::Store(TObjectStream& stream) const { StoreForm(stream, TStoreForm::Current); }
void TObjectCollection::Store16(TObjectStream& stream) const { StoreForm(stream, TStoreForm::Old); }
void TObjectCollection::StoreExt(TObjectStream& stream) const { StoreForm(stream, TStoreForm::Results); }

void TObjectCollection::StoreWithOffsets(TObjectStream& stream) const {
  const auto stored = static_cast<int32_t>(std::count_if(items_.begin(), items_.end(), [](auto& p) { return !!p; }));
  stream.WriteInteger(stored);
  stream.WriteInteger(limit_);
  stream.WriteInteger(kStoredDelta);
  auto asOffset = [](int64_t pos) {
    if (pos > INT32_MAX) RaiseRangeError();
    return static_cast<int32_t>(pos);
  };
  int32_t done = 0;
  for (const auto& item : items_) {
    if (!item) continue;
    const int64_t slot = stream.GetPosition();
    // The slot first receives its own position and is overwritten with the end of the item once
    // that is known. A slot at 100 before a 20-byte item ends up holding 124, where the next slot
    // starts. A compressing stream is not rewound, so there the first value stays. LoadForm reads
    // no such slots.
    stream.WriteInteger(asOffset(slot));
    PutItem(stream, *item);
    if (!stream.Compressing()) {
      const int64_t end = stream.GetPosition();
      stream.SetPosition(slot);
      stream.WriteInteger(asOffset(end));
      // Writing must continue behind the item, not behind the slot just filled in.
      stream.SetPosition(end);
    }
    Progress(++done * 100.0 / stored);
  }
}

TXMLNode TObjectCollection::StoreXMLItems(TObjectXMLStream& stream) const {
  // Without a current node the items go under the root, which is then also the node left current
  // at the end.
  const TXMLNode saved = stream.Current ? stream.Current : stream.Root();
  TXMLNode element = TXMLNode(saved).AppendChild(GetClassNameStr());
  stream.Current = element;
  try {
    int32_t done = 0;
    for (const auto& item : items_) {
      if (!item) continue;
      PutItemXML(stream, *item);
      Progress(++done * 100.0 / Count());
    }
  } catch (...) {
    // The caller's node is put back on failure too, so later output does not land inside the
    // half-written element.
    stream.Current = saved;
    throw;
  }
  stream.Current = saved;
  return element;
}

TXMLNode TObjectCollection::LoadXMLItems(TObjectXMLStream& stream) {
  FreeAll();
  TXMLNode element = stream.Current;
  if (element.ChildCount() == 1) {
    // Written through PutXML: the class element holds one inner element with the items.
    const TXMLNode inner = element.FirstChild();
    const std::string name = inner.Name();
    // A single child may be a wrapper or the list's one item. The name alone cannot tell when that
    // item is itself a collection; a RegCode attribute makes it count as an item.
    if ((name == "TObjectCollection" || name == "TCustomSortedCollection" || name == GetClassNameStr()) &&
        !inner.HasAttribute("RegCode"))
      element = inner;
  }
  const int32_t count = element.ChildCount();
  int32_t done = 0;
  // The loop advances from its own child handle, so it does not depend on where reading an item
  // leaves stream.Current.
  for (TXMLNode child = element.FirstChild(); child; child = child.NextSibling()) {
    stream.Current = child;
    Insert(GetItemXML(stream));
    Progress(++done * 100.0 / count);
    stream.Current = element;
  }
  return element;
}

// Separate from LoadXMLItems so that more can be read from the returned element before the stream
// moves on. It also clears the Modified flag that the inserts have set.
void TObjectCollection::FinishLoadXML(TObjectXMLStream& stream, const TXMLNode& element) {
  stream.Current = TObjectXMLStream::NextNode(element);
  Modified = false;
  Changed();
}

void TObjectCollection::StoreXML(TObjectXMLStream& stream) const { StoreXMLItems(stream); }

void TObjectCollection::LoadXML(TObjectXMLStream& stream) {
  const TXMLNode element = LoadXMLItems(stream);
  FinishLoadXML(stream, element);
}

// ---- emptiness and copy ----

bool TObjectCollection::IsEmpty() const {
  // Null slots count as empty, so a list can be empty in this sense while its Count is above 0.
  return std::none_of(items_.begin(), items_.end(), [](auto& p) { return p && !p->IsEmpty(); });
}

void TObjectCollection::Pack() {
  for (int32_t i = 0; i < Count();) {
    TStreamableObject* item = items_[static_cast<size_t>(i)];
    if (!item || item->IsEmpty()) {
      // The index stays put after a removal, because the next item has moved into this place.
      AtFree(i);
    } else {
      item->Pack();
      ++i;
    }
  }
}

void TObjectCollection::RemoveEmptyItems() {
  for (int32_t i = 0; i < Count();) {
    TStreamableObject* item = items_[static_cast<size_t>(i)];
    if (!item || item->IsEmpty())
      AtFree(i);
    else
      ++i;
  }
}

void TObjectCollection::RemoveEmptyTail() {
  while (Count() > 0 && (!items_.back() || items_.back()->IsEmpty())) AtFree(Count() - 1);
}

void TObjectCollection::CopyItemsTo(TObjectCollection& dest) const {
  // Dest must be a different collection, as its items are freed first. That also lets SetLimit
  // accept any limit of the source, since it refuses one below the current count.
  dest.FreeAll();
  dest.SetLimit(limit_);
  for (int32_t i = 0; i < Count(); ++i) {
    const TStreamableObject* item = items_[static_cast<size_t>(i)];
    // Null slots are copied as null, so the source's empty places are carried over as well.
    dest.Insert(item ? CopyObject(*item) : nullptr);
  }
}

void TObjectCollection::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) {
    // A copy of the collection's own class, so that it is stored under the same id.
    dest = ClassType().CreateInstance();
    // Falls back to the plain collection when the class supplies no instance.
    if (!dest) dest = std::make_unique<TObjectCollection>();
  }
  // The class check comes before Dest's items are freed, so a mismatch loses nothing.
  TLinesItem::GetCopy(dest);
  auto* target = dynamic_cast<TObjectCollection*>(dest.get());
  if (!target) throw EObjectStream("Class mismatch.");
  CopyItemsTo(*target);
}

// ---- the collection as a lines item ----

int32_t TObjectCollection::GetLineCount() const {
  // Treats negative line counts as 0, just as FindLine does, so that both agree on the total; a
  // sum beyond 32 bits is reported as the largest 32-bit value.
  int64_t n = 0;
  for (const auto& item : items_)
    if (const TLinesItem* lines = AsLines(item)) n += std::max(lines->GetLineCount(), 0);
  return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

void TObjectCollection::GetLineText(int32_t line, std::string& text) const {
  int32_t first = 0;
  if (const TLinesItem* item = FindLine(line, first))
    item->GetLineText(line - first, text);
  else
    text.clear();
}

int32_t TObjectCollection::GetLineKind(int32_t line) const {
  int32_t first = 0;
  const TLinesItem* item = FindLine(line, first);
  return item ? item->GetLineKind(line - first) : 1;
}

void TObjectCollection::NotifyModified() {
  // Passes the call on to the items; the collection's own Modified flag is not touched.
  for (int32_t i = 0; i < Count(); ++i)
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)])) item->NotifyModified();
}

void TObjectCollection::NotifyChanged() {
  for (int32_t i = 0; i < Count(); ++i)
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)])) item->NotifyChanged();
}

void TObjectCollection::AssignId(int32_t& counter) {
  // The collection takes no id itself. One counter runs through all the lines items in list order,
  // and unlike AssignMissingIds this includes those that already have a symbol.
  for (int32_t i = 0; i < Count(); ++i)
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)])) item->AssignId(counter);
}

void TObjectCollection::AssignHashedId(int32_t& counter) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)])) item->AssignHashedId(counter);
}

void TObjectCollection::AssignNumber(int32_t& counter) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TLinesItem* item = AsLines(items_[static_cast<size_t>(i)])) item->AssignNumber(counter);
}

void TObjectCollection::ReleaseContents() {
  FreeAll();
  // Zero is allowed since the list has just been emptied; the next insert grows the limit to 4.
  limit_ = 0;
}

TObjectCollection& ScratchCollection() {
  // Created on first use and then shared: whatever one caller leaves in it is still there for the
  // next, as nothing is cleared here.
  auto& scratch = CoreGlobals().SharedScratchCollection;
  if (!scratch) scratch = std::make_shared<TObjectCollection>();
  return *scratch;
}

}  // namespace hqz
