// The room's bridge record on the bridge data placed in rooms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/checks/check_result.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "rooms/placed/thermal_bridge_data.h"
#include "rooms/records/room_records.h"

namespace hqz::test {
namespace {

class RoomBridgeRecordTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    auto item = std::make_unique<TCatVarItem>();
    item->SetSymbol("H1");
    // The formula text is written with a decimal comma, while the value is set directly.
    item->SetFormula("1,4");
    item->SetValue(1.4);
    common->VarDim().InsertItem(std::move(item));
    holder = std::make_unique<TComponent>();
    records = &BuildRoomRecords(*holder, nullptr, FindProjectModule);
    records->R_ThermalBridge().LinkObject(&bridge);
  }
  void TearDown() override {
    // Ends the holder while the linked bridge still exists and before the base fixture takes down
    // the common data.
    holder.reset();
    TDatCommonTest::TearDown();
  }
  // Dereferences the result unchecked, so the name must be a field of the records.
  TCustomQKField& F(const char* name) const { return *records->Field(name); }

  std::unique_ptr<TComponent> holder;
  TRoomRecords* records = nullptr;
  TDatThermalBridge0 bridge;
};

TEST_F(RoomBridgeRecordTest, TheLengthCountAndAdditionAreTypedAsFormulasOverTheDimensions) {
  F("PF_TBLl").SetAsString("H1*2");
  F("PF_TBLAdd").SetAsString("0,5");
  F("PF_TBNo").SetAsString("2");
  EXPECT_EQ(bridge.GetD_ForLl(), "H1*2");
  // Typing a text evaluates it at once: H1 * 2 = 1.4 * 2 = 2.8. The total is then 2 * (2.8 + 0.5)
  // = 6.6, the same from the bridge and from the field.
  EXPECT_DOUBLE_EQ(bridge.GetD_Ll(), 2.8);
  EXPECT_DOUBLE_EQ(bridge.GetD_LAdd(), 0.5);
  EXPECT_EQ(bridge.GetD_No(), 2);
  EXPECT_DOUBLE_EQ(bridge.GetLlSum(), 6.6);
  EXPECT_DOUBLE_EQ(F("PF_TBLlSum").GetAsFloat(), 6.6);
  // Without a factor typed the row counts it as 1.
  EXPECT_DOUBLE_EQ(F("PF_TBEl").GetAsFloat(), 1);

  EXPECT_EQ(F("PF_TBLl").CheckText("10000", true, false), ckOutOfRange);
  EXPECT_EQ(F("PF_TBNo").CheckText("0", true, false), ckOutOfRange);
}

TEST_F(RoomBridgeRecordTest, TheRecordWritesTheTextsAndTheRecalculationGivesTheValues) {
  F("PF_TBLl").SetAsString("H1*2");
  auto stream = TObjectStream::CreateMemory();
  records->R_ThermalBridge().StoreValuesOf(*stream, &bridge);
  EXPECT_NE(stream->MemoryData().find("H1*2"), std::string::npos);
  TDatThermalBridge0 read;
  stream->SetPosition(0);
  records->R_ThermalBridge().LoadValuesOf(*stream, &read, false, false);
  EXPECT_EQ(read.GetD_ForLl(), "H1*2");
  // H1 changes between the read and the recalculation, so the result tells where the value comes
  // from: 2 * 2 = 4 means the formula was evaluated again, whereas a stored value would be 2.8.
  common->VarDim().FindVariable("H1")->SetValue(2);
  records->R_ThermalBridge().RecalculateFormulasOf(&read);
  EXPECT_DOUBLE_EQ(read.GetD_Ll(), 4);
}

TEST_F(RoomBridgeRecordTest, ABlankLengthOfAPresetRowIsNotEvaluated) {
  // A preset type decides what clearing the text does. Here the blank text leaves the 3.5 alone;
  // with -1, which means no preset type, the same step removes the value.
  bridge.SetPresetTyp(4);
  bridge.SetD_Ll(3.5);
  F("PF_TBLl").SetAsString("");
  // The length the program gave the row stays.
  EXPECT_DOUBLE_EQ(bridge.GetLl(), 3.5);
  // A row the user added loses its length with its text.
  bridge.SetPresetTyp(-1);
  F("PF_TBLl").SetAsString("3,5");
  F("PF_TBLl").SetAsString("");
  EXPECT_TRUE(IsNoValueFloat(bridge.GetD_Ll()));
  EXPECT_NE(bridge.GetLl(), 3.5);
}

}  // namespace
}  // namespace hqz::test
