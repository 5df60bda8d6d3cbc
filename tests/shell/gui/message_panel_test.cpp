// The message panel: kinds, text with markup and links, size arithmetic,
// placing of icon, drawing and text, and the optional drawing.
#include "shell/gui/message_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <vector>

#include "core/base/codepage.h"

namespace hqz {
namespace {

// The panel and its label take their text in code page 1250, where the sign that ends a markup
// argument is the single byte 0xA4.
std::string Cp(const char* utf8) { return ToCp1250(utf8); }

// Words(3) gives "wyraz wyraz wyraz". Equal words with single spaces offer a break after each
// word, so the layout depends just on the count and the width.
std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i ? " wyraz" : "wyraz";
  return text;
}

bool HasPixel(const QImage& image, const std::function<bool(QColor)>& test) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test(image.pixelColor(x, y))) return true;
  return false;
}

// Installs a drawing finder for one test.
class TDrawingFinderScope {
 public:
  explicit TDrawingFinderScope(TMessageDrawingFinder finder)
      : previous_(InstallMessageDrawingFinder(std::move(finder))) {}
  ~TDrawingFinderScope() { InstallMessageDrawingFinder(std::move(previous_)); }

 private:
  TMessageDrawingFinder previous_;
};

TEST(MessagePanel, TypeTable) {
  const TColor face = ColorToRGB(clSystemColor | 15);
  struct TCase {
    int Type;
    TColor Colour;
    int Icon;
  };
  // The kinds are matched as whole numbers, not as bits: 96 is 32 + 64 but gets neither icon.
  // Unknown and negative values fall back to the face colour and the index -1.
  const std::vector<TCase> cases = {{16, 0xC1C1FF, 0},  {32, face, 1},  {48, 0xD9FFFF, 2}, {64, face, 3},
                                    {128, 0xFFCEFF, 4}, {0, face, -1},  {1, face, -1},     {96, face, -1},
                                    {255, face, -1},    {-16, face, -1}};
  // One panel serves all cases, so a kind without an icon also has to hide the icon left by the
  // kind before it.
  TF_CustomMessage panel;
  for (const TCase& c : cases) {
    panel.SetMessageType(c.Type);
    EXPECT_EQ(TF_CustomMessage::MessageTypeColor(c.Type), c.Colour) << c.Type;
    EXPECT_EQ(TF_CustomMessage::MessageTypeImageIndex(c.Type), c.Icon) << c.Type;
    // The lowest byte of a TColor is red: 0xC1C1FF splits into red 255, green 193 and blue 193.
    const QColor expected(GetRValue(c.Colour), GetGValue(c.Colour), GetBValue(c.Colour));
    EXPECT_EQ(panel.palette().color(QPalette::Window), expected) << c.Type;
    // The panel is not shown here, so isVisible would be false in any case; isVisibleTo asks
    // whether the icon would appear along with the panel.
    EXPECT_EQ(panel.Pic_MsgType->isVisibleTo(&panel), c.Icon >= 0) << c.Type;
  }
}

TEST(MessagePanel, IconsAreDistinct) {
  std::vector<QImage> icons;
  for (int i = 0; i < 5; ++i) {
    const QPixmap icon = TF_CustomMessage::MessageTypeIcon(i);
    ASSERT_EQ(icon.size(), QSize(32, 32)) << i;
    icons.push_back(icon.toImage());
    for (int j = 0; j < i; ++j) EXPECT_NE(icons[static_cast<size_t>(j)], icons.back()) << j << " " << i;
  }
  // Valid indices run from 0 to 4. The -1 given for kinds without an icon yields a null pixmap, as
  // does an index past the end.
  EXPECT_TRUE(TF_CustomMessage::MessageTypeIcon(5).isNull());
  EXPECT_TRUE(TF_CustomMessage::MessageTypeIcon(-1).isNull());
}

TEST(MessagePanel, LinkMarkupIsRemovedFromTheShownText) {
  TF_CustomMessage panel;
  // The address between !L and the closing sign vanishes from the label, while MessageText still
  // returns the text with its codes.
  const std::string text = Cp("Zobacz !Lhttp://example.pl¤stronę!l producenta.");
  panel.SetMessageText(text);
  EXPECT_EQ(panel.MessageText(), text);
  EXPECT_EQ(panel.L_Help->Text(), Cp("Zobacz stronę producenta."));
}

TEST(MessagePanel, MarkupIsDrawn) {
  TF_CustomMessage panel;
  panel.SetMessageText(Cp("Zwykły tekst, !C255¤czerwony!c i !Bpogrubiony!b."));
  panel.resize(500, 60);
  const QImage image = panel.grab().toImage();
  // The limits are loose because smoothed glyph edges blend with the background; one clearly red
  // and one clearly dark pixel are enough.
  EXPECT_TRUE(HasPixel(image, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }));
  EXPECT_TRUE(HasPixel(image, [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }));
  // The codes are not drawn as text: the marked-up text is as wide as its
  // plain form, but for the rounding of the two runs' widths, which fonts
  // with fractional advances give. Bold takes more ink (in a monospaced font
  // it is no wider).
  TMessageLabel plain, marked;
  plain.SetText("abc def");
  // The literal is split after \xA4 because a, b and c are hexadecimal digits and would otherwise
  // be read as part of the escape.
  marked.SetText(
      "!C255\xA4"
      "abc!c def");
  const TSize plainSize = plain.MeasureText(1000), markedSize = marked.MeasureText(1000);
  EXPECT_EQ(markedSize.cy, plainSize.cy);
  EXPECT_NEAR(markedSize.cx, plainSize.cx, 1);
  // Counts the pixels darker than mid-grey in the drawn label, as a measure of how heavy the
  // strokes are.
  const auto ink = [](const std::string& text) {
    TMessageLabel label;
    label.SetText(text);
    label.resize(500, 40);
    const QImage image = label.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
  };
  EXPECT_GT(ink("!B" + Words(4) + "!b"), ink(Words(4)) * 11 / 10);
}

// Were the ampersand taken as a mnemonic prefix, as Qt labels do, it would not be drawn as a
// character and the widths would not differ this way.
TEST(MessagePanel, AmpersandIsText) {
  TMessageLabel a, b;
  a.SetText("A&B");
  b.SetText("AB");
  EXPECT_GT(a.MeasureText(1000).cx, b.MeasureText(1000).cx);
}

TEST(MessagePanel, LineBreaksGiveLines) {
  TMessageLabel one, two;
  one.SetText("Pierwszy wiersz");
  // \r\n has to count as one break; as two it would give three line heights. The width is that of
  // the longer line, here the first.
  two.SetText("Pierwszy wiersz\r\nDrugi wiersz");
  const TSize a = one.MeasureText(1000), b = two.MeasureText(1000);
  EXPECT_EQ(b.cy, 2 * a.cy);
  EXPECT_EQ(b.cx, a.cx);
}

// Drawn at the width it was measured at, a text breaks into the lines it was
// measured with, so the window made for it does not cut its last line off.
TEST(MessagePanel, MeasuredWidthKeepsTheLines) {
  TMessageLabel label;
  for (const char* text : {"Niezapisane zmiany zostaną utracone. Wartość U = 0,25 W/(m2·K).",
                           "!C255¤Niezapisane zmiany zostaną utracone.!c Wartość U = 0,25 W/(m!+2!=·K).",
                           "Projekt !Bbudynek_A.hxd!b został zmieniony.\r\nCzy zapisać zmiany?"}) {
    label.SetText(Cp(text));
    for (int width : {1000, 420, 300, 200, 120}) {
      const TSize size = label.MeasureText(width);
      EXPECT_LE(size.cx, width) << text << " @" << width;
      // The measured width is that of the longest line and may be less than the limit. Measuring
      // again at exactly that width must give the same size; a width rounded down would push a
      // word onto a further line.
      EXPECT_EQ(label.MeasureText(size.cx), size) << text << " @" << width;
    }
  }
}

TEST(MessagePanel, ShortTextTakesTheWantedWidth) {
  TF_CustomMessage panel;
  panel.SetMessageType(64);
  panel.SetMessageText("Gotowe.");
  const TSize text = panel.L_Help->MeasureText(10000);
  // The arguments are the wanted width, the largest width, the ratio of text width to height, and
  // the height at which narrowing stops.
  const TSize size = panel.CalcSize(300, 780, 6, 500);
  EXPECT_EQ(size.cx, 300);
  EXPECT_EQ(size.cy, std::max(12 + text.cy, 12 + 32));
  const TSize narrow = panel.CalcSize(10, 780, 6, 500);
  // When 10 is too little, the width comes from the content: 12 for the margins, 12 + 32 for the
  // icon column, and the text.
  EXPECT_EQ(narrow.cx, 12 + 12 + 32 + text.cx);
}

TEST(MessagePanel, WideShortTextIsNarrowedUntilTheRatioHolds) {
  TF_CustomMessage panel;
  panel.SetMessageType(16);
  panel.SetMessageText(Words(120));
  const int maxWidth = 780;
  // A ratio of 0 switches the narrowing off and gives the width to compare with.
  const TSize unlimited = panel.CalcSize(0, maxWidth, 0, 10000);
  const TSize size = panel.CalcSize(0, maxWidth, 6, 10000);
  EXPECT_LE(unlimited.cx, maxWidth);
  EXPECT_LT(size.cx, unlimited.cx);
  // Takes off the margins (12) and the icon column (12 + 32 = 44), since the ratio applies to the
  // text alone.
  const int textWidth = size.cx - 12 - 44;
  const int textHeight = size.cy - 12;
  // Stopped by the ratio or by the 70 % floor, whichever came first.
  EXPECT_TRUE(textWidth <= 6 * textHeight || size.cx < 0.7 * maxWidth) << textWidth << " x " << textHeight;
  // One step wider would still have broken both rules.
  EXPECT_GE(size.cx, 0.9 * 0.7 * maxWidth - 60);
}

TEST(MessagePanel, NarrowingStopsAtSeventyPercent) {
  TF_CustomMessage panel;
  panel.SetMessageText(Words(40));  // two or three lines at full width: far wider than 6 x its height
  const int maxWidth = 780;
  const TSize size = panel.CalcSize(0, maxWidth, 6, 10000);
  const TSize unlimited = panel.CalcSize(0, maxWidth, 0, 10000);
  EXPECT_LT(size.cx, unlimited.cx);
  EXPECT_LT(size.cx, 0.7 * maxWidth);
  EXPECT_GT(size.cx, 0.9 * 0.7 * maxWidth - 60);
  // No type was set, so there is no icon column and just the margins are taken off. The ratio is
  // still broken, which shows that the 70 % floor ended the narrowing.
  EXPECT_GT(size.cx - 12, 6 * (size.cy - 12));  // the ratio still does not hold
}

TEST(MessagePanel, NoNarrowingWhenTheHeightIsReachedOrNoRatio) {
  TF_CustomMessage panel;
  panel.SetMessageText(Words(120));
  const TSize full = panel.CalcSize(0, 780, 0, 10000);
  EXPECT_EQ(panel.CalcSize(0, 780, -1, 10000), full);
  // At full width the text already reaches the height of 20, so no step is made although the ratio
  // asks for one.
  EXPECT_EQ(panel.CalcSize(0, 780, 6, 20), full);
}

TEST(MessagePanel, VeryLongTextIsLimitedToTheMaximumWidth) {
  TF_CustomMessage panel;
  panel.SetMessageType(48);
  panel.SetMessageText(Words(2000));
  for (int maxWidth : {300, 600, 780}) {
    // The text is so tall that the ratio holds at full width. What is missing from the maximum
    // comes from breaking at words, hence the 0.8.
    const TSize size = panel.CalcSize(0, maxWidth, 6, 100000);
    EXPECT_LE(size.cx, maxWidth) << maxWidth;
    EXPECT_GT(size.cx, maxWidth * 0.8) << maxWidth;
  }
}

TEST(MessagePanel, EmptyText) {
  TF_CustomMessage panel;
  panel.SetMessageType(16);
  panel.SetMessageText("");
  const TSize size = panel.CalcSize(100, 780, 6, 500);
  EXPECT_EQ(size.cx, 100);
  // With no text the icon alone sets the height: 12 + 32 = 44.
  EXPECT_EQ(size.cy, 12 + 32);
}

TEST(MessagePanel, ArrangeControlsCentresTheText) {
  TF_CustomMessage panel;
  panel.SetMessageType(32);
  panel.SetMessageText("Jeden wiersz");
  panel.resize(400, 200);
  panel.ArrangeControls();
  const int textHeight = panel.L_Help->MeasureText(400 - 44 - 12).cy;
  EXPECT_EQ(panel.Pic_MsgType->pos(), QPoint(6, 6));
  // The label is moved down, not made smaller. With a text height of 16 the shift is (200 - 16 -
  // 12) / 2 = 86, so it starts at 92 and still has its full height of 188. The 50 is the margin of
  // 6 plus the icon column of 44.
  EXPECT_EQ(panel.L_Help->geometry(),
            QRect(50, 6 + static_cast<int>(std::lround((200 - textHeight - 12) / 2.0)), 400 - 44 - 12, 200 - 12));
  // Without an icon the text starts at the margin.
  panel.SetMessageType(0);
  panel.ArrangeControls();
  EXPECT_EQ(panel.L_Help->x(), 6);
  EXPECT_EQ(panel.L_Help->width(), 400 - 12);
  // Text taller than the panel is not moved up.
  panel.resize(400, 10);
  // Here (10 - text - 12) / 2 is negative; the shift is held at 0, so the first line stays
  // visible.
  panel.ArrangeControls();
  EXPECT_EQ(panel.L_Help->y(), 6);
}

TEST(MessagePanel, DrawingNamedByTheText) {
  std::vector<QRect> painted;
  // Texts starting with BLOK: get a drawing whose factor is the number after the prefix; the
  // others get none.
  TDrawingFinderScope scope([&painted](const std::string& text) -> std::optional<TMessageDrawing> {
    if (text.rfind("BLOK:", 0) != 0) return std::nullopt;
    TMessageDrawing d;
    d.Factor = std::stod(text.substr(5));
    d.Paint = [&painted](QPainter& p, const QRect& r) {
      painted.push_back(r);
      p.fillRect(r, Qt::darkGreen);
    };
    return d;
  });
  struct TCase {
    const char* Text;
    int Type;
    int Side;
    TSize Column;
    QPoint DrawingAt;
  };
  // The side is 130 times the factor, at most 390: 0.2 gives 26, and 5 would give 650 but is cut.
  // Zero and negative factors mean no drawing. The column is 12 plus the wider of icon and
  // drawing, and a gap of 6 parts the two. With neither of them it takes no room.
  const std::vector<TCase> cases = {
      {"BLOK:1", 16, 130, {12 + 130, 32 + 6 + 130}, {6, 44}},
      {"BLOK:0.2", 16, 26, {12 + 32, 32 + 6 + 26}, {6, 44}},
      {"BLOK:5", 64, 390, {12 + 390, 32 + 6 + 390}, {6, 44}},
      {"BLOK:1.5", 0, 195, {12 + 195, 195}, {6, 6}},
      {"BLOK:0", 16, 0, {12 + 32, 32}, {6, 6}},
      {"BLOK:-2", 0, 0, {0, 0}, {6, 6}},
      {"zwykły", 16, 0, {12 + 32, 32}, {6, 6}},
  };
  for (const TCase& c : cases) {
    TF_CustomMessage panel;
    panel.SetMessageType(c.Type);
    panel.SetMessageText(c.Text);
    EXPECT_EQ(panel.DrawingSide(), c.Side) << c.Text;
    EXPECT_EQ(panel.IconColumnSize(), c.Column) << c.Text;
    EXPECT_EQ(panel.Pic_Drawing->isVisibleTo(&panel), c.Side > 0) << c.Text;
    const TSize size = panel.CalcSize(0, 2000, 6, 2000);
    EXPECT_GE(size.cy, 12 + c.Column.cy) << c.Text;
    panel.resize(size.cx, size.cy);
    panel.ArrangeControls();
    if (c.Side > 0) {
      EXPECT_EQ(panel.Pic_Drawing->geometry(), QRect(c.DrawingAt, QSize(c.Side, c.Side))) << c.Text;
      EXPECT_EQ(panel.L_Help->x(), 6 + c.Column.cx) << c.Text;
      // Forgets earlier painting, so that the count below belongs to this grab.
      painted.clear();
      const QImage image = panel.grab().toImage();
      ASSERT_EQ(painted.size(), 1u) << c.Text;
      // The rectangle is in the drawing widget's own coordinates and therefore starts at 0, 0
      // wherever the widget lies in the panel.
      EXPECT_EQ(painted[0], QRect(0, 0, c.Side, c.Side));
      EXPECT_EQ(image.pixelColor(c.DrawingAt + QPoint(c.Side / 2, c.Side / 2)), QColor(Qt::darkGreen)) << c.Text;
    }
  }
}

TEST(MessagePanel, WithoutAFinderNoDrawing) {
  // A null finder means that none is installed. With the finder of the test above this text would
  // give a side of 130, so the 0 comes from its absence.
  TDrawingFinderScope scope(nullptr);
  TF_CustomMessage panel;
  panel.SetMessageText("BLOK:1");
  EXPECT_EQ(panel.DrawingSide(), 0);
  EXPECT_FALSE(panel.Pic_Drawing->isVisibleTo(&panel));
}

}  // namespace
}  // namespace hqz
