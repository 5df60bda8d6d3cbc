/*
 * Shows the body of a message: the text, an icon for the message type and an optional drawing
 * found by an installed function. Setting the text or the type updates the child controls and the
 * background colour but moves nothing. The size calculation proposes a panel size from the
 * measured text and the column of pictures at the left, and the arranging step, run at each
 * resize, places the controls in the size the panel really got. Both take the column from the same
 * method, so the space reserved and the space used agree.
 */
#include "shell/gui/message_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "shell/gui/message_canvas.h"

namespace hqz {
namespace {

constexpr int kSysColorBtnFace = 15;
// The side in pixels of a drawing with factor 1; with the largest factor, 3, a drawing is 390
// pixels wide and high.
constexpr int kDrawingUnit = 130;
constexpr double kMaxDrawingFactor = 3.0;
// The panel's messages treat "&" as text: messages quote file names and
// project texts, which may hold it.
constexpr unsigned kTextFlags = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT;

// A local static exists from the first call on, so a finder can be installed even while other
// static objects are still being set up.
TMessageDrawingFinder& DrawingFinder() {
  static TMessageDrawingFinder finder;
  return finder;
}

void Disc(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(140), 1.5));
  p.setBrush(colour);
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

// The bar ends 6 above the bottom and the dot takes the last 4.4: from 10 to 27 the bar covers 10
// to 21 and the dot 22.6 to 27.
void Exclamation(QPainter& p, const QColor& colour, qreal top, qreal bottom) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(14, top, 4, bottom - top - 6), 1.5, 1.5);
  p.drawEllipse(QRectF(13.8, bottom - 4.4, 4.4, 4.4));
}

void DrawIcon(QPainter& p, int index) {
  switch (index) {
    case 0: {  // error: a white cross on a red disc
      Disc(p, QColor(215, 35, 35));
      p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
      p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
      break;
    }
    case 1: {  // question: a question mark on a blue disc
      Disc(p, QColor(40, 100, 210));
      p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      QPainterPath hook(QPointF(11, 12.5));
      hook.cubicTo(QPointF(11, 5.5), QPointF(21.5, 5.5), QPointF(21, 12));
      hook.cubicTo(QPointF(20.5, 16), QPointF(16, 15.5), QPointF(16, 19.5));
      p.drawPath(hook);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(13.8, 22, 4.4, 4.4));
      break;
    }
    case 2: {  // warning: an exclamation mark on a yellow triangle
      p.setPen(QPen(QColor(120, 90, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(QColor(255, 210, 0));
      const std::array<QPointF, 3> triangle = {QPointF(16, 2), QPointF(30.5, 29), QPointF(1.5, 29)};
      p.drawPolygon(triangle.data(), 3);
      Exclamation(p, Qt::black, 10, 27);
      break;
    }
    case 3: {  // information: an "i" on a blue disc
      Disc(p, QColor(40, 100, 210));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(13.6, 6.5, 4.8, 4.8));
      p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 12.5), 1.5, 1.5);
      break;
    }
    case 4: {  // serious warning: an exclamation mark on a red octagon
      p.setPen(QPen(QColor(110, 0, 60), 1.5));
      p.setBrush(QColor(200, 0, 90));
      std::array<QPointF, 8> octagon;
      for (size_t i = 0; i < octagon.size(); ++i) {
        // Starting at 22.5 degrees instead of 0 puts flat sides, not corners, at the top, bottom,
        // left and right.
        const double a = (22.5 + 45.0 * static_cast<double>(i)) * M_PI / 180.0;
        octagon[i] = QPointF(16 + 14.8 * std::cos(a), 16 + 14.8 * std::sin(a));
      }
      p.drawPolygon(octagon.data(), static_cast<int>(octagon.size()));
      Exclamation(p, Qt::white, 6, 27);
      break;
    }
    default: break;
  }
}

}  // namespace

// The caller gets the previous finder back and can reinstall it later. A text already shown keeps
// its drawing, because the finder is asked only when SetMessageText gets a new text.
TMessageDrawingFinder InstallMessageDrawingFinder(TMessageDrawingFinder finder) {
  TMessageDrawingFinder previous = std::move(DrawingFinder());
  DrawingFinder() = std::move(finder);
  return previous;
}

// ---- TMessageLabel ----

TMessageLabel::TMessageLabel(QWidget* parent) : QWidget(parent) {}

void TMessageLabel::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

TSize TMessageLabel::MeasureText(int maxWidth) const {
  TMessageMeasure measure(*this);
  // The width is kept at 1 or more, as a narrow panel can leave nothing or a negative number for
  // the text.
  const auto extent = [&](int width) { return MarkupTextExtent(measure.Canvas(), text_, std::max(width, 1), true); };
  const TSize size = extent(maxWidth);
  // The extent is the width of the lines as drawn, which may be a few pixels
  // less than the width their words took when the lines were broken; the
  // label then needs the least width at which the text breaks into no more
  // lines than measured, or its last line would be cut off.
  if (size.cx >= maxWidth || extent(size.cx).cy <= size.cy) return size;
  // Binary search between a width that breaks into too many lines and one that does not; it ends
  // when the two are neighbours. With 190 failing, 200 fitting and 194 the least that fits, it
  // tries 195, 192, 193 and 194 and answers 194.
  int fails = size.cx, fits = maxWidth;
  while (fits - fails > 1) {
    const int mid = fails + (fits - fails) / 2;
    (extent(mid).cy <= size.cy ? fits : fails) = mid;
  }
  return {fits, size.cy};
}

void TMessageLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  std::unique_ptr<TCanvas> canvas = MakeMessageCanvas(painter);
  canvas->Font = EngineFontOf(*this);
  // A clear brush lets the panel's message colour show behind the letters.
  canvas->Brush.Style = TBrushStyle::bsClear;
  // Raised text of the first line reaches above the top; start lower by that much.
  TRect extent{0, 0, width(), 0};
  // This pass only measures and leaves the result in extent; a top of -3 makes the text start 3
  // pixels lower.
  MarkupDrawText(*canvas, text_, -1, extent, kTextFlags | DT_CALCRECT);
  TRect rect{0, std::max(0, -extent.Top), width(), height()};
  MarkupDrawText(*canvas, text_, -1, rect, kTextFlags);
}

// ---- TMessagePicture ----

TMessagePicture::TMessagePicture(QWidget* parent) : QWidget(parent) {}

void TMessagePicture::SetDrawing(std::optional<TMessageDrawing> drawing) {
  drawing_ = std::move(drawing);
  update();
}

void TMessagePicture::paintEvent(QPaintEvent*) {
  if (!drawing_ || !drawing_->Paint) return;
  QPainter painter(this);
  drawing_->Paint(painter, rect());
}

// ---- TF_CustomMessage ----

TF_CustomMessage::TF_CustomMessage(QWidget* parent)
    : QWidget(parent),
      L_Help(new TMessageLabel(this)),
      Pic_MsgType(new QLabel(this)),
      Pic_Drawing(new TMessagePicture(this)) {
  L_Help->setObjectName(QStringLiteral("L_Help"));
  Pic_MsgType->setObjectName(QStringLiteral("Pic_MsgType"));
  Pic_Drawing->setObjectName(QStringLiteral("Pic_Drawing"));
  Pic_MsgType->resize(kIconSize, kIconSize);
  Pic_MsgType->hide();
  Pic_Drawing->hide();
  // Without this the palette's window colour set by SetMessageType would not be painted, since a
  // child widget does not fill its background by default.
  setAutoFillBackground(true);
  SetMessageType(mtNone);
}

TColor TF_CustomMessage::MessageTypeColor(int type) {
  switch (type) {
    case mtError: return 0xC1C1FF;
    case mtWarning: return 0xD9FFFF;
    case mtSeriousWarning: return 0xFFCEFF;
    default: return ColorToRGB(clSystemColor | kSysColorBtnFace);
  }
}

// The index selects the case in DrawIcon. The layout methods also use -1 as the sign that there is
// no icon and reserve no room for it.
int TF_CustomMessage::MessageTypeImageIndex(int type) {
  switch (type) {
    case mtError: return 0;
    case mtQuestion: return 1;
    case mtWarning: return 2;
    case mtInformation: return 3;
    case mtSeriousWarning: return 4;
    default: return -1;
  }
}

QPixmap TF_CustomMessage::MessageTypeIcon(int imageIndex) {
  if (imageIndex < 0 || imageIndex > 4) return {};
  QPixmap pixmap(kIconSize, kIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawIcon(p, imageIndex);
  return pixmap;
}

void TF_CustomMessage::SetMessageText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  // The label gets the text without link markup, while the finder below gets the full text.
  L_Help->SetText(RemoveLinkMarkup(text));
  std::optional<TMessageDrawing> drawing;
  if (DrawingFinder()) drawing = DrawingFinder()(text);
  Pic_Drawing->SetDrawing(std::move(drawing));
  const int side = DrawingSide();
  // A side of 0 stands for no drawing, and the picture is then hidden as well.
  Pic_Drawing->resize(side, side);
  Pic_Drawing->setVisible(side > 0);
}

void TF_CustomMessage::SetMessageType(int type) {
  if (type == type_) return;
  type_ = type;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(MessageTypeColor(type)));
  setPalette(palette);
  const int index = MessageTypeImageIndex(type);
  if (index >= 0) Pic_MsgType->setPixmap(MessageTypeIcon(index));
  Pic_MsgType->setVisible(index >= 0);
}

int TF_CustomMessage::DrawingSide() const {
  const std::optional<TMessageDrawing>& drawing = Pic_Drawing->Drawing();
  if (!drawing) return 0;
  // A factor that is no number or not above 0 shows nothing.
  const double factor = std::min(kMaxDrawingFactor, drawing->Factor);
  if (!(factor > 0)) return 0;
  // A factor of 0.5 gives 65 pixels, and a factor of 5 is first cut to 3 and gives 390.
  return static_cast<int>(std::lround(factor * kDrawingUnit));
}

TSize TF_CustomMessage::IconColumnSize() const {
  const bool icon = MessageTypeImageIndex(type_) >= 0;
  const int drawing = DrawingSide();
  if (!icon && drawing == 0) return {0, 0};
  const int iconSide = icon ? kIconSize : 0;
  TSize size;
  // The sum comes to 12 plus the wider of icon and drawing, which stand one above the other with 6
  // between them. A drawing of 130 without an icon gives a column of 142 x 130.
  size.cx = 12 + iconSide + std::max(0, drawing - iconSide);
  size.cy = icon && drawing > 0 ? iconSide + 6 + drawing : std::max(iconSide, drawing);
  return size;
}

// Starts with the widest text allowed and narrows it by a tenth at a time until its width is at
// most wantedRatio times its height. A text of 400 x 20 with ratio 3 is wider than 60, so it is
// measured again at 360. The last measured text decides the result, which can therefore be higher
// than maxHeight.
TSize TF_CustomMessage::CalcSize(int wantedWidth, int maxWidth, double wantedRatio, int maxHeight) const {
  const TSize column = IconColumnSize();
  const int screenWidth = MessageScreenRect(this).width();
  TSize text = L_Help->MeasureText(std::min(screenWidth, maxWidth - kFrameWidth - column.cx));
  int previousWidth = -1;
  for (;;) {
    const int panelWidth = kFrameWidth + column.cx + text.cx;
    const int panelHeight = std::max(kFrameHeight + text.cy, kFrameHeight + column.cy);
    // A text that cannot be broken further measures the same width again; without this check the
    // loop could go on forever.
    const bool unchanged = panelWidth == previousWidth;
    previousWidth = panelWidth;
    // Narrowing also stops when the panel reaches maxHeight or falls below 0.7 of maxWidth, under
    // 420 for a maxWidth of 600. A ratio of 0 or less switches it off.
    if (unchanged || !(wantedRatio > 0) || text.cy <= 0 || text.cx <= wantedRatio * text.cy ||
        panelHeight >= maxHeight || panelWidth < 0.7 * maxWidth)
      break;
    text = L_Help->MeasureText(static_cast<int>(std::lround(0.9 * text.cx)));
  }
  return {std::max(kFrameWidth + text.cx + column.cx, wantedWidth),
          std::max(kFrameHeight + text.cy, kFrameHeight + column.cy)};
}

void TF_CustomMessage::ArrangeControls() {
  const TSize column = IconColumnSize();
  const bool icon = MessageTypeImageIndex(type_) >= 0;
  Pic_MsgType->move(6, 6);
  Pic_Drawing->move(6, icon ? 6 + kIconSize + 6 : 6);
  const int textWidth = std::max(0, width() - column.cx - 12);
  const int textHeight = L_Help->MeasureText(textWidth).cy;
  // The text is centred vertically but starts no higher than 6: a panel 100 high with a text of 40
  // gives 6 + 24, so 30, and a text too high for the panel starts at 6.
  const int top = 6 + std::max(0, static_cast<int>(std::lround((height() - textHeight - 12) / 2.0)));
  L_Help->setGeometry(6 + column.cx, top, textWidth, std::max(0, height() - 12));
}

void TF_CustomMessage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeControls();
}

}  // namespace hqz
