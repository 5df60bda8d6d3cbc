#pragma once
// The wait cursor of the engine's CoreGlobals().SetWaitCursor: Qt's
// application-wide override cursor.
namespace hqz {

// Shows (true) or takes back (false) the wait cursor. Calls nest: the cursor
// goes only when each true has had its false; a false without a true does
// nothing. From another thread the change is passed to the gui thread.
void QtSetWaitCursor(bool wait);
// Installs QtSetWaitCursor as the engine's wait cursor.
void InstallQtWaitCursor();

}  // namespace hqz
