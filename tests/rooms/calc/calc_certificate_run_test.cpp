// The certificate over the whole road: the small building with a group of
// two flats and an office in its zone, each with a heating system of typed efficiency and
// carrier factor, run headless with the certificate; the year step sums the
// groups' energies, areas and limits into the zone and the building.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/text/string_table.h"
#include "energy/carriers/carrier_set.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_indicators.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "project/groups/room_group.h"
#include "rooms/calc/calc_building.h"

namespace hqz::test {
namespace {

constexpr int kStation = 0;

// The carriers of the flat's and the office's heating.
constexpr int32_t kFlatCarrier = 0x0C01, kOfficeCarrier = 0x0C02;

// A heating system of one item: the generation's efficiency, the carrier
// and its factor typed.
void GiveHeating(TCustomDatECer& ecer, double eta, int32_t carrier, double w) {
  ecer.H->SetD_InstExist(1);
  auto& item = static_cast<TDatHSystemItem&>(*ecer.H->Item(0));
  item.Eta[TDatHSystemItem::etaHg].For = std::to_string(eta);
  item.Eta[TDatHSystemItem::etaHg].Value = eta;
  item.D_WSymbolCRC32 = carrier;
  item.D_ForW = std::to_string(w);
  item.D_W = w;
}

// A headless progress window that runs Check when the run starts writing
// its results: what the certificate objects hold then is what the file gets.
class TCheckingUi : public ICalcProgressUi {
 public:
  explicit TCheckingUi(std::function<void()> check) : check_(std::move(check)) {}
  void ShowStageText(const std::string& text) override {
    if (text != LoadStr(MessageStrId(kMsgCalcWritingResults)) || Checked) return;
    Checked = true;
    check_();
  }
  IProgressBar* RunBar() override { return nullptr; }
  IProgressText* RunLabel() override { return nullptr; }
  void ProcessMessages() override {}
  bool AbortPressed() const override { return false; }
  bool Checked = false;

 private:
  std::function<void()> check_;
};

class TCertificateRun : public TCalcBuilding {
 protected:
  TCertificateRun() { WithEnergy = true; }
  void AskForCertificate() {
    global->CertificateQuery = [] { return true; };
    energy->PF_MeteoStation->SetAsString(
        DM_CatStMeteo()->FindItem(MakeTestStationOld(kStation)->GetDisplaySymbol())->GetDisplaySymbol());
    certificate->PF_MeteoStation->SetAsString(
        DM_CatStMeteoNew()->FindItem(MakeTestStationNew(kStation)->GetDisplaySymbol())->GetDisplaySymbol());
  }
  TDatRoomGroupECer& GroupECer(const char* symbol) {
    return *dynamic_cast<TDatRoomGroup&>(*rooms->FindRoom(symbol)).Certificate();
  }
};

void ExpectSums(const TDatBuildingECer& building, const TDatRoomGroupECer& flat, const TDatRoomGroupECer& office);

TEST_F(TCertificateRun, TheBuildingSumsItsGroupsAndJudgesTheirMeanLimit) {
  Build(false, true);
  // An office beside the flat: a room of 12 m2 at 20 °C with its wall.
  AddPart(std::make_unique<TDatRoomGroup>(), "G2", 2);
  TDatRoom& p4 = AddRoom("P4", 20, 12, 3, 1, 3);
  p4.RoomType = 0;
  p4.SetD_HeatImpairment(0);
  AddWall(p4, "SZ1", 4, 3, 0);
  // The flat G1 holds two flats.
  auto& g1 = dynamic_cast<TDatRoomGroup&>(*rooms->FindRoom("G1"));
  g1.SetD_ForFlatsNo("2");
  g1.D_FlatsNo = 2;
  FillProjectData();
  AskForCertificate();
  SaveAndOpen("dom.hxd");
  auto& building = dynamic_cast<TDatBuildingECer&>(*BuildPartGlobals().Building->GetECer());
  building.SetD_ObjFunction(3);
  building.D_ObjMakeECer = 1;
  TDatRoomGroupECer &flat = GroupECer("G1"), &office = GroupECer("G2");
  flat.SetD_ObjFunction(1);
  office.SetD_ObjFunction(2);
  GiveHeating(flat, 0.8, kFlatCarrier, 1.1);
  GiveHeating(office, 0.9, kOfficeCarrier, 3.0);
  TCheckingUi window([&] { ExpectSums(building, flat, office); });
  calc->RunCalculation(&window);
  EXPECT_EQ(DiagnosticsTexts(calc->DiagnosticsFileName()), std::vector<std::string>{});
  EXPECT_EQ(calc->EndState, ceFinished);
  EXPECT_TRUE(window.Checked);
}

void ExpectSums(const TDatBuildingECer& building, const TDatRoomGroupECer& flat, const TDatRoomGroupECer& office) {
  const auto& zone = dynamic_cast<const TCustomDatECer&>(*flat.GetParentECer());
  ASSERT_GT(flat.QN, 0);
  ASSERT_GT(office.QN, 0);
  // The heating's final and primary energy from the typed efficiency and factor.
  EXPECT_DOUBLE_EQ(flat.H->GetQK_System(), flat.H->GetQN_System() / 0.8);
  EXPECT_DOUBLE_EQ(flat.H->GetQP_System(), flat.H->GetQN_System() / 0.8 * 1.1);
  EXPECT_DOUBLE_EQ(office.H->GetQP_System(), office.H->GetQN_System() / 0.9 * 3.0);
  for (const TCustomDatECer* parent : {&zone, static_cast<const TCustomDatECer*>(&building)}) {
    EXPECT_DOUBLE_EQ(parent->QN, flat.QN + office.QN);
    EXPECT_DOUBLE_EQ(parent->QP, flat.QP + office.QP);
    EXPECT_DOUBLE_EQ(parent->Af, flat.Af + office.Af);
  }
  // Each group's heating under its carrier, merged into the zone and the
  // building as they were met.
  const TCustomDatECer* const withCarriers[] = {&flat, &office, &zone, &building};
  for (const TCustomDatECer* o : withCarriers) {
    const TDatEnergyCarrierSetItem* flatItem = o->CarrierSet.FindItem(kFlatCarrier);
    const TDatEnergyCarrierSetItem* officeItem = o->CarrierSet.FindItem(kOfficeCarrier);
    const bool parent = o == &zone || o == &building;
    ASSERT_EQ(o->CarrierSet.Count(), parent ? 2 : 1);
    if (o == &flat || parent) {
      ASSERT_NE(flatItem, nullptr);
      EXPECT_DOUBLE_EQ(flatItem->Uses[cuH].QP(), flat.H->GetQP_System());
    }
    if (o == &office || parent) {
      ASSERT_NE(officeItem, nullptr);
      EXPECT_DOUBLE_EQ(officeItem->Uses[cuH].QK(), office.H->GetQK_System());
    }
  }
  // The limits: the flat's hot-water allowance, the office's none (no
  // references), both over the base of the building's A/Ve.
  const double aVe = BuildPartGlobals().Building->ECerBuildingAVe();
  const double base = IsNoValueFloat(aVe) || aVe <= 0.2 ? 73 : aVe <= 1.05 ? 55 + 90 * aVe : 149.5;
  EXPECT_DOUBLE_EQ(flat.Af, flat.GetFh_use());
  EXPECT_DOUBLE_EQ(flat.GetEPWT2008_Raw_Ah(), 7800 / (300 + 0.1 * flat.Af / 2) + base);
  EXPECT_TRUE(IsNoValueFloat(office.GetEPWT2008_Raw_Ah()));
  const double mean = flat.Af * flat.GetEPWT2008_Raw_Ah() / (flat.Af + office.Af);
  EXPECT_DOUBLE_EQ(building.GetEPWT2008_Raw_Ah(), mean);
  EXPECT_DOUBLE_EQ(zone.GetEPWT2008_Raw_Ah(), mean);
  // The verdicts follow the limit against EP.
  const TCustomDatECer* all[] = {&flat, &office, &zone, &building};
  for (const TCustomDatECer* o : all)
    EXPECT_EQ(o->GetObjECerStatus(), o->GetEPWT2008_Ah() >= EnergyAh(*o, TECerEnergy::P) ? 1 : 0);
  // The uses' shares make the whole.
  for (const TCustomDatECer* o : all)
    for (TECerEnergy e : {TECerEnergy::N, TECerEnergy::K, TECerEnergy::P}) {
      double sum = 0;
      for (TECerUse use : {TECerUse::H, TECerUse::V, TECerUse::W, TECerUse::C, TECerUse::L}) {
        const double share = UseShare(*o, use, e, TECerPortion::Total);
        if (!IsNoValueFloat(share)) sum += share;
      }
      EXPECT_NEAR(sum, 100, 1e-9);
    }
}

}  // namespace
}  // namespace hqz::test
