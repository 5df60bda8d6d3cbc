#pragma once
// The catalogue's edit dialog as the engine opens it: the dialog lists the
// items of a catalogue, starts on a given symbol and answers the symbol
// chosen last, or two line feeds when it was cancelled. The catalogue
// windows install it; without one every dialog counts as cancelled.
#include <cstdint>
#include <string>

namespace hqz {

class TCustomCat;

// The answer of a cancelled dialog.
inline constexpr char kCatDialogCancelled[] = "\n\n";

// What a catalogue's module tells its dialog.
struct TCatDialogSettings {
  std::string ListCaption;
  int32_t HelpContext = 0;
  // The dialog keeps its size in the settings.
  bool SizeStored = false;
};

class ICatEditItemsDialog {
 public:
  virtual std::string EditItems(TCustomCat& cat, const TCatDialogSettings& settings, const std::string& symbol) = 0;

 protected:
  ~ICatEditItemsDialog() = default;
};

// Not owned; null removes it. Returns the previous one.
ICatEditItemsDialog* InstallCatEditItemsDialog(ICatEditItemsDialog* dialog);

// Opens the installed dialog on Symbol; kCatDialogCancelled without one.
std::string CatEditItems(TCustomCat& cat, const TCatDialogSettings& settings, const std::string& symbol);

}  // namespace hqz
