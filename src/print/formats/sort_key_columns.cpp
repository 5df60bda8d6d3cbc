/*
 * Turns the sort titles of a linked table into lookup items. The keys are first gathered into
 * plain records and compared with what the lookup holds; it is rebuilt only when something
 * differs. This makes a call cheap to repeat, which matters because reading the field's text
 * triggers one.
 */
#include "print/formats/sort_key_columns.h"

#include <memory>
#include <string>
#include <vector>

#include "records/binding/field.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_view_format.h"

namespace hqz {
namespace {

struct TKey {
  std::string Caption, Hint;
  int32_t Id;
};

int32_t ColumnKey(TCustomTabData& table, int32_t col) {
  if (auto* field = dynamic_cast<TCustomQKField*>(table.GetColumnField(-1, col)))
    return static_cast<int32_t>(field->GetId());
  return col;
}

// Only the first bar splits: "Area|Net|m2" gives the caption "Area" and the hint "Net|m2". A title
// without a bar has an empty hint.
TKey KeyOf(const std::string& title, int32_t id) {
  const size_t bar = title.find('|');
  if (bar == std::string::npos) return {title, {}, id};
  return {title.substr(0, bar), title.substr(bar + 1), id};
}

std::vector<TKey> KeysOf(TStreamableObject* linked) {
  std::vector<TKey> keys;
  // A null object, one of another class and a format without a suitable table all end in an empty
  // list of keys.
  auto* format = dynamic_cast<TTabViewFormat*>(linked);
  auto* table = format ? dynamic_cast<TCustomTabData*>(format->Table()) : nullptr;
  if (!table) return keys;
  if (table->SortColTitlesSource == cts_UseSortTitles) {
    // The position of a title doubles as its column number, so the titles must stand in column
    // order for the ids to fit.
    for (int32_t col = 0; col < table->ColSortTitles.Count(); ++col)
      keys.push_back(KeyOf(table->ColSortTitles[col], ColumnKey(*table, col)));
  } else {
    const int32_t columns = table->GetColCount();
    for (int32_t col = 0; col < columns; ++col)
      keys.push_back(KeyOf(table->GetColSortTitle(col), ColumnKey(*table, col)));
  }
  return keys;
}

// The comparison goes by position, so the same keys in another order count as a change, and so
// does an entry that is not a TLookUpItem.
bool Holds(const TLookUp0& lookUp, const std::vector<TKey>& keys) {
  if (lookUp.Count() != static_cast<int32_t>(keys.size())) return false;
  for (int32_t i = 0; i < lookUp.Count(); ++i) {
    const auto* item = dynamic_cast<const TLookUpItem*>(lookUp.Items(i));
    const TKey& key = keys[static_cast<size_t>(i)];
    // An item keeps no hint that equals its caption.
    const std::string& hint = key.Hint == key.Caption ? std::string() : key.Hint;
    if (!item || item->GetCaption() != key.Caption || item->StoredHint() != hint || item->GetId() != key.Id)
      return false;
  }
  return true;
}

}  // namespace

void FillSortKeyColumns(TLookUp0& lookUp, TStreamableObject* linked) {
  std::vector<TKey> keys = KeysOf(linked);
  // The lists that show the lookup reread the field when told of new items:
  // unchanged items are not told again, or a text read would refill without end.
  if (Holds(lookUp, keys)) return;
  // Clearing and refilling sit inside one update. The texts are moved out of the keys, so the
  // comparison has to come before this point.
  lookUp.BeginUpdate();
  lookUp.GetItemList().Clear();
  for (TKey& key : keys)
    lookUp.GetItemList().Add(
        std::make_unique<TLookUpItem>(std::move(key.Caption), key.Id, std::string(), std::move(key.Hint)));
  lookUp.EndUpdate();
}

}  // namespace hqz
