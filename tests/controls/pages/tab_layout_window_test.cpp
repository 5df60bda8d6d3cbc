// A data window as the program's windows make one: a customisable tab set
// above a notebook, whose layout the user changes, which is stored when the
// window closes and applied again when it is made anew.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_set_layout.h"
#include "core/base/codepage.h"
#include "core/gui/window_helpers.h"
#include "core/settings/config_store.h"
#include "pages_test_support.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

constexpr const char* kWindowName = "TestDataWindow";

// The constructor builds the designed tabs and lays the stored layout over them; the destructor
// stores the layout again. The config stores must therefore be open before an object is made.
class TDataWindow : public QWidget {
 public:
  TDataWindow() {
    setObjectName(kWindowName);
    auto* layout = new QVBoxLayout(this);
    TabSet = new TQKTabSetExt(this);
    TabSet->SetTabPosition(TQKTabPosition::tpTop);
    TabSet->SetSelTabHeight(23);
    TabSet->setFixedHeight(26);
    TabSet->AllowCustomizing = true;
    // Names the tab the user adds. It gets identifier 4, after the designed 0 to 3, and the
    // notebook is given no page for it here.
    TabSet->OnInsertTab = [](TCustomQKTabSet0&, int32_t, bool&, std::string& caption) { caption = "Uwagi"; };
    TabSet->Tabs().LoadDesign(std::vector<std::string>{ToCp1250("Ogólne"), ToCp1250("Ściany"), "Okna", "Drzwi"});
    Notebook = new TQKNotebook(this);
    for (int i = 0; i < 4; ++i) {
      auto* page = new QWidget;
      auto* pageLayout = new QVBoxLayout(page);
      Edits.push_back(new QLineEdit(QString("Dane strony %1").arg(i), page));
      pageLayout->addWidget(Edits.back());
      pageLayout->addStretch();
      Notebook->addWidget(page);
    }
    // The two are linked both ways: choosing a tab turns the page, and focusing an edit on another
    // page selects its tab.
    TabSet->SetLinkedControl(Notebook);
    Notebook->SetQKTabSet(TabSet);
    layout->addWidget(TabSet);
    layout->addWidget(Notebook);
    resize(360, 150);
    TabSet->SetTabIndex(0);
    // The designed tabs must exist by now, since the layout puts them in their stored order. The
    // selected tab comes last, because its stored index may name a tab that the layout has just
    // brought back. With nothing stored, index 0 is selected.
    LoadTabSetLayout(*TabSet, kWindowName, 1);
    TabSet->SetTabIndex(ConfigReadInteger(kWindowName, "TabIndex", 1, 0));
  }
  ~TDataWindow() override {
    // Runs while the tab set still exists; the QWidget base deletes its children after this body.
    SaveTabSetLayout(*TabSet, kWindowName, 1);
    ConfigWriteInteger(TabSet->TabIndex(), kWindowName, "TabIndex", 1);
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int p = 0; p < TabSet->Tabs().Count(); ++p) captions.push_back(TabSet->Tabs().CaptionAt(p));
    return captions;
  }
  // Listed by position, so moved tabs show here: after the drag in the test below the list starts
  // with 2, 0, 1.
  std::vector<int> Identifiers() const {
    std::vector<int> ids;
    for (int p = 0; p < TabSet->Tabs().Count(); ++p) ids.push_back(TabSet->Tabs().IdentifierAt(p));
    return ids;
  }

  TQKTabSetExt* TabSet;
  TQKNotebook* Notebook;
  std::vector<QLineEdit*> Edits;
};

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  // Qt names no button as the cause of a move; a held one appears in the button state alone.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// The user drags the tab at one position onto the tab at another.
void DragTab(TCustomQKTabSetExt& tabSet, int from, int onto) {
  const auto middle = [&](int position) {
    const TRect r = tabSet.TabRect(position);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  // Both points are taken before the press, because the drag can change the order of the tabs
  // under them.
  const QPoint start = middle(from);
  const QPoint end = middle(onto);
  SendMouse(&tabSet, QEvent::MouseButtonPress, start, Qt::LeftButton);
  SendMouse(&tabSet, QEvent::MouseMove, start + QPoint(3, 0), Qt::LeftButton);
  SendMouse(&tabSet, QEvent::MouseMove, end, Qt::LeftButton);
  SendMouse(&tabSet, QEvent::MouseButtonRelease, end, Qt::NoButton);
}

// The stored section of item n of the window's tab layout.
std::string ItemSection(int n) {
  // Items count from 1, so the tab at position 0 is stored under TestDataWindow\Items\1.
  std::string section = kWindowName;
  section += "\\Items\\";
  section += std::to_string(n);
  return section;
}

void ShowWindow(TDataWindow& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.grab();  // lays the tabs out
}

TEST(TabLayoutWindowTest, TheUsersLayoutComesBackWithTheWindowAndFocusFollowsTheTabs) {
  test::TTempDir dir("tab_layout_window");
  OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  const std::vector<std::string> design = {ToCp1250("Ogólne"), ToCp1250("Ściany"), "Okna", "Drzwi"};
  const std::vector<std::string> arranged = {"Okna", ToCp1250("Ogólne"), ToCp1250("Ściany"), "Drzwi", "Uwagi"};
  {
    // The inner block destroys this window, and so stores its layout, before the stored values are
    // read.
    TDataWindow window;
    ShowWindow(window);
    EXPECT_EQ(window.Captions(), design);
    DragTab(*window.TabSet, 2, 0);
    EXPECT_EQ(window.TabSet->TabIndex(), 2);
    EXPECT_EQ(window.Notebook->currentIndex(), 2);
    // With -1 the new tab goes to the end and is selected.
    EXPECT_TRUE(window.TabSet->InsertTab(-1));
    EXPECT_EQ(window.Captions(), arranged);
    EXPECT_EQ(window.TabSet->SelectedPosition(), 4);
    // Moves off the added tab to Drzwi, which has a page and is the tab the second window must
    // come up with.
    window.TabSet->SetTabIndex(3);
    EXPECT_EQ(window.Notebook->currentIndex(), 3);
    window.grab();
    SaveShot(window, "tab_layout_window_arranged");
  }
  EXPECT_EQ(ConfigReadInteger(kWindowName, "Count", 1, 0), 5);
  // The first item is Okna, moved to the front but keeping its designed index 2.
  EXPECT_EQ(ConfigReadInteger(ItemSection(1), "OryginalIndex", 1, -1), 2);
  EXPECT_EQ(ConfigReadInteger(ItemSection(5), "OryginalIndex", 1, -1), 4);
  TDataWindow window;
  ShowWindow(window);
  EXPECT_EQ(window.Captions(), arranged);
  EXPECT_EQ(window.Identifiers(), (std::vector<int>{2, 0, 1, 3, 4}));
  EXPECT_EQ(window.TabSet->TabIndex(), 3);
  EXPECT_EQ(window.TabSet->SelectedPosition(), 3);
  EXPECT_EQ(window.Notebook->currentIndex(), 3);
  SaveShot(window, "tab_layout_window_restored");

  // This edit lies on the page of Okna, which has index 2 but now stands at position 0.
  EXPECT_TRUE(TrySetFocus(window.Edits[2]));
  EXPECT_EQ(window.TabSet->TabIndex(), 2);
  EXPECT_EQ(window.TabSet->SelectedPosition(), 0);
  EXPECT_EQ(window.Notebook->currentIndex(), 2);
  window.grab();
  SaveShot(window, "tab_layout_window_focused");
  CloseConfigStores();
}

}  // namespace
}  // namespace hqz
