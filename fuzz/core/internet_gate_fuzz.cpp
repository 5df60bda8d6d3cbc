// Feeds arbitrary bytes to the reader of the internet gate file (config.ini
// in the program's folder). It answers open or closed and raises nothing;
// anything else is a finding.
#include <cstdint>

#include "core/desktop/internet.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hqz::fuzz::WriteRunFile("config.ini", data, size);
  hqz::InternetBlockedByConfig(hqz::fuzz::RunDir());
  return 0;
}
