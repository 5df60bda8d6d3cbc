/*
 * Measures, masks and maps table lines, cell by cell from one separator to the next. Each walk
 * allows for the style prefix at the line's start and after a separator, so a byte offset runs
 * ahead of its display position by two for every prefix passed. The routines share no state and
 * only read the views they are given.
 */
#include "records/tables/tab_line.h"

#include <algorithm>

namespace hqz {

int32_t TabLineWidth(std::string_view line) {
  int32_t width = static_cast<int32_t>(line.size());
  size_t cellStart = 0;
  for (;;) {
    width -= StylePrefixLength(line, cellStart);
    const size_t sep = line.find(kTabSeparator, cellStart);
    if (sep == std::string_view::npos) return width;
    cellStart = sep + 1;
  }
}

std::string MaskTabLine(std::string_view line, std::string_view header, uint64_t colMask) {
  std::string out;
  out.reserve(line.size());
  size_t headerPos = 0;
  size_t linePos = 0;
  int32_t column = 0;
  for (;;) {
    const size_t headerSep = header.find(kTabSeparator, headerPos);
    if (headerSep == std::string_view::npos) break;
    const size_t headerCell = headerSep + 1 - headerPos;
    // With a header cell of 7 bytes that has a prefix and a line cell without one, 7 - 2 + 0 takes
    // 5 bytes. The cap keeps linePos within a line shorter than its header, so substr never starts
    // past the end.
    const size_t lineCell = std::min(headerCell - static_cast<size_t>(StylePrefixLength(header, headerPos)) +
                                         static_cast<size_t>(StylePrefixLength(line, linePos)),
                                     line.size() - linePos);
    if (IsTabColumnVisible(colMask, column)) out.append(line.substr(linePos, lineCell));
    linePos += lineCell;
    headerPos = headerSep + 1;
    ++column;
  }
  if (IsTabColumnVisible(colMask, column))
    out.append(line.substr(linePos));
  else if (!out.empty() && out.back() == kTabSeparator)
    out.pop_back();
  return out;
}

std::string BlankTabLine(std::string_view header) {
  std::string out;
  out.reserve(header.size());
  size_t i = static_cast<size_t>(StylePrefixLength(header, 0));
  for (; i < header.size(); ++i) {
    if (header[i] != kTabSeparator) {
      out += ' ';
      continue;
    }
    out += kTabSeparator;
    // This leaves i on the last prefix character; the loop's own step then moves to the cell's
    // text.
    i += static_cast<size_t>(StylePrefixLength(header, i + 1));
  }
  return out;
}

int32_t TabColumnAtPos(int32_t pos, std::string_view line) {
  int32_t column = 0;
  int32_t display = 0;
  size_t i = static_cast<size_t>(StylePrefixLength(line, 0));
  for (; i < line.size(); ++i) {
    // A separator belongs to the cell it closes: in "ab¦%Rcd" position 2 gives column 0 and
    // position 3, the "c", gives column 1.
    if (display >= pos) return column;  // the character at i is at display position pos
    ++display;
    if (line[i] == kTabSeparator) {
      ++column;
      i += static_cast<size_t>(StylePrefixLength(line, i + 1));
    }
  }
  return column;
}

int32_t TabColumnStartPos(int32_t col, std::string_view line) {
  int32_t column = 0;
  int32_t display = 0;
  size_t i = static_cast<size_t>(StylePrefixLength(line, 0));
  for (; i < line.size() && column < col; ++i) {
    ++display;
    if (line[i] == kTabSeparator) {
      ++column;
      i += static_cast<size_t>(StylePrefixLength(line, i + 1));
    }
  }
  return display;
}

}  // namespace hqz
