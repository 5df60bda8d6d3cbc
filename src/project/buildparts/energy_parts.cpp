/*
 * Rolls the results of rooms and other child parts up into the part that holds them, and carries
 * the seasonal, heating and cooling balance objects that a part owns. Two paths lead upward. In a
 * calculation run, ResetCalc blanks the weights and rows, AddRoom then gathers sums child by
 * child, and PrepareCalc last turns the sums into means and year totals. Outside it, RecalcEnergy
 * rebuilds areas, volumes, counts and mean temperatures from the RollUp of the children, which is
 * brought up to date on demand by the C_ getters. Streams hold the balance objects in a fixed
 * order, with older versions holding fewer of them.
 */
#include "project/buildparts/energy_parts.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/base/core_globals.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/build_part_tree.h"
#include "project/buildparts/energy_objects.h"

namespace hqz {
namespace {

// Lowest stream versions that hold the heating balance (-2) and the cooling balance with the heat
// gains (0). Versions are signed, so the comparisons must stay signed too.
constexpr int kVersion450 = -2, kVersion470 = 0;


// Energy in J per divisor, scaled; no value without energy or without a positive divisor.
double PerUnit(double joules, double divisor, double scale) {
  // Written as !(divisor > 0) so that a NaN divisor is turned away together with zero and negative
  // ones. For example 7.2e9 J over a divisor of 100 with scale 3.6e6 gives 7.2e9 / 3.6e8 = 20.
  if (IsNoValueFloat(joules) || IsNoValueFloat(divisor) || !(divisor > 0)) return kNoValueFloat;
  return joules / (divisor * scale);
}

// The scale is the number of joules in the target unit, so 7.2e6 J with 3.6e6 gives 2 kWh. A
// missing energy is passed on as missing and not divided.
double Scaled(double joules, double scale) { return IsNoValueFloat(joules) ? kNoValueFloat : joules / scale; }

// A quotient formed only for a present sum and a positive divisor.
double Mean(double sum, double divisor) {
  // A weight sum of zero means that nothing entered the sum, so the mean is reported as missing
  // and not as 0 or infinity.
  if (IsNoValueFloat(sum) || IsNoValueFloat(divisor) || !(divisor > 0)) return kNoValueFloat;
  return sum / divisor;
}

// The two overloads let AddWeighted serve both the double members filled by AddRoom and the local
// TNoValueSum accumulators of RecalcEnergy.
inline void AddTo(double& acc, double x) { AddToFloatValue(acc, x); }
inline void AddTo(TNoValueSum& acc, double x) { acc.Add(x); }

// Value x Weight into Sum and Weight into WeightSum, only when both are present.
template <class TAcc>
inline void AddWeighted(TAcc& sum, TAcc& weightSum, double value, double weight) {
  // Value and weight enter together or not at all; otherwise a room without a temperature would
  // still add its volume and pull the mean down. Rooms of 20 degrees with 50 m3 and 24 degrees
  // with 150 m3 give 1000 + 3600 = 4600 over 200, a mean of 23.
  if (IsNoValueFloat(value) || IsNoValueFloat(weight)) return;
  AddTo(sum, value * weight);
  AddTo(weightSum, weight);
}

// A blank count becomes 0 even when the increment is missing, so a call marks the count as known.
// Callers that want a blank to stay blank must test the increment first, as RecalcEnergy does for
// the counts of its children.
void AddCount(int32_t& count, int32_t by) {
  if (IsNoValueInt(count)) count = 0;
  if (!IsNoValueInt(by)) count += by;
}

// Takes the value from row 0, the year. The rows are made on first use, so reading them on an
// object that was not calculated allocates them in their reset state.
double YearValue(const TCustomDatE* e, double TECalcResItem::*member) {
  return e ? e->YearRow().*member : kNoValueFloat;
}

// The owner is set before the object is handed on, so it can be used at once in the constructor
// and as the replacement for a balance that an old stream does not hold.
template <class T>
std::unique_ptr<TCustomDatE> Fresh(TCustomDatBuildPart* owner) {
  auto e = std::make_unique<T>();
  e->SetOwnerPart(owner);
  return e;
}

}  // namespace

HQZ_DEFINE_CLASS(TDatBuildPartWithE, TDatBuildPart)
HQZ_DEFINE_CLASS(TDatBuildPartWithEAndChildren, TDatBuildPartWithE)
HQZ_DEFINE_CLASS(TDatMultyGroupBuildPart, TDatBuildPartWithEAndChildren)
HQZ_DEFINE_CLASS(TFloorEo16Skip, TStreamableObject)
HQZ_DEFINE_CLASS(TFloorBasementEo16Skip, TFloorEo16Skip, .Code = 0x04000262, .Code16 = 610)
HQZ_DEFINE_CLASS(TFloorNoBasementEo16Skip, TFloorEo16Skip, .Code = 0x04000263, .Code16 = 611)

// ---- published properties ----

void TDatBuildPartWithE::Publish(TPropertyTable& t) {
  using E = TDatBuildPartWithE;
  // The braced list deduces a single pair type, so each getter added here must have the same const
  // signature returning double; one of another type has to be registered separately.
  for (auto [name, get] : {std::pair{"Qh_kWh", &E::GetQh_kWh}, std::pair{"Qh_GJ", &E::GetQh_GJ},
                           std::pair{"EA_kWh", &E::GetEA_kWh}, std::pair{"EA_MJ", &E::GetEA_MJ},
                           std::pair{"EV_kWh", &E::GetEV_kWh}, std::pair{"EV_MJ", &E::GetEV_MJ},
                           std::pair{"QhvcerH_GJ", &E::GetQhvcerH_GJ}, std::pair{"QvMechcerH_GJ", &E::GetQvMechcerH_GJ},
                           std::pair{"EAcerH_kWh", &E::GetEAcerH_kWh}, std::pair{"EAcerH_MJ", &E::GetEAcerH_MJ},
                           std::pair{"EVcerH_kWh", &E::GetEVcerH_kWh}, std::pair{"EVcerH_MJ", &E::GetEVcerH_MJ},
                           std::pair{"QhvcerC_GJ", &E::GetQhvcerC_GJ}, std::pair{"QvMechcerC_GJ", &E::GetQvMechcerC_GJ},
                           std::pair{"EAcerC_kWh", &E::GetEAcerC_kWh}, std::pair{"EAcerC_MJ", &E::GetEAcerC_MJ},
                           std::pair{"EVcerC_kWh", &E::GetEVcerC_kWh}, std::pair{"EVcerC_MJ", &E::GetEVcerC_MJ}})
    t.Float(name, get);
  t.Add(FieldProp<&E::BuildingZoneNo>("BuildingZoneNo", TPropKind::Integer));
  t.Add(FieldProp<&E::RoomGroupNo>("RoomGroupNo", TPropKind::Integer));
  t.Add(FieldProp<&E::RoomNo>("RoomNo", TPropKind::Integer));
}

void TDatBuildPartWithEAndChildren::Publish(TPropertyTable& t) {
  using C = TDatBuildPartWithEAndChildren;
  // The sums bring the part up to date first, so their getters are not const.
  auto sum = [&t](const char* name, double (C::*get)()) {
    t.Add({name, TPropKind::Float,
           [get](const TStreamableObject& o) { return TPropValue((const_cast<C&>(static_cast<const C&>(o)).*get)()); },
           nullptr});
  };
  auto count = [&t](const char* name, int32_t (C::*get)()) {
    // The count is widened to 64 bits for the property value. A blank count is not translated: it
    // goes out as the number that marks a missing integer.
    t.Add({name, TPropKind::Integer,
           [get](const TStreamableObject& o) {
             return TPropValue(static_cast<int64_t>((const_cast<C&>(static_cast<const C&>(o)).*get)()));
           },
           nullptr});
  };
  sum("C_F", &C::GetC_F);
  sum("C_Fh", &C::GetC_Fh);
  sum("C_Fh_use", &C::GetC_Fh_use);
  sum("C_F_use", &C::GetC_F_use);
  sum("C_V", &C::GetC_V);
  sum("C_Vh", &C::GetC_Vh);
  sum("C_Fc", &C::GetC_Fc);
  sum("C_Fc_use", &C::GetC_Fc_use);
  sum("C_Vc", &C::GetC_Vc);
  count("C_NFloor", &C::GetC_NFloor);
  count("C_NBuildingZone", &C::GetC_NBuildingZone);
  count("C_NRoomGroup", &C::GetC_NRoomGroup);
  count("C_NRoom", &C::GetC_NRoom);
  t.Float("C_TihmH", &C::GetC_TihmH);
  t.Float("C_TicmC", &C::GetC_TicmC);
  t.Float("C_Tih", &C::GetC_Tih);
  t.Float("C_Tic", &C::GetC_Tic);
  t.Add(FieldProp<&C::HasHeatedRooms>("HasHeatedRooms", TPropKind::Boolean));
  t.Add(FieldProp<&C::HasCooledRooms>("HasCooledRooms", TPropKind::Boolean));
  t.Add(FieldProp<&C::HasCooledForECerRooms>("HasCooledForECerRooms", TPropKind::Boolean));
}

// Month 0 is accepted here and gives the year row, unlike GetECalcRow, which refuses it. An index
// outside 0..12 throws, a negative one included, because the cast makes it a huge unsigned number.
const TECalcResItem& RowOf(const TCustomDatE& e, int32_t month) { return e.Row(month); }

// The part keeps ownership of the object returned. The result may be null, so callers test it
// before use.
TCustomDatE* OwnEnergyObject(const TDatBuildPartWithE& part, TEnergyKind kind) {
  switch (kind) {
    case TEnergyKind::Seasonal: return part.Eo();
    case TEnergyKind::Heating: return part.EcerH();
    case TEnergyKind::Cooling: return part.EcerC();
  }
  return nullptr;
}

// Works on the month of the current run, which must be set to 1..12 beforehand, since GetECalcRow
// raises for other values. The children are asked for the same month through the MonthId of the
// part's own row.
void TDatBuildPartWithEAndChildren::AddChildConductances(TEnergyKind kind) {
  TCustomDatE* own = OwnEnergyObject(*this, kind);
  if (!own) return;
  TECalcResItem& row = own->GetECalcRow(BuildPartGlobals().CalcMonth);
  ForEachChildRow(kind, row.MonthId, [&row](const TECalcResItem& child) { row.AddHEcer(child); });
}

// Decides whether a child takes part in a balance: null means it contributes nothing. A room has
// to be heated for the seasonal and heating kinds and cooled for the certificate for the cooling
// kind. Other children are not filtered, they give whatever object they own.
const TCustomDatE* ChildEnergyObject(const TCustomDatBuildPart& child, TEnergyKind kind) {
  if (const IRoomContribution* room = child.RoomContribution()) {
    switch (kind) {
      case TEnergyKind::Seasonal: return room->IsHeatedRoom() ? room->RoomEo() : nullptr;
      case TEnergyKind::Heating: return room->IsHeatedRoom() ? room->RoomEcerH() : nullptr;
      case TEnergyKind::Cooling: return room->IsCooledForECer() ? room->RoomEcerC() : nullptr;
    }
  }
  const auto* part = dynamic_cast<const TDatBuildPartWithE*>(&child);
  return part ? OwnEnergyObject(*part, kind) : nullptr;
}

// ---- TDatBuildPartWithE ----

TDatBuildPartWithE::TDatBuildPartWithE()
    : eo_(Fresh<TDatEo>(this)), ecerH_(Fresh<TDatEcerH>(this)), ecerC_(Fresh<TDatEcerC>(this)) {}

// Defined here, where the energy classes are complete, because unique_ptr needs the full type to
// delete its object.
TDatBuildPartWithE::~TDatBuildPartWithE() = default;

// Takes ownership and frees the object held before; null is allowed and leaves the part without
// one. The back pointer has to be renewed here, since an object from a stream or a copy does not
// yet point to this part.
void TDatBuildPartWithE::SetEo(std::unique_ptr<TCustomDatE> e) {
  eo_ = std::move(e);
  if (eo_) eo_->SetOwnerPart(this);
}

void TDatBuildPartWithE::SetEcerH(std::unique_ptr<TCustomDatE> e) {
  ecerH_ = std::move(e);
  if (ecerH_) ecerH_->SetOwnerPart(this);
}

void TDatBuildPartWithE::SetEcerC(std::unique_ptr<TCustomDatE> e) {
  ecerC_ = std::move(e);
  if (ecerC_) ecerC_->SetOwnerPart(this);
}

// Adds one child to the running sums. A room contributes its rows, ventilation, temperatures and
// loads; a group, zone or floor contributes only counts and, for a group, the month flags. Nothing
// guards against a repeated child, so each must be passed once between ResetCalc and PrepareCalc.
void TDatBuildPartWithE::AddRoom(TCustomDatBuildPart& child, bool withVent, bool withRows) {
  if (const IRoomContribution* room = child.RoomContribution()) {
    const bool heated = room->IsHeatedRoom();
    const bool coolEcer = room->IsCooledForECer();
    // Rows are merged only where both sides own the object. The cooling rows follow
    // IsCooledForECer, whereas the split of the cooling temperatures further down follows
    // IsCooledRoom; the two tests may differ for one room.
    if (withRows) {
      if (heated && eo_ && room->RoomEo()) eo_->AddFrom(*room->RoomEo());
      if (heated && ecerH_ && room->RoomEcerH()) ecerH_->AddFrom(*room->RoomEcerH());
      if (coolEcer && ecerC_ && room->RoomEcerC()) ecerC_->AddFrom(*room->RoomEcerC());
    }
    const double vex = room->Vex();
    const int32_t type = room->VentType();
    // The flow of each room with a known type enters SumVex, also when its type has no efficiency
    // or the efficiency is missing. The means are therefore diluted by such rooms: flows of 100
    // with an efficiency of 0.8 and 100 with none give 80 / 200 = 0.4.
    if (!IsNoValueInt(type) && !IsNoValueFloat(vex)) {
      AddToFloatValue(SumVex, vex);
      auto weighted = [vex](double& sum, double eta) {
        if (!IsNoValueFloat(eta)) AddToFloatValue(sum, eta * vex);
      };
      // Types 3 and 8 feed two sums and types 4 and 9 the third. A room of another type adds its
      // flow alone.
      if (type == 3 || type == 8) {
        weighted(SumEtaRecupEoVex, room->EtaRecupEo());
        weighted(SumEtaWGEoVex, room->EtaWGEo());
      } else if (type == 4 || type == 9) {
        weighted(SumEtaRecirEoVex, room->EtaRecirEo());
      }
    }
    if (TDatVentSystem* own = GetVentSystem(); withVent && own && child.GetVentSystem())
      own->AddSystem(*child.GetVentSystem());
    const double v = child.GetV();
    // Everything in this block hangs on the volume: a room without one adds neither temperatures
    // nor loads, though it is still counted in RoomNo below.
    if (!IsNoValueFloat(v)) {
      const double tiC = child.GetTiC(), tiH = child.GetTiH();
      if (!IsNoValueFloat(tiC)) {
        AddWeighted(SumVTiC, SumVWeightTiC, tiC, v);
        if (room->IsCooledRoom())
          AddWeighted(SumVTiCCooled, SumVWeightTiCCooled, tiC, v);
        else
          AddWeighted(SumVTiCUncooled, SumVWeightTiCUncooled, tiC, v);
      }
      // The loads are nested under the heating temperature as well, so a room without it is left
      // out of the heat sums altogether.
      if (!IsNoValueFloat(tiH)) {
        AddWeighted(SumVTiH, SumVWeightTiH, tiH, v);
        const bool forGroup = !SumsRoomValuesForBuilding();
        TRoomLoads loads = room->Loads(forGroup);
        // For a group a negative QHL is raised to 0 so that it cannot offset the load of other
        // rooms: values of 500 and -100 sum to 500, where a building sum would give 400. A missing
        // value skips the max and stays missing.
        if (forGroup && !IsNoValueFloat(loads.QHL)) loads.QHL = std::max(loads.QHL, 0.0);
        AddToFloatValue(QT, loads.QT);
        AddToFloatValue(Q, loads.Q);
        AddToFloatValue(Qfh, loads.Qfh);
        AddToFloatValue(QHL, loads.QHL);
        AddToFloatValue(QTl, child.GetQTl());
        AddToFloatValue(Qhgadd, child.GetQhgadd());
        AddToFloatValue(Qhginst, child.GetQhginst());
        AddToFloatValue(ChildFwe, child.GetFwe());
        // A heated room enters both the sums over the whole part above and the separate heated
        // sums here; an unheated one adds only its temperature to the unheated mean. QHLc and
        // QallHE grow from heated rooms alone.
        if (heated) {
          AddWeighted(SumVTiHHeated, SumVWeightTiHHeated, tiH, v);
          AddToFloatValue(QallHE, child.GetQallHE());
          AddToFloatValue(Qhgaddh, child.Qhgaddh);
          AddToFloatValue(Qhginsth, child.Qhginsth);
          AddToFloatValue(QTh, loads.QTh);
          AddToFloatValue(Qh, loads.Qh);
          AddToFloatValue(Qfhh, loads.Qfhh);
          AddToFloatValue(QHLc, child.GetQHLc());
          AddToFloatValue(QTlh, child.QTlh);
          AddToFloatValue(QTho, child.GetQTho());
          AddToIntValue(RadCount, child.RadCount);
          AddToFloatValue(ChildFhBC, child.GetFhBC());
          AddToFloatValue(ChildFhwe, child.GetFhwe());
        } else {
          AddWeighted(SumVTiHUnheated, SumVWeightTiHUnheated, tiH, v);
        }
      }
    }
    // Forms the numerator of a load-weighted percentage that PrepareCalc divides by the part's
    // QHLc. Two heated rooms with loads of 1000 at 10 and 3000 at 20 give 70000 / 4000 = 17.5.
    const double qhlc = child.GetQHLc(), proc = child.GetQHEAddQProc();
    if (!IsNoValueFloat(qhlc) && !IsNoValueFloat(proc)) AddToFloatValue(SumQHLcQHEAddQProc, qhlc * proc);
    AddCount(RoomNo, 1);
    return;
  }
  if (auto* group = dynamic_cast<TDatBuildPartWithE*>(&child); group && child.IsRoomGroup()) {
    // Only the flags are merged, for the year row and the twelve months: a month that counts in
    // one group counts in this part too. The values of the group's rows are not added here, and
    // the seasonal object is left alone.
    if (withRows)
      for (int m = 0; m < TCustomDatE::kRowCount; ++m) {
        if (ecerH_ && group->ecerH_) ecerH_->Row(m).AddToSum |= group->ecerH_->Row(m).AddToSum;
        if (ecerC_ && group->ecerC_) ecerC_->Row(m).AddToSum |= group->ecerC_->Row(m).AddToSum;
      }
    // Counts the group as one, while C_NRoomGroup in RecalcEnergy adds the number of flats of each
    // group.
    AddCount(RoomGroupNo, 1);
  } else if (child.IsZone()) {
    AddCount(BuildingZoneNo, 1);
  } else if (child.IsFloor() && IsBuilding()) {
    // The storeys are the project's: a floor counts once, when it reaches
    // the building, not again in the zone it lies in.
    if (const auto& count = BuildPartGlobals().CountFloor) count();
  }
}

// The flags choose between ventilation and energy rows, but the temperature weights are blanked on
// each call. With blank weights Mean returns no value, so a part that receives no rooms afterwards
// shows no temperature.
void TDatBuildPartWithE::ResetCalc(bool vent, bool energy) {
  if (vent)
    if (TDatVentSystem* system = GetVentSystem()) system->ResetCalcValues();
  if (energy)
    for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
      if (e) e->ResetRows();
  for (double* w : {&SumVWeightTiH, &SumVWeightTiHHeated, &SumVWeightTiHUnheated, &SumVWeightTiC,
                    &SumVWeightTiCCooled, &SumVWeightTiCUncooled})
    *w = kNoValueFloat;
}

// Has to follow the last AddRoom, because the year rows and the means are formed from what has
// been gathered by then. The flags should match those of the reset; the means are formed whatever
// they are.
void TDatBuildPartWithE::PrepareCalc(bool vent, bool energy) {
  if (TDatVentSystem* system = GetVentSystem(); vent && system) system->FinishSums();
  if (energy)
    for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
      if (e) e->SumYear();
  // Each mean over the volumes of the rooms that entered its sum, which a
  // typed volume of the part itself does not change.
  TiH = Mean(SumVTiH, SumVWeightTiH);
  // The heated and unheated means have weights of their own, apart from the mean over both. A
  // heated room of 20 degrees and 100 m3 with an unheated one of 10 degrees and 50 m3 gives TiH
  // 2500 / 150 = 16.7, TihmH 20 and TiumH 10.
  TihmH = Mean(SumVTiHHeated, SumVWeightTiHHeated);
  TiumH = Mean(SumVTiHUnheated, SumVWeightTiHUnheated);
  TiC = Mean(SumVTiC, SumVWeightTiC);
  TicmC = Mean(SumVTiCCooled, SumVWeightTiCCooled);
  TiumC = Mean(SumVTiCUncooled, SumVWeightTiCUncooled);
  // The three efficiencies share SumVex as divisor, so they are shares of the whole counted flow
  // and not of the flow through the units concerned.
  C_EtaRecupEo = Mean(SumEtaRecupEoVex, SumVex);
  C_EtaWGEo = Mean(SumEtaWGEoVex, SumVex);
  C_EtaRecirEo = Mean(SumEtaRecirEoVex, SumVex);
  QHEAddQProc = Mean(SumQHLcQHEAddQProc, QHLc);
}

double TDatBuildPartWithE::GetQh_kWh() const { return Scaled(eo_ ? eo_->Qh_J : kNoValueFloat, 3.6e6); }
double TDatBuildPartWithE::GetQh_GJ() const { return Scaled(eo_ ? eo_->Qh_J : kNoValueFloat, 1e9); }
// Per unit of Fh, and per unit of Vh in the EV getters; a part whose Fh or Vh is missing or zero
// shows no value.
double TDatBuildPartWithE::GetEA_kWh() const { return PerUnit(eo_ ? eo_->Qh_J : kNoValueFloat, GetFh(), 3.6e6); }
double TDatBuildPartWithE::GetEA_MJ() const { return PerUnit(eo_ ? eo_->Qh_J : kNoValueFloat, GetFh(), 1e6); }
double TDatBuildPartWithE::GetEV_kWh() const { return PerUnit(eo_ ? eo_->Qh_J : kNoValueFloat, GetVh(), 3.6e6); }
double TDatBuildPartWithE::GetEV_MJ() const { return PerUnit(eo_ ? eo_->Qh_J : kNoValueFloat, GetVh(), 1e6); }

// Writes eight getters for one certificate balance. They read the corrected totals Qhfcor_J and
// QvMechfcor_J, where the seasonal getters above read the uncorrected Qh_J. The area and volume
// arguments are method names, called at each read: Fh and Vh for heating, Fc and Vc for cooling.
#define HQZ_CER_GETTERS(Kind, obj, area, volume)                                                                   \
  double TDatBuildPartWithE::GetQhvcer##Kind##_kWh() const { return Scaled(obj ? obj->Qhfcor_J : kNoValueFloat, 3.6e6); } \
  double TDatBuildPartWithE::GetQhvcer##Kind##_GJ() const { return Scaled(obj ? obj->Qhfcor_J : kNoValueFloat, 1e9); }    \
  double TDatBuildPartWithE::GetQvMechcer##Kind##_kWh() const {                                                     \
    return Scaled(obj ? obj->QvMechfcor_J : kNoValueFloat, 3.6e6);                                                  \
  }                                                                                                                  \
  double TDatBuildPartWithE::GetQvMechcer##Kind##_GJ() const {                                                      \
    return Scaled(obj ? obj->QvMechfcor_J : kNoValueFloat, 1e9);                                                    \
  }                                                                                                                  \
  double TDatBuildPartWithE::GetEAcer##Kind##_kWh() const {                                                         \
    return PerUnit(obj ? obj->Qhfcor_J : kNoValueFloat, area(), 3.6e6);                                             \
  }                                                                                                                  \
  double TDatBuildPartWithE::GetEAcer##Kind##_MJ() const {                                                          \
    return PerUnit(obj ? obj->Qhfcor_J : kNoValueFloat, area(), 1e6);                                               \
  }                                                                                                                  \
  double TDatBuildPartWithE::GetEVcer##Kind##_kWh() const {                                                         \
    return PerUnit(obj ? obj->Qhfcor_J : kNoValueFloat, volume(), 3.6e6);                                           \
  }                                                                                                                  \
  double TDatBuildPartWithE::GetEVcer##Kind##_MJ() const {                                                          \
    return PerUnit(obj ? obj->Qhfcor_J : kNoValueFloat, volume(), 1e6);                                             \
  }
HQZ_CER_GETTERS(H, ecerH_, GetFh, GetVh)
HQZ_CER_GETTERS(C, ecerC_, GetFc, GetVc)
#undef HQZ_CER_GETTERS

double TDatBuildPartWithE::GetAEcerH() const { return YearValue(ecerH_.get(), &TECalcResItem::a); }
double TDatBuildPartWithE::GetHtEcerH() const { return YearValue(ecerH_.get(), &TECalcResItem::HtEcer); }
double TDatBuildPartWithE::GetHvEcerH() const { return YearValue(ecerH_.get(), &TECalcResItem::HvEcer); }
double TDatBuildPartWithE::GetTauEcerH() const { return YearValue(ecerH_.get(), &TECalcResItem::Tau); }
double TDatBuildPartWithE::GetAEcerC() const { return YearValue(ecerC_.get(), &TECalcResItem::a); }
double TDatBuildPartWithE::GetHtEcerC() const { return YearValue(ecerC_.get(), &TECalcResItem::HtEcer); }
double TDatBuildPartWithE::GetHvEcerC() const { return YearValue(ecerC_.get(), &TECalcResItem::HvEcer); }
double TDatBuildPartWithE::GetTauEcerC() const { return YearValue(ecerC_.get(), &TECalcResItem::Tau); }

// The const_cast is needed because GetECer is not const; the object is only queried. Without a
// certificate object the part counts as not local, which lets CalcL of the parent include it in
// the common season.
bool TDatBuildPartWithE::GetIsLocalHSystem() const {
  const TCustom0DatECer* ecer = const_cast<TDatBuildPartWithE*>(this)->GetECer();
  return ecer && ecer->IsLocalHSystem();
}

bool TDatBuildPartWithE::GetIsLocalCSystem() const {
  const TCustom0DatECer* ecer = const_cast<TDatBuildPartWithE*>(this)->GetECer();
  return ecer && ecer->IsLocalCSystem();
}

// The balance objects keep a calculation state of their own, so the change has to be handed on to
// them as well.
void TDatBuildPartWithE::Recalc() {
  TDatBuildPart::Recalc();
  for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
    if (e) e->SetCalcState(false);
}

void TDatBuildPartWithE::Clear() {
  TDatBuildPart::Clear();
  // The counts go back to no value and not to 0, so that an unknown count can be told from a
  // counted zero. The balance objects are emptied but kept.
  BuildingZoneNo = RoomGroupNo = RoomNo = kNoValueInt;
  for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
    if (e) e->Clear();
}

// The order must match StoreEnergyObjects. A stream of version -1 gives the seasonal and heating
// objects and gets a fresh cooling one; below -2 only the seasonal object is read. Null from the
// stream is treated as damage, so after a successful load the part owns all three.
void TDatBuildPartWithE::LoadEnergyObjects(TObjectStream& s) {
  SetEo(s.GetAs<TCustomDatE>());
  if (!eo_) s.RaiseDamaged();
  SetEcerH(s.Version >= kVersion450 ? s.GetAs<TCustomDatE>() : Fresh<TDatEcerH>(this));
  SetEcerC(s.Version >= kVersion470 ? s.GetAs<TCustomDatE>() : Fresh<TDatEcerC>(this));
  if (!ecerH_ || !ecerC_) s.RaiseDamaged();
}

void TDatBuildPartWithE::StoreEnergyObjects(TObjectStream& s) const {
  for (const TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()}) {
    // Raises instead of skipping, because the reader expects the objects in fixed positions and a
    // gap would shift everything that follows.
    if (!e) RaiseRangeError();
    s.Put(*e);
  }
}

void TDatBuildPartWithE::Load(TObjectStream& s) {
  TDatBuildPart::Load(s);
  // HasEnergy has to give the same answer here as it did in Store, since the stream is read
  // without any mark telling whether the objects follow.
  if (HasEnergy()) LoadEnergyObjects(s);
}

void TDatBuildPartWithE::Store(TObjectStream& s) const {
  TDatBuildPart::Store(s);
  if (HasEnergy()) StoreEnergyObjects(s);
}

void TDatBuildPartWithE::StoreResults(TObjectStream& s) const {
  TDatBuildPart::StoreResults(s);
  // Unlike the project record, the results pass over an object that is null.
  if (HasEnergy())
    for (const TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
      if (e) s.PutExt(*e);
  // The three counts are written for parts without energy too, so their place in the record does
  // not depend on HasEnergy.
  s.WriteInteger(BuildingZoneNo);
  s.WriteInteger(RoomGroupNo);
  s.WriteInteger(RoomNo);
}

// An object that is null counts as empty; a single balance object with content is enough to make
// the part count as filled.
bool TDatBuildPartWithE::IsEmpty() const {
  if (!TDatBuildPart::IsEmpty()) return false;
  for (const TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
    if (e && !e->IsEmpty()) return false;
  return true;
}

void TDatBuildPartWithE::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // ClassType gives the actual class of this part, which the casts in the overriding methods rely
  // on. A destination passed in by the caller must be of that class or derived from it.
  if (!dest) dest = ClassType().CreateInstance();
  TDatBuildPart::GetCopy(dest);
  auto& d = static_cast<TDatBuildPartWithE&>(*dest);
  // Each balance object is copied into one of its own, null giving null. The setters then point
  // the copies to the destination part; assigning them directly would leave them with the wrong
  // owner.
  auto copy = [](const TCustomDatE* e) {
    std::unique_ptr<TStreamableObject> c;
    if (e) e->GetCopy(c);
    return std::unique_ptr<TCustomDatE>(static_cast<TCustomDatE*>(c.release()));
  };
  d.SetEo(copy(eo_.get()));
  d.SetEcerH(copy(ecerH_.get()));
  d.SetEcerC(copy(ecerC_.get()));
}

// ---- TDatBuildPartWithEAndChildren ----

TDatBuildPartWithEAndChildren::TDatBuildPartWithEAndChildren() {
  SetVentSystem(std::make_unique<TDatGroupVentSystem>());
}

// The tree is preferred when there is one; otherwise the children are found through the line
// items, and items that carry no part are dropped. The pointers put in the list are not owned by
// it.
void TDatBuildPartWithEAndChildren::GetChildParts(bool clearFirst, TBuildParts& list) {
  if (clearFirst) list.clear();
  if (TBuildPartTree* tree = Tree()) {
    tree->ChildrenOf(*this, list);
    return;
  }
  TItemRefs items;
  CollectChildren(false, items);
  for (TLinesItem* item : items)
    if (TCustomDatBuildPart* part = OfItem(item)) list.push_back(part);
}

// Sorts by the mean area per flat, with both limits falling in the middle class: 150 m2 in 3 flats
// is 50 each and Medium, in 1 flat it is 150 and Large. Without a positive area or any flats there
// is no class.
TFlatSize TDatBuildPartWithEAndChildren::FlatSize() const {
  const double f = GetF();
  const int32_t flats = FlatsNo();
  if (IsNoValueFloat(f) || !(f > 0) || flats <= 0) return TFlatSize::None;
  const double perFlat = f / flats;
  if (perFlat < 50) return TFlatSize::Small;
  return perFlat <= 100 ? TFlatSize::Medium : TFlatSize::Large;
}

namespace {

// The stored and the calculated count of each of the five counts.
constexpr std::array<std::pair<int32_t TDatEo::*, int32_t TDatEo::*>, 5> kEoCountFields{{
    {&TDatEo::D_Nres, &TDatEo::CalcNres},
    {&TDatEo::D_Nflat50, &TDatEo::CalcNflat50},
    {&TDatEo::D_Nflat50_100, &TDatEo::CalcNflat50_100},
    {&TDatEo::D_Nflat100, &TDatEo::CalcNflat100},
    {&TDatEo::D_NflatChild, &TDatEo::CalcNflatChild},
}};

}  // namespace

// The positions in Values are fixed: 0 residents, 1 to 3 the flats by size, 4 the flats with
// children. AddCounts and kEoCountFields follow the same order, so a change must be made in all
// three places.
void TEoCounts::AddGroup(const TDatBuildPartWithEAndChildren& group) {
  const auto* eo = dynamic_cast<const TDatEo0*>(group.Eo());
  if (!eo) return;
  const int32_t flats = group.FlatsNo();
  AddToIntValue(Values[0], eo->Nres());
  // Flats of unknown size are put with the small ones so that they are not lost from the total. A
  // group of 240 m2 with 3 flats has 80 m2 each and adds 3 to Values[2].
  switch (group.FlatSize()) {
    case TFlatSize::None:
    case TFlatSize::Small: AddToIntValue(Values[1], flats); break;
    case TFlatSize::Medium: AddToIntValue(Values[2], flats); break;
    case TFlatSize::Large: AddToIntValue(Values[3], flats); break;
  }
  // The flag holds for the group as a whole: its flats are all added, on top of their size class,
  // or none of them.
  if (eo->FlatsWithChild() == 1) AddToIntValue(Values[4], flats);
}

// Takes the effective counts, in which an entered number goes before a calculated one, so an entry
// made on a lower part carries through to the sums above it.
void TEoCounts::AddCounts(const TDatEo& eo) {
  const int32_t counts[] = {eo.Nres(), eo.Nflat50(), eo.Nflat50_100(), eo.Nflat100(), eo.NflatChild()};
  for (size_t i = 0; i < Values.size(); ++i) AddToIntValue(Values[i], counts[i]);
}

// Writes only the calculated counts, the entered ones stay as they are. With keepStored an entered
// count stops the new sum: with D_Nflat50 at 4, a blank CalcNflat50 and a sum of 6, CalcNflat50
// ends as 0 and Nflat50 still returns 4. Blank calculated counts become 0 in either case.
void TEoCounts::StoreInto(TDatEo& eo, bool keepStored) const {
  for (size_t i = 0; i < Values.size(); ++i) {
    const auto [stored, calculated] = kEoCountFields[i];
    int32_t& count = eo.*calculated;
    if (!keepStored || IsNoValueInt(eo.*stored)) count = Values[i];
    NoValueIntToZero(count);
  }
}

// Rebuilds the cached list of child pointers, which owns nothing; it has to be renewed after the
// tree changes, before it is walked again.
void TDatBuildPartWithEAndChildren::RefreshChildren(bool resetStamps) {
  GetChildParts(true, children_);
  if (resetStamps)
    for (TCustomDatBuildPart* part : children_) part->SetCalcState(true);
}

// Each getter first brings the part up to date and then lets a typed value win over the sum. The
// member C_X alone is therefore not the effective value, and a caller that reads it directly
// misses the typed one.
#define HQZ_CHILD_SUM(Name, text, sum)     \
  double TDatBuildPartWithEAndChildren::GetC_##Name() { \
    UpdateEIfOutdated();                   \
    return IsAreaTyped(text) ? D_##Name : sum;   \
  }
HQZ_CHILD_SUM(F, kTextF, C_F)
HQZ_CHILD_SUM(Fh, kTextFh, C_Fh)
HQZ_CHILD_SUM(Fh_use, kTextFh_use, C_Fh_use)
HQZ_CHILD_SUM(V, kTextV, C_V)
HQZ_CHILD_SUM(Vh, kTextVh, C_Vh)
HQZ_CHILD_SUM(Fc, kTextFc, C_Fc)
HQZ_CHILD_SUM(Fc_use, kTextFc_use, C_Fc_use)
HQZ_CHILD_SUM(Vc, kTextVc, C_Vc)
#undef HQZ_CHILD_SUM

double TDatBuildPartWithEAndChildren::GetC_F_use() {
  // A typed F_use goes first, then a typed Fh_use, then the sum. RecalcEnergy uses the same rule
  // when it decides whether to store C_F_use, so the two must be changed together.
  UpdateEIfOutdated();
  if (IsAreaTyped(kTextF_use)) return D_F_use;
  if (IsAreaTyped(kTextFh_use)) return D_Fh_use;
  return C_F_use;
}

int32_t TDatBuildPartWithEAndChildren::GetC_NFloor() {
  UpdateEIfOutdated();
  return C_NFloor;
}
int32_t TDatBuildPartWithEAndChildren::GetC_NBuildingZone() {
  UpdateEIfOutdated();
  return C_NBuildingZone;
}
int32_t TDatBuildPartWithEAndChildren::GetC_NRoomGroup() {
  UpdateEIfOutdated();
  return C_NRoomGroup;
}
int32_t TDatBuildPartWithEAndChildren::GetC_NRoom() {
  UpdateEIfOutdated();
  return C_NRoom;
}

// Returns the sum of the children even where Fh is typed, unlike GetC_Fh. This is why RecalcEnergy
// stores C_Fh unconditionally.
double TDatBuildPartWithEAndChildren::GetAfforEP() const {
  const_cast<TDatBuildPartWithEAndChildren*>(this)->UpdateEIfOutdated();
  return C_Fh;
}

TCustomDatBuildPart::TRollUp TDatBuildPartWithEAndChildren::RollUp() {
  // Comes first because the temperatures below are read straight from the members. The areas come
  // from the getters, so a typed value of this part enters the sums of its parent. The braces fill
  // TRollUp by position, so their order must follow its fields.
  UpdateEIfOutdated();
  return {{GetC_F(), GetC_Fh(), GetC_Fh_use(), GetC_F_use(), GetC_Fc(), GetC_Fc_use(), GetC_V(), GetC_Vh(), GetC_Vc()},
          TiH,
          TiC,
          TihmH,
          TicmC};
}

void TDatBuildPartWithEAndChildren::RecalcEnergy() {
  TDatBuildPartWithE::RecalcEnergy();
  // A typed text keeps the part's own value: only the other sums are stored.
  const bool sumF = !IsAreaTyped(kTextF), sumFh_use = !IsAreaTyped(kTextFh_use);
  // F_use is left alone when either its own text or that of Fh_use is typed, as in GetC_F_use.
  const bool sumF_use = !IsAreaTyped(kTextF_use) && sumFh_use, sumV = !IsAreaTyped(kTextV), sumVh = !IsAreaTyped(kTextVh);
  const bool sumFc = !IsAreaTyped(kTextFc), sumFc_use = !IsAreaTyped(kTextFc_use), sumVc = !IsAreaTyped(kTextVc);
  // The sums grow in locals and are stored at the end, so that the calls
  // into the children need not reload them from the part; all are formed,
  // which costs less than asking each time whether it will be stored.
  TNoValueSum f, fh, fh_use, f_use, v, vh, fc, fc_use, vc;
  // The counts start blank, so a part without floors, say, ends with no value and not with 0.
  int32_t nFloor = kNoValueInt, nZone = kNoValueInt, nGroup = kNoValueInt, nRoom = kNoValueInt;
  // The four temperature sums with the volumes that entered each.
  TNoValueSum heatedH, allH, cooledC, allC, heatedHV, allHV, cooledCV, allCV;
  RefreshChildren(false);
  for (TCustomDatBuildPart* part : children_) {
    // One call per child: its values, up to date, before its counts are read.
    const TRollUp r = part->RollUp();
    const TAreas& a = r.Areas;
    f.Add(a.F);
    fh.Add(a.Fh);
    fh_use.Add(a.Fh_use);
    f_use.Add(a.F_use);
    v.Add(a.V);
    vh.Add(a.Vh);
    fc.Add(a.Fc);
    fc_use.Add(a.Fc_use);
    vc.Add(a.Vc);
    // The weight has to fit the temperature: heated means go with the heated volume, cooled ones
    // with the cooled volume, overall ones with the full volume. Children with 20 degrees over 200
    // m3 and 22 over 100 m3 give 6200 / 300 = 20.7.
    AddWeighted(heatedH, heatedHV, r.TiHHeated, a.Vh);
    AddWeighted(allH, allHV, r.TiH, a.V);
    AddWeighted(cooledC, cooledCV, r.TiCCooled, a.Vc);
    AddWeighted(allC, allCV, r.TiC, a.V);
    const TTraits& traits = part->Traits();
    if (traits.Floor) AddCount(nFloor, 1);
    if (traits.Zone) AddCount(nZone, 1);
    if (traits.IsRoom) AddCount(nRoom, 1);
    if (const TDatBuildPartWithEAndChildren* child = traits.WithChildren) {
      // A group adds its flats and not 1. Two groups with 1 and 3 flats in a zone give the zone a
      // C_NRoomGroup of 4, and the building above takes over those 4 together with 1 for the zone
      // itself. The members are read directly because RollUp has just refreshed the child.
      if (child->IsRoomGroup()) AddCount(nGroup, child->FlatsNo());
      for (auto [count, by] : {std::pair{&nFloor, child->C_NFloor}, std::pair{&nZone, child->C_NBuildingZone},
                               std::pair{&nGroup, child->C_NRoomGroup}, std::pair{&nRoom, child->C_NRoom}})
        if (!IsNoValueInt(by)) AddCount(*count, by);
    }
  }
  // Stored even if Fh is typed, for GetAfforEP.
  C_Fh = fh.Value();
  for (auto [forming, member, sum] :
       {std::tuple{sumF, &C_F, f}, std::tuple{sumFh_use, &C_Fh_use, fh_use}, std::tuple{sumF_use, &C_F_use, f_use},
        std::tuple{sumV, &C_V, v}, std::tuple{sumVh, &C_Vh, vh}, std::tuple{sumFc, &C_Fc, fc},
        std::tuple{sumFc_use, &C_Fc_use, fc_use}, std::tuple{sumVc, &C_Vc, vc}})
    if (forming) *member = sum.Value();
  C_NFloor = nFloor;
  C_NBuildingZone = nZone;
  C_NRoomGroup = nGroup;
  C_NRoom = nRoom;
  // These are the same members that PrepareCalc fills from the rooms, so the later of the two
  // calls determines what is read.
  TihmH = Mean(heatedH.Value(), heatedHV.Value());
  TicmC = Mean(cooledC.Value(), cooledCV.Value());
  TiH = Mean(allH.Value(), allHV.Value());
  TiC = Mean(allC.Value(), allCV.Value());
}

void TDatBuildPartWithEAndChildren::ClearCalcValues() {
  TDatBuildPartWithE::ClearCalcValues();
  HasHeatedRooms = HasCooledRooms = HasCooledForECerRooms = false;
  // On the seasonal object this also drops the counted residents and flats, which must then be
  // counted again.
  if (TCustomDatE* e = Eo()) e->ClearCalcValues();
  RefreshChildren(false);
}

void TDatBuildPartWithEAndChildren::StoreResults(TObjectStream& s) const {
  auto* self = const_cast<TDatBuildPartWithEAndChildren*>(this);
  // The flags are copied to the base's fields before the base record is written; the const_cast is
  // there for these two assignments alone.
  self->HasHeatingItems = HasHeatedRooms;
  self->HasCoolingItems = HasCooledRooms;
  TDatBuildPartWithE::StoreResults(s);
  s.WriteBoolean(HasHeatedRooms);
  s.WriteBoolean(HasCooledRooms);
  s.WriteBoolean(HasCooledForECerRooms);
}

void TDatBuildPartWithEAndChildren::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TDatBuildPartWithE::GetCopy(dest);
  auto& d = static_cast<TDatBuildPartWithEAndChildren&>(*dest);
  // The members are copied directly and not through the getters, so the values go over as they
  // stand, without a recalculation and without typed values replacing the sums.
  d.C_F = C_F;
  d.C_Fh = C_Fh;
  d.C_Fh_use = C_Fh_use;
  d.C_F_use = C_F_use;
  d.C_V = C_V;
  d.C_Vh = C_Vh;
  d.C_Fc = C_Fc;
  d.C_Fc_use = C_Fc_use;
  d.C_Vc = C_Vc;
  d.C_NFloor = C_NFloor;
  d.C_NBuildingZone = C_NBuildingZone;
  d.C_NRoomGroup = C_NRoomGroup;
  d.C_NRoom = C_NRoom;
}

// ---- TDatMultyGroupBuildPart ----

TDatMultyGroupBuildPart::TDatMultyGroupBuildPart() : gains_(std::make_unique<TDatHeatGainsContainer>(this)) {
  gains_->SetOwnerPart(this);
}

TDatMultyGroupBuildPart::~TDatMultyGroupBuildPart() = default;

void TDatMultyGroupBuildPart::CalcHeatGains() {
  if (gains_) gains_->Recalc();
}

// Gives the children that share a system one common season length, the largest among them. With L
// of 5000 and 5200 and a local child at 6000, the first two get 5200 and the local one keeps its
// own. GetL_STools prefers a length that was set before, so an earlier result is read back in
// place of L.
void TDatMultyGroupBuildPart::CalcL(bool heating, bool /*cooling*/) {
  // Both passes follow the heating flag, which the run sets whenever it sets the cooling one.
  if (!heating) return;
  auto pass = [this](TCustomDatE* (TDatBuildPartWithE::*object)() const,
                     bool (TCustomDatBuildPart::*local)() const, bool ownLocal, bool& isLocal) {
    double lmax = kNoValueFloat;
    std::vector<TDatBuildPartWithE*> parts;
    for (TCustomDatBuildPart* item : Children()) {
      auto* child = dynamic_cast<TDatBuildPartWithE*>(item);
      // A child without energy, or with a system of its own, neither influences the maximum nor
      // receives it.
      if (!child || (child->*local)()) continue;
      parts.push_back(child);
      if (const TCustomDatE* e = (child->*object)()) {
        const double l = e->GetL_STools();
        if (!IsNoValueFloat(l) && (IsNoValueFloat(lmax) || l > lmax)) lmax = l;
      }
    }
    // The part also counts as local when no child supplied a length, since there is then no common
    // season to hand out.
    isLocal = ownLocal || IsNoValueFloat(lmax);
    if (IsNoValueFloat(lmax)) return;
    for (TDatBuildPartWithE* child : parts)
      if (TCustomDatE* e = (child->*object)()) e->L_SToolsSet = lmax;
  };
  TCustom0DatECer* ecer = GetECer();
  pass(&TDatBuildPartWithE::EcerH, &TCustomDatBuildPart::GetIsLocalHSystem, ecer && ecer->IsLocalHSystem(), isLocalH_);
  pass(&TDatBuildPartWithE::EcerC, &TCustomDatBuildPart::GetIsLocalCSystem, ecer && ecer->IsLocalCSystem(), isLocalC_);
}

void TDatMultyGroupBuildPart::ClearCalcValues() {
  TDatBuildPartWithEAndChildren::ClearCalcValues();
  if (gains_) gains_->ClearCalcValues();
}

void TDatMultyGroupBuildPart::Load(TObjectStream& s) {
  TDatBuildPartWithEAndChildren::Load(s);
  // A new container replaces the one present, so that a stream older than version 0, which holds
  // no gains, leaves them empty instead of keeping earlier ones.
  gains_ = std::make_unique<TDatHeatGainsContainer>();
  gains_->SetOwnerPart(this);
  if (s.Version >= kVersion470) LoadGainsInPart(*gains_, s);
}

void TDatMultyGroupBuildPart::Store(TObjectStream& s) const {
  TDatBuildPartWithEAndChildren::Store(s);
  if (gains_) StoreGainsInPart(*gains_, s);
}

bool TDatMultyGroupBuildPart::IsEmpty() const {
  return TDatBuildPartWithEAndChildren::IsEmpty() && (!gains_ || gains_->IsEmpty());
}

void TDatMultyGroupBuildPart::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TDatBuildPartWithEAndChildren::GetCopy(dest);
  auto& d = static_cast<TDatMultyGroupBuildPart&>(*dest);
  std::unique_ptr<TStreamableObject> copy;
  if (gains_) gains_->GetCopy(copy);
  // Replaces the container that the destination made in its constructor, with null if this part
  // has none. The owner is then set to the destination, as the copy must not refer back to this
  // part.
  d.gains_.reset(static_cast<TDatHeatGainsContainer*>(copy.release()));
  if (d.gains_) d.gains_->SetOwnerPart(&d);
}

// ---- old 16-bit floor energy records ----

void TFloorEo16Skip::Load16(TObjectStream& s) {
  // Reads past the old record without keeping anything, so that the stream stands at the next
  // item. The number, kind and order of the reads are the layout itself: one read too many or too
  // few would misplace everything after it.
  s.ReadSmallInt();
  for (int i = 0; i < 2; ++i) s.ReadStr();
  for (int i = 0; i < 4; ++i) s.ReadReal48();
  for (int i = 0; i < 4; ++i) s.ReadStr8();
}

void TFloorNoBasementEo16Skip::Load16(TObjectStream& s) {
  TFloorEo16Skip::Load16(s);
  // This variant ends with one byte more than the common layout; the basement record has no
  // override and stops at the common part.
  s.ReadByte();
}

void RegisterBuildPartClasses() {
  RegisterBuildPartStandIns();
  // Only the concrete classes are listed, their bases TCustomDatE and TFloorEo16Skip are not
  // registered here.
  for (const TClassRef* cls : {&TDatEo::StaticClass(), &TDatEcerH::StaticClass(), &TDatEcerC::StaticClass(),
                               &TFloorBasementEo16Skip::StaticClass(), &TFloorNoBasementEo16Skip::StaticClass()})
    RegisterStreamable(*cls);
}

}  // namespace hqz
