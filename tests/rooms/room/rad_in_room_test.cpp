/*
 * Checks the emitters of a room: the messages about a selected size, the data check, the valve
 * allowance and the room values an emitter answers. The fixture holds one room, and Selected
 * builds an emitter of that room with given selection results, which ResultCheck runs through
 * CheckResults under a temporary error writer. Except in the test that creates the radiators
 * module, formula texts and their values are set separately. The last tests cover the entry that
 * holds an emitter in a room, with its stream form, copy and class codes.
 */
#include "rooms/room/rad_in_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/room/dat_room.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

class RoomEmitters : public test::TDatCommonTest {
 protected:
  // The data version is a global counter, so each test starts it from the same number.
  void SetUp() override {
    TDatCommonTest::SetUp();
    CoreGlobals().DataVersion = 1;
    room.SetSymbol("P1");
  }
  // An emitter of the room to be selected, with the selection's results.
  std::unique_ptr<TDatRadItem> Selected(double qp, double qr, double length = kNoValueFloat) {
    auto item = std::make_unique<TDatRadItem>();
    item->Owner = &room;
    item->SetD_DisplaySymbol("G1");
    item->SetD_NeedSelection(true);
    // The length limit is given as text and as value, since no module is there to evaluate the
    // text.
    item->SetD_ForLmax("1.2");
    item->SetD_Lmax(1.2);
    TDatRadCustom::TSelection selection;
    selection.Qp = qp, selection.Qr = qr, selection.L = length;
    item->SetSelection(selection);
    return item;
  }
  // The messages of the result check, with what it gives the caller's sum.
  struct TMessage {
    int32_t MsgId;
    uint16_t ErrorType;
    std::vector<std::string> Texts;
    std::vector<double> Floats;
  };
  // The messages are copied out because the writer dies with this call. What CheckResults returns
  // goes into sum, so a test can check messages and share together.
  std::vector<TMessage> ResultCheck(TDatRadItem& item, double& sum) {
    TErrorsWriter writer;
    TCustomErrorsWriter* before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
    sum = item.CheckResults();
    SetCollectingErrors(false);
    SetErrorsWriter(before);
    std::vector<TMessage> items;
    for (int32_t i = 0; i < writer.Count(); ++i) {
      const TErrorItem& e = *writer.Item(i);
      items.push_back({e.MsgId, e.ErrorType, e.Texts, e.Floats});
    }
    return items;
  }

  TDatRoom room;
};

TEST_F(RoomEmitters, TheSelectedSizeIsJudgedAgainstTheRequiredOutputAndTheLengthLimit) {
  // Qp is the required output and Qr the one reached. 940 of 1000 lacks 60, or 6 %, and is
  // reported, while a lack of 4 % passes; a surplus of 11 % is reported, while 9 % passes. A
  // missing requirement counts as 0 and gives only the "too small" message. The length may exceed
  // 1.2 by 0.0005 without a message, but not by 0.001.
  const struct {
    double Qp, Qr, L;
    uint32_t Msg;  // 0: none
    std::vector<double> Values;
  } cases[] = {
      {1000, 940, 1.0, kMsgEmitterDeficit, {60, 6, 1000}},
      {1000, 960, 1.0, 0, {}},
      {1000, 1110, 1.0, kMsgEmitterSurplus, {110, 11, 1000}},
      {1000, 1090, 1.0, 0, {}},
      {5, 5, 1.0, kMsgEmitterOutputTooSmall, {5}},
      {kNoValueFloat, 5, 1.0, kMsgEmitterOutputTooSmall, {0}},
      {1000, 1000, 1.2005, 0, {}},
      {1000, 1000, 1.201, kMsgEmitterTooLong, {1.201, 1.2, 0.001}},
  };
  for (const auto& c : cases) {
    auto item = Selected(c.Qp, c.Qr, c.L);
    double sum = 0;
    const std::vector<TMessage> items = ResultCheck(*item, sum);
    if (c.Msg == 0) {
      EXPECT_TRUE(items.empty()) << c.Qp << " " << c.Qr << " " << c.L;
      continue;
    }
    ASSERT_EQ(items.size(), 1u) << c.Qp << " " << c.Qr << " " << c.L;
    const TMessage& item0 = items[0];
    EXPECT_EQ(item0.MsgId, static_cast<int32_t>(c.Msg));
    EXPECT_EQ(item0.ErrorType, kEmitterErrorPlace);
    ASSERT_EQ(item0.Texts.size(), 2u);
    EXPECT_EQ(item0.Texts[0], "P1");
    EXPECT_EQ(item0.Texts[1], "G1");
    ASSERT_EQ(item0.Floats.size(), c.Values.size());
    // The differences are compared with a tolerance because 1.201 - 1.2 is not exactly 0.001 in
    // doubles.
    for (size_t i = 0; i < c.Values.size(); ++i) EXPECT_NEAR(item0.Floats[i], c.Values[i], 1e-9) << i;
  }
}

TEST_F(RoomEmitters, WarningsAreOfLevelFiveAndErrorsOfLevelSeven) {
  // The level matters beyond display: 7 is among the levels that mark an emitter in the data check
  // below, 5 is not.
  EXPECT_EQ(LevelOfMessageId(kMsgEmitterOutputTooSmall), 5);
  EXPECT_EQ(LevelOfMessageId(kMsgEmitterSurplus), 5);
  EXPECT_EQ(LevelOfMessageId(kMsgEmitterDeficit), 7);
  EXPECT_EQ(LevelOfMessageId(kMsgEmitterTooLong), 7);
}

TEST_F(RoomEmitters, AnEmitterMarkedInErrorAddsNoMessageButItsShare) {
  // 500 of 1000 would be a deficit of 50 %. The mark from an earlier check silences that message,
  // but the share of 60 still reaches the sum.
  auto item = Selected(1000, 500);
  item->SetD_ForQpr("60");
  item->SetD_Qpr(60);
  item->SetMarked(true);
  double sum = 0;
  EXPECT_TRUE(ResultCheck(*item, sum).empty());
  EXPECT_DOUBLE_EQ(sum, 60);
}

TEST_F(RoomEmitters, TheDataCheckCountsTheEmittersToBeSelectedAndGivesTheirShares) {
  // The data check adds to this counter of the room, so it starts from 0; of the two emitters only
  // the one with NeedSelection raises it.
  room.RadCount = 0;
  auto selected = Selected(1000, 1000);
  selected->SetD_ForQpr("60");
  selected->SetD_Qpr(60);
  TDatRadItem other;
  other.Owner = &room;
  other.SetD_FordT("15");
  other.SetMarked(true);
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  writer.MaxLevel = 8;
  EXPECT_DOUBLE_EQ(selected->CheckData(), 60);
  EXPECT_DOUBLE_EQ(other.CheckData(), 0);
  SetErrorsWriter(before);
  EXPECT_EQ(room.RadCount, 1);
  // The mark set by hand above is gone: a data check without errors clears it.
  EXPECT_FALSE(other.IsMarked());
  EXPECT_FALSE(selected->IsMarked());
  EXPECT_EQ(writer.MaxLevel, 8) << "the worst level reached before is kept";
}

TEST_F(RoomEmitters, WithTheRadiatorsModuleTheEmitterFieldsEvaluateAndCheckTheEmitter) {
  // The module's existence is what makes the fields evaluate their formulas, so it has to live as
  // long as the emitter is used. It is declared first and therefore freed after the emitter.
  auto module = std::make_unique<TDM_DatRad>();
  TDatRadItem item;
  item.Owner = &room;
  item.SetD_DisplaySymbol("G1");
  ++CoreGlobals().DataVersion;
  item.SetD_ForQpr("60");
  EXPECT_DOUBLE_EQ(item.GetD_Qpr(), 60) << "a change recalculates the formulas of the room's emitter fields";

  // The version is raised before the edit so that values kept from the previous text count as
  // outdated.
  ++CoreGlobals().DataVersion;
  item.SetD_ForQpr("150");
  EXPECT_DOUBLE_EQ(item.GetD_Qpr(), 150);
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  EXPECT_DOUBLE_EQ(item.CheckData(), 150);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  ASSERT_GE(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kEmitterErrorPlace);
  // The mark follows the worst level met, for levels 4, 7 and 8 only. The next line then requires
  // that 150 % really reached one of them.
  EXPECT_EQ(item.IsMarked(), writer.GetMaxLevel() == 4 || writer.GetMaxLevel() == 7 || writer.GetMaxLevel() == 8);
  EXPECT_TRUE(item.IsMarked()) << int(writer.GetMaxLevel());
}

TEST_F(RoomEmitters, ThermostaticValvesEnlargeTheEmittersOfARoomThatAsksForIt) {
  room.D_RadTVIncF = 2;
  room.SetD_ForRadTVIncFProc("15");
  room.D_RadTVIncFProc = 15;
  TDatRadItem item;
  item.Owner = &room;
  item.SetD_NeedSelection(true);
  item.SetD_HasTV(1);
  // The factor is 1 + 15 / 100 = 1.15. It falls back to 1 when the emitter has no valve, when the
  // room's setting is 0, or when there is no room to ask.
  EXPECT_DOUBLE_EQ(item.GetBetaTV(), 1.15);
  item.SetD_HasTV(0);
  EXPECT_DOUBLE_EQ(item.GetBetaTV(), 1);
  item.SetD_HasTV(1);
  room.D_RadTVIncF = 0;
  EXPECT_DOUBLE_EQ(item.GetBetaTV(), 1);
  TDatRadItem alone;
  alone.SetD_HasTV(1);
  EXPECT_DOUBLE_EQ(alone.GetBetaTV(), 1);
}

TEST_F(RoomEmitters, TheEmitterAnswersTheRoomsHeightAndSymbol) {
  TDatRadItem item;
  item.SetD_RoomDisplaySymbol("X");
  EXPECT_EQ(item.GetRoomDisplaySymbol(), "X");
  // Without a room the emitter answers its own typed symbol and a height of 2.5; once it has an
  // owner, the room's symbol wins over "X" and the height is the room's 2.8.
  EXPECT_DOUBLE_EQ(item.GetRoomHeight(), 2.5);
  item.Owner = &room;
  room.D_ForHs = "2.8";
  room.D_Hs = 2.8;
  EXPECT_EQ(item.GetRoom(), &room);
  EXPECT_EQ(item.GetRoomDisplaySymbol(), "P1");
  EXPECT_DOUBLE_EQ(item.GetRoomHs(), 2.8);
  EXPECT_DOUBLE_EQ(item.GetRoomHeight(), 2.8);
}

TEST_F(RoomEmitters, TheEntryHoldsOneItemAndWritesItsForms) {
  TDatRad_InRoom entry;
  EXPECT_TRUE(entry.IsEmpty());
  EXPECT_EQ(entry.GetLinkedObject(), &entry.Item());
  entry.Item().SetD_FordT("15");
  EXPECT_FALSE(entry.IsEmpty());

  auto entryOut = TObjectStream::CreateMemory();
  entry.Store(*entryOut);
  auto itemOut = TObjectStream::CreateMemory();
  entry.Item().Store(*itemOut);
  // The entry writes exactly the bytes of its item, with nothing of its own around them, so adding
  // a field to the entry's form would break this equality.
  EXPECT_EQ(Hex(entryOut->MemoryData()), Hex(itemOut->MemoryData()));

  TDatRad_InRoom back;
  auto in = TObjectStream::CreateMemory(entryOut->MemoryData());
  back.Load(*in);
  EXPECT_EQ(back.Item().GetD_FordT(), "15");

  std::unique_ptr<TStreamableObject> dest;
  entry.GetCopy(dest);
  auto& copy = dynamic_cast<TDatRad_InRoom&>(*dest);
  // The copy owns a separate item, so editing one entry leaves the other alone.
  EXPECT_NE(&copy.Item(), &entry.Item());
  EXPECT_EQ(copy.Item().ClassType().Name(), "TDatRadItem");
  EXPECT_EQ(copy.Item().GetD_FordT(), "15");

  // Setting no linked object takes the item's data away, and the entry counts as empty again.
  entry.SetLinkedObject(nullptr);
  EXPECT_TRUE(entry.IsEmpty());
}

TEST_F(RoomEmitters, ClassIdsAndKinds) {
  EXPECT_EQ(TDatRad_InRoom::StaticClass().GetRegistrationCode(), 0x0400025Fu);
  // 607 is 0x25F, the low 16 bits of the code above.
  EXPECT_EQ(TDatRad_InRoom::StaticClass().GetRegistrationCode16(), 607u);
}

}  // namespace
}  // namespace hqz
