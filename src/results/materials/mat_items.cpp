/*
 * Collects elements into material lines with sub-lines, keeps them sorted and moves them to and
 * from a stream. AddItemFor asks callbacks for a new line, links it to an item of MatCat, and
 * either merges it with an equal line or inserts it; sub-lines go the same way. Lines are owned by
 * items_, while flat_ holds plain pointers to objects owned there and has its own order. A stream
 * holds symbols instead of links, so ReadItems looks the items up again and MatCat has to be
 * filled before it runs.
 */
#include "results/materials/mat_items.h"

#include <algorithm>

#include "catalogs/physics/radiators/prod_item.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_compare.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomMatItem, TLinesItem)
HQZ_DEFINE_CLASS(TCustomMatSubItem, TLinesItem)
HQZ_DEFINE_CLASS(TCustomMatItemWithSubitems, TCustomMatItem)
HQZ_DEFINE_CLASS(TMatItem0, TCustomMatItemWithSubitems)
HQZ_DEFINE_CLASS(TMatSubItem0, TCustomMatSubItem)
HQZ_DEFINE_CLASS(TMatCat, TCat)

namespace {

// On loading, a stored 0 becomes "no value", so a real zero and a missing value cannot be told
// apart after a round trip.
double ZeroIsNone(double value) { return value == 0 ? kNoValueFloat : value; }
int32_t ZeroIsNone(int32_t value) { return value == 0 ? kNoValueInt : value; }

int32_t CountSum(int32_t a, int32_t b) {
  int32_t sum = a;
  AddToIntValue(sum, b);
  return sum;
}

// The collection's items in the order Less gives, equal ones as they stood.
template <class T, class Less>
void SortOwned(TObjectCollection& list, Less less) {
  // Taking from the end yields the items in reverse, so they are turned round before the stable
  // sort; otherwise equal items would swap places. The objects themselves do not move in memory,
  // which keeps the pointers in flat_ valid.
  std::vector<std::unique_ptr<TStreamableObject>> items;
  items.reserve(static_cast<size_t>(list.Count()));
  while (list.Count() > 0) items.push_back(list.Take(list.Count() - 1));
  std::reverse(items.begin(), items.end());
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
    return less(static_cast<const T&>(*a), static_cast<const T&>(*b));
  });
  for (auto& item : items) list.Add(std::move(item));
}

}  // namespace

// ---- TCustomMatItem ----

int32_t TCustomMatItem::GetTyp() const { return CatItem ? CatItem->GetTyp() : kNoValueInt; }

std::string TCustomMatItem::GetDisplaySymbol() const { return CatItem ? CatItem->GetDisplaySymbol() : Symbol; }

std::string TCustomMatItem::GetDisplayProducer() const {
  return CatItem ? CatItem->GetDisplayProducer() : std::string();
}

std::string TCustomMatItem::GetDescription() const { return CatItem ? CatItem->GetDescription() : std::string(); }

std::string TCustomMatItem::ProductSymbol() const { return CatItem ? CatItem->GetSymbol() : Symbol; }

std::string TCustomMatItem::ProducerText() const { return CatItem ? CatItem->GetProducer() : std::string(); }

// The key is the symbol with an optional part after the first bar: "A|B" gives Symbol "A" and
// ExtraKey "B", while "A" alone gives an empty ExtraKey.
void TCustomMatItem::Load(TObjectStream& s) {
  const std::string key = s.ReadStr();
  const size_t bar = key.find('|');
  Symbol = key.substr(0, bar);
  ExtraKey = bar == std::string::npos ? std::string() : key.substr(bar + 1);
  DisplaySourceSymbol = s.ReadStr();
  TotalPrice = ZeroIsNone(s.ReadDouble());
}

void TCustomMatItem::Store(TObjectStream& s) const {
  std::string key = ProductSymbol();
  // A linked line takes the second part of its key from the catalogue item; ExtraKey counts only
  // for a line without one.
  const std::string& extra = CatItem ? CatItem->PipeSymbol : ExtraKey;
  if (!extra.empty()) key += "|" + extra;
  s.WriteStr(key);
  s.WriteStr(DisplaySourceSymbol);
  s.WriteDouble(StoredTotalPrice());
}

// ---- TCustomMatSubItem ----

std::string TCustomMatSubItem::UniqueSymbol() const {
  if (!Owner) return "/";
  // Upper case makes spellings that differ only in case share one key: product "Ab1" of producer
  // "Xy" gives "AB1/XY".
  return AnsiUpperCase(Owner->ProductSymbol() + "/" + Owner->ProducerText());
}

// The first call fixes the value, so Owner and its product should be set by then; later changes to
// them are not picked up.
uint32_t TCustomMatSubItem::UniqueCRC32() const {
  if (!crcKnown_) {
    uniqueCrc_ = static_cast<uint32_t>(StrCrc32(UniqueSymbol()));
    crcKnown_ = true;
  }
  return uniqueCrc_;
}

void TCustomMatSubItem::Load(TObjectStream& s) {
  Price = ZeroIsNone(s.ReadDouble());
  Remarks = s.ReadStr();
  CatSymbol = s.ReadStr();
}

void TCustomMatSubItem::Store(TObjectStream& s) const {
  s.WriteDouble(Price);
  s.WriteStr(Remarks);
  s.WriteStr(CatSymbol);
}

// ---- TCustomMatItemWithSubitems ----

TCustomMatSubItem* TCustomMatItemWithSubitems::SubItemAt(int32_t index) const {
  return static_cast<TCustomMatSubItem*>(subItems_.At(index));
}

// The new sub-line goes before the first one that sorts after it, so it follows its equals.
// Without SubItemOrder it goes to the end. The returned reference stays valid because the
// collection takes over the same object.
TCustomMatSubItem& TCustomMatItemWithSubitems::InsertSubItem(std::unique_ptr<TCustomMatSubItem> subItem) {
  subItem->Owner = this;
  int32_t at = subItems_.Count();
  if (SubItemOrder)
    for (int32_t i = 0; i < subItems_.Count(); ++i)
      if (SubItemOrder(*subItem, *SubItemAt(i)) < 0) {
        at = i;
        break;
      }
  TCustomMatSubItem& placed = *subItem;
  subItems_.AtInsert(at, std::move(subItem));
  return placed;
}

void TCustomMatItemWithSubitems::SortSubItems() {
  if (!SubItemOrder) return;
  SortOwned<TCustomMatSubItem>(
      subItems_, [this](const TCustomMatSubItem& a, const TCustomMatSubItem& b) { return SubItemOrder(a, b) < 0; });
}

double TCustomMatItemWithSubitems::StoredTotalPrice() const {
  double total = TotalPrice;
  for (int32_t i = 0; i < SubItemCount(); ++i) AddToFloatValue(total, SubItemAt(i)->Price);
  return total;
}

void TCustomMatItemWithSubitems::Load(TObjectStream& s) {
  TCustomMatItem::Load(s);
  subItems_.Load(s);
  for (int32_t i = 0; i < subItems_.Count(); ++i) {
    // SubItemAt casts without a check, so a foreign class or an empty entry must be rejected here.
    // Owner is not read from the stream and is set again.
    auto* subItem = ClassCast<TCustomMatSubItem>(subItems_.At(i));
    if (!subItem) s.RaiseDamaged();
    subItem->Owner = this;
  }
}

void TCustomMatItemWithSubitems::Store(TObjectStream& s) const {
  TCustomMatItem::Store(s);
  subItems_.Store(s);
}

// ---- TMatItem0, TMatSubItem0 ----

int32_t TMatItem0::GetCount() const { return CountSum(ProCount, ExiCount); }

void TMatItem0::Load(TObjectStream& s) {
  TCustomMatItemWithSubitems::Load(s);
  ProCount = ZeroIsNone(s.ReadInteger());
  ExiCount = ZeroIsNone(s.ReadInteger());
}

void TMatItem0::Store(TObjectStream& s) const {
  TCustomMatItemWithSubitems::Store(s);
  // The line's counts are those of its sub-lines.
  int32_t pro = ProCount, exi = ExiCount;
  for (int32_t i = 0; i < SubItemCount(); ++i)
    if (const auto* subItem = ClassCast<TMatSubItem0>(SubItemAt(i))) {
      AddToIntValue(pro, subItem->ProCount);
      AddToIntValue(exi, subItem->ExiCount);
    }
  s.WriteInteger(pro);
  s.WriteInteger(exi);
}

// A sub-line with nothing counted reports "no value" instead of 0; the line's own GetCount returns
// the sum as it is.
int32_t TMatSubItem0::GetCount() const {
  const int32_t sum = CountSum(ProCount, ExiCount);
  return sum == 0 ? kNoValueInt : sum;
}

void TMatSubItem0::Load(TObjectStream& s) {
  TCustomMatSubItem::Load(s);
  ProCount = ZeroIsNone(s.ReadInteger());
  ExiCount = ZeroIsNone(s.ReadInteger());
}

void TMatSubItem0::Store(TObjectStream& s) const {
  TCustomMatSubItem::Store(s);
  s.WriteInteger(ProCount);
  s.WriteInteger(ExiCount);
}

// ---- TMatCat ----

TMatCatItem* TMatCat::UsedItemAt(int32_t index) const { return ClassCast<TMatCatItem>(GetItemAt(index)); }

// Compares SymbolText, where FindProduct compares GetSymbol. Both ignore case, require the extra
// key to match as well and return the first hit.
TMatCatItem* TMatCat::FindUsed(const std::string& symbol, const std::string& extraKey) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (TMatCatItem* item = UsedItemAt(i);
        item && AnsiSameText(item->SymbolText(), symbol) && AnsiSameText(item->PipeSymbol, extraKey))
      return item;
  return nullptr;
}

TMatCatItem* TMatCat::FindProduct(const std::string& symbol, const std::string& extraKey) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (TMatCatItem* item = UsedItemAt(i);
        item && AnsiSameText(item->GetSymbol(), symbol) && AnsiSameText(item->PipeSymbol, extraKey))
      return item;
  return nullptr;
}

// The display symbol is tried only without an extra key, since that search could not tell variants
// with different keys apart.
TCatItem* TMatCat::SourceItemOf(const std::string& symbol, const std::string& extraKey) const {
  if (!SourceCat) return nullptr;
  TCatItem* item = SourceCat->FindBySymbolAndPipe(symbol, extraKey);
  if (!item && extraKey.empty()) item = SourceCat->FindByDisplaySymbol(symbol);
  return item;
}

// The callback may supply the used item itself or just its source; without a callback the symbol
// decides. An item already in use is returned at once, so the steps below run once for each new
// item.
TMatCatItem* TMatCat::FindOrAdd(const std::string& symbol, TStreamableObject& element) {
  TMatCatItem* found = nullptr;
  TCatItem* source = nullptr;
  if (OnFindCatItem)
    OnFindCatItem(symbol, element, found, source);
  else
    found = FindUsed(symbol, {});
  if (found) return found;
  if (!source) source = SourceItemOf(symbol, {});
  auto item = std::make_unique<TMatCatItem>();
  item->SetSymbol(symbol);
  // The source's type comes first, then the callback's; with neither the item keeps the type it
  // was made with.
  const int32_t typ = source ? source->GetTyp() : OnGetItemType ? OnGetItemType(element) : kNoValueInt;
  if (!IsNoValueInt(typ)) item->SetTyp(typ);
  // A source that is not itself a product but names a producer also gets a line among the product
  // materials, under the producer's symbol.
  if (source && !ClassCast<TCatProdItem>(source)) {
    const std::string producer = source->GetProducer();
    if (!producer.empty())
      if (TMatItems* products = ProductMatItems()) products->AddItemFor(ProducerSymbolOf(producer), *source);
  }
  TMatCatItem& added = *item;
  // Named first, so that inserting it does not look its link up in this catalogue.
  item->TSDPCatItem::SetCat(this);
  InsertItem(std::move(item));
  // Set through the reference taken earlier, because the pointer has been moved into the
  // catalogue.
  added.Link = source;
  return &added;
}

// Restores what the stream does not carry: each item's catalogue and its link to the source. It
// runs from the end because FreeItemAt removes entries, and the indexes still to be visited must
// not shift.
void TMatCat::FinishLoading(const TObjectStream& s) {
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    TMatCatItem* item = UsedItemAt(i);
    if (!item) s.RaiseDamaged();
    if (item->GetCat() != this) item->TSDPCatItem::SetCat(this);
    item->Link = SourceItemOf(item->SymbolText(), item->PipeSymbol);
    if (item->Link && item->Link->GetTyp() == 255) FreeItemAt(i);
  }
}

// ---- TMatItems ----

TMatItems::TMatItems() = default;
TMatItems::~TMatItems() { Clear(); }

TCustomMatItem* TMatItems::Item(int32_t index) const { return static_cast<TCustomMatItem*>(items_.At(index)); }

// The key -1 asks whether two lines are the same, CompareKey asks for their order. Without
// ItemsCompare the key has no effect and the display symbol answers both.
int32_t TMatItems::CompareLines(const TCustomMatItem& a, const TCustomMatItem& b, int32_t key) const {
  if (ItemsCompare) return ItemsCompare(a, b, key);
  return AnsiCompareStr(a.GetDisplaySymbol(), b.GetDisplaySymbol());
}

int32_t TMatItems::CompareFlat(const TLinesItem& a, const TLinesItem& b) const {
  if (SubItemsCompare) return SubItemsCompare(a, b);
  return AnsiCompareStr(a.GetDisplaySymbol(), b.GetDisplaySymbol());
}

// Must reach a line before its sub-lines are inserted or sorted, since both steps use
// SubItemOrder.
void TMatItems::GiveSubItemOrder(TCustomMatItem& item) {
  if (auto* withSubItems = ClassCast<TCustomMatItemWithSubitems>(&item))
    withSubItems->SubItemOrder = OnCompareMatItemSubItems;
}

// Adds one element to the bill. The line made for it is dropped again if an equal one exists, but
// the catalogue item has been found or added by then. Amounts are left to the OnInc callbacks,
// which run for new and existing lines alike, so a new line should not arrive with the element
// already counted.
void TMatItems::AddItemFor(const std::string& symbol, TElement& element) {
  if (!OnGetNewMatItem) return;
  std::unique_ptr<TCustomMatItem> line = OnGetNewMatItem(element);
  if (!line) return;
  if (MatCat) line->CatItem = MatCat->FindOrAdd(symbol, element);
  TCustomMatItem* target = nullptr;
  // Searches all lines, since sameness under key -1 need not follow the sort order under
  // CompareKey.
  for (int32_t i = 0; i < ItemsCount() && !target; ++i)
    if (CompareLines(*line, *Item(i), -1) == 0) target = Item(i);
  if (!target) {
    GiveSubItemOrder(*line);
    int32_t at = ItemsCount();
    for (int32_t i = 0; i < ItemsCount(); ++i)
      if (CompareLines(*line, *Item(i), CompareKey) < 0) {
        at = i;
        break;
      }
    // The pointer is taken before the line is moved into the collection.
    target = line.get();
    items_.AtInsert(at, std::move(line));
  }
  if (OnIncMatItem) OnIncMatItem(element, *target);
  auto* withSubItems = ClassCast<TCustomMatItemWithSubitems>(target);
  if (!withSubItems) return;
  TCustomMatSubItem* subItem = nullptr;
  // Without this comparison no sub-line is ever matched, so each element gets one of its own if
  // OnGetNewMatSubItem makes it.
  if (OnCompareInstItemAndSubItem)
    for (int32_t i = 0; i < withSubItems->SubItemCount() && !subItem; ++i)
      if (OnCompareInstItemAndSubItem(element, *withSubItems->SubItemAt(i)) == 0) subItem = withSubItems->SubItemAt(i);
  if (!subItem && OnGetNewMatSubItem)
    if (std::unique_ptr<TCustomMatSubItem> made = OnGetNewMatSubItem(element)) {
      subItem = &withSubItems->InsertSubItem(std::move(made));
      // Goes in before the first larger entry, which keeps flat_ sorted without a full sort.
      const auto at = std::find_if(flat_.begin(), flat_.end(),
                                   [&](const TLinesItem* other) { return CompareFlat(*subItem, *other) < 0; });
      flat_.insert(at, subItem);
    }
  if (subItem && OnIncMatSubItem) OnIncMatSubItem(element, *subItem);
}

void TMatItems::Clear() {
  // The pointers go first, so that flat_ never refers to freed lines.
  flat_.clear();
  items_.FreeAll();
}

void TMatItems::WriteItems(TObjectStream& s) const { items_.Store(s); }

// Loading is all or nothing: on an exception the list is emptied and the exception passed on.
// Sub-lines are accepted only if the caller gives their class.
void TMatItems::ReadItems(TObjectStream& s, const TClassRef& lineClass, const TClassRef* subLineClass) {
  Clear();
  try {
    items_.Load(s);
    for (int32_t i = 0; i < ItemsCount(); ++i) {
      TStreamableObject* object = items_.At(i);
      // The class is checked before Item, which casts without a check.
      if (!object || !object->ClassType().InheritsFrom(lineClass)) s.RaiseDamaged();
      TCustomMatItem& line = *Item(i);
      if (MatCat)
        if (TMatCatItem* item = MatCat->FindProduct(line.Symbol, line.ExtraKey)) {
          line.CatItem = item;
          // A linked line takes its symbol from the catalogue item; one without a match keeps the
          // symbol it was loaded with.
          line.Symbol.clear();
        }
      line.ExtraKey.clear();
      auto* withSubItems = ClassCast<TCustomMatItemWithSubitems>(&line);
      if (!withSubItems) continue;
      for (int32_t j = 0; j < withSubItems->SubItemCount(); ++j) {
        TCustomMatSubItem* subItem = withSubItems->SubItemAt(j);
        if (!subLineClass || !subItem->ClassType().InheritsFrom(*subLineClass)) s.RaiseDamaged();
        flat_.push_back(subItem);
      }
      GiveSubItemOrder(line);
    }
  } catch (...) {
    Clear();
    throw;
  }
  Resort();
}

// Fills flat_ with the lines themselves, whereas AddItemFor and ReadItems put sub-lines there.
// CompareFlat handles both through their common base class.
void TMatItems::RebuildFlatList() {
  flat_.clear();
  for (int32_t i = 0; i < ItemsCount(); ++i) flat_.push_back(Item(i));
  Resort();
}

void TMatItems::SortFlat() {
  std::stable_sort(flat_.begin(), flat_.end(),
                   [this](const TLinesItem* a, const TLinesItem* b) { return CompareFlat(*a, *b) < 0; });
}

// Needed after an order callback or CompareKey changes, as insertion assumes lists already sorted
// by the current order.
void TMatItems::Resort() {
  SortOwned<TCustomMatItem>(
      items_, [this](const TCustomMatItem& a, const TCustomMatItem& b) { return CompareLines(a, b, CompareKey) < 0; });
  for (int32_t i = 0; i < ItemsCount(); ++i)
    if (auto* withSubItems = ClassCast<TCustomMatItemWithSubitems>(Item(i))) withSubItems->SortSubItems();
  SortFlat();
}

void RegisterMatClasses() { RegisterStreamable(TMatCatItem::StaticClass()); }

}  // namespace hqz
