#pragma once
// What the build parts ask of the modules around them, in one place: the
// building part, the ordered list of all build parts below it, the month the
// calculation run is in and the internal-gains catalogue. The modules install
// their answers when they are made; until a module exists its entry keeps the
// neutral answer written here. The options of the global building data are
// its own queries (DM_DatGlobalHQZ()), asked through the functions below.
#include <cstdint>
#include <functional>
#include <string>

#include "core/values/no_value.h"

namespace hqz {

class TBuildPartTree;
class TCatItem;
class TCustomDatBuildPart;
class TCustomQKField;
class TObjectStream;
class TStreamableObject;

struct TBuildPartGlobals {
  // The building, the parent of every part at level 0 (not owned; set by
  // TDM_DatBuilding while it exists).
  TCustomDatBuildPart* Building = nullptr;
  // The project's ordered list of all build parts below the building (not
  // owned; the rooms module's list).
  TBuildPartTree* Tree = nullptr;

  // The symbol check of a build part (the rooms module's): the field's own
  // check, then the refusal of a symbol another part of the tree carries;
  // 0 accepted, else the refusal code.
  std::function<uint8_t(TCustomQKField& field, TCatItem* part, const std::string& text)> CheckSymbol;
  // The room module's field of the additional heat gains is hidden.
  std::function<bool()> QhgaddHidden;
  // The recommended q_int [W/m²] of the internal-gains catalogue item whose
  // symbol has this CRC-32; no value when there is none.
  std::function<double(int32_t)> QintRecByCRC32;
  // The room module rebuilds its per-heating-type / per-cooling-type room list.
  std::function<void()> HeatingTypeChanged;
  std::function<void()> CoolingTypeChanged;
  // The project's number of storeys rises by one (a floor added in the run).
  std::function<void()> CountFloor;
  // The certificate options of the monthly balance (the certificate-options
  // module's): the time constant computed for each month, and the season's
  // heating resp. cooling need taken with the months' shares f_H,m, f_C,m.
  std::function<bool()> CalcTauForMath;
  std::function<bool()> CalcQhAsfh;
  std::function<bool()> CalcQcAsfc;
  // The energy-need module's answers, while it exists. Its records of the
  // inputs of a seasonal-demand object: the project record, the result
  // texts and the formulas evaluated again. Its calculation variant
  // (kCalcMode...) and the heating-season seconds of a month (1..12) of its
  // climate data, no value without a station.
  struct TEnergyNeed {
    std::function<void(TObjectStream&, TStreamableObject&)> StoreInputs, LoadInputs, StoreResultTexts;
    std::function<void(TStreamableObject&)> RecalculateFormulas;
    std::function<int32_t()> CalcMode;
    std::function<int32_t(int32_t)> MonthSeconds;
  } EnergyNeed;

  // The calculation run: set while it is in its monthly energy loop, with
  // the month it is in (1..12; 0 the year or season, as the rows of the
  // balances count) and the month's outdoor temperatures for heating and
  // for cooling. The month is set by the rooms' month loop and read by the
  // climate services of the energy modules.
  bool InMonthLoop = false;
  uint8_t CalcMonth = 0;
  double MonthTeH = kNoValueFloat;
  double MonthTeC = kNoValueFloat;
};

TBuildPartGlobals& BuildPartGlobals();
void ResetBuildPartGlobals();

// The global building data's options: the heat-load norm is EN 12831, the
// building has a cooling installation, an energy certificate is made. While
// no global data exists: EN 12831, no cooling, no certificate.
bool BuildPartIsEN12831();
bool BuildPartHasCooling();
bool BuildPartMakeECer();

// The part that carries the internal gains of the seasonal demand: the
// whole building, each zone or each room group.
inline constexpr int32_t kCalcModeBuilding = 0, kCalcModeZones = 1, kCalcModeGroups = 2;
// The energy-need module's variant; the whole building while none exists.
inline int32_t BuildPartEoCalcMode() {
  const auto& mode = BuildPartGlobals().EnergyNeed.CalcMode;
  return mode ? mode() : kCalcModeBuilding;
}
// The heating-season seconds of the run's current month; no value without
// the energy-need module or its station.
inline int32_t BuildPartEoMonthSeconds() {
  const TBuildPartGlobals& g = BuildPartGlobals();
  return g.EnergyNeed.MonthSeconds ? g.EnergyNeed.MonthSeconds(g.CalcMonth) : kNoValueInt;
}

}  // namespace hqz
