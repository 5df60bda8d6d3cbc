/*
 * Keeps one style catalogue module in a function-local static and lends the view formats a plain
 * pointer to it, so stopping withdraws that pointer before the module is destroyed.
 */
#include "view_styles/view_styles_startup.h"

#include <memory>

#include "view_styles/cat_styles.h"
#include "view_styles/style_items.h"

namespace hqz {
namespace {

std::unique_ptr<TDM_CatStyles>& Module() {
  static std::unique_ptr<TDM_CatStyles> module;
  return module;
}

}  // namespace

void RegisterViewStylesClasses() { RegisterStreamable(TCatViewFormatStyleItem::StaticClass()); }

void StartViewStyles() {
  RegisterViewStylesClasses();
  if (Module()) return;
  Module() = std::make_unique<TDM_CatStyles>();
  InstallViewFormatStyles(Module().get());
}

void StopViewStyles() {
  if (!Module()) return;
  // A provider installed by someone else since the start is put back.
  if (IViewFormatStyles* installed = InstallViewFormatStyles(nullptr); installed != Module().get())
    InstallViewFormatStyles(installed);
  Module().reset();
}

TDM_CatStyles* DM_CatStyles() { return Module().get(); }

}  // namespace hqz
