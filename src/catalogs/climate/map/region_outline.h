#pragma once
// The outline of the region the station map covers, as rings of
// geographic points (latitude, longitude in degrees), read from the data
// file beside the program whose comment names its public source.
#include <string>
#include <vector>

namespace hqz {

struct TGeoPoint {
  double Latitude = 0, Longitude = 0;
};
using TGeoRing = std::vector<TGeoPoint>;

// The rings of the file: lines "latitude longitude", a blank line between
// rings, "#" lines ignored. A line that is no pair of numbers ends the
// reading with nothing: the map then draws no outline.
std::vector<TGeoRing> ReadRegionOutline(const std::string& fileName);
// The program's outline: "mapa_regionu.txt" in the catalogue folder, read once.
const std::vector<TGeoRing>& RegionOutline();

}  // namespace hqz
