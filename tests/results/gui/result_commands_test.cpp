// The result table commands of the program's main window offscreen over the
// calculated sample house: each opens its table in a window of its tag with
// the table's caption and help, a second run brings that window to the
// front, clearing the results leaves every window open painting the
// no-results text, and loading them again shows the same tables. The room
// results beside a tree of floor, zone and group follow each other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <memory>

#include "app/startup.h"
#include "calculated_sample.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "controls/trees/tree_list_node.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "result_window_shots.h"
#include "results/buildparts/res_build_part.h"
#include "results/gui/mdi_container.h"
#include "results/gui/res_tree_table_window.h"
#include "results/modules/result_commands.h"
#include "results/rooms/sample_build_parts.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_rad_module.h"
#include "rooms/modules/dat_room_module.h"
#include "shell/gui/actions.h"
#include "shell/gui/main_window.h"

namespace hqz::test {
namespace {

struct TCommandCase {
  const char* Command;
  int32_t Tag;
  const char* Caption;  // UTF-8
  int32_t Help;
  const char* Name;
  TCustomTabData* (*Table)();
  bool Tree;
};

const TCommandCase kCommands[] = {
    {"act_ResRoomsSet", kTagRoomsSummary, "Wyniki - Zestawienie pomieszczeń", 50004, "F_DM_ResRoom_TD_ResSet",
     []() -> TCustomTabData* { return &DM_ResRoom()->TD_ResSet(); }, false},
    {"act_ResRooms", kTagRoomResults, "Wyniki - Pomieszczenia", 50005, "F_DM_ResRoom_TD_Res",
     []() -> TCustomTabData* { return &DM_ResRoom()->TD_Res(); }, true},
    {"act_ResForCo", kTagDataForInstallation, "Wyniki - Dane dla programu C.O.", 50007, "F_DM_ResRoom_TD_ResForCO",
     []() -> TCustomTabData* { return &DM_ResRoom()->TD_ResForCO(); }, false},
    {"act_ResBCSet", kTagBCSummary, "Wyniki - Zestawienie przegród", 50002, "F_DM_ResBC_TD_ResSet",
     []() -> TCustomTabData* { return &DM_ResBC()->TD_ResSet(); }, false},
    {"act_ResBC", kTagBCDetails, "Wyniki - Przegrody", 50003, "F_DM_ResBC_TD_Res",
     []() -> TCustomTabData* { return &DM_ResBC()->TD_Res(); }, false},
    {"act_ResRadiators", kTagRadiators, "Wyniki - Grzejniki", 50006, "F_DM_ResRad_TD_ResHQZ",
     []() -> TCustomTabData* { return &DM_ResRad()->TD_ResHQZ(); }, false},
    {"act_ResMatRadTab", kTagRadiatorMaterialsSummary, "Materiały - Grzejniki - tabela zbiorcza", 50010,
     "F_DM_ResRad_TD_ResMatSubItems", []() -> TCustomTabData* { return &DM_ResRad()->TD_ResMatSubItems(); }, false},
    {"act_ResMatRad", kTagRadiatorMaterials, "Materiały - Grzejniki", 50009, "F_DM_ResRad_TD_ResMatItems",
     []() -> TCustomTabData* { return &DM_ResRad()->TD_ResMatItems(); }, false},
};

std::string ShotName(const TCommandCase& c, const char* state) {
  return std::string("res_command_") + QString::fromLatin1(c.Command).mid(4).toLower().toStdString() + state + ".png";
}

class ResultCommands : public TCalculatedSampleTest {
 protected:
  ResultCommands() : TCalculatedSampleTest("hqz_result_commands") {}
  // The main window starts with a new project: it comes before the sample,
  // and its first paint handles no command line.
  void BeforeOpening() override {
    window_ = CreateMainWindow();
    main_ = qobject_cast<TF_Main*>(window_.get());
    ASSERT_NE(main_, nullptr);
    main_->FirstPaint = false;
    window_->resize(1100, 760);
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    TCalculatedSampleTest::TearDown();
  }
  // Runs the command; the window of its tag in the main window's area.
  TF_ResTable* Run(const TCommandCase& c) {
    main_->Command(QString::fromLatin1(c.Command))->ExecuteFor(nullptr);
    QApplication::processEvents();
    for (QMdiSubWindow* frame : main_->MdiArea()->subWindowList())
      if (auto* window = qobject_cast<TF_ResTable*>(frame->widget()); window && WindowTag(*window) == c.Tag) {
        EXPECT_EQ(main_->MdiArea()->activeSubWindow(), frame);
        return window;
      }
    return nullptr;
  }
  std::unique_ptr<QWidget> window_;
  TF_Main* main_ = nullptr;
};

TEST_F(ResultCommands, EachOpensItsTableInAWindowOfItsTagOnce) {
  QMdiArea& area = *main_->MdiArea();
  for (const TCommandCase& c : kCommands) {
    SCOPED_TRACE(c.Command);
    const qsizetype before = area.subWindowList().size();
    TF_ResTable* window = Run(c);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(area.subWindowList().size(), before + 1);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(window->objectName(), QString::fromLatin1(c.Name));
    EXPECT_EQ(window->TabData(), c.Table());
    EXPECT_EQ(window->HelpContext, c.Help);
    EXPECT_EQ(window->SB_Help()->text(), QStringLiteral("Pomoc"));
    EXPECT_EQ(qobject_cast<TF_ResCatTreeAndTable*>(window) != nullptr, c.Tree);
    EXPECT_GT(c.Table()->GetCount(), 0);
    window->parentWidget()->resize(900, 520);
    Shot(*window, ShotName(c, "").c_str());
  }
  // A second run of each finds its window and opens no other.
  const qsizetype open = area.subWindowList().size();
  for (const TCommandCase& c : kCommands) {
    SCOPED_TRACE(c.Command);
    EXPECT_NE(Run(c), nullptr);
    EXPECT_EQ(area.subWindowList().size(), open);
  }
}

TEST_F(ResultCommands, ClearingHidesEveryWindowAndLoadingShowsTheSameTables) {
  std::vector<TF_ResTable*> windows;
  for (const TCommandCase& c : kCommands) windows.push_back(Run(c));
  ASSERT_EQ(std::count(windows.begin(), windows.end(), nullptr), 0);
  std::vector<int32_t> rows;
  for (const TCommandCase& c : kCommands) rows.push_back(c.Table()->GetCount());

  DM_Res()->ClearResults();
  for (size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(kCommands[i].Command);
    EXPECT_TRUE(windows[i]->ContentHidden());
    EXPECT_FALSE(kCommands[i].Table()->GetVisible());
    windows[i]->parentWidget()->resize(600, 300);
    EXPECT_GT(CountPixels(Shot(*windows[i], ShotName(kCommands[i], "_cleared").c_str()), Red), 20);
  }

  // The command loads the results again and brings its window back with its table.
  for (size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(kCommands[i].Command);
    EXPECT_EQ(Run(kCommands[i]), windows[i]);
    windows[i]->repaint();
    EXPECT_FALSE(windows[i]->ContentHidden());
    EXPECT_EQ(windows[i]->TabData(), kCommands[i].Table());
    EXPECT_TRUE(kCommands[i].Table()->GetVisible());
    EXPECT_EQ(kCommands[i].Table()->GetCount(), rows[i]);
  }
}

// The sample's rooms under a floor, a zone and a group.
class ResultTreeOfParts : public ResultCommands {
 protected:
  void PrepareProject() override { PutRoomsUnderOneGroup(*DM_DatRoom()); }
};

TEST_F(ResultTreeOfParts, TheRoomResultsFollowTheTreeOfFloorZoneAndGroup) {
  auto* window = qobject_cast<TF_ResCatTreeAndTable*>(Run(kCommands[1]));
  ASSERT_NE(window, nullptr);
  window->parentWidget()->resize(1000, 640);
  TCatTreeList& tree = *window->TL_Items();
  tree.ExpandAll();
  const TCustomCat& all = DM_ResRoom()->CatAll();
  ASSERT_EQ(tree.Nodes().Count(), all.GetCount());
  ASSERT_GT(all.GetCount(), 3);
  // The floor, the zone and the group come first, each a level deeper.
  for (int32_t level = 0; level < 3; ++level) EXPECT_EQ(all.GetItemAt(level)->GetTreeLevel(), level);
  // The group in the tree: its first row on top of the table.
  auto* group = dynamic_cast<TCustomResBuildPart*>(all.GetItemAt(2));
  ASSERT_NE(group, nullptr);
  window->TL_ItemsChangeItem(group);
  EXPECT_EQ(window->Tab()->TabScroller()->YPos(), group->GetNumber());
  // A row of the first room in the table: its node, the fourth.
  const auto* room = dynamic_cast<const TCustomResBuildPart*>(all.GetItemAt(3));
  ASSERT_NE(room, nullptr);
  window->TabCellEnter(room->GetNumber());
  EXPECT_EQ(tree.TreeListFocusedAbsoluteIndex(), 3);
  EXPECT_GT(CountPixels(Shot(*window, "res_rooms_tree_of_parts.png"), Tinted), 1000);
}

}  // namespace
}  // namespace hqz::test
