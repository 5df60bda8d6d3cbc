/*
 * Builds the result records of the building, zone, room-group and room certificates and binds
 * their look-ups. Each module enters itself in a static pointer at the end of its constructor, and
 * the DM_ functions hand that pointer out. The room module borrows the function look-up of the
 * global module, so the global one has to exist before a room module is constructed. A building
 * certificate read from the stream goes to the building result through ResECerHooks, or stays in
 * the global module when that hook is unset.
 */
#include "results/ecer/res_ecer_modules.h"

#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "core/text/date_text.h"
#include "energy/records/carrier_field_defs.h"
#include "energy/records/ecer_field_defs.h"
#include "energy/records/energy_lookups.h"
#include "project/common/field_defs.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "results/ecer/res_ecer.h"
#include "results/ecer/res_values.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResGlobalECer, TComponent)
HQZ_DEFINE_CLASS(TDM_ResPartECer, TComponent)
HQZ_DEFINE_CLASS(TDM_ResBuildingZoneECer, TDM_ResPartECer)
HQZ_DEFINE_CLASS(TDM_ResRoomGroupECer, TDM_ResPartECer)
HQZ_DEFINE_CLASS(TDM_ResRoomECer, TDM_ResPartECer)

namespace {

constexpr uint32_t kMsgNoCertificateResults = MakeMessageId(kLevelCodeProgramError, 1014);
constexpr uint32_t kMsgCertificatesNotComputed = MakeMessageId(kLevelCodeProgram, 1873);

TDM_ResGlobalECer*& GlobalModule() {
  static TDM_ResGlobalECer* module = nullptr;
  return module;
}

// The kind is the array index: kZone 0, kRoomGroup 1, kRoom 2. A further kind needs a larger array
// as well as new cases in the switches below.
TDM_ResPartECer*& PartModule(TDM_ResPartECer::TKind kind) {
  static TDM_ResPartECer* modules[3] = {};
  return modules[kind];
}

// The date fields show the day, the month's name and the year; blank
// without a date.
void DateFieldGetText(TCustomQKField& field, std::string& text, bool /*displayText*/, bool& useDefaultProc) {
  text = DateTimeText(false, false, field.GetAsFloat());
  useDefaultProc = false;
}

void AddDateField(TComponent& holder, TQKDBRecord& record, const char* name, const char* property, TCpText caption) {
  AddTableField(holder, record, {.Name = name, .Value = property, .Caption = caption, .Flags = kFieldReadOnly});
}

}  // namespace

TResECerHooks& ResECerHooks() {
  static TResECerHooks hooks;
  return hooks;
}

TDM_ResGlobalECer* DM_ResGlobalECer() { return GlobalModule(); }
TDM_ResPartECer* DM_ResPartECer(TDM_ResPartECer::TKind kind) { return PartModule(kind); }

// ---- global ----

TDM_ResGlobalECer::TDM_ResGlobalECer() {
  SetName("DM_ResGlobalECer");
  allData_ =
      AddResultRecord(*this, "R_AllData", AllDataFields(), std::string("Wspólne dane do świadectw energetycznych"_cp));
  buildingData_ =
      AddResultRecord(*this, "R_BuildingData", BuildingDataFields(), std::string("Dane ogólne dla całego budynku"_cp));
  calcData_ = AddResultRecord(*this, "R_CalcData", CalcDataFields(), std::string());
  carrierItem_ = AddResultRecord(*this, "R_ResEnergyCarrierItem", DatEnergyCarrierItemFields(), std::string());
  AddDateField(*this, *allData_, "PF_CerValidToDate", "CerValidToDate", "Ważne do"_cp);
  AddDateField(*this, *allData_, "PF_SignDate", "SignDate", "Data podpisu"_cp);
  // Runs after the records and the two added date fields exist, since it finds the fields by name
  // among this module's components. A name that is absent or belongs to another type yields null
  // from the cast and is passed over.
  for (const char* name : {"PF_CerValidToDate", "PF_SignDate", "PF_PowersDate"})
    if (auto* field = dynamic_cast<TCustomQKField*>(FindComponent(name))) field->OnGetText = DateFieldGetText;
  functions_ = &AttachGlobalECerLookUps(*this);
  // Entered last, so DM_ResGlobalECer does not return this module before its records and look-up
  // are set. A second instance takes the place of the first.
  GlobalModule() = this;
}

TDM_ResGlobalECer::~TDM_ResGlobalECer() {
  // Clears the pointer only while it still names this instance, so destroying an older module
  // leaves a newer one registered.
  if (GlobalModule() == this) GlobalModule() = nullptr;
}

// Reads a certificate only for negative stream versions; for the others nothing is taken from the
// stream. The object is loaded completely before kept_ changes, so an exception during loading
// frees the new object and leaves the kept one as it was.
void TDM_ResGlobalECer::ReadResults(TObjectStream& stream) {
  if (stream.Version >= 0) return;
  const auto& owner = ResECerHooks().BuildingResult;
  auto ecer = std::make_unique<TResBuildingECer>();
  ecer->LoadOwned(owner ? owner() : nullptr, stream);
  if (const auto& adopt = ResECerHooks().AdoptBuildingECer) {
    // Ownership passes to the hook, so a certificate kept from an earlier read is dropped first
    // and does not linger beside the adopted one.
    kept_.reset();
    adopt(std::move(ecer));
  } else {
    kept_ = std::move(ecer);
  }
}

// Drops only the certificate held here; an adopted one belongs to whoever took it.
void TDM_ResGlobalECer::ClearResults() { kept_.reset(); }

// Does not answer from kept_, which is empty after a certificate has been adopted.
TResBuildingECer* TDM_ResGlobalECer::BuildingECer() const { return ResBuildingECer(); }

// The message id doubles as the verdict: 0 means certificates exist. A null building gives 1014, a
// building whose GetObjMakeECer is 0 gives 1873, and both return false whether or not a message is
// shown.
bool TDM_ResGlobalECer::HasCertificates(bool showMessages) const {
  const TResBuildingECer* building = BuildingECer();
  uint32_t message = 0;
  if (!building)
    message = kMsgNoCertificateResults;
  else if (building->GetObjMakeECer() == 0)
    message = kMsgCertificatesNotComputed;
  if (!message) return true;
  if (showMessages) {
    // A missing result is shown as an error, a result without computed certificates only as a
    // warning.
    const bool error = message == kMsgNoCertificateResults;
    ShowMessageById(error ? CoreGlobals().ErrorCaption : CoreGlobals().WarningCaption, message,
                    error ? mbIconError : mbIconWarning);
  }
  return false;
}

bool TDM_ResGlobalECer::CertificatesComputed() const {
  const TResBuildingECer* building = BuildingECer();
  return building && building->GetObjMakeECer() != 0;
}

// The cooling hook is called only when certificates are computed and the hook is set; otherwise
// the answer is false.
bool TDM_ResGlobalECer::CoolingCertificates() const {
  const auto& cooling = ResECerHooks().HasCooling;
  return CertificatesComputed() && cooling && cooling();
}

// ---- zones, groups and rooms ----

TDM_ResPartECer::TDM_ResPartECer(TKind kind) : kind_(kind) {
  // A virtual call in a constructor reaches this class's own version. That suffices because the
  // name depends on kind_ alone, which the initializer list has already set.
  SetName(ModuleName());
  switch (kind) {
    case kZone:
      data_ =
          AddResultRecord(*this, "R_Data", ZoneECerDataFields(), std::string("Dane do świadectwa dla mieszkania"_cp));
      AttachZoneECerLookUps(*this);
      break;
    case kRoomGroup:
      data_ = AddResultRecord(*this, "R_Data", RoomGroupECerDataFields(),
                              std::string("Dane do świadectwa dla mieszkania"_cp));
      AttachRoomGroupECerLookUps(*this);
      break;
    case kRoom:
      data_ = AddResultRecord(*this, "R_Data", RoomECerDataFields(), std::string());
      // The room's look-ups build on the global module's look-up. Without that module R_Data is
      // still created, but its look-ups are not attached, and nothing here attaches them later.
      if (TDM_ResGlobalECer* global = DM_ResGlobalECer()) AttachRoomECerLookUps(*this, global->LUp_Functions());
      break;
  }
  PartModule(kind) = this;
}

TDM_ResPartECer::~TDM_ResPartECer() {
  if (PartModule(kind_) == this) PartModule(kind_) = nullptr;
}

std::string TDM_ResPartECer::ModuleName() const {
  switch (kind_) {
    case kZone: return "DM_ResBuildingZoneECer";
    case kRoomGroup: return "DM_ResRoomGroupECer";
    case kRoom: return "DM_ResRoomECer";
  }
  return {};
}

}  // namespace hqz
