#pragma once
// Item records built in code: a record of a module whose fields are bound to
// the published properties of one kind of item, and whose storing fields
// write and read the item's stored values as the record value stream (by
// field id, in record order). The items whose fields a module's record
// stores (requirement rows, catalogue thermal bridges, producers) write and
// read them through one of these, installed at start as an IItemFieldStream
// so that the module, once it exists, may install its own record instead.
#include <memory>
#include <span>

namespace hqz {

class TComponent;
class TObjectStream;
class TQKDBRecord;
class TStreamableObject;

// Writes and reads the stored fields of an item.
class IItemFieldStream {
 public:
  virtual ~IItemFieldStream() = default;
  virtual void StoreFields(TObjectStream& s, const TStreamableObject& item) const = 0;
  // Read whole before any value is set; entries of other fields are skipped.
  virtual void LoadFields(TObjectStream& s, TStreamableObject& item) const = 0;
};

// The stream installed in Slot; without one EStreamError says that Items
// cannot be read or written (Action) without Record.
const IItemFieldStream& InstalledFieldStream(const std::unique_ptr<IItemFieldStream>& slot, const char* items,
                                             const char* action, const char* record);

enum class TItemFieldKind { Text, LookUp, Boolean, Integer, Float };

struct TItemFieldDef {
  const char* Name;
  const char* Caption;  // UTF-8
  TItemFieldKind Kind;
  const char* Value;    // the property of the value
  const char* Default;  // the property of the effective value shown while none is stored ("" none)
  bool Stored;
};

class TItemRecord : public IItemFieldStream {
 public:
  // The record RecordName of the module ModuleName with Fields in record
  // order, which is the order of the stored values.
  TItemRecord(const char* moduleName, const char* recordName, std::span<const TItemFieldDef> fields);
  ~TItemRecord() override;
  TItemRecord(const TItemRecord&) = delete;
  TItemRecord& operator=(const TItemRecord&) = delete;

  TQKDBRecord& Record() const { return *record_; }

  // The storing fields of the item, linked for the while.
  void StoreFields(TObjectStream& s, const TStreamableObject& item) const override;
  void LoadFields(TObjectStream& s, TStreamableObject& item) const override;

 private:
  std::unique_ptr<TComponent> owner_;  // the module: owns the record and its fields
  TQKDBRecord* record_ = nullptr;      // not owned
};

}  // namespace hqz
