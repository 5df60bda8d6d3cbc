/*
 * Compares what TQtCanvas measures and draws with what Qt's own QFontMetrics and QPainter give for
 * the same font, text or line. Drawing goes into small white images whose pixels are then counted
 * or compared whole, while markup tests also look at the separate text runs a recording canvas has
 * noted. Further tests cover the conversions of text, fonts, colours and bitmaps between engine
 * and Qt, and the font cache that canvases share. Palette, application font and installed fonts
 * belong to the whole process, so a test that changes one puts it back at its end.
 */
#include "core/gui/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_font_cache.h"
#include "core/gui/symbol_charset.h"
#include "core/text/cp1250_literal.h"

namespace hqz {
namespace {

// A Qt canvas that also notes every text run it draws.
class TNotingCanvas : public TQtCanvas {
 public:
  using TQtCanvas::TQtCanvas;

  // One TextOut call as it arrived: the bytes in the engine's encoding, the place, and a copy of
  // the font set at that moment, which later font changes leave alone.
  struct TRun {
    std::string Text;
    int X = 0;
    int Y = 0;
    TFont Font;
  };
  std::vector<TRun> Runs;

  // Markup drawing reaches the canvas through this virtual call, once per run of equal style, so
  // noting the call here shows how a marked-up text was split. The base class then draws as usual,
  // which lets a test check runs and pixels together.
  void TextOut(int x, int y, std::string_view text) override {
    Runs.push_back({std::string(text), x, y, Font});
    TQtCanvas::TextOut(x, y, text);
  }
};

// The font the canvas must use for an engine font, built here on its own.
QFont ExpectedFont(const char* family, int points, int dpi, bool bold = false, bool italic = false) {
  QFont f;
  f.setFamily(QString::fromLatin1(family));
  // The size is set in pixels, as a point size would leave the conversion to Qt. For example, 20
  // points at 96 dots per inch are 20 x 96 / 72 = 26.7, rounded to 27 pixels.
  f.setPixelSize(static_cast<int>(std::lround(points * dpi / 72.0)));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// Counts pixels darker than middle grey, so faint antialiased edges drop out. Pure red has a grey
// value of 87 and passes as ink too, while yellow, at 215, does not.
bool IsInk(QRgb p) { return qGray(p) < 128; }
// The bounds let slightly softened red pass but not a half blend with white, whose green and blue
// are near 128.
bool IsRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100; }

// The rows in which the columns [left, right) of the image hold pixels that pass the test.
std::pair<int, int> InkRows(const QImage& image, int left, int right, bool (*test)(QRgb)) {
  // With no matching pixel the result stays {height, -1}, so callers check that the bottom is at
  // least 0 before they trust the rows.
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
      if (test(image.pixel(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return {top, bottom};
}

// QRect's right() and bottom() are the last column and row inside it, hence the <= in both loops.
// QRect(10, 0, 15, 120) thus covers columns 10 to 24. Parts of the area beyond the image count as
// empty.
int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.rect().contains(x, y) && test(image.pixel(x, y))) ++n;
  return n;
}

// Gives each test a white image of 400 by 120 pixels and freshly reset engine globals.
class QtCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    image = QImage(400, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
  }
  void TearDown() override { ResetCoreGlobals(); }

  QImage image;
};

// In the markup "!+" starts raised text and "!=" ends it, so "x!+2!=" is an x with a raised 2. The
// test follows it through measuring, the noted runs and the final pixels.
TEST_F(QtCanvasTest, RaisedDigitIsDrawnSmallerAndHigherWithRealMetrics) {
  TNotingCanvas canvas(&image);
  canvas.Font = TFont{"Arial", 20};
  const int dpi = canvas.LogicalDpi();
  const QFontMetrics base(ExpectedFont("Arial", 20, dpi), &image);
  const QFontMetrics raised(ExpectedFont("Arial", 16, dpi), &image);  // round(0.8 x 20)
  const int h = base.ascent() + base.descent();                       // height of "Wy"
  // The raised run moves up by 15 percent of the normal text height. With a height of 32 pixels
  // that is 4.8, rounded to 5, and the marked-up line then measures 37 pixels.
  const int rise = static_cast<int>(std::lround((1 - 0.85) * h));

  EXPECT_EQ(canvas.TextExtent("Wy"), (TSize{base.horizontalAdvance("Wy"), h}));
  EXPECT_EQ(canvas.FontMetrics().Ascent, base.ascent());
  EXPECT_EQ(MarkupTextWidth(canvas, "x!+2!="), base.horizontalAdvance("x") + raised.horizontalAdvance("2"));
  EXPECT_EQ(MarkupTextHeight(canvas, "x!+2!="), h + rise);

  MarkupTextOut(canvas, 10, 40, "x!+2!=");
  ASSERT_EQ(canvas.Runs.size(), 2u);
  EXPECT_EQ(canvas.Runs[0].Text, "x");
  EXPECT_EQ(canvas.Runs[0].X, 10);
  EXPECT_EQ(canvas.Runs[0].Y, 40);
  EXPECT_EQ(canvas.Runs[0].Font.Size, 20);
  EXPECT_EQ(canvas.Runs[1].Text, "2");
  EXPECT_EQ(canvas.Runs[1].X, 10 + base.horizontalAdvance("x"));
  // The y of a run is the top of its cell, not the base line, so a smaller value means higher on
  // the image.
  EXPECT_EQ(canvas.Runs[1].Y, 40 - rise);
  EXPECT_EQ(canvas.Runs[1].Font.Size, 16);
  EXPECT_EQ(canvas.Font, (TFont{"Arial", 20}));  // restored after drawing

  // The ink: the digit lies in its own cell and ends above the base line of the "x".
  const int xRight = 10 + base.horizontalAdvance("x");
  const auto [xTop, xBottom] = InkRows(image, 10, xRight, IsInk);
  const auto [dTop, dBottom] = InkRows(image, xRight, xRight + raised.horizontalAdvance("2"), IsInk);
  ASSERT_GE(xBottom, 0);
  ASSERT_GE(dBottom, 0);
  EXPECT_LE(xBottom, 40 + base.ascent());
  EXPECT_GE(dTop, 40 - rise);
  // The digit stands on a base line of its own, which its smaller ascent and the rise both lift.
  // Half of the rise is left as room for softened edges.
  EXPECT_LT(dBottom, 40 + base.ascent() - rise / 2);
  EXPECT_LT(dTop, xTop);  // the digit's top stands above the x-height
  // The two extra columns allow for glyph edges that reach a little past their advance; from there
  // on the image must be blank.
  EXPECT_EQ(CountPixels(image, QRect(xRight + raised.horizontalAdvance("2") + 2, 0, 100, 120), IsInk), 0);
}

TEST_F(QtCanvasTest, StyledRunsFollowEachOtherByTheirOwnAdvances) {
  TNotingCanvas canvas(&image);
  canvas.Font = TFont{"Arial", 14};
  const int dpi = canvas.LogicalDpi();
  const QFontMetrics plain(ExpectedFont("Arial", 14, dpi), &image);
  const QFontMetrics bold(ExpectedFont("Arial", 14, dpi, true), &image);
  const QFontMetrics italic(ExpectedFont("Arial", 14, dpi, false, true), &image);

  MarkupTextOut(canvas, 5, 20, ToCp1250("n!Bbold!b !Iitalic!i !C255¤red!c."));
  struct Expected {
    const char* text;
    int width;
    bool bold, italic;
    TColor colour;
  };
  // Each change of style starts a new run, so the spaces between the styled words are runs of
  // their own, back in the plain font and in black.
  const Expected expected[] = {
      {"n", plain.horizontalAdvance("n"), false, false, clBlack},
      {"bold", bold.horizontalAdvance("bold"), true, false, clBlack},
      {" ", plain.horizontalAdvance(" "), false, false, clBlack},
      {"italic", italic.horizontalAdvance("italic"), false, true, clBlack},
      {" ", plain.horizontalAdvance(" "), false, false, clBlack},
      {"red", plain.horizontalAdvance("red"), false, false, clRed},
      {".", plain.horizontalAdvance("."), false, false, clBlack},
  };
  ASSERT_EQ(canvas.Runs.size(), std::size(expected));
  // Walks along the line as the canvas should: each run begins where the advance of the one before
  // it ends, measured in that run's own font. After the loop x - 5 is the whole width, which the
  // markup measurement must match.
  int x = 5;
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& run = canvas.Runs[i];
    EXPECT_EQ(run.Text, expected[i].text);
    EXPECT_EQ(run.X, x) << run.Text;
    EXPECT_EQ(run.Y, 20) << run.Text;
    EXPECT_EQ(run.Font.Has(fsBold), expected[i].bold) << run.Text;
    EXPECT_EQ(run.Font.Has(fsItalic), expected[i].italic) << run.Text;
    EXPECT_EQ(run.Font.Color, expected[i].colour) << run.Text;
    x += expected[i].width;
  }
  // Proves that bold really is wider here; with equal widths the positions above could not tell
  // the two fonts apart.
  EXPECT_GT(bold.horizontalAdvance("bold"), plain.horizontalAdvance("bold"));
  EXPECT_EQ(MarkupTextWidth(canvas, ToCp1250("n!Bbold!b !Iitalic!i !C255¤red!c.")), x - 5);

  // Red ink only inside the red run's cell, dark ink in the bold one.
  const int redLeft = canvas.Runs[5].X;
  const QRect redCell(redLeft, 20, plain.horizontalAdvance("red"), plain.height());
  EXPECT_GT(CountPixels(image, redCell, IsRed), 10);
  // Equal counts for the whole image and for the cell mean that no red lies elsewhere. The cell is
  // widened by two pixels on each side for glyph edges that overhang it.
  EXPECT_EQ(CountPixels(image, image.rect(), IsRed), CountPixels(image, redCell.adjusted(-2, 0, 2, 0), IsRed));
  EXPECT_GT(CountPixels(image, QRect(canvas.Runs[1].X, 20, bold.horizontalAdvance("bold"), bold.height()), IsInk), 10);
}

TEST_F(QtCanvasTest, FontSizesFollowTheDeviceResolution) {
  QImage fine(10, 10, QImage::Format_ARGB32);
  // Qt stores the resolution in dots per metre, and 7874 x 0.0254 gives 199.9996, which is
  // reported as 200.
  fine.setDotsPerMeterX(7874);  // 200 dots per inch
  fine.setDotsPerMeterY(7874);
  TQtCanvas canvas(&fine);
  canvas.Font = TFont{"Arial", 10, fsBold | fsUnderline};
  EXPECT_EQ(canvas.LogicalDpi(), 200);
  const QFont f = canvas.CurrentQFont();
  EXPECT_EQ(f.pixelSize(), 28);  // round(10 x 200 / 72)
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.underline());
  EXPECT_FALSE(f.italic());
  const QFontMetrics fm(f, &fine);
  // A font may report a negative leading; the canvas then gives 0. The height is ascent plus
  // descent, without the leading.
  EXPECT_EQ(canvas.FontMetrics(),
            (TFontMetrics{fm.ascent(), fm.descent(), fm.ascent() + fm.descent(), std::max(fm.leading(), 0)}));
  // The 3 expected here equals one point at this resolution: 200 / 72 = 2.8, rounded.
  canvas.Font.Size = 0;  // at least one pixel
  EXPECT_EQ(canvas.CurrentQFont().pixelSize(), 3);
}

TEST_F(QtCanvasTest, DrawsIntoAPdfFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("canvas.pdf"));
  {
    // The block ends before the file is read. The canvas, declared after the writer, goes first
    // and finishes the painting, and the writer then completes the PDF.
    QPdfWriter writer(path);
    writer.setResolution(300);
    TQtCanvas canvas(&writer);
    EXPECT_EQ(canvas.LogicalDpi(), 300);
    canvas.Font = TFont{"Arial", 12};
    // At 300 dots per inch 12 points are 12 x 300 / 72 = 50 pixels exactly.
    EXPECT_EQ(canvas.CurrentQFont().pixelSize(), 50);
    canvas.Brush.Style = TBrushStyle::bsClear;
    MarkupTextOut(canvas, 100, 100, ToCp1250("Moc !Bcieplna!b !^F!~ = 12,5 kW"));
    canvas.Pen = {clBlue, 3};
    canvas.Line({100, 200}, {900, 200});
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // A loose lower bound: the exact size depends on the fonts that get embedded.
  EXPECT_GT(bytes.size(), 1000);
}

TEST_F(QtCanvasTest, TextCellsAndClipping) {
  TQtCanvas canvas(&image);
  canvas.Font = TFont{"Arial", 20};
  const TSize cell = canvas.TextExtent("W");
  // With a solid brush TextOut first fills the text's cell, as wide and high as TextExtent says,
  // and then draws the glyphs over it.
  canvas.Brush = {clYellow, TBrushStyle::bsSolid};
  canvas.TextOut(10, 10, "W");
  // The plus sign turns the lambda into a plain function pointer, the type CountPixels takes.
  auto isYellow = +[](QRgb p) { return p == qRgb(255, 255, 0); };
  EXPECT_GT(CountPixels(image, QRect(10, 10, cell.cx, cell.cy), isYellow), 0);
  // The same count in the whole image as in the cell shows that the background does not spill
  // over.
  EXPECT_EQ(CountPixels(image, image.rect(), isYellow), CountPixels(image, QRect(10, 10, cell.cx, cell.cy), isYellow));
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 0));  // above the glyph: the cell's background

  image.fill(Qt::white);
  // A clear brush leaves out the background, so just the glyphs reach the image.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.TextOut(10, 10, "W");
  EXPECT_EQ(CountPixels(image, image.rect(), isYellow), 0);
  EXPECT_GT(CountPixels(image, image.rect(), IsInk), 0);

  image.fill(Qt::white);
  // Four W's at 20 points are far wider than the 15 columns left from x = 10, so the text is sure
  // to run into the right edge. Columns 10 to 24 may hold ink, column 25 and beyond may not.
  canvas.TextRect({0, 0, 25, 120}, 10, 10, "WWWW");
  EXPECT_GT(CountPixels(image, QRect(10, 0, 15, 120), IsInk), 0);
  EXPECT_EQ(CountPixels(image, QRect(25, 0, 300, 120), IsInk), 0);
}

// Right and bottom coordinates lie just outside a shape throughout. The expected pixels sit on
// either side of these edges, so an error of one pixel shows.
TEST_F(QtCanvasTest, Shapes) {
  TQtCanvas canvas(&image);
  canvas.Pen = {clBlack, 1};
  canvas.Line({0, 5}, {10, 5});
  EXPECT_EQ(image.pixel(0, 5), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(9, 5), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));  // the end point is not drawn

  canvas.Brush = {clRed, TBrushStyle::bsSolid};
  // The box covers columns 20 to 27 and rows 2 to 9: the pen draws its outermost pixels in black,
  // the brush fills the inside in red.
  canvas.Rectangle({20, 2, 28, 10});
  EXPECT_EQ(image.pixel(20, 2), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(27, 9), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(24, 6), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(28, 6), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(24, 10), qRgb(255, 255, 255));

  // Fills with the brush and draws no outline: (31, 1) is the last corner of this two by two
  // square and is red although the pen is black.
  canvas.FillRect({30, 0, 32, 2});
  EXPECT_EQ(image.pixel(31, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(32, 1), qRgb(255, 255, 255));

  canvas.Brush = {clBlue, TBrushStyle::bsSolid};
  // The box spans 11 pixels each way, 40 to 50 and 0 to 10, which puts the centre exactly on pixel
  // (45, 5).
  canvas.Ellipse({40, 0, 51, 11});
  canvas.Polygon({{60, 0}, {70, 0}, {65, 10}});
  EXPECT_EQ(image.pixel(45, 5), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(40, 0), qRgb(255, 255, 255));  // outside the circle
  EXPECT_EQ(image.pixel(65, 3), qRgb(0, 0, 255));

  TBitmap bitmap(3, 1, clFuchsia);
  bitmap.SetPixel(1, 0, clLime);
  // Fuchsia is named as the transparent colour, so the outer two pixels leave the white ground as
  // it was and only the lime one is drawn.
  canvas.Draw(80, 0, bitmap, clFuchsia);
  EXPECT_EQ(image.pixel(80, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(81, 0), qRgb(0, 255, 0));
  // Three pixels spread over six columns take two each: 90 and 91 fuchsia, 92 and 93 lime. No
  // transparent colour is given here, so fuchsia is painted like any other.
  canvas.StretchDraw({90, 0, 96, 2}, bitmap);
  EXPECT_EQ(image.pixel(90, 1), qRgb(255, 0, 255));
  EXPECT_EQ(image.pixel(93, 1), qRgb(0, 255, 0));
}

// Lines as the painter itself draws them with a flat-capped pen of the width.
TEST_F(QtCanvasTest, LinesSetThePixelsOfThePaintersOwnLines) {
  struct TCase {
    TPoint From, To;
    int Width;
  };
  // Covers lines in both directions, lines one pixel long, a slanted one, thicker ones and ones
  // that start and end outside the 24 by 16 image. Width 0 must come out as width 1, which is what
  // the expected pen uses.
  const TCase cases[] = {
      {{0, 5}, {10, 5}, 1},  {{10, 5}, {0, 5}, 1},  {{3, 0}, {3, 9}, 1},   {{3, 9}, {3, 0}, 1},
      {{4, 4}, {5, 4}, 1},   {{4, 4}, {4, 5}, 0},   {{0, 0}, {9, 7}, 1},   {{0, 5}, {10, 5}, 2},
      {{3, 0}, {3, 9}, 3},   {{-5, 2}, {30, 2}, 1}, {{2, -5}, {2, 30}, 1},
  };
  // The canvas works on a painter that the caller has already set up, so a shift or antialiasing
  // set beforehand must act on its lines just as on the painter's own.
  for (const bool translated : {false, true}) {
    for (const bool antialiased : {false, true}) {
      for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From.X << "," << c.From.Y << " - " << c.To.X << "," << c.To.Y << " w"
                                        << c.Width << (translated ? " translated" : "") << (antialiased ? " aa" : ""));
        QImage expected(24, 16, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        QImage drawn = expected;
        const auto prepare = [&](QPainter& p) {
          if (translated) p.translate(3, 2);
          p.setRenderHint(QPainter::Antialiasing, antialiased);
        };
        {
          QPainter p(&expected);
          prepare(p);
          p.setPen(QPen(QColor(0, 0, 255), std::max(c.Width, 1), Qt::SolidLine, Qt::FlatCap));
          p.drawLine(QPoint(c.From.X, c.From.Y), QPoint(c.To.X, c.To.Y));
        }
        {
          QPainter p(&drawn);
          prepare(p);
          // Built on the caller's painter, not on the image. That painter ends with the
          // surrounding block, before the two images are compared.
          TQtCanvas canvas(p);
          canvas.Pen = {clBlue, c.Width};
          canvas.Line(c.From, c.To);
        }
        EXPECT_EQ(drawn, expected);
      }
    }
  }
}

// Fonts are made once per shape and kept while the canvas lives: switching
// between many fonts and colours measures and draws each as a fresh canvas does.
TEST_F(QtCanvasTest, FontsSwitchedBackAndForthMeasureAndDrawAsFresh) {
  // Six sizes from 8 to 18, each plain and bold, and one underlined red font make 13 fonts. The
  // last shares its name and size with another, so a cache that overlooked the underline would
  // hand out the wrong one.
  std::vector<TFont> fonts;
  for (int size = 8; size <= 18; size += 2)
    for (const TFontStyles style : {TFontStyles{0}, TFontStyles{fsBold}}) fonts.push_back(TFont{"Arial", size, style});
  fonts.push_back(TFont{"Arial", 10, fsUnderline, clRed});
  const std::string texts[] = {"W", std::string("Ściana 12,5"_cp), "", "Wy"};
  QImage drawn(400, 120, QImage::Format_ARGB32);
  drawn.fill(Qt::white);
  QImage expected = drawn;
  TQtCanvas kept(&drawn);
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < fonts.size(); ++i) {
      TFont font = fonts[i];
      // The middle round changes the colour and nothing else, so a font kept from the first round
      // must not bring its old colour along.
      font.Color = round == 1 ? clBlue : font.Color;
      // The text moves on by one each round, so a font meets another text each time. The first
      // font gets "W", then the Polish text, then the empty one.
      const std::string& text = texts[(i + static_cast<size_t>(round)) % std::size(texts)];
      const int x = static_cast<int>(i) * 30;
      const int y = round * 40;
      kept.Font = font;
      // A new canvas for each step starts without settings from the step before. It ends with the
      // step, which frees the image for the next one, since an image takes one painter at a time.
      TQtCanvas fresh(&expected);
      fresh.Font = font;
      EXPECT_EQ(kept.TextExtent(text), fresh.TextExtent(text)) << text;
      EXPECT_EQ(kept.FontMetrics(), fresh.FontMetrics());
      EXPECT_EQ(kept.CurrentQFont(), fresh.CurrentQFont());
      // Cells overlap, being only 30 pixels apart, so both images are painted in the same order.
      // The yellow of the last round makes the size of the cells visible as well.
      kept.Brush = fresh.Brush = {round == 2 ? clYellow : clWhite, TBrushStyle::bsSolid};
      kept.TextOut(x, y, text);
      fresh.TextOut(x, y, text);
    }
  }
  // The canvas is still alive here, so its painting is ended by hand before its image is read.
  kept.Painter().end();
  EXPECT_EQ(drawn, expected);
}

// A clipped text leaves the painter's own clip as it found it.
TEST_F(QtCanvasTest, ClippedTextKeepsThePaintersClip) {
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  canvas.Font = TFont{"Arial", 20};
  canvas.TextRect({0, 0, 25, 120}, 10, 10, "WWWW");
  EXPECT_FALSE(painter.hasClipping());
  // The painter's clip is now narrower than the text rectangle. TextRect may clip further while it
  // draws, but afterwards the painter must again report columns 0 to 14.
  painter.setClipRect(QRect(0, 0, 15, 120));
  canvas.TextRect({0, 0, 25, 120}, 10, 10, "WWWW");
  EXPECT_TRUE(painter.hasClipping());
  EXPECT_EQ(painter.clipBoundingRect().toRect(), QRect(0, 0, 15, 120));
  painter.end();
  EXPECT_GT(CountPixels(image, QRect(10, 0, 15, 120), IsInk), 0);
  EXPECT_EQ(CountPixels(image, QRect(25, 0, 300, 120), IsInk), 0);
}

TEST_F(QtCanvasTest, SystemColoursComeFromThePalette) {
  InstallSystemColorResolver();
  const QPalette saved = QGuiApplication::palette();
  QPalette palette = saved;
  palette.setColor(QPalette::Button, QColor(1, 2, 3));
  // Grey text is the Text role of the palette's disabled group, not a role of its own.
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(4, 5, 6));
  QGuiApplication::setPalette(palette);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
  EXPECT_EQ(ColorToRGB(clGrayText), RGB(4, 5, 6));
  // Indices without a palette colour behind them fall back to black.
  EXPECT_EQ(SysColorRGB(25), clBlack);
  EXPECT_EQ(SysColorRGB(99), clBlack);

  TQtCanvas canvas(&image);
  canvas.Brush = {clBtnFace, TBrushStyle::bsSolid};
  canvas.FillRect({0, 0, 4, 4});
  EXPECT_EQ(image.pixel(1, 1), qRgb(1, 2, 3));
  // The palette is shared by the whole application; left changed, it would reach the tests that
  // run later.
  QGuiApplication::setPalette(saved);
}

TEST(SymbolCharset, CodesStandForTheirCharacters) {
  struct Case {
    unsigned char code;
    char32_t character;
  };
  // Letters become Greek, while digits and space keep their meaning. Some signs change subtly: the
  // hyphen turns into the true minus sign and the asterisk into the operator. Codes without a
  // character, such as 0x80 and 0xFF, give the replacement character.
  const Case cases[] = {
      {'a', U'α'},       {'b', U'β'},  {'D', U'Δ'},  {'F', U'Φ'},  {'W', U'Ω'},  {'p', U'π'},   {'m', U'μ'},
      {'l', U'λ'},       {'r', U'ρ'},  {'s', U'σ'},  {'h', U'η'},  {'q', U'θ'},  {'j', U'ϕ'},   {'V', U'ς'},
      {'0', U'0'},       {'+', U'+'},  {'-', U'−'},  {'*', U'∗'},  {'"', U'∀'},  {'$', U'∃'},   {'\\', U'∴'},
      {0xA3, U'≤'},      {0xB3, U'≥'}, {0xA5, U'∞'}, {0xB0, U'°'}, {0xB1, U'±'}, {0xB4, U'×'},  {0xB8, U'÷'},
      {0xB9, U'≠'},      {0xBB, U'≈'}, {0xB6, U'∂'}, {0xD6, U'√'}, {0xE5, U'∑'}, {0xF2, U'∫'},  {0xD1, U'∇'},
      {0xAE, U'→'},      {0xDE, U'⇒'}, {0xCE, U'∈'}, {0xC6, U'∅'}, {0x20, U' '}, {0x0D, U'\r'}, {0x80, U'\uFFFD'},
      {0xFF, U'\uFFFD'},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolCharToUnicode(c.code), c.character) << int(c.code);
  EXPECT_EQ(ToQString("ab\xB1", SYMBOL_CHARSET), QString::fromUtf8("αβ±"));
}

TEST_F(QtCanvasTest, SymbolRunsAreMeasuredAndDrawnAsTheirCharacters) {
  TNotingCanvas canvas(&image);
  canvas.Font = TFont{"Arial", 20};
  // "!^" switches to the symbol character set and "!~" switches back.
  MarkupTextOut(canvas, 10, 10, "!^a!~x");
  ASSERT_EQ(canvas.Runs.size(), 2u);
  // The run still holds the byte "a"; the change to α is made when the canvas measures or draws
  // it.
  EXPECT_EQ(canvas.Runs[0].Text, "a");
  EXPECT_EQ(canvas.Runs[0].Font.Charset, SYMBOL_CHARSET);
  // The converted characters are drawn with the general family, not with a
  // font called "Symbol" that holds no Unicode Greek.
  QFont symbol = ExpectedFont("", 20, canvas.LogicalDpi());
  symbol.setFamily(QGuiApplication::font().family());
  const QFontMetrics fm(symbol, &image);
  // The x must follow the advance of α, not of "a": measuring the unconverted byte would leave a
  // gap or an overlap.
  EXPECT_EQ(canvas.Runs[1].X, 10 + fm.horizontalAdvance(QString::fromUtf8("α")));
  EXPECT_EQ(canvas.Runs[1].Font.Charset, DEFAULT_CHARSET);
  EXPECT_GT(CountPixels(image, QRect(10, 0, fm.horizontalAdvance(QString::fromUtf8("α")), 60), IsInk), 0);
}

// With the URW base fonts installed "Symbol" names a font that has its glyphs
// only at the byte codes; every letter and sign of the symbol set must still
// leave ink.
TEST_F(QtCanvasTest, EverySymbolCodeDrawsInk) {
  std::string codes;
  for (int c = 'A'; c <= 'Z'; ++c) codes += static_cast<char>(c);
  for (int c = 'a'; c <= 'z'; ++c) codes += static_cast<char>(c);
  codes += "\"$\\\xA3\xA5\xB1\xB3\xB4\xB6\xB8\xB9\xBB\xC6\xCE\xD1\xD6\xDE\xE5\xF2";
  for (const char code : codes) {
    // The image is wiped for each code, so ink left by the one before cannot hide a glyph that is
    // missing.
    image.fill(Qt::white);
    TQtCanvas canvas(&image);
    canvas.Font = TFont{"Arial", 20};
    MarkupTextOut(canvas, 10, 10, std::string("!^") + code);
    EXPECT_GT(CountPixels(image, image.rect(), IsInk), 0) << "code " << int(static_cast<unsigned char>(code));
  }
}

TEST(QtCanvasTexts, CodePageAtTheBorder) {
  const std::string polish = ToCp1250("Zażółć gęślą jaźń €");
  const QString q = ToQString(polish);
  EXPECT_EQ(q, QString::fromUtf8("Zażółć gęślą jaźń €"));
  EXPECT_EQ(FromQString(q), polish);
  // A character that the code page lacks becomes a question mark.
  EXPECT_EQ(FromQString(QString::fromUtf8("日")), "?");
  // The font given is set in pixels, 12 x 96 / 72 = 16, and is turned back into points: 16 x 72 /
  // 96 = 12.
  EXPECT_EQ(ToEngineFont(ExpectedFont("Arial", 12, 96, true)).Size, 12);
  EXPECT_TRUE(ToEngineFont(ExpectedFont("Arial", 12, 96, true)).Has(fsBold));
  QFont pointFont(QStringLiteral("Courier New"));
  // Unlike the font above, this one is sized in points, so Qt reports no pixel size for it and the
  // point size has to be used.
  pointFont.setPointSize(9);
  pointFont.setItalic(true);
  const TFont f = ToEngineFont(pointFont);
  EXPECT_EQ(f.Name, "Courier New");
  EXPECT_EQ(f.Size, 9);
  EXPECT_TRUE(f.Has(fsItalic));
}

TEST(QtCanvasTexts, BitmapsAndImages) {
  TBitmap bitmap(2, 2, clRed);
  bitmap.SetPixel(1, 1, clFuchsia);
  bitmap.SetPixel(0, 1, clNone);
  // Two kinds of pixel turn fully transparent: those of the named transparent colour and those set
  // to clNone.
  const QImage image = ToQImage(bitmap, clFuchsia);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(image.pixel(0, 1)), 0);
  // The way back paints transparent pixels in the colour given, here aqua, so the original fuchsia
  // is not restored.
  const TBitmap back = FromQImage(image, clAqua);
  EXPECT_EQ(back.Pixel(0, 0), clRed);
  EXPECT_EQ(back.Pixel(1, 1), clAqua);
  // A TColor holds blue, green and red from the high byte down, so 0x00332211 has red 0x11, green
  // 0x22 and blue 0x33.
  EXPECT_EQ(ToQColor(0x00332211), QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(FromQColor(QColor(0x11, 0x22, 0x33)), 0x00332211);
}

}  // namespace
}  // namespace hqz

namespace hqz {
namespace {

// What the painter draws for the text itself, at the canvas's place.
QImage PaintedByThePainter(const TFont& font, int x, int y, const std::string& text, int dpi) {
  QImage image(300, 60, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QFont qfont = ToQFont(font, dpi);
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.Color));
  // The painter places text by its base line, the canvas by the top of the cell; adding the ascent
  // turns one into the other.
  painter.drawText(QPoint(x, y + QFontMetrics(qfont, &image).ascent()), ToQString(text, font.Charset));
  return image;
}

// Texts drawn from their glyphs shaped once set the very pixels the painter
// sets for the text, the first time and from the cache.
TEST(QtCanvasShapedTexts, DrawTheSamePixelsAsThePainter) {
  // The texts were picked for what shaping may get wrong: ligatures and kerning pairs, spaces at
  // both ends, a tab, an empty text, converted symbol codes, and lines drawn under or through the
  // glyphs.
  const struct {
    TFont Font;
    std::string Text;
  } cases[] = {
      {TFont{"Arial", 10}, "Pozycja 12"},
      {TFont{"Arial", 10}, std::string("Ściana zewnętrzna, łączna: 12,5 °C"_cp)},
      {TFont{"Arial", 14, fsBold}, "  Wy  "},
      {TFont{"Times New Roman", 12, fsItalic, clRed}, "fi fl ffi AVAW"},
      {TFont{"Arial", 11, fsUnderline}, "under lined"},
      {TFont{"Arial", 11, TFontStyles{fsStrikeOut | fsBold}}, "struck"},
      {TFont{"Arial", 9}, ""},
      {TFont{"Symbol", 12, 0, clBlack, SYMBOL_CHARSET}, "abgDW"},
      {TFont{"Arial", 10}, "tab\there"},
  };
  for (const auto& c : cases) {
    QImage image(300, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      TQtCanvas canvas(&image);
      canvas.Font = c.Font;
      canvas.Brush.Style = TBrushStyle::bsClear;
      // The second round draws the same text 30 rows lower, once its glyphs have been shaped.
      for (int round = 0; round < 2; ++round) {
        canvas.TextOut(7, 5 + 30 * round, c.Text);
      }
    }
    QImage expected(300, 60, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      // The upper 30 rows of one painted sample are put in twice, once for each round. The shift
      // is a whole number of pixels, so the glyph edges stay the same.
      painter.drawImage(0, 0, PaintedByThePainter(c.Font, 7, 5, c.Text, image.logicalDpiY()).copy(0, 0, 300, 30));
      painter.drawImage(0, 30, PaintedByThePainter(c.Font, 7, 5, c.Text, image.logicalDpiY()).copy(0, 0, 300, 30));
    }
    EXPECT_EQ(image, expected) << c.Text;

    // A scaled painter draws the text itself.
    for (QImage* target : {&image, &expected}) {
      target->fill(Qt::white);
      QPainter painter(target);
      // At this scale, glyphs laid out for the plain pixel size would not land where the painter
      // puts them, so the comparison is made again for each text.
      painter.scale(1.5, 1.5);
      if (target == &image) {
        TQtCanvas canvas(painter);
        canvas.Font = c.Font;
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.TextOut(7, 5, c.Text);
      } else {
        const QFont qfont = ToQFont(c.Font, target->logicalDpiY());
        painter.setFont(qfont);
        painter.setPen(ToQColor(c.Font.Color));
        painter.drawText(QPoint(7, 5 + QFontMetrics(qfont, target).ascent()), ToQString(c.Text, c.Font.Charset));
      }
    }
    EXPECT_EQ(image, expected) << "scaled " << c.Text;
  }
}

// Canvases made one after another find the fonts and measurements of the
// ones before; a change of the installed fonts empties the cache, and the
// canvases measure in the fonts then installed.
TEST(QtCanvasFontCache, SharedByCanvasesAndEmptiedWhenTheFontsChange) {
  TQtFontCache* cache = ApplicationFontCache();
  ASSERT_NE(cache, nullptr);
  // Other tests share this cache, so it is emptied first; the counts below start from zero.
  cache->Clear();
  QImage image(10, 10, QImage::Format_ARGB32);
  TSize first;
  {
    TQtCanvas canvas(&image);
    canvas.Font = TFont{"Arial", 10};
    first = canvas.TextExtent("Pozycja 1");
    canvas.Font = TFont{"Arial", 12};
    canvas.TextExtent("Pozycja 1");
  }
  // One entry for each of the two sizes.
  EXPECT_EQ(cache->Count(), 2u);
  {
    TQtCanvas canvas(&image);
    canvas.Font = TFont{"Arial", 10};
    EXPECT_EQ(canvas.TextExtent("Pozycja 1"), first);
    // The same font in the symbol character set converts its texts apart.
    canvas.Font.Charset = SYMBOL_CHARSET;
    canvas.TextExtent("a");
  }
  // The 10 point font was found again and added nothing; only its symbol variant, which needs
  // converted texts, makes a third entry.
  EXPECT_EQ(cache->Count(), 3u);

  // Qt announces a change of its font database when an application font is added, and the cache
  // must have dropped its entries by the time the call returns.
  const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
  EXPECT_EQ(cache->Count(), 0u);
  {
    TQtCanvas canvas(&image);
    canvas.Font = TFont{"Arial", 10};
    const QFontMetrics fm(ToQFont(canvas.Font, image.logicalDpiY()), &image);
    EXPECT_EQ(canvas.TextExtent("Pozycja 1").cx, fm.horizontalAdvance("Pozycja 1"));
  }
  // The id is -1 when the font could not be loaded; there is then nothing to remove.
  if (id >= 0) QFontDatabase::removeApplicationFont(id);
}

// The symbol character set draws in the application's family: a new
// application font is seen by the next canvas.
TEST(QtCanvasFontCache, ApplicationFontChangeIsSeen) {
  const QFont saved = QGuiApplication::font();
  QImage image(10, 10, QImage::Format_ARGB32);
  // The name "Symbol" does not decide the family: with this character set the application's font
  // is used.
  const TFont symbol{"Symbol", 30, 0, clBlack, SYMBOL_CHARSET};
  int before = 0;
  {
    TQtCanvas canvas(&image);
    canvas.Font = symbol;
    before = canvas.TextExtent("abcdefgh").cx;
  }
  QFont mono(saved);
  mono.setFamily("DejaVu Sans Mono");
  QGuiApplication::setFont(mono);
  {
    TQtCanvas canvas(&image);
    canvas.Font = symbol;
    EXPECT_EQ(canvas.CurrentQFont().family(), QString("DejaVu Sans Mono"));
    const QFontMetrics fm(ToQFont(symbol, image.logicalDpiY()), &image);
    EXPECT_EQ(canvas.TextExtent("abcdefgh").cx, fm.horizontalAdvance(ToQString("abcdefgh", SYMBOL_CHARSET)));
    // The width must also differ from the one measured before; otherwise the match above would not
    // show that the new family was picked up.
    EXPECT_NE(canvas.TextExtent("abcdefgh").cx, before);
  }
  QGuiApplication::setFont(saved);
}

}  // namespace
}  // namespace hqz
