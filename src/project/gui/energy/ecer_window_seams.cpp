/*
 * Holds the single shared set of window hooks; resetting empties them all.
 */
#include "project/gui/energy/ecer_window_seams.h"

namespace hqz {

TECerWindowSeams& ECerWindowSeams() {
  static TECerWindowSeams seams;
  return seams;
}

void ResetECerWindowSeams() { ECerWindowSeams() = TECerWindowSeams{}; }

}  // namespace hqz
