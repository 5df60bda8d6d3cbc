#include "results/modules/res_module.h"

#include <cmath>

#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/flag_scope.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/views/progress.h"
#include "project/common/dat_common.h"
#include "project/document/document_names.h"
#include "project/document/project_document.h"
#include "project/stages/project_modules.h"
#include "records/base/records_messages.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_integer.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/sub_lookup.h"
#include "records/tables/tab_format_form.h"
#include "results/modules/global_values_section.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_fields.h"
#include "results/modules/result_module_owner.h"
#include "shell/shell_globals.h"
#include "shell/system_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_Res, TComponent)

namespace {

constexpr uint32_t kMsgLoadingResults = 1597;
constexpr uint32_t kMsgOutOfDateResults = 1598;
constexpr uint32_t kMsgNothingToPrint = 1770;
constexpr uint32_t kMsgResultsTooOld = MakeMessageId(kLevelCodeFatal, 1904);
// The results version (4.60) from which the building's certificate result
// holds what the energy-characteristic and certificate-details reports need.
constexpr int kResultsWithCertDetails = -1;
// The project file versions from which the views of the heating and the
// cooling certificate results, and the two report section choices, are there.
constexpr int kViewsWithECerH = -2;
constexpr int kViewsWithECerC = 0;
constexpr int kViewsWithChoices = -1;

TDM_Res*& Instance() {
  static TDM_Res* instance = nullptr;
  return instance;
}

}  // namespace

TDM_Res::TDM_Res() : choices_(std::make_unique<TReportSectionChoices>()) {
  SetName("DM_Res");
  BuildRecords();
}

TDM_Res::~TDM_Res() = default;

void TDM_Res::BuildRecords() {
  config_ = CreateComponent<TQKDBRecord>("R_ResConfig");
  const std::pair<TDataBooleanField**, std::pair<const char*, const char*>> switches[] = {
      {&PF_PrnResGlobal, {"PF_PrnResGlobal", "Wyniki ogólne"}},
      {&PF_PrnResEoBal, {"PF_PrnResEoBal", "Bilans energii cieplnej"}},
      {&PF_PrnResEoLoss, {"PF_PrnResEoLoss", "Zestawienie strat energii cieplnej"}},
      {&PF_PrnResEoGain, {"PF_PrnResEoGain", "Zestawienie zysków energii cieplnej"}},
      {&PF_PrnResBCSet, {"PF_PrnResBCSet", "Zestawienie przegród"}},
      {&PF_PrnResBC, {"PF_PrnResBC", "Przegrody"}},
      {&PF_PrnResRoomsSet, {"PF_PrnResRoomsSet", "Zestawienie pomieszczeń"}},
      {&PF_PrnResRooms, {"PF_PrnResRooms", "Pomieszczenia"}},
      {&PF_PrnResRadiators, {"PF_PrnResRadiators", "Grzejniki"}},
      {&PF_PrnResForCO, {"PF_PrnResForCO", "Dane dla programu C.O."}},
      {&PF_PrnResErrList, {"PF_PrnResErrList", "Lista błędów"}}};
  for (const auto& [field, text] : switches) {
    *field = AddResField<TDataBooleanField>(*this, *config_, text.first, text.second);
    (*field)->SetAsBoolean(true);
  }

  TDM_CatBC* components = DM_CatBC();
  const auto lookUpOf = [](const TCustomQKField* source) { return source ? source->GetLookUp() : nullptr; };
  catBC_ = CreateComponent<TQKDBRecord>("R_ResCatBC");
  PF_GroundType = AddResLookUp(*this, *catBC_, "PF_GroundType", "Rodzaj gruntu",
                               lookUpOf(components ? components->PF_GroundType : nullptr), kNoValueInt);
  PF_HPeridicPenetration =
      AddResReal(*this, *catBC_, "PF_HPeridicPenetration", "Głębokość okresowego wnikania ciepła !^d", 3);
  PF_LambdaGr = AddResReal(*this, *catBC_, "PF_LambdaGr", "Współczynnik przewodzenia ciepła !^l!~!-g!=", 1);
  PF_HeatCapacity = AddResReal(*this, *catBC_, "PF_HeatCapacity", "Pojemność cieplna", 3);
  PF_QNorm = AddResLookUp(*this, *catBC_, "PF_QNorm", "Norma na !^F",
                          lookUpOf(components ? components->PF_QNorm : nullptr), kNoValueInt);
  PF_QNorm->OnChange = [this](TCustomQKField&) { PF_QNormChange(); };
  PF_A = AddResReal(*this, *catBC_, "PF_A", "A!-g", 2);
  PF_P = AddResReal(*this, *catBC_, "PF_P", "P!-g", 2);
  const std::pair<TDataFloatField*, std::pair<double, double>> ranges[] = {{PF_HPeridicPenetration, {0.01, 50}},
                                                                           {PF_LambdaGr, {0.1, 10}},
                                                                           {PF_HeatCapacity, {0.5, 4}},
                                                                           {PF_A, {0.1, 99999.9}},
                                                                           {PF_P, {0.1, 999.9}}};
  for (const auto& [field, range] : ranges) {
    field->SetMinValue(range.first);
    field->SetMaxValue(range.second);
  }

  TDM_CatMat* materials = DM_CatMat();
  catMat_ = CreateComponent<TQKDBRecord>("R_ResCatMat");
  PF_UNorm =
      AddResLookUp(*this, *catMat_, "PF_UNorm", "Norma na wsp. U", materials ? &materials->SLUp_UNorm() : nullptr, 1);
  PF_UNorm->SetAsInteger(1);
}

TDM_ResCommon* TDM_Res::Common() const { return dynamic_cast<TDM_ResCommon*>(ResultModules().Common); }

void TDM_Res::PF_QNormChange() {
  // The global results' field groups of either norm follow it once that
  // module is here.
  storedNorm_ = PF_QNorm->GetAsInteger();
}

// ---- the run's lists ----

void TDM_Res::BeginRadiatorResults() {
  if (IResultListWriter* bill = ResultModules().RadiatorBill) bill->ClearAndLock();
}

void TDM_Res::EndRadiatorResults() {
  if (IResultListWriter* bill = ResultModules().RadiatorBill) bill->ClearAndUnlock();
}

void TDM_Res::BeginProductResults() {
  if (IResultListWriter* products = ResultModules().Products) products->ClearAndLock();
}

void TDM_Res::EndProductResults() {
  if (IResultListWriter* products = ResultModules().Products) products->ClearAndUnlock();
}

void TDM_Res::WriteRadiatorMaterials(TObjectStream& stream) {
  if (IResultListWriter* bill = ResultModules().RadiatorBill) bill->WriteResults(stream);
}

void TDM_Res::WriteProductList(TObjectStream& stream) {
  if (IResultListWriter* products = ResultModules().Products) products->WriteResults(stream);
}

// ---- loading ----

std::string TDM_Res::ResultsFileName() {
  TDM_Dat* document = DM_Dat();
  return document ? ProjectNameWithExt(document->GetFileName(), ".hxr") : std::string();
}

void TDM_Res::LoadResultsFile(bool showMessages, const std::string& fileName) {
  if (loaded_ || loading_) return;
  TFlagScope loading(loading_);
  version_ = INT_MAX;
  section_.clear();
  try {
    // The text's first line, naming the file (the rest is its advice for a failure).
    const std::string text = FormatMessageId(kMsgLoadingResults, {fileName});
    TApplProgressScope progress(text.substr(0, text.find('|')));
    std::unique_ptr<TObjectStream> stream = TObjectStream::CreateVersionedNoFlag(
        static_cast<int>(kMsgLoadingResults), fileName, ProjectFileKinds().Results, fmOpenRead);
    TWaitCursorScope wait;
    ReadResults(*stream);
    version_ = stream->Version;
    loaded_ = true;
    ShellGlobals().ResultsExist = true;
  } catch (const Exception& e) {
    const std::string where = section_.empty() ? fileName : fileName + ", " + section_;
    ClearResults();
    version_ = INT_MAX;
    if (showMessages) ShowErrorId(kMsgLoadingResults, {where + ": " + e.Message()});
    return;
  }
  TDM_DatCommon* project = DM_DatCommon();
  TDM_ResCommon* common = Common();
  if (showMessages && project && common &&
      project->PF_CalcCounter->GetAsInteger() != common->PF_CalcCounter->GetAsInteger())
    ShowMessageById(CoreGlobals().WarningCaption, kMsgOutOfDateResults, mbIconWarning, {common->CalcDateText()});
}

void TDM_Res::ReadResults(TObjectStream& stream) {
  TResultModules& m = ResultModules();
  TApplProgress& progress = ApplProgress();
  const int version = stream.Version;
  // The directory is the writer's business.
  const int32_t directory = stream.ReadByte();
  stream.CheckCount(directory, 8);
  stream.SetPosition(stream.GetPosition() + int64_t{directory} * 8);
  const double rooms = stream.ReadDouble();
  progress.Total = std::isfinite(rooms) && rooms > 0 ? rooms : 0;
  progress.SetOptions(0, 98);
  const auto section = [&](IResultModule* module) {
    if (!module) return;
    section_ = module->ModuleName();
    module->ReadResults(stream);
  };
  section(m.Common);
  section_ = "DM_Res";
  catMat_->LoadValues(stream, false, false);
  catBC_->LoadValues(stream, false, false);
  section(m.GlobalHQZ);
  section(m.Schedule);
  section(m.Eo);
  section(m.Building);
  if (version == -2 || version == -1) section(m.GlobalECer);
  section(m.ECerH);
  if (version == 0) section(m.ECerC);
  section(m.Vent);
  section(m.BC);
  section(m.Rad);
  progress.SetOptions(5, 95);
  section(m.Room);
  progress.SetOptions(0, 100);
  section(m.Prod);
  const auto afterLoad = [&](IResultModule* module) {
    if (!module) return;
    section_ = module->ModuleName();
    module->AfterLoad();
  };
  for (IResultModule* module : {m.BC, m.GlobalHQZ, m.Zones, m.Groups, m.Floors, m.Room, m.Common, m.Eo})
    afterLoad(module);
  section_.clear();
  if (GlobalResultsRefresh) GlobalResultsRefresh();
  if (EoSecondAfterLoad) EoSecondAfterLoad();
  for (IResultModule* module : {m.ECerH, m.ECerC}) afterLoad(module);
  section_.clear();
}

bool TDM_Res::EnsureResultsLoaded(bool showMessages, const std::string& fileName) {
  if (loading_) return false;
  TabFormatForms().Release();
  LoadResultsFile(showMessages, fileName);
  if (loaded_)
    storedNorm_ = PF_QNorm->GetAsInteger();
  else
    ClearResults();
  return loaded_;
}

bool TDM_Res::AreResultsLoaded() const { return loaded_ && ShellGlobals().ResultsExist; }

void TDM_Res::ClearResults() {
  TabFormatForms().Release();
  loaded_ = false;
  ShellGlobals().ResultsExist = false;
  clearFaults_.clear();
  if (WindowHooks.HideResultContents) WindowHooks.HideResultContents();
  TWaitCursorScope wait;
  TResultModules& m = ResultModules();
  // The print engines of the certificate windows join here (after the
  // cooling certificate results) once those windows exist.
  IResultModule* const order[] = {m.Common,     m.Vent,     m.GlobalHQZ, m.Eo,       m.Building, m.ECerH,  m.ECerC,
                                  m.GlobalECer, m.ZoneECer, m.GroupECer, m.RoomECer, m.Zones,    m.Floors, m.Groups,
                                  m.BC,         m.Schedule, m.Rad,       m.Room,     m.Prod};
  for (IResultModule* module : order) {
    if (!module) continue;
    try {
      module->ClearResults();
    } catch (const std::exception& e) {
      clearFaults_.push_back(module->ModuleName() + ": " + e.what());
    }
  }
  for (TQKDBRecord* record : {catMat_, catBC_}) record->ResetValues(false, false);
  PF_UNorm->SetAsInteger(1);
}

// ---- the result commands ----

void TDM_Res::ShowResultWindow(int32_t tag) {
  if (tag != kTagErrList && !EnsureResultsLoaded(true)) return;
  if ((tag == kTagEnerCharTable || tag == kTagCertDetails) && version_ < kResultsWithCertDetails) {
    ShowErrorId(kMsgResultsTooOld);
    return;
  }
  if (WindowSeams.ActivateByTag && WindowSeams.ActivateByTag(tag)) return;
  if (WindowSeams.OpenByTag) WindowSeams.OpenByTag(tag);
}

bool TDM_Res::FillGroupPrint() {
  if (TDM_Dat* document = DM_Dat()) document->SetErrorFileName();
  EnsureResultsLoaded(false);
  return WindowSeams.FillGroupPrint && WindowSeams.FillGroupPrint();
}

void TDM_Res::PrintAllResults() {
  EnsureResultsLoaded(true);
  if (!FillGroupPrint()) {
    ShowErrorId(kMsgNothingToPrint);
    return;
  }
  if (WindowSeams.PrintGroup) WindowSeams.PrintGroup();
}

void TDM_Res::PrintFormatAllResults() {
  if (LookUpGlobals().NoPrinter) {
    ShowErrorId(kMsgNoPrinter);
    return;
  }
  EnsureResultsLoaded(true);
  FillGroupPrint();
  if (WindowSeams.PrintFormatGroup) WindowSeams.PrintFormatGroup();
}

void TDM_Res::PreviewAllResults() {
  TWaitCursorScope wait;
  FillGroupPrint();
  if (WindowSeams.PreviewGroup) WindowSeams.PreviewGroup();
}

// ---- the results views ----

void TDM_Res::SaveResultsView(TObjectStream& stream) {
  config_->StoreValuesByName(stream);
  TResultModules& m = ResultModules();
  for (IResultModule* module :
       {m.GlobalHQZ, m.Eo, m.ECerH, m.ECerC, m.Zones, m.Floors, m.Groups, m.BC, m.Rad, m.Room, m.Prod})
    if (module) module->SaveView(stream);
  if (TDM_System* system = DM_System()) system->WritePrintSettings(stream);
  // Through memory, so that a failure writes no half record.
  try {
    auto memory = TObjectStream::CreateMemory();
    memory->Version = stream.Version;
    choices_->Write(*memory);
    const std::string& bytes = memory->MemoryData();
    stream.Write(bytes.data(), bytes.size());
  } catch (const Exception&) {
  }
}

void TDM_Res::LoadResultsView(TObjectStream& stream) {
  viewReadWhole_ = true;
  config_->LoadValuesByName(stream);
  TResultModules& m = ResultModules();
  const int version = stream.Version;
  for (IResultModule* module : {m.GlobalHQZ, m.Eo})
    if (module) module->LoadView(stream);
  if (m.ECerH && version >= kViewsWithECerH) m.ECerH->LoadView(stream);
  if (m.ECerC && version >= kViewsWithECerC) m.ECerC->LoadView(stream);
  for (IResultModule* module : {m.Zones, m.Floors, m.Groups, m.BC, m.Rad, m.Room, m.Prod})
    if (module) module->LoadView(stream);
  if (TDM_System* system = DM_System()) system->ReadPrintSettings(stream);
  if (version < kViewsWithChoices) return;
  try {
    choices_->Read(stream);
  } catch (const Exception&) {
    // Whatever follows in the file cannot be found from here.
    choices_->Reset();
    viewReadWhole_ = false;
  }
}

// ---- the program's instance ----

TDM_Res* DM_Res() { return Instance(); }

namespace {

struct TResultsHolder {
  std::unique_ptr<TDM_Res> Module;
  std::unique_ptr<TProjectModuleSlot<IResultsStages>> Slot;
};

TResultsHolder& Holder() {
  static TResultsHolder holder;
  return holder;
}

}  // namespace

void CreateResultsModule() {
  FreeResultsModule();
  TResultsHolder& h = Holder();
  h.Module = std::make_unique<TDM_Res>();
  h.Slot = std::make_unique<TProjectModuleSlot<IResultsStages>>(ProjectModules().Results, *h.Module);
  Instance() = h.Module.get();
  if (!ResultModules().GlobalHQZ) MakeResultModule<TResGlobalValuesSection>(&TResultModules::GlobalHQZ);
}

void FreeResultsModule() {
  TResultsHolder& h = Holder();
  if (dynamic_cast<TResGlobalValuesSection*>(ResultModules().GlobalHQZ)) FreeResultModule(&TResultModules::GlobalHQZ);
  Instance() = nullptr;
  h.Slot.reset();
  h.Module.reset();
}

}  // namespace hqz
