// The room's effective inputs: what it was given, else what its room type,
// its room group or zone, its floor or the global building data give, else
// a fixed default or a table value; and the small quantities derived from
// them that the components, emitters and ventilation read.
#include <algorithm>
#include <cmath>

#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_values.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {
namespace {

// Heating types and cooling types the tests below name.
constexpr int32_t kHeatingNone = 8;
// Global cooling counts for the certificate in any case, local cooling only while the CalcQCAll
// hook says so; see State.
constexpr int32_t kCoolingNone = 0, kCoolingGlobal = 1, kCoolingLocal = 2;
// Lies just past the five entries GetCmA reads from the table, so this type has no capacity of its
// own there and depends on the value given.
constexpr int32_t kConstrUserGiven = 5;

// Reads a project default through a pointer to the field's member. Without the global data, or
// before the field exists, the answer is no value, and a FirstOf around it simply moves on to its
// next candidate.
double GlobalFloat(TDataFloatField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsFloat() : kNoValueFloat;
}

int32_t GlobalInt(TDataLookUpField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsInteger() : kNoValueInt;
}

// For a switch there is no "no value": without the global data or the field it reads as off.
bool GlobalFlag(TDataBooleanField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field && (global->*field)->GetAsBoolean();
}

// The first of the values that has one.
double FirstOf(std::initializer_list<double> values) {
  // The whole list is worked out before the first value is picked, so a candidate at the end costs
  // its time even when an earlier one wins. The getters below therefore test the room's own value
  // beforehand. With {none, 2.6, 2.7} the answer is 2.6.
  for (double v : values)
    if (Has(v)) return v;
  return kNoValueFloat;
}

int32_t FirstOf(std::initializer_list<int32_t> values) {
  for (int32_t v : values)
    if (Has(v)) return v;
  return kNoValueInt;
}

// Keeps a temperature from lying below the month's outdoor one: 8 in a month of 12 becomes 12,
// while 20 stays 20. If either of them has no value, ti comes back unchanged.
double RaisedToMonthTe(double ti) {
  const double te = BuildPartGlobals().MonthTeH;
  return Has(ti) && Has(te) ? std::max(ti, te) : ti;
}

}  // namespace

// ---- the owners ----

const TCustomDatBuildPart* TDatRoom::GroupOrZone() const {
  // Looks at the direct parent only. A room below anything else has no owner here, and its getters
  // go straight on to the global data.
  const TCustomDatBuildPart* owner = Parent();
  return owner && (owner->IsRoomGroup() || owner->IsZone()) ? owner : nullptr;
}

// A floor that does not offer IRoomFloor is treated like no floor at all, so the callers fall back
// to the project's defaults.
const IRoomFloor* TDatRoom::Floor() const {
  const TCustomDatBuildPart* floor = const_cast<TDatRoom*>(this)->GetFloor();
  return floor ? dynamic_cast<const IRoomFloor*>(floor) : nullptr;
}

// Null for a room directly in a zone, unlike GroupOrZone. Values that only a group can give, such
// as GetQHGAf_H, have none in that case.
TCustomDatBuildPart* TDatRoom::GetParentRoomGroup() const {
  TCustomDatBuildPart* owner = Parent();
  return owner && owner->IsRoomGroup() ? owner : nullptr;
}

// Climbs the whole chain of parents, starting with the room itself, so a zone is found through a
// room group in between.
TCustomDatBuildPart* TDatRoom::FindBuildingZone() const {
  for (TCustomDatBuildPart* part = const_cast<TDatRoom*>(this); part; part = part->GetParentBuildPart())
    if (part->IsZone()) return part;
  return nullptr;
}

bool TDatRoom::FindRoomType() const {
  const auto& exists = RoomModuleHooks().RoomTypeExists;
  return !IsNoValueInt(RoomType) && exists && exists(RoomType);
}

namespace {

// The room type's heating (0) or cooling (1) temperature; Otherwise when the type is not found.
double RoomTypeTemperature(const TDatRoom& room, int32_t value, double otherwise) {
  // Both hooks are needed, one to confirm that the type exists and one to read it. Otherwise
  // covers an unset type, an unknown one and a module that is not connected.
  const auto& read = RoomModuleHooks().RoomTypeValue;
  return room.FindRoomType() && read ? read(room.RoomType, value) : otherwise;
}

}  // namespace

// ---- heated and cooled ----

bool TDatRoom::IsHeatedPart() const { return GetHeatingType() != kHeatingNone; }
bool TDatRoom::IsCooledPart() const { return State().Cooled; }
// Narrower than IsCooledPart: a room with local cooling can be cooled and still stay out of the
// certificate.
bool TDatRoom::IsCooledForEcer() const { return State().CooledForEcer; }

// Settles the three answers in one go, because each rests on the one before: an unheated room
// counts as not cooled whatever its cooling type, and a room not cooled is not cooled for the
// certificate either.
TDatRoom::TRoomState TDatRoom::State() const {
  TRoomState state;
  state.Heated = IsHeatedPart();
  if (!state.Heated || !BuildPartHasCooling()) return state;
  const int32_t type = GetCoolingType();
  state.Cooled = type != kCoolingNone;
  const auto& all = RoomModuleHooks().CalcQCAll;
  state.CooledForEcer = type == kCoolingGlobal || (type == kCoolingLocal && all && all());
  return state;
}

bool TDatRoom::IsResidentialBuilding() const {
  const TDM_CatBuilding* types = DM_CatBuilding();
  return types && types->IsResidentialBuilding(GetBuildingType());
}

// ---- temperatures ----

double TDatRoom::GetTiH() const { return TiHWhen(IsHeatedPart()); }
double TDatRoom::GetTiC() const { return TiCWhen(IsCooledPart()); }

// An unheated room takes the temperature from its heat balance, even if one was typed in. A heated
// room uses its own entry, then that of its room type, and otherwise has none. The caller passes
// heated in, so RollUp need not work it out again.
double TDatRoom::TiHWhen(bool heated) const {
  if (!heated) return BalanceTiH;
  if (!IsBlankFormula(D_ForTiH)) return D_TiH;
  return RoomTypeTemperature(*this, 0, kNoValueFloat);
}

// Follows the same order as TiHWhen, except that a cooled room without any entry gets a fixed
// default where a heated one stays without a value.
double TDatRoom::TiCWhen(bool cooled) const {
  if (!cooled) return BalanceTiC;
  if (!IsBlankFormula(GetD_ForTiC())) return D_TiC;
  return RoomTypeTemperature(*this, 1, kCoolingTiDefault);
}

// An unheated room keeps its balance temperature; a heated one without a
// temperature has none for the month either.
double TDatRoom::GetTiEoH() const {
  const double ti = GetTiH();
  return IsHeatedPart() ? RaisedToMonthTe(ti) : ti;
}

// The set-back lowers only a temperature typed into the room itself: one taken from the room type
// or from the balance comes back as it is. A typed 20 with a reduction of 1.5 gives 18.5, but only
// while SetBackPass is set.
double TDatRoom::GetTiEcerH0() const {
  const double ti = GetTiH();
  if (!IsHeatedPart() || IsBlankFormula(D_ForTiH) || !RoomModuleHooks().SetBackPass || !Has(ti)) return ti;
  return ti - GetHeatingSetBackReduction();
}

// The set-back goes first and the month's outdoor temperature after it, so the lowered value
// cannot end up below the outdoor one.
double TDatRoom::GetTiEcerH() const {
  const double ti = GetTiEcerH0();
  return IsHeatedPart() ? RaisedToMonthTe(ti) : ti;
}

double TDatRoom::GetTiEcerC() const {
  const double ti = GetTiC();
  if (!IsCooledPart() || IsBlankFormula(GetD_ForTiC()) || !RoomModuleHooks().SetBackPass || !Has(ti)) return ti;
  return ti - GetCoolingSetBackReduction();
}

// The room's own result wins; until it has one, its room group answers. A room directly in a zone
// gets none from there.
double TDatRoom::GetTauEcerH() const {
  if (Has(TauEcerH)) return TauEcerH;
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  return group ? group->GetTauEcerH() : kNoValueFloat;
}

double TDatRoom::GetTauEcerC() const {
  if (Has(TauEcerC)) return TauEcerC;
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  return group ? group->GetTauEcerC() : kNoValueFloat;
}

// ---- areas, volumes, heights ----

double TDatRoom::GetF() const { return D_F; }

// Volume and height can each be derived from the other. With no volume entered it is area times
// height: 20 by 2.5 gives 50. GetHs divides only when a volume is entered, so the two do not call
// each other in a circle.
double TDatRoom::GetV() const {
  if (!IsBlankFormula(GetD_ForV())) return D_V;
  const double f = GetF(), hs = GetHs();
  return Has(f) && Has(hs) ? f * hs : kNoValueFloat;
}

double TDatRoom::GetFh() const { return IsHeatedPart() ? GetF() : kNoValueFloat; }
double TDatRoom::GetVh() const { return IsHeatedPart() ? GetV() : kNoValueFloat; }
// Area and volume for cooling follow the certificate's rule, not the plain cooled state.
double TDatRoom::GetFc() const { return IsCooledForEcer() ? GetF() : kNoValueFloat; }
double TDatRoom::GetVc() const { return IsCooledForEcer() ? GetV() : kNoValueFloat; }

TCustomDatBuildPart::TAreas TDatRoom::AreasIn(const TRoomState& state) const {
  const double f = GetF(), v = GetV();
  const double fh = state.Heated ? f : kNoValueFloat, fc = state.CooledForEcer ? f : kNoValueFloat;
  // The usable areas are derived from the reduced ones, so for an unheated or uncooled room the
  // function is handed no value. The list below is filled by position and must keep the order of
  // the members of TAreas.
  const double fh_use = Fh_useOf(fh);
  return {f, fh, fh_use, F_useOf(fh_use), fc, Fc_useOf(fc), v, state.Heated ? v : kNoValueFloat,
          state.CooledForEcer ? v : kNoValueFloat};
}

TCustomDatBuildPart::TRollUp TDatRoom::RollUp() {
  // State and temperatures are found once and shared by the areas and the four temperatures. The
  // plain temperatures are given for any room, the last two only if it is heated or cooled.
  const TRoomState state = State();
  const double tiH = TiHWhen(state.Heated), tiC = TiCWhen(state.Cooled);
  return {AreasIn(state), tiH, tiC, state.Heated ? tiH : kNoValueFloat, state.Cooled ? tiC : kNoValueFloat};
}

double TDatRoom::GetHs() const {
  if (!IsBlankFormula(D_ForHs)) return D_Hs;
  // Without an entered volume the height comes from the floor or the project. With one, it is the
  // volume spread over the area: 50 over 20 gives 2.5. An area below 1e-5 gives no value instead
  // of a division by about zero.
  if (IsBlankFormula(GetD_ForV())) {
    const IRoomFloor* floor = Floor();
    return FirstOf({floor ? floor->FloorHs() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHS)});
  }
  const double f = GetF();
  if (!Has(f) || f < 1e-5 || !Has(D_V)) return kNoValueFloat;
  return D_V / f;
}

double TDatRoom::GetHK() const {
  // An entered room height leads to the storey height by adding 0.3, so 2.5 gives 2.8. If it has
  // no value, the floor and the project's default are asked as usual.
  if (!IsBlankFormula(D_ForHs))
    if (const double hs = GetHs(); Has(hs)) return hs + 0.3;
  const IRoomFloor* floor = Floor();
  return FirstOf({floor ? floor->FloorHk() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHK)});
}

double TDatRoom::GetFloorLevel() const {
  if (!IsBlankFormula(GetD_ForFloorLevel())) return D_FloorLevel;
  // The project's default is read only when the floor gives no level: the
  // geometry pass asks this of every room.
  const IRoomFloor* floor = Floor();
  if (const double level = floor ? floor->FloorLevel() : kNoValueFloat; Has(level)) return level;
  return GlobalFloat(&TDM_DatGlobalHQZ::PF_DefFloorLevel);
}

int32_t TDatRoom::GetStorey() const {
  if (const int32_t own = GetD_Storey(); Has(own)) return own;
  const IRoomFloor* floor = Floor();
  return FirstOf({floor ? floor->FloorStorey() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefStorey)});
}

// For the floor currently being worked on, which need not be the one the room belongs to. Only the
// level typed into the room goes before it.
double TDatRoom::GetFloorLevelOnCurrentFloor() const {
  if (!IsBlankFormula(GetD_ForFloorLevel())) return D_FloorLevel;
  const auto& current = RoomModuleHooks().CurrentFloor;
  const IRoomFloor* floor = current ? current() : nullptr;
  return FirstOf({floor ? floor->FloorLevel() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefFloorLevel)});
}

double TDatRoom::GetHsOnCurrentFloor() const {
  if (!IsBlankFormula(D_ForHs)) return D_Hs;
  // An entered volume fixes the height through the area, so the current floor is not asked then.
  if (!IsBlankFormula(GetD_ForV())) return GetHs();
  const auto& current = RoomModuleHooks().CurrentFloor;
  const IRoomFloor* floor = current ? current() : nullptr;
  // Ends in a fixed 2.7, so the fallback still gives a height when neither floor nor project has
  // one.
  return FirstOf({floor ? floor->FloorHs() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHS), 2.7});
}

double TDatRoom::GetHKOnCurrentFloor() const {
  if (!IsBlankFormula(D_ForHs))
    if (const double hs = GetHs(); Has(hs)) return hs + 0.3;
  const auto& current = RoomModuleHooks().CurrentFloor;
  const IRoomFloor* floor = current ? current() : nullptr;
  // Tries the floor's and the project's storey height, then the project's room height, and last
  // the room height plus 0.3. With none of them set the last candidate is 2.7 + 0.3 = 3.0.
  return FirstOf({floor ? floor->FloorHk() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHK),
                  GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHS), GetHsOnCurrentFloor() + 0.3});
}

// ---- the types, from the room, its group or zone, the global data ----

int32_t TDatRoom::GetUseType() const {
  if (const int32_t own = GetD_UseType(); Has(own)) return own;
  // Without an own use type an unheated room gets 0, and the types of its group and of the project
  // are not passed on to it.
  if (!IsHeatedPart()) return 0;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetUseType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefUseType)});
}

int32_t TDatRoom::GetConstrType() const {
  // The own value first: the owners and the global data are asked only without one.
  if (const int32_t own = GetD_ConstrType(); Has(own)) return own;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetConstrType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefConstrType)});
}

// IsHeatedPart rests on this and only compares with kHeatingNone, so a room for which neither
// room, owner nor project names a type counts as heated.
int32_t TDatRoom::GetHeatingType() const {
  if (const int32_t own = GetD_HeatingType(); Has(own)) return own;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetHeatingType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefHeatingType)});
}

int32_t TDatRoom::GetCoolingType() const {
  if (const int32_t own = GetD_CoolingType(); Has(own)) return own;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetCoolingType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefCoolingType)});
}

int32_t TDatRoom::GetHeatImpairment() const {
  if (const int32_t own = GetD_HeatImpairment(); Has(own)) return own;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf(
      {owner ? owner->GetHeatImpairment() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefHeatImpairment)});
}

// For quantities typed as a formula the text tells whether the room has its own: a blank one hands
// over to the owner, whatever number D_HeatingTime still holds.
double TDatRoom::GetHeatingTime() const {
  if (!IsBlankFormula(GetRoomForHeatingTime())) return D_HeatingTime;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetHeatingTime() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHeatingTime)});
}

double TDatRoom::GetHeatImpairmentdT() const {
  if (!IsBlankFormula(GetRoomForHeatImpairmentdT())) return D_HeatImpairmentdT;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetHeatImpairmentdT() : kNoValueFloat,
                  GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHeatImpairmentdT)});
}

int32_t TDatRoom::GetTight() const {
  if (const int32_t own = D_Tight; Has(own)) return own;
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetTight() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefTight)});
}

double TDatRoom::GetN50() const {
  if (!IsBlankFormula(D_ForN50)) return D_N50;
  // A tightness class set in the room outranks the n50 of its group or zone: the value then comes
  // from the table for building type and class. Only a room without a class of its own inherits
  // the number.
  if (IsNoValueInt(D_Tight)) {
    const TCustomDatBuildPart* owner = GroupOrZone();
    return FirstOf({owner ? owner->GetN50() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefN50)});
  }
  const int32_t buildingType = GetBuildingType();
  return Has(buildingType) ? GetN50Default(buildingType, GetTight()) : kNoValueFloat;
}

double TDatRoom::GetCmA() const {
  if (!IsBlankFormula(GetD_ForCmA())) return D_CmA;
  // A room that keeps the default construction type inherits the capacity along with it. With a
  // type of its own it must not, as the inherited figure would belong to another construction.
  if (IsConstrTypeDefault()) {
    const TCustomDatBuildPart* owner = GroupOrZone();
    return FirstOf({owner ? owner->GetCmA() : kNoValueFloat, GlobalFloat(&TDM_DatGlobalHQZ::PF_DefCM)});
  }
  // The table holds J/(m2 K); the room answers kJ/(m2 K).
  const int32_t type = GetD_ConstrType();
  // Only types 0 to 4 have an entry; any other, kConstrUserGiven among them, gives no value unless
  // a capacity was entered. The division changes the unit: 110000 would be answered as 110.
  return type >= 0 && type < 5 ? kCmATable[static_cast<size_t>(type)] / 1000 : kNoValueFloat;
}

// A room has no building type of its own, so moving it to another group or zone can change its n50
// and its reheat factor.
int32_t TDatRoom::GetBuildingType() const {
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetBuildingType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefBuildingType)});
}

int32_t TDatRoom::GetBuildingWTType() const {
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf(
      {owner ? owner->GetBuildingWTType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefBuildingWTType)});
}

int32_t TDatRoom::GetQregType() const {
  const TCustomDatBuildPart* owner = GroupOrZone();
  return FirstOf({owner ? owner->GetQregType() : kNoValueInt, GlobalInt(&TDM_DatGlobalHQZ::PF_DefQregType)});
}

int32_t TDatRoom::RoomGroupQregType() const {
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  return group ? group->GetQregType() : kNoValueInt;
}

double TDatRoom::GetQHGAf_H() const {
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  return group ? group->GetQHGAf_H() : kNoValueFloat;
}

double TDatRoom::GetQHGAf_C() const {
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  return group ? group->GetQHGAf_C() : kNoValueFloat;
}

// No value, not zero, when the gains are hidden, the room is unheated or nothing was entered.
// GetQHLForShare then leaves the load as it is.
double TDatRoom::GetQhgadd() const {
  const auto& hidden = BuildPartGlobals().QhgaddHidden;
  if ((hidden && hidden()) || !IsHeatedPart() || IsBlankFormula(GetD_ForQhgadd())) return kNoValueFloat;
  return D_Qhgadd;
}

// ---- emitters ----

int32_t TDatRoom::GetRadTVIncF() const {
  if (Has(D_RadTVIncF)) return D_RadTVIncF;
  const TDM_DatCommon* common = DM_DatCommon();
  return common && common->PF_RadTVIncF ? common->PF_RadTVIncF->GetAsInteger() : kNoValueInt;
}

double TDatRoom::GetRadTVIncFProc() const {
  if (!IsBlankFormula(GetD_ForRadTVIncFProc())) return D_RadTVIncFProc;
  const TDM_DatCommon* common = DM_DatCommon();
  return common && common->PF_RadTVIncFProc ? common->PF_RadTVIncFProc->GetAsFloat() : kNoValueFloat;
}

bool TDatRoom::IsRadTVIncF() const {
  // Kind 2 always applies the increase, kind 1 only in a room where GetQRH has a value of
  // practically zero, and other kinds do not apply it.
  const int32_t kind = GetRadTVIncF();
  if (kind == 2) return true;
  if (kind != 1) return false;
  const double qrh = GetQRH();
  return Has(qrh) && qrh <= 0.001;
}

double TDatRoom::GetQHEAddQProc() const {
  if (!GetSelectRad()) return kNoValueFloat;
  if (!IsBlankFormula(GetD_ForQHEAddQProc())) return D_QHEAddQProc;
  const double qhl = GetQHL();
  // Share and output of the additional source are two ways to enter one thing. This method asks
  // GetQHEAddQ only when the output has a text, and that one asks back only when the share has
  // one, so they cannot call each other endlessly. With neither entered both are 0.
  if (!Has(qhl) || qhl <= 0 || IsBlankFormula(GetD_ForQHEAddQ())) return 0;
  const double q = GetQHEAddQ();
  // 300 out of a load of 1200 is 25 %. An output above the load is held at 100 %.
  return Has(q) ? std::min(q * 100 / qhl, 100.0) : kNoValueFloat;
}

double TDatRoom::GetQHEAddQ() const {
  if (!GetSelectRad()) return kNoValueFloat;
  if (!IsBlankFormula(GetD_ForQHEAddQ())) return D_QHEAddQ;
  // The way back from share to output: 25 % of a QHLc of 1200 is 300.
  const double qhlc = GetQHLc();
  if (!Has(qhlc) || qhlc <= 0 || IsBlankFormula(GetD_ForQHEAddQProc())) return 0;
  const double proc = GetQHEAddQProc();
  return Has(proc) ? qhlc * proc / 100 : kNoValueFloat;
}

double TDatRoom::GetQHLc() const {
  // Two steps of refreshing: first the room as a whole, then QHLc, which has an outdated flag of
  // its own. Reading the field directly could give a value left from before a change.
  UpdateIfOutdated();
  if (Flags & kQHLcOutdated) const_cast<TDatRoom*>(this)->CalcQHLc();
  return QHLc;
}

// ---- perimeter and area of the floor on the ground ----

double TDatRoom::GetD_P() const { return IsBlankFormula(GetD_ForP()) ? kNoValueFloat : D_P; }
double TDatRoom::GetD_A() const { return IsBlankFormula(GetD_ForA()) ? kNoValueFloat : D_A; }

namespace {

// The perimeter or area of a room: the given one; else the component
// module's value while the stored one is (about) none, the stored one
// otherwise; the module's value when that leaves none.
double GroundValue(const TDatRoom& room, double& stored, const std::string& text, double other,
                   const std::string& otherText, const std::function<double()>& module) {
  // stored is a reference to the room's own field. It is overwritten only during an update in
  // which the room still needs calculating, so an ordinary read leaves the room unchanged.
  const double moduleValue = module ? module() : kNoValueFloat;
  double result;
  if (!IsBlankFormula(text)) {
    result = stored;
  } else {
    if (stored <= 0.01 && room.IsUpdating() && room.NeedsCalc()) stored = moduleValue;
    // Perimeter and area are meant to belong together. With a stored perimeter of 18 but an area
    // of 0 and no text for either, the module's perimeter is answered instead of the 18. An area
    // the user typed in keeps the stored one.
    result = (stored <= 0.01 || other <= 0.01) && IsBlankFormula(otherText) ? moduleValue : stored;
  }
  if (IsNoValueFloat(result)) result = moduleValue;
  return result;
}

}  // namespace

double TDatRoom::GetP() const {
  auto* self = const_cast<TDatRoom*>(this);
  return GroundValue(*this, self->D_P, GetD_ForP(), D_A, GetD_ForA(), RoomModuleHooks().ModuleP);
}

double TDatRoom::GetA() const {
  auto* self = const_cast<TDatRoom*>(this);
  return GroundValue(*this, self->D_A, GetD_ForA(), D_P, GetD_ForP(), RoomModuleHooks().ModuleA);
}

// ---- gradient, height correction, gains, reheat ----

double TDatRoom::GetTGrad() const {
  static constexpr double kTGrad[] = {0.5, 0.75, 0.75, 0.75, 0.33, 0.33, 0.33, 0.0, 0.0};
  // The array has one entry for each heating type from 0 to 8; a type outside it has no gradient.
  const int32_t type = GetHeatingType();
  return type >= 0 && type < 9 ? kTGrad[type] : 0;
}

double TDatRoom::GetFhcor() const { return FhcorOf(GetHeatingType(), GetHs()); }

double TDatRoom::FhcorOf(int32_t type, double hs) {
  static constexpr double kBelow10[] = {1.15, 1.3, 1.15, 1.21, 1.0, 1.15, 1.0, 1.0, 1.0};
  static constexpr double kFrom10[] = {-1.15, 1.6, 1.3, 1.45, 1.0, -1.15, 1.15, 1.0, 1.0};
  // Rooms up to about 5 m need no correction. Type 1 gets 1.3 at 6 m and 1.6 at 12 m. The limits
  // lie 0.01 above 5 and 10, so that exactly 5 or 10 still falls in the lower range.
  if (!Has(hs) || hs < 5.01 || !Has(type)) return 1;
  if (type < 0 || type > 8) return 1;
  // From 10.01 up, types 0 and 5 answer -1.15. A caller that multiplies by the factor wants
  // GetFhcorAbs, which drops the sign.
  return hs < 10.01 ? kBelow10[type] : kFrom10[type];
}

double TDatRoom::GetFhcorAbs() const { return std::fabs(GetFhcor()); }

double TDatRoom::GetQhgOldPerm3() const {
  const int32_t use = GetUseType();
  if (!Has(use)) return kNoValueFloat;
  // Numbers from 70 up hold tenths: 85 answers 8.5, while 12 answers 12.
  return use < 70 ? use : use / 10.0;
}

double TDatRoom::GetFrh() const {
  // FrhState travels with the result and is cleared first, so it does not keep the finding of an
  // earlier call. Without a set-back the factor is a plain 0; no value means it could not be
  // found.
  FrhState = 0;
  const int32_t impairment = GetHeatImpairment();
  if (impairment == 0 || !Has(impairment)) return 0;
  const bool residential = IsResidentialBuilding();
  // A residential building that is not of heavy construction gets no table value; state 3 tells
  // this case apart from missing inputs, which leave the state at 0.
  if (residential && !IsHeavyConstruction()) {
    FrhState = 3;
    return kNoValueFloat;
  }
  const int32_t constr = GetConstrType();
  const double time = GetHeatingTime(), drop = GetHeatImpairmentdT();
  if (!Has(GetBuildingType()) || !Has(constr) || !Has(time) || !Has(drop)) return kNoValueFloat;
  // A capacity given by the user is turned into a class first, as the table is entered by
  // construction class.
  const int32_t constrClass = constr == kConstrUserGiven ? GetHeatCapacityClass(GetCmA()) : constr;
  double frh = kNoValueFloat;
  FrhState = GetFrhDefault(residential, constrClass, drop, time, frh);
  return frh;
}

// ---- storey position ----

double TDatRoom::GetFloorAboveGround() const {
  const double level = GetFloorLevel(), ground = GlobalFloat(&TDM_DatGlobalHQZ::PF_GroundLevel);
  return Has(level) && Has(ground) ? level - ground : kNoValueFloat;
}

bool TDatRoom::IsInBasement() const {
  if (!BuildPartIsEN12831()) return GetStorey() == 0;
  const double h = GetFloorAboveGround();
  // The small allowance catches rounding: a level of 2.7 with the ground at 3.0 gives
  // -0.2999999999999998, which would otherwise miss the limit of -0.3.
  return Has(h) && h <= -0.3 + 1e-9;
}

bool TDatRoom::IsOnUpperStorey() const {
  if (!BuildPartIsEN12831()) return GetStorey() == 2;
  const double h = GetFloorAboveGround();
  return Has(h) && h >= 1.5 - 1e-9;
}

bool TDatRoom::IsOnGroundFloor() const {
  if (!BuildPartIsEN12831()) return GetStorey() == 1;
  // Under EN 12831 this is what lies between the limits of -0.3 and 1.5 above ground. A room
  // without a level is on none of the three, so they must not be taken as covering every room.
  return Has(GetFloorAboveGround()) && !IsInBasement() && !IsOnUpperStorey();
}

bool TDatRoom::RoomFloorBelowGround() const {
  const double h = GetFloorAboveGround();
  return Has(h) && h < -0.001;
}

double TDatRoom::GetZG() const {
  const double h = GetFloorAboveGround();
  // Turns the height above ground into a depth below it: -1.2 gives 1.2. A floor at or above
  // ground gives 0.01, so the depth stays positive.
  return Has(h) ? std::max(-h, 0.01) : kNoValueFloat;
}

double TDatRoom::GetZGW() const {
  const double level = GetFloorLevel(), water = GlobalFloat(&TDM_DatGlobalHQZ::PF_GroundWaterLevel);
  // Distance down to the ground water: a floor at -1 and water at -3 give 2. Water at or above the
  // floor gives the least value of 0.01.
  return Has(level) && Has(water) ? std::max(level - water, 0.01) : kNoValueFloat;
}

// ---- set-back reductions ----

double TDatRoom::GetHeatingSetBackReduction() const {
  // Worked out on first use and kept in the room. A change of schedule or of the group's tau shows
  // only after reductionH_ has been set back to no value.
  if (!Has(reductionH_)) reductionH_ = SetBackReduction(true);
  return reductionH_;
}

double TDatRoom::GetCoolingSetBackReduction() const {
  if (!Has(reductionC_)) reductionC_ = SetBackReduction(false);
  return reductionC_;
}

double TDatRoom::SetBackReduction(bool heating) const {
  TCatScheduleItem* schedule = heating ? scheduleH_ : scheduleC_;
  if (!schedule) return 0;
  const auto& ifNoCooling = RoomModuleHooks().CalcScheduleHIfNoCooling;
  const bool season = BuildPartHasCooling() || (heating && ifNoCooling && ifNoCooling());
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  // Takes tau from the room group, even if the room has its own; a room outside a group uses the
  // fixed default.
  const double tau =
      group ? (heating ? group->GetTauEcerH() : group->GetTauEcerC()) : kDefaultTau;
  if (!season || !Has(tau) || tau <= 0 || schedule->GetReductionTimeMin() <= 0) return 0;
  // A large tau leaves no time to cool down, a small one lets the room follow the schedule at
  // once. With reduction times from 8 to 16, a tau of 48 or more gives 0, one below 1.6 the full
  // average, and those between the clamped average.
  if (tau >= 3.0 * schedule->GetReductionTimeMax()) return 0;
  if (tau < 0.2 * schedule->GetReductionTimeMin()) return schedule->GetAverValue();
  return schedule->SetClampAndGetAverage(2.995, 0);
}

// ---- cached heat-load values ----

double TDatRoom::GetQHLForShare() const {
  const double load = GetQHLForShareCalc();
  if (!Has(load)) return kNoValueFloat;
  const double gains = GetQhgadd();
  // The gains are taken off the load before it is shared out, but not below zero: 1000 less 200
  // leaves 800, while 1000 less 1500 leaves 0.
  return std::max(Has(gains) ? load - gains : load, 0.0);
}

// In this and the similar getters the comma makes the update finish before the field is read, so
// the value is a fresh one.
double TDatRoom::GetQTfh() const { return UpdateIfOutdated(), QTfh; }
double TDatRoom::GetQTfhForBuilding() const { return UpdateIfOutdated(), QTfhForBuilding; }
double TDatRoom::GetQForBuilding() const { return UpdateIfOutdated(), QForBuilding; }
double TDatRoom::GetQfhForBuilding() const { return UpdateIfOutdated(), QfhForBuilding; }
double TDatRoom::GetQHLForBuilding() const { return UpdateIfOutdated(), QHLForBuilding; }
// Gathers the room's loads for its group or for the building, which are kept in separate fields.
// The members ending in h receive the same figures, since a single room has just one set to give.
TRoomLoads TDatRoom::Loads(bool forGroup) const {
  TRoomLoads loads;
  if (forGroup) {
    loads.QT = GetQTfh();
    loads.Q = GetQ();
    loads.Qfh = GetQfh();
    loads.QHL = GetQHL();
  } else {
    loads.QT = GetQTfhForBuilding();
    loads.Q = GetQForBuilding();
    loads.Qfh = GetQfhForBuilding();
    loads.QHL = GetQHLForBuilding();
  }
  loads.QTh = loads.QT;
  loads.Qh = loads.Q;
  loads.Qfhh = loads.Qfh;
  return loads;
}

double TDatRoom::Getd1() const { return UpdateIfOutdated(), d1; }
double TDatRoom::Getd2() const { return UpdateIfOutdated(), d2; }
double TDatRoom::GetHTSum() const { return UpdateIfOutdated(), HTSum; }
double TDatRoom::GetHTEoSumNoGround() const { return UpdateIfOutdated(), HTEoSumNoGround; }
double TDatRoom::GetHTEcerSumNoGround() const { return UpdateIfOutdated(), HTEcerSumNoGround; }
double TDatRoom::GetHTEcerSum() const { return UpdateIfOutdated(), HTEcerSum; }

double TDatRoom::GetHTbtr() const {
  const double qt = GetQT(), ti = GetTiH();
  const auto& designTe = RoomModuleHooks().DesignTe;
  const double te = designTe ? designTe() : kNoValueFloat;
  // Temperatures that are practically equal give no value instead of a division by zero. Otherwise
  // a loss of 800 between 20 and -20 makes a coefficient of 20.
  if (!Has(qt) || !Has(ti) || !Has(te) || std::fabs(ti - te) <= 1e-5) return kNoValueFloat;
  return qt / (ti - te);
}

// ---- global thermal-bridge options ----

bool TDatRoom::RoofCutsInsulation() const { return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBRoofCutInsulation); }
// Like the options around it, this one holds for the whole project: it reads no setting of the
// room, its group or its zone.
bool TDatRoom::WallsCutInsulation() const { return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBWallCutInsulation); }
bool TDatRoom::CeilingsCutInsulation() const { return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBFloorCutInsulation); }
bool TDatRoom::ExternalCeilingsCutInsulation() const {
  return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBFloorECutInsulation);
}
bool TDatRoom::GroundFloorsCutGroundWallInsulation() const {
  return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBGFloorGWallCutInsulation);
}
bool TDatRoom::BasementFloorsCutGroundWallInsulation() const {
  return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBPiwFloorGWallCutInsulation);
}
bool TDatRoom::CeilingsCutGroundWallInsulation() const {
  return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBFloorGWallCutInsulation);
}
bool TDatRoom::WallsCutGroundWallInsulation() const {
  return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBWallGWallCutInsulation);
}
bool TDatRoom::CornersCutInsulation() const { return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBEWallCCutInsulation); }
bool TDatRoom::GroundCornersCutInsulation() const {
  return GlobalFlag(&TDM_DatGlobalHQZ::PF_DefTBEWallGCCutInsulation);
}

}  // namespace hqz
