// The data check of building components: record fields with the
// component's prefix message, the layer lists and the ceiling thickness.
#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/physics_test.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/objects/component.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

// Fixture that checks one component and returns the ids of its messages. The writer is a member,
// so a test can read the messages' texts until the next Check resets it.
class TBCChecksTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    ResetRecordsGlobals();
    AddLambda("CEGLA", 0.77);
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TPhysicsTest::TearDown();
  }
  // Runs the check with the writer current; gives the message ids posted.
  std::vector<int32_t> Check(TCatBCItem& item, int32_t& failed) {
    // One test checks several times with the same writer; messages kept from an earlier check
    // would be counted again.
    writer.Reset();
    // The count AddErrors returns leaves through the captured reference, so callers read failed
    // once CheckWith is back.
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter& w) { failed = item.AddErrors(&w); }, &item);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < writer.Count(); ++i) ids.push_back(writer.Item(i)->MsgId);
    return ids;
  }
  TErrorsWriter writer;
};

// Each step mends just what the last message named: no layers, then a layer without thickness,
// then nothing. The roof's current layers are filled but its separate roof layers are empty, and
// that alone is reported.
TEST_F(TBCChecksTest, LayerListsOfWallsAndFlatRoofs) {
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  int32_t failed = 0;
  EXPECT_EQ(Check(wall, failed), std::vector<int32_t>{static_cast<int32_t>(kMsgNoLayers)});
  EXPECT_EQ(failed, 1);
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "");
  EXPECT_EQ(Check(wall, failed), std::vector<int32_t>{static_cast<int32_t>(kMsgLayerWithoutThickness)});
  static_cast<TDatMatLayer*>(wall.CurrentLayers().At(0))->SetForD("0.38");
  EXPECT_TRUE(Check(wall, failed).empty());
  EXPECT_EQ(failed, 0);

  TCatBCMultylayerItem& roof = AddComponent("STDW", bcSTDW);
  roof.AddLayer(roof.CurrentLayers(), "CEGLA", "0.2");
  const std::vector<int32_t> expected{static_cast<int32_t>(kMsgNoRoofDeckLayers)};
  EXPECT_EQ(Check(roof, failed), expected);
  EXPECT_EQ(writer.Item(0)->Texts, std::vector<std::string>{"STDW"});
}

// A required field of the multilayer record left empty: one error with the
// component's prefix message, its symbol and the field caption.
TEST_F(TBCChecksTest, RecordFieldsWithTheComponentsPrefix) {
  TComponent module;
  module.SetName("DM_CatBC");
  auto* record = module.CreateComponent<TQKDBRecord>("R_Multilayer");
  auto* hwp = module.CreateComponent<TPropertyFloatField>("PF_HWP");
  hwp->SetRecord(record);
  hwp->SetValueProperty("HWP");
  hwp->SetRequired(true);
  hwp->SetCaption("HWP");
  // AddErrors gets only the writer, so the check finds the record and its fields through this
  // global.
  PhysicsGlobals().MultilayerBCRecord = record;
  TCatBCMultylayerItem& roof = AddComponent("STDW", bcSTDW);
  // Both lists get a layer with a thickness, so no layer message joins the field error counted
  // below.
  roof.AddLayer(roof.CurrentLayers(), "CEGLA", "0.2");
  roof.AddLayer(roof.CurrentRoofLayers(), "CEGLA", "0.05");
  int32_t failed = 0;
  std::vector<int32_t> ids = Check(roof, failed);
  ASSERT_EQ(ids.size(), 1u);
  // Only the low 16 bits are compared with the string's number; an id of 0x00051234 would compare
  // as 0x1234.
  EXPECT_EQ(ids[0] & 0xFFFF, kStrMultilayerBCField);
  EXPECT_EQ(writer.Item(0)->Texts, (std::vector<std::string>{"STDW", "HWP!_"}));  // the field ends its caption
  roof.ForHWP.SetText("0.1");
  EXPECT_TRUE(Check(roof, failed).empty());
}

// The three fields of an edge insulation are required together once one of
// them is filled; each kind on its own.
TEST_F(TBCChecksTest, EdgeInsulationFieldsAreRequiredTogether) {
  TComponent module;
  module.SetName("DM_CatBC");
  auto* record = module.CreateComponent<TQKDBRecord>("R_Multilayer");
  // Builds three fields for each kind, for example HorizInsulationDisplaySymbol,
  // HorizInsulationThickness and HorizInsulationLength. None is set as required, so an error can
  // only come from the rule that ties them together.
  for (const char* kind : {"Horiz", "Vert"}) {
    const std::string symbol = std::string(kind) + "InsulationDisplaySymbol";
    auto* text = module.CreateComponent<TPropertyStringField>("PF_" + symbol);
    text->SetRecord(record);
    text->SetValueProperty(symbol);
    text->SetCaption(kind);
    for (const char* part : {"Thickness", "Length"}) {
      const std::string name = std::string(kind) + "Insulation" + part;
      auto* number = module.CreateComponent<TPropertyFloatField>("PF_" + name);
      number->SetRecord(record);
      number->SetValueProperty(name);
      number->SetCaption(part);
    }
  }
  PhysicsGlobals().MultilayerBCRecord = record;
  TCatBCMultylayerItem& floor = AddComponent("PG", bcPG);
  floor.AddLayer(floor.CurrentLayers(), "CEGLA", "0.2");
  // Text 0 of a field error is the component's symbol, text 1 the caption. A message with a single
  // text makes at(1) throw, so a stray layer message of that form fails the test.
  auto missing = [&] {
    int32_t failed = 0;
    Check(floor, failed);
    std::vector<std::string> captions;
    for (int32_t i = 0; i < writer.Count(); ++i) captions.push_back(writer.Item(i)->Texts.at(1));
    return captions;
  };
  using TCaptions = std::vector<std::string>;
  EXPECT_EQ(missing(), TCaptions{});
  floor.HorizInsulationDisplaySymbol = "STYRO";
  EXPECT_EQ(missing(), (TCaptions{"Thickness!_", "Length!_"}));
  floor.ForHorizInsulationThickness.SetText("0.05");
  floor.ForHorizInsulationLength.SetText("1");
  floor.ForVertInsulationLength.SetText("0.5");
  // The horizontal fields are complete now, so both captions come from the vertical ones, where
  // only the length is filled.
  EXPECT_EQ(missing(), (TCaptions{"Vert!_", "Thickness!_"}));
  floor.HorizInsulationDisplaySymbol.clear();
  floor.ForHorizInsulationThickness.SetText("");
  floor.ForHorizInsulationLength.SetText("");
  floor.ForVertInsulationLength.SetText("");
  EXPECT_EQ(missing(), TCaptions{});
}

TEST_F(TBCChecksTest, CeilingOfAFlatRoofThickerThanTheWhole) {
  TCatBCStandardItem roof;
  roof.SetSymbol("STD");
  roof.SetTyp(bcSTDNW);
  roof.ForD.SetText("0.3");
  // 0.3004 exceeds the whole by 0.0004 and passes, 0.301 exceeds it by 0.001 and fails, so the
  // tolerance lies between the two.
  roof.D_ForDforLadd.SetText("0.3004");
  int32_t failed = 0;
  EXPECT_TRUE(Check(roof, failed).empty());
  roof.D_ForDforLadd.SetText("0.301");
  // Keeps the second check from resting on values calculated for 0.3004.
  roof.ResetCalc();
  EXPECT_EQ(Check(roof, failed), std::vector<int32_t>{static_cast<int32_t>(kMsgCeilingThickerThanRoof)});
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace hqz::test
