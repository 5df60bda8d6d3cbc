// The item error list window: what it shows, that it stays on top of the
// program, the toggle button that opened it (set up again when the window
// goes; its going empties the item list), its close button and the
// placement it comes back to.
#include "shell/gui/item_err_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <vector>

#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/err_test.h"
#include "shell/errors_module.h"
#include "shell/gui/err_list.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Runs the window through the global errors module, with two items in its list and a pressed
// toggle button as the opener.
class ItemErrListTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
    // The module has to exist before anything below reaches it through DM_Errors().
    CreateErrorsModule();
    InstallItemErrListWindow();
    TErrData& items = DM_Errors()->ItemErrData();
    items.AddItem(TextItem("Dane ogólne, pole 'Strefa klimatyczna': brak wartości"_cp));
    items.AddItem(TextItem("Dane ogólne, pole 'Temperatura zewnętrzna': brak wartości"_cp));
    items.NotifyChanged();
    // Qt ignores setChecked on a button that is not checkable, so this line must come first.
    button.setCheckable(true);
    button.setChecked(true);
    button.show();
  }
  void TearDown() override {
    // The window goes while the module, the stores and the button are still there, since closing
    // it writes its placement and sets the button up.
    if (DM_Errors()) DM_Errors()->CloseItemErrList();
    InstallItemErrListWindows(nullptr);
    FreeErrorsModule();
    CloseConfigStores();
    TErrTest::TearDown();
  }

  TF_ItemErrList* Open(QAbstractButton* opener) {
    DM_Errors()->ShowItemErrList(nullptr, opener);
    QApplication::processEvents();
    // Gives null when no window is open or when it is of another type, so callers check the result
    // before using it.
    return dynamic_cast<TF_ItemErrList*>(DM_Errors()->ItemErrListWindow());
  }

  TTempDir dir{"item_err_list"};
  // As a member it outlives the window, which TearDown closes. A button that went first would
  // empty the item list.
  QToolButton button;
};

TEST_F(ItemErrListTest, ShowsTheItemListInAToolWindowOnTop) {
  TF_ItemErrList* window = Open(&button);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "F_ItemErrList");
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Diagnostyka bieżących danych"));
  // The mask leaves only the window type, so the stay-on-top hint is checked by itself on the next
  // line.
  EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  // The store is new and holds no placement, so this is the size the window has by itself.
  EXPECT_EQ(window->size(), QSize(437, 157));
  EXPECT_EQ(window->minimumSize(), QSize(145, 140));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->ErrList()->ErrListData(), &DM_Errors()->ItemErrListData());
  EXPECT_EQ(window->ErrList()->ErrListData()->RowCount(), 2);
  EXPECT_EQ(window->CloseButton()->text(), "Zamknij");
  EXPECT_EQ(window->HelpButton()->text(), "Pomo&c");
  EXPECT_EQ(window->Button(), &button);
  // Asked again, the same window comes forward.
  EXPECT_EQ(Open(&button), window);

  const QImage shot = window->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/item_err_list.png"));
  EXPECT_EQ(shot.size(), QSize(437, 157));
}

TEST_F(ItemErrListTest, TheWaysTheWindowGoes) {
  struct TCase {
    const char* name;
    // A plain function pointer is enough, because none of the lambdas below captures anything.
    void (*close)(TF_ItemErrList& window);
  };
  const TCase cases[] = {
      {"its close button", [](TF_ItemErrList& window) { window.CloseButton()->click(); }},
      {"the module's close", [](TF_ItemErrList&) { DM_Errors()->CloseItemErrList(); }},
      {"the window's own close", [](TF_ItemErrList& window) { window.close(); }},
  };
  for (const TCase& c : cases) {
    // The round before left the button up, so it is pressed again. Without this the check after
    // closing would pass in later rounds whatever the window did.
    button.setChecked(true);
    QPointer<TF_ItemErrList> window = Open(&button);
    ASSERT_TRUE(window) << c.name;
    c.close(*window);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << c.name << ": freed";
    EXPECT_EQ(DM_Errors()->ItemErrListWindow(), nullptr) << c.name;
    EXPECT_FALSE(button.isChecked()) << c.name << ": the button is set up again";
    // Closing the window keeps both items. Only the loss of the opening button empties the list,
    // as the next test shows.
    EXPECT_EQ(DM_Errors()->ItemErrData().Count(), 2) << c.name << ": the list stays";
  }
}

TEST_F(ItemErrListTest, TheOpeningButtonGoneEmptiesTheListAndTheWindowStays) {
  // The container owns the button, so resetting it deletes the button while the window is still
  // open.
  auto container = std::make_unique<QWidget>();
  auto* own = new QToolButton(container.get());
  own->setCheckable(true);
  own->setChecked(true);
  QPointer<TF_ItemErrList> window = Open(own);
  ASSERT_TRUE(window);
  container.reset();
  QApplication::processEvents();
  ASSERT_TRUE(window);
  // The window has to let go of the deleted button, because its own closing below would otherwise
  // reach for it.
  EXPECT_EQ(window->Button(), nullptr);
  EXPECT_EQ(DM_Errors()->ItemErrData().Count(), 0);
  EXPECT_EQ(window->ErrList()->ErrListData()->RowCount(), 0);
  window->CloseButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(window.isNull());
}

TEST_F(ItemErrListTest, AButtonThatIsNoToggleIsLeftAsItIs) {
  // A push button is not checkable by default, so there is no pressed state to set back when the
  // window closes.
  QPushButton plain;
  QPointer<TF_ItemErrList> window = Open(&plain);
  ASSERT_TRUE(window);
  window->close();
  QApplication::processEvents();
  EXPECT_TRUE(window.isNull());
  // Without any button it opens and goes alike.
  window = Open(nullptr);
  // This second window is left open on purpose of the fixture's cleanup, which closes it through
  // the module.
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Button(), nullptr);
}

TEST_F(ItemErrListTest, ItsHelpAndThePlacementItComesBackTo) {
  std::vector<int32_t> help;
  ShellGlobals().ShowHelpContext = [&](int32_t context) { help.push_back(context); };
  QPointer<TF_ItemErrList> window = Open(&button);
  ASSERT_TRUE(window);
  window->HelpButton()->click();
  EXPECT_EQ(help, std::vector<int32_t>{62685});
  // Both values lie above the minimum of 145 by 140, so the window takes them unchanged.
  window->resize(300, 200);
  window->CloseButton()->click();
  QApplication::processEvents();
  // The size is written when the window closes. The default of -1 would show that nothing was
  // stored.
  EXPECT_EQ(ConfigReadInteger("ControlSize\\F_ItemErrList", "Width", 1, -1), 300);
  EXPECT_EQ(ConfigReadInteger("ControlSize\\F_ItemErrList", "Height", 1, -1), 200);
  // The first window was freed on closing, so the size of 300 by 200 comes from the store and not
  // from a window kept in memory.
  window = Open(&button);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(300, 200));
}

}  // namespace
}  // namespace hqz::test
