#pragma once
// The calculation run: the one command that turns the project's data into
// results. It checks the data in two stages, has the rooms module compute
// every room, checks the results in two stages, writes the results file
// ".hxr" and leaves the diagnostics list in the ".hxe" file, with the end
// state of the run in EndState.
//
// The run shows itself through ICalcProgressUi (the progress window, or
// nothing when it runs headless) and polls it for the abort button. While
// the module exists it answers the rooms module's abort test, message pump
// and progress texts.
#include <cstdint>
#include <string>

#include "core/messages/message_ids.h"

namespace hqz {

class IProgressBar;
class IProgressText;
class TDM_Dat;
class TDM_DatRoom;
class TObjectCollection;

// The message ids of the run.
inline constexpr uint32_t kMsgCalcCaption = MakeMessageId(kLevelCodeProgram, 1306);  // "Obliczenia"
inline constexpr uint32_t kMsgCalcSavingData =
    MakeMessageId(kLevelCodeProgram, 1289);  // "Zachowywanie danych do obliczeń."
inline constexpr uint32_t kMsgCalcCheckingData =
    MakeMessageId(kLevelCodeProgram, 1293);  // "Kontrola poprawności danych."
inline constexpr uint32_t kMsgCalcMaterials =
    MakeMessageId(kLevelCodeProgram, 1302);  // "Tworzenie zestawienia materiałów."
inline constexpr uint32_t kMsgCalcCheckingResults =
    MakeMessageId(kLevelCodeProgram, 1303);  // "Kontrola wyników obliczeń."
inline constexpr uint32_t kMsgCalcWritingResults =
    MakeMessageId(kLevelCodeProgram, 1305);  // "Zapisywanie wyników obliczeń."
inline constexpr uint32_t kMsgCalcAborted = MakeMessageId(kLevelCodeProgram, 1658);  // "Obliczenia zostały przerwane."
inline constexpr uint32_t kMsgCalcImpossible =
    MakeMessageId(kLevelCodeError, 1901);  // "Program nie może wykonać obliczeń."
// A project without a file name: the run writes nothing.
inline constexpr uint32_t kMsgCalcProjectNotSaved = MakeMessageId(kLevelCodeError, 2312);
// The results file could not be written (its name).
inline constexpr uint32_t kMsgCalcResultsNotWritten = MakeMessageId(kLevelCodeError, 1826);

// The end states of a run.
enum TCalcEndState : uint8_t {
  ceFinished = 0,         // finished without any diagnostics
  ceAborted = 1,          // aborted by the user
  ceStopped = 2,          // stopped because of errors
  ceFinishedWithList = 3  // finished with diagnostics, the results file written
};

// What the run shows and asks while it runs: the progress window, or a
// recording one in tests.
class ICalcProgressUi {
 public:
  // The stage text, painted at once.
  virtual void ShowStageText(const std::string& text) = 0;
  // The window's bar and its percentage label, which show the whole run
  // (not owned; either may be null).
  virtual IProgressBar* RunBar() = 0;
  virtual IProgressText* RunLabel() = 0;
  // Pending window messages processed (the abort button among them).
  virtual void ProcessMessages() = 0;
  // The abort button was pressed.
  virtual bool AbortPressed() const = 0;

 protected:
  ~ICalcProgressUi() = default;
};

class TDM_CalcCommon {
 public:
  // Over the project document; answers the rooms module's seams while both exist.
  explicit TDM_CalcCommon(TDM_Dat& document);
  ~TDM_CalcCommon();
  TDM_CalcCommon(const TDM_CalcCommon&) = delete;
  TDM_CalcCommon& operator=(const TDM_CalcCommon&) = delete;

  // Set when the abort button was seen pressed; cleared at the start of a run.
  bool AbortRequested = false;
  // The outcome of the last run (TCalcEndState).
  uint8_t EndState = ceFinished;

  // The run, shown through Ui (none: headless, never aborted). The
  // diagnostics list is not reloaded here: the window does it when it closes.
  void RunCalculation(ICalcProgressUi* ui);
  // The stages of a run, on the diagnostics file DiagnosticsFileName().
  void RunStages();

  // The shared progress at Percent of the running stage, then the window's messages.
  void SetProgress(int32_t percent);
  // SetProgress, then the stage text.
  void SetProgressText(int32_t percent, const std::string& text);
  void SetProgressTextId(int32_t percent, uint32_t id);
  // The window's messages processed; true with EndState 1 when the abort
  // button was pressed.
  bool CheckAborted();
  // The progress event of a collection walk: the window's messages, then
  // Stop when the abort button was pressed, else the shared progress.
  void CollectionProgress(const TObjectCollection& collection, bool& stop, double percent);

  const std::string& DiagnosticsFileName() const { return diagnosticsFile_; }
  // The progress window of the running calculation; none outside a run.
  ICalcProgressUi* Ui() const { return ui_; }

 private:
  void PumpMessages();
  // Whether the project has a name to write the results under; an untitled
  // one is saved first (with its file dialog).
  bool SaveBeforeRun();
  void RunStageSteps();
  void InstallRoomSeams(TDM_DatRoom& rooms);

  TDM_Dat& document_;
  TDM_DatRoom* rooms_ = nullptr;  // not owned: the module whose seams it answers
  ICalcProgressUi* ui_ = nullptr;
  std::string diagnosticsFile_;
};

// The program's run module; null while none exists.
TDM_CalcCommon* DM_CalcCommon();

}  // namespace hqz
