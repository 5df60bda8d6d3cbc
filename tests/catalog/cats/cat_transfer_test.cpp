// Items exported to a catalogue file stay where they are, a failed write
// loses none of them, and an import reads a whole file or nothing; the
// protected-data check is back on afterwards on every path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/catalog_test.h"
#include "catalog/cats/cat_collection.h"
#include "catalog/cats/cat_transfer.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

class TCatTransferTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    CatalogGlobals().ProtectionCheck = true;
    for (const char* symbol : {"A", "B", "C", "D"}) cat_.InsertItem(MakeItem(symbol, std::string("opis ") + symbol));
    cat_.SetDataProtected(true);
  }
  std::vector<TCatItem*> Items(const std::vector<int>& indexes) {
    std::vector<TCatItem*> items;
    for (int i : indexes) items.push_back(cat_.GetItemAt(i));
    return items;
  }

  TFileVerInfo info_{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  TCat cat_;
  TTempDir dir_{"cattransfer"};
};

// The file holds B and D exactly as a catalogue of their copies writes
// them without check words; the catalogue still owns both, in its list.
TEST_F(TCatTransferTest, ExportedItemsAreWrittenAndStayInTheirCatalogue) {
  const std::vector<TCatItem*> items = Items({1, 3});
  const std::string path = dir_.File("out.tst");
  ASSERT_TRUE(WriteItemsToCatalogueFile(cat_, items, path, info_));
  EXPECT_TRUE(CatalogGlobals().ProtectionCheck);
  EXPECT_TRUE(boxes.Calls.empty());
  ASSERT_EQ(cat_.GetCount(), 4);
  EXPECT_EQ(cat_.GetItemAt(1), items[0]);
  EXPECT_EQ(cat_.GetItemAt(3), items[1]);
  for (TCatItem* item : items) {
    EXPECT_EQ(item->GetCat(), &cat_);
    EXPECT_EQ(item->GetList(), &cat_.GetItems());
  }

  TCat expected;
  expected.SetSortedQuiet(false);
  expected.InsertItem(MakeItem("B", "opis B"));
  expected.InsertItem(MakeItem("D", "opis D"));
  const std::string expectedPath = dir_.File("expected.tst");
  {
    TProtectionCheckSuspended off;
    ASSERT_TRUE(expected.SaveToFile(expectedPath, info_));
  }
  EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(expectedPath));
}

TEST_F(TCatTransferTest, AFailedExportLosesNoItemAndNamesTheFile) {
  const std::vector<TCatItem*> items = Items({0, 2});
  const std::string path = dir_.File("missing/folder/out.tst");
  EXPECT_FALSE(WriteItemsToCatalogueFile(cat_, items, path, info_));
  EXPECT_TRUE(CatalogGlobals().ProtectionCheck);
  ASSERT_FALSE(boxes.Calls.empty());
  EXPECT_NE(boxes.LastText().find(path), std::string::npos) << boxes.LastText();
  ASSERT_EQ(cat_.GetCount(), 4);
  EXPECT_EQ(cat_.GetItemAt(0), items[0]);
  EXPECT_EQ(cat_.GetItemAt(2)->GetSymbol(), "C");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TCatTransferTest, AnImportReadsTheFileInItsOrder) {
  const std::string path = dir_.File("in.tst");
  ASSERT_TRUE(WriteItemsToCatalogueFile(cat_, Items({3, 0, 2}), path, info_));
  auto temp = ReadCatalogueForImport(cat_, path, info_);
  ASSERT_TRUE(temp);
  EXPECT_TRUE(CatalogGlobals().ProtectionCheck);
  ASSERT_EQ(temp->GetCount(), 3);
  EXPECT_EQ(temp->GetItemAt(0)->GetSymbol(), "D");
  EXPECT_EQ(temp->GetItemAt(1)->GetSymbol(), "A");
  EXPECT_EQ(temp->GetItemAt(2)->GetSymbol(), "C");
  EXPECT_EQ(temp->GetItemAt(1)->GetDescription(), "opis A");
  EXPECT_EQ(cat_.GetCount(), 4);
}

// A file cut inside its last record, and one that is no catalogue file:
// nothing is imported, the message names the file.
TEST_F(TCatTransferTest, ADamagedFileImportsNothing) {
  const std::string path = dir_.File("cut.tst");
  ASSERT_TRUE(WriteItemsToCatalogueFile(cat_, Items({0, 1, 2}), path, info_));
  const std::string bytes = ReadFileBytes(path);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size() - 5));
  const std::string junk = dir_.File("junk.tst");
  std::ofstream(junk, std::ios::binary) << "no catalogue at all";
  for (const std::string& file : {path, junk}) {
    boxes.Clear();
    EXPECT_FALSE(ReadCatalogueForImport(cat_, file, info_)) << file;
    EXPECT_TRUE(CatalogGlobals().ProtectionCheck);
    ASSERT_EQ(boxes.Calls.size(), 1u) << file;
    EXPECT_NE(boxes.LastText().find(file), std::string::npos) << boxes.LastText();
  }
}

// A catalogue whose signatures name an older list reads a file of that
// list in the 16-bit form.
TEST_F(TCatTransferTest, AFileOfTheOlderSignaturesIsReadInTheOlderForm) {
  TFileVerInfo older{"VTRCDOLD1.00", "", "", "", "", true, nullptr};
  TFileVerInfo current{"VTRCDTST2.00", "", "", "", "", true, &older};
  TCat old;
  old.SetSortedQuiet(false);
  old.InsertItem(MakeItem("X", "stary"));
  old.InsertItem(MakeItem("Y", "stary"));
  const std::string path = dir_.File("old.tst");
  {
    bool compressed = false;
    auto s = TObjectStream::CreateVersioned(0, path, older, fmCreate, compressed);
    old.StoreToStream16(*s);
    s->Close();
  }
  auto temp = ReadCatalogueForImport(cat_, path, current);
  ASSERT_TRUE(temp);
  EXPECT_TRUE(temp->Is16Bit());
  ASSERT_EQ(temp->GetCount(), 2);
  EXPECT_EQ(temp->GetItemAt(1)->GetSymbol(), "Y");
}

}  // namespace
}  // namespace hqz::test
