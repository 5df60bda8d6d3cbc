// The basic controls: tabs in panel captions and the image list's notifications.
#include "records/gui/controls/qk_controls.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

TEST(QKControlsTest, TabsReachTheNextTabStop) {
  TRecordingCanvas canvas;
  const int a = canvas.TextWidth("x");
  ASSERT_GT(a, 0);
  struct TCase {
    std::string Text;
    int TabWidth;
    std::string Expanded;
  };
  for (const TCase& c : {TCase{"ab\tc", 8 * a, "ab" + std::string(6, ' ') + "c"},
                         TCase{"abcdefgh\tx", 8 * a, "abcdefgh" + std::string(8, ' ') + "x"},
                         TCase{"\t\tx", 4 * a, std::string(8, ' ') + "x"}, TCase{"a\tb\tc", 3 * a, "a  b  c"},
                         TCase{"a\tb", 0, "a b"}, TCase{"plain", 8 * a, "plain"}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ExpandTabs(canvas, c.Text, c.TabWidth), c.Expanded);
  }
  // Bold text before the tab: the blanks end at the first stop behind it.
  const std::string bold = ExpandTabs(canvas, "!Babc!b\tx", 8 * a);
  const std::string before = bold.substr(0, bold.size() - 1);
  EXPECT_GE(MarkupTextWidth(canvas, before), 8 * a);
  EXPECT_LT(MarkupTextWidth(canvas, before), 9 * a);
}

TEST(QKControlsTest, APanelCaptionShowsItsTabsExpanded) {
  auto shot = [](const std::string& caption) {
    TQKPanel panel;
    panel.Caption = caption;
    panel.Alignment = laLeftJustify;
    panel.resize(300, 30);
    return panel.grab().toImage();
  };
  TQKPanel probe;
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(probe.font());
  const std::string expanded = ExpandTabs(canvas, "Moc\tW", 8 * QFontMetrics(probe.font()).averageCharWidth());
  ASSERT_GT(expanded.size(), std::string("Moc W").size());
  EXPECT_EQ(shot("Moc\tW"), shot(expanded));
  EXPECT_NE(shot("Moc\tW"), shot("Moc W"));
}

TEST(QKControlsTest, TheImageListHoldsItsNotificationsBackWhileUpdating) {
  TQKImageList images(2, 2);
  int changes = 0;
  images.OnChange = [&changes] { ++changes; };
  images.Add(TBitmap(2, 2, clRed));
  images.Replace(0, TBitmap(2, 2, clBlue));
  EXPECT_EQ(changes, 2);
  images.BeginUpdate();
  EXPECT_TRUE(images.Updating());
  images.Add(TBitmap(2, 2, clRed));
  images.Clear();
  EXPECT_EQ(changes, 2);
  images.EndUpdate();
  EXPECT_FALSE(images.Updating());
  EXPECT_EQ(changes, 3);
  images.Clear();
  EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace hqz
