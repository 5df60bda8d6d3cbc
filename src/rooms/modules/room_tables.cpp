/*
 * Ties grid tables to the lists of whichever room the caller's function returns at that moment.
 * TRoomRows pairs that function with a list getter; ShowRows and EditRows install callbacks that
 * ask it again on every call, so the tables follow a change of room without being rebuilt.
 * Inserting and deleting work on the room's own list, and a delete ends with the caller's
 * recalculation.
 */
#include "rooms/modules/room_tables.h"

#include <memory>
#include <utility>

#include "core/collections/object_collection.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/records/room_records.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_air_items.h"

namespace hqz {
namespace {

using TRoomOf = std::function<TDatRoom*()>;

// A table whose rows are a list of the linked room.
struct TRoomRows {
  TRoomOf Room;
  // A plain function pointer, so the getters given here can capture nothing; the room comes in as
  // the argument.
  TObjectCollection& (*List)(TDatRoom& room);
  int32_t Count() const {
    TDatRoom* room = Room();
    return room ? List(*room).Count() : 0;
  }
  TStreamableObject* At(int32_t row) const {
    TDatRoom* room = Room();
    // A row outside the list gives null, as does a missing room, so a grid asking for a stale row
    // number after the room changed gets no object.
    return room && row >= 0 && row < List(*room).Count() ? List(*room).At(row) : nullptr;
  }
};

// The widths (characters) of the columns whose fields have none of their own.
constexpr TColumnWidth kColumnWidths[] = {
    {"PF_DivideToSymbol", 8}, {"PF_Share", 7},       {"PF_DivideQHLc", 8}, {"PF_ORRoomSymbol", 8},
    {"PF_ORShare", 7},        {"PF_ORDivideQHLc", 8}, {"PF_NVvItem", 8},    {"PF_VTvitem", 6},
    {"PF_VVType", 16},        {"PF_VEtaRecup", 7},    {"PF_VEtaRecupEo", 7}, {"PF_VEtaRecir", 7},
    {"PF_VEtaRecirEo", 7}};

TDBTabData& MakeTable(TComponent& owner, const char* name, TQKDBRecord& record) {
  SetMissingColumnWidths(record, kColumnWidths);
  auto* table = owner.CreateComponent<TDBTabData>(name);
  table->SetQKDBRecord(&record);
  table->SetQKDBRowRecord(&record);
  return *table;
}

void ShowRows(TDBTabData& table, TRoomRows rows) {
  // The callbacks keep their own copy of rows, since the caller's TRoomRows is a local that ends
  // long before the table does.
  table.OnGetCount = [rows](TLinesDataSource&, int32_t& count) { count = rows.Count(); };
  table.OnGetRecordLinkedObject = [rows](TDBTabData&, int32_t row, TStreamableObject*& object) {
    object = rows.At(row);
  };
}

// New rows at the row of the room's list; a row that goes leaves the row
// record first, then the room is recalculated.
template <class TRow>
void EditRows(TDBTabData& table, TQKDBRecord& record, TRoomRows rows, std::function<void()> recalc,
              std::function<void(TDatRoom&, TRow&)> prepare = {}, std::function<void()> unlink = {}) {
  table.OnInsRow = [rows, prepare](TCustomTabData&, int32_t row, bool& isOk) {
    TDatRoom* room = rows.Room();
    // Row may equal the count, which appends. With 3 entries an insert is taken at 0 to 3, a
    // delete only at 0 to 2.
    isOk = room && row >= 0 && row <= rows.List(*room).Count();
    if (!isOk) return;
    auto item = std::make_unique<TRow>();
    // The owner is set before prepare runs and before the list takes the item, so neither sees an
    // entry without its room.
    item->Owner = room;
    if (prepare) prepare(*room, *item);
    rows.List(*room).AtInsert(row, std::move(item));
  };
  table.OnDelRow = [rows, &record, recalc = std::move(recalc), unlink = std::move(unlink)](TCustomTabData&, int32_t row,
                                                                                           bool& isOk) {
    TDatRoom* room = rows.Room();
    isOk = room && row >= 0 && row < rows.List(*room).Count();
    if (!isOk) return;
    // The record must let go before AtFree destroys the object it shows; recalculation comes last,
    // when the list no longer holds the row.
    record.ForceLinkedObject(nullptr);
    if (unlink) unlink();
    rows.List(*room).AtFree(row);
    if (recalc) recalc();
  };
}

}  // namespace

TRoomTables BuildRoomTables(TComponent& owner, TRoomRecords& records, TRoomOf room, std::function<void()> recalc) {
  TRoomTables tables;
  tables.DivideTo = &MakeTable(owner, "TD_DivideTo", records.R_DivideTo());
  const TRoomRows shares{room, [](TDatRoom& r) -> TObjectCollection& { return r.Shares(); }};
  ShowRows(*tables.DivideTo, shares);
  // recalc is passed by copy because the air streams' table needs it again below.
  EditRows<TDatDivideTo>(*tables.DivideTo, records.R_DivideTo(), shares, recalc);

  tables.OtherRoomsDivideTo = &MakeTable(owner, "TD_OtherRoomsDivideTo", records.R_OtherRoomsDivideTo());
  tables.OtherRoomsDivideTo->OnGetCount = [room](TLinesDataSource&, int32_t& count) {
    TDatRoom* r = room();
    count = r ? static_cast<int32_t>(r->IncomingShares().size()) : 0;
  };
  tables.OtherRoomsDivideTo->OnGetRecordLinkedObject = [room](TDBTabData&, int32_t row, TStreamableObject*& object) {
    TDatRoom* r = room();
    const auto count = r ? static_cast<int32_t>(r->IncomingShares().size()) : 0;
    // Without a room the count is 0, so the range test fails first and r is not dereferenced.
    object = row >= 0 && row < count ? r->IncomingShares()[static_cast<size_t>(row)] : nullptr;
  };
  // These shares are entries of other rooms' lists, so the table gets no insert or delete
  // callbacks and is closed to editing as well.
  tables.OtherRoomsDivideTo->DisableInsRow = true;
  tables.OtherRoomsDivideTo->SetReadOnly(true);

  tables.VVent = &MakeTable(owner, "TD_VVent", records.R_VVent());
  const TRoomRows streams{room, [](TDatRoom& r) -> TObjectCollection& { return r.AirItems(); }};
  ShowRows(*tables.VVent, streams);
  EditRows<TDatVVent_InRoom>(*tables.VVent, records.R_VVent(), streams, recalc);

  return tables;
}

TDBTabData& BuildRadInRoomTable(TComponent& owner, TQKDBRecord& emitters, TRoomOf room, std::function<void()> recalc) {
  // The rows show their emitter's data, which belongs to the room.
  TDBTabData& table = MakeTable(owner, "TD_RadInRoom", emitters);
  const TRoomRows entries{room, [](TDatRoom& r) -> TObjectCollection& { return r.Emitters(); }};
  // ShowRows does not fit here: it would link the list entry itself, while this record shows the
  // emitter the entry leads to.
  table.OnGetCount = [entries](TLinesDataSource&, int32_t& count) { count = entries.Count(); };
  table.OnGetRecordLinkedObject = [entries](TDBTabData&, int32_t row, TStreamableObject*& object) {
    auto* entry = dynamic_cast<TDatRad_InRoom*>(entries.At(row));
    object = entry ? entry->GetLinkedObject() : nullptr;
  };
  // Two extras over the other tables: a new entry's emitter gets the room as its owner, and before
  // an entry is freed the emitter record is linked to nothing, because what it shows is reached
  // through that entry.
  EditRows<TDatRad_InRoom>(
      table, emitters, entries, std::move(recalc), [](TDatRoom& r, TDatRad_InRoom& entry) { entry.Item().Owner = &r; },
      [&emitters] { emitters.LinkObject(nullptr); });
  return table;
}

}  // namespace hqz
