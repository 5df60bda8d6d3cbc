#pragma once
// Climate stations invented from formulas (no random numbers, the same on
// every build) and marked as test data in their symbols and descriptions:
// positions inside the station map, and every value a calculation reads
// filled (temperatures, heating days, sky temperature, humidity and the
// irradiation of every plane). The station generator ships some of them
// beside the checked stations; the benchmarks make more.
#include <memory>
#include <string>

#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"

namespace hqz {

// How many of each the shipped catalogues hold.
inline constexpr int kTestStationsNew = 30;
inline constexpr int kTestStationsOld = 30;
inline constexpr int kTestStationsActi = 10;

// The map's bounds the positions keep inside (degrees).
inline constexpr double kMapSouth = 48.78, kMapNorth = 54.97, kMapWest = 13.58, kMapEast = 24.66;

// What starts the symbol and the description of every test station.
std::string TestDataMark();

// Station i (from 0) of the new climate data.
std::unique_ptr<TCatStMeteoNewItem> MakeTestStationNew(int i);
// Older station i, with the temperatures of new station i; it names the
// actinometric test station i % kTestStationsActi.
std::unique_ptr<TCatStMeteoItem> MakeTestStationOld(int i);
// Actinometric station j (from 0).
std::unique_ptr<TCatStActiItem> MakeTestStationActi(int j);

}  // namespace hqz
