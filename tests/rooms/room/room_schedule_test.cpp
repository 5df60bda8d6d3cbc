// The set-back of a room with a heating schedule of the project: without a
// room group the time constant is 50 h, so a reduction of 17 h (three times
// over 50 h) lowers the temperature by the schedule's mean change, each hour's
// 3 K limited to 2.995 K, and one of 16 h does not.
#include <gtest/gtest.h>

#include <memory>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/schedules/schedule_cells.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/collections/core_classes.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/global_data_scope.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "rooms/room/dat_room.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

class RoomSchedule : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetCatalogGlobals();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    CreateScheduleModules();
    InstallStageStandIns(ProjectModules());
    schedules = std::make_unique<TDM_DatSchedule>();
    scope = std::make_unique<TGlobalDataScope>();
    RoomModuleHooks().CalcScheduleHIfNoCooling = [] { return true; };
  }
  void TearDown() override {
    ResetRoomModuleHooks();
    ResetBuildPartGlobals();
    scope.reset();
    schedules.reset();
    FreeScheduleModules();
    ResetCatalogGlobals();
    TMessageTest::TearDown();
  }
  // A weekly heating schedule reduced (3 K) for the first Hours of the week.
  void AddSchedule(const std::string& symbol, int32_t hours) {
    auto item = std::make_unique<TCatScheduleItem>();
    item->SetDisplaySymbol(symbol);
    for (int32_t h = 0; h < hours; ++h)
      item->Row(h / kScheduleHours)->Cell(h % kScheduleHours)->SetAsInteger(kScheduleModeReduced);
    schedules->CatH().InsertItem(std::move(item));
  }

  std::unique_ptr<TDM_DatSchedule> schedules;
  std::unique_ptr<TGlobalDataScope> scope;
};

TEST_F(RoomSchedule, WithoutAGroupTheSetBackUsesTheTimeConstantOf50Hours) {
  const struct {
    int32_t Hours;
    double Reduction;
  } cases[] = {{16, 0}, {17, 17 * 2.995 / 168}, {24, 24 * 2.995 / 168}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Hours);
    const std::string symbol = "H" + std::to_string(c.Hours);
    AddSchedule(symbol, c.Hours);
    TDatRoom room;
    room.SetD_HeatingType(1);
    room.D_ForTiH = "20";
    room.D_TiH = 20;
    room.SetD_ScheduleH(symbol);
    room.NotifyChanged();
    ASSERT_NE(room.HeatingSchedule(), nullptr);
    EXPECT_EQ(room.HeatingSchedule()->GetReductionTimeMax(), c.Hours);
    EXPECT_NEAR(room.GetHeatingSetBackReduction(), c.Reduction, 1e-12);
    RoomModuleHooks().SetBackPass = true;
    EXPECT_NEAR(room.GetTiEcerH0(), 20 - c.Reduction, 1e-12);
    RoomModuleHooks().SetBackPass = false;
  }
}

}  // namespace
}  // namespace hqz::test
