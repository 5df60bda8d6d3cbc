// The monthly energy steps of a room group in the calculation run: its
// rooms' month rows added into its own, its months balanced, its heat
// capacity and transfer coefficients handed on to its zone and the building.
#include "project/buildparts/build_part_globals.h"
#include "project/energy/dm_dat_eo.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"

namespace hqz {
namespace {

enum class TObjectKind { Eo, EcerH, EcerC };

// Each child's row of the month of Own's row in the child's object of Kind,
// handed to Add with Own's row. The cooling rows come only from the rooms
// cooled for the certificate when CooledOnly is set.
template <class F>
void ForChildRows(TDatRoomGroup& group, TECalcResItem& own, TObjectKind kind, bool cooledOnly, F add) {
  group.RefreshChildren(false);
  for (const TCustomDatBuildPart* child : group.Children()) {
    const IRoomContribution* room = child->RoomContribution();
    if (!room || (cooledOnly && !room->IsCooledForECer())) continue;
    const TCustomDatE* e = kind == TObjectKind::Eo      ? room->RoomEo()
                           : kind == TObjectKind::EcerH ? room->RoomEcerH()
                                                        : room->RoomEcerC();
    if (e) add(own, e->Row(own.MonthId));
  }
}

TECalcResItem& MonthRow(TCustomDatE& e) { return e.GetECalcRow(BuildPartGlobals().CalcMonth); }

void AddLossesAndSolarGains(TECalcResItem& own, const TECalcResItem& child) { own.AddBalance(child, false); }
void AddConductances(TECalcResItem& own, const TECalcResItem& child) { own.AddHEcer(child); }

// The year of a certificate balance: the children's transfer coefficients
// into the group's year row, the group's heat capacity and year
// coefficients into its zone's and the building's, then the group's time
// constant of the year.
void SumYear(TDatRoomGroup& group, TObjectKind kind, double TCustomDatBuildPart::*cm) {
  const bool heating = kind == TObjectKind::EcerH;
  TCustomDatE* own = heating ? group.EcerH() : group.EcerC();
  if (!own) return;
  ForChildRows(group, own->YearRow(), kind, false, AddConductances);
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
  if (TCustomDatE* e = Eo()) ForChildRows(*this, MonthRow(*e), TObjectKind::Eo, false, AddLossesAndSolarGains);
}

void TDatRoomGroup::AddRoomsEcerHRows() {
  if (TCustomDatE* e = EcerH()) ForChildRows(*this, MonthRow(*e), TObjectKind::EcerH, false, AddLossesAndSolarGains);
}

void TDatRoomGroup::AddRoomsEcerCRows() {
  if (TCustomDatE* e = EcerC()) ForChildRows(*this, MonthRow(*e), TObjectKind::EcerC, true, AddLossesAndSolarGains);
}

void TDatRoomGroup::AddRoomsEcerHConductances() {
  if (TCustomDatE* e = EcerH()) ForChildRows(*this, MonthRow(*e), TObjectKind::EcerH, false, AddConductances);
}

void TDatRoomGroup::AddRoomsEcerCConductances() {
  if (TCustomDatE* e = EcerC()) ForChildRows(*this, MonthRow(*e), TObjectKind::EcerC, false, AddConductances);
}

void TDatRoomGroup::CalcSeasonalEnergyMonth() {
  AddRoomsEoRows();
  const TDM_DatRoomGroup* module = DM_DatRoomGroup();
  const bool perGroup = module && module->EnergyCalcMode && module->EnergyCalcMode() == kCalcModeGroups;
  if (TDatEoRoomGroup* eo = EoRoomGroup(); eo && perGroup) eo->CalcInternalGains();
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

void TDatRoomGroup::SumHeatingYear() { SumYear(*this, TObjectKind::EcerH, &TCustomDatBuildPart::CMH); }

void TDatRoomGroup::SumCoolingYear() { SumYear(*this, TObjectKind::EcerC, &TCustomDatBuildPart::CMC); }

}  // namespace hqz
