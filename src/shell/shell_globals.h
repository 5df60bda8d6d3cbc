#pragma once
// Program-wide values of the application shell, in one place so that
// start-up sets them and tests can reset them.
#include <cstdint>
#include <functional>
#include <map>

namespace hqz {

class IErrorPlaceWindow;
class TCustomLookUp;

struct TShellGlobals {
  // The message levels ("Brak błędów", "Inny" .. "Fatalny błąd") and the
  // levels printed error lists show by default (not owned): the system
  // module installs both when it is created; null before.
  TCustomLookUp* ErrMsgLevels = nullptr;
  TCustomLookUp* DefaultErrMsgLevels = nullptr;
  // While above 0 no error list view is told of changes; a notice resets a
  // negative count to 0.
  int32_t ErrListUpdateLock = 0;
  // Set while calculation results exist (the results module keeps it);
  // result windows hide their content while it is clear.
  bool ResultsExist = false;
  // The window of each kind of error source (not owned; see error_places.h).
  std::map<uint16_t, IErrorPlaceWindow*> ErrorPlaceWindows;
  // Opens the help topic of a help context; the help module installs it,
  // and without it no help opens.
  std::function<void(int32_t helpContext)> ShowHelpContext;
  // Commits the catalogue item being edited before the project is saved or
  // calculated; false stops the command. The catalogue tree lists install
  // it; without it there is nothing to commit.
  std::function<bool()> CommitCatalogueEdit;
};

TShellGlobals& ShellGlobals();
// Whether ErrListUpdateLock holds the error list views back; a negative
// lock is reset to 0 on the way.
bool ErrListUpdatesHeld();
// Back to the start values (tests).
void ResetShellGlobals();

}  // namespace hqz
