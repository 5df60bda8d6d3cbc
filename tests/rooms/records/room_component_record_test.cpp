// The room's component record on the component data placed in rooms: every
// property it binds is one the component data publishes, apart from those
// the room's own component class brings, and the typed texts become the
// component's values.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/placed_links.h"
#include "rooms/records/room_records.h"

namespace hqz::test {
namespace {

// What the room's component (the room side of the component data) adds:
// its temperatures, areas and losses, and its default level and other side.
const std::set<std::string> kRoomSide = {"InsertLevel", "HeatOffType", "D_ForTeH", "D_TeH", "F", "FC",
                                         "dTH",         "Htbtr",       "Qt",       "TeHho", "Qtho"};

TEST(RoomComponentRecordNames, ItsPropertiesArePublishedByTheComponentDataOrComeWithTheRoomSide) {
  for (const TRoomFieldDef& def : RoomComponentFields())
    for (const char* property : {def.Value, def.Default, def.Formula}) {
      // An empty name means the field has no binding of that sort.
      if (!*property) continue;
      SCOPED_TRACE(std::string(def.Name) + " " + property);
      // The comparison works both ways: a property missing from the component data fails, and so
      // does one listed as the room's own that the component data publishes itself.
      EXPECT_EQ(IsPublishedProp(TDatBC_Data::StaticClass(), property), !kRoomSide.contains(property));
    }
}

class RoomComponentRecordTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    // H1 goes to the dimension variables and K1 to the global ones, so the length formula and the
    // factor draw on different sets.
    for (const auto& [symbol, value] : {std::pair{"H1", 1.4}, std::pair{"K1", 1.2}}) {
      auto item = std::make_unique<TCatVarItem>();
      item->SetSymbol(symbol);
      item->SetValue(value);
      (std::string(symbol) == "H1" ? common->VarDim() : common->VarGlobal()).InsertItem(std::move(item));
    }
    CoreGlobals().DataVersion = 1;
    // The links are global, so they start from their defaults before this fixture's catalogue is
    // hooked in.
    PlacedLinks() = TPlacedLinks{};
    PlacedLinks().MultyLayerCat = &cat;
    // Gives the component something to link to. The U typed here, 0.25, is what the record later
    // shows for a component with the symbol SZ1.
    auto wall = std::make_unique<TCatBCStandardItem>();
    wall->SetSymbol("SZ1");
    wall->SetTyp(bcSZ);
    wall->ForU.SetText("0,25");
    wall->ForD.SetText("0,4");
    cat.InsertItem(std::move(wall));
    holder = std::make_unique<TComponent>();
    records = &BuildRoomRecords(*holder, nullptr, FindProjectModule);
    records->R_BCItem().LinkObject(&component);
  }
  void TearDown() override {
    holder.reset();
    // The links hold a pointer to this fixture's catalogue, so they are cleared before the
    // catalogue goes with the fixture.
    PlacedLinks() = TPlacedLinks{};
    TDatCommonTest::TearDown();
  }
  TCustomQKField& F(const char* name) const { return *records->Field(name); }

  TCat cat;
  std::unique_ptr<TComponent> holder;
  TRoomRecords* records = nullptr;
  // As the last member it would be destroyed first, but the holder is already reset in TearDown,
  // while the linked component still exists.
  TDatBC_Data component;
};

TEST_F(RoomComponentRecordTest, TheTypedTextsBecomeTheComponentsValues) {
  F("PF_BCDisplaySymbol").SetAsString("SZ1");
  F("PF_BCOrient").SetAsInteger(4);
  F("PF_BCL_F").SetAsString("H1*3");
  F("PF_BCH").SetAsString("2,5");
  F("PF_BCNo").SetAsString("2");
  F("PF_Ek").SetAsString("K1");
  F("PF_BCRemarks").SetAsString("narożna");
  // The version rises after the typing and before the reads, so nothing kept under the former
  // version can answer the checks.
  ++CoreGlobals().DataVersion;
  EXPECT_EQ(component.GetDisplaySymbol(), "SZ1");
  EXPECT_EQ(component.GetD_Orient(), 4);
  EXPECT_EQ(component.GetD_ForL_F(), "H1*3");
  // 1.4 * 3 is not exact in binary, hence the small tolerance.
  EXPECT_NEAR(component.D_L_F, 4.2, 1e-12);
  EXPECT_DOUBLE_EQ(component.D_H, 2.5);
  EXPECT_EQ(component.D_No, 2);
  EXPECT_EQ(component.GetD_ForEk(), "K1");
  EXPECT_DOUBLE_EQ(component.D_Ek, 1.2);
  EXPECT_DOUBLE_EQ(F("PF_Ek").GetAsFloat(), 1.2);
  // Nothing typed a U here: it comes from the wall found through the symbol.
  EXPECT_DOUBLE_EQ(F("PF_BCUk").GetAsFloat(), 0.25);
  // CheckText tests a text without writing it, and 2.1 lies outside the range allowed for the
  // factor, while the 1.2 from K1 was accepted.
  EXPECT_EQ(F("PF_Ek").CheckText("2,1", true, false), ckOutOfRange);
}

TEST_F(RoomComponentRecordTest, TheRecordWritesTheTextsAndTheRecalculationGivesTheValues) {
  F("PF_BCL_F").SetAsString("H1*3");
  F("PF_Ek").SetAsString("K1");
  auto stream = TObjectStream::CreateMemory();
  records->R_BCItem().StoreValuesOf(*stream, &component);
  // A second object, handed to the record by argument; the record itself stays linked to the
  // fixture's component.
  TDatBC_Data read;
  stream->SetPosition(0);
  records->R_BCItem().LoadValuesOf(*stream, &read, false, false);
  EXPECT_EQ(read.GetD_ForL_F(), "H1*3");
  EXPECT_EQ(read.GetD_ForEk(), "K1");
  // Both variables change after the read, so the values prove a fresh evaluation: 2 * 3 = 6 and
  // 1.5, where the earlier ones were 4.2 and 1.2.
  common->VarDim().FindVariable("H1")->SetValue(2);
  common->VarGlobal().FindVariable("K1")->SetValue(1.5);
  records->R_BCItem().RecalculateFormulasOf(&read);
  EXPECT_DOUBLE_EQ(read.D_L_F, 6);
  EXPECT_DOUBLE_EQ(read.D_Ek, 1.5);
}

}  // namespace
}  // namespace hqz::test
