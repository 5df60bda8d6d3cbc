// Writes the three shipped climate station catalogues from the readable
// source in data/ (data/climate_stations.txt keeps each row's check status
// and sources) and the test stations of tools/test_stations.cpp:
//   station_generator <source.txt> <catalogue folder>
// The files are written through the program's own station modules, so that
// they carry the signatures and the form the program reads them with. A
// value no source gives stays blank (0) and is named in the station's
// description.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/base/codepage.h"
#include "core/collections/core_classes.h"
#include "core/text/text_utils.h"
#include "test_stations.h"

namespace {

using namespace hqz;

// Cuts at each separator and keeps empty parts in the middle: "a||b" gives "a", "" and "b". A
// separator at the very end adds no empty part, so "a|b|" gives two.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// True for an empty line too, which lets ReadSource look at line[0] right after this test.
bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// The whole field as a number, nothing before or behind it.
double Number(const std::string& field) {
  // std::stod skips leading spaces and stops at the first character it can't use. For "12.5x" it
  // returns 12.5 with used = 4 against a size of 5, so the text is refused; the comparison with
  // TrimStr refuses " 12.5".
  size_t used = 0;
  try {
    const double value = std::stod(field, &used);
    if (used == field.size() && field == TrimStr(field) && std::isfinite(value)) return value;
  } catch (const std::logic_error&) {
  }
  // Reached for bad form as well as for text std::stod throws on: its invalid_argument and
  // out_of_range are both logic_error. Infinity and NaN, which std::stod parses, end here too.
  throw std::runtime_error("\"" + field + "\" is not a number");
}

// Converts there and back: a character the code page lacks doesn't survive the round trip, so the
// text is refused instead of being stored altered. Empty text is refused as well.
std::string Cp1250(const std::string& utf8) {
  const std::string text = ToCp1250(utf8);
  if (utf8.empty() || utf8 != TrimStr(utf8) || ToUtf8(text) != utf8)
    throw std::runtime_error("\"" + utf8 + "\" must be trimmed text of code page 1250");
  return text;
}

// One data row of a station: kind|subject|quantity|value|status|sources.
struct TRow {
  std::string Kind, Quantity, Value, Status;
};

// The stations' fields the calculations read, in stored order; a station
// whose source leaves one blank names it in its description.
constexpr const char* kReadFields[] = {"GeoN",  "GeoE", "MDBT", "MDBTh", "MINDBT",      "MAXDBT",
                                       "MSKYT", "MRH",  "ITH",  "IDH",   "ISH",         "I30",
                                       "I45",   "I60",  "I90",  "Ldh",   "YearAverDBT", "YAmplMDBT"};
// The position in each of these two lists is the index into ITilt, and the texts are what the
// source's plane names are built from, as in "SE_45". Reordering them would put values under the
// wrong plane.
constexpr const char* kOrientations[kOrientationCount] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
constexpr const char* kTilts[kTiltCount] = {"30", "45", "60", "90"};

// A station of the source as it is being filled.
class TSourceStation {
 public:
  // The symbol goes through Cp1250, so a bad subject name fails at the first row that uses it.
  explicit TSourceStation(const std::string& name) : name_(name), item_(std::make_unique<TCatStMeteoNewItem>()) {
    item_->SetSymbol(Cp1250(name));
  }
  const std::string& Name() const { return name_; }

  void Apply(const TRow& row) {
    // Must come before any parsing: the value of such a row is "-", which Number would refuse. As
    // nothing calls Fill, Finish lists the field as missing.
    if (row.Status == "CONFLICT") return;  // blank: the sources disagree
    if (row.Kind == "STATION") return Station(row.Quantity, Number(row.Value));
    if (row.Kind == "SHIP") return Ship(row.Quantity, row.Value);
    if (row.Kind == "TYRYR") return Yearly(row.Quantity, Number(row.Value));
    if (row.Kind != "TYR" && row.Kind != "SEASON") throw std::runtime_error("unknown kind");
    const std::vector<std::string> parts = Split(row.Value, ' ');
    // Single spaces are required, since a double space makes an empty thirteenth part.
    if (parts.size() != 12) throw std::runtime_error("12 monthly values expected");
    TMonthValues months{};
    for (size_t k = 0; k < 12; ++k) months[k] = Number(parts[k]);
    if (row.Kind == "TYR") return Monthly(row.Quantity, months);
    if (row.Quantity != "z0") throw std::runtime_error("unknown SEASON quantity");
    HeatingDays(months);
  }

  // Called once, after the last row of the source. The order matters: the position is settled
  // before the missing fields are collected, so a station with only a latitude names both GeoN and
  // GeoE.
  std::unique_ptr<TCatStMeteoNewItem> Finish() {
    if (!Filled("GeoN") || !Filled("GeoE")) {
      // A position ships whole or not at all: a station without one is
      // drawn off the map.
      item_->GeoN = item_->GeoE = 0;
      filled_.erase("GeoN");
      filled_.erase("GeoE");
    }
    // Derived from the monthly means, so the source has no rows for these two.
    if (Filled("MDBT")) {
      item_->MinAverMDBT = *std::min_element(item_->MDBT.begin(), item_->MDBT.end());
      item_->MaxAverMDBT = *std::max_element(item_->MDBT.begin(), item_->MDBT.end());
    }
    // Compared exactly, because both sides come from Number without rounding. The check is skipped
    // when either side is blank.
    if (checkMinDBT_ && Filled("MINDBT") &&
        *checkMinDBT_ != *std::min_element(item_->MINDBT.begin(), item_->MINDBT.end()))
      throw std::runtime_error(name_ + ": the yearly MINDBT is not the lowest month's");
    // Both sides are in Wh/m2. With a yearly value of 1000 kWh/m2, a sum of 1000100 passes and
    // 1000111 fails.
    if (checkITH_ && Filled("ITH")) {
      double sum = 0;
      for (double v : item_->ITH) sum += v;
      if (std::abs(sum - *checkITH_) > 110) throw std::runtime_error(name_ + ": the yearly ITH is not the months' sum");
    }
    std::string missing;
    // Walks kReadFields rather than filled_, so the names come out in stored order and not in the
    // set's alphabetical order.
    for (const char* field : kReadFields)
      if (!Filled(field)) missing += std::string(missing.empty() ? "" : ", ") + field;
    if (description_.empty()) throw std::runtime_error(name_ + ": no description");
    item_->SetDescription(missing.empty() ? description_ : description_ + "; brak danych: " + missing);
    // Ship stores the label without a range check, so it is made here.
    if (item_->DisplayTextType < 1 || item_->DisplayTextType > 4)
      throw std::runtime_error(name_ + ": label side 1..4 expected");
    // The move hands the item to the caller and leaves this station without one.
    return std::move(item_);
  }

 private:
  std::string name_;
  std::unique_ptr<TCatStMeteoNewItem> item_;
  // Names of the fields given so far. It is needed because a blank is stored as 0, which is also a
  // valid value, for instance a monthly mean of 0 °C.
  std::set<std::string> filled_;
  std::string description_;
  // Yearly figures used only to check the months in Finish; they are not stored in the item.
  std::optional<double> checkMinDBT_, checkITH_;
  // Orientations received so far for each tilt, indexed like kTilts.
  int tiltParts_[kTiltCount] = {};

  bool Filled(const std::string& field) const { return filled_.count(field) != 0; }
  // The name must be spelled as in kReadFields, or Finish reports the field as missing although it
  // was given.
  void Fill(const std::string& field) {
    if (!filled_.insert(field).second) throw std::runtime_error(field + " is given twice");
  }

  void Station(const std::string& quantity, double value) {
    if (quantity == "wmo") {
      item_->StNum = value;
    } else if (quantity == "lat") {
      // The bounds themselves are allowed. They are the ones the test stations keep to.
      if (!(value >= kMapSouth && value <= kMapNorth)) throw std::runtime_error("latitude off the map");
      item_->GeoN = value;
      Fill("GeoN");
    } else if (quantity == "lon") {
      if (!(value >= kMapWest && value <= kMapEast)) throw std::runtime_error("longitude off the map");
      item_->GeoE = value;
      Fill("GeoE");
    } else if (quantity != "elev") {  // the station has no elevation field
      throw std::runtime_error("unknown station quantity");
    }
  }

  void Ship(const std::string& quantity, const std::string& value) {
    if (quantity == "description")
      description_ = Cp1250(value);
    else if (quantity == "label")
      item_->DisplayTextType = static_cast<int32_t>(Number(value));
    else if (quantity == "country")
      item_->ActiCountry = Cp1250(value);
    else
      throw std::runtime_error("unknown SHIP quantity");
  }

  void Yearly(const std::string& quantity, double value) {
    if (quantity == "MDBT") {
      item_->YearAverDBT = value;
      Fill("YearAverDBT");
    } else if (quantity == "YAMPL") {
      item_->YAmplMDBT = value;
      Fill("YAmplMDBT");
    } else if (quantity == "MINDBT") {
      checkMinDBT_ = value;
    } else if (quantity == "ITH [kWh/m2]") {
      // Brought to Wh/m2, the unit Monthly stores, so that Finish can compare them.
      checkITH_ = value * 1000;
    } else {
      throw std::runtime_error("unknown yearly quantity");
    }
  }

  void HeatingDays(const TMonthValues& days) {
    for (int m = 1; m <= 12; ++m) {
      const double d = days[static_cast<size_t>(m - 1)];
      // Whole numbers only, so the cast below loses nothing; 30.5 is refused. DaysInMonth counts
      // months from 1, the arrays from 0.
      if (d != std::floor(d) || d < 0 || d > DaysInMonth(m))
        throw std::runtime_error("heating days 0..days of the month expected");
      item_->Ldh[static_cast<size_t>(m - 1)] = static_cast<int32_t>(d);
    }
    Fill("Ldh");
  }

  // A quantity without a unit is a temperature or RH; irradiation carries its unit after one
  // space, as in "ITH [kWh/m2]".
  void Monthly(const std::string& quantity, const TMonthValues& values) {
    const std::vector<std::string> parts = Split(quantity, ' ');
    const std::string& name = parts[0];
    if (parts.size() == 1) {
      TMonthValues* target = name == "MDBT"     ? &item_->MDBT
                             : name == "MDBTh"  ? &item_->MDBTh
                             : name == "MINDBT" ? &item_->MINDBT
                             : name == "MAXDBT" ? &item_->MAXDBT
                             : name == "MSKYT"  ? &item_->MSKYT
                                                : nullptr;
      if (target) {
        *target = values;
        return Fill(name);
      }
      // 0.785 becomes 78500 and then 78.5. Rounding to three decimals of a percent removes the
      // binary residue a plain product can leave, such as 56.99999999999999 for 0.57.
      if (name == "RH") {
        // A fraction stored in %, kept to the source's decimals.
        for (size_t k = 0; k < 12; ++k) item_->MRH[k] = std::round(values[k] * 1e5) / 1e3;
        return Fill("MRH");
      }
      throw std::runtime_error("unknown monthly quantity");
    }
    if (parts.size() != 2) throw std::runtime_error("a quantity and its unit expected");
    // 0 marks an unknown unit, caught on the next line.
    const double toWh = parts[1] == "[kWh/m2]" ? 1000 : parts[1] == "[Wh/m2]" ? 1 : 0;
    if (toWh == 0) throw std::runtime_error("unit [kWh/m2] or [Wh/m2] expected");
    TMonthValues wh{};
    // Whole Wh/m2: 45.6 kWh/m2 becomes 45600.
    for (size_t k = 0; k < 12; ++k) wh[k] = std::round(values[k] * toWh);
    if (name == "ITH") {
      item_->ITH = item_->I0 = wh;  // the total on the horizontal is the plane at tilt 0
      return Fill("ITH");
    }
    if (name == "IDH" || name == "ISH") {
      (name == "IDH" ? item_->IDH : item_->ISH) = wh;
      return Fill(name);
    }
    // "SE_45" matches at t = 1 and o = 3.
    for (size_t t = 0; t < kTiltCount; ++t)
      for (size_t o = 0; o < kOrientationCount; ++o)
        if (name == std::string(kOrientations[o]) + "_" + kTilts[t]) {
          // Comes before the count below, so a plane given twice throws and can't be counted as
          // two.
          Fill(name);
          for (size_t k = 0; k < 12; ++k) item_->ITilt[t][k][o] = wh[k];
          // I45 counts as filled only with its eighth orientation. If one of them is in conflict,
          // the whole I45 is named as missing.
          if (++tiltParts_[t] == kOrientationCount) Fill(std::string("I") + kTilts[t]);
          return;
        }
    throw std::runtime_error("unknown irradiation quantity");
  }
};

// Ties the status to the value: "-" goes with CONFLICT and with nothing else, apart from SHIP
// rows, which need OURS and whose value is not looked at here.
bool IsStatus(const std::string& kind, const std::string& status, const std::string& value) {
  if (kind == "SHIP") return status == "OURS";
  if (status == "CONFLICT") return value == "-";
  return (status == "OK" || status == "SINGLE") && value != "-";
}

// The stations of the source, in source order.
std::vector<std::unique_ptr<TCatStMeteoNewItem>> ReadSource(const std::string& fileName) {
  std::ifstream in(fileName);
  if (!in) throw std::runtime_error("cannot read " + fileName);
  std::vector<TSourceStation> stations;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (IsBlank(line) || line[0] == '#') continue;
    // Adds the line number to whatever a row throws. Errors from Finish lie outside this block and
    // carry the station's name instead.
    try {
      const std::vector<std::string> f = Split(line, '|');
      if (f.size() != 6) throw std::runtime_error("six fields expected (kind|subject|quantity|value|status|sources)");
      if (!IsStatus(f[0], f[4], f[3]))
        throw std::runtime_error("status OK, SINGLE, CONFLICT (value \"-\") or OURS expected");
      if (f[5].empty()) throw std::runtime_error("sources expected (\"-\" for none)");
      // Rows of one station need not stand together; the first one fixes its place in the order.
      auto station = std::find_if(stations.begin(), stations.end(), [&](auto& s) { return s.Name() == f[1]; });
      // Growing the vector can move its elements, so the iterator emplace returns is the one to
      // use.
      if (station == stations.end()) station = stations.emplace(stations.end(), f[1]);
      station->Apply({f[0], f[2], f[3], f[4]});
    } catch (const std::runtime_error& e) {
      throw std::runtime_error("line " + std::to_string(lineNo) + ": " + e.what());
    }
  }
  std::vector<std::unique_ptr<TCatStMeteoNewItem>> items;
  // Only now are all rows known, so the blanks and yearly checks can be judged.
  for (TSourceStation& station : stations) items.push_back(station.Finish());
  return items;
}

// Turns a false result into an exception, so that main stops and returns 1.
void Save(TCustomCat& cat, const std::filesystem::path& path, TFileVerInfo& signatures) {
  if (!cat.SaveToFile(path.string(), signatures)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: station_generator <source.txt> <catalogue folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    CreateStationModules();
    // The stations stay in the order of the source, the test stations last.
    TDM_CatStMeteoNew& newModule = *DM_CatStMeteoNew();
    TDM_CatStMeteo& meteoModule = *DM_CatStMeteo();
    TDM_CatStActi& actiModule = *DM_CatStActi();
    TCat& newData = newModule.Cat();
    TCat& meteo = meteoModule.Cat();
    TCat& acti = actiModule.Cat();
    // Set before the first insertion, so that the order of the InsertItem calls is kept.
    for (TCat* cat : {&newData, &meteo, &acti}) cat->SetSorted(false);
    // ReadSource checks the whole source before the first insertion, and saving comes later still,
    // so an error in the source leaves the catalogue files unwritten.
    for (auto& station : ReadSource(argv[1])) newData.InsertItem(std::move(station));
    for (int i = 0; i < kTestStationsNew; ++i) newData.InsertItem(MakeTestStationNew(i));
    for (int i = 0; i < kTestStationsOld; ++i) meteo.InsertItem(MakeTestStationOld(i));
    // The older test stations name these by symbol: older station 12 names the one ending in A003,
    // which is made here at j = 2.
    for (int j = 0; j < kTestStationsActi; ++j) acti.InsertItem(MakeTestStationActi(j));
    // The program reads the station catalogues with the second protection byte.
    TSecondProtectionByte second;
    Save(newData, folder / kStMeteoNewCatFile, newModule.GetCatFileVerInfo());
    Save(meteo, folder / kStMeteoCatFile, meteoModule.GetCatFileVerInfo());
    Save(acti, folder / kStActiCatFile, actiModule.GetCatFileVerInfo());
    // Comes after the last use of the module and catalogue references taken above.
    FreeStationModules();
  } catch (const std::exception& e) {
    std::cerr << "station_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
