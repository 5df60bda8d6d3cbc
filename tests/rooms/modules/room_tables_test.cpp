// The room window's tables of load shares, received shares, air streams and
// emitters over the room the room record shows.
#include "rooms/modules/room_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

// The tests drive the room window's tables through their row calls and compare the outcome with
// the collections of the room itself. A test first links a room to the module's room record, and
// the tables then work on that room. The fixture hooks the module's recalculation notice and
// counts it, so a test sets the counter to zero before the edits it measures.
class RoomTables : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    module->OnRoomRecalculated = [this](TDM_DatRoom&, TDatRoom&) { ++recalculated; };
  }
  int recalculated = 0;
};

TEST_F(RoomTables, WithoutARoomNoTableHasRowsOrEdits) {
  const TRoomTables& t = module->RoomTables();
  // No room was linked to the record here. The emitter table is left out, being null until an
  // emitter module exists.
  for (TDBTabData* table : {t.DivideTo, t.OtherRoomsDivideTo, t.VVent}) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetCount(), 0) << table->Name();
    EXPECT_FALSE(table->InsertRow(0)) << table->Name();
    EXPECT_FALSE(table->DeleteRow(0)) << table->Name();
  }
}

// A row inserted belongs to the room at its place; a row deleted goes and
// the room is recalculated.
TEST_F(RoomTables, SharesAndAirStreamsAreInsertedAndDeletedInTheRoom) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  module->Records().R_Data().LinkObject(&room);
  const TRoomTables& t = module->RoomTables();
  const struct {
    TDBTabData* Table;
    TObjectCollection* Rows;
  } cases[] = {{t.DivideTo, &room.Shares()}, {t.VVent, &room.AirItems()}};
  for (const auto& c : cases) {
    recalculated = 0;
    ASSERT_TRUE(c.Table->InsertRow(0)) << c.Table->Name();
    ASSERT_TRUE(c.Table->InsertRow(0)) << c.Table->Name();
    // With two rows the end position is 2, so index 3 lies beyond it and is refused.
    EXPECT_FALSE(c.Table->InsertRow(3)) << c.Table->Name();
    ASSERT_EQ(c.Rows->Count(), 2);
    EXPECT_EQ(c.Table->GetCount(), 2);
    EXPECT_EQ(static_cast<TDatOrResObject*>(c.Rows->At(0))->Owner, &room);
    // Kept to prove that deleting row 0 removes the first object and moves this one down from
    // index 1 to 0.
    TStreamableObject* second = c.Rows->At(1);
    EXPECT_EQ(c.Table->GetRowObject(1), second);
    ASSERT_TRUE(c.Table->DeleteRow(0)) << c.Table->Name();
    EXPECT_EQ(c.Rows->Count(), 1);
    EXPECT_EQ(c.Rows->At(0), second);
    // The counter was last reset before the two insertions, so a value of 1 also shows that
    // inserting gives no notice.
    EXPECT_EQ(recalculated, 1) << c.Table->Name();
    EXPECT_FALSE(c.Table->DeleteRow(1));
  }
  EXPECT_TRUE(dynamic_cast<TDatDivideTo*>(room.Shares().At(0)));
  EXPECT_TRUE(dynamic_cast<TDatVVent_InRoom*>(room.AirItems().At(0)));
}

// The shares other rooms give are listed, never edited.
TEST_F(RoomTables, TheReceivedSharesAreListedOnly) {
  TDatRoom& giving = AddRoom("P1", 20, 20);
  TDatRoom& receiving = AddRoom("P2", 20, 20);
  auto share = std::make_unique<TDatDivideTo>();
  share->Owner = &giving;
  TDatDivideTo& ref = *share;
  giving.Shares().Add(std::move(share));
  // The share finds its receiver by symbol: "P2" resolves to the second room. The reference stays
  // usable after the move because the collection holds the same object.
  ref.SetD_DisplaySymbol("P2");
  ASSERT_EQ(ref.GetReceivingRoom(), &receiving);
  module->Records().R_Data().LinkObject(&receiving);
  TDBTabData& table = *module->RoomTables().OtherRoomsDivideTo;
  ASSERT_EQ(table.GetCount(), 1);
  // The row is the giving room's own share object, not a copy.
  EXPECT_EQ(table.GetRowObject(0), &ref);
  EXPECT_FALSE(table.InsertRow(0));
  EXPECT_FALSE(table.DeleteRow(0));
  EXPECT_TRUE(table.GetReadOnly());
}

// The emitter rows come with the emitter module; each new entry's item
// belongs to the room.
TEST_F(RoomTables, EmitterRowsShowTheirItems) {
  EXPECT_EQ(module->TD_RadInRoom(), nullptr);
  TDM_DatRad emitters;
  TDBTabData* table = module->TD_RadInRoom();
  ASSERT_NE(table, nullptr);
  TDatRoom& room = AddRoom("P1", 20, 20);
  module->Records().R_Data().LinkObject(&room);
  // Taken as the insertion index, so the new entry is appended whatever the room already holds.
  const int32_t before = room.Emitters().Count();
  ASSERT_TRUE(table->InsertRow(before));
  auto* entry = dynamic_cast<TDatRad_InRoom*>(room.Emitters().At(before));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Item().GetRoom(), &room);
  // Unlike the share and air stream tables, the row object is the item inside the collection's
  // entry, not the entry.
  EXPECT_EQ(table->GetRowObject(before), &entry->Item());
  recalculated = 0;
  ASSERT_TRUE(table->DeleteRow(before));
  EXPECT_EQ(room.Emitters().Count(), before);
  EXPECT_EQ(recalculated, 1);
  // Unlinks the room while the local emitter module still lives; it is destroyed when the test
  // ends.
  module->Records().R_Data().LinkObject(nullptr);
}


// A new or closed project leaves the tables without undo and redo lists.
TEST_F(RoomTables, DetachingTheTablesDropsTheirUndoLists) {
  TDM_DatRad emitters;
  const TRoomTables& t = module->RoomTables();
  std::vector<TDBTabData*> tables{t.DivideTo, t.VVent, module->TD_RadInRoom()};
  for (TDBTabData* table : tables) {
    ASSERT_NE(table, nullptr);
    table->SetUndoEnabled(true);
    // Without this check the null lists expected below could pass without anything having been
    // dropped.
    ASSERT_NE(table->UndoList(), nullptr) << table->Name();
  }
  module->DetachTables();
  for (TDBTabData* table : tables) {
    EXPECT_EQ(table->UndoList(), nullptr) << table->Name();
    EXPECT_EQ(table->RedoList(), nullptr) << table->Name();
  }
}

}  // namespace
}  // namespace hqz::test
