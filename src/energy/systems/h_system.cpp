#include "energy/systems/h_system.h"

#include <cmath>

#include "catalogs/climate/params/eta_catalogs.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "energy/systems/system_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatHSystemItem, TDatCommonSystemItem)
HQZ_DEFINE_CLASS(TDatHSystem, TDatCommonPomSystem)

namespace {

constexpr const char* kEtaNames[4] = {"EtaHg", "EtaHd", "EtaHVe", "EtaHs"};

double EtaRec(TDatHSystemItem::TEta e, int32_t crc) {
  TDM_CatRange* cat = nullptr;
  switch (e) {
    case TDatHSystemItem::etaHg: cat = DM_CatEtaHg(); break;
    case TDatHSystemItem::etaHd: cat = DM_CatEtaHd(); break;
    case TDatHSystemItem::etaHVe: cat = DM_CatEtaHe(); break;
    case TDatHSystemItem::etaHs: cat = DM_CatEtaHs(); break;
  }
  return cat ? cat->GetRec(crc) : kNoValueFloat;
}

}  // namespace

int32_t RoundedHours(double hours) {
  return IsNoValueFloat(hours) || !(std::fabs(hours) < 2147483647.0) ? kNoValueInt : FloatValueToInt(hours);
}

// ---- the item ----

void TDatHSystemItem::Publish(TPropertyTable& t) {
  for (size_t i = 0; i < 4; ++i) {
    const auto e = static_cast<TEta>(i);
    const std::string name = kEtaNames[i];
    auto item = [](const TStreamableObject& o) -> const TDatHSystemItem& {
      return static_cast<const TDatHSystemItem&>(o);
    };
    auto itemw = [](TStreamableObject& o) -> TDatHSystemItem& { return static_cast<TDatHSystemItem&>(o); };
    t.Add({"D_" + name + "SymbolCRC32", TPropKind::Integer,
           [item, e](const TStreamableObject& o) { return TPropValue(item(o).Eta[e].SymbolCRC32); },
           [itemw, e](TStreamableObject& o, const TPropValue& v) {
             itemw(o).SetEtaSymbolCRC32(e, static_cast<int32_t>(v.AsInteger()));
           }});
    t.Add({"D_For" + name, TPropKind::String,
           [item, e](const TStreamableObject& o) { return TPropValue(item(o).Eta[e].For); },
           [itemw, e](TStreamableObject& o, const TPropValue& v) { itemw(o).Eta[e].For = v.AsString(); }});
    t.Add({"D_" + name, TPropKind::Float,
           [item, e](const TStreamableObject& o) { return TPropValue(item(o).Eta[e].Value); },
           [itemw, e](TStreamableObject& o, const TPropValue& v) { itemw(o).Eta[e].Value = v.AsFloat(); }});
    t.Add({name + "SymbolCRC32", TPropKind::Integer,
           [item, e](const TStreamableObject& o) { return TPropValue(item(o).GetEtaSymbolCRC32(e)); }});
    t.Add({name, TPropKind::Float, [item, e](const TStreamableObject& o) { return TPropValue(item(o).GetEta(e)); }});
  }
}

double TDatHSystemItem::GetEta(TEta e) const {
  const TSystemEfficiency& own = Eta[e];
  if (!IsBlankStr(own.For)) return own.Value;
  const TDatHSystemItem* inherited = InheritedAs(*this);
  if (inherited && IsNoValueInt(own.SymbolCRC32)) return inherited->GetEta(e);
  const int32_t crc = GetEtaSymbolCRC32(e);
  return crc != 0 && !IsNoValueInt(crc) ? EtaRec(e, crc) : kNoValueFloat;
}

int32_t TDatHSystemItem::GetEtaSymbolCRC32(TEta e) const {
  if (IsNoValueInt(Eta[e].SymbolCRC32))
    if (const TDatHSystemItem* inherited = InheritedAs(*this)) return inherited->GetEtaSymbolCRC32(e);
  return Eta[e].SymbolCRC32;
}

void TDatHSystemItem::SetEtaSymbolCRC32(TEta e, int32_t crc) {
  TSystemEfficiency& eta = Eta[e];
  if (crc == eta.SymbolCRC32) return;
  eta.SymbolCRC32 = crc;
  eta.For.clear();
  eta.Value = kNoValueFloat;
}

double TDatHSystemItem::GetEtatot() const {
  double eta = 1.0;
  for (TEta e : {etaHg, etaHs, etaHd, etaHVe}) MulFloatValueBy(eta, GetEta(e));
  return eta;
}

void TDatHSystemItem::Load(TObjectStream& s) {
  TDatCommonSystemItem::Load(s);
  for (TSystemEfficiency& eta : Eta) {
    eta.SymbolCRC32 = s.ReadInteger();
    eta.For = s.ReadStr();
    eta.Value = kNoValueFloat;
  }
}

void TDatHSystemItem::Store(TObjectStream& s) const {
  TDatCommonSystemItem::Store(s);
  for (const TSystemEfficiency& eta : Eta) {
    s.WriteInteger(eta.SymbolCRC32);
    s.WriteStr(eta.For);
  }
}

bool TDatHSystemItem::IsEmpty() const {
  if (!TDatCommonSystemItem::IsEmpty()) return false;
  for (const TSystemEfficiency& eta : Eta)
    if (!IsNoValueInt(eta.SymbolCRC32) || !IsBlankStr(eta.For)) return false;
  return true;
}

void TDatHSystemItem::CopyFieldsTo(TDatCommonSystemItem& d) const {
  TDatCommonSystemItem::CopyFieldsTo(d);
  if (auto* h = ClassCast<TDatHSystemItem>(&d)) h->Eta = Eta;
}

// ---- the system ----

void TDatHSystem::Publish(TPropertyTable& t) {
  for (size_t d = 0; d < 5; ++d) {
    const std::string name = kDeviceNames[d];
    PublishDevice<TDatHSystem>(t, name, d);
    t.Add({"QN_" + name + "_STools", TPropKind::Float, [d](const TStreamableObject& o) {
             return TPropValue(static_cast<const TDatHSystem&>(o).GetDeviceSTools(static_cast<TDevice>(d)));
           }});
  }
}

TDatHSystem::TDatHSystem(bool storedTotals) : TDatCommonPomSystem(storedTotals) {
  Devices.resize(5);
  AddNewItem();
}

TDatCommonSystem* TDatHSystem::ParentSystem() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetParentHSystem() : nullptr;
}

double TDatHSystem::GetQN_System() const {
  if (StoredTotals) return qnSystem_;
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetQHN() : kNoValueFloat;
}

double TDatHSystem::GetDeviceSTools(TDevice d) const {
  const IDatECerOwner* owner = ECerOwner();
  return owner ? DeviceEnergy(d, owner->GetObjAfforEP()) : kNoValueFloat;
}

void TDatHSystem::SumItems() {
  if (!CanCalc()) return;
  TDatCommonPomSystem::SumItems();
  TNoValueSum eel;
  for (size_t d = 0; d < Devices.size(); ++d) eel.Add(GetDeviceSTools(static_cast<TDevice>(d)));
  SetCalcEel(eel.Value());
  DistributeEel();
}

bool TDatHSystem::TelFromSeason() const { return TelFromLH(); }

int32_t TDatHSystem::SeasonToolHours() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? RoundedHours(owner->GetL_SToolsH()) : kNoValueInt;
}

// The installation choice stays as read: "no installation" and "default"
// (follow the parent) are choices the user made, and a reopened file keeps them.
void TDatHSystem::Load(TObjectStream& s) {
  TDatCommonPomSystem::Load(s);
  LoadDevices(s);
}

void TDatHSystem::Store(TObjectStream& s) const {
  TDatCommonPomSystem::Store(s);
  StoreDevices(s);
}

bool TDatHSystem::IsEmpty() const { return TDatCommonPomSystem::IsEmpty() && DevicesEmpty(); }

}  // namespace hqz
