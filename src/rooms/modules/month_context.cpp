#include "rooms/modules/month_context.h"

#include "core/base/exception.h"
#include "project/buildparts/build_part_globals.h"

namespace hqz {

void TMonthContext::SetMonth(int32_t month) {
  if (month < 0 || month > 12) RaiseRangeError();
  BuildPartGlobals().CalcMonth = static_cast<uint8_t>(month);
}

uint8_t TMonthContext::CalcMonth() { return BuildPartGlobals().CalcMonth; }

void TMonthContext::SetCoolingClimate(double teC, double tsky) {
  MonthTeC = teC;
  MonthTsky = tsky;
  if (IsNoValueFloat(teC) || IsNoValueFloat(tsky)) {
    MonthDTsky = MonthHr = kNoValueFloat;
    return;
  }
  MonthDTsky = teC - tsky;
  const double t = (teC + tsky) / 2 + 273.15;
  MonthHr = kFourSigma * t * t * t;
}

}  // namespace hqz
