/*
 * Checks a producer item alone, in a catalogue file and as the source of a radiator's display
 * name. Before each test the fixture puts a small field writer into RadiatorsGlobals, and the
 * items' firm data are stored and loaded through it. One test takes the writer away to see the
 * store refuse. The last test uses a second piece of shared state, the installed producers
 * catalogue, and clears it again.
 */
#include "catalogs/physics/prod_item.h"

#include <gtest/gtest.h>

#include "catalog/catalog_globals.h"
#include "catalog/custom_cat.h"
#include "catalogs/physics/radiators_startup.h"
#include "core/base/exception.h"
#include "rad_test_support.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Stands in for the producers module's item record: the firm texts in a fixed order.
class TTestProducerFields : public IProducerFieldStream {
 public:
  // The fields go out without names or tags, so the order is the format: eight texts, then two
  // integers. LoadFields must read in just this order.
  void StoreFields(TObjectStream& s, const TCatProdItem& item) const override {
    for (const std::string* text : {&item.D_Address, &item.D_PostCode, &item.D_Locality, &item.D_Phone, &item.D_InvNIP,
                                    &item.D_InvName, &item.D_BankName, &item.D_BankAccount})
      s.WriteStr(*text);
    s.WriteInteger(item.D_Country);
    s.WriteInteger(item.Activities);
  }
  void LoadFields(TObjectStream& s, TCatProdItem& item) const override {
    for (std::string* text : {&item.D_Address, &item.D_PostCode, &item.D_Locality, &item.D_Phone, &item.D_InvNIP,
                              &item.D_InvName, &item.D_BankName, &item.D_BankAccount})
      *text = s.ReadStr();
    item.D_Country = s.ReadInteger();
    item.Activities = s.ReadInteger();
  }
};

class TProdItemTest : public TRadTest {
 protected:
  // Runs before each test with a new writer, so a test may drop it without harm to the next.
  void SetUp() override {
    TRadTest::SetUp();
    RadiatorsGlobals().ProducerFields = std::make_unique<TTestProducerFields>();
  }
  static std::unique_ptr<TCatProdItem> MakeProducer(const std::string& symbol) {
    auto item = std::make_unique<TCatProdItem>();
    item->SetSymbol(symbol);
    item->SetDescription("Zaklad " + symbol);
    item->SetPictureSymbol("LOGO");
    item->D_Address = "ul. Dluga 5";
    item->D_InvNIP = "123-456";
    item->D_BankAccount = "PL 12 3456";
    item->Activities = 4;
    return item;
  }
};

TEST_F(TProdItemTest, AProducerIsItsOwnProducer) {
  auto item = MakeProducer("ACME");
  item->SetProducer("OTHER");
  EXPECT_EQ(item->GetProducer(), "ACME");
  item->SetDisplaySymbolText("Acme SA");
  EXPECT_EQ(item->GetDisplayProducer(), "Acme SA");
}

TEST_F(TProdItemTest, ProducersCatalogueFileRoundTripsByteExact) {
  TCat cat;
  cat.InsertItem(MakeProducer("ACME"));
  cat.InsertItem(MakeProducer("BETA"));
  const std::string dir = MakeTempDir("prodcat");
  TFileVerInfo& info = *RadiatorsGlobals().ProducerSignatures;
  ASSERT_TRUE(cat.SaveToFile(dir + "/Producenci.pro", info));
  TCat first;
  first.LoadFromFile(dir + "/Producenci.pro", info, true, true);
  ASSERT_TRUE(first.SaveToFile(dir + "/first.pro", info));
  TCat back;
  back.LoadFromFile(dir + "/first.pro", info, true, true);
  ASSERT_TRUE(back.SaveToFile(dir + "/again.pro", info));
  EXPECT_EQ(ReadFileBytes(dir + "/again.pro"), ReadFileBytes(dir + "/first.pro"));
  // Against the first file just the length is compared; full equality is asked of the two files
  // written after a load.
  EXPECT_EQ(ReadFileBytes(dir + "/first.pro").size(), ReadFileBytes(dir + "/Producenci.pro").size());
  EXPECT_EQ(ReadFileBytes(dir + "/Producenci.pro").substr(12, 12), "QVLCDPRO1.60");
  auto* acme = dynamic_cast<TCatProdItem*>(back.FindBySymbol("ACME"));
  ASSERT_NE(acme, nullptr);
  EXPECT_EQ(acme->D_Address, "ul. Dluga 5");
  EXPECT_EQ(acme->D_BankAccount, "PL 12 3456");
  EXPECT_EQ(acme->InvNIP(), "123-456");
  EXPECT_EQ(acme->Activities, 4);
  EXPECT_EQ(acme->GetDescription(), "Zaklad ACME");
  EXPECT_EQ(acme->GetPictureSymbol(), "LOGO");
}

TEST_F(TProdItemTest, WithoutTheProducersModuleTheStreamSaysSo) {
  RadiatorsGlobals().ProducerFields.reset();
  auto out = TObjectStream::CreateMemory();
  // The refusal must come before the first byte, or part of a record would stay in the stream.
  EXPECT_THROW(MakeProducer("ACME")->Store(*out), EStreamError);
  EXPECT_TRUE(out->MemoryData().empty());
}

TEST_F(TProdItemTest, DisplayProducerResolvesThroughTheProducersCatalogue) {
  TCat producers;
  auto acme = MakeProducer("ACME");
  acme->SetDisplaySymbolText("Acme SA");
  producers.InsertItem(std::move(acme));
  auto rad = MakeRadiator("R", {10});
  // The look-up ignores case: acme finds ACME. With no catalogue, or with an unknown symbol, the
  // text comes back as it was set.
  rad->SetProducer("acme");
  EXPECT_EQ(rad->GetDisplayProducer(), "acme");
  InstallProducerCatalog(&producers);
  EXPECT_EQ(rad->GetDisplayProducer(), "Acme SA");
  rad->SetProducer("UNKNOWN");
  EXPECT_EQ(rad->GetDisplayProducer(), "UNKNOWN");
  // The catalogue is a local of this test, so the installed pointer is cleared before it goes out
  // of scope.
  InstallProducerCatalog(nullptr);
  rad->SetProducer("acme");
  EXPECT_EQ(rad->GetDisplayProducer(), "acme");
}

}  // namespace
}  // namespace hqz::test
