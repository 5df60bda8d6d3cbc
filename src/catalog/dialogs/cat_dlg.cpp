/*
 * Opens a window on a catalogue in the display mode an entry needs and hands back the symbol the
 * window ended with. The Do entries switch the modes along the catalogue chain, choose the plain
 * or the extended window, and leave a scope guard to put the modes back. The plain path runs from
 * Execute through MakeRequest into RunWindow, which keeps DialogOpen on while ICatWindows works.
 * That same flag steers nested calls towards the plain window. MakeRequest, RunWindow and Run use
 * the catalogue unchecked, so their callers test for null first.
 */
#include "catalog/dialogs/cat_dlg.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_windows.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

// The display modes of the chain kept for the lifetime of the guard, then
// put back, also when a window fails.
class TKeptDisplayModes {
 public:
  // With keep false the pointer stays null, and both the save and the restore are skipped.
  TKeptDisplayModes(TCustomCat& cat, bool keep) : cat_(keep ? &cat : nullptr) {
    if (cat_) cat_->SaveDisplayMode();
  }
  ~TKeptDisplayModes() {
    if (cat_) cat_->RestoreDisplayMode();
  }
  // A copy would restore the same saved modes a second time.
  TKeptDisplayModes(const TKeptDisplayModes&) = delete;
  TKeptDisplayModes& operator=(const TKeptDisplayModes&) = delete;

 private:
  TCustomCat* cat_;
};

}  // namespace

HQZ_DEFINE_CLASS(TCatDlg, TComponent)

void NotifyCatalogueChanged(TCustomCat& cat) {
  if (const auto& changed = CatalogGlobals().CatalogueChanged) changed(cat);
}

TCatDlg::TCatDlg() {
  WindowSet.set(0);
  WindowSet.set(1);
  WindowSet.set(3);
}

TCatDlg::~TCatDlg() = default;

std::string TCatDlg::GetCaption() const { return Caption.empty() && cat_ ? cat_->Caption : Caption; }

std::string TCatDlg::GetListCaption() const { return ListCaption.empty() ? GetCaption() : ListCaption; }

void TCatDlg::SetCat(TCustomCat* cat) {
  if (cat == cat_) return;
  // The old catalogue may still name this dialog: its free notification stays.
  cat_ = cat;
  // Asks to be told when the catalogue is destroyed, so that Notification can clear the pointer.
  FreeNotification(cat_);
}

void TCatDlg::SetSearchFieldsLookUp(TCustomLookUp* lookUp) {
  searchFields_ = lookUp;
  FreeNotification(lookUp);
}

TCustomLookUp* TCatDlg::GetSearchFieldsLookUp() const {
  return searchFields_ ? searchFields_ : CatalogGlobals().DefaultSearchFieldsLookUp;
}

void TCatDlg::Notification(TComponent* component) {
  TComponent::Notification(component);
  if (component == cat_) cat_ = nullptr;
  if (component == searchFields_) searchFields_ = nullptr;
}

void* TCatDlg::GetOpenWindow() const {
  if (openWindow_ || !cat_) return openWindow_;
  const auto windowOf = [](const TCustomCat* cat) -> void* {
    // Asks for OwnWindow, because GetOpenWindow would search the chain again from each neighbour.
    const TCatDlg* dialog = cat->ChooseDialog();
    return dialog ? dialog->OwnWindow() : nullptr;
  };
  // The guard keeps a mislinked chain from looping.
  std::vector<const TCustomCat*> before;
  int guard = 0;
  // Links are followed forwards only, so the catalogues in front are collected first and then
  // asked in reverse. In a chain A, B, C, D with this dialog on C, the order is B, A, then D.
  for (TCustomCat* c = cat_->GetFirstInChain(); c && c != cat_ && guard < 1000; c = c->GetLinkedCat(), ++guard)
    before.push_back(c);
  // Back links first, nearest first.
  for (auto it = before.rbegin(); it != before.rend(); ++it)
    if (void* window = windowOf(*it)) return window;
  guard = 0;
  for (const TCustomCat* c = cat_->GetLinkedCat(); c && guard < 1000; c = c->GetLinkedCat(), ++guard)
    if (void* window = windowOf(c)) return window;
  return nullptr;
}

TCatWindowRequest TCatDlg::MakeRequest(const std::string& symbol) const {
  const TCatDisplayMode mode = cat_->DisplayMode;
  const TCatDisplayOptions options = GetOptions();
  const bool selecting = mode == cdmSelectItem || mode == cdmEditandSelectItems;
  TCatWindowRequest request;
  request.Dialog = const_cast<TCatDlg*>(this);
  request.Cat = cat_;
  request.Mode = mode;
  request.ItemTypes = CallerItemTypes;
  // Only the request gets the trimmed symbol; Execute falls back on the caller's text as it was
  // passed.
  request.Symbol = TrimStr(symbol);
  request.Caption = GetCaption();
  request.ListCaption = GetListCaption();
  request.HelpContext = HelpContext;
  // DialogOpen still has its outer value here, so the request must be built before RunWindow sets
  // the flag. A window opened from within another thus gets no info button.
  request.InfoButton = HasOption(options, voInfoItemBtn) && !cat_->DialogOpen;
  request.Producer = HasOption(options, voProd);
  request.SelectProducer = HasOption(options, voSelProd);
  request.SelectType = HasOption(options, voSeltyp);
  request.SelectButton = selecting;
  request.CancelButton = selecting;
  return request;
}

TCatWindowResult TCatDlg::RunWindow(const TCatWindowRequest& request) {
  TCustomCat& cat = *cat_;
  // The flag and the open window are put back also when the window fails.
  struct TOpen {
    TCatDlg& Dialog;
    TCustomCat& Cat;
    bool WasOpen;
    ~TOpen() {
      // Restores the earlier value instead of false, so a nested window leaves the flag on for the
      // outer one.
      Cat.DialogOpen = WasOpen;
      Dialog.openWindow_ = nullptr;
    }
  } open{*this, cat, cat.DialogOpen};
  cat.DialogOpen = true;
  TCatWindowResult result;
  if (ICatWindows* windows = CatWindows()) result = windows->RunCatWindow(request);
  // Listeners run while DialogOpen is still on, since the guard fires only on return. They are
  // called even when no window service is set, but not when the window throws.
  NotifyCatalogueChanged(cat);
  return result;
}

void TCatDlg::Execute(const std::string& symbol, std::string& chosen) {
  chosen = symbol;
  if (!cat_) return;
  TCustomCat& cat = *cat_;
  // Read before the window runs, so the tests below use the mode it was opened in.
  const TCatDisplayMode mode = cat.DisplayMode;
  const TCatWindowResult result = RunWindow(MakeRequest(symbol));
  // A window that reports its cancellation answers the cancel marker, which
  // goes to the caller as it is.
  if (result.Symbol == kCatDialogCancelled ||
      ((result.ModalResult == kCatWindowOk || result.ModalResult == kCatWindowExtended) && !IsBlankStr(result.Symbol)))
    chosen = result.Symbol;
  if (result.ModalResult != kCatWindowExtended) return;
  // The flag outlasts this call, so the next DoSelect asks for the extended window straight away;
  // ViewEx does the same for DoView.
  if (mode == cdmSelectItem) cat.SelectEx = true;
  if (mode == cdmViewItems) cat.ViewEx = true;
  // ExecuteEx takes the symbol by reference and may clear chosen first, as the base does, so the
  // symbol needs its own copy.
  const std::string answer = chosen;
  ExecuteEx(answer, true, chosen, nullptr, nullptr, false);
}

void TCatDlg::ExecuteEx(const std::string& /*symbol*/, bool /*saveModes*/, std::string& chosen, TCatItem* /*item*/,
                        void* /*panel*/, bool /*flag*/) {
  chosen.clear();
}

void TCatDlg::Run(TCatDisplayMode from, TCatDisplayMode to, bool extended, const std::string& symbol,
                  std::string& chosen) {
  TCustomCat& cat = *cat_;
  cat.SetDisplayMode(from);
  cat.SetDisplayMode(to);
  if (!extended || cat.DialogOpen || !HasExtendedWindow())
    Execute(symbol, chosen);
  else
    ExecuteEx(symbol, true, chosen, nullptr, nullptr, false);
}

void TCatDlg::DoSelect(const std::string& symbol, std::string& chosen) {
  if (!cat_) return;
  TKeptDisplayModes kept(*cat_, true);
  Run(cdmViewItems, cdmSelectItem, cat_->SelectEx, symbol, chosen);
}

void TCatDlg::DoView(const std::string& symbol, std::string& chosen) {
  if (!cat_) return;
  TKeptDisplayModes kept(*cat_, true);
  Run(cdmSelectItem, cdmViewItems, cat_->ViewEx, symbol, chosen);
}

void TCatDlg::DoEditInPanel(const std::string& symbol, bool saveModes, std::string& chosen, TCatItem* item, void* panel,
                            bool flag) {
  if (!cat_) return;
  TCustomCat& cat = *cat_;
  cat.ViewEx = true;
  // With saveModes false the chain stays in cdmEditItems after the return.
  TKeptDisplayModes kept(cat, saveModes);
  cat.SetDisplayMode(cdmSelectItem);
  cat.SetDisplayMode(cdmEditItems);
  ICatWindows* windows = CatWindows();
  const bool inContainer = windows && windows->InDataContainer(panel);
  // A panel inside a data container may take the extended window even while a dialog is open;
  // without a window service no panel counts as one.
  if ((!inContainer && cat.DialogOpen) || !HasExtendedWindow())
    Execute(symbol, chosen);
  else
    ExecuteEx(symbol, saveModes, chosen, item, panel, flag);
}

void TCatDlg::DoEdit(const std::string& symbol, std::string& chosen) {
  if (!cat_) return;
  TCustomCat& cat = *cat_;
  cat.ViewEx = true;
  {
    // The inner scope puts the modes back before the notification below, so its listeners see the
    // caller's modes.
    TKeptDisplayModes kept(cat, true);
    Run(cdmSelectItem, cdmEditandSelectItems, true, symbol, chosen);
  }
  NotifyCatalogueChanged(cat);
}

}  // namespace hqz
