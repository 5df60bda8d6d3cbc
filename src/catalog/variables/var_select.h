#pragma once
// Choosing a variable: the variables window (TF_CatVar, in the gui) shown
// modally on a variables catalogue. The engine prepares the window's data
// module, and after the window closed packs the catalogue, applies the
// variables when the table was changed and tells the change callback.
#include <functional>
#include <string>

#include "catalog/cats/custom_cat.h"

namespace hqz {

class TDM_CatVar;
class TErrorItem;
class TVarCat;

// What the window is opened with.
struct TCatVarWindowRequest {
  TVarCat* Cat = nullptr;       // not owned
  TComponent* Owner = nullptr;  // not owned; may be null
  TCatDisplayMode Mode = cdmSelectItem;
  // The window goes to the item's row and column when it activates (not owned; may be null).
  const TErrorItem* ErrorItem = nullptr;
  // Shown above the table when not blank.
  std::string HelpText;
  // Mode 2 (view and edit) has no "Wybierz".
  bool CanSelect() const { return Mode != cdmEditItems; }
};

// How the window closed: with OK (Enter or "Wybierz", the pending cell edit
// accepted) at Row, or cancelled (Esc, "Zamknij").
struct TCatVarWindowResult {
  bool Ok = false;
  int32_t Row = -1;
};

// The variables window: shows Module's table modally; "Zastosuj" calls
// Module.Apply(). Installed by the program.
class ICatVarWindow {
 public:
  virtual TCatVarWindowResult ShowCatVar(TDM_CatVar& module, const TCatVarWindowRequest& request) = 0;

 protected:
  ~ICatVarWindow() = default;
};
// Not owned; null removes it. Returns the previous one.
ICatVarWindow* InstallCatVarWindow(ICatVarWindow* window);

// The callback after a variable was chosen: (control, owner, symbol).
using TCatVarChangeEvent = std::function<void(void* control, TComponent* owner, const std::string& symbol)>;

// Opens the variables window on Cat and answers the chosen symbol; empty
// when cancelled, when the symbol is blank or when no window is installed.
// A changed table applies the variables after closing, either way; the
// callback, with a symbol, comes last.
std::string SelectCatVar(TVarCat& cat, TComponent* owner, TCatDisplayMode mode, const TErrorItem* errorItem,
                         const std::string& helpText, const TCatVarChangeEvent& onChange, void* control);

}  // namespace hqz
