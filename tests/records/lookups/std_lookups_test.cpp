// The standard lookups: generated numbers, strings and drawing attributes,
// and the lookups filled from the system's fonts and printers (through fakes).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"
#include "core/text/string_table.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/generated_lookups.h"
#include "records/lookups/lookup_fakes.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/system_lookups.h"

namespace hqz {
namespace {

// A test stores the addresses of its local fakes in LookUpGlobals(), and those fakes die when its
// body returns. The globals are therefore reset after each test as well as before it.
class StdLookUpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    ResetLookUpGlobals();
  }
  void TearDown() override { ResetLookUpGlobals(); }
};

// A list of numbers is worked out from minimum, maximum and increment. Ids are the numbers
// themselves when the step is 1 and positions in the other cases here.
TEST_F(StdLookUpsTest, NumbersInARange) {
  TNumLookUp lengths;
  lengths.SetMinValue(0.1);
  lengths.SetMaxValue(10);
  lengths.SetIncrement(0.1);
  lengths.SetNumFp(2);
  lengths.SetCaptionMask("%S m");
  // (10 - 0.1) / 0.1 + 1 = 100. As 0.1 has no exact double, this count also shows that rounding
  // does not lose the last value.
  ASSERT_EQ(lengths.Count(), 100);
  EXPECT_EQ(lengths.Items(99)->GetCaption(), "10.00 m");
  // The mask dresses only the caption; the id string keeps the bare number with its two decimals.
  EXPECT_EQ(lengths.Items(99)->GetIdStr(), "10.00");
  EXPECT_EQ(lengths.Items(0)->GetCaption(), "0.10 m");
  for (int i = 0; i < 100; ++i) ASSERT_EQ(lengths.Items(i)->GetId(), i);
  // One past the last index gives null, not an error.
  EXPECT_EQ(lengths.Items(100), nullptr);

  struct TCase {
    double Min, Max, Step;
    int32_t Count, FirstId, LastId;
  };
  // 0 to 1000 by 1 would be 1001 values, over the limit of 1000, so the list is empty; 0 to 999 is
  // exactly 1000 and is listed. A negative step counts down: 10, 8, 6, 4, 2, 0 are six values.
  for (const TCase& c : {TCase{5, 100, 5, 20, 0, 19}, TCase{1, 5, 1, 5, 1, 5}, TCase{0, 1000, 1, 0, 0, 0},
                         TCase{0, 999, 1, 1000, 0, 999}, TCase{10, 0, -2, 6, 0, 5}}) {
    TNumLookUp numbers;
    numbers.SetMinValue(c.Min);
    numbers.SetMaxValue(c.Max);
    numbers.SetIncrement(c.Step);
    SCOPED_TRACE(c.Max);
    ASSERT_EQ(numbers.Count(), c.Count);
    // An empty list has no first or last item to look at.
    if (c.Count == 0) continue;
    EXPECT_EQ(numbers.Items(0)->GetId(), c.FirstId);
    EXPECT_EQ(numbers.Items(c.Count - 1)->GetId(), c.LastId);
  }

  TNumLookUp descending;
  descending.SetMinValue(10);
  descending.SetMaxValue(0);
  descending.SetIncrement(-2);
  // 10 + 5 * -2 = 0, written without decimals because none were asked for.
  EXPECT_EQ(descending.Items(5)->GetCaption(), "0");

  TNumLookUp clamped;
  // A step of 0 would never reach the maximum, so its size is held at 1e-9 or more. The sign
  // survives: -1e-12 becomes -1e-9.
  clamped.SetIncrement(0);
  EXPECT_EQ(clamped.GetIncrement(), 1e-9);
  EXPECT_EQ(clamped.Count(), 0);  // far more than 1000 values
  clamped.SetIncrement(-1e-12);
  EXPECT_EQ(clamped.GetIncrement(), -1e-9);
  clamped.SetDisplayLength(-3);
  EXPECT_EQ(clamped.GetDisplayLength(), 0);
}

TEST_F(StdLookUpsTest, StringsAndTheirMasks) {
  TStringsLookUp strings;
  test::TCountingClient client;
  strings.AddClient(&client);
  // The blanks around "a" stay in the caption, while the id string is trimmed.
  strings.SetItemsStr({" a ", "b"});
  strings.SetCaptionMask("<%S>");
  strings.SetHintMask("hint %S");
  // One notification for each of the three setters.
  EXPECT_EQ(client.Changes, 3);
  ASSERT_EQ(strings.Count(), 2);
  EXPECT_EQ(strings.Items(0)->GetCaption(), "< a >");
  EXPECT_EQ(strings.Items(0)->GetIdStr(), "a");
  // The hint mask is applied to the caption that the caption mask has already made: " a " becomes
  // "< a >" and then "hint < a >".
  EXPECT_EQ(strings.Items(0)->GetHint(), "hint < a >");
  EXPECT_EQ(strings.Items(1)->GetId(), 1);
  // The search compares masked captions, so it is given "<b>" and not "b".
  EXPECT_EQ(strings.IndexOfCaption("<b>"), 1);
  // A mask asking for more than the one text leaves the text as it is.
  strings.SetCaptionMask("%S %S");
  EXPECT_EQ(strings.Items(1)->GetCaption(), "b");
  strings.Clear();
  EXPECT_EQ(strings.Count(), 0);
  // The new mask and Clear add one notification each to the earlier three.
  EXPECT_EQ(client.Changes, 5);
  // The client is declared after the lookup and so is destroyed before it; it is taken off the
  // list while both still live.
  strings.RemoveClient(&client);
}

TEST_F(StdLookUpsTest, ColoursWithTheirExtras) {
  TColorLookUp colours;
  ASSERT_EQ(colours.Count(), 16);
  EXPECT_EQ(colours.Items(5)->GetCaption(), ToCp1250("Czerwony"));
  // A colour item's id is the colour value, not its position.
  EXPECT_EQ(colours.Items(5)->GetId(), clRed);
  EXPECT_EQ(colours.Items(5)->GetHint(), ToCp1250("Kolor Czerwony"));
  const TBitmap* red = colours.Items(5)->GetGlyph();
  ASSERT_NE(red, nullptr);
  // Three probes of the sample: the black outline at the corner, the fill inside, and a pixel
  // beyond the sample, which stays transparent.
  EXPECT_EQ(red->Pixel(0, 0), clBlack);
  EXPECT_EQ(red->Pixel(7, 7), clRed);
  EXPECT_EQ(red->Pixel(15, 15), kGlyphTransparent);

  colours.SetAddByLayer(true);
  colours.SetRGBColors(true);
  // 16 standard colours, the by-layer entry in front and the custom colour at the end. The entry
  // in front moves each standard colour up by one.
  ASSERT_EQ(colours.Count(), 18);
  EXPECT_EQ(colours.Items(0)->GetId(), -1);
  EXPECT_EQ(colours.Items(0)->GetCaption(), ToCp1250("Jak warstwa"));
  EXPECT_EQ(colours.IndexOfId(-1), 0);
  EXPECT_EQ(colours.IndexOfId(clSilver), 16);
  // Searching for a colour that is not in the list does not fail: the colour becomes the custom
  // one and the index of the last entry is returned. The checks that follow depend on this call
  // having been made.
  EXPECT_EQ(colours.IndexOfId(0x123456), 17);
  EXPECT_EQ(colours.GetCustomColor(), 0x123456);
  EXPECT_EQ(colours.Items(17)->GetId(), 0x123456);
  EXPECT_EQ(colours.Items(17)->GetCaption(), std::to_string(0x123456));
  // While the list is being drawn, the custom entry shows a word in place of its number, and it
  // has no sample.
  colours.DrawingInList = true;
  EXPECT_EQ(colours.Items(17)->GetCaption(), ToCp1250("Niestandardowy"));
  EXPECT_EQ(colours.Items(17)->GetGlyph(), nullptr);
  colours.DrawingInList = false;
  // A caption that names no colour is read as a colour number.
  EXPECT_EQ(colours.IndexOfCaption(ToCp1250("Żółty")), 7);
  // 255 is the value of clRed, found at 5 before and now at 6 behind the by-layer entry.
  EXPECT_EQ(colours.IndexOfCaption("255"), 6);

  // Magenta is drawn on white, so that its sample does not vanish.
  const TBitmap magenta = ColorSampleGlyph(clFuchsia, lgs_Line, false);
  EXPECT_EQ(magenta.Pixel(0, 0), clWhite);
  EXPECT_EQ(magenta.Pixel(0, 5), clBlack);
  EXPECT_EQ(magenta.Pixel(5, 7), clFuchsia);
}

TEST_F(StdLookUpsTest, DrawingAttributeLookUps) {
  TDWGColorLookUp dwg;
  ASSERT_EQ(dwg.Count(), 256);
  EXPECT_EQ(dwg.Items(1)->GetCaption(), "1");
  EXPECT_EQ(dwg.Items(1)->GetId(), 1);
  EXPECT_EQ(dwg.Items(1)->GetGlyph()->Height(), 11);
  EXPECT_EQ(dwg.Items(1)->GetGlyph()->Pixel(5, 5), clRed);
  // Unlike TColorLookUp, this lookup takes in no custom colour: an id outside its 256 entries
  // gives -1.
  EXPECT_EQ(dwg.IndexOfId(300), -1);
  EXPECT_EQ(dwg.IndexOfId(-1), -1);

  TBrushStyleLookUp brushes;
  EXPECT_EQ(brushes.Count(), 8);
  EXPECT_EQ(brushes.Items(7)->GetCaption(), ToCp1250("Ukośna kratka"));
  // Style 0 fills the sample; style 1 leaves its middle transparent.
  EXPECT_EQ(brushes.Items(0)->GetGlyph()->Pixel(7, 7), clBlack);
  EXPECT_EQ(brushes.Items(1)->GetGlyph()->Pixel(7, 7), kGlyphTransparent);

  TPenWidthLookUp widths;
  widths.SetAddByLayer(true);
  // 17 widths, 0 to 16, and the by-layer entry in front, so index 17 holds width 17 - 1 = 16.
  EXPECT_EQ(widths.Count(), 18);
  EXPECT_EQ(widths.Items(17)->GetCaption(), "16");
  EXPECT_EQ(widths.GetDrawStyle(), ldsLookUpDraw);
  EXPECT_EQ(widths.GetDisplayStyle(), dsCaption);
  TPenStyleLookUp styles;
  EXPECT_EQ(styles.Count(), 5);

  // Every generated item has its own glyph identity.
  EXPECT_NE(widths.Items(3)->GetGlyphId(), widths.Items(4)->GetGlyphId());
  EXPECT_NE(widths.Items(3)->GetGlyphId(), styles.Items(2)->GetGlyphId());
}

TEST_F(StdLookUpsTest, PenLinesAreDrawnAcrossTheCell) {
  struct TListControl : ILookUpItemControl {
    // The stub only reports that it is a lookup list.
    bool IsLookUpList() const override { return true; }
  } list;
  TPenWidthLookUp widths;
  TRecordingCanvas canvas;
  widths.DrawItem(&list, canvas, 0, 0, laLeftJustify, {0, 0, 100, 20}, 2, 4, dsCaption);
  ASSERT_FALSE(canvas.Records.empty());
  // The pen line is looked for as the last record, so whatever is drawn before it does not matter.
  // It runs 7 pixels inside both ends of the 100 pixel cell, at half its height, 20 / 2 = 10.
  const TCanvasRecord& line = canvas.Records.back();
  EXPECT_EQ(line.Op, TCanvasOp::Line);
  EXPECT_EQ((TPoint{line.X, line.Y}), (TPoint{7, 10}));
  EXPECT_EQ(line.To, (TPoint{93, 10}));
  EXPECT_EQ(line.Pen.Width, 4);

  TPenStyleLookUp styles;
  canvas.Clear();
  styles.DrawItem(&list, canvas, 0, 0, laLeftJustify, {0, 0, 60, 20}, 2, 1, dsCaption);
  int dashes = 0;
  // Each dash is a separate Line record, so counting the records counts the dashes; the comparison
  // adds 1 or 0.
  for (const TCanvasRecord& r : canvas.Records) dashes += r.Op == TCanvasOp::Line;
  EXPECT_EQ(dashes, 3);  // 18 on, 6 off from 5 to 55: 5-23, 29-47, 53-55
}

class TFakeFonts : public ISystemFonts {
 public:
  // The faces are out of order and Arial comes twice, so the tests can see sorting and the removal
  // of duplicates. Courier is the face without the TrueType flag.
  std::vector<TSystemFontFace> Faces() override {
    return {{"Zeta", true, false, false},
            {"Arial", true, false, false},
            {"Courier", false, true, false},
            {"Symbol", true, false, true},
            {"Arial", false, false, false}};
  }
  bool Scalable(const std::string& family) override { return family != "Courier"; }
  // Unsorted, with 8 twice and with sizes at and above the limit of 20 used below.
  std::vector<int32_t> PointSizes(const std::string&) override { return {12, 8, 10, 8, 20, 36}; }
};

TEST_F(StdLookUpsTest, FontsFromTheSystem) {
  TFakeFonts fonts;
  // The lookup reads the fonts through the globals, so the fake is put there before Fill.
  LookUpGlobals().Fonts = &fonts;
  TFontLookUp faces;
  faces.Fill();
  // Five faces give four names in alphabetical order: Arial, Courier, Symbol, Zeta.
  ASSERT_EQ(faces.Count(), 4);
  EXPECT_EQ(faces.Items(0)->GetCaption(), "Arial");
  EXPECT_EQ(faces.Items(0)->GetImageIndex(), kGlyphTrueType);
  EXPECT_EQ(faces.Items(1)->GetImageIndex(), -1);
  // Font items are told apart by name, so their id is the no-value number.
  EXPECT_EQ(faces.Items(0)->GetId(), kNoValueInt);
  // New options refill the list without another Fill. Courier goes as it is not TrueType and
  // Symbol goes under fdAnsiOnly, which leaves Arial and Zeta.
  faces.SetFontOptions(fdTrueTypeOnly | fdAnsiOnly);
  ASSERT_EQ(faces.Count(), 2);
  EXPECT_EQ(faces.Items(1)->GetCaption(), "Zeta");
  faces.SetAddByLayer(true);
  EXPECT_EQ(faces.Items(0)->GetCaption(), ToCp1250("Jak warstwa"));
  EXPECT_EQ(faces.Items(0)->GetId(), kNoValueInt);

  TFontStyleLookUp styles;
  styles.Fill();
  ASSERT_EQ(styles.Count(), 8);
  // Index 7 is the last of the 2 x 2 x 2 combinations of bold, italic and underlined, with all
  // three on.
  EXPECT_EQ(styles.Items(7)->GetCaption(), "Pogrubiona kursywa podkr.");
  EXPECT_EQ(styles.Items(3)->GetImageIndex(), kGlyphFontStyle0 + 3);
  EXPECT_NE(styles.Items(3)->GetGlyph(), nullptr);

  TFontSizeLookUp sizes;
  sizes.SetMaxFontSize(20);
  sizes.Fill();
  // 8, 9, 10, 11, 12, 14, 16, 18, 20.
  ASSERT_EQ(sizes.Count(), 9);
  EXPECT_EQ(sizes.Items(8)->GetId(), 20);
  sizes.SetFontName("Arial");
  EXPECT_TRUE(sizes.Scalable());
  // The fake calls each family but Courier scalable, so Arial keeps the standard sizes.
  EXPECT_EQ(sizes.Count(), 9);
  // A raster family: its own sizes in order, each once; the largest allowed
  // size is left out when it would come last.
  sizes.SetFontName("Courier");
  EXPECT_FALSE(sizes.Scalable());
  // The fake's sizes, sorted and without the second 8, are 8, 10, 12, 20, 36. 36 is over the limit
  // and 20 would come last, so three remain.
  ASSERT_EQ(sizes.Count(), 3);
  EXPECT_EQ(sizes.Items(0)->GetId(), 8);
  EXPECT_EQ(sizes.Items(2)->GetId(), 12);
  sizes.SetMaxFontSize(-5);
  EXPECT_EQ(sizes.GetMaxFontSize(), 0);
}

class TFakePrinters : public ISystemPrinters {
 public:
  std::vector<std::string> PrinterNames;
  // Makes Names() throw, as on a system where printers cannot be listed.
  bool Fails = false;
  std::vector<std::string> Names() override {
    if (Fails) throw std::runtime_error("no print system");
    return PrinterNames;
  }
  std::vector<TPaperEntry> PaperSizes(int32_t) override { return {{"A4", 9}, {"A3", 8}}; }
  std::vector<TPaperEntry> Bins;
  std::vector<TPaperEntry> PaperSources(int32_t) override { return Bins; }
};

TEST_F(StdLookUpsTest, PrintersAndTheirPaper) {
  TFakePrinters printers;
  LookUpGlobals().Printers = &printers;
  TPrinterLookUp lookUp;
  lookUp.RefreshPrinters();
  // With no printers the list holds one placeholder item with id -1, and the paper lookup given
  // that id stays empty.
  ASSERT_EQ(lookUp.Count(), 1);
  EXPECT_EQ(lookUp.Items(0)->GetCaption(), "Brak drukarek");
  EXPECT_EQ(lookUp.Items(0)->GetId(), -1);
  EXPECT_TRUE(LookUpGlobals().NoPrinter);
  TPaperSizeLookUp paper;
  paper.SetPrinter(-1);
  EXPECT_EQ(paper.Count(), 0);

  printers.PrinterNames = {"Laser", "", "Plotter"};
  lookUp.RefreshPrinters();
  // The default printer comes first and the blank name is left out, so three names still give
  // three items.
  ASSERT_EQ(lookUp.Count(), 3);
  EXPECT_EQ(lookUp.Items(0)->GetCaption(), ToCp1250("Domyślna drukarka"));
  EXPECT_EQ(lookUp.Items(2)->GetId(), 2);
  EXPECT_EQ(lookUp.Items(2)->GetImageIndex(), kGlyphPrinter);
  EXPECT_FALSE(LookUpGlobals().NoPrinter);
  paper.SetPrinter(0);
  ASSERT_EQ(paper.Count(), 2);
  // Papers keep the order of the driver's answer, and the id is the driver's number for the paper.
  EXPECT_EQ(paper.Items(1)->GetId(), 8);
  EXPECT_EQ(paper.Items(1)->GetImageIndex(), kGlyphPaperSize);
  TPaperSourceLookUp bins;
  bins.SetPrinter(0);
  EXPECT_EQ(bins.Count(), 0);

  printers.Fails = true;
  // The exception does not leave RefreshPrinters. The list ends empty, without even the
  // placeholder, and NoPrinter is set again.
  lookUp.RefreshPrinters();
  EXPECT_EQ(lookUp.Count(), 0);
  EXPECT_TRUE(LookUpGlobals().NoPrinter);
}

TEST_F(StdLookUpsTest, OnlyThePaperSizesCopyTheDefaultPaperList) {
  TLookUp0 defaults;
  auto a4 = std::make_unique<TLookUpItem>("A4", 9, std::string(), "210 x 297");
  a4->StoreImageIndex(kNoValueInt);
  defaults.GetItemList().Add(std::move(a4));
  auto letter = std::make_unique<TLookUpItem>("Letter", 1);
  letter->StoreImageIndex(7);
  defaults.GetItemList().Add(std::move(letter));
  LookUpGlobals().DefaultPaperSizes = &defaults;
  TFakePrinters printers;
  printers.PrinterNames = {"Laser"};
  LookUpGlobals().Printers = &printers;

  TPaperSizeLookUp sizes;
  // This number stands in place of a printer and makes the sizes come from DefaultPaperSizes. The
  // fake also has two papers, so it is the hint and the image 7 that show where the items came
  // from.
  sizes.SetPrinter(TPaperLookUp::kDefaultPaperList);
  ASSERT_EQ(sizes.Count(), 2);
  EXPECT_EQ(sizes.Items(0)->GetCaption(), "A4");
  EXPECT_EQ(sizes.Items(0)->GetHint(), "210 x 297");
  EXPECT_EQ(sizes.Items(0)->GetId(), 9);
  EXPECT_EQ(sizes.Items(0)->GetImageIndex(), kGlyphPaperSize) << "the no-value image becomes the paper glyph";
  EXPECT_EQ(sizes.Items(1)->GetImageIndex(), 7);

  // The bins ask the driver with that number as with any other.
  printers.Bins = {{"Tray 1", 15}};
  TPaperSourceLookUp bins;
  bins.SetPrinter(TPaperLookUp::kDefaultPaperList);
  ASSERT_EQ(bins.Count(), 1);
  EXPECT_EQ(bins.Items(0)->GetCaption(), "Tray 1");
  EXPECT_EQ(bins.Items(0)->GetImageIndex(), kGlyphPaperSource);
}

TEST_F(StdLookUpsTest, TheSharedGlyphsAreNeverMissing) {
  for (int index : {kGlyphPrinter, kGlyphPaperSize, kGlyphAsLayer, kGlyphEditEntry, kGlyphPaperSource, kGlyphTrueType,
                    kGlyphFontStyle0, kGlyphFontStyle0 + 7}) {
    const TBitmap* glyph = SharedGlyph(index);
    ASSERT_NE(glyph, nullptr) << index;
    // A glyph with no black pixel would be a blank picture, so being non-null is not enough.
    EXPECT_NE(std::count(glyph->Pixels().begin(), glyph->Pixels().end(), clBlack), 0) << index;
  }
  for (int state : {0, 2, 3, 4}) EXPECT_NE(GetStateGlyph(state), nullptr);
  EXPECT_EQ(GetStateGlyph(1), nullptr);
  // The bitmaps themselves are compared, not their addresses: the two states must look different.
  EXPECT_NE(*GetStateGlyph(2), *GetStateGlyph(4));
}

}  // namespace
}  // namespace hqz
