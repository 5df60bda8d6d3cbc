#include "core/text/crc32.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/values/no_value.h"

namespace hqz {
namespace {

// Table 0 steps the CRC by one byte; table K by a byte followed by K zero
// bytes, so that eight bytes take one look in each table.
using TCrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr TCrcTables MakeTables() {
  TCrcTables tables{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (size_t k = 1; k < tables.size(); ++k)
    for (uint32_t n = 0; n < 256; ++n) tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
  return tables;
}

constexpr TCrcTables kTables = MakeTables();

// The words of a step are read as they lie in memory.
static_assert(std::endian::native == std::endian::little);

}  // namespace

uint32_t Crc32Update(uint8_t ch, uint32_t crc) { return kTables[0][(crc ^ ch) & 0xFF] ^ (crc >> 8); }

uint32_t Crc32Update(const uint8_t* data, size_t size, uint32_t crc) {
  const auto& t = kTables;
  for (; size >= 8; data += 8, size -= 8) {
    uint32_t lo, hi;
    std::memcpy(&lo, data, 4);
    std::memcpy(&hi, data + 4, 4);
    lo ^= crc;
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
          t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
  }
  for (; size > 0; ++data, --size) crc = Crc32Update(*data, crc);
  return crc;
}

int32_t StrCrc32(std::string_view text) {
  if (text.empty()) return kNoValueInt;
  const uint32_t crc = Crc32Update(reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0xFFFFFFFFu);
  return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace hqz
