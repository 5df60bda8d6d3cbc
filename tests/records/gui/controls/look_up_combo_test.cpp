// The lookup combo box and list box, and the basic own controls.
#include "records/gui/controls/look_up_combo.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Checks the lookup combo and list box against one shared lookup of three items, then the label,
// list box and speed button on their own. SetLookUp attaches a control, and later changes to the
// lookup's items reach it as a refill. Painting is mostly checked through a recording canvas or an
// OnDrawItem handler, which tell the colour, row and state used without comparing pixels. The
// lookup belongs to the fixture and the controls are locals of each test, so the controls are
// destroyed first.
class LookUpBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    for (int i = 0; i < 3; ++i)
      lookUp_.GetItemList().Add(std::make_unique<TLookUpItem>("P&oz " + std::to_string(i), i));
  }
  TLookUp lookUp_;
};

TEST_F(LookUpBoxesTest, TheComboEndsWithTheEditEntryThatKeepsTheChoice) {
  TLookUpComboBox combo;
  // Switched on before the combo is filled, so the count below is three items plus the edit entry
  // at index 3.
  lookUp_.SetAddEditItem(true);
  int edits = 0;
  lookUp_.OnEditItems = [&](TStreamableObject*, const TSetTextEvent&) { ++edits; };
  combo.SetLookUp(&lookUp_);
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(0), "Poz 0");  // accelerator marks removed
  EXPECT_EQ(combo.itemText(3), "Edytuj");
  combo.setCurrentIndex(1);
  combo.showPopup();
  combo.hidePopup();
  // Picking the edit entry runs the handler once, and the combo then returns to row 1 instead of
  // staying on "Edytuj".
  combo.setCurrentIndex(3);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(combo.Text(), "Poz 1");
  EXPECT_EQ(combo.currentIndex(), 1);
}

TEST_F(LookUpBoxesTest, RefillingKeepsTheShownText) {
  TLookUpComboBox combo;
  combo.SetLookUp(&lookUp_);
  combo.setCurrentIndex(2);
  // The new caption matches the shown "Poz 2" no longer, so no row is current after the refill,
  // yet the text the user saw is kept.
  lookUp_.Items(2)->SetCaption("Inna");  // the clients refill
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(combo.Text(), "Poz 2");
  // Choosing by text finds the renamed row again and also updates LastText.
  combo.SetChosenText(nullptr, "Inna", "");
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(combo.LastText(), "Inna");
}

TEST_F(LookUpBoxesTest, EveryRowHasTheControlsHeight) {
  TLookUpComboBox combo;
  TLookUpListBox list;
  // Three heights compete here: 40 from the lookup, 60 from the measuring handler and 18 from the
  // control. The control's wins, although the handler still runs, twice in all.
  lookUp_.ItemHeight = 40;
  lookUp_.SetDrawStyle(ldsLookUpDraw);
  int measured = 0;
  lookUp_.OnMeasureItem = [&](ILookUpItemControl*, TCanvas&, TDisplayStyle, int32_t, int32_t&, int32_t& height,
                              int32_t&) {
    ++measured;
    height = 60;
  };
  combo.ItemHeight = 18;
  list.ItemHeight = 18;
  combo.SetLookUp(&lookUp_);
  list.SetLookUp(&lookUp_);
  EXPECT_EQ(combo.QKItemHeight(0), 18);
  EXPECT_EQ(list.QKItemHeight(1), 18);
  EXPECT_EQ(measured, 2);
}

TEST_F(LookUpBoxesTest, DisabledItemsAreGreyUnlessTheComboIsReadOnly) {
  lookUp_.Items(1)->SetEnabled(false);
  TLookUpComboBox combo;
  combo.SetLookUp(&lookUp_);
  TRecordingCanvas canvas;
  // Gives the colour of the first text recorded, or clNone if none was drawn. The canvas must
  // therefore be cleared between drawings, or an earlier colour would be found.
  auto textColour = [&] {
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == TCanvasOp::TextOut) return r.Font.Color;
    return clNone;
  };
  combo.DrawQKItem(canvas, 1, {0, 0, 100, 18}, 0);
  EXPECT_EQ(textColour(), clGrayText);
  canvas.Clear();
  // Read-only disables the whole widget, but a disabled item is then not drawn grey.
  combo.SetReadOnly(true);
  EXPECT_FALSE(combo.isEnabled());
  EXPECT_FALSE(combo.AcceptsInput());
  combo.DrawQKItem(canvas, 1, {0, 0, 100, 18}, 0);
  EXPECT_NE(textColour(), clGrayText);

  TLookUpListBox list;
  list.SetLookUp(&lookUp_);
  ASSERT_EQ(list.count(), 3);
  canvas.Clear();
  list.DrawQKItem(canvas, 1, {0, 0, 100, 18}, 0);
  EXPECT_EQ(textColour(), clGrayText);
  list.SetColumns(2);
  EXPECT_TRUE(list.uniformItemSizes());
}

TEST_F(LookUpBoxesTest, TheClosedFaceIsDrawnAsTheComboEditAndTheRowsAreNot) {
  TLookUpComboBox combo;
  combo.SetLookUp(&lookUp_);
  combo.setCurrentIndex(1);
  combo.resize(120, 24);
  // Each entry is a row index and whether the row was drawn as the combo's closed face.
  std::vector<std::pair<int32_t, bool>> drawn;
  combo.OnDrawItem = [&drawn](QWidget&, int32_t index, const TRect&, TOwnerDrawState state) {
    drawn.emplace_back(index, (state & odComboBoxEdit) != 0);
  };
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  // Grabbing renders the closed combo without showing it, and that must call the handler exactly
  // once, for row 1.
  EXPECT_TRUE(combo.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/look_up_combo_face.png"));
  EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, bool>>{{1, true}}));
  drawn.clear();
  combo.showPopup();
  combo.view()->grab();
  combo.hidePopup();
  // Without any drawn rows the loop below would check nothing and still pass.
  ASSERT_FALSE(drawn.empty());
  for (const auto& row : drawn) EXPECT_FALSE(row.second) << row.first;
}

TEST(QKControlsTest, TheTooltipSwitchRefusesHints) {
  TQKLabel label;
  label.setToolTip("hint");
  QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
  CoreGlobals().ShowHints = false;
  EXPECT_TRUE(HintRefused(&help));
  // The switch is global, so it is left on for the tests that follow.
  CoreGlobals().ShowHints = true;
  EXPECT_FALSE(HintRefused(&help));
}

TEST(QKControlsTest, LabelSpacingAndDottedLeaders) {
  TQKLabel label;
  // Zero and negative spacing mean the normal 1.0, while a positive value that is too small is
  // raised to 0.1.
  label.SetLineSpaceing(0);
  EXPECT_EQ(label.GetLineSpaceing(), 1.0);
  label.SetLineSpaceing(0.05);
  EXPECT_EQ(label.GetLineSpaceing(), 0.1);
  label.SetLineSpaceing(-2);
  EXPECT_EQ(label.GetLineSpaceing(), 1.0);

  label.resize(200, 20);
  label.Caption = "Abc";
  label.AutoSize = false;
  label.Alignment = laRightJustify;
  label.SetAddDotsStyle(adsDots);
  TRecordingCanvas canvas;
  label.DrawLabel(canvas);
  // Both start outside the label, so the first line replaces them; with no lines at all firstDot
  // stays 1000 and the check for 0 fails.
  int firstDot = 1000, lastDot = -1;
  for (const TCanvasRecord& r : canvas.Records)
    if (r.Op == TCanvasOp::Line) {
      firstDot = std::min(firstDot, r.X);
      lastDot = std::max(lastDot, r.To.X);
    }
  // The recording canvas counts one font size per character, so "Abc" is three sizes wide.
  const int textWidth = 3 * canvas.Font.Size;
  EXPECT_EQ(firstDot, 0);
  EXPECT_LT(lastDot, 200 - textWidth);
  // The dots must end less than one character before the right-justified text. At size 8 the text
  // starts at 200 - 24 = 176, and the last dot lies between 168 and 176.
  EXPECT_GT(lastDot, 200 - textWidth - canvas.Font.Size);
}

TEST(QKControlsTest, AnEmptyListAsksForAChoice) {
  TRecordingMessageBoxes boxes;
  LoadDefaultStringTable();
  TQKListBox list;
  EXPECT_FALSE(list.CheckItemSelected(true));
  ASSERT_EQ(boxes.Calls.size(), 1U);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Pole nie może pozostać puste."));
  // With false the answer is the same but no message is shown, so the number of calls stays at 1.
  EXPECT_FALSE(list.CheckItemSelected(false));
  EXPECT_EQ(boxes.Calls.size(), 1U);
  list.addItem("a");
  list.setCurrentRow(0);
  EXPECT_TRUE(list.CheckItemSelected(true));
}

TEST(QKControlsTest, TheSpeedButtonReportsItsLife) {
  std::vector<int> events;
  {
    QWidget window;
    // The window owns the button and destroys it at the end of this block, which produces the last
    // event; events is declared outside so that it is still there to receive it.
    auto* button = new TQKSpeedButton(&window);
    button->OnControlEvent = [&](QWidget*, int type) { events.push_back(type); };
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    button->hide();
    button->setAutoRaise(true);
    button->PaintMode = sbpm_FlatWithBorder;
    EXPECT_TRUE(button->ShowsEdge());
    button->setDown(true);
    EXPECT_FALSE(button->ShowsEdge());
  }
  // The list is exact: raising, changing the paint mode and pressing down through the setters
  // report nothing.
  EXPECT_EQ(events, (std::vector<int>{kControlShown, kControlClicked, kControlHidden, kControlDestroying}));
}

}  // namespace
}  // namespace hqz
