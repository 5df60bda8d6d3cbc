#pragma once
// The fan-outs of the stage protocol: each stage of the project document
// calls the modules of TProjectModules in its one fixed order. [E] steps
// run only while the global data's seasonal-energy option is on, [C] steps
// only while the building asks for a certificate. The project document
// derives from this class; tests drive it over modules of their own.
#include <cstdint>

#include "core/messages/message_ids.h"
#include "project/stages/project_modules.h"

namespace hqz {

// "The data of module '%S' could not be cleared. %S" (the module's name,
// the reason).
inline constexpr uint32_t kMsgModuleNotCleared = MakeMessageId(kLevelCodeError, 1599);

class TProjectStageFanOuts {
 public:
  explicit TProjectStageFanOuts(TProjectModules& modules) : modules_(modules) {}
  virtual ~TProjectStageFanOuts() = default;
  TProjectStageFanOuts(const TProjectStageFanOuts&) = delete;
  TProjectStageFanOuts& operator=(const TProjectStageFanOuts&) = delete;

  TProjectModules& Modules() const { return modules_; }

  // While not 0 CheckAllData does nothing; 1 at creation, the start-up
  // lowers it to 0 once every module exists.
  int32_t CheckSuspendCount = 1;

  // ---- the document's life ----
  // Clear of every module, each in its own guard: a module that fails is
  // reported and the others are still cleared.
  void ClearModules();
  void ResetAll();
  void LinkRecords();
  void RefreshGlobalRecords();
  void TakeGlobalRecordsFromControls();
  // Does nothing while CheckSuspendCount is not 0.
  void CheckAllData();
  void CollectDataErrors();
  void DetachTables();
  void RefreshCatalogueViews();
  void RefreshBuildPartLists();
  void RecheckAfterVariablesChange();
  void RecheckAfterCatalogueChange(TCustomCat& cat);

  // ---- the calculation run ----
  void PrepareCalculation();
  bool CheckDataStage1();
  bool CheckDataStage2();
  bool CalculateRooms();
  bool CheckResultsStage1();
  bool CheckResultsStage2();
  void BeginCalculation();
  void EndCalculation();

  // ---- the project file ----
  // The data parts in the order they are written; the readers read them
  // one after the other.
  void WriteDataParts(TObjectStream& stream, IProjectParts& parts);
  void ReadDataParts(TObjectStream& stream, IProjectParts& parts);
  // A file of the old format (stream version -5).
  void ReadOldFormatParts(TObjectStream& stream, IProjectParts& parts);
  // The settings trailer: the common data's settings record, the fonts and
  // the page layout, by field name.
  void WriteSettingsPart(TObjectStream& stream);
  void ReadSettingsPart(TObjectStream& stream);
  // Part 120 after its entry: the results' view settings (the document then
  // writes the diagnostics list's view format).
  void WriteViewSettingsPart(TObjectStream& stream);
  void ReadViewSettingsPart(TObjectStream& stream);
  // Entries 140, 150 and 160, each followed by its project catalogue.
  void WriteProjectCatalogues(TObjectStream& stream, IProjectParts& parts);
  void ReadProjectCatalogues(TObjectStream& stream);
  // The results file's parts after the room count.
  void WriteResultParts(TObjectStream& stream, IProjectParts& parts);

 private:
  // The [E] and [C] gates.
  bool EnergyOn() const;
  bool CertificateOn() const;
  void CheckResults(bool (IProjectStages::*check)());

  TProjectModules& modules_;
};

}  // namespace hqz
