#include "catalog/gui/dialogs/cat_windows_qt.h"

#include "catalog/dialogs/cat_lookup.h"

namespace hqz {

TCatWindowResult TQtCatWindows::RunCatWindow(const TCatWindowRequest&) { return {}; }
TCatWindowResult TQtCatWindows::RunCatManagerWindow(const TCatManagerWindowRequest&) { return {}; }
void TQtCatWindows::ShowTreePopUp(const std::string&, TCustomCat&, const std::string&, const TIntSet*,
                                  const TCustomCat::TCatChangeEvent&) {}
bool TQtCatWindows::InDataContainer(void*) { return false; }
void TQtCatWindows::ShowItemInfoContainer(TComponent*, TCustomCat&, TCustomCatItemForm0&) {}
int32_t TQtCatWindows::RunItemEditContainer(TComponent*, TCustomCat&, TCustomCatItemForm0&, TCatItem&, TCatItem*) {
  return 0;
}
void TQtCatWindows::DropDown(void*, TCustomLookUp&, const TSetTextEvent&) {}
void TQtCatWindows::PopUpLookUpList(void*, std::unique_ptr<TCatLookUp>, TReturnStr, const std::string&,
                                    const std::string&, const TSetTextEvent&) {}

void InstallCatWindowsQt() {}
void UninstallCatWindowsQt() {}

}  // namespace hqz
