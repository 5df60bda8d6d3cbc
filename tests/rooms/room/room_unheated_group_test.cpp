// Unheated rooms that border each other computed together: which rooms a
// recalculation collects, when the module computes them, and the settled
// temperatures and load worked out here from the rooms' balances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

// H (heated, 20 °C) – A – B – G (heated, 20 °C) – D, with A, B and D
// unheated; every wall 3 m high, U 1.3:
//   A: outside 3 m2, to H 6 m2, to B 3 m2: TA = (3·-20 + 6·20 + 3·TB) / 12
//   B: outside 6 m2, to A 3 m2, to G 3 m2: TB = (6·-20 + 3·TA + 3·20) / 12
//   D: outside 6 m2, to G 3 m2:            TD = (6·-20 + 3·20) / 9
// So TA = 5 + TB/4 and TB = -5 + TA/4: TA = 4, TB = -4, TD = -20/3.
class UnheatedGroup : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    h = &AddRoom("H", 10, 20);
    a = &AddRoom("A", 10);
    b = &AddRoom("B", 10);
    g = &AddRoom("G", 10, 20);
    d = &AddRoom("D", 10);
    AddWall(*h, 1);
    AddWall(*h, 2, a);
    AddWall(*a, 1);
    AddWall(*a, 1, b);
    AddWall(*b, 2);
    AddWall(*g, 1, b);
    AddWall(*g, 1, d);
    AddWall(*d, 2);
    // Every computation notes the group list it was given.
    RoomModuleHooks().ComputeUnheatedGroup = [this] {
      std::vector<std::string> names;
      for (const TDatRoom* room : *RoomModuleHooks().UnheatedGroup) names.push_back(room->GetSymbol());
      groups.push_back(names);
      module->ComputeUnheatedGroup();
    };
  }
  // The room's load read after an edit of the project.
  static double Load(TDatRoom& room) {
    Edited();
    return room.GetQHL();
  }

  TDatRoom *h = nullptr, *a = nullptr, *b = nullptr, *g = nullptr, *d = nullptr;
  std::vector<std::vector<std::string>> groups;
};

constexpr double kTA = 4, kTB = -4, kTD = -20.0 / 3;
// H: outside 3 m2 at 40 K, 6 m2 towards A at 16 K.
constexpr double kQTH = 1.3 * 3 * 40 + 1.3 * 6 * (20 - kTA);

TEST_F(UnheatedGroup, TheRoomsReachedThroughUnheatedRoomsAreComputedTogether) {
  using L = std::vector<std::string>;
  const struct {
    const char* Name;
    TDatRoom* Start;
    L Group;
    double TD;  // D keeps its -3 unless it is reached
  } cases[] = {
      {"from a heated room", h, L{"A", "B"}, -3},
      // G's walls in order: to B, then to D; a heated room is never walked through.
      {"from a heated room between two", g, L{"B", "A", "D"}, kTD},
      {"from an unheated room", a, L{"A", "B"}, -3},
      {"from its neighbour", b, L{"B", "A"}, -3},
  };
  for (const auto& c : cases) {
    groups.clear();
    // The temperatures the rooms had before do not matter.
    a->BalanceTiH = 15, b->BalanceTiH = kNoValueFloat, d->BalanceTiH = -3;
    Load(*c.Start);
    ASSERT_EQ(groups.size(), 1u) << c.Name;
    EXPECT_EQ(groups[0], c.Group) << c.Name;
    EXPECT_NEAR(a->GetTiH(), kTA, 1e-3) << c.Name;
    EXPECT_NEAR(b->GetTiH(), kTB, 1e-3) << c.Name;
    EXPECT_NEAR(d->GetTiH(), c.TD, 1e-9) << c.Name;
    EXPECT_TRUE(module->UnheatedGroup.empty()) << c.Name;
    EXPECT_FALSE(module->ComputingUnheatedGroup) << c.Name;
  }
  // H's load takes A's settled temperature.
  EXPECT_NEAR(Load(*h), kQTH, 0.01);
  EXPECT_NEAR(h->QT, kQTH, 0.01);
}

TEST_F(UnheatedGroup, NoComputationWithoutAnOutdatedRoomWhileBusyInARunOrBesideHeatedRoomsOnly) {
  Load(*h);
  ASSERT_EQ(groups.size(), 1u);
  const struct {
    const char* Name;
    TDatRoom* Start;
    bool Edit, Busy;
    int32_t Phase;
  } cases[] = {
      // H alone is outdated; it is marked calculated when it starts.
      {"nothing else outdated", h, false, false, 0},
      {"a group already being computed", h, true, true, 0},
      {"in a calculation run", h, true, false, 1},
      // D borders heated G alone: it is computed by itself.
      {"beside heated rooms only", d, true, false, 0},
  };
  for (const auto& c : cases) {
    groups.clear();
    if (c.Edit) Edited();
    TDatRoom& start = *c.Start;
    start.SetCalcState(true);
    module->ComputingUnheatedGroup = c.Busy;
    CoreGlobals().CalcPhase = c.Phase;
    start.Changed();
    CoreGlobals().CalcPhase = 0;
    module->ComputingUnheatedGroup = false;
    EXPECT_TRUE(groups.empty()) << c.Name;
    EXPECT_FALSE(start.NeedsCalc()) << c.Name;
  }
  EXPECT_NEAR(d->GetTiH(), kTD, 1e-9);
}

// The rooms computed inside the group do not take their temperatures as
// the last ones they told their neighbours; the room that started the
// computation does, when it closes.
TEST_F(UnheatedGroup, OnlyTheStartingRoomRemembersItsTemperature) {
  const struct {
    const char* Name;
    TDatRoom* Start;
    double LastA, LastB;
  } cases[] = {
      {"from H", h, kNoValueFloat, kNoValueFloat},
      {"from A", a, kTA, kNoValueFloat},
  };
  for (const auto& c : cases) {
    for (TDatRoom* room : {h, a, b}) room->LastTiH = kNoValueFloat;
    Load(*c.Start);
    EXPECT_DOUBLE_EQ(c.Start->LastTiH, c.Start->GetTiH()) << c.Name;
    for (auto [room, last] : {std::pair{a, c.LastA}, {b, c.LastB}}) {
      if (IsNoValueFloat(last))
        EXPECT_TRUE(IsNoValueFloat(room->LastTiH)) << c.Name << room->GetSymbol();
      else
        EXPECT_NEAR(room->LastTiH, last, 1e-3) << c.Name << room->GetSymbol();
    }
  }
}

}  // namespace
}  // namespace hqz::test
