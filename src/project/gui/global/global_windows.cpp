#include "project/gui/global/global_windows.h"

#include <QPointer>

#include "project/document/data_windows.h"
#include "project/gui/global/global_container.h"

namespace hqz {
namespace {

QPointer<TF_DatGlobalContainer>& Window() {
  static QPointer<TF_DatGlobalContainer> window;
  return window;
}

}  // namespace

void StartGlobalDataWindows() { DataWindowHooks().ShowGlobalDataWindow = ShowGlobalDataWindow; }

void ShowGlobalDataWindow(const TErrorItem*, void*) {}

TF_DatGlobalContainer* GlobalDataWindow() { return Window(); }

TGlobalDataLocators& GlobalDataLocators() {
  static TGlobalDataLocators locators;
  return locators;
}

}  // namespace hqz
