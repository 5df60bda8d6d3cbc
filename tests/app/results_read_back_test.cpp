// The sample house calculated over the started program's modules and its
// results file read back by the results module: every section is read, and
// the results equal the data objects' that wrote them: the loads of every
// part, the building's sums, the ventilation, the emitters with their bill
// and producer lines. A new run and another project drop what was read.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "started_program.h"
#include "catalog/cats/custom_cat.h"
#include "core/messages/message_ids.h"
#include "core/objects/properties.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "energy/carriers/carrier_set.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"
#include "energy/systems/h_system.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/room_group.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/building_zone.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_string.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_rad_item.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/buildparts/res_vent_system.h"
#include "results/ecer/res_carrier_set.h"
#include "results/ecer/res_ecer.h"
#include "results/energy/energy_results.h"
#include "results/energy/res_parts_with_e.h"
#include "results/materials/res_prod_module.h"
#include "results/materials/res_rad_section.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"
#include "results/components/res_components.h"
#include "results/global/res_global_module.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_bc_wt_errors.h"
#include "results/tables/res_rad_module.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "results/rooms/sample_build_parts.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/rad_in_room.h"
#include "shell/system_module.h"
#include "test_stations.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// A value both sides publish: the data object's name, the result's, and
// whether the reader gives its no-value as 0 (a load the tables show as 0).
struct TValueName {
  const char* Data;
  const char* Result;
  bool NoValueReadsAsZero = false;
};

// Values of one name on both sides.
std::vector<TValueName> SameNames(std::initializer_list<const char*> names, bool noValueReadsAsZero = false) {
  std::vector<TValueName> pairs;
  for (const char* name : names) pairs.push_back({name, name, noValueReadsAsZero});
  return pairs;
}

std::vector<TValueName> Joined(std::initializer_list<std::vector<TValueName>> lists) {
  std::vector<TValueName> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The loads, temperatures, areas and volumes every build part writes.
const std::vector<TValueName> kPartValues = Joined(
    {SameNames({"TiH",   "QHL",  "QHLc",  "Q",     "Qh",          "QT",      "QTh", "QTl", "QTlh", "QTho", "QTu",
                "QTob",  "QTof", "QTobz", "QTorg", "HTbtr",       "QhgAllh", "F",   "Fh",  "V",    "Vh",   "Fh_use",
                "F_use", "Z",    "N50",   "CmA",   "HeatingTime", "Frh",     "TiC", "Fc",  "Vc"}),
     {{"Qfh", "QFh"}},
     SameNames(
         {"Qhginst", "Qhgadd", "QhgAll", "QRH", "Qprad", "Qrad", "Qdefrad", "QHEAddQProc", "QHEAddQ", "QallHE", "Qdef"},
         true)});

// The ventilation results of a part: flows, temperatures and losses.
const std::vector<TValueName> kVentValues =
    Joined({SameNames({"Nvmin", "Vmin", "Vemin", "Vsumin", "Vexmin", "Vsu", "Vex", "Vinf", "Vmechinf", "Vva", "Vvea",
                       "Vve", "Vcor", "Vv", "Tv", "Qv", "HVbtr", "Tsu", "EtaRecup"}),
            SameNames({"QhgOld"}, true)});

// An emitter's selected size and outputs.
const std::vector<TValueName> kEmitterValues = {{"R_Nel", "Nel"}, {"R_L", "L"},   {"R_H", "H"},       {"R_G", "G"},
                                                {"R_Qp", "Qp"},   {"R_Qr", "Qr"}, {"R_Qdef", "Qdef"}, {"Conn", "Conn"}};

// The values of the data objects as the run wrote them into the results
// file: the building's sums and the certificate objects hold them only while
// the run's data version lasts.
class TWrittenValues {
 public:
  void Take(const TStreamableObject& data, const std::vector<TValueName>& names) {
    for (const TValueName& name : names) {
      ASSERT_TRUE(IsPublishedProp(data.ClassType(), name.Data)) << name.Data;
      values_[{&data, name.Data}] = GetPropValue(data, name.Data).AsFloat();
    }
  }
  void Set(const TStreamableObject& data, const std::string& name, double value) { values_[{&data, name}] = value; }
  double At(const TStreamableObject& data, const std::string& name) const { return values_.at({&data, name}); }
  // A certificate object's carriers: each one's CRC and values by name.
  using TCarriers = std::map<int32_t, std::map<std::string, double>>;
  void TakeCarriers(const TCustomDatECer& ecer, const std::vector<TValueName>& names) {
    TCarriers& carriers = carriers_[&ecer];
    for (int32_t i = 0; i < ecer.CarrierSet.Count(); ++i) {
      const auto& item = static_cast<const TDatEnergyCarrierSetItem&>(*ecer.CarrierSet.Items.At(i));
      for (const TValueName& name : names) {
        ASSERT_TRUE(IsPublishedProp(item.ClassType(), name.Data)) << name.Data;
        carriers[item.WSymbolCRC32][name.Data] = GetPropValue(item, name.Data).AsFloat();
      }
    }
  }
  const TCarriers& Carriers(const TCustomDatECer& ecer) const { return carriers_.at(&ecer); }
  std::map<const TDatRoom*, std::vector<const TDatRadItem*>> Emitters;

 private:
  std::map<std::pair<const TStreamableObject*, std::string>, double> values_;
  std::map<const TStreamableObject*, TCarriers> carriers_;
};

void ExpectEqualValues(const TWrittenValues& written, const TStreamableObject& data, const TStreamableObject& result,
                       const std::vector<TValueName>& names) {
  for (const TValueName& name : names) {
    SCOPED_TRACE(name.Result);
    ASSERT_TRUE(IsPublishedProp(result.ClassType(), name.Result));
    double expected = written.At(data, name.Data);
    if (name.NoValueReadsAsZero && IsNoValueFloat(expected)) expected = 0;
    EXPECT_EQ(GetPropValue(result, name.Result).AsFloat(), expected);
  }
}

// What a certificate result must hold of its data object, and each of its
// carriers' energies.
const std::vector<TValueName> kCertificateValues = SameNames({"QN", "QK", "QP", "EP_Ah", "EK_Ah", "ObjECerStatus"});
const std::vector<TValueName> kCarrierValues = SameNames({"QN_system", "QK_system", "QP_system", "QNH", "QKH", "QPH"});

// The room's emitters the results file holds: those the run selected, when
// it selected the room's.
std::vector<const TDatRadItem*> SelectedEmitters(const TDatRoom& room) {
  std::vector<const TDatRadItem*> emitters;
  if (!room.EmitterSelection) return emitters;
  for (int32_t i = 0; i < room.Emitters().Count(); ++i)
    if (const auto& entry = static_cast<const TDatRad_InRoom&>(*room.Emitters().At(i)); !entry.Item().GetRemoved())
      emitters.push_back(&entry.Item());
  return emitters;
}

// The energy balances of a part: the seasonal need's and the certificate's
// heating and cooling, with their yearly needs and losses.
constexpr const char* kBalances[] = {"Eo", "ECerH", "ECerC"};
struct TBalanceValue {
  const char* Name;
  double TCustomDatE::*Data;
  double TCustomResE::*Result;
};
constexpr TBalanceValue kBalanceValues[] = {{"Qh_J", &TCustomDatE::Qh_J, &TCustomResE::Qh_J},
                                            {"QvMech_J", &TCustomDatE::QvMech_J, &TCustomResE::QvMech_J},
                                            {"QInf_J", &TCustomDatE::QInf_J, &TCustomResE::QInf_J},
                                            {"L", &TCustomDatE::L, &TCustomResE::L}};

void TakeBalances(TWrittenValues& written, const TDatBuildPartWithE& part) {
  const TCustomDatE* const balances[] = {part.Eo(), part.EcerH(), part.EcerC()};
  for (size_t i = 0; i < std::size(balances); ++i) {
    ASSERT_NE(balances[i], nullptr) << kBalances[i];
    for (const TBalanceValue& value : kBalanceValues)
      written.Set(part, std::string(kBalances[i]) + "." + value.Name, balances[i]->*value.Data);
  }
}

void ExpectBalancesReadBack(const TWrittenValues& written, const TDatBuildPartWithE& data,
                            const TCustomResBuildPart& part) {
  const auto& result = dynamic_cast<const TResBuildPartWithE&>(part);
  const TCustomResE* const balances[] = {result.Eo(), result.ECerH(), result.ECerC()};
  for (size_t i = 0; i < std::size(balances); ++i) {
    SCOPED_TRACE(kBalances[i]);
    ASSERT_NE(balances[i], nullptr);
    for (const TBalanceValue& value : kBalanceValues)
      EXPECT_EQ(balances[i]->*value.Result, written.At(data, std::string(kBalances[i]) + "." + value.Name))
          << value.Name;
  }
}

// The values every data object of the tree gives the results file.
void TakeWrittenValues(TWrittenValues& written) {
  std::vector<const TCustomDatBuildPart*> parts{BuildPartGlobals().Building};
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    parts.push_back(&dynamic_cast<const TCustomDatBuildPart&>(*all.GetItemAt(i)));
  for (const TCustomDatBuildPart* part : parts) {
    written.Take(*part, kPartValues);
    if (part->GetVentSystem()) written.Take(*part->GetVentSystem(), kVentValues);
    if (const auto* withE = dynamic_cast<const TDatBuildPartWithE*>(part)) TakeBalances(written, *withE);
    if (const auto* room = dynamic_cast<const TDatRoom*>(part))
      for (const TDatRadItem* emitter : written.Emitters[room] = SelectedEmitters(*room))
        written.Take(*emitter, kEmitterValues);
    const auto* ecer = dynamic_cast<const TCustomDatECer*>(const_cast<TCustomDatBuildPart*>(part)->GetECer());
    if (!ecer || !DM_DatGlobalHQZ()->GetMakeECer()) continue;
    written.Take(*ecer, kCertificateValues);
    written.TakeCarriers(*ecer, kCarrierValues);
  }
}

// A headless progress window that takes the written values when the run
// starts writing its results.
class TWritingUi : public ICalcProgressUi {
 public:
  explicit TWritingUi(TWrittenValues& written) : written_(written) {}
  void ShowStageText(const std::string& text) override {
    if (text != LoadStr(MessageStrId(kMsgCalcWritingResults)) || Taken) return;
    Taken = true;
    TakeWrittenValues(written_);
  }
  IProgressBar* RunBar() override { return nullptr; }
  IProgressText* RunLabel() override { return nullptr; }
  void ProcessMessages() override {}
  bool AbortPressed() const override { return false; }
  bool Taken = false;

 private:
  TWrittenValues& written_;
};

// A part's loads and its own ventilation result against the data part's.
void ExpectPartReadBack(const TWrittenValues& written, const TCustomDatBuildPart& data,
                        const TCustomResBuildPart& result) {
  ExpectEqualValues(written, data, result, kPartValues);
  ASSERT_EQ(result.GetVentSystem() != nullptr, data.GetVentSystem() != nullptr);
  if (data.GetVentSystem()) {
    EXPECT_EQ(result.GetVtype(), data.GetVentSystem()->GetVtype());
    ExpectEqualValues(written, *data.GetVentSystem(), *result.GetVentSystem(), kVentValues);
  }
}

void ExpectCertificateReadBack(const TWrittenValues& written, const TCustomDatECer& data,
                               const TResObjectECer& result) {
  ExpectEqualValues(written, data, result, kCertificateValues);
  EXPECT_EQ(result.GetObjECerStatus(), written.At(data, "ObjECerStatus"));
  const TWrittenValues::TCarriers& carriers = written.Carriers(data);
  ASSERT_FALSE(carriers.empty());
  ASSERT_EQ(result.EnergyCarrierSet.Count(), static_cast<int32_t>(carriers.size()));
  for (const auto& [crc, values] : carriers) {
    SCOPED_TRACE(crc);
    const TResEnergyCarrierSetItem* read = result.EnergyCarrierSet.FindItem(crc);
    ASSERT_NE(read, nullptr);
    for (const TValueName& name : kCarrierValues)
      EXPECT_EQ(read->FloatValue(name.Result), values.at(name.Data)) << name.Result;
  }
}

class ResultsReadBack : public test::TStartedProgramTest {
 protected:
  ResultsReadBack() : TStartedProgramTest("hqz_results_read_back") {}
  void SetUp() override {
    TStartedProgramTest::SetUp();
    DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
  }

  // A sample house opened from a copy in the folder.
  void OpenSample(const std::string& name) {
    const std::string file = dir_.File(name);
    fs::copy_file(std::string(HQZ_SAMPLES_DIR) + "/" + name, file);
    DM_Dat()->OpenFile(file, false);
  }
  // A run without diagnostics, the written values taken.
  void Calculate() {
    written_ = TWrittenValues();
    TWritingUi window(written_);
    TDM_CalcCommon& calc = *DM_CalcCommon();
    calc.RunCalculation(&window);
    ASSERT_TRUE(calc.EndState == ceFinished || calc.EndState == ceFinishedWithList) << int(calc.EndState);
    ASSERT_TRUE(window.Taken);
  }
  // The results file of the run just ended, read without a message: the
  // run dropped what was loaded before it.
  static void ReadBack() {
    TRecordingMessageBoxes boxes;
    ASSERT_FALSE(DM_Res()->AreResultsLoaded());
    ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(true)) << boxes.LastText();
    EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
    EXPECT_EQ(DM_Res()->ResultsVersion(), 0);
  }
  static TResRoomSection& Section() { return dynamic_cast<TResRoomSection&>(*ResultModules().Room); }

  TWrittenValues written_;
};

TEST_F(ResultsReadBack, TheSampleHouseReadsBackAsItWasCalculated) {
  OpenSample("dom_1.hxd");
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ReadBack());

  // Every part of the tree, in tree order, with its loads and ventilation.
  const TCat& all = DM_DatRoom()->CatAll();
  TResRoomSection& section = Section();
  ASSERT_EQ(section.Count(), all.GetCount());
  int32_t rooms = 0;
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    const auto& data = dynamic_cast<const TCustomDatBuildPart&>(*all.GetItemAt(i));
    const TCustomResBuildPart& result = *section.Part(i);
    SCOPED_TRACE(data.GetSymbol());
    ASSERT_EQ(result.GetSymbol(), data.GetSymbol());
    EXPECT_EQ(result.TreeLevel, data.GetTreeLevel());
    ExpectPartReadBack(written_, data, result);
    if (dynamic_cast<const TDatRoom*>(&data)) ++rooms;
  }
  EXPECT_EQ(static_cast<int32_t>(section.Rooms().size()), rooms);

  // The building's sums and its ventilation result of a section of its own.
  const TCustomDatBuildPart& building = *BuildPartGlobals().Building;
  const TCustomResBuildPart* resBuilding = ResBuildPartGlobals().Building;
  ASSERT_NE(resBuilding, nullptr);
  ExpectEqualValues(written_, building, *resBuilding, kPartValues);
  ASSERT_NE(building.GetVentSystem(), nullptr);
  ASSERT_NE(resBuilding->GetVentSystem(), nullptr);
  ExpectEqualValues(written_, *building.GetVentSystem(), *resBuilding->GetVentSystem(), kVentValues);
  EXPECT_GT(resBuilding->QHL, 0);
}

// The sample house as a floor holding one zone with one group of all its
// rooms, asking for a certificate with a heating system of typed efficiency and carrier.
TEST_F(ResultsReadBack, TheCertificateResultsReadBackAsTheCertificateObjects) {
  constexpr int32_t kCarrier = 0x0C01;
  OpenSample("dom_1.hxd");
  TDM_DatRoom& rooms = *DM_DatRoom();
  test::PutRoomsUnderOneGroup(rooms);
  DM_DatGlobalHQZ()->CertificateQuery = [] { return true; };
  DM_DatECer()->PF_MeteoStation->SetAsString(MakeTestStationNew(0)->GetDisplaySymbol());
  DM_DatEo()->PF_MeteoStation->SetAsString(MakeTestStationOld(0)->GetDisplaySymbol());
  const std::string file = dir_.File("dom_1_swiadectwo.hxd");
  DM_Dat()->UpdateTitle(file);
  DM_Dat()->SaveToFile();
  ASSERT_TRUE(DM_Dat()->Saved);
  DM_Dat()->OpenFile(file, false);

  auto& building = dynamic_cast<TDatBuildingECer&>(*BuildPartGlobals().Building->GetECer());
  building.SetD_ObjFunction(1);
  building.D_ObjMakeECer = 1;
  auto& dataGroup = dynamic_cast<TDatRoomGroup&>(*DM_DatRoom()->FindRoom("G1"));
  auto& dataZone = dynamic_cast<TDatBuildingZone&>(*DM_DatRoom()->FindRoom("S1"));
  auto& dataFloor = dynamic_cast<TDatFloor&>(*DM_DatRoom()->FindRoom("K1"));
  TDatRoomGroupECer& groupECer = *dataGroup.Certificate();
  groupECer.SetD_ObjFunction(1);
  groupECer.H->SetD_InstExist(1);
  auto& heating = static_cast<TDatHSystemItem&>(*groupECer.H->Item(0));
  heating.Eta[TDatHSystemItem::etaHg].For = "0.8";
  heating.Eta[TDatHSystemItem::etaHg].Value = 0.8;
  heating.D_WSymbolCRC32 = kCarrier;
  heating.D_ForW = "1.1";
  heating.D_W = 1.1;
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_GT(written_.At(groupECer, "QP"), 0);
  ASSERT_NO_FATAL_FAILURE(ReadBack());

  TResRoomSection& section = Section();
  ASSERT_EQ(section.Floors().size(), 1u);
  ASSERT_EQ(section.Zones().size(), 1u);
  ASSERT_EQ(section.Groups().size(), 1u);
  ASSERT_NE(ResBuildPartGlobals().Building, nullptr);
  // The floor's, the zone's and the group's sums read back as the data parts'.
  ExpectPartReadBack(written_, dataFloor, *section.Floors().front());
  // Their energy balances and the building's: the need the certificate computed.
  ASSERT_GT(written_.At(dataGroup, "ECerH.Qh_J"), 0);
  ExpectBalancesReadBack(written_, dynamic_cast<const TDatBuildPartWithE&>(*BuildPartGlobals().Building),
                         *ResBuildPartGlobals().Building);
  ExpectBalancesReadBack(written_, dataFloor, *section.Floors().front());
  ExpectBalancesReadBack(written_, dataZone, *section.Zones().front());
  ExpectBalancesReadBack(written_, dataGroup, *section.Groups().front());
  ExpectPartReadBack(written_, dataZone, *section.Zones().front());
  ExpectPartReadBack(written_, dataGroup, *section.Groups().front());
  const std::pair<const TCustomDatECer*, const TCustomResBuildPart*> objects[] = {
      {&building, ResBuildPartGlobals().Building},
      {dataZone.Certificate(), section.Zones().front()},
      {&groupECer, section.Groups().front()}};
  for (const auto& [data, part] : objects) {
    SCOPED_TRACE(part->GetSymbol());
    ASSERT_NE(part->GetECerResult(), nullptr);
    ExpectCertificateReadBack(written_, *data, *part->GetECerResult());
  }
  // The group's heating under its carrier, read back: the final energy is the
  // need over the generation's efficiency, the primary energy that times the
  // carrier's factor. The zone and the building merge the one carrier.
  const TResEnergyCarrierSetItem* carrier =
      section.Groups().front()->GetECerResult()->EnergyCarrierSet.FindItem(kCarrier);
  ASSERT_NE(carrier, nullptr);
  const double need = carrier->FloatValue("QNH_system");
  ASSERT_GT(need, 0);
  EXPECT_DOUBLE_EQ(carrier->FloatValue("QKH_system"), need / 0.8);
  EXPECT_DOUBLE_EQ(carrier->FloatValue("QPH_system"), need / 0.8 * 1.1);
  EXPECT_EQ(written_.Carriers(building).size(), 1u);
  EXPECT_EQ(written_.At(building, "QP"), written_.At(groupECer, "QP"));
}

TEST_F(ResultsReadBack, EmittersOfOneTypeGiveOneBillLineAndOneProducerLine) {
  OpenSample("dom_1.hxd");
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ReadBack());

  // Each room's emitters, read back in their order.
  std::map<std::string, const TDatRoom*> data;
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    if (const auto* room = dynamic_cast<const TDatRoom*>(all.GetItemAt(i))) data[room->GetSymbol()] = room;
  std::string type;
  int32_t emitters = 0;
  for (const TResRoom* room : Section().Rooms()) {
    SCOPED_TRACE(room->GetSymbol());
    const TDatRoom& d = *data.at(room->GetSymbol());
    const std::vector<const TDatRadItem*>& selected = written_.Emitters.at(&d);
    ASSERT_EQ(room->Radiators().Count(), static_cast<int32_t>(selected.size()));
    for (int32_t i = 0; i < room->Radiators().Count(); ++i) {
      const TDatRadItem& dataRad = *selected[static_cast<size_t>(i)];
      const TResRadItem& resRad = room->Radiators().Item(i)->Item();
      EXPECT_EQ(resRad.GetDisplaySymbol(), dataRad.GetDisplaySymbol());
      ExpectEqualValues(written_, dataRad, resRad, kEmitterValues);
      if (type.empty()) type = dataRad.GetDisplaySymbol();
      EXPECT_EQ(dataRad.GetDisplaySymbol(), type);
      ++emitters;
    }
  }
  ASSERT_GE(emitters, 2);

  // One bill line of the one type, whose sub-lines count every emitter;
  // one producer line, the bill line's producer.
  auto& bill = dynamic_cast<TResRadSection&>(*ResultModules().Rad);
  ASSERT_EQ(bill.ResMatItems().ItemsCount(), 1);
  const TRadMatItem& line = *bill.Line(0);
  EXPECT_EQ(line.GetDisplaySymbol(), type);
  int32_t counted = 0;
  for (int32_t i = 0; i < line.SubItemCount(); ++i)
    counted += dynamic_cast<const TRadMatSubItem&>(*line.SubItemAt(i)).ProCount;
  EXPECT_EQ(counted, emitters);
  EXPECT_EQ(line.ProCount, emitters);
  auto& products = dynamic_cast<TDM_ResProd&>(*ResultModules().Prod);
  ASSERT_EQ(products.ResMatItems().ItemsCount(), 1);
  EXPECT_FALSE(line.GetDisplayProducer().empty());
  EXPECT_EQ(products.Line(0)->GetDisplaySymbol(), line.GetDisplayProducer());
}

TEST_F(ResultsReadBack, ARunAndAnotherProjectDropTheResultsRead) {
  OpenSample("dom_1.hxd");
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ReadBack());
  ASSERT_TRUE(DM_Res()->AreResultsLoaded());
  const double qhl = Section().Rooms().front()->QHL;

  // A second run with a warmer first room: the run drops what was read,
  // and the next read gives the new loads.
  auto& first = dynamic_cast<TDatRoom&>(*DM_DatRoom()->FindRoomOnly(Section().Rooms().front()->GetSymbol()));
  first.D_ForTiH = "25", first.D_TiH = 25;
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ReadBack());
  const TResRoom& again = *Section().Rooms().front();
  EXPECT_EQ(again.TiH, 25);
  EXPECT_EQ(again.QHL, written_.At(first, "QHL"));
  EXPECT_GT(again.QHL, qhl);

  // Another project: nothing stays loaded, every module is empty.
  OpenSample("dom_2.hxd");
  EXPECT_FALSE(DM_Res()->AreResultsLoaded());
  EXPECT_EQ(Section().Count(), 0);
  EXPECT_EQ(ResBuildPartGlobals().Building, nullptr);
  EXPECT_EQ(dynamic_cast<TResRadSection&>(*ResultModules().Rad).ResMatItems().ItemsCount(), 0);
  EXPECT_EQ(dynamic_cast<TDM_ResProd&>(*ResultModules().Prod).ResMatItems().ItemsCount(), 0);
}

// The result tables over the sample house read back: the component summary
// and blocks, the radiators and their bill, the global summary.
TEST_F(ResultsReadBack, TheResultTablesShowWhatWasReadBack) {
  OpenSample("dom_1.hxd");
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ReadBack());

  TDM_ResBC* components = DM_ResBC();
  ASSERT_NE(components, nullptr);
  EXPECT_EQ(components->TD_ResSet().GetCount(),
            DM_DatBC()->CatMultyLayer().GetCount() + DM_DatBC()->CatStandard().GetCount());
  int32_t blockRows = 0;
  for (TCatResBCMultylayerItem* item : components->MultyLayers())
    blockRows += static_cast<int32_t>(components->BlockRows(*item).size());
  EXPECT_GT(blockRows, 0);
  EXPECT_EQ(components->TD_Res().GetCount(), blockRows);
  for (int32_t row = 0; row < components->TD_Res().GetCount(); ++row) {
    TCustomQKDBRecord* record = nullptr;
    TStreamableObject* object = nullptr;
    components->TD_Res().OnGetRowRecordAndObject(components->TD_Res(), row, record, object);
    EXPECT_TRUE(record && object) << row;
  }
  for (TCatResBCItem* bc : components->CatSet()) {
    if (bc->GetWTOK()) continue;
    TCatResBCItem* opened = nullptr;
    components->ShowWTErrorsWindow = [&] { opened = components->WTErrors().Component(); };
    components->ShowWTErrors(*bc);
    EXPECT_EQ(opened, bc);
    break;
  }

  int32_t emitters = 0;
  for (const TResRoom* room : Section().Rooms()) emitters += room->Radiators().Count();
  TDM_ResRad* radiators = DM_ResRad();
  ASSERT_NE(radiators, nullptr);
  EXPECT_EQ(radiators->TD_ResHQZ().GetCount(), emitters);
  double counted = 0;
  for (int32_t row = 0; row < radiators->TD_ResMatSubItems().GetCount(); ++row) {
    ASSERT_TRUE(radiators->TD_ResMatSubItems().LinkRow(row));
    counted += radiators->R_ResMatSubItem().FindField("PF_MSCount")->GetAsFloat();
  }
  EXPECT_EQ(counted, emitters);

  TDM_ResGlobalHQZ* global = DM_ResGlobalHQZ();
  ASSERT_NE(global, nullptr);
  global->Refresh(true);
  EXPECT_GT(global->TD_Res().GetCount(), 20);
  EXPECT_EQ(global->R_Res().FindField("PF_RoomsCount")->GetAsFloat(), static_cast<double>(Section().Rooms().size()));
  EXPECT_EQ(global->PF_CalcE0->GetAsBoolean(), DM_DatGlobalHQZ()->GetCalcE0());
}

}  // namespace
}  // namespace hqz
