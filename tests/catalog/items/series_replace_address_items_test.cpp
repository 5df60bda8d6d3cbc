/*
 * Checks the special catalogue items: replacement rules, bill-of-materials items, addresses,
 * replace markers and series. Most tests write an item to a memory stream, open a second stream on
 * the same bytes and read back either the whole item or one field at a known offset. For the
 * 16-bit list format the bytes are built by hand with TBytes, so reading is checked against a
 * fixed layout and not only against the program's own writing. Links between items are resolved
 * against a catalogue local to the test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "catalog/catalog_test.h"
#include "catalog/items/address_items.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/items/replace_items.h"
#include "catalog/items/series_items.h"
#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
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
  // Parts are split at '|' or a tab and joined with tabs. The new text contains the old one, so a
  // second pass over the same part would give "abb".
  EXPECT_EQ(ApplyReplacements(cat, "a|b"), "ab\tb");
  EXPECT_EQ(ApplyReplacements(cat, "A\tA"), "ab\tab");
  EXPECT_EQ(ApplyReplacements(cat, "  "), "  ");
  // The first rule has to go, because "wall" contains an "a" and would be changed by it as well.
  cat.Clear();
  pair("wall", "WALL", true);
  // With whole words set, the rule must match the entire part, not a word inside it. Blanks around
  // the part do not count, and the result comes back without them.
  EXPECT_EQ(ApplyReplacements(cat, "big wall"), "big wall");
  EXPECT_EQ(ApplyReplacements(cat, " wall "), "WALL");
}

TEST_F(TSpecialItemsTest, BillOfMaterialsItemCarriesSymbolDisplayAndPipeInItsSymbolField) {
  TMatCatItem item;
  item.SetSymbol("S");
  item.SetDisplaySymbolText("D");
  item.PipeSymbol = "P";
  // The class has to be known to the stream code before GetAs can create an item from the bytes.
  RegisterStreamable(TMatCatItem::StaticClass());
  auto out = TObjectStream::CreateMemory();
  out->Put(item);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  // Skips the 18 bytes in front of the symbol field, so that the raw text can be read before it is
  // taken apart again.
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
  // With the pipe symbol gone, "S" alone is enough for the match. SetCat is called again because
  // it is what looks the link up.
  back->PipeSymbol.clear();
  back->SetCat(&cat);
  ASSERT_NE(back->Link, nullptr);
  // Once linked, the item shows the display symbol and description of the real item in place of
  // its own "D".
  EXPECT_EQ(back->GetDisplaySymbol(), "Real");
  EXPECT_EQ(back->GetDescription(), "real item");
}

TEST_F(TSpecialItemsTest, FullAddressAndTheSixteenBitAddressForm) {
  TCatAddressItem item;
  item.SetSymbol("F1");
  item.SetDescription("Firma");
  // SetText trims the blanks around the text, while the plain assignments below store it as it is.
  TCatAddressItem::SetText(item.D_Address, " A ");
  TCatAddressItem::SetText(item.D_PostCode, "P");
  TCatAddressItem::SetText(item.D_Locality, "L");
  EXPECT_EQ(item.D_Address, "A");
  EXPECT_EQ(item.FullAddress(), "A, P L");
  // '|' separates several addresses held in the same fields. The first parts of address, post code
  // and locality form one address and the second parts the next, joined by "; ".
  item.D_Address = "A1|A2";
  item.D_PostCode = "P1|P2";
  EXPECT_EQ(item.FullAddress(), "A1, P1 L; A2, P2 L");
  item.D_PostCode.clear();
  item.D_Locality.clear();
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
  // The type does not survive the 16-bit form: 7 goes in and 1 is read back.
  item.SetTyp(7);
  auto out = TObjectStream::CreateMemory();
  item.Store16(*out);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  TCatAddressItem back;
  back.Load16(*in);
  EXPECT_EQ(back.GetTyp(), 1);
  EXPECT_EQ(back.GetSymbol(), "F1");
  EXPECT_EQ(back.D_Phone, "22 1");
  EXPECT_EQ(back.D_WWW, "www.x.pl");
  EXPECT_EQ(back.D_Fax, "22 2");
  EXPECT_EQ(back.D_Email, "a@x.pl");
  // The 16-bit form has one address text, so post code and locality are folded into it by the rule
  // of FullAddress. They are not split out again on reading, which leaves D_PostCode empty.
  EXPECT_EQ(back.D_Address, "Ulica 1, 00-001 Warszawa");
  EXPECT_EQ(back.D_PostCode, "");
  // Load16 must take exactly the bytes Store16 wrote, with none left over.
  EXPECT_EQ(in->GetPosition(), in->GetSize());
}

// Bytes of a 16-bit catalogue list, little-endian as the stream writes them.
class TBytes {
 public:
  // Copies the number as it lies in memory, so the bytes are little-endian only on a little-endian
  // machine.
  TBytes& Small(int16_t v) { return Raw(&v, 2); }
  TBytes& Int(int32_t v) { return Raw(&v, 4); }
  // A 16-bit length followed by the characters, with no terminator: "NEW" takes 5 bytes.
  TBytes& Str(std::string_view s) { return Small(static_cast<int16_t>(s.size())).Raw(s.data(), s.size()); }
  // A record: its next position, then the class id and the fields.
  TBytes& Record(int16_t classId, const std::string& fields) {
    // The size is taken before anything is appended, so it is the record's own start. The position
    // counts from the beginning of text, which therefore has to hold the list from its first byte.
    Int(static_cast<int32_t>(text.size() + 4 + 2 + fields.size()));
    Small(classId);
    text += fields;
    return *this;
  }
  std::string text;

 private:
  TBytes& Raw(const void* p, size_t n) {
    text.append(static_cast<const char*>(p), n);
    return *this;
  }
};

// A marker in the 16-bit form ends with its new symbol, or with the replace
// type this program writes after it; both read back without losing a record.
TEST_F(TSpecialItemsTest, SixteenBitMarkersWithAndWithoutTheirReplaceType) {
  // The marker's symbol is stored with a leading "~", and the new symbol travels in the producer
  // field.
  const std::string fields = TBytes().Small(255).Str("~OLD").Str("stary").Str("NEW").text;
  TCatReplaceItem written;
  written.SetSymbol("OLD");
  written.SetDescription("stary");
  written.SetProducer("NEW");
  written.ReplaceType = 5;
  auto out = TObjectStream::CreateMemory();
  written.Store16(*out);
  EXPECT_EQ(out->MemoryData(), fields + TBytes().Small(5).text);

  TBytes list;
  // The three numbers take 6 bytes, so the first record starts at 6. Its fields take 2 + 6 + 7 + 5
  // = 20 bytes, which puts its next position at 6 + 4 + 2 + 20 = 32. The second record is two
  // bytes longer and ends at 60.
  list.Small(3).Small(3).Small(10);
  list.Record(387, fields);
  list.Record(387, fields + TBytes().Small(5).text);
  // A marker without a replace type as the last record, where no further bytes follow that could
  // be taken for one.
  list.Record(387, TBytes().Small(255).Str("LAST").Str("").Str("B").text);
  TCat cat;
  // Keeps the order of the file, since the results are compared by index.
  cat.SetSorted(false);
  auto in = TObjectStream::CreateMemory(list.text);
  cat.ReadItems(*in);
  EXPECT_TRUE(cat.GetItems().ReadWhole);
  ASSERT_EQ(cat.GetCount(), 3);
  const struct {
    const char* Symbol;
    const char* NewSymbol;
    // kNoValueInt stands for a replace type that was not in the record, which keeps it apart from
    // any stored number.
    int32_t ReplaceType;
  } expected[] = {{"~OLD", "NEW", kNoValueInt}, {"~OLD", "NEW", 5}, {"~LAST", "B", kNoValueInt}};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* marker = dynamic_cast<TCatReplaceItem*>(cat.GetItemAt(i));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetSymbol(), expected[i].Symbol);
    EXPECT_EQ(marker->GetNewSymbol(), expected[i].NewSymbol);
    EXPECT_EQ(marker->ReplaceType, expected[i].ReplaceType);
    EXPECT_EQ(marker->GetTyp(), 255);
  }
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
  // The catalogue takes ownership in the next line, and this pointer is how the test still reaches
  // the series.
  TCatSeriesItem* s = series.get();
  cat.InsertItem(std::move(series));
  // Links are looked up once everything is in the catalogue. "A" is found directly, "~OLD" leads
  // through the marker to NEW, and "GONE" has no match and is removed, so NEW moves up to index 1.
  cat.Relink();
  ASSERT_EQ(s->GetMemberCount(), 2);
  EXPECT_EQ(s->GetMember(0)->Link, cat.FindBySymbol("A"));
  EXPECT_EQ(s->GetMember(1)->Link, cat.FindBySymbol("NEW"));
  // A type without a value has become 0.
  EXPECT_EQ(s->GetTyp(), 0);

  // A linked member is written with its item's symbol and read back as a symbol.
  auto out = TObjectStream::CreateMemory();
  out->Put(*s->GetMember(1));
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  auto back = in->Get();
  EXPECT_EQ(back->ClassType().Name(), "TSeriesItem");
  EXPECT_EQ(dynamic_cast<TSymbol&>(*back).GetSymbol(), "NEW");
}

// What copies, selections, series lines, linked bill-of-materials items and
// one-line addresses keep of their own texts.
TEST_F(TSpecialItemsTest, OwnTextsKeptByCopiesSelectionsSeriesLinksAndAddresses) {
  RegisterStreamable(TMatCatItem::StaticClass());
  // The written symbol field of a bill-of-materials item linked to an item
  // whose symbol differs from its own only in case.
  auto matSymbolField = [] {
    TCat cat;
    auto real = MakeItem("S", "real item");
    real->SetDisplaySymbolText("Real");
    cat.InsertItem(std::move(real));
    TMatCatItem mat;
    mat.SetSymbol("s");
    mat.SetCat(&cat);
    // Returns a readable text, so a missing link shows up as a plain mismatch in the table below.
    if (!mat.Link) return std::string("not linked");
    auto out = TObjectStream::CreateMemory();
    out->Put(mat);
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    in->SetPosition(4 + 2 + 4 + 8);
    return in->ReadStr();
  };
  auto copiedDescription = [] {
    TSDPCatItem item;
    // The raw setter keeps the line break, so any cleaning seen in the result was done by GetCopy.
    item.SetD_DescriptionRaw(ToCp1250("Mur\r\nz cegły"));  // as read from a file
    std::unique_ptr<TStreamableObject> copy;
    item.GetCopy(copy);
    return static_cast<TCatItem&>(*copy).GetDescription();
  };
  // The Limit a catalogue of three items (capacity 10) writes.
  auto storedLimit = [](bool masked) {
    TCat cat;
    for (const char* symbol : {"A", "B", "C"}) cat.InsertItem(MakeItem(symbol));
    auto out = TObjectStream::CreateMemory();
    if (masked)
      cat.StoreMaskedToStream(*out, 0);
    else
      cat.StoreToStream(*out);
    int32_t limit = 0;
    // The Limit is the four bytes at offset 4. They are copied out because the address inside the
    // string need not be aligned for an int32_t.
    std::memcpy(&limit, out->MemoryData().data() + 4, 4);
    return std::to_string(limit);
  };
  auto seriesLine = [] {
    TSeriesItem member;
    member.SetSymbol("ABCDEFGH");
    std::string text;
    member.GetLineText(0, text);
    return text;
  };
  auto oneLineAddress = [] {
    TCatAddressItem item;
    // There is one address line only, so the '|' in the post code does not split anything and
    // stays in the text. With two address lines the same post code would be divided between them.
    item.D_Address = "A";
    item.D_PostCode = "P1|P2";
    item.D_Locality = "L";
    return item.FullAddress();
  };
  struct TCase {
    const char* Name;
    // The functions run in the loop below, each next to its name, and storedLimit is captured by
    // reference, which holds as long as the table stays in this scope.
    std::function<std::string()> Actual;
    std::string Expected;
  } const cases[] = {
      {"copy cleans the description", copiedDescription, ToCp1250("Mur z cegły")},
      {"a selection's Limit is its count", [&] { return storedLimit(true); }, "3"},
      {"the whole list's Limit is its capacity", [&] { return storedLimit(false); }, "10"},
      {"series line", seriesLine, "%PABCDEF "},
      {"linked bill-of-materials item", matSymbolField, "s"},
      {"one-line address", oneLineAddress, "A, P1|P2 L"},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Actual(), c.Expected) << c.Name;
}

}  // namespace
}  // namespace hqz::test
