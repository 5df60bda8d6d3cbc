/*
 * Checks the catalogue items whose content depends on more than their own fields: replacement
 * pairs, bill of materials items, addresses and series. Symbols are resolved to links through a
 * catalogue, by SetCat for a single item and by Relink for a whole catalogue, and what an item
 * shows afterwards can come from its link. Streams in memory show how the items look when stored,
 * including the older 16-bit form that folds several fields into one.
 */
#include <gtest/gtest.h>

#include "catalog/address_items.h"
#include "catalog/mat_cat_item.h"
#include "catalog/replace_items.h"
#include "catalog/series_items.h"
#include "catalog_test.h"
#include "core/values/no_value.h"

namespace hqz::test {
namespace {

using TSpecialItemsTest = TCatalogTest;

TEST_F(TSpecialItemsTest, ReplacementsApplyOncePerPart) {
  TReplacerCat cat;
  auto pair = [&](const char* from, const char* to, bool wholeWords) {
    auto item = std::make_unique<TReplacerItem>();
    item->SetSymbol(from);
    item->NewSymbol = to;
    item->SetWholeWords(wholeWords);
    cat.InsertItem(std::move(item));
  };
  pair("a", "ab", false);
  // The text is split at "|" and the parts come back joined by a tab. The first part turns from a
  // to ab once; the a inside the result is not replaced again.
  EXPECT_EQ(ApplyReplacements(cat, "a|b"), "ab\tb");
  // An upper-case A matches the pair for a, and a tab separates parts just as "|" does.
  EXPECT_EQ(ApplyReplacements(cat, "A\tA"), "ab\tab");
  // Blank text comes back with its blanks, unlike the padded word at the end of the test.
  EXPECT_EQ(ApplyReplacements(cat, "  "), "  ");
  cat.Clear();
  pair("wall", "WALL", true);
  // With whole words set, a part must equal the symbol in full: "big wall" merely contains it and
  // stays. The next text matches, since the blanks around it do not count, and they are gone from
  // the result.
  EXPECT_EQ(ApplyReplacements(cat, "big wall"), "big wall");
  EXPECT_EQ(ApplyReplacements(cat, " wall "), "WALL");
}

TEST_F(TSpecialItemsTest, BillOfMaterialsItemCarriesSymbolDisplayAndPipeInItsSymbolField) {
  TMatCatItem item;
  item.SetSymbol("S");
  item.SetDisplaySymbolText("D");
  item.PipeSymbol = "P";
  RegisterStreamable(TMatCatItem::StaticClass());
  auto out = TObjectStream::CreateMemory();
  out->Put(item);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  // Skips the 18 bytes in front of the symbol string, so the raw stored text can be read before
  // the item is rebuilt from position 0.
  in->SetPosition(4 + 2 + 4 + 8);
  EXPECT_EQ(in->ReadStr(), "S\tD|P");
  in->SetPosition(0);
  auto back = in->GetAs<TMatCatItem>();
  EXPECT_EQ(back->GetSymbol(), "S");
  EXPECT_EQ(back->GetDisplaySymbol(), "D");
  EXPECT_EQ(back->PipeSymbol, "P");

  TCat cat;
  auto real = MakeItem("S", "real item");
  real->SetDisplaySymbolText("Real");
  cat.InsertItem(std::move(real));
  back->SetCat(&cat);
  EXPECT_EQ(back->Link, nullptr);  // the real item has no pipe symbol P
  // Without a pipe symbol the symbol S alone decides, so the second SetCat finds the link that the
  // first one refused.
  back->PipeSymbol.clear();
  back->SetCat(&cat);
  ASSERT_NE(back->Link, nullptr);
  // Once linked, the item shows the text of the real item instead of the D it was stored with.
  EXPECT_EQ(back->GetDisplaySymbol(), "Real");
  EXPECT_EQ(back->GetDescription(), "real item");
}

TEST_F(TSpecialItemsTest, FullAddressAndTheSixteenBitAddressForm) {
  TCatAddressItem item;
  item.SetSymbol("F1");
  item.SetDescription("Firma");
  // SetText trims, so " A " is kept as "A"; the direct assignments below go round it.
  TCatAddressItem::SetText(item.D_Address, " A ");
  TCatAddressItem::SetText(item.D_PostCode, "P");
  TCatAddressItem::SetText(item.D_Locality, "L");
  EXPECT_EQ(item.D_Address, "A");
  EXPECT_EQ(item.FullAddress(), "A, P L");
  item.D_Address = "A1|A2";
  item.D_PostCode = "P1|P2";
  // Parts are paired by position: A1 with P1, A2 with P2. The locality has a single part, which
  // serves both addresses.
  EXPECT_EQ(item.FullAddress(), "A1, P1 L; A2, P2 L");
  item.D_PostCode.clear();
  item.D_Locality.clear();
  // With post code and locality empty, their separators disappear too.
  EXPECT_EQ(item.FullAddress(), "A1; A2");
  EXPECT_EQ(item.InvName(), "Firma");
  item.D_Country = 48;
  EXPECT_EQ(item.InvCountry(), 48);

  item.D_Address = "Ulica 1";
  item.D_PostCode = "00-001";
  item.D_Locality = "Warszawa";
  item.D_Phone = "22 1";
  item.D_WWW = "www.x.pl";
  item.D_Fax = "22 2";
  item.D_Email = "a@x.pl";
  item.SetTyp(7);
  auto out = TObjectStream::CreateMemory();
  item.Store16(*out);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  TCatAddressItem back;
  back.Load16(*in);
  // The type 7 set above does not survive this form: the item comes back with type 1.
  EXPECT_EQ(back.GetTyp(), 1);
  EXPECT_EQ(back.GetSymbol(), "F1");
  EXPECT_EQ(back.D_Phone, "22 1");
  EXPECT_EQ(back.D_WWW, "www.x.pl");
  EXPECT_EQ(back.D_Fax, "22 2");
  EXPECT_EQ(back.D_Email, "a@x.pl");
  // The older form holds the full address as one text, so it lands in D_Address and the post code
  // stays empty.
  EXPECT_EQ(back.D_Address, "Ulica 1, 00-001 Warszawa");
  EXPECT_EQ(back.D_PostCode, "");
  // Ending exactly at the end of the stream proves that Load16 reads as much as Store16 wrote.
  EXPECT_EQ(in->GetPosition(), in->GetSize());
}

TEST_F(TSpecialItemsTest, SeriesLinksItsMembersAndDropsThoseFoundNowhere) {
  TCat cat;
  cat.InsertItem(MakeItem("A"));
  cat.InsertItem(MakeItem("NEW"));
  auto marker = std::make_unique<TCatReplaceItem>();
  marker->SetSymbol("OLD");
  marker->SetProducer("NEW");
  cat.InsertItem(std::move(marker));
  auto series = std::make_unique<TCatSeriesItem>();
  series->SetSymbol("SER");
  series->SetTyp(kNoValueInt);
  for (const char* m : {"A", "GONE", "~OLD"}) {
    auto member = std::make_unique<TSeriesItem>();
    member->SetSymbol(m);
    // An index past the end appends, so the members keep the order of the list.
    series->InsertMember(99, std::move(member));
  }
  // The catalogue takes ownership in the next step; the raw pointer is kept to look at the series
  // afterwards.
  TCatSeriesItem* s = series.get();
  cat.InsertItem(std::move(series));
  cat.Relink();
  // GONE matches nothing and is dropped, which moves the third member to index 1. "~OLD" reaches
  // NEW through the marker with symbol OLD and producer NEW.
  ASSERT_EQ(s->GetMemberCount(), 2);
  EXPECT_EQ(s->GetMember(0)->Link, cat.FindBySymbol("A"));
  EXPECT_EQ(s->GetMember(1)->Link, cat.FindBySymbol("NEW"));
  EXPECT_EQ(s->GetTyp(), 0);

  // A linked member is written with its item's symbol and read back as a symbol.
  auto out = TObjectStream::CreateMemory();
  out->Put(*s->GetMember(1));
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  auto back = in->Get();
  EXPECT_EQ(back->ClassType().Name(), "TSeriesItem");
  // The cast to a reference throws std::bad_cast should the object read back not be a symbol.
  EXPECT_EQ(dynamic_cast<TSymbol&>(*back).GetSymbol(), "NEW");
}

}  // namespace
}  // namespace hqz::test
