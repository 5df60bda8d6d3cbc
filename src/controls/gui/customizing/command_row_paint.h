#pragma once
// The rows of the customising window's lists painted on a canvas as the bars
// and menus show their commands: glyph column, caption with its shortcut,
// the sub-menu arrow, the drop-down part, edit and combo boxes, the group
// separator of a menu row, in the three looks of the bars; and the
// insertion marker of a drag over the menu list.
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

class TImageList;

enum class TRowLook { Standard, Enhanced, Flat };

enum class TRowKind { Button, SubItem, Container, Edit, Combo };

// What a row shows of a command (or of a menu's link to one).
struct TCommandRow {
  std::string Caption;   // with its "&" marks
  std::string ShortCut;  // the shortcut as text, empty for none
  TRowKind Kind = TRowKind::Button;
  // A button with the drop-down style: the arrow part at the right end.
  bool DropDownPart = false;
  // A pull-down button with the drop-down style: the corner triangle.
  bool PullDownTriangle = false;
  bool Enabled = true;
  // The glyph: the own bitmap when it is not empty, else image ImageIndex of Images.
  const TBitmap* Glyph = nullptr;
  const TImageList* Images = nullptr;
  int ImageIndex = -1;
  // A menu link whose paint style shows text only hides the glyph.
  bool GlyphShown = true;
  // Menu rows: the link begins a group (the separator above the command).
  bool BeginGroup = false;

  bool HasGlyph() const;
};

struct TRowState {
  bool Selected = false;
  bool Focused = false;
};

// The height of a command row, and of a menu row with a group start.
inline constexpr int kCommandRowHeight = 22;
inline constexpr int kGroupSeparatorHeight = 7;
int MenuRowHeight(bool beginGroup);

// The flat look's selection: its fill and its frame.
inline constexpr TColor kFlatSelectionColor = RGB(193, 210, 238);
inline constexpr TColor kFlatSelectionFrame = RGB(49, 106, 197);

// The background of a list and below its last row: the window colour in
// the flat look, the button face otherwise.
TColor ListBackground(TRowLook look);

// The text of a command row: the caption without "&" marks, a container's
// in parentheses, then two blanks and the shortcut (the blanks also without one).
std::string CommandRowText(const TCommandRow& row);

// One row into Rect (a menu row with a group start is 29 pixels high).
void PaintCommandRow(TCanvas& canvas, const TRect& rect, const TCommandRow& row, TRowLook look, TRowState state);

// The insertion marker over the target row (its rectangle): a black bar
// between two arrow heads at its top, 4 pixels higher below the first row.
void PaintInsertionMarker(TCanvas& canvas, const TRect& target);

}  // namespace hqz
