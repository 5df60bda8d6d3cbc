#pragma once
// The first steps the catalogue list and tree take to import or export
// items: the catalogue's load or store events, the open or save dialog, and
// for an import the file read into a temporary catalogue.
#include <memory>
#include <string>

namespace hqz {

class TCustomCat;
class TFileDialog;
class TFileVerInfo;

// What an import takes its items from: the catalogue a load event supplied,
// else the file read into Temp (which owns it).
struct TCatImportSource {
  TCustomCat* Items = nullptr;  // not owned unless it is Temp
  std::unique_ptr<TCustomCat> Temp;
};

// The load events may supply a catalogue or stop; without one the file
// (asked for in Dialog when FileName is blank, starting in the catalogue's
// folder) is read into a temporary catalogue. Cat's file name becomes the
// name used. No items when nothing is to be imported (stopped, cancelled,
// or the file could not be read: its error box was shown).
TCatImportSource CatalogueToImport(TCustomCat& cat, const std::string& fileName, TFileDialog& dialog);

// The store event may stop; the file name is asked in Dialog when blank.
// False when nothing is to be written; else Name and Info are set.
bool CatalogueExportTarget(TCustomCat& cat, const std::string& fileName, TFileDialog& dialog, std::string& name,
                           TFileVerInfo*& info);

}  // namespace hqz
