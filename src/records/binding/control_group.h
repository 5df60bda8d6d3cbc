#pragma once
// Control groups: one switch for a whole set of fields, window controls and
// other groups. Setting a group's Visible, FVisible, Enabled or
// ColumnVisible, or its fields' Required flag, passes the value to every
// member, nested groups included.
//
// A module names the members it cannot reach yet ("Module.Name", or a
// component of the group's own owner); every group with names waits in a
// program-wide register until ResolveAllGroups, which start-up runs once
// after all its modules exist. A group does not own its members: a member
// that goes away leaves it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/objects/component.h"

namespace hqz {

// A window control as a member of groups. The gui's adapter implements it
// (Visible and Enabled of its widget); it is a component, so that a group
// hears when it goes.
class IGroupControl {
 public:
  virtual bool ControlVisible() const = 0;
  virtual void SetControlVisible(bool value) = 0;
  virtual void SetControlEnabled(bool value) = 0;

 protected:
  ~IGroupControl() = default;
};

// "Grupa odwołuje się do siebie rekursywnie."
HQZ_EXCEPTION(EQKGroupError, Exception);

class TCustomQKGroup : public TComponent {
  HQZ_CLASS(TCustomQKGroup)
 public:
  // Leaves the register of groups to resolve.
  ~TCustomQKGroup() override;

  bool GetEnabled() const { return enabled_; }
  // Acts only on a change: every member group, control and field (of the
  // TCustomQKField family) takes it.
  void SetEnabled(bool value);
  // Visible and FVisible read and write one flag.
  bool GetVisible() const { return visible_; }
  // Also when unchanged: every member takes it (fields refresh their views
  // on a change), then AfterVisibilityChange.
  void SetVisible(bool value);
  // The same, but fields take their quiet setter (no refresh of their views).
  void SetFVisible(bool value);
  bool GetColumnVisible() const { return columnVisible_; }
  // Groups take ColumnVisible, controls Visible, fields ColumnVisible; then
  // AfterVisibilityChange.
  void SetColumnVisible(bool value);
  // Every member field; groups and controls are left alone.
  void SetRequired(bool value);
  // Every member's own visibility and Parent: a group Visible, a control
  // Visible, a field Visible (its effective one); then AfterVisibilityChange.
  void ApplyParentVisibility(bool parent);
  std::function<void(TCustomQKGroup& sender)> AfterVisibilityChange;

  // ---- members ----
  int32_t MemberCount() const { return static_cast<int32_t>(members_.size()); }
  // Raises EListError outside 0..MemberCount - 1.
  TComponent* Member(int32_t index) const;
  // Nothing for a member already in. The group itself, or a group that
  // holds this one at any depth, raises EQKGroupError; any other component
  // joins with the group's visibility and Enabled.
  void AddMember(TComponent* component);
  // Nothing for a component that is no member.
  void RemoveMember(TComponent* component);
  int32_t IndexOf(const TComponent* component) const;
  bool Contains(const TComponent* component) const { return IndexOf(component) >= 0; }

  // ---- member names ----
  // A member the module cannot reach yet, as "Module.Name" or a name below
  // the group's owner; the group waits in the register for ResolveAllGroups.
  void AddMemberName(const std::string& name);
  // The names still to resolve (none once resolved).
  const std::vector<std::string>& MemberNames() const { return memberNames_; }
  // The stored form "Items": the names while they wait, else every member's
  // owner name "." name (the name alone without owner).
  std::vector<std::string> StoredItems() const;

  // One name that found nothing, or found a member that would hold the
  // group itself (Error not empty).
  struct TDroppedName {
    std::string Group;  // owner name "." group name
    std::string Name;
    std::string Error;
  };
  // Every name found joins (AddMember); the others are dropped into
  // Dropped. The names are forgotten and every member takes the group's
  // visibility and Enabled. A name whose member raises is dropped and the
  // rest go on.
  void ResolveMemberNames(std::vector<TDroppedName>& dropped);

 protected:
  void Notification(TComponent* component) override;

 private:
  // True when Group is this one or a member of it at any depth.
  bool HoldsGroup(const TCustomQKGroup* group) const;
  // Group's Visible, a control's, a field's (refreshing) Visible.
  static void PassVisible(TComponent& member, bool value);
  static void PassEnabled(TComponent& member, bool value);
  void Register();
  void Leave();
  void Changed();

  std::vector<TComponent*> members_;  // not owned
  std::vector<std::string> memberNames_;
  bool enabled_ = true;
  bool visible_ = true;
  bool columnVisible_ = false;
};

// Resolves every group waiting in the register (RecordsGlobals().GroupsToResolve)
// and empties it. A name that
// finds nothing is dropped without a message; a name whose member would
// make a group hold itself is logged with the group and skipped. Answers
// the dropped names (start-up keeps them for the checks).
std::vector<TCustomQKGroup::TDroppedName> ResolveAllGroups();

}  // namespace hqz
