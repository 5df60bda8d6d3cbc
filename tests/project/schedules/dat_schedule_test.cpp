// The project's schedules: the slot, parts 90 and 91 written and read back,
// the schedule that never pauses in every catalogue after a read, the older
// files without cooling schedules, the symbols of the data check from one
// counter, and the import from a project file without schedules.
#include "project/schedules/dat_schedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/base/codepage.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/stream/project_parts.h"
#include "core/text/string_table.h"
#include "project/document/project_document.h"
#include "project/stages/stage_stand_ins.h"
#include "records/fields/field_float.h"
#include "records/fields/field_pull_down.h"
#include "records/fields/field_string.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Enters the parts in order; finds none.
class TRecordingParts final : public IProjectParts {
 public:
  // The position is taken as the part is entered, before its bytes are written, so an entry holds
  // the offset at which the part begins.
  void WritePartPosition(TObjectStream& stream, int32_t part) override {
    Entries.push_back({part, stream.GetPosition()});
  }
  // With no part found, reading in these tests runs on from where the stream stands; no directory
  // moves it.
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
  std::vector<std::pair<int32_t, int64_t>> Entries;
};

// Answers no question and chooses no file.
class TQuietDocumentUi : public IProjectDocumentUi {
 public:
  int AskSaveCurrent(const std::string&) override { return idNo; }
  bool SelectFile(const TDocumentFileDialog&, std::string&) override { return false; }
  bool EditOptions(TFontObject&) override { return false; }
  void TableFontChanged() override {}
  void SetCaption(const std::string&) override {}
  void AddRecentFile(const std::string&) override {}
  void RemoveRecentFile(const std::string&) override {}
  void CloseAllWindows() override {}
  void BeforeProjectWrite() override {}
  void StopAutoSave() override {}
  void StartAutoSave() override {}
};

class TDatScheduleTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetCatalogGlobals();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    InitProjectFileKinds();
    CreateScheduleModules();
    InstallStageStandIns(ProjectModules());
    module = std::make_unique<TDM_DatSchedule>();
  }
  // The document goes first, while the module still sits in its slot. The module goes before
  // FreeScheduleModules, because its catalogues point at the type look-ups of DM_CatScheduleH and
  // DM_CatScheduleC.
  void TearDown() override {
    if (doc) doc->DataModuleDestroy();
    doc.reset();
    module.reset();
    FreeScheduleModules();
    ResetCatalogGlobals();
    TMessageTest::TearDown();
  }

  // Builds the document only for the tests that save or open a project file. The user interface is
  // set before DataModuleCreate, and the suspend counter is put to zero so that the test starts
  // with no check suspended.
  TDM_Dat& Document() {
    doc = std::make_unique<TDM_Dat>();
    doc->SetUi(&ui);
    doc->DataModuleCreate();
    doc->CheckSuspendCount = 0;
    return *doc;
  }

  // The catalogue takes ownership of the item. The raw pointer is taken before the move, which
  // empties the unique_ptr, and it is good only as long as the catalogue keeps the item.
  TCatScheduleItem* Add(TCat& cat, const std::string& symbol) {
    auto item = std::make_unique<TCatScheduleItem>();
    item->SetDisplaySymbol(symbol);
    TCatScheduleItem* added = item.get();
    cat.InsertItem(std::move(item));
    return added;
  }
  // Writes into a fresh memory stream, so the positions in parts count from the start of the
  // returned bytes.
  std::string Write(TRecordingParts& parts) {
    auto s = TObjectStream::CreateMemory();
    module->WritePart(*s, parts);
    return s->MemoryData();
  }
  // The version has to be on the stream before ReadPart runs, since it decides what is read: with
  // 0 both catalogues come from the bytes, with -1 the heating one alone.
  void Read(const std::string& bytes, int32_t version) {
    auto s = TObjectStream::CreateMemory(bytes);
    s->Version = version;
    TRecordingParts parts;
    module->ReadPart(*s, parts);
  }
  // Keeps the catalogue's own order, so the comparisons check the order of the items as well as
  // their presence.
  static std::vector<std::string> Symbols(TCat& cat) {
    std::vector<std::string> symbols;
    for (int32_t i = 0; i < cat.GetCount(); ++i) symbols.push_back(cat.GetItemAt(i)->GetDisplaySymbol());
    return symbols;
  }

  TTempDir dir{"dat_schedule"};
  // The document holds a pointer to this object, so it is declared before doc and outlives it.
  TQuietDocumentUi ui;
  std::unique_ptr<TDM_DatSchedule> module;
  std::unique_ptr<TDM_Dat> doc;
};

TEST_F(TDatScheduleTest, TakesTheSchedulesSlotAndGivesItBack) {
  EXPECT_EQ(ProjectModules().Schedules, module.get());
  EXPECT_EQ(DM_DatSchedule(), module.get());
  module.reset();
  ASSERT_NE(ProjectModules().Schedules, nullptr);
  EXPECT_EQ(ProjectModules().Schedules->StageName(), "DM_DatSchedule");
  EXPECT_EQ(DM_DatSchedule(), nullptr);
}

// Captions, hints and titles are compared in code page 1250, so the literals with Polish letters
// go through ToCp1250 first.
TEST_F(TDatScheduleTest, TheCataloguesAreSetUpAndTakeTheModulesEvents) {
  EXPECT_EQ(module->CatH().GetCaption(), ToCp1250("Harmonogramy ogrzewanie"));
  EXPECT_EQ(module->CatC().GetCaption(), ToCp1250("Harmonogramy chłodzenie"));
  EXPECT_EQ(module->CatH().GetHint(), ToCp1250("Katalog harmonogramów w sezonie grzewczym."));
  EXPECT_EQ(module->CatC().GetHint(), ToCp1250("Katalog harmonogramów w sezonie chłodniczym."));
  EXPECT_EQ(module->CatH().OpenTitle, ToCp1250("Otwórz harmonogramy"));
  EXPECT_EQ(module->CatC().StoreTitle, ToCp1250("Zachowaj harmonogramy"));
  EXPECT_EQ(module->CatH().Filter, "Wszystkie pliki (*.*)|*.*|Harmonogramy(*.harh)|*.harh");
  EXPECT_EQ(module->CatH().DefaultExt, "harh");
  EXPECT_EQ(module->CatC().Filter, "Wszystkie pliki (*.*)|*.*|Harmonogramy(*.harc)|*.harc");
  EXPECT_TRUE(module->CatH().AllowEmptySymbols);
  EXPECT_FALSE(module->CatC().AllowDuplicates);
  // The cast to the interface makes both sides the same pointer type; the address of a base can
  // differ from that of the whole object.
  EXPECT_EQ(module->CatH().GetItemsTypeLookUp(), static_cast<const ICatTypeLookUp*>(&DM_CatScheduleH()->LUp_Types()));
  EXPECT_EQ(module->CatC().GetItemsTypeLookUp(), static_cast<const ICatTypeLookUp*>(&DM_CatScheduleC()->LUp_Types()));
  std::unique_ptr<TCatItem> item;
  // Calls the event directly, as a catalogue in need of a new item would, to see that the module
  // makes a schedule item and presets the weekly type.
  module->CatC().OnGetNewItem(module->CatC(), item);
  ASSERT_NE(dynamic_cast<TCatScheduleItem*>(item.get()), nullptr);
  EXPECT_EQ(item->GetTyp(), kScheduleWeekly);
}

// The second call must find the default already there and add nothing, so each list still has one
// entry.
TEST_F(TDatScheduleTest, EveryCatalogueHoldsTheScheduleThatNeverPauses) {
  module->EnsureDefaultSchedules();
  module->EnsureDefaultSchedules();
  ASSERT_EQ(Symbols(module->CatH()), std::vector<std::string>{"BEZ PRZERW"});
  ASSERT_EQ(Symbols(module->CatC()), std::vector<std::string>{"BEZ PRZERW"});
  // The lower-case text finds the upper-case symbol: the search ignores case.
  TCatScheduleItem* heating = module->FindHeatingSchedule("bez przerw");
  ASSERT_NE(heating, nullptr);
  EXPECT_EQ(heating->GetDescription(), LoadStr(kStrScheduleNoBreakHeating));
  EXPECT_EQ(module->FindCoolingSchedule("BEZ PRZERW")->GetDescription(), LoadStr(kStrScheduleNoBreakCooling));
  EXPECT_EQ(heating->GetTyp(), kScheduleWeekly);
  EXPECT_EQ(heating->GetReductionTimeMax(), 0);
  EXPECT_DOUBLE_EQ(heating->GetAverValue(), 0);
  // An unknown symbol gives null, so callers have to test the result before using it.
  EXPECT_EQ(module->FindCoolingSchedule("NOC"), nullptr);
}

// The link would let a search in the heating catalogue go on into the cooling one. The look-up
// therefore detaches it first and does not put it back, as the last check shows.
TEST_F(TDatScheduleTest, ALookUpSearchesOnlyItsOwnCatalogue) {
  Add(module->CatC(), "CHLODZENIE");
  module->CatH().SetLinkedCat(&module->CatC());
  EXPECT_EQ(module->FindHeatingSchedule("CHLODZENIE"), nullptr);
  EXPECT_EQ(module->CatH().GetLinkedCat(), nullptr);
}

TEST_F(TDatScheduleTest, PartsNinetyAndNinetyOneReadBackToTheSameBytes) {
  // One reduced cell in the first row makes the longest reduction 1. That value is checked after
  // reading, to show that the cells travel with the symbol.
  Add(module->CatH(), "NOC")->Row(0)->Cell(3)->SetAsInteger(kScheduleModeReduced);
  Add(module->CatC(), "DZIEN");
  TRecordingParts parts;
  const std::string bytes = Write(parts);
  ASSERT_EQ(parts.Entries.size(), 2u);
  EXPECT_EQ(parts.Entries[0], (std::pair<int32_t, int64_t>{90, 0}));
  // Only the number of the second part is checked, as its position depends on how many bytes the
  // heating catalogue took.
  EXPECT_EQ(parts.Entries[1].first, 91);
  // Empties both catalogues, so whatever the next checks find must have come from the bytes.
  module->Clear();
  EXPECT_EQ(module->CatH().GetCount(), 0);
  Read(bytes, 0);
  // The default was not in the written bytes; reading adds it to both catalogues, and it stands
  // ahead of the schedule that was read.
  EXPECT_EQ(Symbols(module->CatH()), (std::vector<std::string>{"BEZ PRZERW", "NOC"}));
  EXPECT_EQ(Symbols(module->CatC()), (std::vector<std::string>{"BEZ PRZERW", "DZIEN"}));
  EXPECT_EQ(module->FindHeatingSchedule("NOC")->GetReductionTimeMax(), 1);
  // Without the two defaults the read catalogues write the bytes they were read from.
  for (TCat* cat : {&module->CatH(), &module->CatC()})
    cat->DeleteItemAt(cat->IndexOf(cat->FindByDisplaySymbol("BEZ PRZERW"))).reset();
  TRecordingParts again;
  // Comparing inside EXPECT_TRUE keeps the binary bytes out of a failure message.
  EXPECT_TRUE(Write(again) == bytes);
}

TEST_F(TDatScheduleTest, AnOlderFileHasOnlyTheHeatingSchedules) {
  Add(module->CatH(), "NOC");
  TRecordingParts parts;
  auto s = TObjectStream::CreateMemory();
  // Stores the heating catalogue alone, which is all that such a file holds. Read as version 0,
  // the stream would end where the cooling catalogue is expected.
  module->CatH().StoreToStream(*s);
  module->Clear();
  Read(s->MemoryData(), -1);
  EXPECT_EQ(Symbols(module->CatH()), (std::vector<std::string>{"BEZ PRZERW", "NOC"}));
  // The cooling catalogue gets its default even though nothing was read for it.
  EXPECT_EQ(Symbols(module->CatC()), std::vector<std::string>{"BEZ PRZERW"});
}

TEST_F(TDatScheduleTest, ADeletedDefaultIsSavedWithoutAndMadeAgainOnReading) {
  module->EnsureDefaultSchedules();
  module->CatH().Clear();
  TRecordingParts parts;
  const std::string bytes = Write(parts);
  auto s = TObjectStream::CreateMemory(bytes);
  // A plain catalogue reads the start of the bytes, where part 90 lies. It adds no default of its
  // own, so a count of zero proves that writing did not bring the deleted one back.
  TCat written;
  written.LoadFromStream(*s);
  EXPECT_EQ(written.GetCount(), 0);
  module->Clear();
  Read(bytes, 0);
  EXPECT_EQ(Symbols(module->CatH()), std::vector<std::string>{"BEZ PRZERW"});
}

// The same rule through a real file: the document writes and reads by way of the project's slots,
// so the module in the slot is the one that is filled.
TEST_F(TDatScheduleTest, AProjectSavedWithoutTheDefaultGetsItBackWhenOpened) {
  TDM_Dat& document = Document();
  module->EnsureDefaultSchedules();
  module->CatH().Clear();
  Add(module->CatH(), "NOC");
  document.UpdateTitle(dir.File("saved.hxd"));
  document.SaveToFile();
  // Without this the schedules still in memory could pass for those read from the file.
  module->Clear();
  document.OpenFile(dir.File("saved.hxd"), false);
  EXPECT_EQ(Symbols(module->CatH()), (std::vector<std::string>{"BEZ PRZERW", "NOC"}));
  EXPECT_EQ(Symbols(module->CatC()), std::vector<std::string>{"BEZ PRZERW"});
}

// The two unnamed heating schedules get 0 and 1, and the cooling one goes on with 2 instead of
// starting at 0 again. NOC keeps its symbol.
TEST_F(TDatScheduleTest, TheDataCheckNumbersUnnamedSchedulesFromOneCounter) {
  Add(module->CatH(), "");
  Add(module->CatH(), "");
  Add(module->CatC(), "");
  Add(module->CatC(), "NOC");
  TErrorsWriter writer;
  bool ok = false;
  // CheckWith makes the writer the current one for the length of the call; the answer of
  // CheckData1 comes out through the captured ok.
  writer.CheckWith(
      true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = module->CheckData1(); }, nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Symbols(module->CatH()), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(Symbols(module->CatC()), (std::vector<std::string>{"2", "NOC"}));
}

TEST_F(TDatScheduleTest, TheDataCheckFailsOnAWrongValue) {
  TCatScheduleItem* item = Add(module->CatC(), "NOC");
  // The typed text and the number are set together, so the two agree without a recalculation.
  item->D_ForOffValue = "12";  // above 10
  item->D_OffValue = 12;
  TErrorsWriter writer;
  // Starts as true, so that false can only come from the check.
  bool ok = true;
  writer.CheckWith(
      true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = module->CheckData1(); }, nullptr);
  EXPECT_FALSE(ok);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kScheduleErrorSource);
}

TEST_F(TDatScheduleTest, AnImportFromAFileWithoutSchedulesNamesTheCatalogue) {
  TDM_Dat& document = Document();
  module->EnsureDefaultSchedules();
  module->CatH().Clear();
  module->CatC().Clear();
  document.UpdateTitle(dir.File("empty.hxd"));
  document.SaveToFile();
  for (const bool heating : {true, false}) {
    // Emptied in each round, so that one call means one message for this catalogue.
    boxes.Clear();
    TCat& target = heating ? module->CatH() : module->CatC();
    std::string fileName = dir.File("empty.hxd");
    TCustomCat* temp = nullptr;
    bool asked = false;
    // Sets the flag and accepts the import in one expression. The flag has to stay false, because
    // with nothing to import there is nothing to choose from.
    module->ConfirmImportSelection = [&](TCat&) { return asked = true; };
    module->ImportSchedules(target, heating, fileName, temp);
    EXPECT_FALSE(asked);
    EXPECT_EQ(temp, nullptr);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_NE(boxes.Calls[0].Text.find(target.GetCaption()), std::string::npos) << heating;
    EXPECT_NE(boxes.Calls[0].Text.find("empty.hxd"), std::string::npos);
  }
}

TEST_F(TDatScheduleTest, AnImportTakesTheChosenSchedules) {
  TDM_Dat& document = Document();
  Add(module->CatH(), "NOC");
  Add(module->CatH(), "WEEKEND");
  document.UpdateTitle(dir.File("two.hxd"));
  document.SaveToFile();
  std::string fileName = dir.File("two.hxd");
  TCustomCat* temp = nullptr;
  // Plays the user's part: it marks one of the two schedules and accepts. NOC stays unmarked and
  // must not be taken.
  module->ConfirmImportSelection = [](TCat& import) {
    EXPECT_EQ(import.GetCaption(), ToCp1250("Harmonogramy ogrzewanie"));
    import.FindByDisplaySymbol("WEEKEND")->SetSelected(true);
    return true;
  };
  module->ImportSchedules(module->CatH(), true, fileName, temp);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(Symbols(static_cast<TCat&>(*temp)), std::vector<std::string>{"WEEKEND"});
  // The catalogue the file was read into is left empty after the import.
  EXPECT_EQ(module->CatForImportScheduleH().GetCount(), 0);
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

TEST_F(TDatScheduleTest, TheSchedulesWindowEditsBothCataloguesInOneListInThePanel) {
  TRecordingCatWindows windows;
  windows.PanelInContainer = true;
  Add(module->CatH(), "NOC");
  // Stands for a panel; only its address is passed on and compared.
  int panel = 0;
  module->EditSchedulesInPanel("NOC", &panel, nullptr);
  EXPECT_TRUE(module->CatH().ViewEx);
  EXPECT_TRUE(module->CatC().ViewEx);
  // The link is what shows the cooling schedules in the heating list, so a single window run
  // serves both catalogues.
  EXPECT_EQ(module->CatH().GetLinkedCat(), &module->CatC());
  ASSERT_EQ(windows.Runs.size(), 1u);
  EXPECT_EQ(windows.Runs[0].Cat, &module->CatH());
  EXPECT_EQ(windows.Runs[0].Symbol, "NOC");
  EXPECT_EQ(windows.Runs[0].Panel, &panel);
}

TEST_F(TDatScheduleTest, AnErrorItemOfACoolingScheduleKeepsBothListsLinked) {
  TRecordingCatWindows windows;
  windows.PanelInContainer = true;
  Add(module->CatC(), "LATO");
  TErrorItem error;
  // The field belongs to the cooling module, which marks the error as one of a cooling schedule.
  error.FieldId = static_cast<int32_t>(DM_CatScheduleC()->PF_LowValue().GetId());
  int panel = 0;
  module->EditSchedulesInPanel("LATO", &panel, &error);
  EXPECT_EQ(module->CatH().GetLinkedCat(), &module->CatC());
  EXPECT_EQ(windows.Runs.size(), 1u);
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// The edit dialog of one kind of schedules on the typed symbol, with the
// cooling list detached from the heating one: the symbol the dialog chose,
// the typed one when it chose none.
TEST_F(TDatScheduleTest, EditingSchedulesAnswersTheSymbolChosenLast) {
  // An answer counts only with the OK result and a symbol that is not blank. So NOC with cancel
  // and two spaces with OK both give back the typed DZIEN.
  const struct {
    bool Heating;
    int32_t ModalResult;
    const char* Answer;
    const char* Expected;
  } cases[] = {
      {true, kCatWindowOk, "NOC", "NOC"},
      {false, kCatWindowOk, "LATO", "LATO"},
      {true, kCatWindowCancel, "NOC", "DZIEN"},
      {true, kCatWindowOk, "  ", "DZIEN"},
      {false, kCatWindowCancel, kCatDialogCancelled, "DZIEN"},
  };
  for (const auto& c : cases) {
    TRecordingCatWindows windows;
    windows.Answer = {c.ModalResult, c.Answer};
    // Starts as a non-null pointer, so the null expected below proves both that the window ran and
    // that the link was gone by then.
    const TCustomCat* linked = &module->CatC();
    // Looks at the link while the window is open, which is when it matters; a check after the call
    // could not tell.
    windows.OnRun = [&](const TCatWindowRequest&) { linked = module->CatH().GetLinkedCat(); };
    // Set again in each round, because editing takes the link away.
    module->CatH().SetLinkedCat(&module->CatC());
    EXPECT_EQ(module->EditSchedules(c.Heating, "DZIEN"), c.Expected) << c.Answer;
    ASSERT_EQ(windows.Runs.size(), 1u) << c.Answer;
    EXPECT_EQ(windows.Runs[0].Cat, c.Heating ? &module->CatH() : &module->CatC()) << c.Answer;
    EXPECT_EQ(windows.Runs[0].Symbol, "DZIEN") << c.Answer;
    EXPECT_EQ(linked, nullptr) << c.Answer;
  }
}

// A schedule field's pull-down button and help key edit the schedules of
// its kind on the field's text; the chosen symbol goes to the field, the
// same symbol leaves it; without the module nothing opens.
TEST_F(TDatScheduleTest, AScheduleFieldsButtonsPickASymbolOfItsKind) {
  TDataStringField field;
  SetScheduleFieldButtons(field, false);
  // Sends the same request through the help key or the pull-down button and puts the text handed
  // to the field into set.
  const auto ask = [&field](bool help, const std::string& text, std::string& set) {
    TFieldPullDownRequest request;
    request.Text = text;
    request.OnSetText = [&set](TStreamableObject*, const std::string& newText, const std::string&) { set = newText; };
    return help ? ShowHelp(field, request) : PullDown(field, request);
  };
  TRecordingCatWindows windows;
  windows.Answer = {kCatWindowOk, "LATO"};
  for (const bool help : {false, true}) {
    // The dash is no symbol used here, so it tells a field that was left alone from one that was
    // set.
    std::string set = "-";
    EXPECT_TRUE(ask(help, "ZIMA", set));
    EXPECT_EQ(set, "LATO") << help;
    set = "-";
    // The request counts as handled even when the symbol stays the same and the field is not
    // written.
    EXPECT_TRUE(ask(help, "LATO", set));
    EXPECT_EQ(set, "-") << help;
  }
  // Two ways of asking with two texts each make four windows, so the dialog opens also when the
  // symbol ends up unchanged.
  ASSERT_EQ(windows.Runs.size(), 4u);
  for (const TCatWindowRequest& run : windows.Runs) EXPECT_EQ(run.Cat, &module->CatC());
  // From here DM_DatSchedule() is null, and the field, which outlives the module, must neither
  // open a window nor change its text.
  module.reset();
  std::string set = "-";
  ask(false, "ZIMA", set);
  EXPECT_EQ(set, "-");
  EXPECT_EQ(windows.Runs.size(), 4u);
}

}  // namespace
}  // namespace hqz::test
