/*
 * Checks the versioned file header that TObjectStream writes ahead of its data, and how files are
 * matched, refused or inflated on reading. The tests write two points through a stream, take the
 * file's raw bytes, and compare them by offset or alter them and open the file again. A
 * TFileVerInfo supplies the signatures and receives the index of the one that matched, while the
 * ids and header version come from the global FileHeaderIds(), which the fixture sets and resets.
 * The payload is compared with the same points stored in a headerless memory stream.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "core/stream/stream_test_classes.h"
#include "core/values/no_value.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Replaces the whole file, and the stream's destructor flushes and closes it on return, so a
// reader may open the path straight away.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// Holds the two points each test stores. The header ids are process-wide, so a test may change
// HeaderVersion freely only because TearDown puts the defaults back.
class Header : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    FileHeaderIds().HeaderVersion = 2;
    SetFileHeaderIds("HQZ_4_7Pro", "POLISH", "POLISH", "Velto 4.7", ">=2000         ");
    a_.X = 1, a_.Y = 0.5, a_.Name = "pierwszy";
    // Names are kept in code page 1250, one byte per character, so ExpectPoints can compare them
    // byte for byte with what was read.
    b_.X = -2, b_.Y = 1e17, b_.Name = ToCp1250("Ściana zewnętrzna");
  }
  void TearDown() override { FileHeaderIds() = TFileHeaderIds{}; }

  // Writes two points through a versioned stream and returns the file's bytes.
  std::string WriteFile(TFileVerInfo& info, bool compressed = false) {
    // CreateVersioned takes the flag by reference and, when it opens a file for reading, reports
    // through it; hence a local variable rather than the parameter.
    bool flag = compressed;
    auto s = TObjectStream::CreateVersioned(0, path_, info, fmCreate, flag);
    s->Put(a_);
    s->Put(b_);
    // Writes collect in the stream first, so the file must be closed before its bytes are complete
    // on disk.
    s->Close();
    return ReadAll(path_);
  }
  // Must be called with the stream standing at the first point: it reads both in the order
  // WriteFile stored them and leaves the position behind the second.
  void ExpectPoints(TObjectStream& s) {
    auto a = s.GetAs<TTestPoint>();
    auto b = s.GetAs<TTestPoint>();
    EXPECT_EQ(a->X, a_.X);
    EXPECT_EQ(a->Name, a_.Name);
    EXPECT_EQ(b->Y, b_.Y);
    EXPECT_EQ(b->Name, b_.Name);
  }

  test::TTempDir dir_{"hqz_stream_header"};
  // Built from dir_, which therefore has to stay declared above it.
  std::string path_ = dir_.File("header.dat");
  TTestPoint a_, b_;
};

std::string Content(const TTestPoint& a, const TTestPoint& b) {
  auto m = TObjectStream::CreateMemory();
  m->Put(a);
  m->Put(b);
  return m->MemoryData();
}

// Fixes the offsets the other tests rely on: marker at 0, signature at 12, header version at 24,
// length at 26, compression flag at 30, ids from 31.
TEST_F(Header, VersionTwoLayout) {
  TFileVerInfo info("HQZ__DAT4.70", "HQZ__DAT4.60", "", "", "", true, nullptr);
  const std::string bytes = WriteFile(info);
  ASSERT_GE(bytes.size(), 111u);
  EXPECT_EQ(bytes.substr(0, 12), "QKFILEVERINF");
  EXPECT_EQ(bytes.substr(12, 12), "HQZ__DAT4.70");
  // The explicit length is needed because a plain literal would end at its first zero byte.
  EXPECT_EQ(bytes.substr(24, 2), std::string("\x02\x00", 2));
  // Little-endian 0x50 is 80, the size of the five 16-byte ids; the flag byte at 30 is not counted
  // in it.
  EXPECT_EQ(bytes.substr(26, 4), std::string("\x50\x00\x00\x00", 4));
  EXPECT_EQ(bytes[30], '\0');
  // An id fills 16 bytes: text padded with spaces to 15, then a zero. Here that is 10 characters,
  // 5 spaces and the zero.
  EXPECT_EQ(bytes.substr(31, 16), std::string("HQZ_4_7Pro     \0", 16));
  EXPECT_EQ(bytes.substr(47, 16), std::string("POLISH         \0", 16));
  EXPECT_EQ(bytes.substr(63, 16), std::string("POLISH         \0", 16));
  EXPECT_EQ(bytes.substr(79, 16), std::string("Velto 4.7      \0", 16));
  EXPECT_EQ(bytes.substr(95, 16), std::string(">=2000         \0", 16));
  // 12 + 12 + 2 + 4 + 1 + 80 = 111, so the payload starts here.
  EXPECT_EQ(bytes.substr(111), Content(a_, b_));

  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  EXPECT_EQ(r->GetPosition(), 111);
  EXPECT_EQ(r->Version, 0);
  ExpectPoints(*r);
}

TEST_F(Header, OlderHeaderVersionsHaveNoFlag) {
  for (uint16_t hv : {0, 1}) {
    FileHeaderIds().HeaderVersion = hv;
    TFileVerInfo info("HQZ__DAT4.70", "", "", "", "", true, nullptr);
    const std::string bytes = WriteFile(info);
    EXPECT_EQ(bytes.substr(24, 2), std::string(1, static_cast<char>(hv)) + '\0');
    // Without the flag byte everything behind the length field moves up by one, and the payload
    // starts at 110.
    EXPECT_EQ(bytes.substr(110), Content(a_, b_)) << hv;
    auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
    EXPECT_EQ(r->GetPosition(), 110);
    ExpectPoints(*r);
  }
}

TEST_F(Header, ListWithoutHeaderStartsWithSignature) {
  TFileVerInfo info("VTRCDQIN1.6", "", "", "", "", false, nullptr);
  const std::string bytes = WriteFile(info);
  EXPECT_EQ(bytes.substr(0, 12), "VTRCDQIN1.6 ");  // padded to twelve characters
  EXPECT_EQ(bytes.substr(12), Content(a_, b_));
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  EXPECT_EQ(r->GetPosition(), 12);
  ExpectPoints(*r);
  // Only the padded form matches.
  WriteAll(path_, "VTRCDQIN1.6" + Content(a_, b_));
  // With the unpadded form the twelfth byte is already the first byte of the points' data, not the
  // space that the signature needs.
  EXPECT_FALSE(FileHasVersion(path_, info));
}

// A matching slot i is reported as version -i: the file carries the signature of slot 1, so both
// the stream and info give -1, and opening also stores the index in info.
TEST_F(Header, SecondSlotGivesVersionMinusOne) {
  TFileVerInfo older("HQZ__DAT4.60", "", "", "", "", true, nullptr);
  WriteFile(older);
  TFileVerInfo info("HQZ__DAT4.70", "HQZ__DAT4.60", "", "", "", true, nullptr);
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  EXPECT_EQ(r->Version, -1);
  EXPECT_EQ(info.ReadVersion(), -1);
  EXPECT_EQ(info.ReadIndex, 1);
}

TEST_F(Header, UnknownSignatureNamesFileAndFourthId) {
  TFileVerInfo writer("HQZ__DAT9.99", "", "", "", "", true, nullptr);
  WriteFile(writer);
  TFileVerInfo info("HQZ__DAT4.70", "", "", "", "", true, nullptr);
  try {
    TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
    FAIL();
  } catch (const EFVersionError& e) {
    // The whole message is in code page 1250, so the expected text is converted before the
    // comparison. 'Velto 4.7' is the fourth id set in SetUp.
    EXPECT_EQ(e.Message(), ToCp1250("Zła wersja pliku '" + path_ + "'. Plik przeznaczony dla wersji 'Velto 4.7'."));
  }
  EXPECT_FALSE(FileHasVersion(path_, info));
  EXPECT_TRUE(FileHasVersion(path_, writer));
}

TEST_F(Header, StandardListMatchesBlankSignatureAsSecondSlot) {
  TFileVerInfo& std40 = DefaultVersionInfo();
  EXPECT_EQ(std40.Signatures[0], "STANDARD_4.0");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(std40.Signatures[static_cast<size_t>(i)], std::string(12, ' '));
  EXPECT_TRUE(std40.Signatures[5].empty());
  TFileVerInfo blank("", "", "", "", "", true, nullptr);
  WriteFile(blank);
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, std40, fmOpenRead);
  // Slots 1 to 4 hold the same twelve spaces, so four versions could fit; the lowest slot decides.
  EXPECT_EQ(r->Version, -1);
  EXPECT_FALSE(FileHasVersion(path_, EmptyVersionInfo()));
}

// Versions are negated slot indices kept in one byte: -3 becomes index 3, the no-value integer
// becomes 255, and 256 is out of range and throws.
TEST_F(Header, VersionNumbersAndIndices) {
  TFileVerInfo info("A", "", "", "", "", true, nullptr);
  info.SetWriteVersion(-3);
  EXPECT_EQ(info.WriteIndex, 3);
  EXPECT_EQ(info.WriteVersion(), -3);
  info.SetReadVersion(kNoValueInt);
  EXPECT_EQ(info.ReadIndex, 255);
  EXPECT_THROW(info.SetWriteVersion(256), ERangeError);
}

// A write slot without a signature, and compression that the header cannot
// announce, are refused before the file is opened: the old file stays whole.
TEST_F(Header, WritesThatCouldNotBeReadBackAreRefusedUntouched) {
  TFileVerInfo info("HQZ__DAT4.70", "HQZ__DAT4.60", "", "", "", true, nullptr);
  const std::string old = WriteFile(info);
  const struct {
    const char* what;
    int writeIndex;
    bool hasHeader;
    uint16_t headerVersion;
    bool compressed;
  } cases[] = {
      {"slot 5 is empty", 5, true, 2, false},
      {"slot 6 is empty", 6, true, 2, false},
      {"index 7 names no slot", 7, true, 2, false},
      {"index 255 names no slot", 255, true, 2, false},
      {"compressed, header version 1", 0, true, 1, true},
      {"compressed, header version 0", 0, true, 0, true},
      {"compressed without a header", 0, false, 2, true},
  };
  for (const auto& c : cases) {
    TFileVerInfo w("HQZ__DAT4.70", "HQZ__DAT4.60", "", "", "", c.hasHeader, nullptr);
    // Set directly rather than through SetWriteVersion, so that CreateVersioned itself has to
    // judge the index.
    w.WriteIndex = static_cast<uint8_t>(c.writeIndex);
    FileHeaderIds().HeaderVersion = c.headerVersion;
    bool compressed = c.compressed;
    EXPECT_THROW(TObjectStream::CreateVersioned(0, path_, w, fmCreate, compressed), EStreamError) << c.what;
    // fmCreate empties an existing file once it is opened, so unchanged bytes show that the check
    // came first.
    EXPECT_EQ(ReadAll(path_), old) << c.what;
  }
  // The filled slots still write, and a header of version 2 carries the flag.
  FileHeaderIds().HeaderVersion = 2;
  info.WriteIndex = 1;
  EXPECT_EQ(WriteFile(info, true).substr(12, 12), "HQZ__DAT4.60");
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  EXPECT_EQ(r->Version, -1);
  EXPECT_TRUE(r->Decompressing());
  ExpectPoints(*r);
}

// A compressed file made with zlib directly reads as the uncompressed one does.
TEST_F(Header, IndependentlyCompressedFileReads) {
  TFileVerInfo info("HQZ__RES4.70", "", "", "", "", true, nullptr);
  std::string plain = WriteFile(info);
  const std::string content = plain.substr(111);
  uLongf len = compressBound(content.size());
  std::string packed(len, '\0');
  // compress2 takes the buffer's capacity in len and replaces it with the packed size, hence the
  // resize afterwards.
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &len, reinterpret_cast<const Bytef*>(content.data()),
                      content.size(), Z_DEFAULT_COMPRESSION),
            Z_OK);
  packed.resize(len);
  std::string file = plain.substr(0, 111);
  // Only the payload is compressed. The header stays plain, and its flag byte tells the reader to
  // inflate from offset 111 on.
  file[30] = 1;
  WriteAll(path_, file + packed);

  bool compressed = false;
  auto r = TObjectStream::CreateVersioned(0, path_, info, fmOpenRead, compressed);
  EXPECT_TRUE(compressed);
  EXPECT_TRUE(r->Decompressing());
  ExpectPoints(*r);
  EXPECT_THROW(r->ReadByte(), EReadError);
}

// Uses EXPECT_EQ because the ASSERT macros return without a value and so cannot stand in a
// function that returns a string.
std::string Deflate(const std::string& content) {
  uLongf len = compressBound(content.size());
  std::string packed(len, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &len, reinterpret_cast<const Bytef*>(content.data()),
                      content.size(), Z_DEFAULT_COMPRESSION),
            Z_OK);
  packed.resize(len);
  return packed;
}

// A small compressed file cannot make the reader take memory beyond a bound
// of its size: 20 million empty strings in 39 KB are refused before they are
// read, and so is plain data that inflates beyond the bound.
TEST_F(Header, CompressedDataIsBoundedBySize) {
  TFileVerInfo info("HQZ__RES4.70", "", "", "", "", true, nullptr);
  std::string head = WriteFile(info).substr(0, 111);
  head[30] = 1;
  constexpr int32_t kCount = 20000000;
  // A string list starts with two option bytes and a four-byte count. Each empty string is then
  // just a two-byte zero length, so 20 million of them inflate to 40 MB.
  std::string list(6, '\0');
  std::memcpy(&list[2], &kCount, 4);
  list.append(size_t{2} * kCount, '\0');
  const std::string bomb = Deflate(list);
  ASSERT_LT(bomb.size(), 50000u);
  WriteAll(path_, head + bomb);
  {
    auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
    try {
      r->ReadStringList();
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(path_), std::string::npos) << e.what();
    }
  }
  {
    auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
    std::string block(1024 * 1024, '\0');
    // The loop has no exit of its own; the exception from Read ends it.
    EXPECT_THROW(for (;;) r->Read(block.data(), block.size()), EReadError);
  }
  // Data that compresses far better than real files (mostly no-value marks) still reads whole.
  std::string content;
  // Gives 500,000 doubles of 8 bytes, with one in sixteen varying and the rest equal.
  for (uint32_t i = 0; content.size() < 4000000; ++i) {
    const double d = i % 16 == 0 ? i * 0.25 : 1e17;
    content.append(reinterpret_cast<const char*>(&d), sizeof d);
  }
  const std::string packed = Deflate(content);
  ASSERT_GT(content.size() / packed.size(), 40u);
  WriteAll(path_, head + packed);
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  std::string back(content.size(), '\0');
  r->Read(back.data(), back.size());
  EXPECT_EQ(back, content);
  EXPECT_THROW(r->ReadByte(), EReadError);
}

// Compressed data that goes on behind what its reader took is refused,
// naming the file, after one byte more is inflated; data that ends there is not.
TEST_F(Header, CompressedDataThatGoesOnBehindItsReaderIsRefused) {
  TFileVerInfo info("HQZ__RES4.70", "", "", "", "", true, nullptr);
  std::string head = WriteFile(info).substr(0, 111);
  head[30] = 1;
  WriteAll(path_, head + Deflate("abcd" + std::string(1 << 20, '\0')));
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  char got[4];
  r->Read(got, 4);
  try {
    r->CheckDecompressedEnd();
    ADD_FAILURE() << "not refused";
  } catch (const EReadError& e) {
    EXPECT_EQ(ToUtf8(e.Message()), "Uszkodzone skompresowane dane w pliku '" + path_ + "'.");
  }
  // Four bytes taken plus the one inflated by the check. On a compressed stream the position
  // counts inflated bytes, not file offsets, or it would lie beyond 111.
  EXPECT_EQ(r->GetPosition(), 5);

  WriteAll(path_, head + Deflate("abcd"));
  auto whole = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  whole->Read(got, 4);
  EXPECT_NO_THROW(whole->CheckDecompressedEnd());
}

// The opposite direction: the stream compresses and zlib alone inflates, so an error shared by the
// stream's own writer and reader could not hide.
TEST_F(Header, CompressedWriteRoundTrip) {
  TFileVerInfo info("HQZ__RES4.70", "", "", "", "", true, nullptr);
  const std::string bytes = WriteFile(info, true);
  EXPECT_EQ(bytes[30], '\x01');
  std::string out(4096, '\0');
  // Holds the capacity on the way in and the inflated size on the way out; uncompress fails if
  // 4096 bytes are too few for both points.
  uLongf outLen = out.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &outLen,
                       reinterpret_cast<const Bytef*>(bytes.data() + 111), bytes.size() - 111),
            Z_OK);
  out.resize(outLen);
  EXPECT_EQ(out, Content(a_, b_));
}

TEST_F(Header, CutAndDamagedFilesRaiseNamingTheFile) {
  TFileVerInfo info("HQZ__DAT4.70", "", "", "", "", true, nullptr);
  const std::string whole = WriteFile(info);
  // The cuts fall inside the marker, the signature, the ids, the first point (9 bytes in) and just
  // before the last byte. Opening and reading share one try block because the later cuts leave the
  // header whole and show only when the points are read.
  for (size_t cut : {size_t{5}, size_t{20}, size_t{60}, size_t{111} + 9, whole.size() - 1}) {
    WriteAll(path_, whole.substr(0, cut));
    try {
      auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
      ExpectPoints(*r);
      ADD_FAILURE() << "cut at " << cut << " read without error";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(path_), std::string::npos) << e.what();
    }
  }
  // A length field pointing past the end of the file.
  std::string bad = whole;
  // Byte 29 is the highest of the little-endian length, which turns 80 into 0x7F000050, over two
  // billion.
  bad[29] = 0x7F;
  WriteAll(path_, bad);
  EXPECT_THROW(TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead), EReadError);
  // Compressed flag on, content not zlib.
  bad = whole;
  bad[30] = 1;
  WriteAll(path_, bad);
  // Opening succeeds because the header itself is intact; the bad data is noticed at the first
  // read.
  auto r = TObjectStream::CreateVersionedNoFlag(0, path_, info, fmOpenRead);
  EXPECT_THROW(r->ReadInteger(), EReadError);
}

TEST(FileStream, MissingFileNamesIt) {
  try {
    TObjectStream::CreateFile("/nonexistent/dir/x.hxd", fmOpenRead);
    FAIL();
  } catch (const EStreamError& e) {
    EXPECT_NE(e.Message().find("/nonexistent/dir/x.hxd"), std::string::npos);
  }
}

}  // namespace
}  // namespace hqz::test
