// The notice of the room shown in the editor to the rooms its shares go
// to: a share whose load moved by more than 0.1 W marks its receiving room
// outdated (and itself, as every recalculation of the room marks its rows), once the room's load for shares moved by more
// than 0.1 W; not in a run, not for another room, not without a load the
// share remembered.
#include <gtest/gtest.h>

#include <memory>

#include "core/base/core_globals.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

class ShareNotice : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    giving = &AddRoom("P1", 20, 20);
    receiving = &AddRoom("P2", 10, 20);
    wall = &AddWall(*giving, 2);
    AddWall(*receiving, 1);
    auto owned = std::make_unique<TDatDivideTo>();
    share = owned.get();
    share->Owner = giving;
    share->SetD_ForShare("50");
    share->SetD_Share(50);
    share->SetD_DisplaySymbol("P2");
    giving->Shares().Add(std::move(owned));
    giving->SetHasLoadShares(true);
    RoomModuleHooks().EditedRoom = [this] { return edited; };
    Edited();
  }
  // The wall of the giving room lengthened by Dl m, within one data version.
  void Lengthen(double dl) {
    TDatBCItem& c = *wall->Component();
    c.D_L_F += dl;
    c.SetD_ForL_F(FloatToTextTrim(c.D_L_F));
    wall->ForgetKept();
    c.SetCalcState(true);
  }

  TDatRoom *giving = nullptr, *receiving = nullptr;
  TDatBCItem_InRoom* wall = nullptr;
  TDatDivideTo* share = nullptr;
  const TStreamableObject* edited = nullptr;
};

// The wall's loss is 1.3 W/(m2 K) x 3 m x 40 K = 156 W per metre; the share
// takes half of each move.
TEST_F(ShareNotice, AShareWhoseLoadMovedMarksItsReceivingRoom) {
  const struct {
    const char* Name;
    double Dl;  // m
    bool Remembered, Edited;
    int32_t Phase;
    bool Marked;
  } cases[] = {
      {"0.078 W, the share 0.039 W", 0.0005, true, true, 0, false},
      {"0.156 W, the share 0.078 W", 0.001, true, true, 0, false},
      {"0.312 W, the share 0.156 W", 0.002, true, true, 0, true},
      {"the share lower by 15.6 W", -0.2, true, true, 0, true},
      {"no share load remembered", 0.2, false, true, 0, false},
      {"another room in the editor", 0.2, true, false, 0, false},
      {"in a run", 0.2, true, true, 1, false},
  };
  for (const auto& c : cases) {
    edited = giving;
    ASSERT_TRUE(giving->GetQHL() > 0) << c.Name;
    ASSERT_TRUE(receiving->GetQHL() > 0) << c.Name;
    const double before = share->GetQHLc();
    if (c.Remembered)
      giving->CalcQHLc();
    else
      giving->LastShareQHLc.assign(1, kNoValueFloat);
    ASSERT_FALSE(receiving->NeedsCalc()) << c.Name;
    ASSERT_FALSE(share->NeedsCalc()) << c.Name;

    Lengthen(c.Dl);
    edited = c.Edited ? giving : nullptr;
    CoreGlobals().CalcPhase = c.Phase;
    giving->SetCalcState(true);
    giving->Changed();
    CoreGlobals().CalcPhase = 0;
    EXPECT_EQ(receiving->NeedsCalc(), c.Marked) << c.Name;
    EXPECT_NEAR(share->GetQHLc() - before, 0.5 * 156 * c.Dl, 1e-6) << c.Name;
    EXPECT_NEAR(giving->LastQHLForShare, giving->GetQHLForShare(), 1e-12) << c.Name;
  }
}

}  // namespace
}  // namespace hqz::test
