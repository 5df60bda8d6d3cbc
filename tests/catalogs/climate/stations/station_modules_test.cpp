// The climate station modules: their month tables, the finders over the
// catalogue chain, the nearest station, the start-up loading of their files
// and what a failed load or import leaves, and stored values a calculation
// cannot use, which load as they were stored.
#include "catalogs/climate/stations/station_modules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_messages.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/climate_catalogue_test.h"
#include "core/base/codepage.h"
#include "core/messages/message_ids.h"
#include "core/settings/config_store.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// A value of tilt T, month M and stored position P that tells all three apart.
double TiltValue(int tilt, int m, int position) { return 1000.0 * (tilt + 1) + 10.0 * m + position; }

// Builds a complete actinometric station. The last index of ITilt is a stored position, not a
// new-data orientation, so position 4 of the first tilt in January holds 1014.
std::unique_ptr<TCatStActiItem> ActiStation(const std::string& symbol) {
  auto item = std::make_unique<TCatStActiItem>();
  item->SetSymbol(symbol);
  for (size_t m = 0; m < 12; ++m) {
    item->I0[m] = 500.0 + static_cast<double>(m);
    for (int t = 0; t < kTiltCount; ++t)
      for (int p = 0; p < kOrientationCount; ++p) item->ITilt[t][m][p] = TiltValue(t, static_cast<int>(m + 1), p);
  }
  return item;
}

// The second argument is just the name of an actinometric station. It need not exist, which the
// tests use for a station without irradiation data.
std::unique_ptr<TCatStMeteoItem> MeteoStation(const std::string& symbol, const std::string& acti) {
  auto item = std::make_unique<TCatStMeteoItem>();
  item->SetSymbol(symbol);
  item->ActiStation = acti;
  for (size_t m = 0; m < 12; ++m) {
    item->Te_m[m] = -2.0 + static_cast<double>(m);
    // The days run from 3 to 14, usable in every month, so a test that wants a bad value has to
    // set it.
    item->Nd[m] = static_cast<uint8_t>(m + 3);
  }
  return item;
}

// The default position lets a test ignore geography; tests of the nearest station pass their own.
// The station number 12330 also serves as a sign that an item was read completely and not just
// listed.
std::unique_ptr<TCatStMeteoNewItem> NewStation(const std::string& symbol, double geoN = 52, double geoE = 17) {
  auto item = std::make_unique<TCatStMeteoNewItem>();
  item->SetSymbol(symbol);
  item->StNum = 12330;
  item->GeoN = geoN;
  item->GeoE = geoE;
  item->DisplayTextType = 2;
  for (size_t m = 0; m < 12; ++m) {
    item->MDBT[m] = 0.5 + static_cast<double>(m);
    item->MRH[m] = 70.0 + static_cast<double>(m);
    item->I0[m] = 300.0 + static_cast<double>(m);
    item->Ldh[m] = static_cast<int32_t>(m);
    for (int t = 0; t < kTiltCount; ++t)
      for (int o = 0; o < kOrientationCount; ++o) item->ITilt[t][m][o] = TiltValue(t, static_cast<int>(m + 1), o);
  }
  return item;
}

// The value of the month table's field in a row.
double Cell(TDBTabData& table, TQKDBRecord& record, int32_t row, const std::string& field) {
  // The record shows whichever row was linked last, so the row is linked before the field is read.
  EXPECT_TRUE(table.LinkRow(row));
  TCustomQKField* f = record.FindField(field);
  EXPECT_NE(f, nullptr) << field;
  // A missing field gives NaN, which equals nothing. The caller's comparison then fails as well,
  // and the test goes on without using a null pointer.
  return f ? f->GetAsFloat() : std::nan("");
}

// A monthly climate text file: the header, 12 month lines and the yearly values.
std::string MonthlyText() {
  std::string text = "iso001330  PL POZNAN 1.5\n";
  text += "miesiac MDBT ...\n";
  for (int m = 1; m <= 12; ++m) {
    text += std::to_string(m);
    // Each number is ten times its place plus the month, with a half added: the first value of
    // March is 13.5 and the ninth of January 91.5. Within one line no two are equal, so a value
    // read from the wrong column is noticed.
    for (int value = 1; value <= 40; ++value) text += " " + std::to_string(value * 10 + m) + ".5";
    text += "\n";
  }
  text += "roczne\n";
  for (const char* line : {"YearAverDBT: 8.25", "MinAverMDBT: -1.5", "MaxAverMDBT: 18.75", "YAmplMDBT: 20.25"})
    text += std::string(line) + "\n";
  return text;
}

class StationModules : public test::TClimateCatalogueTest {
 protected:
  StationModules() : TClimateCatalogueTest("stations") {}
  void CreateModules() override { CreateStationModules(); }
  void FreeModules() override {
    FreeStationModules();
    // The file chooser set by a test lives outside the fixture, so it is reset here and cannot
    // answer for a later test.
    ResetStationModuleSeams();
  }

  // A catalogue file of the items in the shipped folder, written as the
  // modules' catalogues write theirs.
  void Ship(const std::string& file, TFileVerInfo& signatures, std::vector<std::unique_ptr<TCatItem>> items) {
    // The signature passed in decides what happens on loading: with the module's own the file is
    // accepted, with another one it is refused with a message. The items are moved into this
    // temporary catalogue and are gone from the caller afterwards.
    TCat cat;
    cat.SetDataProtected(true);
    for (auto& item : items) cat.InsertItem(std::move(item));
    ASSERT_TRUE(cat.SaveToFile(Shipped() + file, signatures));
  }
  // Ships one station whose actinometric partner exists and one, HEL, whose partner does not. Both
  // files are written before either module loads.
  void ShipOlderStations() {
    std::vector<std::unique_ptr<TCatItem>> acti, meteo;
    acti.push_back(ActiStation("POZNAN-A"));
    meteo.push_back(MeteoStation("POZNAN", "POZNAN-A"));
    meteo.push_back(MeteoStation("HEL", "NOWHERE"));
    Ship(kStActiCatFile, DM_CatStActi()->GetCatFileVerInfo(), std::move(acti));
    Ship(kStMeteoCatFile, DM_CatStMeteo()->GetCatFileVerInfo(), std::move(meteo));
    DM_CatStMeteo()->LoadCatalog(true);
    DM_CatStActi()->LoadCatalog(true);
  }
  // May be called again within a test: the file is replaced and the system catalogue opened anew,
  // so the later set of stations counts.
  void ShipNewStations(std::vector<std::unique_ptr<TCatItem>> stations) {
    Ship(kStMeteoNewCatFile, DM_CatStMeteoNew()->GetCatFileVerInfo(), std::move(stations));
    DM_CatStMeteoNew()->OpenSystemCat(true, false, true, true);
  }
  // The import's open dialog gives Path, or is cancelled when Path is empty.
  void ChooseFile(const std::string& path) {
    // The path is captured by value because the chooser is called long after this method has
    // returned. Returning false stands for a cancelled dialog.
    StationModuleSeams().ChooseTextFile = [path](std::string& fileName, const std::string& filter, const std::string&) {
      EXPECT_EQ(filter, "*.txt|*.txt");
      fileName = path;
      return !path.empty();
    };
  }
  std::string WriteText(const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    // Binary mode keeps the line ends as written. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before anyone gets the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(StationModules, TheOlderMonthTableShowsTheActinometricTiltsInTheFieldsOrientationOrder) {
  ShipOlderStations();
  TDM_CatStMeteo& meteo = *DM_CatStMeteo();
  TCatStMeteoItem* station = meteo.FindItem("POZNAN");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(meteo.TD_Month().GetCount(), 0);  // no current station yet
  // Selecting an item is what makes it the current station and fills the month table; loading or
  // finding it does neither.
  meteo.Cat().ItemSelChange(station, false);
  ASSERT_EQ(meteo.CurrentStation(), station);
  ASSERT_EQ(meteo.TD_Month().GetCount(), 12);
  // The stored order is S, SW, W, NW, N, NE, E, SE: N is the fifth value.
  const struct {
    const char* Orientation;
    int Position;
  } orientations[] = {{"N", 4}, {"NE", 5}, {"E", 6}, {"SE", 7}, {"S", 0}, {"SW", 1}, {"W", 2}, {"NW", 3}};
  // The angles stand in the order of the tilt index, so index t of the stored table belongs to
  // tilts[t] in the field name.
  const int tilts[] = {30, 45, 60, 90};
  for (int32_t row = 0; row < 12; ++row) {
    const int m = row + 1;
    EXPECT_EQ(Cell(meteo.TD_Month(), meteo.R_Month(), row, "PF_M"), m);
    EXPECT_EQ(Cell(meteo.TD_Month(), meteo.R_Month(), row, "PF_Te_m"), -2.0 + row);
    EXPECT_EQ(Cell(meteo.TD_Month(), meteo.R_Month(), row, "PF_Ld_m"), row + 3);
    EXPECT_EQ(Cell(meteo.TD_Month(), meteo.R_Month(), row, "PF_I_N_0"), 500.0 + row);
    for (int t = 0; t < 4; ++t)
      for (const auto& o : orientations) {
        const std::string field = std::string("PF_I_") + o.Orientation + "_" + std::to_string(tilts[t]);
        // With 4 tilts and 8 orientations in 12 rows, all 384 cells are compared. A field bound to
        // the new-data order would show south under north: 1010 in place of 1014 in the first
        // cell.
        EXPECT_EQ(Cell(meteo.TD_Month(), meteo.R_Month(), row, field), TiltValue(t, m, o.Position)) << field;
      }
  }
  EXPECT_EQ(Cell(meteo.TD_Month(), meteo.R_Month(), 0, "PF_I_N_30"), 1000.0 + 10.0 + 4);

  // A station whose actinometric station is missing has no month table.
  TCatStMeteoItem* hel = meteo.FindItem("HEL");
  ASSERT_NE(hel, nullptr);
  meteo.Cat().ItemSelChange(hel, false);
  // HEL does become the current station. It is the months that are withheld, since their
  // irradiation would have to come from the missing partner.
  EXPECT_EQ(meteo.CurrentStation(), hel);
  EXPECT_EQ(meteo.TD_Month().GetCount(), 0);
  // A null item is a valid selection and also means no months.
  meteo.Cat().ItemSelChange(nullptr, false);
  EXPECT_EQ(meteo.TD_Month().GetCount(), 0);
}

TEST_F(StationModules, TheNewDataMonthTableShowsTheStationsMonths) {
  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  module.Cat().InsertItem(NewStation("POZNAN"));
  TCatStMeteoNewItem* station = module.FindItem("POZNAN");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(module.TD_Month().GetCount(), 0);
  // Set before the selection, as in the clearing test, the other one that expects twelve months
  // from this module.
  module.Cat().ViewEx = true;
  module.Cat().ItemSelChange(station, false);
  ASSERT_EQ(module.CurrentStation(), station);
  ASSERT_EQ(module.TD_Month().GetCount(), 12);
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const char* orientations[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  for (int32_t row = 0; row < 12; ++row) {
    const int m = row + 1;
    TDBTabData& table = module.TD_Month();
    TQKDBRecord& record = module.R_Month();
    EXPECT_EQ(Cell(table, record, row, "PF_M"), m);
    // PF_Ld is the calendar length of the month, while PF_Ldh is the station's stored number:
    // January shows 31 and 0.
    EXPECT_EQ(Cell(table, record, row, "PF_Ld"), days[row]);
    EXPECT_EQ(Cell(table, record, row, "PF_Ldh"), row);
    EXPECT_EQ(Cell(table, record, row, "PF_MDBT"), 0.5 + row);
    EXPECT_EQ(Cell(table, record, row, "PF_AverMDRH"), 70.0 + row);
    EXPECT_EQ(Cell(table, record, row, "PF_I_N_0"), 300.0 + row);
    // This station already stores its orientations from north, so the index is used unchanged,
    // unlike in the older table. Tilt index 2 is 60 degrees; January's north value is 3010.
    for (int o = 0; o < 8; ++o)
      EXPECT_EQ(Cell(table, record, row, std::string("PF_I_") + orientations[o] + "_60"), TiltValue(2, m, o));
  }
}

TEST_F(StationModules, TheNewDataRecordShowsTheStationAndEditsOnlyTheLabelSide) {
  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  EXPECT_EQ(module.Cat().Caption, ToCp1250("Katalog stacji meteorologicznych "));
  EXPECT_EQ(module.Cat().GetClipboardCode(), 10020u);
  EXPECT_EQ(module.LookUp().GetCat(), &module.IndCat());
  EXPECT_EQ(module.PF_Symbol().GetCaption(), ToCp1250("Miejscowość"));
  module.Cat().InsertItem(NewStation("POZNAN"));
  module.R_CatItem().LinkObject(module.FindItem("POZNAN"));
  TQKDBRecord& r = module.R_CatItem();
  // Despite its name this field shows StNum, not the station's DatType.
  EXPECT_EQ(r.FindField("PF_DatType")->GetAsFloat(), 12330);
  EXPECT_EQ(r.FindField("PF_GeoN")->GetAsFloat(), 52);
  // The stored side 2 is shown as a text meaning "on the left side".
  EXPECT_EQ(module.PF_DisplayTextType().GetText(), ToCp1250("z lewej strony"));
  EXPECT_FALSE(module.PF_DisplayTextType().GetReadOnly());
  for (const char* name : {"PF_DatType", "PF_ActiCountry", "PF_GeoN", "PF_GeoE", "PF_MeteoFileVer", "PF_YearAverDBT",
                           "PF_YAmplMDBT", "PF_MinAverMDBT", "PF_MaxAverMDBT", "PF_TotalDT", "PF_TotalDRH"})
    EXPECT_TRUE(r.FindField(name)->GetReadOnly()) << name;
}

TEST_F(StationModules, TheFindersSearchTheCatalogueItsLinkedCatalogueAndTheSystemCatalogue) {
  std::vector<std::unique_ptr<TCatItem>> shipped;
  shipped.push_back(NewStation("SHIPPED"));
  ShipNewStations(std::move(shipped));
  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  auto own = NewStation("OWN");
  // Symbol and display symbol are made to differ, so the checks below can tell which of the two a
  // finder compares.
  own->SetDisplaySymbolText("OWN-SHOWN");
  module.Cat().InsertItem(std::move(own));
  TCat linked;
  linked.InsertItem(NewStation("LINKED"));
  // The linked catalogue is a local variable and is not owned by the module. It is unlinked
  // further down, before it goes out of scope.
  module.Cat().SetLinkedCat(&linked);
  // The lower-case entry shows that letter case does not matter. Between them the four entries
  // reach all three places of the search.
  for (const char* symbol : {"SHIPPED", "shipped", "LINKED", "OWN-SHOWN"}) {
    TCatStMeteoNewItem* station = module.FindItem(symbol);
    ASSERT_NE(station, nullptr) << symbol;
    EXPECT_EQ(station->StNum, 12330) << symbol;  // read in full
  }
  EXPECT_EQ(module.FindItem("OWN"), nullptr);  // by display symbol
  EXPECT_EQ(module.FindBySymbol("OWN")->GetSymbol(), "OWN");
  EXPECT_EQ(module.FindBySymbol("SHIPPED")->GetSymbol(), "SHIPPED");
  EXPECT_EQ(module.FindItem("NONE"), nullptr);
  // An item of another class is no station, in the user's catalogue or in the file.
  module.Cat().InsertItem(MeteoStation("OLD", ""));
  EXPECT_EQ(module.FindItem("OLD"), nullptr);
  module.Cat().SetLinkedCat(nullptr);
  std::vector<std::unique_ptr<TCatItem>> mixed;
  // The foreign item comes first in the file, so a search that stopped at the first entry or took
  // its class for granted would trip over it.
  mixed.push_back(ActiStation("FOREIGN"));
  mixed.push_back(NewStation("SHIPPED"));
  ShipNewStations(std::move(mixed));
  EXPECT_EQ(module.FindItem("FOREIGN"), nullptr);
  EXPECT_EQ(module.FindBySymbol("FOREIGN"), nullptr);
  // The shipped station lies exactly at the queried point. The actinometric item before it has to
  // be passed over when distances are compared.
  EXPECT_EQ(module.NearestStMeteo(52, 17)->GetSymbol(), "SHIPPED");

  ShipOlderStations();
  TCatStMeteoItem* poznan = DM_CatStMeteo()->FindItem("poznan");
  ASSERT_NE(poznan, nullptr);
  // Both finders return the same object, so a second look-up does not create another copy of the
  // station.
  EXPECT_EQ(DM_CatStMeteo()->FindBySymbol("POZNAN"), poznan);
  // The meteorological station finds its actinometric station through the module.
  TCatStActiItem* acti = DM_CatStActi()->FindItem("POZNAN-A");
  ASSERT_NE(acti, nullptr);
  EXPECT_EQ(poznan->GetCatStActiItem(), acti);
  EXPECT_EQ(DM_CatStActi()->FindBySymbol("POZNAN-A"), acti);
  EXPECT_EQ(DM_CatStActi()->FindItem("POZNAN"), nullptr);
  EXPECT_EQ(DM_CatStMeteo()->FindItem("POZNAN-A"), nullptr);
  EXPECT_EQ(DM_CatStMeteo()->FindItem("HEL")->GetCatStActiItem(), nullptr);
  // Finding nothing is an ordinary result and must not raise a message, neither for an unknown
  // name nor for an item of another class.
  EXPECT_TRUE(boxes.Calls.empty());

  // Without the actinometric module nothing is found.
  FreeStationModules();
  // Freeing the modules also removes the finder, so a station that outlives them gets null instead
  // of a call into a freed module. References taken from the modules earlier must not be used from
  // here on.
  EXPECT_FALSE(ActiStationFinder());
  EXPECT_EQ(DM_CatStMeteoNew(), nullptr);
  EXPECT_EQ(DM_CatStMeteo(), nullptr);
  EXPECT_EQ(DM_CatStActi(), nullptr);
}

TEST_F(StationModules, TheNearestStationIsTheFirstOfTheSmallestDistancesBelow200) {
  std::vector<std::unique_ptr<TCatItem>> shipped;
  shipped.push_back(NewStation("A", 50, 20));
  shipped.push_back(NewStation("B", 54, 14));
  shipped.push_back(NewStation("C", 50, 14));  // as far from (52, 17) as B
  ShipNewStations(std::move(shipped));
  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  // The distance is the sum of the squared differences in degrees, with no root taken. From (50.5,
  // 19) to A it is 0.25 + 1 = 1.25. The limit applies to that sum, so 14.1422 degrees of
  // longitude, about 200.002, is already too far.
  const struct {
    double Latitude, Longitude;
    const char* Expected;
  } cases[] = {
      {50.5, 19.0, "A"},   {53.0, 14.5, "B"}, {52.0, 14.0, "B"},  // B and C both at 4: the first stays
      {50.0, 34.0, "A"},                                          // 196
      {50.0, 34.2, ""},                                           // 201.64
      {50.0, 34.1422, ""},
  };
  for (const auto& c : cases) {
    const TCatStMeteoNewItem* nearest = module.NearestStMeteo(c.Latitude, c.Longitude);
    // An empty name stands for the null returned when no station is near enough.
    EXPECT_EQ(nearest ? nearest->GetSymbol() : std::string(), c.Expected) << c.Latitude << " " << c.Longitude;
  }
  // The user's catalogue is shown only without a system catalogue.
  module.Cat().InsertItem(NewStation("OWN", 50.5, 19.0));
  // OWN lies exactly at this point and still loses to A, because the user's catalogue is not
  // consulted while the system catalogue has stations.
  EXPECT_EQ(module.NearestStMeteo(50.5, 19.0)->GetSymbol(), "A");
  module.IndCat().Reset();
  EXPECT_EQ(module.NearestStMeteo(50.5, 19.0)->GetSymbol(), "OWN");
}

TEST_F(StationModules, AMissingFileOrAnotherSignatureIsNamedAndLeavesTheCatalogueEmpty) {
  TFileVerInfo other("VTRCDOTH1.60", "", "", "", "", true, nullptr);
  // The pass without files must come first, since the second one leaves its files in the folder.
  for (const bool present : {false, true}) {
    if (present) {
      std::vector<std::unique_ptr<TCatItem>> a, b, c;
      a.push_back(MeteoStation("POZNAN", "X"));
      b.push_back(ActiStation("X"));
      c.push_back(NewStation("N"));
      Ship(kStMeteoCatFile, other, std::move(a));
      Ship(kStActiCatFile, other, std::move(b));
      Ship(kStMeteoNewCatFile, other, std::move(c));
    }
    const struct {
      const char* File;
      std::function<void()> Load;
      std::function<int32_t()> Count;
    } cases[] = {
        {kStMeteoCatFile, [] { DM_CatStMeteo()->LoadCatalog(true); },
         [] { return DM_CatStMeteo()->IndCat().GetCount() + DM_CatStMeteo()->Cat().GetCount(); }},
        {kStActiCatFile, [] { DM_CatStActi()->LoadCatalog(false); },
         [] { return DM_CatStActi()->IndCat().GetCount() + DM_CatStActi()->Cat().GetCount(); }},
        {kStMeteoNewCatFile, [] { DM_CatStMeteoNew()->OpenSystemCat(true, false, true, true); },
         [] { return DM_CatStMeteoNew()->IndCat().GetCount() + DM_CatStMeteoNew()->Cat().GetCount(); }},
    };
    for (const auto& c : cases) {
      // The recorded messages are dropped before each load, so the count of one below belongs to
      // this file alone.
      boxes.Clear();
      c.Load();
      // The count covers both the system and the user's catalogue: a refused file must not leave
      // items in either.
      EXPECT_EQ(c.Count(), 0) << c.File << " " << present;
      ASSERT_EQ(boxes.Calls.size(), 1u) << c.File << " " << present;
      EXPECT_NE(boxes.Calls[0].Text.find(Shipped() + c.File), std::string::npos) << boxes.Calls[0].Text;
    }
  }
}

TEST_F(StationModules, StoredValuesACalculationCannotUseLoadAsStored) {
  const double inf = std::numeric_limits<double>::infinity();
  // These values travel through a real catalogue file, so the whole loading path is covered and
  // not just the item's own Load. Nothing may be rejected, corrected or reported on the way.
  auto fresh = NewStation("N");
  fresh->Ldh[1] = 29;  // February has 28 days
  fresh->Ldh[2] = -1;
  fresh->DisplayTextType = 7;
  fresh->MDBT[0] = std::nan("");
  fresh->GeoE = inf;
  std::vector<std::unique_ptr<TCatItem>> stations;
  stations.push_back(std::move(fresh));
  ShipNewStations(std::move(stations));
  const TCatStMeteoNewItem* station = DM_CatStMeteoNew()->FindItem("N");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->Ldh[1], 29);
  EXPECT_EQ(station->Ldh[2], -1);
  EXPECT_EQ(station->DisplayTextType, 7);
  EXPECT_TRUE(std::isnan(station->MDBT[0]));
  EXPECT_EQ(station->GeoE, inf);
  // An untouched neighbour of the NaN keeps its value, 0.5 + 1.
  EXPECT_EQ(station->MDBT[1], 1.5);

  // 0, 5 and -3 lie outside the sides that have a text or are not yet chosen; inserted straight
  // into the user's catalogue, they must come back unchanged too.
  for (const int32_t side : {0, 5, -3}) {
    auto item = NewStation("SIDE" + std::to_string(side));
    item->DisplayTextType = side;
    DM_CatStMeteoNew()->Cat().InsertItem(std::move(item));
    EXPECT_EQ(DM_CatStMeteoNew()->FindItem("SIDE" + std::to_string(side))->DisplayTextType, side);
  }

  auto meteo = MeteoStation("OLD", "A");
  meteo->Nd[0] = 32;
  // 255 is the largest number the stored byte can hold.
  meteo->Nd[1] = 255;
  meteo->Te = -inf;
  meteo->Te_m[5] = std::nan("");
  std::vector<std::unique_ptr<TCatItem>> older, acti;
  older.push_back(std::move(meteo));
  auto a = ActiStation("A");
  // The last tilt, month and position, the final cell of the stored table.
  a->ITilt[3][11][7] = inf;
  acti.push_back(std::move(a));
  Ship(kStMeteoCatFile, DM_CatStMeteo()->GetCatFileVerInfo(), std::move(older));
  Ship(kStActiCatFile, DM_CatStActi()->GetCatFileVerInfo(), std::move(acti));
  DM_CatStMeteo()->LoadCatalog(true);
  DM_CatStActi()->LoadCatalog(true);
  const TCatStMeteoItem* old = DM_CatStMeteo()->FindItem("OLD");
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->Nd[0], 32);
  EXPECT_EQ(old->Nd[1], 255);
  EXPECT_EQ(old->Te, -inf);
  EXPECT_TRUE(std::isnan(old->Te_m[5]));
  // Checked before the infinity is read, since a failed look-up returns null.
  ASSERT_NE(old->GetCatStActiItem(), nullptr);
  EXPECT_EQ(old->GetCatStActiItem()->ITilt[3][11][7], inf);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(StationModules, AnImportedStationComesFromTheChosenTextFile) {
  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  ChooseFile(WriteText("station.txt", MonthlyText()));
  bool isOk = false;
  // The flag starts as false, so the success checked next must have been set by the call.
  module.TD_CatItemsInsRow(0, isOk);
  ASSERT_TRUE(isOk);
  ASSERT_EQ(module.Cat().GetCount(), 1);
  // The catalogue hands out its base class; the cast also proves that the import made a new-data
  // station.
  const auto* station = dynamic_cast<const TCatStMeteoNewItem*>(module.Cat().GetItemAt(0));
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->GetSymbol(), "POZNAN");
  EXPECT_EQ(station->ActiCountry, "PL");
  EXPECT_EQ(station->StNum, 330);
  // The month number leads the line, so the second number is the first value: 1 * 10 + 3 and a
  // half. The tenth number of January is the ninth value, 91.5.
  EXPECT_EQ(station->MDBT[2], 13.5);         // the second number of the third month line
  EXPECT_EQ(station->ITilt[0][0][0], 91.5);  // the tenth
  EXPECT_EQ(station->YearAverDBT, 8.25);
  // The import leaves the days in Ldh at zero.
  EXPECT_EQ(station->Ldh[0], 0);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(StationModules, AFailedOrCancelledImportLeavesTheCatalogueUnchanged) {
  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  module.Cat().InsertItem(NewStation("KEPT"));
  std::string shortLine = MonthlyText();
  // Searching for a line break followed by "3 " finds the start of the March line and not a 3
  // inside a value. The replaced length runs up to the next line break but leaves it in place, so
  // the file keeps its number of lines and March alone is too short.
  shortLine.replace(shortLine.find("\n3 ") + 1,
                    shortLine.find('\n', shortLine.find("\n3 ") + 1) - shortLine.find("\n3 ") - 1, "3 1.5 2.5");
  const struct {
    const char* Case;
    std::string Path;
    bool Message;
  } cases[] = {
      {"cancelled", "", false},
      {"missing", dir.File("missing.txt"), true},
      {"a short month line", WriteText("short.txt", shortLine), true},
      {"comma decimals", WriteText("comma.txt", "iso001330  PL POZNAN 1,5\n"), true},
      {"cut", WriteText("cut.txt", MonthlyText().substr(0, 200)), true},
  };
  // The cut text ends inside the January line: header and title take 42 of its 200 characters and
  // that line is longer than the rest.
  for (const auto& c : cases) {
    boxes.Clear();
    ChooseFile(c.Path);
    // Here the flag starts as true, so a failed import has to clear it actively.
    bool isOk = true;
    module.TD_CatItemsInsRow(0, isOk);
    EXPECT_FALSE(isOk) << c.Case;
    ASSERT_EQ(module.Cat().GetCount(), 1) << c.Case;
    EXPECT_EQ(module.Cat().GetItemAt(0)->GetSymbol(), "KEPT");
    // Cancelling is the user's choice and stays silent; each real failure gives exactly one
    // message, and it names the file.
    ASSERT_EQ(boxes.Calls.size(), c.Message ? 1u : 0u) << c.Case;
    if (c.Message) {
      EXPECT_NE(boxes.Calls[0].Text.find(c.Path), std::string::npos) << boxes.Calls[0].Text;
    }
  }
  // Without an open dialog nothing is imported.
  ResetStationModuleSeams();
  // With no chooser the import returns null, the same as finding no file to read.
  EXPECT_EQ(module.ImportStation(), nullptr);
}

TEST_F(StationModules, TheUserCataloguesOfTheOlderStationsMakeEmptyItemsOfTheirClass) {
  // Both modules are cast to their common base so that one loop can run over them.
  for (TDM_CatStation* module :
       {static_cast<TDM_CatStation*>(DM_CatStMeteo()), static_cast<TDM_CatStation*>(DM_CatStActi())}) {
    std::unique_ptr<TCatItem> item;
    // The event is called directly, as the catalogue would when it needs a new item. The item
    // belongs to the local pointer and is not inserted, which is why the count below is still 0.
    module->Cat().OnGetNewItem(module->Cat(), item);
    ASSERT_NE(item, nullptr);
    // The class of the created item and the class id set in the catalogue are configured
    // separately and have to agree.
    EXPECT_EQ(static_cast<int32_t>(item->GetRegistrationCode()), module->Cat().NewCatItemClassTypeId);
    EXPECT_EQ(module->Cat().MaxSymbolLength, 20);
    EXPECT_FALSE(module->Cat().AllowEmptySymbols);
    EXPECT_FALSE(module->Cat().AllowDuplicates);
  }
  EXPECT_EQ(DM_CatStMeteo()->Cat().GetCount(), 0);
  EXPECT_EQ(DM_CatStMeteo()->Cat().OpenTitle, ToCp1250("Otwórz stacje meteorologiczne"));
  EXPECT_EQ(DM_CatStActi()->Cat().StoreTitle, ToCp1250("Zachowaj stacje aktynometryczne"));
}

TEST_F(StationModules, TheOlderModulesTakeTheirDialogSettingsFromStoreOne) {
  // The settings are read while the modules are being created, so the ones made by the fixture are
  // freed, the values written, and the modules created again. Written after creation, they would
  // have no effect here.
  FreeStationModules();
  OpenConfigStores("Family", "Program", dir.File("config-user"), dir.File("config-system"));
  // The section name joins the kind of catalogue and the module, so each of the four catalogues
  // has its own settings. The last argument selects store 1.
  ConfigWriteBool(false, "Cat\\DM_CatStMeteo", "SelectEx", 1);
  ConfigWriteString("/tmp/stations", "Cat\\DM_CatStMeteo", "InitialDir", 1);
  ConfigWriteBool(false, "IndCat\\DM_CatStActi", "ViewEx", 1);
  CreateStationModules();
  const TCat& meteo = DM_CatStMeteo()->Cat();
  EXPECT_FALSE(meteo.SelectEx);
  // A key that was not written keeps its default: true for the two switches and an empty folder.
  // The checks also show that a setting does not spill over to the other catalogue of the module
  // or to the other module.
  EXPECT_TRUE(meteo.ViewEx);
  EXPECT_EQ(meteo.InitialDir, "/tmp/stations");
  EXPECT_TRUE(DM_CatStMeteo()->IndCat().SelectEx);
  EXPECT_EQ(DM_CatStMeteo()->IndCat().InitialDir, "");
  EXPECT_FALSE(DM_CatStActi()->IndCat().ViewEx);
  EXPECT_TRUE(DM_CatStActi()->Cat().ViewEx);
  // The symbol field is bound to the display symbol, the same text FindItem searches by.
  EXPECT_EQ(static_cast<TPropertyStringField*>(DM_CatStActi()->R_CatItem().FindField("PF_Symbol"))->GetValueProperty(),
            "DisplaySymbol");
  EXPECT_EQ(static_cast<TPropertyStringField*>(DM_CatStMeteo()->R_CatItem().FindField("PF_Symbol"))->GetValueProperty(),
            "DisplaySymbol");
  CloseConfigStores();
}

TEST_F(StationModules, ClearingEmptiesTheUserCataloguesAndTheMonthTable) {
  ShipOlderStations();
  TDM_CatStMeteo& meteo = *DM_CatStMeteo();
  TCatStMeteoItem* station = meteo.FindItem("POZNAN");
  ASSERT_NE(station, nullptr);
  meteo.Cat().ItemSelChange(station, false);
  ASSERT_EQ(meteo.TD_Month().GetCount(), 12);
  ASSERT_GT(meteo.Cat().GetCount(), 0);  // read in full into the user catalogue
  // Clearing destroys the items, so the pointer to the selected station is not used after this
  // call. The module has to drop its current station and months along with them.
  meteo.ClearCatalog();
  DM_CatStActi()->ClearCatalog();
  EXPECT_EQ(meteo.Cat().GetCount(), 0);
  EXPECT_EQ(DM_CatStActi()->Cat().GetCount(), 0);
  EXPECT_EQ(meteo.CurrentStation(), nullptr);
  EXPECT_EQ(meteo.TD_Month().GetCount(), 0);
  // The system catalogue stays: the stations are found again.
  EXPECT_NE(meteo.FindItem("POZNAN"), nullptr);
  EXPECT_NE(meteo.FindItem("POZNAN")->GetCatStActiItem(), nullptr);

  TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
  module.Cat().InsertItem(NewStation("OWN"));
  module.Cat().ViewEx = true;
  module.Cat().ItemSelChange(module.FindItem("OWN"), false);
  ASSERT_EQ(module.TD_Month().GetCount(), 12);
  // Linking a row ties the month record to an object of the table. Clearing has to release that
  // link as well, or the record would go on referring to a row that has gone.
  ASSERT_TRUE(module.TD_Month().LinkRow(0));
  module.ClearCatalog();
  EXPECT_EQ(module.Cat().GetCount(), 0);
  EXPECT_EQ(module.CurrentStation(), nullptr);
  EXPECT_EQ(module.TD_Month().GetCount(), 0);
  EXPECT_EQ(module.R_Month().LinkedObject(), nullptr);
}

}  // namespace
}  // namespace hqz
