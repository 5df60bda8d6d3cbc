// The component module's shading record: its fields over a shading object,
// the formula recalculation of a window's shading through it while the
// module exists, and which fields each kind of shading shows.
#include "rooms/modules/zac_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "project/common/dat_common_fixture.h"
#include "project/stages/project_modules.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/placed_links.h"
#include "rooms/placed/shading.h"
#include "rooms/rooms_startup.h"

namespace hqz::test {
namespace {

// Edits shading objects through the named fields of the component module and checks the values,
// limits, visibility and recalculation that follow. The fixture supplies a variable G1 of 1.2 and
// a window bound to the standard component OK1, facing kS. PlacedLinks has to point at the
// module's multilayer catalogue before the window looks up its symbol, and it is cleared before
// the module is destroyed. Fields act on the TDatZac linked to the record, so a test links one
// first.
constexpr int32_t kS = 4;

class TZacRecordTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    StartRooms();
    InstallStageStandIns(ProjectModules());
    CoreGlobals().DataVersion = 1;
    auto depth = std::make_unique<TCatVarItem>();
    depth->SetSymbol("G1");
    // Text and number are given side by side; 1.2 is what a formula naming G1 has to yield in the
    // tests below.
    depth->SetFormula("1,2");
    depth->SetValue(1.2);
    common->VarDim().InsertItem(std::move(depth));
    module = std::make_unique<TDM_DatBC>();
    PlacedLinks().MultyLayerCat = &module->CatMultyLayer();
    // A window of the standard components, found through the multilayer catalogue.
    auto item = std::make_unique<TCatBCStandardItem>();
    item->SetSymbol("OK1");
    item->SetTyp(bcOKZ);
    item->ForU.SetText("1,3");
    module->CatStandard().InsertItem(std::move(item));
    window.SetD_DisplaySymbol("OK1");
    window.SetD_Orient(kS);
    // Raised after the catalogue and the window's symbol were set, so that the window's next
    // binding sees changed data.
    ++CoreGlobals().DataVersion;
  }
  void TearDown() override {
    // The links hold a pointer into the module's catalogue, so they go first. The window is a
    // fixture member and is still alive when the module is destroyed.
    PlacedLinks() = TPlacedLinks{};
    module.reset();
    TDatCommonTest::TearDown();
  }
  TZacRecord& Zac() const { return module->ZacRecord(); }
  // The name has to be that of a field in the module: the result of the cast is dereferenced
  // without a check.
  TCustomQKField& F(const char* name) const { return *dynamic_cast<TCustomQKField*>(module->FindComponent(name)); }

  std::unique_ptr<TDM_DatBC> module;
  TDatBC_Data window;
};

TEST_F(TZacRecordTest, TheFieldsBindToTheShadingObject) {
  TDatZac zac;
  zac.Component = &window;
  EXPECT_EQ(module->FindComponent("R_Zac"), &Zac().Record());
  Zac().Record().LinkObject(&zac);
  F("PF_Balkon").SetAsBoolean(true);
  // The formula text stays as typed in ForL while L takes its value: "G1" gives 1.2, and "1,5*2"
  // below gives 3, with the comma as decimal sign.
  F("PF_L").SetAsString("G1");
  F("PF_L1").SetAsString("3");
  F("PF_L2").SetAsString("1,5*2");
  EXPECT_TRUE(zac.GetBalkon());
  EXPECT_FALSE(zac.GetLogia());
  EXPECT_EQ(zac.ForL, "G1");
  EXPECT_DOUBLE_EQ(zac.L, 1.2);
  EXPECT_DOUBLE_EQ(zac.L2, 3);
  EXPECT_DOUBLE_EQ(F("PF_Z").GetAsFloat(), 0.6);
  F("PF_Budynek").SetAsBoolean(true);
  F("PF_L3").SetAsString("10");
  F("PF_Hbud").SetAsString("3");
  // With a distance of 10 and a height of 3 the angle reads 17, which agrees with arctan(3/10),
  // about 16.7 degrees, in whole degrees.
  EXPECT_DOUBLE_EQ(F("PF_Alfa").GetAsFloat(), 17);
  // The balcony's 0.6 and the building's 0.8 multiply to 0.48; the product is compared with a
  // tolerance because it need not be exact in binary.
  EXPECT_NEAR(F("PF_Z").GetAsFloat(), 0.6 * 0.8, 1e-12);
  EXPECT_TRUE(F("PF_Alfa").GetReadOnly());
  EXPECT_TRUE(F("PF_Z").GetReadOnly());
}

TEST_F(TZacRecordTest, TheRangesOfTheDimensions) {
  TDatZac zac;
  Zac().Record().LinkObject(&zac);
  struct TCase {
    const char* Field;
    const char* Text;
    bool Accepted;
  };
  // Each text lies on a limit or just beyond it, and the limits themselves are accepted: PF_L
  // takes 0,05 and 5 but refuses 0,04 and 5,01. The 999,5 shows that the fraction counts too.
  const TCase cases[] = {
      {"PF_L", "0,05", true},   {"PF_L", "0,04", false},  {"PF_L", "5", true},      {"PF_L", "5,01", false},
      {"PF_L1", "0,1", true},   {"PF_L1", "0,09", false}, {"PF_L2", "999", true},   {"PF_L2", "1000", false},
      {"PF_L3", "1", true},     {"PF_L3", "0,9", false},  {"PF_Hbud", "999", true}, {"PF_Hbud", "999,5", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " " + c.Text);
    EXPECT_EQ(F(c.Field).CheckText(c.Text, true, false) == ckNone, c.Accepted);
  }
}

TEST_F(TZacRecordTest, AWindowsShadingRecalculatesThroughTheModule) {
  ASSERT_TRUE(PlacedLinks().RecalcShadingFormulas);
  // A text between ">" and "<" marks the shading as computed, so the typed 1 is replaced by the
  // result of the recalculation.
  window.SetD_ForZ(">1<");
  ASSERT_TRUE(window.IsShadingComputed());
  TDatZac& zac = *window.Shading();
  zac.SetLogia(true);
  // G1-0,2 is 1.2 - 0.2 = 1.0; a loggia of that depth gives Z 0.4, which comes back as the text
  // ">0.40<".
  zac.ForL = "G1-0,2";
  // What the dialog has linked stays linked.
  TDatZac edited;
  // The recalculation works through this same record, so it has to put this link back when it is
  // done with the window's own shading.
  Zac().Record().LinkObject(&edited);
  window.RecalculateFormulas();
  EXPECT_DOUBLE_EQ(zac.L, 1.0);
  EXPECT_DOUBLE_EQ(window.D_Z, 0.4);
  EXPECT_EQ(window.GetD_ForZ(), ">0.40<");
  EXPECT_EQ(Zac().Record().LinkedObject(), &edited);

  // Destroying the module also empties the hook. The new text "3" is then not evaluated and L
  // keeps the 1.0 from before.
  module.reset();
  EXPECT_FALSE(PlacedLinks().RecalcShadingFormulas);
  zac.ForL = "3";
  zac.RecalculateFormulas();
  EXPECT_DOUBLE_EQ(zac.L, 1.0);
}

TEST_F(TZacRecordTest, EachKindShowsItsFields) {
  struct TCase {
    // The first three flags are set on the shading, the next three are the groups then expected to
    // show: PF_L for a loggia or balcony, PF_L1 and PF_L2 for a balcony, the building's fields for
    // a building. The last case combines two kinds and shows both groups.
    bool Logia, Balkon, Budynek;
    bool L, L1L2, Building;
  };
  const TCase cases[] = {
      {false, false, false, false, false, false}, {true, false, false, true, false, false},
      {false, true, false, true, true, false},    {false, false, true, false, false, true},
      {true, false, true, true, false, true},
  };
  TDatZac zac;
  Zac().Record().LinkObject(&zac);
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Logia << c.Balkon << c.Budynek);
    // The shading is shared by the cases, so each sets all three flags and leaves nothing over
    // from the one before.
    F("PF_Logia").SetAsBoolean(c.Logia);
    F("PF_Balkon").SetAsBoolean(c.Balkon);
    F("PF_Budynek").SetAsBoolean(c.Budynek);
    // Called by hand after the three flags are in place, so that the visibility is worked out from
    // the full combination.
    Zac().PF_LogiaChange();
    EXPECT_EQ(F("PF_L").GetVisible(), c.L);
    EXPECT_EQ(F("PF_L1").GetVisible(), c.L1L2);
    EXPECT_EQ(F("PF_L2").GetVisible(), c.L1L2);
    for (const char* name : {"PF_L3", "PF_Hbud", "PF_Alfa"}) EXPECT_EQ(F(name).GetVisible(), c.Building) << name;
  }
}

}  // namespace
}  // namespace hqz::test
