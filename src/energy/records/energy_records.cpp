/*
 * Builds the records of the energy systems and certificates and lends their formulas and result
 * texts to the calculation through callbacks in global objects. A callback passes in an object,
 * the class of that object decides which records apply, and those records then work on it. One
 * instance exists at a time: InstallEnergyRecords builds it before setting the callbacks, and
 * UninstallEnergyRecords clears them before destroying it, since they hold a plain reference to
 * it. The cooling records live in their own module, which is asked first.
 */
#include "energy/records/energy_records.h"

#include <memory>

#include "core/objects/dat_object.h"
#include "energy/carriers/carrier_globals.h"
#include "energy/carriers/carrier_set.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/carrier_field_defs.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/ecer_field_defs.h"
#include "energy/records/energy_lookups.h"
#include "energy/records/project_hooks.h"
#include "energy/records/system_field_defs.h"
#include "energy/systems/e_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/l_system.h"
#include "energy/systems/system_globals.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"
#include "project/energy/dm_dat_ecer.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"

namespace hqz {

HQZ_DEFINE_CLASS(TEnergyRecords, TComponent)

namespace {

// Being a static local, the pointer exists from the first call on, whatever the order in which
// other globals are initialised. It is null until the records are installed.
std::unique_ptr<TEnergyRecords>& Installed() {
  static std::unique_ptr<TEnergyRecords> records;
  return records;
}

// The fields are created in the holder, beside the record, because the look-ups find them there by
// name. Three records are called R_Data and share field names, which is why each of them needs a
// holder of its own.
TQKDBRecord* AddRecord(TComponent& holder, const char* name, const TFieldTable& table, TCpText caption = ""_cp) {
  auto* record = holder.CreateComponent<TQKDBRecord>(name);
  record->Caption = std::string(caption);
  for (const TFieldDef& def : table.Fields()) AddTableField(holder, *record, def);
  return record;
}

}  // namespace

// The field has no value of its own: it reads and writes an option of the global data module,
// PF_TelFromLC for cooling and PF_TelFromLH for heating.
void AddSeasonToolsOption(TComponent& holder, TQKDBRecord& record, bool cooling) {
  const auto option = [cooling](const TDM_DatECer& options) {
    return cooling ? options.PF_TelFromLC : options.PF_TelFromLH;
  };
  // Both handlers ask for the module on each call instead of keeping a pointer, so they follow it
  // if it comes or goes later. Without it the field reads false and a written value is dropped.
  // They copy the option lambda because they outlive this function.
  auto* field = holder.CreateComponent<TEventBooleanField>("PF_TelFromL");
  field->OnGetValue = [option](TCustomQKField&, bool& value) {
    const TDM_DatECer* options = DM_DatECer();
    value = options && option(*options)->GetAsBoolean();
  };
  field->OnSetValue = [option](TCustomQKField&, bool value) {
    if (TDM_DatECer* options = DM_DatECer()) option(*options)->SetAsBoolean(value);
  };
  // Decided once, when the field is made: with the module present the caption and hint come from
  // the option itself, otherwise a fixed caption is set.
  if (const TDM_DatECer* options = DM_DatECer()) {
    field->SetInherOptions(InherBit(io_Caption) | InherBit(io_Hint));
    field->SetSourceField(option(*options));
  } else {
    field->SetCaption(std::string(
        cooling
            ? "Przyjmuj czas pracy urządzeń pomocniczych równy obliczonej długości sezonu chłodniczego L!-C!="_cp
            : "Przyjmuj czas pracy wybranych urządzeń pomocniczych równy obliczonej długości sezonu grzewczego L!-H!="_cp));
  }
  // The value belongs to the global option, so storing it with this record as well would create a
  // second copy.
  field->SetStoreEnabled(false);
  field->SetStoreForResEnabled(false);
  field->SetRecord(&record);
}

namespace {

// Casting the pointer gives null on a mismatch, where a reference cast would throw. Objects of
// derived classes match too.
template <class T>
bool Is(const TStreamableObject& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace

TEnergyRecords::TEnergyRecords() {
  SetName("EnergyRecords");
  BuildSystems();
  BuildCertificates();
}

TEnergyRecords::~TEnergyRecords() = default;

// All records of the systems share one holder, so a single AttachSystemLookUps call reaches the
// fields of every system. It has to follow the AddRecord calls, or it would find no fields.
void TEnergyRecords::BuildSystems() {
  auto& holder = *CreateComponent<TComponent>("EcerSystems");
  hSystem_ = AddRecord(holder, "R_DataHSystem", HSystemFields());
  hItem_ = AddRecord(holder, "R_DataHSystemItem", HSystemItemFields());
  wSystem_ = AddRecord(holder, "R_DataWSystem", WSystemFields());
  wItem_ = AddRecord(holder, "R_DataWSystemItem", WSystemItemFields());
  vSystem_ = AddRecord(holder, "R_DataVSystem", VSystemFields());
  eSystem_ = AddRecord(holder, "R_DataESystem", ESystemFields());
  eItem_ = AddRecord(holder, "R_DataESystemItem", ESystemItemFields());
  lSystem_ = AddRecord(holder, "R_DataLSystem", LSystemFields());
  AttachSystemLookUps(holder);
  AddSeasonToolsOption(holder, *hSystem_, false);
}

void TEnergyRecords::BuildCertificates() {
  auto& global = *CreateComponent<TComponent>("GlobalECer");
  allData_ = AddRecord(global, "R_AllData", AllDataFields(), "Wspólne dane do świadectw energetycznych"_cp);
  buildingData_ = AddRecord(global, "R_BuildingData", BuildingDataFields(), "Dane ogólne dla całego budynku"_cp);
  calcData_ = AddRecord(global, "R_CalcData", CalcDataFields());
  carrierItem_ = AddRecord(global, "R_DatEnergyCarrierItem", DatEnergyCarrierItemFields());
  // Kept for the room below, whose list of functions is a part of this one.
  TCustomLookUp& functions = AttachGlobalECerLookUps(global);

  auto& zone = *CreateComponent<TComponent>("BuildingZoneECer");
  zoneData_ = AddRecord(zone, "R_Data", ZoneECerDataFields(), "Dane do świadectwa dla mieszkania"_cp);
  AttachZoneECerLookUps(zone);
  auto& group = *CreateComponent<TComponent>("RoomGroupECer");
  groupData_ = AddRecord(group, "R_Data", RoomGroupECerDataFields(), "Dane do świadectwa dla mieszkania"_cp);
  AttachRoomGroupECerLookUps(group);
  auto& room = *CreateComponent<TComponent>("RoomECer");
  roomData_ = AddRecord(room, "R_Data", RoomECerDataFields());
  AttachRoomECerLookUps(room, functions);
  if (TCustomQKField* function = dynamic_cast<TCustomQKField*>(room.FindComponent("PF_RoomFunction")))
    function->SetHint(std::string("Pole informujące o funkcji pomieszczenia."_cp));
}

// Answers null for an object that belongs to none of the systems. Cooling objects are recognised
// only while the cooling module exists.
TQKDBRecord* TEnergyRecords::SystemRecordOf(const TDatObject& object) const {
  if (const TDM_DatEcerCSystem* cooling = DM_DatEcerCSystem())
    if (TQKDBRecord* record = cooling->RecordOf(object)) return record;
  if (Is<TDatHSystemItem>(object)) return hItem_;
  if (Is<TDatWSystemItem>(object)) return wItem_;
  if (Is<TDatESystemItem>(object)) return eItem_;
  if (Is<TDatHSystem>(object)) return hSystem_;
  if (Is<TDatWSystem>(object)) return wSystem_;
  if (Is<TDatVSystem>(object)) return vSystem_;
  if (Is<TDatESystem>(object)) return eSystem_;
  if (Is<TDatLSystem>(object)) return lSystem_;
  return nullptr;
}

void TEnergyRecords::EvaluateSystemFormulas(TDatObject& object) const {
  if (TQKDBRecord* record = SystemRecordOf(object)) record->RecalculateFormulasOf(&object);
}

// A building goes through both records, the common one first. Properties bound in both, such as
// D_ObjNFloor with its formula D_ForObjNFloor, are therefore recalculated a second time by the
// building record.
void TEnergyRecords::EvaluateECerFormulas(TDatObject& object) const {
  if (!Is<TCustomDatECer>(object)) return;
  allData_->RecalculateFormulasOf(&object);
  if (Is<TDatBuildingECer>(object)) buildingData_->RecalculateFormulasOf(&object);
}

// Evaluating a share can lead back here through the EvaluateAreaShare callback. One flag covers
// both shares, so while the residential share is being worked out a nested request for either
// returns at once instead of recursing without end.
void TEnergyRecords::EvaluateAreaShare(TDatBuildingECer& ecer, bool residential) {
  if (evaluatingShare_) return;
  evaluatingShare_ = true;
  // Resets the flag on every way out, an exception included; otherwise no share would be evaluated
  // again.
  TFinally done([this] { evaluatingShare_ = false; });
  const char* name = residential ? "PF_BuildingAresidential" : "PF_BuildingANonResidential";
  if (TCustomQKField* field = buildingData_->FindField(name)) field->RecalculateFormulaFor(&ecer);
}

// A room writes its own record only. The others write the common data, then the indicators, then
// the record of their class, and that is the order of the texts in the stream.
void TEnergyRecords::WriteResultTexts(const TCustom0DatECer& ecer, TObjectStream& stream) const {
  auto* object = const_cast<TCustom0DatECer*>(&ecer);
  if (Is<TDatRoomECer>(ecer)) {
    roomData_->StoreResultTextsOf(stream, object);
    return;
  }
  allData_->StoreResultTextsOf(stream, object);
  calcData_->StoreResultTextsOf(stream, object);
  if (Is<TDatBuildingECer>(ecer))
    buildingData_->StoreResultTextsOf(stream, object);
  else if (Is<TDatBuildingZoneECer>(ecer))
    zoneData_->StoreResultTextsOf(stream, object);
  else if (Is<TDatRoomGroupECer>(ecer))
    groupData_->StoreResultTextsOf(stream, object);
}

TEnergyRecords* EnergyRecords() { return Installed().get(); }

// Calling this again replaces the present records with new ones. While the constructor runs,
// EnergyRecords() still answers null, because the pointer is assigned only afterwards.
void InstallEnergyRecords() {
  UninstallEnergyRecords();
  Installed() = std::make_unique<TEnergyRecords>();
  // The lambdas below capture this reference, not the owning pointer, so they must not outlive the
  // object.
  TEnergyRecords& records = *Installed();
  InstallProjectHooks();
  SystemGlobals().EvaluateFormulas = [&records](TDatObject& object) { records.EvaluateSystemFormulas(object); };
  TECerGlobals& ecer = ECerGlobals();
  ecer.EvaluateFormulas = [&records](TDatObject& object) { records.EvaluateECerFormulas(object); };
  ecer.WriteResultTexts = [&records](const TCustom0DatECer& object, TObjectStream& stream) {
    records.WriteResultTexts(object, stream);
  };
  ecer.EvaluateAreaShare = [&records](TDatBuildingECer& object, bool residential) {
    records.EvaluateAreaShare(object, residential);
  };
  CarrierGlobals().WriteItemResultTexts = [&records](const TDatEnergyCarrierSetItem& item, TObjectStream& stream) {
    records.R_DatEnergyCarrierItem().StoreResultTextsOf(stream, const_cast<TDatEnergyCarrierSetItem*>(&item));
  };
}

// Does nothing when no records are installed, so it may be called repeatedly. The callbacks go
// first and the records last, so that no callback is left referring to a destroyed object.
void UninstallEnergyRecords() {
  if (!Installed()) return;
  UninstallProjectHooks();
  SystemGlobals().EvaluateFormulas = nullptr;
  TECerGlobals& ecer = ECerGlobals();
  ecer.EvaluateFormulas = nullptr;
  ecer.WriteResultTexts = nullptr;
  ecer.EvaluateAreaShare = nullptr;
  CarrierGlobals().WriteItemResultTexts = nullptr;
  Installed().reset();
}

}  // namespace hqz
