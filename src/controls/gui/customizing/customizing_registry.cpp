/*
 * Holds the program-wide state of customising: the context menus offered for editing, the window
 * of each bar manager and the single customising window. Opening that window disables the other
 * managers' windows, and ending the session enables them again and switches the manager's
 * customising mode off. Menus and managers are kept as plain pointers, so they have to be
 * unregistered while they still exist; windows are tracked by QPointer and may go at any time.
 */
#include "controls/gui/customizing/customizing_registry.h"

#include <QWidget>
#include <algorithm>

#include "controls/bars/bar_model.h"
#include "controls/controls_globals.h"
#include "controls/gui/customizing/customizing_form.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"

namespace hqz {
namespace {

struct TCustomizingState {
  std::vector<TRegisteredContextMenu> Menus;
  TCustomizingHandlers Handlers;
  std::vector<std::pair<const TBarManager*, QPointer<QWidget>>> Windows;
  QPointer<TdxBarCustomizingForm> Form;
  std::vector<QPointer<QWidget>> Disabled;
  bool Closing = false;
};

TCustomizingState& State() {
  static TCustomizingState state;
  return state;
}

}  // namespace

void RegisterContextMenu(const std::string& name, TBarPopupMenu& menu) {
  std::vector<TRegisteredContextMenu>& menus = State().Menus;
  // A name already taken throws before the list is touched, so the first registration stays.
  if (std::any_of(menus.begin(), menus.end(), [&](const auto& m) { return AnsiSameText(m.Name, name); }))
    throw Exception(Format(LoadStr(kStrContextMenuRegistered), {name}));
  menus.push_back({name, &menu});
}

void UnregisterContextMenus(const TBarManager& manager) {
  // Reads the manager through every registered menu, so even the menus of other managers must
  // still be alive here.
  std::erase_if(State().Menus, [&](const auto& m) { return &m.Menu->ItemLinks().Manager() == &manager; });
}

const std::vector<TRegisteredContextMenu>& RegisteredContextMenus() { return State().Menus; }

TCustomizingHandlers& CustomizingHandlers() { return State().Handlers; }

void RegisterBarManagerWindow(TBarManager& manager, QWidget& window) {
  // Dropping the old entry first makes a second registration replace the window.
  UnregisterBarManagerWindow(manager);
  State().Windows.emplace_back(&manager, &window);
}

void UnregisterBarManagerWindow(const TBarManager& manager) {
  std::erase_if(State().Windows, [&](const auto& w) { return w.first == &manager; });
}

QWidget* BarManagerWindow(const TBarManager& manager) {
  // The result is also null when the registered window has since been destroyed.
  for (const auto& w : State().Windows)
    if (w.first == &manager) return w.second;
  return nullptr;
}

void ShowCustomizingForm(TBarManager& manager, bool show) {
  TCustomizingState& state = State();
  if (show) {
    // While a window is open, a further call does nothing, even for a different manager.
    if (state.Form) return;
    state.Disabled.clear();
    // Records just the windows it disables itself: with B enabled and C already disabled, B alone
    // is enabled again at the end.
    for (const auto& w : state.Windows)
      if (w.first != &manager && w.second && w.second->isEnabled()) {
        w.second->setEnabled(false);
        state.Disabled.emplace_back(w.second);
      }
    state.Form = new TdxBarCustomizingForm(manager, BarManagerWindow(manager));
    ControlsGlobals().CustomizingWindowOpen = true;
    if (!manager.Customizing()) manager.SetCustomizing(true);
    state.Form->show();
    return;
  }
  EndCustomizing(manager, TCustomizingEnd::FreeWindow);
}

void EndCustomizing(TBarManager& manager, TCustomizingEnd end) {
  TCustomizingState& state = State();
  // A nested call made while the form is deleted or the mode is switched off returns at once.
  if (state.Closing) return;
  state.Closing = true;
  for (const QPointer<QWidget>& w : state.Disabled)
    if (w) w->setEnabled(true);
  state.Disabled.clear();
  ControlsGlobals().CustomizingWindowOpen = false;
  if (TdxBarCustomizingForm* form = state.Form) {
    // Cleared before the form goes, so CustomizingForm() already gives null during its
    // destruction. An end value other than the two below leaves the form undeleted.
    state.Form.clear();
    if (end == TCustomizingEnd::FreeWindowLater)
      form->deleteLater();
    else if (end == TCustomizingEnd::FreeWindow)
      delete form;
  }
  if (manager.Customizing()) manager.SetCustomizing(false);
  state.Closing = false;
}

TdxBarCustomizingForm* CustomizingForm() { return State().Form; }

}  // namespace hqz
