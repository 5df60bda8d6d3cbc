// The thermal transmittance of a multilayer component: the layer passes, the
// rules of ventilated air layers, the ground resistance, the air space of a
// flat roof and the totals.
#include <algorithm>

#include "catalogs/physics/bc_multilayer.h"
#include "catalogs/physics/bc_types.h"
#include "catalogs/physics/mat_items.h"
#include "catalogs/physics/mat_layer.h"
#include "catalogs/physics/physics_globals.h"
#include "catalogs/physics/resistance_tables.h"
#include "catalogs/physics/soil_heat_transfer.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"

namespace hqz {
namespace {

// Just under 0.01, as the next limit is just over 0.2, so that layers exactly at the round values
// still count as insulation despite rounding.
constexpr double kInsulationMinD = 0.009999;
constexpr double kInsulationMaxLambda = 0.2001;
constexpr double kSlightlyVentilatedMaxR = 0.15;
constexpr double kGroundParameterMin = 0.00999;
constexpr double kGroundFloorRsi = 0.17, kGroundWallRsi = 0.13, kGroundRse = 0.04;
constexpr double kHighGroundwater = 0.99999999999;
constexpr double kHighGroundwaterFactor = 1.15;

// kBefore and kAfter index the two-element sums of TPass; kNoOuterPart is no index and must be
// tested for first.
enum { kBefore = 0, kAfter = 1, kNoOuterPart = -1 };

// The outer part of the component lies after the marker of a ventilated air
// layer for walls and external ceilings (layers from inside to outside) and
// before it for roofs (layers from outside to inside); other types ignore
// ventilated air layers.
int OuterPart(int32_t typ) {
  switch (typ) {
    case bcSTRZ:
    case bcSZ: return kAfter;
    case bcDACH:
    case bcSTDNW:
    case bcSTDW: return kBefore;
    default: return kNoOuterPart;
  }
}

bool Has(double x) { return !IsNoValueFloat(x); }

// Restores a flag when the scope ends.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

const TCatBCMultylayerItem::TLayerValues* TCatBCMultylayerItem::TLayerArray::Find(const TDatMatLayer* layer) const {
  for (size_t i = 0; i < Layers.size(); ++i)
    if (Layers[i] == layer) return &Values[i];
  return nullptr;
}

// Objects of another class are skipped, so positions in the array can differ from those in the
// list; PassValues still gets the list position. Layers and Values grow together, which Find
// relies on.
void TCatBCMultylayerItem::FillLayerArray(TObjectCollection& list, TLayerArray& array) {
  array.Layers.clear();
  array.Values.clear();
  for (int32_t i = 0; i < list.Count(); ++i) {
    const auto* layer = dynamic_cast<const TDatMatLayer*>(list.At(i));
    if (!layer) continue;
    const TDatMatLayer::TPassValues v = layer->PassValues(i);
    array.Layers.push_back(layer);
    array.Values.push_back({v.R, v.Rp, v.D, v.MaterialTyp, kNoValueFloat, kNoValueFloat});
  }
}

// Reads both layer lists and keeps the results, so that Compute can reuse them while LayersCurrent
// holds. LayerPass must run before AirLayerRules, which corrects the sums the pass has made. The
// type, moisture condition and data version noted at the end are the state these results belong
// to.
void TCatBCMultylayerItem::ReadLayers(int32_t typ) {
  TLayerArray* arrays[2] = {&layers1_, &layers2_};
  TObjectCollection* lists[2] = {&CurrentLayers(), &CurrentRoofLayers()};
  for (int i = 0; i < 2; ++i) {
    FillLayerArray(*lists[i], *arrays[i]);
    LayerPass(*arrays[i], passes_[i]);
    AirLayerRules(*arrays[i], passes_[i]);
  }
  layersUNorm_ = PhysicsGlobals().UNorm;
  surface_ = SurfaceResistances(typ, layersUNorm_);
  vapour_ = SurfaceVapourResistances(typ);
  layersRead_ = true;
  layersStamp_ = CoreGlobals().DataVersion;
  layersTyp_ = typ;
  layersHumCond_ = GetHumCond();
}

void TCatBCMultylayerItem::LayersChanged() {
  layersRead_ = false;
  ResetCalc();
}

// The result points into layers1_ or layers2_ and goes stale once FillLayerArray refills them.
// Null for a layer in neither list.
const TCatBCMultylayerItem::TLayerValues* TCatBCMultylayerItem::CorrectedValues(const TDatMatLayer* layer) {
  if (NeedsRecalc()) Recalculate();
  const TLayerValues* v = layers1_.Find(layer);
  return v ? v : layers2_.Find(layer);
}

double TCatBCMultylayerItem::LayerRcor(const TDatMatLayer* layer) {
  const TLayerValues* v = CorrectedValues(layer);
  return v ? v->Rcor : kNoValueFloat;
}

double TCatBCMultylayerItem::LayerRpcor(const TDatMatLayer* layer) {
  const TLayerValues* v = CorrectedValues(layer);
  return v ? v->Rpcor : kNoValueFloat;
}

// A ventilated air layer switches the slot for the layers after it; its own resistance enters R
// but neither slot. With 0.5, a slightly ventilated 0.1, then 0.3, SlightlyR becomes {0.5, 0.3}
// and R 0.9, while WellR, having met no marker, holds 0.8 in its first slot.
void TCatBCMultylayerItem::LayerPass(TLayerArray& array, TPass& pass) {
  pass = TPass{};
  for (TLayerValues& v : array.Values) {
    const double r = v.R, rp = v.Rp;
    v.Rcor = r;
    v.Rpcor = Has(r) ? rp : kNoValueFloat;
    if (!Has(r)) continue;
    const int32_t typ = v.MaterialTyp;
    if (typ == kSlightlyVentilatedAirLayerTyp) {
      pass.SlightlyVentilated = true;
    } else if (typ == kWellVentilatedAirLayerTyp) {
      pass.WellVentilated = true;
    } else {
      const int s = pass.SlightlyVentilated ? kAfter : kBefore;
      const int w = pass.WellVentilated ? kAfter : kBefore;
      pass.SlightlyR[s] += r;
      pass.WellR[w] += r;
      if (Has(rp)) pass.SlightlyRp[s] += rp, pass.WellRp[w] += rp;
    }
    pass.R += r;
    if (Has(rp)) pass.Rp += rp;
    const double d = v.D;
    if (!Has(d)) {
      // A layer without a thickness leaves the component without one; the
      // layer's check reports it.
      pass.ThicknessMissing = true;
      continue;
    }
    pass.D += d;
    // d / r is the layer's effective conductivity: 0.10 m with 2.5 gives 0.04 and counts, 0.24 m
    // with 0.3 gives 0.8 and does not. A resistance of 0 gives infinity, which fails the test.
    if (d >= kInsulationMinD && d / r < kInsulationMaxLambda) {
      pass.DInsul += d;
      pass.RInsul += r;
    }
  }
}

// R and Rp are left out because FlatRoof carries the second list's resistances separately in
// RPDcor and RpPDcor.
void TCatBCMultylayerItem::AddPass(const TPass& pass) {
  d_ += pass.D;
  dInsul_ += pass.DInsul;
  rInsul_ += pass.RInsul;
  thicknessMissing_ = thicknessMissing_ || pass.ThicknessMissing;
}

// Takes the outer part out of the sums and scales the same layers' corrected values to match. If
// both kinds of ventilated layer occur, the well-ventilated one decides. The marker's own
// resistance stays in pass.R.
void TCatBCMultylayerItem::AirLayerRules(TLayerArray& array, TPass& pass) const {
  const int outer = OuterPart(GetTyp());
  if (outer == kNoOuterPart || !(pass.WellVentilated || pass.SlightlyVentilated)) return;
  double kR = 1, kZ = 1;
  const int32_t marker = pass.WellVentilated ? kWellVentilatedAirLayerTyp : kSlightlyVentilatedAirLayerTyp;
  if (pass.WellVentilated) {
    pass.R -= pass.WellR[outer];
    pass.Rp -= pass.WellRp[outer];
    kR = kZ = 0;
  } else {
    const double ro = pass.SlightlyR[outer];
    // The outer part is capped at 0.15, shared in proportion. With ro 0.6, kR is 0.25 and pass.R
    // falls by 0.45; an outer layer of 0.4 then gets 0.1.
    if (ro > kSlightlyVentilatedMaxR) {
      kR = kSlightlyVentilatedMaxR / ro;
      pass.R -= ro - kSlightlyVentilatedMaxR;
    }
    pass.Rp -= pass.SlightlyRp[outer];
    kZ = 0;
  }
  bool raised = false;
  for (TLayerValues& v : array.Values) {
    if (!Has(v.Rcor)) continue;
    const int32_t typ = v.MaterialTyp;
    if (typ == kSlightlyVentilatedAirLayerTyp || typ == kWellVentilatedAirLayerTyp) {
      if (typ == marker) raised = true;
      continue;
    }
    // For kAfter the layers past the first marker are scaled, for kBefore those ahead of it. This
    // is the split LayerPass used, so layer values and sums agree.
    if ((outer == kAfter) != raised) continue;
    v.Rcor *= kR;
    if (Has(v.Rpcor)) v.Rpcor *= kZ;
  }
}

// Sets Ri so that Totals can add the ground to RL like a surface resistance. k is written only for
// floors over high groundwater in the EN branch, so the caller must initialise it.
void TCatBCMultylayerItem::GroundResistance(double zgw, double z, double p, double a, double& k) {
  const TPhysicsGlobals& g = PhysicsGlobals();
  const int32_t typ = GetTyp();
  double h = z > kGroundParameterMin ? z : GetHSG();
  double groundwater = zgw > kGroundParameterMin ? zgw : GetZ();
  if (!Has(h)) h = 1.0;
  if (!Has(groundwater)) groundwater = 1.0;
  const bool en = g.QNorm == kQNormEN12831;

  if (!en) {
    if (typ == bcSZG) {
      Ri = GroundWallTableRg(h);
    } else if (typ == bcPG) {
      Ri = 0.5;
    } else {
      const double componentZ = GetZ();
      // With a componentZ of 2 the second bound is 0.57 * 2 + 0.09 = 1.23, and a larger table
      // value is cut to it.
      Ri = Has(componentZ) && Has(GetBPG()) ? std::min(GroundFloorTableRg(GetBPG()), 0.57 * componentZ + 0.09)
                                            : kNoValueFloat;
    }
    return;
  }

  // The neighbour's resistance is read up to date: it is recalculated first
  // unless it is being calculated itself (two components naming each other).
  auto* adjacent = dynamic_cast<TCatBCMultylayerItem*>(GetAdjacent());
  if (adjacent && adjacent != this && !adjacent->calculating_ && adjacent->NeedsRecalc()) adjacent->Recalculate();
  // Without a neighbour or ground data Ri stays without a value, and Totals then gives no R or U.
  const bool usable = Has(g.LambdaGr) && Has(g.HPeridicPenetration) && adjacent && Has(adjacent->RL);
  Ri = kNoValueFloat;
  if (!usable) return;

  TSoilHeatTransfer soil;
  soil.Lambda = g.LambdaGr;
  soil.Delta = g.HPeridicPenetration;
  soil.A = Has(a) && a > 0 ? a : Has(g.GroundA) && g.GroundA > 0 ? g.GroundA : 100;
  soil.P = Has(p) && p > 0 ? p : Has(g.GroundP) && g.GroundP > 0 ? g.GroundP : 40;
  if (typ == bcSZG) {
    soil.SetZ(h);
    soil.W = std::max(d_, 0.0);
    soil.Rf = kGroundFloorRsi + adjacent->RL + kGroundRse;
    soil.Rw = kGroundWallRsi + RL + kGroundRse;
    // RL is subtracted because Totals adds it again: for a transmittance of 0.25 and RL 2.5, Ri is
    // 1.5 and the sum returns to 4.
    Ri = 1 / soil.WallTransmittance() - RL;
  } else {
    soil.SetZ(typ == bcPG ? 0.0 : h);
    if (typ == bcPG) {
      if (HasHorizInsulation()) {
        soil.LambdaNH = GetHorizInsulation()->GetLambda(kHumCondWet);
        soil.DNH = ForHorizInsulationThickness.Value;
        soil.DH = ForHorizInsulationLength.Value;
      }
      if (HasVertInsulation()) {
        soil.LambdaNV = GetVertInsulation()->GetLambda(kHumCondWet);
        soil.DNV = ForVertInsulationThickness.Value;
        soil.DV = ForVertInsulationLength.Value;
      }
    }
    soil.W = std::max(adjacent->d_, 0.0);
    soil.Rw = kGroundWallRsi + adjacent->RL + kGroundRse;
    soil.Rf = kGroundFloorRsi + RL + kGroundRse;
    Ri = 1 / soil.FloorTransmittance() - RL;
    // The limit lies just below 1 so that the fallback depth of 1.0 does not set the factor.
    if (groundwater < kHighGroundwater) k = kHighGroundwaterFactor;
  }
  if (g.CorrectRg && g.CorrectedRGmax < Ri) Ri = g.CorrectedRGmax;
}

void TCatBCMultylayerItem::FlatRoof() {
  const double hwp = GetHWP();
  // Without a height of the air space RPDcor stays without a value, so Totals yields no R.
  if (!Has(hwp)) return;
  // Must precede AddPass: d_ still holds the first list's thickness alone.
  DStr = d_;
  const TPass& pass = passes_[1];
  AddPass(pass);
  wellVentilatedSeen_ = OuterPart(GetTyp()) != kNoOuterPart && pass.WellVentilated;
  d_ += hwp;
  const double r2 = pass.R, rp2 = pass.Rp;
  RWP = AirLayerResistance(GetTyp(), hwp);
  RpWP = hwp / kDeltaAir;
  RPDcor = r2 + RWP;
  RpPDcor = rp2 + RpWP;
  if (GetTyp() == bcSTDW) {
    // The deck counts less under a higher air space: a sum of 0.46 becomes 0.23 at 0.10 m. Above
    // 0.2 m it drops out and Re becomes 0.09, which Totals still replaces by Ri when
    // wellVentilatedSeen_ is set.
    if (hwp < 0.08) {
      RPDcor *= 0.8;
    } else if (hwp <= 0.20001) {
      RPDcor *= 0.5;
    } else {
      Re = 0.09;
      RPDcor = 0;
    }
  }
  if (r2 == 0) RPDcor = kNoValueFloat;
}

void TCatBCMultylayerItem::Totals(int32_t typ, double rp1, double k) {
  // Summed in locals and written once.
  double r = kNoValueFloat, rp = kNoValueFloat;
  if (!(RL == 0 || (IsFlatRoofTyp(typ) && !Has(RPDcor)))) {
    r = RL;
    rp = rp1;
    if (IsFlatRoofTyp(typ)) {
      r += RPDcor;
      rp += RpPDcor;
    }
    const double ri = Ri;
    if (IsGroundTyp(typ)) {
      r = Has(ri) ? r + ri : kNoValueFloat;
    } else {
      // Behind a well-ventilated air layer the outside surface is that of still air.
      if (wellVentilatedSeen_) {
        Re = ri;
        Rpe = Rpi;
      }
      const double re = Re, rpi = Rpi, rpe = Rpe;
      r = Has(ri) && Has(re) ? r + ri + re : kNoValueFloat;
      rp = Has(rpi) && Has(rpe) ? rp + rpi + rpe : kNoValueFloat;
    }
  }
  // A k above 1 lowers R: 4 / 1.15 is about 3.48.
  if (Has(r) && k != 1) r /= k;
  if (rp == 0) rp = kNoValueFloat;
  R = r;
  Rp = rp;
  u_ = Has(r) ? 1 / (r + kDRShutter) : kNoValueFloat;
  up_ = Has(rp) ? 1 / rp : kNoValueFloat;
  // Done last because GroundResistance and FlatRoof calculate with this component's d_ as a plain
  // number.
  if (d_ == 0 || thicknessMissing_) d_ = kNoValueFloat;
}

void TCatBCMultylayerItem::CalculateU(double zgw, double z, double p, double a) {
  MarkCalculated();
  EvaluateFormulas();
  Compute(zgw, z, p, a);
}

void TCatBCMultylayerItem::Compute(double zgw, double z, double p, double a) {
  TFlagScope calculating(calculating_);
  const int32_t typ = GetTyp();
  if (!LayersCurrent(typ)) ReadLayers(typ);
  // Cleared first, since FlatRoof may return early and must not leave results of the previous run.
  RWP = RpWP = RPDcor = RpPDcor = RPD = DStr = kNoValueFloat;
  RStr = RpStr = 0;
  double k = 1.0;
  double rp1 = 0;
  // The sums start from the pass of list 1.
  if (!IsNoValueInt(GetHumCond()) && !IsNoValueInt(typ)) {
    const TPass& pass = passes_[0];
    d_ = pass.D;
    dInsul_ = pass.DInsul;
    rInsul_ = pass.RInsul;
    thicknessMissing_ = pass.ThicknessMissing;
    wellVentilatedSeen_ = OuterPart(typ) != kNoOuterPart && pass.WellVentilated;
    RL = pass.R;
    rp1 = pass.Rp;
    // Copied out of the stored surface values because GroundResistance, FlatRoof and Totals change
    // the members.
    Ri = surface_.Ri, Re = surface_.Re, Rpi = vapour_.Ri, Rpe = vapour_.Re;
    // Called after d_ and RL are set: a neighbour that names this component back reads both while
    // calculating_ is still true here.
    if (IsGroundTyp(typ)) GroundResistance(zgw, z, p, a, k);
  } else {
    d_ = dInsul_ = rInsul_ = RL = 0;
    thicknessMissing_ = wellVentilatedSeen_ = false;
    Ri = Re = Rpi = Rpe = kNoValueFloat;
  }
  if (IsFlatRoofTyp(typ)) FlatRoof();
  Totals(typ, rp1, k);
}

}  // namespace hqz
