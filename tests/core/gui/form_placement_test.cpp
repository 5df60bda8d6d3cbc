// Window placement on Qt windows: what is stored, what a window takes back,
// the desktop of the window's screen.
#include "core/gui/form_placement.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

constexpr int kStore = 2;
// Sections are named after the object name, so this must match the one that Form sets.
const std::string kSection = "ControlSize\\F_Test";

// Keeps the config stores in files under a temporary folder. TearDown runs before the members are
// destroyed, so the globals are reset while the folder still exists.
class FormPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system")); }
  void TearDown() override { ResetCoreGlobals(); }

  // A top left of (0, 0) stands for a window that was never moved. Even a move to (0, 0) would set
  // WA_Moved, the attribute by which the tests see whether a position was restored.
  static std::unique_ptr<QWidget> Form(QRect geometry) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("F_Test"));
    w->resize(geometry.size());
    if (geometry.topLeft() != QPoint()) w->move(geometry.topLeft());
    return w;
  }
  // The virtual size spans all screens that form one desktop, not just the window's own screen.
  static QSize Desktop(const QWidget& w) { return w.screen()->virtualSize(); }

  test::TTempDir dir_{"hqz_form_placement"};
};

TEST_F(FormPlacementTest, AFormTakesBackWhereItWas) {
  auto saved = Form({120, 80, 400, 300});
  SaveFormPlacement(*saved, kStore);
  // The default of -1 differs from the values expected, so a missing entry cannot pass for a
  // stored one.
  EXPECT_EQ(ConfigReadInteger(kSection, "Left", kStore, -1), 120);
  EXPECT_EQ(ConfigReadInteger(kSection, "Top", kStore, -1), 80);
  EXPECT_EQ(ConfigReadInteger(kSection, "Width", kStore, -1), 400);
  EXPECT_EQ(ConfigReadInteger(kSection, "Height", kStore, -1), 300);
  EXPECT_EQ(ConfigReadString(kSection, "Maximized", kStore, ""), "0");
  EXPECT_EQ(ConfigReadString(kSection, "Minimized", kStore, ""), "0");

  auto restored = Form({0, 0, 200, 100});
  // Without this the later check of WA_Moved would prove nothing.
  ASSERT_FALSE(restored->testAttribute(Qt::WA_Moved));
  LoadFormPlacement(*restored, kStore);
  EXPECT_EQ(restored->pos(), QPoint(120, 80));
  EXPECT_EQ(restored->size(), QSize(400, 300));
  EXPECT_TRUE(restored->testAttribute(Qt::WA_Moved));
  EXPECT_FALSE(restored->isMaximized());

  // Without the size only the position comes back.
  auto positioned = Form({0, 0, 200, 100});
  LoadFormPlacementSized(*positioned, false, kStore);
  EXPECT_EQ(positioned->geometry(), QRect(120, 80, 200, 100));
}

TEST_F(FormPlacementTest, NothingStoredLeavesTheWindowToTheWindowManager) {
  auto w = Form({0, 0, 200, 100});
  // Both loaders run against empty stores. Setting any position, even the current one, would take
  // the placing away from the window manager.
  LoadFormPlacement(*w, kStore);
  LoadFormPosition(*w, kStore);
  EXPECT_FALSE(w->testAttribute(Qt::WA_Moved));
  EXPECT_EQ(w->size(), QSize(200, 100));
  EXPECT_EQ(w->windowState(), Qt::WindowNoState);
}

TEST_F(FormPlacementTest, AFormIsKeptOnTheDesktopAndWithinItsLimits) {
  auto w = Form({0, 0, 200, 100});
  const QSize desktop = Desktop(*w);
  // The stored window lies beyond the right and bottom edges and is too high. It is first cut to
  // the desktop and then pulled in: on a desktop of 1000 x 800, the stored 1050, 800, 500, 900
  // come back as 500, 0, 500, 800.
  ConfigWriteInteger(desktop.width() + 50, kSection, "Left", kStore);
  ConfigWriteInteger(desktop.height(), kSection, "Top", kStore);
  ConfigWriteInteger(desktop.width() / 2, kSection, "Width", kStore);
  ConfigWriteInteger(desktop.height() + 100, kSection, "Height", kStore);
  LoadFormPlacement(*w, kStore);
  EXPECT_EQ(w->geometry(), QRect(desktop.width() - desktop.width() / 2, 0, desktop.width() / 2, desktop.height()));

  auto limited = Form({0, 0, 200, 100});
  // The same stored values meet the window's own limits, which win: the minimum raises the stored
  // width by 10, the maximum cuts the height to 150.
  limited->setMinimumWidth(desktop.width() / 2 + 10);
  limited->setMaximumHeight(150);
  LoadFormPlacement(*limited, kStore);
  EXPECT_EQ(limited->size(), QSize(desktop.width() / 2 + 10, 150));

  // Left of or above the desktop stays where it is.
  ConfigWriteInteger(-30, kSection, "Left", kStore);
  ConfigWriteInteger(-20, kSection, "Top", kStore);
  auto moved = Form({0, 0, 200, 100});
  // The store still holds a width and a height, but this call takes only the position.
  LoadFormPosition(*moved, kStore);
  EXPECT_EQ(moved->geometry(), QRect(-30, -20, 200, 100));
}

TEST_F(FormPlacementTest, AMaximisedFormComesBackMaximisedOverItsEarlierGeometry) {
  // The first save supplies the normal geometry. Saving the maximised window then changes the flag
  // but not the size, so Width stays 400 and does not become 200.
  SaveFormPlacement(*Form({120, 80, 400, 300}), kStore);
  auto maximised = Form({0, 0, 200, 100});
  maximised->setWindowState(Qt::WindowMaximized);
  SaveFormPlacement(*maximised, kStore);
  EXPECT_EQ(ConfigReadString(kSection, "Maximized", kStore, ""), "1");
  EXPECT_EQ(ConfigReadInteger(kSection, "Width", kStore, -1), 400);

  auto w = Form({0, 0, 200, 100});
  // The position is restored along with the state, so the window is not left at its default place.
  LoadFormPlacement(*w, kStore);
  EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(w->pos(), QPoint(120, 80));
  EXPECT_TRUE(w->testAttribute(Qt::WA_Moved));
}

TEST_F(FormPlacementTest, AControlIsPlacedInItsParentUnderTheNameGiven) {
  QWidget parent;
  parent.resize(300, 200);
  auto* control = new QWidget(&parent);
  control->setGeometry(10, 20, 30, 40);
  // The given name replaces the object name in the section. A child widget has no window state
  // worth keeping, so no Maximized entry is written.
  SaveFormPlacementNamed(*control, "Panel", kStore);
  EXPECT_EQ(ConfigReadInteger("ControlSize\\Panel", "Width", kStore, -1), 30);
  EXPECT_FALSE(ConfigStore(kStore)->ValueExists("ControlSize\\Panel", "Maximized"));
  control->setGeometry(0, 0, 5, 5);
  // A control is not kept on the desktop.
  ConfigWriteInteger(5000, "ControlSize\\Panel", "Left", kStore);
  LoadFormPlacementNamed(*control, "Panel", true, kStore);
  // Left is the 5000 written by hand, the rest comes from the save; a window would have been
  // pulled back onto the desktop.
  EXPECT_EQ(control->geometry(), QRect(5000, 20, 30, 40));
}

}  // namespace
}  // namespace hqz
