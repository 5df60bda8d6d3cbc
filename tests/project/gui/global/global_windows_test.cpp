// The window side of opening the global data: docked in the data
// container's panel (made once, then reused) or, without a panel, modal and
// freed when closed; the error item handed over is shown either way.
#include "project/gui/global/global_windows.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <memory>

#include "controls/gui/tabs/tab_set_ext.h"
#include "core/checks/error_item.h"
#include "core/gui/window_helpers.h"
#include "global_window_fixture.h"
#include "project/document/data_windows.h"
#include "project/gui/global/global_container.h"
#include "records/fields/field_float.h"

namespace hqz::test {
namespace {

// The hooks that open data windows are process-wide state, so they are reset on both sides of each
// test and what one test installs cannot reach the next.
class TGlobalWindowsTest : public TGlobalWindowTest {
 protected:
  void SetUp() override {
    TGlobalWindowTest::SetUp();
    // The reset comes before the start call, which fills the hook the tests use; the other way
    // round it would be wiped again.
    ResetDataWindowHooks();
    StartGlobalDataWindows();
  }
  void TearDown() override {
    ResetDataWindowHooks();
    TGlobalWindowTest::TearDown();
  }
  // The item points at its field through the field's global id, and the window picks the tab to
  // show from that.
  std::unique_ptr<TErrorItem> FieldItem(const TCustomQKField& field) {
    return TErrorItem::CreateFull(130, -1, 0, static_cast<int32_t>(field.GetGlobalId()), 1125);
  }
};

TEST_F(TGlobalWindowsTest, InThePanelTheWindowIsDockedOnceAndShowsEachItem) {
  ASSERT_TRUE(DataWindowHooks().ShowGlobalDataWindow);
  QWidget panel;
  panel.resize(760, 420);
  panel.show();
  // Taken before the first opening, so that each later comparison shows whether that opening left
  // the suspend count as it found it.
  const int32_t suspended = document->CheckSuspendCount;
  DataWindowHooks().ShowGlobalDataWindow(nullptr, &panel);
  TF_DatGlobalContainer* window = GlobalDataWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &panel);
  EXPECT_EQ(FormTag(&panel), 110);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(Child<QPushButton>(*window, "Btn_Ok")->isVisible()) << "docked";
  EXPECT_EQ(document->CheckSuspendCount, suspended) << "raised and lowered in pairs";

  // The first call passed no item; this one does, so it covers both the reuse of the window and
  // the jump to the field's tab.
  auto item = FieldItem(*global->PF_DefHS);
  DataWindowHooks().ShowGlobalDataWindow(item.get(), &panel);
  EXPECT_EQ(GlobalDataWindow(), window) << "the panel's window is used again";
  EXPECT_EQ(panel.findChildren<TF_DatGlobalContainer*>().size(), 1);
  EXPECT_EQ(window->QKTabSet()->TabIndex(), TF_DatGlobalContainer::kTabBasicData);
  EXPECT_EQ(document->CheckSuspendCount, suspended);
  Shoot(panel, "global_window_in_panel");
  delete window;
  EXPECT_EQ(GlobalDataWindow(), nullptr);
}

TEST_F(TGlobalWindowsTest, WithoutAPanelTheWindowIsModalAndGoesWhenClosed) {
  auto item = FieldItem(*global->PF_GroundWaterLevel);
  bool checked = false;
  // The zero timer needs a running event loop, so the body runs inside the modal call below, while
  // that call is still waiting. The local variables captured by reference are therefore still
  // alive.
  QTimer::singleShot(0, [&] {
    TF_DatGlobalContainer* window = GlobalDataWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsModalRunning());
    EXPECT_TRUE(Child<QPushButton>(*window, "Btn_Ok")->isVisible()) << "a window of its own";
    EXPECT_EQ(window->QKTabSet()->TabIndex(), TF_DatGlobalContainer::kTabBasicData);
    // Asked again while it is open: the same window takes the new item.
    auto again = TErrorItem::CreateFull(136, -1, 0, 0, 1125);
    DataWindowHooks().ShowGlobalDataWindow(again.get(), nullptr);
    EXPECT_EQ(GlobalDataWindow(), window);
    EXPECT_EQ(window->QKTabSet()->TabIndex(), TF_DatGlobalContainer::kTabCertificate);
    Shoot(*window, "global_window_modal");
    checked = true;
    // This ends the modal loop; without it the call below would not return.
    window->CloseModal(kModalOk);
  });
  DataWindowHooks().ShowGlobalDataWindow(item.get(), nullptr);
  // The checks above sit in a callback, so the flag proves that they ran to the end.
  EXPECT_TRUE(checked);
  EXPECT_EQ(GlobalDataWindow(), nullptr) << "freed when closed";
}

}  // namespace
}  // namespace hqz::test
