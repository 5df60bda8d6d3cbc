#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "core/base/codepage.h"
#include "core/files/file_ops.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "project/document/document_names.h"
#include "project/document/document_test.h"

namespace hqz::test {
namespace {

// Matches part of an entry, so ".ReadPart" finds that stage in whichever module logged it, while
// ".ReadOldFormatPart" does not match it. Callers start the log just before the step they look at,
// so that stages of an earlier save or open do not count.
bool Logged(const std::string& stage) {
  const auto& entries = StageLog().Entries();
  return std::any_of(entries.begin(), entries.end(),
                     [&](const std::string& e) { return e.find(stage) != std::string::npos; });
}

// A module that enters Count parts of its own while it writes.
class TManyParts : public TStageStandIn {
 public:
  explicit TManyParts(int32_t count) : TStageStandIn("DM_DatZones"), count_(count) {}
  void WritePart(TObjectStream& stream, IProjectParts& parts) override {
    // The ids start at 1000, well above the document's own part ids, which end at 200. The base
    // method is not called, so the module adds just these directory entries.
    for (int32_t i = 0; i < count_; ++i) parts.WritePartPosition(stream, 1000 + i);
  }

 private:
  int32_t count_;
};

// $XDG_DATA_HOME set for as long as the object lives.
class TDataHome {
 public:
  explicit TDataHome(const std::string& folder) {
    // The old value is copied into a string before setenv, which may invalidate the pointer getenv
    // gave. had_ tells a variable that was unset from one set to an empty text, so that the
    // destructor removes the first and restores the second.
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old, had_ = true;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~TDataHome() {
    if (had_)
      ::setenv("XDG_DATA_HOME", old_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }

 private:
  std::string old_;
  bool had_ = false;
};

class TDocumentCases : public TDocumentTest {
 protected:
  void SaveWithParts(int32_t count) {
    TManyParts zones(count);
    modules.Zones = &zones;
    doc->SaveToFile();
    modules.Zones = nullptr;
    InstallStageStandIns(modules);
  }
};

TEST_F(TDocumentCases, TheEdgeCasesOfTheProjectFiles) {
  struct TCase {
    const char* name;
    std::function<void()> run;
  };
  const TCase cases[] = {
      {"a 4.00 file opens with version -4 and is read part by part",
       [&] {
         std::string bytes = ReadFileBytes(SavedEmptyProject("a.hxd"));
         // Bytes 12 to 23 hold the file's kind and version. The new text has 12 characters as
         // well, so the positions in the part directory stay right.
         bytes.replace(12, 12, "HQZ__DAT4.00");
         WriteFileBytes(dir.File("v4.hxd"), bytes);
         bool found = false;
         EXPECT_EQ(doc->OpenDataStream(dir.File("v4.hxd"), 0, found)->Version, -4);
         EXPECT_TRUE(found);
         // The log starts after OpenDataStream, so it holds the stages of OpenFile alone.
         StageLog().Start();
         doc->OpenFile(dir.File("v4.hxd"), true);
         EXPECT_FALSE(doc->Untitled);
         EXPECT_FALSE(doc->OldFormatLoaded);
         EXPECT_TRUE(Logged(".ReadPart"));
         EXPECT_FALSE(Logged(".ReadOldFormatPart"));
       }},
      {"a 3.00 file opens with version -5 through the old reader",
       [&] {
         std::string bytes = ReadFileBytes(SavedEmptyProject("b.hxd"));
         // Just the id changes; what follows is still laid out as a 4.70 file. The case shows
         // which reader the id selects, not that old data is understood.
         bytes.replace(12, 12, "HQZA-DAT3.00");
         WriteFileBytes(dir.File("v3.hxd"), bytes);
         bool found = false;
         EXPECT_EQ(doc->OpenDataStream(dir.File("v3.hxd"), -1, found)->Version, -5);
         StageLog().Start();
         doc->OpenFile(dir.File("v3.hxd"), true);
         EXPECT_FALSE(doc->Untitled);
         EXPECT_TRUE(doc->OldFormatLoaded);
         EXPECT_TRUE(Logged(".ReadOldFormatPart"));
       }},
      {"a part never written is not found",
       [&] {
         const std::string file = SavedEmptyProject("c.hxd");
         boxes.Clear();
         bool read = false;
         // No directory entry has the id 999, so the import must fail before it hands a stream to
         // the callback.
         EXPECT_FALSE(doc->ImportPartFromNamedFile(999, file, [&](TObjectStream&) { read = true; }));
         EXPECT_FALSE(read);
         EXPECT_EQ(boxes.LastText(),
                   "Wczytywanie danych. Uszkodzone dane w pliku '" + file + std::string("', część 999."_cp));
         // The name is remembered even though the import failed.
         EXPECT_EQ(doc->LastImportFileName, file);
       }},
      {"a file that names no trailer and ends after the rooms opens with the default settings",
       [&] {
         const std::string file = SavedEmptyProject("d.hxd");
         std::string bytes = ReadFileBytes(file);
         // The entries of the trailer's parts, the last five, made unused.
         const size_t trailerEntries = 12 + 12 + 2 + 4 + 1 + 5 * 16 + 1 + 25 * 8;
         // Checks the low byte of the id, so a changed order of the parts stops the case here
         // instead of clearing the wrong entries.
         ASSERT_EQ(bytes[trailerEntries], 120);
         bytes.replace(trailerEntries, 5 * 8, std::string(5 * 8, '\0'));
         bool found = false;
         const int64_t rooms = [&] {
           auto s = doc->OpenDataStream(file, 115, found);
           return s->GetPosition();
         }();
         WriteFileBytes(dir.File("short.hxd"), bytes.substr(0, static_cast<size_t>(rooms)));
         boxes.Clear();
         StageLog().Start();
         doc->OpenFile(dir.File("short.hxd"), true);
         EXPECT_FALSE(doc->Untitled);
         // No box is expected, since the directory names no trailer. A file that is cut at the
         // same place but still names those parts gets boxes.
         EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
         EXPECT_TRUE(Logged(".RestoreDefaults"));
       }},
      {"a missing template gives a new project named after the untitled counter",
       [&] {
         TDataHome home(dir.File("home"));
         CoreGlobals().CatalogueFolder = dir.File("catalogues") + "/";
         doc->UpdateTitle("");
         boxes.Clear();
         doc->NewFromDefault();
         // The number is 1 only while no earlier case of this table has taken an untitled number,
         // as they share the document.
         EXPECT_EQ(doc->GetFileName(), "bez nazwy1.hxd");
         EXPECT_TRUE(doc->Untitled);
         EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
       }},
      {"a read-only target changes nothing",
       [&] {
         const std::string file = SavedEmptyProject("e.hxd");
         const std::string old = ReadFileBytes(file);
         ::chmod(file.c_str(), 0444);
         boxes.Clear();
         doc->SaveToFile();
         EXPECT_FALSE(doc->Saved);
         // A refused save leaves the project its name.
         EXPECT_FALSE(doc->Untitled);
         EXPECT_EQ(ReadFileBytes(file), old);
         // Only the first 20 bytes are compared, and rfind with position 0 makes it a test of how
         // the text begins.
         EXPECT_EQ(boxes.LastText().rfind(FormatMessageId(kMsgFileNotWritable, {file}).substr(0, 20), 0), 0u);
         ::chmod(file.c_str(), 0644);
       }},
      {"save as deletes the new name's results and diagnostics",
       [&] {
         SavedEmptyProject("f.hxd");
         // These two stand under the new name before the save, so they cannot belong to the
         // project that takes the name.
         WriteFileBytes(dir.File("g.hxr"), "results");
         WriteFileBytes(dir.File("g.hxe"), "diagnostics");
         ui.SaveAsFiles = {dir.File("g.hxd")};
         StageLog().Start();
         doc->SaveAs();
         EXPECT_TRUE(doc->Saved);
         EXPECT_FALSE(std::filesystem::exists(dir.File("g.hxr")));
         EXPECT_FALSE(std::filesystem::exists(dir.File("g.hxe")));
         EXPECT_TRUE(std::filesystem::exists(dir.File("g.hxd")));
         EXPECT_TRUE(Logged(".DropResults"));
       }},
      {"a path of 70 characters is shortened to its last 58",
       [&] {
         // 1 + 50 + 1 + 14 + 4 = 70 characters. Without the first 12 there remain 58, and with the
         // three dots 61, which is the length compared at the end of the caption.
         const std::string path = "/" + std::string(50, 'k') + "/" + std::string(14, 'n') + ".hxd";
         ASSERT_EQ(path.size(), 70u);
         EXPECT_EQ(ShortenedProjectName(path), "..." + path.substr(12));
         doc->UpdateTitle(path);
         EXPECT_EQ(ui.Caption.substr(ui.Caption.size() - 61), "..." + path.substr(12));
         EXPECT_EQ(ui.Caption.rfind("Velto HQZ 4.7Pro [v ", 0), 0u);
       }},
      {"the fortieth entry is taken and the forty-first fails the save",
       [&] {
         const std::string file = SavedEmptyProject("h.hxd");
         // An empty project fills 30 of the 40 entries, so 10 more just fit and 11 are one too
         // many.
         SaveWithParts(10);
         EXPECT_TRUE(doc->Saved);
         const std::string forty = ReadFileBytes(file);
         boxes.Clear();
         SaveWithParts(11);
         EXPECT_FALSE(doc->Saved);
         EXPECT_NE(boxes.LastText().find("To many part positions to store"), std::string::npos);
         // The failed save must leave the file of the save before it, byte for byte.
         EXPECT_EQ(ReadFileBytes(file), forty);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An ASSERT that fails inside a case returns from its lambda only, so the loop goes on with
    // the next case.
    c.run();
  }
}

// The save question before the project is replaced, for each way of
// replacing it: Yes whose save is cancelled or fails asks again, so the
// project is replaced only once it is saved or the user gives it up.
TEST_F(TDocumentCases, TheSaveQuestionAsksAgainUntilTheProjectIsSavedOrGivenUp) {
  // How a save would end if the user answered Yes. Cancelled is an untitled project whose save
  // dialog gets no file name; the other two have a file that is writable or read-only.
  enum class TSave { Succeeds, Cancelled, Fails };
  struct TCase {
    const char* name;
    std::deque<int> answers;
    TSave save;
    size_t questions;
    int attempts;  // saves tried
    bool replaced;
  };
  const TCase cases[] = {
      {"yes, saved", {idYes}, TSave::Succeeds, 1, 1, true},
      {"yes, save as cancelled, then cancel", {idYes, idCancel}, TSave::Cancelled, 2, 1, false},
      {"yes, read-only file, then cancel", {idYes, idCancel}, TSave::Fails, 2, 1, false},
      {"no, savable", {idNo}, TSave::Succeeds, 1, 0, true},
      {"no, untitled", {idNo}, TSave::Cancelled, 1, 0, true},
      {"no, read-only file", {idNo}, TSave::Fails, 1, 0, true},
      {"cancel, savable", {idCancel}, TSave::Succeeds, 1, 0, false},
      {"cancel, untitled", {idCancel}, TSave::Cancelled, 1, 0, false},
      {"cancel, read-only file", {idCancel}, TSave::Fails, 1, 0, false},
      {"yes, save as cancelled, then no", {idYes, idNo}, TSave::Cancelled, 2, 1, true},
      {"yes twice on a read-only file, then cancel", {idYes, idYes, idCancel}, TSave::Fails, 3, 2, false},
  };
  TDataHome home(dir.File("home"));
  CoreGlobals().CatalogueFolder = dir.File("catalogues") + "/";
  const std::string other = SavedEmptyProject("other.hxd");
  const std::string current = dir.File("current.hxd");
  const std::string notWritable = FormatMessageId(kMsgFileNotWritable, {current}).substr(0, 20);
  // Each entry starts one way of replacing the project and returns whether it was replaced. With
  // 11 cases this makes 33 runs.
  const std::pair<const char*, std::function<bool()>> entries[] = {
      {"new", [&] { return doc->NewProject(); }},
      {"open", [&] { return ui.ChosenFiles = {other}, doc->OpenWithDialog(); }},
      {"recent file", [&] { return doc->QuerySave(other); }},
  };
  for (const auto& [entry, replace] : entries) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(entry) + ": " + c.name);
      doc->New();
      if (c.save != TSave::Cancelled) {
        // As if opened from the file, which a save replaces.
        doc->UpdateTitle(current);
        doc->Untitled = false;
        // The marker text shows later whether a save reached the file.
        WriteFileBytes(current, "stale");
        // The mode is put back at the end of the round, so that the next one can write the marker
        // again.
        if (c.save == TSave::Fails) ::chmod(current.c_str(), 0444);
      }
      const std::string before = doc->GetFileName();
      const bool untitled = doc->Untitled;
      // Reset after the preparation, so that the counts below belong to the replacement alone. The
      // document keeps its pointer, as the object is assigned and not exchanged.
      ui = TRecordingDocumentUi();
      ui.SaveAnswers = c.answers;
      // A question beyond the queued answers is cancelled, which ends the asking and shows up as a
      // wrong number of questions.
      ui.SaveAnswer = idCancel;
      boxes.Clear();
      EXPECT_EQ(replace(), c.replaced);
      EXPECT_EQ(ui.Questions.size(), c.questions);
      EXPECT_EQ(ui.WindowsClosed > 0, c.replaced);
      EXPECT_EQ(doc->GetFileName() != before, c.replaced);
      if (!c.replaced) {
        EXPECT_EQ(doc->Untitled, untitled);
      }
      // Save dialogs are counted apart, because opening another project records a dialog too.
      const auto saveDialogs =
          std::count_if(ui.Dialogs.begin(), ui.Dialogs.end(), [](const TDocumentFileDialog& d) { return d.Save; });
      const auto refusals = std::count_if(boxes.Calls.begin(), boxes.Calls.end(),
                                          [&](const auto& call) { return call.Text.rfind(notWritable, 0) == 0; });
      switch (c.save) {
        case TSave::Succeeds:
          EXPECT_EQ(ui.WriteNotices, c.attempts);
          EXPECT_EQ(ReadFileBytes(current) != "stale", c.attempts > 0);
          break;
        case TSave::Cancelled: EXPECT_EQ(saveDialogs, c.attempts); break;
        case TSave::Fails:
          // One refusal for each Yes: the case with two of them has three questions, two attempts
          // and two boxes.
          EXPECT_EQ(refusals, c.attempts);
          EXPECT_EQ(ReadFileBytes(current), "stale");
          ::chmod(current.c_str(), 0644);
          break;
      }
    }
  }
}

// A new project from the template clears the project once: the template
// then reads into the cleared modules, and without a template the new empty
// project starts from them. A template that cannot be read leaves the new
// empty project, which clears again whatever the read left.
TEST_F(TDocumentCases, ANewProjectFromTheTemplateClearsTheProjectOnce) {
  enum class TTemplate { Saved, Missing, Unreadable };
  struct TCase {
    const char* name;
    TTemplate form;
    int clearings;
  };
  const TCase cases[] = {
      {"the template read", TTemplate::Saved, 1},
      {"the template missing", TTemplate::Missing, 1},
      {"the template unreadable", TTemplate::Unreadable, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so that the template saved by the first is not found by the next.
    TTempDir folder("hqz_template");
    TDataHome home(folder.File("home"));
    CoreGlobals().CatalogueFolder = folder.File("catalogues") + "/";
    std::filesystem::create_directories(folder.File("catalogues"));
    const std::string templateFile = CoreGlobals().CatalogueFolder + LoadStr(750) + ".hxd";
    if (c.form == TTemplate::Saved) {
      doc->New();
      doc->UpdateTitle(templateFile);
      doc->SaveToFile();
      ASSERT_TRUE(doc->Saved);
    } else if (c.form == TTemplate::Unreadable) {
      WriteFileBytes(ToUtf8(templateFile), "not a project");
    }
    // The document is shared by the cases; with the counter back at 0 each of them expects the
    // number 1.
    doc->UntitledCounter = 0;
    doc->UpdateTitle("");
    doc->Untitled = true;
    ui = TRecordingDocumentUi();
    boxes.Clear();
    StageLog().Start();
    doc->NewFromDefault();
    const auto& entries = StageLog().Entries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "DM_DatBuilding.Clear"), c.clearings);
    // Results are dropped once even where the modules are cleared twice.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& e) { return e.ends_with(".DropResults"); }),
              1);
    EXPECT_EQ(ui.WindowsClosed, c.clearings);
    EXPECT_EQ(ui.AutoSaveStops, 1);
    EXPECT_EQ(ui.AutoSaveStarts, 1);
    EXPECT_EQ(doc->GetFileName(), "bez nazwy1.hxd");
    EXPECT_TRUE(doc->Untitled);
    EXPECT_TRUE(doc->Loaded);
    // An unreadable template is passed over without a box, just like a missing one.
    EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  }
}

// The template renewed keeps an untitled project's number; a project with a
// name gets the next untitled one.
TEST_F(TDocumentCases, TheTemplateRenewedKeepsTheUntitledNumber) {
  TTempDir folder("hqz_renew");
  TDataHome home(folder.File("home"));
  CoreGlobals().CatalogueFolder = folder.File("catalogues") + "/";
  doc->UntitledCounter = 0;
  // The folder holds no template, so this gives the first untitled project.
  doc->NewFromDefault();
  ASSERT_EQ(doc->GetFileName(), "bez nazwy1.hxd");
  doc->RenewFromDefault();
  EXPECT_EQ(doc->GetFileName(), "bez nazwy1.hxd");
  EXPECT_EQ(doc->UntitledCounter, 1);
  doc->UpdateTitle(folder.File("dom.hxd"));
  // The project now counts as named, so renewing takes a new number: the counter stands at 1 and
  // the next is 2.
  doc->Untitled = false;
  doc->RenewFromDefault();
  EXPECT_EQ(std::filesystem::path(doc->GetFileName()).filename(), "bez nazwy2.hxd");
}

}  // namespace
}  // namespace hqz::test
