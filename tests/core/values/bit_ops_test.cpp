/*
 * Checks the set, clear and test helpers for single bits and for flag masks, with bit numbers past
 * the width of the type as the main edge case.
 */
#include "core/values/bit_ops.h"

#include <gtest/gtest.h>

namespace hqz {
namespace {

TEST(BitOps, TestBits) {
  EXPECT_TRUE(IsBitSet(0x80000000u, 31));
  EXPECT_FALSE(IsBitSet(0x7FFFFFFFu, 31));
  EXPECT_TRUE(IsBitSet(0x2u, 33));  // modulo 32
  EXPECT_TRUE(IsBit64Set(uint64_t{1} << 63, 63));
  EXPECT_TRUE(IsBit64Set(uint64_t{1} << 40, 40));
  EXPECT_FALSE(IsBit64Set(~uint64_t{0}, 64));
  EXPECT_FALSE(IsBit64Set(~uint64_t{0}, -1));
}

// An 8-bit or 64-bit call ignores a bit number past the width, while the 32-bit one wraps it: 33
// sets bit 1, which gives 0x80000002 below.
TEST(BitOps, SetAndClear) {
  uint8_t b = 0x10;
  SetBit8(b, 9);
  EXPECT_EQ(b, 0x10);
  SetBit8(b, 7);
  EXPECT_EQ(b, 0x90);
  ClearBit8(b, 4);
  EXPECT_EQ(b, 0x80);
  ClearBit8(b, 8);
  EXPECT_EQ(b, 0x80);
  SetBit8To(b, 0, true);
  SetBit8To(b, 7, false);
  EXPECT_EQ(b, 0x01);

  uint32_t l = 0;
  SetBit32(l, 31);
  SetBit32(l, 33);
  EXPECT_EQ(l, 0x80000002u);

  uint64_t q = 0;
  SetBit64(q, 63);
  SetBit64(q, 64);
  SetBit64(q, 0);
  EXPECT_EQ(q, 0x8000000000000001u);
  ClearBit64(q, 63);
  ClearBit64(q, 70);
  EXPECT_EQ(q, 1u);
  SetBit64To(q, 32, true);
  SetBit64To(q, 0, false);
  EXPECT_EQ(q, uint64_t{1} << 32);
}

TEST(BitOps, FlagsReturnTheNewValue) {
  uint16_t w = 0x00F0;
  EXPECT_EQ(SetFlag16(w, 0x0F00, true), 0x0FF0);
  EXPECT_EQ(SetFlag16(w, 0x00F0, false), 0x0F00);
  EXPECT_EQ(w, 0x0F00);
  uint32_t l = 0x80000000u;
  EXPECT_EQ(SetFlag32(l, 0x80000001u, false), 0u);
  int32_t i = -1;
  // Clearing 0x0F in -1 leaves -16, and setting 0x03 in that gives -13.
  EXPECT_EQ(SetFlagInt(i, 0x0F, false), -16);
  EXPECT_EQ(SetFlagInt(i, 0x03, true), -13);
}

}  // namespace
}  // namespace hqz
