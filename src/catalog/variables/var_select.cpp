/*
 * Runs one variable choice from start to finish around a single replaceable window pointer. The
 * data module lives for one call: it is bound to the catalogue, shown, closed with the window's
 * result, and then asked whether the table changed.
 */
#include "catalog/variables/var_select.h"

#include "catalog/variables/dm_cat_var.h"
#include "catalog/variables/var_apply.h"
#include "catalog/variables/var_cat.h"

namespace hqz {
namespace {

ICatVarWindow* installedWindow = nullptr;

}  // namespace

ICatVarWindow* InstallCatVarWindow(ICatVarWindow* window) {
  ICatVarWindow* previous = installedWindow;
  installedWindow = window;
  return previous;
}

std::string SelectCatVar(TVarCat& cat, TComponent* owner, TCatDisplayMode mode, const TErrorItem* errorItem,
                         const std::string& helpText, const TCatVarChangeEvent& onChange, void* control) {
  if (!installedWindow) return {};
  TDM_CatVar module;
  module.SetCatalogue(&cat);
  TCatVarWindowRequest request;
  request.Cat = &cat;
  request.Owner = owner;
  request.Mode = mode;
  request.ErrorItem = errorItem;
  request.HelpText = helpText;
  const TCatVarWindowResult result = installedWindow->ShowCatVar(module, request);
  // Closing comes before the TableChanged() query and also runs after a cancel, when Ok is false.
  const std::string symbol = module.CloseWindow(result.Ok, result.Row);
  if (module.TableChanged()) ApplyVariables(cat);
  // The variables are already applied here, so the callback sees their new state.
  if (!symbol.empty() && onChange) onChange(control, owner, symbol);
  return symbol;
}

}  // namespace hqz
