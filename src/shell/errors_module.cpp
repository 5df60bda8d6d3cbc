/*
 * Holds the single errors module and wires its parts together: the list data reads the error data,
 * and its events run through the module's handlers to the checked object or to the project
 * callbacks. UpdateErrorLevel turns the highest level of the list into the value, colour and
 * visibility of the indicator field. The list window comes from an installed factory and is only
 * remembered here, so it has to report its end through ItemErrListGone.
 */
#include "shell/errors_module.h"

#include <memory>

#include "core/checks/error_item.h"
#include "core/drawing/markup.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "shell/shell_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_Errors, TComponent)

namespace {

IItemErrListWindows* itemErrListWindows = nullptr;
std::unique_ptr<TDM_Errors> programModule;

}  // namespace

IItemErrListWindows* InstallItemErrListWindows(IItemErrListWindows* windows) {
  IItemErrListWindows* previous = itemErrListWindows;
  itemErrListWindows = windows;
  return previous;
}

TDM_Errors* DM_Errors() { return programModule.get(); }

TDM_Errors& CreateErrorsModule() {
  if (!programModule) programModule = std::make_unique<TDM_Errors>();
  return *programModule;
}

void FreeErrorsModule() { programModule.reset(); }

TDM_Errors::TDM_Errors() {
  SetName("DM_Errors");
  itemErrData_ = CreateComponent<TErrData>("ItemErrData");
  itemErrListData_ = CreateComponent<TErrListData>("ItemErrListData");
  itemErrListData_->SetErrData(itemErrData_);
  itemErrListData_->OnShowError = [this](TErrListData& sender, TErrorItem& item) {
    ItemErrListDataShowError(sender, item);
  };
  itemErrListData_->OnRowEnter = [this](TErrListData& sender, TErrorItem& item) {
    ItemErrListDataRowEnter(sender, item);
  };

  record_ = CreateComponent<TQKDBRecord>("R_Data");
  errorLevel_ = CreateComponent<TDataLookUpField>("PF_ErrorLevel");
  errorLevel_->SetCaption("Błędy"_cp);
  errorLevel_->SetValueMode(vmItemId);
  // Read only here, so the levels have to be in ShellGlobals before the module is created for the
  // field to get them.
  if (TCustomLookUp* levels = ShellGlobals().ErrMsgLevels) errorLevel_->SetLookUp(levels);
  errorLevel_->SetVisible(false);
  errorLevel_->SetRecord(record_);
}

TDM_Errors::~TDM_Errors() {
  CloseItemErrList();
}

void TDM_Errors::UpdateErrorLevel() {
  if (ErrListUpdatesHeld()) return;
  const uint8_t levelByte = itemErrData_->Writer().GetMaxLevel();
  // The low seven bits hold the level plus one: byte 3 and byte 131 both give level 2, and byte 0
  // means no value.
  const int32_t level = levelByte == 0 ? kNoValueInt : (levelByte & 127) - 1;
  // Through no value, so that the views change also when the level did not.
  errorLevel_->SetAsInteger(kNoValueInt);
  errorLevel_->SetAsInteger(level);
  errorLevel_->SetBackGroundColor(ErrorLevelLightColor(level));
  errorLevel_->SetVisible(!IsNoValueInt(level));
}

void TDM_Errors::ShowItemErrList(void* owner, void* button) {
  if (!window_ && itemErrListWindows) window_ = itemErrListWindows->CreateItemErrList(owner, button);
  if (window_) window_->ShowInFront();
}

void TDM_Errors::CloseItemErrList() {
  IItemErrListWindow* window = window_;
  // Forgotten before Free, because the window calls ItemErrListGone on its way out and must find
  // nothing left to clear.
  window_ = nullptr;
  if (window) window->Free();
}

void TDM_Errors::ItemErrListGone(IItemErrListWindow* window) {
  if (window == window_) window_ = nullptr;
}

void TDM_Errors::ItemErrListDataShowError(TErrListData& sender, TErrorItem& item) {
  // With no checked item the cast gives null, and the error goes to the project handler.
  if (auto* locator = dynamic_cast<IErrorLocator*>(itemErrData_->GetCheckedItem())) {
    locator->LocateErrorItem(item);
    return;
  }
  if (OnShowProjectError) OnShowProjectError(sender, item);
}

void TDM_Errors::ItemErrListDataRowEnter(TErrListData& sender, TErrorItem& item) {
  if (OnProjectRowEnter) OnProjectRowEnter(sender, item);
}

}  // namespace hqz
