/*
 * Builds tab controls from lines that hold a caption and a hint, and checks tab sizes, texts and
 * the hint window. Loaded gives the tabs their captions, so the lines, the images and ShowCaption
 * are set before it. After that a mouse move onto another tab writes that tab's hint into the
 * control's tooltip, while the control's own hint is kept apart.
 */
#include "controls/gui/pages/tab_control.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "core/base/core_globals.h"
#include "core/drawing/image_list.h"
#include "core/gui/qt_canvas.h"
#include "pages_test_support.h"
#include "records/gui/controls/hint_window.h"
#include "shell/gui/program_hints.h"

namespace hqz {
namespace {

TImageList ColourImages(int count) {
  TImageList images(16, 16);
  for (int i = 0; i < count; ++i) images.Add(TBitmap(16, 16, 0x3060C0 + i * 0x202000));
  return images;
}

// The tab's length along the strip, as laid out.
int TabLength(const TQKTabBar& bar, int index) {
  const QRect rect = bar.tabRect(index);
  return bar.Vertical() ? rect.height() : rect.width();
}

// With images and TabHeight left at 0, a tab is 24 long at the top or bottom and 30 at the sides.
// Without images the length follows TabHeight: 22 gives 22 and 26 gives 26.
TEST(TabControlTest, TabsWithoutCaptionsAreAsWideAsTheirImageNeeds) {
  const TImageList images = ColourImages(3);
  struct Case {
    QTabBar::Shape Shape;
    bool WithImages;
    int TabHeight;
    int Width;
  };
  const Case cases[] = {
      {QTabBar::RoundedNorth, true, 0, 24},   {QTabBar::RoundedSouth, true, 0, 24},
      {QTabBar::RoundedWest, true, 0, 30},    {QTabBar::RoundedEast, true, 0, 30},
      {QTabBar::RoundedNorth, false, 22, 22}, {QTabBar::RoundedWest, false, 26, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.Shape << " images " << c.WithImages);
    TQKTabControl control;
    EXPECT_FALSE(control.ShowCaption());
    control.setShape(c.Shape);
    if (c.WithImages) control.SetImages(&images);
    control.SetTabHeight(c.TabHeight);
    control.SetTabs({"Grzejniki|Katalog grzejnikow", "Rury|Katalog rur", "Kotly"});
    control.Loaded();
    EXPECT_EQ(control.TabWidth(), c.Width);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(TabLength(control, i), c.Width);
      EXPECT_EQ(control.tabText(i), QString());
      EXPECT_EQ(control.tabIcon(i).isNull(), !c.WithImages);
    }
    // A later change keeps the captions the tabs got when loaded.
    control.SetShowCaption(true);
    EXPECT_EQ(control.tabText(0), QString());
  }
}

// A line is split at the bar and both parts are trimmed. Without a bar the whole line serves as
// caption and hint; with nothing after the bar the control's own hint is used.
TEST(TabControlTest, CaptionAndHintComeFromTheLines) {
  struct Case {
    const char* Line;
    const char* Caption;
    const char* Hint;
  };
  const Case cases[] = {
      {"Grzejniki|Katalog grzejnikow", "Grzejniki", "Katalog grzejnikow"},
      {"|Tylko podpowiedz", "", "Tylko podpowiedz"},
      {"   |  Odstepy  ", "", "Odstepy"},
      {"Bez kreski", "Bez kreski", "Bez kreski"},
      {"Pusta|", "Pusta", "Wlasna podpowiedz"},
  };
  TQKTabControl control;
  control.SetShowCaption(true);
  control.setToolTip("Wlasna podpowiedz");
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.emplace_back(c.Line);
  control.SetTabs(lines);
  control.Loaded();
  // The control is not shown here, so it is given the size its tabs need before their rectangles
  // are used.
  control.resize(control.sizeHint());
  EXPECT_EQ(control.OwnHint(), "Wlasna podpowiedz");
  EXPECT_EQ(control.HintLines(), lines);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].Line);
    EXPECT_EQ(FromQString(control.tabText(i)), cases[i].Caption);
    MoveMouse(&control, control.tabRect(i).center());
    EXPECT_EQ(control.HotTab(), i);
    EXPECT_EQ(FromQString(control.toolTip()), cases[i].Hint);
  }
}

TEST(TabControlTest, HintFollowsTheTabUnderTheMouseAndShowsAtOnce) {
  InstallProgramHints();
  const bool showHints = CoreGlobals().ShowHints;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* control = new TQKTabControl(&window);
  layout->addWidget(control);
  layout->addStretch();
  control->SetShowCaption(true);
  control->setToolTip("Wlasna");
  control->SetTabs({"Grzejniki|Katalog grzejnikow", "Rury|Katalog rur"});
  control->Loaded();
  window.resize(300, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  CoreGlobals().ShowHints = true;
  MoveMouse(control, control->tabRect(1).center());
  // The move is delivered directly and no events are processed before this check, so the hint must
  // already be up.
  ASSERT_NE(ShownQKHint(), nullptr);
  EXPECT_EQ(ShownQKHint()->Caption(), "Katalog rur");
  SaveShot(window, "tab_control");

  // A move within the same tab does nothing, not even restore the hint.
  control->setToolTip("Zmieniona");
  MoveMouse(control, control->tabRect(1).center() + QPoint(2, 0));
  // Katalog rur here would mean that the move had set the hint again.
  EXPECT_EQ(control->toolTip(), "Zmieniona");

  // Over no tab: no hint, not even the control's own.
  MoveMouse(control, QPoint(control->width() - 2, 2));
  // The layout stretches the control across the window, so its right end lies past the second tab.
  EXPECT_EQ(control->HotTab(), -1);
  EXPECT_EQ(control->toolTip(), QString());
  EXPECT_EQ(ShownQKHint(), nullptr);

  CoreGlobals().ShowHints = false;
  MoveMouse(control, control->tabRect(0).center());
  // With hints switched off the tooltip text still follows the mouse; just no hint window opens.
  EXPECT_EQ(control->toolTip(), "Katalog grzejnikow");
  EXPECT_EQ(ShownQKHint(), nullptr);
  CoreGlobals().ShowHints = showHints;
}

}  // namespace
}  // namespace hqz
