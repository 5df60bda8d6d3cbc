#include "rooms/modules/month_context.h"

#include "core/base/exception.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "rooms/room/bc_item_month.h"

namespace hqz {

namespace {

void SetLength(double hours) {
  TComponentMonth& month = ComponentMonth();
  month.Hours = hours;
  month.Seconds = IsNoValueFloat(hours) ? kNoValueFloat : hours * 3600;
}

}  // namespace

void TMonthContext::SetMonth(int32_t month) {
  if (month < 0 || month > 12) RaiseRangeError();
  BuildPartGlobals().CalcMonth = static_cast<uint8_t>(month);
}

uint8_t TMonthContext::CalcMonth() { return BuildPartGlobals().CalcMonth; }

void TMonthContext::SetHeatingMonth(double te, double hours) {
  BuildPartGlobals().MonthTeH = te;
  SetLength(hours);
}

void TMonthContext::SetCoolingMonth(double teC, double tsky, double hours) {
  BuildPartGlobals().MonthTeC = teC;
  SetLength(hours);
  TComponentMonth& month = ComponentMonth();
  if (IsNoValueFloat(teC) || IsNoValueFloat(tsky)) {
    month.DTsky = month.Hr = kNoValueFloat;
    return;
  }
  month.DTsky = teC - tsky;
  const double t = (teC + tsky) / 2 + 273.15;
  month.Hr = kFourSigma * t * t * t;
}

void TMonthContext::Clear() {
  BuildPartGlobals().CalcMonth = 0;
  BuildPartGlobals().MonthTeH = BuildPartGlobals().MonthTeC = kNoValueFloat;
  ComponentMonth() = {};
}

}  // namespace hqz
