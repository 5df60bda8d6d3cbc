#pragma once
// The columns and bands of a tree list as the data builds them and the
// layout store keeps them; the view draws what they say. A column's place
// is its index in the tree list's column list (the column at position i
// stands for record item i), the band it sits in is an index in the band
// list.
#include <cstdint>
#include <string>

#include "core/views/line_data_source.h"

namespace hqz {

struct TTreeListColumn {
  // "Col_" + the field's name for columns the data creates; the layout store
  // keys the column's width by it.
  std::string Name;
  // Index of the column's field in the columns record; -1 for a column of
  // another kind (not bound to a field).
  int32_t FieldIndex = -1;
  // May carry "!" text markup.
  std::string Caption;
  // The field's own hint.
  std::string Hint;
  int32_t MinWidth = 0;
  int32_t Width = 64;
  bool Visible = true;
  bool SortingAllowed = true;
  // Caption and editor alignment: caLeft, caRight or caCenter.
  uint8_t Alignment = caLeft;
  int32_t Band = 0;
  // Name of the content style of the styles module; empty for the tree list's.
  std::string ContentStyle;
};

struct TTreeListBand {
  int32_t Width = 0;
  bool Visible = true;
  // The band stays at the left while the rest scrolls.
  bool FixedLeft = false;
};

}  // namespace hqz
