#pragma once
// The older climate catalogues: meteorological stations (design and monthly
// mean temperatures, heating-season days), each naming an actinometric
// station that holds the monthly irradiation sums.
#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "catalogs/climate/stations/station_new_item.h"

namespace hqz {

class TCatStActiItem;

// The orientation order of an actinometric station's stored tables.
enum TActiOrientation : int32_t { aoS = 0, aoSW, aoW, aoNW, aoN, aoNE, aoE, aoSE };
// The stored position of orientation N .. NW of the new data's order
// (N -> 4, NE -> 5, E -> 6, SE -> 7, S -> 0, SW -> 1, W -> 2, NW -> 3).
int32_t ActiPositionOf(int32_t orientation);

class TCatStMeteoItem : public TSDCatItem {
  HQZ_CLASS(TCatStMeteoItem)
 public:
  static void Publish(TPropertyTable& t);

  int32_t Id = 0;
  std::string ActiStation;       // display symbol of its actinometric station
  double Ta = 0;                 // temperature amplitude, K
  double T0 = 0;                 // yearly mean outdoor temperature, °C
  double Te = 0;                 // design outdoor temperature, °C
  TMonthValues Te_m{};           // monthly mean outdoor temperature, °C
  std::array<uint8_t, 12> Nd{};  // heating-season days of each month

  // The lowest monthly mean, starting from 2147483647.
  double GetTemmin() const;
  // The actinometric station named by ActiStation (through
  // ActiStationFinder(), asked each time); null when there is none.
  TCatStActiItem* GetCatStActiItem() const;

  // "Stacja meteorologiczna" and the display symbol without a description
  // (shown only: the stored and copied description stays empty).
  std::string GetDescription() const override;

  // The first field a calculation cannot use (a value that is not finite,
  // Nd outside 0..DaysInMonth); empty when there is none.
  std::string InvalidField() const;

  // A station read from the text layout the shipped data came from (see the
  // source); the stream is left at the line after it. Refusals as those of
  // TCatStMeteoNewItem::CreateFromText.
  static std::unique_ptr<TCatStMeteoItem> CreateFromText(std::istream& text, const std::string& fileName);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TCatStActiItem : public TSDCatItem {
  HQZ_CLASS(TCatStActiItem)
 public:
  static void Publish(TPropertyTable& t);

  int32_t Id = 0;
  TMonthValues I0{};  // monthly irradiation on the horizontal
  // 30°, 45°, 60°, 90°: [month - 1][stored orientation S, SW, W, NW, N, NE, E, SE].
  std::array<TMonthOrientationValues, kTiltCount> ITilt{};

  // The first irradiation that is not finite; empty when there is none.
  std::string InvalidField() const;

  // The same for an actinometric station, its values in the stored order.
  static std::unique_ptr<TCatStActiItem> CreateFromText(std::istream& text, const std::string& fileName);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// The look-up of an actinometric station by display symbol, which the
// actinometric catalogue module installs while it exists (empty: none).
std::function<TCatStActiItem*(const std::string& displaySymbol)>& ActiStationFinder();

}  // namespace hqz
