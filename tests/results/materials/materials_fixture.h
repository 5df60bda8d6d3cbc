#pragma once
// A small project for the bills: the radiator catalogue with two radiators
// of one producer and one without producer, the producer in the producers'
// catalogue, the room module with rooms whose emitters a test places, and
// the two result lists made as start-up makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "project/stages/stage_stand_ins.h"
#include "results/materials/res_prod_module.h"
#include "results/materials/res_rad_section.h"
#include "results/modules/result_module_owner.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/rooms_startup.h"

namespace hqz::test {

// One emitter as the selection leaves it.
struct TEmitter {
  std::string Symbol;
  int32_t Nel;
  double L, H, G;
  std::string CatSymbol;
  double V, Mass;
  int32_t State;  // 1 existing, 0 designed
  int32_t Conn = 0;
};

class TMaterialsTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    StartRooms();
    InstallStageStandIns(ProjectModules());
    CoreGlobals().DataVersion = 1;
    rooms = std::make_unique<TDM_DatRoom>();
    AddRadiator("G1", "PROD1", ToCp1250("Grzejnik płytowy"));
    AddRadiator("G2", "PROD1", "Grzejnik drugi");
    AddRadiator("N1", "", "Bez producenta");
    auto producer = std::make_unique<TCatProdItem>();
    producer->SetSymbol("PROD1");
    producer->D_WWW = "www.prod1.pl";
    producer->D_Email = "biuro@prod1.pl";
    producer->D_Phone = "12 345 67 89";
    producer->D_Fax = "12 345 67 80";
    producer->D_Address = ToCp1250("ul. Długa 5");
    producer->D_Locality = ToCp1250("Kraków");
    producer->D_PostCode = "30-001";
    DM_CatProd()->Cat().InsertItem(std::move(producer));
    MakeLists();
  }
  void TearDown() override {
    FreeLists();
    rooms.reset();
    TDatCommonTest::TearDown();
  }
  void MakeLists() {
    products = &MakeResultModule<TDM_ResProd>(&TResultModules::Prod);
    bill = &MakeResultModule<TResRadSection>(&TResultModules::Rad);
    rooms->AddRoomMaterials = [this](TDatRoom& room) { bill->AddRoomMaterials(room); };
  }
  void FreeLists() {
    rooms->AddRoomMaterials = nullptr;
    FreeResultModule(&TResultModules::Rad);
    FreeResultModule(&TResultModules::Prod);
  }
  void AddRadiator(const std::string& symbol, const std::string& producer, const std::string& description) {
    auto rad = std::make_unique<TCatRadItem>();
    rad->SetSymbol(symbol);
    rad->SetTyp(6);
    rad->SetProducer(producer);
    rad->SetDescription(description);
    DM_CatRad()->Cat().InsertItem(std::move(rad));
  }
  TDatRoom* AddRoom(const std::string& symbol, bool selection) {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(symbol);
    room->SetTreeLevel(2);
    room->EmitterSelection = selection;
    TDatRoom* added = room.get();
    rooms->CatAll().InsertItem(std::move(room));
    return added;
  }
  static void Place(TDatRoom& room, const TEmitter& e) {
    auto item = std::make_unique<TDatRadItem>();
    item->Owner = &room;
    item->SetD_DisplaySymbol(e.Symbol);
    item->SetD_NeedSelection(true);
    item->SetD_State(e.State);
    item->SetD_Conn(e.Conn);
    TDatRadCustom::TSelection selection;
    selection.Nind = 1, selection.Nel = e.Nel, selection.L = e.L, selection.H = e.H, selection.G = e.G;
    selection.Qp = 1000, selection.Qr = 1000, selection.CatSymbol = e.CatSymbol;
    item->SetSelection(selection);
    item->SetReceiverResults(kNoValueFloat, kNoValueFloat, kNoValueFloat, e.Mass, e.V);
    room.Emitters().Add(std::make_unique<TDatRad_InRoom>(std::move(item)));
  }
  // The run's part: both lists cleared and locked, the bill step, the two
  // parts written, both unlocked. The bytes of parts 105 and 210.
  std::pair<std::string, std::string> Run() {
    products->ClearAndLock();
    bill->ClearAndLock();
    rooms->BuildMaterialList();
    auto radParts = TObjectStream::CreateMemory();
    bill->WriteResults(*radParts);
    auto prodParts = TObjectStream::CreateMemory();
    products->WriteResults(*prodParts);
    std::pair<std::string, std::string> bytes{radParts->MemoryData(), prodParts->MemoryData()};
    return bytes;
  }
  void Unlock() {
    bill->ClearAndUnlock();
    products->ClearAndUnlock();
  }
  // Both sections read back into the lists (after a clear, as a load does).
  void ReadBack(const std::pair<std::string, std::string>& bytes) {
    bill->ClearResults();
    products->ClearResults();
    auto radParts = TObjectStream::CreateMemory(bytes.first);
    bill->ReadResults(*radParts);
    EXPECT_EQ(radParts->GetPosition(), static_cast<int64_t>(bytes.first.size()));
    auto prodParts = TObjectStream::CreateMemory(bytes.second);
    products->ReadResults(*prodParts);
    EXPECT_EQ(prodParts->GetPosition(), static_cast<int64_t>(bytes.second.size()));
  }

  std::unique_ptr<TDM_DatRoom> rooms;
  TDM_ResProd* products = nullptr;  // owned by the results' holder
  TResRadSection* bill = nullptr;
};

}  // namespace hqz::test
