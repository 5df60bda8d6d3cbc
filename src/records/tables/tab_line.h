#pragma once
// The text table line format. A line is a code-page-1250 text whose cells are
// separated by kTabSeparator; a line with n separators has n + 1 cells. Every
// cell is padded by the table's owner to the width of its column in header
// line 0, and a separator takes one display position (drawn as a blank
// closing its cell).
//
// A cell may begin with a style prefix: "%" and one style character. The
// prefix takes no display position and is skipped wherever positions or
// widths are counted. "%%" is such a prefix: it stands before a cell text
// that itself begins with "%", so that text is shown whole. "%" followed by a
// blank, by the separator or by the end of the line is plain text. Every
// routine here and every reader of lines (painter, search) keeps to this rule.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/values/bit_ops.h"

namespace hqz {

inline constexpr char kTabSeparator = '\xA6';
inline constexpr char kStylePrefixChar = '%';
// Only the first 64 columns can be hidden; the rest are always shown.
inline constexpr int32_t kMaskableColumns = 64;
// Column numbers above this are treated as this one.
inline constexpr int32_t kMaxTabColumn = 255;

// 2 when a style prefix stands at Pos of Line, else 0.
inline int32_t StylePrefixLength(std::string_view line, size_t pos) {
  if (pos + 1 >= line.size() || line[pos] != kStylePrefixChar) return 0;
  const char next = line[pos + 1];
  return next == ' ' || next == kTabSeparator ? 0 : 2;
}

// Whether column Column shows under the 64-bit column mask.
inline bool IsTabColumnVisible(uint64_t colMask, int32_t column) {
  return column >= kMaskableColumns || IsBit64Set(colMask, column);
}

// Display width of Line: its length less the style prefixes at its start and
// after each separator.
int32_t TabLineWidth(std::string_view line);

// The cells of Line that the mask keeps, Line and Header walked in step: the
// width of cell i is that of header cell i with its separator, corrected by
// the difference of the two prefixes there. A hidden last column takes the
// separator before it along, so the line never ends with a separator.
std::string MaskTabLine(std::string_view line, std::string_view header, uint64_t colMask);

// Header with every character but the separator turned into a blank and
// its style prefixes left out, so it is as wide as shown: the line of a row
// that has no text.
std::string BlankTabLine(std::string_view header);

// The column (counted by separators) that holds display position Pos; a
// position past the end gives the last column, a negative one column 0.
int32_t TabColumnAtPos(int32_t pos, std::string_view line);

// Display position of the first character of column Col; past the last
// column, the width of the line.
int32_t TabColumnStartPos(int32_t col, std::string_view line);

}  // namespace hqz
