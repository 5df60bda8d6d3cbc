/*
 * Drives one calculation from the file checks to the final diagnostics entry, over a project
 * document that does the checking, computing and writing. RunCalculation prepares the document and
 * its name, RunStages brackets the work with setup and a closing step that also runs on
 * exceptions, and RunStageSteps walks the stages in order. Abort is cooperative: pumping the
 * window's messages latches AbortRequested, and the stages poll it between steps. The same flag
 * reaches the rooms module through callbacks installed on it, so these must be removed before this
 * object goes.
 */
#include "rooms/calc/calc_common.h"

#include "core/base/core_globals.h"
#include "core/checks/diagnostics_file.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "core/views/progress.h"
#include "project/common/dat_common.h"
#include "project/document/document_names.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_integer.h"
#include "rooms/modules/dat_room_module.h"
#include "shell/err_file_data.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

TDM_CalcCommon* current = nullptr;

constexpr uint8_t kCalculationRunning = 1;

// Reads a yes/no program option through a pointer to its accessor; without a system module every
// option counts as off.
bool SystemOption(TCustomQKField& (TDM_System::*field)() const) {
  TDM_System* system = DM_System();
  return system && (system->*field)().GetAsBoolean();
}

}  // namespace

TDM_CalcCommon* DM_CalcCommon() { return current; }

TDM_CalcCommon::TDM_CalcCommon(TDM_Dat& document) : document_(document) {
  current = this;
  if (TDM_DatRoom* rooms = DM_DatRoom()) InstallRoomSeams(*rooms);
}

TDM_CalcCommon::~TDM_CalcCommon() {
  // The callbacks capture this object, so they are cleared. The comparison with the current module
  // keeps rooms_ from being dereferenced when another module, or none, has taken its place.
  if (rooms_ && DM_DatRoom() == rooms_) {
    rooms_->AbortRequested = nullptr;
    rooms_->ProcessMessages = nullptr;
    rooms_->ProgressText = nullptr;
  }
  if (current == this) current = nullptr;
}

void TDM_CalcCommon::InstallRoomSeams(TDM_DatRoom& rooms) {
  rooms_ = &rooms;
  // An abort belongs to its run: after an aborted run the walks of the
  // editor's checks must not stop at their first item.
  rooms.AbortRequested = [this] { return CoreGlobals().CalcPhase == kCalculationRunning && AbortRequested; };
  rooms.ProcessMessages = [this] { PumpMessages(); };
  rooms.ProgressText = [this](int percent, int32_t textId) {
    SetProgressTextId(percent, static_cast<uint32_t>(textId));
  };
}

// ---- progress and abort ----

void TDM_CalcCommon::PumpMessages() {
  // A headless run returns here, so this function never sets AbortRequested for it.
  if (!ui_) return;
  ui_->ProcessMessages();
  // The flag is only ever raised here, not lowered, so a press stays in force until the next
  // RunCalculation clears it.
  if (ui_->AbortPressed()) AbortRequested = true;
}

void TDM_CalcCommon::SetProgress(int32_t percent) {
  ApplProgress().SetPosition(percent);
  PumpMessages();
}

void TDM_CalcCommon::SetProgressText(int32_t percent, const std::string& text) {
  SetProgress(percent);
  if (ui_) ui_->ShowStageText(text);
}

void TDM_CalcCommon::SetProgressTextId(int32_t percent, uint32_t id) {
  SetProgressText(percent, LoadStr(MessageStrId(id)));
}

// Has a side effect: a true result has already set EndState, so callers only need to return.
bool TDM_CalcCommon::CheckAborted() {
  PumpMessages();
  if (!AbortRequested) return false;
  EndState = ceAborted;
  return true;
}

void TDM_CalcCommon::CollectionProgress(const TObjectCollection& collection, bool& stop, double percent) {
  PumpMessages();
  if (AbortRequested)
    stop = true;
  else
    ApplProgress().SetPositionFloat(collection, stop, percent);
}

// ---- the run ----

bool TDM_CalcCommon::SaveBeforeRun() {
  // An untitled project is saved whatever the option says; a named one only when the option is on.
  // If it is still untitled after Save, the result is false and the run ends.
  if (document_.Untitled || SystemOption(&TDM_System::PF_SaveDataBeforeCalc)) {
    SetProgressTextId(0, kMsgCalcSavingData);
    ApplProgress().SetOptions2(0, 10);
    document_.Save();
  }
  return !document_.Untitled;
}

void TDM_CalcCommon::RunCalculation(ICalcProgressUi* ui) {
  const std::string project = document_.GetFileName();
  // Both output files are tested before anything is dropped or counted, so a refusal here leaves
  // the loaded results and EndState as they were.
  for (const char* ext : {".hxr", ".hxe"}) {
    if (CheckFileWritable(ProjectNameWithExt(project, ext))) {
      ShowErrorId(kMsgCalcImpossible);
      return;
    }
  }
  // Undoes the window links on every way out, including the early return after a failed save. The
  // destructor must not let an exception escape, since that would terminate the program.
  struct TRunScope {
    TDM_CalcCommon& calc;
    TDM_Dat& document;
    ~TRunScope() {
      ApplProgress().SetOverallControls(nullptr, nullptr);
      calc.ui_ = nullptr;
      try {
        document.DetachTables();
      } catch (...) {
        // An exception is ending the run already.
      }
    }
  };
  ui_ = ui;
  TRunScope scope{*this, document_};

  document_.Modules().Results->DropResults();
  document_.ErrFileData().Clear();
  AbortRequested = false;
  document_.PrepareCalculation();
  ApplProgress().StartId(kMsgCalcCaption);
  if (TDM_DatCommon* common = DM_DatCommon()) {
    int32_t counter = common->PF_CalcCounter->GetAsInteger();
    // A counter without a value becomes 0 first, so the first run stores 1.
    NoValueIntToZero(counter);
    AddToIntValue(counter, 1);
    common->PF_CalcCounter->SetAsInteger(counter);
  }
  if (ui_) ApplProgress().SetOverallControls(ui_->RunBar(), ui_->RunLabel());

  if (!SaveBeforeRun()) {
    // Without a file name the results and diagnostics would land beside
    // whatever the working folder is: the run stops before writing anything.
    EndState = ceStopped;
    ApplProgress().Stop();
    ShowErrorId(kMsgCalcProjectNotSaved);
    return;
  }
  // Built only after SaveBeforeRun, because saving an untitled project is what gives it its name.
  diagnosticsFile_ = ProjectNameWithExt(document_.GetFileName(), ".hxe");
  ++CoreGlobals().DataVersion;
  RunStages();
}

// Expects diagnosticsFile_ and a cleared AbortRequested, both of which RunCalculation sets up.
void TDM_CalcCommon::RunStages() {
  CoreGlobals().CalcPhase = kCalculationRunning;
  TBusyScope busy;
  TCalcRunDiagnostics diagnostics(CalcErrorsWriter(), diagnosticsFile_, SystemOption(&TDM_System::PF_BackUpData));
  document_.Modules().CertOptions->SetChangeCallback(nullptr);
  const auto endOfRun = [&] {
    // Resets the phase when the closing step is left, even if one of its calls throws; otherwise
    // the rooms module would go on treating later walks as part of a run.
    struct TCalcPhaseScope {
      ~TCalcPhaseScope() { CoreGlobals().CalcPhase = 0; }
    } phase;
    EnableRecordControls();
    document_.EndCalculation();
    // Added before Finish, so that the abort entry is in the list when the diagnostics are closed.
    if (AbortRequested) CalcErrorsWriter().AddErrorItemId(static_cast<int32_t>(kMsgCalcAborted));
    ApplProgress().Stop();
    diagnostics.Finish();
  };
  try {
    RunStageSteps();
  } catch (...) {
    try {
      endOfRun();
    } catch (...) {
      // The first exception is the one the caller sees.
    }
    throw;
  }
  endOfRun();
}

void TDM_CalcCommon::RunStageSteps() {
  TApplProgress& progress = ApplProgress();
  TCalcErrorsWriter& writer = CalcErrorsWriter();
  // A fatal message short-circuits the abort test, so EndState stays ceStopped; otherwise
  // CheckAborted may turn it into ceAborted.
  const auto stop = [&] { return writer.GetMaxLevel() >= kMessageLevelFatal || CheckAborted(); };

  DisableRecordControls();
  document_.BeginCalculation();
  // Set in advance, so an early return or an exception leaves the run marked as stopped unless a
  // later step says otherwise.
  EndState = ceStopped;
  if (CheckAborted()) return;

  // The overall spans adjoin: 0 to 10 for saving, 10 to 90 for checking and computing, 90 to 100
  // for writing. SetOptions sets the range of the single stage.
  progress.SetOptions2(10, 90);
  progress.SetOptions(0, 35);
  SetProgressTextId(0, kMsgCalcCheckingData);
  document_.CheckDataStage1();
  if (stop()) return;
  progress.SetOptions(35, 40);
  SetProgressTextId(0, kMsgCalcCheckingData);
  document_.CheckDataStage2();
  if (stop()) return;

  progress.SetOptions(0, 100);
  if (!document_.CalculateRooms()) return;

  progress.SetOptions(87, 88);
  SetProgressTextId(0, kMsgCalcCheckingResults);
  document_.CheckResultsStage1();
  // Only an abort ends the run here. Unlike after the data checks, a fatal message from the result
  // checks does not keep the results from being written.
  if (CheckAborted()) return;
  progress.SetOptions(88, 90);
  SetProgressTextId(0, kMsgCalcCheckingResults);
  document_.CheckResultsStage2();
  if (CheckAborted()) return;

  progress.SetOptions(0, 100);
  progress.SetOptions2(90, 100);
  SetProgressTextId(0, kMsgCalcWritingResults);
  bool written = false;
  try {
    written = document_.WriteResultsFile();
  } catch (...) {
    SetProgressTextId(100, kMsgCalcWritingResults);
    throw;
  }
  SetProgressTextId(100, kMsgCalcWritingResults);
  if (!written) {
    // The old results stay in place; the list says that these were not written.
    const std::string results = ProjectNameWithExt(document_.GetFileName(), ".hxr");
    writer.AddErrorItem(0, 0, 0, 0, static_cast<int32_t>(kMsgCalcResultsNotWritten), {results});
    return;
  }
  // Reached only with the results file written; the writer's Written flag then chooses between 3,
  // with a list, and 0, without one.
  EndState = writer.Written ? ceFinishedWithList : ceFinished;
}

}  // namespace hqz
