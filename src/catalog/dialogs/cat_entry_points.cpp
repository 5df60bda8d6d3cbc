// The catalogue's entry points to its dialogs, the display modes of the
// chain and the links between a catalogue and its dialogs.
#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/dialogs/cat_windows.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

// The chain is walked with a guard, so that a mislinked chain never loops.
constexpr int kChainGuard = 1000;

// Reports only a real change: starting from "A", a result "B" reaches onChange, while "A" or the
// cancel marker does not. An empty onChange is allowed.
void ChangeCallback(const std::string& symbol, const std::string& chosen, TComponent& sender,
                    const TCustomCat::TCatChangeEvent& onChange) {
  if (onChange && chosen != symbol && chosen != kCatDialogCancelled) onChange(sender, chosen);
}

}  // namespace

// The walk ends at the first catalogue already in the mode, and those behind it keep theirs: with
// the modes select, view, select, setting view changes the first, stops at the second and leaves
// the third on select.
void TCustomCat::SetDisplayMode(TCatDisplayMode mode) {
  int guard = 0;
  for (TCustomCat* cat = this; cat && cat->DisplayMode != mode && guard < kChainGuard; cat = cat->linkedCat_, ++guard)
    cat->DisplayMode = mode;
}

// Unlike SetDisplayMode this walks on whatever modes it meets, since each catalogue saves its own.
// There is one saved value per catalogue, so a second save before the restore overwrites the
// first.
void TCustomCat::SaveDisplayMode() {
  int guard = 0;
  for (TCustomCat* cat = this; cat && guard < kChainGuard; cat = cat->linkedCat_, ++guard)
    cat->SavedDisplayMode = cat->DisplayMode;
}

void TCustomCat::RestoreDisplayMode() {
  int guard = 0;
  for (TCustomCat* cat = this; cat && guard < kChainGuard; cat = cat->linkedCat_, ++guard)
    cat->DisplayMode = cat->SavedDisplayMode;
}

// Prefers the dialog made for the mode and falls back on the other two: in an edit mode with only
// a view dialog linked, the view dialog is returned. Null only when no slot is filled.
TCatDlg* TCustomCat::ChooseDialog() const {
  const auto first = [](TCatDlg* a, TCatDlg* b, TCatDlg* c) { return a ? a : b ? b : c; };
  switch (DisplayMode) {
    case cdmSelectItem: return first(selectCatDlg_, viewCatDlg_, editCatDlg_);
    case cdmEditItems:
    case cdmEditandSelectItems: return first(editCatDlg_, selectCatDlg_, viewCatDlg_);
    case cdmViewItems: break;
  }
  return first(viewCatDlg_, selectCatDlg_, editCatDlg_);
}

// Slot must be one of this catalogue's own three dialog members, passed by reference so that one
// routine serves them all.
void TCustomCat::LinkDialog(TCatDlg*& slot, TCatDlg* dialog) {
  if (slot == dialog) return;
  TCatDlg* old = slot;
  // The slot is overwritten before the old dialog is compared with the three members; otherwise it
  // would still be found in its own slot and never lose its catalogue.
  slot = dialog;
  // The old dialog keeps its catalogue while another slot still names it.
  if (old && old->GetCat() == this && old != editCatDlg_ && old != selectCatDlg_ && old != viewCatDlg_)
    old->SetCat(nullptr);
  if (dialog) {
    dialog->SetCat(this);
    FreeNotification(dialog);
  }
}

// Clears every slot that names the dialog, as one dialog may fill several. Nothing is called on
// the dialog itself, only its address is compared.
void TCustomCat::DialogGoing(const TComponent* dialog) {
  for (TCatDlg** slot : {&editCatDlg_, &selectCatDlg_, &viewCatDlg_})
    if (*slot == dialog) *slot = nullptr;
  if (catManagerDlg_ == dialog) catManagerDlg_ = nullptr;
}

void TCustomCat::SetEditCatDlg(TCatDlg* dialog) { LinkDialog(editCatDlg_, dialog); }
void TCustomCat::SetSelectCatDlg(TCatDlg* dialog) { LinkDialog(selectCatDlg_, dialog); }
void TCustomCat::SetViewCatDlg(TCatDlg* dialog) { LinkDialog(viewCatDlg_, dialog); }

void TCustomCat::SetCatManagerDlg(TCatManagerDlg* dialog) {
  if (catManagerDlg_ == dialog) return;
  // The old dialog is released only while it still points here; if another catalogue has taken it
  // over, that link stays.
  if (catManagerDlg_ && catManagerDlg_->GetCat() == this) catManagerDlg_->SetCat(nullptr);
  catManagerDlg_ = dialog;
  if (dialog) {
    dialog->SetCat(this);
    FreeNotification(dialog);
  }
}

void TCustomCat::SetDialogs(TCatDlg* dialog, TCatManagerDlg* manager) {
  SetEditCatDlg(dialog);
  SetViewCatDlg(dialog);
  SetSelectCatDlg(dialog);
  SetCatManagerDlg(manager);
}

// The catalogue that stands in for this one when selecting or viewing: indCat_, if it holds
// strictly more items. With 10 items here, one of 10 gives null and one of 11 is returned. Callers
// repeat the call on the result, and the strict comparison keeps two catalogues from passing it
// back and forth.
TCustomCat* TCustomCat::LargerIndCat() {
  TCustomCat* ind = indCat_;
  if (!ind || ind == this || ind->GetCount() <= GetCount()) return nullptr;
  if (!ind->GetPicturesCat() && GetPicturesCat()) ind->SetPicturesCat(GetPicturesCat());
  return ind;
}

std::string TCustomCat::SelectItem(const std::string& symbol, const TIntSet* itemTypes) {
  if (TCustomCat* ind = LargerIndCat()) return ind->SelectItem(symbol, itemTypes);
  if (!selectCatDlg_) {
    ShowError("The SelectCatDlg is not connected.");
    return {};
  }
  TCatDlg& dialog = *selectCatDlg_;
  // The dialog may have been linked to another catalogue meanwhile, so it is pointed back here
  // before each run.
  dialog.SetCat(this);
  dialog.CallerItemTypes = itemTypes;
  std::string chosen = symbol;
  dialog.DoSelect(symbol, chosen);
  // The set belongs to the caller and may not outlive the call, so the dialog must not keep the
  // pointer.
  dialog.CallerItemTypes = nullptr;
  return chosen;
}

std::string TCustomCat::SelectItemNotify(const std::string& symbol, const TIntSet* itemTypes,
                                         const TCatChangeEvent& onChange) {
  const std::string chosen = SelectItem(symbol, itemTypes);
  // The sender is this catalogue even when SelectItem handed the choice to the larger one.
  ChangeCallback(symbol, chosen, *this, onChange);
  return chosen;
}

void TCustomCat::SelectItemInTree(TComponent* owner, const std::string& symbol, const TIntSet* itemTypes,
                                  const TCatChangeEvent& onChange) {
  if (TCustomCat* ind = LargerIndCat()) return ind->SelectItemInTree(owner, symbol, itemTypes, onChange);
  // The owner's name is put in front, so that the same catalogue gets a separate pop-up name for
  // each differently named owner: "Form1" and "Cat" give "Form1_Cat".
  const std::string name = owner ? owner->Name() + "_" + Name() : Name();
  if (ICatWindows* windows = CatWindows()) windows->ShowTreePopUp(name, *this, symbol, itemTypes, onChange);
}

std::string TCustomCat::ViewItems(const std::string& symbol, const TIntSet* itemTypes) {
  if (TCustomCat* ind = LargerIndCat()) return ind->ViewItems(symbol, itemTypes);
  if (!viewCatDlg_) {
    ShowError("The ViewCatDlg is not connected.");
    return {};
  }
  TCatDlg& dialog = *viewCatDlg_;
  dialog.SetCat(this);
  dialog.CallerItemTypes = itemTypes;
  std::string chosen = symbol;
  dialog.DoView(symbol, chosen);
  dialog.CallerItemTypes = nullptr;
  return chosen;
}

// An unknown symbol is reported, but the window opens all the same; a blank one opens it without a
// message.
void TCustomCat::ViewItem(const std::string& symbol) {
  if (!IsBlankStr(symbol) && !FindByDisplaySymbol(symbol, true)) ShowErrorId(kMsgNoItemOfSymbol, {Caption, symbol});
  ViewItems(symbol, nullptr);
}

// Without an edit dialog this returns an empty string and shows no message, unlike SelectItem and
// ViewItems. Editing is not passed on to the larger catalogue either.
std::string TCustomCat::EditItems(const std::string& symbol) {
  if (!editCatDlg_) return {};
  TCatDlg& dialog = *editCatDlg_;
  dialog.SetCat(this);
  dialog.CallerItemTypes = nullptr;
  std::string chosen = symbol;
  dialog.DoEdit(symbol, chosen);
  return chosen;
}

std::string TCustomCat::EditItemsNotify(const std::string& symbol, const TCatChangeEvent& onChange) {
  const std::string chosen = EditItems(symbol);
  ChangeCallback(symbol, chosen, *this, onChange);
  return chosen;
}

std::string TCustomCat::EditItemsInPanel(const std::string& symbol, bool saveModes, TCatItem* item, void* panel,
                                         bool flag) {
  if (!editCatDlg_) {
    ShowError("The EditCatDlg is not connected.");
    return {};
  }
  TCatDlg& dialog = *editCatDlg_;
  dialog.SetCat(this);
  dialog.CallerItemTypes = nullptr;
  std::string chosen = symbol;
  dialog.DoEditInPanel(symbol, saveModes, chosen, item, panel, flag);
  return chosen;
}

// A dialog that fills several slots, as after SetDialogs, is called once for each of them.
void TCustomCat::LocateItemInDialogs(const std::string& symbol) {
  for (TCatDlg* dialog : {editCatDlg_, viewCatDlg_, selectCatDlg_})
    if (dialog) dialog->LocateItem(symbol);
}

void TCustomCat::LocateAndUpdateInDialogs(const std::string& symbol) {
  for (TCatDlg* dialog : {editCatDlg_, viewCatDlg_, selectCatDlg_})
    if (dialog) dialog->LocateAndUpdate(symbol);
}

}  // namespace hqz
