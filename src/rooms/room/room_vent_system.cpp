/*
 * Turns a room's typed inputs, room-type values and neighbouring flows into a design ventilation
 * balance and monthly losses. The getters mostly resolve a flow in tiers: typed input first, then
 * the balanced value, then a default. Recalc runs the base class's part and then either the full
 * balance or the infiltration alone; inside a balance the infiltration comes first, because the
 * flow, temperature and heat formulas read Vinf. The balances write CVex, CVsu and CachedVc, which
 * the getters read back, so the order of those writes matters. The monthly losses use the stored
 * results, and a missing input travels through as "no value" rather than as zero unless Or0 is
 * applied.
 */
#include "rooms/room/room_vent_system.h"

#include <algorithm>
#include <cmath>

#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/values/property_formulas.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/block_pool.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_values.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRoomVentSystem, TDatBuildingItemVentSystem, .Code = TDatRoomVentSystem::kClassId)

TRoomVentLinks& RoomVentLinks() {
  // One instance shared by every room's system, built on first use; its record pointers and
  // options stay empty until someone fills them in.
  static TRoomVentLinks links;
  return links;
}

// Assigning a fresh struct drops both record pointers and both option callbacks together, so later
// calls take their "not installed" branches.
void ResetRoomVentLinks() { RoomVentLinks() = TRoomVentLinks{}; }

namespace {

// Density times specific heat of air in the design heat load [Wh/(m3 K)].
constexpr double kAirHeat = 0.34;
// The room-type values the room's ventilation reads (the order of the
// room-type table's value text).
constexpr int32_t kTypeNvmin = 2, kTypeVeminShare = 3, kTypeVex = 4;
// External door and external window.
constexpr int32_t kBCExternalDoor = 1, kBCExternalWindow = 3;

bool Blank(const std::string& text) { return IsBlankStr(text); }
// A missing factor makes the product missing, so an unknown volume cannot pass for a zero flow.
double Mul(double a, double b) { return Has(a) && Has(b) ? a * b : kNoValueFloat; }

bool IsEN12831() { return BuildPartIsEN12831(); }

// Takes a pointer to the member that holds the field, so one function serves any boolean option.
// Without the global module or the field the option counts as off.
bool GlobalFlag(TDataBooleanField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field && (global->*field)->GetAsBoolean();
}

bool CorrectInfiltration() { return GlobalFlag(&TDM_DatGlobalHQZ::PF_ClacVinfnatEcer); }

int32_t ScreeningClass() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->PF_ScreeningClass ? global->PF_ScreeningClass->GetAsInteger() : kNoValueInt;
}

// The range tests rely on the type constants of each family being consecutive, central types in
// one run and individual types in another; a constant inserted in between changes what counts as
// mechanical.
bool MechanicalType(int32_t t) { return (t >= kVMW && t <= kVMNWRECIR) || (t >= kIVMW && t <= kIVMNWRECIR); }
bool IndividualType(int32_t t) { return t >= kIVN && t <= kIVNO; }

// EtaRecir of a recirculation unit as a whole number within 0..100; no value otherwise.
bool RecirculationEfficiencyUsable(double eta) {
  // Finiteness and size are tested before the conversion, since a value beyond the 32-bit range
  // has no valid whole number; 1e9 still fits.
  if (!Has(eta) || !std::isfinite(eta) || std::fabs(eta) > 1e9) return false;
  const int32_t whole = FloatValueToInt(eta);
  return whole >= 0 && whole <= 100;
}

// (ti - t) / (ti - te), 1 when the room is at the outdoor temperature.
double ReductionFactor(double ti, double t, double te) {
  // Share of the full indoor-outdoor difference that air at t causes: with ti 20, te -20 and t 10
  // it is 10 / 40 = 0.25. The near-zero test avoids a division by zero.
  return std::fabs(ti - te) < 1e-7 ? 1 : (ti - t) / (ti - te);
}

}  // namespace

// Only the size of b - a matters, as it is squared: the larger the unbalance, the smaller the
// infiltration. With a 100, b 40, f 15, e 0.02, n 4 and x 100, q is 400 and h is -0.15, so the
// balanced 8 m3/h falls to 8 / 17.875, about 0.45. The guard keeps both divisions, by q and by e,
// away from zero.
double InfiltrationWithUnbalance(double a, double b, double f, double e, double n, double x) {
  if (x <= 0 || n <= 0 || e <= 0) return 0;
  const double q = x * n, h = (b - a) / q;
  return q * e / (1 + (f / e) * h * h);
}

// ---- the room ----

void* TDatRoomVentSystem::operator new(std::size_t size) { return TBlockPool::TakeFor<TDatRoomVentSystem>(size); }
// The block has to go back to the pool of the same class and size that operator new took it from.
void TDatRoomVentSystem::operator delete(void* block, std::size_t size) noexcept {
  TBlockPool::GiveFor<TDatRoomVentSystem>(block, size);
}

// The class table's own test: every type getter asks it, and a dynamic_cast
// costs more than the getter.
TDatRoom* TDatRoomVentSystem::Room() const { return ClassCast<TDatRoom>(Owner); }

bool TDatRoomVentSystem::RoomHeated() const {
  const TDatRoom* room = Room();
  return room && room->IsHeatedPart();
}

bool TDatRoomVentSystem::InRoomGroup() const {
  const TDatRoom* room = Room();
  return room && room->GetParentRoomGroup();
}

double TDatRoomVentSystem::Te() const {
  const TDM_DatCommon* common = DM_DatCommon();
  return common ? common->Te : kNoValueFloat;
}

// Gives no value unless the room has a room type and the rooms module has installed its reader, so
// callers must test the result before using it.
double TDatRoomVentSystem::RoomTypeValue(int32_t value) const {
  const TDatRoom* room = Room();
  const auto& read = RoomModuleHooks().RoomTypeValue;
  return room && room->FindRoomType() && read ? read(room->RoomType, value) : kNoValueFloat;
}

double TDatRoomVentSystem::GetTiH() const { return Room() ? Room()->GetTiH() : kNoValueFloat; }
double TDatRoomVentSystem::GetTiC() const { return Room() ? Room()->GetTiC() : kNoValueFloat; }
double TDatRoomVentSystem::GetTex() const { return GetTiH(); }
double TDatRoomVentSystem::GetTexC() const { return GetTiC(); }
int32_t TDatRoomVentSystem::GetTight() const { return Room() ? Room()->GetTight() : kNoValueInt; }
double TDatRoomVentSystem::GetN50() const { return Room() ? Room()->GetN50() : kNoValueFloat; }
int32_t TDatRoomVentSystem::GetD_Tight() const { return Room() ? Room()->D_Tight : kNoValueInt; }
// Tightness belongs to the room, not to this system: these setters write through to the room, and
// without one the value is dropped.
void TDatRoomVentSystem::SetD_Tight(int32_t value) {
  if (TDatRoom* room = Room()) room->D_Tight = value;
}
double TDatRoomVentSystem::GetD_N50() const { return Room() ? Room()->D_N50 : kNoValueFloat; }
void TDatRoomVentSystem::SetD_N50(double value) {
  if (TDatRoom* room = Room()) room->D_N50 = value;
}
std::string TDatRoomVentSystem::GetD_ForN50() const { return Room() ? Room()->D_ForN50 : std::string(); }
void TDatRoomVentSystem::SetD_ForN50(const std::string& text) {
  if (TDatRoom* room = Room()) room->D_ForN50 = text;
}
std::string TDatRoomVentSystem::GetDisplaySymbol() const {
  return Room() ? Room()->GetDisplaySymbol() : std::string();
}
std::string TDatRoomVentSystem::GetRoomTypeStr() const { return Room() ? Room()->GetRoomTypeStr() : std::string(); }

// ---- the types ----

int32_t TDatRoomVentSystem::GetD_Vtype() const { return RoomHeated() ? D_Vtype : GetVtype(); }

// An unheated room accepts only kIVN, whatever is passed in, which matches the natural type
// GetVtypes gives it.
void TDatRoomVentSystem::SetD_Vtype(int32_t value) {
  if (!RoomHeated()) value = kIVN;
  if (value != D_Vtype) D_Vtype = value;
}

// An unheated room ventilates naturally on its own; a central mechanical
// type outside a room group is the room's individual unit of that type.
// PN-B-03406 has one type of its own, and a heated room's natural
// ventilation is individual.
TDatVentSystem::TVtypes TDatRoomVentSystem::GetVtypes() const {
  // The shift by kIVN - kVN turns a central type into the individual one at the same position, so
  // both runs of constants must keep the same order. In the last line kVN becomes kIVN in the
  // first member of the pair while the second keeps the unconverted type.
  const TDatRoom* room = Room();
  if (!room || !room->IsHeatedPart()) return {IsEN12831() ? kIVN : kVOld, kIVN};
  int32_t type0 = TDatBuildingItemVentSystem::GetVtype0();
  if (type0 >= kVMW && type0 <= kVMNWRECIR && !room->GetParentRoomGroup()) type0 += kIVN - kVN;
  if (!IsEN12831()) return {kVOld, type0};
  return {type0 != kVN ? type0 : kIVN, type0};
}

int32_t TDatRoomVentSystem::GetVtype0() const { return GetVtypes().Vtype0; }
int32_t TDatRoomVentSystem::GetVtype() const { return GetVtypes().Vtype; }

int32_t TDatRoomVentSystem::GetVtypeVisible() const {
  if (!IsEN12831()) return kVOld;
  return RoomHeated() ? GetVtype0() : kIVN;
}

// ---- the minimum flows ----

double TDatRoomVentSystem::GetNvmin() const {
  // A typed air change wins. Otherwise it is derived from a typed flow, Vemin before Vmin: 60 m3/h
  // in a 40 m3 room gives 1.5 per hour. The code reads the D_ fields and not GetVmin, because
  // GetVmin calls this method and the two would recurse without end.
  if (!Blank(GetD_ForNvmin())) return TDatBuildingItemVentSystem::GetNvmin();
  const bool hasVmin = !Blank(GetD_ForVmin()), hasVemin = !Blank(GetD_ForVemin());
  if (!hasVmin && !hasVemin) return RoomTypeValue(kTypeNvmin);
  const double v = GetV();
  const double flow = hasVemin ? D_Vemin : D_Vmin;
  return Has(v) && v > 0 && Has(flow) ? flow / v : kNoValueFloat;
}

// A typed Vemin is turned back into a percentage of the minimum: 30 out of 60 m3/h is 50. Only
// without it does the room type's share apply.
double TDatRoomVentSystem::GetVeminShare() const {
  if (!Blank(GetD_ForVeminShare())) return TDatBuildingItemVentSystem::GetVeminShare();
  if (Blank(GetD_ForVemin())) return RoomTypeValue(kTypeVeminShare);
  const double vmin = GetVmin();
  return Has(vmin) && vmin > 0 && Has(D_Vemin) ? D_Vemin * 100 / vmin : kNoValueFloat;
}

double TDatRoomVentSystem::GetVmin() const {
  if (GetVtype() == kIVNO) return kNoValueFloat;
  // Without a typed Vmin the flow is air change times volume. A larger D_Vemin then raises it, so
  // the total minimum does not fall below the typed outdoor air: Vmin 40 with Vemin 55 gives 55.
  double vmin = Blank(GetD_ForVmin()) ? Mul(GetNvmin(), GetV()) : D_Vmin;
  if (Has(D_Vemin) && (!Has(vmin) || D_Vemin > vmin)) vmin = D_Vemin;
  return vmin;
}

double TDatRoomVentSystem::GetVemin() const {
  if (GetVtype() == kIVNO) return kNoValueFloat;
  // A typed Vemin ends the search here. That also prevents a loop, since the share below is taken
  // from the room type or typed in and is applied to GetVmin, which does not call this method.
  if (!Blank(GetD_ForVemin())) return D_Vemin;
  const double share = GetVeminShare(), vmin = GetVmin();
  return Has(share) && Has(vmin) ? vmin * share / 100 : kNoValueFloat;
}

double TDatRoomVentSystem::GetVeminEo() const {
  // With natural ventilation the whole minimum flow is taken as outdoor air, so no share is
  // applied.
  const int32_t type = GetCalcVtype();
  return type == kVN || type == kIVN ? GetVmin() : TDatBuildingItemVentSystem::GetVeminEo();
}

double TDatRoomVentSystem::GetVsumin() const {
  const int32_t type = GetCalcVtype();
  // Only types with a supply have a minimum supply; the two ranges cover the central and the
  // individual ones.
  if (!((type >= kVMNW && type <= kVMNWRECIR) || (type >= kIVMNW && type <= kIVMNWRECIR))) return kNoValueFloat;
  if (!Blank(GetD_ForVsumin())) return D_Vsumin;
  if (Has(CVsumin)) return CVsumin;
  const double vexmin = GetVexmin();
  if (type != kVMNWRECIR && type != kIVMNWRECIR) return vexmin;
  const double eta = GetEtaRecir();
  if (!RecirculationEfficiencyUsable(eta)) return vexmin;
  const double vemin = GetVemin();
  // An efficiency of 100 passes the usability test but would divide by zero below. The
  // infiltration must also be known before a recirculating supply is given.
  if (!Has(vemin) || !Has(Vinf) || eta >= 100) return kNoValueFloat;
  // Only the part of the supply that is not recirculated is fresh: to bring in 30 m3/h at 60
  // percent recirculation the supply must be 100 / 40 * 30 = 75 m3/h. The exhaust minimum is a
  // lower bound on the result.
  const double recirculated = 100 / (100 - eta) * vemin;
  return Has(vexmin) ? std::max(recirculated, vexmin) : recirculated;
}

double TDatRoomVentSystem::DefaultExhaust() const {
  const int32_t type = GetCalcVtype();
  double vex = RoomTypeValue(kTypeVex);
  // A small room-type value is an air change and is multiplied by the volume; one above
  // kFlowThreshold is already a flow, and 0 stays 0. A missing value becomes 0 except for natural
  // types, where it stays missing.
  if (Has(vex) && vex >= 0.001 && vex <= kFlowThreshold) vex = Mul(vex, GetV());
  if (!Has(vex) && type != kVN && type != kIVN) vex = 0;
  if (type >= kIVMW && type <= kIVMNWRECIR && Has(vex)) {
    const double vmin = GetVmin();
    // An individual mechanical unit exhausts at least the room's minimum, but only once the
    // infiltration is known; before that the room-type value stands alone.
    if (Has(vmin) && Has(Vinf)) vex = std::max(vex, vmin);
  }
  return vex;
}

double TDatRoomVentSystem::GetVexmin() const {
  if (!MechanicalType(GetCalcVtype())) return kNoValueFloat;
  if (!Blank(GetD_ForVexmin())) return D_Vexmin;
  return Has(CVexmin) ? CVexmin : DefaultExhaust();
}

// Unlike GetVexmin this also answers for natural types, and it gives 0 where that method would
// give no value.
double TDatRoomVentSystem::GetVexminEcer() const {
  if (MechanicalType(GetCalcVtype())) return Or0(GetVexmin());
  if (!Blank(GetD_ForVexmin())) return Or0(D_Vexmin);
  return Or0(Has(CVexmin) ? CVexmin : DefaultExhaust());
}

double TDatRoomVentSystem::GetVsu() const {
  // The flow is resolved in the order typed, balanced, minimum. A value a balance stores in CVsu
  // is therefore what later calls see, unless the user typed one; GetVex works the same way with
  // CVex.
  if (!HasSupplyFlow()) return kNoValueFloat;
  if (!Blank(GetD_ForVsu())) return D_Vsu;
  return Has(CVsu) ? CVsu : GetVsumin();
}

double TDatRoomVentSystem::GetVex() const {
  if (!IsMechanicalVent()) return kNoValueFloat;
  if (!Blank(GetD_ForVex())) return D_Vex;
  return Has(CVex) ? CVex : GetVexmin();
}

double TDatRoomVentSystem::GetVc() const {
  // Once a balance has stored its transfer flow, that value replaces the base class's figure.
  return Has(CachedVc) ? CachedVc : TDatBuildingItemVentSystem::GetVc();
}

double TDatRoomVentSystem::GetVmechinf() const { return IsMechanicalVent() ? Vmechinf : kNoValueFloat; }

bool TDatRoomVentSystem::NeedsSupply() const {
  // Supply is needed for a positive outdoor air minimum, and also when there is no positive
  // exhaust to draw air in. A room with exhaust alone needs none.
  const double vemin = GetVemin(), vexmin = GetVexmin();
  return (Has(vemin) && vemin > 0) || !(Has(vexmin) && vexmin > 0);
}

// ---- recalculation ----

void TDatRoomVentSystem::ResetCalcValues() {
  TDatBuildingItemVentSystem::ResetCalcValues();
  Bvsu = Bvc = EScreening = EtaWind = Qvfh = QvForBuildingSum = QvfhForBuilding = QvvfhForBuilding = kNoValueFloat;
}

void TDatRoomVentSystem::Recalc() {
  // A call arriving while the room is already being calculated returns at once, so calculations
  // that lead back here cannot recurse.
  if (calculating_) return;
  calculating_ = true;
  TDatBuildingItemVentSystem::Recalc();
  if (HasNoCentralMechVent())
    CalcRoomBalance();
  else
    CalcInfiltration();
  calculating_ = false;
}

void TDatRoomVentSystem::CalcRoomBalance() {
  const int32_t type = GetVtype();
  // The individual type of a room outside a room group is stored as its calculation type before
  // GetCalcVtype chooses the balance below.
  if (IndividualType(type) && !InRoomGroup()) CalcVtype = CalcVtype0 = type;
  if (TDatRoom* room = Room()) room->Changed();
  if (GetCalcVtype() == kVOld)
    BalanceOld();
  else
    BalanceEN12831();
}

double TDatRoomVentSystem::ScreeningCoefficient() const {
  static constexpr double kOne[] = {0.03, 0.02, 0.01}, kMore[] = {0.05, 0.03, 0.02};
  const int32_t screening = ScreeningClass();
  // The missing class is tested before the window count, so even a room without openings gets no
  // value until a class is set. With a class and no openings the result is 0, which makes the
  // infiltration 0. Two openings in class 1 give 0.03.
  if (!Has(screening)) return kNoValueFloat;
  if (WindowAndDorCount <= 0) return 0;
  if (screening < 0 || screening > 2) return kNoValueFloat;
  return WindowAndDorCount == 1 ? kOne[screening] : kMore[screening];
}

double TDatRoomVentSystem::HeightFactor() const {
  const TDatRoom* room = Room();
  if (!room) return kNoValueFloat;
  const double hs = room->GetHs(), floor = room->GetFloorAboveGround();
  if (!Has(hs) || !Has(floor)) return kNoValueFloat;
  // Height of the room's middle above ground: a 2.7 m high room with its floor at 9 m gives 10.35
  // and the factor 1.2. The extra 0.005 in the limits keeps a height of 10 or 30 m in the lower
  // step despite rounding.
  const double h = hs / 2 + floor;
  return h < 10.005 ? 1.0 : h < 30.005 ? 1.2 : 1.5;
}

double TDatRoomVentSystem::CertificateShielding() const {
  static constexpr double kOneFacade[] = {0.03, 0.02, 0.01}, kMoreFacades[] = {0.10, 0.07, 0.04};
  const int32_t screening = ScreeningClass();
  const TDatRoom* room = Room();
  if (!room || !Has(screening) || screening < 0 || screening > 2) return kNoValueFloat;
  // The shield type chooses the table: 1 takes the single-facade column and 0 the column for more
  // facades. Any other type gives no value, and so no certificate infiltration where this
  // coefficient is used.
  const int32_t facades = room->GetFrontShieldType();
  if (facades == 1) return kOneFacade[screening];
  if (facades == 0) return kMoreFacades[screening];
  return kNoValueFloat;
}

double TDatRoomVentSystem::N50Raised() const {
  const double n50 = GetN50();
  // A known rate of 0 is lifted to 0.0001, while a missing rate stays missing.
  return Has(n50) ? std::max(n50, 0.0001) : kNoValueFloat;
}

bool TDatRoomVentSystem::NoCertificateInfiltration() const {
  const auto& option = RoomVentLinks().CalcInfOnlyIfWindowOrDor;
  if (!option || !option()) return false;
  const TDatRoom* room = Room();
  if (!room) return true;
  // One external door or window is enough to keep the certificate infiltration. With the option
  // on, a room with neither, or no room at all, gives true.
  for (int32_t i = 0; i < room->Components().Count(); ++i)
    if (const auto* c = ClassCast<TDatBCItem_InRoom>(room->Components().At(i))) {
      const int32_t type = c->GetTyp();
      if (type == kBCExternalDoor || type == kBCExternalWindow) return false;
    }
  return true;
}

void TDatRoomVentSystem::CalcInfiltration() {
  if (!IsEN12831()) {
    Vinf = VinfVRed = kNoValueFloat;
    return;
  }
  EScreening = ScreeningCoefficient();
  EtaWind = HeightFactor();
  const double n50 = N50Raised(), v = GetV();
  // For 50 m3, n50 of 4, screening 0.02 and height factor 1 this is 2 * 50 * 4 * 0.02 = 8 m3/h.
  // One missing input leaves the infiltration without a value, which stops the EN 12831 balance.
  Vinf = Has(v) && Has(n50) && Has(EScreening) && Has(EtaWind) ? 2 * v * n50 * EScreening * EtaWind : kNoValueFloat;
  VinfVRed = Vinf;
  if (BuildPartMakeECer()) {
    if (NoCertificateInfiltration())
      VinfEcer = 0;
    else if (!Has(n50) || !Has(v))
      VinfEcer = kNoValueFloat;
    else if (IsMechanicalVent()) {
      // A mechanically ventilated room uses the facade coefficient; otherwise a flat 0.05 applies,
      // so 50 m3 at n50 of 4 gives 10 m3/h.
      const double e = CertificateShielding();
      VinfEcer = Has(e) ? v * n50 * e : kNoValueFloat;
    } else
      VinfEcer = 0.05 * n50 * v;
    VinfVoEcer = VinfEcer;
  }
  const TDatRoom* room = Room();
  const TCustomDatBuildPart* group = room ? room->GetParentRoomGroup() : nullptr;
  // What follows corrects the infiltration for unequal mechanical flows and concerns only
  // mechanically ventilated rooms inside a room group.
  if (!group || !Has(v) || !IsMechanicalVent()) return;
  if (HasNoCentralMechVent()) {
    if (GetCalcVtype() == kIVMW) {
      const double vex = GetVex();
      // An exhaust-only unit without a positive exhaust gets the room's minimum in CVex, which
      // GetVex can then pick up in the call below.
      if (!(Has(vex) && vex > 0)) CVex = GetVmin();
    }
    CalcInfiltrationWithFlows(CorrectInfiltration(), GetVex(), GetVsu());
    return;
  }
  const auto* groupSystem = ClassCast<TDatGroupVentSystem>(group->GetVentSystem());
  // With equal group flows the unbalance term would be zero, so the infiltration worked out above
  // is kept.
  if (!groupSystem || groupSystem->VBVsu == groupSystem->VBVex) return;
  const double groupV = group->GetV();
  if (!Has(groupV) || groupV <= 0) return;
  // The group's flows are shared out by volume: a 50 m3 room in a 200 m3 group takes a quarter, so
  // 150 m3/h of group exhaust counts here as 37.5. The volume test above prevents a division by
  // zero.
  const double share = v / groupV;
  CalcInfiltrationWithFlows(CorrectInfiltration(), Mul(share, groupSystem->VBVex), Mul(share, groupSystem->VBVsu));
}

void TDatRoomVentSystem::CalcInfiltrationWithFlows(bool correct, double vex, double vsu) {
  if (!IsEN12831()) return;
  vex = Or0(vex);
  vsu = Or0(vsu);
  EScreening = ScreeningCoefficient();
  EtaWind = HeightFactor();
  const TDatRoom* room = Room();
  const double n50 = N50Raised(), v = GetV(), f = room ? room->GetFrontShield_F() : kNoValueFloat;
  // Fraction of the flow left at the reduced setting: a reduction of 40 percent leaves 0.6. A
  // missing or non-positive reduction leaves 1, and the reduced results then equal the full ones.
  const double eta = GetEtaVRed(), reduced = Has(eta) && eta > 0 ? 1 - eta / 100 : 1;
  // With the correction off, Vinf stays as the caller left it and only the reduced value is filled
  // in. The certificate values further down are corrected either way.
  if (!correct)
    VinfVRed = Vinf;
  else if (!Has(n50) || !Has(v) || !Has(EScreening) || !Has(f) || !Has(EtaWind))
    Vinf = VinfVRed = kNoValueFloat;
  else if (EScreening == 0)
    Vinf = VinfVRed = 0;
  else {
    const double e = EScreening * EtaWind;
    // The volume goes in doubled, so that equal flows give the same 2 * V * n50 * e as
    // CalcInfiltration.
    Vinf = InfiltrationWithUnbalance(vex, vsu, f, e, n50, 2 * v);
    VinfVRed = reduced < 1 ? InfiltrationWithUnbalance(vex * reduced, vsu * reduced, f, e, n50, 2 * v) : Vinf;
  }
  if (!BuildPartMakeECer()) return;
  // The certificate has its own coefficient, without the height factor, and passes the volume
  // undoubled in the calls below.
  const double e = CertificateShielding();
  if (NoCertificateInfiltration())
    VinfEcer = VinfVRedEcer = 0;
  else if (!Has(n50) || !Has(v) || !Has(f) || !Has(e))
    VinfEcer = VinfVRedEcer = kNoValueFloat;
  else {
    VinfEcer = InfiltrationWithUnbalance(vex, vsu, f, e, n50, v);
    VinfVRedEcer = reduced < 1 ? InfiltrationWithUnbalance(vex * reduced, vsu * reduced, f, e, n50, v) : VinfEcer;
  }
}

void TDatRoomVentSystem::BalanceEN12831() {
  const double ti = GetTiH(), te = Te();
  D_TexForRec = ti;
  // The infiltration must be ready before the type is handled, as every branch below builds on
  // Vinf. Without it, or without either temperature, no flow or heat is written here.
  CalcInfiltration();
  if (!Has(ti) || !Has(te) || !Has(Vinf)) return;
  const int32_t type = GetCalcVtype();
  if (type == kIVNO) {
    Tv = te;
    Vv = Vve = Vcor = Vinf;
    Qv = kAirHeat * Vv * (ti - te);
    // The whole flow is infiltration here, so halving the heat counts half the infiltration in the
    // building sum, as the other branches do.
    QvForBuildingSum = Qv / 2;
  } else if (type == kVN || type == kIVN) {
    const double vmin = GetVmin();
    if (Has(vmin)) {
      Vv = std::max(Vinf, vmin);
      Tv = te;
      Vve = Vcor = Vv;
      Qv = kAirHeat * Vv * (ti - te);
      // With ti 20, te -20, Vinf 80 and vmin 30 the room's own loss uses 80 m3/h, 1088 W, while
      // the building sum uses max(30, 40) = 40 m3/h, 544 W. When the minimum is the larger flow
      // both are equal.
      QvForBuildingSum = vmin >= Vinf ? Qv : kAirHeat * std::max(vmin, Vinf / 2) * (ti - te);
    }
  } else if (type == kIVMW) {
    BalanceExhaust(ti, te);
  } else if (type >= kIVMNW && type <= kIVMNWRECIR) {
    BalanceSupplyExhaust(ti, te);
  } else {
    BalanceCentral(ti, te);
  }
  // Heat loss per kelvin; it is left alone when indoor and outdoor temperatures practically
  // coincide, as the quotient would blow up.
  if (Has(Qv) && std::fabs(ti - te) > 1e-5) HVbtr = Qv / (ti - te);
}

void TDatRoomVentSystem::BalanceExhaust(double ti, double te) {
  if (!Has(GetVex())) return;
  // The exhaust is fixed in CVex before the infiltration is repeated, so that both calculations
  // work with the same flow.
  CVex = GetVex();
  if (CorrectInfiltration()) CalcInfiltration();
  if (!Has(Vinf)) return;
  const double exhaust = CVex;
  Vv = exhaust + Vinf;
  // Air from neighbouring rooms cannot exceed what is exhausted. The rest is drawn in from
  // outdoors: an exhaust of 100 with 60 of transfer air leaves 40 in Vmechinf.
  const double transfer = std::min(Or0(GetVc()), exhaust);
  CachedVc = transfer;
  Vmechinf = std::max(exhaust - transfer, 0.0);
  Vve = Vmechinf + Vinf;
  Bvc = ReductionFactor(ti, GetTc(), te);
  Vcor = transfer * Bvc + Vve;
  const double tc = GetTc();
  if (!Has(tc)) return;
  // Mean temperature of the incoming air: 60 m3/h at 16 degrees and 50 at -20 give (960 - 1000) /
  // 110, about -0.4.
  if (Vv > 0) Tv = (tc * transfer + (Vv - transfer) * te) / Vv;
  Qv = kAirHeat * ((Vmechinf + Vinf) * (ti - te) + (ti - tc) * transfer);
  // Same sum as Qv but with half the infiltration; the mechanically drawn air counts in full.
  QvForBuildingSum = kAirHeat * ((Vmechinf + Vinf / 2) * (ti - te) + (ti - tc) * transfer);
}

void TDatRoomVentSystem::BalanceSupplyExhaust(double ti, double te) {
  const int32_t type = GetCalcVtype();
  double exhaust = GetVex(), supply = GetVsu();
  if (!Has(exhaust) || !Has(supply)) return;
  double transfer = GetVc();
  const bool hasTransfer = Has(transfer);
  if (hasTransfer) {
    transfer = std::min(transfer, exhaust);
    // From here on supply means only what the unit itself must deliver: 80 m3/h with 20 of
    // transfer air leaves 60.
    supply -= transfer;
  } else {
    transfer = 0;
  }
  // A typed flow is kept and the other one gives way; when both are typed the mismatch stays. With
  // neither typed, supply 60, transfer 20 and exhaust 50 become exhaust 80 and supply 60, so
  // inflow equals outflow.
  if (std::fabs(supply + transfer - exhaust) > 0) {
    const bool typedSupply = HasTypedVsu(), typedExhaust = HasTypedVex();
    if (typedSupply && !typedExhaust)
      exhaust = std::max(supply + transfer, exhaust);
    else if (!typedSupply && typedExhaust)
      supply = exhaust - transfer;
    else if (!typedSupply && !typedExhaust) {
      exhaust = std::max(exhaust, supply + transfer);
      supply = exhaust - transfer;
    }
  }
  // Stored before the infiltration is repeated, because CalcInfiltration reads the flows back
  // through GetVex and GetVsu.
  CVex = exhaust;
  CVsu = supply;
  CachedVc = transfer;
  if (type == kIVMNWRECIR || CorrectInfiltration()) CalcInfiltration();
  if (!Has(Vinf)) return;
  Vv = std::max(supply + transfer, exhaust) + Vinf;
  // Without a known transfer flow, the exhaust that the supply does not cover is taken from
  // neighbouring rooms: 100 against 70 gives 30, and Vmechinf then comes out as 0.
  if (!hasTransfer) transfer = CachedVc = std::max(exhaust - supply, 0.0);
  // The balance closes with the supply left after the transfer air, not the
  // typed supply: the inflows then match the exhaust.
  Vmechinf = std::max(exhaust - transfer - supply, 0.0);
  const double tsu = type == kIVMNW ? GetTsu() : type == kIVMNWRECUP ? GetTsuRecup() : GetTsuRecir();
  const double tc = GetTc();
  if (!Has(tsu) || !Has(tc)) return;
  if (Vv > 0) Tv = (supply * tsu + tc * transfer + (Vmechinf + Vinf) * te) / Vv;
  // Heat needed to bring transfer and supply air to room temperature; air warmer than the room
  // makes its term negative and lowers the loss.
  const double mixed = transfer * (ti - tc) + supply * (ti - tsu);
  Qv = kAirHeat * ((Vmechinf + Vinf) * (ti - te) + mixed);
  QvForBuildingSum = kAirHeat * ((Vmechinf + Vinf / 2) * (ti - te) + mixed);
}

void TDatRoomVentSystem::BalanceCentral(double ti, double te) {
  const int32_t type = GetCalcVtype();
  const double vex = GetVex(), vsu = GetVsu(), mech = Vmechinf;
  // The transfer air is what closes the room's balance: exhaust 100, outdoor inflow 10 and supply
  // 60 leave 30. A negative remainder means more supply than exhaust, so there is no transfer air
  // to record.
  double transfer = vex;
  if (Has(transfer)) {
    if (Has(mech)) transfer -= mech;
    if (Has(vsu)) transfer -= vsu;
    if (transfer < 0) transfer = kNoValueFloat;
  }
  CachedVc = transfer;
  const double vo = Vinf + Or0(mech);
  Vcor = Vv = Vve = vo;
  // These sums are kept apart from Vv because a flow whose temperature is unknown still counts as
  // flow but must not distort the mean temperature.
  double sumV = vo, sumVT = vo * te;
  Qv = kAirHeat * vo * (ti - te);
  if (Has(vsu) && vsu > 0) {
    Vv += vsu;
    const double eta = GetEtaRecir();
    const bool recirculation = (type == kVMNWRECIR || type == kIVMNWRECIR) && RecirculationEfficiencyUsable(eta);
    // Only the fresh part of recirculated supply counts as outdoor air: 100 m3/h at 60 percent
    // gives 40.
    Vve += recirculation ? vsu * (100 - eta) / 100 : vsu;
    const double tsu = type == kVMNWRECUP ? GetTsuRecup() : type == kVMNWRECIR ? GetTsuRecir() : GetTsu();
    if (Has(tsu)) {
      sumV += vsu;
      sumVT += vsu * tsu;
      Qv += kAirHeat * vsu * (ti - tsu);
      Bvsu = ReductionFactor(ti, tsu, te);
      // Vcor expresses each flow as the outdoor air flow with the same heat loss: 100 m3/h at 16
      // degrees, with ti 20 and te -20, weighs 0.1 and adds 10.
      Vcor += vsu * Bvsu;
    }
  }
  const double vc = GetVc();
  if (Has(vc) && vc > 0) {
    Vv += vc;
    Vve += vc;
    const double tc = GetTc();
    if (Has(tc)) {
      sumV += vc;
      sumVT += vc * tc;
      Qv += kAirHeat * vc * (ti - tc);
      Bvc = ReductionFactor(ti, tc, te);
      Vcor += vc * Bvc;
    }
  }
  Tv = sumV > 0 ? sumVT / sumV : kNoValueFloat;
  const double vmin = GetVmin(), vemin = GetVemin();
  // Shortfall against the required minimum, 8 m3/h when 50 is needed and 42 is there. Differences
  // below 0.1 are treated as met.
  Vva = Has(vmin) && vmin - Vv >= 0.1 ? vmin - Vv : kNoValueFloat;
  Vvea = Has(vemin) && vemin - Vve >= 0.1 ? vemin - Vve : kNoValueFloat;
  // 0.17 is half of 0.34, so this removes half the infiltration's heat: for 20 m3/h and 40 K, 136
  // W.
  QvForBuildingSum = Qv - 0.17 * Vinf * (ti - te);
}

void TDatRoomVentSystem::BalanceOld() {
  Qv = Qvold = kNoValueFloat;
  TDatRoom* room = Room();
  if (!room) return;
  const double v = room->GetV();
  // An empty list gets one default air item, which the room then owns, so this calculation can
  // change the room's contents. Its owner is set before it is asked for flow or temperature.
  if (room->AirItems().Count() == 0) {
    auto item = std::make_unique<TDatVVent_InRoom>();
    item->Owner = room;
    room->AirItems().Add(std::move(item));
  }
  double sum = 0, sumT = 0;
  for (int32_t i = 0; i < room->AirItems().Count(); ++i) {
    const auto* item = ClassCast<TDatVVent_InRoom>(room->AirItems().At(i));
    if (!item) continue;
    const double flow = item->GetFlowForVolume(v), t = item->GetTv();
    // An item lacking either value is left out of both sums, so the mean stays consistent: 30 m3/h
    // at -20 and 10 at 16 give -11 degrees.
    if (!Has(flow) || !Has(t)) continue;
    sum += flow;
    sumT += flow * t;
  }
  if (sum > 0) {
    Vv = sum;
    Tv = sumT / sum;
    const double ti = GetTiH();
    if (Has(ti)) {
      Qvold = kAirHeat * Vv * (ti - Tv);
      Qv = Qvold;
      // In a heated room the gains QhgOld are deducted, but not below zero; Qvold keeps the
      // undiminished loss.
      if (RoomHeated() && Has(QhgOld)) Qv = std::max(Qvold - QhgOld, 0.0);
    }
  } else {
    Vv = Tv = kNoValueFloat;
  }
  QvForBuildingSum = Qv;
}

// ---- inputs ----

void TDatRoomVentSystem::ClearMinimums() {
  // Text and number are cleared together: most getters decide by the formula text, but GetVmin
  // looks at the number in D_Vemin, and a leftover there would still raise the minimum.
  for (auto [text, value] : {std::pair{ftNvmin, &D_Nvmin},
                             {ftVmin, &D_Vmin},
                             {ftVemin, &D_Vemin},
                             {ftVeminShare, &D_VeminShare},
                             {ftVsumin, &D_Vsumin},
                             {ftVexmin, &D_Vexmin},
                             {ftVsu, &D_Vsu},
                             {ftVex, &D_Vex}}) {
    SetFormulaText(text, {});
    *value = kNoValueFloat;
  }
}

void TDatRoomVentSystem::NotifyChanged() {
  // Formulas that depend on this system are recalculated before the base class passes the change
  // on, so that it goes out with the new values. Without a balance record only the base class
  // acts.
  if (TQKDBRecord* record = RoomVentLinks().BalanceRecord) record->RecalculateFormulasOf(this);
  TDatBuildingItemVentSystem::NotifyChanged();
}

void TDatRoomVentSystem::ResetValues() {
  if (TQKDBRecord* record = RoomVentLinks().BalanceRecord) record->ResetValuesOf(this, false, false);
}

// Only what the user typed counts: the balance record's read-only columns
// (efficiencies, temperatures, counts) have values in every room.
bool TDatRoomVentSystem::IsEmpty() const { return TDatBuildingItemVentSystem::IsEmpty(); }

// ---- monthly losses ----

TReducedFlows TDatRoomVentSystem::SplitReducedFlows(double eta, double b, double c, double d, double e,
                                                    double F) const {
  // Percentages: the operating share of the fans, the night share at the
  // reduced flow and the flow's reduction.
  const double betaV = Or0(GetBetaV()), voRed = GetVoRed(), betaVred = Or0(GetBetaVred()),
               etaVRed = Or0(GetEtaVRed());
  // With 80 percent operation, 25 percent of that at reduced flow and a 40 percent reduction, off
  // is 0.2, full is 0.75 and slow is 0.6. A missing operating share counts as 0, meaning the fans
  // are off the whole time.
  const double off = 1 - betaV / 100, full = 1 - betaVred / 100, slow = 1 - etaVRed / 100;
  TReducedFlows r;
  // Missing terms drop out of the sums.
  if (Has(F) && Has(voRed)) r.o = off * (F * voRed / 100);
  if (Has(d)) r.i += off * d;
  if (Has(e)) r.i += full * (betaV * e / 100);
  r.i += betaVred * (betaV * Or0(c) / 100) / 100;
  // Excess exhaust averaged over the month: with the shares above, 100 m3/h gives 60 at full flow
  // plus 12 at reduced flow, 72 in all.
  if (Has(b)) r.x = betaV * b / 100 * full + betaVred * (betaV * b * slow / 100) / 100;
  if (MechanicalType(GetCalcVtype()) && Has(F) && F > 1e-4) {
    // Heat recovery or recirculation reduces only this mechanical part: an exhaust of 100 with
    // those shares and an efficiency of 50 gives 36. The infiltration is not reduced by it.
    const double keep = 1 - Or0(eta) / 100;
    r.m = full * (betaV * F / 100) * keep + keep * (betaVred * (betaV * F * slow / 100) / 100);
  }
  return r;
}

TVentMonthLoss TDatRoomVentSystem::MonthLoss(double ti, double te, bool certificate) const {
  TVentMonthLoss loss;
  const double seconds = ComponentMonth().Seconds;
  if (!Has(ti) || !Has(te) || !Has(seconds)) return loss;
  // Heat per m3/h of flow over the month; seconds / 3600 turns the hourly flow into a volume. The
  // factor turns negative when it is warmer outside than inside.
  const double f = AirDensity(ti) * AirSpecificHeat(ti) * (ti - te) * seconds / 3600;
  const auto times = [f](double flow) { return Has(flow) ? f * flow : 0.0; };
  const int32_t type = GetCalcVtype();
  const double half = Has(Vinf) ? Vinf / 2 : kNoValueFloat;
  if (type == kIVNO) {
    loss.Infiltration = loss.Total = times(certificate ? VinfEcer : half);
  } else if (type == kVN || type == kIVN || type == kVOld) {
    if (certificate) {
      loss.Infiltration = times(VinfEcer);
      loss.Total = times(Vex034Ecer) + loss.Infiltration;
    } else {
      const auto& variant = RoomVentLinks().VventCalcVariant;
      loss.Infiltration = times(half);
      // In variant 2 the total is the Vex034Ecer flow alone, without infiltration; otherwise the
      // larger of half the infiltration and the minimum flow counts, or whichever of them is
      // known.
      if (variant && variant() == 2)
        loss.Total = times(Vex034Ecer);
      else {
        const double vmin = GetVmin();
        loss.Total = times(Has(vmin) && Has(half) ? std::max(half, vmin) : Has(half) ? half : vmin);
      }
    }
  } else {
    const double eta = type == kVMNWRECUP || type == kIVMNWRECUP   ? GetEtaocEo()
                       : type == kVMNWRECIR || type == kIVMNWRECIR ? GetEtaRecirEo()
                                                                    : 0;
    // The four flows after eta are the excess exhaust, then the infiltration at reduced flow, with
    // the fans off and at full flow; the exhaust comes last. The seasonal balance halves the
    // infiltration, the certificate takes its values whole.
    const TReducedFlows r =
        certificate ? SplitReducedFlows(eta, Vmechinf, VinfVRedEcer, VinfVoEcer, VinfEcer, Vex034Ecer)
                    : SplitReducedFlows(eta, Vmechinf, Or0(VinfVRed) / 2, Has(VinfVo) ? VinfVo / 2 : kNoValueFloat,
                                        half, GetVex());
    loss.Mechanical = f * r.m;
    loss.Infiltration = f * r.i;
    loss.Excess = f * r.x;
    loss.Total = f * r.o + loss.Mechanical + loss.Infiltration;
  }
  // When outdoors is warmer than the room the products are negative; a heating loss is then
  // reported as 0, not as a gain.
  for (double* x : {&loss.Total, &loss.Mechanical, &loss.Excess, &loss.Infiltration}) *x = std::max(*x, 0.0);
  return loss;
}

TVentMonthLoss TDatRoomVentSystem::GetQveMonthEo() const {
  return MonthLoss(Room() ? Room()->GetTiEoH() : kNoValueFloat, BuildPartGlobals().MonthTeH, false);
}

TVentMonthLoss TDatRoomVentSystem::GetQveMonthEcerH() const {
  return MonthLoss(Room() ? Room()->GetTiEcerH() : kNoValueFloat, BuildPartGlobals().MonthTeH, true);
}

TVentMonthLoss TDatRoomVentSystem::GetQveMonthEcerC() const {
  TVentMonthLoss loss;
  const double ti = Room() ? Room()->GetTiEcerC() : kNoValueFloat, te = BuildPartGlobals().MonthTeC;
  const double seconds = ComponentMonth().Seconds;
  if (!Has(ti) || !Has(te) || !Has(seconds)) return loss;
  const double f = AirDensity(ti) * AirSpecificHeat(ti) * (ti - te) * seconds / 3600;
  loss.Infiltration = Has(VinfEcer) ? f * VinfEcer : 0;
  // In the cooling season only infiltration and, unless the type is kIVNO, the Ve034Ecer flow
  // count; Mechanical and Excess stay 0.
  loss.Total = loss.Infiltration + (GetCalcVtype() != kIVNO && Has(Ve034Ecer) ? f * Ve034Ecer : 0);
  for (double* x : {&loss.Total, &loss.Infiltration}) *x = std::max(*x, 0.0);
  return loss;
}

// ---- streams ----

void TDatRoomVentSystem::Publish(TPropertyTable& t) {
  using S = TDatRoomVentSystem;
  t.String("DisplaySymbol", &S::GetDisplaySymbol);
  t.String("RoomTypeStr", &S::GetRoomTypeStr);
  t.Float("TiH", &S::GetTiH);
  t.Float("TiC", &S::GetTiC);
  t.Integer("Tight", &S::GetTight);
  t.Float("N50", &S::GetN50);
  t.Integer("D_Tight", &S::GetD_Tight, &S::SetD_Tight);
  t.Float("D_N50", &S::GetD_N50, &S::SetD_N50);
  t.String("D_ForN50", &S::GetD_ForN50, &S::SetD_ForN50);
  t.Integer("VtypeVisible", &S::GetVtypeVisible);
  // Calculated results are published read-only, so they can be shown but not set through the
  // property table. The opening count further down can be written, as ScreeningCoefficient takes
  // it as an input.
  for (TPropInfo info : {ReadOnlyFieldProp<&S::Bvsu>("Bvsu", TPropKind::Float),
                         ReadOnlyFieldProp<&S::Bvc>("Bvc", TPropKind::Float),
                         ReadOnlyFieldProp<&S::EScreening>("EScreening", TPropKind::Float),
                         ReadOnlyFieldProp<&S::EtaWind>("EtaWind", TPropKind::Float),
                         ReadOnlyFieldProp<&S::QvForBuildingSum>("QvForBuildingSum", TPropKind::Float),
                         ReadOnlyFieldProp<&S::QvfhForBuilding>("QvfhForBuilding", TPropKind::Float),
                         ReadOnlyFieldProp<&S::Qvfh>("Qvfh", TPropKind::Float),
                         ReadOnlyFieldProp<&S::QvvfhForBuilding>("QvvfhForBuilding", TPropKind::Float)})
    t.Add(std::move(info));
  t.Add(FieldProp<&S::WindowAndDorCount>("WindowAndDorCount", TPropKind::Integer));
}

void TDatRoomVentSystem::Load(TObjectStream& s) {
  TDatBuildingItemVentSystem::Load(s);
  // Set after the base class has read its part, so D_VRedType ends without a value whatever that
  // step left in it.
  D_VRedType = kNoValueByte;
}

void TDatRoomVentSystem::StoreExt(TObjectStream& s) const {
  TDatBuildingItemVentSystem::StoreExt(s);
  // The order and types of these writes are the stream's layout; whatever reads it must follow the
  // same sequence.
  s.WriteDouble(Bvsu);
  s.WriteDouble(Bvc);
  s.WriteInteger(WindowAndDorCount);
  for (double x : {EScreening, EtaWind, QvfhForBuilding, QvvfhForBuilding}) s.WriteDouble(x);
}

void TDatRoomVentSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // An empty destination gets a new object of this class. One passed in must already be a
  // TDatRoomVentSystem, because the cast below does not check it.
  if (!dest) dest = std::make_unique<TDatRoomVentSystem>();
  TDatBuildingItemVentSystem::GetCopy(dest);
  auto& d = static_cast<TDatRoomVentSystem&>(*dest);
  d.Bvsu = Bvsu;
  d.Bvc = Bvc;
  d.WindowAndDorCount = WindowAndDorCount;
  d.EScreening = EScreening;
  d.EtaWind = EtaWind;
}

void RegisterRoomVentClasses() {
  // Both classes are needed, since a room can hold its ventilation system as well as air items of
  // its own.
  RegisterStreamable(TDatRoomVentSystem::StaticClass());
  RegisterStreamable(TDatVVent_InRoom::StaticClass());
}

}  // namespace hqz
