// The room records on the objects they are linked to: every property a
// field binds to is one its object publishes, the fields the user edits
// write their values and formula texts, and a record linked to its object
// shows no message while it works.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/base/core_globals.h"
#include "core/objects/properties.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "rooms/records/room_field_defs.h"
#include "rooms/records/room_records.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_vent_system.h"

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

// Each record of the room window and the class of the objects it is linked to.
struct TBoundRecord {
  const char* Name;
  std::span<const TRoomFieldDef> Fields;
  const TClassRef& Class;
};
std::vector<TBoundRecord> BoundRecords() {
  return {{"R_Data", RoomDataFields(), TDatRoom::StaticClass()},
          {"R_VBalance", RoomVentSystemFields(), TDatRoomVentSystem::StaticClass()},
          {"R_VVent", RoomAirStreamFields(), TDatVVent_InRoom::StaticClass()},
          {"R_DivideTo", RoomLoadShareFields(), TDatDivideTo::StaticClass()},
          {"R_BCItem", RoomComponentFields(), TDatBCItem_InRoom::StaticClass()},
          {"R_ThermalBridge", RoomBridgeFields(), TDatThermalBridge::StaticClass()}};
}

// A field the user types into: not a label, not calculated, neither
// read-only nor only shown (not stored).
bool Edited(const TRoomFieldDef& def) {
  return def.Kind != TRoomFieldKind::Label && def.Kind != TRoomFieldKind::Calculated &&
         (def.Flags & (kRoomFieldReadOnly | kRoomFieldNotStored)) == 0;
}

// Every property a field names is published by its record's class; the
// value and formula text of a field the user edits are written too.
TEST(RoomRecordNames, EveryFieldFindsItsPropertiesOnTheClassOfItsRecord) {
  std::vector<std::string> missing, readOnly;
  for (const TBoundRecord& record : BoundRecords())
    for (const TRoomFieldDef& def : record.Fields) {
      for (const char* property : {def.Value, def.Default, def.Formula})
        if (*property && !kBoundToNothing.contains(property) && !IsPublishedProp(record.Class, property))
          missing.push_back(std::string(record.Name) + "." + def.Name + " " + property);
      if (!Edited(def)) continue;
      for (const char* property : {def.Value, def.Formula}) {
        const TPropInfo* info = *property ? GetPropInfo(record.Class, property) : nullptr;
        if (info && info->ReadOnly()) readOnly.push_back(std::string(record.Name) + "." + def.Name + " " + property);
      }
    }
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(readOnly, std::vector<std::string>{});
}

// The ventilation-balance record binds to the room's ventilation system:
// the room itself publishes none of those inputs.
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

// The room records over the common data, with a room to link them to.
class RoomRecordsTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    holder = std::make_unique<TComponent>();
    records = &BuildRoomRecords(*holder, nullptr, [](const std::string&) -> TComponent* { return nullptr; });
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

// The record linked to a room writes the typed texts into the room's inputs.
class RoomDataRecordTest : public RoomRecordsTest {
 protected:
  void SetUp() override {
    RoomRecordsTest::SetUp();
    auto h1 = std::make_unique<TCatVarItem>();
    h1->SetSymbol("H1");
    h1->SetValue(2.8);
    common->VarDim().InsertItem(std::move(h1));
    records->R_Data().LinkObject(&room);
  }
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

// The balance record and the air-item record linked to a room's system and
// an air item: the formulas are evaluated and the fields reset without a
// message, and the typed texts become the system's and the item's inputs.
class RoomVentRecordsTest : public RoomRecordsTest {
 protected:
  void SetUp() override {
    RoomRecordsTest::SetUp();
    room.SetD_Vtype(kIVMNW);
    vent = room.GetRoomVentSystem();
    records->R_VBalance().LinkObject(vent);
    records->R_VVent().LinkObject(&item);
  }

  TDatRoomVentSystem* vent = nullptr;
  TDatVVent_InRoom item;
};

TEST_F(RoomVentRecordsTest, TheRecordsWorkOnTheirObjectsWithoutAMessage) {
  F("PF_VBVsu").SetAsString("120");
  F("PF_VBVex").SetAsString("150");
  F("PF_VBVemin").SetAsString("40");
  F("PF_VBTc").SetAsString("18");
  F("PF_NVvItem").SetAsString("0,5");
  F("PF_VTvitem").SetAsString("-20");
  for (TQKDBRecord* record : {&records->R_VBalance(), &records->R_VVent()}) {
    TStreamableObject* linked = record->LinkedObject();
    record->RecalculateFormulasOf(linked);
    record->IsEmptyFor(linked, true, true);
  }
  EXPECT_EQ(vent->GetD_ForVsu(), "120");
  EXPECT_DOUBLE_EQ(vent->D_Vsu, 120);
  EXPECT_DOUBLE_EQ(vent->GetVsu(), 120);
  EXPECT_DOUBLE_EQ(vent->GetVex(), 150);
  EXPECT_DOUBLE_EQ(vent->GetVemin(), 40);
  EXPECT_DOUBLE_EQ(vent->GetTc(), 18);
  EXPECT_DOUBLE_EQ(item.GetNVv(), 0.5);
  EXPECT_DOUBLE_EQ(item.GetTv(), -20);
  for (TQKDBRecord* record : {&records->R_VBalance(), &records->R_VVent()})
    record->ResetValuesOf(record->LinkedObject(), false, false);
  EXPECT_EQ(vent->GetD_ForVsu(), "");
  EXPECT_EQ(vent->GetVsu(), vent->GetVsumin());
  EXPECT_EQ(item.D_ForNVv, "");
  EXPECT_EQ(boxes.Calls.size(), 0u) << boxes.LastText();
}

// The flow of an air item reads as the calculation takes it: above 2.50001
// a flow in m3/h without decimals, up to it air changes with one decimal; a
// formula shows its value alone, and the edit text is the typed one.
TEST_F(RoomVentRecordsTest, AnAirItemsFlowShowsWhetherItIsAFlowOrAirChanges) {
  const struct {
    const char* Typed;
    const char* Display;
    const char* Edit;
  } cases[] = {
      {"0,5", "0.5 wym.", "0,5"},
      {"2.5", "2.5 wym.", "2.5"},
      {"2.500005", "2.5 wym.", "2.500005"},
      {"2.6", "3 m3/h", "2.6"},
      {" 120 ", "120 m3/h", "120"},
      {"1234.4", "1234 m3/h", "1234.4"},
      {"2*60", "120.00", "2*60"},
      {"", "", ""},
  };
  TCustomQKField& flow = F("PF_NVvItem");
  for (const auto& c : cases) {
    flow.SetAsString(c.Typed);
    EXPECT_EQ(TrimStr(flow.GetDisplayText()), c.Display) << c.Typed;
    EXPECT_EQ(flow.GetText(), c.Edit) << c.Typed;
  }
  EXPECT_EQ(boxes.Calls.size(), 0u) << boxes.LastText();
}

// A typed minimum flow makes the air change computed, and a typed air
// change the flows: the record writes the texts through the system's setters.
TEST_F(RoomVentRecordsTest, ATypedMinimumFlowClearsTheOtherMinimums) {
  F("PF_VBNmin").SetAsString("1,5");
  F("PF_VBVemin").SetAsString("40");
  EXPECT_EQ(vent->GetD_ForNvmin(), "");
  EXPECT_EQ(vent->D_Nvmin, kNoValueFloat);
  EXPECT_EQ(vent->GetD_ForVemin(), "40");
  F("PF_VBNmin").SetAsString("2");
  EXPECT_EQ(vent->GetD_ForVemin(), "");
  EXPECT_EQ(vent->D_Vemin, kNoValueFloat);
  EXPECT_DOUBLE_EQ(vent->D_Nvmin, 2);
  EXPECT_EQ(boxes.Calls.size(), 0u) << boxes.LastText();
}

}  // namespace
}  // namespace hqz::test
