// The generic catalogue module: as built, its loads and stores through the
// user's and the shipped folders, its look-ups and the edge cases of its
// handlers.
#include "catalog/modules/cat_custom_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "catalog/base/catalog_messages.h"
#include "catalog/modules/cat_module_fixture.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/settings/config_store.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz::test {
namespace {

using TModuleTest = TCatModuleTest;

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

// Pins the values a new module starts with, before any file is loaded. Other code leans on some of
// them: with NewCatItemClassTypeId at kNoValueInt, for instance, the item table refuses to insert
// a row.
TEST_F(TModuleTest, TheModuleAsBuilt) {
  auto module = CreateCatModule<TDM_TestCat>();
  TCat& cat = module->Cat();
  EXPECT_EQ(cat.Caption, ToCp1250("Katalog"));
  EXPECT_EQ(cat.HelpContext, 64002);
  EXPECT_TRUE(cat.GetDataProtected());
  EXPECT_TRUE(cat.AllowEmptySymbols);
  EXPECT_FALSE(cat.AllowDuplicates);
  EXPECT_EQ(cat.GetIndCat(), &module->IndCat());
  EXPECT_EQ(cat.GetClipboardCode(), kTestClipboardCode);
  EXPECT_EQ(cat.NewCatItemClassTypeId, kNoValueInt);
  EXPECT_EQ(module->CatTreeList().Caption, cat.Caption);
  EXPECT_EQ(module->PF_Symbol().GetValueProperty(), "DisplaySymbol");
  EXPECT_EQ(module->PF_Producer().GetValueProperty(), "DisplayProducer");
  EXPECT_EQ(module->PF_Symbol().GetDisplayLength(), 255);  // the documents variant
  EXPECT_TRUE(module->PF_Predefinied().GetReadOnly());
  EXPECT_FALSE(module->PF_Visible().GetVisible());
  EXPECT_EQ(module->R_CatItem().GetFieldCount(), 11);  // ten fields and the picture symbol
  EXPECT_EQ(module->TD_CatItems().GetRowMask(), 268435455);
  EXPECT_EQ(module->CatManDlg().SelNoLimit, 48);
  EXPECT_EQ(module->CatDlg().QKDBColumnsRecord, &module->CatTreeList());
  EXPECT_EQ(module->CatPicturesDlg().ListCaption, ToCp1250("Obrazki"));
  EXPECT_EQ(module->CatBlocks().Caption, ToCp1250("Bloki"));
  // Only Cat is tied to the pictures catalogue. The index catalogue goes without one.
  EXPECT_EQ(module->IndCat().GetPicturesCat(), nullptr);
  EXPECT_EQ(cat.GetPicturesCat(), &module->CatPictures());
}

TEST_F(TModuleTest, LoadCatReadsTheShippedFileOnceAndRelinksIt) {
  auto module = ShippedModule();
  module->LoadCat(false, false, true, true);
  ASSERT_EQ(module->Cat().GetCount(), 3);
  // A loaded item must point back to the catalogue that holds it.
  EXPECT_EQ(module->Cat().GetItemAt(0)->GetCat(), &module->Cat());
  // The shipped file changes: a module that holds items does not read it again.
  WriteCatalogue(Shipped() + "Test.tmd", {"X"}, module->Signatures);
  module->LoadCat(false, false, true, true);
  ASSERT_EQ(module->Cat().GetCount(), 3);
  // Still the third item of the first load. A second reading would have left the single item X.
  EXPECT_EQ(module->Cat().GetItemAt(2)->GetSymbol(), "C");
  EXPECT_TRUE(boxes.Calls.empty());  // missing picture and block files are read without messages
}

TEST_F(TModuleTest, SaveCatWritesTheUsersFileByteForByteAndALoadThenTakesIt) {
  auto module = ShippedModule();
  const std::string shipped = ReadFileBytes(Shipped() + "Test.tmd");
  module->LoadCat(false, false, false, false);
  ASSERT_TRUE(module->SaveCat());
  // Saving an unchanged catalogue reproduces the file exactly, so a load followed by a save alters
  // nothing.
  EXPECT_EQ(ReadFileBytes(User() + "Test.tmd"), shipped);
  EXPECT_EQ(ReadFileBytes(Shipped() + "Test.tmd"), shipped);  // the shipped file is never written

  module->Cat().InsertItem(MakeModuleItem("D"));
  ASSERT_TRUE(module->SaveCat());
  // A new module starts empty and therefore really reads. Four items show that it took the user's
  // file, as the shipped one holds three.
  auto again = CreateCatModule<TDM_TestCat>();
  again->LoadCat(false, false, false, false);
  ASSERT_EQ(again->Cat().GetCount(), 4);
  EXPECT_EQ(again->Cat().GetItemAt(3)->GetSymbol(), "D");
  EXPECT_EQ(ReadFileBytes(Shipped() + "Test.tmd"), shipped);
}

// An item whose writing fails (a full disk, say).
class TUnwritableItem : public TTestModuleItem {
 public:
  // Throws after the three good items ahead of it in the catalogue, so the save fails part of the
  // way through and not at its start.
  void Store(TObjectStream&) const override { throw EWriteError("disk full"); }
};

TEST_F(TModuleTest, AFailedSaveKeepsTheOldFileWholeAndReportsIt) {
  auto module = ShippedModule();
  module->LoadCat(false, false, false, false);
  ASSERT_TRUE(module->SaveCat());
  const std::string first = ReadFileBytes(User() + "Test.tmd");
  auto bad = std::make_unique<TUnwritableItem>();
  bad->SetSymbol("BAD");
  module->Cat().InsertItem(std::move(bad));
  // Forgets earlier messages, so that the count below covers the failed save alone.
  boxes.Clear();
  EXPECT_FALSE(module->SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + "Test.tmd"), first);
  // The whole folder is compared, so a half-written temporary file or a needless backup would be
  // noticed too.
  EXPECT_EQ(FolderEntries(User()), (std::set<std::string>{"Test.tmd"}));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // rfind from position 0 is a test for a prefix: the message must begin with the store error and
  // the file name, and whatever follows is left open.
  EXPECT_EQ(boxes.Calls[0].Text.rfind(FormatMessageId(kMsgCatStoreError, {User() + "Test.tmd"}), 0), 0u);
}

TEST_F(TModuleTest, AUsersFileThatDidNotReadWholeIsSetAsideBeforeTheSaveReplacesIt) {
  auto module = ShippedModule();
  // The test writes into the user's folder itself, before any save has had reason to create it.
  std::filesystem::create_directories(User());
  const std::string whole = WriteCatalogue(User() + "Test.tmd", {"U1", "U2", "U3"}, module->Signatures);
  // Five bytes less cut into the end of the file, so the list no longer reads whole and fewer than
  // three items arrive.
  const std::string cut = whole.substr(0, whole.size() - 5);
  WriteFileBytes(User() + "Test.tmd", cut);
  module->LoadCat(false, false, false, false);
  EXPECT_LT(module->Cat().GetCount(), 3);
  module->Cat().InsertItem(MakeModuleItem("NEW"));
  boxes.Clear();
  ASSERT_TRUE(module->SaveCat());
  // The damaged bytes move to a file of their own, because the save would otherwise destroy the
  // items that could not be read. The user is told the name of that file.
  EXPECT_EQ(FolderEntries(User()), (std::set<std::string>{"Test.tmd", "Test.tmd.damaged"}));
  EXPECT_EQ(ReadFileBytes(User() + "Test.tmd.damaged"), cut);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.Calls[0].Text.find(User() + "Test.tmd.damaged"), std::string::npos);
  auto again = CreateCatModule<TDM_TestCat>();
  again->LoadCat(false, false, false, false);
  TCatItem* item = nullptr;
  EXPECT_TRUE(again->FindItem("NEW", item));

  // Set aside once: the next save replaces the file it wrote itself (kept as its backup).
  boxes.Clear();
  // The file on disk is now one this module wrote in full, so it goes the ordinary way: the old
  // version becomes Test.~tmd, and neither a message nor a second damaged copy appears.
  ASSERT_TRUE(module->SaveCat());
  EXPECT_EQ(FolderEntries(User()), (std::set<std::string>{"Test.tmd", "Test.tmd.damaged", "Test.~tmd"}));
  EXPECT_TRUE(boxes.Calls.empty());
}

// Deleting every item of the user's catalogue is a change like any other:
// the save empties the file, so the items stay deleted at the next start.
TEST_F(TModuleTest, AnEmptiedCatalogueEmptiesItsFile) {
  auto first = ShippedModule();
  first->LoadCat(false, false, false, false);
  // Gives the user a file of three items, so that the next module has something to empty.
  ASSERT_TRUE(first->SaveCat());
  auto module = CreateCatModule<TDM_TestCat>();
  module->LoadCat(false, false, false, false);
  ASSERT_EQ(module->Cat().GetCount(), 3);
  while (module->Cat().GetCount() > 0) module->Cat().FreeItemAt(0);
  ASSERT_TRUE(module->SaveCat());
  // The expected bytes come from an empty catalogue written elsewhere, outside the user's folder,
  // with the same signatures.
  EXPECT_EQ(ReadFileBytes(User() + "Test.tmd"), WriteCatalogue(dir_.Path() + "/Empty.tmd", {}, module->Signatures));
  auto again = CreateCatModule<TDM_TestCat>();
  again->LoadCat(false, false, false, false);
  // The user's file counts even when it holds no items. Falling back to the shipped file would
  // bring the three deleted items back.
  EXPECT_EQ(again->Cat().GetCount(), 0);
  EXPECT_TRUE(boxes.Calls.empty());
}

// A catalogue that holds nothing because its file did not read is no
// emptied catalogue: its file is left as it is, and so is a file that never was.
TEST_F(TModuleTest, AnEmptyCatalogueWritesNoFileThatDidNotReadWholeOrDidNotExist) {
  auto module = ShippedModule();
  std::filesystem::create_directories(User());
  const std::string whole = WriteCatalogue(User() + "Test.tmd", {"U1"}, module->Signatures);
  const std::string cut = whole.substr(0, whole.size() - 5);
  WriteFileBytes(User() + "Test.tmd", cut);
  module->LoadCat(false, false, false, false);
  // The only record is cut, so nothing was read. The catalogue looks the same as one the user
  // emptied, and only the failed reading tells the two apart.
  ASSERT_EQ(module->Cat().GetCount(), 0);
  EXPECT_FALSE(module->SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + "Test.tmd"), cut);
  // Since nothing was going to be replaced, the cut file is not set aside either.
  EXPECT_EQ(FolderEntries(User()), (std::set<std::string>{"Test.tmd"}));

  // Both files have to go. With the shipped one still there, the next module would load its items
  // and not be empty.
  std::filesystem::remove(User() + "Test.tmd");
  std::filesystem::remove(Shipped() + "Test.tmd");
  boxes.Clear();
  auto missing = CreateCatModule<TDM_TestCat>();
  missing->LoadCat(false, false, false, false);
  EXPECT_FALSE(missing->SaveCat());
  EXPECT_FALSE(FileExists(User() + "Test.tmd"));
}

TEST_F(TModuleTest, OpenSystemCatReadsStubsFindsByCrcAndNeverWritesTheFile) {
  auto module = ShippedModule();
  const std::string shipped = ReadFileBytes(Shipped() + "Test.tmd");
  // Opened this way, the module fills IndCat with stubs and leaves Cat empty until an item is
  // asked for.
  module->OpenSystemCat(true, false, false, false);
  EXPECT_EQ(module->Cat().GetCount(), 0);
  EXPECT_EQ(module->IndCat().GetCount(), 3);
  EXPECT_TRUE(module->OpenedAsSystemCat());

  TCatItem* item = nullptr;
  // The search runs over the stubs by the checksum of the symbol. On a match the full item is read
  // from the file and handed to Cat, which is why Cat then counts one and the description is
  // filled in.
  ASSERT_TRUE(module->FindItemByCRC32(StrCrc32("B"), item));
  EXPECT_EQ(item->GetSymbol(), "B");
  EXPECT_FALSE(IsIndexStub(item));  // read in full and adopted by Cat
  EXPECT_EQ(module->Cat().GetCount(), 1);
  EXPECT_EQ(item->GetDescription(), "Opis B");
  // A checksum no item has, with the top bit set, so it is negative as an int32_t. A failed search
  // also clears the item found before.
  EXPECT_FALSE(module->FindItemByCRC32(static_cast<int32_t>(0x80000001), item));
  EXPECT_EQ(item, nullptr);

  // Cat holds one item by now, yet the save must refuse: writing it would leave the user with a
  // catalogue of that single item.
  EXPECT_FALSE(module->SaveCat());
  EXPECT_FALSE(FileExists(User() + "Test.tmd"));
  EXPECT_EQ(ReadFileBytes(Shipped() + "Test.tmd"), shipped);
}

TEST_F(TModuleTest, AFileOfAnotherSignatureGivesTheLoadMessageAndAnEmptyCatalogue) {
  auto module = CreateCatModule<TDM_TestCat>();
  // The file itself is well formed. Only its signature differs from the one the module expects.
  TFileVerInfo other("VTRCDOTH1.00", "", "", "", "", true, nullptr);
  WriteCatalogue(Shipped() + "Test.tmd", {"A", "B"}, other);
  module->LoadCat(false, false, false, false);
  EXPECT_EQ(module->Cat().GetCount(), 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  const std::string expected = FormatMessageId(kMsgCatLoadError, {Shipped() + "Test.tmd", ""});
  // The message is built with an empty cause and compared without its last character, so the
  // reason given for the failure may read as it likes.
  EXPECT_EQ(boxes.Calls[0].Text.substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1));
}

TEST_F(TModuleTest, LookUpsFindOwnItemsByEachKey) {
  auto module = ShippedModule();
  module->LoadCat(false, false, false, false);
  TCatItem* item = nullptr;
  // Symbols are compared without regard to case: "b" finds B.
  EXPECT_TRUE(module->FindItem("b", item));
  EXPECT_EQ(item->GetSymbol(), "B");
  // Changes only the text shown. The item keeps the symbol C, so the next search can succeed only
  // through the display symbol.
  module->Cat().GetItemAt(2)->SetDisplaySymbolText("C-shown");
  EXPECT_TRUE(module->FindItemByDisplaySymbol("C-SHOWN", item));
  EXPECT_EQ(item->GetSymbol(), "C");
  EXPECT_FALSE(module->FindItem("Z", item));
  // A miss sets the pointer to null, so the caller is not left with the item of an earlier search.
  EXPECT_EQ(item, nullptr);
}

TEST_F(TModuleTest, TheSettingsOfStoreOneReplaceTheDefaults) {
  // The stores must be open and filled before the module is created, because it takes its settings
  // while it is being built.
  OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  ConfigWriteBool(false, "Cat\\DM_TestCat", "SelectEx", 1);
  ConfigWriteString("/tmp/cats", "Cat\\DM_TestCat", "InitialDir", 1);
  ConfigWriteBool(false, "IndCat\\DM_TestCat", "ViewEx", 1);
  auto module = CreateCatModule<TDM_TestCat>();
  EXPECT_FALSE(module->Cat().SelectEx);
  EXPECT_TRUE(module->Cat().ViewEx);
  EXPECT_EQ(module->Cat().InitialDir, "/tmp/cats");
  // Each catalogue has a section of its own. SelectEx was switched off for Cat only and ViewEx for
  // IndCat only, so the other flag of each keeps its default.
  EXPECT_TRUE(module->IndCat().SelectEx);
  EXPECT_FALSE(module->IndCat().ViewEx);
  EXPECT_EQ(module->IndCat().InitialDir, "");
  CloseConfigStores();
}

// The table of the items is made when first asked for, over every field the
// record has by then (the picture symbol of the variant among them), and
// stays the one table.
TEST_F(TModuleTest, TheItemTableIsMadeOnFirstUseOverEveryFieldOfTheRecord) {
  auto module = ShippedModule();
  // Has to come before the first call of TD_CatItems(), which creates the table and makes it a
  // component of the module.
  EXPECT_EQ(module->FindComponent("TD_CatItems"), nullptr);
  TDBTabData& table = module->TD_CatItems();
  EXPECT_EQ(module->FindComponent("TD_CatItems"), &table);
  // A further call returns the same table and does not build a second one.
  EXPECT_EQ(&module->TD_CatItems(), &table);
  EXPECT_EQ(table.GetQKDBRecord(), &module->R_CatItem());
  EXPECT_EQ(table.GetQKDBRowRecord(), &module->R_CatItem());
  EXPECT_EQ(table.GetRowMask(), 268435455);
  // Every field but the hidden PF_Visible is a column.
  EXPECT_EQ(table.GetDataColCount(), module->R_CatItem().GetFieldCount() - 1);
}

TEST_F(TModuleTest, TheItemTableInsertsDeletesAndCountsTheItemsOfCat) {
  auto module = ShippedModule();
  module->LoadCat(false, false, false, false);
  // An inserted row needs a class to create its item from, and a new module has none set.
  module->Cat().NewCatItemClassTypeId = static_cast<int32_t>(kTestOtherItemId);
  TDBTabData& table = module->TD_CatItems();
  EXPECT_EQ(table.GetCount(), 3);
  bool ok = false;
  // Calls the table's handler directly, as the table would. The new item goes in at the given row
  // and the later ones move down by one.
  table.OnInsRow(table, 1, ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(module->Cat().GetCount(), 4);
  EXPECT_EQ(module->Cat().GetItemAt(1)->ClassType().Name(), "TTestOtherItem");
  EXPECT_EQ(table.GetRowObject(1), module->Cat().GetItemAt(1));
  // Removing row 0 moves the inserted item up to the front, which the class name below confirms.
  table.OnDelRow(table, 0, ok);
  EXPECT_EQ(module->Cat().GetCount(), 3);
  EXPECT_EQ(module->Cat().GetItemAt(0)->ClassType().Name(), "TTestOtherItem");
  // Without a class there is nothing to create: the handler reports false and the catalogue keeps
  // its three items.
  module->Cat().NewCatItemClassTypeId = kNoValueInt;
  table.OnInsRow(table, 0, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(module->Cat().GetCount(), 3);
}

}  // namespace
}  // namespace hqz::test
