// The basic controls: tabs in panel captions, the combo box's popup list and
// the image list's notifications.
#include "records/gui/controls/qk_controls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

// Checks how a panel caption's tabs become blanks, which delegate a combo box's popup paints with,
// and when an image list reports its changes. Tabs are first tested on a recording canvas and then
// by comparing pictures of real panels. The combo tests share a helper that logs each drawn row
// with its state; the popup list is built only on demand, so they check every way of reaching it.
// The image list test counts notifications inside and outside an update.
TEST(QKControlsTest, TabsReachTheNextTabStop) {
  TRecordingCanvas canvas;
  // One character's width is the unit, so the cases do not depend on the canvas's font.
  const int a = canvas.TextWidth("x");
  ASSERT_GT(a, 0);
  struct TCase {
    std::string Text;
    int TabWidth;
    std::string Expanded;
  };
  // A tab always moves on: "ab" gets 6 blanks to reach column 8, but "abcdefgh" already stands on
  // that stop and gets 8 more to reach 16. In the case "a", "b", "c" with stops of 3, each letter
  // is followed by two blanks. A tab width of 0 gives a single blank.
  for (const TCase& c : {TCase{"ab\tc", 8 * a, "ab" + std::string(6, ' ') + "c"},
                         TCase{"abcdefgh\tx", 8 * a, "abcdefgh" + std::string(8, ' ') + "x"},
                         TCase{"\t\tx", 4 * a, std::string(8, ' ') + "x"}, TCase{"a\tb\tc", 3 * a, "a  b  c"},
                         TCase{"a\tb", 0, "a b"}, TCase{"plain", 8 * a, "plain"}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ExpandTabs(canvas, c.Text, c.TabWidth), c.Expanded);
  }
  // Bold text before the tab: the blanks end at the first stop behind it.
  const std::string bold = ExpandTabs(canvas, "!Babc!b\tx", 8 * a);
  // Drops the final "x", so that only the bold text and its blanks are measured.
  const std::string before = bold.substr(0, bold.size() - 1);
  EXPECT_GE(MarkupTextWidth(canvas, before), 8 * a);
  // Blanks come only whole, so after wider bold text they may pass the stop, but by less than one
  // blank.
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
  // The canvas is used only for measuring, so one pixel is enough.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  // The panel's own font is needed, or the number of blanks would differ from the panel's.
  canvas.Font = ToEngineFont(probe.font());
  const std::string expanded = ExpandTabs(canvas, "Moc\tW", 8 * QFontMetrics(probe.font()).averageCharWidth());
  // If the tab came out as one blank, the last comparison below could not tell the two captions
  // apart.
  ASSERT_GT(expanded.size(), std::string("Moc W").size());
  EXPECT_EQ(shot("Moc\tW"), shot(expanded));
  EXPECT_NE(shot("Moc\tW"), shot("Moc W"));
}

// A combo box with three items whose rows record what they draw.
class TRecordedCombo {
 public:
  TRecordedCombo() {
    Combo.addItems({"Pierwszy", "Drugi", "Trzeci"});
    Combo.ItemHeight = 23;
    Combo.resize(140, 24);
    Combo.OnDrawItem = [this](QWidget&, int32_t index, const TRect&, TOwnerDrawState state) {
      Drawn.emplace_back(index, state);
    };
  }
  // Counts the lists already built by looking through the children; asking for view() would build
  // one.
  size_t Views() const { return Combo.findChildren<QAbstractItemView*>().size(); }
  TQKComboBox Combo;
  std::vector<std::pair<int32_t, TOwnerDrawState>> Drawn;
};

// Whose delegate the popup's list paints with: the program's sizes its rows
// by ItemHeight and draws them through OnDrawItem.
void ExpectTheProgramsDelegate(TRecordedCombo& r) {
  // The cast calls Qt's own view(), so the list is examined as it stands and the combo box's own
  // view() cannot put the delegate right first.
  QAbstractItemView* list = static_cast<QComboBox&>(r.Combo).view();
  EXPECT_EQ(list->itemDelegate(), r.Combo.itemDelegate());
  EXPECT_EQ(list->sizeHintForRow(1), 23);
  QImage image(140, 23, QImage::Format_ARGB32);
  QPainter painter(&image);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 140, 23);
  option.state = QStyle::State_Enabled | QStyle::State_Selected;
  r.Drawn.clear();
  // Row 2 is painted directly, without opening the popup, and must reach the handler as selected
  // and not as the closed face.
  list->itemDelegate()->paint(&painter, option, r.Combo.model()->index(2, 0));
  EXPECT_EQ(r.Drawn, (std::vector<std::pair<int32_t, TOwnerDrawState>>{{2, odSelected}}));
}

TEST(QKControlsTest, AComboBoxBuildsNoPopupUntilOneIsNeeded) {
  TRecordedCombo r;
  r.Combo.setCurrentIndex(1);
  r.Combo.show();
  r.Combo.grab();
  EXPECT_EQ(r.Views(), 0u);
  // The closed face is drawn once, for the current row, and needs no list.
  EXPECT_EQ(r.Drawn, (std::vector<std::pair<int32_t, TOwnerDrawState>>{{1, odComboBoxEdit}}));
}

TEST(QKControlsTest, TheComboPopupPaintsWithTheProgramsDelegateHoweverItIsReached) {
  struct TCase {
    const char* Name;
    std::function<void(TQKComboBox&)> Reach;
  };
  // Each case gets a new combo box, since a list stays once it is built. The cast before showPopup
  // changes nothing there, because that method is virtual, whereas view() is not.
  const std::vector<TCase> cases = {
      {"its view", [](TQKComboBox& c) { c.view(); }},
      {"its delegate", [](TQKComboBox& c) { c.itemDelegate(); }},
      {"opened", [](TQKComboBox& c) { c.showPopup(); }},
      {"opened as a plain combo box", [](TQKComboBox& c) { static_cast<QComboBox&>(c).showPopup(); }},
      // Qt's own view() first builds the list with Qt's delegate; opening puts the program's in.
      {"Qt's view, then opened",
       [](TQKComboBox& c) {
         static_cast<QComboBox&>(c).view();
         c.showPopup();
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRecordedCombo r;
    c.Reach(r.Combo);
    // Exactly one: reaching the popup another way must not build a second list.
    EXPECT_EQ(r.Views(), 1u);
    ExpectTheProgramsDelegate(r);
    r.Combo.hidePopup();
  }
}

TEST(QKControlsTest, TheOpenedComboShowsItsItemsThroughTheProgramsRows) {
  TRecordedCombo r;
  r.Combo.setCurrentIndex(1);
  r.Combo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.Combo));
  r.Combo.showPopup();
  QAbstractItemView* list = r.Combo.view();
  ASSERT_TRUE(list->isVisible());
  // Opening may already have painted rows, so the log is emptied to hold just the grab.
  r.Drawn.clear();
  list->grab();
  std::vector<int32_t> rows;
  for (const auto& [index, state] : r.Drawn) {
    EXPECT_EQ(state & odComboBoxEdit, 0) << index;
    rows.push_back(index);
  }
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 2}));
  for (int row = 0; row < 3; ++row) EXPECT_EQ(list->visualRect(r.Combo.model()->index(row, 0)).height(), 23);
  // Without a handler of its own the rows show their texts, the selected one
  // on the highlight.
  r.Combo.OnDrawItem = nullptr;
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(list->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/qk_combo_popup.png"));
  const QRect current = list->visualRect(r.Combo.model()->index(1, 0));
  // The point is two pixels from the row's right edge, clear of the short text: in a row 140 wide
  // it is 69 + 68 = 137. Row positions are relative to the viewport, so that is what is grabbed.
  EXPECT_EQ(list->viewport()->grab().toImage().pixelColor(current.center() + QPoint(current.width() / 2 - 2, 0)),
            ToQColor(clHighlight));
  r.Combo.hidePopup();
}

TEST(QKControlsTest, TheImageListHoldsItsNotificationsBackWhileUpdating) {
  TQKImageList images(2, 2);
  int changes = 0;
  images.OnChange = [&changes] { ++changes; };
  images.Add(TBitmap(2, 2, clRed));
  images.Replace(0, TBitmap(2, 2, clBlue));
  // Outside an update each change is reported at once, so adding and replacing count as two.
  EXPECT_EQ(changes, 2);
  images.BeginUpdate();
  EXPECT_TRUE(images.Updating());
  images.Add(TBitmap(2, 2, clRed));
  images.Clear();
  EXPECT_EQ(changes, 2);
  // The two changes made since BeginUpdate are reported together as one, taking the count from 2
  // to 3.
  images.EndUpdate();
  EXPECT_FALSE(images.Updating());
  EXPECT_EQ(changes, 3);
  // The list is already empty here, and clearing it is still reported.
  images.Clear();
  EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace hqz
