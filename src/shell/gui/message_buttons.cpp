/*
 * Builds the row of standard buttons for a message window and places it inside a parent widget.
 * One table gives each id its caption and glyph, and a second turns the low four bits of the flags
 * into a list of ids. Each listed id becomes a push button that keeps its id as a property and
 * hands it to the click handler. Positions are computed only when the row is arranged, from the
 * sizes at that moment, so a later resize of the parent or a change of the row's public flags
 * needs another arranging call.
 */
#include "shell/gui/message_buttons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/codepage.h"
#include "core/drawing/markup.h"
#include "shell/gui/message_canvas.h"

namespace hqz {
namespace {

// AddButton stores the id under this name and ButtonId reads it back; a button without the
// property was not made by the row.
constexpr const char* kIdProperty = "hqzButtonId";

struct TButtonDef {
  int Id;
  const char* Caption;  // UTF-8
  int ImageIndex;
};

// An id used in kButtonSets needs an entry here, because AddButton skips an id it cannot find. The
// last number must have a case in DrawGlyph (17 to 24), else the icon stays blank.
constexpr std::array<TButtonDef, 14> kButtonDefs = {{
    {1, "OK", 18},
    {2, "Anuluj", 19},
    {3, "P&rzerwij", 23},
    {4, "&Ponów", 24},
    {5, "&Ignoruj", 22},
    {6, "&Tak", 18},
    {7, "&Nie", 19},
    {8, "&Zamknij", 17},
    {9, "Pomo&c", 20},
    {10, "P&omiń", 22},
    {11, "Pomiń wszystkie", 22},
    {12, "Ignoruj wszystkie", 22},
    {13, "Nie na wszystkie", 19},
    {14, "Tak na wszystkie", 21},
}};

// The list is built at the first call and not changed afterwards, so the pointers
// FindStandardButton gives into it stay valid.
const std::vector<TStandardButton>& Buttons() {
  static const std::vector<TStandardButton> kButtons = [] {
    std::vector<TStandardButton> list;
    for (const TButtonDef& d : kButtonDefs) list.push_back({d.Id, ToCp1250(d.Caption), "", d.ImageIndex});
    return list;
  }();
  return kButtons;
}

// The row number is the value of the low four flag bits: 3 gives 6, 7, 2, which are Tak, Nie and
// Anuluj. All 16 rows must exist, since StandardButtonSet indexes without a range check.
const std::array<std::vector<int>, 16> kButtonSets = {{
    {1},
    {1, 2},
    {3, 4, 5},
    {6, 7, 2},
    {6, 7},
    {4, 2},
    {6, 7, 10, 2},
    {6, 7, 10, 11, 2},
    {6, 7, 5, 12, 2},
    {6, 14, 7, 13, 2},
    {6, 14, 7, 13, 10, 2},
    {6, 14, 7, 13, 10, 11, 2},
    {6, 14, 7, 13, 5, 12, 2},
    {},
    {},
    {},
}};

// The glyphs are drawn rather than loaded, so the buttons look the same on
// every desktop and no image files have to be shipped.
const QColor kGreen(0, 150, 40);
const QColor kRed(210, 30, 30);
const QColor kBlue(30, 90, 200);

void Tick(QPainter& p, QPointF at, const QColor& colour) {
  p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The temporary array lives until the end of the full statement, so its data pointer is valid
  // for the call.
  p.drawPolyline(std::array<QPointF, 3>{at + QPointF(0, 5), at + QPointF(3.5, 8.5), at + QPointF(10, 1)}.data(), 3);
}

void Cross(QPainter& p, QRectF r, const QColor& colour, qreal width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

void ArrowHead(QPainter& p, QPointF tip, QPointF back1, QPointF back2, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(std::array<QPointF, 3>{tip, back1, back2}.data(), 3);
}

// Coordinates are pixels of the 16 x 16 pixmap. Each case sets its own pen and brush, since the
// helpers leave theirs in the painter.
void DrawGlyph(QPainter& p, int index) {
  switch (index) {
    case 17: {  // close: a door frame with a cross
      p.setPen(QPen(QColor(90, 90, 90), 1.2));
      p.setBrush(QColor(235, 235, 235));
      p.drawRect(QRectF(2.5, 1.5, 11, 13));
      Cross(p, QRectF(5, 4.5, 6, 7), kRed, 1.8);
      break;
    }
    case 18: Tick(p, {3, 3}, kGreen); break;
    case 19: Cross(p, QRectF(3.5, 3.5, 9, 9), kRed, 2.4); break;
    case 20: {  // help: a question mark in a blue disc
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(1, 1, 14, 14));
      QFont f = p.font();
      f.setPixelSize(11);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case 21:
      Tick(p, {1, 1}, kGreen);
      Tick(p, {5, 5}, kGreen);
      break;
    case 22: {  // skip: an arrow jumping over a bar
      p.setPen(QPen(QColor(120, 120, 120), 2));
      p.drawLine(QPointF(8, 9), QPointF(8, 14));
      p.setPen(QPen(kBlue, 1.8));
      p.setBrush(Qt::NoBrush);
      QPainterPath path(QPointF(2, 12));
      path.cubicTo(QPointF(3, 3), QPointF(11, 3), QPointF(12, 9));
      p.drawPath(path);
      ArrowHead(p, {13, 13}, {9.5, 9}, {14.5, 8}, kBlue);
      break;
    }
    case 23: {  // abort: a stop sign
      p.setPen(Qt::NoPen);
      p.setBrush(kRed);
      const std::array<QPointF, 8> octagon = {QPointF(5, 1),   QPointF(11, 1), QPointF(15, 5), QPointF(15, 11),
                                              QPointF(11, 15), QPointF(5, 15), QPointF(1, 11), QPointF(1, 5)};
      p.drawPolygon(octagon.data(), static_cast<int>(octagon.size()));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 7, 8, 2));
      break;
    }
    case 24: {  // retry: a circular arrow
      p.setPen(QPen(kGreen, 2));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: the
      // arc starts at 30 and runs 290 degrees, and the 70 degrees left open make the gap. The
      // arrow head sits on the starting end.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 290 * 16);
      ArrowHead(p, {14.5, 2}, {14.5, 8}, {9, 5.5}, kGreen);
      break;
    }
    default: break;
  }
}

}  // namespace

const TStandardButton* FindStandardButton(int id) {
  for (const TStandardButton& b : Buttons())
    if (b.Id == id) return &b;
  return nullptr;
}

std::vector<int> StandardButtonSet(uint32_t flags) { return kButtonSets[flags & 0x0F]; }

QPixmap StandardGlyph(int imageIndex) {
  if (imageIndex < 17 || imageIndex > 24) return {};
  QPixmap pixmap(kStandardGlyphSize, kStandardGlyphSize);
  // A new pixmap has undefined pixels, so it is cleared before the glyph is drawn over it.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawGlyph(p, imageIndex);
  return pixmap;
}

int ButtonId(const QPushButton* button) {
  if (!button) return 0;
  const QVariant id = button->property(kIdProperty);
  return id.isValid() ? id.toInt() : 0;
}

TSystemButtonsCreator::TSystemButtonsCreator(QWidget* parent) : parent_(parent) {}

// With a caption 43 wide, 43 + 16 + 24 is 83, and (83 + 9) / 10 * 10 gives 90; a caption 20 wide
// needs 60 and gets the minimum of 70.
int TSystemButtonsCreator::ButtonWidth(const QPushButton& button, const std::string& caption) {
  TMessageMeasure measure(button);
  const int wanted = MarkupTextWidth(measure.Canvas(), caption) + kStandardGlyphSize + 24;
  return std::max(70, (wanted + 9) / 10 * 10);
}

QPushButton* TSystemButtonsCreator::AddButton(int id, bool arrangeNow, const TClickHandler& onClick) {
  const TStandardButton* item = FindStandardButton(id);
  if (!item) return nullptr;
  auto* button = new QPushButton(parent_);
  button->setProperty(kIdProperty, id);
  button->setIcon(QIcon(StandardGlyph(item->ImageIndex)));
  button->setIconSize(QSize(kStandardGlyphSize, kStandardGlyphSize));
  button->setText(QString::fromStdString(ToUtf8(item->Caption)));
  if (!item->Hint.empty()) button->setToolTip(QString::fromStdString(ToUtf8(item->Hint)));
  // The lambda keeps its own copy of the handler, and with the button as context the connection
  // ends when the button is destroyed.
  if (onClick) QObject::connect(button, &QPushButton::clicked, button, [onClick, id] { onClick(id); });
  // The size hint depends on the text and the icon, so both are set before this line.
  button->resize(ButtonWidth(*button, item->Caption), button->sizeHint().height());
  // Qt keeps a child hidden when it is added to a parent already on screen, unless it is shown
  // explicitly.
  button->show();
  buttons_.push_back(button);
  if (arrangeNow) Arrange();
  return button;
}

void TSystemButtonsCreator::AddStandardButtons(uint32_t flags, bool arrangeNow, const TClickHandler& onClick) {
  AddButtons(StandardButtonSet(flags), onClick, arrangeNow);
}

void TSystemButtonsCreator::AddButtons(std::span<const int> ids, const TClickHandler& onClick, bool arrangeNow) {
  // Arranging is held back for the single buttons and done once for the whole row.
  for (int id : ids) AddButton(id, false, onClick);
  if (arrangeNow) Arrange();
}

TSize TSystemButtonsCreator::GetSize() const {
  if (buttons_.empty()) return {0, 0};
  int largestW = 0, largestH = 0;
  for (const QPushButton* b : buttons_) {
    largestW = std::max(largestW, b->width());
    largestH = std::max(largestH, b->height());
  }
  // "Along" runs in the direction of the row and "across" at right angles to it. Widths of 70, 80
  // and 90 in a horizontal row give 240 plus two gaps of 4, so 248; with EqualSize they give 3 *
  // 90 + 8, so 278.
  int along = 0, across = 0;
  for (const QPushButton* b : buttons_) {
    const int w = EqualSize ? largestW : b->width();
    const int h = EqualSize ? largestH : b->height();
    along += VerticalRow ? h : w;
    across = std::max(across, VerticalRow ? w : h);
  }
  along += kSpacing * (static_cast<int>(buttons_.size()) - 1);
  return VerticalRow ? TSize{across, along} : TSize{along, across};
}

namespace {

// For a client of 300, a row of 148 and a margin of 6, alignment 1 starts at 6, alignment 3 at 146
// and the others, centred without a margin, at 76.
int StartOf(int alignment, int client, int row, int margin) {
  switch (alignment) {
    case 1: return margin;
    case 3: return client - row - margin;
    default: return static_cast<int>(std::lround((client - row) / 2.0));
  }
}

}  // namespace

void TSystemButtonsCreator::Arrange() {
  if (buttons_.empty() || !parent_) return;
  int largestW = 0, largestH = 0;
  for (const QPushButton* b : buttons_) {
    largestW = std::max(largestW, b->width());
    largestH = std::max(largestH, b->height());
  }
  // The buttons are resized before they are placed, because the loop below steps by their actual
  // widths or heights.
  if (EqualSize)
    for (QPushButton* b : buttons_) b->resize(largestW, largestH);
  const TSize row = GetSize();
  const QRect client = parent_->contentsRect();
  int x = client.left() + StartOf(horz_, client.width(), row.cx, kMargin);
  int y = client.top() + StartOf(vert_, client.height(), row.cy, kMargin);
  for (QPushButton* b : buttons_) {
    b->move(x, y);
    if (VerticalRow)
      y += b->height() + kSpacing;
    else
      x += b->width() + kSpacing;
  }
}

void TSystemButtonsCreator::SetHorzAlignment(int alignment) {
  if (alignment == horz_) return;
  horz_ = alignment;
  Arrange();
}

void TSystemButtonsCreator::SetVertAlignment(int alignment) {
  if (alignment == vert_) return;
  vert_ = alignment;
  Arrange();
}

}  // namespace hqz
