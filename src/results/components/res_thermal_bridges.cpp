/*
 * Binds each bridge result to its catalogue bridge on demand rather than at load time. Loading
 * reads the stream and drops the old binding; GetPsil then goes through GetCatItem, which brings
 * the item up to date before handing out the pointer that DataChanged looked up by display symbol.
 */
#include "results/components/res_thermal_bridges.h"

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResCustomThermalBridge, TResCustomProjectItem)
HQZ_DEFINE_CLASS(TResDefThermalBridge, TResCustomThermalBridge)
HQZ_DEFINE_CLASS(TResDefBCThermalBridge, TResDefThermalBridge)
HQZ_DEFINE_CLASS(TResGlobalDefThermalBridge, TResDefThermalBridge)

void TResCustomThermalBridge::Publish(TPropertyTable& t) { t.Float("Psil", &TResCustomThermalBridge::GetPsil); }

void TResCustomThermalBridge::DataChanged() {
  TResCustomProjectItem::DataChanged();
  // The search is a replaceable function that may be unset; the bridge then stays unbound and Psil
  // has no value.
  const auto& find = PhysicsGlobals().FindThermalBridge;
  item_ = find ? find(GetDisplaySymbol()) : nullptr;
}

TCatItem* TResCustomThermalBridge::GetCatItem() const {
  const_cast<TResCustomThermalBridge*>(this)->Changed();
  return item_;
}

double TResCustomThermalBridge::GetPsil() const {
  const auto* item = static_cast<const TCatThermalBridgeItem*>(GetCatItem());
  return item ? item->PsiE : kNoValueFloat;
}

void TResCustomThermalBridge::LoadExt(TObjectStream& s) {
  TResCustomProjectItem::LoadExt(s);
  // The symbol has just been read anew, so a pointer found for the previous one must not survive.
  item_ = nullptr;
}

void TResDefThermalBridge::LoadExt(TObjectStream& s) {
  TResCustomThermalBridge::LoadExt(s);
  typ_ = s.ReadInteger();
}

void TResDefThermalBridge::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TResCustomThermalBridge::GetCopy(dest);
  d.typ_ = typ_;
}

}  // namespace hqz
