// The internal heat gains in the project file: the building's and the
// zone's defaults, the room groups' and the rooms' own gains, written by the
// document and read back byte for byte with the gains they give.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "core/files/file_ops.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "energy/certificate/building_ecer.h"
#include "project/buildparts/heat_gains.h"
#include "rooms/calc/calc_building.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// The object-stream encodings, as the expected records spell them out.
class TRecord {
 public:
  TRecord& I(int32_t v) { return Raw(&v, 4); }
  TRecord& D(double v) { return Raw(&v, 8); }
  TRecord& S(const std::string& text) {
    const auto n = static_cast<uint16_t>(text.size());
    Raw(&n, 2);
    bytes_ += text;
    return *this;
  }
  TRecord& Hex(const std::string& hex) {
    bytes_ += Bytes(hex);
    return *this;
  }
  const std::string& Str() const { return bytes_; }

 private:
  TRecord& Raw(const void* p, size_t n) {
    bytes_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string bytes_;
};

// The no-value markers: MinInt+1 and -1e17.
const std::string kNoInt = "01 00 00 80";
const std::string kNoDouble = "00 A0 D8 85 57 34 76 C3";

// A gains object without any input: the function, then the inputs in their
// order (ints, doubles and empty texts), then one empty device item and one
// empty person item.
std::string EmptyGainsHex(const std::string& function) {
  const std::string i = kNoInt + " ", d = kNoDouble + " ", s = "00 00 ";
  return function + " " + i + i + i + d + s + i + i + s + d + d + i + s + i + s + d + i + d + s + s + s + s + s + d +
         i + s +
         // one empty device item: CRC, two texts, simultaneity
         "01 00 00 00 " + i + s + s + d +
         // one empty person item: CRC, three texts, simultaneity
         "01 00 00 00 " + i + s + s + s + kNoDouble;
}

// The same as a room group packs it: both lists without their empty item.
std::string PackedGainsHex() {
  const std::string full = EmptyGainsHex(kNoInt);
  return full.substr(0, full.find("01 00 00 00 ")) + "00 00 00 00 00 00 00 00";
}

std::string StoredBytes(const TStreamableObject& o) {
  auto s = TObjectStream::CreateMemory();
  o.Store(*s);
  return s->MemoryData();
}

class THeatGainsFile : public TCalcBuilding {
 protected:
  template <class Item>
  static int32_t AddItem(TDM_CatParams& module, const std::string& symbol, const std::function<void(Item&)>& fill) {
    auto item = std::make_unique<Item>();
    item->SetSymbol(symbol);
    fill(*item);
    module.Cat().InsertItem(std::move(item));
    return StrCrc32(symbol);
  }

  void SetUp() override {
    TCalcBuilding::SetUp();
    qint = AddItem<TCatQintItem>(*DM_CatQint(), "Q5", [](TCatQintItem& i) { i.D_QintRec = 5; });
    device = AddItem<TCatQDevItem>(*DM_CatQDev(), "KOMPUTER", [](TCatQDevItem& i) { i.D_QDevRec = 150; });
    person = AddItem<TCatQPersonItem>(*DM_CatQPerson(), "PRACA", [](TCatQPersonItem& i) {
      for (int32_t t = TCatQPersonItem::kFirstTemp; t <= TCatQPersonItem::kLastTemp; ++t) i.SetValueAt(t, 120);
    });
    usage =
        AddItem<TCatBuildingsUsageTypesItem>(*DM_CatBuildingsUsageTypes(), "BIURO", [](TCatBuildingsUsageTypesItem& i) {
          i.QUsed = 8;
          i.FiDev = 0.5;
        });
    light = AddItem<TCatQLightItem>(*DM_CatQLight(), "OGOLNE", [](TCatQLightItem& i) { i.D_QLightRec = 10; });
  }

  // Building → zone S1 → the groups M1 (flats, every input left empty) and
  // M2 (offices, with device and person rows), each with a room. The
  // building's certificate object makes the building non-residential, so
  // that both groups take the non-residential defaults.
  void BuildGains() {
    FillProjectData();
    TDatGlobalBuildPart& b = *building->Building();
    b.Certificate()->StoredFunction = 2;
    TDatHeatGains& bFlats = *b.GetHeatGainsContainer()->GetGains(1);
    bFlats.D_HGainsCalcMode = 1;
    bFlats.D_QintSymbolCRC32 = qint;
    bFlats.D_ForQHInstHGAf = "1.5";
    TDatHeatGains& bOffices = *b.GetHeatGainsContainer()->GetGains(2);
    bOffices.D_HGainsCalcMode = 2;
    bOffices.D_PeopleHGainsCalcMode = 1;
    bOffices.D_PeopleDensityClass = 2;
    bOffices.D_QLightSymbolCRC32 = light;
    bOffices.D_LightHandleVantilation = 4;
    bOffices.D_BetaL = 0.2;
    bOffices.D_FiLight = 0.8;
    zone = &AddPart(std::make_unique<TDatBuildingZone>(), "S1", 0);
    TDatHeatGains& zFlats = *zone->GetHeatGainsContainer()->GetGains(1);
    zFlats.D_HGainsCalcMode = 3;
    TDatHeatGains& zOffices = *zone->GetHeatGainsContainer()->GetGains(2);
    zOffices.D_DevHGainsCalcMode = 1;
    zOffices.D_BuildingsUsageSymbolCRC32 = usage;
    flats = &AddPart(std::make_unique<TDatRoomGroup>(), "M1", 1);
    AddRoom("P1", 20, 60, 3, 1, 2);
    offices = &AddPart(std::make_unique<TDatRoomGroup>(), "M2", 1);
    TDatHeatGains& g = *offices->HeatGains();
    g.D_HGainsCalcMode = 2;
    g.D_PeopleHGainsCalcMode = 3;
    g.D_DevHGainsCalcMode = 2;
    g.D_FiLight = 0.9;
    g.DevItems[0]->D_QDevSymbolCRC32 = device;
    g.DevItems[0]->D_FiDev = 0.5;
    g.DevItems.push_back(std::make_unique<TDatQDevItem>());
    g.DevItems[1]->Owner = &g;
    g.DevItems[1]->D_QDevSymbolCRC32 = device;
    g.PersonItems[0]->D_QPersonSymbolCRC32 = person;
    g.PersonItems[0]->D_FiPerson = 0.8;
    g.PersonItems.push_back(std::make_unique<TDatQPersonItem>());
    g.PersonItems[1]->Owner = &g;
    g.PersonItems[1]->D_QPersonSymbolCRC32 = person;
    room = &AddRoom("P2", 20, 40, 3, 1, 2);
    room->HeatGains()->D_QintSymbolCRC32 = qint;
  }

  // The groups' gains, then their heated areas as the run sums them from
  // their rooms (bringing a part up to date clears the run's sums).
  void CalcGroups() {
    ++CoreGlobals().DataVersion;
    for (TDatRoomGroup* group : {flats, offices}) group->CalcHeatGains();
    flats->ChildFh = 60;
    offices->ChildFh = 40;
  }

  // What the file holds of the gains, record by record.
  std::vector<std::string> Records() const {
    TDatGlobalBuildPart& b = *building->Building();
    return {StoredBytes(*b.GetHeatGainsContainer()), StoredBytes(*zone->GetHeatGainsContainer()),
            StoredBytes(*flats->HeatGains()),        StoredBytes(*offices->HeatGains()),
            StoredBytes(*Room("P1").HeatGains()),    StoredBytes(*room->HeatGains())};
  }

  void Reopened(const std::string& file) {
    document->OpenFile(file, true);
    EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
    zone = dynamic_cast<TDatBuildingZone*>(rooms->CatAll().FindBySymbol("S1"));
    flats = dynamic_cast<TDatRoomGroup*>(rooms->CatAll().FindBySymbol("M1"));
    offices = dynamic_cast<TDatRoomGroup*>(rooms->CatAll().FindBySymbol("M2"));
    room = &Room("P2");
    ASSERT_TRUE(zone && flats && offices);
  }

  int32_t qint = 0, device = 0, person = 0, usage = 0, light = 0;
  TDatBuildingZone* zone = nullptr;
  TDatRoomGroup *flats = nullptr, *offices = nullptr;
  TDatRoom* room = nullptr;
};

TEST_F(THeatGainsFile, TheGainsOfEveryPartReadBackByteForByteAndGiveTheSameGains) {
  BuildGains();
  CalcGroups();
  struct TGains {
    double GroupH, GroupC, RoomH, RoomC;
  };
  const auto gains = [&] {
    return std::vector<TGains>{
        {flats->GetQHGAf_H(), flats->GetQHGAf_C(), Room("P1").GetQHGAf_H(), Room("P1").GetQHGAf_C()},
        {offices->GetQHGAf_H(), offices->GetQHGAf_C(), room->GetQHGAf_H(), room->GetQHGAf_C()}};
  };
  const std::vector<TGains> before = gains();
  const std::string file = dir.File("zyski.hxd");
  document->UpdateTitle(file);
  document->SaveToFile();
  ASSERT_TRUE(document->Saved);
  Reopened(file);
  CalcGroups();

  const std::string i = kNoInt + " ", d = kNoDouble + " ", s = "00 00 ";
  // The building's residential object: simplified q_int by its catalogue
  // item, heating-installation gains "1.5"; the non-residential one:
  // persons by density class II, lighting by purpose with luminaire
  // ventilation 4, beta 0.2 and simultaneity 0.8.
  const std::string buildingFlats = TRecord()
                                        .I(1)
                                        .I(1)
                                        .Hex(i + i + d + s + i + i + s + d + d + i + s + i + s + d + i + d)
                                        .S("1.5")
                                        .Hex(s + s + s + s + d)
                                        .I(qint)
                                        .Hex(s)
                                        .Hex("01 00 00 00 " + i + s + s + d + "01 00 00 00 " + i + s + s + s + d)
                                        .Str();
  const std::string buildingOffices = TRecord()
                                          .I(2)
                                          .I(2)
                                          .I(1)
                                          .I(2)
                                          .Hex(d + s + i + i + s + d + d)
                                          .I(light)
                                          .Hex(s)
                                          .I(4)
                                          .Hex(s + d + i)
                                          .D(0.2)
                                          .Hex(s + s + s + s + s)
                                          .D(0.8)
                                          .Hex(i + s)
                                          .Hex("01 00 00 00 " + i + s + s + d + "01 00 00 00 " + i + s + s + s + d)
                                          .Str();
  // The zone's: PN-B-02025 for flats; devices by the usage type for offices.
  const std::string zoneFlats = TRecord().I(1).I(3).Str() + Bytes(EmptyGainsHex(kNoInt)).substr(8);
  const std::string zoneOffices = TRecord().I(2).Hex(i + i + i + d + s).I(1).I(usage).Str() +
                                  Bytes(EmptyGainsHex(kNoInt)).substr(4 * 4 + 8 + 2 + 4 + 4);
  // The offices: separately, persons and devices by their rows (two devices
  // of the catalogue, one with simultaneity 0.5; two persons of the activity,
  // one with simultaneity 0.8), lighting simultaneity 0.9.
  const std::string offices = TRecord()
                                  .Hex(i)
                                  .I(2)
                                  .I(3)
                                  .Hex(i + d + s)
                                  .I(2)
                                  .Hex(i + s + d + d + i + s + i + s + d + i + d + s + s + s + s + s)
                                  .D(0.9)
                                  .Hex(i + s)
                                  .I(2)
                                  .I(device)
                                  .Hex(s + s)
                                  .D(0.5)
                                  .I(device)
                                  .Hex(s + s + d)
                                  .I(2)
                                  .I(person)
                                  .Hex(s + s + s)
                                  .D(0.8)
                                  .I(person)
                                  .Hex(s + s + s + d)
                                  .Str();
  // The room's gains: only its q_int item chosen.
  const std::string roomGains = Bytes(EmptyGainsHex(kNoInt))
                                    .replace(4 * 4 + 8 + 2 + 4 + 4 + 2 + 8 + 8 + 4 + 2 + 4 + 2 + 8 + 4 + 8 + 5 * 2 + 8,
                                             4, TRecord().I(qint).Str());
  const std::vector<std::string> expected = {buildingFlats + buildingOffices, zoneFlats + zoneOffices,
                                             Bytes(PackedGainsHex()),         offices,
                                             Bytes(EmptyGainsHex(kNoInt)),    roomGains};
  // M1's record in the file holds one empty row in each list; the data
  // check that follows the opening packs them away.
  const std::vector<std::string> records = Records();
  const std::string saved = ReadFileBytes(file);
  ASSERT_EQ(records.size(), expected.size());
  for (size_t k = 0; k < records.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Hex(records[k]), Hex(expected[k]));
    EXPECT_NE(saved.find(k == 2 ? Bytes(EmptyGainsHex(kNoInt)) : expected[k]), std::string::npos);
  }

  // The gains from the norm's formulas: lighting 10 W/m2 with V_L 0.6,
  // beta 0.2 and C_m/A 165 for 12 hours on working days; M1 by density
  // class II (10 W/m2) and the usage type's 0.5 x 8 W/m2, lighting
  // simultaneity 0.8 of the building; M2 by its rows (150 W devices and
  // 120 W persons, simultaneity 0.5 and 0.8 typed, else 0.2), 0.9.
  const auto lighting = [](double area, double fi) {
    const double x = 0.6, alfa = -2.127 * std::pow(x, 4) + 6.3772 * std::pow(x, 3) - 7.3016 * x * x + 3.8706 * x - 0.04;
    const double k = 27.684 / 165, p = 10 * area, beta = 0.2;
    double day = 0;
    for (int h = 1; h <= 24; ++h) {
      const double q = h <= 12 ? fi * p * ((1 - alfa - beta) * (1 - std::exp(-k * h)) + beta)
                               : fi * p * (1 - alfa - beta) * std::exp(-k * (h - 12)) * (1 - std::exp(-k * 12));
      if (q > 0) day += q;
    }
    return 5 * day / 168;
  };
  const double m1 = (10 * 60 + 0.5 * 8 * 60 + lighting(60, 0.8)) / 60;
  const double m2 = (120 * 0.8 + 120 * 0.2 + 150 * 0.5 + 150 * 0.2 + lighting(40, 0.9)) / 40;
  EXPECT_NEAR(before[0].GroupH, m1, 1e-12);
  EXPECT_NEAR(before[0].GroupC, m1, 1e-12);
  EXPECT_NEAR(before[1].GroupH, m2, 1e-12);
  EXPECT_NEAR(before[1].GroupC, m2, 1e-12);

  const std::vector<TGains> after = gains();
  for (size_t k = 0; k < before.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(IsNoValueFloat(before[k].GroupH));
    EXPECT_EQ(after[k].GroupH, before[k].GroupH);
    EXPECT_EQ(after[k].GroupC, before[k].GroupC);
    EXPECT_EQ(after[k].RoomH, before[k].GroupH);
    EXPECT_EQ(after[k].RoomC, before[k].GroupC);
  }
}

TEST_F(THeatGainsFile, ListsStoredEmptyReadAsOneEmptyRowAndAHugeCountIsARefusedFile) {
  BuildGains();
  TDatHeatGains& g = *offices->HeatGains();
  const std::string rows = StoredBytes(g);
  g.DevItems.clear();
  g.PersonItems.clear();
  auto s = TObjectStream::CreateMemory();
  offices->Store(*s);
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  TDatRoomGroup read;
  read.Load(*in);
  ASSERT_EQ(read.HeatGains()->DevItems.size(), 1u);
  ASSERT_EQ(read.HeatGains()->PersonItems.size(), 1u);
  EXPECT_TRUE(read.HeatGains()->DevItems[0]->IsEmpty());
  EXPECT_TRUE(read.HeatGains()->PersonItems[0]->IsEmpty());
  EXPECT_EQ(read.HeatGains()->PersonItems[0]->Owner, read.HeatGains());
  EXPECT_EQ(read.HeatGains()->OwnerPart(), &read);

  // The rows saved again, then their device count made far more than the
  // rest of the file holds.
  document->New();
  BuildGains();
  const std::string file = dir.File("zyski.hxd");
  document->UpdateTitle(file);
  document->SaveToFile();
  ASSERT_TRUE(document->Saved);
  std::string bytes = ReadFileBytes(file);
  const size_t at = bytes.find(rows);
  ASSERT_NE(at, std::string::npos);
  const size_t count = at + 108;  // after the inputs
  ASSERT_EQ(Hex(bytes.substr(count, 4)), "02 00 00 00");
  bytes.replace(count, 4, Bytes("00 00 00 10"));
  const std::string damaged = dir.File("duzo.hxd");
  WriteFileBytes(damaged, bytes);
  boxes.Clear();
  document->OpenFile(damaged, true);
  ASSERT_FALSE(boxes.Calls.empty());
  EXPECT_NE(boxes.LastText().find("Nieoczekiwany koniec danych w pliku '" + damaged + "'"), std::string::npos)
      << boxes.LastText();
}

}  // namespace
}  // namespace hqz::test
