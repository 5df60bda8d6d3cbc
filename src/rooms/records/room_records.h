#pragma once
// The records of the room window without its window handlers: the room
// (R_Data), its ventilation system (R_VBalance), its air-stream rows
// (R_VVent), its load-share rows (R_DivideTo), the shares other rooms give
// it (R_OtherRoomsDivideTo), its component rows (R_BCItem)
// and its thermal-bridge rows (R_ThermalBridge). Their fields bind by
// property name to the linked object, keep the formula texts the project
// stores and turn them back into values with the variables of the common
// data. The rooms module makes them with BuildRoomRecords and answers their
// change reports through IRoomRecordsOwner.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "rooms/records/room_field_defs.h"

namespace hqz {

class TCustomLookUp;
class TCustomQKField;
class TLookUp;
class TQKDBRecord;
class TQKFieldsGroup;

// What a change in a room record asks of the rooms module.
class IRoomRecordsOwner {
 public:
  // The room's group is told (NotifyGroup).
  virtual void NotifyGroup() = 0;
  // The edited room is recalculated (RecalcCurrentRoomSafe) and the
  // description field refreshed.
  virtual void RecalcCurrentRoom() = 0;
  // Only the edited room's data is checked.
  virtual void CheckCurrentRoom() = 0;

 protected:
  ~IRoomRecordsOwner() = default;
};

// The module a look-up named "Module.LookUp" belongs to; null while it does
// not exist.
using TRoomModuleFinder = std::function<TComponent*(const std::string& moduleName)>;

// The modules of the project that exist below the rooms: DM_DatGlobalHQZ,
// DM_CatBC, DM_CatThermalBridge, DM_DatVent and DM_CatQint.
TComponent* FindProjectModule(const std::string& moduleName);

class TRoomRecords : public TComponent {
  HQZ_CLASS(TRoomRecords)
 public:
  TRoomRecords();
  ~TRoomRecords() override;

  // The records with their fields, the own look-ups, the variables
  // catalogues of the common data when it exists, then ResolveLookUps.
  void Build(IRoomRecordsOwner* owner, TRoomModuleFinder finder);
  // Only the change receiver and the module finder, for another module's
  // records made with AddRecord (the radiators' records).
  void Attach(IRoomRecordsOwner* owner, TRoomModuleFinder finder);
  // A record of these fields, owned here; look-ups of other modules wait
  // for ResolveLookUps.
  TQKDBRecord* AddRecord(const char* name, std::span<const TRoomFieldDef> fields);
  // Gives every field whose look-up is still missing the look-up its module
  // holds now (the modules that come later call it again).
  void ResolveLookUps();
  // The "Module.LookUp" names no module answered yet, in field order.
  std::vector<std::string> PendingLookUps() const;

  // What the records' changes report to (not owned; none before Build).
  IRoomRecordsOwner* Owner() const { return owner_; }

  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_VBalance() const { return *ventSystem_; }
  TQKDBRecord& R_VVent() const { return *airStreams_; }
  TQKDBRecord& R_DivideTo() const { return *loadShares_; }
  TQKDBRecord& R_OtherRoomsDivideTo() const { return *receivedShares_; }
  TQKDBRecord& R_BCItem() const { return *components_; }
  TQKDBRecord& R_ThermalBridge() const { return *bridges_; }

  // The field of that name of any of the records; null when none.
  TCustomQKField* Field(const std::string& name) const;

  TLookUp& LUp_BCOrient() const { return *orient_; }
  TLookUp& LUp_BCAlfa() const { return *alfa_; }
  TLookUp& LUp_BCInsertLevel() const { return *insertLevel_; }
  TLookUp& LUp_HoEnabled() const { return *heatOff_; }

  // The inputs and results of the emitter selection, and the fields of the
  // heat impairment (the set-back), each switched on and off together.
  TQKFieldsGroup& FG_SelectRadDataAndRes() const { return *selectRadGroup_; }
  TQKFieldsGroup& FG_HeatImpairmentItems() const { return *impairmentGroup_; }

 private:
  struct TPendingLookUp {
    TCustomQKField* Field;
    std::string Name;
  };
  TCustomQKField* AddField(TQKDBRecord& record, const TRoomFieldDef& def);
  void SetHandlers(TCustomQKField& field, const TRoomFieldDef& def);
  // The balance fields take caption, units and decimals from the
  // ventilation module's fields of their quantities, when it exists.
  void TakeVentSettings(TQKDBRecord& record);
  void BuildLookUps();
  void BuildFieldGroups();

  IRoomRecordsOwner* owner_ = nullptr;  // not owned
  TRoomModuleFinder finder_;
  TQKDBRecord *data_ = nullptr, *ventSystem_ = nullptr, *airStreams_ = nullptr, *loadShares_ = nullptr,
              *components_ = nullptr, *bridges_ = nullptr,
              *receivedShares_ = nullptr;  // owned as components, as are the look-ups
  TLookUp *orient_ = nullptr, *alfa_ = nullptr, *insertLevel_ = nullptr, *heatOff_ = nullptr;
  TQKFieldsGroup *selectRadGroup_ = nullptr, *impairmentGroup_ = nullptr;  // owned as components
  std::vector<TPendingLookUp> pending_;
};

// Makes the room records as a component of Owner (the rooms module, which
// also answers their changes and finds the modules of their look-ups).
TRoomRecords& BuildRoomRecords(TComponent& owner, IRoomRecordsOwner* recordsOwner, TRoomModuleFinder finder);

}  // namespace hqz
