#pragma once
// Merged cells of a tree-list row: a field shown as a column owns the space
// of the fields after it that its row's record does not show as columns, as
// far as those have a column on screen (the column at position i stands for
// item i of the record). The owner draws over them and takes their clicks.
#include <cstdint>
#include <vector>

namespace hqz {

class TCustomQKDBRecord;

// Bit i of a column mask, tested as a signed 64-bit value: bit 63 and above never count.
bool ColMaskHasBit(uint64_t colMask, int32_t bit);

// Per column position, the position whose cell is drawn there: the position
// itself, or the owning position to its left for a merged one.
std::vector<int32_t> RowCellOwners(const TCustomQKDBRecord& rowRecord, uint64_t colMask, int32_t columnCount);

// Where cell navigation lands on Target: a column whose item is not shown as
// a column gives the nearest one before it (else after it) that is shown and
// whose column is visible; -1 when there is none.
int32_t NavigableCellColumn(const TCustomQKDBRecord& rowRecord, const std::vector<bool>& columnVisible, int32_t target);

}  // namespace hqz
