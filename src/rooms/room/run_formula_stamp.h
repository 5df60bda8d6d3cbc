#pragma once
// When a component row's formula texts need evaluating on a change notice.
#include <cstdint>

#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "rooms/placed/bc_data.h"

namespace hqz {

// Outside a calculation run every notice evaluates. During a run the room
// hears of the change in its check, its lazy update and its pass: a row's
// texts, evaluated once in the run's data version, give the same values the
// other times unless a formula text was typed since.
class TRunFormulaStamp {
 public:
  // True when the texts are to be evaluated now; notes the run's version.
  bool Due() {
    const bool running = RunMode() != 0;
    const uint32_t version = CoreGlobals().DataVersion, writes = TDatBC_Data::FormulaTextWrites();
    if (running && version != 0 && version_ == version && writes_ == writes) return false;
    version_ = running ? version : 0;
    writes_ = writes;
    return true;
  }
  // The next notice evaluates (the row has other texts to evaluate).
  void Forget() { version_ = 0; }

 private:
  uint32_t version_ = 0, writes_ = 0;
};

}  // namespace hqz
