// Feeds arbitrary bytes to the string-table loader. A malformed table raises
// EStreamError and leaves the table as it was; a table read must hold what it
// said. Anything else is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/base/exception.h"
#include "core/text/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TStringTable table;
  table.Set(65535, "x");
  try {
    table.LoadFromText(text);
  } catch (const EStreamError&) {
    if (table.Count() != 1 || table.Get(65535) != "x") std::abort();
  }
  return 0;
}
