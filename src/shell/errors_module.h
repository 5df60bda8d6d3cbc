#pragma once
// The item diagnostics: the error list of the object being edited
// (ItemErrData, which the item checks write into), its list data, the
// error-level indicator field (R_Data.PF_ErrorLevel) and the item error
// list window, reached through IItemErrListWindows.
#include <functional>

#include "core/objects/component.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"

namespace hqz {

class TDataLookUpField;
class TErrorItem;
class TQKDBRecord;

// A checked object that finds the place of one of its errors itself (opens
// its window on the row and field the item names).
class IErrorLocator {
 public:
  virtual void LocateErrorItem(const TErrorItem& item) = 0;

 protected:
  ~IErrorLocator() = default;
};

// The item error list window, while it is open.
class IItemErrListWindow {
 public:
  // Shown in front of the other windows.
  virtual void ShowInFront() = 0;
  // The window goes (it calls ItemErrListGone on its way).
  virtual void Free() = 0;

 protected:
  ~IItemErrListWindow() = default;
};

// Makes the item error list window; the gui installs it. Owner and button
// are the gui's widgets (QWidget, QAbstractButton), each none allowed.
class IItemErrListWindows {
 public:
  virtual IItemErrListWindow* CreateItemErrList(void* owner, void* button) = 0;

 protected:
  ~IItemErrListWindows() = default;
};
// Not owned; null removes them (then no window opens). Returns the previous ones.
IItemErrListWindows* InstallItemErrListWindows(IItemErrListWindows* windows);

class TDM_Errors : public TComponent {
  HQZ_CLASS(TDM_Errors)
 public:
  TDM_Errors();
  ~TDM_Errors() override;

  TErrData& ItemErrData() const { return *itemErrData_; }
  TErrListData& ItemErrListData() const { return *itemErrListData_; }
  TQKDBRecord& R_Data() const { return *record_; }
  TDataLookUpField& PF_ErrorLevel() const { return *errorLevel_; }

  // The highest level of the item list into PF_ErrorLevel (no value for an
  // empty list) with the light colour of the level, shown only with a
  // value; nothing while the update lock is held.
  void UpdateErrorLevel();

  // The window made once (Owner, the opening Button: see
  // IItemErrListWindows) and shown in front.
  void ShowItemErrList(void* owner, void* button);
  // Frees the window when there is one.
  void CloseItemErrList();
  // The window went (it tells the module on its way out).
  void ItemErrListGone(IItemErrListWindow* window);
  IItemErrListWindow* ItemErrListWindow() const { return window_; }

  // The list's handlers: a checked object that locates its errors does it;
  // otherwise OnShowProjectError routes the item (the project module).
  void ItemErrListDataShowError(TErrListData& sender, TErrorItem& item);
  // Passes to OnProjectRowEnter.
  void ItemErrListDataRowEnter(TErrListData& sender, TErrorItem& item);

  // The project module's handlers of its error lists, installed by it.
  TErrListData::TShowErrorEvent OnShowProjectError;
  TErrListData::TShowErrorEvent OnProjectRowEnter;

 private:
  TErrData* itemErrData_ = nullptr;          // owned as a component
  TErrListData* itemErrListData_ = nullptr;  // owned as a component
  TQKDBRecord* record_ = nullptr;            // owned as a component
  TDataLookUpField* errorLevel_ = nullptr;   // owned as a component
  IItemErrListWindow* window_ = nullptr;     // not owned: the window frees itself
};

// The program's module; null before CreateErrorsModule and after
// FreeErrorsModule.
TDM_Errors* DM_Errors();
TDM_Errors& CreateErrorsModule();
void FreeErrorsModule();

}  // namespace hqz
