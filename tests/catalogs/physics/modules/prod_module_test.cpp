// The producers module: as built, its catalogue file read and written
// through it, the hooks it installs (display producers, producer
// information, the producer fields' catalogue), ShowProducer and the edge
// cases of the producer window's texts.
#include "catalogs/physics/modules/prod_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/items/series_items.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalogs/physics/modules/bridge_prod_fixture.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/objects/lines_item.h"
#include "core/objects/properties.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_launcher.h"
#include "core/utilities_startup.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz::test {
namespace {

// Gives nearly every stored field its own text, so a reader or writer that swaps two of them fails
// the comparisons in ReadBack. The result belongs to the caller until Cat's InsertItem takes it
// over.
std::unique_ptr<TCatProdItem> MakeProducer(const std::string& symbol) {
  auto item = std::make_unique<TCatProdItem>();
  item->SetSymbol(symbol);
  item->SetDescription("Zaklad " + symbol);
  item->SetPictureSymbol("LOGO_" + symbol);
  item->SetTyp(1);
  item->D_Address = "ul. Dluga 5";
  item->D_PostCode = "00-950";
  // Item texts are held in code page 1250 while this source is UTF-8. The name takes 7 bytes in
  // the literal and 4 once converted, so without ToCp1250 the comparisons of the locality would be
  // between different byte strings.
  item->D_Locality = ToCp1250("Łódź");
  item->D_Phone = "42 123";
  item->D_WWW = "acme.example";
  item->D_Email = "biuro@acme.example";
  item->D_Country = 616;
  item->D_InvName = "ACME SA";
  item->D_InvNIP = "123-456";
  item->D_InvPerson = "J. Nowak";
  item->D_BankName = "Bank";
  item->D_BankAccount = "PL 12 3456";
  item->Activities = 4;
  item->SetVisible(true);
  return item;
}

// Keeps the symbols in the order the window was asked for, and the form of the last request. Only
// the symbol is copied, never the producer, so Shown stays valid after the module and its items
// are gone.
class TRecordingProducerWindow : public IProducerWindow {
 public:
  void ShowProducerWindow(TDM_CatProd&, TCatProdItem& producer, IEditorHost* form) override {
    Shown.push_back(producer.GetSymbol());
    Form = form;
  }
  std::vector<std::string> Shown;
  IEditorHost* Form = nullptr;
};

// Adds the producer files and the clean-up of the module to the bridge fixture. A test either
// builds the module itself with CreateProdModule or takes one that has read the shipped files from
// OpenedModule.
class TProdModuleTest : public TBridgeProdModuleTest {
 protected:
  // FreeProdModule also runs after tests that freed the module themselves or never made one, so it
  // must accept that none exists. The seams are cleared after it because a test may have left them
  // pointing to one of its local objects.
  void TearDown() override {
    FreeProdModule();
    ResetProdModuleSeams();
    TBridgeProdModuleTest::TearDown();
  }
  // The shipped producers ACME and BETA.
  std::string ShipCatalogue() {
    // The file is written by a plain TCat and not by the module, so its bytes are an independent
    // yardstick for what the module saves later. The protection flag matches the one the module's
    // own Cat has.
    TCat cat;
    cat.SetDataProtected(true);
    cat.SetSorted(false);
    cat.InsertItem(MakeProducer("ACME"));
    cat.InsertItem(MakeProducer("BETA"));
    const std::string path = Shipped() + kProducersCatFile;
    // EXPECT is needed here and in the other helpers that return a value, because the ASSERT
    // macros leave the function with a bare return.
    EXPECT_TRUE(cat.SaveToFile(path, *RadiatorsGlobals().ProducerSignatures));
    return ReadFileBytes(path);
  }
  TDM_CatProd& OpenedModule() {
    // Both files have to be on disk before LoadSystemCatalogues runs. The picture catalogue is
    // saved without items, so that it can be opened although no test here needs a shipped picture.
    ShipCatalogue();
    TCat pictures;
    EXPECT_TRUE(pictures.SaveToFile(Shipped() + kProducerPicturesFile, SymbolLibrarySignatures()));
    TDM_CatProd& module = CreateProdModule();
    module.LoadSystemCatalogues(true);
    return module;
  }
};

TEST_F(TProdModuleTest, TheModuleAsBuilt) {
  TDM_CatProd& module = CreateProdModule();
  EXPECT_EQ(DM_CatProd(), &module);
  TCat& cat = module.Cat();
  // File names, captions and the signature are spelled out instead of taken from the constants, so
  // a change of a constant fails here and does not pass on both sides of the comparison.
  EXPECT_EQ(cat.FileName, "Producenci.pro");
  EXPECT_EQ(module.GetCatFileVerInfo().Signatures[0], "QVLCDPRO1.60");
  EXPECT_EQ(cat.Caption, ToCp1250("Katalog producentów"));
  EXPECT_EQ(cat.HelpContext, 64004);
  EXPECT_TRUE(cat.GetDataProtected());
  EXPECT_FALSE(cat.AllowEmptySymbols);
  EXPECT_EQ(cat.MaxSymbolLength, 20);
  EXPECT_EQ(cat.GetTypCaption(2), "Dystrybutor");
  EXPECT_EQ(module.IndCat().Caption, "Katalog firm");
  EXPECT_EQ(module.CatDlg().ListCaption, ToCp1250("Symbole producentów"));
  EXPECT_EQ(module.CatDlg().HelpContext, 62520);
  EXPECT_EQ(module.CatPictures().FileName, "Producenci_HQZ.sbl");
  EXPECT_EQ(module.CatPictures().Caption, "Producenci - Obrazki");
  EXPECT_EQ(module.CatPictures().Id, 120);
  EXPECT_EQ(module.CatDoc().FileName, "Producenci.cdoc");
  EXPECT_EQ(module.PF_Symbol().GetValueProperty(), "DisplaySymbol");
  EXPECT_EQ(module.PF_Symbol().GetMaxLength(), 20);
  EXPECT_FALSE(module.PF_Producer().GetVisible());
  EXPECT_FALSE(module.PF_Producer().GetEnabled());
  for (const char* hidden :
       {"PF_DocVisible", "PF_Visible", "PF_Activities", "PF_LastUpdateDate", "PF_SkypePhone", "PF_PictureSymbol"})
    EXPECT_FALSE(module.R_CatItem().FindField(hidden)->GetVisible()) << hidden;
  // This field stays read-only in edit mode too, unlike PF_Address;
  // ItemFormsComeFromTheItemFormHooks checks that for every mode it tries.
  EXPECT_TRUE(module.R_CatItem().FindField("PF_InvName")->GetReadOnly());
  EXPECT_EQ(module.LUp_Activities().Count(), 4);
  // The hooks are the module's while it exists.
  EXPECT_EQ(CatModuleHooks().ProducersIndCat, &module.IndCat());
  EXPECT_TRUE(CatalogGlobals().ShowProducer && CatalogGlobals().ProducerDisplaySymbol);
  FreeProdModule();
  EXPECT_EQ(CatModuleHooks().ProducersIndCat, nullptr);
  // The negated "or" demands that both hooks are empty. A negated "and" would still pass with one
  // of them left pointing into the freed module.
  EXPECT_FALSE(CatalogGlobals().ShowProducer || CatalogGlobals().ProducerDisplaySymbol);
}

// LoadCat fills Cat from the shipped file, as there is no user file yet, and SaveCat writes to the
// user folder. Equal bytes show that nothing is lost, added or reordered on the way.
TEST_F(TProdModuleTest, TheCatalogueFileReadsAndWritesByteForByte) {
  const std::string shipped = ShipCatalogue();
  TDM_CatProd& module = CreateProdModule();
  module.LoadCat(false, false, false, false);
  ASSERT_EQ(module.Cat().GetCount(), 2);
  ASSERT_TRUE(module.SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + kProducersCatFile), shipped);
  EXPECT_EQ(ReadFileBytes(Shipped() + kProducersCatFile), shipped);
}

// The same producer is written by two routes, the record's bound fields and the ProducerFields
// list. A field that only one of them knows, or a different order, makes the two streams differ,
// so a new stored field has to be added to both.
TEST_F(TProdModuleTest, TheRecordStoresWhatAProducerWritesOfItsFirmData) {
  TDM_CatProd& module = CreateProdModule();
  auto producer = MakeProducer("ACME");
  auto byRecord = TObjectStream::CreateMemory();
  module.R_CatItem().StoreValuesOf(*byRecord, producer.get());
  auto byItem = TObjectStream::CreateMemory();
  RadiatorsGlobals().ProducerFields->StoreFields(*byItem, *producer);
  EXPECT_EQ(byRecord->MemoryData(), byItem->MemoryData());
}

TEST_F(TProdModuleTest, TheSystemCatalogueAnswersLookUpsAndIsNeverWritten) {
  TDM_CatProd& module = OpenedModule();
  // LoadSystemCatalogues leaves Cat empty, whereas LoadCat fills it. FindInCat still answers from
  // the system catalogue, and with nothing in Cat SaveCat returns false and creates no user file.
  EXPECT_EQ(module.Cat().GetCount(), 0);
  TCatProdItem* acme = module.FindInCat("ACME");
  ASSERT_NE(acme, nullptr);
  EXPECT_EQ(acme->D_Locality, ToCp1250("Łódź"));
  EXPECT_EQ(module.FindInCat("NONE"), nullptr);
  EXPECT_FALSE(module.SaveCat());
  EXPECT_FALSE(std::filesystem::exists(User() + kProducersCatFile));
}

// The search ignores case and answers with the catalogue's spelling, so "beta" shows as "BETA". A
// symbol the catalogue does not have is shown as it was given, never as an empty text.
TEST_F(TProdModuleTest, ItemsShowTheDisplaySymbolOfTheirProducer) {
  OpenedModule();
  TSDPCatItem item;
  item.SetProducer("beta");
  EXPECT_EQ(item.GetDisplayProducer(), "BETA");
  item.SetProducer("UNKNOWN");
  EXPECT_EQ(item.GetDisplayProducer(), "UNKNOWN");
}

TEST_F(TProdModuleTest, ShowProducerShowsTheWindowOrOneErrorWithTheTrimmedSymbol) {
  TRecordingProducerWindow window;
  ProdModuleSeams().ProducerWindow = &window;
  TDM_CatProd& module = OpenedModule();
  IEditorHost form;
  // The blanks are trimmed and the case is ignored before the search, so " beta " reaches the
  // window as the producer BETA. The form is passed on unchanged, which is why only its address is
  // compared.
  EXPECT_TRUE(module.ShowProducer(&form, " beta "));
  EXPECT_EQ(window.Shown, std::vector<std::string>{"BETA"});
  EXPECT_EQ(window.Form, &form);
  EXPECT_TRUE(boxes.Calls.empty());

  EXPECT_FALSE(module.ShowProducer(&form, "  XYZ  "));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgNoProducerInfo, {"XYZ"}));
  // The unknown symbol must not reach the window; the one entry is still BETA from the call above.
  EXPECT_EQ(window.Shown.size(), 1u);

  // An item form's producer button: the window, or the one error box.
  boxes.Clear();
  TSDPCatItem item;
  item.SetProducer("ACME");
  item.ShowProducerInfo(&form);
  EXPECT_EQ(window.Shown.back(), "ACME");
  item.SetProducer("XYZ");
  item.ShowProducerInfo(&form);
  // ShowProducerInfo is not asked for a result here, so the window and the boxes tell the outcome.
  // The boxes were cleared before the ACME call, hence a count of one means that ACME raised none
  // and XYZ exactly one.
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

// The result is a code with 0 for an accepted text. With the flag true an empty text gives 1, with
// the flag false a blank one passes, and a word that is no date gives 13 even with the flag false.
TEST_F(TProdModuleTest, TheLastUpdateDateCheck) {
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("", true), 1);
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("  ", false), 0);
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("12.03.2009", true), 0);
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("wczoraj", false), 13);
}

// ---- the edge cases ----

struct TProdEdgeCase {
  // Printed with a failure, since all cases run through one comparison in a loop and its line
  // number would not tell them apart.
  const char* Case;
  // What the case does with Input; answers what it shows.
  std::string (*Run)(TProdModuleTest& test, const std::string& input);
  // These own their text because several are built at run time by ToCp1250; a plain pointer into
  // such a temporary would dangle once the table is filled.
  std::string Input, Expected;
};

std::string OpenedPage(TProdModuleTest&, const std::string& www) {
  // The recorder is handed to nobody, so its construction alone puts it in place. It has to be
  // declared before the call, or the address would go to the launcher in use before.
  TRecordingLauncher launcher;
  TDM_CatProd::OpenProducerPage(www);
  return launcher.LastUrl();
}

std::string SentMail(TProdModuleTest&, const std::string& email) {
  TRecordingLauncher launcher;
  TDM_CatProd::SendProducerMail(email);
  return launcher.LastUrl();
}

std::string MailButton(TProdModuleTest&, const std::string& email) {
  return TDM_CatProd::ProducerButtonEnabled(email) ? "enabled" : "disabled";
}

std::string WindowPage(TProdModuleTest&, const std::string& stored) {
  // Needs the settings stores that EdgeCases opens before its loop. Every case overwrites the same
  // entry, so no case depends on the page an earlier one stored.
  ConfigWriteInteger(std::stoi(stored), "TF_CatProdItem", "TabIndex", 1);
  return std::to_string(TDM_CatProd::StoredProducerWindowPage());
}

// The property of a producer written into the catalogue file and read back through the module.
std::string ReadBack(TProdModuleTest&, const std::string& property) {
  TDM_CatProd& module = CreateProdModule();
  module.Cat().InsertItem(MakeProducer("ACME"));
  EXPECT_TRUE(module.SaveCat());
  // The first module must be gone before the second is made. Otherwise the value could come from
  // the producer still in memory and not from the file.
  FreeProdModule();
  TDM_CatProd& again = CreateProdModule();
  again.LoadCat(false, false, false, false);
  TCatProdItem* read = again.FindInCat("ACME");
  // A producer that was not read back gives a text no case expects, so the case fails by
  // comparison and the loop goes on, instead of ending in a null pointer.
  if (!read) return "(none)";
  if (property == "Description") return read->GetDescription();
  if (property == "PictureSymbol") return read->GetPictureSymbol();
  if (property == "Producer") return read->GetProducer();
  // The remaining cases name a published property without the prefix of its field: "Address" reads
  // what MakeProducer put into D_Address.
  return GetPropValue(*read, property).AsString();
}

TEST_F(TProdModuleTest, EdgeCases) {
  OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  // Worked example for the encoding: the byte for "ł" in code page 1250 becomes the UTF-8 pair C5
  // 82 and so "%C5%82", the blank between the letters becomes "%20", and the leading blank is cut.
  // In a mail address "?", "=", "/" and "&" are encoded while "@" stays. Stored window pages are
  // limited to 0 and 1, so 4 becomes 1 and -2 becomes 0.
  const TProdEdgeCase cases[] = {
      {"a page address with leading blanks opens without them", OpenedPage, "   www.acme.example",
       "http://www.acme.example"},
      {"a page address keeps its path and query", OpenedPage, "acme.example/kontakt?x=1",
       "http://acme.example/kontakt?x=1"},
      {"blanks and letters outside ASCII in a page address are encoded", OpenedPage, ToCp1250(" acme.pl/ł ó"),
       "http://acme.pl/%C5%82%20%C3%B3"},
      {"a mail has the program's title as subject and an empty body", SentMail, "  biuro@acme.example",
       "mailto:biuro@acme.example?subject=Velto%20HQZ%204.7&body=%20"},
      {"an address cannot add fields to the mail", SentMail, "a@b.pl?attach=/etc/passwd&cc=x@y",
       "mailto:a@b.pl%3Fattach%3D%2Fetc%2Fpasswd%26cc%3Dx@y?subject=Velto%20HQZ%204.7&body=%20"},
      {"an empty e-mail leaves the mail button disabled", MailButton, "", "disabled"},
      {"a blank e-mail leaves the mail button disabled", MailButton, "   ", "disabled"},
      {"an e-mail enables the mail button", MailButton, "a@b.pl", "enabled"},
      {"a stored page of 4 opens the window on page 1", WindowPage, "4", "1"},
      {"a stored page of 1 is kept", WindowPage, "1", "1"},
      {"a stored negative page opens page 0", WindowPage, "-2", "0"},
      {"read back: the address", ReadBack, "Address", "ul. Dluga 5"},
      {"read back: the locality", ReadBack, "Locality", ToCp1250("Łódź")},
      {"read back: the invoice NIP", ReadBack, "InvNIP", "123-456"},
      {"read back: the invoice person", ReadBack, "InvPerson", "J. Nowak"},
      {"read back: the invoice name", ReadBack, "InvName", "ACME SA"},
      {"read back: the bank", ReadBack, "BankName", "Bank"},
      {"read back: the bank account", ReadBack, "BankAccount", "PL 12 3456"},
      {"read back: the description of the picture item", ReadBack, "Description", "Zaklad ACME"},
      {"read back: the picture symbol of the picture item", ReadBack, "PictureSymbol", "LOGO_ACME"},
      {"read back: a producer is its own producer", ReadBack, "Producer", "ACME"},
  };
  for (const TProdEdgeCase& c : cases) EXPECT_EQ(c.Run(*this, c.Input), c.Expected) << c.Case;
  CloseConfigStores();
}

class TTestForm : public TCustomCatItemForm0 {
 public:
  void SetDisplayMode(TCatDisplayMode mode) override { Mode = mode; }
  // No test asks for this mode, so a form that was never told one can be recognised.
  TCatDisplayMode Mode = cdmSelectItem;
};

// Item forms made by the test: a new form unless the old one is given back.
class TTestItemForms : public ICatItemForms {
 public:
  TCustomCatItemForm0* CreateItemForm(TCatItem&, TComponent*, TCustomCatItemForm0* old, TCatDisplayMode) override {
    // Giving the old form back lets a test see whether the module sets the mode again on a form it
    // already had.
    if (old && ReuseOld) return old;
    // The forms are held by pointer, so the raw pointers handed out stay valid when the vector
    // grows.
    Forms.push_back(std::make_unique<TTestForm>());
    Forms.back()->OnItemSelChange = [this](TComponent&, TCatItem* item, bool) { Told.push_back(item); };
    return Forms.back().get();
  }
  // Answers with the last form made, whatever catalogue asks, and with null before the first. A
  // test that wants to see selections in Told must therefore have a form made beforehand.
  TCustomCatItemForm0* CatForm(TCustomCat&) override { return Forms.empty() ? nullptr : Forms.back().get(); }
  bool ReuseOld = false;
  std::vector<std::unique_ptr<TTestForm>> Forms;
  std::vector<TCatItem*> Told;
};

// The producers ACME and BETA and the series GRUPA of both, in the module's Cat.
TCatSeriesItem& AddProducersAndSeries(TDM_CatProd& module) {
  // The series entries carry only symbols and are resolved through Cat, so the two producers have
  // to be in the same catalogue as the series.
  module.Cat().InsertItem(MakeProducer("ACME"));
  module.Cat().InsertItem(MakeProducer("BETA"));
  auto series = std::make_unique<TCatSeriesItem>();
  series->SetSymbol("GRUPA");
  for (const char* member : {"ACME", "BETA"}) {
    auto entry = std::make_unique<TSeriesItem>();
    entry->SetSymbol(member);
    series->InsertMember(series->GetMemberCount(), std::move(entry));
  }
  // Taken before the move empties the pointer. The object itself does not move, so the reference
  // holds as long as Cat keeps the item.
  TCatSeriesItem& added = *series;
  module.Cat().InsertItem(std::move(series));
  return added;
}

TEST_F(TProdModuleTest, SeriesEntriesFollowTheCursorAndTheEditMode) {
  TDM_CatProd& module = CreateProdModule();
  TCatSeriesItem& series = AddProducersAndSeries(module);
  ASSERT_EQ(series.GetMemberCount(), 2);
  TDBTabData& table = module.TD_Series();
  module.R_CatItem().LinkObject(&series);
  EXPECT_EQ(table.GetCount(), 2);
  // Rows count from 0, so row 1 is the second entry, BETA. Entering it links the producer of that
  // symbol to R_SeriesCatItem, looked up in Cat.
  table.EnterRowCell(1, 0);
  EXPECT_EQ(module.R_SeriesCatItem().LinkedObject(), module.Cat().FindBySymbol("BETA", false));
  EXPECT_TRUE(module.R_SeriesCatItem().FindField("PF_SeriesSymbol")->GetReadOnly());
  EXPECT_EQ(module.R_Series().FindField("PF_SeriesItemSymbol")->GetCat(), &module.Cat());

  struct TCase {
    bool Insert;
    bool Edited;
    bool Done;
    int32_t CountAfter;
  };
  // The cases build on each other in one table: 2 entries, refused insert 2, insert 3, refused
  // delete 3, delete 2. Reordering them changes the expected counts.
  for (const TCase& c : {TCase{true, false, false, 2}, TCase{true, true, true, 3}, TCase{false, false, false, 3},
                         TCase{false, true, true, 2}}) {
    module.Cat().DisplayMode = c.Edited ? cdmEditItems : cdmViewItems;
    EXPECT_EQ(c.Insert ? table.InsertRow(0) : table.DeleteRow(0), c.Done) << c.Insert << c.Edited;
    EXPECT_EQ(table.GetCount(), c.CountAfter);
  }
  // A producer is no series: no entries, nothing inserted.
  module.R_CatItem().LinkObject(module.Cat().FindBySymbol("ACME", false));
  EXPECT_EQ(table.GetCount(), 0);
  // The display mode is still cdmEditItems from the last case, so the refusal comes from the
  // linked item and not from the mode.
  EXPECT_FALSE(table.InsertRow(0));
  module.R_SeriesCatItem().LinkObject(nullptr);
  module.R_CatItem().LinkObject(nullptr);
}

TEST_F(TProdModuleTest, TheHiddenPagesHaveNoRows) {
  TDM_CatProd& module = CreateProdModule();
  for (TDBTabData* table :
       {&module.TD_People(), &module.TD_Distributors(), &module.TD_Designers(), &module.TD_Task()}) {
    EXPECT_EQ(table->GetCount(), 0) << table->Name();
    EXPECT_FALSE(table->InsertRow(0)) << table->Name();
    EXPECT_FALSE(table->DeleteRow(0)) << table->Name();
    // An arbitrary mark: OnCompare has to leave the result as it was, and it is called without
    // rows, so it may not look at them.
    int32_t result = 7;
    table->OnCompare(nullptr, nullptr, result, 0);
    EXPECT_EQ(result, 7) << table->Name();
  }
  EXPECT_EQ(module.TD_People().GetTabTitle(), "Osoby kontaktowe");
  EXPECT_EQ(module.TD_Designers().GetTabTitle(), "Projektanci");
  // The designer information: style 45 and no value without a designer, else style 80 and 0.
  TCustomQKField& symbol = *module.R_Designer().FindField("PF_DesignerSymbol");
  TCustomQKField& info = *module.R_Designer().FindField("PF_DesignerInfo");
  struct TCase {
    const char* Symbol;
    char Style;
    bool HasValue;
  };
  // A symbol of blanks counts as no designer, just like an empty one.
  for (const TCase& c : {TCase{"", 45, false}, TCase{"  ", 45, false}, TCase{"JAN", 80, true}}) {
    symbol.SetAsString(c.Symbol);
    // Set back on each pass to a value no case expects, so a handler that writes nothing cannot
    // pass with the style of the pass before.
    char style = 0;
    info.OnGetTabCellStyle(info, style);
    EXPECT_EQ(style, c.Style) << '"' << c.Symbol << '"';
    EXPECT_EQ(!IsNoValueFloat(info.GetAsFloat()), c.HasValue) << '"' << c.Symbol << '"';
    if (c.HasValue) {
      EXPECT_EQ(info.GetAsFloat(), 0);
    }
  }
  // Both variables start with the opposite of what is expected, so the check only passes if the
  // handler writes them. It accepts even "?" and turns the default check off.
  uint8_t result = 9;
  bool useDefault = true;
  symbol.OnCheckText(symbol, true, true, "?", result, useDefault);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(useDefault);
}

TEST_F(TProdModuleTest, ItemFormsComeFromTheItemFormHooks) {
  TTestItemForms forms;
  CatModuleHooks().ItemForms = &forms;
  TDM_CatProd& module = CreateProdModule();
  TCatSeriesItem& series = AddProducersAndSeries(module);
  TCatItem* acme = module.Cat().FindBySymbol("ACME", false);
  TCustomCatItemForm0* form = nullptr;

  // Linked first, so that the null found after the call shows that asking without an item unlinks
  // the record.
  module.R_CatItem().LinkObject(acme);
  module.CatGetFormEx(nullptr, cdmEditItems, nullptr, form);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(module.R_CatItem().LinkedObject(), nullptr);

  // A new producer form takes the mode; the records are read-only unless edited.
  struct TCase {
    TCatDisplayMode Mode;
    bool ReadOnly;
  };
  // Only cdmEditItems unlocks the fields; the mode that edits and selects leaves them read-only
  // like viewing does.
  for (const TCase& c : {TCase{cdmViewItems, true}, TCase{cdmEditItems, false}, TCase{cdmEditandSelectItems, true}}) {
    form = nullptr;
    module.CatGetFormEx(nullptr, c.Mode, acme, form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(static_cast<TTestForm*>(form)->Mode, c.Mode);
    // CatGetFormEx leaves the tag of a new producer form at 0. The tag is set by hand further down
    // to reach the branch that keeps a form.
    EXPECT_EQ(form->Tag, 0u);
    EXPECT_EQ(module.R_CatItem().FindField("PF_Address")->GetReadOnly(), c.ReadOnly) << c.Mode;
    EXPECT_EQ(module.R_Series().FindField("PF_SeriesItemSymbol")->GetReadOnly(), c.ReadOnly) << c.Mode;
    EXPECT_TRUE(module.R_CatItem().FindField("PF_InvName")->GetReadOnly());
  }
  // A producer form given back keeps its mode; a series form always takes it.
  forms.ReuseOld = true;
  // Passes in the form of the last loop pass, which the factory now returns. It still has
  // cdmEditandSelectItems, although viewing was asked for.
  module.CatGetFormEx(nullptr, cdmViewItems, acme, form);
  EXPECT_EQ(static_cast<TTestForm*>(form)->Mode, cdmEditandSelectItems);
  module.CatGetFormEx(nullptr, cdmViewItems, &series, form);
  EXPECT_EQ(static_cast<TTestForm*>(form)->Mode, cdmViewItems);
  // A form whose tag is the item's class is kept as it is.
  forms.ReuseOld = false;
  const size_t made = forms.Forms.size();
  // With a matching tag the factory is not asked at all: it would make a new form now, and the
  // number of forms stays the same.
  form->Tag = acme->GetRegistrationCode();
  module.CatGetFormEx(nullptr, cdmEditItems, acme, form);
  EXPECT_EQ(forms.Forms.size(), made);

  // Picture forms: none without an item, an existing one kept.
  TCustomCatItemForm0* picture = nullptr;
  module.CatPicturesGetFormEx(nullptr, cdmEditItems, nullptr, picture);
  EXPECT_EQ(picture, nullptr);
  module.CatPicturesGetFormEx(nullptr, cdmEditItems, acme, picture);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(static_cast<TTestForm*>(picture)->Mode, cdmEditItems);
  TCustomCatItemForm0* before = picture;
  // The mode differs from the first request on purpose: the existing picture form is returned and
  // is not told the new one.
  module.CatPicturesGetFormEx(nullptr, cdmViewItems, acme, picture);
  EXPECT_EQ(picture, before);
  EXPECT_EQ(static_cast<TTestForm*>(picture)->Mode, cdmEditItems);
}

TEST_F(TProdModuleTest, ASelectionLinksTheProducerAndEntersTheSeries) {
  TTestItemForms forms;
  CatModuleHooks().ItemForms = &forms;
  TDM_CatProd& module = CreateProdModule();
  TCatSeriesItem& series = AddProducersAndSeries(module);
  TCatItem* acme = module.Cat().FindBySymbol("ACME", false);
  TCustomCatItemForm0* form = nullptr;
  // Makes the form that CatForm returns afterwards; without it Told would stay empty.
  module.CatGetFormEx(nullptr, cdmViewItems, acme, form);
  module.CatItemSelChange(module.Cat(), acme, false);
  EXPECT_EQ(module.R_CatItem().LinkedObject(), acme);
  module.CatItemSelChange(module.Cat(), &series, false);
  EXPECT_EQ(module.R_CatItem().LinkedObject(), &series);
  // Choosing a series also puts its entries' table on the first entry, so the producer ACME is
  // linked beside the series.
  EXPECT_EQ(module.R_SeriesCatItem().LinkedObject(), acme);
  EXPECT_EQ(forms.Told, (std::vector<TCatItem*>{acme, &series}));
  module.CatItemSelChange(module.Cat(), nullptr, false);
  EXPECT_EQ(module.R_CatItem().LinkedObject(), nullptr);
  module.R_SeriesCatItem().LinkObject(nullptr);
}

TEST_F(TProdModuleTest, PictureBlocksViewDialogAndLookUp) {
  TDM_CatProd& module = CreateProdModule();
  AddProducersAndSeries(module);
  EXPECT_EQ(module.LookUp().GetCat(), &module.Cat());
  // Only a block item is a picture block.
  auto picture = std::make_unique<TSDPPicCatItem>();
  picture->SetSymbol("LOGO");
  module.CatPictures().InsertItem(std::move(picture));
  // LOGO does exist, but as a plain picture item, so it answers null like the blank and unknown
  // symbols.
  for (const char* symbol : {"", "   ", "LOGO", "NONE"}) EXPECT_EQ(module.GetPictureBlock(symbol), nullptr) << symbol;

  struct TDialog {
    bool Fail = false;
    std::string Answer;
  } dialog;
  TRecordingCatWindows windows;
  // Runs for each window the catalogue asks for and reads the script above by reference, so a case
  // only changes Answer and Fail. A cancelled dialog is told by the answer's text; the code stays
  // kCatWindowOk.
  windows.OnRun = [&](const TCatWindowRequest&) {
    if (dialog.Fail) throw Exception("dialog failed");
    windows.Answer = {kCatWindowOk, dialog.Answer};
  };
  TCat& cat = module.Cat();
  TCatItem* acme = cat.FindBySymbol("ACME", false);
  struct TCase {
    const char* Answer;
    bool Fail;
    const char* Result;
  };
  for (const TCase& c :
       {TCase{"BETA", false, "BETA"}, TCase{kCatDialogCancelled, false, "ACME"}, TCase{"", true, ""}}) {
    // A current item is set before every run, so that the null afterwards proves ViewItems cleared
    // it, also when the window throws. After a cancel the symbol passed in, ACME, comes back.
    cat.ItemSelChange(acme, false);
    ASSERT_EQ(cat.CurrentItem(), acme);
    dialog.Answer = c.Answer;
    dialog.Fail = c.Fail;
    if (c.Fail)
      EXPECT_THROW(module.ViewItems("ACME"), Exception);
    else
      EXPECT_EQ(module.ViewItems("ACME"), c.Result);
    EXPECT_EQ(cat.CurrentItem(), nullptr);
  }
  module.R_CatItem().LinkObject(nullptr);
}

}  // namespace
}  // namespace hqz::test
