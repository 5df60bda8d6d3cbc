#pragma once
// The radiators' records module: the records through which the room editor
// edits the emitters placed in rooms (R_Data, and R_Data_Room with the same
// fields in the columns of the room's emitter table), the handlers of their
// fields (the size and connection checks, the texts and cell styles of the
// table, the computed output deficit) and the look-up of item states. It
// takes the radiators slot of ProjectModules() while it exists; it holds no
// project data of its own, so its stages do nothing and its checks pass.
//
// The pickers that open under a field (radiator, size, covering factor) are
// windows: their pull-downs reach them through the seams below.
#include <functional>
#include <string>

#include "core/objects/component.h"
#include "project/stages/project_modules.h"
#include "records/binding/field.h"
#include "rooms/records/room_records.h"

namespace hqz {

class TDatRadCustom;
class TLookUp;
class TQKDBRecord;

// The grey cell of an emitter whose inputs the program does not select.
inline constexpr char kGrayedCellStyle = 'g';
inline constexpr char kEmptyCellStyle = 71;

class TDM_DatRad : public TComponent, public IProjectStages, private IRoomRecordsOwner {
  HQZ_CLASS(TDM_DatRad)
 public:
  TDM_DatRad();
  ~TDM_DatRad() override;

  TQKDBRecord& R_Data() const;
  TQKDBRecord& R_Data_Room() const;
  // The field of that name of R_Data; null when none.
  TCustomQKField* Field(const std::string& name) const;
  // The same field of R_Data_Room.
  TCustomQKField* RoomField(const std::string& name) const;
  TLookUp& LUp_ItemState() const { return *itemState_; }

  // The rooms module that answers the fields' changes (recalculation or
  // check of the edited room); none until it exists.
  void SetRoomModule(IRoomRecordsOwner* rooms) { rooms_ = rooms; }
  // Look-ups of the radiator catalogue module bound again (it may come later).
  void ResolveLookUps();

  // ---- the pickers (windows) ----
  using TPicker = std::function<void(TCustomQKField& sender, TDatRadCustom& emitter,
                                     const TQKFieldSetTextCallback& onSetText)>;
  TPicker PickRadiator;  // the radiator catalogue for the emitter's type
  TPicker PickSize;      // the sizes of the emitter's radiator
  TPicker PickShielding; // the covering factor; the chosen value becomes the text

  // ---- stages ----
  std::string StageName() const override { return "DM_DatRad"; }

 private:
  void NotifyGroup() override {}
  void RecalcCurrentRoom() override;
  void CheckCurrentRoom() override;
  void SetFieldHandlers(TRoomRecords& records);

  TRoomRecords *records_ = nullptr, *roomRecords_ = nullptr;  // owned as components
  TLookUp* itemState_ = nullptr;
  IRoomRecordsOwner* rooms_ = nullptr;  // not owned
  TProjectModuleSlot<IProjectStages> slot_;
};

// The program's module; null while none exists.
TDM_DatRad* DM_DatRad();

}  // namespace hqz
