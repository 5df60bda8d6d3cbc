#pragma once
// The hourly climate data of one station, with month rows and the daily
// statistics derived from the hours. Registered as a stream class with its
// own text import; no catalogue module makes such items.
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "core/values/no_value.h"

namespace hqz {

// One hour of the data.
struct THourDat {
  int32_t M = kNoValueInt;   // month 1..12
  int32_t D = kNoValueInt;   // day of the month
  int32_t H = kNoValueInt;   // hour 0..23, UTC
  double DBT = -1e17;        // dry-bulb temperature
  int32_t RH = kNoValueInt;  // relative humidity, %
  double HR = -1e17;         // moisture content
  double WS = -1e17;         // wind speed
  int32_t WD = kNoValueInt;  // wind direction
  double ITH = -1e17;
  double IDH = -1e17;
  double ISH = -1e17;
  double TSKY = -1e17;  // sky radiation temperature
  double IH0 = -1e17;   // total irradiance on the horizontal
  // Tilts 30°, 45°, 60°, 90°, each N .. NW.
  std::array<std::array<double, kOrientationCount>, kTiltCount> ITilt = [] {
    std::array<std::array<double, kOrientationCount>, kTiltCount> a{};
    for (auto& tilt : a) tilt.fill(-1e17);
    return a;
  }();
};

// One month: its mean relative humidity and its hours (owned by the item).
struct TMonthDat {
  int32_t Id = 0;  // month 1..12
  double DRH = 0;
  std::vector<const THourDat*> Hours;
};

class TCatHourMeteoItem : public TSDCatItem {
  HQZ_CLASS(TCatHourMeteoItem)
 public:
  static void Publish(TPropertyTable& t);

  double DatType = 0;
  double StationNo = 0;
  double Latitude = 0;
  double Longitude = 0;
  double Elevation = 0;
  double HeaderValueA = 0;
  double HeaderValueB = 0;
  double HeaderValueC = 0;
  double TotalDT = 0;
  double TotalDRH = 0;

  std::vector<THourDat>& Hours() { return hours_; }
  const std::vector<THourDat>& Hours() const { return hours_; }
  // The 12 month rows (empty until CalcMonths).
  const std::vector<TMonthDat>& Months() const { return months_; }

  // The month rows and statistics built from the hours when there are no
  // rows yet; an hour's month outside 1..12 throws ERangeError.
  void CalcMonths();
  // Rows dropped, so that the next CalcMonths builds them again.
  void ClearMonths() { months_.clear(); }

  // Hourly data read from a text file; Visible and Predefinied set. A
  // refused file raises as TCatStMeteoNewItem::CreateFromText does; an
  // hour's month outside 1..12 is an ERangeError naming its line.
  static std::unique_ptr<TCatHourMeteoItem> CreateFromText(std::istream& text, const std::string& fileName);

  bool IsEmpty() const override { return false; }
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::vector<THourDat> hours_;
  std::vector<TMonthDat> months_;
};

}  // namespace hqz
