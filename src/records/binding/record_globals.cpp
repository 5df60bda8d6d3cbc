/*
 * Keeps the one shared set of record globals, built on first use, and counts nested requests to
 * hold back refreshes.
 */
#include "records/binding/record_globals.h"

namespace hqz {

TRecordsGlobals& RecordsGlobals() {
  static TRecordsGlobals globals;
  return globals;
}

void ResetRecordsGlobals() { RecordsGlobals() = TRecordsGlobals(); }

void DisableRecordControls() { ++RecordsGlobals().RefreshSuspend; }

void EnableRecordControls() {
  int32_t& n = RecordsGlobals().RefreshSuspend;
  // A surplus call at 0 changes nothing.
  if (n > 0) --n;
}

bool RecordControlsDisabled() { return RecordsGlobals().RefreshSuspend > 0; }

}  // namespace hqz
