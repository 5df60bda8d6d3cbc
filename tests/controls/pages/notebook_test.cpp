/*
 * Opens a window with a tab set and a four-page notebook and checks that focusing a control turns
 * the notebook to its page and, when the two are linked, moves the tab set along. A tab's index
 * names its page and stays with it, while its position changes when tabs are moved. The later
 * tests destroy the tab set before its notebook and lay out a page that is not showing.
 */
#include "controls/gui/pages/notebook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/tabs/tab_set_ext.h"
#include "core/gui/window_helpers.h"
#include "pages_test_support.h"

namespace hqz {
namespace {

// A window with a tab set above a notebook of four pages, each with an edit.
struct TPagedWindow {
  explicit TPagedWindow(bool linked) {
    auto* layout = new QVBoxLayout(&Window);
    TabSet = new TQKTabSetExt(&Window);
    TabSet->SetTabPosition(TQKTabPosition::tpTop);
    TabSet->setFixedHeight(26);
    TabSet->Tabs().LoadDesign(std::vector<std::string>{"Ogolne", "Sciany", "Okna", "Drzwi"});
    Notebook = new TQKNotebook(&Window);
    for (int i = 0; i < 4; ++i) {
      auto* page = new QWidget;
      auto* pageLayout = new QVBoxLayout(page);
      Edits[i] = new QLineEdit(QString("Strona %1").arg(i), page);
      pageLayout->addWidget(Edits[i]);
      pageLayout->addStretch();
      Notebook->addWidget(page);
    }
    if (linked) {
      TabSet->SetLinkedControl(Notebook);
      Notebook->SetQKTabSet(TabSet);
    }
    TabSet->SetTabIndex(0);
    layout->addWidget(TabSet);
    layout->addWidget(Notebook);
    Window.resize(320, 160);
    Window.show();
    // EXPECT, since the ASSERT macros return from the function, which a constructor does not
    // allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
  QWidget Window;
  TQKTabSetExt* TabSet;
  TQKNotebook* Notebook;
  QLineEdit* Edits[4] = {};
};

TEST(NotebookTest, FocusingAControlOnAHiddenPageSelectsItsTab) {
  struct Case {
    const char* Name;
    bool Linked;
    bool MoveTab;  // the tab of page 2 moved to the front
    int Page;
    int TabIndex;
    int Position;
  };
  const Case cases[] = {
      {"linked", true, false, 2, 2, 2},
      {"linked, tab moved", true, true, 2, 2, 0},
      {"linked, first page", true, false, 0, 0, 0},
      {"not linked", false, false, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TPagedWindow window(c.Linked);
    if (c.MoveTab) window.TabSet->MoveTab(2, 0);
    // Starts on a tab other than the target, so that the linked cases need a change of selection
    // to pass.
    window.TabSet->SetTabIndex(c.Page == 0 ? 1 : 0);
    EXPECT_TRUE(TrySetFocus(window.Edits[c.Page]));
    EXPECT_EQ(window.Notebook->currentIndex(), c.Page);
    EXPECT_EQ(window.TabSet->TabIndex(), c.TabIndex);
    EXPECT_EQ(window.TabSet->SelectedPosition(), c.Position);
  }
}

TEST(NotebookTest, TabSetIsForgottenWhenDestroyed) {
  TPagedWindow window(true);
  EXPECT_EQ(window.Notebook->QKTabSet(), window.TabSet);
  // Deleting a child takes it out of its parent's list, so the window does not delete it again.
  delete window.TabSet;
  EXPECT_EQ(window.Notebook->QKTabSet(), nullptr);
  EXPECT_TRUE(TrySetFocus(window.Edits[3]));
  EXPECT_EQ(window.Notebook->currentIndex(), 3);
}

TEST(NotebookTest, RealignPagesLaysOutTheNotebookAndEveryPage) {
  TPagedWindow window(true);
  window.Notebook->setCurrentIndex(1);
  window.Notebook->resize(300, 200);
  QWidget* hidden = window.Notebook->widget(3);
  hidden->resize(300, 200);
  auto* added = new QPushButton("Dodany", hidden);
  // The page is hidden, so Qt puts off running its layout; without RealignPages the button would
  // keep the size it was created with. It comes after the stretch and so lies below the edit.
  hidden->layout()->addWidget(added);
  window.Notebook->RealignPages();
  EXPECT_GT(added->width(), 250);
  EXPECT_EQ(added->width(), window.Edits[3]->width());
  EXPECT_GT(added->y(), window.Edits[3]->y());
  SaveShot(window.Window, "notebook");
}

}  // namespace
}  // namespace hqz
