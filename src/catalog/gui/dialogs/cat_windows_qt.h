#pragma once
// The catalogue windows the dialogs open, over Qt: the list window, the tree
// window of a tree dialog and its extended window (modal, on top of the main
// window or embedded in a panel), the manager window, the tree pop-up, the
// two item containers, the drop-down of a look-up and the pop-up look-up
// list.
#include <functional>
#include <memory>
#include <string>

#include "catalog/dialogs/cat_windows.h"

class QWidget;

namespace hqz {

class TF_CatTreeEx;

// Makes an extended tree window of a class of its own (built on
// TF_CatTreeEx) for a dialog whose OnGetCatTreeFormClass names it.
using TCatTreeFormMaker = std::function<TF_CatTreeEx*(QWidget* owner, TCatDlg* dialog)>;
// Registers Maker under Name; an empty maker takes the name out again.
void RegisterCatTreeFormClass(const std::string& name, TCatTreeFormMaker maker);

class TQtCatWindows : public ICatWindows {
 public:
  // TF_CatTreeEx (or the class of the dialog's OnGetCatTreeFormClass) for an
  // extended request, TF_CatTree for a tree dialog, else TF_Cat.
  TCatWindowResult RunCatWindow(const TCatWindowRequest& request) override;
  TCatWindowResult RunCatManagerWindow(const TCatManagerWindowRequest& request) override;
  void ShowTreePopUp(const std::string& name, TCustomCat& cat, const std::string& symbol, const TIntSet* itemTypes,
                     const TCustomCat::TCatChangeEvent& onChange) override;
  bool InDataContainer(void* panel) override;
  void ShowItemInfoContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form) override;
  int32_t RunItemEditContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form, TCatItem& edited,
                               TCatItem* source) override;
  void DropDown(void* control, TCustomLookUp& lookUp, const TSetTextEvent& onSetText) override;
  void PopUpLookUpList(void* control, std::unique_ptr<TCatLookUp> lookUp, TReturnStr returnStr,
                       const std::string& currentText, const std::string& initialText,
                       const TSetTextEvent& onSetText) override;

 private:
  // Embedded in the request's panel (the window the data container holds
  // already, when it is one of the dialog's), on top of the main window, or
  // modal; a modal window ending with Retry hands over to the plain window.
  TCatWindowResult RunExtendedWindow(const TCatWindowRequest& request);
};

// Installs the program's catalogue windows, resp. takes them back (the
// windows installed before return).
void InstallCatWindowsQt();
void UninstallCatWindowsQt();

}  // namespace hqz
