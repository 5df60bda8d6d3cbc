// A new project typed as a user types it: two floors, the rooms' inputs
// written into the room window's fields and their walls, a thermal bridge
// and a load share into the window's tables, so that the field handlers and
// checks run. The first floor's rooms are copied to the second floor, the
// project saved and opened again: the copies keep their next-floor symbols,
// the wall they share, the share, the bridge and the raised floor level, and
// the run gives every room the load the norm's formulas give it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/base/codepage.h"
#include "core/desktop/object_clipboard.h"
#include "project/floors/dat_floor.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/tables/db_tab_data.h"
#include "rooms/calc/calc_building.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/room_tables.h"
#include "rooms/modules/room_tree_editing.h"
#include "rooms/modules/selection_tree.h"
#include "rooms/modules/thermal_bridge_table.h"
#include "rooms/modules/tree_text.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_bridges.h"

namespace hqz::test {
namespace {

class RoomNextFloorProject : public TCalcBuilding {
 protected:
  TCustomQKField& Field(const char* name) const { return *rooms->Records().Field(name); }
  // A user's entry into a field of the room window: checked, then taken.
  void Type(const char* field, const std::string& text) {
    TCustomQKField& f = Field(field);
    ASSERT_EQ(f.CheckText(text, true, false), 0) << field << " " << text;
    f.SetText(text);
  }
  // The caption a look-up field shows for Id, as the user picks it.
  std::string Caption(const char* field, int32_t id) const {
    const TCustomLookUpItem* item = Field(field).GetLookUp()->ItemById(id);
    return item ? item->GetCaption() : std::string();
  }
  static int32_t ColumnOf(TDBTabData& table, const char* name) {
    TCustomQKDBRecord& record = *table.GetQKDBRecord();
    for (int32_t col = 0; col < record.VisibleFieldCount(); ++col)
      if (record.VisibleField(col)->Name() == name) return col;
    return -1;
  }
  // A new row at the end of Table with its cells typed in order.
  static void TypeRow(TDBTabData& table, const std::vector<std::pair<const char*, std::string>>& cells) {
    const int32_t row = table.GetCount();
    ASSERT_TRUE(table.InsertRow(row)) << table.Name();
    for (const auto& [name, text] : cells) {
      const int32_t col = ColumnOf(table, name);
      ASSERT_GE(col, 0) << name;
      EXPECT_TRUE(table.CheckCell(row, col, "", text)) << name << " " << text;
    }
  }
  // A new part of Kind at the end of the tree, made by the catalogue's own
  // events as the tree's Add commands make it.
  TCustomDatBuildPart& NewPart(TNewPartKind kind, int32_t level) {
    TCat& cat = rooms->CatAll();
    cat.NewCatItemClassTypeId = static_cast<int32_t>(kind);
    std::unique_ptr<TCatItem> item;
    cat.OnGetNewItem(cat, item);
    bool can = false;
    cat.OnInsertItem(cat, item.get(), can);
    EXPECT_TRUE(can);
    auto* part = dynamic_cast<TCustomDatBuildPart*>(item.get());
    part->SetTreeLevel(level);
    cat.InsertItemAt(cat.GetCount(), std::move(item));
    rooms->SyncTree();
    return *part;
  }
  TCustomDatBuildPart& NewFloor(const std::string& symbol, const std::string& level) {
    auto& floor = static_cast<TDatFloor&>(NewPart(TNewPartKind::Floor, 0));
    floor.SetSymbol(symbol);
    floor.D_ForFloorLevel = level;
    floor.D_FloorLevel = std::stod(level);
    return floor;
  }
  // A room typed into the room window: symbol, type "Pokój" (or unheated),
  // temperature, height and area.
  TDatRoom& NewRoom(int32_t level, const std::string& symbol, const std::string& ti, const std::string& area) {
    auto& room = static_cast<TDatRoom&>(NewPart(TNewPartKind::Room, level));
    rooms->Records().R_Data().LinkObject(&room);
    Type("PF_Symbol", symbol);
    if (ti.empty()) {
      Type("PF_HeatingType", Caption("PF_HeatingType", kUnheated));
    } else {
      Type("PF_DataRoomTypeStr", ToCp1250("Pokój"));
      Type("PF_Ti", ti);
    }
    Type("PF_Hs", "3");
    Type("PF_F", area);
    Type("PF_HeatImpairment", Caption("PF_HeatImpairment", 0));
    return room;
  }
  // A wall typed into the component table of the edited room: outside
  // (orientation N) or towards the room OtherSide.
  void TypeWall(TDatRoom& room, const std::string& symbol, const std::string& length,
                const std::string& otherSide = {}) {
    rooms->Records().R_Data().LinkObject(&room);
    std::vector<std::pair<const char*, std::string>> cells = {
        {"PF_BCDisplaySymbol", symbol}, {"PF_BCL_F", length}, {"PF_BCH", "3"}, {"PF_BCNo", "1"}};
    if (otherSide.empty())
      cells.emplace_back("PF_BCOrient", Caption("PF_BCOrient", 0));
    else
      cells.emplace_back("PF_BCForTe", otherSide);
    TypeRow(BCItemTable(*rooms), cells);
  }
  // The other sides of a room's component rows, "-" for outside.
  std::string OtherSides(const std::string& symbol) const {
    std::string text;
    const TDatRoom& room = Room(symbol);
    for (int32_t i = 0; i < room.Components().Count(); ++i) {
      const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(room.Components().At(i));
      if (!row) continue;
      IComponentRoom* neighbour = row->GetNeighbourRoom();
      text += row->Component()->GetDisplaySymbol() + ":" +
              (neighbour ? dynamic_cast<const TDatRoom*>(neighbour->RoomObject())->GetSymbol() : "-") + " ";
    }
    return text;
  }
  std::map<std::string, double> Loads() const {
    std::map<std::string, double> loads;
    const TCat& cat = rooms->CatAll();
    for (int32_t i = 0; i < cat.GetCount(); ++i)
      if (const auto* room = dynamic_cast<const TDatRoom*>(cat.GetItemAt(i))) loads[room->GetSymbol()] = room->GetQHL();
    return loads;
  }
  void Run() {
    calc->RunCalculation(nullptr);
    ASSERT_EQ(calc->EndState, ceFinished) << ::testing::PrintToString(DiagnosticsTexts(calc->DiagnosticsFileName()));
  }
};

TEST_F(RoomNextFloorProject, TheNextFloorComesBackFromTheFileWithItsSymbolsLinksAndLoads) {
  for (auto [s, typ] : {std::pair{"SZ1", 15}, {"SW1", 14}}) AddCatalogueComponent(s, typ);
  auto corner = std::make_unique<TCatThermalBridgeItem>();
  corner->SetSymbol("MB1");
  corner->SetTyp(2);
  corner->PsiE = 0.1;
  DM_CatThermalBridge()->Cat().InsertItem(std::move(corner));
  FillProjectData();
  InstallRoomTreeEditing(*rooms);
  NewFloor("K1", "0");
  TDatRoom& p1 = NewRoom(1, "P1", "20", "20");
  Type("PF_FloorLevel", "0");
  TDatRoom& p2 = NewRoom(1, "P2", "24", "16");
  TDatRoom& p3 = NewRoom(1, "P3", "", "10");
  NewFloor("K2", "3");
  TDatRoom& p104 = NewRoom(1, "P104", "20", "10");
  TypeWall(p1, "SZ1", "5");
  TypeWall(p1, "SW1", "4", "P3");
  TypeWall(p2, "SZ1", "4");
  TypeWall(p3, "SZ1", "2");
  TypeWall(p104, "SZ1", "3");
  rooms->Records().R_Data().LinkObject(&p1);
  TypeRow(ThermalBridgeTable(*rooms), {{"PF_TBDisplaySymbol", "MB1"}, {"PF_TBLl", "4"}, {"PF_TBNo", "1"}});
  rooms->Records().R_Data().LinkObject(&p2);
  TypeRow(*rooms->RoomTables().DivideTo, {{"PF_DivideToSymbol", "P1"}, {"PF_Share", "10"}});
  rooms->Records().R_Data().LinkObject(nullptr);
  // The wall typed towards P3 is P3's wall too.
  EXPECT_EQ(OtherSides("P1"), "SZ1:- SW1:P3 ");
  EXPECT_EQ(OtherSides("P3"), "SW1:P1 SZ1:- ");
  SaveAndOpen("dom.hxd");
  Run();
  const std::map<std::string, double> before = Loads();

  TSelectionTree selection;
  selection.Parts = {&Room("P1"), &Room("P2"), &Room("P3")};
  ASSERT_TRUE(CopyToNextFloor(*rooms, selection));
  ObjectClipboard().Clear();
  SaveAndOpen("dom.hxd");

  EXPECT_EQ(TreeText(rooms->CatAll()), "K1/0 P1/1 P2/1 P3/1 K2/0 P104/1 P101/1 P102/1 P103/1 ");
  // The copies' shared wall joins the copies, their share names the copy,
  // the bridge and the level text went with P1's copy one floor up.
  EXPECT_EQ(OtherSides("P101"), "SZ1:- SW1:P103 ");
  EXPECT_EQ(OtherSides("P103"), "SW1:P101 SZ1:- ");
  EXPECT_EQ(OtherSides("P1"), "SZ1:- SW1:P3 ");
  ASSERT_EQ(Room("P102").Shares().Count(), 1);
  EXPECT_EQ(dynamic_cast<const TDatDivideTo*>(Room("P102").Shares().At(0))->GetReceivingRoom(), &Room("P101"));
  EXPECT_EQ(dynamic_cast<const TDatDivideTo*>(Room("P2").Shares().At(0))->GetReceivingRoom(), &Room("P1"));
  for (const char* symbol : {"P1", "P101"}) {
    ASSERT_EQ(Room(symbol).Bridges().Count(), 1) << symbol;
    const auto* bridge = dynamic_cast<const TDatThermalBridge*>(Room(symbol).Bridges().At(0));
    EXPECT_EQ(bridge->GetDisplaySymbol(), "MB1") << symbol;
    EXPECT_EQ(bridge->GetD_ForLl(), "4") << symbol;
  }
  EXPECT_EQ(Room("P101").GetD_ForFloorLevel(), "3.00");
  EXPECT_DOUBLE_EQ(Room("P101").GetFloorLevel(), 3);

  Run();
  // P3: 6 m² of SZ1 to -20 °C and 12 m² of SW1 to P1 at 20 °C, U 1.3.
  const double u = 1.3, hExt3 = 6 * u, hInt3 = 12 * u;
  const double t3 = (hExt3 * -20 + hInt3 * 20) / (hExt3 + hInt3);
  // Air: 0.34 Wh/(m³ K) times 0.5 air changes of "Pokój" times the volume.
  // P1's bridge: 4 m of Ψ 0.1 W/(m K) to the outside.
  const std::map<std::string, double> expected = {
      {"P1", 15 * u * 40 + 12 * u * (20 - t3) + 4 * 0.1 * 40 + 0.34 * (0.5 * 60) * 40},
      {"P2", 12 * u * 44 + 0.34 * (0.5 * 48) * 44},
      {"P104", 9 * u * 40 + 0.34 * (0.5 * 30) * 40},
  };
  for (const auto& [symbol, load] : expected) {
    EXPECT_NEAR(Room(symbol).GetQHL(), load, 1e-6) << symbol;
    EXPECT_NEAR(before.at(symbol), load, 1e-6) << symbol;
  }
  for (const char* symbol : {"P1", "P2"})
    EXPECT_NEAR(Room(std::string(symbol).insert(1, "10")).GetQHL(), expected.at(symbol), 1e-6) << symbol;
  for (const char* symbol : {"P3", "P103"}) EXPECT_NEAR(Room(symbol).GetTiH(), t3, 1e-6) << symbol;
}

}  // namespace
}  // namespace hqz::test
