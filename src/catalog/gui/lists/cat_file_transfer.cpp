/*
 * Settles what a catalogue import reads or an export writes: the catalogue's event runs first and
 * may change the name, and a file dialog opens only when the name is still blank.
 */
#include "catalog/gui/lists/cat_file_transfer.h"

#include "catalog/cats/cat_transfer.h"
#include "catalog/cats/custom_cat.h"
#include "core/gui/file_dialogs.h"

namespace hqz {

TCatImportSource CatalogueToImport(TCustomCat& cat, const std::string& fileName, TFileDialog& dialog) {
  TCatImportSource source;
  std::string name = fileName;
  TFileVerInfo* info = nullptr;
  bool goOn = true;
  TCustomCat* supplied = nullptr;
  if (cat.OnLoadItemsExt)
    cat.OnLoadItemsExt(cat, name, info, goOn, supplied);
  else if (cat.OnLoadItems)
    cat.OnLoadItems(cat, name, info, goOn);
  // A supplied catalogue wins even if the event also cleared goOn; Temp stays empty, so the caller
  // does not own the items.
  if (supplied) {
    cat.FileName = name;
    source.Items = supplied;
    return source;
  }
  if (!goOn || !info) return source;
  if (name.empty()) {
    name = cat.FileName.empty() && !cat.InitialDir.empty() ? cat.InitialDir + "/" : cat.FileName;
    if (!OpenFileDialog(name, dialog, cat.HelpContext, cat.Filter, cat.DefaultExt, cat.OpenTitle)) return source;
  }
  // Set before the read, so the name stays even when reading fails.
  cat.FileName = name;
  source.Temp = ReadCatalogueForImport(cat, name, *info);
  source.Items = source.Temp.get();
  return source;
}

bool CatalogueExportTarget(TCustomCat& cat, const std::string& fileName, TFileDialog& dialog, std::string& name,
                           TFileVerInfo*& info) {
  name = fileName;
  info = nullptr;
  bool goOn = true;
  if (cat.OnStoreItems) cat.OnStoreItems(cat, name, info, goOn);
  // Without a store handler info is still null, so nothing is exported.
  if (!goOn || !info) return false;
  return !name.empty() || SaveFileDialog(name, dialog, cat.HelpContext, cat.Filter, cat.DefaultExt, cat.StoreTitle);
}

}  // namespace hqz
