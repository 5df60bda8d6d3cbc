/*
 * Settles, for zones, room groups and rooms, which building function applies, whether the object
 * may choose it, and which certificate data it needs. The answers are found by climbing the
 * certificate parents: the function comes from the nearest parent, which may itself have taken it
 * from above, while the certificate options also look at the root. The rest loads, copies and
 * writes out the objects, where the order of the values is part of the format.
 */
#include "energy/certificate/part_ecers.h"

#include "core/stream/object_stream.h"
#include "energy/certificate/ecer_owner_part.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatObjectECer, TCustomDatECer)
HQZ_DEFINE_CLASS(TDatBuildingZoneECer, TDatObjectECer)
HQZ_DEFINE_CLASS(TDatRoomGroupECer, TDatObjectECer)
HQZ_DEFINE_CLASS(TDatRoomECer, TCustom0DatECer)

namespace {

// The function that leaves the choice to the objects below; any other function of a parent is
// binding for them.
constexpr int32_t kMixed = 3;

const TCustomDatECer* AsCustom(const TCustom0DatECer* ecer) { return ClassCast<TCustomDatECer>(ecer); }

int32_t MakeECerOf(const TCustom0DatECer* ecer) {
  const TCustomDatECer* custom = AsCustom(ecer);
  return custom ? custom->GetObjMakeECer() : kNoValueInt;
}

}  // namespace

// With a stored function of 1, a parent of function 2 gives 2 and a mixed parent gives 1. The
// parent's ObjFunction may apply this same rule, so a room can receive the building's function
// through its group.
int32_t FunctionBelowParent(const TCustom0DatECer& ecer) {
  if (const TCustom0DatECer* parent = ecer.GetParentECer()) {
    const int32_t function = parent->ObjFunction();
    if (function != kMixed) return function;
  }
  return IsNoValueInt(ecer.StoredFunction) ? 1 : ecer.StoredFunction;
}

int32_t BlockingBelowParent(const TCustom0DatECer& ecer) {
  const TCustom0DatECer* parent = ecer.GetParentECer();
  return parent && parent->ObjFunction() != kMixed ? 1 : kNoValueInt;
}

// ---- objects of zones and groups ----

int32_t TDatObjectECer::ObjFunctionBlocking() const { return BlockingBelowParent(*this); }

void TDatObjectECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The most derived class creates the object; the base GetCopy then finds dest filled and only
  // copies into it. Calling the base first would create an object of the wrong class.
  if (!dest) dest = std::make_unique<TDatObjectECer>();
  TCustomDatECer::GetCopy(dest);
}

// The parent's choice goes first: 0 gives 0 and 3 gives 2, whatever the zone has chosen. Otherwise
// the zone's own 0 or 2 gives 2, and anything else 1.
int32_t TDatBuildingZoneECer::ECerMakingDataNeededOption() const {
  const TCustom0DatECer* parent = GetParentECer();
  if (!parent) return 1;
  const int32_t parentMaking = MakeECerOf(parent);
  if (parentMaking == 0) return 0;
  if (parentMaking == 3) return 2;
  const int32_t own = GetObjMakeECer();
  return own == 0 || own == 2 ? 2 : 1;
}

void TDatBuildingZoneECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatBuildingZoneECer>();
  TDatObjectECer::GetCopy(dest);
}

int32_t TDatRoomGroupECer::ObjFunction() const {
  // Remembered in FunctionMemo, so repeated questions need not climb the parents again.
  return FunctionMemo.Get([this] { return FunctionBelowParent(*this); });
}

int32_t TDatRoomGroupECer::GetObjMakeECer() const {
  const int32_t making = TDatObjectECer::GetObjMakeECer();
  return making == 2 ? 1 : making;
}

int32_t TDatRoomGroupECer::ECerMakingDataNeededOption() const {
  const TCustom0DatECer* parent = GetParentECer();
  const TCustom0DatECer* root = GetRootECer();
  if (!parent || root == this) return 1;
  const int32_t rootMaking = MakeECerOf(root);
  if (rootMaking == 0) return 0;
  if (rootMaking == 3) return 3;
  // A zone that makes no certificate overrules the group's own choice, though the building's 0 or
  // 3 has already been dealt with above.
  if (parent->OwnerPart && parent->OwnerPart->ECerOwnerKind() == TECerOwnerKind::Zone && MakeECerOf(parent) == 0)
    return 3;
  return GetObjMakeECer() != 0 ? 1 : 3;
}

void TDatRoomGroupECer::AfterLoad() {
  // The base goes first, so the two settings below hold whatever it has set.
  TDatObjectECer::AfterLoad();
  L->StoredTotals = true;
  C->StoredTotals = false;
}

void TDatRoomGroupECer::Load(TObjectStream& s) {
  TDatObjectECer::Load(s);
  // Zero after loading, not the no value of a new object, until the next evaluation of the limit.
  EPWResidential = EPWithoutCooling = EPCoolingResidential = EPCoolingNonResidential = 0;
}

void TDatRoomGroupECer::StoreExt(TObjectStream& s) const {
  // The order of the blocks and of the systems (H, W, V, L, C) is the written format and differs
  // from the order used in summing; changing it shifts everything a reader expects afterwards.
  StoreExtValues(s);
  TCustom0DatECer::StoreExt(s);
  CarrierSet.StoreExt(s);
  for (const TDatCommonSystem* system :
       {static_cast<const TDatCommonSystem*>(H.get()), static_cast<const TDatCommonSystem*>(W.get()),
        static_cast<const TDatCommonSystem*>(V.get()), static_cast<const TDatCommonSystem*>(L.get()),
        static_cast<const TDatCommonSystem*>(C.get())})
    system->StoreExt(s);
  // The first four are written as the last evaluation left them; nothing here evaluates the limit
  // anew.
  for (double value : {EPWResidential, EPWithoutCooling, EPCoolingResidential, EPCoolingNonResidential, W->GetRefVcw(),
                       W->GetRefbt(), W->GetRefa1(), L->GetRefPNL(), L->GetReft0()})
    s.WriteDouble(value);
}

void TDatRoomGroupECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatRoomGroupECer>();
  TDatObjectECer::GetCopy(dest);
}

// ---- rooms ----

int32_t TDatRoomECer::ObjFunction() const {
  return FunctionMemo.Get([this] { return FunctionBelowParent(*this); });
}
int32_t TDatRoomECer::ObjFunctionBlocking() const { return BlockingBelowParent(*this); }

void TDatRoomECer::StoreExt(TObjectStream& s) const {
  TCustom0DatECer::StoreExt(s);
  L->StoreExt(s);
}

void TDatRoomECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatRoomECer>();
  TCustom0DatECer::GetCopy(dest);
}

}  // namespace hqz
