/*
 * Runs checks, change events, refreshes and resets over the fields of a control group, and holds
 * the free routines for field visibility, property reading and the sort and format dialog. The
 * group's loops go through GetField and skip members that have no field. Bulk changes follow one
 * pattern: values change quietly first, then Notify tells handlers and controls. The dialog is
 * reached through one process-wide slot that InstallSortFormatDialog fills, and the EditSortFormat
 * routines give the value back unchanged while that slot is empty.
 */
#include "records/binding/field_group.h"

#include <algorithm>
#include <exception>

#include "core/checks/error_writer.h"
#include "core/messages/message_box.h"
#include "core/text/string_list.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKFieldsGroup, TCustomQKGroup)

namespace {

// The static inside the function is the one slot; returning a reference lets
// InstallSortFormatDialog write it and EditSortFormat read it.
ISortFormatDialog*& SortFormatDialog() {
  static ISortFormatDialog* dialog = nullptr;
  return dialog;
}

}  // namespace

TCustomQKField* TQKFieldsGroup::GetField(int32_t index) const {
  const auto* entry = dynamic_cast<const TQKField0*>(Member(index));
  // A member may be a container that answers with the field inside it, so the result need not be
  // the member itself.
  return entry ? entry->AsField() : nullptr;
}

bool TQKFieldsGroup::AddCheckErrors(uint16_t errorType, int32_t messageId, const std::string& prefix,
                                    bool visibleOnly) {
  bool ok = true;
  for (int32_t i = 0; i < MemberCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f || (visibleOnly && !f->GetVisible())) continue;
    // The loop does not stop at the first failure: ok is only ever cleared, so every field checked
    // can add its own errors.
    if (!f->AddCheckErrors(errorType, messageId, prefix)) ok = false;
  }
  return ok;
}

bool TQKFieldsGroup::AddCheckErrorsTo(TCustomErrorsWriter* writer, uint16_t errorType, int32_t messageId,
                                      const std::string& prefix, bool visibleOnly) {
  TCustomErrorsWriter* former = SetErrorsWriter(writer);
  const bool formerCollecting = CollectingErrors();
  SetCollectingErrors(true);
  // The destructor puts the former writer and collecting flag back, also when a check throws. The
  // returned call is evaluated before it runs, so the checks still see the given writer.
  struct TRestore {
    TCustomErrorsWriter* Writer;
    bool Collecting;
    ~TRestore() {
      SetErrorsWriter(Writer);
      SetCollectingErrors(Collecting);
    }
  } restore{former, formerCollecting};
  return AddCheckErrors(errorType, messageId, prefix, visibleOnly);
}

void TQKFieldsGroup::FireChangeAll() {
  for (int32_t i = 0; i < MemberCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->DoChange();
}

void TQKFieldsGroup::RefreshControls() {
  for (int32_t i = 0; i < MemberCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->RefreshControls(false, false);
}

void TQKFieldsGroup::NotifyAll() {
  for (int32_t i = 0; i < MemberCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f) continue;
    // The change event goes first, so the refresh of this field shows what its handler left. This
    // differs from FireChangeAll followed by RefreshControls, where all handlers run before the
    // first refresh.
    f->DoChange();
    f->RefreshControls(false, false);
  }
}

void TQKFieldsGroup::Notify(bool refresh, bool change) {
  if (refresh && change) {
    NotifyAll();
  } else if (refresh) {
    RefreshControls();
  } else if (change) {
    FireChangeAll();
  }
}

void TQKFieldsGroup::PostControlInputs() {
  for (int32_t i = 0; i < MemberCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->PostControlInput();
}

void TQKFieldsGroup::ResetValues(bool refresh, bool change) {
  {
    // The counter is held for the inner block alone. It must be down again before Notify, or the
    // handlers would run while values still count as loading. TFieldBusy covers one field at a
    // time and ends with each turn of the loop.
    TCounterRaise loading(RecordsGlobals().ValueLoading);
    for (int32_t i = 0; i < MemberCount(); ++i) {
      TCustomQKField* f = GetField(i);
      if (!f) continue;
      TFieldBusy busy(*f);
      f->Reset();
    }
  }
  Notify(refresh, change);
}

void SetRecordsVisibleByGroups(const TQKFieldsGroup* group, const std::vector<TComponent*>& records) {
  for (TComponent* item : records) {
    auto* record = dynamic_cast<TCustomQKDBRecord*>(item);
    if (!record) {
      ShowMessageWindow("Wrong ReecordsArray parameter.", "Error", mbIconError);
      continue;
    }
    for (int32_t i = 0; i < record->GetFieldCount(); ++i) {
      TCustomQKField* f = record->GetField(i);
      if (!f) continue;
      // Both the field and the record's item are looked up, because a group may hold a container
      // instead of the field within it. A hidden group holds nothing here.
      const bool held = group && group->GetVisible() && (group->Contains(f) || group->Contains(record->GetItem(i)));
      f->SetVisibleQuiet(!group || held);
      // SetVisibleQuiet is followed by an explicit refresh, so the controls take on the new state.
      f->RefreshControls(true, false);
    }
  }
}

void SetRecordsVisibleByGroupsArray(const std::vector<TComponent*>& groups,
                                    const std::vector<TComponent*>& records) {
  for (TComponent* item : groups) {
    if (auto* group = dynamic_cast<TQKFieldsGroup*>(item))
      SetRecordsVisibleByGroups(group, records);
    else
      ShowMessageWindow("Wrong QKGroupsArray parameter.", "Error", mbIconError);
  }
}

bool AnyFieldEmpty(const std::vector<TCustomQKField*>& fields) {
  // Null entries are passed over, and an empty list answers false.
  return std::any_of(fields.begin(), fields.end(), [](TCustomQKField* f) { return f && f->IsEmpty(); });
}

double GetFloatPropValue(const TStreamableObject& obj, const std::string& name) {
  const TPropInfo* info = GetPropInfo(obj.ClassType(), name);
  if (!info) {
    ShowErrorFmt(LoadStr(kMsgNoPublishedProperty), {obj.GetClassNameStr(), name});
    return kNoValueFloat;
  }
  try {
    const TPropValue v = info->Get(obj);
    // Booleans are turned into 1.0 or 0.0 here; the other kinds rely on AsFloat, and a failure
    // there ends in the handler below like a failing getter.
    if (v.Kind() == TPropKind::Boolean) return v.AsBoolean() ? 1.0 : 0.0;
    return v.AsFloat();
  } catch (const std::exception&) {
    ShowErrorFmt(LoadStr(kMsgPropertyTypeError), {obj.GetClassNameStr(), name});
    return kNoValueFloat;
  }
}

ISortFormatDialog* InstallSortFormatDialog(ISortFormatDialog* dialog) {
  // The former dialog is handed back so that a caller can reinstall it later.
  ISortFormatDialog* previous = SortFormatDialog();
  SortFormatDialog() = dialog;
  return previous;
}

int64_t EditSortFormat(TComponent* treeListData, const TCustomQKDBRecord& record, const std::string& caption,
                       int mode, int64_t value) {
  ISortFormatDialog* dialog = SortFormatDialog();
  if (!dialog) return value;
  TStringList lines;
  record.GetFieldList(lines);
  // Caption "Orders" gives "Orders - " and the mode's word; a blank caption gets no dash.
  const std::string title = caption + (IsBlankStr(caption) ? "" : " - ") +
                            LoadStr(mode == 0 ? kStrFieldGroupFormatting : kStrFieldGroupSorting);
  // The dialog works on a copy, so a cancelled run cannot alter the result whatever it did to its
  // argument.
  int64_t chosen = value;
  return dialog->Run(treeListData, title, lines, mode, chosen) ? chosen : value;
}

int32_t EditSortFormat32(TComponent* treeListData, const TCustomQKDBRecord& record, const std::string& caption,
                         int32_t value) {
  // The 32-bit form is the sorting one: the value is widened for the shared dialog and narrowed
  // again on return.
  return static_cast<int32_t>(EditSortFormat(treeListData, record, caption, 1, value));
}

int64_t EditSortFormat64(TComponent* treeListData, const TCustomQKDBRecord& record, const std::string& caption,
                         int64_t value) {
  return EditSortFormat(treeListData, record, caption, 0, value);
}

}  // namespace hqz
