#pragma once
// The program's catalogues: read once when the main window is made, in the
// order in which they refer to each other, and their settings written back
// when it closes.

namespace hqz {

// A catalogue that is not installed (neither the user's file nor a shipped
// one of its name exists) is passed over: there is nothing to read and
// nobody to tell at start-up. A file that is there but does not read is
// reported where the catalogue's load reports errors.
void LoadProgramCatalogues();
void StoreProgramCatalogues();

}  // namespace hqz
