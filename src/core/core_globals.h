#pragma once
// Program-wide values of the object framework, in one place so that start-up
// sets them, exit frees them and tests can reset them.
#include <string>

namespace hqz {

struct TCoreGlobals {
  // The locale's decimal separator; "." when the locale gives none.
  std::string DecimalSeparator = ".";
};

TCoreGlobals& CoreGlobals();
// Back to the start values (used by start-up and by tests).
void ResetCoreGlobals();

}  // namespace hqz
