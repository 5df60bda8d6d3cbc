// What the rooms module answers the rooms' checks: the stream state, the
// ids and captions of the room record's fields, the states of the editor's
// fields for the checked room, and the check of a room's own records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_ids.h"
#include "core/values/no_value.h"
#include "project/buildparts/global_data_scope.h"
#include "project/global/dat_global.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_lookup.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_vent_system.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

constexpr int32_t kUnheated = 8;

// A room window's jump that goes nowhere.
class TNoFocus final : public IRoomErrorFocus {
 public:
  bool OpenRoom(TDatRoom& /*room*/) override { return false; }
  bool FocusCertificate(TDatRoom& /*room*/, TStreamableObject& /*errorItem*/) override { return false; }
  bool FocusTable(uint16_t /*place*/, int32_t /*row*/, int32_t /*fieldId*/) override { return false; }
  bool FocusField(int32_t /*fieldId*/) override { return false; }
};

class TRoomModuleChecksTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    scope = std::make_unique<TGlobalDataScope>();
    StartRooms();
    InstallStageStandIns(ProjectModules());
    CoreGlobals().DataVersion = 1;
    module = std::make_unique<TDM_DatRoom>();
  }
  void TearDown() override {
    rooms.clear();
    module.reset();
    scope.reset();
    TMessageTest::TearDown();
  }
  TDatRoom& NewRoom(const std::string& symbol) {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(symbol);
    room->SetCalcLocked(true);
    rooms.push_back(std::move(room));
    return *rooms.back();
  }
  TCustomQKField& Field(const char* name) const { return *module->Records().Field(name); }
  // What a check posts of each item.
  struct TItem {
    int32_t MsgId;
    uint16_t Place;
    int32_t FieldId;
    std::vector<std::string> Texts;
    std::vector<double> Floats;
  };
  template <class Check>
  static std::vector<TItem> Run(Check check) {
    TErrorsWriter writer;
    TCustomErrorsWriter* before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
    check();
    SetCollectingErrors(false);
    SetErrorsWriter(before);
    std::vector<TItem> items;
    for (int32_t i = 0; i < writer.Count(); ++i) {
      const TErrorItem& e = *writer.Item(i);
      items.push_back({e.MsgId, e.ErrorType, e.FieldId, e.Texts, e.Floats});
    }
    return items;
  }

  std::unique_ptr<TGlobalDataScope> scope;
  std::unique_ptr<TDM_DatRoom> module;
  std::vector<std::unique_ptr<TDatRoom>> rooms;
};

TEST_F(TRoomModuleChecksTest, TheModuleAnswersTheRoomsChecksWhileItExists) {
  const TRoomCheckHooks& hooks = RoomCheckHooks();
  ASSERT_TRUE(hooks.PasteState && hooks.BeginCheck && hooks.EndCheck && hooks.FieldId && hooks.SelectRadCaption);
  EXPECT_FALSE(hooks.PasteState());
  module->StreamContext().Stream.Busy = true;
  EXPECT_TRUE(hooks.PasteState());
  module->StreamContext().Stream.Busy = false;
  const struct {
    const char* Name;
    int32_t Id;
  } ids[] = {{"PF_SelectRad", static_cast<int32_t>(Field("PF_SelectRad").GetGlobalId())},
             {"PF_Qdef", static_cast<int32_t>(Field("PF_Qdef").GetGlobalId())},
             {"PF_NoSuchField", 0}};
  for (const auto& c : ids) EXPECT_EQ(hooks.FieldId(c.Name), c.Id) << c.Name;
  EXPECT_NE(hooks.FieldId("PF_SelectRad"), 0);
  EXPECT_NE(hooks.FieldId("PF_SelectRad"), hooks.FieldId("PF_Qdef"));
  EXPECT_EQ(hooks.SelectRadCaption(), ToCp1250("Dobieraj grzejniki w tym pomieszczeniu"));
  // The windows' own answers stay when the module goes.
  TNoFocus window;
  IRoomErrorFocus* focus = &window;
  RoomCheckHooks().Focus = focus;
  module.reset();
  EXPECT_FALSE(hooks.PasteState || hooks.BeginCheck || hooks.EndCheck || hooks.FieldId || hooks.SelectRadCaption);
  EXPECT_EQ(hooks.Focus, focus);
  RoomCheckHooks().Focus = nullptr;
}

// The data check prepares the editor's fields for the checked room and
// gives them back to the room the editor shows afterwards.
TEST_F(TRoomModuleChecksTest, TheDataCheckPreparesTheEditorsFieldsForTheRoomAndRestoresThemAfterwards) {
  struct TStates {
    bool VtypeReadOnly, TiReadOnly, SelectRadEnabled, QHEAddQRequired, ScheduleHVisible, QintVisible;
    bool operator==(const TStates&) const = default;
  };
  const auto states = [this] {
    return TStates{Field("PF_Vtype").GetReadOnly(),     Field("PF_Ti").GetReadOnly(),
                   Field("PF_SelectRad").GetEnabled(),  Field("PF_QHEAddQ").GetRequired(),
                   Field("PF_ScheduleH").GetVisible(),  Field("PF_Qint").GetVisible()};
  };
  TDatRoom& heated = NewRoom("P1");
  heated.RoomFlags |= TDatRoom::kSelectRad;
  TDatRoom& unheated = NewRoom("P2");
  unheated.SetD_HeatingType(kUnheated);
  unheated.RoomFlags &= ~TDatRoom::kSelectRad;
  const TStates heatedStates{false, false, true, true, true, false};
  const TStates unheatedStates{true, true, false, false, false, false};
  const struct {
    TDatRoom* Checked;
    TDatRoom* Shown;
    TStates After;
  } cases[] = {
      {&unheated, nullptr, unheatedStates},
      {&heated, nullptr, heatedStates},
      {&unheated, &heated, heatedStates},
      {&heated, &unheated, unheatedStates},
  };
  for (const auto& c : cases) {
    module->Records().R_Data().LinkObject(c.Shown);
    const int32_t suspended = RecordsGlobals().RefreshSuspend;
    Run([&] { c.Checked->CheckData(); });
    EXPECT_EQ(states(), c.After) << c.Checked->GetSymbol();
    EXPECT_EQ(RecordsGlobals().RefreshSuspend, suspended);
  }
  // The result check reads none of the states: it leaves them as they are.
  module->Records().R_Data().LinkObject(nullptr);
  for (const auto& [dataChecked, resultChecked, after] :
       {std::tuple{&heated, &unheated, heatedStates}, {&unheated, &heated, unheatedStates}}) {
    Run([&] { dataChecked->CheckData(); });
    const int32_t suspended = RecordsGlobals().RefreshSuspend;
    Run([&] { resultChecked->CheckResults(); });
    EXPECT_EQ(states(), after) << resultChecked->GetSymbol();
    EXPECT_EQ(RecordsGlobals().RefreshSuspend, suspended);
  }
}

// A room without its floor area fails its own record check with the
// room's header at the room's place, naming the area's field.
TEST_F(TRoomModuleChecksTest, ARoomWithoutAnAreaFailsItsRecordCheckAtPlace190WithHeader1132) {
  const uint32_t areaField = Field("PF_F").GetGlobalId();
  const struct {
    double F;
    const char* ForF;
    bool AreaItem;
  } cases[] = {{kNoValueFloat, "", true}, {12, "12", false}};
  for (const auto& c : cases) {
    TDatRoom& room = NewRoom("P1");
    room.D_F = c.F;
    room.SetD_ForF(c.ForF);
    bool passed = true;
    const std::vector<TItem> items = Run([&] { passed = module->CheckRoomRecords(room); });
    const TItem* area = nullptr;
    for (const TItem& item : items)
      if (static_cast<uint32_t>(item.FieldId) == areaField) area = &item;
    ASSERT_EQ(area != nullptr, c.AreaItem) << c.ForF;
    if (!area) continue;
    EXPECT_FALSE(passed);
    EXPECT_EQ(area->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1132)));
    EXPECT_EQ(area->Place, 190);
    ASSERT_EQ(area->Texts.size(), 2u);
    EXPECT_EQ(area->Texts[0], "P1");
    EXPECT_EQ(area->Texts[1], "A!_");
  }
}

// A volume below the field's range fails the record check with the room's
// header, naming the volume's field.
TEST_F(TRoomModuleChecksTest, ARoomWithATooSmallVolumeFailsItsRecordCheckNamingTheVolume) {
  const uint32_t volumeField = Field("PF_V").GetGlobalId();
  TDatRoom& room = NewRoom("P1");
  room.SetD_ForV("0,2");
  bool passed = true;
  const std::vector<TItem> items = Run([&] { passed = module->CheckRoomRecords(room); });
  const TItem* volume = nullptr;
  for (const TItem& item : items)
    if (static_cast<uint32_t>(item.FieldId) == volumeField) volume = &item;
  ASSERT_NE(volume, nullptr);
  EXPECT_FALSE(passed);
  EXPECT_EQ(volume->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1132)));
  // The room, the field and its units, the value and the range.
  EXPECT_EQ(volume->Texts, (std::vector<std::string>{"P1", "V!_", "m!+3"}));
  EXPECT_EQ(volume->Floats, (std::vector<double>{0.2, 0.5, 1000000}));
}

// A retyped area text is evaluated before the room's data check reads it,
// in a run (where the room's notice before its check evaluates the texts)
// and outside one (where the record check does).
TEST_F(TRoomModuleChecksTest, TheDataCheckSeesTheValueOfARetypedText) {
  const uint32_t areaField = Field("PF_F").GetGlobalId();
  for (const int32_t runMode : {0, 1}) {
    SCOPED_TRACE(runMode);
    TDatRoom& room = NewRoom("P1");
    room.D_F = kNoValueFloat;
    room.SetD_ForF("15");
    SetRunMode(runMode);
    const std::vector<TItem> items = Run([&] {
      int32_t flag = 0, value = 0;
      room.GetCalcValue(flag, value);
    });
    SetRunMode(0);
    EXPECT_EQ(room.D_F, 15);
    for (const TItem& item : items) EXPECT_NE(static_cast<uint32_t>(item.FieldId), areaField);
  }
}

// Under PN-B-03406 the room's air flows come from its air items, which its
// data check checks row by row in the ventilation table; under EN 12831
// they take no part.
TEST_F(TRoomModuleChecksTest, TheDataCheckChecksTheAirItemsOnlyUnderPNB03406) {
  const struct {
    int32_t Norm;
    bool AirItemItems;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    DM_CatBC()->PF_QNorm->SetAsInteger(c.Norm);
    TDatRoom& room = NewRoom("P1");
    for (int32_t kind : {0, 3}) {
      auto item = std::make_unique<TDatVVent_InRoom>();
      item->Owner = &room;
      item->D_Vtype = kind;
      room.AirItems().Add(std::move(item));
    }
    const std::vector<TItem> items = Run([&] { room.CheckData(); });
    int32_t airItemItems = 0;
    for (const TItem& item : items) {
      if (item.Place != 200) continue;
      ++airItemItems;
      EXPECT_EQ(item.MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1163)));
      ASSERT_FALSE(item.Texts.empty());
      EXPECT_EQ(item.Texts[0], "P1");
    }
    EXPECT_EQ(airItemItems > 0, c.AirItemItems) << c.Norm;
  }
}

// Under the detailed method a bridge row without a symbol fails its check
// (place 196, header 1162, the symbol column), but only the user's own row: an automatic one
// (with a preset type) is what the last calculation made, and the next one
// makes it again from the default bridges.
TEST_F(TRoomModuleChecksTest, TheDataCheckPassesOverTheAutomaticBridgesOfTheLastCalculation) {
  DM_CatBC()->PF_QNorm->SetAsInteger(1);
  DM_DatGlobalHQZ()->PF_CalcThermalBridges->SetAsBoolean(true);
  DM_DatGlobalHQZ()->PF_SimpleCalcThermalBridges->SetAsBoolean(false);
  ASSERT_TRUE(DM_DatGlobalHQZ()->UseDetailedThermalBridges());
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic" : "the user's");
    TDatRoom& room = NewRoom("P1");
    auto bridge = std::make_unique<TDatThermalBridge>();
    if (automatic) bridge->SetPresetTyp(4);
    bridge->SetD_ForLl("2.5");
    bridge->SetOwner(&room);
    room.Bridges().Add(std::move(bridge));
    const auto symbolField = static_cast<int32_t>(Field("PF_TBDisplaySymbol").GetGlobalId());
    int32_t bridgeItems = 0, symbolItems = 0;
    for (const TItem& item : Run([&] { room.CheckData(); })) {
      if (item.Place != 196) continue;
      ++bridgeItems;
      if (item.FieldId == symbolField) ++symbolItems;
      EXPECT_EQ(item.MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1162)));
      ASSERT_FALSE(item.Texts.empty());
      EXPECT_EQ(item.Texts[0], "P1");
    }
    EXPECT_EQ(symbolItems, automatic ? 0 : 1);
    EXPECT_EQ(bridgeItems > 0, !automatic);
  }
}

// An unheated room under PN-B-03406 whose use gives living gains is told
// so after the calculation (text 1215 with the gains), under EN 12831 and in
// a heated room it is not.
TEST_F(TRoomModuleChecksTest, LivingGainsInAnUnheatedRoomUnderPNB03406AreAWarning) {
  const struct {
    int32_t Norm, HeatingType;
    double QhgOld;
    bool Warned;
  } cases[] = {
      {0, kUnheated, 40, true},
      {0, kUnheated, 0, false},
      {0, kUnheated, kNoValueFloat, false},
      {1, kUnheated, 40, false},
      {0, kNoValueInt, 40, false},
  };
  for (const auto& c : cases) {
    DM_CatBC()->PF_QNorm->SetAsInteger(c.Norm);
    TDatRoom& room = NewRoom("P1");
    room.SetD_HeatingType(c.HeatingType);
    room.GetRoomVentSystem()->QhgOld = c.QhgOld;
    const std::vector<TItem> items = Run([&] { room.CheckResults(); });
    const TItem* warning = nullptr;
    for (const TItem& item : items)
      if (MessageStrId(static_cast<uint32_t>(item.MsgId)) == 1215) warning = &item;
    ASSERT_EQ(warning != nullptr, c.Warned) << c.Norm << " " << c.QhgOld;
    if (!warning) continue;
    EXPECT_EQ(warning->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeWarning, 1215)));
    EXPECT_EQ(LevelOfMessageId(static_cast<uint32_t>(warning->MsgId)), 6);
    EXPECT_EQ(warning->Place, 190);
    EXPECT_EQ(warning->Texts, std::vector<std::string>{"P1"});
    EXPECT_EQ(warning->Floats, std::vector<double>{40});
  }
}

// A room's symbol must be its own within the building tree: typing the
// symbol of another room is refused with the catalogue's text, and a room
// that shares its symbol with another fails its data check at its symbol.
TEST_F(TRoomModuleChecksTest, ASymbolAnotherRoomHasIsRefusedAndReportedByTheDataCheck) {
  const auto insert = [this](const std::string& symbol) -> TDatRoom& {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(symbol);
    room->SetCalcLocked(true);
    TDatRoom& added = *room;
    module->CatAll().InsertItem(std::move(room));
    return added;
  };
  insert("1.01");
  TDatRoom& edited = insert("1.02");
  const std::string taken = ToCp1250(
      "W katalogu '!BPomieszczenia!b' występuje już element o symbolu '!B1.01!b'. Zmień symbol elementu.");
  module->Records().R_Data().LinkObject(&edited);
  const struct {
    const char* Text;
    bool Refused;
    std::string Message;
  } entries[] = {{"1.02", false, ""}, {"1.03", false, ""}, {"1.01", true, taken}, {" 1.01 ", true, taken}};
  for (const auto& c : entries) {
    boxes.Clear();
    const uint8_t verdict = Field("PF_Symbol").CheckText(c.Text, true, true);
    EXPECT_EQ(verdict != 0, c.Refused) << c.Text;
    EXPECT_EQ(boxes.LastText(), c.Message) << c.Text;
  }
  module->Records().R_Data().LinkObject(nullptr);

  const std::string header = ToCp1250("Pomieszczenie '!B1.01!b', pole '!BSymbol!_!b': ");
  const int32_t symbolField = static_cast<int32_t>(Field("PF_Symbol").GetGlobalId());
  for (const char* symbol : {"1.02", "1.01"}) {
    edited.SetSymbol(symbol);
    TErrorsWriter writer;
    TCustomErrorsWriter* before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
    module->CheckRoomRecords(edited);
    SetCollectingErrors(false);
    SetErrorsWriter(before);
    std::vector<std::string> symbolItems;
    for (int32_t i = 0; i < writer.Count(); ++i)
      if (writer.Item(i)->FieldId == symbolField) {
        EXPECT_EQ(writer.Item(i)->ErrorType, 190);
        symbolItems.push_back(writer.Item(i)->GetText());
      }
    const bool shared = std::string(symbol) == "1.01";
    EXPECT_EQ(symbolItems, shared ? std::vector<std::string>{header + taken} : std::vector<std::string>{}) << symbol;
  }
}

}  // namespace
}  // namespace hqz::test
