// The systems of a certificate object: made with it, owned by it, read and
// written inside its record, and asked for what the certificate shows.
#include <algorithm>
#include <array>

#include "core/stream/object_stream.h"
#include "energy/certificate/custom_ecer.h"
#include "energy/certificate/ecer_owner_part.h"

namespace hqz {

namespace {

constexpr int kVersion470 = 0;

// The constructor of a system takes only the storedTotals flag, so Owner is set right after it,
// before the system is handed out. At that point the owner is itself still under construction, so
// only its address may be used.
template <class S>
std::unique_ptr<S> OwnedSystem(TCustomDatECer& owner, bool storedTotals) {
  auto system = std::make_unique<S>(storedTotals);
  system->Owner = &owner;
  return system;
}

template <class S>
void CopySystem(const S& from, std::unique_ptr<S>& to, TCustomDatECer& owner) {
  std::unique_ptr<TStreamableObject> copy;
  from.GetCopy(copy);
  // Ownership moves from the generic pointer to the typed one, and the system that the target held
  // is destroyed. The cast is unchecked: it relies on GetCopy making an object of the same class
  // S.
  to.reset(static_cast<S*>(copy.release()));
  // The copy has to ask its new object, not the source, for parent systems, areas and demands.
  to->Owner = &owner;
}

}  // namespace

TCustomDatECer::TCustomDatECer(bool storedTotals)
    : TCustom0DatECer(true),
      H(OwnedSystem<TDatHSystem>(*this, storedTotals)),
      W(OwnedSystem<TDatWSystem>(*this, storedTotals)),
      V(OwnedSystem<TDatVSystem>(*this, storedTotals)),
      E(OwnedSystem<TDatESystem>(*this, storedTotals)),
      C(OwnedSystem<TDatCSystem>(*this, storedTotals)) {
  CarrierSet.Owner = this;
}

// Electricity is answered by the root certificate's E, not by this object's own. The result is
// null when the root is not a TCustomDatECer, so callers test it.
TDatESystem* TCustom0DatECer::GetESystem() const {
  return eSystem_.Get([this]() -> TDatESystem* {
    const auto* root = ClassCast<TCustomDatECer>(GetRootECer());
    return root ? root->E.get() : nullptr;
  });
}

// Looks one level up only, unlike GetESystem, which goes to the root.
TDatESystem* TCustom0DatECer::GetParentESystem() const {
  const auto* parent = ClassCast<TCustomDatECer>(GetParentECer());
  return parent ? parent->E.get() : nullptr;
}

TDatHSystem* TCustomDatECer::GetParentHSystem() const {
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->H.get() : nullptr;
}

TDatVSystem* TCustomDatECer::GetParentVSystem() const {
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->V.get() : nullptr;
}

TDatWSystem* TCustomDatECer::GetParentWSystem() const {
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->W.get() : nullptr;
}

TDatCSystem* TCustomDatECer::GetParentCSystem() const {
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->C.get() : nullptr;
}

// This getter and the four below pass the question to the owner part; an object without one
// answers no value.
double TCustomDatECer::GetQHN() const { return OwnerPart ? OwnerPart->ECerQHN() : kNoValueFloat; }
double TCustomDatECer::GetQCN() const { return OwnerPart ? OwnerPart->ECerQCN() : kNoValueFloat; }
double TCustomDatECer::GetQVHN() const { return OwnerPart ? OwnerPart->ECerQVHN() : kNoValueFloat; }
double TCustomDatECer::GetL_SToolsH() const { return OwnerPart ? OwnerPart->ECerL_SToolsH() : kNoValueFloat; }
double TCustomDatECer::GetL_SToolsC() const { return OwnerPart ? OwnerPart->ECerL_SToolsC() : kNoValueFloat; }

// Gathers the smallest and largest year over the systems that count. Years 1995, 2010 and 2003
// give "1995 - 2010"; 2010 alone gives "2010".
std::string TCustomDatECer::GetObjYearInstBuild() const {
  int32_t first = kNoValueInt, last = kNoValueInt;
  const auto join = [&](int32_t year) {
    // A missing year is skipped, as its marker would otherwise enter the minimum or maximum.
    if (IsNoValueInt(year)) return;
    first = IsNoValueInt(first) ? year : std::min(first, year);
    last = IsNoValueInt(last) ? year : std::max(last, year);
  };
  if (H->GetInstExist() == 1) join(H->GetInstYearBuild());
  if (W->GetInstExist() == 1) join(W->GetInstYearBuild());
  // Ventilation also counts when it has a year but is not marked as existing.
  if (V->GetInstExist() == 1 || !IsNoValueInt(V->GetInstYearBuild())) join(V->GetInstYearBuild());
  if (const TDatESystem* e = GetESystem(); e && e->GetInstExist() == 1) join(e->GetInstYearBuild());
  if (C->GetInstExist() == 1) join(C->GetInstYearBuild());
  // Lighting counts only for object functions 2 and 3.
  if (const int32_t function = ObjFunction(); L->GetInstExist() == 1 && (function == 2 || function == 3))
    join(L->GetInstYearBuild());
  if (IsNoValueInt(first) || IsNoValueInt(last)) return {};
  if (first == last) return std::to_string(first);
  return std::to_string(first) + " - " + std::to_string(last);
}

void TCustomDatECer::NotifyChanged() {
  TCustom0DatECer::NotifyChanged();
  for (TDatCommonSystem* system : Systems()) system->NotifyChanged();
}

// StoreSystems writes in this order and LoadSystems reads in the same one, so a change here must
// be matched there. L is not among the five.
std::array<TDatCommonSystem*, 5> TCustomDatECer::Systems() const {
  return {H.get(), W.get(), V.get(), E.get(), C.get()};
}

void TCustomDatECer::AnnounceSystemsCalcData() const {
  using TStep = TDatCommonSystem::TCalcDataStep;
  const std::array<TDatCommonSystem*, 5> systems = Systems();
  // Each step is finished for all five systems and then L before the next step starts.
  for (TStep step : {TStep::Object, TStep::Lists, TStep::Entries}) {
    for (const TDatCommonSystem* system : systems) system->AnnounceOwnCalcData(step);
    L->AnnounceOwnCalcData(step);
  }
}

void TCustomDatECer::LoadSystems(TObjectStream& s) {
  H->Load(s);
  W->Load(s);
  V->Load(s);
  E->Load(s);
  // Files before 4.70 have no cooling system: the object keeps a new one.
  if (s.Version >= kVersion470) C->Load(s);
}

void TCustomDatECer::StoreSystems(TObjectStream& s) const {
  for (const TDatCommonSystem* system : Systems()) system->Store(s);
}

// The calculated values of E are left as they are.
void TCustomDatECer::ClearSystems() {
  for (TDatCommonSystem* system : Systems())
    if (system != E.get()) system->ClearCalcValues();
}

void TCustomDatECer::CopySystems(TCustomDatECer& d) const {
  CopySystem(*H, d.H, d);
  CopySystem(*W, d.W, d);
  CopySystem(*V, d.V, d);
  CopySystem(*E, d.E, d);
  CopySystem(*C, d.C, d);
}

}  // namespace hqz
