#pragma once
// Records groups: a record whose fields are the fields of other records, in
// the order of those records. Linking the group links every member; groups
// may hold groups, whose members are flattened in place. The owning module
// names the members ("Module.Record" or a record of the group's own owner)
// and the names are resolved once every module exists (ResolvePendingGroups).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/binding/record.h"

namespace hqz {

class TQKDBRecordsGroup : public TCustomQKDBRecord {
  HQZ_CLASS(TQKDBRecordsGroup)
 public:
  TQKDBRecordsGroup();
  // Leaves the pending groups; the member records stay.
  ~TQKDBRecordsGroup() override;

  TCustomQKField* GetField(int32_t index) const override;
  int32_t GetFieldCount() const override;
  TQKField0* GetItem(int32_t index) const override;
  // A group's entries belong to its members: setting one raises EConvertError.
  void SetField(int32_t index, const TStreamableObject* value) override;
  void LinkObject(TStreamableObject* obj) override;
  void FastLinkObject(TStreamableObject* obj) override;
  void ForceLinkedObject(TStreamableObject* obj) override;
  // Stores the group's own flag, then sets every direct member's.
  void SetVisible(bool value) override;
  void AddViewer(IRecordViewer* viewer) override;
  void RemoveViewer(IRecordViewer* viewer) override;
  TCustomQKField* FindField(std::string_view name) const override;
  TCustomQKField* FindFieldById(uint32_t id) const override;
  TCustomQKField* FindFieldByGlobalId(uint32_t id) const override;
  TCustomQKField* FindFieldByPath(std::string_view path) const override;
  bool FocusFieldByGlobalId(uint32_t id) const override;
  // The view format once the member lists exist.
  TDBRecordViewFormat* GetViewFormat() override;
  // Makes the member lists (and so hangs the members' nodes under the group's).
  void AttachFieldFormats() override;

  // ---- members ----
  // A member named by the owning module ("Items"), resolved later.
  void AddMemberName(const std::string& name);
  const std::vector<std::string>& MemberNames() const { return memberNames_; }
  // The names as they are stored: "Owner.Record" of every member (the name
  // alone for a record without owner).
  std::vector<std::string> StoredItems() const;
  // After the module has built the group: waits for ResolvePendingGroups.
  void Loaded();
  void AddRecord(TCustomQKDBRecord* record);
  // Frees the direct members (through their owners) and forgets the members.
  void ClearRecords();
  // Finds every pending name; a name that finds no record (64804) or a
  // component that is no record (64805) is shown once and skipped.
  void ResolveNames();
  void BuildVisibleLists() override { BuildVisibleLists(false); }
  void BuildVisibleLists(bool deep);
  bool EnsureGroupLists() const;
  void ClearDeviceLists();
  void CollectMembers(std::vector<TCustomQKDBRecord*>& target);
  int32_t MemberCount() const;
  TCustomQKDBRecord* MemberRecord(int32_t i) const;
  int32_t DirectMemberCount() const { return static_cast<int32_t>(direct_.size()); }
  int32_t VisibleRecordCountOn(TDisplayDevice device) const;
  TCustomQKDBRecord* VisibleRecordOn(TDisplayDevice device, int32_t i) const;
  int32_t VisibleRecordCount() const;
  TCustomQKDBRecord* VisibleRecord(int32_t i) const { return VisibleRecordOn(CurrentDevice(), i); }
  // True with the record when Index is below VisibleRecordCount; else Index
  // loses that count (walking a chain of groups).
  bool LocateVisibleRecord(int32_t& index, TCustomQKDBRecord*& record) const;
  // Visible of this group and every nested group, without refresh.
  void SetGroupVisibleDeep(bool b);

 protected:
  void Notification(TComponent* component) override;

 private:
  void FreeDeviceLists();

  mutable TDisplayDevice cachedDevice_ = iv_No;  // iv_No: nothing cached
  mutable int32_t cachedCount_ = -1;
  mutable std::vector<TCustomQKDBRecord*> members_;  // not owned
  mutable std::unique_ptr<TVisibleItemsCollections<TCustomQKDBRecord>> visibleMembers_;
  std::vector<std::string> memberNames_;
  std::vector<TCustomQKDBRecord*> direct_;  // not owned
  bool namesPending_ = false;
};

// The column source of record-bound tables.
class TQKDBTabRecordsGroup : public TQKDBRecordsGroup {
  HQZ_CLASS(TQKDBTabRecordsGroup)
};

// The component a member name stands for: "Module.Name" below the module of
// that name under RecordsGlobals().ModuleRoot, a plain name below Owner;
// none when it is not found.
TComponent* FindGroupMember(const TComponent* owner, const std::string& name);
// The field of another module a "Module.Field" name stands for
// ("DM_DatRoom.PF_VBTight"); none while that module or field does not exist.
TCustomQKField* FindModuleField(const std::string& name);

// Resolves the member names of every group loaded so far and empties the
// pending list (once, after the program has created its modules).
void ResolvePendingGroups();

}  // namespace hqz
