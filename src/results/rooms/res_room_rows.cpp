/*
 * Flattens the parts of a results module into one numbered list of table rows, each pairing a
 * record with the object it shows. Renew walks all parts once for a display device and keeps only
 * the running row totals. Row finds the part by binary search in those totals and rebuilds that
 * part's rows through PartRows, holding one part at a time. Both passes share PartRows, so the
 * totals match the rows as long as visibility and part contents stay unchanged between them.
 */
#include "results/rooms/res_room_rows.h"

#include <algorithm>

#include "records/binding/records_group.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_row_record.h"
#include "results/buildparts/res_room.h"
#include "results/rooms/res_room_module.h"

namespace hqz {
namespace {

// Appends to rows without clearing, so callers can stack groups in display order; a null or hidden
// group adds nothing.
void AddVisibleRecords(const TQKDBRecordsGroup* group, TDisplayDevice device, TStreamableObject* object,
                       std::vector<TResRoomRow>& rows) {
  if (!group || !group->IsVisibleOn(device)) return;
  const int32_t n = group->VisibleRecordCountOn(device);
  for (int32_t i = 0; i < n; ++i) rows.push_back({group->VisibleRecordOn(device, i), object});
}

int32_t VisibleCount(const TQKDBRecordsGroup& group, TDisplayDevice device) {
  return group.IsVisibleOn(device) ? group.VisibleRecordCountOn(device) : 0;
}

// The header lines a sub-table shows: its header record, then its units record.
void AddHeaderLines(const TCustomTabData& table, TCustomQKDBRecord* header, TCustomQKDBRecord* units,
                    TStreamableObject* object, std::vector<TResRoomRow>& rows) {
  if (!table.IsHeaderShown()) return;
  rows.push_back({header, object});
  if (table.IsUnitsShown()) rows.push_back({units, object});
}

}  // namespace

// Leaves total_ at 0 rather than negative, so Count answers 0 for the same device without a new
// walk.
void TResRoomRows::SetCleared() {
  first_.assign(1, 0);
  total_ = 0;
  cachedPart_ = -1;
  cachedRows_.clear();
}

void TResRoomRows::PartRows(const TCustomResBuildPart& part, TDisplayDevice device,
                            std::vector<TResRoomRow>& rows) const {
  rows.clear();
  auto* object = const_cast<TCustomResBuildPart*>(&part);
  const int32_t norm = module_.Norm();
  if (part.Kind() != TResPartKind::Room) {
    // These two kinds never produce rows, whatever the norm.
    if (part.Kind() == TResPartKind::Building || part.Kind() == TResPartKind::Other) return;
    if (module_.PartRecords.PartGroup)
      AddVisibleRecords(module_.PartRecords.PartGroup(part.Kind(), norm == 1), device, object, rows);
    return;
  }
  // Norm 1 picks the EN groups and 0 the PN ones; a room under another norm gets no rows.
  if (norm != 0 && norm != 1) return;
  const bool en = norm == 1;
  if (!module_.Group(en ? "RG_EN_12831" : "RG_PN_B_03406").IsVisibleOn(device)) return;
  const auto& room = static_cast<const TResRoom&>(part);
  rows.push_back({module_.Record("R_ResForRoom0"), object});
  AddVisibleRecords(&module_.Group(en ? "RG_Dat_EN_12831" : "RG_Dat_PN_B_03406"), device, object, rows);
  const TQKDBRecordsGroup& results = module_.Group(en ? "RG_Res_EN_12831" : "RG_Res_PN_B_03406");
  if (module_.TD_ResBC().IsBodyVisible()) {
    rows.push_back({module_.Record("R_BCLabel"), object});
    AddHeaderLines(module_.TD_ResBC(), &module_.R_BCItemHeader(), &module_.R_BCItemUnits(), object, rows);
    for (int32_t i = 0; i < room.Components().Count(); ++i)
      rows.push_back({&module_.R_BCItem(), room.Components().Item(i)});
    // The blank line stands in only when the results group, appended next, would add no rows.
    if (VisibleCount(results, device) == 0) rows.push_back({&module_.R_EmptyLine(), object});
  }
  AddVisibleRecords(&results, device, object, rows);
  if (module_.RadiatorsSelected() && room.GetSelectRad() && module_.TD_RadRes().IsBodyVisible()) {
    const TResRoomPartRecords& rad = module_.PartRecords;
    rows.push_back({module_.Record("R_RadLabel"), object});
    AddHeaderLines(module_.TD_RadRes(), rad.RadiatorHeader, rad.RadiatorUnits, object, rows);
    for (int32_t i = 0; i < room.Radiators().Count(); ++i)
      rows.push_back({rad.Radiator, &room.Radiators().Item(i)->Item()});
    rows.push_back({&module_.R_EmptyLine(), object});
    if (module_.Group("RG_Balance").IsVisibleOn(device))
      AddVisibleRecords(&module_.Group("RG_RadRes"), device, object, rows);
  }
}

void TResRoomRows::Renew(TDisplayDevice device) {
  device_ = device;
  // Cached rows may belong to the previous device or layout, so the next Row call must rebuild
  // them.
  cachedPart_ = -1;
  const int32_t n = module_.Count();
  first_.assign(static_cast<size_t>(n) + 1, 0);
  std::vector<TResRoomRow> rows;
  int32_t total = 0;
  for (int32_t i = 0; i < n; ++i) {
    first_[static_cast<size_t>(i)] = total;
    PartRows(*module_.Part(i), device, rows);
    total += static_cast<int32_t>(rows.size());
  }
  // The extra last entry holds the grand total: parts of 3, 0 and 2 rows give 0, 3, 3, 5.
  first_[static_cast<size_t>(n)] = total;
  total_ = total;
}

int32_t TResRoomRows::Count(TDisplayDevice device) {
  // A negative total_ forces a rebuild. A device change alone does not when the module has no
  // parts.
  if (total_ < 0 || (device != device_ && module_.Count() > 0)) Renew(device);
  return total_;
}

TResRoomRow TResRoomRows::Row(TDisplayDevice device, int32_t row) {
  // Count must run before first_ is read, since it may rebuild it.
  if (row < 0 || row >= Count(device)) return {};
  // The last part whose first row is not behind the row.
  const auto end = first_.end() - 1;
  // The closing total is left out of the search. With starts 0, 3, 3, row 3 lands on the third
  // part, skipping the empty second one.
  const auto it = std::upper_bound(first_.begin(), end, row) - 1;
  const auto part = static_cast<int32_t>(it - first_.begin());
  if (part != cachedPart_) {
    PartRows(*module_.Part(part), device, cachedRows_);
    cachedPart_ = part;
  }
  const auto local = static_cast<size_t>(row - *it);
  // Guards against a part that now yields fewer rows than when the totals were taken.
  return local < cachedRows_.size() ? cachedRows_[local] : TResRoomRow{};
}

void TResRoomRows::Renumber(TDisplayDevice device) {
  // Called for its side effect of bringing first_ up to date; each part's number is then its first
  // row index, not its position.
  Count(device);
  for (int32_t i = 0; i < module_.Count(); ++i) module_.Part(i)->SetNumber(first_[static_cast<size_t>(i)]);
}

}  // namespace hqz
