// A new project's floor of three rooms (one unheated, behind a wall it
// shares with a heated one, and a load share between the heated two) is
// copied to the next floor, saved and opened again: the copies keep their
// next-floor symbols, their shared wall and share, and the run gives them
// the loads the norm's formulas give the originals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/desktop/object_clipboard.h"
#include "project/floors/dat_floor.h"
#include "rooms/calc/calc_building.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/room_tree_editing.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

class TSelection final : public IRoomTreeView {
 public:
  std::vector<TCustomDatBuildPart*> Parts;
  std::vector<TCustomDatBuildPart*> Selected() const override { return Parts; }
  TCustomDatBuildPart* Focused() const override { return Parts.empty() ? nullptr : Parts.back(); }
  bool ShowsSubNodes() const override { return true; }
  bool IsCollapsed(const TCustomDatBuildPart&) const override { return false; }
  void Deselect(const TCustomDatBuildPart&) override {}
  void SelectOnly(TCustomDatBuildPart&) override {}
  bool AllowInsert(TCustomDatBuildPart&) override { return true; }
  void ItemsInserted(const std::vector<TCustomDatBuildPart*>&, TCustomDatBuildPart*) override {}
};

using RoomNextFloorProject = TCalcBuilding;

TEST_F(RoomNextFloorProject, TheNextFloorComesBackFromTheFileWithItsSymbolsLinksAndLoads) {
  Build(false, true);
  FillProjectData();
  auto share = std::make_unique<TDatDivideTo>();
  share->SetD_DisplaySymbol("P1");
  share->SetD_ForShare("10");
  share->SetD_Share(10);
  Room("P2").Shares().Add(std::move(share));
  InstallRoomTreeEditing(*rooms);
  TSelection selection;
  selection.Parts = {&Room("P1"), &Room("P2"), &Room("P3")};
  ASSERT_TRUE(CopyToNextFloor(*rooms, selection));
  ObjectClipboard().Clear();
  SaveAndOpen("dom.hxd");

  std::string tree;
  for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i)
    tree += rooms->CatAll().GetItemAt(i)->GetSymbol() + "/" +
            std::to_string(rooms->CatAll().GetItemAt(i)->GetTreeLevel()) + " ";
  EXPECT_EQ(tree, "K1/0 S1/1 G1/2 P1/3 P2/3 P3/3 K2/0 P101/1 P102/1 P103/1 ");
  // The copies' shared wall joins the copies, their share names the copy.
  const auto* wall = dynamic_cast<const TDatBCItem_InRoom*>(Room("P101").Components().At(1));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->GetD_ForTeH(), "P103");
  EXPECT_EQ(wall->GetNeighbourRoom(), static_cast<IComponentRoom*>(&Room("P103")));
  ASSERT_EQ(Room("P102").Shares().Count(), 1);
  EXPECT_EQ(dynamic_cast<const TDatDivideTo*>(Room("P102").Shares().At(0))->GetReceivingRoom(), &Room("P101"));

  calc->RunCalculation(nullptr);
  ASSERT_EQ(calc->EndState, ceFinished);
  // P3 (P103): 6 m² of SZ1 to -20 °C and 12 m² of SW1 to P1 at 20 °C.
  const double hExt3 = 6 * 1.3, hInt3 = 12 * 1.3;
  const double t3 = (hExt3 * -20 + hInt3 * 20) / (hExt3 + hInt3);
  const double qt1 = 15 * 1.3 * 40 + 12 * 1.3 * (20 - t3), qv1 = 0.34 * (0.5 * 60) * 40;
  const double qt2 = 12 * 1.3 * 44, qv2 = 0.34 * (0.5 * 48) * 44;
  for (const char* symbol : {"P3", "P103"}) EXPECT_NEAR(Room(symbol).GetTiH(), t3, 1e-6) << symbol;
  for (const char* symbol : {"P1", "P101"}) {
    EXPECT_NEAR(Room(symbol).GetQT(), qt1, 1e-6) << symbol;
    EXPECT_NEAR(Room(symbol).GetQHL(), qt1 + qv1, 1e-6) << symbol;
  }
  for (const char* symbol : {"P2", "P102"}) {
    EXPECT_NEAR(Room(symbol).GetQT(), qt2, 1e-6) << symbol;
    EXPECT_NEAR(Room(symbol).GetQHL(), qt2 + qv2, 1e-6) << symbol;
  }
}

}  // namespace
}  // namespace hqz::test
