/*
 * Checks how energy rows are summed and streamed, and how rooms enter the zone or group above
 * them. A calculation run clears the part, calls ResetCalc, adds the rooms one by one and ends
 * with PrepareCalc, which has to come last because means need the finished sums. The fixture's
 * tree supplies the parts by level.
 */
#include <tuple>
#include <vector>

#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/ventilation/vent_system.h"

namespace hqz::test {
namespace {

TEST_F(TBuildPartTest, YearRowWithoutCountedMonthsIsZero) {
  TDatEcerH e;  // certificate rows count no month by default
  e.SumYear();
  EXPECT_EQ(e.YearRow().Qh, 0);
  EXPECT_FALSE(e.YearRow().AddToSum);
  EXPECT_EQ(e.YearRow().Etam, 0);
  // Nothing above 0: every share is no value, the total line still holds it.
  EXPECT_EQ(e.Line(19).Values[TBCQ_EResSetItem::vQEo], 0);
  // A share of a total of 0 cannot be formed, so it is no value, while the total itself stays a
  // plain 0.
  EXPECT_TRUE(IsNoValueFloat(e.Line(0).Values[TBCQ_EResSetItem::vQEoproc]));
  EXPECT_THROW(e.GetECalcRow(0), Exception);
}

TEST_F(TBuildPartTest, CoolingRowWrittenAndReadNegated) {
  TDatEcerC e;
  e.Row(7).Qz = 5;
  e.Row(7).Qhtsum = 9;
  auto s = TObjectStream::CreateMemory();
  e.Row(7).StoreExt(*s);
  // Writing leaves the position at the end of the stream, so it is rewound before reading.
  s->SetPosition(0);
  TECalcResItem read(7);
  // The flag is set by hand, and before LoadExt, because this row stands alone outside any cooling
  // object. Over writing and reading together the sign turns once: 5 comes back as -5.
  read.IsCoolingRow = true;
  read.LoadExt(*s);
  EXPECT_EQ(read.Qz, -5);
  EXPECT_EQ(read.Qhtsum, -9);
}

TEST_F(TBuildPartTest, MeanTemperaturesOverTheVolumesThatEntered) {
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  // The user typed 500 m3 for the zone over 375 m3 of rooms.
  zone->SetD_ForV("500");
  zone->D_V = 500;
  Add(MakeRoom(50, 125, 20), 1);
  Add(MakeRoom(100, 250, 16), 1);
  EXPECT_EQ(zone->GetC_V(), 500);
  // (2500 + 4000) / 375 is about 17.33. Dividing by the typed 500 m3 would give 13, a mean colder
  // than either room.
  EXPECT_NEAR(zone->TiH, (125 * 20 + 250 * 16) / 375.0, 1e-9);
  EXPECT_EQ(zone->GetC_NRoom(), 2);
  // The same in the calculation run's additions.
  zone->Clear();
  zone->ResetCalc(false, true);
  // Position 0 in the tree is the zone itself, its rooms are at 1 and 2.
  for (int i = 1; i <= 2; ++i) zone->AddRoom(*tree.At(i), false, true);
  zone->PrepareCalc(false, true);
  EXPECT_NEAR(zone->TiH, (125 * 20 + 250 * 16) / 375.0, 1e-9);
}

TEST_F(TBuildPartTest, RoomWithoutVolumeCountsButAddsNothing) {
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  auto* room = Add(MakeRoom(10, 0, 20), 1);
  room->D_V = kNoValueFloat;
  room->ForBuilding.Q = 900;
  zone->Clear();
  zone->AddRoom(*room, false, true);
  EXPECT_EQ(zone->RoomNo, 1);
  // The room is counted, but its 900 is left out, and the sums stay at no value instead of
  // becoming 0.
  EXPECT_TRUE(IsNoValueFloat(zone->Q));
  EXPECT_TRUE(IsNoValueFloat(zone->SumVTiH));
}

TEST_F(TBuildPartTest, NegativeRoomLoadCountsAsZeroInAGroup) {
  auto* group = Add(std::make_unique<TStandInGroup>(), 0);
  auto* room = Add(MakeRoom(10, 25, 20), 1);
  room->ForGroup.QHL = -300;
  group->Clear();
  group->AddRoom(*room, false, true);
  // The result is 0 and not no value: the room did enter the sum, with its -300 raised to 0. A
  // group reads the room's ForGroup values, where the zone test above fills ForBuilding.
  EXPECT_EQ(group->QHL, 0);
}

TEST_F(TBuildPartTest, TheVentilationFlagAddsTheRoomsSystemsIntoThePartsSystem) {
  // A heated room of 40 m3/h at 18 C and an unheated one of 20 m3/h at 5 C;
  // a zone counts half the infiltration, as it does for the building.
  const struct {
    bool Group, WithVent;
    // The names ending in h cover the heated room only: Qv is 300 + 100 = 400 and Qvh 300.
    // Infiltration is 10 + 6 = 16 for a group and half of that, 8, for a zone.
    double Qv, Qvh, Vv, Vvh, Tv, Tvh, Vinf, Vinfh;
  } cases[] = {
      {false, false, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat,
       kNoValueFloat, kNoValueFloat},
      {false, true, 400, 300, 60, 40, (40 * 18 + 20 * 5) / 60.0, 18, 8, 5},
      {true, true, 400, 300, 60, 40, (40 * 18 + 20 * 5) / 60.0, 18, 16, 10},
  };
  for (const auto& c : cases) {
    ClearParts();
    TDatBuildPartWithEAndChildren* part =
        c.Group ? static_cast<TDatBuildPartWithEAndChildren*>(Add(std::make_unique<TStandInGroup>(), 0))
                : Add(std::make_unique<TStandInZone>(), 0);
    TStandInRoom* heated = Add(MakeRoom(10, 25, 20), 1);
    TStandInRoom* cold = Add(MakeRoom(10, 25, 5, false), 1);
    for (auto [room, qv, vv, tv, vinf] : {std::tuple{heated, 300.0, 40.0, 18.0, 10.0}, {cold, 100.0, 20.0, 5.0, 6.0}}) {
      room->SetVentSystem(std::make_unique<TDatVentSystem>());
      TDatVentSystem& system = *room->GetVentSystem();
      system.Qv = qv;
      system.Vv = vv;
      system.Tv = tv;
      system.Vinf = vinf;
    }
    part->ResetCalc(true, false);
    // The flag varies only here, while ResetCalc and PrepareCalc get true each time, so the empty
    // first case comes from AddRoom alone.
    for (TStandInRoom* room : {heated, cold}) part->AddRoom(*room, c.WithVent, false);
    part->PrepareCalc(true, false);
    const TDatVentSystem& sum = *part->GetVentSystem();
    const std::vector<double> got{sum.Qv, sum.Qvh, sum.Vv, sum.Vvh, sum.Tv, sum.Tvh, sum.Vinf, sum.Vinfh};
    const std::vector<double> want{c.Qv, c.Qvh, c.Vv, c.Vvh, c.Tv, c.Tvh, c.Vinf, c.Vinfh};
    // The no-value marker is an ordinary number that equals itself, so whole vectors can be
    // compared even where nothing was added.
    EXPECT_EQ(got, want) << c.Group << c.WithVent;
    EXPECT_EQ(part->RoomNo, 2);
  }
}

TEST_F(TBuildPartTest, SeasonLengthOverLocalSystemsOnly) {
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  Add(std::make_unique<TStandInGroup>(), 1);
  zone->RefreshChildren(false);
  // No child with a season length: the zone counts as local, nothing is pushed down.
  zone->CalcL(true, true);
  EXPECT_TRUE(zone->GetIsLocalHSystem());
  auto* group = static_cast<TStandInGroup*>(tree.At(1));
  group->EcerH()->L = 4000;
  zone->CalcL(true, true);
  EXPECT_FALSE(zone->GetIsLocalHSystem());
  // The group's own 4000 comes back to it through the zone. No second RefreshChildren is called,
  // since only a value changed and not the tree.
  EXPECT_EQ(group->EcerH()->L_SToolsSet, 4000);
}

}  // namespace
}  // namespace hqz::test
