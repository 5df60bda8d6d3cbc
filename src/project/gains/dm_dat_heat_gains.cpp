/*
 * Edits one heat-gains object at a time through a main record, with two more records for its
 * device and person items. The constructor builds look-ups, records, groups and tables in that
 * order, binds the catalogues and installs the hooks through which the gains reach the module.
 * Linking goes through methods that release the item records when the gains change. The modes of
 * the linked gains then decide which field groups are visible, and the chosen catalogue items
 * decide the limits of the number fields. The stored function, residential or not, selects an
 * object from the owner's container and stands in when the gains name no single function.
 */
#include "project/gains/dm_dat_heat_gains.h"

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "core/objects/streamable.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/heat_gains.h"
#include "project/gains/heat_gains_names.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatHeatGains, TComponent)

namespace {

TDM_DatHeatGains* g_module = nullptr;  // not owned

// Zero counts as a value; only the no-value marker does not.
bool Has(double x) { return !IsNoValueFloat(x); }

// A null field is accepted, and a field that is not a float field keeps its limits and is only
// shown again.
void SetLimits(TCustomQKField* field, double min, double max) {
  if (auto* f = dynamic_cast<TCustomFloatField*>(field)) {
    f->SetMinValue(min);
    f->SetMaxValue(max);
  }
  if (field) field->RefreshControls(false, false);
}

}  // namespace

TDM_DatHeatGains* DM_DatHeatGains() { return g_module; }

TDM_DatHeatGains::TDM_DatHeatGains() : slot_(ProjectModules().HeatGains, *this) {
  SetName("DM_DatHeatGains");
  g_module = this;
  BuildLookUps();
  BuildRecords();
  BuildGroups();
  BuildTables();
  ResolveCatalogues();
  // The hooks capture this module, so they must not outlive it; the destructor empties them all.
  THeatGainsHooks& hooks = HeatGainsHooks();
  hooks.CheckRecords = [this](TDatHeatGains& gains) { return CheckGains(gains); };
  hooks.EvaluateFormulas = [this](TDatObject& object) { EvaluateFormulas(object); };
  hooks.FocusField = [this](TDatHeatGains& gains, const TErrorItem& item) { return FocusField(gains, item); };
  hooks.LinkRecord = [this](TDatHeatGains* gains, bool withEvents) {
    if (withEvents)
      LinkGains(gains);
    else
      LinkGainsQuiet(gains);
  };
  // Only stores the number. SetShownFunction() would also link another object to the record.
  hooks.SetShownFunction = [this](int32_t function) { SetShownFunctionValue(function); };
  hooks.RefreshViews = [this] { RefreshViews(); };
  DataModuleCreate();
}

TDM_DatHeatGains::~TDM_DatHeatGains() {
  // Emptied first, so that nothing done while the records are released can call back into a module
  // being destroyed.
  HeatGainsHooks() = {};
  UnlinkItemRecords();
  data_->ForceLinkedObject(nullptr);
  if (g_module == this) g_module = nullptr;
}

void TDM_DatHeatGains::DataModuleCreate() {
  // Links an object only through the container of gains already linked; without one it just stores
  // the residential function.
  SetShownFunction(1);
  data_->LinkObject(data_->LinkedObject());
  RefreshViews();
}

TCustomQKField* TDM_DatHeatGains::Field(const std::string& name) const {
  // The main record is searched first, then devices, then persons, so a name used twice gives the
  // earlier one. Many callers use the result without testing it, so the names they pass must match
  // built fields.
  for (const TQKDBRecord* record : {data_, devItem_, personItem_})
    if (TCustomQKField* f = record->FindField(name)) return f;
  return nullptr;
}

TQKFieldsGroup* TDM_DatHeatGains::FieldGroup(const std::string& name) const {
  return dynamic_cast<TQKFieldsGroup*>(FindComponent(name));
}

void TDM_DatHeatGains::ResolveCatalogues() {
  // A module that does not exist yet is skipped, and a look-up already bound to the right
  // catalogue is left alone, so repeated calls do no harm.
  const auto bind = [](TCatLookUp* lookUp, TDM_CatParams* module) {
    if (module && lookUp->GetCat() != &module->Cat()) lookUp->SetCat(&module->Cat());
  };
  bind(CLUp_BuildingsUsage, DM_CatBuildingsUsageTypes());
  bind(CLUp_QLight, DM_CatQLight());
  bind(CLUp_BetaL, DM_CatBetaL());
  bind(CLUp_Qint, DM_CatQint());
  bind(CLUp_QDev, DM_CatQDev());
  bind(CLUp_QPerson, DM_CatQPerson());
}

// ---- the current objects ----

TDatHeatGains* TDM_DatHeatGains::GetCurrentGains() const { return ClassCast<TDatHeatGains>(data_->LinkedObject()); }

TDatQDevItem* TDM_DatHeatGains::GetCurrentDevItem() const { return ClassCast<TDatQDevItem>(devItem_->LinkedObject()); }

TDatQPersonItem* TDM_DatHeatGains::GetCurrentPersonItem() const {
  return ClassCast<TDatQPersonItem>(personItem_->LinkedObject());
}

// Goes from the gains to their owner part and on to its container; a missing link in this chain
// gives null.
TDatHeatGainsContainer* TDM_DatHeatGains::GetCurrentContainer() const {
  const TDatHeatGains* gains = GetCurrentGains();
  TCustomDatBuildPart* part = gains ? gains->OwnerPart() : nullptr;
  return part ? part->GetHeatGainsContainer() : nullptr;
}

bool TDM_DatHeatGains::IsRoomGroupOwner() const {
  const TDatHeatGains* gains = GetCurrentGains();
  const TCustomDatBuildPart* part = gains ? gains->OwnerPart() : nullptr;
  return part && part->IsRoomGroup();
}

void TDM_DatHeatGains::SetShownFunction(int32_t function) {
  // Stored before linking, so code that runs on the link already sees the new function.
  shownFunction_ = function;
  if (TDatHeatGainsContainer* container = GetCurrentContainer()) data_->LinkObject(container->GetGains(function));
}

void TDM_DatHeatGains::LinkGains(TDatHeatGains* gains) {
  // Linking the same gains again keeps the current device and person items; other gains release
  // them, as those items belong to the old object.
  if (gains != GetCurrentGains()) UnlinkItemRecords();
  data_->LinkObject(gains);
}

void TDM_DatHeatGains::LinkGainsQuiet(TDatHeatGains* gains) {
  if (gains != GetCurrentGains()) UnlinkItemRecords();
  data_->ForceLinkedObject(gains);
}

void TDM_DatHeatGains::LinkGainsRecords(TStreamableObject* gains) {
  // The gains linked before may have gone with the project they belonged to.
  data_->ForceLinkedObject(nullptr);
  // Needed when the new gains are null: the record is already empty by then, so LinkGains() would
  // see no change and leave the old items linked. An object of another class also ends as null.
  UnlinkItemRecords();
  LinkGains(dynamic_cast<TDatHeatGains*>(gains));
}

void TDM_DatHeatGains::UnlinkItemRecords() {
  devItem_->ForceLinkedObject(nullptr);
  personItem_->ForceLinkedObject(nullptr);
}

void TDM_DatHeatGains::RefreshViews() { data_->RefreshViews(-1, false); }
void TDM_DatHeatGains::PushRecords() { data_->PushLinkedObject(); }
void TDM_DatHeatGains::PopRecords() { data_->PopLinkedObject(); }

// The qualifier matters: without it the name would find this member again and the call would never
// end.
double TDM_DatHeatGains::GetQPeopleMidByArea(double areaPerPerson) { return hqz::GetQPeopleMidByArea(areaPerPerson); }

void TDM_DatHeatGains::FireRecordChanges(TQKDBRecord& record) {
  if (!record.LinkedObject()) return;
  BeginNoRecheck();
  // The destructor ends the suspension even if a handler throws. Suspensions are counted, so
  // inside an outer one the count goes from 1 to 2 and back to 1, and the recheck stays off.
  struct TEnd {
    TDM_DatHeatGains& m;
    ~TEnd() { m.EndNoRecheck(); }
  } end{*this};
  record.FireChangeAll();
}

// ---- visibility ----

void TDM_DatHeatGains::UpdateVisibility() {
  const TDatHeatGains* gains = GetCurrentGains();
  UpdateModeGroups();
  UpdatePeopleGroups(gains && gains->GetHGainsCalcMode() == 2);
  UpdateDevGroups();
  const bool group = IsRoomGroupOwner();
  FieldGroup("FG_RoomGroupPeopleHGResults")->SetVisible(group && gains && gains->GetHGainsCalcMode() == 2);
  FieldGroup("FG_RoomGroupResults")->SetVisible(group);
  // The function of the gains themselves; a mixed or unknown one as shown.
  int32_t function = gains ? gains->GetDataFunction() : kNoValueInt;
  // Without gains the stored function decides: if it is 1, PF_ResidHGainsCalcMode is the only one
  // of the four fields below that shows, since the device variants also need separate mode 2.
  if (function != 1 && function != 2) function = shownFunction_;
  // The device variants belong to the separate variant's group as well.
  const bool separated = gains && gains->GetHGainsCalcMode() == 2;
  Field("PF_ResidHGainsCalcMode")->SetVisible(function == 1);
  Field("PF_ResidDevHGainsCalcMode")->SetVisible(function == 1 && separated);
  Field("PF_NonResidHGainsCalcMode")->SetVisible(function == 2);
  Field("PF_NonResidDevHGainsCalcMode")->SetVisible(function == 2 && separated);
}

void TDM_DatHeatGains::UpdateModeGroups() {
  const TDatHeatGains* gains = GetCurrentGains();
  // Without gains the mode is no value, which matches neither variant, so all groups below are
  // hidden.
  const int32_t v = gains ? gains->GetHGainsCalcMode() : kNoValueInt;
  FieldGroup("FG_DisposMode")->SetVisible(v == 1 || v == 2);
  FieldGroup("FG_InstHG")->SetVisible(v == 1 || v == 2);
  FieldGroup("FG_SimpleHGMode")->SetVisible(v == 1);
  FieldGroup("FG_SeparatedHGMode")->SetVisible(v == 2);
  FieldGroup("FG_LightHG")->SetVisible(v == 2);
  // Shown only when four things hold: the owner is a room group, the stored function is
  // residential, gains are linked and their device mode is 2. It follows the stored function, not
  // the one the gains report.
  Field("PFL_DevHGainsTable")
      ->SetVisible(IsRoomGroupOwner() && shownFunction_ == 1 && gains && gains->GetDevHGainsCalcMode() == 2);
}

void TDM_DatHeatGains::UpdatePeopleGroups(bool separated) {
  const TDatHeatGains* gains = GetCurrentGains();
  const int32_t v = gains ? gains->GetPeopleHGainsCalcMode() : kNoValueInt;
  const bool group = IsRoomGroupOwner();
  // Counting people (mode 2) is offered only for a room group. In the separate variant a room
  // group in mode 2 shows this group and the counting one, while another owner in mode 2 shows
  // none of the three.
  FieldGroup("FG_PDensityAndCountPeople")->SetVisible(separated && (v == 1 || (v == 2 && group)));
  FieldGroup("FG_PDensityPeopleMode")->SetVisible(separated && v == 1);
  FieldGroup("FG_PCountPeopleMode")->SetVisible(separated && group && v == 2);
}

void TDM_DatHeatGains::UpdateDevGroups() {
  // Only within the separate variant, whose group holds these fields.
  const TDatHeatGains* gains = GetCurrentGains();
  // The device mode alone is not enough: with device mode 1 but calculation mode 1 the group stays
  // hidden.
  FieldGroup("FG_UFunctionDevMode")
      ->SetVisible(gains && gains->GetHGainsCalcMode() == 2 && gains->GetDevHGainsCalcMode() == 1);
}

// ---- limits ----

void TDM_DatHeatGains::UpdateQLightLimits() {
  const TDatHeatGains* gains = GetCurrentGains();
  TDM_CatQLight* cat = DM_CatQLight();
  const TCatQLightItem* item = gains && cat ? cat->Find(gains->GetQLightSymbolCRC32()) : nullptr;
  // Each bound falls back by itself: an item with only a maximum gives the general minimum and its
  // own maximum.
  const double min = item && Has(item->QLightMin) ? item->QLightMin : kQLightMin;
  const double max = item && Has(item->QLightMax) ? item->QLightMax : kQLightMax;
  SetLimits(Field("PF_QLight"), min, max);
}

void TDM_DatHeatGains::UpdateBetaLLimits() {
  const TDatHeatGains* gains = GetCurrentGains();
  TDM_CatBetaL* cat = DM_CatBetaL();
  const TCatBetaLItem* item = gains && cat ? cat->Find(gains->GetBetaLSymbolCRC32()) : nullptr;
  // Here both bounds hang on one number, so they come either as shares of the item's Beta or both
  // from the general range.
  if (item && Has(item->Beta))
    SetLimits(Field("PF_BetaL"), kLowShare * item->Beta, kHighShare * item->Beta);
  else
    SetLimits(Field("PF_BetaL"), kBetaLMin, kBetaLMax);
}

void TDM_DatHeatGains::ApplyUsageLimits() {
  const TDatHeatGains* gains = GetCurrentGains();
  TDM_CatBuildingsUsageTypes* cat = DM_CatBuildingsUsageTypes();
  const TCatBuildingsUsageTypesItem* item = gains && cat ? cat->Find(gains->GetBuildingsUsageSymbolCRC32()) : nullptr;
  // Each field is paired with its value from the chosen usage type; without a type all three are
  // no value.
  const std::pair<const char*, double> limited[] = {{"PF_QDevUsed", item ? item->QUsed : kNoValueFloat},
                                                    {"PF_FiDev", item ? item->FiDev : kNoValueFloat},
                                                    {"PF_QDevMid", item ? item->QDevAv : kNoValueFloat}};
  for (const auto& [name, value] : limited) {
    // The declared range is set again when a value is missing, as the field would otherwise keep
    // the limits of an earlier choice. An item with QUsed but no FiDev narrows PF_QDevUsed and
    // resets PF_FiDev.
    const TFieldBounds declared = DeclaredBounds(name);
    if (Has(value))
      SetLimits(Field(name), kLowShare * value, kHighShare * value);
    else
      SetLimits(Field(name), declared.Min, declared.Max);
  }
}

void TDM_DatHeatGains::ApplyQintLimits() {
  // Without the catalogue module the field keeps the limits it has.
  if (TDM_CatQint* cat = DM_CatQint())
    SetFieldLimitsFromCatItem(*Field("PF_QintSymbolCRC32"), *Field("PF_Qint"), *cat, "QintMin", "QintMax",
                              DeclaredBounds("PF_Qint"));
}

void TDM_DatHeatGains::UpdateQDevLimits() {
  if (TDM_CatQDev* cat = DM_CatQDev())
    SetFieldLimitsFromCatItem(*Field("PF_QDevSymbolCRC32"), *Field("PF_QDev"), *cat, "QDevMin", "QDevMax",
                              DeclaredBounds("PF_QDev"));
}

void TDM_DatHeatGains::ApplyDevItemState() {
  const TDatQDevItem* item = GetCurrentDevItem();
  TDM_CatQDev* cat = DM_CatQDev();
  // Found needs an item, the catalogue module and an entry for the item's symbol. If one is
  // missing, the fields are disabled and not required, so an empty row demands no input.
  const bool found = item && cat && cat->Find(item->GetQDevSymbolCRC32());
  for (const char* name : {"PF_QDev", "PF_FiDevDetails", "PF_nDev"}) {
    TCustomQKField* field = Field(name);
    field->SetEnabled(found);
    field->SetRequired(found);
  }
  // Limits are touched only for a found entry; a disabled field keeps its former ones.
  if (found) UpdateQDevLimits();
}

void TDM_DatHeatGains::ApplyPersonItemState() {
  const TDatQPersonItem* item = GetCurrentPersonItem();
  TDM_CatQPerson* cat = DM_CatQPerson();
  const bool found = item && cat && cat->Find(item->GetQPersonSymbolCRC32());
  for (const char* name : {"PF_QPersonH", "PF_QPersonC", "PF_nPerson", "PF_FiPerson"}) {
    TCustomQKField* field = Field(name);
    field->SetEnabled(found);
    field->SetRequired(found);
  }
  if (!found) return;
  // Both gains per person get the same fixed range whatever the chosen entry holds; the number of
  // persons and PF_FiPerson keep their own limits.
  for (const char* name : {"PF_QPersonH", "PF_QPersonC"}) SetLimits(Field(name), kPersonGainMin, kPersonGainMax);
}

}  // namespace hqz
