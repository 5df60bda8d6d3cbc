/*
 * Runs TCalcErrorsWriter and TCalcRunDiagnostics against real files in a temporary folder and
 * reads the result back. Between Open and Close the writer puts items into a temporary file beside
 * the target; a successful Close moves it into place and keeps the old file as a backup on
 * request. Items reach the file when run mode is 1 and a file is open; otherwise they appear as
 * message boxes, except after a failed open, when they are dropped. Run mode and the current
 * errors writer are global state, switched by hand or through the run object.
 */
#include "core/checks/diagnostics_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/base/core_globals.h"
#include "core/checks/error_item_checks.h"
#include "core/collections/object_collection.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "support/message_test.h"
#include "support/test_bytes.h"
#include "support/test_child.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

namespace fs = std::filesystem;

// The part above the low 16 bits, 7, is the level code that yields level 8, on which a run counts
// as fatal.
constexpr int32_t kFatalMsg = 0x704A2;
// 24 bytes of signatures, 7 bytes for version, size and compression flag, then the 80 bytes given
// as the size: 24 + 7 + 80 = 111.
constexpr size_t kContentOffset = 111;

class DiagnosticsFileTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    InitProjectFileKinds();
    const std::string pattern = test::MakeTempDir("hqz_diagnostics");
    dir = pattern + "/";
    target = dir + "projekt.hxe";
  }
  void TearDown() override {
    fs::remove_all(dir);
    TMessageTest::TearDown();
  }

  void Put(const std::string& name, const std::string& bytes) const { WriteFileBytes(dir + name, bytes); }
  std::string Get(const std::string& name) const { return ReadFileBytes(dir + name); }
  std::set<std::string> Entries() const { return FolderEntries(dir); }
  // Items are taken from the front to keep file order, and ownership passes to the returned
  // vector. Errors from reading are not caught, so tests can expect them on ReadBack itself.
  std::vector<std::unique_ptr<TErrorItem>> ReadBack() const {
    TObjectCollection items;
    ReadDiagnosticsFile(target, items);
    std::vector<std::unique_ptr<TErrorItem>> out;
    while (items.Count() > 0) out.emplace_back(dynamic_cast<TErrorItem*>(items.Take(0).release()));
    return out;
  }

  std::string dir, target;
};

// Items with several texts, integers, doubles and item references, every
// field set to something other than its default.
std::vector<std::unique_ptr<TErrorItem>> SampleItems() {
  std::vector<std::unique_ptr<TErrorItem>> items;
  auto a = TErrorItem::CreateFull(0x0102, 17, 4, 0x11223344, kFatalMsg);
  a->MsgId2 = 0x10705;
  a->AddText("Pokoj 1.01");
  a->AddText("");
  // 300 is above 255, so the length of this text does not fit in one byte.
  a->AddText(std::string(300, 'x'));
  a->AddIntParam(-3);
  a->AddIntParam(kNoValueInt);
  a->AddFloatParam(20.5);
  a->AddFloatParam(kNoValueFloat);
  a->AddFloatParam(-1e-300);
  a->AddItemRef({1459, 10, 37});
  // An own level outranks the one from the message: kFatalMsg alone would give 8, but this item
  // counts as 6.
  a->OwnLevel = 6;
  a->TreeLevel = 2;
  a->HelpContext = 100;
  // Adds bit 2 to the default flags 13, giving 15, the 0F 00 found in the expected file bytes.
  a->SetChecked(true);
  items.push_back(std::move(a));
  // The second item has two flags off and no parameters, and the third stays at its defaults, so
  // empty lists are covered as well.
  auto b = TErrorItem::CreateHelp(0x30604, 7);
  b->SetShowNumber(false);
  b->SetHasCheckBox(false);
  items.push_back(std::move(b));
  items.push_back(TErrorItem::CreateId(1));
  return items;
}

void PostCopies(TCustomErrorsWriter& w, const std::vector<std::unique_ptr<TErrorItem>>& items) {
  for (const auto& item : items) {
    // Post takes ownership, and the originals are still needed for the comparison after reading.
    auto copy = std::make_unique<TErrorItem>();
    item->CopyTo(*copy);
    w.Post(std::move(copy));
  }
}

TEST_F(DiagnosticsFileTest, TheProjectFileKinds) {
  EXPECT_EQ(FileHeaderIds().HeaderVersion, 2);
  EXPECT_EQ(FileHeaderIds().Ids[4], ">=2000         ");
  const TProjectFileKinds& k = ProjectFileKinds();
  const std::array<std::string, 7> data = {
      "HQZ__DAT4.70", "HQZ__DAT4.60", "HQZ__DAT4.50", "HQZ__DAT4.01", "HQZ__DAT4.00", "", ""};
  const std::array<std::string, 7> results = {
      "HQZ__RES4.70", "HQZ__RES4.60", "HQZ__RES4.50", "HQZ__RES4.00", "", "", ""};
  EXPECT_EQ(k.Data.Signatures, data);
  // Data links to a further list that holds the 3.00 signature; Results and Diagnostics have no
  // such link.
  EXPECT_EQ(k.Data.Older, &k.OldData);
  EXPECT_EQ(k.OldData.Signatures[0], "HQZA-DAT3.00");
  EXPECT_EQ(k.OldData.Signatures[1], "");
  EXPECT_EQ(k.Results.Signatures, results);
  EXPECT_EQ(k.Diagnostics.Signatures[0], "HQZ__ERR4.00");
  EXPECT_EQ(k.Diagnostics.Signatures[1], "");
  for (const TFileVerInfo* info : {&k.OldData, &k.Data, &k.Results, &k.Diagnostics}) {
    EXPECT_TRUE(info->HasHeader);
    EXPECT_EQ(info->WriteIndex, 0);
  }
  EXPECT_EQ(k.Results.Older, nullptr);
  EXPECT_EQ(k.Diagnostics.Older, nullptr);

  // A blank signature names no version of a kind.
  TFileVerInfo blank("", "", "", "", "", true, nullptr);
  TObjectStream::CreateVersionedNoFlag(0, target, blank, fmCreate)->Close();
  EXPECT_FALSE(FileHasVersion(target, ProjectFileKinds().Diagnostics));
  EXPECT_FALSE(FileHasVersion(target, ProjectFileKinds().Results));
}

TEST_F(DiagnosticsFileTest, WrittenItemsReadBackWithEveryField) {
  Put("projekt.hxe", "stary plik");
  SetRunMode(1);
  TCalcErrorsWriter w;
  w.Open(target);
  ASSERT_TRUE(w.IsOpen());
  // The temporary file has the target's folder and base name, so the later move stays inside one
  // folder.
  EXPECT_EQ(w.TempName(), dir + "projekt.TMP");
  const auto items = SampleItems();
  PostCopies(w, items);
  // The item added next carries this tree level, checked on read[3]; Close sets it back to 0.
  w.TreeLevel = 1;
  w.AddErrorItemValues(5, 6, 7, 8, 0x30604, "t1", "t2", 1.5, 2.5, 3.5);
  EXPECT_EQ(Get("projekt.hxe"), "stary plik");  // the old file stays until the new one is whole
  EXPECT_TRUE(w.Written);
  EXPECT_EQ(w.GetMaxLevel(), 6);  // the own level of the first item
  EXPECT_TRUE(w.Close(false));
  EXPECT_EQ(w.TreeLevel, 0);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxe"});

  const std::string bytes = Get("projekt.hxe");
  ASSERT_GT(bytes.size(), kContentOffset);
  EXPECT_EQ(bytes.substr(0, 24), "QKFILEVERINFHQZ__ERR4.00");
  EXPECT_EQ(Hex(bytes.substr(24, 7)), "02 00 50 00 00 00 00");  // header version 2, 80, not compressed
  EXPECT_EQ(bytes.substr(95, 16), std::string(">=2000         \0", 16));
  // The first item follows the header, its own level included.
  EXPECT_EQ(Hex(bytes.substr(kContentOffset, 31)),
            "02 00 A2 04 07 00 05 07 01 00 11 00 00 00 02 01 04 00 00 00 44 33 22 11 64 00 00 00 0F 00 06");

  const auto read = ReadBack();
  ASSERT_EQ(read.size(), 4u);
  for (size_t i = 0; i < items.size(); ++i) ExpectSameItem(*read[i], *items[i]);
  const TErrorItem& posted = *read[3];
  EXPECT_EQ(posted.ErrorType, 5);
  EXPECT_EQ(posted.ObjectRef, 6);
  EXPECT_EQ(posted.SubRef, 7);
  EXPECT_EQ(posted.FieldId, 8);
  EXPECT_EQ(posted.TreeLevel, 1);
  EXPECT_EQ(posted.Texts, (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(posted.Floats, (std::vector<double>{1.5, 2.5, 3.5}));
}

TEST_F(DiagnosticsFileTest, TheOldFileBecomesTheBackupWhenAsked) {
  Put("projekt.hxe", "stary plik");
  Put("projekt.~hxe", "starsza kopia");
  SetRunMode(1);
  TCalcErrorsWriter w;
  w.Open(target);
  w.AddErrorItemId(1);
  ASSERT_TRUE(w.Close(true));
  // The previous backup, "starsza kopia", is overwritten by the file being replaced.
  EXPECT_EQ(Get("projekt.~hxe"), "stary plik");
  EXPECT_EQ(ReadBack().size(), 1u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxe", "projekt.~hxe"}));

  // Without a backup the old file is replaced and the backup left alone.
  w.Open(target);
  w.AddErrorItemId(1);
  w.AddErrorItemId(2);
  ASSERT_TRUE(w.Close(false));
  EXPECT_EQ(Get("projekt.~hxe"), "stary plik");
  EXPECT_EQ(ReadBack().size(), 2u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxe", "projekt.~hxe"}));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(DiagnosticsFileTest, AWriterEndingWithoutCloseLeavesTheOldFile) {
  Put("projekt.hxe", "stary plik");
  SetRunMode(1);
  {
    // The writer is destroyed at the end of this block while still open; that discards the
    // temporary file instead of putting an unfinished list in place.
    TCalcErrorsWriter w;
    w.Open(target);
    w.AddErrorItemId(1);
  }
  EXPECT_EQ(Get("projekt.hxe"), "stary plik");
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxe"});
}

TEST_F(DiagnosticsFileTest, AReadOnlyFileIsReportedOnceForTheWholeRun) {
  Put("projekt.hxe", "stary plik");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  ASSERT_TRUE(IsReadOnlyFile(target));
  SetRunMode(1);
  TCalcErrorsWriter w;
  w.Open(target);
  // The read-only target is noticed at Open, which shows the one box. Items added later are
  // dropped without boxes of their own, though their levels still count.
  EXPECT_FALSE(w.IsOpen());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.Calls[0].Text.find(target), std::string::npos);
  EXPECT_EQ(boxes.Calls[0].Flags & 0xF0, mbIconError);

  w.AddErrorItemId(1);
  w.AddErrorItemText(1, 2, 3, 4, 0x30604, "x");
  w.AddErrorItemId(kFatalMsg);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(w.GetMaxLevel(), 8);  // a fatal item still stops the run
  // Close returns false because the run produced no file, and it adds no second box.
  EXPECT_FALSE(w.Close(false));
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(Get("projekt.hxe"), "stary plik");
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxe"});

  // The next run tries again.
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  w.Open(target);
  EXPECT_TRUE(w.IsOpen());
  w.AddErrorItemId(1);
  EXPECT_TRUE(w.Close(false));
  EXPECT_EQ(ReadBack().size(), 1u);
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(DiagnosticsFileTest, AFullDiskIsReportedOnceAndKeepsTheOldFile) {
  Put("projekt.hxe", "stary plik");
  // The size limit and the signal setting hold for a whole process, so they are confined to a
  // child. Its boxes are not visible here, so their number is the return value; 20 to 22 name the
  // step that failed.
  const int code = InChild([&] {
    // By default SIGXFSZ ends the process when a file would pass its limit; ignored, it lets the
    // write fail with an error that the writer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16 * 1024, 16 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SetRunMode(1);
    TCalcErrorsWriter w;
    w.Open(target);
    if (!w.IsOpen()) return 20;
    // 5000 texts of 100 characters come to at least 500,000 bytes, far past the 16,384 allowed.
    for (int i = 0; i < 5000; ++i) w.AddErrorItemText(1, 2, 3, 4, kFatalMsg, std::string(100, 'x'));
    const bool closed = w.Close(false);
    if (closed) return 21;
    if (w.GetMaxLevel() != 8) return 22;
    return static_cast<int>(boxes.Calls.size());
  });
  EXPECT_EQ(code, 1);  // one box for the whole run
  EXPECT_EQ(Get("projekt.hxe"), "stary plik");
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxe"});
}

TEST_F(DiagnosticsFileTest, OutsideARunItemsAreShownAsBoxes) {
  TCalcErrorsWriter w;
  // Writing to the file needs both a run and an open file. The three calls cover neither, a run
  // alone and a file alone, and each gives a box.
  w.AddErrorItemId(kFatalMsg);  // never opened
  SetRunMode(1);
  w.AddErrorItemId(kFatalMsg);  // a run, but no file was opened
  SetRunMode(0);
  w.Open(target);
  w.AddErrorItemId(kFatalMsg);  // a file, but no run
  EXPECT_EQ(boxes.Calls.size(), 3u);
  EXPECT_TRUE(w.Close(false));
  EXPECT_TRUE(ReadBack().empty());
}

TEST_F(DiagnosticsFileTest, OpenStartsFromTheDefaults) {
  TCalcErrorsWriter w;
  // None of these values is the default, so the checks after Open show that Open itself set the
  // fields.
  w.Enabled = false;
  w.ShowNumber = false;
  w.CheckBox = false;
  w.TreeLevel = 4;
  w.MaxLevel = 8;
  w.Written = true;
  w.MsgIdOverride = 5;
  w.Reset();  // does nothing for this writer
  EXPECT_EQ(w.MaxLevel, 8);
  SetRunMode(1);
  w.Open(target);
  EXPECT_TRUE(w.Enabled);
  EXPECT_TRUE(w.ShowNumber);
  EXPECT_TRUE(w.CheckBox);
  EXPECT_EQ(w.TreeLevel, 0);
  EXPECT_EQ(w.MaxLevel, 0);
  EXPECT_FALSE(w.Written);
  EXPECT_EQ(w.MsgIdOverride, -1);
  w.Close(false);
}

TEST_F(DiagnosticsFileTest, TheCalculationRun) {
  TErrorsWriter before;
  SetErrorsWriter(&before);
  TCalcErrorsWriter w;
  {
    // The constructor sets run mode 1, installs w as the current writer and opens the target; the
    // last argument asks for a backup, here not wanted.
    TCalcRunDiagnostics run(w, target, false);
    EXPECT_EQ(RunMode(), 1);
    EXPECT_EQ(ErrorsWriter(), &w);
    ErrorsWriter()->AddErrorItemId(1);
    EXPECT_FALSE(run.Fatal());
    ErrorsWriter()->AddErrorItemId(kFatalMsg);
    EXPECT_TRUE(run.Fatal());
    EXPECT_TRUE(run.Finish());
    // The first Finish has closed the file and restored mode and writer; a repeated one has
    // nothing left to close and returns false.
    EXPECT_FALSE(run.Finish());
    EXPECT_EQ(RunMode(), 0);
    EXPECT_EQ(ErrorsWriter(), &before);
  }
  EXPECT_EQ(ReadBack().size(), 2u);

  // A run ended by an exception still puts its file in place and the state back.
  try {
    TCalcRunDiagnostics run(w, target, true);
    ErrorsWriter()->AddErrorItemId(3);
    // Unwinding destroys run, and its destructor does the work of Finish, including the backup
    // requested by the true above.
    throw std::runtime_error("calculation");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(RunMode(), 0);
  EXPECT_EQ(ErrorsWriter(), &before);
  const auto read = ReadBack();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->MsgId, 3);
  EXPECT_TRUE(fs::exists(dir + "projekt.~hxe"));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(DiagnosticsFileTest, AnOlderSignatureIsReadWithoutTheOwnLevel) {
  // A list of a newer format that still reads the current one as version -1.
  TFileVerInfo chain("HQZ__ERR5.00", "HQZ__ERR4.00", "", "", "", true, nullptr);
  // -1 selects the second signature of the chain, HQZ__ERR4.00, so the items are stored in the
  // older layout without an own level.
  chain.SetWriteVersion(-1);
  {
    auto s = TObjectStream::CreateVersionedNoFlag(kSavingErrorsMsgId, target, chain, fmCreate);
    EXPECT_EQ(s->Version, -1);
    for (const auto& item : SampleItems()) item->Store(*s);
    s->Close();
  }
  auto s = TObjectStream::CreateVersionedNoFlag(kLoadingErrorsMsgId, target, chain, fmOpenRead);
  ASSERT_EQ(s->Version, -1);
  TObjectCollection items;
  ReadErrorItems(*s, items);
  ASSERT_EQ(items.Count(), 3);
  const auto& first = dynamic_cast<TErrorItem&>(*items.At(0));
  EXPECT_EQ(first.OwnLevel, 0);
  // With the own level 6 not stored, the level falls back on the message: code 7 gives 8.
  EXPECT_EQ(first.GetLevel(), 8);
  EXPECT_EQ(first.Texts.size(), 3u);
  EXPECT_EQ(first.HelpContext, 100);
  EXPECT_EQ(dynamic_cast<TErrorItem&>(*items.At(2)).MsgId, 1);
}

TEST_F(DiagnosticsFileTest, BadFilesRaiseStreamErrors) {
  SetRunMode(1);
  TCalcErrorsWriter w;
  w.Open(target);
  PostCopies(w, SampleItems());
  ASSERT_TRUE(w.Close(false));
  const std::string good = Get("projekt.hxe");

  // Cut inside the last item: the items before it are read.
  Put("projekt.hxe", good.substr(0, good.size() - 3));
  TObjectCollection items;
  EXPECT_THROW(ReadDiagnosticsFile(target, items), EReadError);
  EXPECT_EQ(items.Count(), 2);

  // Another kind of file, a cut header, a missing file.
  TObjectStream::CreateVersionedNoFlag(0, target, ProjectFileKinds().Data, fmCreate)->Close();
  EXPECT_THROW(ReadBack(), EFVersionError);
  // 40 bytes end inside the 111-byte header, before the first item.
  Put("projekt.hxe", good.substr(0, 40));
  EXPECT_THROW(ReadBack(), EStreamError);
  fs::remove(target);
  EXPECT_THROW(ReadBack(), EStreamError);

  // A compressed content has no end to read up to.
  {
    bool compressed = true;
    auto s = TObjectStream::CreateVersioned(0, target, ProjectFileKinds().Diagnostics, fmCreate, compressed);
    TErrorItem().Store(*s);
    s->Close();
  }
  EXPECT_THROW(ReadBack(), EReadError);

  // Every byte of the items changed in turn: a stream error or items, nothing else.
  const std::string content = good.substr(kContentOffset);
  for (size_t at = 0; at < content.size(); ++at) {
    // In the high byte of a count, FF makes it negative and 7F makes it huge; 00 in a low byte can
    // shorten a list, so that what follows is read out of step.
    for (const char change : {'\xFF', '\x7F', '\x00'}) {
      std::string bytes = content;
      bytes[at] = change;
      // The memory stream holds the items without a file header, so ReadErrorItems is tested apart
      // from the signature check.
      auto s = TObjectStream::CreateMemory(bytes);
      TObjectCollection some;
      // An exception of another type leaves this block uncaught and fails the test.
      try {
        ReadErrorItems(*s, some);
      } catch (const EStreamError&) {
      }
    }
  }
}

}  // namespace
}  // namespace hqz::test
