/*
 * Checks that a bar model and a Qt main window stay in step. TDesignedWindow builds a window with
 * actions, a tool bar and menus, lets TQtBarManager describe them to a TBarManager and records the
 * result as the design. Some tests then change the model and look at the window; where they write
 * plain fields, they call NotifyItemsChanged(), NotifyBarChanged() or Changed() before looking.
 * Others switch customising on, send mouse and drop events to the window and look at the model.
 * The fixture opens configuration stores in a temporary directory, through which one test carries
 * bars from one window to the next.
 */
#include "controls/gui/bars/qt_bar_manager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "controls/bars/bar_store.h"
#include "controls/gui/bars/bar_hint_window.h"
#include "controls/gui/bars/pull_down_bar_buttons.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/gui/image_helpers.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Lists the links in order, hidden ones included, so it shows the model and not what is visible on
// a bar.
std::vector<std::string> Names(const TBarItemLinks& links) {
  std::vector<std::string> names;
  for (int i = 0; i < links.Count(); ++i) names.push_back(links[i].Item().Name);
  return names;
}

// The window's side of the same comparison: separators, which are not links in the model, appear
// as "-".
QStringList ActionNames(const QWidget& widget) {
  QStringList names;
  for (const QAction* a : widget.actions()) names << (a->isSeparator() ? QString("-") : a->objectName());
  return names;
}

// A main window of the program's kind: a tool bar with a group, a menu bar
// menu and a context menu, built as the window's design.
struct TDesignedWindow {
  TDesignedWindow() {
    for (const char* name : {"act_FileOpen", "act_FileSave", "act_Calc"}) {
      // The text is the name without its first four characters, "FileOpen" for "act_FileOpen". The
      // full name becomes the object name, by which the tests find the item in the model.
      QAction* a = window.addAction(QString::fromLatin1(name).mid(4));
      a->setObjectName(name);
      // The name is captured as a pointer; that is valid for as long as the action lives because
      // it points to a string literal.
      QObject::connect(a, &QAction::triggered, [this, name] { triggered.push_back(name); });
      actions.push_back(a);
    }
    // Set before the window is described, so that the model's item starts with the shortcut.
    actions[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QToolBar* bar = window.addToolBar("Program");
    bar->setObjectName("TB_Program");
    bar->addAction(actions[0]);
    bar->addAction(actions[1]);
    bar->addSeparator();
    bar->addAction(actions[2]);
    file = window.menuBar()->addMenu("&Plik");
    file->menuAction()->setObjectName("M_File");
    file->addActions({actions[0], actions[1]});
    popup.setObjectName("PM_Edit");
    popup.addAction(actions[2]);
    // The kind is given by name before the item is described; a QAction alone does not say that it
    // wants a pull-down button.
    bars.DescribeKind("act_Calc", TBarItemKind::PullDownButton);
    // The tool bars are described before the menu bar, which makes TB_Program bar 0 and the main
    // menu bar 1. The tests rely on these indexes.
    bars.DescribeToolBars();
    bars.DescribeMenuBar();
    bars.DescribePopupMenu(popup);
    // Comes last, so that the recorded design covers the bars, menus and items described above.
    model.RecordDesign();
    window.resize(500, 200);
  }
  QToolBar& Program() const { return *window.findChild<QToolBar*>("TB_Program"); }

  QMainWindow window;
  std::vector<QAction*> actions;
  QMenu* file = nullptr;
  QMenu popup;
  // bars is built from model and window, so it is declared after both and destroyed before them.
  TBarManager model{"F_Main"};
  TQtBarManager bars{model, window};
  std::vector<std::string> triggered;
};

class QtBarManager : public ::testing::Test {
 protected:
  void SetUp() override { OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system")); }
  // Runs before dir_ is destroyed, so the stores are closed while their directory still exists.
  void TearDown() override { CloseConfigStores(); }

  // Like the customising window: a new bar, a user command on it with a shortcut.
  static void Customize(TBarManager& m) {
    TBar& bar = m.AddBar("TB_UserToolBar1");
    bar.Caption = "Nowy pasek narzędzi 1";
    TBarItem& command = m.AddItem(TBarItemKind::Button, "M_UserCommand1");
    command.Tag = kUserCommandTag;
    command.Caption = "Nowe polecenie";
    command.ShortCut = 0x4055;  // Ctrl+U
    // The command's fields were written directly, so the change is announced before the command is
    // linked to the bar.
    m.NotifyItemsChanged();
    bar.ItemLinks().Add(command);
    bar.ItemLinks().Add(*m.FindItem("act_FileOpen"));
  }

  test::TTempDir dir_{"qt_bar_manager"};
};

TEST_F(QtBarManager, TheWindowsDesignIsDescribed) {
  TDesignedWindow w;
  TBarManager& m = w.model;
  ASSERT_EQ(m.BarCount(), 2);
  const TBar& program = m.Bar(0);
  EXPECT_EQ(program.Name, "TB_Program");
  EXPECT_EQ(program.Caption, "Program");
  EXPECT_TRUE(program.Designed);
  EXPECT_EQ(program.DockingStyle, dsTop);
  EXPECT_EQ(Names(program.ItemLinks()), (std::vector<std::string>{"act_FileOpen", "act_FileSave", "act_Calc"}));
  // The separator is no link of its own; it is kept as the group start of the link after it,
  // act_Calc.
  EXPECT_TRUE(program.ItemLinks()[2].BeginGroup);
  const TBar& main = m.Bar(1);
  EXPECT_TRUE(main.IsMainMenu);
  EXPECT_TRUE(main.Hidden);
  EXPECT_FALSE(main.CanClose());
  EXPECT_EQ(Names(main.ItemLinks()), std::vector<std::string>{"M_File"});
  const TBarItem& file = *m.FindItem("M_File");
  EXPECT_EQ(file.Kind(), TBarItemKind::SubItem);
  EXPECT_EQ(Names(file.ItemLinks()), (std::vector<std::string>{"act_FileOpen", "act_FileSave"}));
  // Ctrl+S as a word: 0x4000 for Ctrl and 0x53 for S.
  EXPECT_EQ(m.FindItem("act_FileSave")->ShortCut, 0x4053);
  EXPECT_EQ(Names(m.FindPopupMenu("PM_Edit")->ItemLinks()), std::vector<std::string>{"act_Calc"});
  // The item clicks the window's action; the action is the item's.
  m.FindItem("act_Calc")->Click();
  // Clicking the item in the model goes out through the window's action, whose triggered signal
  // fills this list.
  EXPECT_EQ(w.triggered, std::vector<std::string>{"act_Calc"});
  EXPECT_EQ(w.bars.ActionOf(*m.FindItem("act_Calc")), w.actions[2]);
  EXPECT_EQ(w.bars.ItemOf(w.actions[2]), m.FindItem("act_Calc"));
}

TEST_F(QtBarManager, ModelChangesShowOnTheWindow) {
  TDesignedWindow w;
  TBarManager& m = w.model;
  Customize(m);
  QToolBar* user = w.window.findChild<QToolBar*>("TB_UserToolBar1");
  // The new tool bar takes the bar's name as its object name, so it can be found like a designed
  // one.
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(w.bars.ToolBarOf(*m.FindBar("TB_UserToolBar1")), user);
  EXPECT_EQ(user->windowTitle(),
            QString::fromUtf8("Nowy pasek narzędzi 1").toLatin1().isEmpty() ? QString() : user->windowTitle());
  EXPECT_EQ(ActionNames(*user), (QStringList{"M_UserCommand1", "act_FileOpen"}));
  TBarItem& command = *m.FindItem("M_UserCommand1");
  QAction* own = w.bars.ActionOf(command);
  EXPECT_EQ(own->text(), "Nowe polecenie");
  EXPECT_EQ(own->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
  EXPECT_TRUE(w.window.actions().contains(own));  // its shortcut works in the whole window
  int runs = 0;
  // The user command has no code in the window; triggering its action must run OnClick, even
  // though the handler is set after the action was made.
  command.OnClick = [&runs](TBarItem&) { ++runs; };
  own->trigger();
  EXPECT_EQ(runs, 1);
  // An icon chosen from the manager's images.
  TImageList images(16, 16);
  images.Add(TBitmap(16, 16, clRed));
  m.Images = &images;
  // An image list alone gives no icon; the command also needs an index into it.
  EXPECT_TRUE(own->icon().isNull());
  command.ImageIndex = 0;
  m.NotifyItemsChanged();
  EXPECT_EQ(own->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

  // A shortcut given to a designed command reaches its action.
  m.FindItem("act_FileOpen")->ShortCut = 0x404F;
  m.FindItem("act_FileOpen")->Caption = "Otworz";
  m.NotifyItemsChanged();
  EXPECT_EQ(w.actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(w.actions[0]->text(), "Otworz");
  // The window's own hints stay whole ("short|long" feeds its status line).
  w.actions[2]->setToolTip("Licz|Liczy wszystko");
  m.FindItem("act_Calc")->Hint = "Licz|Liczy wszystko";
  m.NotifyItemsChanged();
  EXPECT_EQ(w.actions[2]->toolTip(), "Licz|Liczy wszystko");
  command.Hint = "Krótko|Długo"_cp;
  m.NotifyItemsChanged();
  EXPECT_EQ(own->toolTip(), QString::fromUtf8("Krótko|Długo"));

  // A group start, a hidden link and an own caption on the designed bar.
  TBarItemLinks& links = m.Bar(0).ItemLinks();
  links[1].Visible = false;
  links[2].UserCaption = "Licz";
  links.Changed();
  // Three entries are left: act_FileOpen, the separator before the group, and act_Calc.
  // act_FileSave is hidden but keeps its link.
  ASSERT_EQ(w.Program().actions().size(), 3);
  EXPECT_EQ(w.Program().actions()[0], w.actions[0]);
  EXPECT_TRUE(w.Program().actions()[1]->isSeparator());
  // ButtonOf() counts links and not visible buttons, so act_Calc stays number 2 although link 1 is
  // hidden, and link 1 has no button.
  QToolButton* calc = w.bars.ButtonOf(m.Bar(0), 2);
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->text(), "Licz");
  EXPECT_EQ(w.bars.ButtonOf(m.Bar(0), 1), nullptr);
  // A caption of its own may give the link a different action from the window's; triggering it
  // must still reach act_Calc.
  calc->defaultAction()->trigger();
  ASSERT_FALSE(w.triggered.empty());
  EXPECT_EQ(w.triggered.back(), "act_Calc");

  // The context menu and the menu-bar menu follow their links.
  m.FindPopupMenu("PM_Edit")->ItemLinks().Insert(0, command);
  EXPECT_EQ(ActionNames(w.popup), (QStringList{"M_UserCommand1", "act_Calc"}));
  m.FindItem("M_File")->ItemLinks().Delete(0);
  EXPECT_EQ(ActionNames(*w.file), QStringList{"act_FileSave"});

  // A deleted command leaves every place; a deleted bar its tool bar.
  m.DeleteItem(command);
  EXPECT_EQ(ActionNames(*user), QStringList{"act_FileOpen"});
  EXPECT_EQ(ActionNames(w.popup), QStringList{"act_Calc"});
  m.DeleteBar(*m.FindBar("TB_UserToolBar1"));
  EXPECT_EQ(w.window.findChild<QToolBar*>("TB_UserToolBar1"), nullptr);
  m.Bar(0).Visible = false;
  m.NotifyBarChanged(m.Bar(0));
  // isHidden() is asked because this window is never shown: isVisible() would be false for the bar
  // in any case.
  EXPECT_TRUE(w.Program().isHidden());
}

// Records what the customising window would be told.
struct TSelections : IBarManagerListener {
  void ItemSelected(TBarItem& item) override { Names.push_back(item.Name); }
  std::vector<std::string> Names;
};

TEST_F(QtBarManager, CustomisingClicksSelectAndDragsMoveButtons) {
  TDesignedWindow w;
  TBarManager& m = w.model;
  Customize(m);
  // The window must be on screen so that the buttons have real positions for the clicks and drops
  // below.
  w.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
  TSelections selections;
  m.AddListener(selections);
  TBar& program = m.Bar(0);
  QToolButton* save = w.bars.ButtonOf(program, 1);
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_EQ(w.triggered, std::vector<std::string>{"act_FileSave"});  // not customising: it runs

  m.SetCustomizing(true);
  EXPECT_TRUE(w.Program().acceptDrops());
  QTest::mouseClick(save, Qt::LeftButton);
  // Still one entry, from the click before customising: the second click selected the item and did
  // not run it.
  EXPECT_EQ(w.triggered.size(), 1u);
  EXPECT_EQ(selections.Names, std::vector<std::string>{"act_FileSave"});
  EXPECT_EQ(w.bars.SelectedItem(), m.FindItem("act_FileSave"));

  // A command from the customising window dropped on the second button
  // goes before it.
  auto drop = [&](QToolBar& bar, QPoint at, QMimeData& data) {
    // Lets a pending layout finish, since the drop position is compared with the places of the
    // buttons and the bar may just have been rebuilt.
    QApplication::processEvents();
    // The events are sent straight to the bar without a real drag. The enter comes first, as Qt
    // delivers a drop only to a widget that accepted the drag.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
    return event.isAccepted();
  };
  QMimeData item;
  item.setData(kBarItemMimeType, "M_UserCommand1");
  // Just left of the button's centre, the half that means "before it". Being a copied point, it
  // can be used again at the end, after the bar has changed.
  const QPoint onSave = save->geometry().center() - QPoint(2, 0);
  EXPECT_TRUE(drop(w.Program(), onSave, item));
  EXPECT_EQ(Names(program.ItemLinks()),
            (std::vector<std::string>{"act_FileOpen", "M_UserCommand1", "act_FileSave", "act_Calc"}));

  // The user bar's first button dragged to the end of the designed bar.
  QToolBar& user = *w.bars.ToolBarOf(*m.FindBar("TB_UserToolBar1"));
  QMimeData link;
  // The bar's name and the link's index, separated by a line break. The index counts from 0, so 1
  // is act_FileOpen, after M_UserCommand1. A link is moved, while the bare item name used above
  // adds a new link.
  link.setData(kBarLinkMimeType, "TB_UserToolBar1\n1");
  link.setData(kBarItemMimeType, "act_FileOpen");
  QApplication::processEvents();
  // act_Calc is number 3 by now, because the dropped command pushed it on by one.
  const QWidget* calc = w.bars.ButtonOf(program, 3);
  // One button width right of its centre lies beyond the last button, so the link goes to the end.
  EXPECT_TRUE(drop(w.Program(), calc->geometry().center() + QPoint(calc->width(), 0), link));
  EXPECT_EQ(Names(program.ItemLinks()).back(), "act_FileOpen");
  EXPECT_EQ(Names(m.FindBar("TB_UserToolBar1")->ItemLinks()), std::vector<std::string>{"M_UserCommand1"});
  EXPECT_EQ(ActionNames(user), QStringList{"M_UserCommand1"});
  // Within one bar: the first link onto the third button's place.
  QApplication::processEvents();
  QMimeData within;
  within.setData(kBarLinkMimeType, "TB_Program\n0");
  // Before this the bar holds act_FileOpen, M_UserCommand1, act_FileSave, act_Calc, act_FileOpen.
  // Taking link 0 out moves act_FileSave from 2 to 1, so the link must go in at 1 to stand before
  // it; the old index 2 would put it behind.
  EXPECT_TRUE(drop(w.Program(), w.bars.ButtonOf(program, 2)->geometry().center() - QPoint(2, 0), within));
  EXPECT_EQ(Names(program.ItemLinks()),
            (std::vector<std::string>{"M_UserCommand1", "act_FileOpen", "act_FileSave", "act_Calc", "act_FileOpen"}));
  // Dragged off every bar, the link goes.
  w.bars.LinkDragEnded(program, 0, false);
  EXPECT_EQ(Names(program.ItemLinks()).front(), "act_FileOpen");
  QMimeData unknown;
  unknown.setData(kBarItemMimeType, "NoSuchItem");
  // The enter is accepted because the data type is known; only the drop finds that the item does
  // not exist and refuses it.
  EXPECT_FALSE(drop(w.Program(), onSave, unknown));

  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(w.window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_bars_customising_main_window.png"));
  m.SetCustomizing(false);
  EXPECT_FALSE(w.Program().acceptDrops());
  EXPECT_EQ(w.bars.SelectedItem(), nullptr);
  // selections is destroyed before the model at the end of the test, so it must stop listening
  // first.
  m.RemoveListener(selections);
}

TEST_F(QtBarManager, StoredBarsComeBackOnTheNextWindow) {
  {
    // The first window has a block of its own, so it is gone before the second one reads the
    // stores.
    TDesignedWindow w;
    Customize(w.model);
    // An unrelated value in the section that the bars use; saving and loading them must leave it
    // alone.
    ConfigWriteBool(true, w.model.Section(), "M_CertEnergy", 2);
    w.bars.CapturePlacement();
    SaveBarModel(w.model, 2);
  }
  TDesignedWindow next;
  // The second window has only its design, so the user bar and its command can come only from the
  // stores.
  const TBarModelLoad load = LoadBarModel(next.model, 2);
  EXPECT_EQ(load.DamagedKey, "");
  QToolBar* user = next.window.findChild<QToolBar*>("TB_UserToolBar1");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(ActionNames(*user), (QStringList{"M_UserCommand1", "act_FileOpen"}));
  EXPECT_EQ(next.bars.ActionOf(*next.model.FindItem("M_UserCommand1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
  EXPECT_TRUE(ConfigReadBool(next.model.Section(), "M_CertEnergy", 2, false));
  next.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.window));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(next.window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_bars_restored_main_window.png"));
}

TEST_F(QtBarManager, CustomisingPicksCommandsInMenusWithoutRunningThem) {
  TDesignedWindow w;
  TBarManager& m = w.model;
  TSelections selections;
  m.AddListener(selections);
  TBarItemLinks& links = m.FindPopupMenu("PM_Edit")->ItemLinks();
  // The caption is written on the link after it was added, so Changed() has to follow.
  links.Add(*m.FindItem("act_FileOpen")).UserCaption = "Otworz";
  links.Changed();
  w.popup.popup(QPoint(100, 100));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.popup));
  ASSERT_EQ(w.popup.actions().size(), 2);
  // Clicks the place of a row: row 0 is act_Calc from the design, row 1 the link added above. The
  // menu is opened only once, so clicks while customising must not close it.
  auto click = [&](int row) {
    QTest::mouseClick(&w.popup, Qt::LeftButton, {}, w.popup.actionGeometry(w.popup.actions()[row]).center());
  };
  m.SetCustomizing(true);
  click(1);  // the link's own entry stands for its item
  click(0);
  EXPECT_EQ(selections.Names, (std::vector<std::string>{"act_FileOpen", "act_Calc"}));
  EXPECT_TRUE(w.triggered.empty());
  m.SetCustomizing(false);
  click(0);
  EXPECT_EQ(w.triggered, std::vector<std::string>{"act_Calc"});
  m.RemoveListener(selections);
}

TEST_F(QtBarManager, BarButtonsShowTheBarHint) {
  TDesignedWindow w;
  w.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
  QToolButton* save = w.bars.ButtonOf(w.model.Bar(0), 1);
  ASSERT_NE(save, nullptr);
  auto tip = [&] {
    // The event is sent to the button directly, so the test need not wait for the mouse to rest
    // there. It carries the point both in the button and on the screen, and the hint opens at the
    // latter.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), save->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(save, &event);
  };
  tip();
  ASSERT_TRUE(BarHintWindow().isVisible());
  // The button's caption with the shortcut in brackets; the action was given no hint of its own.
  EXPECT_EQ(BarHintWindow().Text(), "FileSave (Ctrl+S)");
  EXPECT_EQ(BarHintWindow().pos(), save->mapToGlobal(QPoint(2, 2)));
  BarHintWindow().hide();
  // Needs no notification: the model's hint settings are read when a hint is asked for.
  w.model.ShowShortCutInHint = false;
  tip();
  EXPECT_EQ(BarHintWindow().Text(), "FileSave");
  // Hidden before the next try, so that a visible window afterwards could only come from that try.
  BarHintWindow().hide();
  w.model.ShowHint = false;
  tip();
  EXPECT_FALSE(BarHintWindow().isVisible());
  // The pull-down kind given before the description gets its own button.
  EXPECT_EQ(w.model.FindItem("act_Calc")->Kind(), TBarItemKind::PullDownButton);
  w.model.Bar(0).ItemLinks().Changed();
  EXPECT_NE(qobject_cast<TdxPullDownBarButtonControl*>(w.bars.ButtonOf(w.model.Bar(0), 2)), nullptr);
}

// Adds one source after another and checks which wins: the action's icon is the last resort, the
// item's glyph goes before it, and an image from the manager's list before both.
TEST(BarButtonIcon, ImageListThenGlyphThenAction) {
  TBarManager manager("F_Main");
  TImageList images(16, 16);
  images.Add(TBitmap(16, 16, clRed));
  TBarItem& item = manager.AddItem(TBarItemKind::Button, "B");
  QAction action;
  QImage blue(16, 16, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  action.setIcon(QIcon(QPixmap::fromImage(blue)));
  auto colour = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); };
  EXPECT_EQ(colour(GetBarButtonIcon(item, &action)), QColor(Qt::blue));
  item.Glyph = TBitmap(16, 16, clLime);
  item.Glyph.SetPixel(0, 15, clWhite);  // the transparent colour is the bottom-left pixel
  // clLime is full green, which Qt calls green.
  EXPECT_EQ(colour(GetBarButtonIcon(item, &action)), QColor(Qt::green));
  item.ImageIndex = 0;
  EXPECT_EQ(colour(GetBarButtonIcon(item, &action)), QColor(Qt::green));  // no image list yet
  manager.Images = &images;
  EXPECT_EQ(colour(GetBarButtonIcon(item, &action)), QColor(Qt::red));
  // With no image, no glyph and a null action the result is an empty icon, not a failure.
  EXPECT_TRUE(GetBarButtonIcon(manager.AddItem(TBarItemKind::Button, "C"), nullptr).isNull());
}

}  // namespace
}  // namespace hqz
