#pragma once
// The room editor's grids of load shares, received shares, air streams and
// emitters: TTab windows over the rooms module's TD_DivideTo,
// TD_OtherRoomsDivideTo (read-only), TD_VVent and TD_RadInRoom, made in the
// editor's place MakeRoomTable; a diagnostic's jump into one of their rows
// shows its page and puts the cursor on the cell.
#include <cstdint>

namespace hqz {

class TTab;

// Fills the places; called once at start-up, after the room windows registered.
void InstallRoomTablePlaces();

// Shows the page of the editor that holds Grid and puts the cursor on the
// cell of FieldId in Row; false where the grid or the row is not there.
bool FocusRoomGrid(TTab* grid, int32_t row, int32_t fieldId);

}  // namespace hqz
