/*
 * Holds what the certificate objects of all parts share: the way to the parent, the function, the
 * requirement sums and the lighting system. Areas and the parent come from the owner part, and
 * without one the getters give no value or null. GetParentECer is the single step up the tree, on
 * which the inherited function, the parent's lighting system and the search for the root rest.
 * Clear, Load, Store and GetCopy are the base steps that derived classes call before adding their
 * own.
 */
#include "energy/certificate/custom0_ecer.h"

#include "core/stream/object_stream.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/certificate/ecer_owner_part.h"
#include "energy/systems/system_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustom0DatECer, TDatObject)

TCustom0DatECer::TCustom0DatECer(bool storedLightingTotals) : L(std::make_unique<TDatLSystem>(storedLightingTotals)) {
  // The lighting system reaches its certificate object through this pointer, so it must be set
  // wherever L is made; GetCopy does the same.
  L->Owner = this;
}

TDatLSystem* TCustom0DatECer::GetParentLSystem() const {
  const TCustom0DatECer* parent = GetParentECer();
  return parent ? parent->L.get() : nullptr;
}

// The globals may still point to this object as the current one; clearing that keeps the pointer
// from outliving it.
TCustom0DatECer::~TCustom0DatECer() {
  if (ECerGlobals().Current == this) ECerGlobals().Current = nullptr;
}

double TCustom0DatECer::GetFh() const { return OwnerPart ? OwnerPart->ECerFh() : kNoValueFloat; }
double TCustom0DatECer::GetF_use() const { return OwnerPart ? OwnerPart->ECerF_use() : kNoValueFloat; }
double TCustom0DatECer::GetFh_use() const { return OwnerPart ? OwnerPart->ECerFh_use() : kNoValueFloat; }
double TCustom0DatECer::GetFhVmech() const { return OwnerPart ? OwnerPart->ECerFhVmech() : kNoValueFloat; }
double TCustom0DatECer::GetVhVmech() const { return OwnerPart ? OwnerPart->ECerVhVmech() : kNoValueFloat; }
double TCustom0DatECer::GetAfc() const { return OwnerPart ? OwnerPart->ECerFc_use() : kNoValueFloat; }
double TCustom0DatECer::GetObjAfforEP() const { return OwnerPart ? OwnerPart->ECerAfforEP() : kNoValueFloat; }

// Load leaves Af at 0, so there is no value until the sums are added up. With EPWSum 5000 and Af
// 100 the result is 50.
double TCustom0DatECer::GetEPW() const { return Af == 0 ? kNoValueFloat : DivValues(EPWSum, Af); }
double TCustom0DatECer::GetEPL() const { return Af == 0 ? kNoValueFloat : DivValues(EPLSum, Af); }

std::string TCustom0DatECer::GetSymbol() const {
  std::string symbol = OwnerPart ? OwnerPart->ECerSymbol() : std::string();
  return symbol.empty() ? std::string(" ") : symbol;
}

// The parent's function is taken when none is stored here or when blocking is 1, even over a
// stored one. Without a parent the stored function is returned, which may be no value.
int32_t TCustom0DatECer::ObjFunction() const {
  return FunctionMemo.Get([this] {
    const TCustom0DatECer* parent = GetParentECer();
    if (parent && (IsNoValueInt(StoredFunction) || ObjFunctionBlocking() == 1)) return parent->ObjFunction();
    return StoredFunction;
  });
}

// Unlike ObjFunction, a missing stored function stays missing here; only blocking brings in the
// parent's.
int32_t TCustom0DatECer::GetD_ObjFunction() const {
  const TCustom0DatECer* parent = GetParentECer();
  return parent && ObjFunctionBlocking() == 1 ? parent->ObjFunction() : StoredFunction;
}

void TCustom0DatECer::SetD_ObjFunction(int32_t function) {
  if (function == StoredFunction) return;
  StoredFunction = function;
  Changed();
}

// Outside a fixed-tree scope (0) the owner part is asked each time. Inside one the answer is kept
// under both the scope's number and the part, so a new scope or a changed OwnerPart asks again.
TCustom0DatECer* TCustom0DatECer::GetParentECer() const {
  if (!OwnerPart) return nullptr;
  const uint32_t fixed = TECerTreeFixed::Current();
  if (fixed == 0) return OwnerPart->ECerParent();
  if (fixedTree_ != fixed || fixedPart_ != OwnerPart) {
    fixedParent_ = OwnerPart->ECerParent();
    fixedPart_ = OwnerPart;
    fixedTree_ = fixed;
  }
  return fixedParent_;
}

double TCustom0DatECer::GetBuildingAVe() const {
  return buildingAVe_.Get([this] { return OwnerPart ? OwnerPart->ECerBuildingAVe() : kNoValueFloat; });
}

const TCustom0DatECer* TCustom0DatECer::GetRootECer() const {
  const TCustom0DatECer* ecer = this;
  // The parts form a tree of at most four levels; the bound guards a cycle.
  for (int depth = 0; depth < 8; ++depth) {
    const TCustom0DatECer* parent = ecer->GetParentECer();
    if (!parent) break;
    ecer = parent;
  }
  return ecer;
}

// A cleared object has no values, whereas Load sets these sums to 0; neither form is stored by
// this class.
void TCustom0DatECer::Clear() {
  EPWSum = EPLSum = Af = kNoValueFloat;
  L->ClearCalcValues();
}

void TCustom0DatECer::Load(TObjectStream& s) {
  TDatObject::Load(s);
  L->Load(s);
  StoredFunction = s.ReadInteger();
  EPWSum = EPLSum = Af = 0;
}

void TCustom0DatECer::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  L->Store(s);
  s.WriteInteger(StoredFunction);
}

// Without the hook nothing is written.
void TCustom0DatECer::StoreExt(TObjectStream& s) const {
  if (const auto& write = ECerGlobals().WriteResultTexts) write(*this, s);
}

bool TCustom0DatECer::IsEmpty() const { return IsNoValueInt(StoredFunction) && L->IsEmpty(); }

// The copy shares the owner pointers, which are not owned, but gets a lighting system of its own.
// The requirement sums are not copied.
void TCustom0DatECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TCustom0DatECer&>(*dest);
  d.OwnerPart = OwnerPart;
  d.Owner = Owner;
  d.StoredFunction = StoredFunction;
  std::unique_ptr<TStreamableObject> lighting;
  L->GetCopy(lighting);
  d.L.reset(static_cast<TDatLSystem*>(lighting.release()));
  // The copied lighting system must belong to the copy and not to the source object.
  d.L->Owner = &d;
}

// The formulas are evaluated before the lighting system is told, so it is notified with the
// object's values already renewed.
void TCustom0DatECer::NotifyChanged() {
  TDatObject::NotifyChanged();
  if (const auto& evaluate = ECerGlobals().EvaluateFormulas) evaluate(*this);
  L->NotifyChanged();
}

}  // namespace hqz
