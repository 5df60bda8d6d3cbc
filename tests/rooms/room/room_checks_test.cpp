/*
 * Runs the data check, the result check and the error jump of a room and compares the messages
 * posted, or the focus calls made, with expected ones. The fixture keeps rooms by symbol and
 * answers the global room lookup from that map, so a share finds its receiving room by name. A
 * test sets up a room, passes the check to Run, which collects the messages as plain copies, and
 * picks one by its text number with Find. Result values are mostly written straight into the room
 * instead of being calculated.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/values/no_value.h"
#include "project/common/dat_common_fixture.h"
#include "records/fields/field_boolean.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"

namespace hqz {
namespace {

// Heating type of the unheated room in these tests. A room with kNoValueInt, no type entered, is
// judged as heated by the component table check.
constexpr int32_t kUnheated = 8;

// Copy of the parts of a diagnostic item that the tests compare. Place holds the item's ErrorType.
// The copy is needed because the collecting writer ends with Run.
struct TMessage {
  int32_t MsgId;
  uint16_t Place;
  std::vector<std::string> Texts;
  std::vector<double> Floats;
};

class RoomChecks : public test::TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    CoreGlobals().DataVersion = 1;
    ResetShareRooms();
    ResetRoomCheckHooks();
    // The lookup captures the fixture, so TearDown has to reset it before the fixture goes. A
    // symbol with no room in the map gives null.
    ShareRooms().FindRoom = [this](const std::string& symbol) -> TDatRoom* {
      const auto it = rooms.find(symbol);
      return it == rooms.end() ? nullptr : it->second.get();
    };
    room = &AddRoom("P1");
  }
  void TearDown() override {
    rooms.clear();
    ResetShareRooms();
    ResetRoomCheckHooks();
    TDatCommonTest::TearDown();
  }
  TDatRoom& AddRoom(const std::string& symbol) {
    auto r = std::make_unique<TDatRoom>();
    r->SetSymbol(symbol);
    r->SetCalcLocked(true);
    // Adding other rooms leaves earlier references valid, since the map holds pointers. Adding the
    // same symbol again frees the room that was there.
    return *(rooms[symbol] = std::move(r));
  }
  // Adds a share that names its receiver by symbol only. The receiver need not exist: "X" in the
  // tests below has no room behind it.
  static void GiveShare(TDatRoom& giving, const std::string& to, double percent) {
    auto share = std::make_unique<TDatDivideTo>();
    share->Owner = &giving;
    share->SetD_ForShare("p");
    share->SetD_Share(percent);
    share->SetD_DisplaySymbol(to);
    giving.Shares().Add(std::move(share));
  }
  // The messages a check of the room posts.
  template <class Check>
  static std::vector<TMessage> Run(Check check) {
    // The writer lives on the stack, so the previous one is put back before returning. Collecting
    // is on only during the check, which keeps messages from the test's preparation out of the
    // result.
    TErrorsWriter writer;
    TCustomErrorsWriter* before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
    check();
    SetCollectingErrors(false);
    SetErrorsWriter(before);
    std::vector<TMessage> items;
    for (int32_t i = 0; i < writer.Count(); ++i) {
      const TErrorItem& e = *writer.Item(i);
      items.push_back({e.MsgId, e.ErrorType, e.Texts, e.Floats});
    }
    return items;
  }
  // Returns the first message with this text number, whatever its level, or null. The pointer goes
  // into the given vector, which must outlive it.
  static const TMessage* Find(const std::vector<TMessage>& items, int text) {
    for (const TMessage& m : items)
      if (MessageStrId(static_cast<uint32_t>(m.MsgId)) == text) return &m;
    return nullptr;
  }

  std::map<std::string, std::unique_ptr<TDatRoom>> rooms;
  TDatRoom* room = nullptr;
};

TEST_F(RoomChecks, AMissingComponentTableIsAWarningInAHeatedRoomAndFatalInAnUnheatedOne) {
  const struct {
    int32_t HeatingType;
    int32_t MsgId;
    uint8_t Level;
  } cases[] = {{kNoValueInt, 328846, 6}, {kUnheated, 459919, 8}};
  for (const auto& c : cases) {
    room->SetD_HeatingType(c.HeatingType);
    const std::vector<TMessage> items = Run([&] { room->CheckData(); });
    // The low 16 bits are the text number, the upper half carries the level. 328846 is 5 * 65536 +
    // 1166 and reads as level 6; 459919 is 7 * 65536 + 1167 and reads as level 8.
    const TMessage* m = Find(items, c.MsgId & 0xFFFF);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->MsgId, c.MsgId);
    EXPECT_EQ(m->Place, 195);
    EXPECT_EQ(m->Texts, std::vector<std::string>{"P1"});
    EXPECT_EQ(LevelOfMessageId(static_cast<uint32_t>(m->MsgId)), c.Level);
  }
  // The same mapping makes a field error of the global ventilation data fatal.
  EXPECT_EQ(LevelOfMessageId(459877), kMessageLevelFatal);
}

TEST_F(RoomChecks, SharesAboveAHundredPerCentAreFatalAndTheResultCheckAllowsATenth) {
  const struct {
    double First, Second;
    // The data check (1170) objects to a sum above 100, the result check (1187) to one off by more
    // than 0.1. 60 + 39.95 = 99.95 passes both; 60 + 39.8 = 99.8 is 0.2 short and fails only the
    // second.
    bool Fatal1170, Fatal1187;
  } cases[] = {
      {60, 50, true, true},
      {60, 39.95, false, false},
      {60, 39.8, false, true},
  };
  for (const auto& c : cases) {
    // The cases share one room, so the previous shares must go or the sums would add up.
    room->Shares().FreeAll();
    GiveShare(*room, "X", c.First);
    GiveShare(*room, "X", c.Second);
    const std::vector<TMessage> data = Run([&] { room->CheckData(); });
    EXPECT_TRUE(room->GetHasLoadShares());
    const TMessage* m1170 = Find(data, 1170);
    ASSERT_EQ(m1170 != nullptr, c.Fatal1170) << c.Second;
    if (m1170) {
      EXPECT_EQ(m1170->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, 1170)));
      EXPECT_EQ(m1170->Place, 205);
      ASSERT_EQ(m1170->Floats.size(), 1u);
      // Only the first case gets here, hence the fixed 60 + 50 = 110.
      EXPECT_NEAR(m1170->Floats[0], 110.0, 1e-9);
    }
    const std::vector<TMessage> results = Run([&] { room->CheckResults(); });
    EXPECT_EQ(Find(results, 1187) != nullptr, c.Fatal1187) << c.Second;
  }
}

TEST_F(RoomChecks, AnUnheatedRoomHandsNoLoadOutAndIsToldSo) {
  GiveShare(*room, "X", 50);
  // Set by hand so that the check has to clear it; otherwise the expectation below could hold
  // without the check doing anything.
  room->SetHasLoadShares(true);
  room->SetD_HeatingType(kUnheated);
  const std::vector<TMessage> items = Run([&] { room->CheckData(); });
  EXPECT_FALSE(room->GetHasLoadShares());
  const TMessage* m = Find(items, 1171);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeHelp, 1171)));
  EXPECT_EQ(m->Place, 205);
}

// P1 gives to P2, which gives to P3. The message belongs to the giver whose receiver passes load
// on, so P1 gets it and P2 does not.
TEST_F(RoomChecks, AShareGivenToARoomThatDividesItsOwnLoadIsReported) {
  TDatRoom& middle = AddRoom("P2");
  AddRoom("P3");
  GiveShare(*room, "P2", 50);
  GiveShare(middle, "P3", 100);
  const std::vector<TMessage> items = Run([&] { room->CheckData(); });
  const TMessage* m = Find(items, 2285);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 2285)));
  EXPECT_EQ(m->Place, 205);
  EXPECT_EQ(m->Texts, (std::vector<std::string>{"P1", "P2"}));
  const std::vector<TMessage> middleItems = Run([&] { middle.CheckData(); });
  EXPECT_EQ(Find(middleItems, 2285), nullptr) << "P3 keeps its load";
}

TEST_F(RoomChecks, TheEmittersDeficitIsJudgedOnlyWhenMoreThanOneEmitterIsSelected) {
  common->PF_RadSelect->SetAsBoolean(true);
  const struct {
    int32_t RadCount;
    bool Fatal;
  } cases[] = {{1, false}, {2, true}};
  // Both cases have the same deficit, 80 of 1000, and differ only in the number of emitters. The
  // message carries the deficit, its percentage (80 / 1000 = 8 %) and the required output.
  for (const auto& c : cases) {
    room->EmitterSelection = true;
    room->RadCount = c.RadCount;
    room->Qprad = 1000;
    room->Qdefrad = 80;
    const TMessage* m = nullptr;
    const std::vector<TMessage> items = Run([&] { room->CheckResults(); });
    m = Find(items, 1181);
    ASSERT_EQ(m != nullptr, c.Fatal) << c.RadCount;
    if (m) {
      EXPECT_EQ(m->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, 1181)));
      ASSERT_EQ(m->Floats.size(), 3u);
      EXPECT_DOUBLE_EQ(m->Floats[0], 80);
      EXPECT_DOUBLE_EQ(m->Floats[1], 8);
      EXPECT_DOUBLE_EQ(m->Floats[2], 1000);
    }
  }
}

TEST_F(RoomChecks, EmittersWithoutPercentagesFallShortOfAHundredPerCent) {
  common->PF_RadSelect->SetAsBoolean(true);
  room->EmitterSelection = true;
  room->DistributeEmitterShares();  // the default emitter has no weight
  const std::vector<TMessage> items = Run([&] { room->CheckResults(); });
  const TMessage* m = Find(items, 1173);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Place, 210);
  ASSERT_EQ(m->Floats.size(), 1u);
  EXPECT_DOUBLE_EQ(m->Floats[0], 0);
}

TEST_F(RoomChecks, AdditionalGainsInAnUnheatedRoomAreAWarningAfterTheCalculation) {
  room->SetD_HeatingType(kUnheated);
  // The text and the number are separate members, so both are set; the message reports the number.
  room->SetD_ForQhgadd("50");
  room->D_Qhgadd = 50;
  const std::vector<TMessage> items = Run([&] { room->CheckResults(); });
  const TMessage* m = Find(items, 1216);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeWarning, 1216)));
  EXPECT_EQ(m->Place, 190);
  ASSERT_EQ(m->Floats.size(), 1u);
  EXPECT_DOUBLE_EQ(m->Floats[0], 50);
}

// The recording focus answers true to each call, and its log shows which callback a place leads
// to.
TEST_F(RoomChecks, TheJumpGoesToTheTableOfThePlaceOrToTheField) {
  struct TFocus final : IRoomErrorFocus {
    bool OpenRoom(TDatRoom&) override { return true; }
    // This callback receives no place, so 0 is logged in its stead.
    bool FocusCertificate(TDatRoom&, TStreamableObject&) override { return Note("ecer", 0); }
    bool FocusTable(uint16_t place, int32_t, int32_t) override { return Note("table", place); }
    bool FocusField(int32_t field) override { return Note("field", field); }
    bool Note(const std::string& what, int32_t n) {
      log.push_back(what + " " + std::to_string(n));
      return true;
    }
    std::vector<std::string> log;
  } focus;
  RoomCheckHooks().Focus = &focus;
  // FieldId is set in each item, but only place 190 leads to the field; 195 and 210 pass on the
  // place itself.
  for (const uint16_t place : {138, 195, 210, 190}) {
    TErrorItem item;
    item.ErrorType = place;
    item.FieldId = 7;
    EXPECT_TRUE(room->FocusErrorItem(&item));
  }
  // Compared before the last call, so the log says nothing about what a non-diagnostic object
  // triggers.
  EXPECT_EQ(focus.log, (std::vector<std::string>{"ecer 0", "table 195", "table 210", "field 7"}));
  EXPECT_TRUE(room->FocusErrorItem(room)) << "not a diagnostic item";
}

}  // namespace
}  // namespace hqz
