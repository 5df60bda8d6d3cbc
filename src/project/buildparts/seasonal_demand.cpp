// The seasonal heating demand of a month: the internal gains from the
// residents and the flats, and the balance of losses and gains with the
// utilisation factor of the gains.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"

namespace hqz {

void TDatEo0::CalcMonth() {
  TECalcResItem& r = GetECalcRow(BuildPartGlobals().CalcMonth);
  bool dropped = r.DropNonFinite();
  for (double* term : {&r.QHGl, &r.QHGcw, &r.QHGc, &r.QHGos, &r.QHGel, &r.QHGs, &r.Qz, &r.Qw, &r.Qg, &r.Qa, &r.QaVmech,
                       &r.QaVInf, &r.QaVmechinf})
    NoValueFloatToZero(*term);
  r.QHGi = r.QHGl + r.QHGcw + r.QHGc + r.QHGos + r.QHGel;
  r.QHGsum = r.QHGs + r.QHGi;
  r.Qhtsum = r.Qz + r.Qw + r.Qg + r.Qa;
  if (r.Qhtsum > 0) {
    const double g = r.QHGsum / r.Qhtsum;
    r.Etam = g > 0 ? 1 - std::exp(-1 / g) : 1;
  } else {
    r.Etam = 0;
  }
  r.Qh = r.Qhtsum - r.Etam * r.QHGsum;
  // The mechanical ventilation's share of the need.
  if (r.QaVmech > 0 && r.Qhtsum > 0) r.QaVmech = std::max(r.QaVmech * r.Qh / r.Qhtsum, 0.0);
  if (r.Qh < 0) r.Qh = 0;
  if (r.QaVmech < 0) r.QaVmech = 0;
  dropped |= r.DropNonFinite();
  if (dropped) ReportNonFinite(r);
}

void TDatEo::CalcInternalGains() {
  const TBuildPartGlobals& globals = BuildPartGlobals();
  TECalcResItem& r = GetECalcRow(globals.CalcMonth);
  for (int32_t* count : {&CalcNres, &CalcNflat50, &CalcNflat50_100, &CalcNflat100, &CalcNflatChild})
    NoValueIntToZero(*count);
  NoValueFloatToZero(r.QHGs);
  const int32_t seconds = BuildPartEoMonthSeconds();
  // The gain of the month from counts times gains per count.
  const auto gain = [seconds](std::initializer_list<std::pair<int32_t, double>> terms) {
    double sum = 0;
    for (const auto& [count, perCount] : terms)
      if (!IsNoValueInt(count) && !IsNoValueFloat(perCount)) sum += count * perCount;
    return IsNoValueInt(seconds) ? 0.0 : sum * seconds;
  };
  r.QHGl = gain({{Nres(), ResHG()}});
  r.QHGcw = gain({{Nres(), ResHWHG()}, {Nflat50(), QHW50()}, {Nflat50_100(), QHW50_100()}, {Nflat100(), QHW100()}});
  r.QHGc = gain({{Nflat50(), Qc50()}, {Nflat50_100(), Qc50_100()}, {Nflat100(), Qc100()}});
  r.QHGos = gain({{Nflat50(), Qlight50()},
                  {Nflat50_100(), Qlight50_100()},
                  {Nflat100(), Qlight100()},
                  {NflatChild(), QlightChild()}});
  r.QHGel = gain({{Nflat50(), Qel50()}, {Nflat50_100(), Qel50_100()}, {Nflat100(), Qel100()}});
  CalcMonth();
}

}  // namespace hqz
