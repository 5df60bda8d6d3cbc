// The room window's field handlers on rooms of the rooms module: the coupled
// fields, the texts the fields show, the checks of the heating type, the
// symbol and a load share's target, and what the module does for the room
// editor (the group told, the records that follow the room, the view).
#include "rooms/modules/room_field_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "project/floors/dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field.h"
#include "records/binding/field_fakes.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/lookups/lookup.h"
#include "records/tables/db_tab_data.h"
#include "records/lookups/lookup_item.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_module_fixture.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

constexpr int32_t kNoHeating = 8;

class RoomFieldHandlers : public TRoomModuleTest {
 protected:
  TCustomQKField& Field(const char* name) const { return *module->Records().Field(name); }
  void Edit(TDatRoom& room) { module->Records().R_Data().LinkObject(&room); }
  // A heated room whose load before shares is Load W (kept as it is).
  TDatRoom& LoadedRoom(const std::string& symbol, double load) {
    TDatRoom& room = AddRoom(symbol, 10, 20);
    room.QHL = load;
    room.SetCalcLocked(true);
    return room;
  }
  TDatDivideTo& AddShare(TDatRoom& giving, const std::string& target) {
    auto share = std::make_unique<TDatDivideTo>();
    share->Owner = &giving;
    TDatDivideTo& ref = *share;
    giving.Shares().Add(std::move(share));
    ref.SetD_DisplaySymbol(target);
    return ref;
  }
  // The caption of the look-up item of Id of a look-up field.
  std::string Caption(const char* field, int32_t id) const {
    const TCustomLookUpItem* item = Field(field).GetLookUp()->ItemById(id);
    return item ? item->GetCaption() : std::string();
  }
};

// Typing a heat capacity makes the construction the user's own; a type of
// the list clears it again; the field's range refuses what lies outside.
TEST_F(RoomFieldHandlers, HeatCapacityAndConstructionTypeResetEachOther) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  TCustomQKField& cm = Field("PF_Cm");
  TCustomQKField& type = Field("PF_ConstrType");
  const struct {
    const char* Text;
    uint8_t Refused;
  } ranges[] = {{"49", 1}, {"50", 0}, {"120", 0}, {"2000", 0}, {"2001", 1}};
  for (const auto& c : ranges) EXPECT_EQ(cm.CheckText(c.Text, true, false) != 0, c.Refused == 1) << c.Text;

  cm.SetText("120");
  EXPECT_DOUBLE_EQ(cm.GetStoredFloat(), 120);
  EXPECT_EQ(type.GetStoredInteger(), kConstrTypeTyped);
  EXPECT_EQ(type.GetText(), Caption("PF_ConstrType", kConstrTypeTyped));

  type.SetText(Caption("PF_ConstrType", 0));  // "Lekka"
  EXPECT_EQ(type.GetStoredInteger(), 0);
  EXPECT_TRUE(IsNoValueFloat(cm.GetStoredFloat()));
  EXPECT_TRUE(cm.GetFormula().empty());
}

TEST_F(RoomFieldHandlers, N50AndTightnessResetEachOther) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  TCustomQKField& n50 = Field("PF_VBN50");
  TCustomQKField& tight = Field("PF_VBTight");
  ASSERT_EQ(module->Records().R_VBalance().LinkedObject(), room.GetRoomVentSystem());
  n50.SetText("3.5");
  EXPECT_DOUBLE_EQ(n50.GetStoredFloat(), 3.5);
  EXPECT_EQ(tight.GetStoredInteger(), kTightTyped);
  tight.SetAsInteger(1);
  EXPECT_TRUE(IsNoValueFloat(n50.GetStoredFloat()));
  // The user's tightness keeps the typed n50.
  n50.SetText("2");
  tight.SetAsInteger(kTightTyped);
  EXPECT_DOUBLE_EQ(n50.GetStoredFloat(), 2);
}

// The other emitters are a share or an output; one typed clears the other
// while the room selects its emitters.
TEST_F(RoomFieldHandlers, OtherEmittersShareAndOutputClearEachOther) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  room.SetSelectRad(true);
  Edit(room);
  TCustomQKField& proc = Field("PF_QHEAddQProc");
  TCustomQKField& power = Field("PF_QHEAddQ");
  proc.SetText("40");
  EXPECT_DOUBLE_EQ(proc.GetStoredFloat(), 40);
  power.SetText("500");
  EXPECT_DOUBLE_EQ(power.GetStoredFloat(), 500);
  EXPECT_TRUE(IsNoValueFloat(proc.GetStoredFloat()));
  proc.SetText("25");
  EXPECT_DOUBLE_EQ(proc.GetStoredFloat(), 25);
  EXPECT_TRUE(IsNoValueFloat(power.GetStoredFloat()));
  // Without emitter selection any text passes the check.
  room.SetSelectRad(false);
  EXPECT_EQ(power.CheckText("-5", true, false), 0);
  room.SetSelectRad(true);
  EXPECT_NE(power.CheckText("-5", true, false), 0);
}

// The edit text of an unheated room's temperature is its balance
// temperature with one decimal; a heated room's is the typed text.
TEST_F(RoomFieldHandlers, AnUnheatedRoomShowsItsBalanceTemperature) {
  TDatRoom& heated = AddRoom("P1", 20, 20);
  TDatRoom& unheated = AddRoom("P2", 20);
  unheated.BalanceTiH = 7.26;
  Edit(unheated);
  EXPECT_EQ(Field("PF_Ti").GetText(), "7.3");
  Edit(heated);
  EXPECT_EQ(Field("PF_Ti").GetText(), "20");
}

// Up to 2.5 an air stream is air changes, above it a flow.
TEST_F(RoomFieldHandlers, AirStreamUpTo2Point5IsAirChangesAboveItAFlow) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  TDatVVent_InRoom stream;
  stream.Owner = &room;
  module->Records().R_VVent().LinkObject(&stream);
  const struct {
    double Value;
    std::string Text;
  } cases[] = {{2.5, "2.5 " + LoadStr(1467)}, {2.6, "3 " + LoadStr(1463)}};
  for (const auto& c : cases) {
    stream.D_NVv = c.Value;
    stream.D_ForNVv = FloatToTextTrim(c.Value);
    EXPECT_EQ(Field("PF_NVvItem").GetDisplayText(), c.Text) << c.Value;
  }
  module->Records().R_VVent().LinkObject(nullptr);
}

// The floor level's display adds the level above the ground in the
// calculated colour.
TEST_F(RoomFieldHandlers, FloorLevelShowsTheLevelAboveTheGround) {
  Global().PF_GroundLevel->SetAsFloat(-0.5);
  TDatRoom& room = AddRoom("P1", 20, 20);
  room.D_FloorLevel = 3;
  room.SetD_ForFloorLevel("3");
  Edited();
  Edit(room);
  const std::string colour = std::to_string(RecordsGlobals().ValueStyles.CalculatedValueBack);
  EXPECT_EQ(Field("PF_FloorLevel").GetDisplayText(), "3.00!G" + colour + "\xA4(3.50)!g");
}

// A heating type whose height correction is negative does not fit a room
// of 10 m and more (EN 12831).
TEST_F(RoomFieldHandlers, HeatingTypeForARoomHigherThan10m) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  const struct {
    double Hs;
    int32_t Type;
    bool Refused;
  } cases[] = {{12, 0, true}, {12, 5, true}, {12, 1, false}, {8, 0, false}, {10.0, 0, false}};
  for (const auto& c : cases) {
    room.D_Hs = c.Hs;
    room.D_ForHs = FloatToTextTrim(c.Hs);
    Edited();
    const std::string text = Caption("PF_HeatingType", c.Type);
    CheckResult().Clear();
    EXPECT_EQ(Field("PF_HeatingType").CheckText(text, true, false) != 0, c.Refused) << c.Hs << " " << c.Type;
    if (!c.Refused) continue;
    EXPECT_EQ(CheckResult().MessageText, FormatMessageId(MakeMessageId(kLevelCodeError, 1140), {text, c.Hs}));
    EXPECT_EQ(CheckResult().Level, LevelOfMessageId(MakeMessageId(kLevelCodeError, 1140)));
  }
}

TEST_F(RoomFieldHandlers, SymbolsLikeATemperatureOrAnUnheatedSpaceAreRefused) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  const struct {
    const char* Text;
    bool Refused;
  } cases[] = {{"T=1", true}, {"BU=2", true}, {"bu=0.5", true}, {"TB=1", false}, {"P2", false}};
  for (const auto& c : cases) {
    CheckResult().Clear();
    EXPECT_EQ(Field("PF_Symbol").CheckText(c.Text, true, false) != 0, c.Refused) << c.Text;
    if (!c.Refused) continue;
    EXPECT_EQ(CheckResult().MessageText,
              FormatMessageId(MakeMessageId(kLevelCodeFatal, 1143), {AnsiUpperCase(std::string(c.Text))}));
    EXPECT_EQ(CheckResult().Level, LevelOfMessageId(MakeMessageId(kLevelCodeFatal, 1143)));
  }
}

// The target of a load share, checked in its order.
TEST_F(RoomFieldHandlers, TheTargetOfALoadShareIsCheckedInItsOrder) {
  TDatRoom& giving = LoadedRoom("P1", 1000);
  LoadedRoom("P2", 800);
  LoadedRoom("P3", 0);
  TDatRoom& sharing = LoadedRoom("P4", 500);
  AddShare(sharing, "P2");
  TDatRoom& unheated = AddRoom("P5", 10);
  unheated.SetCalcLocked(true);
  AddPart(std::make_unique<TDatFloor>(), "K1", 0);
  AddShare(giving, "P2");
  TDatDivideTo& edited = AddShare(giving, "");
  Edit(giving);
  module->Records().R_DivideTo().LinkObject(&edited);
  const struct {
    const char* Text;
    int32_t Phase;
    int Message;  // 0: accepted
    uint32_t Level;
  } cases[] = {
      {"", 0, 0, 0},
      {"p2", 0, 1190, kLevelCodeError},
      {"P1", 0, 1145, kLevelCodeError},
      {"P9", 0, 1149, kLevelCodeError},
      {"P9", 1, 1150, kLevelCodeFatal},
      {"K1", 0, 1141, kLevelCodeError},
      {"P3", 0, 1185, kLevelCodeError},
      {"P3", 1, 0, 0},
      {"P4", 0, 1188, kLevelCodeError},
      {"P5", 0, 1189, kLevelCodeError},
  };
  TCustomQKField& target = Field("PF_DivideToSymbol");
  for (const auto& c : cases) {
    // As the data check of the room runs it.
    CoreGlobals().CalcPhase = c.Phase;
    SetCollectingErrors(true);
    const uint8_t result = target.CheckText(c.Text, true, false);
    SetCollectingErrors(false);
    CoreGlobals().CalcPhase = 0;
    EXPECT_EQ(result != 0, c.Message != 0) << c.Text << " " << c.Phase;
    if (c.Message == 0) continue;
    const uint32_t id = MakeMessageId(c.Level, static_cast<uint32_t>(c.Message));
    const std::string symbol = c.Text;
    const std::string expected = c.Message == 1145   ? FormatMessageId(id, {})
                                 : c.Message == 1149 ? FormatMessageId(id, {symbol, symbol})
                                                     : FormatMessageId(id, {symbol});
    EXPECT_EQ(CheckResult().MessageText, expected) << c.Text;
    EXPECT_EQ(CheckResult().Level, LevelOfMessageId(id)) << c.Text;
  }
  // A missing target waits for its room.
  EXPECT_GE(module->PendingShareTargets().IndexOf(edited), 0);
  module->Records().R_DivideTo().LinkObject(nullptr);
}

// While editing, a target still to be typed is told and accepted; in a
// run, and for any other refusal, the field's box tells and the text is
// refused.
TEST_F(RoomFieldHandlers, AMissingTargetIsOnlyToldWhileEditing) {
  TDatRoom& giving = LoadedRoom("P1", 1000);
  TDatDivideTo& edited = AddShare(giving, "");
  Edit(giving);
  module->Records().R_DivideTo().LinkObject(&edited);
  TCustomQKField& target = Field("PF_DivideToSymbol");
  const struct {
    const char* Text;
    int32_t Phase;
    bool Refused;
  } cases[] = {{"P9", 0, false}, {"P9", 1, true}, {"P1", 0, true}};
  for (const auto& c : cases) {
    boxes.Calls.clear();
    CoreGlobals().CalcPhase = c.Phase;
    const uint8_t result = target.CheckText(c.Text, true, true);
    CoreGlobals().CalcPhase = 0;
    EXPECT_EQ(result != 0, c.Refused) << c.Text << " " << c.Phase;
    ASSERT_EQ(boxes.Calls.size(), 1u) << c.Text;
    EXPECT_EQ(boxes.LastText(), CheckResult().MessageText);
  }
  module->Records().R_DivideTo().LinkObject(nullptr);
}

TEST_F(RoomFieldHandlers, AnEmptyShareCellHasItsStyle) {
  TDatRoom& giving = LoadedRoom("P1", 1000);
  TDatDivideTo& share = AddShare(giving, "P2");
  Edit(giving);
  module->Records().R_DivideTo().LinkObject(&share);
  TCustomQKField& field = Field("PF_Share");
  const struct {
    double Share;
    char Style;
  } cases[] = {{kNoValueFloat, kEmptyShareCellStyle}, {30, 0}};
  for (const auto& c : cases) {
    share.SetD_Share(c.Share);
    share.SetD_ForShare(IsNoValueFloat(c.Share) ? "" : FloatToTextTrim(c.Share));
    char style = 0;
    field.OnGetTabCellStyle(field, style);
    EXPECT_EQ(style, c.Style) << c.Share;
  }
  module->Records().R_DivideTo().LinkObject(nullptr);
}

// Linking the room takes its ventilation system along and lets go of the
// rows of the room shown before; the room groups learn whether a room is
// edited.
TEST_F(RoomFieldHandlers, TheRecordsFollowTheLinkedRoom) {
  TDatRoom& first = LoadedRoom("P1", 1000);
  TDatRoom& second = LoadedRoom("P2", 800);
  TDatDivideTo& share = AddShare(first, "P2");
  const auto& hasRoom = RoomGroupHooks().HasCurrentRoom;
  ASSERT_TRUE(hasRoom);
  EXPECT_FALSE(hasRoom());
  Edit(first);
  EXPECT_TRUE(hasRoom());
  TRoomRecords& r = module->Records();
  r.R_DivideTo().LinkObject(&share);
  EXPECT_EQ(r.R_VBalance().LinkedObject(), first.GetRoomVentSystem());
  module->R_DataFLinkObject(&second);
  EXPECT_EQ(r.R_Data().LinkedObject(), &second);
  EXPECT_EQ(r.R_VBalance().LinkedObject(), second.GetRoomVentSystem());
  EXPECT_EQ(r.R_DivideTo().LinkedObject(), nullptr);
  module->PushRoomLinks();
  Edit(first);
  module->PopRoomLinks();
  EXPECT_EQ(r.R_Data().LinkedObject(), &second);
  EXPECT_EQ(r.R_VBalance().LinkedObject(), second.GetRoomVentSystem());
  module->R_DataFLinkObject(nullptr);
  EXPECT_EQ(r.R_VBalance().LinkedObject(), nullptr);
  EXPECT_FALSE(hasRoom());
  module.reset();
  EXPECT_FALSE(RoomGroupHooks().HasCurrentRoom);
}

// A change of a room in a group marks the group's ventilation for
// recalculation.
TEST_F(RoomFieldHandlers, NotifyGroupInvalidatesTheGroupsVentilation) {
  TDatRoomGroup& group = AddPart(std::make_unique<TDatRoomGroup>(), "G1", 0);
  TDatRoom& room = AddRoom("P1", 20, 20, 1);
  ASSERT_EQ(room.GetParentRoomGroup(), &group);
  TDatVentSystem* system = group.GetVentSystem();
  ASSERT_NE(system, nullptr);
  system->SetCalcState(false);
  ASSERT_FALSE(system->NeedsCalc());
  Edit(room);
  module->NotifyGroup();
  EXPECT_TRUE(system->NeedsCalc());
  // The group's window shows its sums anew.
  TDM_DatRoomGroup groups;
  groups.LinkGroup(&group);
  TRecordingControl sums;
  TCustomQKField& load = *groups.Field("PF_QHL");
  load.AddControl(&sums);
  module->NotifyGroup();
  EXPECT_GT(sums.Shows, 0);
  load.RemoveControl(&sums);
  groups.LinkGroup(nullptr);
}

// The window shows the load shares of a heated room only, the shares
// received only when there are some.
TEST_F(RoomFieldHandlers, TheViewFollowsTheRoom) {
  TDatRoom& heated = LoadedRoom("P1", 1000);
  TDatRoom& receiving = LoadedRoom("P2", 800);
  TDatRoom& unheated = AddRoom("P3", 10);
  AddShare(heated, "P2").GetReceivingRoom();
  const struct {
    TDatRoom* Room;
    bool Shares, Received;
  } cases[] = {{&heated, true, false}, {&receiving, true, true}, {&unheated, false, false}};
  for (const auto& c : cases) {
    Edit(*c.Room);
    module->RefreshRoomView();
    EXPECT_EQ(Field("PFL_R_DivideTo").GetVisible(), c.Shares) << c.Room->GetSymbol();
    EXPECT_EQ(module->Records().R_DivideTo().GetVisible(), c.Shares) << c.Room->GetSymbol();
    EXPECT_EQ(Field("PFL_OtherRoomsDatDivideTo").GetVisible(), c.Received) << c.Room->GetSymbol();
    EXPECT_EQ(module->Records().R_OtherRoomsDivideTo().GetVisible(), c.Received) << c.Room->GetSymbol();
  }
  // Linking a room alone shows its view.
  Edit(receiving);
  EXPECT_TRUE(Field("PFL_R_DivideTo").GetVisible());
  EXPECT_TRUE(module->Records().R_OtherRoomsDivideTo().GetVisible());
  EXPECT_TRUE(module->RoomTables().OtherRoomsDivideTo->GetVisible());
  unheated.SetD_HeatingType(kNoHeating);
  Edit(unheated);
  EXPECT_FALSE(module->Records().R_OtherRoomsDivideTo().GetVisible());
  EXPECT_FALSE(module->RoomTables().DivideTo->GetVisible());
  module->RefreshRoomView();
  EXPECT_FALSE(Field("PF_CoolingType").GetVisible());
  EXPECT_FALSE(Field("PF_HeatImpairment").GetVisible());
}

// The emitter selection's group shows with the selection; the set-back's
// group with a heating under EN 12831, its members' own rules after it.
TEST_F(RoomFieldHandlers, TheSelectionAndSetBackGroupsFollowTheRoom) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  TRoomRecords& r = module->Records();
  const struct {
    bool SelectRad;
    int32_t HeatingType, Norm, Impairment;
    bool Selection, SetBack, DropShown;
  } cases[] = {
      // A room without heating selects no emitters.
      {true, 1, 1, 0, true, true, false},     {false, 1, 1, 0, false, true, false},
      {true, kNoHeating, 1, 0, false, false, false}, {false, 1, 0, 0, false, false, false},
      {false, 1, 1, 1, false, true, true},    {false, kNoHeating, 1, 1, false, false, false},
  };
  for (const auto& c : cases) {
    room.SetSelectRad(c.SelectRad);
    room.SetD_HeatingType(c.HeatingType);
    room.SetD_HeatImpairment(c.Impairment);
    SetNorm(c.Norm);
    module->RefreshRoomView();
    const std::string label = std::to_string(c.SelectRad) + "/" + std::to_string(c.HeatingType) + "/" +
                              std::to_string(c.Norm) + "/" + std::to_string(c.Impairment);
    EXPECT_EQ(r.FG_SelectRadDataAndRes().GetVisible(), c.Selection) << label;
    for (const char* name : {"PF_SelectRadVisibility", "PF_QHEAddQProc", "PF_Qrad", "PF_Qdef"})
      EXPECT_EQ(Field(name).GetVisible(), c.Selection) << label << " " << name;
    EXPECT_TRUE(Field("PF_SelectRad").GetVisible()) << label;
    EXPECT_EQ(r.FG_HeatImpairmentItems().GetVisible(), c.SetBack) << label;
    EXPECT_EQ(Field("PF_HeatImpairment").GetVisible(), c.SetBack) << label;
    for (const char* name : {"PF_HeatImpairmentdT", "PF_HeatingTime", "PF_Frh", "PF_Qrh"})
      EXPECT_EQ(Field(name).GetVisible(), c.DropShown) << label << " " << name;
    EXPECT_FALSE(Field("PF_LFhrErr").GetVisible() && !c.SetBack) << label;
  }
}

// Choosing where the room lies shows its shading factor anew.
TEST_F(RoomFieldHandlers, TheLocationRefreshesTheShadingFactor) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  TRecordingControl z;
  TCustomQKField& factor = Field("PF_Z");
  factor.AddControl(&z);
  const int before = z.Shows;
  Field("PF_ZType").SetAsInteger(1);
  EXPECT_GT(z.Shows, before);
  factor.RemoveControl(&z);
}

// The tree hint of a room adds its temperature and load lines.
TEST_F(RoomFieldHandlers, TheTreeHintOfARoomHasItsTemperatureAndLoad) {
  TDatRoom& room = LoadedRoom("P1", 1000);
  room.SetDescription("Pok");
  TDatFloor& floor = AddPart(std::make_unique<TDatFloor>(), "K1", 0);
  const std::string hint = module->TreeHint(room);
  EXPECT_EQ(hint.rfind("!BP1!b\r\nPok\r\n", 0), 0u) << hint;
  EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 3) << hint;
  EXPECT_EQ(module->TreeHint(floor), "!BK1!b\r\n");
}

// The catalogue's request for the controls' data: a room's records, a
// zone's own window, another item refused.
TEST_F(RoomFieldHandlers, TakingTheControlsDataByValidateMode) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  Edit(room);
  bool modified = false;
  int ends = 0;
  module->EndTableEdits = [&] { ++ends; };
  for (int32_t mode : {0, 1, 2}) EXPECT_TRUE(module->CatAllGetDataFromControls(&room, mode, false, modified)) << mode;
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(modified);
  module->TablesModified = [] { return true; };
  EXPECT_TRUE(module->CatAllGetDataFromControls(&room, 0, false, modified));
  EXPECT_TRUE(modified);
  TSDCatItem other;
  EXPECT_FALSE(module->CatAllGetDataFromControls(&other, 0, false, modified));
}

// A selection that only takes the data leaves the room linked and marks the
// catalogue changed when a table was edited; choosing a room links it.
TEST_F(RoomFieldHandlers, TheSelectionTakesTheDataOrLinksTheRoom) {
  TDatRoom& first = AddRoom("P1", 20, 20);
  TDatRoom& second = AddRoom("P2", 20, 20);
  Edit(first);
  int ends = 0;
  bool edited = false;
  module->EndTableEdits = [&] { ++ends; };
  module->TablesModified = [&] { return edited; };
  TCat& cat = module->CatAll();
  cat.SetModified(false);
  cat.ItemSelChange(&second, true);
  EXPECT_EQ(module->CurrentRoom(), &first);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(cat.GetModified());
  edited = true;
  cat.ItemSelChange(&second, true);
  EXPECT_TRUE(cat.GetModified());
  int recalculated = 0;
  module->OnRoomRecalculated = [&](TDM_DatRoom&, TDatRoom& room) { recalculated += &room == &second; };
  cat.ItemSelChange(&second, false);
  EXPECT_EQ(module->CurrentRoom(), &second);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(recalculated, 1);
}

}  // namespace
}  // namespace hqz::test
