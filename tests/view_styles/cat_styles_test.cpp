// The style catalogue module: the file of a view, saving and applying
// formats, and the checks of the edit dialog.
#include "view_styles/cat_styles.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalog/base/catalogue_paths.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/testing/recording_cat_windows.h"
#include "core/base/codepage.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/records_classes.h"
#include "support/message_test.h"
#include "support/test_dir.h"
#include "view_styles/style_items.h"
#include "view_styles/view_styles_startup.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;
using TNode = TCustomObjectViewVisibilityFormat;

// The catalogue window: remembers what it was shown and answers Answer.
class TFakeCatDialog : public TRecordingCatWindows {
 public:
  // Answer here hides the base class's member of the same name: tests set this plain string, and
  // each run turns it into the window result the base class holds.
  TFakeCatDialog() {
    OnRun = [this](const TCatWindowRequest& request) {
      ++Opened;
      Preset = request.Symbol;
      Caption = request.Cat->Caption;
      ListCaption = request.ListCaption;
      Symbols.clear();
      // The symbols are copied during the run because the module empties its catalogue afterwards.
      // They describe the last opening only.
      for (int32_t i = 0; i < request.Cat->GetCount(); ++i) Symbols.push_back(request.Cat->GetItemAt(i)->GetSymbol());
      // Any text other than the cancel mark counts as OK, even a symbol that no item has, which
      // lets a test choose an unknown format.
      TRecordingCatWindows::Answer = {Answer == kCatDialogCancelled ? kCatWindowCancel : kCatWindowOk, Answer};
    };
  }
  std::string Answer = kCatDialogCancelled;
  int Opened = 0;
  std::string Preset, Caption, ListCaption;
  std::vector<std::string> Symbols;
};

// The edit dialog: notes the proposed symbol, may type another, answers Accept.
class TFakeEditDialog : public IStyleItemEditDialog {
 public:
  // Stands in for the user. It reads and types through the module's record fields, so it also
  // shows whether the record is linked to the item being edited. It does not call CheckEditedItem,
  // so a repeated symbol gets no refusal here.
  bool EditStyleItem(TDM_CatStyles& module, TCatViewFormatStyleItem& item) override {
    Proposed.push_back(module.PF_Symbol().GetText());
    Description = module.PF_Description().GetText();
    Linked = module.R_CatViewFormatStyleItem().LinkedObject() == &item;
    // An empty Typed leaves the proposed symbol as it is.
    if (!Typed.empty()) module.PF_Symbol().SetText(Typed);
    return Accept;
  }
  bool Accept = true;
  std::string Typed, Description;
  bool Linked = false;
  // Grows with every call, so its size tells how often the dialog was opened; Description and
  // Linked keep only the last call.
  std::vector<std::string> Proposed;
};

// A table component with a caption in markup.
class TCaptionedTable : public TComponent {
  HQZ_CLASS(TCaptionedTable)
 public:
  // Publishes the caption as a property, since the module knows the table only as a TComponent.
  static void Publish(TPropertyTable& t) { t.String("Caption", &TCaptionedTable::GetCaption); }
  std::string GetCaption() const { return "!BPomieszczenia!b"; }
};
HQZ_DEFINE_CLASS(TCaptionedTable, TComponent)

// A view: a form owned by the main window, a table on it whose node is the
// root, and two field nodes below.
struct TView {
  // The owner chain F_Main, form, table is what StyleFileName joins with "_" to name the file.
  TView(const std::string& formName, const std::string& tableName) {
    main.SetName("F_Main");
    form = main.CreateComponent<TComponent>(formName);
    table = form->CreateComponent<TCaptionedTable>(tableName);
    root = std::make_unique<TNode>(table);
    a = std::make_unique<TNode>(form->CreateComponent<TComponent>("PF_A"));
    b = std::make_unique<TNode>(form->CreateComponent<TComponent>("PF_B"));
    // The root gets plain pointers; the nodes stay owned by this struct, so a test can remove one
    // by resetting its pointer.
    root->AddChild(a.get());
    root->AddChild(b.get());
  }
  // Declared first and so destroyed last: the nodes go before the components they refer to, and
  // the children before their root.
  TComponent main;
  TComponent* form;
  TComponent* table;
  std::unique_ptr<TNode> root, a, b;
};

class CatStylesTest : public test::TMessageTest {
 protected:
  // The data folder must point into the test's folder before the module is built, because the
  // module takes its start folder for formats from it. The classes are registered and the
  // catalogue started before that as well.
  void SetUp() override {
    TMessageTest::SetUp();
    ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    RegisterRecordsClasses();
    StartCatalog();
    RegisterViewStylesClasses();
    module = std::make_unique<TDM_CatStyles>();
    InstallStyleItemEditDialog(&editDialog);
  }
  void TearDown() override {
    // The installed dialog is a member of this fixture, so the program-wide pointer is cleared
    // before the fixture goes.
    InstallStyleItemEditDialog(nullptr);
    module.reset();
    TMessageTest::TearDown();
  }
  // The folder the module derives from XDG_DATA_HOME. It ends with "/", so a file name can be
  // appended directly.
  std::string FormatsFolder() const { return dir.Path() + "/Zelmor/HQZ/Formaty/"; }

  test::TTempDir dir{"view_styles"};
  std::unique_ptr<TDM_CatStyles> module;
  TFakeCatDialog catDialog;
  TFakeEditDialog editDialog;
};

TEST_F(CatStylesTest, TheModuleAsBuilt) {
  TCat& cat = module->CatViewFormatStyle();
  EXPECT_EQ(cat.Caption, ToCp1250("Katlog formatów"));
  EXPECT_EQ(cat.DefaultExt, "for");
  EXPECT_EQ(cat.FilterIndex, 2);
  EXPECT_EQ(cat.HelpContext, 62090);
  EXPECT_EQ(cat.GetIndCat(), &module->IndCatViewFormatStyle());
  ASSERT_TRUE(cat.GetItemsTypeLookUp());
  EXPECT_EQ(cat.GetTypCaption(0), "Format");
  EXPECT_FALSE(cat.AllowEmptySymbols);
  EXPECT_FALSE(cat.AllowDuplicates);
  // No settings stored: both switches on, the format folder to start in.
  EXPECT_TRUE(cat.SelectEx);
  EXPECT_TRUE(cat.ViewEx);
  EXPECT_EQ(cat.InitialDir, FormatsFolder());
  EXPECT_EQ(module->IndCatViewFormatStyle().InitialDir, FormatsFolder());
  EXPECT_EQ(module->CatDlgViewFormatStyle().ListCaption, ToCp1250("Symbole formatów"));
  EXPECT_EQ(module->CatDlgViewFormatStyle().HelpContext, 62520);
  EXPECT_EQ(module->PF_Symbol().GetMaxLength(), 255);
  // Searching backwards from position 0 can only match at the start, so this tests the beginning
  // of the hint.
  EXPECT_EQ(module->PF_Symbol().GetHint().rfind("Symbol formatu.", 0), 0u);
  EXPECT_EQ(module->PF_Description().GetCaption(), "Opis");
  EXPECT_FALSE(module->PF_Description().GetRequired());
}

// Three conditions are tried in turn: both switches on, both off, and the edit mode, which links
// the item even with the switches off.
TEST_F(CatStylesTest, ASelectedItemIsShownInTheRecordWhenTheCatalogueShowsOrSelects) {
  TCat& cat = module->CatViewFormatStyle();
  TCatViewFormatStyleItem item;
  item.SetSymbol("Druk");
  cat.ItemSelChange(&item, false);
  EXPECT_EQ(module->R_CatViewFormatStyleItem().LinkedObject(), &item);
  EXPECT_EQ(module->PF_Symbol().GetText(), "Druk");
  cat.ItemSelChange(nullptr, false);
  EXPECT_EQ(module->R_CatViewFormatStyleItem().LinkedObject(), nullptr);
  // The record is already empty from the step before, so it stays null only if this selection
  // links nothing.
  cat.ViewEx = cat.SelectEx = false;
  cat.ItemSelChange(&item, false);
  EXPECT_EQ(module->R_CatViewFormatStyleItem().LinkedObject(), nullptr);
  cat.DisplayMode = cdmEditItems;
  cat.ItemSelChange(&item, false);
  EXPECT_EQ(module->R_CatViewFormatStyleItem().LinkedObject(), &item);
  // The item is a local of this test and dies before TearDown destroys the module, so the record
  // must let go of it here.
  module->R_CatViewFormatStyleItem().LinkObject(nullptr);
}

// A full round trip. Saving asks for a symbol, writes the file and empties the catalogue, so the
// values applied later can only come from the file.
TEST_F(CatStylesTest, TheFileIsNamedAfterTheOwnersAndSaveThenApplyRestoresTheVisibility) {
  TView view("Fm_Rooms", "Tab_List");
  EXPECT_EQ(StyleFileName(*view.root), "F_Main_Fm_Rooms_Tab_List.for");
  view.a->SetIVPrinter(false);
  view.b->SetIVNo(true);
  module->SaveAsStyle(*view.root);
  ASSERT_EQ(editDialog.Proposed, std::vector<std::string>{"Format"});
  EXPECT_EQ(editDialog.Description, "Format");
  EXPECT_TRUE(editDialog.Linked);
  EXPECT_EQ(module->R_CatViewFormatStyleItem().LinkedObject(), nullptr);
  EXPECT_TRUE(fs::exists(FormatsFolder() + "F_Main_Fm_Rooms_Tab_List.for"));
  EXPECT_EQ(module->CatViewFormatStyle().GetCount(), 0);  // reset after storing

  // Both nodes get a value that differs from the saved ones. The 52 and 2 expected below are what
  // the two setters had left at the time of the save.
  view.a->SetVisibility(61);
  view.b->SetVisibility(61);
  catDialog.Answer = "Format";
  EXPECT_TRUE(module->ChooseAndApplyStyle(*view.root, "Format"));
  EXPECT_EQ(catDialog.Preset, "Format");
  EXPECT_EQ(catDialog.Symbols, std::vector<std::string>{"Format"});
  // The table's caption appears without its "!B" and "!b" marks, after two spaces and a dash.
  EXPECT_EQ(catDialog.Caption, ToCp1250("Formaty  - Pomieszczenia"));
  EXPECT_EQ(view.a->GetVisibility(), 52);
  EXPECT_EQ(view.b->GetVisibility(), 2);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(CatStylesTest, ViewsWithSameNamedComponentsUnderOtherOwnersUseOtherFiles) {
  TView rooms("Fm_Rooms", "Tab_List");
  TView walls("Fm_Walls", "Tab_List");
  // The tables share the name Tab_List; the form's name makes the difference, Fm_Rooms against
  // Fm_Walls.
  EXPECT_NE(StyleFileName(*rooms.root), StyleFileName(*walls.root));
  module->SaveAsStyle(*rooms.root);
  module->ChooseAndApplyStyle(*walls.root, "");
  EXPECT_TRUE(catDialog.Symbols.empty());
  module->ChooseAndApplyStyle(*rooms.root, "");
  EXPECT_EQ(catDialog.Symbols, std::vector<std::string>{"Format"});
  // The prefix ends at the dot, so the file and a possible backup "~for" both match, while any
  // file for the other view would fail.
  for (const std::string& name : test::FolderEntries(FormatsFolder()))
    EXPECT_EQ(name.rfind("F_Main_Fm_Rooms_Tab_List.", 0), 0u) << name;
}

// Covers a root without a component and a root whose component has no name. Both give an empty
// file name, and saving and choosing then stop before any dialog opens.
TEST_F(CatStylesTest, AViewWithoutComponentHasNoFileAndNothingHappens) {
  TNode root;
  TNode child(nullptr);
  root.AddChild(&child);
  EXPECT_EQ(StyleFileName(root), "");
  TComponent unnamed;
  TNode onUnnamed(&unnamed);
  EXPECT_EQ(StyleFileName(onUnnamed), "");
  for (TNode* node : {&root, &onUnnamed}) {
    module->SaveAsStyle(*node);
    // The dialog would accept, so the false below cannot come from a cancelled choice.
    catDialog.Answer = "Format";
    EXPECT_FALSE(module->ChooseAndApplyStyle(*node, "Format"));
    EXPECT_FALSE(module->Ready());
  }
  EXPECT_TRUE(editDialog.Proposed.empty());
  EXPECT_EQ(catDialog.Opened, 0);
  EXPECT_FALSE(fs::exists(FormatsFolder()));
}

TEST_F(CatStylesTest, ASecondSaveProposesTheSymbolWithANumber) {
  TView view("Fm_Rooms", "Tab_List");
  module->SaveAsStyle(*view.root);
  module->SaveAsStyle(*view.root);
  editDialog.Typed = "Format 2";  // taken: the next proposal skips it
  module->SaveAsStyle(*view.root);
  module->SaveAsStyle(*view.root);
  // Each proposal takes the first free number: "Format" alone leads to "Format 1", and with
  // "Format 2" stored the fourth save is offered "Format 3".
  EXPECT_EQ(editDialog.Proposed, (std::vector<std::string>{"Format", "Format 1", "Format 2", "Format 3"}));
  editDialog.Accept = false;
  module->SaveAsStyle(*view.root);  // cancelled: nothing added
  module->ChooseAndApplyStyle(*view.root, "");
  // Four accepted saves and one cancelled. The dialog answers cancel here, but it still notes the
  // symbols it was shown.
  EXPECT_EQ(catDialog.Symbols.size(), 4u);
}

TEST_F(CatStylesTest, CancellingAppliesNothingAndStillStoresTheCatalogue) {
  TView view("Fm_Rooms", "Tab_List");
  view.a->SetIVPrinter(false);
  module->SaveAsStyle(*view.root);
  view.a->SetVisibility(61);
  const std::string file = FormatsFolder() + "F_Main_Fm_Rooms_Tab_List.for";
  // Dating the file an hour back makes a rewrite visible even where file times are coarse.
  const auto old = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, old);

  catDialog.Answer = kCatDialogCancelled;
  EXPECT_FALSE(module->ChooseAndApplyStyle(*view.root, "Format"));
  EXPECT_EQ(view.a->GetVisibility(), 61);
  // The store after a cancelled choice is seen only by the newer time, as the formats are the
  // same.
  EXPECT_GT(fs::last_write_time(file), old);

  catDialog.Answer = "Nieznany";  // a symbol no item has: nothing either
  EXPECT_FALSE(module->ChooseAndApplyStyle(*view.root, ""));
  EXPECT_EQ(view.a->GetVisibility(), 61);
  EXPECT_EQ(catDialog.Symbols, std::vector<std::string>{"Format"});
}

// The dialog opens with an empty list, and the empty catalogue is not stored afterwards, so merely
// looking leaves no file behind.
TEST_F(CatStylesTest, ChoosingForAViewWithoutFormatsWritesNoFile) {
  TView view("Fm_Rooms", "Tab_List");
  EXPECT_FALSE(module->ChooseAndApplyStyle(*view.root, ""));
  EXPECT_EQ(catDialog.Opened, 1);
  EXPECT_TRUE(boxes.Calls.empty());  // a missing file is no failure
  EXPECT_FALSE(fs::exists(FormatsFolder() + "F_Main_Fm_Rooms_Tab_List.for"));
}

// The format and the view have drifted apart: the format knows PF_A, whose node is gone, and the
// view has PF_New, which the format does not know. Only PF_B is in both and gets its saved value
// back.
TEST_F(CatStylesTest, AFormatOfNodesThatAreGoneIsAppliedToThoseThatRemain) {
  TView view("Fm_Rooms", "Tab_List");
  view.a->SetIVScreen(false);
  view.b->SetIVFile(false);
  module->SaveAsStyle(*view.root);
  view.a.reset();
  view.b->SetVisibility(61);
  TNode added(view.form->CreateComponent<TComponent>("PF_New"));
  added.SetVisibility(8);
  view.root->AddChild(&added);
  catDialog.Answer = "Format";
  EXPECT_TRUE(module->ChooseAndApplyStyle(*view.root, ""));
  EXPECT_EQ(view.b->GetVisibility(), 44);
  // A node the format does not mention keeps the visibility it had.
  EXPECT_EQ(added.GetVisibility(), 8);
  EXPECT_TRUE(boxes.Calls.empty());
}

// Nothing of this file can be read. The user gets one message naming the file, and its bytes stay
// as they were.
TEST_F(CatStylesTest, ADamagedFileIsReportedAndKeptWhenNothingChanged) {
  TView view("Fm_Rooms", "Tab_List");
  fs::create_directories(FormatsFolder());
  const std::string file = FormatsFolder() + "F_Main_Fm_Rooms_Tab_List.for";
  test::WriteFileBytes(file, "not a catalogue");
  EXPECT_FALSE(module->ChooseAndApplyStyle(*view.root, ""));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("F_Main_Fm_Rooms_Tab_List.for"), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(file), "not a catalogue");
}

// A style file with one damaged record: the formats that can be read are
// offered, the user is told, and neither the file nor its backup is written
// over, so the damaged record is still there after two choices and a save.
TEST_F(CatStylesTest, AFileReadWithDamageIsNeverWrittenOverAndItsBackupStays) {
  TView view("Fm_Rooms", "Tab_List");
  // Saves "Format", "Format 1" and "Format 2". Each store keeps the previous file as the backup,
  // so the backup ends up with the first two.
  for (int i = 0; i < 3; ++i) module->SaveAsStyle(*view.root);
  const std::string file = FormatsFolder() + "F_Main_Fm_Rooms_Tab_List.for";
  const std::string backup = FormatsFolder() + "F_Main_Fm_Rooms_Tab_List.~for";
  const std::string whole = test::ReadFileBytes(file);
  const std::string backupBytes = test::ReadFileBytes(backup);
  ASSERT_NE(backupBytes.find("Format 1"), std::string::npos);
  // The class id of the record of "Format 1" becomes one no class has.
  const uint32_t id = TCatViewFormatStyleItem::kClassId;
  // The id as it lies in the file, lowest byte first.
  const std::string idBytes{static_cast<char>(id & 0xFF), static_cast<char>((id >> 8) & 0xFF),
                            static_cast<char>((id >> 16) & 0xFF), static_cast<char>(id >> 24)};
  std::string damaged = whole;
  // Searches backwards from the symbol "Format 1", which finds the closest id before it, that of
  // its own record.
  const size_t at = damaged.rfind(idBytes, damaged.find("Format 1"));
  ASSERT_NE(at, std::string::npos);
  ASSERT_GT(at, damaged.find("Format"));  // the second record's id, not the first's
  // Four bytes replace four, so everything behind the record keeps its place and the third format
  // can still be read.
  damaged.replace(at, 4, "\xFF\xFF\xFF\x7F");
  test::WriteFileBytes(file, damaged);

  catDialog.Answer = "Format";
  // The second choice shows that the first one left both the file and the protection intact: the
  // same two formats, one message and the same bytes.
  for (int choice = 0; choice < 2; ++choice) {
    boxes.Clear();
    EXPECT_TRUE(module->ChooseAndApplyStyle(*view.root, ""));
    EXPECT_EQ(catDialog.Symbols, (std::vector<std::string>{"Format", "Format 2"}));
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(ToUtf8(boxes.LastText()), "Wczytywanie danych katalogowych z pliku '!B" + file +
                                            "!b'. Odczytano 2 z 3 formatów. Plik formatów nie zostanie zmieniony.");
    EXPECT_EQ(test::ReadFileBytes(file), damaged) << choice;
    EXPECT_EQ(test::ReadFileBytes(backup), backupBytes) << choice;
  }
  // Nor is a new format saved into it.
  boxes.Clear();
  // The edit dialog must not even open, since a format typed there could not be stored; the
  // message alone tells the user.
  const size_t asked = editDialog.Proposed.size();
  module->SaveAsStyle(*view.root);
  EXPECT_EQ(editDialog.Proposed.size(), asked);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(test::ReadFileBytes(file), damaged);
  EXPECT_EQ(test::ReadFileBytes(backup), backupBytes);
  EXPECT_EQ(module->CatViewFormatStyle().GetCount(), 0);

  // The file read whole again: its store replaces the backup as before.
  test::WriteFileBytes(file, whole);
  boxes.Clear();
  EXPECT_TRUE(module->ChooseAndApplyStyle(*view.root, ""));
  EXPECT_EQ(catDialog.Symbols, (std::vector<std::string>{"Format", "Format 1", "Format 2"}));
  EXPECT_TRUE(boxes.Calls.empty());
  // The choice stores the catalogue again, and the file as it was before that store becomes the
  // backup. The protection therefore ended with the damage.
  EXPECT_EQ(test::ReadFileBytes(backup), whole);
}

TEST_F(CatStylesTest, TheEditDialogRefusesBlankAndRepeatedSymbols) {
  TView view("Fm_Rooms", "Tab_List");
  module->SaveAsStyle(*view.root);
  // Saving left the catalogue empty. PrepareFor reads the view's formats again, so the checks
  // below have "Format" to compare with.
  ASSERT_TRUE(module->PrepareFor(*view.root));
  TCatViewFormatStyleItem item;
  // Two spaces count as blank, not as a symbol.
  item.SetSymbol("  ");
  EXPECT_EQ(module->CheckEditedItem(item), TStyleEditVerdict::BlankSymbol);
  EXPECT_EQ(boxes.LastText(), "Nie podany symbol formatu.");
  // Differs from the stored "Format" only in case and is still a duplicate. The message quotes the
  // symbol as it was typed.
  item.SetSymbol("format");
  EXPECT_EQ(module->CheckEditedItem(item), TStyleEditVerdict::DuplicateSymbol);
  EXPECT_EQ(boxes.LastText(), ToCp1250("W katalogu '!BFormaty  - Pomieszczenia!b' występuje już element o symbolu "
                                       "'!Bformat!b'. Zmień symbol elementu."));
  item.SetSymbol("Format 1");
  boxes.Clear();
  EXPECT_EQ(module->CheckEditedItem(item), TStyleEditVerdict::Close);
  EXPECT_TRUE(boxes.Calls.empty());
}

// The static SaveAsStyle reaches a catalogue module only between start and stop. The count of
// proposals stays at one after the stop, so the second call asked nothing.
TEST_F(CatStylesTest, StartUpInstallsTheModuleForTheViewFormats) {
  StartViewStyles();
  ASSERT_TRUE(DM_CatStyles());
  TView view("Fm_Rooms", "Tab_List");
  TCustomItemViewFormat::SaveAsStyle(*view.root);
  EXPECT_EQ(editDialog.Proposed.size(), 1u);
  StopViewStyles();
  EXPECT_FALSE(DM_CatStyles());
  TCustomItemViewFormat::SaveAsStyle(*view.root);
  EXPECT_EQ(editDialog.Proposed.size(), 1u);
}

}  // namespace
}  // namespace hqz
