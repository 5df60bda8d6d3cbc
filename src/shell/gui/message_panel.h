#pragma once
// The message panel: the icon of the message's kind, an optional drawing and
// the text with its "!" markup, on the colour of the kind. The message window
// shows one; other windows that show a message use it alone.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/drawing/canvas.h"

class QLabel;
class QPainter;

namespace hqz {

// A drawing that a message text names: its scale factor and how to paint it
// into a rectangle.
struct TMessageDrawing {
  double Factor = 1.0;
  std::function<void(QPainter& painter, const QRect& bounds)> Paint;
};
// Finds the drawing a message text names, none when it names none. The
// drawing engine installs it; until then no message shows a drawing.
using TMessageDrawingFinder = std::function<std::optional<TMessageDrawing>(const std::string& text)>;
// Installs the finder (an empty one removes it) and returns the previous one.
TMessageDrawingFinder InstallMessageDrawingFinder(TMessageDrawingFinder finder);

// The text of a message panel: code-page-1250 text with "!" markup, drawn
// word-wrapped from the top left of the label in the label's font.
class TMessageLabel : public QWidget {
  Q_OBJECT
 public:
  explicit TMessageLabel(QWidget* parent = nullptr);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Width and height of the text wrapped at MaxWidth: the height of its
  // lines and the least width at which it breaks into as few lines (drawn at
  // that width it is not cut off).
  TSize MeasureText(int maxWidth) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string text_;
};

// The drawing of a message panel.
class TMessagePicture : public QWidget {
  Q_OBJECT
 public:
  explicit TMessagePicture(QWidget* parent = nullptr);
  void SetDrawing(std::optional<TMessageDrawing> drawing);
  const std::optional<TMessageDrawing>& Drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<TMessageDrawing> drawing_;
};

// Message types (bits 4 to 7 of the box flags).
enum : int { mtNone = 0, mtError = 16, mtQuestion = 32, mtWarning = 48, mtInformation = 64, mtSeriousWarning = 128 };

class TF_CustomMessage : public QWidget {
  Q_OBJECT
 public:
  explicit TF_CustomMessage(QWidget* parent = nullptr);

  TMessageLabel* L_Help;
  QLabel* Pic_MsgType;
  TMessagePicture* Pic_Drawing;

  // The text as given (with links); the label shows it without link markup.
  const std::string& MessageText() const { return text_; }
  void SetMessageText(const std::string& text);
  int MessageType() const { return type_; }
  // Sets the colour and the icon of the type; a type the panel does not know
  // gives the button-face colour and no icon.
  void SetMessageType(int type);

  // The panel's size (cx width, cy height) for its text: at least WantedWidth
  // wide, at most MaxWidth, narrowed in steps of 10 % while the text is wider
  // than WantedRatio times its height (no narrowing when the ratio is not
  // above 0), the panel stays below MaxHeight and keeps 70 % of MaxWidth.
  TSize CalcSize(int wantedWidth, int maxWidth, double wantedRatio, int maxHeight) const;
  // Places icon, drawing and text in the panel.
  void ArrangeControls();

  // The panel colour of a type (system colours resolved) and the icon's index
  // in the panel's image list (-1: no icon).
  static TColor MessageTypeColor(int type);
  static int MessageTypeImageIndex(int type);
  // The icons of the message types, by image index 0..4 (32 x 32); an empty
  // pixmap for any other index.
  static QPixmap MessageTypeIcon(int imageIndex);
  static constexpr int kIconSize = 32;
  // The room around the panel's contents.
  static constexpr int kFrameWidth = 12;
  static constexpr int kFrameHeight = 12;

  // Width and height of the icon column (0 x 0 without icon and drawing).
  TSize IconColumnSize() const;
  // Side of the drawing in pixels, 0 without one.
  int DrawingSide() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::string text_;
  int type_ = -1;
};

}  // namespace hqz
