/*
 * Connects the editing records to one zone at a time and keeps fields that depend on each other
 * consistent. LinkZone binds the records to a zone and its ventilation system, and the change
 * handlers then act on that linked zone. A handler first settles its partner field, then goes
 * through OnChangeRecalc, which marks the zone as changed, and on to OnChangeCheck, which updates
 * the visible fields and starts the document's check. CheckZone takes any zone, linked or not. The
 * busy state of the module keeps these paths from triggering each other.
 */
#include "project/zones/dm_dat_zone.h"

#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/building_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatBuildingZone, TCatDataModule)

namespace {

TDM_DatBuildingZone* g_zoneModule = nullptr;  // not owned

// A failing field of a zone: an error, which does not stop a run by itself.
constexpr uint32_t kMsgZoneField = MakeMessageId(kLevelCodeError, kStrZoneFieldPrefix);

constexpr TBuildPartCatTexts kZoneCat = {
    .Caption = "Strefy budynku"_cp, .TypeCaption = "Strefa"_cp, .TypeId = 0, .WithLookUp = true};

}  // namespace

TDM_DatBuildingZone* DM_DatBuildingZone() { return g_zoneModule; }

// The records are built before the global pointer is set, so DM_DatBuildingZone() does not hand
// out this module while its fields are still missing.
TDM_DatBuildingZone::TDM_DatBuildingZone() : slot_(ProjectModules().Zones, *this) {
  SetName("DM_DatBuildingZone");
  catalogue_ = std::make_unique<TBuildPartCatalogue>(
      *this, kZoneCat, []() -> std::unique_ptr<TCatItem> { return std::unique_ptr<TCatItem>(NewZone()); });
  LUp_Types = &catalogue_->Types();
  BuildRecords();
  g_zoneModule = this;
}

TDM_DatBuildingZone::~TDM_DatBuildingZone() {
  // Clears the pointer only if it still refers to this module, so a module created later stays
  // reachable.
  if (g_zoneModule == this) g_zoneModule = nullptr;
  LinkZone(nullptr);
}

// Null if no component has this name or it is not a field, so the names used in the rules below
// must match the field tables.
TCustomQKField* TDM_DatBuildingZone::Field(const std::string& name) const {
  return dynamic_cast<TCustomQKField*>(FindComponent(name));
}

TDatBuildingZone* TDM_DatBuildingZone::NewZone() { return new TDatBuildingZone(); }

// A null zone unlinks both records. A zone without a ventilation system unlinks just the second
// one.
void TDM_DatBuildingZone::LinkZone(TDatBuildingZone* zone) {
  data_->LinkObject(zone);
  dataVent_->LinkObject(zone ? zone->GetVentSystem() : nullptr);
  if (zone) UpdateVisibility(*zone);
}

TDatBuildingZone* TDM_DatBuildingZone::LinkedZone() const {
  return dynamic_cast<TDatBuildingZone*>(data_->LinkedObject());
}

void TDM_DatBuildingZone::UpdateVisibility(TDatBuildingZone& zone) {
  const bool en12831 = BuildPartIsEN12831();
  // Brings the reheat state up to date before it is read on the next line.
  zone.GetFrh();
  const bool notApplicable = zone.GetFrhState() == kFrhResidentialNotHeavy;
  // The set-back fields and the explaining label exclude each other. With impairment 1 under EN
  // 12831, a residential zone that is not heavy shows the label and hides the three fields; a
  // heavy one shows the fields.
  const bool setback = zone.GetHeatImpairment() == 1 && zone.GetBuildingType() != kBuildingTypeOther && en12831;
  for (const char* name : {"PF_DefHeatingTime", "PF_DefHeatImpairmentdT", "PF_Frh"})
    Field(name)->SetVisible(setback && !notApplicable);
  Field("PF_LFhrErr")->SetVisible(setback && notApplicable);
}

bool TDM_DatBuildingZone::CheckZone(TDatBuildingZone& zone) {
  // Marks the module as in use for the whole check, so change handlers fired meanwhile return
  // early.
  TCatModuleBusy busy(*this);
  TObjectKeyScope key(zone.GetSymbolCRC());
  UpdateVisibility(zone);
  const int32_t msg = static_cast<int32_t>(kMsgZoneField);
  const std::string symbol = zone.GetDisplaySymbol();
  bool ok = data_->CheckValuesOf(&zone, kErrTypeZoneData, true, msg, symbol, false, false);
  // The call stands before "&& ok" here and below, so each check runs and reports its own failures
  // even after an earlier one failed.
  if (BuildPartIsEN12831() && zone.GetVentSystem())
    ok = dataVent_->CheckValuesOf(zone.GetVentSystem(), kErrTypeZoneData, true, msg, symbol, false, false) && ok;
  // The seasonal-demand inputs while E is calculated, hidden ones too: the
  // energy-need module shows the fields of the part it is linked to.
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (TDM_DatEo* energy = DM_DatEo(); energy && global && global->GetCalcE0()) {
    TQKDBRecord& inputs = energy->IsPNB02025() ? energy->R_Data2025() : energy->R_Data13790();
    ok = inputs.CheckValuesOf(zone.Eo(), kErrTypeZoneData, false, msg, symbol, false, false) && ok;
  }
  // The certificate object checks itself when a certificate is made; the
  // heat gains have no record of their own yet.
  if (BuildPartMakeECer() && zone.Certificate()) ok = zone.Certificate()->CheckData() && ok;
  return ok;
}

// ---- field rules ----

void TDM_DatBuildingZone::PF_DefTightChange(TCustomQKField& sender) {
  // Choosing a tightness class drops the typed n50, which would otherwise still win in GetN50.
  if (sender.GetAsInteger() != kTightTyped) Field("PF_DefN50")->Reset();
  OnChangeRecalc(sender);
}

// The reverse of the tightness rule: a typed n50 switches the tightness to "typed". If that fires
// PF_DefTightChange, the value is kTightTyped, so the n50 just entered is not reset.
void TDM_DatBuildingZone::PF_DefN50Change(TCustomQKField& sender) {
  // The zone's own text tells a typed value from the default the field shows.
  if (TDatBuildingZone* zone = LinkedZone(); zone && !zone->IsN50Default())
    Field("PF_DefTight")->SetAsInteger(kTightTyped);
  OnChangeRecalc(sender);
}

// Construction type and Cm follow the same pair of rules as tightness and n50.
void TDM_DatBuildingZone::PF_DefConstrTypeChange(TCustomQKField& sender) {
  if (sender.GetAsInteger() != kConstrTypeTyped) Field("PF_DefCm")->Reset();
  OnChangeRecalc(sender);
}

void TDM_DatBuildingZone::PF_DefCmChange(TCustomQKField& sender) {
  if (TDatBuildingZone* zone = LinkedZone(); zone && !zone->IsCmADefault())
    Field("PF_DefConstrType")->SetAsInteger(kConstrTypeTyped);
  OnChangeRecalc(sender);
}

void TDM_DatBuildingZone::OnChangeRecalc(TCustomQKField& sender) {
  TDatBuildingZone* zone = LinkedZone();
  if (!zone || InUse()) return;
  // In calculation phase 1 the zone is not marked as changed, but the check below still follows.
  // The busy scope closes before that call, because OnChangeCheck returns at once while the module
  // is in use.
  if (CoreGlobals().CalcPhase != 1) {
    TCatModuleBusy busy(*this);
    ++CoreGlobals().DataVersion;
    zone->Changed();
  }
  OnChangeCheck(sender);
}

void TDM_DatBuildingZone::OnChangeCheck(TCustomQKField& /*sender*/) {
  TDatBuildingZone* zone = LinkedZone();
  // Also waits while the program is busy as a whole, which a single module's InUse does not tell.
  if (!zone || InUse() || CoreGlobals().BusyCounter > 0) return;
  UpdateVisibility(*zone);
  if (OnCheckAllData) OnCheckAllData();
}

}  // namespace hqz
