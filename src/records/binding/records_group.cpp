/*
 * Presents several records, and groups nested among them, as one record whose fields are numbered
 * straight through the members. What was added stands in direct_; from it come the flat list
 * members_, which holds no groups, and the lists per display device. Readers call
 * EnsureGroupLists, which builds these when visibleMembers_ is null, and changes to the membership
 * call FreeDeviceLists to make it null again. Members given by name join only when ResolveNames
 * runs, from ResolvePendingGroups or while an outer group collects its members.
 */
#include "records/binding/records_group.h"

#include <algorithm>

#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/module_root.h"
#include "records/binding/record_globals.h"
#include "records/binding/record_view_format.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKDBRecordsGroup, TCustomQKDBRecord)
HQZ_DEFINE_CLASS(TQKDBTabRecordsGroup, TQKDBRecordsGroup)

namespace {

// The first component of that name owned by Root or, depth first, by its components.
TComponent* FindNested(const TComponent* root, std::string_view name) {
  // Null is a normal argument: FindModuleField has no owner to give, and FindGroupMember hands on
  // the result of an inner search that may have failed.
  if (!root) return nullptr;
  if (TComponent* c = root->FindComponent(name)) return c;
  for (int32_t i = 0; i < root->ComponentCount(); ++i)
    if (TComponent* c = FindNested(root->Components(i), name)) return c;
  return nullptr;
}

}  // namespace

// A name without a dot is searched below the group's owner, a dotted one only below the module
// named before the first dot. "Main.Orders" looks for Orders anywhere in module Main and, failing
// that, inside a component of Main that is itself called Main. Later dots do not split: "A.B.C"
// looks for "B.C" in A.
TComponent* FindGroupMember(const TComponent* groupOwner, const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return FindNested(groupOwner, name);
  const std::string_view first = std::string_view(name).substr(0, dot);
  const std::string_view second = std::string_view(name).substr(dot + 1);
  const TModuleRoot* root = RecordsGlobals().ModuleRoot;
  TComponent* module = root ? root->FindModule(first) : nullptr;
  if (!module) return nullptr;
  if (TComponent* c = FindNested(module, second)) return c;
  return FindNested(FindNested(module, first), second);
}

TCustomQKField* FindModuleField(const std::string& name) {
  // With no owner to search, a name without a dot always gives null, as does a component that is
  // not a field.
  return dynamic_cast<TCustomQKField*>(FindGroupMember(nullptr, name));
}

TQKDBRecordsGroup::TQKDBRecordsGroup() = default;

// The pending list holds plain pointers, so a group that dies unresolved must leave it before
// ResolvePendingGroups would call it.
TQKDBRecordsGroup::~TQKDBRecordsGroup() { std::erase(RecordsGlobals().PendingGroups, this); }

// ---- fields ----

TCustomQKField* TQKDBRecordsGroup::GetField(int32_t index) const {
  EnsureGroupLists();
  // With members of 3 and 2 fields, index 4 becomes 4 - 3 = 1, the second field of the second
  // member; index 5 runs off the end and gives null.
  for (TCustomQKDBRecord* m : members_) {
    const int32_t n = m->GetFieldCount();
    if (index < n) return m->GetField(index);
    index -= n;
  }
  return nullptr;
}

int32_t TQKDBRecordsGroup::GetFieldCount() const {
  EnsureGroupLists();
  int32_t n = 0;
  for (TCustomQKDBRecord* m : members_) n += m->GetFieldCount();
  return n;
}

TQKField0* TQKDBRecordsGroup::GetItem(int32_t index) const {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : members_) {
    const int32_t n = m->GetFieldCount();
    if (index < n) return m->GetItem(index);
    index -= n;
  }
  return nullptr;
}

void TQKDBRecordsGroup::SetField(int32_t /*index*/, const TStreamableObject* /*value*/) {
  // The indexes are only running numbers over fields that the members hold, so there is no entry
  // here to replace.
  throw EConvertError("A records group does not set its entries");
}

TCustomQKField* TQKDBRecordsGroup::FindField(std::string_view name) const {
  EnsureGroupLists();
  // When two members have a field of the same name, the member that comes first wins; the searches
  // by id and path follow the same order.
  for (TCustomQKDBRecord* m : members_)
    if (TCustomQKField* f = m->FindField(name)) return f;
  return nullptr;
}

TCustomQKField* TQKDBRecordsGroup::FindFieldById(uint32_t id) const {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : members_)
    if (TCustomQKField* f = m->FindFieldById(id)) return f;
  return nullptr;
}

TCustomQKField* TQKDBRecordsGroup::FindFieldByGlobalId(uint32_t id) const {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : members_)
    if (TCustomQKField* f = m->FindFieldByGlobalId(id)) return f;
  return nullptr;
}

TCustomQKField* TQKDBRecordsGroup::FindFieldByPath(std::string_view path) const {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : members_)
    if (TCustomQKField* f = m->FindFieldByPath(path)) return f;
  return nullptr;
}

bool TQKDBRecordsGroup::FocusFieldByGlobalId(uint32_t id) const {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : members_)
    if (m->FocusFieldByGlobalId(id)) return true;
  return false;
}

TDBRecordViewFormat* TQKDBRecordsGroup::GetViewFormat() {
  // Called for its side effect: building the lists hangs the members' nodes under the group's node
  // before that node is handed out.
  EnsureGroupLists();
  return OwnViewFormat();
}

void TQKDBRecordsGroup::AttachFieldFormats() {
  // Made anew, so that a new node of the group takes its members' nodes.
  FreeDeviceLists();
  EnsureGroupLists();
}

// ---- linking and visibility ----

void TQKDBRecordsGroup::LinkObject(TStreamableObject* obj) {
  EnsureGroupLists();
  // Loops over a copy, so a call that rebuilds or shortens members_ does not invalidate the
  // iteration.
  for (TCustomQKDBRecord* m : std::vector(members_)) m->LinkObject(obj);
}

void TQKDBRecordsGroup::FastLinkObject(TStreamableObject* obj) {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : std::vector(members_)) m->FastLinkObject(obj);
}

void TQKDBRecordsGroup::ForceLinkedObject(TStreamableObject* obj) {
  EnsureGroupLists();
  for (TCustomQKDBRecord* m : std::vector(members_)) m->ForceLinkedObject(obj);
}

void TQKDBRecordsGroup::SetVisible(bool value) {
  TCustomQKDBRecord::SetVisible(value);
  // Uses direct_ because members_ is empty once the lists of a hidden group are built, and because
  // nested groups must get the value too.
  for (TCustomQKDBRecord* m : direct_) m->SetVisible(value);
}

void TQKDBRecordsGroup::SetGroupVisibleDeep(bool b) {
  SetVisibleFlag(b);
  // Only nested groups are switched here; plain records keep their own setting, unlike in
  // SetVisible.
  for (TCustomQKDBRecord* m : direct_)
    if (auto* g = dynamic_cast<TQKDBRecordsGroup*>(m)) g->SetGroupVisibleDeep(b);
}

void TQKDBRecordsGroup::AddViewer(IRecordViewer* viewer) {
  FreeDeviceLists();
  TCustomQKDBRecord::AddViewer(viewer);
}

void TQKDBRecordsGroup::RemoveViewer(IRecordViewer* viewer) {
  FreeDeviceLists();
  TCustomQKDBRecord::RemoveViewer(viewer);
}

// ---- members ----

void TQKDBRecordsGroup::AddMemberName(const std::string& name) {
  memberNames_.push_back(name);
  namesPending_ = true;
}

std::vector<std::string> TQKDBRecordsGroup::StoredItems() const {
  // Names still waiting have no record in direct_ yet, so the names themselves are answered.
  if (namesPending_) return memberNames_;
  std::vector<std::string> items;
  for (TCustomQKDBRecord* m : direct_) items.push_back(m->QualifiedName());
  return items;
}

void TQKDBRecordsGroup::Loaded() {
  loading_ = false;
  auto& pending = RecordsGlobals().PendingGroups;
  // The search keeps a group from being queued twice if this runs again before its names are
  // resolved.
  if (namesPending_ && std::find(pending.begin(), pending.end(), this) == pending.end()) pending.push_back(this);
}

void TQKDBRecordsGroup::AddRecord(TCustomQKDBRecord* record) {
  // A group that contained itself would send CollectMembers into endless recursion.
  if (!record || record == this) return;
  FreeDeviceLists();
  direct_.push_back(record);
  // Asks to be told when the record is freed, so that Notification can drop the pointer.
  FreeNotification(record);
}

void TQKDBRecordsGroup::ClearRecords() {
  FreeDeviceLists();
  // Emptied before any record is freed, since it holds pointers to the same records.
  members_.clear();
  while (!direct_.empty()) {
    TCustomQKDBRecord* last = direct_.back();
    // Taken off the list first, so the loop always advances and no pointer to a freed record stays
    // behind. Records with an owner are freed through it; one without an owner is merely detached.
    direct_.pop_back();
    RemoveFreeNotification(last);
    if (TComponent* owner = last->Owner()) owner->FreeComponent(last);
  }
}

void TQKDBRecordsGroup::ResolveNames() {
  if (!namesPending_) return;
  // While this is set, BuildVisibleLists stops before collecting, so it does not walk a
  // half-filled direct_.
  updating_ = true;
  // The destructor ends the update even when an exception passes. It also drops all names, so one
  // that was not found is reported once and not tried again.
  struct TEnd {
    TQKDBRecordsGroup* G;
    ~TEnd() {
      G->updating_ = false;
      G->memberNames_.clear();
      G->namesPending_ = false;
    }
  } end{this};
  for (const std::string& name : memberNames_) {
    TComponent* found = FindGroupMember(Owner(), name);
    if (!found)
      ShowErrorFmt(LoadStr(kMsgGroupRecordNotFound), {name, QualifiedName()});
    else if (auto* record = dynamic_cast<TCustomQKDBRecord*>(found))
      AddRecord(record);
    else
      ShowErrorFmt(LoadStr(kMsgGroupNotARecord), {name, QualifiedName()});
  }
}

// A null visibleMembers_ is the sign for EnsureGroupLists to rebuild. The old contents of members_
// stay until then.
void TQKDBRecordsGroup::FreeDeviceLists() {
  visibleMembers_.reset();
  cachedDevice_ = iv_No;
  cachedCount_ = -1;
}

// Keeps the emptied object, so the lists still count as built; use FreeDeviceLists to force a
// rebuild.
void TQKDBRecordsGroup::ClearDeviceLists() {
  if (visibleMembers_) visibleMembers_->Clear();
  cachedDevice_ = iv_No;
  cachedCount_ = -1;
}

void TQKDBRecordsGroup::BuildVisibleLists(bool deep) {
  // Returns before anything is allocated, so EnsureGroupLists answers false and the next reader
  // after Loaded tries again.
  if (loading_) return;
  if (!visibleMembers_) visibleMembers_ = std::make_unique<TVisibleItemsCollections<TCustomQKDBRecord>>();
  if (deep)
    for (TCustomQKDBRecord* m : direct_)
      if (auto* g = dynamic_cast<TQKDBRecordsGroup*>(m)) g->BuildVisibleLists(true);
  if (updating_) return;
  members_.clear();
  ClearDeviceLists();
  // A hidden group thus ends with lists that are built but empty: it has 0 fields and its searches
  // find nothing.
  if (!GetVisible()) return;
  CollectMembers(members_);
  // A member is listed for a device only if group and member are both visible there. A group shown
  // on screen and printer with a member for printer and file lists that member for the printer
  // alone.
  for (TCustomQKDBRecord* m : members_)
    for (const TDisplayDevice d : {iv_Screen, iv_Printer, iv_File, iv_Excel})
      if (IsVisibleOn(d) && m->IsVisibleOn(d)) visibleMembers_->Append(d, m);
}

bool TQKDBRecordsGroup::EnsureGroupLists() const {
  // Const readers build through this cast, so even a plain query can refill members_ and rehang
  // view nodes.
  if (!visibleMembers_) const_cast<TQKDBRecordsGroup*>(this)->BuildVisibleLists(false);
  return visibleMembers_ != nullptr;
}

void TQKDBRecordsGroup::CollectMembers(std::vector<TCustomQKDBRecord*>& target) {
  // The direct members' nodes hang under the group's node in member order.
  TDBRecordViewFormat* format = OwnViewFormat();
  // All nodes are taken out before any is put back, so a repeated build neither doubles them nor
  // keeps an old order.
  if (format)
    for (TCustomQKDBRecord* m : direct_) format->RemoveChild(m->OwnViewFormat());
  // Counts inserted nodes, not members: if the second of three members has no node, the third goes
  // to position 1.
  int32_t position = 0;
  for (TCustomQKDBRecord* m : direct_) {
    if (format && !format->HasFlag(iv_DontAddChildren) && m->HasViewFormat())
      format->InsertChild(position++, m->OwnViewFormat());
    if (auto* g = dynamic_cast<TQKDBRecordsGroup*>(m)) {
      // Must precede the descent, or a nested group with waiting names would add nothing. Its
      // later turn in ResolvePendingGroups then returns at once.
      g->ResolveNames();
      g->CollectMembers(target);
    } else {
      target.push_back(m);
    }
  }
}

int32_t TQKDBRecordsGroup::MemberCount() const {
  EnsureGroupLists();
  return static_cast<int32_t>(members_.size());
}

TCustomQKDBRecord* TQKDBRecordsGroup::MemberRecord(int32_t i) const {
  EnsureGroupLists();
  return i >= 0 && i < static_cast<int32_t>(members_.size()) ? members_[static_cast<size_t>(i)] : nullptr;
}

int32_t TQKDBRecordsGroup::VisibleRecordCountOn(TDisplayDevice device) const {
  // While the group is still loading there are no device lists, so all of members_ counts;
  // VisibleRecordOn falls back the same way, which keeps count and index in step.
  if (!EnsureGroupLists()) return static_cast<int32_t>(members_.size());
  return visibleMembers_->CountOn(device);
}

TCustomQKDBRecord* TQKDBRecordsGroup::VisibleRecordOn(TDisplayDevice device, int32_t i) const {
  if (!EnsureGroupLists()) return MemberRecord(i);
  return visibleMembers_->ItemOn(device, i);
}

int32_t TQKDBRecordsGroup::VisibleRecordCount() const {
  const TDisplayDevice device = CurrentDevice();
  // One count is kept, for the device last asked about; a change of device or a reset to -1 counts
  // anew.
  if (device != cachedDevice_ || cachedCount_ < 0) {
    cachedCount_ = VisibleRecordCountOn(device);
    cachedDevice_ = device;
  }
  return cachedCount_;
}

bool TQKDBRecordsGroup::LocateVisibleRecord(int32_t& index, TCustomQKDBRecord*& record) const {
  const int32_t n = VisibleRecordCount();
  if (index < n) {
    record = VisibleRecord(index);
    return true;
  }
  // Leaves the rest for the caller to carry on with: with 3 visible records, index 5 becomes 2 and
  // record stays untouched.
  index -= n;
  return false;
}

void TQKDBRecordsGroup::Notification(TComponent* component) {
  TCustomQKDBRecord::Notification(component);
  if (std::erase(direct_, component) > 0) FreeDeviceLists();
  // FreeDeviceLists leaves members_ filled, so the dying component has to be removed from it
  // separately.
  std::erase(members_, component);
}

void ResolvePendingGroups() {
  auto& pending = RecordsGlobals().PendingGroups;
  // Works on a copy with the shared list already emptied, so a group queued during the loop does
  // not disturb it and waits for the next call.
  const std::vector<TQKDBRecordsGroup*> groups = pending;
  pending.clear();
  for (TQKDBRecordsGroup* g : groups) g->ResolveNames();
}

}  // namespace hqz
