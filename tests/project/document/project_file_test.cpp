/*
 * Checks the bytes of saved projects and what the document does when writing or reading them
 * fails. Most tests save an empty project through the fixture, take its bytes, change or cut them,
 * and open or import the result. Others put modules that throw into the fixture's slots, and these
 * must be in place before the save when the fault is to be in the file. The outcome is read from
 * the document's flags, the recorded boxes and the files left in the folder.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/checks/diagnostics_file.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "project/document/document_names.h"
#include "project/document/document_test.h"
#include "records/binding/field.h"
#include "shell/system_module.h"

namespace hqz::test {
namespace {

// 12 + 12 + 2 + 4 + 1 + 80 = 111 bytes: two texts, a word, an integer, the compression byte and
// five ids of 16 bytes.
constexpr size_t kHeaderSize = 12 + 12 + 2 + 4 + 1 + 5 * 16;
// One count byte and 40 entries of 8 bytes follow the header, so the first part can start at 111 +
// 1 + 320 = 432.
constexpr size_t kDirectoryEnd = kHeaderSize + 1 + 40 * 8;

// Copies the bytes because an offset such as 26 is not aligned for an int32_t. There is no bounds
// check: the caller must make sure that four bytes follow the offset.
int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

// Gives each of the 40 entries as id and position, the unused ones included, without looking at
// the count byte. Entry i has its id at 112 + 8 * i and its position four bytes later; entry 24 is
// at 304 and 308. The bytes must reach at least to kDirectoryEnd.
std::vector<std::pair<int32_t, int32_t>> Directory(const std::string& bytes) {
  std::vector<std::pair<int32_t, int32_t>> entries;
  for (size_t i = 0; i < 40; ++i)
    entries.emplace_back(IntAt(bytes, kHeaderSize + 1 + 8 * i), IntAt(bytes, kHeaderSize + 5 + 8 * i));
  return entries;
}

using TProjectFile = TDocumentTest;

TEST_F(TProjectFile, AnEmptyProjectHasTheHeaderAndTheWholeDirectory) {
  const std::string bytes = ReadFileBytes(SavedEmptyProject("leer.hxd"));
  ASSERT_GT(bytes.size(), kDirectoryEnd);
  EXPECT_EQ(bytes.substr(0, 12), "QKFILEVERINF");
  EXPECT_EQ(bytes.substr(12, 12), "HQZ__DAT4.70");
  EXPECT_EQ(bytes[24], 2);  // header version 2 (a word)
  EXPECT_EQ(bytes[25], 0);
  // The length of the id block, 5 * 16.
  EXPECT_EQ(IntAt(bytes, 26), 80);
  EXPECT_EQ(bytes[30], 0);  // not compressed
  // The fifth id: ">=2000" in 15 characters and the closing zero of its field.
  EXPECT_EQ(bytes.substr(kHeaderSize - 16, 16), std::string(">=2000         ") + '\0');
  // The count is the directory's capacity, not the 30 entries in use.
  EXPECT_EQ(static_cast<uint8_t>(bytes[kHeaderSize]), 40);
  // The ids in the order the parts are written, which is not the order of their numbers.
  const std::vector<int32_t> ids = {0,  170, 180, 190, 200, 10, 20,  30,  31,  90,  91,  40,  41,  42,  80,
                                    82, 84,  12,  14,  50,  60, 70,  100, 110, 115, 120, 130, 140, 150, 160};
  const auto entries = Directory(bytes);
  int32_t previous = static_cast<int32_t>(kDirectoryEnd);
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(entries[i].first, ids[i]) << i;
    // Equal positions are allowed, since a part that writes nothing starts where the next one
    // does.
    EXPECT_GE(entries[i].second, previous) << i;
    EXPECT_LE(entries[i].second, static_cast<int32_t>(bytes.size())) << i;
    previous = entries[i].second;
  }
  for (size_t i = ids.size(); i < 40; ++i) EXPECT_EQ(entries[i], std::make_pair(0, 0)) << i;
}

TEST_F(TProjectFile, AFifthIdOfSixteenBlanksReadsAsWell) {
  std::string bytes = ReadFileBytes(SavedEmptyProject("p.hxd"));
  // The last byte of the header is the closing zero of the fifth id; with a blank there the field
  // has no end mark.
  bytes[kHeaderSize - 1] = ' ';
  WriteFileBytes(dir.File("p16.hxd"), bytes);
  doc->OpenFile(dir.File("p16.hxd"), true);
  EXPECT_FALSE(doc->Untitled);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

TEST_F(TProjectFile, WritersOfOneProjectNeverShareATemporaryName) {
  const std::string project = SavedEmptyProject("p.hxd");
  TCalcErrorsWriter diagnostics;
  // The diagnostics stay open during the save and the writing of the results, so that three
  // writers work on one project name.
  diagnostics.Open(ProjectNameWithExt(project, ".hxe"));
  ASSERT_TRUE(diagnostics.IsOpen());
  const std::string diagnosticsTemp = diagnostics.TempName();
  doc->SaveToFile();
  EXPECT_TRUE(doc->Saved);
  EXPECT_TRUE(doc->WriteResultsFile());
  // Had one of the other writers used the same temporary name, this file would have been replaced
  // or moved away by now.
  EXPECT_TRUE(std::filesystem::exists(diagnosticsTemp));
  EXPECT_TRUE(diagnostics.Close(false));
  EXPECT_TRUE(std::filesystem::exists(ProjectNameWithExt(project, ".hxe")));
  // The results file has its kind at the same place as the project, bytes 12 to 23.
  EXPECT_EQ(ReadFileBytes(ProjectNameWithExt(project, ".hxr")).substr(12, 12), "HQZ__RES4.70");
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

TEST_F(TProjectFile, ABackupThatCannotBeMadeFailsTheSaveFirst) {
  CreateSystemModule().PF_BackUpData().SetAsBoolean(true);
  struct TFree {
    // Frees the module on each way out of the test, also when an ASSERT returns early, so that the
    // backup option does not reach other tests.
    ~TFree() { FreeSystemModule(); }
  } freeSystem;
  const std::string project = SavedEmptyProject("p.hxd");
  const std::string old = ReadFileBytes(project);
  WriteFileBytes(BackupFileName(project), "old backup");
  ::chmod(BackupFileName(project).c_str(), 0444);
  boxes.Clear();
  // The backup has to be made before the project is touched, and the read-only backup file
  // prevents it.
  doc->SaveToFile();
  EXPECT_FALSE(doc->Saved);
  EXPECT_EQ(ReadFileBytes(project), old);
  EXPECT_EQ(ReadFileBytes(BackupFileName(project)), "old backup");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find(BackupFileName(project)), std::string::npos);
  // Exactly these two names: the failed save leaves no temporary file behind.
  EXPECT_EQ(FolderEntries(dir.Path()), (std::set<std::string>{"p.hxd", "p.~hxd"}));
}

TEST_F(TProjectFile, QuerySaveAsksEveryTimeAndCancelKeepsTheProject) {
  const std::string other = SavedEmptyProject("other.hxd");
  doc->New();
  // The project is unmodified, and the question comes all the same.
  ASSERT_FALSE(doc->Modified);
  ui.SaveAnswer = idCancel;
  EXPECT_FALSE(doc->QuerySave(other));
  EXPECT_EQ(ui.Questions.size(), 1u);
  EXPECT_TRUE(doc->Untitled);
  ui.SaveAnswer = idNo;
  EXPECT_TRUE(doc->QuerySave(other));
  EXPECT_EQ(ui.Questions.size(), 2u);
  // With No the other project is opened at once, so QuerySave both asks and replaces.
  EXPECT_FALSE(doc->Untitled);
  EXPECT_EQ(doc->GetFileName(), other);
}

// The reason a module's failure gives, in code page 1250 as the program's
// exceptions carry it.
const std::string kPolishReason = "Błąd zapisu pliku 'p.hxd'."_cp;

// The zones module, failing with the Polish reason at the stages named.
class TFailingZones : public TStageStandIn {
 public:
  TFailingZones() : TStageStandIn("DM_DatBuildingZone") {}
  void WritePart(TObjectStream& stream, IProjectParts& parts) override {
    if (FailWrite) throw EWriteError(kPolishReason);
    // Goes in front of the part's own data, where ReadPart with the same flag takes it for an
    // object's class id. The flag must therefore be set for the save as well as for the open.
    if (UnknownObject) stream.WriteCardinal(65000);
    TStageStandIn::WritePart(stream, parts);
  }
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override {
    if (FailResults) throw EWriteError(kPolishReason);
    TStageStandIn::WriteResults(stream, parts);
  }
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override {
    if (FailRead) throw EReadError(kPolishReason);
    if (UnknownObject) stream.Get();
    TStageStandIn::ReadPart(stream, parts);
  }
  bool FailWrite = false, FailResults = false, FailRead = false;
  // The part holds an object of a class id that no class is registered under.
  bool UnknownObject = false;
};

// A project catalogue module whose part cannot be read.
class TBrokenCatalogue : public TProjectCatalogueStandIn {
 public:
  TBrokenCatalogue() : TProjectCatalogueStandIn("DM_CatMat", true) {}
  void ReadProjectCatalogue(TObjectStream& stream) override {
    // Throws only while data is left, so a stream at its end passes quietly.
    if (stream.GetPosition() < stream.GetSize()) throw EReadError(kPolishReason);
  }
  // These four bytes give the reader something to find, without which ReadProjectCatalogue would
  // not fail.
  void WriteProjectCatalogue(TObjectStream& stream) override { stream.WriteInteger(7); }
};

class TProjectFileBoxes : public TDocumentTest {
 protected:
  void TearDown() override {
    modules.Zones = nullptr;
    modules.CatMaterials = &materials;
    InstallStageStandIns(modules);
    TDocumentTest::TearDown();
  }
  TFailingZones zones;
  TBrokenCatalogue catalogue;
};

TEST_F(TProjectFileBoxes, EveryBoxPassesTheReasonOnInCodePage1250) {
  modules.Zones = &zones;
  // Saved while no failure is switched on. The open and the import below need this file, so the
  // failed save in the first case must leave it whole.
  const std::string project = SavedEmptyProject("p.hxd");
  struct TCase {
    const char* name;
    std::function<void()> run;
    // What the document was doing, followed by the module's reason unchanged.
    std::string text;
  };
  const TCase cases[] = {
      {"the save",
       [&] {
         zones.FailWrite = true;
         doc->SaveToFile();
       },
       std::string("Zachowywanie danych. ") + kPolishReason},
      {"the results",
       [&] {
         zones.FailResults = true;
         doc->WriteResultsFile();
       },
       std::string("Zachowywanie wyników obliczeń. "_cp) + kPolishReason},
      {"the open",
       [&] {
         zones.FailRead = true;
         doc->OpenFile(project, true);
       },
       std::string("Wczytywanie danych. ") + kPolishReason},
      {"the import",
       [&] { doc->ImportPartFromNamedFile(50, project, [](TObjectStream&) { throw EReadError(kPolishReason); }); },
       std::string("Wczytywanie danych. ") + kPolishReason},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A failure left on from the case before would strike in the wrong stage.
    zones.FailWrite = zones.FailResults = zones.FailRead = false;
    boxes.Clear();
    c.run();
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.LastText(), c.text);
    // "Błą" in code page 1250.
    EXPECT_NE(boxes.LastText().find("B\xB3\xB9"), std::string::npos);
  }
}

TEST_F(TProjectFileBoxes, AnUnreadableCatalogueOpensTheProjectAndNamesThePart) {
  modules.CatMaterials = &catalogue;
  const std::string project = SavedEmptyProject("p.hxd");
  boxes.Clear();
  doc->OpenFile(project, true);
  // A failing catalogue does not refuse the project, unlike a failing zones part, after which the
  // project is untitled.
  EXPECT_FALSE(doc->Untitled);
  EXPECT_TRUE(doc->Loaded);
  ASSERT_FALSE(boxes.Calls.empty());
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgPartNotRead, {130, project, kPolishReason}));
  EXPECT_NE(boxes.LastText().find("B\xB3\xB9"), std::string::npos);
}

TEST_F(TProjectFileBoxes, ARefusedFileIsToldAsDamagedDataOfTheFileAndPart) {
  // Set before the save, so that the unknown class id gets into the file.
  zones.UnknownObject = true;
  modules.Zones = &zones;
  const std::string project = SavedEmptyProject("p.hxd");
  boxes.Clear();
  doc->OpenFile(project, true);
  EXPECT_TRUE(doc->Untitled);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(),
            "Wczytywanie danych. Uszkodzone dane w pliku '" + project + std::string("', część 50."_cp));

  // A directory that lost the rooms' entry.
  std::string bytes = ReadFileBytes(project);
  const auto entries = Directory(bytes);
  const auto rooms = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.first == 115; });
  // Stops here if the entry is missing, since the next line works out its offset from the
  // iterator.
  ASSERT_NE(rooms, entries.end());
  // Clears id and position together, which makes the entry look like an unused one; the rooms'
  // data itself stays in the file.
  bytes.replace(kHeaderSize + 1 + 8 * static_cast<size_t>(rooms - entries.begin()), 8, std::string(8, '\0'));
  const std::string lost = dir.File("lost.hxd");
  WriteFileBytes(lost, bytes);
  boxes.Clear();
  bool read = false;
  EXPECT_FALSE(doc->ImportPartFromNamedFile(115, lost, [&](TObjectStream&) { read = true; }));
  EXPECT_FALSE(read);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "Wczytywanie danych. Uszkodzone dane w pliku '" + lost + std::string("', część 115."_cp));
}

using TTrailerCuts = TDocumentTest;

TEST_F(TTrailerCuts, AProjectCutAnywhereInItsTrailerOpensAndTellsWhatWasNotRead) {
  const std::string project = SavedEmptyProject("p.hxd");
  const std::string bytes = ReadFileBytes(project);
  const auto entries = Directory(bytes);
  // Finds a part's position by its id. A missing part is reported as a failure and gives 0, as a
  // lambda with a result cannot use ASSERT.
  auto at = [&](int32_t part) {
    for (const auto& [id, position] : entries)
      if (id == part) return static_cast<size_t>(position);
    ADD_FAILURE() << "no part " << part;
    return size_t{0};
  };
  // The settings trailer follows the rooms, which write nothing of their own here.
  const size_t trailer = at(115), catalogues = at(130);
  ASSERT_LT(trailer, catalogues);
  // The radiator catalogue, an empty look-up group, is the last 16 bytes.
  ASSERT_EQ(bytes.size() - at(160), 16u);
  boxes.Clear();
  // The uncut project opens without a box, so the boxes below come from the cuts.
  doc->OpenFile(project, true);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();

  // A file that ends after its rooms, in full.
  const std::string cut = dir.File("cut.hxd");
  WriteFileBytes(cut, bytes.substr(0, trailer));
  boxes.Clear();
  doc->OpenFile(cut, true);
  const std::string ended = "Nieoczekiwany koniec danych w pliku '" + cut + "'.";
  // One box for the settings and one for the catalogues together, in this order.
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(boxes.Calls[0].Text, FormatMessageId(kMsgSettingsNotRead, {cut, ended}));
  EXPECT_EQ(boxes.Calls[1].Text, FormatMessageId(kMsgPartNotRead, {130, cut, ended}));
  EXPECT_EQ(boxes.Calls[0].Text.rfind("Ustawienia pliku danych '!B" + cut + "!b' nie mog\xB3y", 0), 0u);

  // Every cut, the boxes' texts around their reason.
  auto around = [](const std::string& text) {
    const size_t open = text.find(" ("), close = text.rfind(").");
    return text.substr(0, open + 2) + "..." + text.substr(close);
  };
  const std::string settingsBox = around(FormatMessageId(kMsgSettingsNotRead, {cut, "?"}));
  const std::string cataloguesBox = around(FormatMessageId(kMsgPartNotRead, {130, cut, "?"}));
  // From a file that ends right after the rooms up to one that lacks only its last byte.
  for (size_t size = trailer; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    WriteFileBytes(cut, bytes.substr(0, size));
    boxes.Clear();
    doc->OpenFile(cut, true);
    EXPECT_FALSE(doc->Untitled);
    std::vector<std::string> told;
    for (const auto& call : boxes.Calls) told.push_back(around(call.Text));
    // From this size on the settings are there in full, and only the catalogues are told. The box
    // names part 130 even when the cut falls in a later catalogue, such as the last 16 bytes,
    // which are part 160.
    if (size < catalogues)
      EXPECT_EQ(told, (std::vector<std::string>{settingsBox, cataloguesBox}));
    else
      EXPECT_EQ(told, std::vector<std::string>{cataloguesBox});
  }
}

}  // namespace
}  // namespace hqz::test
