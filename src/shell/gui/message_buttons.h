#pragma once
// The standard buttons of the program's message windows and the row that
// holds them: each button answers its id, carries a glyph and a caption with
// an "&" accelerator, and the row places itself by its alignments.
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"

class QPushButton;
class QWidget;

namespace hqz {

// One standard button; the id is also the answer of the window.
struct TStandardButton {
  int Id;
  std::string Caption;  // code page 1250, "&" before the accelerator
  std::string Hint;     // code page 1250
  int ImageIndex;       // in the glyph list (StandardGlyph)
};

// The standard button of an id; none when the id has no button.
const TStandardButton* FindStandardButton(int id);
// The ids of a button set (bits 0-3 of the flags) from left to right; sets 13
// to 15 have no buttons.
std::vector<int> StandardButtonSet(uint32_t flags);

// The glyph of the buttons' glyph list (16 x 16); an empty pixmap for an index
// the list does not hold.
QPixmap StandardGlyph(int imageIndex);
inline constexpr int kStandardGlyphSize = 16;

// The id a button made by TSystemButtonsCreator answers; 0 for other buttons.
int ButtonId(const QPushButton* button);

class TSystemButtonsCreator {
 public:
  using TClickHandler = std::function<void(int id)>;

  // The buttons become children of Parent.
  explicit TSystemButtonsCreator(QWidget* parent);

  // Makes the standard button of Id and appends it to the row; nothing (none
  // answered) when the id has no standard button.
  QPushButton* AddButton(int id, bool arrangeNow, const TClickHandler& onClick);
  // The buttons of the set in bits 0-3 of Flags.
  void AddStandardButtons(uint32_t flags, bool arrangeNow, const TClickHandler& onClick);
  void AddButtons(std::span<const int> ids, const TClickHandler& onClick, bool arrangeNow);

  // Width and height of the row (0 x 0 without buttons).
  TSize GetSize() const;
  // Places the buttons in the parent's client area by the alignments.
  void Arrange();

  // 1 left, 2 centred, 3 right; each setter re-arranges when the value changes.
  int HorzAlignment() const { return horz_; }
  void SetHorzAlignment(int alignment);
  // 1 top, 2 centred, 3 bottom.
  int VertAlignment() const { return vert_; }
  void SetVertAlignment(int alignment);

  bool VerticalRow = false;
  bool EqualSize = false;
  static constexpr int kSpacing = 4;
  static constexpr int kMargin = 6;

  // The buttons made so far, in row order (owned by the parent widget).
  const std::vector<QPushButton*>& Buttons() const { return buttons_; }
  // The width a standard button takes for its caption: the caption (markup
  // measured in the button's font) plus the glyph plus 24, rounded up to a
  // multiple of 10, at least 70.
  static int ButtonWidth(const QPushButton& button, const std::string& caption);

 private:
  QWidget* parent_;
  std::vector<QPushButton*> buttons_;
  int horz_ = 2;
  int vert_ = 3;
};

}  // namespace hqz
