// The thermal transmittance of a multilayer component: the layer passes, the
// rules of ventilated air layers, the ground resistance, the air space of a
// flat roof and the totals.
#include <algorithm>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/resistance_tables.h"
#include "catalogs/physics/building/soil_heat_transfer.h"
#include "core/base/core_globals.h"
#include "core/base/flag_scope.h"
#include "core/collections/object_collection.h"

namespace hqz {
namespace {

// Both insulation limits sit just beyond round numbers, so a thickness of exactly 0.01 and a
// conductivity of exactly 0.2 still count in spite of floating-point rounding.
constexpr double kInsulationMinD = 0.009999;
constexpr double kInsulationMaxLambda = 0.2001;
// The most that the layers on the outer side of a slightly ventilated air layer may add to R
// together.
constexpr double kSlightlyVentilatedMaxR = 0.15;
constexpr double kGroundParameterMin = 0.00999;
constexpr double kGroundFloorRsi = 0.17, kGroundWallRsi = 0.13, kGroundRse = 0.04;
constexpr double kHighGroundwater = 0.99999999999;
constexpr double kHighGroundwaterFactor = 1.15;

// kBefore and kAfter index the two-element sums of a pass. kNoOuterPart must be ruled out before
// it is used as an index.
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
}  // namespace

// The search goes by address. The pointer returned points into Values, so it holds only until the
// array is filled again.
const TCatBCMultylayerItem::TLayerValues* TCatBCMultylayerItem::TLayerArray::Find(const TDatMatLayer* layer) const {
  for (size_t i = 0; i < Layers.size(); ++i)
    if (Layers[i] == layer) return &Values[i];
  return nullptr;
}

// Layers and Values stay parallel: an object that is not a layer is skipped in both. PassValues
// gets the position in the list, which then differs from the position in the array.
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

// The order matters for both lists: AirLayerRules needs the split sums that LayerPass has
// gathered. The stamp, type, humidity condition and U norm are kept to record what the layers were
// read for, and clearing resultsOfLayers_ makes Compute work out the results again.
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
  resultsOfLayers_ = false;
  layersStamp_ = CoreGlobals().DataVersion;
  layersTyp_ = typ;
  layersHumCond_ = GetHumCond();
}

// ResetCalc alone would not force the layers to be read again, as Compute may reuse them; clearing
// layersRead_ marks them as unread.
void TCatBCMultylayerItem::LayersChanged() {
  layersRead_ = false;
  ResetCalc();
}

// Recalculates first when needed, so the values already carry the air-layer rules. A layer found
// in neither array gives null, which the two callers turn into no value.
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

// Sums the whole list and at the same time splits it at the air layers. With R values 0.5, a
// slightly ventilated layer of 0.1, then 0.2, SlightlyR becomes 0.5 before and 0.2 after, while R
// is 0.8: the air layer counts in the total but on neither side.
void TCatBCMultylayerItem::LayerPass(TLayerArray& array, TPass& pass) {
  pass = TPass{};
  for (TLayerValues& v : array.Values) {
    const double r = v.R, rp = v.Rp;
    v.Rcor = r;
    v.Rpcor = Has(r) ? rp : kNoValueFloat;
    // A layer without R adds nothing, not even its thickness, and an air layer without R does not
    // act as a marker.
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
    // The conductivity is derived as d / r: 0.05 / 1.25 = 0.04 counts as insulation. With an r of
    // 0 the quotient is infinite and the layer is left out.
    if (d >= kInsulationMinD && d / r < kInsulationMaxLambda) {
      pass.DInsul += d;
      pass.RInsul += r;
    }
  }
}

// Corrects the sums of the pass and the values of the single layers alike, so that the two agree.
// A well-ventilated layer takes precedence over a slightly ventilated one and removes the outer
// part altogether.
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
    // An outer part of 0.60 is cut to 0.15: kR is 0.25 and R drops by 0.45. One of 0.10 stays as
    // it is. Its vapour resistance is dropped in either case.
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
    // The flag raised turns on at the first marker. For walls the layers ahead of it are skipped,
    // for roofs those behind it; the air layers themselves keep their values.
    if ((outer == kAfter) != raised) continue;
    v.Rcor *= kR;
    if (Has(v.Rpcor)) v.Rpcor *= kZ;
  }
}

// Finds the Ri of a component on the ground. A depth or groundwater argument that is not above the
// minimum is replaced by the component's own value, and failing that by 1.0.
void TCatBCMultylayerItem::GroundResistance(double zgw, double z, double p, double a, TSums& sums) {
  const TPhysicsGlobals& g = PhysicsGlobals();
  const int32_t typ = GetTyp();
  double h = z > kGroundParameterMin ? z : GetHSG();
  double groundwater = zgw > kGroundParameterMin ? zgw : GetZ();
  if (!Has(h)) h = 1.0;
  if (!Has(groundwater)) groundwater = 1.0;
  const bool en = g.QNorm == kQNormEN12831;

  if (!en) {
    if (typ == bcSZG) {
      sums.Ri = GroundWallTableRg(h);
    } else if (typ == bcPG) {
      sums.Ri = 0.5;
    } else {
      // The smaller of two limits wins: with a Z of 2 the second is 0.57 * 2 + 0.09 = 1.23.
      // Without Z or BPG there is no Ri, and Totals then gives no R.
      const double componentZ = GetZ();
      sums.Ri = Has(componentZ) && Has(GetBPG()) ? std::min(GroundFloorTableRg(GetBPG()), 0.57 * componentZ + 0.09)
                                                 : kNoValueFloat;
    }
    return;
  }

  // The neighbour's resistance is read up to date: it is recalculated first
  // unless it is being calculated itself (two components naming each other;
  // then it reads this one's RL and thickness, which Compute has written).
  auto* adjacent = dynamic_cast<TCatBCMultylayerItem*>(GetAdjacent());
  if (adjacent && adjacent != this && !adjacent->calculating_ && adjacent->NeedsRecalc()) adjacent->Recalculate();
  const bool usable = Has(g.LambdaGr) && Has(g.HPeridicPenetration) && adjacent && Has(adjacent->RL);
  sums.Ri = kNoValueFloat;
  if (!usable) return;

  TSoilHeatTransfer soil;
  soil.Lambda = g.LambdaGr;
  soil.Delta = g.HPeridicPenetration;
  // Area and perimeter each come from the argument, else from the global setting, else from the
  // constant, and a value that is not positive counts as not given.
  soil.A = Has(a) && a > 0 ? a : Has(g.GroundA) && g.GroundA > 0 ? g.GroundA : 100;
  soil.P = Has(p) && p > 0 ? p : Has(g.GroundP) && g.GroundP > 0 ? g.GroundP : 40;
  double ri;
  // Wall and floor are calculated as a pair: this component supplies one of the two resistances
  // and the neighbour the other, with the roles swapped in the other branch.
  if (typ == bcSZG) {
    soil.SetZ(h);
    soil.W = std::max(sums.D, 0.0);
    soil.Rf = kGroundFloorRsi + adjacent->RL + kGroundRse;
    soil.Rw = kGroundWallRsi + sums.RL + kGroundRse;
    // Totals adds RL to Ri again, so RL is taken off here. With a transmittance of 0.25 and an RL
    // of 1.5, Ri is 4 - 1.5 = 2.5 and R comes back to 4.
    ri = 1 / soil.WallTransmittance() - sums.RL;
  } else {
    soil.SetZ(typ == bcPG ? 0.0 : h);
    if (typ == bcPG) {
      if (HasHorizInsulation()) {
        soil.LambdaNH = GetHorizInsulation()->GetLambda(kHumCondWet);
        soil.DNH = ForHorizInsulationThickness.GetValue();
        soil.DH = ForHorizInsulationLength.GetValue();
      }
      if (HasVertInsulation()) {
        soil.LambdaNV = GetVertInsulation()->GetLambda(kHumCondWet);
        soil.DNV = ForVertInsulationThickness.GetValue();
        soil.DV = ForVertInsulationLength.GetValue();
      }
    }
    soil.W = std::max(adjacent->kindValue_, 0.0);
    soil.Rw = kGroundWallRsi + adjacent->RL + kGroundRse;
    soil.Rf = kGroundFloorRsi + sums.RL + kGroundRse;
    ri = 1 / soil.FloorTransmittance() - sums.RL;
    // The default groundwater depth of 1.0 lies above the limit, so an unknown depth does not
    // bring in the factor.
    if (groundwater < kHighGroundwater) sums.K = kHighGroundwaterFactor;
  }
  if (g.CorrectRg && g.CorrectedRGmax < ri) ri = g.CorrectedRGmax;
  sums.Ri = ri;
}

// Adds the second layer list and the air space to sums that already hold the first list. Without a
// height of the air space the sums stay untouched.
void TCatBCMultylayerItem::FlatRoof(TSums& sums) const {
  const double hwp = GetHWP();
  if (!Has(hwp)) return;
  // Must be taken before the deck and the air space are added to D.
  sums.DStr = sums.D;
  const TPass& pass = passes_[1];
  sums.D += pass.D;
  sums.DInsul += pass.DInsul;
  sums.RInsul += pass.RInsul;
  sums.ThicknessMissing = sums.ThicknessMissing || pass.ThicknessMissing;
  // Replaces what the first list set: for a flat roof the deck layers alone decide this.
  sums.WellVentilatedSeen = OuterPart(GetTyp()) != kNoOuterPart && pass.WellVentilated;
  sums.D += hwp;
  const double r2 = pass.R, rp2 = pass.Rp;
  sums.RWP = AirLayerResistance(GetTyp(), hwp);
  sums.RpWP = hwp / kDeltaAir;
  double rpdCor = r2 + sums.RWP;
  sums.RpPDcor = rp2 + sums.RpWP;
  if (GetTyp() == bcSTDW) {
    // With r2 + RWP = 0.56, a height of 0.05 leaves 0.448 and one of 0.15 leaves 0.28. Above
    // 0.20001 the deck and the air space add nothing to R, and Re changes as well.
    if (hwp < 0.08) {
      rpdCor *= 0.8;
    } else if (hwp <= 0.20001) {
      rpdCor *= 0.5;
    } else {
      sums.Re = 0.09;
      rpdCor = 0;
    }
  }
  // A deck without resistance leaves no value, which makes Totals give no R, whereas an rpdCor of
  // 0 from the branch above still lets the ceiling count.
  sums.RPDcor = r2 == 0 ? kNoValueFloat : rpdCor;
}

// The entry for ground parameters given by the caller. It evaluates the formulas every time,
// unlike Recalculate, which does so when they are out of date.
void TCatBCMultylayerItem::CalculateU(double zgw, double z, double p, double a) {
  MarkCalculated();
  EvaluateFormulas();
  Compute(zgw, z, p, a);
}

void TCatBCMultylayerItem::Compute(double zgw, double z, double p, double a) {
  const int32_t typ = GetTyp();
  if (!LayersCurrent(typ)) ReadLayers(typ);
  // Written for the layers read, and nothing else changes them.
  if (!resultsOfLayers_) ComputeResults(typ, zgw, z, p, a);
}

// The flag calculating_ stays set during the work, so a neighbour that names this component does
// not start it again. Without a type or humidity condition the layer sums are not taken over, but
// Totals still writes every result.
void TCatBCMultylayerItem::ComputeResults(int32_t typ, double zgw, double z, double p, double a) {
  TFlagScope calculating(calculating_);
  // Summed in locals and written into the item once at the end.
  TSums sums;
  if (!IsNoValueInt(GetHumCond()) && !IsNoValueInt(typ)) {
    const TPass& pass = passes_[0];
    sums.D = pass.D;
    sums.DInsul = pass.DInsul;
    sums.RInsul = pass.RInsul;
    sums.ThicknessMissing = pass.ThicknessMissing;
    sums.WellVentilatedSeen = OuterPart(typ) != kNoOuterPart && pass.WellVentilated;
    sums.RL = pass.R;
    sums.Rp1 = pass.Rp;
    sums.Ri = surface_.Ri, sums.Re = surface_.Re, sums.Rpi = vapour_.Ri, sums.Rpe = vapour_.Re;
    if (IsGroundTyp(typ)) {
      // A neighbour calculated from here reads them.
      RL = sums.RL;
      kindValue_ = sums.D;
      GroundResistance(zgw, z, p, a, sums);
    }
  }
  if (IsFlatRoofTyp(typ)) FlatRoof(sums);
  Totals(typ, sums);
  // The results of a component neither on the ground nor a flat roof follow
  // from its layers, type, humidity condition and U norm alone (what the
  // layers were read for); those of the others also from the ground
  // parameters, the neighbour or the air space.
  resultsOfLayers_ = !IsGroundTyp(typ) && !IsFlatRoofTyp(typ);
}

// Turns the sums into the results. An RL of 0 or a flat roof without RPDcor gives no R and no Rp.
void TCatBCMultylayerItem::Totals(int32_t typ, const TSums& sums) {
  double r = kNoValueFloat, rp = kNoValueFloat;
  double re = sums.Re, rpe = sums.Rpe;
  if (!(sums.RL == 0 || (IsFlatRoofTyp(typ) && !Has(sums.RPDcor)))) {
    r = sums.RL;
    rp = sums.Rp1;
    if (IsFlatRoofTyp(typ)) {
      r += sums.RPDcor;
      rp += sums.RpPDcor;
    }
    const double ri = sums.Ri;
    if (IsGroundTyp(typ)) {
      // On the ground Ri already covers everything outside the layers, so no Re is added.
      r = Has(ri) ? r + ri : kNoValueFloat;
    } else {
      // Behind a well-ventilated air layer the outside surface is that of still air.
      if (sums.WellVentilatedSeen) {
        // With RL 2, Ri 0.13 and Re 0.04, R is 2.17; behind a well-ventilated layer it is 2 + 0.13
        // + 0.13 = 2.26.
        re = ri;
        rpe = sums.Rpi;
      }
      r = Has(ri) && Has(re) ? r + ri + re : kNoValueFloat;
      rp = Has(sums.Rpi) && Has(rpe) ? rp + sums.Rpi + rpe : kNoValueFloat;
    }
  }
  // Dividing R by K raises the transmittance by the same factor before the shutter term is added.
  if (Has(r) && sums.K != 1) r /= sums.K;
  if (rp == 0) rp = kNoValueFloat;
  RL = sums.RL;
  R = r;
  Rp = rp;
  Ri = sums.Ri;
  Re = re;
  Rpi = sums.Rpi;
  Rpe = rpe;
  RWP = sums.RWP;
  RpWP = sums.RpWP;
  RPD = kNoValueFloat;
  RPDcor = sums.RPDcor;
  RpPDcor = sums.RpPDcor;
  RStr = RpStr = 0;
  DStr = sums.DStr;
  dInsul_ = sums.DInsul;
  rInsul_ = sums.RInsul;
  // Replaces the plain sum that ComputeResults may have put here for the neighbour: a zero or
  // incomplete thickness ends as no value.
  kindValue_ = sums.D == 0 || sums.ThicknessMissing ? kNoValueFloat : sums.D;
  u_ = Has(r) ? 1 / (r + kDRShutter) : kNoValueFloat;
  up_ = Has(rp) ? 1 / rp : kNoValueFloat;
}

}  // namespace hqz
