/*
 * Supplies the heating side of the shared system code: items with four partial efficiencies and a
 * system with five auxiliary devices. An item passes itself to the efficiency templates, which
 * call back into CatalogueEta when a catalogue item is chosen. SumItems keeps a fixed order: it
 * sums the items, sets Eel from the devices and only then distributes it, because the electric
 * rows are shares of Eel. Load and Store each run the base class first and must name the fields in
 * the same order.
 */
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
// Indexed by TEta, so the names must stay in the order of that enum.
constexpr const char* kEtaNames[4] = {"EtaHg", "EtaHd", "EtaHVe", "EtaHs"};
}  // namespace

int32_t RoundedHours(double hours) {
  // The negated comparison also turns NaN into no value, and the bound keeps the conversion within
  // int32_t.
  return IsNoValueFloat(hours) || !(std::fabs(hours) < 2147483647.0) ? kNoValueInt : FloatValueToInt(hours);
}

// ---- the item ----

void TDatHSystemItem::Publish(TPropertyTable& t) {
  for (size_t e = 0; e < 4; ++e) PublishEfficiency<TDatHSystemItem>(t, kEtaNames[e], e);
}

double TDatHSystemItem::CatalogueEta(size_t e, int32_t crc) {
  TDM_CatRange* cat = nullptr;
  switch (e) {
    case etaHg: cat = DM_CatEtaHg(); break;
    case etaHd: cat = DM_CatEtaHd(); break;
    case etaHVe: cat = DM_CatEtaHe(); break;
    case etaHs: cat = DM_CatEtaHs(); break;
  }
  // An index outside TEta or an absent catalogue ends here with no value.
  return cat ? cat->GetRec(crc) : kNoValueFloat;
}

double TDatHSystemItem::GetEta(TEta e) const { return EtaValue(*this, e); }
int32_t TDatHSystemItem::GetEtaSymbolCRC32(TEta e) const { return EtaChoice(*this, e); }
void TDatHSystemItem::SetEtaSymbolCRC32(TEta e, int32_t crc) { SetEtaChoice(Eta[e], crc); }
// Efficiencies of 0.9, 0.8 and 0.95 with one missing give 0.684. The factors are not in stored
// order, and reordering them can change the last bits of the result.
double TDatHSystemItem::GetEtatot() const { return EtaProduct(*this, {etaHg, etaHs, etaHd, etaHVe}); }

void TDatHSystemItem::Load(TObjectStream& s) {
  TDatCommonSystemItem::Load(s);
  LoadEfficiencies(s, Eta);
}

void TDatHSystemItem::Store(TObjectStream& s) const {
  TDatCommonSystemItem::Store(s);
  StoreEfficiencies(s, Eta);
}

bool TDatHSystemItem::IsEmpty() const { return TDatCommonSystemItem::IsEmpty() && EfficienciesEmpty(Eta); }

void TDatHSystemItem::CopyFieldsTo(TDatCommonSystemItem& d) const {
  TDatCommonSystemItem::CopyFieldsTo(d);
  // When the target is another item class, only the common fields are copied.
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
  // LoadDevices reads into the entries that exist and finds no count in the stream, so all five
  // must be there before a load.
  Devices.resize(5);
  AddNewItem();
}

TDatCommonSystem* TDatHSystem::FindParentSystem() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetParentHSystem() : nullptr;
}

double TDatHSystem::GetQN_System() const {
  if (StoredTotals) return qnSystem_;
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetQHN() : kNoValueFloat;
}

double TDatHSystem::GetDeviceSTools(TDevice d) const { return DeviceEnergyOnAf(d); }

void TDatHSystem::SumItems() {
  if (!CanCalc()) return;
  SumCalcItems();
  SetCalcEel(DevicesEnergyOnAf());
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

void TDatHSystem::AnnounceCalcData() const {
  if (const IDatECerSystemsOwner* owner = SystemsOwner())
    owner->AnnounceSystemsCalcData();
  else
    AnnounceOwnCalcData();
}

bool TDatHSystem::IsEmpty() const { return TDatCommonPomSystem::IsEmpty() && DevicesEmpty(); }

}  // namespace hqz
