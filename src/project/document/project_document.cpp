/*
 * Runs the life of the open project: it ties the data modules together, starts new projects, opens
 * files, asks before a project is replaced, and keeps name, caption and print file name in step. A
 * replacement goes from the save question through ClearAll to either StartCleared or LoadFromFile,
 * with autosave stopped meanwhile. Shared values go through common_, which points to the
 * document's own store until a common data module is linked. DataModuleCreate installs callbacks
 * into other modules and stores the undo steps in unhooks_, which the destructor runs. The windows
 * are reached through ui_, which may be null.
 */
#include "project/document/project_document.h"

#include <filesystem>
#include <system_error>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/variables/var_apply.h"
#include "catalog/variables/var_cat.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "project/common/dat_common.h"
#include "project/document/common_data_link.h"
#include "project/document/document_names.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "shell/err_file_data.h"
#include "shell/err_list_data.h"
#include "shell/error_places.h"
#include "shell/errors_module.h"
#include "shell/system_fonts.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// Set at the end of DataModuleCreate and cleared by the destructor of the same document, so
// destroying another instance leaves it alone.
TDM_Dat* g_document = nullptr;

constexpr int kUserFamilyStore = 1;
constexpr int kUserProgramStore = 2;
constexpr uint32_t kStrDefaultTemplate = 750;  // "Domyślny"
constexpr uint32_t kStrDataFolder = 751;       // "Dane"
constexpr uint32_t kStrUntitled = 1768;        // "bez nazwy"
constexpr uint32_t kStrOpenData = 1729;        // "Otwórz dane"
constexpr uint32_t kStrDataFiles = 1730;       // "Pliki danych"
constexpr uint32_t kStrAllFiles = 1731;        // "Wszystkie pliki"
constexpr uint32_t kStrSaveData = 1741;        // "Zachowaj dane"
constexpr uint32_t kStrFirm = 700, kStrProgram = 720, kStrVersion = 721, kStrEdition = 723;
constexpr char kProjectExt[] = "hxd";

std::string Text(uint32_t id) { return LoadStr(static_cast<int>(id)); }

bool FolderExists(const std::string& folder) {
  // The overload with an error code reports an unreadable path as false instead of throwing.
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(ToUtf8(folder), error);
}

// The folder projects are kept in by default: "Dane" in the user's data
// folder of the program (XDG), made when missing. Never the program's own
// folder, which an installed system cannot write.
std::string DefaultDataFolder() {
  const std::string user = UserCatalogueFolder();
  if (user.empty()) return {};
  const std::string folder = user + "/" + Text(kStrDataFolder);
  std::error_code error;
  // A failure is ignored and the path returned anyway; SelectProjectFile hands it to the dialog as
  // a start folder.
  std::filesystem::create_directories(ToUtf8(folder), error);
  return folder;
}

}  // namespace

// Sets the order of the members in the records group. ProjectRecords compares these texts
// literally, so a name added here needs its own branch there, or it is skipped without notice.
const std::vector<std::string> kProjectRecordsOrder = {
    "DM_DatVent.R_DatGlobal", "DM_DatCommon.R_Data", "DM_DatGlobalHQZ.R_Data", "DM_CatBC.R_Data",
    "DM_DatEo.R_Data",        "DM_DatEo.R_Data2025", "DM_DatEo.R_Data13790",   "DM_DatVent.R_DataVent"};

// The common data values while no common data module answers them.
class TDM_Dat::TOwnCommonData final : public IDocumentCommonData {
 public:
  std::string DataFileName() const override { return fileName_; }
  void SetDataFileName(const std::string& fileName) override {
    fileName_ = fileName;
    // Mirrors what the change handler does in the common data module, so readers of CoreGlobals()
    // see the same name with or without that module.
    CoreGlobals().ProjectFileName = fileName;
  }
  void SetCreationDateTime(double dateTime) override { CreationDateTime = dateTime; }
  void SetCalcDataTime(double dateTime) override { CalcDataTime = dateTime; }
  void ResetAutoSaveTicks() override {}
  TCustomQKDBRecord* CommonRecord() override { return nullptr; }

  double CreationDateTime = 0;
  double CalcDataTime = 0;

 private:
  std::string fileName_;
};

HQZ_DEFINE_CLASS(TDM_Dat, TComponent)

TDM_Dat::TDM_Dat() : TDM_Dat(ProjectModules()) {}

TDM_Dat::TDM_Dat(TProjectModules& modules)
    : TProjectStageFanOuts(modules), ownCommon_(std::make_unique<TOwnCommonData>()), common_(ownCommon_.get()) {
  SetName("DM_Dat");
  InitMembers();
}

TDM_Dat::~TDM_Dat() {
  // The callbacks capture this, so they are removed before any member goes. common_ is then turned
  // back to the own store before the link it may point to is freed.
  for (auto& unhook : unhooks_) unhook();
  common_ = ownCommon_.get();
  commonLink_.reset();
  if (g_document == this) g_document = nullptr;
}

TDM_Dat* DM_Dat() { return g_document; }

void TDM_Dat::InitMembers() {
  errFileData_ = CreateComponent<TErrFileData>("ErrFileData");
  errFileData_->SetCaption("!BDiagnostyka");
  errListData_ = CreateComponent<TErrListData>("ErrListData");
  errListData_->SetErrData(errFileData_);
  errListData_->OnShowError = [this](TErrListData& sender, TErrorItem& item) { ErrListDataShowError(sender, item); };
  errListData_->OnRowEnter = [this](TErrListData& sender, TErrorItem& item) { ErrListDataRowEnter(sender, item); };
  recordsGroup_ = CreateComponent<TQKDBRecordsGroup>("RG_Data");
  errListPrint_ = {ToCp1250("Lista błędów"), errListData_};
}

void TDM_Dat::SetCommonData(IDocumentCommonData* common) {
  // Null brings back the document's own store, so common_ is not null after this. The group is
  // rebuilt because the common record depends on which source answers.
  common_ = common ? common : ownCommon_.get();
  BuildRecordsGroup();
}

// Collects the records of the modules that exist right now, in the order of kProjectRecordsOrder.
// With DM_DatEo as the sole module and no common record, the result is its R_Data, R_Data2025 and
// R_Data13790.
std::vector<TCustomQKDBRecord*> TDM_Dat::ProjectRecords() const {
  const TDM_DatVent* vent = DM_DatVent();
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  const TDM_DatEo* energy = DM_DatEo();
  const TDM_CatBC* components = DM_CatBC();
  std::vector<TCustomQKDBRecord*> records;
  for (const std::string& name : kProjectRecordsOrder) {
    TCustomQKDBRecord* record = nullptr;
    if (name == "DM_DatVent.R_DatGlobal" && vent) record = &vent->R_DatGlobal();
    if (name == "DM_DatCommon.R_Data") record = common_->CommonRecord();
    if (name == "DM_DatGlobalHQZ.R_Data" && global) record = &global->R_Data();
    if (name == "DM_CatBC.R_Data" && components) record = &components->R_Data();
    if (name == "DM_DatEo.R_Data" && energy) record = &energy->R_Data();
    if (name == "DM_DatEo.R_Data2025" && energy) record = &energy->R_Data2025();
    if (name == "DM_DatEo.R_Data13790" && energy) record = &energy->R_Data13790();
    if (name == "DM_DatVent.R_DataVent" && vent) record = &vent->R_DataVent();
    if (record) records.push_back(record);
  }
  return records;
}

void TDM_Dat::BuildRecordsGroup() {
  // ClearRecords would free the members, which belong to their modules: the
  // group is made anew instead.
  FreeComponent(recordsGroup_);
  recordsGroup_ = CreateComponent<TQKDBRecordsGroup>("RG_Data");
  // Kept as a snapshot: RG_Data compares it with a fresh list to notice modules that came or went.
  groupRecords_ = ProjectRecords();
  for (TCustomQKDBRecord* record : groupRecords_) recordsGroup_->AddRecord(record);
}

// Rebuilds the group when the modules' records differ from the snapshot or the group's own member
// count no longer fits. A rebuild frees the old group, so a reference obtained earlier must not be
// kept across calls.
TQKDBRecordsGroup& TDM_Dat::RG_Data() {
  // Most modules are made after the document, and any may go before it.
  if (ProjectRecords() != groupRecords_ ||
      recordsGroup_->DirectMemberCount() != static_cast<int32_t>(groupRecords_.size()))
    BuildRecordsGroup();
  return *recordsGroup_;
}

// ---- the document's life ----

void TDM_Dat::DataModuleCreate() {
  CheckSuspendCount = 1;
  Untitled = true;
  if (TDM_System* system = DM_System())
    system->R_ErrListConfig().LoadSettingsOf(errFileData_, "ControlSize", kUserFamilyStore);
  // These two hooks are global and capture this, so each gets an entry in unhooks_; otherwise a
  // variables or catalogue change after the document's end would call into a destroyed object.
  VarCatAppliedHook() = [this](TVarCat&) { RecheckAfterVariablesChange(); };
  CatalogGlobals().CatalogueChanged = [this](TCustomCat& cat) { RecheckAfterCatalogueChange(cat); };
  unhooks_.push_back([] { VarCatAppliedHook() = nullptr; });
  unhooks_.push_back([] { CatalogGlobals().CatalogueChanged = nullptr; });
  if (TDM_DatCommon* common = DM_DatCommon()) {
    commonLink_ = std::make_unique<TCommonDataLink>(*common);
    // The link is stored in commonLink_ first, since SetCommonData keeps a bare pointer to it.
    SetCommonData(commonLink_.get());
    common->OnCheckAllData = [this] { CheckAllData(); };
    common->OnSave = [this] { Save(); };
    common->IsUntitled = [this] { return Untitled; };
    // A module that went first has taken its hooks with it.
    unhooks_.push_back([common] {
      if (DM_DatCommon() != common) return;
      common->OnCheckAllData = nullptr;
      common->OnSave = nullptr;
      common->IsUntitled = nullptr;
    });
  }
  if (TDM_CatMat* mat = DM_CatMat()) {
    mat->OnCheckAllData = [this] { CheckAllData(); };
    // The materials module borrows the variables of the common data module; the undo step below
    // takes the pointer back.
    if (TDM_DatCommon* common = DM_DatCommon()) mat->SetLayerVariables(&common->VarDim());
    unhooks_.push_back([mat] {
      if (DM_CatMat() != mat) return;
      mat->OnCheckAllData = nullptr;
      mat->SetLayerVariables(nullptr);
    });
  }
  if (TDM_Errors* errors = DM_Errors()) {
    // The item error list routes the errors that its checked object does not locate itself.
    errors->OnShowProjectError = [this](TErrListData& sender, TErrorItem& item) { ErrListDataShowError(sender, item); };
    errors->OnProjectRowEnter = [this](TErrListData& sender, TErrorItem& item) { ErrListDataRowEnter(sender, item); };
    unhooks_.push_back([errors] {
      if (DM_Errors() != errors) return;
      errors->OnShowProjectError = nullptr;
      errors->OnProjectRowEnter = nullptr;
    });
  }
  InstallErrorPlaces();
  unhooks_.push_back([this] { RemoveErrorPlaces(); });
  // SetCommonData has built the group just when a common data module exists; this call covers the
  // other case as well.
  BuildRecordsGroup();
  // Published last, so DM_Dat() does not hand out this document while its hooks are still being
  // installed.
  g_document = this;
}

void TDM_Dat::DataModuleDestroy() { Modules().CatMaterials->ReleaseProjectItems(); }

std::string TDM_Dat::GetFileName() const { return common_->DataFileName(); }

void TDM_Dat::StopAutoSave() {
  if (ui_) ui_->StopAutoSave();
}

void TDM_Dat::StartAutoSave() {
  // The minutes counted so far are dropped, so the time spent with autosave stopped or in a dialog
  // does not bring the next save forward.
  common_->ResetAutoSaveTicks();
  if (ui_) ui_->StartAutoSave();
}

void TDM_Dat::ClearAll(bool closeWindows) {
  Loaded = false;
  if (ui_) {
    // The old name must be noted before a caller changes it. Untitled projects are left out, as
    // their names are made up by SetDefaultName.
    if (!Untitled) ui_->AddRecentFile(GetFileName());
    // The windows close before ClearModules empties the data they work on.
    if (closeWindows) ui_->CloseAllWindows();
  }
  ClearModules();
}

// Leaves UntitledCounter as it is: with the counter at 2 the project is again "bez nazwy2.hxd".
// NewFromDefault is the way to the next number.
void TDM_Dat::New() {
  CoreGlobals().DataVersion = 1;
  ClearAll(true);
  StartCleared();
}

// Turns freshly cleared modules into a usable project; the caller must have run ClearAll. The
// records are linked before the reset and refresh, and the check comes after both, so it sees the
// starting values.
void TDM_Dat::StartCleared() {
  CoreGlobals().DataVersion = 1;
  common_->SetCreationDateTime(DateTimeNow());
  Loaded = true;
  Saved = false;
  Untitled = true;
  Modified = false;
  LinkRecords();
  ResetAll();
  RefreshGlobalRecords();
  ++CoreGlobals().DataVersion;
  CheckAllData();
  // Comes last and takes the folder from the current name, so the new project stays in the folder
  // of the one before.
  SetDefaultName();
}

void TDM_Dat::NewFromDefault() {
  ClearAll(true);
  Modules().Results->DropResults();
  ++UntitledCounter;
  // OpenFile makes the template's path the document's name. Restoring the kept name afterwards
  // lets SetDefaultName use the project's folder: with "/p/a.hxd" kept and the counter raised to
  // 3, the result is "/p/bez nazwy3.hxd".
  const std::string kept = GetFileName();
  const std::string templateFile =
      CatalogueFileToLoad(TCatalogueFolder::Program, Text(kStrDefaultTemplate) + "." + kProjectExt);
  // The modules were cleared just now: the template reads into them as they
  // are, and without a template the new project starts from them as they are.
  std::error_code ignored;
  if (!templateFile.empty() && std::filesystem::is_regular_file(ToUtf8(templateFile), ignored)) {
    // The modules are already cleared, so clear is false; a second ClearAll could also enter the
    // old name in the recent list again.
    OpenFile(templateFile, false, false);
  } else {
    // OpenFile stops and restarts autosave itself; this branch has to do it by hand.
    StopAutoSave();
    StartCleared();
    StartAutoSave();
  }
  Modules().Schedules->ApplyNewProjectDefaults();
  UpdateTitle(kept);
  SetDefaultName();
}

void TDM_Dat::RenewFromDefault() {
  // NewFromDefault raises the counter again, so an untitled project keeps its number: 3 becomes 2
  // and then 3. A titled project moves on to the next number.
  if (Untitled && UntitledCounter > 0) --UntitledCounter;
  NewFromDefault();
}

bool TDM_Dat::NewProject() {
  StopAutoSave();
  // The destructor restarts autosave on each way out: a cancelled question, a finished start or an
  // exception.
  struct TRestart {
    TDM_Dat* D;
    ~TRestart() { D->StartAutoSave(); }
  } restart{this};
  if (!AskSaveCurrent()) return false;
  NewFromDefault();
  return true;
}

// True means the project may be replaced: it was saved, or the user answered No. Without a ui_ the
// answer is idCancel, so the project stays.
bool TDM_Dat::AskSaveCurrent() {
  // A save that is cancelled or fails asks again: the project is replaced
  // only once it is saved or given up. The name is that of the last try.
  for (;;) {
    const std::string text = FormatMessageId(kMsgSaveCurrent, {FileNamePart(GetFileName())});
    const int answer = ui_ ? ui_->AskSaveCurrent(text) : idCancel;
    if (answer == idCancel) return false;
    if (answer != idYes || Save()) return true;
  }
}

bool TDM_Dat::OpenWithDialog() {
  StopAutoSave();
  struct TRestart {
    TDM_Dat* D;
    ~TRestart() { D->StartAutoSave(); }
  } restart{this};
  if (!AskSaveCurrent()) return false;
  // The current name is the dialog's starting point. A cancel there keeps the current project
  // open, even if it was just saved.
  std::string name = GetFileName();
  if (!SelectFileToOpen(name)) return false;
  OpenFile(name, true);
  return true;
}

bool TDM_Dat::QuerySave(const std::string& fileName) {
  // The project is replaced: the question is asked whatever changed, since
  // no edit marks the project modified.
  if (!AskSaveCurrent()) return false;
  OpenFile(fileName, true);
  return true;
}

void TDM_Dat::OpenFile(const std::string& fileName, bool showErrors) { OpenFile(fileName, showErrors, true); }

// With clear false the caller must have cleared the modules already. The name is set before
// LoadFromFile, which is given no path of its own.
void TDM_Dat::OpenFile(const std::string& fileName, bool showErrors, bool clear) {
  StopAutoSave();
  struct TRestart {
    TDM_Dat* D;
    ~TRestart() {
      // Runs on leaving, also after an exception. The open project is not kept in the recent list;
      // ClearAll adds it when the project is left.
      if (D->ui_) D->ui_->RemoveRecentFile(D->GetFileName());
      D->StartAutoSave();
    }
  } restart{this};
  if (clear) {
    // Must come before UpdateTitle, because ClearAll enters the outgoing project under the name
    // still held.
    ClearAll(true);
    Modules().Results->DropResults();
  }
  std::error_code error;
  // Names are held in CP1250 while the file system gets UTF-8, hence the conversion both ways.
  // From "/p/q", "../a/b.hxd" becomes "/p/a/b.hxd"; symbolic links are not resolved.
  std::string full = ToCp1250(std::filesystem::absolute(ToUtf8(fileName), error).lexically_normal().string());
  if (error) full = fileName;
  UpdateTitle(full);
  LoadFromFile(showErrors);
  // Sets the full name again in case loading changed it; if it did not, UpdateTitle returns at
  // once. A project left untitled by the load keeps the name it has.
  if (!Untitled) UpdateTitle(full);
}

// ---- names and caption ----

void TDM_Dat::UpdateTitle(const std::string& fileName) {
  // With an unchanged name nothing is refreshed, so a caption set elsewhere is not restored by
  // calling this again.
  if (fileName == GetFileName()) return;
  common_->SetDataFileName(fileName);
  if (ui_) ui_->SetCaption(Caption(fileName));
  // "/p/a.hxd" gives the print file "/p/a.prn".
  Modules().Printing->SetPrintFileName(ProjectNameWithExt(fileName, ".prn"));
}

std::string TDM_Dat::Caption(const std::string& fileName) const {
  const std::string stamp =
      VersionStampFileName(CoreGlobals().ProgramFolder, ProgramNumber, FirmNumber, LanguageNumber);
  // Version and edition are joined without a blank. When no version date can be found, the bracket
  // reads "[v ]".
  return Text(kStrFirm) + " " + Text(kStrProgram) + " " + Text(kStrVersion) + Text(kStrEdition) + " [v " +
         VersionDateText(stamp) + "] - " + ShortenedProjectName(fileName);
}

void TDM_Dat::SetDefaultName() {
  const std::string folder = FolderPart(GetFileName());
  std::string name = Text(kStrUntitled) + std::to_string(UntitledCounter) + "." + kProjectExt;
  if (!folder.empty()) name = folder + "/" + name;
  // The name is built in the current folder, or stays bare when there is none; in that case
  // SelectProjectFile looks for a folder later.
  UpdateTitle(name);
  Untitled = true;
  if (ui_) ui_->RemoveRecentFile(name);
}

namespace {

bool SelectProjectFile(IProjectDocumentUi* ui, bool save, std::string& fileName) {
  if (!ui) return false;
  // The dialog works on a copy, so fileName keeps its value when the user cancels.
  std::string start = fileName;
  if (FolderPart(fileName).empty()) {
    // A bare name is placed in the folder of the last choice, or in the default data folder if
    // none is stored.
    const std::string stored = ConfigReadString("Data", "Path", kUserProgramStore, "");
    const std::string folder = stored.empty() ? DefaultDataFolder() : stored;
    start = folder.empty() ? fileName : folder + "/" + fileName;
  }
  if (!FolderExists(FolderPart(start))) {
    const std::string folder = DefaultDataFolder();
    // The folder is gone, or none was found: the dialog starts in the default folder. The closing
    // "/" with no name after it drops the suggested file name.
    start = folder.empty() ? std::string() : folder + "/";
  }
  TDocumentFileDialog dialog;
  dialog.Save = save;
  dialog.Title = Text(save ? kStrSaveData : kStrOpenData);
  dialog.Filter =
      Text(kStrDataFiles) + " (*." + kProjectExt + ")|*." + kProjectExt + "|" + Text(kStrAllFiles) + " (*.*)|*.*";
  dialog.DefaultExt = kProjectExt;
  dialog.HelpContext = save ? 60010 : 60000;
  if (!ui->SelectFile(dialog, start)) return false;
  fileName = start;
  // Remembered for the next bare name, for opening and saving alike.
  ConfigWriteString(FolderPart(fileName), "Data", "Path", kUserProgramStore);
  return true;
}

}  // namespace

bool TDM_Dat::SelectFileToOpen(std::string& fileName) { return SelectProjectFile(ui_, false, fileName); }

bool TDM_Dat::SelectFileToSave(std::string& fileName) { return SelectProjectFile(ui_, true, fileName); }

// ---- program options ----

void TDM_Dat::LoadConfig() {
  TDM_System* system = DM_System();
  if (!system) return;
  try {
    system->LoadConfig();
  } catch (const std::exception&) {
    // A configuration that cannot be read must not stop the program, so the exception ends here
    // and the defaults take over.
    RestoreConfigDefaults();
  }
}

void TDM_Dat::SaveConfig() {
  if (TDM_System* system = DM_System()) system->SaveConfig();
}

void TDM_Dat::SaveErrListLayout() {
  TDM_System* system = DM_System();
  if (!system) return;
  TQKDBRecord& record = system->R_ErrListConfig();
  // Counterpart of LoadSettingsOf in DataModuleCreate: name and store must match there, or the
  // saved layout is not found again.
  record.DoFor(errFileData_, [&] { record.SaveSettings("ControlSize", kUserFamilyStore); });
}

bool TDM_Dat::EditConfig() {
  if (!ui_) return false;
  TFontObject font;
  // The options window edits a copy, so a cancel leaves the table font in DrawingGlobals()
  // unchanged.
  font.Font() = DrawingGlobals().TableFont;
  if (!ui_->EditOptions(font)) return false;
  // The new font is set before the windows are told, so they find it in place when they react.
  SetTableFont(font.Font());
  ui_->TableFontChanged();
  return true;
}

void TDM_Dat::RestoreConfigDefaults() {
  if (TDM_System* system = DM_System()) {
    // The shared fonts are synchronised before the defaults are set; without the system module the
    // call does nothing.
    system->SyncSharedFonts();
    system->SetConfigDefaults();
  }
}

}  // namespace hqz
