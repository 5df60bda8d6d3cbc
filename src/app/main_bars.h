#pragma once
// The main window's tool bars and menus in the program's bar model: the
// window's design described into it, the user's bars, commands, shortcuts
// and menu contents read from and kept in store 2 under the window's bar
// manager section, the user-command handlers and context menus of the
// customising window, which the window's customise commands open.
#include <memory>

#include "controls/bars/bar_model.h"
#include "core/drawing/image_list.h"

namespace hqz {

class TF_Main;
class TQtBarManager;

// The text of a damaged stored model, naming its key.
inline constexpr int kStrDamagedBarModel = 4730;

class TMainWindowBars final : private IBarManagerListener {
 public:
  explicit TMainWindowBars(TF_Main& window);
  ~TMainWindowBars();
  TMainWindowBars(const TMainWindowBars&) = delete;
  TMainWindowBars& operator=(const TMainWindowBars&) = delete;

  TBarManager& Manager() { return manager_; }
  TQtBarManager& Bars() { return *bars_; }
  // Opens the customising window (once).
  void Customize();
  // The bars' placement taken and the model written to store 2.
  void Save();
  // As the window goes: the quick-customizing setting of the main menu and
  // the bar style in store 1 ("ToolBars\QuickCustomizing", "ToolBars\Style"
  // under the window's name), and the model in store 2 only when the user
  // customised it in this run or has bars of their own, whose placement may
  // have changed.
  void WindowGoes();

 private:
  void CustomizingChanged() override;
  void Describe();
  void InstallHandlers();

  TF_Main& window_;
  TBarManager manager_;
  // The shared glyphs, to which the icon picker may add the user's pictures.
  TImageList images_;
  std::unique_ptr<TQtBarManager> bars_;
  bool customised_ = false;
};

}  // namespace hqz
