/*
 * Follows shares that pass part of one room's heat load to another room, with a map of rooms
 * behind the global ShareRooms look-up. Setting a share's symbol looks the room up: a hit puts the
 * share among that room's incoming shares, a miss puts it on the pending list, and many tests
 * trace it between these two places as rooms are added or freed. Others cover the load worked out
 * from the percentage, the messages of the two checks, the stream forms and copies. The hooks, the
 * error writer and the run mode are global, so what a test installs has to be taken out again.
 */
#include "rooms/room/divide_to.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "rooms/records/room_records.h"
#include "rooms/room/dat_room.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Bytes;
using test::Hex;

// Rooms found by their symbol, as the rooms module finds them.
class DivideTo : public test::TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    CoreGlobals().DataVersion = 1;
    ResetShareRooms();
    // The map is read at the time of the call, so a room added or erased later in a test counts
    // without installing the look-up again. The function captures the fixture, so it must not stay
    // installed after TearDown.
    ShareRooms().FindRoom = [this](const std::string& symbol) -> TDatRoom* {
      const auto it = rooms.find(symbol);
      return it == rooms.end() ? nullptr : it->second.get();
    };
    ShareRooms().Pending = &pending;
    giving = &AddRoom("P1", 1000);
  }
  void TearDown() override {
    // The rooms go while the pending list is still installed, because a room can own shares and a
    // freed share has to leave that list.
    rooms.clear();
    ResetShareRooms();
    TDatCommonTest::TearDown();
  }
  // A room whose heat load before shares is Load.
  TDatRoom& AddRoom(const std::string& symbol, double load) {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(symbol);
    room->QHL = load;
    room->SetCalcLocked(true);
    // Adding a symbol that is already in the map frees the room held under it, so earlier
    // references to that room end here.
    return *(rooms[symbol] = std::move(room));
  }
  // A share of Giving towards Symbol with the typed percentage.
  std::unique_ptr<TDatDivideTo> MakeShare(const std::string& symbol, double percent) {
    auto share = std::make_unique<TDatDivideTo>();
    share->Owner = giving;
    share->SetD_ForShare(std::to_string(percent));
    share->SetD_Share(percent);
    // The symbol goes in last, since setting it already triggers the look-up: the caller gets a
    // share that is attached or waiting. Text and value of the percentage are both written by
    // hand, because no share record is installed to evaluate the text.
    share->SetD_DisplaySymbol(symbol);
    return share;
  }

  std::map<std::string, std::unique_ptr<TDatRoom>> rooms;
  TPendingShares pending;
  TDatRoom* giving = nullptr;
};

TEST_F(DivideTo, AShareOfThirtyPerCentOfAThousandWattsIsThreeHundredWatts) {
  TDatRoom& receiving = AddRoom("P2", 800);
  auto share = MakeShare("P2", 30);
  EXPECT_EQ(share->GetReceivingRoom(), &receiving);
  ASSERT_EQ(receiving.IncomingShares().size(), 1u);
  EXPECT_EQ(receiving.IncomingShares()[0], share.get());
  EXPECT_DOUBLE_EQ(share->GetShare(), 30);
  EXPECT_DOUBLE_EQ(share->GetQHLc(), 300);
  EXPECT_EQ(share->GetRoomSymbol(), "P1");
}

TEST_F(DivideTo, TheLoadOfAShareFollowsItsOperandsAndTheReceivingRoom) {
  // The load is the giving load times the percentage over 100: 1000 * 30 / 100 = 300, or 1000 * 40
  // / 100 = 400 once a computed share is present. Without a giving load or without either
  // percentage the result is "no value", which is not the plain 0 of a receiving room with 0.05 W.
  const struct {
    double GivingLoad, ReceivingLoad, Percent, Computed, QHLc;
  } cases[] = {
      {1000, 800, 30, kNoValueFloat, 300},
      {1000, 0.05, 30, kNoValueFloat, 0},   // a receiving room without load takes nothing
      {1000, 0.1, 30, kNoValueFloat, 300},  // 0.1 W is enough
      {1000, 800, 30, 40, 400},             // the computed share wins over the typed one
      {1000, 800, kNoValueFloat, 25, 250},  // a share without its own percentage
      {1000, 800, kNoValueFloat, kNoValueFloat, kNoValueFloat},
      {kNoValueFloat, 800, 30, kNoValueFloat, kNoValueFloat},
  };
  for (const auto& c : cases) {
    giving->QHL = c.GivingLoad;
    AddRoom("P2", c.ReceivingLoad);
    auto share = MakeShare("P2", c.Percent);
    share->SetComputedShare(c.Computed);
    EXPECT_DOUBLE_EQ(share->GetQHLc(), c.QHLc) << c.GivingLoad << " " << c.ReceivingLoad << " " << c.Percent;
    // Only the typed percentage makes an own share; a computed 25 without a typed one does not.
    EXPECT_EQ(share->HasOwnShare(), !IsNoValueFloat(c.Percent));
  }
}

TEST_F(DivideTo, AShareTowardsARoomWithoutLoadIsReportedInTheResultCheck) {
  AddRoom("P2", 0.05);
  auto share = MakeShare("P2", 30);
  EXPECT_DOUBLE_EQ(share->GetQHLc(), 0);
  TErrorsWriter writer;
  // The writer is a local object behind a global pointer, so the previous one is put back before
  // the test ends. The checks in between are EXPECTs, since a failing ASSERT would return with the
  // pointer still set.
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  const double sum = share->CheckResults();
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  // The percentage counts in full for the caller's sum, although the load passed on is 0.
  EXPECT_DOUBLE_EQ(sum, 30);
  ASSERT_EQ(writer.Count(), 1);
  const TErrorItem& item = *writer.Item(0);
  EXPECT_EQ(item.MsgId, static_cast<int32_t>(kMsgShareToRoomWithoutLoad));
  EXPECT_EQ(MessageStrId(static_cast<uint32_t>(item.MsgId)), 1186);
  EXPECT_EQ(item.GetLevel(), 7);
  EXPECT_EQ(item.ErrorType, kShareErrorPlace);
  ASSERT_EQ(item.Texts.size(), 2u);
  EXPECT_EQ(item.Texts[0], "P1");
  EXPECT_EQ(item.Texts[1], "P2");
}

TEST_F(DivideTo, AShareTowardsARoomWithLoadPassesTheResultCheck) {
  AddRoom("P2", 800);
  auto share = MakeShare("P2", 30);
  share->GetReceivingRoom();
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  EXPECT_DOUBLE_EQ(share->CheckResults(), 30);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_EQ(writer.Count(), 0);
}

TEST_F(DivideTo, ARenamedShareWaitsForItsRoomAndIsAttachedOnceTheRoomExists) {
  TDatRoom& first = AddRoom("P2", 800);
  auto share = MakeShare("P2", 30);
  ASSERT_EQ(share->GetReceivingRoom(), &first);

  share->SetD_DisplaySymbol(" P9 ");
  EXPECT_EQ(share->GetD_DisplaySymbol(), "P9");
  // The rename takes the share out of its old room at once, before the new symbol has found any
  // room.
  EXPECT_TRUE(first.IncomingShares().empty());
  EXPECT_EQ(share->GetReceivingRoom(), nullptr);
  EXPECT_EQ(pending.Count(), 1);
  share->GetReceivingRoom();
  EXPECT_EQ(pending.Count(), 1) << "a share waits once";

  // The room's change notification or data check attaches what waits for it.
  TDatRoom& later = AddRoom("P9", 500);
  pending.AttachTo(later);
  EXPECT_EQ(pending.Count(), 0);
  ASSERT_EQ(later.IncomingShares().size(), 1u);
  // LinkedReceivingRoom only reads the link. GetReceivingRoom would look the room up and attach
  // the share itself, hiding whether AttachTo did it.
  EXPECT_EQ(share->LinkedReceivingRoom(), &later);
}

TEST_F(DivideTo, AWaitingShareFindsItsRoomAtItsNextLookUp) {
  auto share = MakeShare("P9", 30);
  // The share waits although GetReceivingRoom was not called: setting the symbol was enough.
  EXPECT_EQ(pending.IndexOf(*share), 0);
  TDatRoom& later = AddRoom("P9", 500);
  EXPECT_EQ(share->GetReceivingRoom(), &later);
  EXPECT_EQ(pending.Count(), 0);
  EXPECT_EQ(later.IncomingShares().size(), 1u);
}

TEST_F(DivideTo, AFreedShareLeavesItsRoomAndThePendingList) {
  TDatRoom& receiving = AddRoom("P2", 800);
  auto linked = MakeShare("P2", 30);
  auto waiting = MakeShare("P9", 30);
  ASSERT_EQ(receiving.IncomingShares().size(), 1u);
  ASSERT_EQ(pending.Count(), 1);
  linked.reset();
  waiting.reset();
  EXPECT_TRUE(receiving.IncomingShares().empty());
  EXPECT_EQ(pending.Count(), 0);
}

TEST_F(DivideTo, ARoomThatGoesLetsItsReceivedSharesGoAndTheyWaitAgain) {
  AddRoom("P2", 800);
  auto share = MakeShare("P2", 30);
  ASSERT_NE(share->LinkedReceivingRoom(), nullptr);
  // The links are dropped while the room still exists. After the erase the share must hold no
  // pointer to it, and the next look-up misses and queues the share again.
  DropReceivedShares(*rooms["P2"]);
  rooms.erase("P2");
  EXPECT_EQ(share->LinkedReceivingRoom(), nullptr);
  EXPECT_EQ(share->GetReceivingRoom(), nullptr);
  EXPECT_EQ(pending.IndexOf(*share), 0);
  share.reset();
  EXPECT_EQ(pending.Count(), 0);
}

TEST_F(DivideTo, TwoRoomsWithAShareBetweenThemGoInEitherOrder) {
  for (const bool givingFirst : {true, false}) {
    auto& a = *(rooms["A"] = std::make_unique<TDatRoom>());
    auto& b = *(rooms["B"] = std::make_unique<TDatRoom>());
    a.SetSymbol("A");
    b.SetSymbol("B");
    auto owned = std::make_unique<TDatDivideTo>();
    owned->Owner = &a;
    owned->SetD_DisplaySymbol("B");
    // Room A owns the share and B only refers to it. Freeing A therefore has to remove the share
    // from B's list, while freeing B has to clear the link in a share that lives on; the raw
    // pointer stays valid until A is erased.
    TDatDivideTo* share = a.Shares().Add(std::move(owned));
    ASSERT_EQ(b.IncomingShares().size(), 1u) << givingFirst;
    if (givingFirst) {
      rooms.erase("A");
      EXPECT_TRUE(b.IncomingShares().empty());
      rooms.erase("B");
    } else {
      rooms.erase("B");
      EXPECT_EQ(share->LinkedReceivingRoom(), nullptr);
      rooms.erase("A");
    }
    EXPECT_EQ(pending.Count(), 0) << givingFirst;
  }
}

TEST_F(DivideTo, AReceivingRoomTakesAShareOnceAndLetsItGo) {
  TDatRoom& receiving = AddRoom("P2", 800);
  TDatDivideTo share;
  AddReceivedShare(receiving, share);
  // Adding and removing are both repeatable: the second add makes no duplicate, and the second
  // remove finds nothing and changes nothing.
  AddReceivedShare(receiving, share);
  EXPECT_EQ(receiving.IncomingShares().size(), 1u);
  EXPECT_EQ(share.LinkedReceivingRoom(), &receiving);
  RemoveReceivedShare(receiving, share);
  RemoveReceivedShare(receiving, share);
  EXPECT_TRUE(receiving.IncomingShares().empty());
  EXPECT_EQ(share.LinkedReceivingRoom(), nullptr);
}

// No room "P2" exists here, so the data check is shown to work for a share that is still waiting.
// A missing percentage gives 0, not "no value", so the caller can add it up.
TEST_F(DivideTo, TheDataCheckGivesTheTypedPercentageAndForgetsTheComputedOne) {
  TDatDivideTo empty;
  empty.Owner = giving;
  EXPECT_DOUBLE_EQ(empty.CheckData(), 0);
  auto typed = MakeShare("P2", 30);
  typed->SetComputedShare(45);
  EXPECT_DOUBLE_EQ(typed->CheckData(), 30);
  EXPECT_TRUE(IsNoValueFloat(typed->GetComputedShare()));
  auto untyped = MakeShare("P2", kNoValueFloat);
  EXPECT_DOUBLE_EQ(untyped->CheckData(), 0);
  // During the calculation run the computed share stays.
  SetRunMode(1);
  // In run mode 0 the same check threw the computed 45 away; in run mode 1 it survives. The mode
  // is global and goes back to 0 before the expectation.
  untyped->SetComputedShare(45);
  untyped->CheckData();
  SetRunMode(0);
  EXPECT_DOUBLE_EQ(untyped->GetComputedShare(), 45);
}

// The room records need an owner to notify; these tests have no group or current room, so the
// calls do nothing.
class TNoRoomsOwner : public IRoomRecordsOwner {
 public:
  void NotifyGroup() override {}
  void RecalcCurrentRoom() override {}
  void CheckCurrentRoom() override {}
};

TEST_F(DivideTo, TheShareRecordChecksAShareWithTheGivingRoomAsContext) {
  TComponent holder;
  TNoRoomsOwner owner;
  TRoomRecords& records = BuildRoomRecords(holder, &owner, [](const std::string&) { return nullptr; });
  ShareRooms().Record = &records.R_DivideTo();
  AddRoom("P2", 800);
  auto share = MakeShare("P2", 150);
  share->SetD_ForShare("150");
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  // A percentage above the limit is reported but not cut down: the check still returns 150.
  EXPECT_DOUBLE_EQ(share->CheckData(), 150);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  ASSERT_EQ(writer.Count(), 1) << "above 100 %";
  EXPECT_EQ(writer.Item(0)->ErrorType, kShareErrorPlace);
  EXPECT_NE(writer.Item(0)->GetText().find("P1"), std::string::npos) << writer.Item(0)->GetText();
  // The global pointer is cleared before the holder from which the records were built goes out of
  // scope.
  ShareRooms().Record = nullptr;
}

TEST_F(DivideTo, ProjectOldAndResultsFormBytes) {
  AddRoom("P2", 800);
  auto share = MakeShare("P2", 30);
  // std::to_string made the text "30.000000"; the expected bytes need the short "30".
  share->SetD_ForShare("30");
  auto out = TObjectStream::CreateMemory();
  share->Store(*out);
  // Each text is a two-byte length, low byte first, followed by its characters. Only the symbol
  // and the typed text are stored, so the numeric percentage is missing after loading.
  EXPECT_EQ(Hex(out->MemoryData()), "02 00 50 32 02 00 33 30");

  TDatDivideTo back;
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  back.Load(*in);
  EXPECT_EQ(back.GetD_DisplaySymbol(), "P2");
  EXPECT_EQ(back.GetD_ForShare(), "30");
  EXPECT_TRUE(IsNoValueFloat(back.GetD_Share())) << "the record's formulas give the value";

  TDatDivideTo old;
  // The old form holds the symbol alone, here three characters, and leaves the percentage text
  // empty.
  auto in16 = TObjectStream::CreateMemory(Bytes("03 00 50 31 30"));
  old.Load16(*in16);
  EXPECT_EQ(old.GetD_DisplaySymbol(), "P10");
  EXPECT_EQ(old.GetD_ForShare(), "");

  auto results = TObjectStream::CreateMemory();
  share->StoreExt(*results);
  // "P2", 30.0 and 300.0 as doubles.
  EXPECT_EQ(Hex(results->MemoryData()), "02 00 50 32 00 00 00 00 00 00 3E 40 00 00 00 00 00 C0 72 40");
}

TEST_F(DivideTo, ACopyTakesTheSharesAndFindsItsRoomAnew) {
  TDatRoom& receiving = AddRoom("P2", 800);
  auto share = MakeShare("P2", 30);
  share->SetComputedShare(35);
  std::unique_ptr<TStreamableObject> dest;
  share->GetCopy(dest);
  auto& copy = dynamic_cast<TDatDivideTo&>(*dest);
  EXPECT_EQ(copy.GetD_DisplaySymbol(), "P2");
  EXPECT_DOUBLE_EQ(copy.GetD_Share(), 30);
  EXPECT_EQ(copy.GetD_ForShare(), share->GetD_ForShare());
  EXPECT_DOUBLE_EQ(copy.GetComputedShare(), 35);
  // The link is not copied, or the copy would point to a room that does not list it. Its first
  // look-up attaches it beside the original, which makes two incoming shares.
  EXPECT_EQ(copy.LinkedReceivingRoom(), nullptr);
  EXPECT_EQ(copy.GetReceivingRoom(), &receiving);
  EXPECT_EQ(receiving.IncomingShares().size(), 2u);
}

TEST_F(DivideTo, ClearingForgetsTheComputedShareAndEmptinessNeedsBlankTexts) {
  TDatDivideTo share;
  share.SetComputedShare(20);
  share.Clear();
  EXPECT_TRUE(IsNoValueFloat(share.GetComputedShare()));
  EXPECT_TRUE(share.IsEmpty());
  // The text alone ends emptiness; no numeric percentage has been set.
  share.SetD_ForShare("20");
  EXPECT_FALSE(share.IsEmpty());
}

}  // namespace
}  // namespace hqz
