#pragma once
// What the main window asks of the program: the project document, the
// calculation run, the data windows and the catalogues, which live in
// layers above the shell. The program installs one over its modules;
// tests install their own.
#include <cstdint>
#include <string>

class QWidget;

namespace hqz {

class TErrListData;

// The window ids of the data windows the data container shows.
inline constexpr int32_t kDataGlobal = 110;
inline constexpr int32_t kDataMaterials = 120;
inline constexpr int32_t kDataSchedules = 130;
inline constexpr int32_t kDataComponents = 140;
inline constexpr int32_t kDataRooms = 150;

class IMainWindowHost {
 public:
  // ---- the project document ----
  virtual bool NewProject() = 0;
  virtual bool OpenWithDialog() = 0;
  virtual bool Save() = 0;
  virtual void SaveAs() = 0;
  // The save question, then the file opens; false when cancelled.
  virtual bool QuerySave(const std::string& fileName) = 0;
  // The project template (the default project).
  virtual void NewFromTemplate() = 0;
  virtual void OpenFile(const std::string& fileName, bool showErrors) = 0;
  // The open project holds build parts (an empty one did not read).
  virtual bool ProjectHasParts() = 0;
  // Before a batch calculates a project read from the older layout: its
  // calculation of the reference energy is switched off.
  virtual void PrepareBatchCalculation() = 0;
  virtual std::string ProjectFileName() = 0;
  virtual bool ProjectUntitled() = 0;
  // The project's module is busy (reading or writing).
  virtual bool ProjectBusy() = 0;
  virtual void LinkRecords() = 0;
  virtual void LoadConfig() = 0;
  virtual void SaveConfig() = 0;
  virtual void SaveErrListLayout() = 0;
  // The program options window; true when its OK took the options.
  virtual bool EditConfig() = 0;
  // The project cleared without closing windows.
  virtual void ClearProject() = 0;
  virtual void StopAutoSave() = 0;
  virtual void StartAutoSave() = 0;

  // ---- the calculation run ----
  // The progress window over Owner runs the calculation; the end state.
  virtual uint8_t RunCalculation(QWidget* owner) = 0;
  // The run's results loaded without messages, so that open result windows
  // show them; nothing without a results module.
  virtual void LoadResultsAfterRun() {}
  // The project's diagnostics list.
  virtual TErrListData& DiagnosticsList() = 0;

  // ---- data windows and catalogues ----
  // The data window of an id exists in the program.
  virtual bool HasDataWindow(int32_t id) = 0;
  // Builds the data window of the id into Panel (none: in its own MDI child).
  virtual void OpenDataWindow(int32_t id, QWidget* panel) = 0;
  // The catalogues loaded when the main window is made, and stored when it closes.
  virtual void LoadCatalogues() = 0;
  virtual void StoreCatalogues() = 0;
  // The program ends after a batch (no display to stay open on).
  virtual bool EndAfterBatch() = 0;

  // ---- the bars ----
  // The customising window of the window's tool bars and menus; nothing
  // where the program installed none.
  virtual void CustomizeToolBars() {}

 protected:
  ~IMainWindowHost() = default;
};

}  // namespace hqz
