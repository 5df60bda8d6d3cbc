// Records and tables reach the physics items by property name: computed
// values come up to date, formula texts re-evaluate, and inherited names
// resolve on every class.
#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/physics_test.h"
#include "core/collections/object_collection.h"
#include "core/objects/properties.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"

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

TEST_F(TPhysicsPropertiesTest, WindowPartsTakeTheComponentsValues) {
  AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem& window = AddComponent("OKZ", bcOKZ);
  window.AddLayer(window.CurrentLayers(), "CEGLA", "0.077");
  const double u = window.GetU();
  ASSERT_FALSE(IsNoValueFloat(u));
  for (const char* name : {"Uglass", "Uframe", "Upanel"}) EXPECT_DOUBLE_EQ(GetPropValue(window, name).AsFloat(), u);
  for (const char* name : {"Psiglass", "Psipanel"}) EXPECT_TRUE(IsNoValueFloat(GetPropValue(window, name).AsFloat()));
  EXPECT_EQ(GetPropValue(window, "Rshutter").AsFloat(), 0);
  EXPECT_EQ(GetPropValue(window, "dRshutter").AsFloat(), 0);
  EXPECT_EQ(GetPropValue(window, "Rse").AsFloat(), 0.04);
  EXPECT_EQ(GetPropValue(window, "RMinThermo").AsFloat(), 4);
  EXPECT_EQ(GetPropValue(window, "RMaxThermo").AsFloat(), 0.25);
  EXPECT_EQ(GetPropValue(window, "EmisGlass").AsFloat(), 0.9);
  window.D_ForEmis.SetText("0.8");
  window.D_ForSolAbs.SetText("0.5");
  EXPECT_EQ(GetPropValue(window, "EmisFrame").AsFloat(), 0.8);
  EXPECT_EQ(GetPropValue(window, "EmisPanel").AsFloat(), 0.8);
  EXPECT_EQ(GetPropValue(window, "SolAbsFrame").AsFloat(), 0.5);
  EXPECT_EQ(GetPropValue(window, "SolAbsPanel").AsFloat(), 0.5);
  EXPECT_EQ(GetPropValue(window, "TreeLevel").AsInteger(), 0);
  EXPECT_FALSE(window.HasArea());
  window.SetFSet(true);
  window.ForL.SetText("1.2");
  EXPECT_FALSE(window.HasArea()) << "without H";
  window.ForH.SetText("1.5");
  EXPECT_TRUE(window.HasArea());
}

TEST_F(TPhysicsPropertiesTest, ResultSetsTakeTheCaptionOfTheirType) {
  TBCQ_EResSetItem set;
  set.SetTyp(bcSZ);
  EXPECT_EQ(set.GetCaption(), "");  // no type list installed
  PhysicsGlobals().BCTypeCaption = [](int32_t typ) { return typ == bcSZ ? std::string("Ściana zewnętrzna") : ""; };
  PhysicsGlobals().BCTypeHint = [](int32_t typ) { return typ == bcSZ ? std::string("Ściana do powietrza") : ""; };
  EXPECT_EQ(set.GetCaption(), "Ściana zewnętrzna");
  EXPECT_EQ(set.GetHint(), "Ściana do powietrza");
  set.SetTyp(bcDACH);  // no entry
  EXPECT_EQ(set.GetCaption(), "");
  EXPECT_EQ(set.GetHint(), "");
}

TEST_F(TPhysicsPropertiesTest, MaterialByName) {
  TCatMatLamItem* brick = AddLambda("CEGLA", 0.77);
  ASSERT_TRUE(SetPropValue(*brick, "D_LamW", TPropValue(0.9)));
  EXPECT_DOUBLE_EQ(GetPropValue(*brick, "LamW").AsFloat(), 0.9);
  ASSERT_TRUE(SetPropValue(*brick, "CatSymbol", TPropValue(std::string(" 7 "))));
  EXPECT_EQ(GetPropValue(*brick, "CatSymbol").AsString(), "7");
  EXPECT_TRUE(GetPropValue(*brick, "RSW").IsNone());
}

// A float field in formula mode bound to an input's formula and value
// properties edits the input: the text it sets is the item's stored text,
// the item evaluates it, and the component's U follows (a wall against the
// ground takes Rg by its depth below ground level under PN-91/B-02020).
TEST_F(TPhysicsPropertiesTest, FormulaFieldEditsAComponentInput) {
  PhysicsGlobals().QNorm = 0;
  AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem& wall = AddComponent("SZG", bcSZG);
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  TComponent module;
  auto* record = module.CreateComponent<TQKDBRecord>("R_CatItem");
  auto* depth = module.CreateComponent<TPropertyFloatField>("PF_HSG");
  depth->SetValueProperty("HSG");
  depth->SetFormulaProperty("ForHSG");
  depth->SetRecord(record);
  ASSERT_TRUE(depth->FormulaEnabled());
  record->LinkObject(&wall);
  const double rl = 0.38 / 0.77;

  depth->SetAsString("1+2");
  EXPECT_EQ(wall.ForHSG.GetText(), "1+2");
  EXPECT_DOUBLE_EQ(wall.ForHSG.GetValue(), 3);
  EXPECT_NEAR(wall.GetU(), 1 / (rl + 0.8), 1e-12);
  depth->SetFormula("2/2");
  EXPECT_DOUBLE_EQ(depth->GetAsFloat(), 1);
  EXPECT_NEAR(wall.GetU(), 1 / (rl + 0.4), 1e-12);
  EXPECT_EQ(depth->GetFormula(), "2/2");
  EXPECT_TRUE(boxes.Calls.empty());  // the field wrote both properties

  // The item evaluates its texts by the same routine, also when it
  // re-evaluates them itself after a change.
  wall.ForHSG.SetText("1,5 * 2");
  wall.ForHSG.SetEvaluatedValue(0);
  wall.NotifyChanged();
  EXPECT_DOUBLE_EQ(wall.ForHSG.GetValue(), 3);
  EXPECT_NEAR(wall.GetU(), 1 / (rl + 0.8), 1e-12);
}

}  // namespace
}  // namespace hqz::test
