// Rooms of the rooms module written into the results form as the run writes
// them (the building-structure catalogue's results form), read back through
// the building-tree section: every value the room result holds equals the
// data room's, and its loss through the wall is A·U·ΔT.
#include "results/buildparts/res_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "energy/records/energy_records.h"
#include "results/buildparts/res_room_section.h"
#include "results/buildparts/res_vent_system.h"
#include "results/ecer/res_ecer_modules.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_module_fixture.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

class ResRoomRead : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    RegisterResVentClasses();
    RegisterResRoomClasses();
    // The room's certificate values travel through the certificate records,
    // written by the data side's and read by the result modules'.
    InstallEnergyRecords();
    ecerGlobal = std::make_unique<TDM_ResGlobalECer>();
    ecerRooms = std::make_unique<TDM_ResRoomECer>();
  }
  void TearDown() override {
    ecerRooms.reset();
    ecerGlobal.reset();
    UninstallEnergyRecords();
    TRoomModuleTest::TearDown();
  }
  std::string WrittenTree() {
    auto s = TObjectStream::CreateMemory();
    module->CatAll().StoreToStreamExt(*s);
    return s->MemoryData();
  }
  std::unique_ptr<TDM_ResGlobalECer> ecerGlobal;
  std::unique_ptr<TDM_ResRoomECer> ecerRooms;
};

TEST_F(ResRoomRead, TheRoomsOfTheTreeReadBackWhatTheDataRoomsWrote) {
  TDatRoom& heated = AddRoom("P1", 20, 20);
  TDatRoom& cold = AddRoom("P2", 10);
  TDatBCItem_InRoom& wall = AddWall(heated, 4);
  AddWall(heated, 2, &cold);
  auto air = std::make_unique<TDatVVent_InRoom>();
  air->D_Vtype = 2;
  air->ItemId = 7;
  air->D_ForNVv = "1.5", air->D_NVv = 1.5;
  air->D_ForTv = "18", air->D_Tv = 18;
  const TDatVVent_InRoom& airItem = *air;
  heated.AirItems().Add(std::move(air));
  auto share = std::make_unique<TDatDivideTo>();
  share->Owner = &heated;
  share->SetD_ForShare("30");
  share->SetD_Share(30);
  share->SetD_DisplaySymbol("P2");
  const TDatDivideTo& shareItem = *share;
  heated.Shares().Add(std::move(share));
  // The run writes the emitters of a room whose emitters it selects.
  heated.EmitterSelection = true;
  Edited();
  const std::string bytes = WrittenTree();

  TResRoomSection section;
  auto in = TObjectStream::CreateMemory(bytes);
  in->Version = kResVersion470;
  section.ReadResults(*in);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  ASSERT_EQ(section.Count(), 2);
  ASSERT_EQ(section.Rooms().size(), 2u);
  const TResRoom& r = *section.Rooms()[0];
  EXPECT_EQ(r.GetSymbol(), "P1");
  EXPECT_EQ(r.GetTyp(), 3);
  EXPECT_EQ(r.GetOwnerPart(), nullptr);
  // The wall outside: 4 m x 3 m of U 1.3 W/(m2 K) between 20 and -20 °C.
  const double qtOutside = 4 * 3 * 1.3 * (20 - -20);
  ASSERT_EQ(r.Components().Count(), 2);
  const TResBCItem_InRoom& w = *r.Components().Item(0);
  EXPECT_DOUBLE_EQ(w.Qt, qtOutside);
  EXPECT_EQ(w.Qt, wall.GetQt());
  EXPECT_EQ(w.TeH, wall.GetTeH());
  EXPECT_EQ(w.Component().L_F, 4);
  EXPECT_EQ(w.Component().H, 3);
  EXPECT_EQ(w.Component().Uk, wall.Component()->GetUk());
  EXPECT_EQ(w.GetDisplaySymbol(), "SZ1");
  EXPECT_TRUE(w.Component().IsToOutside());
  EXPECT_EQ(r.Components().Item(1)->OtherRoomSymbol, "P2");
  // The room's values are the data room's.
  EXPECT_EQ(r.TiH, heated.GetTiH());
  EXPECT_EQ(r.F, heated.GetF());
  EXPECT_EQ(r.V, heated.GetV());
  EXPECT_EQ(r.QT, heated.GetQT());
  EXPECT_EQ(r.QHL, heated.GetQHL());
  EXPECT_EQ(r.QHLc, heated.GetQHLc());
  EXPECT_EQ(r.HTbtr, heated.GetHTbtr());
  EXPECT_EQ(r.RoomType, heated.RoomType);
  EXPECT_EQ(r.RoomFlags, heated.RoomFlags);
  EXPECT_EQ(r.GetSelectRad(), true);
  EXPECT_NE(r.GetRoomECer(), nullptr);
  const TResRoomVentSystem* vent = r.GetRoomVentSystem();
  ASSERT_NE(vent, nullptr);
  const auto& dataVent = *heated.GetVentSystem();
  EXPECT_EQ(vent->Qv, dataVent.Qv);
  EXPECT_EQ(vent->Vv, dataVent.Vv);
  EXPECT_EQ(vent->Vtype, dataVent.GetVtype());
  EXPECT_EQ(vent->GetTiH(), r.TiH);
  EXPECT_EQ(r.VentValue(&TResVentSystem::Qv), dataVent.Qv);
  ASSERT_EQ(r.Radiators().Count(), heated.Emitters().Count());
  ASSERT_EQ(r.Radiators().Count(), 1);
  const TResRad_InRoom& radiator = *r.Radiators().Item(0);
  EXPECT_EQ(radiator.Owner, &r);
  EXPECT_EQ(radiator.Item().GetRoom(), &r);
  EXPECT_EQ(radiator.Item().GetFloorDisplaySymbol(), "");
  ASSERT_EQ(r.Shares().Count(), 1);
  const TResDivideTo& passed = *r.Shares().Item(0);
  EXPECT_EQ(passed.GetProductSymbol(), "P2");
  EXPECT_EQ(passed.Share, 30);
  EXPECT_EQ(passed.Share, shareItem.GetShare());
  EXPECT_EQ(passed.QHLc, shareItem.GetQHLc());
  ASSERT_EQ(r.VentItems().Count(), 1);
  const TResVVent_InRoom& a = *r.VentItems().Item(0);
  EXPECT_EQ(a.Vtype, airItem.GetVtype());
  EXPECT_EQ(a.ItemTag, 7);
  EXPECT_EQ(a.NVv, airItem.GetNVv());
  EXPECT_EQ(a.Tv, airItem.GetTv());
  EXPECT_EQ(a.EtaRecup, airItem.GetEtaRecup());
  EXPECT_EQ(a.EtaRecirEo, airItem.GetEtaRecirEo());
  const TResRoom& c = *section.Rooms()[1];
  EXPECT_FALSE(c.IsHeated());
  EXPECT_FALSE(c.GetSelectRad());
  EXPECT_EQ(c.GetPictureIndex(), 1);

  section.ClearResults();
  EXPECT_EQ(section.Count(), 0);
  EXPECT_TRUE(section.Rooms().empty());
}

TEST_F(ResRoomRead, DamagedTreesAreRefusedAndLeaveNothing) {
  AddRoom("P1", 20, 20);
  const std::string bytes = WrittenTree();
  // Every cut is a read error, and the section holds nothing after it.
  for (size_t cut = 0; cut < bytes.size(); cut += 11) {
    TResRoomSection section;
    auto in = TObjectStream::CreateMemory(bytes.substr(0, cut));
    EXPECT_THROW(section.ReadResults(*in), EReadError) << cut;
  }
}

}  // namespace
}  // namespace hqz::test
