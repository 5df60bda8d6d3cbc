/*
 * Tests byte buffers that count their holders, from the plain one up to those with a name and a
 * time. The tests fill a buffer, drive it through AddRef and ReleaseRef, SetBuffer, GetCopy or a
 * Store and Load over a memory stream, and compare what is left. Two rules run through them: a
 * count that drops to 0 clears the contents, and a failed Load clears them but leaves the count
 * alone. The stream cases pin exact bytes, so a change of the layout shows up here.
 */
#include "core/stream/shared_item.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/stream/object_stream.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

// Data() is null for an empty buffer, hence the check. The size is passed on, so zero bytes count:
// the sample buffer gives 3 characters, not 2.
std::string Contents(const TSharedBuffer& b) {
  return b.Data() ? std::string(reinterpret_cast<const char*>(b.Data()), static_cast<size_t>(b.Size())) : "";
}

// Calls Store directly, so the result holds the object's own fields with no class id in front.
std::string Stored(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.Store(*s);
  return s->MemoryData();
}

// A named, stamped buffer with the bytes "AB\0", the name "p.dwg" and the time 1.5.
std::unique_ptr<TSharedBufferWithNameTimeDate> Sample() {
  // The 3 takes in the literal's closing zero, which makes a zero byte part of the data.
  auto b = std::make_unique<TSharedBufferWithNameTimeDate>();
  b->SetBuffer("AB", 3);
  b->SetName("p.dwg");
  b->SetTimeDate(1.5);
  return b;
}

TEST(SharedItem, ReferenceCounting) {
  TSharedBuffer b;
  EXPECT_EQ(b.RefCount(), 0);
  EXPECT_TRUE(b.IsEmpty());
  b.SetBuffer("xyz", 3);
  b.AddRef();
  b.AddRef();
  EXPECT_FALSE(b.IsEmpty());
  b.ReleaseRef();
  EXPECT_EQ(b.RefCount(), 1);
  EXPECT_EQ(Contents(b), "xyz");
  // The last holder letting go discards the bytes; releasing again keeps 0.
  b.ReleaseRef();
  EXPECT_EQ(b.RefCount(), 0);
  EXPECT_TRUE(b.IsBufferEmpty());
  EXPECT_EQ(b.Data(), nullptr);
  EXPECT_EQ(b.Size(), 0);
  b.ReleaseRef();
  EXPECT_EQ(b.RefCount(), 0);
  EXPECT_TRUE(b.IsEmpty());
}

TEST(SharedItem, DiscardEmptiesEveryLevel) {
  auto b = Sample();
  // The count goes 0, 1, 0, and the return to 0 must clear the name and the time along with the
  // bytes.
  b->AddRef();
  b->ReleaseRef();
  EXPECT_TRUE(b->IsBufferEmpty());
  EXPECT_EQ(b->Name(), "");
  EXPECT_EQ(b->TimeDate(), 0.0);
}

// The layout is a 4-byte size with the low byte first, the bytes, a 2-byte length with the name,
// then the time as an 8-byte double. In the stamped case 03 00 00 00 covers 41 42 00, 05 00 covers
// "p.dwg", and the last eight bytes are 1.5.
TEST(SharedItem, StreamFormsByteExact) {
  struct Case {
    const char* name;
    std::unique_ptr<TSharedBuffer> buffer;
    const char* bytes;
  };
  auto empty = std::make_unique<TSharedBuffer>();
  auto plain = std::make_unique<TSharedBuffer>();
  plain->SetBuffer("\x01\x02", 2);
  auto named = std::make_unique<TSharedBufferWithName>();
  named->SetBuffer("Z", 1);
  named->SetName("ab");
  Case cases[] = {
      {"empty", std::move(empty), "00 00 00 00"},
      {"plain", std::move(plain), "02 00 00 00 01 02"},
      {"named", std::move(named), "01 00 00 00 5A 02 00 61 62"},
      {"stamped", Sample(), "03 00 00 00 41 42 00 05 00 70 2E 64 77 67 00 00 00 00 00 00 F8 3F"},
  };
  for (Case& c : cases) {
    const std::string bytes = Stored(*c.buffer);
    EXPECT_EQ(Hex(bytes), c.bytes) << c.name;

    // ClassType gives the class of the object itself, not of the pointer, so the named and stamped
    // cases come back with their extra fields.
    auto back = c.buffer->ClassType().CreateInstance();
    auto& buf = static_cast<TSharedBuffer&>(*back);
    // Old bytes go in first, so the empty case fails if Load does not clear them.
    buf.SetBuffer("old", 3);
    auto s = TObjectStream::CreateMemory(bytes);
    buf.Load(*s);
    // Load must use up exactly what Store wrote, or the next object in a stream would be read from
    // the wrong place.
    EXPECT_EQ(s->GetPosition(), s->GetSize()) << c.name;
    EXPECT_EQ(Contents(buf), Contents(*c.buffer)) << c.name;
    EXPECT_EQ(buf.IsBufferEmpty(), c.buffer->IsBufferEmpty()) << c.name;
    // Contents sees just the bytes; storing again compares the name and the time as well.
    EXPECT_EQ(Hex(Stored(buf)), c.bytes) << c.name;
  }
}

TEST(SharedItem, NoClassIds) {
  for (const TClassRef* c : {&TSharedItem::StaticClass(), &TSharedBuffer::StaticClass(),
                             &TSharedBufferWithName::StaticClass(), &TSharedBufferWithNameTimeDate::StaticClass()})
    EXPECT_EQ(c->GetRegistrationCode(), 0u) << c->Name();
  EXPECT_TRUE(TSharedBufferWithNameTimeDate::StaticClass().InheritsFrom(TSharedItem::StaticClass()));
}

TEST(SharedItem, LargeBufferRoundTrip) {
  std::string big(3 * 1024 * 1024 + 17, '\0');
  // The i / 251 term keeps the pattern from repeating every 256 bytes: data shifted by 4096
  // differs by 16 or 17 in each byte, so a misplaced block is noticed.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
  TSharedBuffer b;
  b.SetBuffer(big.data(), static_cast<int32_t>(big.size()));
  auto s = TObjectStream::CreateMemory(Stored(b));
  TSharedBuffer back;
  back.Load(*s);
  EXPECT_EQ(back.Size(), static_cast<int32_t>(big.size()));
  EXPECT_TRUE(Contents(back) == big);
}

TEST(SharedItem, DamagedStreamRaisesAndLeavesEmpty) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Lengths are given because the data holds zero bytes, and the literals are split because a hex
  // escape would swallow the letters "abc" as further digits. The "cut bytes" case announces 5
  // bytes and has 3; "negative size" reads as -2.
  const Case cases[] = {
      {"cut size", std::string("\x05\x00", 2)},
      {"cut bytes", std::string("\x05\x00\x00\x00"
                                "abc",
                                7)},
      {"size beyond the data", std::string("\xFF\xFF\xFF\x7F"
                                           "abc",
                                           7)},
      {"negative size", std::string("\xFE\xFF\xFF\xFF"
                                    "abc",
                                    7)},
      {"cut name", std::string("\x01\x00\x00\x00"
                               "a"
                               "\x04\x00"
                               "ab",
                               9)},
      {"cut time", std::string("\x01\x00\x00\x00"
                               "a"
                               "\x01\x00"
                               "n"
                               "\x00\x00",
                               10)},
  };
  for (const Case& c : cases) {
    auto b = Sample();
    b->AddRef();
    auto s = TObjectStream::CreateMemory(c.bytes);
    // Fields read in full before the error must go too: in the "cut time" case the byte "a" and
    // the name "n" had already arrived.
    EXPECT_THROW(b->Load(*s), EReadError) << c.name;
    EXPECT_TRUE(b->IsBufferEmpty()) << c.name;
    EXPECT_EQ(b->Name(), "") << c.name;
    EXPECT_EQ(b->TimeDate(), 0.0) << c.name;
    EXPECT_EQ(b->RefCount(), 1) << c.name;  // the holders are not the stream's business
  }
}

TEST(SharedItem, CopyIsIndependent) {
  auto source = Sample();
  source->AddRef();
  std::unique_ptr<TStreamableObject> dest;
  source->GetCopy(dest);
  ASSERT_NE(dest, nullptr);
  ASSERT_EQ(&dest->ClassType(), &TSharedBufferWithNameTimeDate::StaticClass());
  auto& copy = static_cast<TSharedBufferWithNameTimeDate&>(*dest);
  // The source has one holder, but holders belong to an object and are not copied.
  EXPECT_EQ(copy.RefCount(), 0);
  EXPECT_NE(copy.Data(), source->Data());
  // With the source gone, the checks below can succeed only on bytes the copy owns.
  source.reset();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy.Data()), 3), std::string("AB\0", 3));
  EXPECT_EQ(copy.Name(), "p.dwg");
  EXPECT_EQ(copy.TimeDate(), 1.5);
}

TEST(SharedItem, CopyIntoExistingDest) {
  auto source = std::make_unique<TSharedBufferWithName>();
  source->SetName("src");  // no bytes

  std::unique_ptr<TStreamableObject> dest = Sample();
  auto& d = static_cast<TSharedBufferWithNameTimeDate&>(*dest);
  // Two holders, so that the count of 0 expected below is a real change.
  d.AddRef();
  d.AddRef();
  // A copy into an object of a derived class discards it first: its bytes
  // and stamp go, its count is 0, and it takes the source's name.
  source->GetCopy(dest);
  EXPECT_EQ(dest.get(), &d);
  EXPECT_EQ(d.RefCount(), 0);
  EXPECT_TRUE(d.IsBufferEmpty());
  EXPECT_EQ(d.Name(), "src");
  EXPECT_EQ(d.TimeDate(), 0.0);

  // A Dest of a base class is a mismatch and keeps its contents.
  auto stamped = Sample();
  std::unique_ptr<TStreamableObject> base = std::make_unique<TSharedBuffer>();
  static_cast<TSharedBuffer&>(*base).SetBuffer("keep", 4);
  static_cast<TSharedBuffer&>(*base).AddRef();
  // The mismatch has to be found before the target is touched, which the kept bytes and the kept
  // count of 1 show.
  EXPECT_THROW(stamped->GetCopy(base), EObjectStream);
  EXPECT_EQ(Contents(static_cast<TSharedBuffer&>(*base)), "keep");
  EXPECT_EQ(static_cast<TSharedBuffer&>(*base).RefCount(), 1);
}

TEST(SharedItem, SetBuffer) {
  TSharedBuffer b;
  b.SetBuffer("hello", 5);
  EXPECT_EQ(b.Size(), 5);
  // From its own bytes: the copy is taken before the old bytes go.
  b.SetBuffer(b.Data() + 1, 3);
  EXPECT_EQ(Contents(b), "ell");
  // Size 0 empties the buffer even when the pointer is not null; a null pointer is accepted with
  // size 0 but not with 2.
  b.SetBuffer("x", 0);
  EXPECT_EQ(b.Data(), nullptr);
  EXPECT_EQ(b.Size(), 0);
  EXPECT_THROW(b.SetBuffer("x", -1), ERangeError);
  EXPECT_THROW(b.SetBuffer(nullptr, 2), ERangeError);
  b.SetBuffer(nullptr, 0);
  EXPECT_TRUE(b.IsBufferEmpty());
}

}  // namespace
}  // namespace hqz
