// The room tables over the sample house calculated by the started program
// and its results file read back: the summary has a row per room with the
// room's heat load, and the detailed table's rows, under each norm with the
// component and radiator blocks shown or not, are as many as the parts
// produce, each part's first row running on. The component row's text of
// the other side in its four forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculated_sample.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/exception.h"
#include "core/objects/building_number.h"
#include "core/stream/object_stream.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_view_format.h"
#include "records/binding/records_group.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_view_format.h"
#include "results/buildparts/res_bc_item.h"
#include "results/buildparts/res_room.h"
#include "results/modules/res_module.h"
#include "results/rooms/res_room_module.h"
#include "results/rooms/sample_build_parts.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {
namespace {

class RoomTables : public TCalculatedSampleTest {
 protected:
  RoomTables() : TCalculatedSampleTest("hqz_room_tables") {}
};

int32_t Visible(const TQKDBRecordsGroup& group) {
  return group.IsVisibleOn(iv_Screen) ? group.VisibleRecordCount() : 0;
}

// The rows a room has by the layout's rules, counted here from its parts.
int32_t ExpectedRoomRows(TDM_ResRoom& m, const TResRoom& room, int32_t norm, bool bc, bool rad) {
  if (norm != 0 && norm != 1) return 0;
  const bool en = norm == 1;
  int32_t rows = 1 + Visible(m.Group(en ? "RG_Dat_EN_12831" : "RG_Dat_PN_B_03406"));
  const int32_t results = Visible(m.Group(en ? "RG_Res_EN_12831" : "RG_Res_PN_B_03406"));
  if (bc) rows += 1 + 2 + room.Components().Count() + (results == 0 ? 1 : 0);
  rows += results;
  if (rad && room.GetSelectRad()) rows += 1 + 2 + room.Radiators().Count() + 1 + Visible(m.Group("RG_RadRes"));
  return rows;
}

TEST_F(RoomTables, TheSummaryHasARowPerRoomWithTheRoomsHeatLoad) {
  TDM_ResRoom& m = Module();
  const TCat& data = DM_DatRoom()->CatAll();
  std::vector<const TDatRoom*> rooms;
  for (int32_t i = 0; i < data.GetCount(); ++i)
    if (const auto* room = dynamic_cast<const TDatRoom*>(data.GetItemAt(i))) rooms.push_back(room);
  ASSERT_FALSE(rooms.empty());
  TDBTabData& table = m.TD_ResSet();
  ASSERT_EQ(table.GetCount(), static_cast<int32_t>(rooms.size()));
  EXPECT_EQ(m.CatSet().GetCount(), static_cast<int32_t>(rooms.size()));
  EXPECT_EQ(m.CatAll().GetCount(), data.GetCount());
  EXPECT_EQ(SummaryRoomsShowingTheirLoads(m).size(), rooms.size());
  // Floor by floor (file order), then by symbol.
  for (size_t i = 1; i < m.SetOrder().size(); ++i) {
    const TResRoom& a = *m.SetOrder()[i - 1];
    const TResRoom& b = *m.SetOrder()[i];
    EXPECT_LE(a.GetFloorCollPos(), b.GetFloorCollPos());
    if (a.GetFloorCollPos() == b.GetFloorCollPos()) {
      EXPECT_LT(CompareBuildingItemNo(a.GetDisplaySymbol(), b.GetDisplaySymbol()), 0) << b.GetDisplaySymbol();
    }
  }
  // After clearing no rows until the results are loaded again.
  DM_Res()->ClearResults();
  EXPECT_EQ(m.TD_Res().GetCount(), 0);
  EXPECT_EQ(table.GetCount(), 0);
}

TEST_F(RoomTables, TheDetailedRowsAreAsManyAsThePartsProduceAndTheirFirstRowsRunOn) {
  TDM_ResRoom& m = Module();
  struct TCase {
    int32_t Norm;
    bool BC, Rad;
  };
  std::vector<TCase> cases;
  for (int32_t norm : {0, 1, 2})
    for (bool bc : {true, false})
      for (bool rad : {true, false}) cases.push_back({norm, bc, rad});
  bool anyRadiatorBlock = false;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "norm " << c.Norm << " bc " << c.BC << " rad " << c.Rad);
    m.TD_ResBC().SetVisible(c.BC);
    m.TD_RadRes().SetVisible(true);
    m.AfterLoad(c.Norm, c.Rad);
    int32_t expected = 0;
    std::vector<TResRoomRow> rows;
    for (int32_t i = 0; i < m.Count(); ++i) {
      const TCustomResBuildPart& part = *m.Part(i);
      EXPECT_EQ(part.GetNumber(), expected) << part.GetSymbol();
      m.Rows().PartRows(part, iv_Screen, rows);
      if (const auto* room = dynamic_cast<const TResRoom*>(&part)) {
        EXPECT_EQ(static_cast<int32_t>(rows.size()), ExpectedRoomRows(m, *room, c.Norm, c.BC, c.Rad))
            << part.GetSymbol();
        anyRadiatorBlock |= c.Rad && room->GetSelectRad() && room->Radiators().Count() > 0;
      }
      expected += static_cast<int32_t>(rows.size());
    }
    EXPECT_EQ(m.TD_Res().GetCount(), expected);
    if (c.Norm == 2) {
      EXPECT_EQ(expected, 0);
    }
    // Every row has a record: an empty line where the layout has none.
    for (int32_t row = 0; row < m.TD_Res().GetCount(); ++row) {
      TCustomQKDBRecord* record = nullptr;
      TStreamableObject* object = nullptr;
      m.TD_Res().OnGetRowRecordAndObject(m.TD_Res(), row, record, object);
      EXPECT_NE(record, nullptr) << row;
    }
  }
  EXPECT_TRUE(anyRadiatorBlock);
}

// A printout asks for the rows on its own device: a record hidden only on
// the printer leaves one row fewer per room there, and the screen keeps its rows.
TEST_F(RoomTables, TheRowCountsAreThoseOfTheDeviceAsked) {
  TDM_ResRoom& m = Module();
  m.AfterLoad(1, true);
  const int32_t rooms = static_cast<int32_t>(m.Rooms().size());
  const int32_t screen = m.Rows().Count(iv_Screen);
  ASSERT_EQ(m.Rows().Count(iv_Printer), screen);
  TCustomQKDBRecord& qt = *m.Record("R_QT");
  qt.SetHasViewFormat(true);
  qt.GetViewFormat()->SetIVPrinter(false);
  m.TD_ResFormatChange(1);
  EXPECT_EQ(m.Rows().Count(iv_Screen), screen);
  EXPECT_EQ(m.Rows().Count(iv_Printer), screen - rooms);
  EXPECT_EQ(m.Rows().Count(iv_Screen), screen);
  std::vector<TResRoomRow> rows;
  m.Rows().PartRows(*m.Rooms().front(), iv_Printer, rows);
  for (const TResRoomRow& row : rows) EXPECT_NE(row.Record, &qt);
}

// The three views round-trip; a view cut short leaves its table at the
// default view and the read error goes on to the results module.
TEST_F(RoomTables, TheViewsRoundTripAndACutViewGivesTheDefault) {
  TDM_ResRoom& m = Module();
  const auto header = [&m](TCustomTabData& table) { return table.GetViewFormat()->GetHeaderVisibility(); };
  auto out = TObjectStream::CreateMemory();
  m.SaveView(*out);
  header(m.TD_ResSet())->SetIVScreen(false);
  header(m.TD_ResForCO())->SetIVScreen(false);
  auto hidden = TObjectStream::CreateMemory();
  m.SaveView(*hidden);
  const std::string bytes = hidden->MemoryData();
  ASSERT_NE(bytes, out->MemoryData());
  m.TD_ResSet().ResetFormat();
  header(m.TD_ResSet())->SetIVScreen(true);
  header(m.TD_ResForCO())->SetIVScreen(true);
  auto in = TObjectStream::CreateMemory(bytes);
  m.LoadView(*in);
  EXPECT_EQ(in->GetPosition(), in->GetSize());
  EXPECT_FALSE(m.TD_ResSet().IsHeaderShown());
  EXPECT_FALSE(m.TD_ResForCO().IsHeaderShown());
  EXPECT_TRUE(m.TD_Res().IsBodyVisible());

  auto cut = TObjectStream::CreateMemory(bytes.substr(0, 6));
  EXPECT_THROW(m.LoadView(*cut), EReadError);
  EXPECT_TRUE(m.TD_ResSet().IsHeaderShown());
}

// The sample's rooms under a floor holding a zone with one room group.
class RoomTablesWithParts : public TCalculatedSampleTest {
 protected:
  RoomTablesWithParts() : TCalculatedSampleTest("hqz_room_tables_parts") {}
  void PrepareProject() override {
    test::PutRoomsUnderOneGroup(*DM_DatRoom());
  }
};

// With a norm neither 0 nor 1 the rooms have no rows, while the floor, the
// zone and the group show the records of their modules' PN-B-03406 groups.
TEST_F(RoomTablesWithParts, UnderAnotherNormOnlyTheFloorZoneAndGroupHaveRows) {
  TDM_ResRoom& m = Module();
  ASSERT_EQ(m.Floors().size(), 1u);
  ASSERT_EQ(m.Zones().size(), 1u);
  ASSERT_EQ(m.Groups().size(), 1u);
  TComponent owner;
  auto* pn = owner.CreateComponent<TQKDBRecordsGroup>("RG_PN");
  auto* en = owner.CreateComponent<TQKDBRecordsGroup>("RG_EN");
  for (const char* name : {"R_A", "R_B"}) pn->AddRecord(owner.CreateComponent<TQKDBRecord>(name));
  en->AddRecord(owner.CreateComponent<TQKDBRecord>("R_C"));
  m.PartRecords.PartGroup = [&](TResPartKind, bool en12831) { return en12831 ? en : pn; };
  m.AfterLoad(2, true);
  EXPECT_EQ(m.TD_Res().GetCount(), 3 * 2);
  EXPECT_EQ(m.Floors().front()->GetNumber(), 0);
  EXPECT_EQ(m.Zones().front()->GetNumber(), 2);
  EXPECT_EQ(m.Groups().front()->GetNumber(), 4);
  for (const TResRoom* room : m.Rooms()) EXPECT_EQ(room->GetNumber(), 6) << room->GetSymbol();
  m.AfterLoad(1, true);
  std::vector<TResRoomRow> rows;
  m.Rows().PartRows(*m.Zones().front(), iv_Screen, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().Record->Name(), "R_C");
  m.PartRecords.PartGroup = nullptr;
  m.AfterLoad(1, true);
}

class RoomComponentText : public TStartedProgramTest {
 protected:
  RoomComponentText() : TStartedProgramTest("hqz_room_component_text") {}
};

TEST_F(RoomComponentText, TheOtherSideIsTheOutsideAnUnheatedSpaceAnotherRoomOrBlank) {
  TResBCItem_InRoom item;
  auto& component = const_cast<TResBCItem&>(item.Component());
  item.TeH = -20;
  item.ReductionFactor = 0.5;
  struct TCase {
    int32_t Flags;
    const char* OtherRoom;
    std::string Text;
    int32_t Glyph;
  };
  const TCase cases[] = {
      {TResBCItem::kFlagOutside, "",
       "T=       -20.0\xB0"
       "C",
       26},
      {TResBCItem::kFlagUnheated, "",
       "BU= 0.5  -20.0\xB0"
       "C",
       26},
      {0, "1.02",
       "1.02     -20.0\xB0"
       "C",
       21},
      {0, "  ", "", -1},
  };
  for (const TCase& c : cases) {
    component.BCFlags = c.Flags;
    item.OtherRoomSymbol = c.OtherRoom;
    EXPECT_EQ(TDM_ResRoom::BCForTeText(item), c.Text) << c.Flags;
    EXPECT_EQ(TDM_ResRoom::BCForTeGlyph(item), c.Glyph) << c.Flags;
  }
}

}  // namespace
}  // namespace hqz::test
