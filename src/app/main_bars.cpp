/*
 * Builds the main window's bar model in two layers: the window's own actions, bars and menus are
 * described and recorded as the design, then the user's stored model is loaded over them. The
 * constructor afterwards enters the manager in the shared registries of the customising window,
 * and the destructor takes it out again. While customising runs, changes are only noted; they are
 * saved when it ends and once more as the window goes.
 */
#include "app/main_bars.h"

#include <QMenu>
#include <QMenuBar>
#include <string>

#include "controls/bars/bar_routines.h"
#include "controls/bars/bar_store.h"
#include "controls/gui/bars/qt_bar_manager.h"
#include "controls/gui/customizing/customizing_form.h"
#include "controls/gui/customizing/customizing_registry.h"
#include "core/base/format.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "records/lookups/lookup_glyphs.h"
#include "shell/gui/actions.h"
#include "shell/gui/main_window.h"

namespace hqz {
namespace {

constexpr int kBarStore = 2;
constexpr int kOptionsStore = 1;
const char* const kQuickCustomizingKey = "ToolBars\\QuickCustomizing";
const char* const kStyleKey = "ToolBars\\Style";
constexpr int kStrNewCommand = 1764, kStrNewMenu = 1765, kStrMenuCategory = 1766;
constexpr int kUserCommandImage = 253;

// The context menus the user edits, by the names they are registered under.
constexpr std::pair<int, const char*> kContextMenus[] = {
    {1896, "PM_EDIT"}, {1897, "PM_Tab"}, {1898, "PM_PrnPrev"}, {1899, "PM_ErrList"}};

}  // namespace

TMainWindowBars::TMainWindowBars(TF_Main& window)
    : window_(window), manager_(window.objectName().toStdString()), images_(SharedGlyphs()) {
  // Drops any change handler that came along with the copied glyphs; this list belongs to the
  // object alone.
  images_.OnChange = nullptr;
  manager_.Images = &images_;
  bars_ = std::make_unique<TQtBarManager>(manager_, window);
  Describe();
  // Must stand between Describe and LoadBarModel: recorded later, the user's changes would count
  // as part of the design.
  manager_.RecordDesign();
  const bool quick = ConfigReadBool(manager_.OwnerName(), kQuickCustomizingKey, kOptionsStore, false);
  for (int i = 0; i < manager_.BarCount(); ++i) manager_.Bar(i).AllowQuickCustomizing = quick;
  // A damaged model is reported by its key, and construction goes on with what the manager holds.
  const TBarModelLoad load = LoadBarModel(manager_, kBarStore);
  if (!load.DamagedKey.empty()) ShowErrorFmt(LoadStr(kStrDamagedBarModel), {load.DamagedKey});
  SetBarsStyle(manager_.Style);
  for (const auto& [text, name] : kContextMenus)
    if (TBarPopupMenu* menu = manager_.FindPopupMenu(name)) RegisterContextMenu(LoadStr(text), *menu);
  InstallHandlers();
  RegisterBarManagerWindow(manager_, window);
  // Added last, so nothing done to the manager above can reach CustomizingChanged and cause a
  // save.
  manager_.AddListener(*this);
}

TMainWindowBars::~TMainWindowBars() {
  // A customising window open on another manager is left alone.
  if (CustomizingForm() && &CustomizingForm()->Manager() == &manager_) ShowCustomizingForm(manager_, false);
  manager_.RemoveListener(*this);
  UnregisterBarManagerWindow(manager_);
  UnregisterContextMenus(manager_);
  // The handler for new commands captures this object, so it must not outlive it.
  CustomizingHandlers() = {};
}

// The window's menus, one category each (sub-menus in the category
// "Menu"), its tool bars, its menu bar and its context menus.
void TMainWindowBars::Describe() {
  const std::string menuCategory = LoadStr(kStrMenuCategory);
  // Has to be the first entry, since sub-menus are put in category 0 by number below.
  manager_.Categories.push_back({menuCategory, true});
  for (QAction* top : window_.menuBar()->actions()) {
    if (!top->menu()) continue;
    QMenu* menu = window_.Menu(top->menu()->title());
    if (!menu) continue;
    // Taken before the push, so it is the index of the entry about to be added: with only "Menu"
    // present the size is 1, and the first menu becomes category 1.
    const int category = static_cast<int>(manager_.Categories.size());
    manager_.Categories.push_back({RemoveAccelChars(FromQString(menu->title())), true});
    // A std::function, because the lambda calls itself for sub-menus. Commands at any depth keep
    // the category of their top menu; only the sub-menu entries go to category 0.
    const std::function<void(QMenu&)> describe = [&](QMenu& m) {
      for (QAction* action : m.actions()) {
        if (action->isSeparator() || action->objectName().isEmpty()) continue;
        if (QMenu* sub = action->menu()) {
          describe(*sub);
          bars_->DescribeAction(*action, 0);
        } else {
          bars_->DescribeAction(*action, category);
        }
      }
    };
    describe(*menu);
  }
  bars_->DescribeToolBars();
  bars_->DescribeMenuBar();
  for (const auto& entry : kContextMenus)
    if (QMenu* menu = window_.PopupMenu(QString::fromLatin1(entry.second))) bars_->DescribePopupMenu(*menu);
}

// A new command of the category "Menu" is a sub-menu, any other a button;
// a command needs a category.
void TMainWindowBars::InstallHandlers() {
  TCustomizingHandlers& handlers = CustomizingHandlers();
  handlers.AddCommandHandler = [this](TBarManager& manager, int32_t& category, TBarItem*& item) {
    if (category < 0 || category >= static_cast<int32_t>(manager.Categories.size())) return false;
    // Looks for the first number free in both the model and the window's commands: with
    // M_UserCommand1 and M_UserCommand2 taken, the new item is M_UserCommand3.
    int n = 1;
    auto name = [](int number) { return "M_UserCommand" + std::to_string(number); };
    while (manager.FindItem(name(n)) || window_.Command(QString::fromStdString(name(n)))) ++n;
    const bool menu = manager.Categories[category].Name == LoadStr(kStrMenuCategory);
    try {
      // When AddItem throws, the assignment never happens and the caller's item stays as it was.
      item = &manager.AddItem(menu ? TBarItemKind::SubItem : TBarItemKind::Button, name(n));
    } catch (const EBarError&) {
      return false;
    }
    item->Caption = LoadStr(menu ? kStrNewMenu : kStrNewCommand);
    item->ImageIndex = kUserCommandImage;
    item->Category = category;
    return true;
  };
  handlers.EditCommandHandler = [](TBarManager&, TBarItem*&) { return true; };
  handlers.DeleteCommandHandler = [](TBarManager&, TBarItem&, bool&) { return true; };
}

void TMainWindowBars::Customize() { ShowCustomizingForm(manager_, true); }

void TMainWindowBars::Save() {
  // Taken first, otherwise the model would be written with the placement of an earlier capture.
  bars_->CapturePlacement();
  SaveBarModel(manager_, kBarStore);
}

void TMainWindowBars::WindowGoes() {
  // The constructor gives one value to all bars, so a single bar stands for them: the main menu,
  // or the first bar if there is none. Without bars the setting is not written.
  const TBar* menu = manager_.FindBar("MainMenu");
  if (!menu && manager_.BarCount() > 0) menu = &manager_.Bar(0);
  if (menu) ConfigWriteBool(menu->AllowQuickCustomizing, manager_.OwnerName(), kQuickCustomizingKey, kOptionsStore);
  ConfigWriteInteger(manager_.Style, manager_.OwnerName(), kStyleKey, kOptionsStore);
  bool userBars = false;
  for (int i = 0; i < manager_.BarCount(); ++i) userBars = userBars || !manager_.Bar(i).Designed;
  if (customised_ || userBars) Save();
}

// What the user changed is kept as soon as the customising ends.
void TMainWindowBars::CustomizingChanged() {
  // The flag is not cleared after the save, so WindowGoes saves again and catches bars moved
  // since.
  if (manager_.Customizing())
    customised_ = true;
  else
    Save();
}

}  // namespace hqz
