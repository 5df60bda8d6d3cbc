/*
 * Tests a one-shot hook for help requests, a focus helper that opens hidden pages, the search for
 * MDI children by tag, and two helpers that centre a control and find a free component name. The
 * hook and the main form are state shared by the whole process. An event sent through
 * QCoreApplication meets the hook before its widget, and the tag functions search the window last
 * given to SetMainForm. MdiTest therefore sets that window in SetUp and clears it in TearDown.
 */
#include "core/gui/window_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace hqz {
namespace {

// Counts the help requests that reach it.
class THelpCounter : public QWidget {
 public:
  int Requests = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WhatsThis) ++Requests;
    return QWidget::event(e);
  }
};

TEST(HelpKeyHook, SwallowsTheHelpRequestThatComesFirst) {
  THelpCounter widget;
  QEvent help(QEvent::WhatsThis);
  InstallHelpKeyHook();
  InstallHelpKeyHook();  // one hook only
  EXPECT_TRUE(HelpKeyHookInstalled());
  // Whatever event comes first uses the hook up, which is why the same request gets through on the
  // second send.
  QCoreApplication::sendEvent(&widget, &help);
  EXPECT_EQ(widget.Requests, 0);
  EXPECT_FALSE(HelpKeyHookInstalled());
  QCoreApplication::sendEvent(&widget, &help);
  EXPECT_EQ(widget.Requests, 1);
}

TEST(HelpKeyHook, RemovesItselfAtAnyOtherFirstEvent) {
  THelpCounter widget;
  InstallHelpKeyHook();
  QEvent other(QEvent::User);
  QCoreApplication::sendEvent(&widget, &other);
  EXPECT_FALSE(HelpKeyHookInstalled());
  QEvent help(QEvent::WhatsThis);
  QCoreApplication::sendEvent(&widget, &help);
  EXPECT_EQ(widget.Requests, 1);
}

TEST(WindowHelpers, TrySetFocusShowsEveryPageOnTheWay) {
  // An edit on the third sheet of a tab widget that lies on the second page of a stacked widget.
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* notebook = new QStackedWidget;
  layout->addWidget(notebook);
  notebook->addWidget(new QWidget);
  auto* page2 = new QWidget;
  notebook->addWidget(page2);
  auto* tabs = new QTabWidget(page2);
  tabs->addTab(new QWidget, QStringLiteral("1"));
  tabs->addTab(new QWidget, QStringLiteral("2"));
  auto* sheet3 = new QWidget;
  tabs->addTab(sheet3, QStringLiteral("3"));
  auto* edit = new QLineEdit(sheet3);
  window.show();
  ASSERT_EQ(notebook->currentIndex(), 0);
  ASSERT_EQ(tabs->currentIndex(), 0);
  // Makes sure that the edit starts out hidden on both levels; otherwise the checks below would
  // prove nothing.
  ASSERT_FALSE(edit->isVisible());

  EXPECT_TRUE(TrySetFocus(edit));
  EXPECT_EQ(notebook->currentIndex(), 1);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_TRUE(edit->isVisible());
  // Asks the window for its own focus child, which does not depend on the desktop having made the
  // window active.
  EXPECT_EQ(window.focusWidget(), edit);

  // A control that cannot take the focus: the pages are shown all the same.
  auto* other = new QLineEdit(tabs->widget(1));
  other->setEnabled(false);
  // True means that there was a control and its pages were shown, not that it got the focus. Only
  // the null control gives false here.
  EXPECT_TRUE(TrySetFocus(other));
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_NE(window.focusWidget(), other);
  EXPECT_FALSE(TrySetFocus(nullptr));
}

class MdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = std::make_unique<QMainWindow>();
    area = new QMdiArea;
    // The main window now owns the area, and with it each form added later, so destroying main
    // destroys them all.
    main->setCentralWidget(area);
    main->resize(800, 600);
    main->show();
    SetMainForm(main.get());
  }
  // Clears the shared pointer while main is still alive; the member is destroyed only after
  // TearDown.
  void TearDown() override { SetMainForm(nullptr); }

  QWidget* AddForm(int64_t tag) {
    auto* form = new QWidget;
    SetFormTag(form, tag);
    // addSubWindow wraps the form in a QMdiSubWindow, which becomes its parent. Showing it
    // activates it, so the form added last lies on top.
    area->addSubWindow(form)->show();
    return form;
  }

  std::unique_ptr<QMainWindow> main;
  QMdiArea* area = nullptr;
};

TEST_F(MdiTest, FindAndActivateChildWindowsByTag) {
  QWidget* first5 = AddForm(5);
  QWidget* seven = AddForm(7);
  QWidget* second5 = AddForm(5);
  EXPECT_EQ(FormTag(seven), 7);
  EXPECT_EQ(FormTag(nullptr), 0);
  // The topmost of the two with tag 5 comes first.
  EXPECT_EQ(FindFormByTag(5), second5);
  EXPECT_EQ(FindFormByTag(7), seven);
  EXPECT_EQ(FindFormByTag(9), nullptr);

  EXPECT_TRUE(ActivateFormByTag(7));
  EXPECT_EQ(area->activeSubWindow()->widget(), seven);
  // Activating the older form raises it above second5, so the same search now gives the other
  // form.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first5->parentWidget()));
  EXPECT_EQ(FindFormByTag(5), first5);

  // A hidden child is shown again.
  seven->parentWidget()->hide();
  EXPECT_TRUE(ActivateFormByTag(7));
  EXPECT_TRUE(seven->isVisible());
  EXPECT_FALSE(ActivateFormByTag(9));
}

TEST_F(MdiTest, NoMainWindowNoChildren) {
  AddForm(3);
  SetMainForm(nullptr);
  // The form still exists, but the search starts at the main window and has nowhere to begin.
  EXPECT_EQ(FindFormByTag(3), nullptr);
  EXPECT_FALSE(ActivateFormByTag(3));
  // The main window is forgotten when it is destroyed.
  SetMainForm(main.get());
  EXPECT_NE(FindFormByTag(3), nullptr);
  // Also destroys the area and its forms, so the fixture's area pointer must not be used after
  // this.
  main.reset();
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_EQ(FindFormByTag(3), nullptr);
}

TEST(WindowHelpers, CenterControlHorizontally) {
  QWidget parent;
  auto* control = new QWidget(&parent);
  control->setGeometry(0, 7, 20, 10);
  parent.resize(101, 50);
  CenterControlH(control, &parent);
  EXPECT_EQ(control->x(), 40);  // 40.5 to the even neighbour
  EXPECT_EQ(control->y(), 7);
  control->resize(21, 10);
  parent.resize(100, 50);
  CenterControlH(control, &parent);
  // The two halves belong together: 40.5 to 40 rules out rounding halves up, and 39.5 to 40 rules
  // out cutting them off.
  EXPECT_EQ(control->x(), 40);  // 39.5
}

TEST(WindowHelpers, UniqueComponentName) {
  QWidget owner;
  (new QWidget(&owner))->setObjectName(QStringLiteral("Panel1"));
  (new QWidget(&owner))->setObjectName(QStringLiteral("Panel2"));
  EXPECT_EQ(UniqueComponentName(&owner, "Panel"), "Panel3");
  // Names deeper down count, without case.
  auto* inner = new QWidget(&owner);
  (new QWidget(inner))->setObjectName(QStringLiteral("PANEL3"));
  EXPECT_EQ(UniqueComponentName(&owner, "Panel"), "Panel4");
  // Each base name is counted separately and starts at 1; without an owner no name is taken.
  EXPECT_EQ(UniqueComponentName(&owner, "Edit"), "Edit1");
  EXPECT_EQ(UniqueComponentName(nullptr, "Edit"), "Edit1");
}

}  // namespace
}  // namespace hqz
