// Feeds arbitrary format texts to Format with arguments of every kind. A
// format may fail only with EConvertError; anything else (another exception,
// a crash, a sanitizer report, a huge allocation, a hang) is a finding.
//
// Input: one byte choosing the kind of each of the three arguments (two bits
// each), four bytes of an integer argument (little-endian), then the format.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/base/exception.h"
#include "core/base/format.h"

namespace {

using hqz::TFormatArg;

TFormatArg Arg(int kind, int32_t number, int slot) {
  static const double kFloats[] = {3.25, -0.0, 1e300};
  static const char* const kTexts[] = {"abc", "", "\xBF\xF3\xB3"};
  switch (kind) {
    case 0: return number;
    case 1: return kFloats[slot];
    case 2: return kTexts[slot];
    default: return static_cast<int64_t>(number) * 1000003;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const uint8_t kinds = data[0];
  int32_t number = 0;
  std::memcpy(&number, data + 1, sizeof number);
  const std::string_view fmt(reinterpret_cast<const char*>(data + 5), size - 5);
  try {
    hqz::Format(fmt, {Arg(kinds & 3, number, 0), Arg((kinds >> 2) & 3, number, 1), Arg((kinds >> 4) & 3, number, 2)});
  } catch (const hqz::EConvertError&) {
  }
  return 0;
}
