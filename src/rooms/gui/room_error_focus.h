#pragma once
// The jump of a room's diagnostic into the room editor: the open rooms
// window puts its cursor on the room, whose editor shows it; then the field
// of the room record, else of its ventilation-balance record, takes the
// focus and its page shows. The tables and the certificate objects jump
// through their places (RoomWindowPlaces()).
#include "rooms/room/dat_room.h"

namespace hqz {

class TRoomErrorFocus final : public IRoomErrorFocus {
 public:
  bool OpenRoom(TDatRoom& room) override;
  bool FocusCertificate(TDatRoom& room, TStreamableObject& errorItem) override;
  bool FocusTable(uint16_t place, int32_t row, int32_t fieldId) override;
  bool FocusField(int32_t fieldId) override;
};

}  // namespace hqz
