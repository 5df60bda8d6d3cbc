// The systems of a certificate object: made with it, owned by it, read and
// written inside its record, and asked for what the certificate shows.
#include <algorithm>

#include "core/stream/object_stream.h"
#include "energy/certificate/custom_ecer.h"
#include "energy/certificate/ecer_owner_part.h"

namespace hqz {

namespace {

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
  to.reset(static_cast<S*>(copy.release()));
  to->Owner = &owner;
}

}  // namespace

TCustomDatECer::TCustomDatECer(bool storedTotals)
    : H(OwnedSystem<TDatHSystem>(*this, storedTotals)),
      V(OwnedSystem<TDatVSystem>(*this, storedTotals)),
      E(OwnedSystem<TDatESystem>(*this, storedTotals)) {
  CarrierSet.Owner = this;
}

TDatESystem* TCustom0DatECer::GetESystem() const {
  const auto* root = dynamic_cast<const TCustomDatECer*>(GetRootECer());
  return root ? root->E.get() : nullptr;
}

TDatESystem* TCustom0DatECer::GetParentESystem() const {
  const auto* parent = dynamic_cast<const TCustomDatECer*>(GetParentECer());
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

double TCustomDatECer::GetQHN() const { return OwnerPart ? OwnerPart->ECerQHN() : kNoValueFloat; }
double TCustomDatECer::GetQCN() const { return OwnerPart ? OwnerPart->ECerQCN() : kNoValueFloat; }
double TCustomDatECer::GetQVHN() const { return OwnerPart ? OwnerPart->ECerQVHN() : kNoValueFloat; }
double TCustomDatECer::GetL_SToolsH() const { return OwnerPart ? OwnerPart->ECerL_SToolsH() : kNoValueFloat; }
double TCustomDatECer::GetL_SToolsC() const { return OwnerPart ? OwnerPart->ECerL_SToolsC() : kNoValueFloat; }

std::string TCustomDatECer::GetObjYearInstBuild() const {
  int32_t first = kNoValueInt, last = kNoValueInt;
  const auto join = [&](int32_t year) {
    if (IsNoValueInt(year)) return;
    first = IsNoValueInt(first) ? year : std::min(first, year);
    last = IsNoValueInt(last) ? year : std::max(last, year);
  };
  if (H->GetInstExist() == 1) join(H->GetInstYearBuild());
  if (V->GetInstExist() == 1 || !IsNoValueInt(V->GetInstYearBuild())) join(V->GetInstYearBuild());
  if (const TDatESystem* e = GetESystem(); e && e->GetInstExist() == 1) join(e->GetInstYearBuild());
  if (IsNoValueInt(first) || IsNoValueInt(last)) return {};
  if (first == last) return std::to_string(first);
  return std::to_string(first) + " - " + std::to_string(last);
}

void TCustomDatECer::NotifyChanged() {
  TCustom0DatECer::NotifyChanged();
  for (TDatCommonSystem* system : {static_cast<TDatCommonSystem*>(H.get()), static_cast<TDatCommonSystem*>(V.get()),
                                   static_cast<TDatCommonSystem*>(E.get())})
    system->NotifyChanged();
}

void TCustomDatECer::LoadSystems(TObjectStream& s) {
  H->Load(s);
  V->Load(s);
  E->Load(s);
}

void TCustomDatECer::StoreSystems(TObjectStream& s) const {
  H->Store(s);
  V->Store(s);
  E->Store(s);
}

void TCustomDatECer::ClearSystems() {
  H->ClearCalcValues();
  V->ClearCalcValues();
}

void TCustomDatECer::CopySystems(TCustomDatECer& d) const {
  CopySystem(*H, d.H, d);
  CopySystem(*V, d.V, d);
  CopySystem(*E, d.E, d);
}

}  // namespace hqz
