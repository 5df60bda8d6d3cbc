// The monthly energy terms of a room's components: the other side's
// temperature in the month the monthly pass is in, the monthly losses, the
// ground term of the seasonal demand, the solar apertures and the month's
// solar gains, and the type under which the certificate lists a component.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/energy/climate_months.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "records/fields/field_boolean.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_values.h"

namespace hqz {

namespace {

constexpr int32_t kHeatOffOtherBuilding = 2;
// The share of the difference to the outdoor air that the certificate
// takes behind a floor on the ground and behind a wall at the ground.
constexpr double kGroundFloorShare = 0.6, kGroundWallShare = 1.0;
// A window tilted up to this is a roof window, degrees.
constexpr double kRoofWindowTilt = 61;
// The context types of the certificate's lists.
constexpr int32_t kCtxRoofWindow = 102, kCtxWindowInUnheatedRoom = 103, kCtxWindowToUnheated = 106,
                  kCtxWallToUnheated = 107, kCtxCeilingToUnheated = 108;
constexpr double kSecondsPerHour = 3600;

// The product of the factors; none when one has none.
double Product(std::initializer_list<double> factors) {
  double p = 1;
  for (const double f : factors) {
    if (!Has(f)) return kNoValueFloat;
    p *= f;
  }
  return p;
}

double Diff(double a, double b) { return Has(a) && Has(b) ? a - b : kNoValueFloat; }

// The temperature behind a component at the ground in the certificate's
// balances: Share of the way from the room's Ti to the outdoor air.
double GroundSideTe(double ti, int32_t typ) {
  const TDM_DatCommon* common = DM_DatCommon();
  const double te = common ? common->Te : kNoValueFloat;
  const double share = typ == bcSZG ? kGroundWallShare : kGroundFloorShare;
  return Has(ti) && Has(te) ? ti - (ti - te) * share : kNoValueFloat;
}

const TDatRoom* RoomOf(IComponentRoom* room) { return room ? ClassCast<TDatRoom>(room->RoomObject()) : nullptr; }

// The monthly pass is in one of the months 1..12.
bool InAMonth() {
  const int32_t month = BuildPartGlobals().CalcMonth;
  return month >= 1 && month <= 12;
}

// The irradiation index of the component: its orientation as the run turned
// the building; none when it faces no compass point and is not horizontal.
int32_t IrradiationIndex(const TDatBCItem& c) {
  const int32_t index = RotatedOrientation(c.GetCorrectedOrient());
  return index >= 0 && index <= kHorizontalOrientation ? index : kNoValueInt;
}

}  // namespace

// ---- the component's coefficients ----

void TDatBCItem::UpdateTiltClass() {
  const double alfa = GetAlfa();
  if (!Has(alfa)) {
    tiltClass_ = kNoValueByte;
    return;
  }
  uint8_t tilt = 0;
  for (const double bound : {15.0, 37.5, 52.5, 75.0})
    if (alfa >= bound) ++tilt;
  tiltClass_ = tilt;
}

void TDatBCItem::NotifyChanged() {
  TDatBC_Data::NotifyChanged();
  UpdateTiltClass();
}

void TDatBCItem::CalcSolarCoefficients() {
  UpdateTiltClass();
  if (!solar_) solar_ = std::make_unique<TSolarCoefficients>();
  TSolarCoefficients& s = *solar_;
  s = {kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat};
  const double a = GetFcEo();
  if (!Has(a)) return;
  const double uEcer = GetUForEcer();
  s.HQT = Product({a, GetUForHeatLoad()});
  s.HEo = Product({a, GetUForEo()});
  s.HEcer = Product({a, uEcer});
  TCatBCItem* cat = GetCatBC();
  const int32_t t = GetTyp();
  const double z = GetZ();
  const double glass = cat ? cat->GetGlassShare() : kNoValueFloat, ggl = cat ? cat->GetGgl() : kNoValueFloat;
  const TDM_DatECer* cert = DM_DatECer();
  const bool opaqueOption = cert && cert->PF_CalcNonTransparentQsolC->GetAsBoolean();
  const bool opaqueGains = opaqueOption && cat && cat->IsCalcNonTransparentQsol();
  if (!cat || (t != bcDZ && t != bcOKZ) || !Has(z) || !Has(glass) || !Has(ggl)) {
    // Opaque: the sun warms the outer surface, and the surface radiates to the sky.
    if (opaqueGains) {
      const double rse = cat->GetRse();
      s.Rsky = Product({a, rse, uEcer, cat->GetEmis()});
      s.AsolEcerC = Product({a, uEcer, z, cat->GetSolAbs(), rse, kSecondsPerHour});
    }
    return;
  }
  const double glassPart = glass / 100;
  s.AsolEo = Product({glassPart, a, z, ggl, kSecondsPerHour});
  s.AsolEcerH = s.AsolEo;
  s.AsolEcerC = Product({a, ggl, z, GetFshgl(), glassPart, kSecondsPerHour});
  const double rse = cat->GetRse();
  if (!opaqueOption) {
    s.Rsky = Product({rse, s.HEcer, cat->GetEmisGlass()});
    return;
  }
  // The glazing, and where the component takes opaque gains its frame and
  // panel, each by its share.
  double rsky = 0;
  const auto add = [](double& sum, double term) { sum = Has(sum) && Has(term) ? sum + term : kNoValueFloat; };
  if (glass > 0) add(rsky, Product({a, cat->GetUglass(), rse, cat->GetEmisGlass(), glassPart}));
  if (cat->IsCalcNonTransparentQsol()) {
    const double frame = cat->GetFrameShare(), panel = cat->GetPanelShare();
    if (Has(frame) && frame > 0) {
      const double share = frame / 100, u = cat->GetUframe();
      add(rsky, Product({a, u, rse, cat->GetEmisFrame(), share}));
      add(s.AsolEcerC, Product({a, z, cat->GetSolAbsFrame(), rse, u, share, kSecondsPerHour}));
    }
    if (Has(panel) && panel > 0) {
      const double share = panel / 100, u = cat->GetUpanel();
      add(rsky, Product({a, u, rse, cat->GetEmisPanel(), share}));
      add(s.AsolEcerC, Product({a, z, cat->GetSolAbsPanel(), rse, u, share, kSecondsPerHour}));
    }
  }
  s.Rsky = rsky;
}

// ---- the other side in the month ----

double TDatBCItem_InRoom::GetTeEoH() const {
  const int32_t t = GetTyp();
  const double tm = BuildPartGlobals().MonthTeH;
  if (IsOutdoorTyp(t)) return tm;
  if (!IsInternalTyp(t)) return kNoValueFloat;
  if (GetHeatOffType() == kHeatOffOtherBuilding) return GetTeHBilCalc();
  const double te = GetTeH();
  return Has(te) && Has(tm) && tm > te ? tm : te;
}

double TDatBCItem_InRoom::GetTeEcerH() const {
  const int32_t t = GetTyp();
  if (IsGroundTyp(t)) return GroundSideTe(room_ ? room_->RoomTiH() : kNoValueFloat, t);
  return GetTeEoH();
}

double TDatBCItem_InRoom::GetTeEcerC() const {
  const int32_t t = GetTyp();
  if (IsOutdoorTyp(t)) return BuildPartGlobals().MonthTeC;
  if (IsGroundTyp(t)) return GroundSideTe(room_ ? room_->RoomTiC() : kNoValueFloat, t);
  if (!IsInternalTyp(t)) return kNoValueFloat;
  return GetHeatOffType() == kHeatOffOtherBuilding ? GetTeCBilCalc() : GetTeC();
}

double TDatBCItem_InRoom::GetdTEoH() const {
  const TDatRoom* room = RoomOf(room_);
  const double ti = room ? room->GetTiEoH() : kNoValueFloat, te = GetTeEoH();
  if (!Has(ti) || !Has(te)) return kNoValueFloat;
  return ti - te + (IsInternalTyp(GetTyp()) ? 0 : GetGradientCorrection(te, ti));
}

double TDatBCItem_InRoom::GetdTEcerH() const {
  const TDatRoom* room = RoomOf(room_);
  return Diff(room ? room->GetTiEcerH() : kNoValueFloat, GetTeEcerH());
}

double TDatBCItem_InRoom::GetdTEcerC() const {
  const TDatRoom* room = RoomOf(room_);
  return Diff(room ? room->GetTiEcerC() : kNoValueFloat, GetTeEcerC());
}

// ---- the monthly losses ----

double TDatBCItem_InRoom::GetQ1_m() const {
  if (!component_ || IsGroundTyp(GetTyp())) return kNoValueFloat;
  return Product({component_->GetFcEo(), component_->GetUForEo(), GetdTEoH(), ComponentMonth().Seconds});
}

double TDatBCItem_InRoom::GetQ1_mEcerH(bool skipGround) const {
  if (!component_ || (skipGround && IsGroundTyp(GetTyp()))) return kNoValueFloat;
  return Product({component_->GetFcEcer(), component_->GetUForEcer(), GetdTEcerH(), ComponentMonth().Seconds});
}

double TDatBCItem_InRoom::GetQ1_mEcerC(bool skipGround) const {
  if (!component_ || (skipGround && IsGroundTyp(GetTyp()))) return kNoValueFloat;
  return Product({component_->GetFcEcer(), component_->GetUForEcer(), GetdTEcerC(), ComponentMonth().Seconds});
}

double TDatBCItem_InRoom::GetFcAxisUEog() const {
  if (!component_ || !IsGroundTyp(GetTyp())) return kNoValueFloat;
  return Product({component_->GetUForEo(), component_->GetFcAxis()});
}

// ---- the month's solar gains ----

double TDatBCItem_InRoom::GetQHGs_mEoH() const {
  const double aperture = component_ ? component_->GetAsolEo() : kNoValueFloat;
  const TDM_DatEo* energy = DM_DatEo();
  if (!Has(aperture) || !energy || !InAMonth()) return kNoValueFloat;
  const int32_t index = IrradiationIndex(*component_);
  const uint8_t tilt = component_->GetTiltClass();
  if (!Has(index) || tilt == kNoValueByte) return 0;
  return Product({energy->GetIrradiance(index, tilt), aperture});
}

double TDatBCItem_InRoom::GetQHGs_mEcerH() const {
  const double aperture = component_ ? component_->GetAsolEcerH() : kNoValueFloat;
  const TDM_DatECer* cert = DM_DatECer();
  if (!Has(aperture) || !cert || !InAMonth()) return kNoValueFloat;
  const int32_t index = IrradiationIndex(*component_);
  const uint8_t tilt = component_->GetTiltClass();
  if (!Has(index) || tilt == kNoValueByte) return 0;
  return Product({cert->GetSolarIrradiance(index, tilt), aperture});
}

double TDatBCItem_InRoom::GetQHGs_mEcerC() const {
  const double aperture = component_ ? component_->GetAsolEcerC() : kNoValueFloat;
  const TDM_DatECer* cert = DM_DatECer();
  if (!Has(aperture) || !cert || !InAMonth()) return kNoValueFloat;
  const int32_t index = IrradiationIndex(*component_);
  const uint8_t tilt = component_->GetTiltClass();
  const double irradiation = Has(index) && tilt != kNoValueByte ? cert->GetSolarIrradiance(index, tilt) : 0;
  const TComponentMonth& month = ComponentMonth();
  const double sky = Product({component_->GetFr(), component_->GetRsky(), month.Hr, month.DTsky, month.Seconds});
  const double sun = Product({irradiation, aperture});
  return Has(sun) && Has(sky) ? sun - sky : kNoValueFloat;
}

// ---- the certificate's view of the neighbour ----

bool TDatBCItem_InRoom::IsToUnheatedForEcer() const {
  if (!component_ || !IsInternalTyp(GetTyp())) return false;
  if (component_->HasReductionFactor()) return true;
  if (const IComponentRoom* other = GetNeighbourRoom(); other && !other->RoomIsHeated()) return true;
  const TDM_DatECer* cert = DM_DatECer();
  return GetHeatOffType() == kHeatOffOtherBuilding && cert && cert->PF_CalcEcerOtherBuildingAsUnheated->GetAsBoolean();
}

bool TDatBCItem_InRoom::IsToUncooledForEcer() const {
  if (!component_ || !IsInternalTyp(GetTyp())) return false;
  if (component_->HasReductionFactor()) return true;
  if (IComponentRoom* other = GetNeighbourRoom())
    if (const TDatRoom* room = RoomOf(other); room && !room->IsCooledForEcer()) return true;
  const TDM_DatECer* cert = DM_DatECer();
  return GetHeatOffType() == kHeatOffOtherBuilding && cert && cert->PF_CalcEcerOtherBuildingAsUncooled->GetAsBoolean();
}

int32_t TDatBCItem_InRoom::GetContextBCTyp() const {
  const int32_t t = GetTyp();
  const bool heated = room_ && room_->RoomIsHeated();
  if (t == bcOKZ) {
    if (!heated) return kCtxWindowInUnheatedRoom;
    const TDatBC_Data* host = component_->Host();
    const int32_t hostTyp = host ? host->GetTyp() : kNoValueInt;
    const bool inRoof = hostTyp == bcDACH || IsFlatRoofTyp(hostTyp);
    const double alfa = component_->GetAlfa();
    return inRoof || (Has(alfa) && alfa <= kRoofWindowTilt) ? kCtxRoofWindow : t;
  }
  const auto towardsUnheated = [this, heated] {
    if (!heated) return false;
    if (component_->HasReductionFactor()) return true;
    const IComponentRoom* other = GetNeighbourRoom();
    return other && !other->RoomIsHeated();
  };
  if (t == bcOKW) return towardsUnheated() ? kCtxWindowToUnheated : t;
  if (t == bcSW) return towardsUnheated() ? kCtxWallToUnheated : t;
  if (t == bcSTRD || t == bcSTRG) return towardsUnheated() ? kCtxCeilingToUnheated : t;
  return t;
}

}  // namespace hqz
