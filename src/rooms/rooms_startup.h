#pragma once
// The start of the rooms subsystem: its stream classes registered (the
// program calls it after the project's modules are made; tests that read
// the rooms' stored forms call it too). Every call after the first does
// nothing.
namespace hqz {

void StartRooms();

}  // namespace hqz
