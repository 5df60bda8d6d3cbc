#include "core/text/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "core/base/codepage.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

uint32_t ZlibCrc(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

TEST(Crc32, StandardValues) {
  EXPECT_EQ(StrCrc32("abc"), static_cast<int32_t>(0x352441C2u));
  EXPECT_EQ(StrCrc32("The quick brown fox jumps over the lazy dog"), static_cast<int32_t>(0x414FA339u));
  EXPECT_EQ(StrCrc32("a"), static_cast<int32_t>(0xE8B7BE43u));  // negative as a signed number
  EXPECT_EQ(StrCrc32(""), kNoValueInt);
  EXPECT_EQ(StrCrc32(std::string(1, '\0')), static_cast<int32_t>(0xD202EF8Du));
}

TEST(Crc32, HashesTheCodePage1250Bytes) {
  const std::string text = ToCp1250("Ściana");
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
  EXPECT_EQ(Crc32Update(1, 0), 0x77073096u);
  EXPECT_EQ(Crc32Update(0x80, 0), 0xEDB88320u);
}

}  // namespace
}  // namespace hqz
