#pragma once
// The rooms' windows joined to the program: the room editor as the form of
// the rooms, the rooms tree window as the class CatAll's dialogs name, the
// WT2008 list window of the room check, the jump of a room's diagnostic
// into the editor, and the rooms window of the project document's data
// windows (DataWindowHooks().ShowRoomsWindow).
namespace hqz {

void StartRoomWindows();
void StopRoomWindows();

}  // namespace hqz
