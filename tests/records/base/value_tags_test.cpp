/*
 * Each case travels through WriteTaggedValue into a memory stream whose bytes are compared with
 * hex text, then through ReadTaggedValue and SkipTaggedValue on two fresh streams, so the three
 * functions must agree on one layout. Unknown tags and values cut short must both end in
 * EReadError.
 */
#include "records/base/value_tags.h"

#include <gtest/gtest.h>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Bytes;
using test::Hex;

struct TTagCase {
  // Value is what goes in, tag and content together, and the same content must come back out.
  TTaggedValue Value;
  const char* Stored;
};

TEST(ValueTagsTest, EveryTagWritesItsLayoutAndReadsBack) {
  const TTagCase cases[] = {
      {{vtString, std::string("ab")}, "01 02 00 61 62"},
      {{vtInteger, int64_t{-2}}, "03 FE FF FF FF"},
      {{vtWord, int64_t{0x1234}}, "04 34 12"},
      {{vtByte, int64_t{200}}, "05 C8"},
      {{vtBoolean, int64_t{1}}, "06 01"},
      {{vtFloat, 1.5}, "07 00 00 00 00 00 00 F8 3F"},
      {{vtInteger8, int64_t{7}}, "08 07 00 00 00"},
      {{vtInteger9, int64_t{9}}, "09 09 00 00 00"},
      {{vtLookUp, int64_t{-1}}, "0B FF FF FF FF"},
      {{vtBooleanExt, int64_t{-1}}, "0C FF"},
  };
  for (const TTagCase& c : cases) {
    auto out = TObjectStream::CreateMemory();
    WriteTaggedValue(*out, c.Value);
    EXPECT_EQ(Hex(out->MemoryData()), c.Stored);

    auto in = TObjectStream::CreateMemory(Bytes(c.Stored) + "\x05");
    const TTaggedValue read = ReadTaggedValue(*in);
    EXPECT_EQ(read.Tag, c.Value.Tag);
    EXPECT_EQ(read.Value, c.Value.Value) << c.Stored;
    // The byte 05 behind the value is a marker. None of the cases ends in 05, so a skip that stops
    // one byte early reads a different byte here.
    auto skipped = TObjectStream::CreateMemory(Bytes(c.Stored) + "\x05");
    SkipTaggedValue(*skipped);
    EXPECT_EQ(skipped->ReadByte(), 5) << c.Stored;  // exactly the value was read
  }
}

TEST(ValueTagsTest, ATagNoWriterEmitsAndACutValueAreDamagedData) {
  // The length of such a tag's value is unknown: reading on would take its
  // value for the entries after it.
  for (uint8_t tag : {0, 2, 10, 13, 255}) {
    auto s = TObjectStream::CreateMemory(std::string(1, static_cast<char>(tag)) + Bytes("01 00 00 00 61"));
    EXPECT_THROW(ReadTaggedValue(*s), EReadError) << int{tag};
  }
  // The empty text lacks even a tag byte; 01 05 00 61 announces five characters and holds one.
  for (const char* cut : {"", "01 05 00 61", "03 01 00", "07 00 00 00 00"}) {
    auto s = TObjectStream::CreateMemory(Bytes(cut));
    EXPECT_THROW(SkipTaggedValue(*s), EReadError) << cut;
  }
}

}  // namespace
}  // namespace hqz
