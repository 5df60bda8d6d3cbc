#pragma once
// Field groups: the control groups of the records' modules (prefix FG_),
// whose fields are also checked, notified, refreshed and reset together;
// and the free routines of the field unit.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "records/binding/control_group.h"

namespace hqz {

class TComponent;
class TCustomErrorsWriter;
class TCustomQKDBRecord;
class TCustomQKField;
class TQKField0;
class TStringList;

class TQKFieldsGroup : public TCustomQKGroup {
  HQZ_CLASS(TQKFieldsGroup)
 public:
  // The member's field (a field container's field); null for a member that
  // is no field.
  TCustomQKField* GetField(int32_t index) const;

  bool AddCheckErrors(uint16_t errorType, int32_t messageId, const std::string& prefix, bool visibleOnly);
  // With Writer current and errors collected for the call.
  bool AddCheckErrorsTo(TCustomErrorsWriter* writer, uint16_t errorType, int32_t messageId,
                        const std::string& prefix, bool visibleOnly);
  void FireChangeAll();
  void RefreshControls();
  void NotifyAll();
  void Notify(bool refresh, bool change);
  void PostControlInputs();
  // Resets every field without OnChange and refresh, then Notify.
  void ResetValues(bool refresh, bool change);
};

// Every field of each record becomes visible exactly when no group is given
// or the group holds it and is visible. An item that is not a record shows
// "Wrong ReecordsArray parameter." and the loop goes on.
void SetRecordsVisibleByGroups(const TQKFieldsGroup* group, const std::vector<TComponent*>& records);
// The same with every group; an item that is not a group shows "Wrong QKGroupsArray parameter.".
void SetRecordsVisibleByGroupsArray(const std::vector<TComponent*>& groups, const std::vector<TComponent*>& records);
bool AnyFieldEmpty(const std::vector<TCustomQKField*>& fields);
// A published property read as a double; -1e17 with message 64807 when the
// object does not publish it, with 64806 when reading it fails.
double GetFloatPropValue(const TStreamableObject& obj, const std::string& name);

// The sort and format dialog of tree lists; the gui installs it.
class ISortFormatDialog {
 public:
  // False when cancelled; Value is then untouched.
  virtual bool Run(TComponent* treeListData, const std::string& caption, const TStringList& fieldLines, int mode,
                   int64_t& value) = 0;

 protected:
  ~ISortFormatDialog() = default;
};
// Installs the dialog (not owned; none allowed) and answers the previous one.
ISortFormatDialog* InstallSortFormatDialog(ISortFormatDialog* dialog);
// Mode 0 formatting, 1 sorting; the chosen value, or Value when cancelled or
// when no dialog is installed.
int64_t EditSortFormat(TComponent* treeListData, const TCustomQKDBRecord& record, const std::string& caption,
                       int mode, int64_t value);
int32_t EditSortFormat32(TComponent* treeListData, const TCustomQKDBRecord& record, const std::string& caption,
                         int32_t value);
int64_t EditSortFormat64(TComponent* treeListData, const TCustomQKDBRecord& record, const std::string& caption,
                         int64_t value);

}  // namespace hqz
