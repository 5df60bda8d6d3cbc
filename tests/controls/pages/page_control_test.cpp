/*
 * Shows a page control with three pages and checks its hints, its tabs without captions and the
 * choice of a stored page. Mouse moves are sent to the tab bar, but the result is read from the
 * control, whose tooltip takes the text for the page under the mouse. Pages keep their index when
 * a neighbour's tab is hidden.
 */
#include "controls/gui/pages/page_control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "controls/gui/pages/qk_tab_bar.h"
#include "core/base/core_globals.h"
#include "core/drawing/image_list.h"
#include "pages_test_support.h"

namespace hqz {
namespace {

// Three pages with their own hints; page 1 has none.
void AddPages(TQKPageControl& control) {
  const char* hints[] = {"Podpowiedz strony 0", "", "Podpowiedz strony 2"};
  for (int i = 0; i < 3; ++i) {
    auto* page = new QLabel(QString("Strona %1").arg(i));
    page->setToolTip(hints[i]);
    control.addTab(page, QString("Karta %1").arg(i));
  }
}

TEST(PageControlTest, HintOfAPageWhoseTabFollowsAHiddenOne) {
  const bool showHints = CoreGlobals().ShowHints;
  CoreGlobals().ShowHints = true;
  TQKPageControl control;
  control.setToolTip("Wlasna");
  AddPages(control);
  control.Loaded();
  // Page 2 now follows page 0 on screen, so counting visible tabs would give 1 for it instead of
  // 2.
  control.setTabVisible(1, false);
  control.resize(320, 120);
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  TQKTabBar* bar = control.Bar();
  // Tabs on screen from the left: pages 0 and 2.
  ASSERT_LT(bar->tabRect(0).right(), bar->tabRect(2).left());
  struct Case {
    QPoint At;
    int Page;
    const char* Hint;
  };
  const Case cases[] = {
      {bar->tabRect(2).center(), 2, "Podpowiedz strony 2"},
      {bar->tabRect(0).center(), 0, "Podpowiedz strony 0"},
      {QPoint(bar->tabRect(2).right() + 4, bar->height() / 2), -1, ""},  // past the last tab
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Page);
    MoveMouse(bar, c.At);
    EXPECT_EQ(control.HotPage(), c.Page);
    // Past the last tab the hint is empty; the control's own hint does not step in there, as it
    // does for a page without one.
    EXPECT_EQ(control.toolTip(), c.Hint);
  }
  // A page without a hint of its own shows the control's own hint.
  control.setTabVisible(1, true);
  MoveMouse(bar, bar->tabRect(1).center());
  EXPECT_EQ(control.HotPage(), 1);
  EXPECT_EQ(control.toolTip(), "Wlasna");
  SaveShot(control, "page_control");
  CoreGlobals().ShowHints = showHints;
}

TEST(PageControlTest, WithoutCaptionsThePagesShowOnlyTheirImages) {
  // Outlives each control made in the loop, which is handed its address.
  TImageList images(16, 16);
  for (int i = 0; i < 3; ++i) images.Add(TBitmap(16, 16, 0x2080E0 + i * 0x300000));
  struct Case {
    QTabWidget::TabPosition Position;
    int Width;
  };
  for (const Case c : {Case{QTabWidget::North, 24}, Case{QTabWidget::West, 30}}) {
    TQKPageControl control;
    EXPECT_TRUE(control.ShowCaption());
    control.setTabPosition(c.Position);
    control.SetImages(&images);
    AddPages(control);
    control.SetShowCaption(false);
    control.Loaded();
    control.resize(240, 160);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(control.tabText(i), QString());
      const QRect rect = control.Bar()->tabRect(i);
      // At the side the tabs run downwards, so their length is the height of the rectangle.
      EXPECT_EQ(c.Position == QTabWidget::West ? rect.height() : rect.width(), c.Width);
    }
    SaveShot(control, c.Position == QTabWidget::West ? "page_control_images_side" : "page_control_images_top");
  }
}

TEST(PageControlTest, AStoredIndexOfAMissingOrHiddenPageSelectsPageZero) {
  TQKPageControl control;
  AddPages(control);
  control.setTabVisible(1, false);
  struct Case {
    int Stored;
    int Page;
  };
  for (const Case& c : {Case{2, 2}, Case{1, 0}, Case{3, 0}, Case{255, 0}, Case{-1, 0}, Case{0, 0}}) {
    // Starts from page 2, so that falling back to page 0 shows as a change. Page 1 is hidden, and
    // 3, 255 and -1 lie outside 0 to 2.
    control.setCurrentIndex(2);
    control.SelectStoredPage(c.Stored);
    EXPECT_EQ(control.currentIndex(), c.Page) << c.Stored;
  }
}

}  // namespace
}  // namespace hqz
