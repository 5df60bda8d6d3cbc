// The building-component module: creation, the project stages, the
// settings it hands to the physics code and the WT2008 tables.
#include "catalogs/physics/modules/bc_module.h"

#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_kind_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/drawing/colours.h"
#include "core/messages/message_ids.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// Set by the first module constructed and reset by that same instance's destructor; DM_CatBC()
// hands it out, so it returns null before and after.
TDM_CatBC* programModule = nullptr;

// The error kind of the general data's checks.
constexpr uint16_t kDataErrorKind = 140;

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatBC, TCatDataModule)

TDM_CatBC* DM_CatBC() { return programModule; }

// The order matters. wtRecord_ must exist before R_BCWTRequirements() is used, InstallGlobals
// copies the record pointers the Build steps have set, and ClearData comes last because it writes
// to fields and selections made above it.
TDM_CatBC::TDM_CatBC() {
  SetName("DM_CatBC");
  wt_ = std::make_unique<TWTRequirements>();
  wtRecord_ = MakeWTRequirementRecord();
  BuildLookUps();
  BuildCommonRecord();
  BuildDefBridgeRecord();
  BuildDataRecord();
  // The requirements are shown, never typed; their tables come with TD_WT.
  R_BCWTRequirements().SetFieldsReadOnlyFlag(true, false);
  InstallGlobals();
  ClearData(true);
}

// Both records let go of the component and the bridge they show before the globals are withdrawn
// and the records are destroyed with the module's other components.
TDM_CatBC::~TDM_CatBC() {
  common_->ForceLinkedObject(nullptr);
  defBridge_->ForceLinkedObject(nullptr);
  UninstallGlobals();
}

// Only the requirements window shows the tables: made then, all three.
TDBTabData& TDM_CatBC::TD_WT(int buildingKind) {
  // The tables are pushed in the order of kind, so the position in wtTables_ is the building kind.
  // Later calls skip the whole block and return the same objects.
  if (wtTables_.empty()) {
    TQKDBRecord& record = R_BCWTRequirements();
    const char* names[] = {"TD_WT_Residental", "TD_WT_PublicUse", "TD_WT_Factory"};
    constexpr TCpText titles[] = {"Budynek mieszkalny i zamieszkania zbiorowego"_cp,
                                  "Budynek użyteczności publicznej"_cp,
                                  "Budynek produkcyjny, magazynowy i gospodarczy"_cp};
    for (int kind = 0; kind < 3; ++kind) {
      auto* table = CreateComponent<TDBTabData>(names[kind]);
      table->SetQKDBRecord(&record);
      table->SetQKDBRowRecord(&record);
      table->SetTabTitle(std::string(titles[kind]));
      table->SetReadOnly(true);
      // The handlers copy kind, since the loop variable is gone when the table asks. Count and
      // rows are read from wt_ at each request, so the table keeps no copy of the list.
      table->OnGetCount = [this, kind](TLinesDataSource&, int32_t& count) {
        count = wt_->ListOfBuildingKind(kind).Count();
      };
      table->OnGetRecordLinkedObject = [this, kind](TDBTabData&, int32_t row, TStreamableObject*& object) {
        TObjectCollection& list = wt_->ListOfBuildingKind(kind);
        object = row >= 0 && row < list.Count() ? list.At(row) : nullptr;
      };
      // The requirements are the shipped table: rows are neither added nor removed.
      table->OnInsRow = [](TCustomTabData&, int32_t, bool& isOk) { isOk = false; };
      table->OnDelRow = [](TCustomTabData&, int32_t, bool& isOk) { isOk = false; };
      wtTables_.push_back(table);
    }
  }
  // A kind outside 0 to 2 makes at() throw std::out_of_range; -1 turns into a huge size_t and
  // throws as well.
  return *wtTables_.at(static_cast<size_t>(buildingKind));
}

TQKDBRecord& TDM_CatBC::R_BCWTRequirements() const { return wtRecord_->Record(); }

// ---- globals ----

void TDM_CatBC::InstallGlobals() {
  if (!programModule) programModule = this;
  TPhysicsGlobals& g = PhysicsGlobals();
  g.CommonBCRecord = common_;
  g.DefBridgeRecord = defBridge_;
  g.BridgeTypesOf = [this](int32_t bcTyp) { return BridgeTypesOf(bcTyp); };
  g.ShadingTypeText = [this](int32_t id) {
    const TCustomLookUpItem* item = LUp_FshglTyp->ItemById(id);
    // An id that is not in the list gives an empty text, not a failure.
    return item ? item->GetIdStr() : std::string();
  };
}

void TDM_CatBC::UninstallGlobals() {
  TPhysicsGlobals& g = PhysicsGlobals();
  // Each record pointer is withdrawn only if it is still this module's, so one that another module
  // has put there stays. The two callbacks go with programModule.
  if (g.CommonBCRecord == common_) g.CommonBCRecord = nullptr;
  if (g.DefBridgeRecord == defBridge_) g.DefBridgeRecord = nullptr;
  if (programModule == this) {
    g.BridgeTypesOf = nullptr;
    g.ShadingTypeText = nullptr;
    programModule = nullptr;
  }
}

void TDM_CatBC::PublishSettings() {
  TPhysicsGlobals& g = PhysicsGlobals();
  // std::tuple copies the values here. References, as std::tie makes them, would follow the
  // assignments below and the comparison would find no change.
  const auto before =
      std::tuple(g.QNorm, g.LambdaGr, g.HPeridicPenetration, g.GroundA, g.GroundP, g.CorrectRg, g.CorrectedRGmax);
  // The norm comes from the copy qNorm_, not from PF_QNorm, so a caller that has changed the field
  // must refresh the copy first, as ReadDataPart does.
  g.QNorm = qNorm_;
  g.LambdaGr = PF_LambdaGr->GetAsFloat();
  g.HPeridicPenetration = PF_HPeridicPenetration->GetAsFloat();
  g.GroundA = PF_A->GetAsFloat();
  g.GroundP = PF_P->GetAsFloat();
  g.CorrectRg = PF_CorrectRg->GetAsBoolean();
  g.CorrectedRGmax = PF_CorrectedRGmax->GetAsFloat();
  // Components on the ground read these with every calculation: they
  // are out of date once one changed.
  if (before !=
      std::tuple(g.QNorm, g.LambdaGr, g.HPeridicPenetration, g.GroundA, g.GroundP, g.CorrectRg, g.CorrectedRGmax))
    ++CoreGlobals().DataVersion;
}

void TDM_CatBC::RecheckAllData() {
  // Published first, so that the checks started by the callback already read the new norm and
  // ground values.
  PublishSettings();
  if (OnRecheckAllData) OnRecheckAllData();
}

// ---- project stages ----

void TDM_CatBC::ClearData(bool newProject) {
  data_->ResetValues(false, false);
  // The two corrections are on unless the project says otherwise.
  PF_CorrectTg->SetAsBoolean(true);
  PF_CorrectRg->SetAsBoolean(true);
  defBridge_->FastLinkObject(nullptr);
  PF_QNorm->DefaultValue = 1;
  PF_GroundType->DefaultValue = 1;
  // A module that has not registered is null here, dynamic_cast then gives null and it is skipped.
  // That is the case when the constructor calls this method.
  for (TCatDataModule* module : {StandardModule, MultilayerModule})
    if (auto* kind = dynamic_cast<TDM_CatBCKind*>(module)) kind->ClearCats();
  // Clearing the current project keeps the selections; only a new project empties them.
  if (newProject) LUpG_AllSelections->ClearAll();
  // The copy is taken again after the reset, and the ground handler runs last so that it works on
  // the reset fields.
  qNorm_ = PF_QNorm->GetAsInteger();
  PF_GroundTypeChange(*PF_GroundType);
}

void TDM_CatBC::ReadDataPart(TObjectStream& s) {
  data_->LoadValues(s, false, false);
  // Loading fills the field only. Without this line PublishSettings would hand out the norm of the
  // project open before.
  qNorm_ = PF_QNorm->GetAsInteger();
  PublishSettings();
}

void TDM_CatBC::WriteDataPart(TObjectStream& s) const { data_->StoreValues(s); }

void TDM_CatBC::WriteResultsPart(TObjectStream& s) const { data_->StoreResultTexts(s); }

void TDM_CatBC::AfterRead() {
  PF_GroundTypeChange(*PF_GroundType);
  data_->RefreshViews(-1, false);
}

void TDM_CatBC::ReadSelections(TObjectStream& s) { LUpG_AllSelections->ReadFromStream(s); }

void TDM_CatBC::WriteSelections(TObjectStream& s) const { LUpG_AllSelections->WriteToStream(s); }

TCustomLookUp* TDM_CatBC::FindSelection(int32_t id) const { return LUpG_AllSelections->FindById(id); }

void TDM_CatBC::RecalcFormulas() {
  // The formulas come first, since a ground value entered as a formula may change and
  // PublishSettings copies the results.
  data_->RecalculateFormulas();
  PublishSettings();
}

bool TDM_CatBC::CheckData() {
  const auto messageId = static_cast<int32_t>(MakeMessageId(kLevelCodeError, kStrGeneralDataField));
  return data_->CheckValues(kDataErrorKind, true, messageId, "~~", false);
}

// ---- sets ----

const std::set<int32_t>& TDM_CatBC::GetTypSet() const {
  // Both norms leave the same types without orientation.
  static const std::set<int32_t> kWithoutOrientation = {0, 2, 5, 6, 7, 8, 9, 10, 14, 16};
  // The set is built once, on the first call, and the returned reference stays valid until the
  // program ends.
  return kWithoutOrientation;
}

// ---- current component ----

TCatBCItem* TDM_CatBC::CurrentItem() const { return dynamic_cast<TCatBCItem*>(common_->LinkedObject()); }

TDatDefBCThermalBridge* TDM_CatBC::CurrentDefBridge() const {
  // Null both when nothing is linked and when the linked object is of another class, so callers
  // must test the result.
  return dynamic_cast<TDatDefBCThermalBridge*>(defBridge_->LinkedObject());
}

void TDM_CatBC::ItemChanged(TCatDataModule& module, TCatBCItem* item) {
  if (OnItemChanged) OnItemChanged(module, item);
}

void TDM_CatBC::ShowBCWTRequirements() {
  if (Windows) Windows->ShowBCWTRequirements();
}

}  // namespace hqz
