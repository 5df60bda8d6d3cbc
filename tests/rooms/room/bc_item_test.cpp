// Components in rooms: areas, the thermal-bridge addition, the neighbour
// texts, the gradient correction, the minimum difference, linking two rooms
// after loading and freeing a shared component in either order.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "catalogs/physics/building/bc_types.h"
#include "rooms/room/bc_item_test_room.h"

namespace hqz::test {
namespace {

void SetDims(TDatBCItem& c, double l, double h, int32_t no) {
  c.D_L_F = l, c.SetD_ForL_F("x");
  c.D_H = h, c.SetD_ForH(IsNoValueFloat(h) ? "" : "x");
  c.D_No = no, c.SetD_ForNo("x");
  ++CoreGlobals().DataVersion;  // an edit
}

TEST_F(TComponentTest, AreasOfAWallWithWindows) {
  TTestRoom room;
  TDatBCItem& wall = *room.Add("SZ1").Component();
  TDatBCItem& window = *room.Add("OK1").Component();
  SetDims(wall, 4, 2.7, 1);
  SetDims(window, 1.2, 1.5, 2);
  wall.AddInserted(&window);
  EXPECT_NEAR(window.GetF(), 3.6, 1e-12);
  EXPECT_NEAR(wall.GetFc(), 7.2, 1e-12);
  EXPECT_TRUE(IsNoValueFloat(wall.GetFcError()));
  window.D_L_F = 4, window.D_H = 1.5;  // 12 m2 of windows
  Edited();
  EXPECT_DOUBLE_EQ(wall.GetFc(), 0);
  EXPECT_NEAR(wall.GetFcError(), 1.2, 1e-12);
  EXPECT_DOUBLE_EQ(wall.GetFcAxis(), 0);
  // A blank height formula: the length field holds the area.
  TDatBCItem& typed = *room.Add("SZ1").Component();
  SetDims(typed, 7.5, kNoValueFloat, 2);
  EXPECT_DOUBLE_EQ(typed.GetF(), 15);
  EXPECT_DOUBLE_EQ(typed.GetFAxis(), 15);
  typed.SetD_ForH("H");  // a height formula without a value: no area
  Edited();
  EXPECT_TRUE(IsNoValueFloat(typed.GetF()));
}

// The net area, its error and the net axis area come out the same whichever
// of them a caller asks first.
TEST_F(TComponentTest, NetAreasWhicheverIsAskedFirst) {
  const struct {
    double WindowL;
    double Fc, FcError, FcAxis;
  } cases[] = {{1.2, 7.2, kNoValueFloat, 7.2}, {4, 0, 1.2, 0}};
  for (const bool axisFirst : {false, true})
    for (const auto& c : cases) {
      TTestRoom room;
      TDatBCItem& wall = *room.Add("SZ1").Component();
      TDatBCItem& window = *room.Add("OK1").Component();
      SetDims(wall, 4, 2.7, 1);
      SetDims(window, c.WindowL, 1.5, 2);
      wall.AddInserted(&window);
      const double axis = axisFirst ? wall.GetFcAxis() : kNoValueFloat;
      EXPECT_NEAR(wall.GetFc(), c.Fc, 1e-12) << axisFirst << " " << c.WindowL;
      EXPECT_EQ(IsNoValueFloat(wall.GetFcError()), IsNoValueFloat(c.FcError)) << axisFirst << " " << c.WindowL;
      if (!IsNoValueFloat(c.FcError)) {
        EXPECT_NEAR(wall.GetFcError(), c.FcError, 1e-12) << c.WindowL;
      }
      EXPECT_NEAR(axisFirst ? axis : wall.GetFcAxis(), c.FcAxis, 1e-12) << axisFirst << " " << c.WindowL;
    }
}

TEST_F(TComponentTest, WindowAllowanceByTheAreaOfOnePiece) {
  SetBridgeOptions(true);
  TTestRoom room;
  TDatBCItem& window = *room.Add("OK1").Component();
  const struct {
    double Area, dUtb;
  } cases[] = {{2.004999, 0.4}, {2.0, 0.5}, {4.004999, 0.3}, {20.004999, 0.1}};
  for (const auto& c : cases) {
    SetDims(window, c.Area, kNoValueFloat, 1);
    EXPECT_DOUBLE_EQ(window.GetdUtb(), c.dUtb) << c.Area;
  }
  window.D_dUtb = 0.15;
  Edited();
  EXPECT_DOUBLE_EQ(window.GetdUtb(), 0.15);
  SetBridgeOptions(false);
  EXPECT_TRUE(IsNoValueFloat(window.GetdUtb()));
}

TEST_F(TComponentTest, NeighbourTexts) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SW1");
  wall.SetD_ForTeH(" t=12 ");
  EXPECT_EQ(wall.GetD_ForTeH(), "12");
  EXPECT_DOUBLE_EQ(wall.GetD_TeH(), 12);
  EXPECT_TRUE(wall.Component()->HasGivenTe());
  EXPECT_DOUBLE_EQ(wall.GetTeH(), 12);
  wall.SetD_ForTeH("BU=0.5");
  EXPECT_FALSE(wall.Component()->HasGivenTe());
  EXPECT_TRUE(wall.Component()->HasReductionFactor());
  EXPECT_DOUBLE_EQ(wall.GetTeH(), 0);  // 20 - 40 x 0.5
  EXPECT_EQ(wall.GetHeatOffType(), 0);
  wall.SetD_ForTeH("p2");
  EXPECT_FALSE(wall.Component()->HasReductionFactor());
  EXPECT_EQ(wall.GetD_ForTeH(), "P2");
  EXPECT_TRUE(IsNoValueFloat(wall.GetTeH()));  // no such room
  // A blank text clears the neighbour and the kind a text gave.
  wall.SetD_ForTeH("T=3");
  wall.SetD_ForTeH("   ");
  EXPECT_EQ(wall.GetD_ForTeH(), "");
  EXPECT_FALSE(wall.Component()->HasGivenTe());
  EXPECT_TRUE(IsNoValueFloat(wall.GetD_TeH()));
}

// A text that reads like the stored one without its prefix is another
// neighbour: the room of that symbol in place of the given temperature or
// factor, and back.
TEST_F(TComponentTest, ARoomNumberTypedAfterAGivenTemperatureNamesTheRoom) {
  TTestRoom room, twelve("12");
  twelve.TiH = 14;
  BCItemModuleLinks().FindRoom = [&twelve](const std::string& s) -> IComponentRoom* {
    return s == "12" ? &twelve : nullptr;
  };
  TDatBCItem_InRoom& wall = room.Add("SW1");
  SetDims(*wall.Component(), 4, 2.5, 1);
  const struct {
    const char* Text;
    bool Given, Factor, Room;
    double TeH;
  } cases[] = {
      {"T=12", true, false, false, 12},
      {"12", false, false, true, 14},
      {"T=12", true, false, false, 12},
      {"t=12", true, false, false, 12},
      {"BU=0.5", false, true, false, 0},
      {"0.5", false, false, false, kNoValueFloat},  // no room of that symbol
      {"BU=0.5", false, true, false, 0},
      {"12", false, false, true, 14},
  };
  for (const auto& c : cases) {
    wall.SetD_ForTeH(c.Text);
    Edited();
    EXPECT_EQ(wall.Component()->HasGivenTe(), c.Given) << c.Text;
    EXPECT_EQ(wall.Component()->HasReductionFactor(), c.Factor) << c.Text;
    EXPECT_EQ(wall.GetNeighbourRoom(), c.Room ? &twelve : nullptr) << c.Text;
    if (IsNoValueFloat(c.TeH)) {
      EXPECT_TRUE(IsNoValueFloat(wall.GetTeH())) << c.Text;
      continue;
    }
    EXPECT_DOUBLE_EQ(wall.GetTeH(), c.TeH) << c.Text;
    EXPECT_NEAR(wall.GetQt(), 4 * 2.5 * 1.3 * (20 - c.TeH), 1e-9) << c.Text;
  }
}

TEST_F(TComponentTest, GradientCorrectionOfATallRoom) {
  SetNorm(0);
  TTestRoom room;
  room.Hs = 6, room.TGrad = 0.5;
  TDatBCItem_InRoom& roof = room.Add("DACH1");
  TDatBCItem_InRoom& wall = room.Add("SZ1");
  TDatBCItem_InRoom& floor = room.Add("PG1");
  roof.Component()->SetD_Orient(8);
  wall.Component()->SetD_Orient(2);
  const struct {
    double Hs;
    double Roof, Wall, Floor;
  } cases[] = {{6, 1, 0.5, 0}, {4, 0, 0, 0}};
  for (const auto& c : cases) {
    room.Hs = c.Hs;
    EXPECT_DOUBLE_EQ(roof.GetGradientCorrection(-20, 20), c.Roof) << c.Hs;
    EXPECT_DOUBLE_EQ(wall.GetGradientCorrection(-20, 20), c.Wall) << c.Hs;
    EXPECT_DOUBLE_EQ(floor.GetGradientCorrection(-20, 20), c.Floor) << c.Hs;
  }
  room.Hs = 6;
  SetNorm(1);
  EXPECT_DOUBLE_EQ(roof.GetGradientCorrection(-20, 20), 0);
}

TEST_F(TComponentTest, BelowTheMinimumDifferenceTheLossIsZeroAndDTHStays) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SW1");
  SetDims(*wall.Component(), 4, 2.5, 1);
  const struct {
    const char* Text;
    double dTH, Qt;
  } cases[] = {{"T=17", 3, 0}, {"T=15", 5, 10 * 1.3 * 5}};
  for (const auto& c : cases) {
    wall.SetD_ForTeH(c.Text);
    EXPECT_DOUBLE_EQ(wall.GetdTH(), c.dTH) << c.Text;
    EXPECT_NEAR(wall.GetQt(), c.Qt, 1e-9) << c.Text;
  }
  room.HeatingType = 8;  // no heating: no minimum
  Edited();
  wall.SetD_ForTeH("T=17");
  EXPECT_NEAR(wall.GetQt(), 10 * 1.3 * 3, 1e-9);
}

TEST_F(TComponentTest, LinkingAfterLoadByAxisArea) {
  const struct {
    double A, B;
    bool Linked;
  } cases[] = {{10.0, 10.4, true}, {1.0, 1.08, true}, {10.0, 10.6, false}};
  for (const auto& c : cases) {
    TTestRoom a("P1"), b("P2");
    BCItemModuleLinks().FindRoom = [&](const std::string& s) -> IComponentRoom* {
      return s == "P1" ? &a : s == "P2" ? &b : nullptr;
    };
    TDatBCItem_InRoom& ea = a.Add("SW1");
    TDatBCItem_InRoom& eb = b.Add("SW1");
    SetDims(*ea.Component(), c.A, kNoValueFloat, 1);
    SetDims(*eb.Component(), c.B, kNoValueFloat, 1);
    ea.SetD_ForTeH("P2");
    eb.SetD_ForTeH("P1");
    LinkNeighbourAfterLoad(ea);
    LinkNeighbourAfterLoad(eb);
    EXPECT_EQ(ea.Component() == eb.Component(), c.Linked) << c.A << "/" << c.B;
    EXPECT_EQ(a.Entries.Count(), c.Linked ? 1 : 2) << c.A << "/" << c.B;
    EXPECT_EQ(b.Entries.Count(), c.Linked ? 1 : 2) << c.A << "/" << c.B;
    EXPECT_EQ(ea.Component()->GetOtherRoom(&ea), &b);
  }
}

// Two rooms share one wall; freeing them, an entry or the wall in any order
// frees the wall once (the sanitizer build checks it).
TEST_F(TComponentTest, ASharedWallIsFreedOnceInEveryOrder) {
  for (int order = 0; order < 4; ++order) {
    auto a = std::make_unique<TTestRoom>("P1");
    auto b = std::make_unique<TTestRoom>("P2");
    TDatBCItem_InRoom& first = a->Add("SW1");
    first.SetD_ForTeH("P2");
    TDatBCItem& wall = *first.Component();
    hqz::AddComponent(*b, wall);
    ASSERT_EQ(b->Entries.Count(), 1);
    auto* second = static_cast<TDatBCItem_InRoom*>(b->Entries.At(0));
    EXPECT_EQ(second->Component(), &wall);
    EXPECT_EQ(second->GetD_ForTeH(), "P1");
    EXPECT_EQ(wall.GetFirstInRoom(), &first);
    EXPECT_EQ(wall.GetSecondInRoom(), second);
    EXPECT_EQ(b->Changes, 1);
    switch (order) {
      case 0:
        a.reset();
        EXPECT_EQ(second->Component(), &wall);
        EXPECT_EQ(wall.GetFirstInRoom(), second);
        EXPECT_EQ(wall.GetSecondInRoom(), nullptr);
        b.reset();
        break;
      case 1:
        b.reset();
        EXPECT_EQ(wall.GetSecondInRoom(), nullptr);
        a.reset();
        break;
      case 2:  // the user deletes the wall in one room: it leaves both
        RemoveComponentEntry(*b, second);
        EXPECT_EQ(a->Entries.Count(), 0);
        EXPECT_EQ(b->Entries.Count(), 0);
        break;
      default:  // a given temperature keeps the other side
        first.SetD_ForTeH("T=5");
        RemoveComponentEntry(*a, &first);
        EXPECT_EQ(b->Entries.Count(), 1);
        EXPECT_EQ(wall.GetFirstInRoom(), second);
        break;
    }
  }
}

TEST_F(TComponentTest, CopyTakesTheComponentAndItsOwnBridges) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SZ1");
  SetDims(*wall.Component(), 4, 2.5, 1);
  wall.SetD_ForTeH("T=5");
  auto own = std::make_unique<TDatThermalBridge>();
  TDatThermalBridge* bridge = own.get();
  room.Bridges.Add(std::move(own));
  bridge->SetOwner(&wall);
  wall.SetBridgeAt(1, bridge);
  std::unique_ptr<TStreamableObject> dest;
  wall.GetCopy(dest);
  auto& copy = static_cast<TDatBCItem_InRoom&>(*dest);
  EXPECT_NE(copy.Component(), wall.Component());
  EXPECT_TRUE(copy.OwnsComponent());
  EXPECT_DOUBLE_EQ(copy.Component()->GetF(), 10);
  EXPECT_EQ(copy.GetD_ForTeH(), "5");
  ASSERT_NE(copy.GetBridgeAt(1), nullptr);
  EXPECT_NE(copy.GetBridgeAt(1), bridge);
  EXPECT_EQ(copy.GetBridgeAt(1)->OwnerEntry(), &copy);
  EXPECT_EQ(copy.AttachedBridges().size(), 1u);
  EXPECT_EQ(wall.AttachedBridges().size(), 1u);
}

// The values a component keeps for one data version follow what changes
// within it: an inserted component, the parent's neighbour, a second side,
// a reset.
// TeH, TeHho, dTH and dToH are computed together: whichever of them or Qt
// is asked first in a data version, each reads the same.
TEST_F(TComponentTest, KeptTemperaturesAgreeWhicheverIsAskedFirst) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SW1");
  SetDims(*wall.Component(), 4, 2.5, 1);
  wall.SetD_ForTeH("T=5");
  const std::function<double()> getters[] = {[&] { return wall.GetTeH(); }, [&] { return wall.GetTeHho(); },
                                             [&] { return wall.GetdTH(); }, [&] { return wall.GetdToH(); },
                                             [&] { return wall.GetQt(); }};
  const double expected[] = {5, kNoValueFloat, 15, 15, 10 * 1.3 * 15};
  for (size_t first = 0; first < std::size(getters); ++first) {
    ++CoreGlobals().DataVersion;  // nothing kept
    getters[first]();
    for (size_t i = 0; i < std::size(getters); ++i)
      EXPECT_NEAR(getters[i](), expected[i], 1e-9) << "first " << first << ", value " << i;
  }
}

TEST_F(TComponentTest, KeptValuesFollowChangesWithinOneDataVersion) {
  TTestRoom a("P1");
  a.HK = 3;
  TDatBCItem_InRoom& wall = a.Add("SW1");
  TDatBCItem_InRoom& window = a.Add("OK1");
  TDatBCItem& w = *wall.Component();
  SetDims(w, 4, kNoValueFloat, 1);
  w.SetD_ForH("h");  // a height formula without a value: the storey height
  SetDims(*window.Component(), 1, 2, 1);
  wall.SetD_ForTeH("T=5");
  EXPECT_DOUBLE_EQ(w.GetFc(), 12);
  EXPECT_NEAR(wall.GetQt(), 12 * 1.3 * 15, 1e-9);
  wall.AddChild(&window);
  EXPECT_DOUBLE_EQ(w.GetFc(), 10);
  EXPECT_NEAR(wall.GetQt(), 10 * 1.3 * 15, 1e-9);
  EXPECT_DOUBLE_EQ(window.GetTeH(), 5);
  wall.SetD_ForTeH("T=10");
  EXPECT_DOUBLE_EQ(window.GetTeH(), 10);
  EXPECT_DOUBLE_EQ(window.GetdTH(), 10);
  wall.RemoveChild(&window);
  EXPECT_DOUBLE_EQ(w.GetFc(), 12);
  {
    TTestRoom b("P2");
    b.HK = 2.5;
    wall.SetD_ForTeH("P2");
    hqz::AddComponent(b, w);
    EXPECT_DOUBLE_EQ(w.GetF(), 10);  // the lower storey
  }
  EXPECT_DOUBLE_EQ(w.GetF(), 12);
  w.D_L_F = 5;  // written without a new data version: kept until a reset
  EXPECT_DOUBLE_EQ(w.GetF(), 12);
  wall.SetCalcState(true);
  EXPECT_DOUBLE_EQ(w.GetF(), 15);
}

// Moving a side of a shared wall: to a third room, onto a room that holds a
// side already (nothing), and out of every room (the second side becomes the
// first); an external type moves its neighbour to no room.
TEST_F(TComponentTest, MovingASideOfASharedWall) {
  TTestRoom a("P1"), b("P2"), c("P3");
  TDatBCItem_InRoom& first = a.Add("SW1");
  first.SetD_ForTeH("P2");
  TDatBCItem& wall = *first.Component();
  hqz::AddComponent(b, wall);
  first.SetNeighbourRoom(&c);
  EXPECT_EQ(b.Entries.Count(), 0);
  ASSERT_EQ(c.Entries.Count(), 1);
  EXPECT_EQ(wall.GetSecondRoom(), &c);
  EXPECT_EQ(c.Entries.At(0), wall.GetSecondInRoom());
  wall.MoveSecondToRoom(&a);  // a holds the first side
  EXPECT_EQ(a.Entries.Count(), 1);
  EXPECT_EQ(wall.GetSecondRoom(), &c);
  wall.MoveFirstToRoom(nullptr);
  EXPECT_EQ(a.Entries.Count(), 0);
  EXPECT_EQ(wall.GetFirstRoom(), &c);
  EXPECT_EQ(wall.GetSecondInRoom(), nullptr);
  TDatBCItem_InRoom& outer = a.Add("SZ1");
  hqz::AddComponent(b, *outer.Component());
  outer.SetNeighbourRoom(&c);
  EXPECT_EQ(b.Entries.Count(), 0);
  EXPECT_EQ(c.Entries.Count(), 1);
  EXPECT_EQ(outer.Component()->GetSecondInRoom(), nullptr);
}

// Unlinked components whose side names the room join it; a given
// temperature, a reduction factor or another room's name keep them out.
TEST_F(TComponentTest, PendingComponentsJoinTheRoomTheyName) {
  TTestRoom a("P1"), b("P2");
  std::vector<TDatBCItem*> unlinked;
  BCItemModuleLinks().ForEachUnlinked = [&](const std::function<void(TDatBCItem*)>& f) {
    for (TDatBCItem* c : unlinked) f(c);
  };
  BCItemModuleLinks().RemoveUnlinked = [&](TDatBCItem* c) { std::erase(unlinked, c); };
  const struct {
    const char* Text;
    bool Joins;
  } cases[] = {{"P2", true}, {"T=5", false}, {"BU=0.5", false}, {"P3", false}};
  for (const auto& c : cases) {
    TDatBCItem_InRoom& e = a.Add("SW1");
    e.SetD_ForTeH(c.Text);
    unlinked.push_back(e.Component());
  }
  LinkPendingComponents(b);
  ASSERT_EQ(b.Entries.Count(), 1);
  for (int32_t i = 0; i < 4; ++i) {
    auto* e = static_cast<TDatBCItem_InRoom*>(a.Entries.At(i));
    EXPECT_EQ(e->Component()->GetSecondRoom() == &b, cases[i].Joins) << cases[i].Text;
  }
  EXPECT_EQ(unlinked.size(), 3u);
  BCItemModuleLinks() = TBCItemModuleLinks{};
}

}  // namespace
}  // namespace hqz::test
