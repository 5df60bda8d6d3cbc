// The room editor's component and thermal-bridge grids: their columns, a
// cell edit that recalculates the room, the move buttons' answers and the
// jump of a diagnostic into a grid's cell. Each grid renders a picture.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "core/text/value_text.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/gui/bc_tables_places.h"
#include "rooms/gui/room_windows_test_support.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/thermal_bridge_table.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/room_bridges.h"

namespace hqz::test {
namespace {

// Runs the component and thermal-bridge grids over one room and reads their answers back from its
// data. SetUp installs the grids' places, builds a room with two walls and one bridge, and links
// it to R_Data before a grid is made. Each test then has Grid make a grid with holder as its
// parent, finds columns by field name, and compares the grid with the room. The pointers room and
// wall only refer to objects that the rooms hold, while holder is owned here and goes first in
// TearDown.
class BCTablesWindow : public TRoomWindowsTest {
 protected:
  void SetUp() override {
    TRoomWindowsTest::SetUp();
    SetNorm(kQNormEN12831);
    InstallBCTablePlaces();
    AddCatalogueComponent("SZ1", 15);
    common->Te = -20;
    room = &AddRoom("1.01", 20, 12, 3);
    wall = &AddWall(*room, 4);
    AddWall(*room, 2);
    auto bridge = std::make_unique<TDatThermalBridge>();
    bridge->SetPresetTyp(1);
    room->Bridges().Add(std::move(bridge));
    // The owner is set through the list, because the local pointer gave its bridge away in the Add
    // before.
    static_cast<TDatThermalBridge*>(room->Bridges().At(0))->SetOwner(room);
    rooms->Records().R_Data().LinkObject(room);
    holder = std::make_unique<QWidget>();
    holder->resize(900, 300);
  }
  // The grids go before the records are unlinked, and the records let go of the room before the
  // base fixture ends.
  void TearDown() override {
    holder.reset();
    rooms->Records().R_BCItem().LinkObject(nullptr);
    rooms->Records().R_ThermalBridge().LinkObject(nullptr);
    rooms->Records().R_Data().LinkObject(nullptr);
    TRoomWindowsTest::TearDown();
  }
  static TDatBCItem_InRoom& AddWall(TDatRoom& room, double l) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol("SZ1");
    // Number and text are set side by side: l = 4 gives D_L_F 4 and the text of 4, as the later
    // text comparison of this field expects.
    c.D_L_F = l, c.SetD_ForL_F(FloatToTextTrim(l));
    c.D_H = 3, c.SetD_ForH("3");
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(0);
    // The reference is taken before the move and stays good, since only the ownership of the wall
    // changes and not its address.
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    ++CoreGlobals().DataVersion;
    return ref;
  }
  TTab& Grid(const std::function<QWidget*(QWidget*)>& make) {
    QWidget* made = make(holder.get());
    EXPECT_NE(made, nullptr);
    auto* grid = dynamic_cast<TTab*>(made);
    EXPECT_NE(grid, nullptr);
    grid->resize(900, 300);
    return *grid;
  }
  // The visible columns' fields in order.
  static std::vector<std::string> Columns(TTab& grid) {
    // The index in this list is the column number the cell calls take, because hidden fields are
    // not counted. Tab data without a record gives an empty list.
    auto* data = dynamic_cast<TCustomDBTabData*>(grid.TabData());
    std::vector<std::string> names;
    if (!data) return names;
    TCustomQKDBRecord& record = *data->GetQKDBRecord();
    for (int32_t col = 0; col < record.VisibleFieldCount(); ++col) names.push_back(record.VisibleField(col)->Name());
    return names;
  }
  // Other columns may stand between the wanted ones, but their order must hold. Columns A, B, C
  // contain A, C in order (at ends at 2); for C, A only C is matched, at ends at 1 and the answer
  // is false.
  static bool InOrder(const std::vector<std::string>& columns, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& name : columns)
      if (at < wanted.size() && name == wanted[at]) ++at;
    return at == wanted.size();
  }

  TDatRoom* room = nullptr;
  TDatBCItem_InRoom* wall = nullptr;
  std::unique_ptr<QWidget> holder;
};

TEST_F(BCTablesWindow, TheGridsShowTheRoomsRowsInTheirColumns) {
  TTab& components = Grid(RoomWindowPlaces().MakeBCItemTable);
  EXPECT_EQ(components.objectName().toStdString(), "T_BCItem");
  EXPECT_EQ(components.TabData(), &BCItemTable(*rooms));
  // The holder has not been shown here, so the rows are just the two walls of SetUp.
  EXPECT_EQ(components.RowCount(), 2);
  const std::vector<std::string> componentColumns = Columns(components);
  EXPECT_TRUE(InOrder(componentColumns, {"PF_BCDisplaySymbol", "PF_BCOrient", "PF_BCL_F", "PF_BCH", "PF_BCNo", "PF_BCF",
                                         "PF_BCUk", "PF_BCQt"}));
  // Ties the record's visible fields to the grid's columns, which the lookup of a column by its
  // field relies on.
  EXPECT_EQ(components.TabData()->GetColCount(), static_cast<int32_t>(componentColumns.size()));
  Shoot(components, "bc_item_grid");

  TTab& bridges = Grid(RoomWindowPlaces().MakeThermalBridgeTable);
  EXPECT_EQ(bridges.objectName().toStdString(), "T_ThermalBridge");
  EXPECT_EQ(bridges.TabData(), &ThermalBridgeTable(*rooms));
  EXPECT_EQ(bridges.RowCount(), 1);
  EXPECT_TRUE(InOrder(Columns(bridges), {"PF_TBIncludeInCalc", "PF_TB_Typ", "PF_TBDisplaySymbol", "PF_TBLl", "PF_TBNo",
                                         "PF_TBPsiL", "PF_TBQp"}));
  Shoot(bridges, "thermal_bridge_grid");
}

TEST_F(BCTablesWindow, ACellEditRecalculatesTheRoom) {
  TTab& grid = Grid(RoomWindowPlaces().MakeBCItemTable);
  int recalculated = 0;
  rooms->OnRoomRecalculated = [&recalculated](TDM_DatRoom&, TDatRoom&) { ++recalculated; };
  const std::vector<std::string> columns = Columns(grid);
  const auto it = std::find(columns.begin(), columns.end(), "PF_BCL_F");
  ASSERT_NE(it, columns.end());
  const int32_t col = static_cast<int32_t>(it - columns.begin());
  // EN 12831 without thermal bridges: U · A · (Ti − Te) of the catalogue wall.
  const double u = 1.3, h = 3, dT = 20 - (-20);
  // The wall of 4 by 3 m loses 1.3 · 4 · 3 · 40 = 624 before the edit.
  EXPECT_NEAR(wall->GetQt(), u * 4 * h * dT, 1e-9);
  ASSERT_TRUE(grid.TabData()->CheckCell(0, col, "", "6"));
  ++CoreGlobals().DataVersion;
  // The number of recalculations is left open; at least one has to follow the edit.
  EXPECT_GE(recalculated, 1);
  EXPECT_EQ(wall->Component()->GetD_ForL_F(), "6");
  // With the length at 6 the loss becomes 1.3 · 6 · 3 · 40 = 936, so the typed text has reached
  // the calculated number too.
  EXPECT_NEAR(wall->GetQt(), u * 6 * h * dT, 1e-9);
  Shoot(grid, "bc_item_grid_edited");
}

TEST_F(BCTablesWindow, TheMoveButtonsAndADiagnosticsJumpReachTheGrid) {
  TTab& grid = Grid(RoomWindowPlaces().MakeBCItemTable);
  // This grid is made only so that the jump with 196 further down finds its target.
  Grid(RoomWindowPlaces().MakeThermalBridgeTable);
  holder->show();
  QApplication::processEvents();
  // From the first row there is no way up, only down.
  grid.MoveCursor(TPoint{0, 0}, false);
  EXPECT_FALSE(RoomWindowPlaces().CanMoveBCRows(-1));
  EXPECT_TRUE(RoomWindowPlaces().CanMoveBCRows(1));
  RoomWindowPlaces().MoveBCRows(1);
  // The wall began at index 0, so one step down leaves it at 1.
  EXPECT_EQ(room->Components().At(1), wall);

  const auto* height = rooms->Records().R_BCItem().FindField("PF_BCH");
  ASSERT_NE(height, nullptr);
  const std::vector<std::string> columns = Columns(grid);
  const int32_t col = static_cast<int32_t>(std::find(columns.begin(), columns.end(), "PF_BCH") - columns.begin());
  // The jump takes the field's global id and not a column number; the grid has to find the visible
  // column itself, which the cursor check compares with col.
  EXPECT_TRUE(RoomWindowPlaces().FocusTable(195, 1, static_cast<int32_t>(height->GetGlobalId())));
  EXPECT_EQ(grid.Cursor().Y, 1);
  EXPECT_EQ(grid.Cursor().X, col);
  // The shown grid fills its page with empty rows of the room; past them there is no row.
  EXPECT_EQ(grid.RowCount(), room->Components().Count());
  // Rows count from 0, so RowCount is the first index past the end.
  EXPECT_FALSE(RoomWindowPlaces().FocusTable(195, grid.RowCount(), 0));
  EXPECT_TRUE(RoomWindowPlaces().FocusTable(196, 0, 0));
  // 200 belongs to the air-stream grid of the room editor, which this fixture does not open.
  EXPECT_FALSE(RoomWindowPlaces().FocusTable(200, 0, 0));
  Shoot(*holder, "bc_tables_focused");
}

}  // namespace
}  // namespace hqz::test
