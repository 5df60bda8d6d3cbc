#pragma once
// Start and end of the records subsystem (the program calls them after the
// utilities have started and before they stop).
namespace hqz {

// Once (a second call only counts): counters and refresh mode to 0, the
// stream classes of records registered, the letters of true and false read
// from the string table.
void StartRecords();
// When the last start ends: the pending groups are forgotten (not freed).
void StopRecords();

}  // namespace hqz
