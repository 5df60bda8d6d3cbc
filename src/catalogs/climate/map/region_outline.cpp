/*
 * Turns a text file of coordinates into rings of points in one pass, each text line being trimmed,
 * sorted into comment, separator or point, and added to the ring in progress. RegionOutline keeps
 * the result for the program's own file, an empty one included.
 */
#include "catalogs/climate/map/region_outline.h"

#include <charconv>
#include <fstream>

#include "catalog/base/catalogue_paths.h"
#include "core/base/program_log.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

constexpr char kOutlineFile[] = "mapa_regionu.txt";

// Takes one number off the front of the view, so two calls in a row read a pair. std::from_chars
// skips no blanks itself, hence the loop, and reads a point as the decimal sign whatever the
// locale.
bool ParseValue(std::string_view& text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

}  // namespace

std::vector<TGeoRing> ReadRegionOutline(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::vector<TGeoRing> rings;
  if (!in) return rings;
  TGeoRing ring;
  for (std::string line; std::getline(in, line);) {
    const std::string text = TrimStr(line);
    if (!text.empty() && text.front() == '#') continue;
    if (text.empty()) {
      // Several blank lines together add no empty ring. The clear below gives the moved-from ring
      // a known empty state.
      if (!ring.empty()) rings.push_back(std::move(ring));
      ring.clear();
      continue;
    }
    std::string_view rest = text;
    TGeoPoint point;
    if (!ParseValue(rest, point.Latitude) || !ParseValue(rest, point.Longitude) ||
        !TrimStr(std::string(rest)).empty()) {
      LogProgramEvent("The map outline " + fileName + " holds a line that is no pair of numbers");
      return {};
    }
    ring.push_back(point);
  }
  if (!ring.empty()) rings.push_back(std::move(ring));
  return rings;
}

const std::vector<TGeoRing>& RegionOutline() {
  static const std::vector<TGeoRing> outline =
      ReadRegionOutline(CatalogueFilePath(TCatalogueFolder::Program, kOutlineFile));
  return outline;
}

}  // namespace hqz
