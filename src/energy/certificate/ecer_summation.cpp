// The recalculation of the certificate objects in the year step: each
// object recalculates under its update lock and adds its sums into its
// certificate parent, rooms into room groups, groups into zones or the
// building, zones into the building.
#include <vector>

#include "core/values/no_value.h"
#include "energy/carriers/carrier_filling.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_owner_part.h"
#include "energy/certificate/part_ecers.h"

namespace hqz {

namespace {

// Holds the update lock and the busy flag until it goes, so that an
// exception leaves the object free to recalculate again.
class TECerBusy {
 public:
  explicit TECerBusy(TCustom0DatECer& ecer) : ecer_(ecer), wasBusy_(ecer.Flags & TCustom0DatECer::kECerBusy) {
    ecer_.BeginUpdate();
    ecer_.Flags |= TCustom0DatECer::kECerBusy;
  }
  ~TECerBusy() {
    if (!wasBusy_) ecer_.Flags &= ~TCustom0DatECer::kECerBusy;
    ecer_.EndUpdate();
  }
  TECerBusy(const TECerBusy&) = delete;
  TECerBusy& operator=(const TECerBusy&) = delete;

 private:
  TCustom0DatECer& ecer_;
  bool wasBusy_;
};

bool AnyHasReport(const TCustom0DatECer& ecer, const TCustom0DatECer& parent) {
  return ecer.GetRootECer()->HasReport() == 1 || parent.HasReport() == 1 || ecer.HasReport() == 1;
}

void AddUsers(int32_t& sum, double users) {
  if (IsNoValueFloat(users)) return;
  AddToIntValue(sum, FloatValueToInt(users));
}

}  // namespace

void TCustom0DatECer::DataChanged() {
  if (IsUpdating()) return;
  const TECerBusy busy(*this);
  TDatObject::DataChanged();
  UpdateIndicators();
}

void TCustom0DatECer::UpdateIndicators() {}

void TCustom0DatECer::AddFrom(const TCustom0DatECer& other) {
  AddToFloatValue(EPWSum, other.EPWSum);
  AddToFloatValue(EPLSum, other.EPLSum);
  AddToFloatValue(Af, other.Af);
}

void TDatRoomECer::UpdateIndicators() {
  L->DataChanged();
  if (auto* group = ClassCast<TDatRoomGroupECer>(GetParentECer())) group->L->AddSystemSums(*L);
}

void TCustomDatECer::UpdateIndicators() {
  TCustom0DatECer* parent = GetParentECer();
  if (parent && AnyHasReport(*this, *parent)) parent->AddFrom(*this);
}

void TCustomDatECer::AddFrom(const TCustom0DatECer& other) {
  TCustom0DatECer::AddFrom(other);
  const auto* o = ClassCast<TCustomDatECer>(&other);
  if (!o) return;
  MergeCarrierSet(*o);
  AddToFloatValue(QN, o->QN);
  AddToFloatValue(QK, o->QK);
  AddToFloatValue(QP, o->QP);
  AddToFloatValue(RequirementSum, o->RequirementSum);
  AddUsers(UsersSum, o->ObjNres());
  H->AddSystemSums(*o->H);
  V->AddSystemSums(*o->V);
  W->AddSystemSums(*o->W);
  L->AddSystemSums(*o->L);
  C->AddSystemSums(*o->C);
}

void TDatRoomGroupECer::UpdateIndicators() {
  TCustom0DatECer* parent = GetParentECer();
  if (parent && !AnyHasReport(*this, *parent)) return;
  // The ventilation heat is priced with the heating's carriers and efficiencies.
  // The copies are new items, so nothing a fixed-tree scope remembered of
  // the old ones survives; and no system inherits from a group's
  // ventilation, for rooms have lighting only.
  V->CopyItemsFrom(*H);
  for (TDatCommonSystem* system : {static_cast<TDatCommonSystem*>(H.get()), static_cast<TDatCommonSystem*>(V.get()),
                                   static_cast<TDatCommonSystem*>(W.get()), static_cast<TDatCommonSystem*>(C.get())})
    system->DataChanged();
  QN = QK = QP = kNoValueFloat;
  for (const TDatCommonSystem* system :
       {static_cast<TDatCommonSystem*>(H.get()), static_cast<TDatCommonSystem*>(V.get()),
        static_cast<TDatCommonSystem*>(W.get()), static_cast<TDatCommonSystem*>(L.get()),
        static_cast<TDatCommonSystem*>(C.get())}) {
    AddToFloatValue(QN, system->GetQN());
    AddToFloatValue(QK, system->GetQK());
    AddToFloatValue(QP, system->GetQP());
  }
  Af = GetFh_use();
  EPWSum = MulValues(Af, GetEPW());
  EPLSum = MulValues(Af, GetEPL());
  RequirementSum = MulValues(Af, GetEPWT2008_Raw_Ah());
  FillCarrierSet();
  if (parent) parent->AddFrom(*this);
}

// The group's own systems, then its rooms' lighting, priced by the
// building's electricity system.
void TCustomDatECer::FillCarrierSet() {
  TCarrierSources sources{.H = H.get(), .W = W.get(), .V = V.get(), .C = C.get(), .E = GetESystem(), .ChildLighting = {}};
  if (OwnerPart) {
    const std::vector<TCustom0DatECer*> children = OwnerPart->ECerChildren();
    sources.ChildLighting.reserve(children.size());
    for (const TCustom0DatECer* child : children)
      if (child && child->L) sources.ChildLighting.push_back(child->L.get());
  }
  hqz::FillCarrierSet(CarrierSet, sources);
}

void TCustomDatECer::MergeCarrierSet(const TCustomDatECer& other) { CarrierSet.Merge(other.CarrierSet); }

}  // namespace hqz
