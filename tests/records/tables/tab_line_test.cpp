#include "records/tables/tab_line.h"

#include <gtest/gtest.h>

#include <string>

#include "records/tables/tab_fakes.h"

namespace hqz {
namespace {

using test::Cells;

TEST(TabLineTest, MaskKeepsTheCellsOfVisibleColumns) {
  struct TCase {
    const char* Line;
    const char* Header;
    uint64_t Mask;
    const char* Expected;
  };
  const TCase cases[] = {
      {"a¦bb¦c¦d", "A¦BB¦C¦D", 5, "a¦c"},            // last column hidden: no separator at the end
      {"a¦bb¦c¦d", "A¦BB¦C¦D", 0b1110, "bb¦c¦d"},    // first column hidden
      {"%Ra¦bb¦%Gc¦d", "A¦BB¦C¦D", 5, "%Ra¦%Gc"},    // prefixes of the line go with their cells
      {"a¦bb¦c¦d", "%GA¦%GBB¦C¦D", 0b1010, "bb¦d"},  // prefixes of the header take no width
      {"%%%x    ¦y", "AAAAAA¦B", 0b01, "%%%x    "},  // "%%" before an own "%" is a prefix too
      {"% x¦y", "AAA¦B", 0b10, "y"},                 // "%" and a blank is plain text
      {"a¦b", "A¦B¦C", 0b011, "a¦b"},                // a short line keeps what it has
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MaskTabLine(Cells(c.Line), Cells(c.Header), c.Mask), Cells(c.Expected)) << c.Line << " " << c.Mask;
}

TEST(TabLineTest, ColumnsFrom64OnAreNeverHidden) {
  std::string header;
  for (int i = 0; i < 70; ++i) header += (i ? std::string(1, kTabSeparator) : std::string()) + "c";
  uint64_t mask = ~uint64_t{0};
  ClearBit64(mask, 1);
  const std::string masked = MaskTabLine(header, header, mask);
  EXPECT_EQ(masked.size(), header.size() - 2);
  EXPECT_TRUE(IsTabColumnVisible(0, 64));
  EXPECT_TRUE(IsTabColumnVisible(0, 69));
  EXPECT_FALSE(IsTabColumnVisible(mask, 1));
}

TEST(TabLineTest, WidthsAndPositionsSkipPrefixes) {
  const std::string line = Cells("ab¦%Gcd¦%%%x");  // displayed as "ab cd %x"
  EXPECT_EQ(TabLineWidth(line), 8);
  EXPECT_EQ(TabLineWidth(Cells("% x¦y")), 5);
  EXPECT_EQ(TabLineWidth(""), 0);
  struct TPos {
    int32_t Pos;
    int32_t Column;
  };
  for (const TPos& p :
       {TPos{-1, 0}, TPos{0, 0}, TPos{2, 0}, TPos{3, 1}, TPos{5, 1}, TPos{6, 2}, TPos{7, 2}, TPos{40, 2}})
    EXPECT_EQ(TabColumnAtPos(p.Pos, line), p.Column) << p.Pos;
  EXPECT_EQ(TabColumnStartPos(0, line), 0);
  EXPECT_EQ(TabColumnStartPos(1, line), 3);
  EXPECT_EQ(TabColumnStartPos(2, line), 6);
  EXPECT_EQ(TabColumnStartPos(9, line), 8);
}

TEST(TabLineTest, BlankLineKeepsTheSeparators) { EXPECT_EQ(BlankTabLine(Cells("%GAb¦%RCD¦")), Cells("  ¦  ¦")); }

}  // namespace
}  // namespace hqz
