#pragma once
// TDM_Res: the results of the open project. It reads the results file
// (".hxr") back over the result modules of ResultModules() in section order,
// clears them, keeps the results views in part 120 of the project file, and
// is the project's results stage (IResultsStages).
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "project/stages/project_stages.h"
#include "results/modules/report_section_choices.h"
#include "results/modules/result_commands.h"

namespace hqz {

class TDataBooleanField;
class TDataFloatField;
class TDataLookUpField;
class TDM_ResCommon;
class TQKDBRecord;

// What the results module asks of the program's windows (the shell's main
// window fills them; without it nothing happens).
struct TResultsWindowHooks {
  // Every result window hides its content (it paints "Brak wyników obliczeń").
  std::function<void()> HideResultContents;
};

class TDM_Res : public TComponent, public IResultsStages {
  HQZ_CLASS(TDM_Res)
 public:
  TDM_Res();
  ~TDM_Res() override;

  // ---- the project's results stage ----
  std::string StageName() const override { return "DM_Res"; }
  void DropResults() override { ClearResults(); }
  void ReadViewSettings(TObjectStream& stream) override { LoadResultsView(stream); }
  void WriteViewSettings(TObjectStream& stream) override { SaveResultsView(stream); }
  bool ViewSettingsReadWhole() const override { return viewReadWhole_; }
  void BeginRadiatorResults() override;
  void EndRadiatorResults() override;
  void BeginProductResults() override;
  void EndProductResults() override;
  void WriteRadiatorMaterials(TObjectStream& stream) override;
  void WriteProductList(TObjectStream& stream) override;

  // ---- loading ----
  // The project file name with ".hxr"; empty without a project.
  static std::string ResultsFileName();
  // Reads the results file (the project's, unless named) when nothing is loaded.
  void LoadResultsFile(bool showMessages) { LoadResultsFile(showMessages, ResultsFileName()); }
  void LoadResultsFile(bool showMessages, const std::string& fileName);
  // The sections after the directory and the room count, then the after-load steps.
  void ReadResults(TObjectStream& stream);
  // Loads when nothing is loaded; a failed load leaves every module empty.
  // False, reading nothing, while a load runs.
  bool EnsureResultsLoaded(bool showMessages) { return EnsureResultsLoaded(showMessages, ResultsFileName()); }
  bool EnsureResultsLoaded(bool showMessages, const std::string& fileName);
  void ClearResults();
  bool AreResultsLoaded() const;
  bool IsLoading() const { return loading_; }
  // The version of the file read (0 for 4.70 .. -3 for 4.00); INT_MAX before.
  int ResultsVersion() const { return version_; }
  // PF_QNorm after the last load: 1 EN 12831, 0 PN-B-03406.
  int32_t StoredNorm() const { return storedNorm_; }
  // What clearing a module raised at the last clear, "module: text" each.
  const std::vector<std::string>& ClearFaults() const { return clearFaults_; }

  // ---- the result commands ----
  // The window of a result command: the results loaded first (the error
  // list needs none), results of 4.50 and older refused by the
  // energy-characteristic and certificate-details windows (text 1904), an
  // open window of the tag brought to the front instead of a second one.
  void ShowResultWindow(int32_t tag);
  // The group print of every printable result table and the error list;
  // true when it holds something.
  bool FillGroupPrint();
  // Printed, or text 1770 when there is nothing to print.
  void PrintAllResults();
  // Text 1817 when no printer works, else the group's print-format dialog.
  void PrintFormatAllResults();
  void PreviewAllResults();
  // Called by the calculation run; nothing to do.
  void CalcWindowClosed() {}
  void CalculationStarting() {}

  // ---- the results views in the project file ----
  void SaveResultsView(TObjectStream& stream);
  void LoadResultsView(TObjectStream& stream);

  // ---- records ----
  TQKDBRecord& R_ResConfig() const { return *config_; }
  TQKDBRecord& R_ResCatBC() const { return *catBC_; }
  TQKDBRecord& R_ResCatMat() const { return *catMat_; }
  TDataBooleanField *PF_PrnResGlobal = nullptr, *PF_PrnResEoBal = nullptr, *PF_PrnResEoLoss = nullptr,
                    *PF_PrnResEoGain = nullptr, *PF_PrnResBCSet = nullptr, *PF_PrnResBC = nullptr,
                    *PF_PrnResRoomsSet = nullptr, *PF_PrnResRooms = nullptr, *PF_PrnResRadiators = nullptr,
                    *PF_PrnResForCO = nullptr, *PF_PrnResErrList = nullptr;
  TDataLookUpField *PF_GroundType = nullptr, *PF_QNorm = nullptr, *PF_UNorm = nullptr;
  TDataFloatField *PF_HPeridicPenetration = nullptr, *PF_LambdaGr = nullptr, *PF_HeatCapacity = nullptr,
                  *PF_A = nullptr, *PF_P = nullptr;

  TResultsWindowHooks WindowHooks;
  TResultWindowSeams WindowSeams;
  // The after-load steps of modules that have more than one (the E
  // results' second step, the global results' refresh), set by the
  // modules' start-up; none while those modules are absent.
  std::function<void()> GlobalResultsRefresh;
  std::function<void()> EoSecondAfterLoad;

  // The section choices of the energy-characteristic and the
  // certificate-details reports.
  TReportSectionChoices& SectionChoices() { return *choices_; }

 private:
  void BuildRecords();
  void PF_QNormChange();
  TDM_ResCommon* Common() const;

  TQKDBRecord *config_ = nullptr, *catBC_ = nullptr, *catMat_ = nullptr;  // owned as components
  std::unique_ptr<TReportSectionChoices> choices_;
  std::vector<std::string> clearFaults_;
  std::string section_;  // the module whose section is being read
  int version_ = INT_MAX;
  int32_t storedNorm_ = -1;
  bool loaded_ = false;
  bool loading_ = false;
  bool viewReadWhole_ = true;
};

// The program's results module while it exists; null before.
TDM_Res* DM_Res();
// Makes and frees it, with the holder of the global results' section, and
// puts it into the project's results slot.
void CreateResultsModule();
void FreeResultsModule();

}  // namespace hqz
