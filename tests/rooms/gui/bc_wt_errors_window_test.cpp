// The list of a room's WT2008 failures: its caption, one row per failure,
// the requirements window behind its button, and the room check that opens
// it once the rooms' windows are started.
#include "rooms/gui/bc_wt_errors_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "catalogs/physics/building/wt_requirements.h"
#include "rooms/gui/room_windows_test_support.h"

namespace hqz::test {
namespace {

// Builds the failures window on rooms of the fixture and on failure records made in the test, then
// looks at its caption, rows, button and table place. The button reaches the requirements window
// through DM_CatBC()->Windows, where this counter stands in and notes each call. The last test
// opens no list: it stops and starts the rooms' windows and watches the hooks empty and fill
// again.
class TCountingBCWindows : public IBCModuleWindows {
 public:
  void ShowBCWTRequirements() override { ++Shown; }
  int Shown = 0;
};

class BCWTErrorsWindow : public TRoomWindowsTest {};

TEST_F(BCWTErrorsWindow, ListsTheFailuresAndOpensTheRequirements) {
  TDatRoom& room = AddRoom("1.02", 20, 10, 2.5);
  // The window gets pointers to these records, so they are declared before it and outlive it.
  TDatBCWTError first, second;
  TF_DatRoomBCWTErrors window(nullptr, room, {&first, &second});
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Przypadki niespełnienia wymagań WT2008 w pomieszczeniu 1.02"));
  EXPECT_TRUE(window.StorePlacement);
  EXPECT_EQ(window.BT_WT->text(), QString::fromUtf8("Wymagania WT2008"));
  auto* table = qobject_cast<QTableWidget*>(window.Tab1);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 2);
  TCountingBCWindows windows;
  DM_CatBC()->Windows = &windows;
  window.BT_WT->click();
  EXPECT_EQ(windows.Shown, 1);
  // The counter is local to the test, so the shared pointer is cleared before it goes out of
  // scope.
  DM_CatBC()->Windows = nullptr;
  Shoot(window, "room_bc_wt_errors");
}

TEST_F(BCWTErrorsWindow, ALaterTableTakesThePlaceOfTab1) {
  TDatRoom& room = AddRoom("1.03", 20, 10, 2.5);
  std::vector<TDatBCWTError*> given;
  // The place must be filled before the window is built, since the window asks for its table while
  // it is constructed.
  RoomWindowPlaces().MakeBCWTErrorsTable = [&given](QWidget* parent, TDatRoom&,
                                                    const std::vector<TDatBCWTError*>& failures) {
    given = failures;
    return new QWidget(parent);
  };
  TDatBCWTError failure;
  TF_DatRoomBCWTErrors window(nullptr, room, {&failure});
  EXPECT_EQ(qobject_cast<QTableWidget*>(window.Tab1), nullptr);
  // The maker gives its widget no name, so the window has named it.
  EXPECT_EQ(window.Tab1->objectName(), "Tab1");
  EXPECT_EQ(given, std::vector<TDatBCWTError*>{&failure});
}

TEST_F(BCWTErrorsWindow, TheRoomCheckShowsItWhileTheWindowsAreStarted) {
  EXPECT_TRUE(static_cast<bool>(RoomCheckHooks().ShowWTErrors));
  StopRoomWindows();
  EXPECT_FALSE(static_cast<bool>(RoomCheckHooks().ShowWTErrors));
  EXPECT_FALSE(static_cast<bool>(DataWindowHooks().ShowRoomsWindow));
  // Starting again fills the hooks and leaves the windows started, as the test found them.
  StartRoomWindows();
  EXPECT_TRUE(static_cast<bool>(DataWindowHooks().ShowRoomsWindow));
}

}  // namespace
}  // namespace hqz::test
