/*
 * Pins what a line source, its lines and their cells answer by default and how handlers, stored
 * values and overrides change that. The source passes preset counts to its handlers and returns
 * what they leave there. A line owns its cells and gives them a pointer back to itself, from which
 * a cell can take its kind. The test cell gets its value kind, style and text from the
 * constructor, and the base class derives alignment and content kind from them. Its static counter
 * of living cells shows when a line frees what it owns.
 */
#include "core/views/line_data_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/base/exception.h"
#include "core/objects/properties.h"

namespace hqz::test {
namespace {

// A cell whose value kind, display style and text are given.
class TTestCel : public TCustomCelData {
 public:
  // Constructions minus destructions over the whole program, not per line, so a test that reads it
  // sets it to 0 first.
  static inline int Live = 0;
  TTestCel(uint8_t valueKind = 1, uint8_t displayStyle = 0, std::string text = {})
      : valueKind_(valueKind), displayStyle_(displayStyle), text_(std::move(text)) {
    ++Live;
  }
  ~TTestCel() override { --Live; }
  uint8_t GetValueKind() const override { return valueKind_; }
  uint8_t GetDisplayStyle() const override { return displayStyle_; }
  std::string GetText() const override { return text_; }
  // Overwrites the whole argument, so whatever the caller had set before is lost;
  // BaseAnswersAndBorderDefaults relies on this after setting AllBorders.
  void GetBorders(TCelBorders& borders) const override { borders = Borders; }

 private:
  uint8_t valueKind_;
  uint8_t displayStyle_;
  std::string text_;
};

class TTestLine : public TCustomLineData {
 public:
  // AddCell takes over the new cell and hands back a plain pointer, which is good until the line
  // is cleared or destroyed.
  TCustomCelData* NewCell() override { return AddCell(std::make_unique<TTestCel>()); }
};

TEST(LinesDataSourceTest, CountsComeFromTheHandlersOrTheDefaults) {
  TLinesDataSource source;
  EXPECT_EQ(source.GetCount(), 0);
  EXPECT_EQ(source.GetHeaderCount(), 0);
  EXPECT_EQ(source.GetHeaderLineCount(), 0);
  EXPECT_EQ(source.GetMinPrnLines(3), 1);
  EXPECT_EQ(source.GetRowPrnLinesNo(3, 8, 14, 20, 600), 1);
  EXPECT_EQ(source.GetLine(0), "");
  EXPECT_EQ(source.GetHeaderLine(0), "");
  EXPECT_EQ(source.GetLineData(0, 8, false, 14, 20, 600), nullptr);

  // The handlers see the preset values and their values come back as they are,
  // also 0 and negative ones.
  std::vector<int32_t> seen;
  source.OnGetCount = [&](TLinesDataSource& sender, int32_t& count) {
    EXPECT_EQ(&sender, &source);
    seen.push_back(count);
    count = 17;
  };
  source.OnGetMinPrnLines = [&](TLinesDataSource&, int32_t index, int32_t& count) {
    seen.push_back(count);
    count = index == 0 ? 0 : -2;
  };
  source.OnGetRowPrnLinesNo = [&](TLinesDataSource&, int32_t index, int32_t cXChar, int32_t lineHeight,
                                  int32_t freeLines, int32_t bodyWidth, int32_t& count) {
    seen.insert(seen.end(), {count, index, cXChar, lineHeight, freeLines, bodyWidth});
    count = -1;
  };
  EXPECT_EQ(source.GetCount(), 17);
  EXPECT_EQ(source.GetMinPrnLines(0), 0);
  EXPECT_EQ(source.GetMinPrnLines(5), -2);
  EXPECT_EQ(source.GetRowPrnLinesNo(4, 8, 14, 20, 600), -1);
  // The 0 is the preset of GetCount, the next two are the presets of the two GetMinPrnLines calls,
  // and the last six are the preset 1 of GetRowPrnLinesNo followed by its arguments in order.
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 1, 1, 4, 8, 14, 20, 600}));
}

TEST(LinesDataSourceTest, SetCurrentLineAcceptsOnlyLinesOfTheCount) {
  TLinesDataSource source;
  EXPECT_EQ(source.CurrentLine(), 0);
  EXPECT_TRUE(source.SetCurrentLine(4, 5));
  EXPECT_EQ(source.CurrentLine(), 4);
  // Below the range, equal to the count, the first line of an empty list and far beyond the end: a
  // refusal leaves the current line at 4.
  for (auto [index, count] : std::vector<std::pair<int32_t, int32_t>>{{-1, 5}, {5, 5}, {0, 0}, {9, 3}}) {
    EXPECT_FALSE(source.SetCurrentLine(index, count)) << index << " of " << count;
    EXPECT_EQ(source.CurrentLine(), 4);
  }
  EXPECT_TRUE(source.SetCurrentLine(0, 1));
  EXPECT_EQ(source.CurrentLine(), 0);
}

TEST(LinesDataSourceTest, BusyFlagAndComparerBase) {
  TLinesDataSource source;
  EXPECT_FALSE(source.Busy());
  source.SetBusy(true);
  EXPECT_TRUE(source.Busy());
  source.SetBusy(false);
  EXPECT_FALSE(source.Busy());

  // The sort key of the comparer is the data source's own.
  EXPECT_TRUE(TLinesDataSource::StaticClass().InheritsFrom(TCompare::StaticClass()));
  // Setting the property by name must reach the same value that GetCompareKey reads.
  EXPECT_TRUE(SetPropValue(source, "CompareKey", 3));
  EXPECT_EQ(source.GetCompareKey(), 3);
}

TEST(CustomLineDataTest, OwnsItsCellsAndFreesThemOnClearAndDestruction) {
  TTestCel::Live = 0;
  {
    TTestLine line;
    EXPECT_EQ(line.RowPrnLines, 1);
    EXPECT_EQ(line.MinPrnLines, 1);
    EXPECT_EQ(line.IsHeader, 0);
    TCustomCelData* a = line.NewCell();
    TCustomCelData* b = line.AddCell(std::make_unique<TTestCel>(7));
    ASSERT_EQ(line.CellCount(), 2);
    EXPECT_EQ(&line.Cells(0), a);
    EXPECT_EQ(&line.Cells(1), b);
    EXPECT_EQ(a->Line, &line);
    EXPECT_EQ(b->Line, &line);
    // Valid indexes run from 0 to CellCount() - 1, so with two cells 2 is the first one refused.
    EXPECT_THROW(line.Cells(2), ERangeError);
    EXPECT_THROW(line.Cells(-1), ERangeError);
    line.Clear();
    EXPECT_EQ(line.CellCount(), 0);
    EXPECT_EQ(TTestCel::Live, 0);
    // These two are left on the line so that the end of the scope tests the destructor, as Clear
    // was tested above.
    line.NewCell();
    line.NewCell();
    EXPECT_EQ(TTestCel::Live, 2);
  }
  EXPECT_EQ(TTestCel::Live, 0);

  TCustomLineData plain;
  // The base line cannot make cells, so a caller of NewCell must be ready for null; adding null
  // leaves the count unchanged.
  EXPECT_EQ(plain.NewCell(), nullptr);
  EXPECT_EQ(plain.AddCell(nullptr), nullptr);
  EXPECT_EQ(plain.CellCount(), 0);
}

TEST(CustomCelDataTest, KindFourTakesTheKindOfTheLine) {
  TTestLine header;
  header.IsHeader = 1;
  TTestLine body;
  TCustomCelData* h = header.NewCell();
  TCustomCelData* b = body.NewCell();
  // The stored kind stays ckOfLine; GetKind works out the answer from the line's IsHeader without
  // the field being replaced.
  EXPECT_EQ(h->Kind, ckOfLine);
  EXPECT_EQ(h->GetKind(), ckHeader);
  EXPECT_EQ(b->GetKind(), ckBody);
  EXPECT_EQ(h->GetBackgroundColor(), 0xC0C0C0);
  EXPECT_EQ(b->GetBackgroundColor(), clWindow);

  // A stored kind wins over the line's.
  b->Kind = ckBlank;
  EXPECT_EQ(b->GetKind(), ckBlank);
  b->Kind = ckHeader;
  // The colour follows the resolved kind, so a header cell on a body line gets the header colour
  // too.
  EXPECT_EQ(b->GetBackgroundColor(), 0xC0C0C0);
  h->Kind = ckBody;
  EXPECT_EQ(h->GetKind(), ckBody);

  // A cell that is on no line counts as a body cell.
  TTestCel loose;
  EXPECT_EQ(loose.GetKind(), ckBody);
}

TEST(CustomCelDataTest, AlignmentFollowsTheValueKind) {
  struct Case {
    uint8_t ValueKind;
    uint8_t Alignment;
  };
  // The last three cases set the 0x80 bit, which must not matter: 0x80 | 7 aligns right just as 7
  // does.
  const std::vector<Case> cases = {
      {0, caLeft},    {1, caLeft},  {2, caRight},        {3, caRight},          {4, caRight},        {5, caRight},
      {6, caCenter},  {7, caRight}, {8, caLeft},         {9, caLeft},           {10, caRight},       {11, caLeft},
      {12, caCenter}, {13, caLeft}, {0x80 | 7, caRight}, {0x80 | 12, caCenter}, {0x80 | 11, caLeft},
  };
  for (const Case& c : cases) EXPECT_EQ(TTestCel(c.ValueKind).GetAlignment(), c.Alignment) << int(c.ValueKind);
}

TEST(CustomCelDataTest, PictureStylesGiveContentKindTwo) {
  for (int style = 0; style <= 12; ++style) {
    // True for 1, 2, 4 and 6 to 10; the styles 0, 3, 5, 11 and 12 give content kind 0.
    const bool picture = style == 1 || style == 2 || (style >= 4 && style != 5 && style <= 10);
    EXPECT_EQ(TTestCel(1, static_cast<uint8_t>(style)).GetContentKind(), picture ? 2 : 0) << style;
  }
}

TEST(CustomCelDataTest, BaseAnswersAndBorderDefaults) {
  TTestCel cel(1, 0, "abc");
  EXPECT_EQ(cel.GetDisplayText(), "abc");
  EXPECT_EQ(cel.GetDisplayLength(), 0);
  EXPECT_EQ(cel.GetNumFp(), 0);
  EXPECT_EQ(cel.GetFontSize(), -1);
  EXPECT_EQ(cel.GetFontName(), "");
  EXPECT_EQ(cel.GetFontStyle(), 0);
  EXPECT_EQ(cel.GetFontColor(), clWindowText);
  EXPECT_EQ(cel.GetTextValueKind(), 1);
  // Starts with a value so that IsNone proves the getter emptied it.
  TPropValue value(5);
  cel.GetValue(value);
  EXPECT_TRUE(value.IsNone());
  value = TPropValue(5);
  cel.GetDisplayValue(value);
  EXPECT_TRUE(value.IsNone());
  // The setters of the base keep nothing.
  cel.SetText("x");
  cel.SetAlignment(caRight);
  cel.SetDisplayLength(9);
  cel.SetBackgroundColor(clBlack);
  EXPECT_EQ(cel.GetText(), "abc");
  EXPECT_EQ(cel.GetAlignment(), caLeft);

  int marker = 0;
  // A non-null pointer and an unusual size go in to show that GetGraphic resets both even when it
  // returns false. The pointer does not refer to a real graphic and must not be dereferenced.
  TGraphic* graphic = reinterpret_cast<TGraphic*>(&marker);
  TSize size{7, 7};
  EXPECT_FALSE(cel.GetGraphic(graphic, size));
  EXPECT_EQ(graphic, nullptr);
  EXPECT_EQ(size, (TSize{1, std::numeric_limits<int32_t>::min()}));

  TCelBorders borders;
  borders.AllBorders = true;
  cel.GetBorders(borders);
  const TCelBorders expected{false, true, true, false, true, 0x1FFFFFFF, -1};
  EXPECT_EQ(borders, expected);
}

TEST(CustomCelDataTest, EmptyMeansOnlyBlanks) {
  for (const char* text : {"", " ", "    "}) EXPECT_TRUE(TTestCel(1, 0, text).IsEmpty()) << '"' << text << '"';
  // A tab counts as content: the blanks that leave a cell empty are spaces.
  for (const char* text : {"a", " 0 ", "\t"}) EXPECT_FALSE(TTestCel(1, 0, text).IsEmpty()) << '"' << text << '"';
}

}  // namespace
}  // namespace hqz::test
