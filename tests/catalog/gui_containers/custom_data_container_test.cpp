// The tabbed data container: hosting windows with and without a notebook,
// the tab change rule, the pending object and the minimum size it takes
// over from its windows.
#include "catalog/gui/containers/custom_data_container.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/objects/streamable.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Records what the container calls.
class TTestContainer : public TF_CustomDataContainer {
 public:
  // Both lists keep bare pointers in call order; they own nothing and serve for comparison.
  std::vector<TdxBar_Form*> Shown;
  std::vector<TStreamableObject*> Pending;

 protected:
  void TabWindowShown(TdxBar_Form& window) override { Shown.push_back(&window); }
  void ShowPendingObject(TStreamableObject* object) override { Pending.push_back(object); }
};

// The window starts without a parent. Since a container hosts but does not own it, adding it to
// one does not hand over the duty to delete it.
TdxBar_Form* NewWindow(const char* name, QSize minimum = QSize(0, 0)) {
  auto* window = new TdxBar_Form;
  window->setObjectName(name);
  window->setMinimumSize(minimum);
  auto* label = new QLabel(QString::fromLatin1(name), window);
  label->move(10, 10);
  return window;
}

class CustomDataContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  }
  void TearDown() override { CloseConfigStores(); }
  test::TTempDir dir_{"custom_data_container"};
};

TEST_F(CustomDataContainerTest, TheDesignedControls) {
  TTestContainer container;
  EXPECT_EQ(container.QKTabSet()->objectName(), "QKTabSet");
  EXPECT_EQ(container.QKTabSet()->TabPosition(), TQKTabPosition::tpBottom);
  EXPECT_EQ(container.QKTabSet()->Tabs().Count(), 1);
  EXPECT_EQ(container.QKTabSet()->GetTabCaption(0), LoadStr(1763));
  EXPECT_EQ(container.Btn_Ok()->text(), "Ok");
  EXPECT_EQ(container.Btn_Cancel()->text(), "Anuluj");
  EXPECT_EQ(container.Btn_Help()->text(), "Pomo&c");
  EXPECT_EQ(container.WindowCount(), 0);
  EXPECT_EQ(container.ActiveWindow(), nullptr);
}

TEST_F(CustomDataContainerTest, TabsSwitchOnlyToHostedWindowsAndNotWhileLoading) {
  TTestContainer container;
  container.QKTabSet()->SetTabs({"Pierwsza", "Druga", "Trzecia"});
  TdxBar_Form* first = NewWindow("F_First");
  TdxBar_Form* second = NewWindow("F_Second");
  // Index -1 appends and 0 inserts at the front, so adding the second window first and the first
  // one at 0 pushes "second" to index 1. An index past the end gives null.
  container.AddWindow(second, -1);
  container.AddWindow(first, 0);
  ASSERT_EQ(container.WindowCount(), 2);
  EXPECT_EQ(container.WindowAt(0), first);
  EXPECT_EQ(container.WindowAt(1), second);
  EXPECT_EQ(container.WindowAt(2), nullptr);
  container.resize(400, 300);
  container.show();
  EXPECT_EQ(container.QKTabSet()->TabIndex(), 0);
  EXPECT_EQ(container.ActiveWindow(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  // Hosting turns a top-level form into a child widget; isWindow() would stay true if it had only
  // been moved over the container.
  EXPECT_FALSE(first->isWindow()) << "borderless inside the container";

  struct Case {
    const char* name;
    bool loading;
    int32_t tab;
    int32_t expected;
  };
  // Each row starts from the tab the row before left. There are three tabs but two windows, so
  // from 0 the move to 2 is refused and 0 stays; 1 is accepted; with Loading set the move to 0 is
  // refused and 1 stays; without it 0 is accepted.
  const Case cases[] = {
      {"beyond the hosted windows", false, 2, 0},
      {"to the second window", false, 1, 1},
      {"while loading", true, 0, 1},
      {"back to the first", false, 0, 0},
  };
  for (const Case& c : cases) {
    container.Loading = c.loading;
    container.QKTabSet()->SetTabIndex(c.tab);
    EXPECT_EQ(container.QKTabSet()->TabIndex(), c.expected) << c.name;
    EXPECT_EQ(container.ActiveWindow(), container.WindowAt(c.expected)) << c.name;
    EXPECT_TRUE(container.ActiveWindow()->isVisible()) << c.name;
  }
  // Showing selects tab 0 first.
  EXPECT_EQ(container.Shown, (std::vector<TdxBar_Form*>{first, second, first}));
  EXPECT_FALSE(second->isVisible());
  // The tab set lies at the bottom: the window fills the area above it.
  EXPECT_EQ(first->geometry(), QRect(0, 0, container.width(), container.QKTabSet()->y()));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(container.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/custom_data_container.png"));
}

TEST_F(CustomDataContainerTest, TheWindowsAreHostedNotOwned) {
  // The QPointer turns null if the window is destroyed, which is how the test can tell whether the
  // container's destructor took it along.
  QPointer<TdxBar_Form> window = NewWindow("F_Kept");
  {
    TTestContainer container;
    container.AddWindow(window, -1);
  }
  ASSERT_FALSE(window.isNull());
  // The container must unparent the window before its own child widgets are destroyed, as Qt
  // deletes children with their parent. The test then deletes the window itself.
  EXPECT_EQ(window->parentWidget(), nullptr);
  delete window;
}

TEST_F(CustomDataContainerTest, WithANotebookEachWindowSitsOnThePageOfItsIndex) {
  TTestContainer container;
  auto* notebook = new TQKNotebook(&container);
  // The notebook is set before any window is added, and pages appear as windows arrive: two
  // windows give two pages, and page, tab and window share one index.
  container.SetNotebook(notebook);
  container.QKTabSet()->SetTabs({"A", "B"});
  TdxBar_Form* a = NewWindow("F_A");
  TdxBar_Form* b = NewWindow("F_B");
  container.AddWindow(a, -1);
  container.AddWindow(b, -1);
  ASSERT_EQ(notebook->count(), 2);
  EXPECT_EQ(a->parentWidget(), notebook->widget(0));
  EXPECT_EQ(b->parentWidget(), notebook->widget(1));
  container.show();
  container.QKTabSet()->SetTabIndex(1);
  EXPECT_EQ(notebook->currentIndex(), 1);
  // Showing the container reports window a for tab 0, and the tab change then reports b, just as
  // without a notebook.
  EXPECT_EQ(container.Shown, (std::vector<TdxBar_Form*>{a, b}));
}

TEST_F(CustomDataContainerTest, APendingObjectIsShownWhenTheContainerIs) {
  TTestContainer container;
  // These serve as two distinct non-null addresses. The recording override stores them and the
  // checks compare them; neither looks into the object.
  auto* first = reinterpret_cast<TStreamableObject*>(&container);
  auto* second = reinterpret_cast<TStreamableObject*>(&dir_);
  container.SetPendingObject(first);
  // A hidden container holds the object back until show(), then passes it on once and clears it,
  // so showing again has nothing to repeat. When already visible it passes the object on at once.
  EXPECT_TRUE(container.Pending.empty()) << "hidden: kept";
  container.show();
  EXPECT_EQ(container.Pending, (std::vector<TStreamableObject*>{first}));
  EXPECT_EQ(container.PendingObject(), nullptr) << "forgotten once shown";
  container.SetPendingObject(second);
  EXPECT_EQ(container.Pending, (std::vector<TStreamableObject*>{first, second})) << "visible: at once";
}

TEST_F(CustomDataContainerTest, TheContainerTakesOverItsWindowsMinimumSizes) {
  TTestContainer container;
  // The container's own minimum is the floor. The small window asks for 100 by 50 and changes
  // nothing; the wide one raises the width from 250 to 300; the tall one raises the height to 200
  // plus the tab set, which takes its share of the container's height.
  container.setMinimumSize(250, 100);
  TdxBar_Form* small = NewWindow("F_Small", {100, 50});
  TdxBar_Form* wide = NewWindow("F_Wide", {300, 0});
  TdxBar_Form* tall = NewWindow("F_Tall", {0, 200});
  container.AddWindow(small, -1);
  EXPECT_EQ(container.minimumSize(), QSize(250, 100)) << "never lowered";
  container.AddWindow(wide, -1);
  container.AddWindow(tall, -1);
  const int tabs = container.QKTabSet()->height();
  EXPECT_EQ(container.minimumSize(), QSize(300, 200 + tabs));
  // The windows give up their own minimums once the container has taken them over, so the limit is
  // kept in one place.
  for (TdxBar_Form* window : {small, wide, tall}) EXPECT_EQ(window->minimumSize(), QSize(0, 0));
}

}  // namespace
}  // namespace hqz
