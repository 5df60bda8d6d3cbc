// The air-flow balance of a room group: the supply and exhaust of the
// centrally ventilated rooms are brought to match, the infiltration and the
// excess exhaust drawn in through the envelope are shared among the rooms,
// and the flows the energy certificate uses are derived.
#include <algorithm>
#include <cmath>

#include "core/stream/object_stream.h"
#include "records/fields/field_boolean.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

namespace {

// A missing quantity is marked by a special value rather than by 0, so a flow of 0 still counts as
// given. Arithmetic on a value that fails this test would give a meaningless number.
bool Has(double x) { return !IsNoValueFloat(x); }

bool IsEN12831() {
  // Without the global module the standard counts as EN 12831, so the balance still runs; the
  // infiltration correction below defaults the other way, to off.
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return !global || global->IsEN12831();
}

bool CorrectInfiltration() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->PF_ClacVinfnatEcer && global->PF_ClacVinfnatEcer->GetAsBoolean();
}

// The larger of the given values; none when neither is given.
double MaxOf(double a, double b) {
  // With both missing this returns b, which is itself the no-value marker, so callers can test the
  // result with Has.
  if (!Has(a)) return b;
  if (!Has(b)) return a;
  return std::max(a, b);
}

bool HasSupplyType(int32_t t) {
  // Relies on the three supply types lying next to each other in both ranges, the group's and the
  // individual one.
  return (t >= kVMNW && t <= kVMNWRECIR) || (t >= kIVMNW && t <= kIVMNWRECIR);
}

// The air an exhaust-only room must draw in: what the minimum flow lacks
// against the exhaust, at least the outdoor-air minimum, else what the
// basic air change lacks against the infiltration.
double NeedOf(double vinf, double vmin, double vex, double vemin, double v, double nvmin, double threshold) {
  // The caller has to make sure that vinf, vmin, vex and vemin have values; only v and nvmin are
  // tested here. A room with practically no infiltration draws in nothing.
  if (vinf <= threshold) return 0;
  // With vmin 60, vex 40 and vemin 15 the result is max(20, 15, 0) = 20.
  const double need = std::max({vmin - vex, vemin, 0.0});
  if (need > 0.001) return need;
  if (!Has(v) || !Has(nvmin)) return 0;
  // The air change counts for at most 0.5 per hour: v 50, nvmin 1 and vinf 10 give 50 * 0.5 - 10 =
  // 15.
  return std::max(0.0, v * std::min(nvmin, 0.5) - vinf);
}

// The minimum flow raised by its share of the imbalance.
double Raised(double minimum, double delta, double freeSum) {
  // freeSum is a divisor and has to be above zero. The sign of delta is dropped, so the flow only
  // grows: minimum 30, delta -20 and freeSum 100 give 30 * 1.2 = 36.
  return Has(minimum) ? minimum * (1 + std::fabs(delta) / freeSum) : kNoValueFloat;
}

bool IsRoomSystem(const TDatVentSystem& r) { return r.GetOwnerPart() && r.GetOwnerPart()->VentIsRoom(); }
// The test on the left also proves that the owner part exists, so the second call needs no null
// check of its own.
bool IsHeatedRoom(const TDatVentSystem& r) { return IsRoomSystem(r) && r.GetOwnerPart()->VentIsHeated(); }

}  // namespace

void TDatGroupVentSystem::Clear() {
  TDatVentSystem::Clear();
  // These seven hold the result of the centrally ventilated rooms alone, apart from the totals
  // that later include the other rooms.
  for (double* x : {&VBVinf, &VBVmechinf, &VBVsumin, &VBVexmin, &VBVsu, &VBVex, &VBQv}) *x = kNoValueFloat;
}

// Rebuilds the three lists from the owner. They stay empty without an owner, or when the owner is
// not a room group.
void TDatGroupVentSystem::ClassifyRooms() {
  CentralList.clear();
  OtherList.clear();
  HeatedList.clear();
  IVentOwner* owner = GetOwnerPart();
  if (!owner) return;
  std::vector<TDatVentSystem*> rooms;
  owner->VentChildRoomSystems(rooms);
  if (!owner->VentIsRoomGroup()) return;
  int32_t groupTyped = 0;
  TDatVentSystem* single = nullptr;
  for (TDatVentSystem* r : rooms) {
    // The calculation works on these copies, so the adjustment for a lone room below leaves the
    // chosen type untouched.
    r->CalcVtype0 = r->GetVtype0();
    r->CalcVtype = r->GetVtype();
    (r->HasNoCentralMechVent() ? OtherList : CentralList).push_back(r);
    if (IsHeatedRoom(*r)) HeatedList.push_back(r);
    if (r->GetVtype0() < kIVN) {
      ++groupTyped;
      single = r;
    }
  }
  // One room alone cannot be balanced against others: it runs as its own
  // individual system.
  if (groupTyped == 1 && single->GetVtype0() <= kVMNWRECIR) {
    // Adding kIVN moves a type to its individual counterpart, for example 3 to 8. The two copies
    // are tested separately because they can differ. The room stays in the list it was put in
    // above.
    if (single->CalcVtype0 >= kVN && single->CalcVtype0 <= kVMNWRECIR) single->CalcVtype0 += kIVN;
    if (single->CalcVtype >= kVN && single->CalcVtype <= kVMNWRECIR) single->CalcVtype += kIVN;
  }
}

void TDatGroupVentSystem::Recalc() {
  // Notifications sent during the balance can ask for another one; such a call returns here
  // instead of starting over on half-finished values.
  if (IsUpdating()) return;
  BeginUpdate();
  try {
    Balance();
  } catch (...) {
    // The update state has to end on failure too, or each later Recalc would return at the guard
    // above.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TDatGroupVentSystem::Balance() {
  SetCalcState(false);
  Clear();
  NotifyChanged();
  ResetCalcValues();
  IVentOwner* owner = GetOwnerPart();
  // The sums at the owner are built up room by room below, so without this reset a second run
  // would count each room twice.
  if (owner) owner->VentResetChildSums();
  ClassifyRooms();

  double sumVsu = 0, sumVsuminFree = 0, sumVex = 0, sumVexminFree = 0, sumNeed = 0;
  double sumVvTv = kNoValueFloat, sumVvTvh = kNoValueFloat;
  const bool correct = IsEN12831() && !CentralList.empty() && CorrectInfiltration();
  // For another standard the old results are already cleared and the rooms classified, but no
  // flows are calculated.
  if (!IsEN12831() || !owner) return;

  // First pass: each central room's own flows, its need of drawn-in air
  // and its minimum supply.
  for (TDatVentSystem* r : CentralList) {
    r->Clear();
    r->ResetCalcValues();
    IVentOwner* room = r->GetOwnerPart();
    if (r->IsMechanicalVent() && IsRoomSystem(*r)) owner->VentAddMechanical(*room);
    owner->VentAddChildV(r->GetV());
    // The room's own results were dropped just above, so its infiltration is read only after the
    // room has been recalculated.
    if (room) room->VentRecalcRoom();
    AddToFloatValue(Vinf, r->Vinf);
    AddToFloatValue(VinfEcer, r->VinfEcer);
    // A natural room contributes volume and infiltration only; it has no supply or exhaust to
    // balance.
    if (r->GetCalcVtype() == kVN) continue;
    const double vmin = r->GetVmin(), vemin = r->GetVemin(), vex = r->GetVex();
    if (r->GetVtype() == kVMW && Has(vmin) && Has(vemin) && Has(r->Vinf) && Has(vex)) {
      r->VmechinfNeed = NeedOf(r->Vinf, vmin, vex, vemin, r->GetV(), r->GetNvmin(), 0.0001);
      sumNeed += r->VmechinfNeed;
    } else {
      r->VmechinfNeed = kNoValueFloat;
    }
    if (IsRoomSystem(*r)) {
      double vsumin = kNoValueFloat;
      if (r->NeedsSupply()) {
        vsumin = vmin;
        const double etaRecir = r->GetEtaRecir();
        const int32_t type = r->GetVtype();
        if ((type == kVMNWRECIR || type == kIVMNWRECIR) && Has(etaRecir) && Has(vemin)) {
          const double eta = std::round(etaRecir);
          // Only (100 - eta) percent of recirculated supply is outdoor air, so vemin 30 at 40
          // percent needs 30 * 100 / 60 = 50. The rounded value serves for the range test alone;
          // the limit of 95 keeps the divisor well above zero.
          if (eta >= 0 && eta <= 95) vsumin = std::max(Has(vsumin) ? vsumin : 0.0, vemin * 100 / (100 - etaRecir));
        }
        if (Has(vsumin) && vsumin < 0) vsumin = 0;
      } else {
        vsumin = 0;
      }
      r->CVsumin = vsumin;
    }
    AddToFloatValue(CVsumin, r->GetVsumin());
    AddToFloatValue(CVexmin, r->GetVexmin());
    // A typed flow counts in the full sum but not in the free one, since it is fixed and cannot
    // take up any of the imbalance. The exhaust below follows the same rule.
    if (r->HasTypedVsu()) {
      AddToFloatValue(sumVsu, r->D_Vsu);
    } else {
      AddToFloatValue(sumVsu, r->GetVsumin());
      AddToFloatValue(sumVsuminFree, r->GetVsumin());
    }
    if (r->HasTypedVex()) {
      AddToFloatValue(sumVex, r->D_Vex);
    } else {
      AddToFloatValue(sumVex, r->GetVexmin());
      AddToFloatValue(sumVexminFree, r->GetVexmin());
    }
    AddToFloatValue(CVmin, r->GetVmin());
    AddToFloatValue(CVemin, r->GetVemin());
  }

  // No exhaust minima at all: the outdoor-air minima serve as exhaust minima.
  if (sumVex < 0.01) {
    sumVex = 0;
    for (TDatVentSystem* r : CentralList) {
      r->CVexmin = r->GetVemin();
      AddToFloatValue(sumVex, r->CVexmin);
    }
  }

  // The imbalance between supply and exhaust.
  const bool exhaustOnly = GetVtype() == kVMW;
  // No value means that nothing is shared out and the rooms keep their minimum flows.
  double delta = kNoValueFloat;
  if (exhaustOnly) {
    if (sumVex > 0 && std::fabs(sumVsu - sumVex) >= 0.1) {
      // Need 120 against exhaust 100 gives +20, and the free exhausts are raised. A negative
      // result leaves them at their minima.
      delta = sumNeed - sumVex;
      if (delta > 0 && sumVexminFree <= 0) delta = kNoValueFloat;
    }
  } else if (sumVsu > 0 && sumVex > 0 && std::fabs(sumVsu - sumVex) >= 0.1) {
    // Supply 300 and exhaust 250 give +50, to be added on the exhaust side; a negative delta is
    // added to the supply. The next line drops it when every flow on that side is typed or zero.
    delta = sumVsu - sumVex;
    if ((delta < 0 && sumVsuminFree <= 0) || (delta > 0 && sumVexminFree <= 0)) delta = kNoValueFloat;
  }

  // The imbalance shared among the rooms whose flows are not typed, in
  // proportion to their minimum flows.
  for (TDatVentSystem* r : CentralList) {
    if (r->GetCalcVtype() == kVN) continue;
    const double typedVsu = r->HasTypedVsu() ? r->D_Vsu : kNoValueFloat;
    const double typedVex = r->HasTypedVex() ? r->D_Vex : kNoValueFloat;
    const double vsumin = r->GetVsumin(), vexmin = r->GetVexmin();
    if (r->GetCalcVtype() == kVMW) {
      if (Has(delta) && delta > 0)
        r->CVex = r->HasTypedVex() ? typedVex : Raised(vexmin, delta, sumVexminFree);
      else
        r->CVex = r->HasTypedVex() ? typedVex : vexmin;
    } else if (Has(delta)) {
      if (delta >= 0) {
        r->CVsu = r->HasTypedVsu() ? typedVsu : vsumin;
        // With delta 50 and a free exhaust sum of 250, a minimum of 100 becomes 100 * 1.2 = 120.
        r->CVex = r->HasTypedVex() ? typedVex : Raised(vexmin, delta, sumVexminFree);
      } else {
        r->CVsu = r->HasTypedVsu() ? typedVsu : Raised(vsumin, delta, sumVsuminFree);
        r->CVex = r->HasTypedVex() ? typedVex : vexmin;
      }
    } else {
      r->CVsu = vsumin;
      r->CVex = vexmin;
    }
    AddToFloatValue(CVsu, r->GetVsu());
    AddToFloatValue(CVex, r->GetVex());
  }

  // The group's excess exhaust, drawn in through the envelope.
  const double vsu = GetVsu(), vex = GetVex();
  if (exhaustOnly)
    Vmechinf = vex;
  else if (Has(vsu) && Has(vex))
    Vmechinf = vex > vsu ? vex - vsu : 0;
  // Saved now because the rooms outside the central system add to the group's supply and exhaust
  // further down.
  VBVsu = vsu;
  VBVex = vex;

  // Each room's infiltration with its share of the group's flows.
  if (Has(Vinf) && Vinf > 0.0001) {
    // The first pass has already summed the infiltration; each room is calculated again here, so
    // the totals have to start from zero.
    Vinf = 0;
    VinfEcer = 0;
    const double groupV = GetV();
    for (TDatVentSystem* r : CentralList) {
      const double roomV = r->GetV();
      const bool shared = Has(groupV) && groupV > 0 && Has(roomV);
      // A room of 50 in a group of 200 takes 0.25 of the group's exhaust and supply; without both
      // volumes no share is passed on.
      const double share = shared ? roomV / groupV : kNoValueFloat;
      r->CalcInfiltrationWithFlows(correct, shared && Has(VBVex) ? share * VBVex : kNoValueFloat,
                                   shared && Has(VBVsu) ? share * VBVsu : kNoValueFloat);
      for (auto member : {&TDatVentSystem::Vinf, &TDatVentSystem::VinfVo, &TDatVentSystem::VinfVRed,
                          &TDatVentSystem::VinfEcer, &TDatVentSystem::VinfVoEcer, &TDatVentSystem::VinfVRedEcer})
        AddToFloatValue(this->*member, r->*member);
    }
  }

  // The excess exhaust shared out: by need in an exhaust-only room, else in
  // proportion to the rooms' infiltration (each room's own value was reset
  // by the first pass, so the group's value is the one to share).
  const double groupVex = GetVex();
  for (TDatVentSystem* r : CentralList) {
    if (r->GetCalcVtype() == kVMW) {
      // A need of 20 out of 80 with a group exhaust of 200 gives the room 50.
      r->Vmechinf = Has(r->VmechinfNeed) && Has(groupVex) && sumNeed > 0.0001
                        ? r->VmechinfNeed * groupVex / sumNeed
                        : 0;
    } else {
      r->Vmechinf = Has(Vinf) && Vinf > 0.0001 && Has(Vmechinf) && Has(r->Vinf) ? Vmechinf * r->Vinf / Vinf : 0;
    }
    if (!IsRoomSystem(*r)) continue;
    IVentOwner* room = r->GetOwnerPart();
    // Needs the drawn-in air set just above, and comes before the room's flow, temperature and
    // load are added to the group.
    r->CalcRoomBalance();
    AddToFloatValue(Vv, r->Vv);
    const bool heated = room->VentIsHeated();
    if (heated) {
      room->VentFormLoadTotals();
      AddToFloatValue(Vvh, r->Vv);
      AddToFloatValue(Qvh, r->Qv);
    }
    owner->VentAddChildVhVc(*room);
    if (Has(r->Vv) && Has(r->Tv)) {
      AddToFloatValue(sumVvTv, r->Vv * r->Tv);
      if (heated) AddToFloatValue(sumVvTvh, r->Vv * r->Tv);
    }
    AddToFloatValue(Qv, r->Qv);
    AddToFloatValue(Qvv, r->Qvv);
  }
  VBVinf = Vinf;
  VBVmechinf = Vmechinf;
  VBVsumin = CVsumin;
  VBVexmin = CVexmin;
  VBQv = Qv;

  // The rooms with natural, individual or no ventilation add their own flows.
  for (TDatVentSystem* r : OtherList) {
    IVentOwner* room = r->GetOwnerPart();
    if (r->IsMechanicalVent() && IsRoomSystem(*r)) owner->VentAddMechanical(*room);
    AddToFloatValue(Vv, r->Vv);
    owner->VentAddChildV(r->GetV());
    const bool heated = IsHeatedRoom(*r);
    if (heated) {
      AddToFloatValue(Vvh, r->Vv);
      AddToFloatValue(Qvh, r->Qv);
    }
    if (room) owner->VentAddChildVhVc(*room);
    if (Has(r->Vv) && Has(r->Tv)) {
      AddToFloatValue(sumVvTv, r->Vv * r->Tv);
      if (heated) AddToFloatValue(sumVvTvh, r->Vv * r->Tv);
    }
    AddToFloatValue(Vinf, r->Vinf);
    AddToFloatValue(VinfEcer, r->VinfEcer);
    AddToFloatValue(Vmechinf, r->GetVmechinf());
    AddToFloatValue(CVsumin, r->GetVsumin());
    AddToFloatValue(CVexmin, r->GetVexmin());
    AddToFloatValue(CVsu, r->GetVsu());
    AddToFloatValue(CVex, r->GetVex());
    AddToFloatValue(Qv, r->Qv);
    AddToFloatValue(Qvv, r->Qvv);
  }
  // Mean weighted by flow: 100 at 20 degrees and 50 at 5 degrees give 2250 / 150 = 15.
  Tv = Has(sumVvTv) && Has(Vv) && Vv > 0 ? sumVvTv / Vv : kNoValueFloat;
  Tvh = Has(sumVvTvh) && Has(Vvh) && Vvh > 0 ? sumVvTvh / Vvh : kNoValueFloat;

  // The certificate flows of the heated rooms.
  Vex034Ecer = kNoValueFloat;
  Ve034Ecer = kNoValueFloat;
  double sumNatInf = 0, sumNatExh = 0, sumCentralExh = 0, sumNeedEcer = 0;
  for (TDatVentSystem* r : HeatedList) {
    // This first pass over the heated rooms collects the sums that the second pass needs complete
    // before it can share anything out.
    if (r->CalcVtype0 != kVN) {
      if (r->HasNoCentralMechVentCalc()) {
        r->CVex = kNoValueFloat;
        r->CVsu = kNoValueFloat;
        r->NotifyChanged();
        r->CalcRoomBalance();
      } else {
        AddToFloatValue(sumCentralExh, r->GetVexminEcer());
      }
      continue;
    }
    r->CalcRoomBalance();
    AddToFloatValue(sumNatInf, MaxOf(r->VinfEcer, r->GetVeminEo()));
    AddToFloatValue(sumNatExh, r->GetVexminEcer());
    const double vmin = r->GetVmin(), veminEo = r->GetVeminEo();
    if (Has(vmin) && Has(veminEo)) {
      const double vexminEcer = Has(r->GetVexminEcer()) ? r->GetVexminEcer() : 0;
      r->VmechinfNeedEcer = Has(r->VinfEcer)
                                ? NeedOf(r->VinfEcer, vmin, vexminEcer, veminEo, r->GetV(), r->GetNvmin(), 0.001)
                                : 0;
      sumNeedEcer += r->VmechinfNeedEcer;
    }
  }
  // The larger of natural exhaust and natural infiltration is the air divided among the natural
  // rooms by their need.
  const double most = std::max(sumNatExh, sumNatInf);
  const double etaRecirEo = GetEtaRecirEo();
  for (TDatVentSystem* r : HeatedList) {
    const int32_t calcType = r->GetCalcVtype();
    if (r->CalcVtype0 == kVN) {
      const double vexminEcer = r->GetVexminEcer();
      double exh;
      if (sumNatInf > sumNatExh && sumNatExh > 0)
        exh = Has(vexminEcer) ? vexminEcer * sumNatInf / sumNatExh : kNoValueFloat;
      else
        exh = sumNatExh > 0 ? vexminEcer : r->GetVeminEo();
      // A typed exhaust can only raise the result here, never lower it.
      if (r->HasTypedVex() && Has(r->D_Vex) && (!Has(exh) || r->D_Vex > exh)) exh = r->D_Vex;
      r->Vex034Ecer = exh;
      r->Ve034Ecer =
          Has(r->VmechinfNeedEcer) && sumNeedEcer > 0.0001 ? r->VmechinfNeedEcer * most / sumNeedEcer : 0;
      r->VmechinfNeedEcer = kNoValueFloat;
    } else if (r->CalcVtype0 == kIVN) {
      r->Vex034Ecer = r->HasTypedVex() ? r->D_Vex : MaxOf(r->GetVmin(), r->GetVexminEcer());
      r->Ve034Ecer = r->Vex034Ecer;
    } else if (calcType == kIVNO) {
      r->Vex034Ecer = 0;
      r->Ve034Ecer = 0;
    } else {
      int32_t recirculation;
      if (r->HasNoCentralMechVentCalc()) {
        r->CalcRoomBalance();
        r->Vex034Ecer = r->Ve034Ecer = r->GetVex();
        recirculation = kIVMNWRECIR;
      } else {
        r->Vex034Ecer = sumCentralExh > 0 ? r->GetVex() : MaxOf(r->GetVsu(), r->GetVeminEo());
        r->Ve034Ecer = HasSupplyType(calcType) ? r->GetVsu() : r->GetVmechinf();
        recirculation = kVMNWRECIR;
      }
      if (calcType == recirculation && Has(etaRecirEo) && Has(r->Ve034Ecer))
        r->Ve034Ecer = (100 - etaRecirEo) / 100 * r->Ve034Ecer;
    }
  }
}

void TDatGroupVentSystem::StoreExt(TObjectStream& s) const {
  TDatVentSystem::StoreExt(s);
  // Written after the base class's data and in this fixed order, which whatever reads the stream
  // has to follow.
  for (double x : {VBVinf, VBVmechinf, VBVsumin, VBVexmin, VBVsu, VBVex, VBQv}) s.WriteDouble(x);
}

void TDatGroupVentSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatVentSystem::GetCopy(dest);
  // The cast is unchecked, so a dest passed in by the caller has to be a group system already.
  auto& d = static_cast<TDatGroupVentSystem&>(*dest);
  d.VBVinf = VBVinf, d.VBVmechinf = VBVmechinf, d.VBVsumin = VBVsumin, d.VBVexmin = VBVexmin;
  d.VBVsu = VBVsu, d.VBVex = VBVex, d.VBQv = VBQv;
  // The lists are not copied, as they point to the rooms of this group; the copy builds its own
  // from its own owner part.
  d.ClassifyRooms();
}

}  // namespace hqz
