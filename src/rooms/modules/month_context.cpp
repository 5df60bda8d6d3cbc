/*
 * Puts a month's number, temperatures and length into global state. The heating and cooling
 * setters share the same Hours and Seconds, so the later call decides the length. Input that is
 * not finite becomes no value, and so does what is derived from it.
 */
#include "rooms/modules/month_context.h"

#include <cmath>

#include "core/base/exception.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "rooms/room/bc_item_month.h"

namespace hqz {

namespace {

// A station's value that is not a number gives the month no value.
double Finite(double v) { return std::isfinite(v) ? v : kNoValueFloat; }

void SetLength(double hours) {
  hours = Finite(hours);
  TComponentMonth& month = ComponentMonth();
  month.Hours = hours;
  month.Seconds = IsNoValueFloat(hours) ? kNoValueFloat : hours * 3600;
}

}  // namespace

void TMonthContext::SetMonth(int32_t month) {
  // Tested before the cast, which would turn 256 into 0, the value Clear sets.
  if (month < 0 || month > 12) RaiseRangeError();
  BuildPartGlobals().CalcMonth = static_cast<uint8_t>(month);
}

uint8_t TMonthContext::CalcMonth() { return BuildPartGlobals().CalcMonth; }

void TMonthContext::SetHeatingMonth(double te, double hours) {
  BuildPartGlobals().MonthTeH = Finite(te);
  SetLength(hours);
}

void TMonthContext::SetCoolingMonth(double teC, double tsky, double hours) {
  teC = Finite(teC);
  tsky = Finite(tsky);
  BuildPartGlobals().MonthTeC = teC;
  SetLength(hours);
  TComponentMonth& month = ComponentMonth();
  if (IsNoValueFloat(teC) || IsNoValueFloat(tsky)) {
    month.DTsky = month.Hr = kNoValueFloat;
    return;
  }
  month.DTsky = teC - tsky;
  // The mean is taken to kelvin before it is cubed: 10 and -10 give 273.15, with a DTsky of 20.
  const double t = (teC + tsky) / 2 + 273.15;
  month.Hr = kFourSigma * t * t * t;
}

void TMonthContext::Clear() {
  BuildPartGlobals().CalcMonth = 0;
  BuildPartGlobals().MonthTeH = BuildPartGlobals().MonthTeC = kNoValueFloat;
  ComponentMonth() = {};
}

}  // namespace hqz
