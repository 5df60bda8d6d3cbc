// The fields of the room records that the global data's options show and
// hide: the factor ek, the bridge surcharge of the method in force with the
// U that includes it, and the orientation column with the building's
// rotation; the rooms module hands its records to the global data while it
// exists.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "project/global/dat_global.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "rooms/records/room_records.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

class RoomOptionFieldsTest : public TRoomModuleTest {
 protected:
  TCustomQKField& RoomField(const std::string& name) const {
    TCustomQKField* field = module->Records().Field(name);
    EXPECT_NE(field, nullptr) << name;
    return *field;
  }
};

TEST_F(RoomOptionFieldsTest, TheRoomsHandTheirFieldsToTheGlobalDataWhileTheyExist) {
  ASSERT_TRUE(Global().RoomField);
  EXPECT_EQ(Global().RoomField("PF_Ek"), &RoomField("PF_Ek"));
  module.reset();
  EXPECT_FALSE(Global().RoomField);
  // The options go on without the rooms.
  Global().PF_Showekel->SetAsBoolean(false);
  Global().PF_UNormChange(DM_CatMat()->PF_UNorm());
  EXPECT_FALSE(Global().PF_Showekel->GetAsBoolean());
}

TEST_F(RoomOptionFieldsTest, TheFactorEkIsShownWhileTheOptionIsOn) {
  TCustomQKField& ek = RoomField("PF_Ek");
  Global().PF_Showekel->SetAsBoolean(false);
  EXPECT_FALSE(ek.GetVisible());
  Global().PF_Showekel->SetAsBoolean(true);
  EXPECT_TRUE(ek.GetVisible());
}

TEST_F(RoomOptionFieldsTest, TheBridgeSurchargeOfTheMethodInForceIsShown) {
  struct TCase {
    const char* Name;
    int32_t Norm;
    bool Bridges, Simplified;
    bool dUtb, dUtbOld, Ukc;
  };
  const TCase cases[] = {
      {"EN 12831, simplified", 1, true, true, true, false, true},
      {"EN 12831, detailed", 1, true, false, false, false, false},
      {"EN 12831, no bridges", 1, false, true, false, false, false},
      {"PN-B-03406", 0, true, false, false, true, true},
      {"PN-B-03406, simplified asked", 0, true, true, false, true, true},
      {"PN-B-03406, no bridges", 0, false, false, false, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetNorm(c.Norm);
    Global().PF_CalcThermalBridges->SetAsBoolean(c.Bridges);
    Global().PF_SimpleCalcThermalBridges->SetAsBoolean(c.Simplified);
    EXPECT_EQ(RoomField("PF_BCdUtb").GetVisible(), c.dUtb);
    EXPECT_EQ(RoomField("PF_BCdUtbOld").GetVisible(), c.dUtbOld);
    EXPECT_EQ(RoomField("PF_BCUkc").GetVisible(), c.Ukc);
  }
  // A norm switch alone shows the other norm's surcharge.
  Global().PF_CalcThermalBridges->SetAsBoolean(true);
  Global().PF_SimpleCalcThermalBridges->SetAsBoolean(true);
  SetNorm(1);
  EXPECT_TRUE(RoomField("PF_BCdUtb").GetVisible());
  EXPECT_FALSE(RoomField("PF_BCdUtbOld").GetVisible());
  SetNorm(0);
  EXPECT_FALSE(RoomField("PF_BCdUtb").GetVisible());
  EXPECT_TRUE(RoomField("PF_BCdUtbOld").GetVisible());
}

TEST_F(RoomOptionFieldsTest, TheUNormShowsTheOrientationsAndTheRotation) {
  TCustomQKField& orient = RoomField("PF_BCOrient");
  orient.SetVisible(false);
  Global().PF_BuildRot->SetVisible(false);
  Global().PF_UNormChange(DM_CatMat()->PF_UNorm());
  EXPECT_TRUE(orient.GetVisible());
  EXPECT_TRUE(Global().PF_BuildRot->GetVisible());
}

}  // namespace
}  // namespace hqz::test
