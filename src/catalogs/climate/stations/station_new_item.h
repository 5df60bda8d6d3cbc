#pragma once
// A climate station of the new climate data: its yearly and monthly
// temperatures, humidity and solar irradiation on the horizontal and on
// planes of eight orientations at four tilts, and its place on the station
// map. A new station comes from one monthly climate text file.
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"

namespace hqz {

// The orientations of the new data's irradiance tables, in their order.
enum TStationOrientation : int32_t { soN = 0, soNE, soE, soSE, soS, soSW, soW, soNW, soHorizontal };
inline constexpr int32_t kOrientationCount = 8;
// The tilts of the irradiance tables: 30°, 45°, 60° and 90° (index 0..3).
inline constexpr int32_t kTiltCount = 4;

// "N" .. "NW" of orientation 0..7, "I30 N" .. "I90 NW" of tilt 0..3 and
// an orientation (as messages name the irradiation fields); others throw
// ERangeError.
const char* OrientationName(int32_t orientation);
std::string IrradiationFieldName(int32_t tilt, int32_t orientation);

// Days of month 1..12 of a year without 29 February; any other month
// throws ERangeError.
int32_t DaysInMonth(int32_t month);

// Monthly values, month m at index m - 1.
using TMonthValues = std::array<double, 12>;
// Monthly irradiation of one tilt: [month - 1][orientation].
using TMonthOrientationValues = std::array<std::array<double, kOrientationCount>, 12>;

// The source codes of a climate text file's header ("iso" .. "hsy").
enum TClimateDataType : int32_t { cdIso = 0, cdWec, cdTmy, cdTry, cdCwy, cdHsy };
// The code of a header's first three characters; another code gives cdIso.
int32_t ClimateDataTypeOf(const std::string& header);

class TCatStMeteoNewItem : public TSDCatItem {
  HQZ_CLASS(TCatStMeteoNewItem)
 public:
  static void Publish(TPropertyTable& t);

  double StNum = 0;             // WMO station number
  std::string ActiCountry;      // country identifier
  double GeoN = 0;              // latitude, degrees north
  double GeoE = 0;              // longitude, degrees east
  double MeteoFileVer = 0;      // version of the climate file
  int32_t DisplayTextType = 0;  // label side on the map: 1 right, 2 left, 3 above, 4 below

  TMonthValues MDBT{};    // mean dry-bulb temperature, °C
  TMonthValues MDBTh{};   // mean over the heating-season days, °C
  TMonthValues MINDBT{};  // minimum dry-bulb temperature, °C
  TMonthValues MAXDBT{};  // maximum dry-bulb temperature, °C
  TMonthValues MSKYT{};   // mean sky temperature, °C
  TMonthValues MRH{};     // mean relative humidity, %
  TMonthValues ITH{};     // total irradiation on the horizontal, Wh/(m²·month)
  TMonthValues IDH{};     // direct irradiation on the horizontal
  TMonthValues ISH{};     // diffuse irradiation on the horizontal
  TMonthValues I0{};      // total irradiation at tilt 0°
  // Total irradiation at 30°, 45°, 60° and 90°, orientations N .. NW.
  std::array<TMonthOrientationValues, kTiltCount> ITilt{};
  std::array<int32_t, 12> Ldh{};  // heating-season days of the month

  double YearAverDBT = 0;
  double MinAverMDBT = 0;
  double MaxAverMDBT = 0;
  double YAmplMDBT = 0;
  double TotalDT = 0;   // lowest daily mean temperature of the year, °C
  double TotalDRH = 0;  // mean daily relative humidity on that day, %

  // The source code of the imported file; never stored nor copied.
  int32_t DatType = cdIso;

  // A station read from a monthly climate text file; FileName names the
  // file in the messages of a refused file (EReadError for a missing or too
  // long line, EConvertError for a missing field or one that is no number,
  // each naming the file, the line and the field).
  static std::unique_ptr<TCatStMeteoNewItem> CreateFromText(std::istream& text, const std::string& fileName);

  // The first field a calculation cannot use (a value that is not finite,
  // Ldh outside 0..DaysInMonth, DisplayTextType outside 0..4, 0 being the
  // imported station's "not chosen"); empty when there is none. A station
  // is read as stored whatever its values.
  std::string InvalidField() const;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

}  // namespace hqz
