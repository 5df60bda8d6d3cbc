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
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/modules/bridge_prod_fixture.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "core/objects/lines_item.h"
#include "core/objects/properties.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_launcher.h"
#include "core/utilities_startup.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

std::unique_ptr<TCatProdItem> MakeProducer(const std::string& symbol) {
  auto item = std::make_unique<TCatProdItem>();
  item->SetSymbol(symbol);
  item->SetDescription("Zaklad " + symbol);
  item->SetPictureSymbol("LOGO_" + symbol);
  item->SetTyp(1);
  item->D_Address = "ul. Dluga 5";
  item->D_PostCode = "00-950";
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

class TRecordingProducerWindow : public IProducerWindow {
 public:
  void ShowProducerWindow(TDM_CatProd&, TCatProdItem& producer, IEditorHost* form) override {
    Shown.push_back(producer.GetSymbol());
    Form = form;
  }
  std::vector<std::string> Shown;
  IEditorHost* Form = nullptr;
};

class TProdModuleTest : public TBridgeProdModuleTest {
 protected:
  void TearDown() override {
    FreeProdModule();
    ResetProdModuleSeams();
    TBridgeProdModuleTest::TearDown();
  }
  // The shipped producers ACME and BETA.
  std::string ShipCatalogue() {
    TCat cat;
    cat.SetDataProtected(true);
    cat.SetSorted(false);
    cat.InsertItem(MakeProducer("ACME"));
    cat.InsertItem(MakeProducer("BETA"));
    const std::string path = Shipped() + kProducersCatFile;
    EXPECT_TRUE(cat.SaveToFile(path, *RadiatorsGlobals().ProducerSignatures));
    return ReadFileBytes(path);
  }
  TDM_CatProd& OpenedModule() {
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
  EXPECT_EQ(cat.FileName, "Producenci.pro");
  EXPECT_EQ(module.GetCatFileVerInfo().Signatures[0], "QVLCDPRO1.60");
  EXPECT_EQ(cat.Caption, ToCp1250("Katalog producentów"));
  EXPECT_EQ(cat.HelpContext, 64004);
  EXPECT_TRUE(cat.GetDataProtected());
  EXPECT_FALSE(cat.AllowEmptySymbols);
  EXPECT_EQ(cat.MaxSymbolLength, 20);
  EXPECT_EQ(cat.GetTypCaption(2), "Dystrybutor");
  EXPECT_EQ(module.IndCat().Caption, "Katalog firm");
  EXPECT_EQ(module.CatDlg().Dialog.ListCaption, ToCp1250("Symbole producentów"));
  EXPECT_EQ(module.CatDlg().Dialog.HelpContext, 62520);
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
  EXPECT_TRUE(module.R_CatItem().FindField("PF_InvName")->GetReadOnly());
  EXPECT_EQ(module.LUp_Activities().Count(), 4);
  // The hooks are the module's while it exists.
  EXPECT_EQ(CatModuleHooks().ProducersIndCat, &module.IndCat());
  EXPECT_TRUE(CatalogGlobals().ShowProducer && CatalogGlobals().ProducerDisplaySymbol);
  FreeProdModule();
  EXPECT_EQ(CatModuleHooks().ProducersIndCat, nullptr);
  EXPECT_FALSE(CatalogGlobals().ShowProducer || CatalogGlobals().ProducerDisplaySymbol);
}

TEST_F(TProdModuleTest, TheCatalogueFileReadsAndWritesByteForByte) {
  const std::string shipped = ShipCatalogue();
  TDM_CatProd& module = CreateProdModule();
  module.LoadCat(false, false, false, false);
  ASSERT_EQ(module.Cat().GetCount(), 2);
  ASSERT_TRUE(module.SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + kProducersCatFile), shipped);
  EXPECT_EQ(ReadFileBytes(Shipped() + kProducersCatFile), shipped);
}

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
  EXPECT_EQ(module.Cat().GetCount(), 0);
  TCatProdItem* acme = module.FindInCat("ACME");
  ASSERT_NE(acme, nullptr);
  EXPECT_EQ(acme->D_Locality, ToCp1250("Łódź"));
  EXPECT_EQ(module.FindInCat("NONE"), nullptr);
  EXPECT_FALSE(module.SaveCat());
  EXPECT_FALSE(std::filesystem::exists(User() + kProducersCatFile));
}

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
  EXPECT_TRUE(module.ShowProducer(&form, " beta "));
  EXPECT_EQ(window.Shown, std::vector<std::string>{"BETA"});
  EXPECT_EQ(window.Form, &form);
  EXPECT_TRUE(boxes.Calls.empty());

  EXPECT_FALSE(module.ShowProducer(&form, "  XYZ  "));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgNoProducerInfo, {"XYZ"}));
  EXPECT_EQ(window.Shown.size(), 1u);

  // An item form's producer button: the window, or the one error box.
  boxes.Clear();
  TSDPCatItem item;
  item.SetProducer("ACME");
  item.ShowProducerInfo(&form);
  EXPECT_EQ(window.Shown.back(), "ACME");
  item.SetProducer("XYZ");
  item.ShowProducerInfo(&form);
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(TProdModuleTest, TheLastUpdateDateCheck) {
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("", true), 1);
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("  ", false), 0);
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("12.03.2009", true), 0);
  EXPECT_EQ(TDM_CatProd::LastUpdateDateCheck("wczoraj", false), 13);
}

// ---- the edge cases ----

struct TProdEdgeCase {
  const char* Case;
  // What the case does with Input; answers what it shows.
  std::string (*Run)(TProdModuleTest& test, const std::string& input);
  std::string Input, Expected;
};

std::string OpenedPage(TProdModuleTest&, const std::string& www) {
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
  ConfigWriteInteger(std::stoi(stored), "TF_CatProdItem", "TabIndex", 1);
  return std::to_string(TDM_CatProd::StoredProducerWindowPage());
}

// The property of a producer written into the catalogue file and read back through the module.
std::string ReadBack(TProdModuleTest&, const std::string& property) {
  TDM_CatProd& module = CreateProdModule();
  module.Cat().InsertItem(MakeProducer("ACME"));
  EXPECT_TRUE(module.SaveCat());
  FreeProdModule();
  TDM_CatProd& again = CreateProdModule();
  again.LoadCat(false, false, false, false);
  TCatProdItem* read = again.FindInCat("ACME");
  if (!read) return "(none)";
  if (property == "Description") return read->GetDescription();
  if (property == "PictureSymbol") return read->GetPictureSymbol();
  if (property == "Producer") return read->GetProducer();
  return GetPropValue(*read, property).AsString();
}

TEST_F(TProdModuleTest, EdgeCases) {
  OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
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

}  // namespace
}  // namespace hqz::test
