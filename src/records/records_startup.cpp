/*
 * Starts and stops the records subsystem by counting: the first start registers the classes and
 * resets the globals, and the stop that matches it clears the lists and letters.
 */
#include "records/records_startup.h"

#include "core/text/string_table.h"
#include "records/base/records_messages.h"
#include "records/binding/record_globals.h"
#include "records/records_classes.h"

namespace hqz {
namespace {

int& StartCount() {
  static int count = 0;
  return count;
}

}  // namespace

void StartRecords() {
  if (StartCount()++ > 0) return;
  RegisterRecordsClasses();
  TRecordsGlobals& g = RecordsGlobals();
  g.RefreshSuspend = 0;
  g.TabRefreshMode = 0;
  g.PendingGroups.clear();
  g.GroupsToResolve.clear();
  g.ValueLoading = 0;
  g.ChangeMute = 0;
  g.BoolLetters = LoadStr(kMsgBoolLetters);
  g.TrueLetters = g.BoolLetters.substr(0, 1);
}

void StopRecords() {
  // A stop without a start is ignored, so the count cannot fall below 0.
  if (StartCount() == 0 || --StartCount() > 0) return;
  TRecordsGlobals& g = RecordsGlobals();
  g.PendingGroups.clear();
  g.GroupsToResolve.clear();
  g.BoolLetters.clear();
  g.TrueLetters.clear();
}

}  // namespace hqz
