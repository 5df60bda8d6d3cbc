#pragma once
// The records and tables of the WT2008 failure window of a component: the
// component (R_BC), its failures (TD_BCWTErrors), the rooms of the chosen
// failure (TD_RoomListItem) and the chosen room's result (R_RoomRes).
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/component.h"

namespace hqz {

class TCatResBCItem;
class TCustomQKField;
class TDBTabData;
class TQKDBRecord;
class TResBCWTError;
class TResRoom;

class TResBCWTErrorTables : public TComponent {
  HQZ_CLASS(TResBCWTErrorTables)
 public:
  TResBCWTErrorTables();
  ~TResBCWTErrorTables() override;

  // The component's failures listed and R_BC linked to it.
  void Fill(TCatResBCItem& component);
  // The list emptied and every record unlinked.
  void Clear();
  // A failure row entered: it becomes the chosen one, its rooms are listed
  // and the first of them entered.
  void EnterError(int32_t row);
  // A room row entered: R_RoomRes linked to the room result of that symbol,
  // or unlinked when none has it.
  void EnterRoom(int32_t row);

  TCatResBCItem* Component() const { return component_; }
  TResBCWTError* ChosenError() const { return chosen_; }
  // "Pomieszczenia, w których przegroda … nie spełnia …" for the component.
  std::string LabelText() const;

  TQKDBRecord& R_BC() const { return *bc_; }
  TQKDBRecord& R_BCWTErrors() const { return *errors_; }
  TQKDBRecord& R_RoomListItem() const { return *roomItem_; }
  TQKDBRecord& R_RoomRes() const { return *room_; }
  TDBTabData& TD_BCWTErrors() const { return *tdErrors_; }
  TDBTabData& TD_RoomListItem() const { return *tdRooms_; }
  TCustomQKField* PF_BCWTLabel = nullptr;

 private:
  TQKDBRecord *bc_ = nullptr, *errors_ = nullptr, *roomItem_ = nullptr, *room_ = nullptr;  // owned as components
  TDBTabData *tdErrors_ = nullptr, *tdRooms_ = nullptr;
  TCatResBCItem* component_ = nullptr;  // not owned
  std::vector<TResBCWTError*> list_;    // not owned
  TResBCWTError* chosen_ = nullptr;
  std::string roomSymbol_;  // the symbol of the room row last linked
};

}  // namespace hqz
