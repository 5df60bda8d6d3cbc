#pragma once
// The engine's canvas over a QPainter: on a widget while it paints, on a
// QImage and on a PDF file (QPdfWriter). Engine texts (code page 1250, or the
// Symbol font's codes in a font of the symbol character set) become QStrings
// here and nowhere else; font sizes in points become device pixels by the
// paint device's logical resolution, and the metrics are the real font's.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/gui/qt_font_cache.h"

class QPainter;
class QPaintDevice;

namespace hqz {

// Engine text as a QString: code-page-1250 bytes, or in the symbol character
// set the Symbol font's codes as the characters they stand for.
QString ToQString(std::string_view text, int charset = DEFAULT_CHARSET);
// A QString as code-page-1250 text; characters the code page lacks become "?".
std::string FromQString(const QString& text);

// A colour in the system's form (system colours resolved) as an opaque QColor.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The engine font for a device of the given logical resolution in dots per
// inch: its family, its size in points as round(size x dpi / 72) pixels (at
// least 1), bold, italic, underline and strike-out. A font of the symbol
// character set draws the characters its codes stand for (ToQString), so it
// takes the desktop's general family, which has them, and not its own name.
QFont ToQFont(const TFont& font, int logicalDpi);
// A QFont as an engine font: family, size in points (from the pixel size at
// 96 dots per inch when it has no point size), styles; black, default set.
TFont ToEngineFont(const QFont& font);

// A bitmap as a 32-bit image with alpha; pixels of the transparent colour and
// clNone pixels become fully transparent.
QImage ToQImage(const TBitmap& bitmap, TColor transparent = clNone);
// An image as a bitmap; pixels less than half opaque become the transparent
// colour (clNone: left out when drawn).
TBitmap FromQImage(const QImage& image, TColor transparent = clNone);

// The RGB value of a system colour index from the application's palette
// (button face, shadows, highlight, window, grey text, ...); an unknown index
// gives black.
TColor QtSystemColor(int index);
// Makes QtSystemColor the program's system colour resolver.
void InstallSystemColorResolver();

class TQtCanvas : public TCanvas {
 public:
  // Paints with a painter that is already active (not owned).
  explicit TQtCanvas(QPainter& painter);
  // Opens a painter of its own on the device (a widget in its paint event, a
  // QImage, a QPdfWriter) and ends it when destroyed.
  explicit TQtCanvas(QPaintDevice* device);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  QPainter& Painter() { return *painter_; }
  // The logical resolution of the paint device in dots per inch (vertical).
  int LogicalDpi() const;
  // The current engine font as it is drawn, and its metrics.
  QFont CurrentQFont();
  const QFontMetrics& CurrentMetrics();
  // The text as drawn in the current font's character set.
  const QString& CurrentText(std::string_view text);

  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  TFontMetrics FontMetrics() override;
  int PixelsPerInch() override { return LogicalDpi(); }
  void FillRect(const TRect& rect) override;
  void Rectangle(const TRect& rect) override;
  void Line(TPoint from, TPoint to) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Ellipse(const TRect& rect) override;
  void Draw(int x, int y, const TBitmap& bitmap, TColor transparent = clNone) override;
  void StretchDraw(const TRect& rect, const TBitmap& bitmap, TColor transparent = clNone) override;

 private:
  // An engine font shape (the colour plays no part) that this canvas used
  // and the Qt font it draws as.
  struct TFontSlot {
    TFont Shape;
    std::shared_ptr<TQtFontEntry> Entry;
  };

  void ApplyPenAndBrush();
  // Whether the painter sets device pixels at integer positions, unscaled
  // and without antialiasing.
  bool OnPixelGrid() const;
  TQtFontEntry& CurrentEntry();
  int Advance(TQtFontEntry& entry, std::string_view text);
  // The text's glyphs shaped once for the font, when the painter would draw
  // the text as those glyphs; null to draw the text itself.
  const QList<QGlyphRun>* ShapedText(TQtFontEntry& entry, std::string_view text);

  std::unique_ptr<QPainter> own_;
  QPainter* painter_;
  // The application's fonts, or off the GUI thread a cache of this canvas.
  std::unique_ptr<TQtFontCache> ownFonts_;
  TQtFontCache* fontCache_;
  std::vector<TFontSlot> fonts_;
  size_t current_ = 0;
  size_t nextReplaced_ = 0;
  // The text last converted and the character set it was converted for.
  std::string text_;
  int textCharset_ = -1;
  QString qtext_;
  // The painter's font as last set from an entry, and that entry.
  QFont setFont_;
  std::shared_ptr<TQtFontEntry> fontSet_;
  // Whether the painter, with that font, draws a text as its shaped glyphs.
  bool drawsShaped_ = false;
};

}  // namespace hqz
