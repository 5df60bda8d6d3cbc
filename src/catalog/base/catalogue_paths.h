#pragma once
// Where catalogue files live: the program's catalogue folder (shipped
// files, set at start-up in CoreGlobals().CatalogueFolder), the user's own
// folder under the XDG data home, and the user's format folder below it
// (the named view formats, one file per view). Every catalogue finds its
// file here.
//
// Shipped catalogues stay where the program put them (read-only on an
// installed system); every catalogue the program writes goes to the user's
// folder, and a load takes the user's file of a name when there is one, else
// the shipped one.
#include <string>

namespace hqz {

// Program: the shipped catalogues (CoreGlobals().CatalogueFolder);
// Documents: the shipped documentation catalogues (CatalogueDocFolder).
enum class TCatalogueFolder { Program, User, Formats, Documents };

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
// The file a load of a catalogue shipped in Shipped reads: the user's file
// of the name when it exists, else the shipped one; empty as above.
std::string CatalogueFileToLoad(TCatalogueFolder shipped, const std::string& fileName);
// The file a save of a catalogue writes: the user's file of the name (its
// folder is made when missing); empty as above or when no home folder is known.
std::string CatalogueFileToSave(const std::string& fileName);

}  // namespace hqz
