/*
 * Keeps a list of components and passes visible and enabled states down to them, through nested
 * groups as well. Members join directly or by name: names wait in the group, the group waits in a
 * global register, and ResolveAllGroups later looks the names up and adds what it finds. A name
 * that is missing or refused is reported and the rest go on. Nesting must stay free of cycles,
 * because the state changes recurse through it.
 */
#include "records/binding/control_group.h"

#include <algorithm>
#include <utility>

#include "core/base/program_log.h"
#include "core/text/string_table.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"
#include "records/binding/records_group.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomQKGroup, TComponent)

TCustomQKGroup::~TCustomQKGroup() { Leave(); }

// The first matching kind wins, and a component of none of the three kinds is left alone.
void TCustomQKGroup::PassVisible(TComponent& member, bool value) {
  if (auto* group = dynamic_cast<TCustomQKGroup*>(&member))
    group->SetVisible(value);
  else if (auto* control = dynamic_cast<IGroupControl*>(&member))
    control->SetControlVisible(value);
  else if (auto* field = dynamic_cast<TQKField0*>(&member))
    field->SetVisible(value);
}

// Fields are matched as TCustomQKField here but as TQKField0 for visibility, so a field that is
// only the latter never receives the enabled state.
void TCustomQKGroup::PassEnabled(TComponent& member, bool value) {
  if (auto* group = dynamic_cast<TCustomQKGroup*>(&member))
    group->SetEnabled(value);
  else if (auto* control = dynamic_cast<IGroupControl*>(&member))
    control->SetControlEnabled(value);
  else if (auto* field = dynamic_cast<TCustomQKField*>(&member))
    field->SetEnabled(value);
}

void TCustomQKGroup::Changed() {
  if (AfterVisibilityChange) AfterVisibilityChange(*this);
}

void TCustomQKGroup::SetEnabled(bool value) {
  // An unchanged value ends here, while SetVisible passes even the same value on again.
  if (enabled_ == value) return;
  enabled_ = value;
  // The loop runs over a copy, since a setter may lead to code that adds or removes members, which
  // would invalidate iterators of members_.
  for (TComponent* member : std::vector(members_)) PassEnabled(*member, value);
}

void TCustomQKGroup::SetVisible(bool value) {
  visible_ = value;
  for (TComponent* member : std::vector(members_)) PassVisible(*member, value);
  Changed();
}

// Works like SetVisible, except that fields at every depth get the quiet setter.
void TCustomQKGroup::SetFVisible(bool value) {
  visible_ = value;
  for (TComponent* member : std::vector(members_)) {
    if (auto* group = dynamic_cast<TCustomQKGroup*>(member))
      group->SetFVisible(value);
    else if (auto* control = dynamic_cast<IGroupControl*>(member))
      control->SetControlVisible(value);
    else if (auto* field = dynamic_cast<TQKField0*>(member))
      field->SetVisibleQuiet(value);
  }
  Changed();
}

// The column state has its own flag. Controls take it as plain visibility, and AddMember does not
// pass it to later members.
void TCustomQKGroup::SetColumnVisible(bool value) {
  columnVisible_ = value;
  for (TComponent* member : std::vector(members_)) {
    if (auto* group = dynamic_cast<TCustomQKGroup*>(member))
      group->SetColumnVisible(value);
    else if (auto* control = dynamic_cast<IGroupControl*>(member))
      control->SetControlVisible(value);
    else if (auto* field = dynamic_cast<TQKField0*>(member))
      field->SetColumnVisible(value);
  }
  Changed();
}

void TCustomQKGroup::SetRequired(bool value) {
  for (TComponent* member : std::vector(members_))
    if (auto* field = dynamic_cast<TCustomQKField*>(member)) field->SetRequired(value);
}

// A true parent leaves each member as it is, a false one hides it. The result is written into the
// member and its earlier state is not kept here; visible_ of this group does not change.
void TCustomQKGroup::ApplyParentVisibility(bool parent) {
  for (TComponent* member : std::vector(members_)) {
    if (auto* group = dynamic_cast<TCustomQKGroup*>(member))
      group->SetVisible(parent && group->GetVisible());
    else if (auto* control = dynamic_cast<IGroupControl*>(member))
      control->SetControlVisible(parent && control->ControlVisible());
    else if (auto* field = dynamic_cast<TQKField0*>(member))
      field->SetVisible(parent && field->GetVisible());
  }
  Changed();
}

// ---- members ----

TComponent* TCustomQKGroup::Member(int32_t index) const {
  if (index < 0 || index >= MemberCount()) RaiseListIndexError(index);
  return members_[static_cast<size_t>(index)];
}

int32_t TCustomQKGroup::IndexOf(const TComponent* component) const {
  const auto it = std::find(members_.begin(), members_.end(), component);
  return it == members_.end() ? -1 : static_cast<int32_t>(it - members_.begin());
}

// A group counts as holding itself; the search then goes down through nested groups.
bool TCustomQKGroup::HoldsGroup(const TCustomQKGroup* group) const {
  if (group == this) return true;
  return std::any_of(members_.begin(), members_.end(), [group](TComponent* m) {
    const auto* inner = dynamic_cast<const TCustomQKGroup*>(m);
    return inner && inner->HoldsGroup(group);
  });
}

void TCustomQKGroup::AddMember(TComponent* component) {
  if (!component || Contains(component)) return;
  // If A holds B, adding A to B finds B inside A and throws. The test precedes push_back, so a
  // refusal leaves the list unchanged.
  if (const auto* group = dynamic_cast<const TCustomQKGroup*>(component); group && group->HoldsGroup(this))
    throw EQKGroupError(LoadStr(kMsgGroupRecursion));
  members_.push_back(component);
  PassVisible(*component, visible_);
  PassEnabled(*component, enabled_);
  FreeNotification(component);
}

void TCustomQKGroup::RemoveMember(TComponent* component) {
  if (std::erase(members_, component) > 0) RemoveFreeNotification(component);
}

void TCustomQKGroup::Notification(TComponent* component) { std::erase(members_, component); }

// ---- member names ----

void TCustomQKGroup::AddMemberName(const std::string& name) {
  memberNames_.push_back(name);
  Register();
}

// Names still waiting take precedence, so a group stored before it is resolved keeps them.
std::vector<std::string> TCustomQKGroup::StoredItems() const {
  if (!memberNames_.empty()) return memberNames_;
  std::vector<std::string> items;
  items.reserve(members_.size());
  for (const TComponent* m : members_) items.push_back(m->QualifiedName());
  return items;
}

void TCustomQKGroup::Register() {
  auto& waiting = RecordsGlobals().GroupsToResolve;
  // A group being filled is the last to come: the search starts there.
  if (std::find(waiting.rbegin(), waiting.rend(), this) == waiting.rend()) waiting.push_back(this);
}

// The destructor calls this too, so the register keeps no pointer to a destroyed group.
void TCustomQKGroup::Leave() { std::erase(RecordsGlobals().GroupsToResolve, this); }

void TCustomQKGroup::ResolveMemberNames(std::vector<TDroppedName>& dropped) {
  // The names are taken out first, so each is tried once and StoredItems then lists the members.
  const std::vector<std::string> names = std::exchange(memberNames_, {});
  Leave();
  for (const std::string& name : names) {
    TComponent* found = FindGroupMember(Owner(), name);
    if (!found) {
      dropped.push_back({QualifiedName(), name, {}});
      continue;
    }
    try {
      AddMember(found);
    } catch (const EQKGroupError& e) {
      dropped.push_back({QualifiedName(), name, e.Message()});
    }
  }
  // Members that joined before the names were resolved get the group's state again too.
  for (TComponent* member : std::vector(members_)) {
    PassVisible(*member, visible_);
    PassEnabled(*member, enabled_);
  }
}

std::vector<TCustomQKGroup::TDroppedName> ResolveAllGroups() {
  std::vector<TCustomQKGroup::TDroppedName> dropped;
  // Over a copy: each group leaves the register as it resolves.
  const std::vector<TCustomQKGroup*> groups = RecordsGlobals().GroupsToResolve;
  for (TCustomQKGroup* group : groups) {
    auto& waiting = RecordsGlobals().GroupsToResolve;
    // A group that has left since the copy was made may be destroyed, so its pointer is only
    // compared, not followed.
    if (std::find(waiting.begin(), waiting.end(), group) == waiting.end()) continue;
    const size_t before = dropped.size();
    group->ResolveMemberNames(dropped);
    // Only refused members carry an error text and are logged; names not found are just returned.
    for (size_t i = before; i < dropped.size(); ++i)
      if (!dropped[i].Error.empty())
        LogProgramEvent("Control group \"" + dropped[i].Group + "\" skips member \"" + dropped[i].Name +
                        "\": " + dropped[i].Error);
  }
  RecordsGlobals().GroupsToResolve.clear();
  return dropped;
}

}  // namespace hqz
