/*
 * Checks the six-byte header stored before a collection: the count twice and then the delta, each
 * as a 16-bit little-endian number, written and read back by a pair of free functions.
 */
#include "core/collections/collection_header16.h"

#include <gtest/gtest.h>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

TEST(CollectionHeader16, WritesCountTwiceAndDelta) {
  auto s = TObjectStream::CreateMemory();
  WriteCollectionHeader16(*s, 0x1234, 10);
  s->WriteByte(0xEE);
  EXPECT_EQ(s->MemoryData(), std::string("\x34\x12\x34\x12\x0A\x00\xEE", 7));

  auto r = TObjectStream::CreateMemory(std::string("\x03\x00\x07\x00\x0A\x00xyz", 9));
  EXPECT_EQ(ReadCollectionHeader16(*r), 3);  // the limit is ignored
  EXPECT_EQ(r->GetPosition(), 6);
}

TEST(CollectionHeader16, CountOutside16BitsIsNotWritten) {
  auto s = TObjectStream::CreateMemory();
  // The range is checked before the first write, so the stream is still empty after both failures.
  EXPECT_THROW(WriteCollectionHeader16(*s, 70000, 10), ERangeError);
  EXPECT_THROW(WriteCollectionHeader16(*s, -1, 10), ERangeError);
  EXPECT_EQ(s->GetSize(), 0);
  WriteCollectionHeader16(*s, 65535, 10);
  EXPECT_EQ(s->GetSize(), 6);
}

TEST(CollectionHeader16, CountBeyondTheDataIsDamaged) {
  // The literal is split because \x00 followed directly by ab would be read as one longer hex
  // escape.
  auto r =
      TObjectStream::CreateMemory(std::string("\xFF\xFF\xFF\xFF\x0A\x00"
                                              "ab",
                                              8));
  EXPECT_THROW(ReadCollectionHeader16(*r), EReadError);
  auto cut = TObjectStream::CreateMemory(std::string("\x01\x00\x01", 3));
  EXPECT_THROW(ReadCollectionHeader16(*cut), EReadError);
}

}  // namespace
}  // namespace hqz
