// The program's widget style keeps the tool bars' extension arrows.
#include "core/gui/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <memory>

namespace hqz {
namespace {

// Icons built separately have different cache keys even when they look alike, so pictures are
// compared by their pixels.
QImage ImageOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

TEST(ProgramStyle, KeepsEachExtensionArrowAndDrawsItAsTheBaseStyle) {
  TProgramStyle style;
  // A separate copy of the application's style, made by name, to compare the drawing with.
  const std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
  struct TCase {
    QStyle::StandardPixmap Pixmap;
    Qt::LayoutDirection Direction;
    bool Kept;
  };
  const TCase cases[] = {
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, true},
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft, true},
      {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight, true},
      {QStyle::SP_ToolBarVerticalExtensionButton, Qt::RightToLeft, true},
      {QStyle::SP_ArrowRight, Qt::LeftToRight, false},
  };
  for (const TCase& c : cases) {
    // The direction is the last digit of the number, so a failure names both the pixmap and the
    // direction.
    SCOPED_TRACE(static_cast<int>(c.Pixmap) * 10 + static_cast<int>(c.Direction));
    QStyleOption option;
    option.direction = c.Direction;
    const QIcon first = style.standardIcon(c.Pixmap, &option);
    const QIcon second = style.standardIcon(c.Pixmap, &option);
    // Equal keys mean that the very same icon came back. For the plain arrow the keys must differ,
    // as that one is made anew on each request.
    EXPECT_EQ(first.cacheKey() == second.cacheKey(), c.Kept);
    EXPECT_EQ(ImageOf(first), ImageOf(base->standardIcon(c.Pixmap, &option)));
  }
  // The two directions of one arrow are kept apart.
  QStyleOption ltr, rtl;
  ltr.direction = Qt::LeftToRight;
  rtl.direction = Qt::RightToLeft;
  EXPECT_NE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &ltr).cacheKey(),
            style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rtl).cacheKey());
  EXPECT_NE(ImageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &ltr)),
            ImageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rtl)));
}

// Draws just the bar's background into an image. The magenta laid down first shows up wherever the
// style paints nothing. The bar goes along as the widget, through which a style can tell a main
// window's bar from a loose one.
QImage DrawnToolBar(const QStyle& style, QToolBar& bar, bool horizontal, QSize size,
                    Qt::ToolBarArea area = Qt::TopToolBarArea) {
  QStyleOptionToolBar option;
  option.initFrom(&bar);
  option.toolBarArea = area;
  option.rect = QRect(QPoint(0, 0), size);
  option.state = horizontal ? QStyle::State_Horizontal : QStyle::State_None;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  style.drawControl(QStyle::CE_ToolBar, &option, &painter, &bar);
  return image;
}

// A main window's bar goes from a lighter shade at its leading edge to the
// window colour, with a dark line along the far edge, alike all along it.
TEST(ProgramStyle, ShadesAMainWindowsToolBarAcrossItAndLeavesOtherBarsToTheBaseStyle) {
  TProgramStyle style;
  QMainWindow window;
  auto* bar = new QToolBar(&window);
  const QColor windowColour = bar->palette().window().color();
  for (const bool horizontal : {false, true}) {
    SCOPED_TRACE(horizontal);
    const QSize size = horizontal ? QSize(300, 30) : QSize(30, 300);
    const QImage image = DrawnToolBar(style, *bar, horizontal, size);
    // Here i runs across the bar from its leading edge and along runs down its length, so the same
    // checks serve both orientations.
    const auto at = [&](int i, int along) {
      return QColor(horizontal ? image.pixel(along, i) : image.pixel(i, along));
    };
    // Once the shade is known to be the same all along the bar, the checks below need only the
    // pixel at 0. ASSERT stops at the first difference instead of reporting thousands.
    for (int i = 0; i < 30; ++i)
      for (int along = 1; along < 300; ++along) ASSERT_EQ(at(i, along), at(i, 0)) << i << " " << along;
    // Across the 30 pixels the shade starts at lighter(104), reaches the plain window colour at 28
    // and ends in the darker(110) line at 29.
    EXPECT_EQ(at(0, 0).rgb(), windowColour.lighter(104).rgb());
    EXPECT_EQ(at(28, 0).rgb(), windowColour.rgb());
    EXPECT_EQ(at(29, 0).rgb(), windowColour.darker(110).rgb());
    // Equal neighbours are allowed, since such a small change in shade over so many rows rounds to
    // the same colour in places.
    for (int i = 1; i < 29; ++i) EXPECT_LE(at(i, 0).lightness(), at(i - 1, 0).lightness()) << i;
    // Docked on the far side of the window, the bar is drawn the other way round.
    const QImage mirrored =
        DrawnToolBar(style, *bar, horizontal, size, horizontal ? Qt::BottomToolBarArea : Qt::RightToolBarArea);
    for (int i = 0; i < 30; ++i) {
      // Pixel i of the mirrored bar matches pixel 29 - i of the other, so the dark line moves from
      // 29 to 0.
      const QPoint p = horizontal ? QPoint(0, i) : QPoint(i, 0), q = horizontal ? QPoint(0, 29 - i) : QPoint(29 - i, 0);
      EXPECT_EQ(mirrored.pixel(p), image.pixel(q)) << i;
    }
  }
  // Without a main window as its parent, the bar must look exactly as the base style draws it.
  QToolBar loose;
  const std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
  EXPECT_EQ(DrawnToolBar(style, loose, false, QSize(30, 300)), DrawnToolBar(*base, loose, false, QSize(30, 300)));
}

TEST(ProgramStyle, IsInstalledOnceOverTheApplicationsStyle) {
  // Read before the installation, which replaces the application's style; the new style must wrap
  // the one that had this name.
  const QString name = QApplication::style()->name();
  InstallProgramStyle();
  QStyle* installed = QApplication::style();
  auto* program = dynamic_cast<TProgramStyle*>(installed);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->baseStyle()->name(), name);
  // A second call must keep the same object, or each call would wrap the style once more.
  InstallProgramStyle();
  EXPECT_EQ(QApplication::style(), installed);
}

}  // namespace
}  // namespace hqz
