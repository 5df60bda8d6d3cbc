#pragma once
// The standard reflected CRC-32 (polynomial 0xEDB88320, as in zlib), the
// identity of item symbols, field names and generated item ids, and the
// check word of protected catalogues.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hqz {

// One byte into a running CRC (which starts at 0xFFFFFFFF and ends inverted).
uint32_t Crc32Update(uint8_t ch, uint32_t crc);
// Size bytes into a running CRC: the same as a byte at a time, eight bytes a step.
uint32_t Crc32Update(const uint8_t* data, size_t size, uint32_t crc);
// The CRC-32 of a text's code-page-1250 bytes as a signed 32-bit number; an
// empty text gives the integer no-value marker.
int32_t StrCrc32(std::string_view text);

}  // namespace hqz
