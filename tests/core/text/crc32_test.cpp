/*
 * Checks the CRC-32 of texts and buffers against known values and zlib. StrCrc32 does the whole
 * calculation and returns a signed number, while Crc32Update advances a running value, leaving the
 * start of 0xFFFFFFFF and the final inversion to the caller.
 */
#include "core/text/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The reference result; zlib starts from 0 and does both inversions itself.
uint32_t ZlibCrc(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

TEST(Crc32, StandardValues) {
  EXPECT_EQ(StrCrc32("abc"), static_cast<int32_t>(0x352441C2u));
  EXPECT_EQ(StrCrc32("The quick brown fox jumps over the lazy dog"), static_cast<int32_t>(0x414FA339u));
  EXPECT_EQ(StrCrc32("a"), static_cast<int32_t>(0xE8B7BE43u));  // negative as a signed number
  // Empty text gives the no-value constant instead of a CRC, whereas a single zero byte is text
  // and gets a real one.
  EXPECT_EQ(StrCrc32(""), kNoValueInt);
  EXPECT_EQ(StrCrc32(std::string(1, '\0')), static_cast<int32_t>(0xD202EF8Du));
}

TEST(Crc32, HashesTheCodePage1250Bytes) {
  const std::string text = ToCp1250("Ściana");
  // The literal is split because the "c" would otherwise be read as part of the hex escape.
  ASSERT_EQ(text,
            "\x8C"
            "ciana");
  EXPECT_EQ(StrCrc32(text), static_cast<int32_t>(ZlibCrc("\x8C"
                                                         "ciana")));
  EXPECT_NE(StrCrc32(text), StrCrc32("Ściana"));  // the UTF-8 bytes are another text

  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(StrCrc32(all), static_cast<int32_t>(ZlibCrc(all)));
}

TEST(Crc32, UpdateIsOneTableStep) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : std::string("abc")) crc = Crc32Update(static_cast<uint8_t>(ch), crc);
  EXPECT_EQ(crc ^ 0xFFFFFFFFu, 0x352441C2u);
  EXPECT_EQ(Crc32Update(0, 0), 0u);
  // From a running value of 0 the result is the table entry for that byte.
  EXPECT_EQ(Crc32Update(1, 0), 0x77073096u);
  EXPECT_EQ(Crc32Update(0x80, 0), 0xEDB88320u);
}

// The slow reference for the buffer overload, one byte per step.
uint32_t ByteWise(const uint8_t* data, size_t size, uint32_t crc) {
  for (size_t i = 0; i < size; ++i) crc = Crc32Update(data[i], crc);
  return crc;
}

TEST(Crc32, BufferIsTheByteWiseCrc) {
  const std::string check = "123456789";
  EXPECT_EQ(~Crc32Update(reinterpret_cast<const uint8_t*>(check.data()), check.size(), 0xFFFFFFFFu), 0xCBF43926u);

  // Room for the largest size, 4099, at the largest offset, 5.
  std::vector<uint8_t> bytes(4096 + 3 + 5);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 8) * 7 + 1);
  // From several offsets, so that the eight-byte steps start unaligned, and
  // from a running CRC as well as from the start.
  for (const size_t size : {0, 1, 7, 8, 9, 4096 + 3}) {
    for (const size_t offset : {0, 1, 5}) {
      for (const uint32_t start : {0xFFFFFFFFu, 0x12345678u}) {
        const uint8_t* data = bytes.data() + offset;
        EXPECT_EQ(Crc32Update(data, size, start), ByteWise(data, size, start))
            << "size " << size << ", offset " << offset << ", start " << start;
      }
    }
  }
  const std::string all(reinterpret_cast<const char*>(bytes.data()), 4096 + 3);
  EXPECT_EQ(~Crc32Update(bytes.data(), all.size(), 0xFFFFFFFFu), ZlibCrc(all));
}

}  // namespace
}  // namespace hqz
