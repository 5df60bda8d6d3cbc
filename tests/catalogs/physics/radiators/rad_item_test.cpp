/*
 * Checks the radiator type's data: derived dimensions and properties, packing, catalogue numbers,
 * text search and the two stream forms. The current form goes through Store and Load, the old one
 * through Store16 and Load16, and Reread sends an item through either and insists that the reader
 * ends at the last byte. Old-form tests compare with tolerances, as that form rounds its numbers,
 * while the current form must repeat its bytes. Series appear where they depend on a catalogue to
 * turn member symbols into radiators.
 */
#include "catalogs/physics/radiators/rad_item.h"

#include <gtest/gtest.h>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/radiators/rad_test_support.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/exception.h"
#include "core/collections/int_set.h"
#include "core/values/no_value.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

using TRadItemTest = TRadTest;

// Writes the item and loads the bytes into a new one, in the old form or the current one. A reader
// that stops early or runs on fails here, even when the fields it did read are right.
std::unique_ptr<TCatRadItem> Reread(const TCatRadItem& rad, bool old) {
  auto out = TObjectStream::CreateMemory();
  old ? rad.Store16(*out) : rad.Store(*out);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  auto back = std::make_unique<TCatRadItem>();
  old ? back->Load16(*in) : back->Load(*in);
  EXPECT_EQ(in->GetPosition(), in->GetSize());
  return back;
}

// The element counts in list order, so that one comparison covers number, values and order of the
// sizes.
std::vector<int32_t> Nels(const TCatRadItem& rad) {
  std::vector<int32_t> nels;
  for (int32_t i = 0; i < rad.SizeCount(); ++i) nels.push_back(rad.Size(i).Nel);
  return nels;
}

TEST_F(TRadItemTest, SizesAreClampedAndAnEmptyTypeHasNoDimensions) {
  auto rad = MakeRadiator("R", {5, 10, 20});
  // Length is 0.05 + Nel × 0.06. Index -5 is taken as the first size, 5 elements and 0.35 m, and
  // index 99 as the last, 20 elements and 1.25 m.
  EXPECT_DOUBLE_EQ(rad->GetLength(-5), 0.05 + 5 * 0.06);
  EXPECT_DOUBLE_EQ(rad->GetLength(99), 0.05 + 20 * 0.06);
  EXPECT_DOUBLE_EQ(rad->GetMaxLength(), rad->GetLength(2));
  EXPECT_DOUBLE_EQ(rad->GetConnLength(0), 0.05 + 5 * 0.06 - 0.1);
  EXPECT_DOUBLE_EQ(rad->GetConnHeight(0), 0.5);
  double price = 0, mass = 0, volume = 0;
  rad->GetMassAndVolume(1, 1, price, mass, volume);
  EXPECT_DOUBLE_EQ(volume, 0.0005 + 10 * 0.0002);
  EXPECT_DOUBLE_EQ(mass, 2 + 10 * 1.5);
  EXPECT_TRUE(IsNoValueFloat(price));
  // The mass sum is now -100 + 10 × 1.5 = -85, and a negative mass is given as no value.
  rad->M0 = -100;
  rad->GetMassAndVolume(1, 1, price, mass, volume);
  EXPECT_TRUE(IsNoValueFloat(mass));

  auto empty = MakeRadiator("E", {});
  for (double v : {empty->GetMinLength(), empty->GetMaxLength(), empty->GetMaxHeight(), empty->GetMinDepth(),
                   empty->GetConnLength(0), empty->GetLength(3)})
    EXPECT_TRUE(IsNoValueFloat(v));
  EXPECT_TRUE(IsNoValueInt(empty->GetNel(0)));
  // The getters above answer with no value when there are no sizes, but direct access to a size
  // throws.
  EXPECT_THROW(empty->Size(0), EListError);
}

TEST_F(TRadItemTest, DerivedProperties) {
  TCatRadItem rad;
  rad.MC = 0.3;
  // NC is MC + 1 in both directions, and a missing value stays missing instead of becoming a
  // number.
  EXPECT_DOUBLE_EQ(rad.GetNC(), 1.3);
  rad.SetNC(1.33);
  EXPECT_NEAR(rad.MC, 0.33, 1e-12);
  rad.SetNC(kNoValueFloat);
  EXPECT_TRUE(IsNoValueFloat(rad.MC));
  rad.SetV0L(2);
  // The L form is in litres and the field in cubic metres, so 2 is kept as 0.002.
  EXPECT_DOUBLE_EQ(rad.V0, 0.002);
  EXPECT_DOUBLE_EQ(rad.GetV0L(), 2);
  rad.SetVelL(kNoValueFloat);
  EXPECT_TRUE(IsNoValueFloat(rad.GetVelL()));
  EXPECT_EQ(rad.ConnCount(), 15);
  rad.Conn(4).Beta3 = 1.2;
  rad.Pack();
  // Pack sets bit 4 because entry 4 now has a factor. Names are matched without regard to case,
  // and an unknown name is simply not there.
  EXPECT_EQ(rad.ConnTypes, 1u << 4);
  EXPECT_TRUE(rad.HasConnType("ac"));
  EXPECT_FALSE(rad.HasConnType("AB"));
  EXPECT_FALSE(rad.HasConnType("ZZ"));
  EXPECT_DOUBLE_EQ(rad.GetBeta3(4), 1.2);
  // An entry without a factor and an index past the table both give the neutral factor 1.
  EXPECT_DOUBLE_EQ(rad.GetBeta3(3), 1);
  EXPECT_DOUBLE_EQ(rad.GetBeta3(255), 1);
}

TEST_F(TRadItemTest, PackKeepsInnerRowsAndDropsEmptySizes) {
  TCatRadItem rad;
  for (bool full : {true, false, true, false}) {
    auto row = std::make_unique<TRadKvDnItem>();
    if (full) row->b0 = 1, row->b1 = 2;
    rad.InsertKvDn(rad.KvDnCount(), std::move(row));
  }
  rad.InsertSize(0, std::make_unique<TRadNItem>());
  rad.Pack();
  // The rows are full, empty, full, empty. The last one goes, but the empty one in the middle
  // stays so that the third row keeps its index, and the mask has bits 0 and 2.
  EXPECT_EQ(rad.KvDnCount(), 3);
  EXPECT_EQ(rad.KvDnSet, 0b101u);
  // A size without an element count is empty and is removed.
  EXPECT_EQ(rad.SizeCount(), 0);
}

TEST_F(TRadItemTest, CatalogueNumbersFromTheTemplate) {
  auto rad = MakeRadiator("R", {10});
  // With these values the size is 10 × 0.06 = 0.6 m long and 500 mm high.
  rad->L0 = 0, rad->Lel = 0.06, rad->H = 0.5;
  struct TCase {
    const char* Template;
    const char* Number;
  };
  // A placeholder is seven characters: %, quantity, width, separator, decimals, unit. P%L3#0CM
  // turns 0.6 m into 60 cm, padded to 060. The width counts the separator: 500,00 is cut to 500,0,
  // and # then drops the comma, leaving 5000. %% gives one percent sign, an unknown quantity such
  // as Q yields nothing for its whole placeholder, and a % without a full placeholder is just left
  // out.
  const TCase cases[] = {
      {"P%L3#0CM", "P060"}, {"%N2x0xx", "10"}, {"%H5,2MM", "500,0"},          {"%%ABCDE", "%ABCDE"},
      {"AB%XY", "ABXY"},    {"%Q3#0CM-", "-"}, {"%l3#0cm/%n2.0..", "060/10"}, {"%H5#2MM", "5000"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Template);
    rad->CatSymbolTemplate = c.Template;
    EXPECT_EQ(rad->GetSizeCatSymbol(0), c.Number);
  }
  // A number of the size's own wins over the template and is trimmed.
  rad->Size(0).SetCatSymbol("  OWN ");
  EXPECT_EQ(rad->GetSizeCatSymbol(0), "OWN");
  EXPECT_EQ(rad->GetSizeCatSymbol(1), "");
  rad->Size(0).SetCatSymbol("");
  // The template left from the last case uses the height alone, yet a size without an element
  // count still gets no number.
  rad->Size(0).Nel = kNoValueInt;
  EXPECT_EQ(rad->GetSizeCatSymbol(0), "");
}

TEST_F(TRadItemTest, CurrentStreamRoundTripsAndTakesTheSecondCopy) {
  auto rad = MakeRadiator("R", {4, 8});
  rad->SetDztSymbol(" V1 ");
  rad->CatSymbolTemplate = "K%N2x0xx";
  rad->SetPrefL(true);
  rad->Conn(2).Beta3 = 0.9;
  rad->Size(1).SetSymbol("R-8");
  rad->Size(1).SetNotRecommend(true);
  auto row = std::make_unique<TRadKvDnItem>();
  row->b0 = 0.5, row->b1 = 0.25;
  rad->InsertKvDn(0, std::move(row));
  // Sets the masks for the connection factor and the row just added, before the item is written.
  rad->Pack();
  auto out = TObjectStream::CreateMemory();
  rad->Store(*out);
  auto back = Reread(*rad, false);
  auto again = TObjectStream::CreateMemory();
  back->Store(*again);
  EXPECT_EQ(again->MemoryData(), out->MemoryData());
  EXPECT_EQ(back->GetDztSymbol(), "V1");
  EXPECT_TRUE(back->Size(1).GetNotRecommend());

  // C1 = 5 is written twice; the reader takes the second copy.
  const std::string five("\0\0\0\0\0\0\x14\x40", 8), seven("\0\0\0\0\0\0\x1C\x40", 8);
  // The patterns are the little-endian doubles 5 and 7. Changing the first copy must leave C1 at
  // 5, and changing the second must give 7; the second search starts 8 bytes on, past the first
  // match.
  for (int copyIndex : {0, 1}) {
    std::string bytes = out->MemoryData();
    size_t at = bytes.find(five);
    if (copyIndex == 1) at = bytes.find(five, at + 8);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 8, seven);
    auto in = TObjectStream::CreateMemory(bytes);
    TCatRadItem changed;
    changed.Load(*in);
    EXPECT_DOUBLE_EQ(changed.C1, copyIndex == 0 ? 5 : 7);
  }
  std::unique_ptr<TStreamableObject> copy;
  rad->GetCopy(copy);
  auto* copied = dynamic_cast<TCatRadItem*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->SizeCount(), 2);
  // The copy owns its sizes: they are other objects than the original's.
  EXPECT_NE(&copied->Size(0), &rad->Size(0));
  EXPECT_EQ(copied->GetDztSymbol(), "V1");
}

TEST_F(TRadItemTest, OldFormReadsWhatItWrites) {
  auto rad = MakeRadiator("R", {4, 8});
  rad->MC = 1.3;  // files that hold n
  rad->SetKvPerItem(true);
  rad->Conn(0).Beta3 = 1.05;
  for (int i = 0; i < 7; ++i) {
    auto row = std::make_unique<TRadKvDnItem>();
    row->b0 = 1 + i, row->b1 = 0.5;
    rad->InsertKvDn(i, std::move(row));
  }
  auto back = Reread(*rad, true);
  // Read back from 1.3 the exponent is 0.3, and further down 0.3 comes back as 0.3, so either way
  // of holding it ends as MC.
  EXPECT_NEAR(back->MC, 0.3, 1e-9);
  EXPECT_TRUE(back->GetKvPerItem());
  EXPECT_NEAR(back->KvDn(0).b0, 1, 1e-9);
  EXPECT_EQ(back->KvDnCount(), 6);  // the seventh pair is not read
  EXPECT_NEAR(back->Conn(0).Beta3, 1.05, 1e-12);
  EXPECT_NEAR(back->V0, rad->V0, 1e-12);
  EXPECT_EQ(Nels(*back), (std::vector<int32_t>{4, 8}));
  rad->MC = 0.3;
  EXPECT_NEAR(Reread(*rad, true)->MC, 0.3, 1e-9);
  // A factor the hundredths cannot hold is refused, not wrapped.
  rad->Conn(1).Beta3 = 3;
  auto out = TObjectStream::CreateMemory();
  EXPECT_THROW(rad->Store16(*out), ERangeError);
}

TEST_F(TRadItemTest, OldFormSizeRanges) {
  // A stored range (10, −2, 20) in place of the list of an item without sizes.
  auto rad = MakeRadiator("R", {});
  auto out = TObjectStream::CreateMemory();
  rad->Store16(*out);
  std::string bytes = out->MemoryData();
  // The last six bytes are the size list's head of an item without sizes, three words. They give
  // way to a new head and three entries.
  bytes.resize(bytes.size() - 6);
  auto in = TObjectStream::CreateMemory();
  in->Write(bytes.data(), bytes.size());
  for (uint16_t w : {3, 3, 10}) in->WriteWord(w);
  // Each entry takes 2 + 1 + 1 + 6 = 10 bytes. The negative middle entry marks a range, so 10, -2,
  // 20 unfolds to six sizes, each two elements above the last.
  for (int16_t nel : {10, -2, 20}) {
    in->WriteSmallInt(nel);
    in->WriteByte(3);
    in->WriteFalse();
    in->WriteReal48(1.1);
  }
  auto read = TObjectStream::CreateMemory(in->MemoryData());
  TCatRadItem back;
  back.Load16(*read);
  EXPECT_EQ(Nels(back), (std::vector<int32_t>{10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(back.Size(5).DztInSeriesIndex, 3);

  // More than 50 sizes: a range when they are one, else the whole list.
  auto stepped = MakeRadiator("S", {});
  auto uneven = MakeRadiator("U", {});
  // The first list runs 4, 6, 8 up to 122 in even steps; the second grows by squares, 4, 5, 8, 13,
  // and cannot be put as a range.
  for (int32_t k = 0; k < 60; ++k) {
    auto a = std::make_unique<TRadNItem>();
    a->Nel = 4 + 2 * k;
    stepped->InsertSize(k, std::move(a));
    auto b = std::make_unique<TRadNItem>();
    b->Nel = 4 + k * k;
    uneven->InsertSize(k, std::move(b));
  }
  EXPECT_EQ(Nels(*Reread(*stepped, true)), Nels(*stepped));
  EXPECT_EQ(Nels(*Reread(*uneven, true)), Nels(*uneven));
  auto small = TObjectStream::CreateMemory(), whole = TObjectStream::CreateMemory();
  stepped->Store16(*small);
  uneven->Store16(*whole);
  // The range takes 3 entries and the full list 60, so the two differ by 57 entries of 10 bytes.
  EXPECT_EQ(whole->MemoryData().size() - small->MemoryData().size(), 57u * 10);

  // An element count outside the two-byte range is the stream's range error.
  stepped->Size(0).Nel = 40000;
  auto overflow = TObjectStream::CreateMemory();
  EXPECT_THROW(stepped->Store16(*overflow), ERangeError);
}

// The item fields first, then the valve symbol, then every size's
// catalogue number; a series searches its own fields and its valve symbol.
TEST_F(TRadItemTest, SearchTextTriesValveSymbolAndCatalogueNumbers) {
  auto rad = MakeRadiator("R500", {10, 20});
  rad->SetDescription("Panel");
  rad->SetDztSymbol("V-22");
  rad->L0 = 0, rad->Lel = 0.06;
  rad->CatSymbolTemplate = "PK%L3#0CM";  // PK060, PK120
  TCatRadSeriesItem series;
  series.SetSymbol("SER");
  auto entry = std::make_unique<TSeriesItem>();
  entry->SetSymbol("R500");
  series.InsertMember(0, std::move(entry));
  TCat cat;
  // The catalogue takes ownership on the next line, so the plain pointer has to be taken first.
  TCatRadItem* member = rad.get();
  cat.InsertItem(std::move(rad));
  // The series holds just the symbol R500; it needs the catalogue to find the radiator behind it.
  series.SetCat(&cat);
  ASSERT_EQ(series.GetMember(0), member);
  const auto fields = [](std::initializer_list<int32_t> ids) {
    TIntSet set;
    for (int32_t id : ids) set.Include(id);
    return set;
  };
  struct TCase {
    const char* Text;
    std::initializer_list<int32_t> Fields;
    bool Type, Series;
  } const cases[] = {
      {"PANEL", {kSearchDescription}, true, false},
      {"V-22", {kSearchValveSymbol}, true, true},
      {"V-22", {kSearchDescription, kSearchCatNumber}, false, false},
      {"PK120", {kSearchCatNumber}, true, false},
      {"PK12", {kSearchCatNumber, kSearchValveSymbol}, true, false},
      {"PK180", {kSearchCatNumber}, false, false},
      {"PK060", {}, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(member->SearchText(c.Text, 0, fields(c.Fields)), c.Type);
    EXPECT_EQ(series.SearchText(c.Text, 0, fields(c.Fields)), c.Series);
  }
}

TEST_F(TRadItemTest, RadiatorCatalogueFileRoundTripsByteExact) {
  TCat cat;
  cat.InsertItem(MakeRadiator("R300", {4, 8}, 0.3));
  cat.InsertItem(MakeRadiator("R500", {4, 8, 12}, 0.5));
  auto series = std::make_unique<TCatRadSeriesItem>();
  series->SetSymbol("SER");
  for (const char* member : {"R300", "R500"}) {
    auto entry = std::make_unique<TSeriesItem>();
    entry->SetSymbol(member);
    series->InsertMember(series->GetMemberCount(), std::move(entry));
  }
  cat.InsertItem(std::move(series));
  const TTempDir folder("radcat");
  const std::string& dir = folder.Path();
  TFileVerInfo& info = *RadiatorsGlobals().RadiatorSignatures;
  ASSERT_TRUE(cat.SaveToFile(dir + "/Grzejniki.rad", info));
  // Read back twice: the second writing equals the first read's.
  TCat first;
  first.LoadFromFile(dir + "/Grzejniki.rad", info, true, true);
  ASSERT_TRUE(first.SaveToFile(dir + "/first.rad", info));
  TCat back;
  back.LoadFromFile(dir + "/first.rad", info, true, true);
  // Loading restores the member symbols; the members themselves are asked for after the links are
  // made anew.
  back.Relink();
  ASSERT_EQ(back.GetCount(), 3);
  auto* readSeries = dynamic_cast<TCatRadSeriesItem*>(back.FindBySymbol("SER"));
  ASSERT_NE(readSeries, nullptr);
  ASSERT_EQ(readSeries->GetMemberCount(), 2);
  EXPECT_EQ(readSeries->GetMember(1), back.FindBySymbol("R500"));
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(readSeries->GetEntry(i)->Series, readSeries);
  std::unique_ptr<TStreamableObject> copy;
  readSeries->GetCopy(copy);
  auto& copied = static_cast<TCatRadSeriesItem&>(*copy);
  // Entries point back to their series, and in a copy they must point to the copy, or they would
  // refer to the source.
  EXPECT_EQ(copied.GetEntry(0)->Series, &copied);
  ASSERT_TRUE(back.SaveToFile(dir + "/again.rad", info));
  EXPECT_EQ(ReadFileBytes(dir + "/first.rad"), ReadFileBytes(dir + "/Grzejniki.rad"));
  EXPECT_EQ(ReadFileBytes(dir + "/again.rad"), ReadFileBytes(dir + "/first.rad"));
  EXPECT_EQ(ReadFileBytes(dir + "/Grzejniki.rad").substr(12, 12), "QVLCDRAD1.60");
}

}  // namespace
}  // namespace hqz::test
