/*
 * Checks the producer item against its exact bytes as well as through its getters. A sample firm
 * with some fields left empty is saved, loaded and saved again, and the files must be equal from
 * the first writing on. Another test builds the expected record by hand from a plain picture item
 * followed by a counted list of named, tagged values. The rest cover the refusal to store without
 * the shared ProducerFields object, and the display name a radiator takes from the installed
 * catalogue.
 */
#include "catalogs/physics/radiators/prod_item.h"

#include <gtest/gtest.h>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/radiators/rad_test_support.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

class TProdItemTest : public TRadTest {
 protected:
  // Leaves the invoice name, country and address unset, so that the tests can see what the getters
  // give in their place.
  static std::unique_ptr<TCatProdItem> MakeProducer(const std::string& symbol) {
    auto item = std::make_unique<TCatProdItem>();
    item->SetSymbol(symbol);
    item->SetDescription("Zaklad " + symbol);
    item->SetPictureSymbol("LOGO");
    item->D_Address = "ul. Dluga 5";
    item->D_PostCode = "00-950";
    // The text is held in code page 1250, one byte per letter, so comparisons must convert the
    // literal too.
    item->D_Locality = ToCp1250("Łódź");
    item->D_Phone = "42 123";
    item->D_WWW = "acme.example";
    item->D_Country = 616;
    item->D_InvNIP = "123-456";
    item->D_InvPerson = "J. Nowak";
    item->D_BankName = "Bank";
    item->D_BankAccount = "PL 12 3456";
    item->Activities = 4;
    item->SetVisible(true);
    return item;
  }
};

TEST_F(TProdItemTest, AProducerIsItsOwnProducer) {
  auto item = MakeProducer("ACME");
  // A producer passes over the producer set on it and answers with its own symbol; the display
  // form follows its display text.
  item->SetProducer("OTHER");
  EXPECT_EQ(item->GetProducer(), "ACME");
  item->SetDisplaySymbolText("Acme SA");
  EXPECT_EQ(item->GetDisplayProducer(), "Acme SA");
}

TEST_F(TProdItemTest, ProducersCatalogueFileRoundTripsByteExact) {
  TCat cat;
  cat.InsertItem(MakeProducer("ACME"));
  cat.InsertItem(MakeProducer("BETA"));
  const TTempDir folder("prodcat");
  const std::string& dir = folder.Path();
  TFileVerInfo& info = *RadiatorsGlobals().ProducerSignatures;
  ASSERT_TRUE(cat.SaveToFile(dir + "/Producenci.pro", info));
  TCat first;
  first.LoadFromFile(dir + "/Producenci.pro", info, true, true);
  ASSERT_TRUE(first.SaveToFile(dir + "/first.pro", info));
  TCat back;
  back.LoadFromFile(dir + "/first.pro", info, true, true);
  ASSERT_TRUE(back.SaveToFile(dir + "/again.pro", info));
  EXPECT_EQ(ReadFileBytes(dir + "/first.pro"), ReadFileBytes(dir + "/Producenci.pro"));
  EXPECT_EQ(ReadFileBytes(dir + "/again.pro"), ReadFileBytes(dir + "/first.pro"));
  // The signature is the 12 characters from offset 12 of the file.
  EXPECT_EQ(ReadFileBytes(dir + "/Producenci.pro").substr(12, 12), "QVLCDPRO1.60");
  auto* acme = dynamic_cast<TCatProdItem*>(back.FindBySymbol("ACME"));
  ASSERT_NE(acme, nullptr);
  EXPECT_EQ(acme->D_Address, "ul. Dluga 5");
  EXPECT_EQ(acme->D_PostCode, "00-950");
  EXPECT_EQ(acme->D_Locality, ToCp1250("Łódź"));
  EXPECT_EQ(acme->D_Phone, "42 123");
  EXPECT_EQ(acme->D_WWW, "acme.example");
  EXPECT_EQ(acme->D_Country, 616);
  EXPECT_EQ(acme->D_InvCountry, kNoValueInt);
  // An unset invoice country stays unset in the field, while the getter falls back to the firm's
  // country. The empty invoice name below falls back to the description in the same way.
  EXPECT_EQ(acme->InvCountry(), 616);
  EXPECT_EQ(acme->D_InvName, "");
  EXPECT_EQ(acme->InvName(), "Zaklad ACME");
  EXPECT_EQ(acme->D_InvPerson, "J. Nowak");
  EXPECT_EQ(acme->BankName(), "Bank");
  EXPECT_EQ(acme->D_BankAccount, "PL 12 3456");
  EXPECT_EQ(acme->InvNIP(), "123-456");
  EXPECT_EQ(acme->Activities, 4);
  EXPECT_TRUE(acme->GetVisible());
  EXPECT_EQ(acme->GetDescription(), "Zaklad ACME");
  EXPECT_EQ(acme->GetPictureSymbol(), "LOGO");
}

// Behind the picture-item fields: the stored fields of the item record, by
// the CRC-32 of their names, in record order, each with its tag.
TEST_F(TProdItemTest, FirmDataIsTheItemRecordsValueStream) {
  auto item = MakeProducer("ACME");
  item->D_InvName = "Acme Sp. z o.o.";
  auto stored = TObjectStream::CreateMemory();
  item->Store(*stored);

  // The plain item must carry the same symbol, description, picture, type and visibility as the
  // producer, since its bytes are the expected start of the record.
  TSDPPicCatItem plain;
  plain.SetSymbol("ACME");
  plain.SetDescription("Zaklad ACME");
  plain.SetPictureSymbol("LOGO");
  plain.SetTyp(item->GetTyp());
  plain.SetVisible(true);
  auto expected = TObjectStream::CreateMemory();
  plain.Store(*expected);
  // Each entry opens with the CRC-32 of the field's name in four bytes and a one-byte tag: 1 for
  // text, 11 for an integer, 6 for a boolean.
  const auto entry = [&](const char* name, uint8_t tag) {
    expected->WriteCardinal(static_cast<uint32_t>(StrCrc32(name)));
    expected->WriteByte(tag);
  };
  const auto text = [&](const char* name, const std::string& value) {
    entry(name, 1);
    expected->WriteStr(value);
  };
  const auto number = [&](const char* name, int32_t value) {
    entry(name, 11);
    expected->WriteInteger(value);
  };
  // The count comes before the entries and must equal the number written below. Empty texts and
  // the missing invoice country are entries too, so a new stored field changes both the count and
  // the list.
  expected->WriteInteger(21);
  number("PF_Typ", 1);
  entry("PF_Visible", 6);
  expected->WriteByte(1);
  number("PF_Activities", 4);
  number("PF_Country", 616);
  text("PF_Address", "ul. Dluga 5");
  text("PF_PostCode", "00-950");
  text("PF_Locality", ToCp1250("Łódź"));
  text("PF_Phone", "42 123");
  text("PF_SkypePhone", "");
  text("PF_Fax", "");
  text("PF_WWW", "acme.example");
  text("PF_Email", "");
  text("PF_InvNIP", "123-456");
  text("PF_InvName", "Acme Sp. z o.o.");
  number("PF_InvCountry", kNoValueInt);  // shows the country as its default
  text("PF_InvAddress", "");             // likewise the address
  text("PF_InvPostCode", "");
  text("PF_InvLocality", "");
  text("PF_InvPerson", "J. Nowak");
  text("PF_BankName", "Bank");
  text("PF_BankAccount", "PL 12 3456");
  // Compared as hex, so that a mismatch can be read in the test's output.
  EXPECT_EQ(Hex(stored->MemoryData()), Hex(expected->MemoryData()));
}

TEST_F(TProdItemTest, WithoutTheItemRecordTheStreamSaysSo) {
  RadiatorsGlobals().ProducerFields.reset();
  auto out = TObjectStream::CreateMemory();
  EXPECT_THROW(MakeProducer("ACME")->Store(*out), EStreamError);
  // An empty stream shows that the check comes ahead of the picture-item fields as well.
  EXPECT_TRUE(out->MemoryData().empty());
}

TEST_F(TProdItemTest, DisplayProducerResolvesThroughTheProducersCatalogue) {
  TCat producers;
  auto acme = MakeProducer("ACME");
  acme->SetDisplaySymbolText("Acme SA");
  producers.InsertItem(std::move(acme));
  auto rad = MakeRadiator("R", {10});
  // The symbol differs from the catalogue's in case alone and is still found once the catalogue is
  // installed; until then the text is shown as set.
  rad->SetProducer("acme");
  EXPECT_EQ(rad->GetDisplayProducer(), "acme");
  InstallProducerCatalog(&producers);
  EXPECT_EQ(rad->GetDisplayProducer(), "Acme SA");
  rad->SetProducer("UNKNOWN");
  EXPECT_EQ(rad->GetDisplayProducer(), "UNKNOWN");
  // Taking the catalogue off brings back the plain text, and leaves no pointer to the local
  // behind.
  InstallProducerCatalog(nullptr);
  rad->SetProducer("acme");
  EXPECT_EQ(rad->GetDisplayProducer(), "acme");
}

}  // namespace
}  // namespace hqz::test
