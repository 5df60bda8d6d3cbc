/*
 * Checks actions linked to a source action, the icons drawn for them, the help file name and the
 * actions on child windows. The link tests change a source and read what the linked action then
 * shows, and the icon tests read single pixels of a 16 by 16 picture. The window tests run against
 * a shown main window with an MDI area at its centre. Enabled states are refreshed on request, so
 * those tests call Update after changing the child windows and before reading a state.
 */
#include "shell/gui/dm_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QUrl>

#include "core/testing/recording_launcher.h"
#include "records/lookups/lookup_glyphs.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

TEST(QKActionTest, OwnCaptionStaysAndEmptyCaptionFollowsTheSource) {
  TActionBase source;
  source.setText("Kopiuj");
  source.SetImageIndex(7);
  source.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  int runs = 0;
  source.OnExecute = [&runs](TActionBase&) { ++runs; };

  TQKAction follows;
  TQKAction own;
  // The caption is set before the link. The other action is still empty when it is linked, and
  // that is why it takes "Kopiuj" and later "Kopiuj2".
  own.setText("Mój");
  follows.SetAction(&source);
  own.SetAction(&source);
  EXPECT_EQ(follows.text(), "Kopiuj");
  EXPECT_EQ(own.text(), "Mój");
  EXPECT_EQ(own.ImageIndex(), 7);
  EXPECT_EQ(own.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

  source.setText("Kopiuj2");
  source.setEnabled(false);
  EXPECT_EQ(follows.text(), "Kopiuj2");
  EXPECT_EQ(own.text(), "Mój");
  EXPECT_FALSE(follows.isEnabled());

  // The handler is the source's, until the source goes.
  source.setEnabled(true);
  // A disabled Qt action ignores trigger, so the source had to be enabled again first. The count
  // of 1 shows that the source's handler ran through the linked action.
  follows.trigger();
  EXPECT_EQ(runs, 1);
}

// The fixed format matters for the comparisons, since images of different formats are not equal,
// and it gives pixel values with plain alpha.
QImage IconImage(const QIcon& icon, QIcon::Mode mode) {
  return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(GlyphIconTest, AnActionShowsItsGlyphAndItsDisabledLook) {
  TActionBase action;
  action.SetImageIndex(2);  // the red cross of delete
  const QImage normal = IconImage(action.icon(), QIcon::Normal);
  ASSERT_EQ(normal.size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0) << "the glyph's background stays transparent";
  EXPECT_EQ(normal.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(normal.pixel(7, 7), qRgb(255, 0, 0));
  const QImage disabled = IconImage(action.icon(), QIcon::Disabled);
  EXPECT_NE(disabled, normal);
  int shown = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QRgb pixel = disabled.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      ++shown;
      // Red may exceed green by 64 at most. The normal glyph's 255, 0, 0 would fail, while a grey
      // with equal parts passes.
      EXPECT_FALSE(qRed(pixel) > qGreen(pixel) + 64) << "the disabled look is not red at " << x << "," << y;
    }
  // Transparent pixels are skipped above, so an empty picture would pass the loop. This count
  // makes sure that something was drawn.
  EXPECT_GT(shown, 20);

  // The icon follows the image, and an image without a glyph shows none.
  action.SetImageIndex(kGlyphItemUnchecked);
  EXPECT_EQ(IconImage(action.icon(), QIcon::Normal).pixel(3, 3), qRgb(128, 128, 128));
  action.SetImageIndex(27);
  EXPECT_TRUE(action.icon().isNull());
  TQKAction linked;
  action.SetImageIndex(0);
  linked.SetAction(&action);
  EXPECT_EQ(IconImage(linked.icon(), QIcon::Normal), IconImage(action.icon(), QIcon::Normal));
}

TEST(QKActionTest, TheLinkEndsWithTheSource) {
  // Declared outside the block so that it outlives its source.
  TQKAction follows;
  {
    TActionBase source;
    source.OnExecute = [](TActionBase&) {};
    follows.SetAction(&source);
    // Shows that the link did set a handler, without which the later check for none would prove
    // nothing.
    EXPECT_TRUE(follows.OnExecute);
  }
  EXPECT_EQ(follows.Action(), nullptr);
  // A handler kept after this point would belong to an action that no longer exists.
  EXPECT_FALSE(follows.OnExecute);
}

TEST(HelpFileTest, TheProgramFileNameWithChm) {
  // A name without an extension gets ".chm" added. Otherwise only the part after the last dot is
  // replaced, so "a.b.exe" becomes "a.b.chm".
  EXPECT_EQ(HelpFileOf("/opt/hqz/bin/hqz"), "/opt/hqz/bin/hqz.chm");
  EXPECT_EQ(HelpFileOf("/opt/hqz/bin/Program.bin"), "/opt/hqz/bin/Program.chm");
  EXPECT_EQ(HelpFileOf("/x/a.b.exe"), "/x/a.b.chm");
}

// A child window that refuses to close while Refuse is set.
class TRefusingWidget : public QWidget {
 public:
  bool Refuse = true;

 protected:
  // A close event arrives accepted, so only the refusal needs a call. The MDI child window closes
  // its content first and stays open when the content refuses.
  void closeEvent(QCloseEvent* event) override {
    if (Refuse) event->ignore();
  }
};

class WindowActionsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // The main window takes ownership of the area, so the fixture never deletes it.
    main.setCentralWidget(area);
    main.resize(600, 400);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  }
  QMdiSubWindow* AddChild(QWidget* content) {
    // The area wraps the content in a child window and owns both, which is why the tests pass
    // widgets made with new and don't free them.
    QMdiSubWindow* child = area->addSubWindow(content);
    child->resize(200, 150);
    child->show();
    QApplication::processEvents();
    return child;
  }
  void Update() { UpdateAllActions(QApplication::focusWidget()); }

  TDM_Actions actions{0};
  QMainWindow main;
  QMdiArea* area = new QMdiArea;
};

TEST_F(WindowActionsTest, NoChildWindowDisablesTileAndCloseAll) {
  Update();
  EXPECT_FALSE(actions.act_WindowTile->isEnabled());
  EXPECT_FALSE(actions.act_WindowCloseAll->isEnabled());
  EXPECT_FALSE(actions.act_WindowCascade->isEnabled());
  AddChild(new QWidget);
  Update();
  EXPECT_TRUE(actions.act_WindowTile->isEnabled());
  EXPECT_TRUE(actions.act_WindowCloseAll->isEnabled());
}

TEST_F(WindowActionsTest, RestoreMaximizeAndMinimizeFollowTheActiveChild) {
  QMdiSubWindow* child = AddChild(new QWidget);
  area->setActiveSubWindow(child);
  Update();
  EXPECT_FALSE(actions.act_Windowrestore->isEnabled());
  EXPECT_TRUE(actions.act_WindowMaximize->isEnabled());
  actions.act_WindowMaximize->trigger();
  EXPECT_TRUE(child->isMaximized());
  // The action changed the child's state, but the enabled flags follow only after another update.
  Update();
  EXPECT_FALSE(actions.act_WindowMaximize->isEnabled());
  EXPECT_TRUE(actions.act_Windowrestore->isEnabled());
  EXPECT_TRUE(actions.act_WindowMinimize->isEnabled());
}

TEST_F(WindowActionsTest, CloseAllEndsAtAChildThatRefuses) {
  auto* refusing = new TRefusingWidget;
  AddChild(refusing);
  AddChild(new QWidget);
  actions.CloseAllChildWindows();
  // The first child refuses and is asked again each time: both stay.
  EXPECT_EQ(area->subWindowList().size(), 2);
  refusing->Refuse = false;
  actions.CloseAllChildWindows();
  QApplication::processEvents();
  int shown = 0;
  // A closed child may still be in the area's list, so the test counts those not hidden instead of
  // the list's size.
  for (QMdiSubWindow* child : area->subWindowList()) shown += child->isHidden() ? 0 : 1;
  EXPECT_EQ(shown, 0);
}

TEST_F(WindowActionsTest, HelpIndexOpensTheChmOfTheProgramFile) {
  TRecordingLauncher launcher;
  Update();
  actions.act_HelpIndex->trigger();
  const QString expected = QUrl::fromLocalFile(QString::fromStdString(
      HelpFileOf(QCoreApplication::applicationFilePath().toStdString()))).toString(QUrl::FullyEncoded);
  EXPECT_EQ(launcher.LastUrl(), expected.toStdString());
  // Ties the test to the name of its own program file. Renaming the test program means changing
  // this line.
  EXPECT_TRUE(launcher.LastUrl().ends_with("/test_shell_gui.chm"));
}

}  // namespace
}  // namespace hqz::test
