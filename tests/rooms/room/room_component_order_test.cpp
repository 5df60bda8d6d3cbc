// The component order of a room reaches the neighbouring room: a component
// inserted into a host that borders the same room follows its host's
// counterpart there, and an internal door or window without an insertion
// level goes behind the last outside component before it; the room shown in
// the editor keeps its order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/values/no_value.h"
#include "rooms/room/bc_item_test_room.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {
namespace {

class RoomComponentOrder : public TComponentTest {
 protected:
  void SetUp() override {
    TComponentTest::SetUp();
    AddComponent("DW1", 0);
    AddComponent("OKW1", 2);
  }
  void TearDown() override {
    ResetRoomModuleHooks();
    TComponentTest::TearDown();
  }
  // A component of the room with the given symbol; Neighbour adds its
  // second side to that room.
  TDatBCItem& Add(TDatRoom& room, const std::string& symbol, TDatRoom* neighbour = nullptr) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    entry->Component()->SetD_DisplaySymbol(symbol);
    TDatBCItem& component = *entry->Component();
    if (neighbour) entry->SetD_ForTeH(neighbour->GetSymbol());
    room.Components().Add(std::move(entry));
    if (neighbour) hqz::AddComponent(*neighbour, component);
    ++CoreGlobals().DataVersion;
    return component;
  }
  static std::vector<std::string> Order(const TDatRoom& room) {
    std::vector<std::string> symbols;
    for (int32_t i = 0; i < room.Components().Count(); ++i)
      symbols.push_back(static_cast<TDatBCItem_InRoom*>(room.Components().At(i))->Component()->GetDisplaySymbol());
    return symbols;
  }
};

// A door shared by two rooms sits in a wall in one room and alone in the
// other: each side has its own level, whichever side asks first.
TEST_F(RoomComponentOrder, EachSideOfASharedDoorHasTheLevelOfItsOwnRoom) {
  TDatRoom p1, p2;
  p1.SetSymbol("P1");
  p2.SetSymbol("P2");
  Add(p1, "SW1");
  TDatBCItem& door = Add(p1, "DW1", &p2);
  const TDatBCItem_InRoom* inWall = door.GetFirstInRoom();
  const TDatBCItem_InRoom* alone = door.GetSecondInRoom();
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(door.InsertLevelFrom(alone), 0);
  EXPECT_EQ(door.InsertLevelFrom(inWall), 1);
  EXPECT_EQ(door.InsertLevelFrom(alone), 0);
}

TEST_F(RoomComponentOrder, AnInsertedComponentFollowsItsHostInTheNeighbouringRoom) {
  for (bool shownInEditor : {false, true}) {
    SCOPED_TRACE(shownInEditor);
    TDatRoom p1, p2;
    p1.SetSymbol("P1");
    p2.SetSymbol("P2");
    Add(p2, "SZ1");
    // P2 holds the window's side before the wall's.
    TDatBCItem& window = Add(p1, "OKW1", &p2);
    TDatBCItem& wall = Add(p1, "SW1", &p2);
    p1.Components().MoveItem(1, 0);
    window.SetD_InsertLevel(1);
    ASSERT_EQ(Order(p1), (std::vector<std::string>{"SW1", "OKW1"}));
    ASSERT_EQ(Order(p2), (std::vector<std::string>{"SZ1", "OKW1", "SW1"}));
    if (shownInEditor) RoomModuleHooks().EditedRoom = [&p2] { return &p2; };
    p2.SetCalcState(false);
    p1.NormaliseComponentOrder();
    EXPECT_EQ(wall.GetFirstInRoom()->Children().size(), 1u);
    EXPECT_EQ(Order(p2), shownInEditor ? (std::vector<std::string>{"SZ1", "OKW1", "SW1"})
                                       : (std::vector<std::string>{"SZ1", "SW1", "OKW1"}));
    EXPECT_EQ(p2.NeedsCalc(), !shownInEditor);
    ResetRoomModuleHooks();
  }
}

// Every recalculation of a room orders its components again: a neighbouring
// room whose order is already right keeps its results (it is not made
// outdated), for an inserted component as for an internal opening.
TEST_F(RoomComponentOrder, ANeighbourAlreadyInOrderStaysCurrent) {
  for (bool inserted : {true, false}) {
    SCOPED_TRACE(inserted);
    TDatRoom p1, p2;
    p1.SetSymbol("P1");
    p2.SetSymbol("P2");
    Add(p2, "SZ1");
    if (inserted) {
      Add(p1, "SW1", &p2);
      Add(p1, "DW1", &p2).SetD_InsertLevel(1);
    } else {
      Add(p2, "SW1");
      Add(p1, "DW1", &p2);
    }
    p1.NormaliseComponentOrder();
    const std::vector<std::string> ordered = Order(p2);
    ASSERT_EQ(ordered, inserted ? (std::vector<std::string>{"SZ1", "SW1", "DW1"})
                                : (std::vector<std::string>{"SZ1", "DW1", "SW1"}));
    p2.SetCalcState(false);
    p1.NormaliseComponentOrder();
    EXPECT_EQ(Order(p2), ordered);
    EXPECT_FALSE(p2.NeedsCalc());
  }
}

TEST_F(RoomComponentOrder, AnInternalOpeningWithoutLevelGoesBehindTheLastOutsideComponentThere) {
  const struct {
    const char* Symbol;
    int32_t InsertLevel;
    std::vector<std::string> Expected;
  } cases[] = {
      {"DW1", kNoValueInt, {"SZ1", "DW1", "SW1"}},
      {"OKW1", kNoValueInt, {"SZ1", "OKW1", "SW1"}},
      {"DW1", 0, {"SZ1", "SW1", "DW1"}},
      {"SW1", kNoValueInt, {"SZ1", "SW1", "SW1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Symbol) + " " + std::to_string(c.InsertLevel));
    TDatRoom p1, p2;
    p1.SetSymbol("P1");
    p2.SetSymbol("P2");
    Add(p2, "SZ1");
    Add(p2, "SW1");
    TDatBCItem& opening = Add(p1, c.Symbol, &p2);
    opening.SetD_InsertLevel(c.InsertLevel);
    p1.NormaliseComponentOrder();
    EXPECT_EQ(Order(p2), c.Expected);
  }
}

// Each window given level 1 goes into the wall before it, in a small room
// as in one with more rows than the order pass holds on the stack.
TEST_F(RoomComponentOrder, EachInsertedWindowNestsInTheWallBeforeItForAnyNumberOfRows) {
  for (int32_t pairs : {1, 16, 17, 40}) {
    SCOPED_TRACE(pairs);
    TDatRoom room;
    room.SetSymbol("P1");
    std::vector<TDatBCItem*> walls, windows;
    for (int32_t i = 0; i < pairs; ++i) {
      walls.push_back(&Add(room, "SZ1"));
      windows.push_back(&Add(room, "OKW1"));
      windows.back()->SetD_InsertLevel(1);
    }
    room.NormaliseComponentOrder();
    for (int32_t i = 0; i < pairs; ++i) {
      const auto& children = walls[static_cast<size_t>(i)]->GetFirstInRoom()->Children();
      ASSERT_EQ(children.size(), 1u) << i;
      EXPECT_EQ(children[0], windows[static_cast<size_t>(i)]->GetFirstInRoom()) << i;
      EXPECT_TRUE(windows[static_cast<size_t>(i)]->GetFirstInRoom()->Children().empty()) << i;
    }
  }
}

TEST_F(RoomComponentOrder, AnOpeningWithNoOutsideComponentBeforeItStays) {
  TDatRoom p1, p2;
  p1.SetSymbol("P1");
  p2.SetSymbol("P2");
  Add(p2, "SW1");
  Add(p1, "DW1", &p2);
  p1.NormaliseComponentOrder();
  EXPECT_EQ(Order(p2), (std::vector<std::string>{"SW1", "DW1"}));
}

// After an old-form load an inserted component takes over the neighbour
// text of the component before it and borders the outside exactly when that
// one does (an outside type or so marked); unknown levels change nothing.
TEST_F(RoomComponentOrder, AfterLoadAnInsertedComponentTakesTheNeighbourAndOutsideMarkOfTheOneBefore) {
  const struct {
    const char* Host;
    int32_t HostLevel;
    const char* HostText;  // "T=" marks a given temperature
    bool InsertedMarked, Expected;
    const char* ExpectedText;
  } cases[] = {
      {"SZ1", 0, "", false, true, ""},
      {"SW1", 0, "T=12", false, true, "12"},
      {"SW1", 0, "P2", true, false, "P2"},
      {"SW1", kNoValueInt, "P2", true, true, ""},
      {"SW1", kNoValueInt, "T=12", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Host) + " " + std::to_string(c.HostLevel) + " " + c.HostText);
    TDatRoom room;
    room.SetSymbol("P1");
    TDatBCItem& host = Add(room, c.Host);
    TDatBCItem& inserted = Add(room, "DW1");
    host.SetD_InsertLevel(c.HostLevel);
    host.GetFirstInRoom()->SetD_ForTeH(c.HostText);
    inserted.SetD_InsertLevel(1);
    inserted.SetGivenTe(c.InsertedMarked);
    room.LinkComponentsAfterLoad();
    EXPECT_EQ((inserted.BCFlags() & TDatBC_Data::kGivenTe) != 0, c.Expected);
    EXPECT_EQ(inserted.GetFirstInRoom()->GetD_ForTeH(), c.ExpectedText);
  }
}

// A window stays in its wall on every pass whether or not its level was
// typed, so its area is taken off the wall's; a typed 0 keeps it out.
TEST_F(RoomComponentOrder, AWindowStaysInItsWallWhetherOrNotItsLevelWasTyped) {
  for (int32_t level : {kNoValueInt, 1, 0}) {
    SCOPED_TRACE(level);
    TDatRoom room;
    room.SetD_HeatingType(1);
    room.D_ForTiH = "20", room.D_TiH = 20;
    TDatBCItem& wall = Add(room, "SZ1");
    wall.D_L_F = 4, wall.SetD_ForL_F("4");
    wall.D_H = 2.7, wall.SetD_ForH("2.7");
    TDatBCItem& window = Add(room, "OK1");
    window.D_L_F = 1.2, window.SetD_ForL_F("1.2");
    window.D_H = 1.5, window.SetD_ForH("1.5");
    window.SetD_InsertLevel(level);
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      ++CoreGlobals().DataVersion;
      room.GetQHL();
      EXPECT_EQ(window.GetFirstInRoom()->GetParent(), level == 0 ? nullptr : wall.GetFirstInRoom());
      EXPECT_DOUBLE_EQ(wall.GetFc(), level == 0 ? 4 * 2.7 : 4 * 2.7 - 1.2 * 1.5);
    }
  }
}

// The data check puts a window into its wall, in a run (where the room's
// notice before the check orders the components) and outside one.
TEST_F(RoomComponentOrder, TheDataCheckNestsAWindowInItsWall) {
  for (const int32_t runMode : {0, 1}) {
    SCOPED_TRACE(runMode);
    TDatRoom room;
    room.SetD_HeatingType(1);
    TDatBCItem& wall = Add(room, "SZ1");
    TDatBCItem& window = Add(room, "OK1");
    window.SetD_InsertLevel(1);
    ASSERT_EQ(window.GetFirstInRoom()->GetParent(), nullptr);
    SetRunMode(runMode);
    int32_t flag = 0, value = 0;
    room.GetCalcValue(flag, value);
    SetRunMode(0);
    EXPECT_EQ(window.GetFirstInRoom()->GetParent(), wall.GetFirstInRoom());
  }
}

}  // namespace
}  // namespace hqz::test
