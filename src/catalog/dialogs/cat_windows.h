#pragma once
// What the catalogue dialogs reach of the windows: the catalogue window and
// the manager window run modally on the settings the dialog gives, the tree
// pop-up window, the two item containers, the drop-down of a look-up and
// the pop-up look-up list. The catalogue windows install it; tests install
// their own. Without one every window counts as cancelled and nothing opens.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "records/lookups/lookup.h"

namespace hqz {

// The answer of a window that reports its cancellation; callers never take
// it for a symbol.
inline constexpr char kCatDialogCancelled[] = "\n\n";

class TCatDlg;
class TCatLookUp;
class TCatManagerDlg;
class TCustomCatItemForm0;

// The modal results a window ends with; kCatWindowExtended asks for the
// dialog's extended window.
inline constexpr int32_t kCatWindowOk = 1, kCatWindowCancel = 2, kCatWindowExtended = 4;

// The catalogue window as a dialog opens it.
struct TCatWindowRequest {
  // Owner and owner object of the window (not owned).
  TCatDlg* Dialog = nullptr;
  TCustomCat* Cat = nullptr;
  TCatDisplayMode Mode = cdmSelectItem;
  // The item types the caller offers; null: all (not owned).
  const TIntSet* ItemTypes = nullptr;
  // The current symbol, trimmed.
  std::string Symbol;
  std::string Caption;
  std::string ListCaption;
  int32_t HelpContext = 0;
  // Btn_Info visible and M_Characteristics enabled.
  bool InfoButton = false;
  // ED_Producer, L_Prod and SB_ProdInfo visible.
  bool Producer = false;
  // CB_SelProducer and L_SelProducer visible.
  bool SelectProducer = false;
  // CB_SelTyp and L_SelTyp visible.
  bool SelectType = false;
  // Btn_Select visible.
  bool SelectButton = false;
  // Btn_Cancel cancels (select modes) rather than closes (view and edit modes).
  bool CancelButton = false;
  // The extended window of a tree-list dialog, embedded in Panel when one
  // is given (not owned), on Item when given.
  bool Extended = false;
  void* Panel = nullptr;
  TCatItem* Item = nullptr;
  // The extended window without a panel stays on top of the main window
  // and the call returns at once, rather than waiting for it.
  bool Modeless = false;
};

struct TCatWindowResult {
  int32_t ModalResult = kCatWindowCancel;
  std::string Symbol;
};

// The manager window: the items of the catalogue on one side, the working
// list of the dialog, which the window edits, on the other.
struct TCatManagerWindowRequest {
  TCatManagerDlg* Dialog = nullptr;  // not owned
  TCustomCat* Cat = nullptr;
  TCatDisplayMode Mode = cdmSelectItem;
  std::string Caption;
  // L_Source and L_Dest; empty: the window's own.
  std::string SourceCaption, DestCaption;
  int32_t HelpContext = 0;
  // Btn_Open, Btn_Select, Btn_Info (with M_Characteristics) visible.
  bool OpenButton = false, SelectButton = false, InfoButton = false;
  // SB_ProdInfo (with M_ProducerInfo), ED_Producer, the producer and the type filters visible.
  bool ProducerInfo = false, Producer = false, SelectProducer = false, SelectType = false;
  // Most items the list takes; 0: no limit.
  int32_t SelNoLimit = 0;
  // The working list (not owned).
  TCatAuxList* List = nullptr;
};

class ICatWindows {
 public:
  virtual TCatWindowResult RunCatWindow(const TCatWindowRequest& request) = 0;
  virtual TCatWindowResult RunCatManagerWindow(const TCatManagerWindowRequest& request) = 0;
  // The tree pop-up window (TF_TreeCatPopUp) named Name on Symbol in select
  // mode, shown without waiting; a choice goes to OnChange.
  virtual void ShowTreePopUp(const std::string& name, TCustomCat& cat, const std::string& symbol,
                             const TIntSet* itemTypes, const TCustomCat::TCatChangeEvent& onChange) = 0;
  // Whether Panel lies on a window of the data container.
  virtual bool InDataContainer(void* panel) = 0;
  // The item information container (form id 3) with Form embedded, shown modally.
  virtual void ShowItemInfoContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form) = 0;
  // The item edit container with Form embedded, given both items, shown
  // modally; its modal result.
  virtual int32_t RunItemEditContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form, TCatItem& edited,
                                       TCatItem* source) = 0;
  // The drop-down list of LookUp under Control (not owned); a choice goes to OnSetText.
  virtual void DropDown(void* control, TCustomLookUp& lookUp, const TSetTextEvent& onSetText) = 0;
  // The look-up list for Control, which owns LookUp from now on.
  virtual void PopUpLookUpList(void* control, std::unique_ptr<TCatLookUp> lookUp, TReturnStr returnStr,
                               const std::string& currentText, const std::string& initialText,
                               const TSetTextEvent& onSetText) = 0;

 protected:
  ~ICatWindows() = default;
};

// Not owned; null removes them. Returns the previous ones.
ICatWindows* InstallCatWindows(ICatWindows* windows);
// Null when none is installed.
ICatWindows* CatWindows();

}  // namespace hqz
