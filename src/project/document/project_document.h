#pragma once
// The project document: the one open project's life (new, new from the
// default template, open, save, save as, the caption and the recent files),
// the project file ".hxd" with its directory of parts, the results file
// ".hxr", the name of the diagnostics file ".hxe", the import of one part
// of another project file, and the program options. It drives the project
// data modules through the stage fan-outs it derives from; the modules read
// and write their own parts and reach the directory through IProjectParts.
//
// One instance, made at start-up (DataModuleCreate then registers it as
// DM_Dat()) and alive until exit. The windows are reached through
// IProjectDocumentUi, the common project data through IDocumentCommonData.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/messages/message_ids.h"
#include "core/objects/component.h"
#include "core/stream/project_parts.h"
#include "project/document/document_common.h"
#include "project/document/document_ui.h"
#include "project/document/error_routing.h"
#include "project/document/part_directory.h"
#include "project/stages/stage_fanouts.h"

namespace hqz {

class TCommonDataLink;
class TCustomCat;
class TCustomQKDBRecord;
class TErrFileData;
class TErrorItem;
class TErrListData;
class TObjectStream;
class TQKDBRecordsGroup;

// The print data of the diagnostics list: its header and its rows. The
// printing module makes its lines print data of it.
struct TErrListPrintSource {
  std::string Header;
  TErrListData* Rows = nullptr;
};

// The project-wide records of RG_Data in their order, "module.record".
// Those of modules that do not exist yet are left out of the group.
extern const std::vector<std::string> kProjectRecordsOrder;

// The message ids of the document's boxes and progress texts.
inline constexpr uint32_t kMsgSaveCurrent = 1578;    // "Bieżące dane '!B%S!b' zostały zmienione. ..."
inline constexpr uint32_t kMsgLoadingData = 1590;    // "Wczytywanie danych. %S"
inline constexpr uint32_t kMsgSavingData = 1591;     // "Zachowywanie danych. %S"
inline constexpr uint32_t kMsgSavingResults = 1596;  // "Zachowywanie wyników obliczeń. %S"
// A part of a project file that could not be read: the project opened
// without it (the part's number, the file, the reason).
inline constexpr uint32_t kMsgPartNotRead = MakeMessageId(kLevelCodeWarning, 1589);
// The settings of a project file that could not be read: the project opened
// with the default settings (the file, the reason).
inline constexpr uint32_t kMsgSettingsNotRead = MakeMessageId(kLevelCodeWarning, 1588);

class TDM_Dat : public TComponent, public TProjectStageFanOuts, public IProjectParts {
  HQZ_CLASS(TDM_Dat)
 public:
  // Over the program's modules (ProjectModules()) or a test's own.
  TDM_Dat();
  explicit TDM_Dat(TProjectModules& modules);
  ~TDM_Dat() override;

  // ---- members ----
  TErrFileData& ErrFileData() const { return *errFileData_; }
  TErrListData& ErrListData() const { return *errListData_; }
  // The records of kProjectRecordsOrder whose modules exist now.
  TQKDBRecordsGroup& RG_Data();
  const TErrListPrintSource& LPD_ErrList() const { return errListPrint_; }

  int32_t UntitledCounter = 0;
  bool Modified = false;
  bool Loaded = false;
  bool Saved = false;
  bool Untitled = true;
  bool Saving = false;
  bool OldFormatLoaded = false;
  std::string LastImportFileName;
  // The numbers the program names itself by (the start-up takes them from
  // its program, firm and language lists): the name of the version-stamp file.
  int32_t ProgramNumber = 11;
  int32_t FirmNumber = 0;
  int32_t LanguageNumber = 0;

  // Not owned; none: see IProjectDocumentUi and IDocumentCommonData.
  void SetUi(IProjectDocumentUi* ui) { ui_ = ui; }
  IProjectDocumentUi* Ui() const { return ui_; }
  void SetCommonData(IDocumentCommonData* common);
  IDocumentCommonData& CommonData() const { return *common_; }

  // ---- the document's life ----
  // Hooks the document into the program's modules that exist by then: the
  // variables' and catalogues' change notices, the common data (its record,
  // its fields' handlers, its check of all data, the autosave's save and
  // its question whether the project has a name) and the material module's
  // check of all data; then registers it as DM_Dat().
  void DataModuleCreate();
  void DataModuleDestroy();
  std::string GetFileName() const;
  void New();
  void NewFromDefault();
  // The template anew under the name the project has when it is untitled:
  // the new project the start made is not counted a second time.
  void RenewFromDefault();
  bool NewProject();
  // The save question, asked whatever changed, and again after a Yes whose
  // save was cancelled or failed: false when cancelled.
  bool AskSaveCurrent();
  bool OpenWithDialog();
  // The save question as AskSaveCurrent, then the file opens; false when cancelled.
  bool QuerySave(const std::string& fileName);
  void OpenFile(const std::string& fileName, bool showErrors);
  void LoadFromFile(bool showErrors);
  // Loaded false, the recent files, the windows closed, then every module cleared.
  void ClearAll(bool closeWindows);
  bool GetModified() const { return Modified; }
  void SetModified(bool modified) { Modified = modified; }

  // ---- saving ----
  bool Save();
  void SaveAs();
  void SaveToFile();
  // True when the results file was put in place.
  bool WriteResultsFile();
  void SetErrorFileName();

  // ---- names and caption ----
  void UpdateTitle(const std::string& fileName);
  void SetDefaultName();
  bool SelectFileToOpen(std::string& fileName);
  bool SelectFileToSave(std::string& fileName);
  // The caption of the main window for a project name.
  std::string Caption(const std::string& fileName) const;

  // ---- the project file ----
  // Opens a project file for reading, its directory starting at the
  // stream's position, and seeks Part (found tells whether it did). Raises
  // for a file that cannot be read.
  std::unique_ptr<TObjectStream> OpenDataStream(const std::string& fileName, int32_t part, bool& found);
  void WritePartPosition(TObjectStream& stream, int32_t part) override;
  bool SeekPart(TObjectStream& stream, int32_t part) override;
  void ReadOldFormat(TObjectStream& stream);
  void ReadParts(TObjectStream& stream);
  // One part of another project file read by Read; FileName empty asks for
  // it (cancelled: empty again). False when nothing was read.
  using TReadPartProc = std::function<void(TObjectStream& stream)>;
  bool ImportPartFromFile(int32_t part, std::string& fileName, const TReadPartProc& read);
  bool ImportPartFromNamedFile(int32_t part, std::string fileName, const TReadPartProc& read);

  // ---- program options ----
  void LoadConfig();
  void SaveConfig();
  void SaveErrListLayout();

  // ---- the data windows (data_window_ops.cpp) ----
  // Button: the main window's command set down; Item and Panel may be none
  // (no panel: the window is shown on its own).
  void OpenGlobalDataWindow(const char* button, const TErrorItem* item, void* panel);
  // Refused while the global data the rooms (the components) need are
  // missing: the list of them asks whether to open the global data.
  void OpenRoomsWindow(const TErrorItem* item, void* panel);
  void OpenBCWindow(const TErrorItem* item, void* panel);
  void OpenMaterialsWindow(const TErrorItem* item, void* panel);
  void OpenSchedulesWindow(const TErrorItem* item, void* panel);
  // The window that fixes the cause of an error item opens on its place
  // (the diagnostics list's and the item error list's jump); the closing
  // notes of a calculation lead nowhere.
  void ErrListDataShowError(TErrListData& sender, TErrorItem& item);
  // Entering a row changes nothing.
  void ErrListDataRowEnter(TErrListData& sender, TErrorItem& item);
  // Types 138 and 280 to 284; 290 and 291.
  static bool IsCertificateErrorType(const TErrorItem& item);
  static bool IsHeatGainsErrorType(const TErrorItem& item);
  bool EditConfig();
  void RestoreConfigDefaults();

 private:
  // A new empty project in modules that were cleared just now.
  void StartCleared();
  void InitMembers();
  // OpenFile, without its clearing when the caller cleared the project just before.
  void OpenFile(const std::string& fileName, bool showErrors, bool clear);
  void BuildRecordsGroup();
  std::vector<TCustomQKDBRecord*> ProjectRecords() const;
  void StartAutoSave();
  void StopAutoSave();
  // The trailer, part 120 and the project catalogues; a failure there
  // leaves the data read and the default settings. What Entries (the
  // file's directory) names and was not read is told, so that the next save
  // does not drop it unnoticed.
  void ReadTrailer(TObjectStream& stream, const TPartDirectory::TEntries& entries);
  void WriteProjectFile(TObjectStream& stream);
  void WriteResults(TObjectStream& stream);
  // The error types of the routing table get their windows (ShowErrorPlace).
  void InstallErrorPlaces();
  void RemoveErrorPlaces();
  // The global data the rooms (else the components) need, checked into the
  // item list; false, after the question, when any is missing.
  bool RequiredGlobalDataGiven(bool forRooms, void* panel);

  class TOwnCommonData;
  std::unique_ptr<TOwnCommonData> ownCommon_;
  // Over the program's common data module, when it exists at DataModuleCreate.
  std::unique_ptr<TCommonDataLink> commonLink_;
  IDocumentCommonData* common_ = nullptr;
  IProjectDocumentUi* ui_ = nullptr;
  TErrFileData* errFileData_ = nullptr;  // owned as components
  TErrListData* errListData_ = nullptr;
  TQKDBRecordsGroup* recordsGroup_ = nullptr;
  std::vector<TCustomQKDBRecord*> groupRecords_;  // the members recordsGroup_ was made with
  TErrListPrintSource errListPrint_;
  TPartDirectory directory_;
  std::vector<std::function<void()>> unhooks_;
  // One per error type of the routes, installed while the document is registered.
  std::vector<std::unique_ptr<TDataErrorPlace>> errorPlaces_;
};

// The program's project document; null before its DataModuleCreate and after it goes.
TDM_Dat* DM_Dat();

}  // namespace hqz
