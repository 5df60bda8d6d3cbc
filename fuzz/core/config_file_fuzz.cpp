// Feeds arbitrary bytes to the reader of the settings files. The reader skips
// what it cannot read and raises nothing; what it read must come back the same
// when written and read again. Anything else is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TConfigData read = TConfigData::FromText(text);
  const std::string written = read.ToText();
  if (TConfigData::FromText(written).ToText() != written) std::abort();
  return 0;
}
