// The room's monthly heat transfer to the ground after EN ISO 13370: the
// steady and periodic coefficients of its floor on the ground (with the edge
// insulation of its floors) or of its heated basement (floor and walls in
// the ground), and the heat they pass in the month the run is in.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/soil_heat_transfer.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "project/energy/dm_dat_eo.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/dat_room.h"

namespace hqz {

namespace {

bool Has(double v) { return !IsNoValueFloat(v); }
double Or0(double v) { return Has(v) ? v : 0.0; }

// The surface resistances of a floor with heat flowing downwards, m²·K/W.
constexpr double kRsi = 0.17, kRse = 0.04;
// A floor insulated by less than this R (m²·K/W) counts as uninsulated.
constexpr double kInsulatedFloorR = 1.0;
// The depth of a basement floor below ground where the walls give none
// (PN-B-03406), m.
constexpr double kDefaultBasementDepth = 2.0;
// A depth within this of the walls' depth is the walls' depth, m.
constexpr double kDepthTolerance = 0.001;

// An area or a perimeter of the room: not above 0.01 counts as 0.
double Dimension(double v) { return v > 0.01 ? v : 0.0; }

// The R of an edge insulation of thickness d and conductivity λ; 0 without one.
double InsulationR(double d, double lambda) { return Has(d) && lambda > 0 ? d / lambda : 0.0; }

// The month the run is in and its climate: the internal minus the outdoor
// temperature, the outdoor temperature's yearly amplitude and the month's
// length in seconds.
struct TGroundClimate {
  int32_t Month = 0;
  double DT = kNoValueFloat, Ta = kNoValueFloat, Seconds = kNoValueFloat;

  // The heat of the month through a steady coefficient H [W/K] and a
  // periodic one Hpe [W/K] that lags the outdoor temperature by Tau months.
  double Heat(double h, double hpe, int32_t tau) const {
    if (!Has(DT) || !Has(Ta) || !Has(Seconds) || !Has(hpe)) return kNoValueFloat;
    const double shift = std::cos(std::numbers::pi * (Month - 1 - tau) / 6);
    return (DT * h + Ta * hpe * shift) * Seconds;
  }
  // The same without a periodic part.
  double SteadyHeat(double h) const { return Has(DT) && Has(Seconds) ? DT * h * Seconds : kNoValueFloat; }
};

TGroundClimate MonthClimate(double ti, double te) {
  TGroundClimate c;
  c.Month = BuildPartGlobals().CalcMonth;
  if (Has(ti) && Has(te)) c.DT = ti - te;
  if (const TDM_DatEo* energy = DM_DatEo()) c.Ta = energy->GetYearAmplitudeTe();
  c.Seconds = ComponentMonth().Seconds;
  return c;
}

// The ground's conductivity and periodic penetration depth.
struct TSoil {
  double Lambda, Delta;

  // 0.37·P·λ·ln(δ/d + 1): the periodic coefficient of a floor edge of
  // equivalent thickness d; no value without a penetration depth.
  double Periodic(double p, double d) const {
    return Delta > 0 ? 0.37 * p * Lambda * std::log(Delta / d + 1) : kNoValueFloat;
  }
  // The same along an edge insulation of width D and additional thickness d'.
  double PeriodicEdge(double p, double dt, double width, double added) const {
    if (!(Delta > 0)) return kNoValueFloat;
    const double e = std::exp(-width / Delta);
    return 0.37 * p * Lambda * ((1 - e) * std::log(Delta / (dt + added) + 1) + e * std::log(Delta / dt + 1));
  }
  // The steady and periodic coefficients of basement walls of depth Z and
  // perimeter P over a floor of equivalent thickness df; dw the walls'.
  double WallH(double p, double z, double dw, double df) const {
    return 2 * Lambda * p / std::numbers::pi * (1 + 0.5 * df / (df + z)) * std::log(z / dw + 1);
  }
  double PeriodicWall(double p, double z, double dw, double df) const {
    if (!(Delta > 0)) return kNoValueFloat;
    const double e = std::exp(-z / Delta);
    return 0.37 * p * Lambda * (2 * (1 - e) * std::log(Delta / dw + 1) + e * std::log(Delta / df + 1));
  }
};

// The coefficients of a floor on the ground or of the walls of a basement.
struct TCoefficients {
  double H = 0, Hpe = 0;
  int32_t Tau = 1;
};

TCoefficients operator-(const TCoefficients& a, const TCoefficients& b) {
  return {a.H - b.H, Has(a.Hpe) && Has(b.Hpe) ? a.Hpe - b.Hpe : kNoValueFloat, a.Tau};
}

double Finite(double v) { return std::isfinite(v) ? v : kNoValueFloat; }

}  // namespace

double TDatRoom::GroundCharacteristicDimension() const {
  const TPhysicsGlobals& g = PhysicsGlobals();
  double a = GetA(), p = GetP();
  if (!(a > 0.01)) a = g.GroundA;
  if (!(p > 0.01)) p = g.GroundP;
  return a > 0.01 && p > 0.01 ? a / (0.5 * p) : kNoValueFloat;
}

int32_t TDatRoom::GroundEdgeState() const {
  UpdateIfOutdated();
  const auto value = [this](int32_t i) { return GroundValues[static_cast<size_t>(i)]; };
  const bool horizontal = Has(value(kGroundHorizL)) && Has(value(kGroundHorizD));
  const bool vertical = Has(value(kGroundVertL)) && Has(value(kGroundVertD));
  if (!horizontal || !vertical)
    return horizontal ? kGroundEdgeHorizontal : vertical ? kGroundEdgeVertical : kGroundEdgeNone;
  const double h = value(kGroundHorizL) * InsulationR(value(kGroundHorizD), value(kGroundHorizLambda));
  const double v = value(kGroundVertL) * InsulationR(value(kGroundVertD), value(kGroundVertLambda));
  return h >= v ? kGroundEdgeBothHorizontal : kGroundEdgeBothVertical;
}

TDatRoom::TGroundMonth TDatRoom::CalcGroundMonth(double ti) const {
  return GroundMonth(ti, BuildPartGlobals().MonthTeH);
}

TDatRoom::TGroundMonth TDatRoom::CalcGroundMonthEcer() const { return CalcGroundMonth(GetTiEcerH()); }

TDatRoom::TGroundMonth TDatRoom::CalcGroundMonthEcerC() const {
  return GroundMonth(GetTiEcerC(), BuildPartGlobals().MonthTeC);
}

TDatRoom::TGroundMonth TDatRoom::GroundMonth(double ti, double te) const {
  const int32_t edge = GroundEdgeState();
  const bool slab = GroundFlags[kGroundIsSlab], basement = GroundFlags[kGroundIsBasement];
  const TSoil soil{PhysicsGlobals().LambdaGr, PhysicsGlobals().HPeridicPenetration};
  const double b = GroundCharacteristicDimension();
  TGroundMonth r;
  if ((!slab && !basement) || !Has(b) || !(soil.Lambda > 0)) return r;
  const auto raw = [this](int32_t i) { return GroundValues[static_cast<size_t>(i)]; };
  const auto value = [&](int32_t i) { return Or0(raw(i)); };
  const double lambda = soil.Lambda, a = Dimension(GetAReal()), p = Dimension(GetPReal());
  const double rf = value(kGroundFloorR);
  const TGroundClimate climate = MonthClimate(ti, te);

  if (!basement) {
    const double wf = value(kGroundFloorD);
    const double dt = wf + lambda * (kRsi + rf + kRse);
    TCoefficients c;
    if (rf < kInsulatedFloorR || dt < b) {
      // An uninsulated floor leaves its R out; a moderately insulated one
      // keeps it, in the same form.
      const double d = rf < kInsulatedFloorR ? wf + lambda * (kRsi + kRse) : dt;
      c = {a * GroundFloorUModerate(lambda, b, d), soil.Periodic(p, d), 1};
    } else if (edge == kGroundEdgeNone) {
      c = {a * GroundFloorUWell(lambda, b, dt), soil.Periodic(p, dt), 1};
    } else {
      // A vertical insulation acts as a horizontal one of twice its depth,
      // and lags by a further month.
      const bool vertical = edge == kGroundEdgeVertical || edge == kGroundEdgeBothVertical;
      const double width = vertical ? 2 * value(kGroundVertL) : value(kGroundHorizL);
      const double dn = value(vertical ? kGroundVertD : kGroundHorizD);
      const double added = GroundEdgeAddedThickness(dn, lambda, raw(vertical ? kGroundVertLambda : kGroundHorizLambda));
      c = {a * GroundFloorUWell(lambda, b, dt) + p * GroundEdgePsi(lambda, width, dt, added),
           soil.PeriodicEdge(p, dt, width, added), vertical ? 2 : 1};
    }
    r.Hg = c.H;
    r.Q = r.QSlab = climate.Heat(c.H, c.Hpe, c.Tau);
    r.Qfloor = r.Qwall = 0;
  } else {
    const double w = value(kGroundWallD), depth = value(kGroundBasementDepth), floorD = value(kGroundFloorD);
    const double dw = lambda * (kRsi + value(kGroundWallRL) + kRse);
    const double df = w + lambda * (kRsi + rf + kRse);
    const double zBelow = depth - floorD / 2;
    const double z = BuildPartIsEN12831() ? std::max(Or0(GetZG()), 0.0) : zBelow > 0 ? zBelow : kDefaultBasementDepth;
    const double dz = df + 0.5 * z;
    const double hFloor = a * (dz < b ? GroundFloorUModerate(lambda, b, dz) : GroundFloorUWell(lambda, b, dz));
    const auto walls = [&](double depthZ) {
      return TCoefficients{soil.WallH(p, depthZ, dw, df), soil.PeriodicWall(p, depthZ, dw, df), 1};
    };
    const double zw = std::max(zBelow, 0.0);
    const TCoefficients c = z <= zw + kDepthTolerance ? walls(zw) : walls(z) - walls(z - zw);
    r.Hg = c.H;
    r.Qfloor = climate.SteadyHeat(hFloor);
    r.Qwall = climate.Heat(c.H, c.Hpe, c.Tau);
    r.Q = Has(r.Qfloor) && Has(r.Qwall) ? r.Qfloor + r.Qwall : kNoValueFloat;
    // The basement's heat is its floor's and walls': no floor on the ground.
    r.QSlab = 0;
  }
  for (double* v : {&r.Hg, &r.Q, &r.Qfloor, &r.Qwall, &r.QSlab}) *v = Finite(*v);
  return r;
}

}  // namespace hqz
