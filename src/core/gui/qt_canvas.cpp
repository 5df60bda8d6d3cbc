/*
 * Carries out the engine's drawing operations with a QPainter and converts texts, colours, fonts
 * and bitmaps between the engine's types and Qt's. The canvas reads its Font, Pen and Brush fields
 * at each drawing call, so a change to them takes effect with the next one. Text passes through
 * several caches: the canvas's font slots lead to a font entry, the entry keeps advances and
 * shaped glyphs by text, and the canvas keeps the last converted string. System colours come from
 * the application's palette once the resolver is installed.
 */
#include "core/gui/qt_canvas.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QTextLayout>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/gui/symbol_charset.h"

namespace hqz {

namespace {

// Built from width and height because QRect's own right and bottom edges are inclusive.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

TColor PaletteColor(QPalette::ColorGroup group, QPalette::ColorRole role) {
  return FromQColor(QGuiApplication::palette().color(group, role));
}

}  // namespace

QString ToQString(std::string_view text, int charset) {
  if (charset == SYMBOL_CHARSET) return QString::fromStdU16String(SymbolTextToUtf16(text));
  // Each byte becomes exactly one QChar, so the loop fills the whole uninitialized string. The
  // cast to unsigned char keeps bytes from 0x80 up from turning into negative codes.
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* chars = out.data();
  for (const char c : text) *chars++ = QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string FromQString(const QString& text) { return ToCp1250(text.toStdString()); }

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QFont ToQFont(const TFont& font, int logicalDpi) {
  QFont f;
  // The fonts called "Symbol" here hold their glyphs at the byte codes and no
  // Unicode Greek, and Qt does not fall back from them to a font that has it:
  // the converted characters would draw nothing. From the general family Qt
  // falls back for any character it lacks.
  if (font.Charset == SYMBOL_CHARSET)
    f.setFamily(QGuiApplication::font().family());
  else
    f.setFamily(QString::fromStdString(ToUtf8(font.Name)));
  // A size of zero or less counts as 1 point.
  const int points = std::max(font.Size, 1);
  // The size is set in pixels, so that the caller's resolution decides it: 10 points at 96 dpi are
  // 13.33, rounded to 13 pixels.
  const double pixels = std::round(static_cast<double>(points) * std::max(logicalDpi, 1) / 72.0);
  f.setPixelSize(static_cast<int>(std::clamp(pixels, 1.0, 100000.0)));
  f.setWeight(font.Has(fsBold) ? QFont::Bold : QFont::Normal);
  f.setItalic(font.Has(fsItalic));
  f.setUnderline(font.Has(fsUnderline));
  f.setStrikeOut(font.Has(fsStrikeOut));
  return f;
}

// Qt gives a point size of -1 for a font set in pixels; the pixel size is then converted at 96
// dpi, 16 pixels giving 12 points. Rounding means that a font sent through ToQFont and back may
// not keep its exact size in general. Colour and character set stay as TFont starts with them.
TFont ToEngineFont(const QFont& font) {
  TFont f;
  f.Name = FromQString(font.family());
  if (font.pointSizeF() > 0)
    f.Size = static_cast<int>(std::lround(font.pointSizeF()));
  else if (font.pixelSize() > 0)
    f.Size = static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
  f.Size = std::max(f.Size, 1);
  f.Set(fsBold, font.bold());
  f.Set(fsItalic, font.italic());
  f.Set(fsUnderline, font.underline());
  f.Set(fsStrikeOut, font.strikeOut());
  return f;
}

QImage ToQImage(const TBitmap& bitmap, TColor transparent) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Pixel(x, y);
      // clNone pixels are transparent whatever colour the caller names.
      line[x] = c == transparent || c == clNone ? qRgba(0, 0, 0, 0) : qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  }
  return image;
}

TBitmap FromQImage(const QImage& image, TColor transparent) {
  // In this format each pixel of a scan line can be read as one QRgb with its colour not
  // multiplied by alpha.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  TBitmap bitmap(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = line[x];
      // The engine's bitmap has no partial opacity: alpha 127 gives the transparent colour, 128
      // the full colour.
      bitmap.SetPixel(x, y, qAlpha(p) < 128 ? transparent : RGB(qRed(p), qGreen(p), qBlue(p)));
    }
  }
  return bitmap;
}

TColor QtSystemColor(int index) {
  if (!qGuiApp) {
    // No application, no palette: the system's standard colours.
    auto& resolver = CoreGlobals().SystemColorResolver;
    // This function may itself be the installed resolver. Taking it out for the call keeps
    // SysColorRGB from coming back here without end; afterwards it is put back.
    const auto saved = resolver;
    resolver = nullptr;
    const TColor color = SysColorRGB(index);
    resolver = saved;
    return color;
  }
  using P = QPalette;
  switch (index) {
    case 0: return PaletteColor(P::Active, P::Button);              // scroll bar
    case 1: return PaletteColor(P::Active, P::Shadow);              // desktop
    case 2: return PaletteColor(P::Active, P::Highlight);           // active caption
    case 3: return PaletteColor(P::Inactive, P::Highlight);         // inactive caption
    case 4: return PaletteColor(P::Active, P::Window);              // menu
    case 5: return PaletteColor(P::Active, P::Base);                // window
    case 6: return PaletteColor(P::Active, P::Dark);                // window frame
    case 7: return PaletteColor(P::Active, P::WindowText);          // menu text
    case 8: return PaletteColor(P::Active, P::Text);                // window text
    case 9: return PaletteColor(P::Active, P::HighlightedText);     // caption text
    case 10:                                                        // active border
    case 11: return PaletteColor(P::Active, P::Window);             // inactive border
    case 12: return PaletteColor(P::Active, P::Dark);               // application workspace
    case 13: return PaletteColor(P::Active, P::Highlight);          // highlight
    case 14: return PaletteColor(P::Active, P::HighlightedText);    // highlight text
    case 15: return PaletteColor(P::Active, P::Button);             // button face
    case 16: return PaletteColor(P::Active, P::Dark);               // button shadow
    case 17: return PaletteColor(P::Disabled, P::Text);             // grey text
    case 18: return PaletteColor(P::Active, P::ButtonText);         // button text
    case 19: return PaletteColor(P::Inactive, P::HighlightedText);  // inactive caption text
    case 20: return PaletteColor(P::Active, P::Light);              // button highlight
    case 21: return PaletteColor(P::Active, P::Shadow);             // 3-D dark shadow
    case 22: return PaletteColor(P::Active, P::Midlight);           // 3-D light
    case 23: return PaletteColor(P::Active, P::ToolTipText);        // info text
    case 24: return PaletteColor(P::Active, P::ToolTipBase);        // info background
    case 26: return PaletteColor(P::Active, P::Link);               // hot-tracked item
    case 27: return PaletteColor(P::Active, P::Highlight);          // gradient of the active caption
    case 28: return PaletteColor(P::Inactive, P::Highlight);        // gradient of the inactive caption
    case 29: return PaletteColor(P::Active, P::Highlight);          // menu highlight
    case 30: return PaletteColor(P::Active, P::Window);             // menu bar
    // Index 25 and numbers outside 0..30 have no palette role here and give black.
    default: return clBlack;
  }
}

void InstallSystemColorResolver() { CoreGlobals().SystemColorResolver = &QtSystemColor; }

namespace {

// Null when the application has a font cache to share; otherwise a cache for this one canvas,
// which the canvas then owns.
std::unique_ptr<TQtFontCache> OwnFontCache() {
  return ApplicationFontCache() ? nullptr : std::make_unique<TQtFontCache>(false);
}

}  // namespace

// The painter is borrowed: it must outlive the canvas, which does not end it.
TQtCanvas::TQtCanvas(QPainter& painter)
    : painter_(&painter), ownFonts_(OwnFontCache()), fontCache_(ownFonts_ ? ownFonts_.get() : ApplicationFontCache()) {}

// Here the canvas makes its own painter on the device and ends it when destroyed, so the device
// must live at least that long.
TQtCanvas::TQtCanvas(QPaintDevice* device)
    : own_(std::make_unique<QPainter>(device)),
      painter_(own_.get()),
      ownFonts_(OwnFontCache()),
      fontCache_(ownFonts_ ? ownFonts_.get() : ApplicationFontCache()) {}

TQtCanvas::~TQtCanvas() {
  if (own_ && own_->isActive()) own_->end();
}

// The resolution that turns point sizes into pixels; 96 when the painter has no device.
int TQtCanvas::LogicalDpi() const {
  const QPaintDevice* device = painter_->device();
  return device ? device->logicalDpiY() : 96;
}

QFont TQtCanvas::CurrentQFont() { return CurrentEntry().Font; }

// The reference points into the font entry, so it is meant for use before Font changes again.
const QFontMetrics& TQtCanvas::CurrentMetrics() { return CurrentEntry().Metrics; }

// Finds the entry for the present Font in three steps: the slot used last, the other slots, then a
// new entry from the font cache. On return current_ is the slot of the returned entry, which
// TextOut relies on. Colour is not compared, since it alters neither metrics nor glyphs.
TQtFontEntry& TQtCanvas::CurrentEntry() {
  const auto sameShape = [this](const TFont& f) {
    return f.Size == Font.Size && f.Style == Font.Style && f.Charset == Font.Charset && f.Name == Font.Name;
  };
  // The bounds test covers the first call, when there is no slot yet.
  if (current_ < fonts_.size() && sameShape(fonts_[current_].Shape)) return *fonts_[current_].Entry;
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (!sameShape(fonts_[i].Shape)) continue;
    current_ = i;
    return *fonts_[i].Entry;
  }
  constexpr size_t kMaxFonts = 8;
  TFont shape = Font;
  // The colour plays no part in the comparison, so the stored shape gets a fixed one.
  shape.Color = clBlack;
  const int dpi = LogicalDpi();
  TFontSlot slot{std::move(shape), fontCache_->Entry(ToQFont(Font, dpi), Font.Charset, painter_->device(), dpi)};
  if (fonts_.size() < kMaxFonts) {
    fonts_.push_back(std::move(slot));
    current_ = fonts_.size() - 1;
  } else {
    // With all eight slots taken they are replaced in turn, index 7 being followed by 0. Replacing
    // overwrites the slot in place, so the other slots keep their indices.
    current_ = nextReplaced_;
    nextReplaced_ = (nextReplaced_ + 1) % kMaxFonts;
    fonts_[current_] = std::move(slot);
  }
  return *fonts_[current_].Entry;
}

// Measuring and then drawing the same text converts it once. The character set belongs to the key
// because the same bytes give other characters in a symbol font. The returned reference holds the
// new text after the next call with a different one.
const QString& TQtCanvas::CurrentText(std::string_view text) {
  if (textCharset_ != Font.Charset || text != text_) {
    text_.assign(text);
    textCharset_ = Font.Charset;
    qtext_ = ToQString(text, Font.Charset);
  }
  return qtext_;
}

// The entry must be the one for the present Font: the text is converted with Font's character set
// but measured with the entry's metrics.
int TQtCanvas::Advance(TQtFontEntry& entry, std::string_view text) {
  if (const auto found = entry.Advances.find(text); found != entry.Advances.end()) return found->second;
  // Lists measure a few screens of texts at a time; the cache must not
  // hoard them.
  if (entry.Advances.size() >= 4096) entry.Advances.clear();
  const int advance = entry.Metrics.horizontalAdvance(CurrentText(text));
  entry.Advances.emplace(text, advance);
  return advance;
}

// Returns the text's glyphs, positioned relative to the baseline, or null when the text has to be
// drawn as text. The pointer leads into the entry's cache, which is emptied when it reaches 1024
// texts, so it is to be used before the next call.
const QList<QGlyphRun>* TQtCanvas::ShapedText(TQtFontEntry& entry, std::string_view text) {
  // Only unscaled; control characters (tabs above all) are laid out
  // differently from a painter's single line.
  if (!drawsShaped_ || painter_->layoutDirection() != Qt::LeftToRight ||
      painter_->backgroundMode() != Qt::TransparentMode ||
      painter_->deviceTransform().type() > QTransform::TxTranslate ||
      std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return nullptr;
  // The painter's state is tested before this lookup on each call: glyphs cached while unscaled
  // must not be used once the painter scales.
  if (const auto found = entry.Glyphs.find(text); found != entry.Glyphs.end()) return &found->second;
  if (entry.Glyphs.size() >= 1024) entry.Glyphs.clear();
  QTextLayout layout(CurrentText(text), entry.Font);
  QTextOption option;
  // Direction and wrapping are fixed to match what the test above admits: one left-to-right line.
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = layout.glyphRuns();
  // The layout measures glyphs from its top, while drawGlyphRun gets the baseline point. With the
  // line at 0 and an ascent of 12, a glyph at y = 12 moves to 0.
  const qreal baseline = line.isValid() ? line.y() + line.ascent() : 0;
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p.ry() -= baseline;
    run.setPositions(positions);
  }
  return &entry.Glyphs.emplace(text, std::move(runs)).first->second;
}

// Draws text with the top left of its cell at (x, y). The font is set before ShapedText is asked,
// because setting it decides drawsShaped_.
void TQtCanvas::TextOut(int x, int y, std::string_view text) {
  TQtFontEntry& entry = CurrentEntry();
  const QFontMetrics& fm = entry.Metrics;
  // The background is as wide as the advance and as high as ascent plus descent, the size
  // TextExtent reports.
  if (Brush.Style != TBrushStyle::bsClear)
    painter_->fillRect(QRect(x, y, Advance(entry, text), fm.ascent() + fm.descent()), ToQColor(Brush.Color));
  // Setting a font makes the painter resolve it anew; the same font stays set.
  if (fontSet_.get() != &entry || !painter_->font().isCopyOf(setFont_)) {
    painter_->setFont(entry.Font);
    // Read back from the painter, which may resolve the font against its device; comparing with
    // this copy also shows when the font was changed elsewhere, as by a restore().
    setFont_ = painter_->font();
    // Holding the entry keeps it alive after its slot is replaced, so a new entry cannot take its
    // address and pass for the font already set.
    fontSet_ = fonts_[current_].Entry;
    // A raster painter draws a left-to-right text in the font it was shaped
    // for as its glyphs; others (PDF above all) get the text itself.
    drawsShaped_ = setFont_ == entry.Font && painter_->paintEngine() &&
                   painter_->paintEngine()->type() == QPaintEngine::Raster;
  }
  painter_->setPen(ToQColor(Font.Color));
  // Qt draws from the baseline: a cell top of 10 with an ascent of 12 gives 22.
  const QPoint baseline(x, y + fm.ascent());
  if (const QList<QGlyphRun>* runs = ShapedText(entry, text))
    for (const QGlyphRun& run : *runs) painter_->drawGlyphRun(baseline, run);
  else
    painter_->drawText(baseline, CurrentText(text));
}

void TQtCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  if (painter_->hasClipping()) {
    // The new clip is cut with the caller's, and restore() brings the caller's back. It also
    // brings back the earlier font, which the comparison in TextOut notices.
    painter_->save();
    painter_->setClipRect(ToQRect(clip), Qt::IntersectClip);
    TextOut(x, y, text);
    painter_->restore();
    return;
  }
  // Without a clip of its own the painter needs no saved state to return to.
  painter_->setClipRect(ToQRect(clip), Qt::ReplaceClip);
  TextOut(x, y, text);
  // Clipping was off on entry and is switched off again.
  painter_->setClipping(false);
}

TSize TQtCanvas::TextExtent(std::string_view text) {
  TQtFontEntry& entry = CurrentEntry();
  return {Advance(entry, text), entry.Metrics.ascent() + entry.Metrics.descent()};
}

TFontMetrics TQtCanvas::FontMetrics() {
  const QFontMetrics& fm = CurrentMetrics();
  // The height leaves the leading out, and a negative leading is reported as 0.
  return {fm.ascent(), fm.descent(), fm.ascent() + fm.descent(), std::max(fm.leading(), 0)};
}

void TQtCanvas::FillRect(const TRect& rect) {
  if (Brush.Style == TBrushStyle::bsClear || rect.Width() <= 0 || rect.Height() <= 0) return;
  painter_->fillRect(ToQRect(rect), ToQColor(Brush.Color));
}

void TQtCanvas::Rectangle(const TRect& rect) {
  // Returning here also keeps the upper bound of the clamp below at 1 or more, as std::clamp
  // requires.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  if (Brush.Style != TBrushStyle::bsClear) painter_->fillRect(ToQRect(rect), ToQColor(Brush.Color));
  if (Pen.Style == TPenStyle::psClear) return;
  // The frame lies inside the rectangle, as wide as the pen.
  const int w = std::clamp(Pen.Width, 1, std::min(rect.Width(), rect.Height()));
  const QColor c = ToQColor(Pen.Color);
  // Right and Bottom lie one past the last pixel: with Right = 10 and a pen of 2, the right strip
  // covers columns 8 and 9. A pen wider than the rectangle's shorter side is cut to that side and
  // fills it.
  painter_->fillRect(QRect(rect.Left, rect.Top, rect.Width(), w), c);
  painter_->fillRect(QRect(rect.Left, rect.Bottom - w, rect.Width(), w), c);
  painter_->fillRect(QRect(rect.Left, rect.Top, w, rect.Height()), c);
  painter_->fillRect(QRect(rect.Right - w, rect.Top, w, rect.Height()), c);
}

void TQtCanvas::Line(TPoint from, TPoint to) {
  if (Pen.Style == TPenStyle::psClear || from == to) return;
  // A thin line along a pixel row or column, drawn forwards, covers the
  // pixels from its start up to its end; on a pixel device a filled rectangle
  // sets the same pixels at a fraction of the cost.
  if (Pen.Width <= 1 && ((from.X == to.X && from.Y < to.Y) || (from.Y == to.Y && from.X < to.X)) &&
      OnPixelGrid()) {
    // A QRect made from two points includes both. From (2, 5) to (6, 5) the second corner is (5,
    // 5): x loses the end pixel, and max raises y from 4 back to 5.
    painter_->fillRect(QRect(QPoint(from.X, from.Y), QPoint(std::max(to.X - 1, from.X), std::max(to.Y - 1, from.Y))),
                       ToQColor(Pen.Color));
    return;
  }
  // A flat cap leaves the end point out.
  painter_->setPen(QPen(ToQColor(Pen.Color), std::max(Pen.Width, 1), Qt::SolidLine, Qt::FlatCap));
  painter_->drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
}

// True when logical coordinates fall on whole device pixels: a raster painter without smoothing,
// at most shifted, and by whole pixels. A shift of 0.5 gives false, and Line then strokes with a
// pen.
bool TQtCanvas::OnPixelGrid() const {
  if (!painter_->paintEngine() || painter_->paintEngine()->type() != QPaintEngine::Raster) return false;
  if (painter_->testRenderHint(QPainter::Antialiasing)) return false;
  const QTransform& t = painter_->deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// Sets the painter's pen and brush for Polygon and Ellipse. A pen width below 1 becomes 1, because
// Qt takes 0 as a pen that ignores scaling.
void TQtCanvas::ApplyPenAndBrush() {
  if (Pen.Style == TPenStyle::psClear)
    painter_->setPen(Qt::NoPen);
  else
    painter_->setPen(QPen(ToQColor(Pen.Color), std::max(Pen.Width, 1)));
  if (Brush.Style == TBrushStyle::bsClear)
    painter_->setBrush(Qt::NoBrush);
  else
    painter_->setBrush(ToQColor(Brush.Color));
}

void TQtCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
  ApplyPenAndBrush();
  // Qt closes the outline itself. With the odd-even rule, parts that a self-crossing outline
  // encloses twice stay unfilled.
  painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

void TQtCanvas::Ellipse(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  ApplyPenAndBrush();
  // A one-pixel outline reaches one pixel past the QRect's width and height, so a 10 by 10 ellipse
  // is drawn with 9 by 9 to stay within its rectangle. Without a pen the full size is filled.
  if (Pen.Style == TPenStyle::psClear)
    painter_->drawEllipse(ToQRect(rect));
  else
    painter_->drawEllipse(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

void TQtCanvas::Draw(int x, int y, const TBitmap& bitmap, TColor transparent) {
  if (bitmap.Empty()) return;
  painter_->drawImage(QPoint(x, y), ToQImage(bitmap, transparent));
}

void TQtCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap, TColor transparent) {
  if (bitmap.Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  painter_->save();
  // Without smoothing, stretched pixels keep their own colours and are not blended with
  // transparent neighbours; save() and restore() give the caller's hint back.
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_->drawImage(ToQRect(rect), ToQImage(bitmap, transparent));
  painter_->restore();
}

}  // namespace hqz
