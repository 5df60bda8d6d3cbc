#include "rooms/modules/month_context.h"

#include "core/base/exception.h"

namespace hqz {

void TMonthContext::SetMonth(int32_t month) {
  if (month < 0 || month > 12) RaiseRangeError();
  CalcMonth = static_cast<uint8_t>(month);
}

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
