#pragma once
// The tables of the room window over the room linked to the room record:
// its load shares (TD_DivideTo), the shares other rooms give it
// (TD_OtherRoomsDivideTo, read-only), its air streams (TD_VVent) and its
// emitters (TD_RadInRoom, each row the emitter's data). Without a room no
// table has rows, and none inserts or deletes.
#include <functional>

namespace hqz {

class TComponent;
class TDatRoom;
class TDBTabData;
class TQKDBRecord;
class TRoomRecords;

struct TRoomTables {
  TDBTabData *DivideTo = nullptr, *OtherRoomsDivideTo = nullptr, *VVent = nullptr;
};

// The tables as components of Owner. Room gives the linked room; Recalc is
// the recalculation after a row went (RecalcCurrentRoomSafe).
TRoomTables BuildRoomTables(TComponent& owner, TRoomRecords& records, std::function<TDatRoom*()> room,
                            std::function<void()> recalc);
// TD_RadInRoom over the emitter module's room record Emitters, whose module
// comes after the rooms module.
TDBTabData& BuildRadInRoomTable(TComponent& owner, TQKDBRecord& emitters, std::function<TDatRoom*()> room,
                                std::function<void()> recalc);

}  // namespace hqz
