// Catalogue files are outside input: records that claim more than they
// span, bodies that inflate without end and saves that fail must cost what
// the file holds and say what happened.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog_test.h"
#include "catalog/cats/cat_collection.h"
#include "core/base/codepage.h"
#include "support/test_child.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

class TCatHostileFilesTest : public TCatalogTest {
 protected:
  TFileVerInfo info_{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  // A compressed catalogue file written by Write (the header version that carries the flag).
  void WriteCompressed(const std::string& path, const std::function<void(TObjectStream&)>& write) {
    const uint16_t headerVersion = FileHeaderIds().HeaderVersion;
    FileHeaderIds().HeaderVersion = 2;
    bool compressed = true;
    auto f = TObjectStream::CreateVersioned(0, path, info_, fmCreate, compressed);
    write(*f);
    f->Close();
    FileHeaderIds().HeaderVersion = headerVersion;
  }
};

// Every second record claims a producer of 30 000 bytes inside a file of
// 90 KB: reading it would take the records behind it as its own. Those
// records are refused; the others are read, and what the items hold stays
// within the bytes of the file.
TEST_F(TCatHostileFilesTest, RecordsThatReadPastTheirNextPositionAreRefused) {
  constexpr int kItems = 400;
  TCat cat;
  for (int i = 0; i < kItems; ++i) {
    char symbol[8];
    std::snprintf(symbol, sizeof symbol, "K%03d", i);
    cat.InsertItem(MakeItem(symbol, std::string(200, 'd')));
  }
  TTempDir dir("cathostile");
  const std::string path = dir.File("h.cat");
  ASSERT_TRUE(cat.SaveToFile(path, info_));
  std::string bytes = ReadFileBytes(path);
  auto stored = TObjectStream::CreateMemory();
  cat.StoreToStream(*stored);
  const size_t header = bytes.size() - stored->MemoryData().size();
  size_t at = header + 12;
  for (int i = 0; i < kItems; ++i) {
    int32_t next;
    std::memcpy(&next, bytes.data() + at, 4);
    // next, class id, type, flags, date, the symbol (2 + 4), the description (2 + 200), the producer's length
    const uint16_t claimed = 30000;
    if (i % 2 == 0 && at + 30000 < bytes.size()) std::memcpy(bytes.data() + at + 4 + 4 + 14 + 6 + 202, &claimed, 2);
    at = static_cast<size_t>(next);
  }
  WriteFileBytes(path, bytes);

  TCat back;
  back.LoadFromFile(path, info_, true, true);
  size_t held = 0;
  for (int32_t i = 0; i < back.GetCount(); ++i)
    held += back.GetItemAt(i)->GetDescription().size() + back.GetItemAt(i)->GetProducer().size();
  EXPECT_GE(back.GetCount(), kItems / 2);
  EXPECT_LT(back.GetCount(), kItems * 3 / 4);
  EXPECT_LE(held, bytes.size());
  for (int32_t i = 0; i < back.GetCount(); ++i) EXPECT_EQ(back.GetItemAt(i)->GetProducer(), "");

  TIndCat index;
  index.LoadFromFile(path, info_, true, true);
  EXPECT_EQ(index.GetCount(), back.GetCount());
  EXPECT_TRUE(boxes.Calls.empty());
}

// A record that claims the 10 MB of zeros behind it, which compress to a
// few kilobytes: inflating them runs into the bound, which is an error of
// the file, named in the box; a compressed catalogue that stays within it
// reads whole.
TEST_F(TCatHostileFilesTest, ACompressedBodyBeyondTheInflateBoundIsAnErrorOfTheFile) {
  TTempDir dir("catzip");
  const std::string zeros = dir.File("zeros.cat"), good = dir.File("good.cat");
  WriteCompressed(zeros, [](TObjectStream& s) {
    for (const int32_t head : {1, 1, 10, 10 << 20}) s.WriteInteger(head);
    const std::string block(1 << 20, '\0');
    for (int i = 0; i < 10; ++i) s.Write(block.data(), block.size());
  });
  TCat cat;
  for (const char* symbol : {"A", "B", "C"}) cat.InsertItem(MakeItem(symbol, "opis"));
  WriteCompressed(good, [&](TObjectStream& s) { cat.StoreToStream(s); });

  TCat bomb;
  bomb.LoadFromFile(zeros, info_, true, true);
  EXPECT_EQ(bomb.GetCount(), 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find(ToCp1250("Wczytywanie danych katalogowych z pliku")), std::string::npos);
  EXPECT_NE(boxes.LastText().find(ToCp1250("Uszkodzone skompresowane dane w pliku")), std::string::npos);
  EXPECT_NE(boxes.LastText().find("zeros.cat"), std::string::npos);

  boxes.Clear();
  TCat back;
  back.LoadFromFile(good, info_, true, true);
  EXPECT_EQ(back.GetCount(), 3);
  EXPECT_TRUE(boxes.Calls.empty());
}

// Three records followed by zeros that compress to a few kilobytes: the
// inflating stops one byte behind what the records hold and the file is
// refused with its name, whether the zeros stay within the inflate bound or
// go far beyond it.
TEST_F(TCatHostileFilesTest, ACompressedBodyLongerThanItsRecordsIsRefusedAtTheirEnd) {
  TCat cat;
  for (const char* symbol : {"A", "B", "C"}) cat.InsertItem(MakeItem(symbol, "opis"));
  auto stored = TObjectStream::CreateMemory();
  cat.StoreToStream(*stored);
  const auto recordsEnd = static_cast<int64_t>(stored->MemoryData().size());
  TTempDir dir("catzip");
  for (const size_t zeros : {size_t{512} << 10, size_t{16} << 20}) {
    SCOPED_TRACE(zeros);
    const std::string path = dir.File("dlugi.cat");
    WriteCompressed(path, [&](TObjectStream& s) {
      cat.StoreToStream(s);
      const std::string block(zeros, '\0');
      s.Write(block.data(), block.size());
    });
    ASSERT_LT(ReadFileBytes(path).size(), 20000u);

    boxes.Clear();
    TCat back;
    back.LoadFromFile(path, info_, true, true);
    EXPECT_EQ(boxes.Calls.size(), 1u);
    const std::string text = boxes.Calls.empty() ? "" : boxes.LastText();
    EXPECT_NE(text.find(ToCp1250("Uszkodzone skompresowane dane w pliku '") + path + "'"), std::string::npos);

    TCatFileBody body(path, info_);
    TCatCollection items;
    EXPECT_THROW(items.ReadRecords(body.Stream(), TCatCollection::TRecordForm::Current, true, &body), EReadError);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_LE(body.ReadPosition(), recordsEnd + 1);
  }
}

// A save that cannot write its file (here a file size limit in place of a
// full disk) shows message 67123 with the reason as its second line.
TEST_F(TCatHostileFilesTest, AFailedSaveTellsItsReason) {
  TTempDir dir("catfull");
  const std::string path = dir.File("full.cat");
  const int code = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{512, 512};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    TCat cat;
    for (int i = 0; i < 100; ++i) cat.InsertItem(MakeItem("K" + std::to_string(i), std::string(100, 'x')));
    if (cat.SaveToFile(path, info_)) return 3;
    if (boxes.Calls.size() != 1) return 4;
    const std::string text = boxes.LastText();
    const size_t title = text.find(ToCp1250("Zachowywanie danych katalogowych do pliku"));
    const size_t lineBreak = text.find('\n');
    if (title != 0 || lineBreak == std::string::npos || lineBreak + 1 >= text.size()) return 5;
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace hqz::test
