/*
 * Works out the cooling installation: its items supply efficiencies, and the system decides
 * whether it exists and adds up the energy of its auxiliary device rows. The project's cooling
 * switch comes before the system's own data and its parent's. Needs and floor area come from the
 * owner, and without one the answer is no value.
 */
#include "energy/systems/c_system.h"

#include "catalogs/climate/params/cooling_catalogs.h"
#include "core/stream/object_stream.h"
#include "energy/systems/h_system.h"
#include "energy/systems/system_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatCSystemItem, TDatCommonSystemItem)
HQZ_DEFINE_CLASS(TDatCSystem, TDatCommonPomSystem)

// ---- the item ----

void TDatCSystemItem::Publish(TPropertyTable& t) {
  // The place in this list is the index into Eta, so the order has to match the constants
  // CatalogueEta switches on.
  constexpr const char* kNames[4] = {"ESEER", "EtaCe", "EtaCd", "EtaCs"};
  for (size_t e = 0; e < 4; ++e) PublishEfficiency<TDatCSystemItem>(t, kNames[e], e);
}

double TDatCSystemItem::CatalogueEta(size_t e, int32_t crc) {
  TDM_CatRange* cat = nullptr;
  switch (e) {
    case eseer: cat = DM_CatESEER(); break;
    case etaCe: cat = DM_CatEtaCe(); break;
    case etaCd: cat = DM_CatEtaCd(); break;
    case etaCs: cat = DM_CatEtaCs(); break;
  }
  // An index outside the four cases and a catalogue that does not exist both end here with no
  // value.
  return cat ? cat->GetRec(crc) : kNoValueFloat;
}

double TDatCSystemItem::GetEtatot() const { return EtaProduct(*this, {eseer, etaCs, etaCd, etaCe}); }

void TDatCSystemItem::Load(TObjectStream& s) {
  TDatCommonSystemItem::Load(s);
  LoadEfficiencies(s, Eta);
}

void TDatCSystemItem::Store(TObjectStream& s) const {
  TDatCommonSystemItem::Store(s);
  StoreEfficiencies(s, Eta);
}

bool TDatCSystemItem::IsEmpty() const { return TDatCommonSystemItem::IsEmpty() && EfficienciesEmpty(Eta); }

void TDatCSystemItem::CopyFieldsTo(TDatCommonSystemItem& d) const {
  TDatCommonSystemItem::CopyFieldsTo(d);
  // The target may be another kind of item; it then gets the common fields only.
  if (auto* c = ClassCast<TDatCSystemItem>(&d)) c->Eta = Eta;
}

// ---- the system ----

TDatCSystem::TDatCSystem(bool storedTotals) : TDatCommonPomSystem(storedTotals) { AddNewItem(); }

// A typed 0 counts as an answer and stops the search; only an untyped value passes on to the
// parent.
int32_t TDatCSystem::InstExistOf() const {
  if (!HasCooling()) return 0;
  if (D_InstExist != kNoValueByte) return D_InstExist;
  if (const TDatCommonSystem* parent = ParentSystem()) return parent->GetInstExist();
  return 0;
}

bool TDatCSystem::CanCalc() const { return GetInstExist() == 1 && HasCooling(); }

TDatCommonSystem* TDatCSystem::FindParentSystem() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetParentCSystem() : nullptr;
}

double TDatCSystem::GetQN_System() const {
  if (StoredTotals) return qnSystem_;
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner && GetInstExist() == 1 ? owner->GetQCN() : kNoValueFloat;
}

// A row of 2 W/m2 running 500 h on 100 m2 adds 2 * 500 * 100 / 1000 = 100 kWh. Rows without hours
// are skipped.
double TDatCSystem::RowsEnergyOnAf() const {
  const IDatECerOwner* owner = ECerOwner();
  const double af = owner ? owner->GetObjAfforEP() : kNoValueFloat;
  TNoValueSum sum;
  for (int32_t i = 0; i < SToolItems.Count(); ++i) {
    const TDatAddSToolItem* row = SToolItem(i);
    const int32_t tel = row->Gettel();
    if (!IsNoValueInt(tel)) sum.Add(DivValues(MulValues(MulValues(row->Getqel(), tel), af), 1000.0));
  }
  return sum.Value();
}

// The rows' energy must be set before DistributeEel, which comes last to share it out.
void TDatCSystem::SumItems() {
  TDatCommonPomSystem::SumItems();
  SetCalcEel(GetInstExist() == 1 ? RowsEnergyOnAf() : kNoValueFloat);
  DistributeEel();
}

bool TDatCSystem::TelFromSeason() const { return TelFromLC(); }

int32_t TDatCSystem::SeasonToolHours() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? RoundedHours(owner->GetL_SToolsC()) : kNoValueInt;
}

// Until the cooling records exist the hook answers nothing for these objects.
void TDatCSystem::NotifyChanged() {
  TDatCommonPomSystem::NotifyChanged();
  const auto& evaluate = SystemGlobals().EvaluateFormulas;
  if (!evaluate) return;
  for (TStreamableObject* row : SToolItems) evaluate(static_cast<TDatObject&>(*row));
}

}  // namespace hqz
