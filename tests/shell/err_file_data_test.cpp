// The diagnostics list read from the file a calculation run writes: what
// a missing, foreign, empty or damaged file gives, and the items of a
// written file read back field for field.
#include "shell/err_file_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/codepage.h"
#include "core/checks/diagnostics_file.h"
#include "core/checks/error_item_checks.h"
#include "shell/err_test.h"
#include "shell/shell_messages.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

class ErrFileDataTest : public TErrTest {
 protected:
  // The file written by the calculation run's writer with copies of Items.
  void WriteDiagnostics(const std::vector<std::unique_ptr<TErrorItem>>& items) const {
    SetRunMode(1);
    TCalcErrorsWriter writer;
    writer.Open(file);
    for (const auto& item : items) {
      auto copy = std::make_unique<TErrorItem>();
      // Post takes ownership of what it gets, so each item is copied and the caller's list stays
      // whole for comparing.
      item->CopyTo(*copy);
      writer.Post(std::move(copy));
    }
    ASSERT_TRUE(writer.Close(false));
    SetRunMode(0);
  }
  std::vector<uint32_t> MessageIds() const {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < data.Count(); ++i) ids.push_back(static_cast<uint32_t>(data.GetItem(i)->MsgId));
    return ids;
  }

  // Has to stay before file, whose initial value is made from it.
  TTempDir dir{"hqz_err_file"};
  std::string file = dir.File("projekt.hxe");
  TErrFileData data;
};

// Items with every field set and parameters of every kind.
std::vector<std::unique_ptr<TErrorItem>> SampleItems() {
  std::vector<std::unique_ptr<TErrorItem>> items;
  auto a = TErrorItem::CreateFull(130, 17, 4, 0x11223344, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1125)));
  a->MsgId2 = 1657;
  a->AddText(ToCp1250("Pokój 1.01"));
  // An empty text among the parameters has to come back as a parameter too; a reader or writer
  // that skipped it would shift the texts.
  a->AddText("");
  a->AddIntParam(-3);
  a->AddFloatParam(20.5);
  a->AddItemRef({1459, 10, 37});
  a->OwnLevel = 6;
  a->TreeLevel = 2;
  a->HelpContext = 100;
  a->SetChecked(true);
  items.push_back(std::move(a));
  // This item stays without parameters: ACutFileKeepsTheItemsBeforeTheCut counts on its 47 bytes
  // at the end of the file.
  auto b = TErrorItem::CreateHelp(static_cast<int32_t>(MakeMessageId(kLevelCodeWarning, 1526)), 7);
  b->Flags = 1;
  items.push_back(std::move(b));
  return items;
}

TEST_F(ErrFileDataTest, WhatTheListHoldsAfterLoading) {
  const uint32_t written = MakeMessageId(kLevelCodeError, 1125);
  struct TCase {
    const char* Name;
    std::string Filename;
    std::function<void()> Prepare;
    std::vector<uint32_t> Ids;
  };
  const std::string missing = dir.File("brak.hxe");
  const std::string foreign = dir.File("obcy.hxe");
  // No file name and a file without items both give kMsgNoCalcErrors; a file that is missing or
  // has a foreign signature gives kMsgNoErrorFile. The last two cases share one file name, so
  // SetFilename has to read the file again even when the name has not changed.
  const TCase cases[] = {
      {"no file name", "", nullptr, {kMsgNoCalcErrors}},
      {"a blank file name", "   ", nullptr, {kMsgNoCalcErrors}},
      {"a missing file", missing, nullptr, {kMsgNoErrorFile}},
      {"a wrong signature",
       foreign,
       [&] { WriteFileBytes(foreign, "QKFILEVERINFHQZ__DAT4.70" + std::string(100, '\0')); },
       {kMsgNoErrorFile}},
      {"a file without items", file, [this] { WriteDiagnostics({}); }, {kMsgNoCalcErrors}},
      {"a file with items",
       file,
       [this] { WriteDiagnostics(SampleItems()); },
       {written, MakeMessageId(kLevelCodeWarning, 1526)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Prepare) c.Prepare();
    int notices = 0;
    TErrListData view;
    TCountingListControl control;
    view.SetListControl(&control);
    view.SetErrData(&data);
    // The cases share data, so each load also has to replace what the case before left in the
    // list.
    data.SetFilename(c.Filename);
    // The name is given back as it was set, even the blank one that counts as no name for loading.
    EXPECT_EQ(data.GetFilename(), c.Filename);
    notices = control.Rebuilds;
    EXPECT_EQ(MessageIds(), c.Ids);
    EXPECT_EQ(notices, 2);  // linking, then loading
    EXPECT_EQ(view.RowCount(), data.Count());
    // At the end of the pass control is destroyed before view, so the link is cut first.
    view.SetListControl(nullptr);
  }
}

TEST_F(ErrFileDataTest, TheMessagesOfAnEmptyAndOfAMissingList) {
  data.SetFilename(dir.File("brak.hxe"));
  ASSERT_EQ(data.Count(), 1);
  const TErrorItem& missing = *data.GetItem(0);
  EXPECT_EQ(missing.GetText(), ToCp1250("Nie znaleziono pliku z listą błędów. Wykonaj ponownie obliczenia."));
  // The level code sits above the low 16 bits of the id: 4 for the missing file here, 1 for the
  // run without errors below.
  EXPECT_EQ(missing.MsgId >> 16, 4);
  EXPECT_EQ(missing.HelpContext, 100);
  EXPECT_EQ(missing.Flags, TErrorItem::kDefaultFlags);
  data.SetFilename("");
  ASSERT_EQ(data.Count(), 1);
  EXPECT_EQ(data.GetItem(0)->GetText(), ToCp1250("Podczas obliczeń nie wystąpiły żadne błędy."));
  EXPECT_EQ(data.GetItem(0)->MsgId >> 16, 1);
  EXPECT_EQ(data.GetItem(0)->HelpContext, 0);
}

TEST_F(ErrFileDataTest, AWrittenFileReadsBackItemForItem) {
  const auto items = SampleItems();
  {
    // The program's writer, as a calculation run uses it.
    TCalcRunDiagnostics run(CalcErrorsWriter(), file, false);
    // While run lives, ErrorsWriter() leads to the program's own writer, so the items posted below
    // go to the file of this run.
    EXPECT_EQ(&CalcErrorsWriter(), ErrorsWriter());
    for (const auto& item : items) {
      auto copy = std::make_unique<TErrorItem>();
      item->CopyTo(*copy);
      ErrorsWriter()->Post(std::move(copy));
    }
    ASSERT_TRUE(run.Finish());
  }
  data.SetFilename(file);
  ASSERT_EQ(data.Count(), 2);
  for (size_t i = 0; i < items.size(); ++i) ExpectSameItem(*data.GetItem(static_cast<int32_t>(i)), *items[i]);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(ErrFileDataTest, ACutFileKeepsTheItemsBeforeTheCut) {
  WriteDiagnostics(SampleItems());
  const std::string bytes = ReadFileBytes(file);
  data.SetFilename(file);
  ASSERT_EQ(data.Count(), 2);
  // Every cut inside the second item (47 bytes without parameters) leaves the first.
  for (size_t cut = 1; cut < 47; ++cut) {
    SCOPED_TRACE(cut);
    WriteFileBytes(file, bytes.substr(0, bytes.size() - cut));
    data.LoadFromFile();
    // Still 2, but no longer the two written items: the first one, then the message that stands
    // for the damaged rest.
    ASSERT_EQ(data.Count(), 2);
    EXPECT_EQ(data.GetItem(0)->TreeLevel, 2);
    EXPECT_EQ(static_cast<uint32_t>(data.GetItem(1)->MsgId), kMsgNoErrorFile);
  }
  // Cut at the item's start, the file is whole again.
  WriteFileBytes(file, bytes.substr(0, bytes.size() - 47));
  // A file that ends between two items reads as complete, so no message is added and just the
  // first item is left.
  data.LoadFromFile();
  EXPECT_EQ(data.Count(), 1);
  EXPECT_EQ(data.GetItem(0)->TreeLevel, 2);
}

TEST_F(ErrFileDataTest, AHugeCountInTheFileIsDamageNotAnAllocation) {
  auto item = TErrorItem::CreateId(1);
  item->AddText("x");
  std::vector<std::unique_ptr<TErrorItem>> items;
  items.push_back(std::move(item));
  WriteDiagnostics(items);
  std::string bytes = ReadFileBytes(file);
  // The item's last part: text count 1, the text "x", then three counts of 0.
  const std::string tail = Bytes("01 00 00 00 01 00 78 00 00 00 00 00 00 00 00 00 00 00 00");
  // Makes sure the count lies where it is overwritten next; if the item's layout changed, the test
  // would stop here instead of damaging some other field.
  ASSERT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  // The text count goes from 1 to 0x7FFFFFFF, low byte first. The item cannot be read then, and as
  // there is none before it, the message is all the list holds.
  bytes.replace(bytes.size() - tail.size(), 4, Bytes("FF FF FF 7F"));
  WriteFileBytes(file, bytes);
  data.SetFilename(file);
  EXPECT_EQ(MessageIds(), std::vector<uint32_t>{kMsgNoErrorFile});
}

}  // namespace
}  // namespace hqz::test
