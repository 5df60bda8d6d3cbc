// The error-list control on the offscreen screen: the keys that move the
// current row, clicks on a row's check box and help button, the jump of a
// double click and of Enter, the hint of the part under the mouse, copying
// the list, and the list data going before the control.
#include "shell/gui/err_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/checks/error_item.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_clipboard.h"
#include "core/text/string_table.h"
#include "core/views/progress.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/err_test.h"
#include "shell/shell_messages.h"

namespace hqz::test {
namespace {

class ErrListTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    view.SetErrData(&data);
    view.OnRowEnter = [this](TErrListData&, TErrorItem& item) { entered.push_back(item.GetText()); };
    view.OnShowError = [this](TErrListData&, TErrorItem& item) { shown.push_back(item.GetText()); };
  }
  void Fill(int count) {
    for (int i = 0; i < count; ++i) data.AddItem(TextItem("Komunikat " + std::to_string(i + 1)));
    data.NotifyChanged();
  }
  // The list shown with its data, the focus in it.
  void Show(int width = 300, int height = 120) {
    list = std::make_unique<TErrList>();
    list->resize(width, height);
    list->SetErrListData(&view);
    list->show();
    list->setFocus();
    QApplication::processEvents();
  }
  QPoint TextPoint(int32_t row) {
    const QRect rect = list->RowRect(row);
    return {view.Row(row)->TextLeft + 2, rect.top() + rect.height() / 2};
  }
  // The middle of a row's check box (15 wide from the margin and "n)").
  QPoint BoxPoint(int32_t row) {
    const QRect rect = list->RowRect(row);
    const int numberWidth = list->fontMetrics().horizontalAdvance(QString::number(row + 1) + ")");
    const int glyphTop = ErrGlyphTop(list->CharHeight());
    return {list->CharWidth() / 2 + numberWidth + 6, rect.top() + glyphTop + 6};
  }

  TErrData data;
  TErrListData view;
  std::unique_ptr<TErrList> list;
  std::vector<std::string> entered, shown;
};

TEST_F(ErrListTest, KeysMoveTheCurrentRow) {
  Fill(30);
  Show();
  const int32_t last = 29;
  struct TCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    int32_t Row;
  };
  // The page is the number of rows that fit the visible height.
  const int32_t page = list->viewport()->height() / list->RowRect(0).height();
  ASSERT_GT(page, 1);
  const TCase cases[] = {
      {Qt::Key_Down, Qt::NoModifier, 1},        {Qt::Key_Down, Qt::NoModifier, 2},
      {Qt::Key_Up, Qt::NoModifier, 1},          {Qt::Key_PageDown, Qt::NoModifier, 1 + page},
      {Qt::Key_PageUp, Qt::NoModifier, 1},      {Qt::Key_End, Qt::NoModifier, 1},
      {Qt::Key_Home, Qt::NoModifier, 1},        {Qt::Key_End, Qt::ControlModifier, last},
      {Qt::Key_Down, Qt::NoModifier, last},     {Qt::Key_Home, Qt::ControlModifier, 0},
      {Qt::Key_Up, Qt::NoModifier, 0},          {Qt::Key_PageDown, Qt::ControlModifier, last},
      {Qt::Key_PageUp, Qt::ControlModifier, 0},
  };
  int moves = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key | c.Mods).toString().toStdString());
    QTest::keyClick(list.get(), c.Key, c.Mods);
    EXPECT_EQ(list->CurrentRow(), c.Row);
    // Home and End alone are no move.
    const bool moved = !((c.Key == Qt::Key_Home || c.Key == Qt::Key_End) && c.Mods == Qt::NoModifier);
    if (moved) ++moves;
    EXPECT_EQ(static_cast<int>(entered.size()), moves);
    if (moved) {
      EXPECT_EQ(ApplPosLine().Text(), std::to_string(c.Row));
    }
    // The current row is in view.
    const QRect rect = list->RowRect(c.Row);
    EXPECT_FALSE(rect.isEmpty());
    EXPECT_LE(rect.bottom(), list->viewport()->height());
  }
  QTest::keyClick(list.get(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(list->TopRow(), 0);
  QTest::keyClick(list.get(), Qt::Key_Return);
  EXPECT_EQ(shown, std::vector<std::string>{"Komunikat 30"});
}

TEST_F(ErrListTest, AClickOnTheBoxChecksTheItemAndTheDeeperOnes) {
  data.AddItem(TextItem("a", 0));
  data.AddItem(TextItem("b", 1));
  data.AddItem(TextItem("c", 1));
  data.AddItem(TextItem("d", 0));
  data.NotifyChanged();
  Show();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, BoxPoint(0));
  const std::vector<bool> expected = {true, true, true, false};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(data.GetItem(i)->Checked(), expected[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(entered, std::vector<std::string>{"a"});
  // A click on the text of the last row only makes it current.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, TextPoint(3));
  EXPECT_EQ(list->CurrentRow(), 3);
  EXPECT_FALSE(data.GetItem(3)->Checked());
  EXPECT_TRUE(shown.empty());
  // A double click on the text goes to the item's place, one on the box does not.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, TextPoint(3));
  EXPECT_EQ(shown, std::vector<std::string>{"d"});
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, BoxPoint(1));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ErrListTest, TheHelpButtonOpensTheItemsHelp) {
  auto item = TextItem("z pomocą");
  item->HelpContext = 321;
  data.AddItem(std::move(item));
  data.NotifyChanged();
  std::vector<int32_t> topics;
  ShellGlobals().ShowHelpContext = [&](int32_t topic) { topics.push_back(topic); };
  Show();
  const QPoint help = BoxPoint(0) + QPoint(15, 0);
  QTest::mouseMove(list->viewport(), help);
  EXPECT_EQ(list->HotRow(), 0);
  EXPECT_EQ(list->HotPart(), kErrPartHelpBtn);
  EXPECT_EQ(FromQString(list->toolTip()), LoadStr(kStrErrHelpBtnHint));
  QTest::mouseMove(list->viewport(), BoxPoint(0));
  EXPECT_EQ(list->HotPart(), kErrPartCheckBox);
  EXPECT_EQ(FromQString(list->toolTip()), LoadStr(kStrErrCheckBoxHint));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, help);
  EXPECT_EQ(topics, std::vector<int32_t>{321});
  EXPECT_FALSE(data.GetItem(0)->Checked());
  // Without help buttons the place is text.
  data.SetShowHelpBtn(false);
  EXPECT_EQ(list->PartAt(0, help), kErrPartText);
}

TEST_F(ErrListTest, RowsAreMeasuredOnceForEachLayout) {
  data.AddItem(TextItem("Komunikat o długim tekście, który w wąskiej liście zawija się na kilka wierszy"));
  data.AddItem(TextItem("Krótki"));
  data.NotifyChanged();
  Show();
  const int32_t wide = list->RowRect(0).height();
  // While nothing changed the kept height is read, never measured again.
  const auto keep = [&] { view.Row(0)->RowHeight = 77; };
  keep();
  QTest::mouseMove(list->viewport(), TextPoint(1));
  list->repaint();
  EXPECT_EQ(list->RowRect(0).height(), 77);
  EXPECT_EQ(list->RowAt({5, 76}), 0);
  EXPECT_EQ(list->RowAt({5, 77}), 1);
  // A new width, a new font and new rows each measure once more.
  list->resize(120, 120);
  const int32_t narrow = list->RowRect(0).height();
  EXPECT_GT(narrow, wide);
  list->resize(300, 120);
  EXPECT_EQ(list->RowRect(0).height(), wide);
  keep();
  const TFont font = list->Font();
  TFont larger = font;
  larger.Size = font.Size * 2;
  list->SetDefaultFont(false);
  list->SetFont(larger);
  EXPECT_GT(list->RowRect(0).height(), wide);
  list->SetFont(font);
  EXPECT_EQ(list->RowRect(0).height(), wide);
  keep();
  data.NotifyChanged();
  EXPECT_EQ(list->RowRect(0).height(), wide);
}

TEST_F(ErrListTest, CopyPutsNumberedLinesOnTheClipboard) {
  TRecordingClipboard clipboard;
  data.AddItem(TextItem("!BPierwszy!b"));
  data.AddItem(TextItem("Drugi", 0, TErrorItem::efDefault));
  data.AddItem(TextItem("Trzeci"));
  data.NotifyChanged();
  Show();
  QTest::keyClick(list.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], "1\tPierwszy\r\n2\tDrugi\r\n3\tTrzeci\r\n");
}

TEST_F(ErrListTest, TheActionsReachTheListThroughTheirInterface) {
  Fill(2);
  Show();
  auto* target = dynamic_cast<IErrListActionTarget*>(static_cast<QWidget*>(list.get()));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->ActionErrListData(), &view);
  target->ToggleRowChecked(1);
  EXPECT_TRUE(data.GetItem(1)->Checked());
  target->ToggleRowChecked(5);
}

TEST_F(ErrListTest, TheListForgetsListDataThatWent) {
  auto own = std::make_unique<TErrListData>();
  own->SetErrData(&data);
  Fill(3);
  Show();
  list->SetErrListData(own.get());
  EXPECT_EQ(view.ListControl(), nullptr);
  EXPECT_EQ(own->ListControl(), list.get());
  own.reset();
  EXPECT_EQ(list->ErrListData(), nullptr);
  list->repaint();
  QTest::keyClick(list.get(), Qt::Key_Down);
  list.reset();
}

}  // namespace
}  // namespace hqz::test
