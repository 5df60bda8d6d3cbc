/*
 * Checks how catalogues are stored and read back, in the current and the 16-bit form, as full
 * items and as an index, plain, compressed and protected. Most tests fill a small catalogue, store
 * it, overwrite chosen bytes and then compare the symbols left after loading. The damage relies on
 * the record layout: each record starts with the position of the next one, which lets a reader
 * step over a bad item. Message boxes are recorded by the fixture, so a test can also tell a
 * reported failure from a silent one.
 */
#include "catalog/cats/cat_collection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/catalog_test.h"
#include "catalog/items/replace_items.h"
#include "catalog/items/series_items.h"
#include "core/base/codepage.h"
#include "core/files/file_ops.h"
#include "core/messages/message_ids.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// The helpers work on raw stored bytes, so their offsets must follow the stored form when it
// changes.
class TCatCollectionTest : public TCatalogTest {
 protected:
  // A catalogue of the items A, B, C.
  static void Fill(TCustomCat& cat) {
    for (const char* s : {"A", "B", "C"}) cat.InsertItem(MakeItem(s, std::string("opis ") + s, 1));
  }
  // Joins the symbols in list order without a separator, so "AC" means that the middle item of A,
  // B, C is gone.
  static std::string Symbols(const TCustomCat& cat) {
    std::string out;
    for (int32_t i = 0; i < cat.GetCount(); ++i) out += cat.GetItemAt(i)->GetSymbol();
    return out;
  }
  // The memory stream starts at position 0, so next positions in the result count from the
  // collection's own head. In a file the same positions are larger by the length of the file
  // header.
  static std::string Stored(TCustomCat& cat) {
    auto s = TObjectStream::CreateMemory();
    cat.StoreToStream(*s);
    return s->MemoryData();
  }
  // The offsets of the records' next positions in a current-form collection stream.
  static std::vector<size_t> RecordStarts(const std::string& bytes, size_t head = 12) {
    // Follows the chain from the first record until no four bytes are left; the last record's next
    // position is the end of the stream. Pass only undamaged bytes, because a position pointing
    // back would keep the loop running for ever. The 16-bit form has a head of 6 bytes instead of
    // 12.
    std::vector<size_t> starts;
    size_t at = head;
    while (at + 4 <= bytes.size()) {
      starts.push_back(at);
      int32_t next;
      std::memcpy(&next, bytes.data() + at, 4);
      at = static_cast<size_t>(next);
    }
    return starts;
  }
  // Overwrites four bytes in place, so the length and all other positions stay valid. The caller
  // must keep at + 4 within the string.
  static void PutInt(std::string& bytes, size_t at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
  TFileVerInfo info_{"VTRCDTST1.00", "", "", "", "", true, nullptr};
};

// The capacity in the head (Count, Limit, 10) is kept as read, so that a
// catalogue is written back as it was read, the first time as every time;
// one outside 0 to the largest list size is taken as the nearest of them
// (from 0 the items read grow it as inserting does).
TEST_F(TCatCollectionTest, StoredLimitIsKeptAndWrittenBack) {
  TCat cat;
  Fill(cat);
  const std::string bytes = Stored(cat);
  int32_t capacity;
  std::memcpy(&capacity, bytes.data() + 4, 4);
  EXPECT_EQ(capacity, 10);  // a new catalogue's capacity
  struct TCase {
    int32_t Stored, Written;
  };
  // A stored -5 is taken as 0, and reading three items then grows the list to 4, which is what
  // gets written. A stored 3 just holds the three items and stays 3.
  const TCase cases[] = {
      {4, 4}, {10, 10}, {3, 3}, {-5, 4}, {TObjectCollection::kMaxListSize + 1, TObjectCollection::kMaxListSize}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    std::string in = bytes;
    PutInt(in, 4, c.Stored);
    TCat back;
    auto stream = TObjectStream::CreateMemory(in);
    back.LoadFromStream(*stream);
    EXPECT_EQ(Symbols(back), "ABC");
    std::string expected = bytes;
    PutInt(expected, 4, c.Written);
    // Comparing all bytes shows that nothing but the capacity differs from the first save.
    EXPECT_EQ(Hex(Stored(back)), Hex(expected));
  }
}

// Both kinds of damage hit the middle record only, and its next position stays right, so the
// reader can go on with C.
TEST_F(TCatCollectionTest, UnknownClassOrDamagedItemCostsOnlyThatItem) {
  TCat cat;
  Fill(cat);
  const std::string good = Stored(cat);
  const std::vector<size_t> starts = RecordStarts(good);
  ASSERT_EQ(starts.size(), 3u);

  // Within a record the class id follows the 4-byte next position. The symbol length comes after
  // the 4-byte id and 14 more bytes, hence the offset 4 + 4 + 14 used below.
  std::string unknown = good;
  PutInt(unknown, starts[1] + 4, 0x0104FFFF);  // an unregistered class id
  std::string damaged = good;
  PutInt(damaged, starts[1] + 4 + 4 + 14, 60000);  // the symbol length runs past the record
  for (const std::string& bytes : {unknown, damaged}) {
    TCat back;
    auto in = TObjectStream::CreateMemory(bytes);
    back.LoadFromStream(*in);
    EXPECT_EQ(Symbols(back), "AC");
  }
}

// Without a usable next position the reader cannot find the following record, so unlike a damaged
// item this ends the load. B itself is lost too, since its own record carries the bad position.
TEST_F(TCatCollectionTest, NextPositionBackwardsOrPastTheEndEndsTheLoadKeepingWhatWasRead) {
  TCat cat;
  Fill(cat);
  const std::string good = Stored(cat);
  const std::vector<size_t> starts = RecordStarts(good);
  TTempDir dir("catcol");
  const std::string path = dir.File("k.cat");
  ASSERT_TRUE(cat.SaveToFile(path, info_));
  const std::string file = ReadFileBytes(path);
  // The body in the file is as long as the one in memory, so the difference is the length of the
  // file header. It has to be added both to the place written and to the position stored there.
  const size_t header = file.size() - good.size();
  // The four cases are a step back to the first record, a record ending right after its next
  // position, one with a single byte left for the 4-byte class id, and an end 100 bytes past the
  // data.
  for (size_t badNext : {starts[0], starts[1] + 4, starts[1] + 5, good.size() + 100}) {
    std::string bytes = file;
    PutInt(bytes, header + starts[1], static_cast<int32_t>(header + badNext));
    WriteFileBytes(path, bytes);
    boxes.Clear();
    TCat back;
    back.LoadFromFile(path, info_, true, true);
    EXPECT_EQ(Symbols(back), "A") << badNext;
    EXPECT_TRUE(back.IsLoaded());
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_NE(boxes.LastText().find(ToCp1250("Wczytywanie danych katalogowych z pliku")), std::string::npos);
  }
}

TEST_F(TCatCollectionTest, CollectionInsideACompressedStreamReadsBack) {
  TCat cat;
  Fill(cat);
  auto series = std::make_unique<TCatSeriesItem>();
  series->SetSymbol("S");
  for (const char* m : {"A", "C"}) {
    auto member = std::make_unique<TSeriesItem>();
    member->SetSymbol(m);
    // Index 9 lies past the end of the member list, and the member is then appended: A becomes
    // member 0 and C member 1, as checked at the end.
    series->InsertMember(9, std::move(member));
  }
  cat.InsertItem(std::move(series));
  TTempDir dir("catcomp");
  const std::string path = dir.File("p.hxd");
  // The header version is shared by the whole program. It is put back before the first ASSERT
  // below, which could otherwise leave the test with the value changed.
  const uint16_t headerVersion = FileHeaderIds().HeaderVersion;
  FileHeaderIds().HeaderVersion = 2;  // the version whose header carries the compression flag
  {
    bool compressed = true;
    auto f = TObjectStream::CreateVersioned(0, path, info_, fmCreate, compressed);
    // The strings on both sides show that the collection reads exactly its own bytes: "after" is
    // only found if the load stops at the collection's end, although the collection does not start
    // at position 0.
    f->WriteStr("before");
    cat.StoreToStream(*f);
    f->WriteStr("after");
    f->Close();
  }
  bool compressed = false;
  auto in = TObjectStream::CreateVersioned(0, path, info_, fmOpenRead, compressed);
  FileHeaderIds().HeaderVersion = headerVersion;
  ASSERT_TRUE(compressed);
  EXPECT_EQ(in->ReadStr(), "before");
  TCat back;
  back.LoadFromStream(*in);
  EXPECT_EQ(in->ReadStr(), "after");
  EXPECT_EQ(Symbols(back), "ABCS");
  // Members are checked for their links only after this call, which ties each member symbol to the
  // item of that name in the same catalogue.
  back.Relink();
  auto* s = dynamic_cast<TCatSeriesItem*>(back.FindBySymbol("S"));
  ASSERT_TRUE(s);
  ASSERT_EQ(s->GetMemberCount(), 2);
  EXPECT_EQ(s->GetMember(1)->Link, back.FindBySymbol("C"));
}

// A compressed catalogue file whose body inflates in many blocks, plain and
// protected: the body grows (and moves) while its records are read from it,
// and every item reads as it was written.
TEST_F(TCatCollectionTest, ACompressedBodyOfManyBlocksReadsWhole) {
  CatalogGlobals().ProtectionCheck = true;
  // Must live through both the save and the load of the protected pass.
  TSecondProtectionByte second;
  constexpr int kItems = 300;
  auto description = [](int i) { return std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
  TTempDir dir("catblocks");
  for (const bool isProtected : {false, true}) {
    SCOPED_TRACE(isProtected);
    TCat cat;
    cat.SetDataProtected(isProtected);
    // The numbers run from 1000 to 1299, all with four digits, so symbol order equals insertion
    // order and item i can be compared with description i below.
    for (int i = 0; i < kItems; ++i) cat.InsertItem(MakeItem("K" + std::to_string(1000 + i), description(i), 1));
    const std::string path = dir.File("bloki.cat");
    const uint16_t headerVersion = FileHeaderIds().HeaderVersion;
    FileHeaderIds().HeaderVersion = 2;  // the version whose header carries the compression flag
    {
      bool compressed = true;
      auto f = TObjectStream::CreateVersioned(0, path, info_, fmCreate, compressed);
      cat.StoreToStream(*f);
      f->Close();
    }
    FileHeaderIds().HeaderVersion = headerVersion;
    // Guards the test's premise: 300 descriptions of over 1000 characters give more than 300000
    // bytes, above the 262144 asked for here. With fewer or shorter items the body might not span
    // many blocks.
    ASSERT_GT(Stored(cat).size(), 4u * 64 * 1024);

    TCat back;
    back.SetDataProtected(isProtected);
    back.LoadFromFile(path, info_, true, true);
    EXPECT_TRUE(boxes.Calls.empty());
    ASSERT_EQ(back.GetCount(), kItems);
    for (int i = 0; i < kItems; ++i) EXPECT_EQ(back.GetItemAt(i)->GetDescription(), description(i)) << i;
  }
}

TEST_F(TCatCollectionTest, ProtectedCatalogueReadsOnlyWithItsProtectionByte) {
  CatalogGlobals().ProtectionCheck = true;
  TCat cat;
  cat.Caption = "Materialy";
  cat.SetDataProtected(true);
  Fill(cat);
  TTempDir dir("catprot");
  const std::string path = dir.File("m.cat");
  {
    // The protection byte is in force only until the closing brace. The first load inside the
    // block succeeds, while the same file is refused after it.
    TSecondProtectionByte second;
    ASSERT_TRUE(cat.SaveToFile(path, info_));
    TCat same;
    same.SetDataProtected(true);
    same.LoadFromFile(path, info_, true, true);
    EXPECT_EQ(Symbols(same), "ABC");
  }
  TCat other;
  other.Caption = "Materialy";
  other.SetDataProtected(true);
  other.LoadFromFile(path, info_, true, true);
  EXPECT_EQ(other.GetCount(), 0);
  EXPECT_NE(boxes.LastText().find("Can't read cat \"Materialy\" protected data."), std::string::npos);

  // A changed byte in the block is refused as well.
  std::string bytes = ReadFileBytes(path);
  bytes[bytes.size() - 3] ^= 1;
  WriteFileBytes(path, bytes);
  // The protection byte is present again, so the refusal below can only come from the changed
  // byte.
  TSecondProtectionByte second;
  TCat changed;
  changed.SetDataProtected(true);
  changed.LoadFromFile(path, info_, true, false);
  EXPECT_EQ(changed.GetCount(), 0);
}

// Sorting is off on both sides, so the items are compared in the order they were inserted, with B
// last. B reads correctly only if the reader has found its place again after the series and the
// replacement marker.
TEST_F(TCatCollectionTest, SixteenBitFormReadsWhatItWritesAndRealignsByNextPosition) {
  TCat cat;
  cat.Caption = "Serie";
  cat.SetSorted(false);
  cat.InsertItem(MakeItem("A", "a", 1));
  auto series = std::make_unique<TCatSeriesItem>();
  series->SetSymbol("S");
  series->SetTyp(2);
  cat.InsertItem(std::move(series));
  auto marker = std::make_unique<TCatReplaceItem>();
  marker->SetSymbol("OLD");
  // For a replacement item the producer holds the new symbol, which GetNewSymbol gives back below.
  // Its own symbol OLD reads back as "~OLD".
  marker->SetProducer("A");
  marker->ReplaceType = 3;
  cat.InsertItem(std::move(marker));
  cat.InsertItem(MakeItem("B", "b", 1));
  auto out = TObjectStream::CreateMemory();
  cat.StoreToStream16(*out);
  EXPECT_EQ(boxes.Calls.size(), 1u);  // the series' members cannot be written

  // An item class that reads less than its record does not put the rest out of step.
  std::string bytes = out->MemoryData();
  TCat back;
  auto in = TObjectStream::CreateMemory(bytes);
  back.SetSorted(false);
  back.ReadItems(*in);
  EXPECT_EQ(Symbols(back), "AS~OLDB");
  auto* m = dynamic_cast<TCatReplaceItem*>(back.GetItemAt(2));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetNewSymbol(), "A");
  EXPECT_EQ(m->ReplaceType, 3);
  EXPECT_EQ(m->GetTyp(), 255);
}

// The first save has nothing to back up; the second moves the content with A, B, C to the backup
// and writes the one with D.
TEST_F(TCatCollectionTest, SaveKeepsABackupAndAFailedBackupFailsWithTheOldFileIntact) {
  TTempDir temp("catsave");
  const std::string& dir = temp.Path();
  const std::string path = dir + "/u.cat";
  TCat cat;
  Fill(cat);
  ASSERT_TRUE(cat.SaveToFile(path, info_));
  const std::string first = ReadFileBytes(path);
  cat.InsertItem(MakeItem("D"));
  ASSERT_TRUE(cat.SaveToFile(path, info_));
  EXPECT_EQ(ReadFileBytes(BackupFileName(path)), first);
  const std::string second = ReadFileBytes(path);

  std::filesystem::permissions(BackupFileName(path), std::filesystem::perms::owner_read);
  // A user such as root may write to files without write permission; the save would then succeed,
  // so the rest cannot be tested.
  if (!IsReadOnlyFile(BackupFileName(path))) GTEST_SKIP() << "read-only files are writable here";
  cat.InsertItem(MakeItem("E"));
  boxes.Clear();
  EXPECT_FALSE(cat.SaveToFile(path, info_));
  EXPECT_EQ(ReadFileBytes(path), second);
  EXPECT_EQ(ReadFileBytes(BackupFileName(path)), first);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  // No temporary file may remain beside the catalogue and its backup after the failed save.
  EXPECT_EQ(FolderEntries(dir), (std::set<std::string>{"u.cat", "u.~cat"}));
}

TEST_F(TCatCollectionTest, IndexLoadSkipsADamagedRecordAndReadsDescriptionsAndFullItemsOnDemand) {
  TCat cat;
  Fill(cat);
  TTempDir temp("catind");
  const std::string& dir = temp.Path();
  const std::string path = dir + "/s.cat";
  ASSERT_TRUE(cat.SaveToFile(path, info_));
  TIndCat index;
  index.LoadFromFile(path, info_, true, true);
  ASSERT_EQ(index.GetCount(), 3);
  // The index load does not keep the description at hand; it is fetched from the file on this
  // call, and the stream must be closed again afterwards.
  EXPECT_EQ(index.GetItemAt(1)->GetDescription(), "opis B");
  EXPECT_FALSE(index.GetItems().StreamOpen());

  // The second record's symbol length runs past its record: only it is lost.
  std::string bytes = ReadFileBytes(path);
  const size_t header = bytes.size() - Stored(cat).size();
  const std::vector<size_t> starts = RecordStarts(Stored(cat));
  // The length 32767 goes far beyond the small record. The next position is untouched, so C is
  // still reached and no message is shown.
  PutInt(bytes, header + starts[1] + 4 + 4 + 14, 0x7FFF);
  WriteFileBytes(path, bytes);
  TIndCat damaged;
  damaged.LoadFromFile(path, info_, true, true);
  EXPECT_EQ(Symbols(damaged), "AC");
  EXPECT_TRUE(boxes.Calls.empty());
}

// After an error that escapes the per-record guard (here a next position
// that points back into the record) the catalogue's full loads keep what
// they read, the indexed catalogue and the collection's loads are empty.
TEST_F(TCatCollectionTest, WhatAFailedLoadLeavesOfTheItems) {
  TCat cat;
  Fill(cat);
  TTempDir dir("catfail");
  const std::string current = dir.File("c.cat"), old = dir.File("o.cat");
  ASSERT_TRUE(cat.SaveToFile(current, info_));
  auto old16 = TObjectStream::CreateMemory();
  cat.StoreToStream16(*old16);
  {
    bool compressed = false;
    auto f = TObjectStream::CreateVersioned(0, old, info_, fmCreate, compressed);
    cat.StoreToStream16(*f);
    f->Close();
  }
  // Makes the second record point to itself. The body is taken from memory only to get its length
  // and record starts; the head length tells the two forms apart.
  auto damage = [&](const std::string& path, const std::string& body, size_t head) {
    std::string bytes = ReadFileBytes(path);
    const size_t header = bytes.size() - body.size();
    const size_t second = RecordStarts(body, head)[1];
    PutInt(bytes, header + second, static_cast<int32_t>(header + second));
    WriteFileBytes(path, bytes);
  };
  damage(current, Stored(cat), 12);
  damage(old, old16->MemoryData(), 6);
  // A count of 1 is item A, read before the damaged record; 0 means that the load threw away even
  // that. Each of the five loads reports its failure once.
  struct TCase {
    const char* Name;
    std::function<int32_t()> Load;
    int32_t Count;
  } const cases[] = {
      {"catalogue",
       [&] {
         TCat c;
         c.LoadFromFile(current, info_, true, true);
         return c.GetCount();
       },
       1},
      {"catalogue16",
       [&] {
         TCat c;
         c.LoadFromFile16(old, info_, true, true);
         return c.GetCount();
       },
       1},
      {"index",
       [&] {
         TIndCat c;
         c.LoadFromFile(current, info_, true, true);
         return c.GetCount();
       },
       0},
      {"index16",
       [&] {
         TIndCat c;
         c.LoadFromFile16(old, info_, true, true);
         return c.GetCount();
       },
       0},
      {"collection",
       [&] {
         TCatCollection c;
         c.LoadFromFile(current, nullptr, true, true, info_);
         return c.Count();
       },
       0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    boxes.Clear();
    EXPECT_EQ(c.Load(), c.Count);
    EXPECT_EQ(boxes.Calls.size(), 1u);
  }
}

// A project that refers to a duplicated symbol gets the same item after
// every save and open: readers keep the stored order of equal keys.
TEST_F(TCatCollectionTest, EqualKeysKeepTheirStoredOrderOverSavesAndOpens) {
  TTempDir dir("catequal");
  const std::string path = dir.File("e.cat");
  TCat cat;
  // Unsorted, so that the source keeps the order listed below. A digit gives the symbol K, a
  // letter gives K and that letter, so three items share the key K.
  cat.SetSorted(false);
  for (const char* d : {"b", "1", "2", "a", "3", "c"})
    cat.InsertItem(MakeItem(std::isdigit(static_cast<unsigned char>(d[0])) ? "K" : std::string("K") + d, d));
  auto descriptions = [](TCustomCat& c) {
    std::string out;
    for (int32_t i = 0; i < c.GetCount(); ++i) out += c.GetItemAt(i)->GetDescription();
    return out;
  };
  auto first = std::make_unique<TCat>();
  first->SetSorted(true);
  for (int32_t i = 0; i < cat.GetCount(); ++i) {
    std::unique_ptr<TStreamableObject> copy;
    cat.GetItemAt(i)->GetCopy(copy);
    // GetCopy hands over a base class pointer; the release passes ownership on to the catalogue.
    // The cast holds because all items here came from MakeItem.
    first->InsertItem(std::unique_ptr<TCatItem>(static_cast<TCatItem*>(copy.release())));
  }
  // Inserting puts an equal item before its equals; that order is stored.
  const std::string stored = descriptions(*first);
  // The copies 1, 2 and 3 arrive in that order and each goes before its equals, giving 321,
  // followed by Ka, Kb and Kc.
  EXPECT_EQ(stored, "321abc");
  ASSERT_TRUE(first->SaveToFile(path, info_));
  // A reader that inserted its items one by one would turn 321 into 123 on the first load. Saving
  // what was read lets any such change show up in a later cycle.
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    TCat back;
    back.LoadFromFile(path, info_, true, true);
    EXPECT_EQ(descriptions(back), stored);
    EXPECT_EQ(back.FindBySymbol("K")->GetDescription(), "3");
    TIndCat index;
    index.LoadFromFile(path, info_, true, true);
    EXPECT_EQ(descriptions(index), stored);
    ASSERT_TRUE(back.SaveToFile(path, info_));
  }
}

// The collection's own loads fill the list from a whole file and give an
// empty list after a failure; the catalogue's loads keep what was read.
TEST_F(TCatCollectionTest, CollectionLoadsOfBothFormsGiveAnEmptyListAfterAFailure) {
  TCat cat;
  Fill(cat);
  TTempDir dir("catload");
  const std::string current = dir.File("c.cat"), old = dir.File("o.cat");
  ASSERT_TRUE(cat.SaveToFile(current, info_));
  {
    bool compressed = false;
    auto f = TObjectStream::CreateVersioned(0, old, info_, fmCreate, compressed);
    cat.StoreToStream16(*f);
    f->Close();
  }
  // The index loads need a catalogue to own their stubs; the full loads are given none.
  TIndCat owner;
  using TLoad = std::function<void(TCatCollection&, const std::string&, bool)>;
  struct TCase {
    const char* Name;
    const std::string* File;
    TLoad Load;
  } const cases[] = {
      {"full", &current,
       [&](TCatCollection& c, const std::string& f, bool show) { c.LoadFromFile(f, nullptr, true, show, info_); }},
      {"full16", &old,
       [&](TCatCollection& c, const std::string& f, bool show) { c.LoadFromFile16(f, nullptr, true, show, info_); }},
      {"index", &current,
       [&](TCatCollection& c, const std::string& f, bool show) {
         c.LoadIndexFromFile(f, &owner, nullptr, nullptr, true, show, info_);
       }},
      {"index16", &old,
       [&](TCatCollection& c, const std::string& f, bool show) {
         c.LoadIndexFromFile16(f, &owner, nullptr, true, show, info_);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    boxes.Clear();
    TIndCatCollection list;
    c.Load(list, *c.File, true);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ItemAt(2)->GetSymbol(), "C");
    EXPECT_TRUE(boxes.Calls.empty());
    // The list still holds three items here, so a count of 0 proves that the failed load empties
    // it rather than leaving the old content. With show false the failure is silent.
    c.Load(list, dir.File("missing.cat"), false);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Limit(), 20);
    EXPECT_TRUE(boxes.Calls.empty());
    // Fills the list again, so the second failure, now with messages on, also has something to
    // clear.
    c.Load(list, *c.File, true);
    c.Load(list, dir.File("missing.cat"), true);
    EXPECT_EQ(list.Count(), 0);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_NE(boxes.LastText().find("missing.cat"), std::string::npos);
  }
  // An indexed catalogue reads its stubs into a list of their own class.
  owner.LoadFromFile(current, info_, true, true);
  EXPECT_EQ(owner.GetItems().ClassType().Name(), "TIndCatCollection");
  EXPECT_EQ(owner.GetItemAt(0)->GetCat(), &owner);
}

}  // namespace
}  // namespace hqz::test
