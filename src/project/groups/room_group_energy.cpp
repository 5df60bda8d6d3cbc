// The monthly energy steps of a room group in the calculation run: its
// rooms' month rows added into its own, its months balanced, its heat
// capacity and transfer coefficients handed on to its zone and the building.
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/heat_gains.h"
#include "project/groups/room_group.h"

namespace hqz {
namespace {

// Each child's row of the month of Own's row, handed to Add with Own's row.
template <class F>
void ForChildRows(TDatRoomGroup& group, TECalcResItem& own, TEnergyKind kind, F add) {
  group.ForEachChildRow(kind, own.MonthId, [&](const TECalcResItem& child) { add(own, child); });
}

TECalcResItem& MonthRow(TCustomDatE& e) { return e.GetECalcRow(BuildPartGlobals().CalcMonth); }

void AddLossesAndSolarGains(TECalcResItem& own, const TECalcResItem& child) { own.AddBalance(child, false); }
void AddConductances(TECalcResItem& own, const TECalcResItem& child) { own.AddHEcer(child); }

// The year of a certificate balance: the children's transfer coefficients
// into the group's year row, the group's heat capacity and year
// coefficients into its zone's and the building's, then the group's time
// constant of the year.
void SumYear(TDatRoomGroup& group, TEnergyKind kind, double TCustomDatBuildPart::*cm) {
  const bool heating = kind == TEnergyKind::Heating;
  TCustomDatE* own = heating ? group.EcerH() : group.EcerC();
  if (!own) return;
  ForChildRows(group, own->YearRow(), kind, AddConductances);
  for (TCustomDatBuildPart* above : {group.ParentZone(), BuildPartGlobals().Building}) {
    auto* part = dynamic_cast<TDatBuildPartWithE*>(above);
    if (!part) continue;
    AddToFloatValue(part->*cm, group.*cm);
    if (TCustomDatE* e = heating ? part->EcerH() : part->EcerC()) e->YearRow().AddHEcer(own->YearRow());
  }
  own->CalcTimeConstant(0);
}

void CalcFractions(TCustomDatE* e) {
  if (!e) return;
  e->CalcMonthFractions();
  e->ApplyMonthFractions();
}

}  // namespace

void TDatRoomGroup::AddRoomsEoRows() {
  if (TCustomDatE* e = Eo()) ForChildRows(*this, MonthRow(*e), TEnergyKind::Seasonal, AddLossesAndSolarGains);
}

void TDatRoomGroup::AddRoomsEcerHRows() {
  if (TCustomDatE* e = EcerH()) ForChildRows(*this, MonthRow(*e), TEnergyKind::Heating, AddLossesAndSolarGains);
}

void TDatRoomGroup::AddRoomsEcerCRows() {
  if (TCustomDatE* e = EcerC()) ForChildRows(*this, MonthRow(*e), TEnergyKind::Cooling, AddLossesAndSolarGains);
}

void TDatRoomGroup::AddRoomsEcerHConductances() { AddChildConductances(TEnergyKind::Heating); }

void TDatRoomGroup::AddRoomsEcerCConductances() { AddChildConductances(TEnergyKind::Cooling); }

void TDatRoomGroup::CalcSeasonalEnergyMonth() {
  AddRoomsEoRows();
  if (TDatEoRoomGroup* eo = EoRoomGroup(); eo && BuildPartEoCalcMode() == kCalcModeGroups) eo->CalcInternalGains();
}

void TDatRoomGroup::CalcHeatingMonth() {
  TCustomDatE* e = EcerH();
  if (!e || !HasHeatedRooms) return;
  AddRoomsEcerHRows();
  e->CalcMonth();
}

void TDatRoomGroup::CalcCoolingMonth() {
  TCustomDatE* e = EcerC();
  if (!e || !HasCooledRooms) return;
  AddRoomsEcerCRows();
  e->CalcMonth();
}

void TDatRoomGroup::CalcMonthFractions(bool heating, bool cooling) {
  if (heating && HasHeatedRooms) CalcFractions(EcerH());
  if (cooling && HasCooledForECerRooms) CalcFractions(EcerC());
}

void TDatRoomGroup::SumHeatingYear() { SumYear(*this, TEnergyKind::Heating, &TCustomDatBuildPart::CMH); }

void TDatRoomGroup::SumCoolingYear() { SumYear(*this, TEnergyKind::Cooling, &TCustomDatBuildPart::CMC); }

void TDatRoomGroup::CalcHeatGains() { HeatGains()->Recalc(); }

}  // namespace hqz
