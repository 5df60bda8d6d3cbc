#pragma once
// Field groups: a handful of fields treated as one unit, checked, notified,
// refreshed and reset together; and the free routines of the field unit.
//
// The group of the controls library (which also passes visibility and
// enabling to its members) is not built yet: TQKFieldsGroup keeps its own
// members and visibility flag until it can derive from that group.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/component.h"

namespace hqz {

class TComponent;
class TCustomErrorsWriter;
class TCustomQKDBRecord;
class TCustomQKField;
class TQKField0;
class TStringList;

class TQKFieldsGroup : public TComponent {
  HQZ_CLASS(TQKFieldsGroup)
 public:
  // Leaves the field groups that wait.
  ~TQKFieldsGroup() override;

  // A field or a field container (which stands for its field).
  void AddMember(TQKField0* member);
  void RemoveMember(TQKField0* member);
  bool HasMember(const TQKField0* member) const;
  int32_t Count() const { return static_cast<int32_t>(members_.size()); }
  // The member's field; null for a container without one.
  TCustomQKField* GetField(int32_t index) const;
  bool Visible = true;

  // ---- members of modules that may not exist yet ----
  // A field named "Module.Field" (or a field of the group's owner) that
  // joins the group once it is found; until then it waits, and the group
  // is among the waiting ones (ResolvePendingFieldGroups).
  void AddMemberName(std::string name);
  int32_t PendingCount() const { return static_cast<int32_t>(pending_.size()); }
  const std::vector<std::string>& PendingNames() const { return pending_; }
  // The waiting members that can be found now join; the others go on
  // waiting. A group with none left leaves the waiting ones.
  void ResolvePendingMembers();
  // Visible := Value and every member field shown or hidden; members that
  // join later take the same visibility. OnAfterVisibilityChange follows.
  void SetMembersVisible(bool value);
  // Every member field required or not; members that join later too.
  void SetMembersRequired(bool value);
  std::function<void()> OnAfterVisibilityChange;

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

 protected:
  void Notification(TComponent* component) override;

 private:
  void ApplyTo(TCustomQKField& field) const;

  std::vector<TQKField0*> members_;  // not owned
  std::vector<std::string> pending_;
  std::optional<bool> visible_;
  std::optional<bool> required_;
};

// Every field group that waits for member names resolves them once; those
// still not found go on waiting in their group (a module made later). Run
// once every module exists.
void ResolvePendingFieldGroups();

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
