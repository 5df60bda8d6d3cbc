#include "core/stream/object_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream/stream_test_classes.h"
#include "core/values/no_value.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

TEST(ObjectStream, PrimitiveBytes) {
  auto s = TObjectStream::CreateMemory();
  s->WriteBoolean(true);
  s->WriteByte(0xAB);
  s->WriteShortInt(-2);
  s->WriteWord(0x1234);
  s->WriteInteger(-2);
  s->WriteCardinal(0xDEADBEEF);
  s->WriteInt64(0x0102030405060708);
  s->WriteDouble(1.0);
  s->WriteStr("");
  s->WriteStr("ab");
  s->WriteFalse();
  EXPECT_EQ(Hex(s->MemoryData()),
            "01 AB FE 34 12 FE FF FF FF EF BE AD DE 08 07 06 05 04 03 02 01 "
            "00 00 00 00 00 00 F0 3F 00 00 02 00 61 62 00");

  s->SetPosition(0);
  EXPECT_TRUE(s->ReadBoolean());
  EXPECT_EQ(s->ReadByteAsInt(), 0xAB);
  EXPECT_EQ(s->ReadShortInt(), -2);
  EXPECT_EQ(s->ReadWord(), 0x1234);
  EXPECT_EQ(s->ReadInteger(), -2);
  EXPECT_EQ(s->ReadCardinal(), 0xDEADBEEFu);
  EXPECT_EQ(s->ReadInt64(), 0x0102030405060708);
  EXPECT_EQ(s->ReadDouble(), 1.0);
  EXPECT_EQ(s->ReadStr(), "");
  EXPECT_EQ(s->ReadStr(), "ab");
  EXPECT_FALSE(s->ReadBoolean());
}

TEST(ObjectStream, ReadUpToGivesWhatIsLeftAtTheEnd) {
  auto s = TObjectStream::CreateMemory("abcdef");
  char buffer[8] = {};
  EXPECT_EQ(s->ReadByteAsInt(), 'a');  // the rest partly through the read window
  EXPECT_EQ(s->ReadUpTo(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "bcd");
  EXPECT_EQ(s->ReadUpTo(buffer, 8), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  EXPECT_EQ(s->ReadUpTo(buffer, 8), 0u);
  EXPECT_THROW(s->Read(buffer, 1), EReadError);
}

TEST(ObjectStream, Real48) {
  struct Case {
    double value;
    const char* bytes;
  };
  const Case cases[] = {
      {0.0, "00 00 00 00 00 00"}, {1.0, "81 00 00 00 00 00"},  {-1.0, "81 00 00 00 00 80"},  {0.5, "80 00 00 00 00 00"},
      {2.5, "82 00 00 00 00 20"}, {-3.0, "82 00 00 00 00 C0"}, {100.0, "87 00 00 00 00 48"}, {0.1, "7D CD CC CC CC 4C"},
  };
  for (const Case& c : cases) {
    auto s = TObjectStream::CreateMemory();
    s->WriteReal48(c.value);
    EXPECT_EQ(Hex(s->MemoryData()), c.bytes) << c.value;
    s->SetPosition(0);
    EXPECT_NEAR(s->ReadReal48(), c.value, std::fabs(c.value) * 1e-11) << c.value;
  }
  // The marker is not exact in six bytes, yet it comes back as the marker.
  auto s = TObjectStream::CreateMemory();
  s->WriteReal48(kNoValueFloat);
  s->SetPosition(0);
  EXPECT_EQ(s->ReadReal48(), kNoValueFloat);
  EXPECT_THROW(s->WriteReal48(1e300), EMathError);
}

TEST(ObjectStream, SmallIntValue) {
  struct Case {
    int32_t in;
    const char* bytes;
    int32_t back;
  };
  const Case cases[] = {
      {kNoValueInt, "00 80", kNoValueInt},
      {70000, "00 80", kNoValueInt},
      {-70000, "00 80", kNoValueInt},
      {-1, "FF FF", -1},
      {32767, "FF 7F", 32767},
      {-32767, "01 80", -32767},
      {-32768, "00 80", kNoValueInt},
  };
  for (const Case& c : cases) {
    auto s = TObjectStream::CreateMemory();
    s->WriteSmallIntValue(c.in);
    EXPECT_EQ(Hex(s->MemoryData()), c.bytes) << c.in;
    s->SetPosition(0);
    EXPECT_EQ(s->ReadSmallIntValue(), c.back) << c.in;
  }
  auto s = TObjectStream::CreateMemory();
  for (int32_t bad : {40000, 32768, 65535, -32769, -65536})
    EXPECT_THROW(s->WriteSmallIntValue(bad), ERangeError) << bad;
}

TEST(ObjectStream, LongStringIsCut) {
  auto s = TObjectStream::CreateMemory();
  s->WriteStr(std::string(70000, 'x'));
  EXPECT_EQ(s->GetSize(), 2 + 65535);
  s->SetPosition(0);
  EXPECT_EQ(s->ReadStr().size(), 65535u);
}

// A run of blank texts is read in one look only when every one is blank and
// the run lies in the read window; otherwise nothing is read and the texts
// read one by one as before.
TEST(ObjectStream, SkipBlankStrsReadsOnlyAWholeBlankRun) {
  const std::string zeros(20, '\0');
  const auto with = [&zeros](size_t at) {
    std::string bytes = zeros;
    bytes[at] = 1;
    return bytes;
  };
  struct Case {
    std::string Run;
    size_t Count;
    bool Skipped;
  };
  const Case cases[] = {
      {zeros, 10, true},  {zeros, 3, true},    {zeros, 0, true},     {zeros.substr(0, 18), 10, false},
      {with(0), 10, false}, {with(7), 10, false}, {with(8), 10, false}, {with(19), 10, false},
      {with(19), 9, true}, {with(5), 2, true},  {with(5), 3, false},
  };
  for (const Case& c : cases) {
    // The first byte opens the read window.
    auto s = TObjectStream::CreateMemory("\x07" + c.Run);
    ASSERT_EQ(s->ReadByte(), 7);
    EXPECT_EQ(s->SkipBlankStrs(c.Count), c.Skipped) << Hex(c.Run) << " " << c.Count;
    EXPECT_EQ(s->GetPosition(), c.Skipped ? 1 + 2 * static_cast<int64_t>(c.Count) : 1) << Hex(c.Run) << " " << c.Count;
  }
  // Before the first read there is no window: the texts are read one by one.
  auto s = TObjectStream::CreateMemory(zeros);
  EXPECT_FALSE(s->SkipBlankStrs(1));
  EXPECT_EQ(s->ReadStr(), "");
  EXPECT_TRUE(s->SkipBlankStrs(9));
  EXPECT_THROW(s->ReadStr(), EReadError);
}

TEST(ObjectStream, StringListsKeepTheirRules) {
  TStringList list;
  list.Add("b");
  list.Add("a");
  list.Add("b");
  auto s = TObjectStream::CreateMemory();
  s->WriteStringList(list);
  EXPECT_EQ(Hex(s->MemoryData()), "00 00 03 00 00 00 01 00 62 01 00 61 01 00 62");

  // A sorted list without duplicates re-sorts and drops while it is filled.
  auto t =
      TObjectStream::CreateMemory(std::string("\x01\x00\x03\x00\x00\x00\x01\x00"
                                              "b\x01\x00"
                                              "a\x01\x00"
                                              "b",
                                              15));
  TStringList sorted;
  sorted.Add("stale");
  t->ReadStringList(sorted);
  ASSERT_EQ(sorted.Count(), 2);
  EXPECT_EQ(sorted[0], "a");
  EXPECT_EQ(sorted[1], "b");
  EXPECT_TRUE(sorted.Sorted());

  auto e =
      TObjectStream::CreateMemory(std::string("\x01\x02\x02\x00\x00\x00\x01\x00"
                                              "b\x01\x00"
                                              "b",
                                              12));
  EXPECT_THROW(e->ReadStringList(), EStringListError);
}

TEST(ObjectStream, CutAndDamagedDataRaise) {
  struct Case {
    std::string bytes;
    std::function<void(TObjectStream&)> read;
  };
  const Case cases[] = {
      {"\x01\x02\x03", [](TObjectStream& s) { s.ReadInteger(); }},
      {std::string("\x05\x00"
                   "ab",
                   4),
       [](TObjectStream& s) { s.ReadStr(); }},
      {std::string("\x00\x00\xFF\xFF\xFF\x7F", 6), [](TObjectStream& s) { s.ReadStringList(); }},
      {std::string("\x00\x00\xFF\xFF\xFF\xFF", 6), [](TObjectStream& s) { s.ReadStringList(); }},
      {std::string("\x00\x07\x00\x00\x00\x00", 6), [](TObjectStream& s) { s.ReadStringList(); }},
      {"\x03"
       "ab",
       [](TObjectStream& s) { s.ReadStr8(); }},
      {"\x81\x00", [](TObjectStream& s) { s.ReadReal48(); }},
  };
  for (const Case& c : cases) {
    auto s = TObjectStream::CreateMemory(c.bytes);
    EXPECT_THROW(c.read(*s), EReadError) << Hex(c.bytes);
  }
}

class Objects : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestClasses(); }
};

TEST_F(Objects, CurrentFormRoundTrip) {
  TTestPoint p;
  p.X = 5, p.Y = 2.5,
  p.Name =
      "\xA3\xF3"
      "d\xBC";
  auto s = TObjectStream::CreateMemory();
  s->Put(p);
  EXPECT_EQ(Hex(s->MemoryData().substr(0, 8)), "CD AB 00 01 05 00 00 00");
  s->SetPosition(0);
  auto q = s->GetAs<TTestPoint>();
  EXPECT_EQ(q->X, 5);
  EXPECT_EQ(q->Y, 2.5);
  EXPECT_EQ(q->Name, p.Name);
  EXPECT_EQ(q->Form, "current");
}

TEST_F(Objects, StoredZeroReadsAsTheHourlyItem) {
  auto s = TObjectStream::CreateMemory(std::string("\x00\x00\x00\x00\x2A", 5));
  auto o = s->GetAs<TTestHourly>();
  EXPECT_EQ(o->B, 42);
}

TEST_F(Objects, OldFormWithSixteenBitIds) {
  TTestHourly h;
  h.B = 9;
  TTestPoint p;
  p.X = kNoValueInt, p.Y = 1.0;
  auto s = TObjectStream::CreateMemory();
  s->Put16(h);
  s->Put16(p);
  EXPECT_EQ(Hex(s->MemoryData()), "4A 01 09 34 12 00 80 81 00 00 00 00 00");  // 357 is written as 330
  s->SetPosition(0);
  EXPECT_EQ(s->Checked<TTestHourly>(s->Get16())->B, 9);
  auto q = s->Checked<TTestPoint>(s->Get16());
  EXPECT_EQ(q->X, kNoValueInt);
  EXPECT_EQ(q->Y, 1.0);
  EXPECT_EQ(q->Form, "old");

  auto neg = TObjectStream::CreateMemory(std::string("\xFF\xFF", 2));
  EXPECT_THROW(neg->Get16(), ERangeError);
  auto unknown = TObjectStream::CreateMemory(std::string("\x07\x00", 2));
  EXPECT_THROW(unknown->Get16(), EObjectStream);
}

TEST_F(Objects, ResultsFormTurnsDataIntoResults) {
  TTestPoint p;
  p.X = 77;
  auto s = TObjectStream::CreateMemory();
  s->PutExt(p);
  EXPECT_EQ(Hex(s->MemoryData()), "CD AB 00 81 4D 00 00 00");
  s->SetPosition(0);
  auto r = s->Checked<TTestPointRes>(s->GetExt());
  EXPECT_EQ(r->X, 77);

  TTestPointRes res;
  EXPECT_THROW(s->PutExt(res), EIntOverflow);
}

TEST_F(Objects, OwnedReadSetsTheOwner) {
  TTestPoint p, owner;
  p.X = 3;
  auto s = TObjectStream::CreateMemory();
  s->WriteCardinal(kTestPointId);
  p.StoreExt(*s);
  s->SetPosition(0);
  auto q = s->Checked<TTestPoint>(s->GetOwned(&owner));
  EXPECT_EQ(q->Owner, &owner);
  EXPECT_EQ(q->X, 3);
  EXPECT_EQ(q->Form, "results");
}

TEST_F(Objects, UnregisteredClasses) {
  TTestOther other;
  auto s = TObjectStream::CreateMemory();
  try {
    s->Put(other);
    FAIL();
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -9);
    EXPECT_EQ(e.Message(), "Attempt to write unregistered class TTestOther to stream");
  }
  auto r = TObjectStream::CreateMemory(std::string("\x0F\x27\x00\x00", 4));
  try {
    r->Get();
    FAIL();
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -6);
    EXPECT_EQ(e.Message(), "Attempt to read unregistered class 9999 from stream");
  }
  // A registered class that is not the one the caller expects is damaged data.
  auto h = TObjectStream::CreateMemory(std::string("\x2F\x02\x00\x00\x01", 5));
  EXPECT_THROW(h->GetAs<TTestPoint>(), EReadError);
}

// Registered, but it has no factory: a stream cannot build it.
class TTestAbstract : public TStreamableObject {
  HQZ_CLASS(TTestAbstract)
 public:
  virtual void Shape() const = 0;
};

}  // namespace
HQZ_DEFINE_CLASS(TTestAbstract, TStreamableObject, .Code = kTestPointId + 0x50)
namespace {

TEST_F(Objects, ARegisteredClassWithoutFactoryIsNotRead) {
  RegisterStreamable(TTestAbstract::StaticClass());
  auto s = TObjectStream::CreateMemory();
  s->WriteCardinal(kTestPointId + 0x50);
  s->WriteCardinal(kTestPointId + 0x50);
  s->SetPosition(0);
  for (int form = 0; form < 2; ++form) {
    try {
      if (form == 0) s->Get();
      else s->GetExt();
      FAIL();
    } catch (const EObjectStream& e) {
      EXPECT_EQ(e.ErrorCode(), -7);
      EXPECT_EQ(e.Message(), "Attempt to read invalid class TTestAbstract from stream");
    }
  }
  EXPECT_EQ(s->GetPosition(), 8);
}

TEST(ObjectStreamMemory, MemoryOnlyOperations) {
  auto s = TObjectStream::CreateMemory();
  s->WriteInteger(1);
  TMemoryStream copy;
  s->SaveToStream(copy);
  EXPECT_EQ(copy.Data().size(), 4u);
  s->Clear();
  EXPECT_EQ(s->GetSize(), 0);

  const test::TTempDir dir("hqz_memory_only");
  const std::string path = dir.File("memory_only.bin");
  auto f = TObjectStream::CreateFile(path, fmCreate);
  try {
    f->Clear();
    FAIL();
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -12);
    EXPECT_EQ(e.Message(), "Got TFileStream but expected TMemoryStream");
  }
}

// Reads taken in place (from a memory block, from a file's read buffer) keep
// the stream's position right for every operation that follows them.
void ExpectPositionsAfterReads(TObjectStream& s) {
  for (int32_t i = 0; i < 4; ++i) s.WriteInteger(i);
  s.WriteStr("koniec");
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInteger(), 0);
  EXPECT_EQ(s.ReadInteger(), 1);
  EXPECT_EQ(s.GetPosition(), 8);
  s.WriteInteger(22);  // over the third integer
  EXPECT_EQ(s.GetPosition(), 12);
  EXPECT_EQ(s.ReadInteger(), 3);
  EXPECT_EQ(s.ReadStr(), "koniec");
  EXPECT_THROW(s.ReadByte(), EReadError);
  s.SetPosition(8);
  EXPECT_EQ(s.ReadInteger(), 22);
  EXPECT_NO_THROW(s.CheckCount(12, 1));
  EXPECT_THROW(s.CheckCount(13, 1), EReadError);
  s.SetPosition(12);
  s.SetCompress(true);
  s.WriteStr("skompresowany");
  s.SetCompress(false);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInteger(), 0);
  s.SetPosition(12);
  s.SetDecompress(true);
  EXPECT_EQ(s.ReadStr(), "skompresowany");
  s.SetDecompress(false);
  // Values that straddle the blocks a file is read in.
  s.SetPosition(0);
  for (int32_t i = 0; i < 30000; ++i) {
    s.WriteByte(static_cast<uint8_t>(i));
    s.WriteInteger(i);
  }
  s.SetPosition(0);
  for (int32_t i = 0; i < 30000; ++i) {
    ASSERT_EQ(s.ReadByte(), static_cast<uint8_t>(i));
    ASSERT_EQ(s.ReadInteger(), i);
  }
  EXPECT_EQ(s.GetPosition(), 150000);
}

TEST(ObjectStreamMemory, ReadsInPlaceKeepThePosition) {
  ExpectPositionsAfterReads(*TObjectStream::CreateMemory());
  // A string longer than what is left is refused before it is allocated.
  auto cut =
      TObjectStream::CreateMemory(std::string("\xFF\xFF"
                                              "abc",
                                              5));
  EXPECT_THROW(cut->ReadStr(), EReadError);
}

// What a reader may size its storage by: the items of MinBytes each that the
// bytes left can hold, in memory and through a file's read buffer.
void ExpectItemsLeftBound(TObjectStream& s) {
  struct Case {
    int64_t Position, MinBytes, Bound;
  };
  const Case cases[] = {
      {0, 4, 3}, {0, 13, 1}, {0, 14, 0}, {0, 1, 13}, {0, 0, 13}, {5, 4, 2}, {12, 1, 1}, {13, 1, 0}, {13, 4, 0},
  };
  for (const Case& k : cases) {
    s.SetPosition(k.Position);
    EXPECT_EQ(s.ItemsLeftBound(k.MinBytes), k.Bound) << k.Position << " " << k.MinBytes;
  }
  // Bytes read in place count as read.
  s.SetPosition(0);
  s.ReadInteger();
  EXPECT_EQ(s.ItemsLeftBound(1), 9);
}

// A count read from the data against the bytes left (CheckCount), and the
// room a reader makes for it (ReserveBound), each case once with the read
// window closed (after a seek) and once with it open (after a read).
void ExpectCountsChecked(TObjectStream& s) {
  struct Case {
    int64_t Position, Count, MinBytes;
    bool Fits;
    int64_t Reserve;
  };
  constexpr int64_t kHuge = int64_t{1} << 40, kHuger = int64_t{1} << 62;
  const Case cases[] = {
      {1, 3, 4, true, 3},     {1, 4, 4, false, 3},    {1, 12, 1, true, 12},  {1, 13, 1, false, 12},
      {1, 1, 12, true, 1},    {1, 1, 13, false, 0},   {5, 2, 4, true, 2},    {5, 3, 4, false, 2},
      {13, 0, 4, true, 0},    {13, 1, 1, false, 0},   {1, 0, 0, true, 0},    {1, 1000, 0, true, 12},
      {1, kHuge, 1, false, 12}, {1, 1, kHuge, false, 0}, {1, 4, kHuger, false, 0}, {0, 13, 1, true, 13},
  };
  for (const Case& k : cases)
    for (const bool open : {false, true}) {
      if (open && k.Position == 0) continue;
      if (open) {
        s.SetPosition(k.Position - 1);
        s.ReadByte();
      } else {
        s.SetPosition(k.Position);
      }
      const std::string what = std::to_string(k.Position) + " " + std::to_string(k.Count) + " " +
                               std::to_string(k.MinBytes) + (open ? " open" : " closed");
      if (k.Fits)
        EXPECT_NO_THROW(s.CheckCount(k.Count, k.MinBytes)) << what;
      else
        EXPECT_THROW(s.CheckCount(k.Count, k.MinBytes), EReadError) << what;
      EXPECT_EQ(s.ReserveBound(k.Count, k.MinBytes), k.Reserve) << what;
      EXPECT_EQ(s.GetPosition(), k.Position) << what;
    }
  s.SetPosition(2);
  s.ReadByte();
  EXPECT_THROW(s.CheckCount(-1, 4), EReadError);
  EXPECT_THROW(s.CheckCount(-1, 0), EReadError);
}

TEST(ObjectStreamMemory, ItemsLeftBoundFollowsTheBytesLeft) {
  auto s = TObjectStream::CreateMemory(std::string(13, 'x'));
  ExpectItemsLeftBound(*s);
  ExpectCountsChecked(*s);
}

// A view reads the bytes shown to it where they stand, and no others: the
// bounds of the data are those of memory, and bytes shown later are read on
// from the same position.
TEST(ObjectStreamView, ReadsTheBytesShownWhereTheyStand) {
  const std::string thirteen(13, 'x');
  auto atZero = std::make_unique<TViewStream>(0);
  atZero->SetBytes(thirteen);
  auto whole = TObjectStream::CreateOn(std::move(atZero));
  ExpectItemsLeftBound(*whole);
  ExpectCountsChecked(*whole);

  const std::string data(
      "\x01\x00\x00\x00\x02\x00\x00\x00\x02\x00"
      "ab",
      12);
  auto owned = std::make_unique<TViewStream>(100);
  TViewStream& view = *owned;
  view.SetBytes(std::string_view(data).substr(0, 4));
  auto s = TObjectStream::CreateOn(std::move(owned));
  EXPECT_EQ(s->GetPosition(), 100);
  EXPECT_EQ(s->GetSize(), 104);
  EXPECT_EQ(s->ReadInteger(), 1);
  EXPECT_THROW(s->ReadInteger(), EReadError);
  EXPECT_THROW(s->CheckCount(1, 1), EReadError);
  EXPECT_EQ(s->GetPosition(), 104);
  view.SetBytes(data);
  EXPECT_EQ(s->ReadInteger(), 2);
  EXPECT_EQ(s->ReadStr(), "ab");
  EXPECT_EQ(s->GetPosition(), 112);
  EXPECT_EQ(s->GetSize(), 112);

  // Before its first byte a view holds nothing, and it takes no writes.
  s->SetPosition(98);
  EXPECT_THROW(s->ReadInteger(), EReadError);
  EXPECT_THROW(view.Write("a", 1), EStreamError);
}

TEST(ObjectStreamFile, ItemsLeftBoundFollowsTheBytesLeft) {
  const test::TTempDir dir("hqz_file_bound");
  const std::string path = dir.File("dane.bin");
  {
    auto s = TObjectStream::CreateFile(path, fmCreate);
    s->Write(std::string(13, 'x').data(), 13);
    s->Close();
  }
  ExpectItemsLeftBound(*TObjectStream::CreateFile(path, fmOpenRead));
  ExpectCountsChecked(*TObjectStream::CreateFile(path, fmOpenRead));
}

// A stream keeps the class records it found; a change of the registry (which
// moves the records) is seen, and two ids that share a kept slot are both right.
class TSlotTwin : public TStreamableObject {
  HQZ_CLASS(TSlotTwin)
 public:
  int32_t V = 0;
  void Load(TObjectStream& s) override { V = s.ReadInteger(); }
  void Store(TObjectStream& s) const override { s.WriteInteger(V); }
};
class TLateClass : public TSlotTwin {
  HQZ_CLASS(TLateClass)
};

}  // namespace
HQZ_DEFINE_CLASS(TSlotTwin, TStreamableObject, .Code = kTestPointId + 16)
HQZ_DEFINE_CLASS(TLateClass, TSlotTwin, .Code = kTestPointId + 0x40)
namespace {

TEST(ObjectStreamClasses, KeptRecordsFollowTheRegistry) {
  RegisterTestClasses();
  RegisterStreamable(TSlotTwin::StaticClass());
  auto s = TObjectStream::CreateMemory();
  TTestPoint point;
  point.X = 7;
  TSlotTwin twin;
  twin.V = 8;
  TLateClass late;
  late.V = 9;
  for (int i = 0; i < 2; ++i) {
    s->Put(point);
    s->Put(twin);
  }
  EXPECT_THROW(s->Put(late), EObjectStream);  // not registered yet
  RegisterStreamable(TLateClass::StaticClass());
  const uint64_t generation = StreamRegistry().Generation();
  RegisterStreamable(TLateClass::StaticClass());  // again: no change
  EXPECT_EQ(StreamRegistry().Generation(), generation);
  s->Put(late);
  s->Put(point);
  s->SetPosition(0);
  std::vector<std::string> read;
  for (int i = 0; i < 6; ++i) {
    auto obj = s->Get();
    read.emplace_back(obj->ClassType().Name());
  }
  EXPECT_EQ(read, (std::vector<std::string>{"TTestPoint", "TSlotTwin", "TTestPoint", "TSlotTwin", "TLateClass",
                                            "TTestPoint"}));
}

TEST(ObjectStreamFile, BufferedReadsKeepThePosition) {
  const test::TTempDir dir("hqz_file_reads");
  const std::string path = dir.File("dane.bin");
  TObjectStream::CreateFile(path, fmCreate)->Close();
  ExpectPositionsAfterReads(*TObjectStream::CreateFile(path, fmOpenReadWrite));
  auto s = TObjectStream::CreateFile(path, fmOpenRead);
  s->SetPosition(149999);
  EXPECT_EQ(s->ReadByte(), static_cast<uint8_t>(29999 >> 24));
  EXPECT_THROW(s->ReadByte(), EReadError);
}

// Writes collect in the stream before they reach the bytes below it: the
// position and the size count them, a move back writes over them, and a
// piece larger than what is collected goes in its order.
std::string ExpectWritesInOrder(TObjectStream& s) {
  for (int32_t i = 0; i < 5000; ++i) s.WriteInteger(i);
  EXPECT_EQ(s.GetPosition(), 20000);
  EXPECT_EQ(s.GetSize(), 20000);
  s.SetPosition(4);
  s.WriteInteger(-1);
  EXPECT_EQ(s.GetPosition(), 8);
  EXPECT_EQ(s.GetSize(), 20000);
  s.SetPosition(19998);
  s.WriteInteger(0x44434241);
  EXPECT_EQ(s.GetSize(), 20002);
  const std::string large(70000, 'x');
  s.Write(large.data(), large.size());
  s.WriteByte(7);
  EXPECT_EQ(s.GetPosition(), 90003);
  EXPECT_EQ(s.GetSize(), 90003);

  std::string expected;
  for (int32_t i = 0; i < 5000; ++i) {
    const int32_t v = i == 1 ? -1 : i;
    expected.append(reinterpret_cast<const char*>(&v), 4);
  }
  expected.resize(19998);
  return expected + "ABCD" + large + '\x07';
}

TEST(ObjectStreamMemory, WritesReachTheDataInOrder) {
  auto s = TObjectStream::CreateMemory();
  const std::string expected = ExpectWritesInOrder(*s);
  EXPECT_EQ(s->MemoryData(), expected);
}

TEST(ObjectStreamFile, WritesReachTheFileInOrder) {
  const test::TTempDir dir("hqz_file_writes");
  const std::string path = dir.File("dane.bin");
  auto s = TObjectStream::CreateFile(path, fmCreate);
  const std::string expected = ExpectWritesInOrder(*s);
  s->Close();
  EXPECT_EQ(ReadFileBytes(path), expected);
}

// Texts of every length from blank to 40 characters, enough of them that
// some meet the end of the stream's write block and of a file's read-ahead:
// the bytes are length and characters wherever a text falls, and they read
// back the same.
TEST(ObjectStreamFile, TextsAcrossBlockEdgesKeepTheirBytes) {
  std::vector<std::string> texts;
  std::string expected;
  for (size_t i = 0; expected.size() < 100000; ++i) {
    const size_t n = i % 41;
    texts.push_back(std::string(n, static_cast<char>('a' + i % 26)));
    expected += std::string{static_cast<char>(n), '\0'} + texts.back();
  }
  const test::TTempDir dir("hqz_file_texts");
  const std::string path = dir.File("teksty.bin");
  auto out = TObjectStream::CreateFile(path, fmCreate);
  for (const std::string& text : texts) out->WriteStr(text);
  out->Close();
  ASSERT_EQ(ReadFileBytes(path), expected);
  auto in = TObjectStream::CreateFile(path, fmOpenRead);
  auto memory = TObjectStream::CreateMemory(expected);
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(in->ReadStr(), texts[i]) << i;
    ASSERT_EQ(memory->ReadStr(), texts[i]) << i;
  }
  EXPECT_THROW(in->ReadStr(), EReadError);
}

TEST(ObjectStreamMemory, CopyFromIsBounded) {
  auto a = TObjectStream::CreateMemory("abcdef");
  auto b = TObjectStream::CreateMemory();
  b->CopyFrom(*a, 4);
  EXPECT_EQ(b->MemoryData(), "abcd");
  EXPECT_THROW(b->CopyFrom(*a, 1000000000), EReadError);
}

}  // namespace
}  // namespace hqz::test
