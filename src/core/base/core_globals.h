#pragma once
// Program-wide values of the object framework, in one place so that start-up
// sets them, exit frees them and tests can reset them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/atomic_bool.h"

namespace hqz {

class IMessageBoxes;
class ILauncher;
class IClipboard;
class TCustomClipboard;
class TCheckResult;
class TQKCalcExpress;
class TConfigStores;
class TApplProgress;
class TApplPosLine;
class TFileVerInfo;
class TObjectCollection;

struct TCoreGlobals {
  // The locale's decimal separator; "." when the locale gives none.
  std::string DecimalSeparator = ".";
  // Raised by every edit of project data (opening or creating a project sets
  // it to 1); computed values of a data object are current while its
  // calculation stamp is not below it.
  uint32_t DataVersion = 0;
  // New room and floor symbols step their number by 1000 instead of 100.
  bool RoomNoStep1000 = false;
  // New items go before the current one, so symbols step downwards.
  bool InsertNewItemBefore = false;
  // The program's command-line parameters without the program name (code page 1250).
  std::vector<std::string> CommandLineParams;
  // The platform's colours of the system colour indexes, installed by the gui;
  // none: the system's standard palette.
  int32_t (*SystemColorResolver)(int index) = nullptr;
  // Message boxes are shown; off while the program runs unattended (every box
  // then answers 1 at once).
  bool MessageBoxesEnabled = true;
  // The program reads right to left; message boxes get the reading flag.
  bool RightToLeftReading = false;
  // The message window installed by the program (not owned); none: every box answers 1.
  IMessageBoxes* MessageBoxes = nullptr;
  // Opens links in the desktop's default programs, installed by the program
  // (not owned); none: no link opens.
  ILauncher* Launcher = nullptr;
  // The desktop clipboard, installed by the program (not owned); none: copied
  // program objects stay inside the program.
  IClipboard* Clipboard = nullptr;
  // The clipboard of program objects, created on first use by ObjectClipboard(),
  // and the depth of the program's own writes to the desktop clipboard (the
  // change notice such a write causes is not a copy from outside).
  std::shared_ptr<TCustomClipboard> SharedObjectClipboard;
  int32_t ClipboardWriteCount = 0;
  // Old Windows versions the program once had to work around; set by
  // DetectWindowsVersion, never true on the systems the program runs on now.
  bool IsWin9x = false, IsWin95 = false, IsWin98OrNT5 = false;
  // The five message-box captions, filled at start-up by InitMessageCaptions.
  std::string HelpCaption, ConfirmationCaption, ErrorCaption, WarningCaption, SeriousWarningCaption;
  // The program's identifiers, set at start-up by InitProgramIdentifiers.
  std::string ProgramId, ProgramFamilyId;
  // The shared check result and expression calculator, created on first use
  // by CheckResult() and CalcExpress().
  std::shared_ptr<TCheckResult> SharedCheckResult;
  std::shared_ptr<TQKCalcExpress> SharedCalcExpress;
  // The settings stores 0, 1 and 2, opened at start-up by OpenConfigStores.
  std::shared_ptr<TConfigStores> ConfigStores;
  // Stops a running URL download at its next block; every download clears it
  // when it starts. The GUI thread sets it while a download thread reads it.
  TAtomicBool DownloadCancelled;
  // Web address whose server must answer before the internet counts as
  // usable; empty: the system's connection state alone decides.
  std::string InternetProbeUrl;
  // Shows (true) or removes (false) the wait cursor, installed by the gui;
  // none: there is no cursor to change.
  void (*SetWaitCursor)(bool wait) = nullptr;
  // Lightening factor of the grey of ColorToMono (0: none); a drawing sets it
  // for as long as it draws.
  uint8_t ColorLighteningFactor = 0;
  // The program is closing down: the progress display no longer touches its
  // controls. Set by the program when its shut-down begins.
  bool Terminating = false;
  // Hints of the program's own windows are shown (the program's tooltip option).
  bool ShowHints = true;
  // The progress reporter and the position line, created on first use by
  // ApplProgress() and ApplPosLine().
  std::shared_ptr<TApplProgress> SharedApplProgress;
  std::shared_ptr<TApplPosLine> SharedApplPosLine;
  // The main window's hidden test mode.
  bool TestMode = false;
  // A hint stays shown as long as it takes to read it at this many characters
  // per second, but at least MinHintHidePause milliseconds.
  int32_t ReadHintCharPS = 40;
  int32_t MinHintHidePause = 5000;
  // The signatures of symbol-library picture files, created at start-up (or on
  // first use) by SymbolLibrarySignatures().
  std::shared_ptr<TFileVerInfo> SharedSymbolLibrarySignatures;
  // An empty list other subsystems borrow, created at start-up (or on first
  // use) by ScratchCollection().
  std::shared_ptr<TObjectCollection> SharedScratchCollection;
  // The program's folders (engine texts), filled by the program's start-up.
  std::string ProgramFolder, CatalogueFolder, CatalogueDocFolder, SharedDocFolder, DefaultSharedDocFolder,
      ReportsFolder, FormatsFolder;
  // Lists and combo boxes of the default item style draw flat; the toolbar
  // look changes it.
  bool DefaultItemStyleFlat = true;
  // The full name of the open project file; empty while none is open.
  std::string ProjectFileName;
  // The hold delay of pull-down buttons and pop-up bar items, in ms; set when
  // the utilities start and never changed.
  uint16_t PullDownDelay = 200;
  // StartUtilities has run and StopUtilities has not undone it.
  bool UtilitiesStarted = false;
  // The error writer that checks post their items to (not owned); none at
  // start. CollectingErrors is set while a check collects its items into a
  // list; RunMode is 1 while a calculation run writes its diagnostics file.
  class TCustomErrorsWriter* ErrorsWriter = nullptr;
  bool CollectingErrors = false;
  int32_t RunMode = 0;
  // Raised and lowered in pairs around loading, saving and calculating a
  // project (TBusyScope): long work that must not be started again meanwhile.
  int32_t BusyCounter = 0;
  // 1 while a calculation run is in progress, 3 while printing, else 0.
  uint8_t CalcPhase = 0;
};

// Constant-initialised (constinit), so that it exists before any static
// object of another unit asks for it, and read without an initialisation
// guard: calculations read DataVersion on every getter. Clang before 15
// cannot constant-initialise the standard library's strings, so there the
// values are made on first use instead.
#if defined(__clang__) && __clang_major__ < 15
inline TCoreGlobals& CoreGlobals() {
  static TCoreGlobals globals;
  return globals;
}
#else
constinit inline TCoreGlobals g_coreGlobals;
inline TCoreGlobals& CoreGlobals() { return g_coreGlobals; }
#endif
// Back to the start values (used by start-up and by tests).
void ResetCoreGlobals();

// The program busy (CoreGlobals().BusyCounter raised) for the life of the object.
class TBusyScope {
 public:
  TBusyScope() { ++CoreGlobals().BusyCounter; }
  ~TBusyScope() { --CoreGlobals().BusyCounter; }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;
};

// Shows the wait cursor (CoreGlobals().SetWaitCursor) for the life of the object.
class TWaitCursorScope {
 public:
  TWaitCursorScope() : set_(CoreGlobals().SetWaitCursor) {
    if (set_) set_(true);
  }
  ~TWaitCursorScope() {
    if (set_) set_(false);
  }
  TWaitCursorScope(const TWaitCursorScope&) = delete;
  TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;

 private:
  void (*set_)(bool);
};

}  // namespace hqz
