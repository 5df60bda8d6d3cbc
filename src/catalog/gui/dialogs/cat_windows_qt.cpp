/*
 * Turns requests for catalogue windows into Qt windows and answers with a modal result and the
 * chosen symbol. RunCatWindow picks the extended, tree or list window; the helpers fill it from
 * the request before it is shown and read the symbol while the window still exists. An extended
 * window can also stay open, in a panel or on top of the main window, and then the answer is
 * kModalNone with no symbol. A registry of makers lets a dialog supply its own extended class. The
 * install functions place one static instance as the program's ICatWindows and put the former one
 * back.
 */
#include "catalog/gui/dialogs/cat_windows_qt.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <memory>

#include "catalog/cats/cat_item.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/gui/editing/cat_tree_ex.h"
#include "catalog/gui/forms/cat_item_container.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/manager/cat_item_edit_container.h"
#include "catalog/gui/manager/cat_manager_form.h"
#include "catalog/gui/manager/tree_cat_pop_up.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/gui/windows/cat_list_window.h"
#include "catalog/gui/windows/cat_tree_window.h"
#include "controls/gui/edits/qk_edit.h"
#include "core/drawing/image_list.h"
#include "core/gui/image_helpers.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/text/text_utils.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/data_container.h"

namespace hqz {
namespace {

// The active window comes first, so that a dialog opened from another dialog belongs to that one;
// the main form steps in when no window of the program is active.
QWidget* DialogOwner() {
  QWidget* active = QApplication::activeWindow();
  return active ? active : MainForm();
}

void SetWindowLook(QWidget& window, const TCatWindowRequest& request) {
  if (!request.Caption.empty()) window.setWindowTitle(ToQString(request.Caption));
  const TCustomCat& cat = *request.Cat;
  // The index is checked against the list: with 10 images, 0 to 9 give an icon, while -1 or 10
  // leaves the window's icon unchanged.
  if (cat.GetImages() && cat.ImageIndex >= 0 && cat.ImageIndex < cat.GetImages()->Count())
    window.setWindowIcon(ImageListIcon(*cat.GetImages(), cat.ImageIndex));
  window.setProperty("HelpContext", request.HelpContext);
}

// A cancel button of the cancel kind in the select modes, of the close kind
// otherwise; both end the window with Cancel.
void SetCancelKind(QPushButton& button, bool cancels) {
  button.setText(cancels ? QStringLiteral("Anuluj") : QStringLiteral("&Zamknij"));
}

// The dialog's open window while the window runs.
class TOpenWindow {
 public:
  // Must be declared after the form it reports: locals die in reverse order, so the dialog is told
  // nullptr before the form is deleted and never holds a dangling pointer. A request without a
  // dialog is allowed.
  TOpenWindow(TCatDlg* dialog, void* window) : dialog_(dialog) {
    if (dialog_) dialog_->WindowOpened(window);
  }
  ~TOpenWindow() {
    if (dialog_) dialog_->WindowOpened(nullptr);
  }
  // A copy would report the window as closed when the copy dies, while the window still runs.
  TOpenWindow(const TOpenWindow&) = delete;
  TOpenWindow& operator=(const TOpenWindow&) = delete;

 private:
  TCatDlg* dialog_;
};

TCatWindowResult RunListWindow(const TCatWindowRequest& request) {
  std::unique_ptr<TF_Cat> form(new TF_Cat(DialogOwner(), request.Dialog));
  form->setWindowFlag(Qt::Window);
  form->SetSelectedSymbol(request.Symbol);
  form->ItemTypes = request.ItemTypes;
  SetWindowLook(*form, request);
  form->SymboleItems()->setText(ToQString(request.ListCaption));
  form->Btn_DKman()->setVisible(false);
  form->Btn_Info()->setVisible(request.InfoButton);
  form->M_Characteristics()->setEnabled(request.InfoButton);
  for (QWidget* control : {static_cast<QWidget*>(form->ED_Producer()), static_cast<QWidget*>(form->L_Prod()),
                           static_cast<QWidget*>(form->SB_ProdInfo())})
    control->setVisible(request.Producer);
  form->CB_SelProducer()->setVisible(request.SelectProducer);
  form->L_SelProducer()->setVisible(request.SelectProducer);
  form->CB_SelTyp()->setVisible(request.SelectType);
  form->L_SelTyp()->setVisible(request.SelectType);
  form->Btn_Select()->setVisible(request.SelectButton);
  SetCancelKind(*form->Btn_Cancel(), request.CancelButton);
  TOpenWindow open(request.Dialog, form.get());
  const int result = form->ShowModal();
  // The symbol is read before the locals are destroyed. It is passed on for whatever result the
  // window ended with, unlike the tree window's, which goes through TreeAnswer.
  return {result, form->SelectedSymbol()};
}

// The answer of a tree window: the symbol after OK and Retry (when not
// blank), the cancel marker after Cancel, nothing otherwise.
TCatWindowResult TreeAnswer(int result, const std::string& symbol) {
  // A blank symbol after OK gives an empty string, but the result stays kModalOk, so the caller
  // can tell it from a cancel.
  if (result == kModalOk || result == kModalRetry) return {result, IsBlankStr(symbol) ? std::string() : symbol};
  if (result == kModalCancel) return {result, kCatDialogCancelled};
  return {result, {}};
}

TCatWindowResult RunTreeWindow(const TCatWindowRequest& request, TCatDlgTreeList& dialog) {
  std::unique_ptr<TF_CatTree> form(new TF_CatTree(DialogOwner(), &dialog));
  form->setWindowFlag(Qt::Window);
  form->CreateForDialog();
  form->SetSelectedSymbol(request.Symbol);
  SetWindowLook(*form, request);
  if (TCustomCatTreeList* tree = form->TreeList()) tree->SetGraphPaintStyle(dialog.GraphPaintStyle);
  TOpenWindow open(request.Dialog, form.get());
  const int result = form->ShowModal();
  return TreeAnswer(result, form->SelectedSymbol());
}

// The window a panel of the data container holds already, when it is an
// extended window of the dialog.
TF_CatEditTreeForm* HeldWindow(QWidget* panel, const TCatDlg* dialog) {
  TdxBar_Form* held = nullptr;
  if (FindDataContainerWindow(panel, held) || !held) return nullptr;
  auto* form = dynamic_cast<TF_CatEditTreeForm*>(held);
  // A window that another dialog opened is not reused; the caller then makes a new one in the
  // panel.
  return form && form->OpeningDialog() == dialog ? form : nullptr;
}

// A static inside the function is built on first use, so makers can be registered during static
// initialisation whatever the order of the source files.
std::map<std::string, TCatTreeFormMaker>& CatTreeFormMakers() {
  static std::map<std::string, TCatTreeFormMaker> makers;
  return makers;
}

// The class the dialog names when it is registered, else TF_CatTreeEx.
TF_CatTreeEx* NewExtendedWindow(QWidget* owner, TCatDlg* dialog) {
  std::string name;
  if (auto* tree = dynamic_cast<TCatDlgTreeList*>(dialog); tree && tree->OnGetCatTreeFormClass)
    tree->OnGetCatTreeFormClass(*tree, name);
  // A maker may return null; the default class is then used, just as for a name that is not
  // registered.
  if (const auto found = CatTreeFormMakers().find(name); found != CatTreeFormMakers().end())
    if (TF_CatTreeEx* form = found->second(owner, dialog)) return form;
  return new TF_CatTreeEx(owner, dialog);
}

// A window of its own on the desktop (Window), else a child of Owner.
TF_CatTreeEx* MakeExtendedWindow(QWidget* owner, const TCatWindowRequest& request, bool window) {
  // The result is a raw pointer: the modal run wraps it in a unique_ptr, while the embedded and
  // modeless runs leave the window alive after they return.
  TF_CatTreeEx* form = NewExtendedWindow(owner, request.Dialog);
  if (window) form->setWindowFlag(Qt::Window);
  // The request knows whether another dialog was open before this one.
  form->CatShownInDialog = !request.InfoButton;
  form->CreateForDialog();
  SetWindowLook(*form, request);
  return form;
}

// The request's item wins over its symbol, so Symbol counts only when no item was given.
std::string StartSymbol(const TCatWindowRequest& request) {
  return request.Item ? request.Item->GetDisplaySymbol() : request.Symbol;
}

}  // namespace

// Registering a name again replaces its maker, and taking out an unknown name does nothing.
void RegisterCatTreeFormClass(const std::string& name, TCatTreeFormMaker maker) {
  if (maker)
    CatTreeFormMakers()[name] = std::move(maker);
  else
    CatTreeFormMakers().erase(name);
}

TCatWindowResult TQtCatWindows::RunCatWindow(const TCatWindowRequest& request) {
  // SetWindowLook dereferences the catalogue, so a request without one ends here with a default
  // result.
  if (!request.Cat) return {};
  if (request.Extended) return RunExtendedWindow(request);
  // Extended was tested first, so a tree dialog reaches this line only for its plain window. A
  // null dialog fails the cast and gets the list window.
  if (auto* tree = dynamic_cast<TCatDlgTreeList*>(request.Dialog); tree && tree->ItemsListStyle == clisTree)
    return RunTreeWindow(request, *tree);
  return RunListWindow(request);
}

TCatWindowResult TQtCatWindows::RunExtendedWindow(const TCatWindowRequest& request) {
  // Panel travels as a void pointer, so it must have been stored as a QWidget pointer for this
  // cast to be valid.
  auto* panel = static_cast<QWidget*>(request.Panel);
  if (panel) {
    TF_CatEditTreeForm* form = HeldWindow(panel, request.Dialog);
    if (!form) {
      form = MakeExtendedWindow(panel, request, false);
      form->SetSelectedSymbol(StartSymbol(request));
      form->ShowEmbedded(panel);
    } else {
      // The window is already on show here, so it only moves to the new symbol; building another
      // would put two windows of one dialog into the same panel.
      form->SetSelectedSymbol(StartSymbol(request));
      form->RepositionIfActive();
    }
    form->activateWindow();
    return {kModalNone, {}};
  }
  if (request.Modeless) {
    TF_CatTreeEx* form = MakeExtendedWindow(nullptr, request, true);
    form->SetSelectedSymbol(StartSymbol(request));
    form->ShowStayOnTop(MainForm());
    form->activateWindow();
    return {kModalNone, {}};
  }
  int result = kModalCancel;
  std::string symbol;
  {
    std::unique_ptr<TF_CatTreeEx> form(MakeExtendedWindow(DialogOwner(), request, true));
    form->SetSelectedSymbol(StartSymbol(request));
    TOpenWindow open(request.Dialog, form.get());
    result = form->ShowModal();
    symbol = form->SelectedSymbol();
  }
  // The block above has closed the extended window by now. Were it still open, its TOpenWindow
  // would report nullptr after the plain window had registered itself.
  if (result != kModalRetry) return TreeAnswer(result, symbol);
  // The user asked for the plain window: the catalogue opens it from now on.
  if (request.Mode == cdmSelectItem) request.Cat->SelectEx = false;
  if (request.Mode == cdmViewItems) request.Cat->ViewEx = false;
  TCatWindowRequest plain = request;
  plain.Extended = false;
  // The plain window starts where the user left off: asked for "A1" and left on "B7", it opens at
  // "B7"; with a blank symbol it goes back to "A1".
  plain.Symbol = IsBlankStr(symbol) ? request.Symbol : symbol;
  // Extended is false in the copy, so this call cannot come back here and the recursion is one
  // level deep.
  return RunCatWindow(plain);
}

TCatWindowResult TQtCatWindows::RunCatManagerWindow(const TCatManagerWindowRequest& request) {
  if (!request.Cat) return {};
  TF_CatManager form(DialogOwner(), request);
  form.setWindowFlag(Qt::Window);
  const int result = form.ShowModal();
  return {result, form.ChosenSymbol()};
}

void TQtCatWindows::ShowTreePopUp(const std::string& name, TCustomCat& cat, const std::string& symbol,
                                  const TIntSet* itemTypes, const TCustomCat::TCatChangeEvent& onChange) {
  OpenTreeCatPopUp(DialogOwner(), name, cat, symbol, itemTypes, onChange);
}

bool TQtCatWindows::InDataContainer(void* panel) {
  // The walk starts at the panel itself, so a container passed directly counts too; a null panel
  // gives false.
  for (auto* w = static_cast<QWidget*>(panel); w; w = w->parentWidget())
    if (qobject_cast<TF_MDIDataContainer*>(w)) return true;
  return false;
}

void TQtCatWindows::ShowItemInfoContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form) {
  RunItemInfoContainer(owner, cat, form);
}

int32_t TQtCatWindows::RunItemEditContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form,
                                            TCatItem& edited, TCatItem* source) {
  return RunCatItemEditContainer(owner, cat, form, edited, source);
}

void TQtCatWindows::DropDown(void* control, TCustomLookUp& lookUp, const TSetTextEvent& onSetText) {
  if (auto* widget = static_cast<QWidget*>(control))
    PopUpUnder(lookUp, widget, rsCaption, onSetText);
  else
    PopUpAt(lookUp, QCursor::pos().x(), QCursor::pos().y(), 0, 0, rsCaption, onSetText);
}

void TQtCatWindows::PopUpLookUpList(void* control, std::unique_ptr<TCatLookUp> lookUp, TReturnStr returnStr,
                                    const std::string& currentText, const std::string& initialText,
                                    const TSetTextEvent& onSetText) {
  // What the cancel-mode message did: the open pop-up closes, the mouse grab goes.
  if (QWidget* open = CurrentPopUpWindow()) open->close();
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  auto* widget = static_cast<QWidget*>(control);
  // Without a control the main form is the parent, but the list's owner control stays null.
  QWidget* parent = widget ? widget : MainForm();
  auto* list = new TLookUpList(parent, false);
  // Nothing here keeps the pointer, so the list has to free itself when it closes.
  list->setAttribute(Qt::WA_DeleteOnClose);
  list->setProperty(kOwnedPopUpProperty, true);
  list->SetOwnerControl(widget);
  list->OnSetText = onSetText;
  list->LookUpReturnStr = returnStr;
  list->EditText = currentText;
  // The reference is taken before the move, since lookUp is empty afterwards; the object itself
  // lives on in the list.
  TCustomLookUp& own = *lookUp;
  list->AdoptLookUp(std::move(lookUp));
  ShowPopUp(*list);
  if (!initialText.empty()) list->SetHotItem(own.IndexOfCaption(initialText));
}

namespace {

TQtCatWindows& CatWindowsQt() {
  static TQtCatWindows windows;
  return windows;
}

// Returns a reference to the pointer, so that the two functions below can assign through it.
ICatWindows*& PreviousWindows() {
  static ICatWindows* previous = nullptr;
  return previous;
}

}  // namespace

void InstallCatWindowsQt() {
  ICatWindows* previous = InstallCatWindows(&CatWindowsQt());
  // On a second install the former windows are this very instance. Storing it would make the
  // uninstall put itself back and lose the real predecessor.
  if (previous != &CatWindowsQt()) PreviousWindows() = previous;
}

void UninstallCatWindowsQt() {
  // If other windows were installed on top in the meantime, they stay; only the remembered pointer
  // is cleared.
  if (CatWindows() == &CatWindowsQt()) InstallCatWindows(PreviousWindows());
  PreviousWindows() = nullptr;
}

}  // namespace hqz
