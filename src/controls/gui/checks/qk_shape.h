#pragma once
// Drawn shapes: TQKShape (rectangles, squares, rounded ones, ellipses,
// circles and four lines), TQKCheckShape, a shape that shows a checked state
// and a mouse-over colour, and TLabelOnShape, a label that lies on a check
// shape and passes the mouse on to it.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

enum TQKShapeType : uint8_t {
  stRectangle,
  stSquare,
  stRoundRect,
  stRoundSquare,
  stEllipse,
  stCircle,
  stLineLTRB,
  stLineLBRT,
  stLineH,
  stLineV,
};

// Paints the shape in the pen and brush into a control of the size.
void PaintQKShape(TCanvas& canvas, int shape, int width, int height, const TPen& pen, const TBrush& brush);

class TQKShape : public QWidget {
  Q_OBJECT
 public:
  explicit TQKShape(QWidget* parent = nullptr);
  const TPen& GetPen() const { return pen_; }
  void SetPen(const TPen& pen);
  const TBrush& GetBrush() const { return brush_; }
  void SetBrush(const TBrush& brush);
  int GetShape() const { return shape_; }
  void SetShape(int shape);
  // The pen or the brush changed: the shape repaints.
  void StyleChanged();
  void Paint(TCanvas& canvas) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TPen pen_;
  TBrush brush_;
  int shape_ = stRectangle;
};

class TQKCheckShape : public TQKShape {
  Q_OBJECT
 public:
  explicit TQKCheckShape(QWidget* parent = nullptr);
  TColor GetColor() const { return color_; }
  void SetColor(TColor color);
  TColor GetColorChecked() const { return colorChecked_; }
  void SetColorChecked(TColor color);
  TColor ColorMouseOver;
  bool GetChecked() const { return checked_; }
  void SetChecked(bool checked);
  std::string Symbol;
  std::function<void(TQKCheckShape&)> OnMouseEnter;
  std::function<void(TQKCheckShape&)> OnMouseLeave;
  std::function<void(TQKCheckShape&)> OnDblClick;
  std::function<void(TQKCheckShape&, Qt::MouseButton, QPoint)> OnMouseDown;
  std::function<void(TQKCheckShape&, QPoint)> OnMouseMove;
  std::function<void(TQKCheckShape&, Qt::MouseButton, QPoint)> OnMouseUp;

  // The mouse enters or leaves the shape.
  void MouseEntered();
  void MouseLeft();
  // Presses, moves and releases at a point of the shape.
  void MouseDown(Qt::MouseButton button, QPoint at);
  void MouseMove(QPoint at);
  void MouseUp(Qt::MouseButton button, QPoint at);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ApplyStateColor();
  TColor color_;
  TColor colorChecked_;
  bool checked_ = false;
};

class TLabelOnShape : public TQKLabel {
  Q_OBJECT
 public:
  explicit TLabelOnShape(QWidget* parent = nullptr);
  TQKCheckShape* GetQKCheckShape() const { return shape_; }
  void SetQKCheckShape(TQKCheckShape* shape) { shape_ = shape; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint ToShape(QPoint at) const;
  QPointer<TQKCheckShape> shape_;  // cleared when the shape goes
};

}  // namespace hqz
