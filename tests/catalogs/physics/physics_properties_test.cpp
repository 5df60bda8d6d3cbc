// Records and tables reach the physics items by property name: computed
// values come up to date, formula texts re-evaluate, and inherited names
// resolve on every class.
#include <gtest/gtest.h>

#include "catalogs/physics/bc_types.h"
#include "catalogs/physics/mat_layer.h"
#include "core/collections/object_collection.h"
#include "core/objects/properties.h"
#include "physics_test.h"

namespace hqz::test {
namespace {

class TPhysicsPropertiesTest : public TPhysicsTest {};

TEST_F(TPhysicsPropertiesTest, ComponentByName) {
  AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  TDatMatLayer* layer = wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  EXPECT_NEAR(GetPropValue(wall, "u").AsFloat(), 1 / (0.38 / 0.77 + 0.17), 1e-12);
  EXPECT_DOUBLE_EQ(GetPropValue(wall, "RL").AsFloat(), 0.38 / 0.77);
  ASSERT_TRUE(SetPropValue(*layer, "ForD", TPropValue(std::string("0.77"))));
  EXPECT_NEAR(GetPropValue(wall, "U").AsFloat(), 1 / 1.17, 1e-12);
  EXPECT_DOUBLE_EQ(GetPropValue(*layer, "Rcor").AsFloat(), 1);
  EXPECT_DOUBLE_EQ(GetPropValue(*layer, "Lambda").AsFloat(), 0.77);
  ASSERT_TRUE(SetPropValue(wall, "ForHSG", TPropValue(std::string("2*0.75"))));
  EXPECT_DOUBLE_EQ(GetPropValue(wall, "HSG").AsFloat(), 1.5);
  EXPECT_EQ(GetPropValue(wall, "HumCond").AsInteger(), kHumCondAverage);
  EXPECT_EQ(GetPropValue(wall, "ConstrType").AsInteger(), 1);
  EXPECT_EQ(GetPropValue(wall, "Symbol").AsString(), "SZ");  // inherited from the catalogue item
  // The adjacent symbol is taken only by the setter of the component's own type.
  EXPECT_TRUE(SetPropValue(wall, "PGPiwBySZGDisplaySymbol", TPropValue(std::string("PGP"))));
  EXPECT_EQ(GetPropValue(wall, "SZOnPGDisplaySymbol").AsString(), "");
  EXPECT_FALSE(SetPropValue(wall, "U", TPropValue(1.0)));  // read-only
}

TEST_F(TPhysicsPropertiesTest, MaterialByName) {
  TCatMatLamItem* brick = AddLambda("CEGLA", 0.77);
  ASSERT_TRUE(SetPropValue(*brick, "D_LamW", TPropValue(0.9)));
  EXPECT_DOUBLE_EQ(GetPropValue(*brick, "LamW").AsFloat(), 0.9);
  ASSERT_TRUE(SetPropValue(*brick, "CatSymbol", TPropValue(std::string(" 7 "))));
  EXPECT_EQ(GetPropValue(*brick, "CatSymbol").AsString(), "7");
  EXPECT_TRUE(GetPropValue(*brick, "RSW").IsNone());
}

}  // namespace
}  // namespace hqz::test
