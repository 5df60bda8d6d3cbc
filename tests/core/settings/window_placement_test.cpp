#include "core/settings/window_placement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "support/test_dir.h"

namespace hqz {

void PrintTo(const TWindowPlacement& p, std::ostream* os) {
  *os << "{" << p.Left << ", " << p.Top << ", " << p.Width << ", " << p.Height << (p.Maximized ? ", max" : "")
      << (p.Minimized ? ", min" : "") << "}";
}

namespace {

namespace fs = std::filesystem;

constexpr int kStore = 1;

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string pattern = test::MakeTempDir("hqz_placement");
    root_ = pattern;
    OpenConfigStores("Family", "Program", root_ / "user", root_ / "system");
  }
  void TearDown() override {
    ResetCoreGlobals();
    fs::remove_all(root_);
  }

  static TPlacedWindow Form(TWindowPlacement p) {
    TPlacedWindow w;
    w.Name = "TF_Main";
    w.Placement = p;
    w.DesktopWidth = 1920;
    w.DesktopHeight = 1080;
    return w;
  }

  fs::path root_;
};

TEST_F(WindowPlacementTest, NormalFormRoundTrip) {
  SaveFormPlacement(Form({100, 50, 800, 600, false, false}), kStore);
  const std::string section = "ControlSize\\TF_Main";
  EXPECT_EQ(PlacementSection("TF_Main"), section);
  TConfigStore* store = ConfigStore(kStore);
  EXPECT_EQ(*store->ReadValue(section, "Maximized"), TConfigValue(std::string("0")));
  EXPECT_EQ(*store->ReadValue(section, "Minimized"), TConfigValue(std::string("0")));
  EXPECT_EQ(*store->ReadValue(section, "Left"), TConfigValue(int32_t{100}));
  EXPECT_EQ(*store->ReadValue(section, "Top"), TConfigValue(int32_t{50}));
  EXPECT_EQ(*store->ReadValue(section, "Width"), TConfigValue(int32_t{800}));
  EXPECT_EQ(*store->ReadValue(section, "Height"), TConfigValue(int32_t{600}));

  TPlacedWindow w = Form({0, 0, 300, 200, true, false});
  LoadFormPlacement(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{100, 50, 800, 600, false, false}));
  EXPECT_TRUE(w.UseDesignedPosition);
}

TEST_F(WindowPlacementTest, MaximisedFormKeepsItsEarlierGeometry) {
  SaveFormPlacement(Form({100, 50, 800, 600, false, false}), kStore);
  SaveFormPlacement(Form({-8, -8, 1936, 1096, true, false}), kStore);
  EXPECT_EQ(ConfigReadInteger("ControlSize\\TF_Main", "Width", kStore, 0), 800);

  TPlacedWindow w = Form({10, 20, 300, 200, false, false});
  LoadFormPlacement(w, kStore);
  // Maximised, placed at the stored position, the size left for the state to set.
  EXPECT_EQ(w.Placement, (TWindowPlacement{100, 50, 300, 200, true, false}));
  EXPECT_TRUE(w.UseDesignedPosition);

  // Back to normal later: the earlier geometry returns.
  SaveFormPlacement(Form({100, 50, 800, 600, false, true}), kStore);
  w = Form({10, 20, 300, 200, true, false});
  LoadFormPlacement(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{100, 50, 300, 200, false, true}));
}

TEST_F(WindowPlacementTest, NothingStoredLeavesTheWindowAsItIs) {
  const TWindowPlacement current{10, 20, 300, 200, false, false};
  TPlacedWindow w = Form(current);
  w.UseDesignedPosition = true;
  LoadFormPlacement(w, kStore);
  EXPECT_EQ(w.Placement, current);
  EXPECT_FALSE(w.UseDesignedPosition);
  LoadFormPosition(w, kStore);
  EXPECT_EQ(w.Placement, current);
  EXPECT_FALSE(w.UseDesignedPosition);
  // A window the system shows maximised stays so.
  w = Form({10, 20, 300, 200, true, false});
  LoadFormPlacement(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{10, 20, 300, 200, true, false}));
  // Store 3 is no store.
  SaveFormPlacement(Form({1, 2, 3, 4, false, false}), 3);
  LoadFormPlacement(w, 3);
  EXPECT_EQ(w.Placement, (TWindowPlacement{10, 20, 300, 200, true, false}));
}

TEST_F(WindowPlacementTest, FormIsKeptWithinItsConstraintsAndTheDesktop) {
  struct Case {
    TWindowPlacement stored;
    int minWidth, maxWidth, minHeight, maxHeight;
    int desktopWidth, desktopHeight;
    TWindowPlacement restored;
  };
  const Case cases[] = {
      // The Left beyond a 1920-pixel desktop comes back by the window's width.
      {{5000, 100, 800, 600}, 0, 0, 0, 0, 1920, 1080, {1120, 100, 800, 600}},
      {{100, 3000, 800, 600}, 0, 0, 0, 0, 1920, 1080, {100, 480, 800, 600}},
      {{1920, 1080, 800, 600}, 0, 0, 0, 0, 1920, 1080, {1120, 480, 800, 600}},
      {{1919, 1079, 800, 600}, 0, 0, 0, 0, 1920, 1080, {1919, 1079, 800, 600}},
      // Larger than the desktop: the desktop's size.
      {{5000, 5000, 2500, 1500}, 0, 0, 0, 0, 1920, 1080, {0, 0, 1920, 1080}},
      // Left of or above the desktop: not corrected.
      {{-100, -50, 800, 600}, 0, 0, 0, 0, 1920, 1080, {-100, -50, 800, 600}},
      // Constraints; 0 is none.
      {{10, 10, 300, 150}, 400, 0, 200, 0, 1920, 1080, {10, 10, 400, 200}},
      {{10, 10, 900, 700}, 0, 500, 0, 400, 1920, 1080, {10, 10, 500, 400}},
      {{10, 10, 900, 700}, 100, 1000, 100, 1000, 1920, 1080, {10, 10, 900, 700}},
      // The constraint first, the desktop then.
      {{10, 10, 300, 300}, 2500, 0, 0, 0, 1920, 1080, {10, 10, 1920, 300}},
      // The desktop size unknown: only the constraints.
      {{5000, 5000, 3000, 300}, 0, 0, 400, 0, 0, 0, {5000, 5000, 3000, 400}},
  };
  for (const Case& c : cases) {
    TPlacedWindow saved = Form(c.stored);
    SaveFormPlacement(saved, kStore);
    TPlacedWindow w = Form({1, 2, 3, 4, false, false});
    w.MinWidth = c.minWidth;
    w.MaxWidth = c.maxWidth;
    w.MinHeight = c.minHeight;
    w.MaxHeight = c.maxHeight;
    w.DesktopWidth = c.desktopWidth;
    w.DesktopHeight = c.desktopHeight;
    LoadFormPlacement(w, kStore);
    EXPECT_EQ(w.Placement, c.restored) << testing::PrintToString(c.stored);
  }
}

TEST_F(WindowPlacementTest, WithoutSizeTheCurrentSizeStays) {
  SaveFormPlacement(Form({5000, 100, 800, 600, false, false}), kStore);
  TPlacedWindow w = Form({0, 0, 300, 200, false, false});
  LoadFormPlacementSized(w, false, kStore);
  // Clamped with the current width.
  EXPECT_EQ(w.Placement, (TWindowPlacement{1620, 100, 300, 200, false, false}));
  w = Form({0, 0, 300, 200, false, false});
  LoadFormPlacementSized(w, true, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{1120, 100, 800, 600, false, false}));
}

TEST_F(WindowPlacementTest, ControlsHaveNoStateAndAreNotClamped) {
  TPlacedWindow control = Form({5000, 3000, 2500, 50, false, false});
  control.Name = "Panel";
  control.IsForm = false;
  SaveFormPlacement(control, kStore);
  EXPECT_FALSE(ConfigStore(kStore)->ValueExists("ControlSize\\Panel", "Maximized"));
  EXPECT_FALSE(ConfigStore(kStore)->ValueExists("ControlSize\\Panel", "Minimized"));
  EXPECT_EQ(ConfigReadInteger("ControlSize\\Panel", "Height", kStore, 0), 50);

  TPlacedWindow w = control;
  w.Placement = {0, 0, 10, 10, false, false};
  w.MinHeight = 100;
  LoadFormPlacement(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{5000, 3000, 2500, 50, false, false}));
  EXPECT_FALSE(w.UseDesignedPosition);
}

TEST_F(WindowPlacementTest, PositionOnly) {
  SaveFormPosition(Form({5000, 70, 800, 600, false, false}), kStore);
  EXPECT_FALSE(ConfigStore(kStore)->ValueExists("ControlSize\\TF_Main", "Width"));
  EXPECT_FALSE(ConfigStore(kStore)->ValueExists("ControlSize\\TF_Main", "Maximized"));

  TPlacedWindow w = Form({0, 0, 300, 200, false, false});
  LoadFormPosition(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{1620, 70, 300, 200, false, false}));
  EXPECT_TRUE(w.UseDesignedPosition);
  // Already where the store says: no change of the start position.
  w = Form({1620, 70, 300, 200, false, false});
  LoadFormPosition(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{1620, 70, 300, 200, false, false}));
  EXPECT_FALSE(w.UseDesignedPosition);
  // A window wider than the desktop still gets a left edge on it.
  w = Form({0, 0, 2500, 200, false, false});
  LoadFormPosition(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{0, 70, 2500, 200, false, false}));
}

TEST_F(WindowPlacementTest, NamedPlacement) {
  const TPlacedWindow saved = Form({100, 50, 800, 600, false, false});
  SaveFormPlacementNamed(saved, "TF_Main_Project", kStore);
  SaveFormPositionNamed(Form({7, 8, 1, 1, false, false}), "Dialog", 2);
  EXPECT_FALSE(ConfigStore(kStore)->ValueExists("ControlSize\\TF_Main", "Left"));

  TPlacedWindow w = Form({0, 0, 300, 200, false, false});
  LoadFormPlacementNamed(w, "TF_Main_Project", true, kStore);
  EXPECT_EQ(w.Placement, saved.Placement);
  w = Form({0, 0, 300, 200, false, false});
  LoadFormPlacementNamed(w, "", true, kStore);  // the window's own name: nothing there
  EXPECT_EQ(w.Placement, (TWindowPlacement{0, 0, 300, 200, false, false}));
  LoadFormPositionNamed(w, "Dialog", 2);
  EXPECT_EQ(w.Placement, (TWindowPlacement{7, 8, 300, 200, false, false}));
}

TEST_F(WindowPlacementTest, UnwritableStoreIsIgnored) {
  fs::create_directories(root_ / "user");
  std::ofstream(root_ / "user" / "Zelmor") << "not a folder";
  EXPECT_NO_THROW(SaveFormPlacement(Form({100, 50, 800, 600, false, false}), kStore));
  EXPECT_NO_THROW(SaveFormPosition(Form({100, 50, 800, 600, false, false}), kStore));
  TPlacedWindow w = Form({1, 2, 300, 200, false, false});
  LoadFormPlacement(w, kStore);
  EXPECT_EQ(w.Placement, (TWindowPlacement{1, 2, 300, 200, false, false}));
  EXPECT_FALSE(w.UseDesignedPosition);
}

}  // namespace
}  // namespace hqz
