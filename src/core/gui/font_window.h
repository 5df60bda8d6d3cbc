#pragma once
// A scrolled window laid out in the character cells of a fixed-pitch font:
// it measures the font's cell, derives the row height from it, paints through
// its scroller and follows font changes. Descendants paint in Paint.
#include <QRect>
#include <cstdint>

#include "core/drawing/canvas.h"
#include "core/gui/window.h"
#include "core/views/scroller_math.h"

namespace hqz {

class TFontWindow : public TWindow {
  Q_OBJECT
 public:
  explicit TFontWindow(QWidget* parent = nullptr);

  // The row height as a multiple of the font's cell height with its leading.
  double ccYMul() const { return ccYMul_; }
  // Refused (with the range or the missing-value message) outside 0.9..20.
  void SetccYMul(double value);
  // The window uses the program's table font.
  bool DefaultFont() const { return defaultFont_; }
  void SetDefaultFont(bool value);
  const TFont& Font() const { return font_; }
  // With DefaultFont the table font wins over the font given.
  void SetFont(const TFont& font);

  int32_t CharWidth() const { return cell_.CharWidth; }
  int32_t CharHeight() const { return cell_.CharHeight; }
  int32_t ExternalLeading() const { return cell_.ExternalLeading; }
  int32_t RowHeight() const { return rowHeight_; }

  // Takes the table font again when DefaultFont is set, re-measures the font
  // and lays the window out again.
  void FontChanged();

 protected:
  // Paints the part PaintRect (client coordinates) of the window; the canvas
  // has the window's font, the window colour as its brush and, with the
  // scroller's AutoOrg, its origin at the scroll position.
  virtual void Paint(TCanvas& canvas, const QRect& paintRect);
  // The cell of the font as this window's screen shows it.
  virtual TCharCell MeasureCharCell(const TFont& font) const;

  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void ApplyRowHeight();

  double ccYMul_ = 1.4;
  bool defaultFont_ = true;
  TFont font_;
  TCharCell cell_;
  int32_t rowHeight_ = 35;
};

// Makes every open font window follow a change of the table font
// (SetTableFont); the program installs it at start-up.
void InstallTableFontFollower();

}  // namespace hqz
