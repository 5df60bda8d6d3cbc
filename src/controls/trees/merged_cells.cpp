/*
 * Works out which cell of a row covers which columns, and where navigation lands given such
 * merging. Both functions go by the row's own record, since a column can be shown for one row and
 * merged for another; a position without an item counts as not shown.
 */
#include "controls/trees/merged_cells.h"

#include "records/binding/record.h"

namespace hqz {
namespace {

TQKField0* ItemAt(const TCustomQKDBRecord& record, int32_t index) {
  return index >= 0 && index < record.GetFieldCount() ? record.GetItem(index) : nullptr;
}

bool ShownAsColumn(const TCustomQKDBRecord& record, int32_t index) {
  const TQKField0* item = ItemAt(record, index);
  return item && item->GetColumnVisible();
}

}  // namespace

bool ColMaskHasBit(uint64_t colMask, int32_t bit) {
  return bit >= 0 && bit < 63 && ((static_cast<int64_t>(colMask) >> bit) & 1) != 0;
}

std::vector<int32_t> RowCellOwners(const TCustomQKDBRecord& rowRecord, uint64_t colMask, int32_t columnCount) {
  std::vector<int32_t> owners(static_cast<size_t>(std::max(columnCount, 0)));
  for (int32_t p = 0; p < columnCount; ++p) owners[static_cast<size_t>(p)] = p;
  for (int32_t p = 0; p < columnCount;) {
    if (!ShownAsColumn(rowRecord, p)) {
      ++p;
      continue;
    }
    int32_t q = p + 1;
    // A position that is invisible or lacks its mask bit keeps itself as owner but does not end
    // the run: shown, masked out, merged, shown gives 0, 1, 0, 3.
    for (; q < columnCount && !ShownAsColumn(rowRecord, q); ++q) {
      const TQKField0* item = ItemAt(rowRecord, q);
      if (item && item->GetVisible() && ColMaskHasBit(colMask, q)) owners[static_cast<size_t>(q)] = p;
    }
    p = q;
  }
  return owners;
}

int32_t NavigableCellColumn(const TCustomQKDBRecord& rowRecord, const std::vector<bool>& columnVisible,
                            int32_t target) {
  const auto count = static_cast<int32_t>(columnVisible.size());
  const auto usable = [&](int32_t p) {
    return p >= 0 && p < count && columnVisible[static_cast<size_t>(p)] && ShownAsColumn(rowRecord, p);
  };
  // A target for which the record has no item is handed back unchanged.
  if (usable(target) || !ItemAt(rowRecord, target)) return target;
  for (int32_t p = target - 1; p >= 0; --p)
    if (usable(p)) return p;
  for (int32_t p = target + 1; p < count; ++p)
    if (usable(p)) return p;
  return -1;
}

}  // namespace hqz
