// The dialogs behind the component grid's cells and the tables they fill:
// the Z pull-down edits a copy of the row's shading and hands back ">Z<",
// the other side's help lists the rooms and unheated spaces, the WT2008
// list shows its failures in the rooms module's table, and the grid draws
// the glyphs of Z and of the other side. Each renders a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "controls/gui/fields/db_checks.h"
#include "core/text/value_text.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/gui/bc_tables_places.h"
#include "rooms/gui/bc_wt_errors_window.h"
#include "rooms/gui/room_windows_test_support.h"
#include "rooms/gui/select_room_dialog.h"
#include "rooms/gui/select_z_dialog.h"
#include "rooms/modules/bc_item_cells.h"
#include "rooms/modules/bc_wt_errors_table.h"
#include "rooms/modules/room_tree_editing.h"
#include "rooms/modules/selection_tree.h"
#include "rooms/modules/room_glyphs.h"
#include "rooms/placed/shading.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz::test {
namespace {

// Builds a room with a wall, a window and an inner wall, and drives the pull-down and help
// handlers of the component record's fields as the grid's cells would. A test first registers with
// WhileOpen what to do in the dialog, then triggers the field through Ask, which links the row and
// returns the text the handler passed to its callback. The rows belong to the room; the fixture
// keeps plain pointers to them for the length of a test. The remaining tests check the table
// behind the WT2008 list and the glyphs the fields give for a linked row.
class BCCellsWindow : public TRoomWindowsTest {
 protected:
  void SetUp() override {
    TRoomWindowsTest::SetUp();
    SetNorm(kQNormEN12831);
    InstallBCTablePlaces();
    // The rows added below name these components by symbol, so they go into the catalogue first.
    for (auto [symbol, typ] : {std::pair{"SZ1", 15}, {"OK1", 3}, {"SW1", 14}}) AddCatalogueComponent(symbol, typ);
    common->Te = -20;
    room = &AddRoom("1.01", 20, 12, 3);
    neighbour = &AddRoom("1.02", 20, 12, 3);
    wall = &AddRow("SZ1", 4, 0);
    window = &AddRow("OK1", 1.5, 1);
    inner = &AddRow("SW1", 3, 0);
    // A typed temperature in place of a room's symbol; the glyph test relies on it.
    inner->SetD_ForTeH("T=5");
    rooms->Records().R_Data().LinkObject(room);
    holder = std::make_unique<QWidget>();
    holder->resize(1100, 260);
    grid = dynamic_cast<TTab*>(RoomWindowPlaces().MakeBCItemTable(holder.get()));
    // The cast gives null if the place makes another kind of widget; a fatal failure here keeps
    // the test body from running.
    ASSERT_NE(grid, nullptr);
    grid->resize(1100, 260);
  }
  // The grid goes first, with its holder, while the rows it shows still exist; then both records
  // let go of the test's objects before the base class tears down.
  void TearDown() override {
    holder.reset();
    rooms->Records().R_BCItem().LinkObject(nullptr);
    rooms->Records().R_Data().LinkObject(nullptr);
    TRoomWindowsTest::TearDown();
  }
  // A row of Symbol, L m x 1.5 m, facing S, at insert Level.
  TDatBCItem_InRoom& AddRow(const char* symbol, double l, int32_t level) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    // The number and its typed text are separate members, so each input is set twice; 1.5 goes in
    // as 1.5 and as its text.
    c.D_L_F = l, c.SetD_ForL_F(FloatToTextTrim(l));
    c.D_H = 1.5, c.SetD_ForH("1.5");
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(4);
    c.SetD_InsertLevel(level);
    // Taken before the move, which leaves entry empty; the row itself stays where it is, now owned
    // by the room.
    TDatBCItem_InRoom& ref = *entry;
    room->Components().Add(std::move(entry));
    ++CoreGlobals().DataVersion;
    return ref;
  }
  // The field's pull-down (Help: its help) on Row, the text it hands back.
  std::string Ask(TDatBCItem_InRoom& row, const char* field, bool help, const std::string& text = "") {
    rooms->Records().R_BCItem().LinkObject(&row);
    TCustomQKField& f = *rooms->Records().R_BCItem().FindField(field);
    // Stays "none" if the handler never calls back, as after Cancel or on a row without a dialog;
    // an empty text handed back would still be told apart.
    std::string given = "none";
    // Captures a local by reference, so the handler has to answer before Ask returns.
    const TQKFieldSetTextCallback set = [&given](TStreamableObject*, const std::string& t, const std::string&) {
      given = t;
    };
    if (help)
      f.OnHelp(f, set, text);
    else
      f.OnPullDown(f, set, text, 0, 0, 0, 0);
    return given;
  }
  // Makes the comparison independent of the decimal separator: ">0,40<" and ">0.40<" both become
  // ">0.40<".
  static std::string Dotted(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
  }

  TDatRoom* room = nullptr;
  TDatRoom* neighbour = nullptr;
  TDatBCItem_InRoom *wall = nullptr, *window = nullptr, *inner = nullptr;
  std::unique_ptr<QWidget> holder;
  TTab* grid = nullptr;
};

TEST_F(BCCellsWindow, TheZPullDownEditsACopyOfTheRowsShading) {
  TDatZac* shading = RowShading(*window);
  ASSERT_NE(shading, nullptr);
  // A loggia 1.5 m deep before a window facing south: 0.4 in the table.
  WhileOpen<TF_SelectZ>([](TF_SelectZ& dialog) {
    // Ticks the loggia before cancelling, so that there is a change to discard. The point lies
    // near the left edge; without one QTest would click the widget's centre.
    QTest::mouseClick(dialog.CB_Logia, Qt::LeftButton, {}, QPoint(6, 8));
    dialog.Btn_Cancel->click();
  });
  EXPECT_EQ(Ask(*window, "PF_BCZ", false), "none");
  EXPECT_FALSE(shading->GetLogia()) << "Cancel leaves the row's shading";
  // Set on the row itself this time: OK is pressed without an edit, so the result comes from what
  // the row already holds.
  shading->SetLogia(true);
  shading->L = 1.5, shading->ForL = "1.5";
  WhileOpen<TF_SelectZ>([](TF_SelectZ& dialog) { dialog.Btn_Ok->click(); });
  EXPECT_EQ(Dotted(Ask(*window, "PF_BCZ", false)), ">0.40<");
  // OK keeps the row's shading object, so the pointer taken at the start is still the row's.
  EXPECT_EQ(RowShading(*window), shading);
  EXPECT_TRUE(shading->GetLogia());
  // A wall has no shading to edit.
  EXPECT_EQ(Ask(*wall, "PF_BCZ", false), "none");
}

TEST_F(BCCellsWindow, TheOtherSidesHelpListsRoomsAndSpaces) {
  WhileOpen<TF_SelectRoomOrSpace>([](TF_SelectRoomOrSpace& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Symbole pomieszczeń"));
    // Two rooms and at least one unheated space; the lines below index the first three items.
    ASSERT_GE(dialog.LB_Items->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.LB_Items->topLevelItem(0)->text(0), "1.01");
    EXPECT_EQ(dialog.LB_Items->topLevelItem(1)->text(0), "1.02");
    EXPECT_TRUE(dialog.LB_Items->topLevelItem(2)->text(0).startsWith("BU="));
    EXPECT_EQ(dialog.Chosen(), "1.02") << "it starts at the cell's text";
    Shoot(dialog, "select_room_or_space");
    dialog.Btn_Ok->click();
  });
  // The starting text is the one passed here, not the "T=5" stored in the row.
  EXPECT_EQ(Ask(*inner, "PF_BCForTe", true, "1.02"), "1.02");
  WhileOpen<TF_SelectRoomOrSpace>([](TF_SelectRoomOrSpace& dialog) {
    EXPECT_EQ(dialog.Chosen(), "1.01") << "an empty text starts at the edited room";
    dialog.Btn_Cancel->click();
  });
  EXPECT_EQ(Ask(*inner, "PF_BCForTe", true, ""), "none");
  // An outdoor wall's other side is its type's, a window's its wall's: no help.
  EXPECT_EQ(Ask(*wall, "PF_BCForTe", true, ""), "none");
  // The window was added at level 1 right after the wall at level 0; ordering the components makes
  // the wall its parent, which the next line confirms before the help is asked.
  room->NormaliseComponentOrder();
  ASSERT_EQ(window->GetParent(), wall);
  EXPECT_EQ(Ask(*window, "PF_BCForTe", true, ""), "none");
}

// With the rooms window open only the rooms selected in its tree are
// offered, then the unheated spaces; the choice replaces the cell's text.
TEST_F(BCCellsWindow, TheOtherSidesHelpOffersTheRoomsSelectedInTheTree) {
  OpenRoomTree() = [this] { return std::make_unique<TSelectionTree>(std::vector<TCustomDatBuildPart*>{neighbour}); };
  // The spaces are counted from the module, so the expected list is one selected room plus however
  // many spaces there are.
  const int32_t spaces = rooms->CatBu().GetCount();
  WhileOpen<TF_SelectRoomOrSpace>([spaces](TF_SelectRoomOrSpace& dialog) {
    ASSERT_EQ(dialog.LB_Items->topLevelItemCount(), 1 + spaces);
    EXPECT_EQ(dialog.LB_Items->topLevelItem(0)->text(0), "1.02");
    EXPECT_TRUE(dialog.LB_Items->topLevelItem(1)->text(0).startsWith("BU="));
    Shoot(dialog, "select_room_or_space_of_the_tree");
    dialog.Btn_Ok->click();
  });
  rooms->Records().R_BCItem().LinkObject(inner);
  TCustomQKField& f = *rooms->Records().R_BCItem().FindField("PF_BCForTe");
  // Starts at another mode than the expected one, so stmReplace can only come from the callback.
  // Ask is not used here because it returns the text alone, and the mode is read while the handler
  // is calling back.
  TSetTextMode mode = stmInsert;
  std::string given;
  f.OnHelp(f, [&](TStreamableObject*, const std::string& t, const std::string&) { given = t, mode = f.SetTextMode; },
           "");
  // The function captures the fixture, so it is cleared before the fixture goes.
  OpenRoomTree() = nullptr;
  EXPECT_EQ(given, "1.02");
  EXPECT_EQ(mode, stmReplace);
}

TEST_F(BCCellsWindow, TheWT2008ListShowsTheModulesTable) {
  // Declared before the window, which is given their addresses, so they outlive it.
  TDatBCWTError first, second;
  first.A = 12.5, first.TiH = 20, first.TeH = -20;
  second.A = 3, second.TiH = 16, second.TeH = 8;
  TF_DatRoomBCWTErrors window(nullptr, *room, {&first, &second});
  auto* table = dynamic_cast<TTab*>(window.Tab1);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(window.Tab1->objectName(), "Tab1");
  // Compares addresses: the window has to show the very table the rooms module gives, not one of
  // its own.
  EXPECT_EQ(table->TabData(), &BCWTErrorsTable(*rooms, {&first, &second}));
  EXPECT_EQ(table->RowCount(), 2);
  Shoot(window, "room_bc_wt_errors_table");
}

TEST_F(BCCellsWindow, TheGridDrawsTheGlyphsOfZAndOfTheOtherSide) {
  window->Component()->SetD_ForZ(">0.40<");
  TDatZac* shading = RowShading(*window);
  ASSERT_NE(shading, nullptr);
  shading->SetLogia(true);
  shading->L = 1.5, shading->ForL = "1.5";
  // The shading's members were written directly, so the data version is raised by hand, as in
  // AddRow.
  ++CoreGlobals().DataVersion;
  // A glyph belongs to the row linked at the moment, so each row is linked before its field is
  // asked.
  rooms->Records().R_BCItem().LinkObject(window);
  EXPECT_EQ(rooms->Records().R_BCItem().FindField("PF_BCZ")->GetGlyph(), RoomGlyph(kRoomGlyphShading));
  rooms->Records().R_BCItem().LinkObject(inner);
  EXPECT_EQ(rooms->Records().R_BCItem().FindField("PF_BCForTe")->GetGlyph(), RoomGlyph(kRoomGlyphTemperature));
  rooms->Records().R_BCItem().LinkObject(nullptr);
  // One row for each of the wall, the window and the inner wall.
  EXPECT_EQ(grid->RowCount(), 3);
  Shoot(*grid, "bc_item_grid_glyphs");
}

}  // namespace
}  // namespace hqz::test
