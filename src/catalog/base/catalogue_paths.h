#pragma once
// Where catalogue files live: the program's catalogue folder (shipped
// files, set at start-up in CoreGlobals().CatalogueFolder), the user's own
// folder under the XDG data home, and the user's format folder below it
// (the named view formats, one file per view). Every catalogue finds its
// file here.
#include <string>

namespace hqz {

enum class TCatalogueFolder { Program, User, Formats };

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share, then
// "Zelmor/" and the program family id (engine text, no trailing separator);
// empty when no home folder is known.
std::string UserCatalogueFolder();
// The folder, with a trailing "/" (empty when it is unknown). The format
// folder is the user's folder and text 755 ("Formaty"); unknown while the
// string table has no such text.
std::string CatalogueFolderOf(TCatalogueFolder where);
// The full name of a catalogue file; the name must be a plain file name
// (no folder, not "." or ".."), else the result is empty.
std::string CatalogueFilePath(TCatalogueFolder where, const std::string& fileName);

}  // namespace hqz
