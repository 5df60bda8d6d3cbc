// The room's data record on the room: every property a field of the record
// binds to is one the room publishes, and the fields the user edits write
// their values and formula texts.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/base/core_globals.h"
#include "core/objects/properties.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "rooms/records/room_field_defs.h"
#include "rooms/records/room_records.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {
namespace {

// No value of the room carries the "Jak pomieszcz." field: it binds to nothing.
const std::set<std::string> kBoundToNothing = {"LikeRoom"};

TEST(RoomRecordNames, EveryFieldOfTheRoomRecordFindsItsPropertiesOnTheRoom) {
  for (const TRoomFieldDef& def : RoomDataFields())
    for (const char* property : {def.Value, def.Default, def.Formula}) {
      if (!*property) continue;
      SCOPED_TRACE(std::string(def.Name) + " " + property);
      EXPECT_EQ(IsPublishedProp(TDatRoom::StaticClass(), property), !kBoundToNothing.contains(property));
    }
}

TEST(RoomRecordNames, TheEditedFieldsWriteTheirValuesAndFormulaTexts) {
  for (const TRoomFieldDef& def : RoomDataFields()) {
    if (def.Kind == TRoomFieldKind::Label || def.Kind == TRoomFieldKind::Calculated) continue;
    if (!*def.Value || (def.Flags & (kRoomFieldReadOnly | kRoomFieldNotStored)) != 0 ||
        kBoundToNothing.contains(def.Value))
      continue;
    SCOPED_TRACE(def.Name);
    const TPropInfo* value = GetPropInfo(TDatRoom::StaticClass(), def.Value);
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->ReadOnly());
    if (*def.Formula) {
      EXPECT_FALSE(GetPropInfo(TDatRoom::StaticClass(), def.Formula)->ReadOnly());
    }
  }
}

// The ventilation-balance record binds to the room's ventilation system,
// whose class comes with the ventilation module: until then the records are
// tested on its stand-in (tests/rooms/records). The room itself publishes
// none of those inputs.
TEST(RoomRecordNames, TheVentilationBalanceInputsAreTheSystemsNotTheRooms) {
  for (const char* property : {"D_Nvmin", "D_VeminShare", "D_ForVex", "D_EtaRecup", "Vva", "WindowAndDorCount"}) {
    SCOPED_TRACE(property);
    EXPECT_FALSE(IsPublishedProp(TDatRoom::StaticClass(), property));
  }
}

// The heated room keeps the type the user sets in its system; before a
// calculation the balance results have no value.
TEST(RoomRecordNames, TheRoomsVentilationValuesComeFromItsSystem) {
  TDatRoom room;
  EXPECT_TRUE(SetPropValue(room, "D_Vtype", TPropValue(int64_t{7})));
  for (const char* property : {"D_Vtype", "VtypeVisible"}) {
    SCOPED_TRACE(property);
    EXPECT_EQ(GetPropValue(room, property).AsInteger(), 7);
  }
  for (const char* property : {"HVbtr", "Nv", "Tv", "Vv", "Qv"}) {
    SCOPED_TRACE(property);
    EXPECT_EQ(GetPropValue(room, property).AsFloat(), kNoValueFloat);
  }
}

// The record linked to a room writes the typed texts into the room's inputs.
class RoomDataRecordTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    auto h1 = std::make_unique<TCatVarItem>();
    h1->SetSymbol("H1");
    h1->SetValue(2.8);
    common->VarDim().InsertItem(std::move(h1));
    holder = std::make_unique<TComponent>();
    records = &BuildRoomRecords(*holder, nullptr, [](const std::string&) -> TComponent* { return nullptr; });
    records->R_Data().LinkObject(&room);
  }
  void TearDown() override {
    holder.reset();
    TDatCommonTest::TearDown();
  }
  TCustomQKField& F(const char* name) const { return *records->Field(name); }

  std::unique_ptr<TComponent> holder;
  TRoomRecords* records = nullptr;
  TDatRoom room;
};

TEST_F(RoomDataRecordTest, TheTypedTextsBecomeTheRoomsInputs) {
  F("PF_Hs").SetAsString("H1");
  F("PF_QHEAddQ").SetAsString("500");
  F("PF_Remarks").SetAsString("narożne");
  F("PF_SelectRad").SetAsBoolean(false);
  ++CoreGlobals().DataVersion;
  EXPECT_EQ(room.D_ForHs, "H1");
  EXPECT_DOUBLE_EQ(room.D_Hs, 2.8);
  EXPECT_DOUBLE_EQ(F("PF_Hs").GetAsFloat(), 2.8);
  EXPECT_DOUBLE_EQ(room.D_QHEAddQ, 500);
  EXPECT_EQ(room.GetRemarks(), "narożne");
  EXPECT_EQ(room.RoomFlags & TDatRoom::kSelectRad, 0);
}

}  // namespace
}  // namespace hqz::test
