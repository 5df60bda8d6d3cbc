#pragma once
// The project-wide settings the systems and certificate objects read (their
// hooks in system_globals.h and ecer_globals.h), answered from the project's
// modules in force at each call: none, and the hook gives its safe answer.
// The building module fills the certificate's building type and heated area
// itself; these fill the rest.

namespace hqz {

void InstallProjectHooks();
void UninstallProjectHooks();

}  // namespace hqz
