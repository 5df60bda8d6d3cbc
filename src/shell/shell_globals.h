#pragma once
// Program-wide values of the application shell, in one place so that
// start-up sets them and tests can reset them.
#include <cstdint>

namespace hqz {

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
};

TShellGlobals& ShellGlobals();
// Whether ErrListUpdateLock holds the error list views back; a negative
// lock is reset to 0 on the way.
bool ErrListUpdatesHeld();
// Back to the start values (tests).
void ResetShellGlobals();

}  // namespace hqz
