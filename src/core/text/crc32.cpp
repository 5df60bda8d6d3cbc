#include "core/text/crc32.h"

#include <array>

#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32Update(uint8_t ch, uint32_t crc) { return kTable[(crc ^ ch) & 0xFF] ^ (crc >> 8); }

int32_t StrCrc32(std::string_view text) {
  if (text.empty()) return kNoValueInt;
  uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : text) crc = Crc32Update(static_cast<uint8_t>(ch), crc);
  return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace hqz
