// Pull-down windows: one current pop-up shared with the lookup pop-ups, the
// size kept per field key and clamped when the store was damaged, the
// error-list window's place beside its panel, and what closes them.
#include "controls/gui/popups/pull_down_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "controls/gui/popups/dockable_tree.h"
#include "controls/gui/popups/error_list_pull_down.h"
#include "controls/gui/popups/look_up_list_pop_up.h"
#include "controls/gui/trees/tree_list.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/lookups/lookup_list.h"
#include "shell/gui/err_list.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Captions run from "Pozycja 0" and the value equals the index; a count of 0 adds nothing.
void Fill(TLookUp& lookUp, int count) {
  for (int i = 0; i < count; ++i)
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Pozycja " + std::to_string(i), i));
}

// A failed ASSERT returns from this helper alone; the calling test goes on.
void Shot(QWidget& window, const char* name) {
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name));
}

// Offers two edit fields as owners, so a test can open one pull-down after another. Their object
// names matter, as an owner's name serves as the size key when none is given.
class PullDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    window_.setObjectName("F_Data");
    window_.setGeometry(40, 40, 400, 200);
    edit_ = new QLineEdit(&window_);
    edit_->setObjectName("E_Symbol");
    edit_->setGeometry(10, 10, 150, 22);
    second_ = new QLineEdit(&window_);
    second_->setObjectName("E_Type");
    second_->setGeometry(10, 50, 150, 22);
    window_.show();
    Fill(lookUp_, 6);
  }
  void TearDown() override {
    // Destroying a pull-down writes its size, so it must happen before the stores close.
    if (QWidget* open = CurrentPopUpWindow()) delete open;
    QApplication::processEvents();
    CloseConfigStores();
  }
  // The chosen text is dropped here; these tests look at the window and not at the choice.
  TF_LookUpListPopUp* Open(QLineEdit* owner, const std::string& key) {
    return OpenLookUpListPopUp(owner, key, std::string(), lookUp_, [](TDockableForm&, const std::string&) {});
  }

  test::TTempDir dir_{"pull_down"};
  QWidget window_;
  QLineEdit* edit_ = nullptr;
  QLineEdit* second_ = nullptr;
  TLookUp lookUp_;
};

// CurrentPopUpWindow covers both kinds of window, while CurrentPopUp stays null because it answers
// for lookup pop-ups alone. Nothing is stored for the key yet, so the designed size applies.
TEST_F(PullDownTest, TheLookUpPullDownOpensAsTheCurrentPopUpWithTheDesignedSize) {
  QPointer<TF_LookUpListPopUp> popUp = Open(edit_, "DM_Data_PF_Symbol");
  EXPECT_EQ(CurrentPopUpWindow(), popUp.data());
  EXPECT_EQ(CurrentPullDown(), popUp.data());
  EXPECT_EQ(CurrentPopUp(), nullptr);
  EXPECT_TRUE(PullDownFilterInstalled());
  EXPECT_EQ(popUp->size(), QSize(500, 298));
  EXPECT_EQ(popUp->minimumSize(), QSize(300, 200));
  EXPECT_TRUE(popUp->testAttribute(Qt::WA_ShowWithoutActivating));
  // Masked, because windowFlags may carry further bits that are of no interest here.
  EXPECT_EQ(popUp->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  ASSERT_TRUE(popUp->Tree());
  EXPECT_TRUE(popUp->GetCloseHostOnSelect());  // told it is hosted in a pull-down
  EXPECT_TRUE(popUp->GetHotTrackSelect());
  QApplication::processEvents();
  Shot(*popUp, "controls_popups_look_up_list_pop_up.png");
}

// The first window is deleted later, not at once, so events and deferred deletes are run before
// the QPointer is checked.
TEST_F(PullDownTest, ASecondPullDownClosesTheFirstBeforeItAppears) {
  QPointer<TF_LookUpListPopUp> first = Open(edit_, "DM_Data_PF_Symbol");
  QPointer<TF_LookUpListPopUp> second = Open(second_, "DM_Data_PF_Type");
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(CurrentPopUpWindow(), second.data());
}

TEST_F(PullDownTest, APullDownAndALookUpPopUpCloseEachOther) {
  QPointer<TF_LookUpListPopUp> pullDown = Open(edit_, "DM_Data_PF_Symbol");
  // Opening the other kind of pop-up has to take the pull-down's application-wide state with it,
  // the event filter included.
  QPointer<TLookUpList> list = PopUpUnder(lookUp_, second_, rsCaption, {});
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pullDown.isNull());
  EXPECT_EQ(CurrentPopUp(), list.data());
  EXPECT_FALSE(PullDownFilterInstalled());
  QPointer<TF_LookUpListPopUp> again = Open(edit_, "DM_Data_PF_Symbol");
  QApplication::processEvents();
  // The list may be hidden with its deletion still pending, so either state counts as closed.
  EXPECT_TRUE(list.isNull() || !list->isVisible());
  EXPECT_EQ(CurrentPopUp(), nullptr);
  EXPECT_EQ(CurrentPopUpWindow(), again.data());
}

TEST_F(PullDownTest, TheSizeIsKeptPerFieldKey) {
  QPointer<TF_LookUpListPopUp> popUp = Open(edit_, "DM_Data_PF_Symbol");
  // Above the 300 by 200 minimum, so clamping cannot alter the numbers that come back.
  popUp->resize(420, 260);
  popUp->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(popUp.isNull());
  EXPECT_EQ(ConfigReadInteger("DM_Data_PF_Symbol", "Width", 1, 0), 420);
  EXPECT_EQ(ConfigReadInteger("DM_Data_PF_Symbol", "Height", 1, 0), 260);
  QPointer<TF_LookUpListPopUp> same = Open(edit_, "DM_Data_PF_Symbol");
  EXPECT_EQ(same->size(), QSize(420, 260));
  // Another key has no stored size and starts from the design, unaffected by the 420 by 260 just
  // saved.
  QPointer<TF_LookUpListPopUp> other = Open(second_, "DM_Data_PF_Type");
  EXPECT_EQ(other->size(), QSize(500, 298));
}

TEST_F(PullDownTest, AnEmptyKeyKeepsTheSizeUnderTheOwnersName) {
  // The window is never shown, yet deleting it still stores the designed width under the owner's
  // object name.
  auto* popUp = new TF_LookUpListPopUp(edit_, true, std::string(), std::string(), &lookUp_, {}, edit_);
  EXPECT_EQ(popUp->SizeKey(), "E_Symbol");
  delete popUp;
  EXPECT_EQ(ConfigReadInteger("E_Symbol", "Width", 1, 0), 500);
}

TEST_F(PullDownTest, ADamagedStoredSizeIsClampedAndThrowsNothing) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  struct Case {
    const char* width;
    const char* height;
    QSize expected;
  };
  // Zero and negative sizes rise to the minimum and a huge one drops to the screen. A value that
  // is not a number gives the designed extent, for each direction on its own: "s:abc" with 250
  // gives 500 by 250.
  const Case cases[] = {
      {"i:0", "i:0", QSize(300, 200)},     {"i:-1", "i:-1", QSize(300, 200)}, {"i:100000", "i:100000", screen},
      {"s:abc", "i:250", QSize(500, 250)}, {"i:350", "s:", QSize(350, 298)},
  };
  for (const Case& c : cases) {
    // The stores are closed while the file is replaced and opened again to read it. The last round
    // leaves them open for TearDown.
    CloseConfigStores();
    std::filesystem::create_directories(dir_.File("user") + "/Zelmor");
    test::WriteFileBytes(dir_.File("user") + "/Zelmor/Family.conf",
                         std::string("[K]\nWidth=") + c.width + "\nHeight=" + c.height + "\n");
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    // Owned by the loop body, so each window is gone before the next round closes the stores.
    std::unique_ptr<TF_LookUpListPopUp> popUp;
    EXPECT_NO_THROW(popUp.reset(new TF_LookUpListPopUp(edit_, true, std::string(), "K", &lookUp_, {}, edit_)));
    EXPECT_EQ(popUp->size(), c.expected) << c.width << " " << c.height;
  }
}

TEST(PullDownExtent, ClampsToTheMinimumAndTheScreen) {
  struct Case {
    int stored, minimum, screen, expected;
  };
  // The minimum wins over the screen: in the last case 500 exceeds the screen's 200, but the
  // result is 300.
  const Case cases[] = {{0, 300, 1024, 300},
                        {-1, 300, 1024, 300},
                        {100000, 300, 1024, 1024},
                        {640, 300, 1024, 640},
                        {500, 300, 200, 300}};
  for (const Case& c : cases) EXPECT_EQ(ClampPullDownExtent(c.stored, c.minimum, c.screen), c.expected) << c.stored;
}

TEST_F(PullDownTest, EscAClickOutsideAndTheOwnersEndCloseIt) {
  QPointer<TF_LookUpListPopUp> popUp = Open(edit_, "A");
  // The key goes to the edit field, since the pull-down is shown without activation and the focus
  // stays with its owner; the pull-down still has to notice it.
  QTest::keyClick(edit_, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popUp.isNull());
  EXPECT_FALSE(PullDownFilterInstalled());

  popUp = Open(edit_, "A");
  QTest::mouseClick(popUp->Tree()->TreeList()->viewport(), Qt::RightButton, {}, QPoint(20, 10));
  QApplication::processEvents();
  EXPECT_FALSE(popUp.isNull()) << "a right click inside keeps it";
  bool reached = false;
  struct TProbe : QObject {
    bool* reached;
    // Returning false lets the event pass on, so the probe records the press without changing what
    // happens to it.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonPress) *reached = true;
      return false;
    }
  } probe;
  probe.reached = &reached;
  second_->installEventFilter(&probe);
  // The click that closes the pull-down must not be swallowed; the probe on the second field shows
  // that it arrives there too.
  QTest::mouseClick(second_, Qt::RightButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popUp.isNull()) << "a right click on the window below closes it";
  EXPECT_TRUE(reached) << "and still reaches that window";

  auto* owner = new QLineEdit(&window_);
  popUp = Open(owner, "B");
  // The owner goes without telling the pull-down to close, and the window must still disappear and
  // stop being the current one.
  delete owner;
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popUp.isNull());
  EXPECT_EQ(CurrentPopUpWindow(), nullptr);
}

TEST_F(PullDownTest, AnEditorThatGoesGivesUpItsPullDownWhichThenFreesItself) {
  auto* editor = new QWidget(&window_);
  QPointer<TF_LookUpListPopUp> popUp = Open(static_cast<QLineEdit*>(nullptr), "C");
  delete popUp.data();
  popUp = new TF_LookUpListPopUp(editor, false, std::string(), "C", &lookUp_, {}, editor);
  popUp->ShowPullDown();
  // A Qt parent deletes its children, so the window is detached before the editor goes. It then
  // has no owner left and must free itself once events run.
  ReleaseOwnedPopUpWindows(*editor);
  EXPECT_EQ(popUp->parentWidget(), nullptr);
  delete editor;
  EXPECT_FALSE(popUp.isNull()) << "the window outlives the editor";
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popUp.isNull()) << "and frees itself";
}

TEST_F(PullDownTest, TheDockPlaceHooksWithoutAHostedFormAnswerFalse) {
  // The factory returns null, so no form is hosted. The setters and LocateText must accept that,
  // and nothing they were given may be remembered.
  TPullDownDockPlaceForm form(edit_, false, std::string(), std::string(), {}, nullptr,
                              [](QWidget*, TDockableForm::TSetTextCallback, QWidget*) { return nullptr; });
  form.SetMultiSelect(true);
  form.SetHotTrackSelect(true);
  form.SetClickSelect(true);
  form.SetCloseHostOnSelect(true);
  form.LocateText("x");
  EXPECT_FALSE(form.GetMultiSelect() || form.GetHotTrackSelect() || form.GetClickSelect() ||
               form.GetCloseHostOnSelect() || form.HasLocateText());
}

// The frame: a one-pixel outline in the button text colour from the corner
// to three pixels short of the far edges, a two-pixel grey shadow right and
// below, offset by two, the window colour everywhere else.
TEST_F(PullDownTest, TheFrameIsAnOutlineWithAShadow) {
  TPullDownForm form(edit_);
  form.resize(37, 23);
  // In this format each pixel is opaque, so it can be compared directly with the QRgb values
  // below.
  const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The check works on single pixels and needs an image that is not scaled for the display.
  ASSERT_EQ(image.size(), QSize(37, 23));
  const int w = image.width();
  const int h = image.height();
  const QRgb outline = ToQColor(clBtnText).rgb();
  const QRgb window = ToQColor(clWindow).rgb();
  const QRgb grey = qRgb(0x80, 0x80, 0x80);
  // Counting mismatches gives one failure in place of up to 851, one for each pixel.
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QRgb expected = window;
      // For 37 by 23 the outline lies in columns 0 and 34 and rows 0 and 20. The shadow takes
      // columns 35 and 36 from row 2 down, and rows 21 and 22 from column 2 on, so the two do not
      // overlap.
      if (((y == 0 || y == h - 3) && x <= w - 3) || ((x == 0 || x == w - 3) && y <= h - 3)) expected = outline;
      if ((x >= w - 2 && y >= 2) || (y >= h - 2 && x >= 2)) expected = grey;
      if (image.pixel(x, y) != expected) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ErrorListGeometry, BesideThePanelWithinTheScreen) {
  const QSize screen(1200, 900);  // a third: 396 wide, 300 high
  struct Case {
    const char* what;
    QRect owner;
    QRect expected;
  };
  // The owner's height comes off the 300: 280 remain for 20 and 250 for 50. Near the right edge
  // 900 + 396 passes 1200, so x is 1150 - 396 = 754. Near the bottom 720 + 280 passes 900, so the
  // window ends at the panel's top, at y = 700 - 280 = 420. An owner wider than 396 sets the
  // width.
  const Case cases[] = {
      {"left edges aligned, below", QRect(100, 100, 200, 20), QRect(100, 120, 396, 280)},
      {"near the right edge: right edges aligned", QRect(900, 100, 250, 20), QRect(754, 120, 396, 280)},
      {"near the bottom: above", QRect(100, 700, 200, 20), QRect(100, 420, 396, 280)},
      {"wide owner", QRect(0, 0, 600, 50), QRect(0, 50, 600, 250)},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorListPullDownRect(c.owner, screen), c.expected) << c.what;
}

TEST(ErrorListGeometry, CentredWhenNeitherEdgeFits) {
  // X0 + W beyond the screen and X1 - W at or below 0 (an owner wider than
  // the screen): round((SW - W) / 2), halves to even.
  EXPECT_EQ(ErrorListPullDownRect(QRect(-10, 0, 400, 20), QSize(300, 900)), QRect(-50, 20, 400, 280));
  // (300 - 301) / 2 is -0.5 and rounds to 0; the 303 below gives -1.5, which rounds to -2.
  // Rounding halves away from zero would give -1 for the first.
  EXPECT_EQ(ErrorListPullDownRect(QRect(0, 0, 301, 20), QSize(300, 900)).x(), 0);
  EXPECT_EQ(ErrorListPullDownRect(QRect(0, 0, 303, 20), QSize(300, 900)).x(), -2);
}

TEST(ErrorListPullDown, EscClosesOnlyItAndTheMessageBoxSwitchComesBack) {
  QWidget data;
  data.setGeometry(0, 0, 500, 400);
  auto* panel = new QWidget(&data);
  panel->setGeometry(10, 10, 200, 24);
  data.show();
  // Set before the window is created, because the constructor remembers the switch as it finds it.
  SetMessageBoxesEnabled(true);
  QPointer<TF_ErrorListPullDown> window = new TF_ErrorListPullDown(panel);
  EXPECT_TRUE(window->RememberedMessageBoxes());
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // The panel's rectangle is taken in screen coordinates, as the window is placed on the screen
  // and not inside the panel's parent.
  EXPECT_EQ(window->geometry(), ErrorListPullDownRect(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()), screen));
  window->show();
  QApplication::processEvents();
  Shot(*window, "controls_popups_error_list_pull_down.png");
  // Changed while the window is open, so the true value at the end can come only from the window
  // putting back what it remembered.
  SetMessageBoxesEnabled(false);
  QTest::keyClick(window->ErrList(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(data.isVisible());
  EXPECT_TRUE(MessageBoxesEnabled());
}

}  // namespace
}  // namespace hqz
