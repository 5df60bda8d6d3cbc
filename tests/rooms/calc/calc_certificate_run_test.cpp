// The certificate over the whole road: the small building with a group of
// two flats and an office in its zone, each with a heating system of typed efficiency and
// carrier factor, run headless with the certificate; the year step sums the
// groups' energies, areas and limits into the zone and the building. Then
// the office with every system: heating with a pump, hot water, cooling with
// an auxiliary row and its room's lighting, each typed as a user types it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/string_table.h"
#include "energy/carriers/carrier_set.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_indicators.h"
#include "energy/certificate/ecer_owner_part.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part_globals.h"
#include "project/global/dat_global.h"
#include "project/groups/room_group.h"
#include "rooms/calc/calc_building.h"

namespace hqz::test {
namespace {

constexpr int kStation = 0;

// The carriers of the flat's and the office's heating, and electricity.
constexpr int32_t kFlatCarrier = 0x0C01, kOfficeCarrier = 0x0C02, kElectricity = 0x0C03;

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

// A typed input: its text, and the value its formula gives.
template <class T>
void Type(std::string& text, T& value, T v) {
  text = std::to_string(v);
  value = v;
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

namespace hqz::test {
namespace {

// The office's inputs beyond its heating's efficiency 0.9 and factor 3.0.
constexpr double kPumpQel = 0.2, kPumpTel = 5000;                              // circulation pump [W/m2], [h]
constexpr double kUsers = 2, kVcw = 110, kEtaWg = 0.85;                        // hot water
constexpr double kESEER = 3.5, kCoolingW = 3.0, kRowQel = 1.5, kRowTel = 800;  // cooling
constexpr double kElectricityW = 2.5;
constexpr double kPNL = 12, kMF = 0.8, kTD = 2250, kTN = 250, kFO = 1.0, kFD = 0.9;  // the room's lighting

// The records of the systems turn the typed texts into values, and their
// hooks read the project's cooling switch.
class TAllSystemsRun : public TCertificateRun {
 protected:
  void SetUp() override {
    TCertificateRun::SetUp();
    InstallEnergyRecords();
  }
  void TearDown() override {
    UninstallEnergyRecords();
    TCertificateRun::TearDown();
  }
};

void ExpectAllSystems(const TDatBuildingECer& building, const TDatRoomGroupECer& flat, const TDatRoomGroupECer& office,
                      const TCustom0DatECer& room);

TEST_F(TAllSystemsRun, TheGroupsSystemsHandTheirEnergiesToTheGroupTheCarriersAndTheBuilding) {
  Build(false, true);
  AddPart(std::make_unique<TDatRoomGroup>(), "G2", 2);
  TDatRoom& p4 = AddRoom("P4", 20, 12, 3, 1, 3);
  p4.RoomType = 0;
  p4.SetD_HeatImpairment(0);
  AddWall(p4, "SZ1", 4, 3, 0);
  FillProjectData();
  AskForCertificate();
  // A cooled building gives its cooled area and volume, the office's.
  global->PF_HasCooling->SetAsBoolean(true);
  global->PF_FcooledEcer->SetAsFloat(12);
  global->PF_VcooledEcer->SetAsFloat(36);
  SaveAndOpen("dom.hxd");
  auto& building = dynamic_cast<TDatBuildingECer&>(*BuildPartGlobals().Building->GetECer());
  building.SetD_ObjFunction(3);
  building.D_ObjMakeECer = 1;
  TDatCommonSystemItem& electricity = *building.E->Item(0);
  electricity.D_WSymbolCRC32 = kElectricity;
  Type(electricity.D_ForW, electricity.D_W, kElectricityW);
  TDatRoomGroupECer &flat = GroupECer("G1"), &office = GroupECer("G2");
  flat.SetD_ObjFunction(1);
  office.SetD_ObjFunction(2);
  GiveHeating(flat, 0.8, kFlatCarrier, 1.1);
  GiveHeating(office, 0.9, kOfficeCarrier, 3.0);
  TSystemDevice& pump = office.H->Devices[TDatHSystem::hPompCir];
  Type(pump.ForQel, pump.Qel, kPumpQel);
  Type(pump.ForTel, pump.Tel, static_cast<int32_t>(kPumpTel));
  TDatWSystem& w = *office.W;
  w.SetD_InstExist(1);
  Type(w.D_ForLi, w.D_Li, static_cast<int32_t>(kUsers));
  Type(w.D_ForVcw, w.D_Vcw, kVcw);
  auto& hotWater = static_cast<TDatWSystemItem&>(*w.Item(0));
  Type(hotWater.Eta[TDatWSystemItem::etaWg].For, hotWater.Eta[TDatWSystemItem::etaWg].Value, kEtaWg);
  hotWater.D_WSymbolCRC32 = kOfficeCarrier;
  Type(hotWater.D_ForW, hotWater.D_W, 3.0);
  TDatCSystem& c = *office.C;
  c.SetD_InstExist(1);
  auto& cooling = static_cast<TDatCSystemItem&>(*c.Item(0));
  Type(cooling.Eta[TDatCSystemItem::eseer].For, cooling.Eta[TDatCSystemItem::eseer].Value, kESEER);
  cooling.D_WSymbolCRC32 = kElectricity;
  Type(cooling.D_ForW, cooling.D_W, kCoolingW);
  auto row = std::make_unique<TDatAddSToolItem>();
  row->Owner = &c;
  Type(row->D_Forqel, row->D_qel, kRowQel);
  Type(row->D_Fortel, row->D_tel, static_cast<int32_t>(kRowTel));
  c.SToolItems.Insert(std::move(row));
  TCustom0DatECer& room = *rooms->FindRoom("P4")->GetECer();
  TDatLSystem& l = *room.L;
  for (auto [v, x] : {std::pair{TDatLSystem::vPNL, kPNL},
                      {TDatLSystem::vMF, kMF},
                      {TDatLSystem::vtD, kTD},
                      {TDatLSystem::vtN, kTN},
                      {TDatLSystem::vFO, kFO},
                      {TDatLSystem::vFD, kFD}})
    Type(l.Values[v].For, l.Values[v].Value, x);
  TCheckingUi window([&] { ExpectAllSystems(building, flat, office, room); });
  calc->RunCalculation(&window);
  EXPECT_EQ(DiagnosticsTexts(calc->DiagnosticsFileName()), std::vector<std::string>{});
  EXPECT_EQ(calc->EndState, ceFinished);
  EXPECT_TRUE(window.Checked);
}

// The three energies of a certificate object or a carrier's use.
struct TQ {
  double N, K, P;
};

void ExpectQ(const char* what, double n, double k, double p, const TQ& expected) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(n, expected.N, 1e-9 * std::max(1.0, std::fabs(expected.N)));
  EXPECT_NEAR(k, expected.K, 1e-9 * std::max(1.0, std::fabs(expected.K)));
  EXPECT_NEAR(p, expected.P, 1e-9 * std::max(1.0, std::fabs(expected.P)));
}

void ExpectAllSystems(const TDatBuildingECer& building, const TDatRoomGroupECer& flat, const TDatRoomGroupECer& office,
                      const TCustom0DatECer& room) {
  // What the run gives the certificate: the parts' areas and needs.
  const IECerOwnerPart& part = *office.OwnerPart;
  const double af = part.ECerAfforEP(), afRoom = room.OwnerPart->ECerAfforEP();
  ASSERT_EQ(afRoom, 12);
  ASSERT_EQ(af, afRoom);
  const double qhn = part.ECerQHN(), qvhn = part.ECerQVHN(), qcn = part.ECerQCN();
  ASSERT_GT(qhn, 0);
  ASSERT_FALSE(IsNoValueFloat(qvhn) || IsNoValueFloat(qcn));
  // Hot water at 55 °C from 10 °C, all year less 10 % absence.
  const double tcw = 55, to10 = 10, kt = 0.0008 * tcw * tcw - 0.108 * tcw + 4.52;
  const double qwnd = kUsers * kVcw * 4.19 * 1000 * (tcw - to10) * kt * 365 * (1 - 10.0 / 100) / 3600000;
  // The auxiliaries on the group's area, the lighting on the room's.
  const double eelH = kPumpQel * kPumpTel * af / 1000, eelC = kRowQel * kRowTel * af / 1000;
  const double el = kPNL * (kMF + 1) / 2 / 1000 * (kFO * kTD * kFD + kFO * kTN), lighting = el * afRoom;
  const double we = kElectricityW;
  // QK = QN / eta_tot, QP = QK x w_i; the auxiliaries and the lighting are
  // electricity, final energy as they are and priced at the electricity's w_i.
  const TQ h{qhn, qhn / 0.9, qhn / 0.9 * 3.0}, v{qvhn, qvhn / 0.9, qvhn / 0.9 * 3.0},
      hw{qwnd, qwnd / kEtaWg, qwnd / kEtaWg * 3.0}, cool{qcn, qcn / kESEER, qcn / kESEER * kCoolingW},
      l{lighting, lighting, lighting * we};
  ExpectQ("the room's lighting", room.L->GetQN(), room.L->GetQK(), room.L->GetQP(), l);
  ExpectQ("the group's lighting: its room's", office.L->GetQN(), office.L->GetQK(), office.L->GetQP(), l);
  ExpectQ("heating", office.H->GetQN(), office.H->GetQK(), office.H->GetQP(),
          {h.N + eelH, h.K + eelH, h.P + eelH * we});
  ExpectQ("hot water", office.W->GetQN(), office.W->GetQK(), office.W->GetQP(), hw);
  ExpectQ("cooling", office.C->GetQN(), office.C->GetQK(), office.C->GetQP(),
          {cool.N + eelC, cool.K + eelC, cool.P + eelC * we});
  const TQ group{h.N + eelH + v.N + hw.N + cool.N + eelC + l.N, h.K + eelH + v.K + hw.K + cool.K + eelC + l.K,
                 h.P + v.P + hw.P + cool.P + l.P + (eelH + eelC) * we};
  ExpectQ("the office", office.QN, office.QK, office.QP, group);
  // The flat: heating alone, at 0.8 and 1.1.
  const IECerOwnerPart& flatPart = *flat.OwnerPart;
  const double fn = flatPart.ECerQHN() + flatPart.ECerQVHN();
  ExpectQ("the flat", flat.QN, flat.QK, flat.QP, {fn, fn / 0.8, fn / 0.8 * 1.1});
  ExpectQ("the building", building.QN, building.QK, building.QP,
          {fn + group.N, fn / 0.8 + group.K, fn / 0.8 * 1.1 + group.P});

  // The carriers: heating, ventilation and hot water under the office's
  // fuel; cooling, the lighting and every auxiliary under electricity.
  for (const TCustomDatECer* o :
       {static_cast<const TCustomDatECer*>(&office), static_cast<const TCustomDatECer*>(&building)}) {
    SCOPED_TRACE(o == &office ? "the office's carriers" : "the building's carriers");
    const TDatEnergyCarrierSetItem* fuel = o->CarrierSet.FindItem(kOfficeCarrier);
    const TDatEnergyCarrierSetItem* power = o->CarrierSet.FindItem(kElectricity);
    ASSERT_NE(fuel, nullptr);
    ASSERT_NE(power, nullptr);
    const auto& u = power->Uses;
    ExpectQ("fuel, heating", fuel->Uses[cuH].QN(), fuel->Uses[cuH].QK(), fuel->Uses[cuH].QP(), h);
    ExpectQ("fuel, hot water", fuel->Uses[cuW].QN(), fuel->Uses[cuW].QK(), fuel->Uses[cuW].QP(), hw);
    ExpectQ("electricity, lighting", u[cuL].QN(), u[cuL].QK(), u[cuL].QP(), l);
    ExpectQ("electricity, cooling", u[cuC].QN(), u[cuC].QK(), u[cuC].QP(),
            {cool.N + eelC, cool.K + eelC, cool.P + eelC * we});
    ExpectQ("electricity, the heating's pump", u[cuH].QN(), u[cuH].QK(), u[cuH].QP(), {eelH, eelH, eelH * we});
  }
}

}  // namespace
}  // namespace hqz::test
