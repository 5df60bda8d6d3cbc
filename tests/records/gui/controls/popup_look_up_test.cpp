// The lookup list control and its pop-ups: layout, keys, choosing, closing
// on outside input, placement, keeping the focus, and a screenshot.
#include "records/gui/controls/popup_look_up.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/base/codepage.h"
#include "core/text/string_table.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/lookups/actions_lookup.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Runs the lookup list both as a pop-up and as a control placed in a window, through its layout,
// keys, mouse and choices. A test fills a lookup, opens a list with PopUpUnder or PopUpAt, sends
// input to the edit or the list, and checks the text passed to the callback. The current pop-up
// and its input filter are shared by the whole program, so a list left open has to be closed
// before the next test. A closed list is deleted later, which is why tests hold it in a QPointer
// and settle before expecting it gone. Captions count from 1 and list indexes from 0, so index 1
// is "2".
void Fill(TLookUp& lookUp, int count, const std::string& prefix = "") {
  for (int i = 1; i <= count; ++i)
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>(prefix + std::to_string(i), i, "S" + std::to_string(i)));
}

// Lets deleteLater run.
void Settle() {
  // Deferred deletes are sent explicitly because processEvents does not deliver them when, as in
  // these tests, no event loop is running.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

class PopUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    lookUp_.SetDisplayStyle(dsCaption);
    window_.resize(300, 200);
    auto* layout = new QVBoxLayout(&window_);
    // The edit and the button are children of the window, which deletes them; the fixture keeps
    // plain pointers.
    edit_ = new QLineEdit(&window_);
    button_ = new QPushButton("other", &window_);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    window_.show();
    window_.activateWindow();
    edit_->setFocus();
    // The focus checks need an active window, since Qt reports no focus widget without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  void TearDown() override {
    // A test may leave its pop-up open. It is closed and deleted here, while the fixture's lookup
    // and the edit still exist.
    if (CurrentPopUp()) CurrentPopUp()->ClosePopUp();
    Settle();
  }
  TLookUp lookUp_;
  QWidget window_;
  QLineEdit* edit_ = nullptr;
  QPushButton* button_ = nullptr;
};

TEST_F(PopUpTest, SevenItemsWithRoomForThreeRowsGiveThreeColumns) {
  Fill(lookUp_, 7);
  TLookUpList* list = PopUpAt(lookUp_, 100, 100, 40, 20, rsCaption, nullptr);
  const int cell = list->CellHeight();
  ASSERT_GT(cell, 0);
  const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
  const int edge = list->Flat() ? 6 : 4;
  // Leaves the list's edge and 3.5 cells below the anchor. With cells of 20, an edge of 4 and a
  // screen 800 high, bottom is 800 - 4 - 60 - 10 = 726, so three rows fit and a fourth does not.
  // Seven items in rows of three then need three columns.
  const int bottom = screenHeight - edge - 3 * cell - cell / 2;  // room for 3.5 rows below
  list->AnchorRect = {100, bottom - 20, 140, bottom};
  // AnchorRect is only assigned above; this call lays the list out again for the new anchor.
  list->RecreateWindow();
  EXPECT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->Rows(), 3);
  // Column by column: item 6 is the last column's only cell.
  EXPECT_EQ(list->CellRect(6).Left, list->CellRect(0).Left + 2 * list->CellWidth());
  EXPECT_EQ(list->CellRect(4).Top, list->CellRect(1).Top);
}

TEST_F(PopUpTest, KeysMoveTheHotItemWithinTheItems) {
  Fill(lookUp_, 7);
  TLookUpList* list = PopUpAt(lookUp_, 10, 10, 40, 20, rsCaption, nullptr);
  // Seven items in three columns make three rows, so Right moves the index by 3: 0, 3, 6. The next
  // step would be 9, past the last item, and is refused.
  list->SetColumns(3);
  ASSERT_EQ(list->Rows(), 3);
  list->SetHotItem(0);
  list->KeyDown(Qt::Key_Up);
  EXPECT_EQ(list->HotItem(), 0);
  list->KeyDown(Qt::Key_Right);
  EXPECT_EQ(list->HotItem(), 3);
  list->KeyDown(Qt::Key_Right);
  EXPECT_EQ(list->HotItem(), 6);
  list->KeyDown(Qt::Key_Right);
  EXPECT_EQ(list->HotItem(), 6);
  // Tab goes round from the last item to the first, unlike the arrow keys, which stop at the ends.
  list->KeyDown(Qt::Key_Tab);
  EXPECT_EQ(list->HotItem(), 0);
  list->KeyDown(Qt::Key_Left);
  EXPECT_EQ(list->HotItem(), 0);
  // Letters and digits are passed on and leave the list open.
  EXPECT_FALSE(list->KeyDown(Qt::Key_A));
  EXPECT_EQ(CurrentPopUp(), list);
}

TEST_F(PopUpTest, TheEditedControlKeepsTheFocusAndKeysGoToThePopUp) {
  Fill(lookUp_, 5, "Pozycja ");
  std::string chosen = "none", prefix;
  // PopUpUnder ties the list to the edit as its owner. The callback receives the chosen text and,
  // separately, the list's prefix.
  QPointer<TLookUpList> list =
      PopUpUnder(lookUp_, edit_, rsCaption, [&](TStreamableObject*, const std::string& text, const std::string& p) {
        chosen = text;
        prefix = p;
      });
  // Set after opening, because the prefix is only needed once an item is chosen.
  list->TextPrefix = "> ";
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(PopUpFilterInstalled());
  EXPECT_EQ(QApplication::focusWidget(), edit_);
  // The keys are sent to the edit, which has the focus, and the filter passes them to the list.
  // Nothing is hot at first, so two presses of Down reach index 1, "Pozycja 2".
  QTest::keyClick(edit_, Qt::Key_Down);
  QTest::keyClick(edit_, Qt::Key_Down);
  EXPECT_EQ(list->HotItem(), 1);
  EXPECT_TRUE(edit_->text().isEmpty());  // the keys went to the pop-up
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_EQ(chosen, "Pozycja 2");
  EXPECT_EQ(prefix, "> ");
  // The pointer clears only when the deferred delete has run.
  Settle();
  EXPECT_FALSE(list);
  EXPECT_EQ(CurrentPopUp(), nullptr);
  EXPECT_FALSE(PopUpFilterInstalled());
  EXPECT_EQ(QApplication::focusWidget(), edit_);
}

TEST_F(PopUpTest, EscapeClosesWithoutChoosing) {
  Fill(lookUp_, 3);
  int calls = 0;
  QPointer<TLookUpList> list = PopUpUnder(lookUp_, edit_, rsCaption,
                                          [&](TStreamableObject*, const std::string&, const std::string&) { ++calls; });
  // An item is made hot first, so that Escape has something it could wrongly choose.
  list->SetHotItem(1);
  QTest::keyClick(edit_, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(list);
  EXPECT_EQ(calls, 0);
}

// An item whose help is a window of its own that takes keys while it shows.
class THelpedItem : public TLookUpItem {
 public:
  using TLookUpItem::TLookUpItem;
  // Must be set before F1 is pressed on the item, as calling an empty std::function throws.
  std::function<bool()> Help;
  bool ShowItemHelp(bool) override { return Help(); }
};

TEST_F(PopUpTest, ItemHelpGetsTheKeysAndThePopUpComesBack) {
  auto item = std::make_unique<THelpedItem>("Pomoc", 1);
  // The lookup takes the item over below, so a plain pointer is kept for setting Help later.
  THelpedItem* helped = item.get();
  lookUp_.GetItemList().Add(std::move(item));
  int chosen = 0;
  QPointer<TLookUpList> list = PopUpUnder(lookUp_, edit_, rsCaption,
                                          [&](TStreamableObject*, const std::string&, const std::string&) { ++chosen; });
  list->SetHotItem(0);
  bool suspendedDuringHelp = false;
  // Runs in the middle of the F1 key press. By then the list must be hidden, no longer current and
  // without its filter, so that the Return sent here reaches the edit and chooses nothing.
  helped->Help = [&] {
    suspendedDuringHelp = !CurrentPopUp() && !PopUpFilterInstalled() && !list->isVisible();
    QTest::keyClick(edit_, Qt::Key_Return);  // a key of the help, not of the pop-up
    return true;
  };
  // keyClick returns only after the help has finished, so the checks below see the state after it.
  QTest::keyClick(edit_, Qt::Key_F1);
  EXPECT_TRUE(suspendedDuringHelp);
  EXPECT_EQ(chosen, 0);
  ASSERT_TRUE(list);
  // The same list is restored rather than a new one opened, with its filter and hot item as
  // before.
  EXPECT_EQ(CurrentPopUp(), list);
  EXPECT_TRUE(PopUpFilterInstalled());
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->HotItem(), 0);
}

TEST_F(PopUpTest, F1WithoutAnItemIsPassedOn) {
  auto item = std::make_unique<THelpedItem>("Pomoc", 1);
  int helps = 0;
  item->Help = [&helps] { return ++helps > 0; };
  lookUp_.GetItemList().Add(std::move(item));
  TLookUpList* list = PopUpAt(lookUp_, 10, 10, 40, 20, rsCaption, nullptr);
  // -1 means that no item is hot. F1 then has no help to show, and false tells the caller that the
  // key was not used.
  list->SetHotItem(-1);
  EXPECT_FALSE(list->KeyDown(Qt::Key_F1));
  EXPECT_EQ(helps, 0);
  EXPECT_EQ(CurrentPopUp(), list);
  list->SetHotItem(0);
  EXPECT_TRUE(list->KeyDown(Qt::Key_F1));
  EXPECT_EQ(helps, 1);
}

TEST_F(PopUpTest, ClicksOutsideCloseAndStillReachTheirTarget) {
  Fill(lookUp_, 3);
  int clicks = 0;
  QObject::connect(button_, &QPushButton::clicked, [&] { ++clicks; });
  QPointer<TLookUpList> list = PopUpUnder(lookUp_, edit_, rsCaption, nullptr);
  // The click does both jobs: it closes the list and still presses the button, so the user need
  // not click twice.
  QTest::mouseClick(button_, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(list);
  EXPECT_EQ(clicks, 1);

  // A right click inside closes too; a left click inside chooses.
  list = PopUpUnder(lookUp_, edit_, rsCaption, nullptr);
  QTest::mousePress(list.data(), Qt::RightButton, {}, list->rect().center());
  Settle();
  EXPECT_FALSE(list);

  std::string chosen;
  // rsIdStr makes the callback receive the item's string id "S1" instead of its caption "1".
  list = PopUpUnder(lookUp_, edit_, rsIdStr,
                    [&](TStreamableObject*, const std::string& text, const std::string&) { chosen = text; });
  // Three pixels inside the margins is within the first cell.
  const QPoint first(list->contentsMargins().left() + 3, list->contentsMargins().top() + 3);
  QTest::mouseMove(list.data(), first);
  QTest::mouseClick(list.data(), Qt::LeftButton, {}, first);
  Settle();
  EXPECT_EQ(chosen, "S1");
  EXPECT_FALSE(list);
}

TEST_F(PopUpTest, DisabledItemsCannotBeChosen) {
  Fill(lookUp_, 3);
  lookUp_.Items(1)->SetEnabled(false);
  int calls = 0;
  QPointer<TLookUpList> list = PopUpUnder(lookUp_, edit_, rsCaption,
                                          [&](TStreamableObject*, const std::string&, const std::string&) { ++calls; });
  EXPECT_FALSE(list->ItemEnabled(1));
  // The disabled item does not stay hot: the hot item ends at 0, and Return calls nothing.
  list->SetHotItem(1);
  list->KeyDown(Qt::Key_Return);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(list->HotItem(), 0);
  list->ClosePopUp();
}

TEST_F(PopUpTest, ANewPopUpBecomesCurrent) {
  Fill(lookUp_, 3);
  TLookUp other;
  Fill(other, 2);
  QPointer<TLookUpList> first = PopUpUnder(lookUp_, edit_, rsCaption, nullptr);
  // Opening a second pop-up closes the first, and the filter must survive the change because the
  // new list needs it.
  QPointer<TLookUpList> second = PopUpUnder(other, edit_, rsCaption, nullptr);
  EXPECT_EQ(CurrentPopUp(), second.data());
  EXPECT_TRUE(PopUpFilterInstalled());
  Settle();
  EXPECT_FALSE(first);  // the one before closed, so no stray list stays on screen
  EXPECT_TRUE(second);
}

TEST_F(PopUpTest, TheEditEntryOpensTheEditor) {
  Fill(lookUp_, 2);
  lookUp_.SetAddEditItem(true);
  int edits = 0;
  lookUp_.OnEditItems = [&](TStreamableObject*, const TSetTextEvent&) { ++edits; };
  QPointer<TLookUpList> list = PopUpUnder(lookUp_, edit_, rsCaption, nullptr);
  // Two items and the edit entry, which comes last and has a picture of its own.
  ASSERT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(list->Caption(2), "Edytuj");
  EXPECT_NE(list->Glyph(2), nullptr);
  // Choosing the edit entry starts the lookup's editor and closes the list.
  list->Choose(2);
  EXPECT_EQ(edits, 1);
  Settle();
  EXPECT_FALSE(list);
}

// A lookup that keeps what a catalogue lookup is handed.
class TRecordingLookUp : public TLookUp {
 public:
  // The "-" tells a text that was never handed over from one that was handed over empty.
  std::string EditText = "-", OwnerText = "-", LastChosen;
  void EditItems(TStreamableObject* sender, const TSetTextEvent& onSetText, const std::string& editText,
                 const std::string& ownerText) override {
    EditText = editText;
    OwnerText = ownerText;
    // The base method still runs, so a choice of the edit entry takes its usual course after the
    // texts are recorded.
    TLookUp::EditItems(sender, onSetText);
  }
  void SetLastChosenText(const std::string& caption) override { LastChosen = caption; }
};

TEST_F(PopUpTest, ALookUpHearsTheChoiceAndTheTextsItsEditorStartsFrom) {
  TRecordingLookUp lookUp;
  Fill(lookUp, 2);
  lookUp.SetAddEditItem(true);
  edit_->setText("abc");
  std::string chosen;
  const auto setText = [&chosen](TStreamableObject*, const std::string& text, const std::string&) { chosen = text; };
  QPointer<TLookUpList> list = PopUpUnder(lookUp, edit_, rsCaption, setText);
  ASSERT_TRUE(list);
  // EditText is set on the list, while the owner's text is read from the edit, so the lookup gets
  // "ab" and "abc" as two different values.
  list->EditText = "ab";
  list->Choose(2);
  EXPECT_EQ(lookUp.EditText, "ab");
  EXPECT_EQ(lookUp.OwnerText, "abc");
  Settle();
  list = PopUpUnder(lookUp, edit_, rsCaption, setText);
  // An ordinary choice goes two ways: to the callback and to the lookup as its last chosen text.
  list->Choose(1);
  EXPECT_EQ(chosen, "2");
  EXPECT_EQ(lookUp.LastChosen, "2");
}

TEST_F(PopUpTest, TheCustomColourOpensTheColourEditor) {
  TColorLookUp colours;
  colours.SetRGBColors(true);
  int edits = 0;
  colours.OnEditItems = [&](TStreamableObject*, const TSetTextEvent&) { ++edits; };
  QPointer<TLookUpList> list = PopUpUnder(colours, edit_, rsCaption, nullptr);
  // Indexes 0 to 15 are taken by the entries before it, so the custom colour is at 16.
  EXPECT_EQ(list->Caption(16), "Niestandardowy");
  list->Choose(16);
  EXPECT_EQ(edits, 1);
  Settle();
  EXPECT_FALSE(list);
}

TEST_F(PopUpTest, TheBooleanListShowsTrueFirst) {
  std::string chosen;
  // The names are passed with the false one first, but the list shows the true one first, so index
  // 0 is "Tak" and index 1 is "Nie".
  QPointer<TLookUpList> list = PopUpBooleanList(
      edit_, {"Nie", "Tak"}, [&](TStreamableObject*, const std::string& text, const std::string&) { chosen = text; });
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Caption(0), "Tak");
  EXPECT_EQ(list->Caption(1), "Nie");
  EXPECT_NE(list->Glyph(0), nullptr);
  list->Choose(1);
  EXPECT_EQ(chosen, "Nie");
  Settle();
}

TEST_F(PopUpTest, PlacementKeepsThePopUpOnTheScreen) {
  Fill(lookUp_, 3);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The anchor starts ten pixels above the bottom edge, so the list does not fit below it and goes
  // above.
  QPointer<TLookUpList> list = PopUpAt(lookUp_, 50, screen.height() - 10, 60, 10, rsCaption, nullptr);
  EXPECT_EQ(list->y(), screen.height() - 10 - list->height());  // above the anchor
  EXPECT_EQ(list->x(), 50);
  // Only five pixels remain to the right, so the list moves left until its right edge meets the
  // screen's.
  PlacePopupAtRect(*list, {screen.width() - 5, 0, screen.width(), 0});
  EXPECT_EQ(list->x(), screen.width() - list->width());
  EXPECT_EQ(list->y(), 0);
  list->ClosePopUp();

  // Under a control its right edge meets the control's; one as wide as the
  // control (the flat frame adds a pixel to the widened cells) starts at its left.
  QCursor::setPos(window_.mapToGlobal(QPoint(299, 199)));
  list = PopUpUnder(lookUp_, edit_, rsCaption, nullptr);
  const QPoint editTopLeft = edit_->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(list->y(), editTopLeft.y() + edit_->height());
  EXPECT_EQ(list->width(), edit_->width() + 1);
  EXPECT_EQ(list->x(), editTopLeft.x());
  list->ClosePopUp();
  Settle();
  TLookUpList narrow(nullptr, false);
  narrow.SetLookUp(&lookUp_);
  narrow.SetOwnerControl(edit_);
  // Automatic sizing is turned off so that the 50 pixels set next are kept.
  narrow.SetAutoSize(false);
  narrow.resize(50, 40);
  PlacePopupNearControl(narrow);
  // A list narrower than its control lines up with the control's right edge, not its left.
  EXPECT_EQ(narrow.x() + narrow.width(), editTopLeft.x() + edit_->width());
}

TEST_F(PopUpTest, LayoutOfEmptyAndFramedLists) {
  // The lists here are locals with the window as parent. They are destroyed first and leave the
  // parent's child list, so they are not deleted twice.
  TLookUpList empty(&window_);
  empty.SetLookUp(&lookUp_);
  // The lookup has no items yet, and a list without items has no cells at all.
  EXPECT_EQ(empty.CellWidth(), 0);
  EXPECT_EQ(empty.CellHeight(), 0);
  EXPECT_EQ(empty.Rows(), 0);

  Fill(lookUp_, 4);
  TLookUpList placed(&window_);
  placed.SetDisplayStyle(dsCaption);
  placed.SetLookUp(&lookUp_);
  EXPECT_EQ(placed.ColumnCount(), 1);
  EXPECT_EQ(placed.Rows(), 4);
  const int width = placed.CellWidth(), height = placed.CellHeight();
  // A frame round every item adds 3 pixels to the cell in both directions.
  placed.SetBorderStyle(bsEveryItem);
  EXPECT_EQ(placed.CellWidth(), width + 3);
  EXPECT_EQ(placed.CellHeight(), height + 3);
}

// An action whose enabled state changes only when a test sets it, because its update does nothing.
// It counts its runs and has no picture.
class TAction : public TComponent, public ILookUpAction {
 public:
  bool Enabled = true;
  int Executed = 0;
  std::string ActionCaption() const override { return "Akcja"; }
  std::string ActionHint() const override { return {}; }
  bool ActionEnabled() const override { return Enabled; }
  bool ActionVisible() const override { return true; }
  void ActionUpdate() override {}
  void ActionExecute() override { ++Executed; }
  const TImageList* ActionImages() const override { return nullptr; }
  int32_t ActionImageIndex() const override { return -1; }
};

TEST_F(PopUpTest, ActionsRunWhenChosenAndPlacedListsFollowTheirState) {
  // Declared before the lookup, which is given only its address, so the action outlives it.
  TAction action;
  TActionsLookUp actions;
  actions.AddContainer(&action);
  QPointer<TLookUpList> list = PopUpUnder(actions, edit_, rsCaption, nullptr);
  list->Choose(0);
  EXPECT_EQ(action.Executed, 1);
  Settle();
  EXPECT_FALSE(list);

  TLookUpList placed(&window_);
  placed.SetLookUp(&actions);
  placed.show();
  ASSERT_TRUE(placed.ItemEnabled(0));
  // Nothing tells the list about this change. The loop below waits at most 100 times 20 ms, two
  // seconds, and stops as soon as the new state is recorded.
  action.Enabled = false;
  // The list's 100 ms timer notices the change.
  for (int i = 0; i < 100 && actions.Container(0)->RecordedEnabled; ++i) QTest::qWait(20);
  EXPECT_FALSE(actions.Container(0)->RecordedEnabled);
}

TEST_F(PopUpTest, ScreenshotOfAnOpenPopUp) {
  TColorLookUp colours;
  colours.SetAddByLayer(true);
  QPointer<TLookUpList> list = PopUpUnder(colours, edit_, rsCaption, nullptr);
  list->SetColumns(2);
  list->SetHotItem(3);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  const QImage shot = list->grab().toImage();
  // A grab is scaled by the device pixel ratio, so equal widths hold on a screen with a ratio of
  // 1.
  EXPECT_EQ(shot.width(), list->width());
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/look_up_popup.png"));
}

}  // namespace
}  // namespace hqz
