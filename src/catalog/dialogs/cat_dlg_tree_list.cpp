/*
 * Runs the extended catalogue window for a symbol; the chosen symbol starts as the given one, so
 * it stands when there is no catalogue or the window gives no usable result.
 */
#include "catalog/dialogs/cat_dlg_tree_list.h"

#include "catalog/dialogs/cat_windows.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatDlgTreeList, TCatDlg)

void TCatDlgTreeList::ExecuteEx(const std::string& symbol, bool /*saveModes*/, std::string& chosen, TCatItem* item,
                                void* panel, bool flag) {
  chosen = symbol;
  if (!GetCat()) return;
  TCatWindowRequest request = MakeRequest(symbol);
  request.Extended = true;
  request.Panel = panel;
  request.Item = item;
  request.Modeless = flag;
  const TCatWindowResult result = RunWindow(request);
  // The cancel marker passes whatever the modal result, so that a caller can tell cancelling from
  // keeping the symbol.
  if (result.Symbol == kCatDialogCancelled || (result.ModalResult == kCatWindowOk && !IsBlankStr(result.Symbol)))
    chosen = result.Symbol;
}

}  // namespace hqz
