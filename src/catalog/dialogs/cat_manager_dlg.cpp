/*
 * Runs the manager window of a catalogue on a private working list and hands the result back only
 * on OK. SetCat and SetList come before Execute, which fills a request from the dialog's
 * properties, lets the installed windows edit working_ through a pointer, and then copies it to
 * the caller's list. Notification can arrive while the window runs, so Execute looks at cat_ again
 * afterwards.
 */
#include "catalog/dialogs/cat_manager_dlg.h"

#include "catalog/cats/cat_item.h"
#include "catalog/dialogs/cat_windows.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatManagerDlg, TComponent)

TCatManagerDlg::~TCatManagerDlg() = default;

void TCatManagerDlg::SetCat(TCustomCat* cat) {
  if (cat == cat_) return;
  cat_ = cat;
  FreeNotification(cat_);
}

void TCatManagerDlg::Notification(TComponent* component) {
  TComponent::Notification(component);
  if (component == cat_) {
    cat_ = nullptr;
    // The entries refer to items of the catalogue that goes, so they are dropped with it.
    working_.clear();
  }
}

void TCatManagerDlg::SetItemTypes(const TIntSet& types) {
  std::unique_ptr<TIntSet> copy;
  types.AssignTo(copy);
  itemTypes_ = std::move(*copy);
}

void TCatManagerDlg::SetList(TCatAuxList* list) {
  callerList_ = list;
  working_ = list ? *list : TCatAuxList();
}

bool TCatManagerDlg::Execute() {
  if (!cat_) return false;
  TCustomCat& cat = *cat_;
  const TCatDisplayMode mode = cat.DisplayMode;
  TCatManagerWindowRequest request;
  request.Dialog = this;
  request.Cat = &cat;
  request.Mode = mode;
  request.Caption = Caption.empty() ? cat.Caption : Caption;
  // A blank caption stays empty in the request, and the window then keeps its own.
  if (!IsBlankStr(SourCaption)) request.SourceCaption = SourCaption;
  if (!IsBlankStr(DesCaption)) request.DestCaption = DesCaption;
  request.HelpContext = HelpContext;
  request.OpenButton = HasOption(Options, voOpenBtn);
  request.SelectButton = mode == cdmSelectItem || mode == cdmEditandSelectItems;
  request.InfoButton = HasOption(Options, voInfoItemBtn);
  request.ProducerInfo = HasOption(Options, voInfoProdBtn);
  request.Producer = HasOption(Options, voProd);
  request.SelectProducer = HasOption(Options, voSelProd);
  request.SelectType = HasOption(Options, voSeltyp);
  request.SelNoLimit = SelNoLimit;
  request.List = &working_;

  // The items compute nothing while the window shows them.
  for (int32_t i = 0; i < cat.GetCount(); ++i) cat.GetItemAt(i)->SetCalcState(true);
  // ModalResult starts as kCatWindowCancel, so with no windows installed Execute returns false.
  TCatWindowResult result;
  if (ICatWindows* windows = CatWindows()) result = windows->RunCatManagerWindow(request);
  // The window may have ended with the catalogue gone.
  if (!cat_ || result.ModalResult != kCatWindowOk) return false;
  for (int32_t i = 0; i < cat.GetCount(); ++i) cat.GetItemAt(i)->SetCalcState(true);
  if (callerList_) *callerList_ = working_;
  // The caller's list is already filled here, so a handler can read the new choice from it.
  if (OnChange && !result.Symbol.empty() && result.Symbol != kCatDialogCancelled) OnChange(*this, result.Symbol);
  return true;
}

}  // namespace hqz
