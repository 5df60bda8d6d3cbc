// The room's records: an older file read and written in the newest form,
// the old generation's record, the user's thermal bridges only, the copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_module_fixture.h"
#include "rooms/room/room_vent_system.h"
#include "rooms/rooms_startup.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// The room's own part of a 4.50 record, after its base part: tree level 0,
// flag word 1, heating temperature "20", area "12", height "2.5", use type 5,
// heating type 1, the heating schedule "H1", the valve increase 2 / "15",
// five reserved bytes, four empty collections and no bridges.
constexpr char kRoom450[] =
    "0000"
    "0000"
    "01000000"
    "0000"
    "0000"
    "0000"
    "02003230"
    "00a0d885573476c3"
    "0000"
    "02003132"
    "0300322e35"
    "0000"
    "0000"
    "0000"
    "0000"
    "ff"
    "01000080"
    "0000"
    "05"
    "01"
    "ff"
    "ff"
    "0000"
    "0000"
    "02004831"
    "02000000"
    "02003135"
    "0000"
    "0000"
    "ffffffffff"
    "00000000000000000a000000"
    "00000000"
    "00000000000000000a000000"
    "00000000000000000a000000"
    "00000000000000000a000000"
    // The certificate object: its lighting system (computing its own totals,
    // nothing chosen, one new item), then its function, none.
    "00ffff0000000000a0d885573476c300a0d885573476c300a0d885573476c30100000000000000000001000080000000"
    "a0d885573476c300a0d885573476c300a0d885573476c300a0d885573476c30000000000a0d885573476c30100008000"
    "0000a0d885573476c300a0d885573476c301000080000000000100008000a0d885573476c30100008000a0d885573476"
    "c30100008000000000000001000080";

// The same room written again (4.70): the room type taken from the base
// record's type, the valve increase discarded, no schedule in the room's
// part (it travels in the base part), an empty heat-capacity text, cooling
// inputs without value.
constexpr char kRoom470[] =
    "07000000"
    "0000"
    "0000"
    "01000000"
    "0000"
    "0000"
    "0000"
    "02003230"
    "00a0d885573476c3"
    "0000"
    "02003132"
    "0300322e35"
    "0000"
    "0000"
    "0000"
    "0000"
    "ff"
    "01000080"
    "0000"
    "05"
    "01"
    "ff"
    "ff"
    "0000"
    "0000"
    "01000080"
    "0000"
    "0000"
    "0000"
    "ffffffffff"
    "0000"
    "00000000000000000a000000"
    "00000000"
    "00000000000000000a000000"
    "00000000000000000a000000"
    "00000000000000000a000000"
    // The certificate object in the newest form: the lighting system's switch
    // of inherited items, its auxiliary-device rows and its three lighting texts.
    "00ffff000000000000a0d885573476c300a0d885573476c300a0d885573476c301000000000000000000010000800000"
    "00a0d885573476c300a0d885573476c300a0d885573476c300a0d885573476c300000000000000000000a0d885573476"
    "c301000080000000a0d885573476c300a0d885573476c301000080000000000100008000a0d885573476c30100008000"
    "a0d885573476c3010000800000000000000000000001000080"
    "0000"
    "00a0d885573476c3"
    "ff";

// The bytes of hex digits written without blanks.
std::string Packed(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

class RoomStreams : public ::testing::Test {
 protected:
  void SetUp() override { StartRooms(); }
  void TearDown() override {
    ResetRoomModuleHooks();
    ResetBuildPartGlobals();
  }
  // The base part of a room P1 of type 7 with the heating schedule H1, as
  // the newest form writes it.
  static std::string BasePart470() {
    TDatRoom source;
    source.SetSymbol("P1");
    source.SetTyp(7);
    source.SetD_ScheduleH("H1");
    auto s = TObjectStream::CreateMemory();
    s->Version = 0;
    source.TCustomDatBuildPart::Store(*s);
    return s->MemoryData();
  }
  static std::string Write(const TDatRoom& room) {
    auto s = TObjectStream::CreateMemory();
    room.Store(*s);
    return s->MemoryData();
  }
  static void Read(TDatRoom& room, const std::string& bytes, int version) {
    auto s = TObjectStream::CreateMemory(bytes);
    s->Version = version;
    room.Load(*s);
  }
};

TEST_F(RoomStreams, AFourFiftyRoomIsReadAndWrittenAgainInTheNewestForm) {
  const std::string base470 = BasePart470();
  // The 4.50 base part ends before the two schedule texts ("H1" and "").
  const std::string base450 = base470.substr(0, base470.size() - 6);
  TDatRoom room;
  Read(room, base450 + Packed(kRoom450), -2);
  EXPECT_EQ(room.RoomType, 7);
  EXPECT_EQ(room.GetD_ScheduleH(), "H1");
  EXPECT_EQ(room.D_ForTiH, "20");
  EXPECT_EQ(room.GetD_UseType(), 5);
  EXPECT_TRUE(IsNoValueInt(room.D_RadTVIncF));
  EXPECT_EQ(room.GetD_ForRadTVIncFProc(), "");
  EXPECT_EQ(room.GetD_ForCmA(), "");
  EXPECT_TRUE(IsNoValueInt(room.GetD_CoolingType()));
  EXPECT_EQ(Hex(Write(room)), Hex(base470 + Packed(kRoom470)));
}

TEST_F(RoomStreams, EveryVersionReadsWhatTheNewestFormWrote) {
  TDatRoom room;
  room.SetSymbol("P1");
  room.SetD_ForTiC("24");
  room.SetD_CoolingType(1);
  const std::string bytes = Write(room);
  TDatRoom again;
  Read(again, bytes, 0);
  EXPECT_EQ(again.GetD_ForTiC(), "24");
  EXPECT_EQ(again.GetD_CoolingType(), 1);
  EXPECT_EQ(Hex(Write(again)), Hex(bytes));
}

TEST_F(RoomStreams, OnlyTheUsersBridgesAreStored) {
  TDatRoom room;
  for (int i = 0; i < 5; ++i) {
    auto bridge = std::make_unique<TDatThermalBridge>();
    if (i < 3) bridge->SetPresetTyp(i + 1);
    bridge->SetD_ForLl(std::to_string(i + 1));
    TDatThermalBridge* raw = room.Bridges().Add(std::move(bridge));
    raw->SetOwner(&room);
  }
  const std::string bytes = Write(room);
  TDatRoom again;
  Read(again, bytes, 0);
  ASSERT_EQ(again.Bridges().Count(), 2);
  EXPECT_EQ(static_cast<TDatThermalBridge*>(again.Bridges().At(0))->GetD_ForLl(), "4");
  EXPECT_EQ(static_cast<TDatThermalBridge*>(again.Bridges().At(1))->GetD_ForLl(), "5");
  EXPECT_EQ(static_cast<TDatThermalBridge*>(again.Bridges().At(1))->GetRoom(), &again);
}

// An automatic bridge in an entry's slot stays behind: the geometry pass
// makes it again. Neither entry read has slots.
TEST_F(RoomStreams, AnAutomaticBridgeInAnEntrysSlotIsNotStored) {
  TDatRoom room;
  for (const char* symbol : {"SZ1", "SZ2"}) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    entry->Component()->SetD_DisplaySymbol(symbol);
    room.Components().Add(std::move(entry));
  }
  auto& second = static_cast<TDatBCItem_InRoom&>(*room.Components().At(1));
  auto bridge = std::make_unique<TDatThermalBridge>();
  bridge->SetPresetTyp(1);
  bridge->SetD_ForLl("7");
  TDatThermalBridge* raw = room.Bridges().Add(std::move(bridge));
  raw->SetOwner(&second);
  second.SetBridgeAt(2, raw);
  TDatRoom again;
  Read(again, Write(room), 0);
  ASSERT_EQ(again.Components().Count(), 2);
  auto& first = static_cast<TDatBCItem_InRoom&>(*again.Components().At(0));
  auto& read = static_cast<TDatBCItem_InRoom&>(*again.Components().At(1));
  EXPECT_EQ(first.Bridges(), nullptr);
  EXPECT_EQ(read.Bridges(), nullptr);
  EXPECT_EQ(again.Bridges().Count(), 0);
}

TEST_F(RoomStreams, ABridgeCountBeyondTheBytesLeftIsRefused) {
  TDatRoom room;
  room.Emitters().FreeAll();
  std::string bytes = Write(room);
  // From the bridge count on: the count, three empty collections, the
  // certificate object, the cooling text, temperature and type.
  auto certificate = TObjectStream::CreateMemory();
  TDatRoomECer().Store(*certificate);
  const size_t at = bytes.size() - (4 + 3 * 12 + certificate->MemoryData().size() + 2 + 8 + 1);
  ASSERT_EQ(Hex(bytes.substr(at, 4)), "00 00 00 00");
  bytes.replace(at, 4, Packed("ffffff7f"));
  TDatRoom again;
  EXPECT_ANY_THROW(Read(again, bytes, 0));
}

// Each text a room may carry by its published name: a typed one goes
// through the stream and into a copy; typed and cleared again, the room
// writes the bytes of one that never had it. (The valve increase is left to
// the common data when read; the base's heating-up texts are not part of the
// room's record.)
TEST_F(RoomStreams, EachTypedTextTravelsAndAClearedOneWritesTheBlankBytes) {
  TDatRoom blank;
  blank.SetSymbol("P1");
  const std::string blankBytes = Write(blank);
  for (const char* name : {"D_ForF", "D_ForV", "D_ForFloorLevel", "D_ForHs", "D_ForA", "D_ForP", "D_ForQhgadd",
                           "D_ForTiH", "D_ForTiC", "D_ForQHEAddQProc", "D_ForQHEAddQ", "D_ForN50", "D_ForCmA", "D_ForZ",
                           "D_ForQint", "D_ScheduleH", "D_ScheduleC", "Remarks"}) {
    SCOPED_TRACE(name);
    TDatRoom room;
    room.SetSymbol("P1");
    ASSERT_TRUE(SetPropValue(room, name, std::string("7")));
    const std::string bytes = Write(room);
    EXPECT_NE(Hex(bytes), Hex(blankBytes));
    TDatRoom again;
    Read(again, bytes, 0);
    EXPECT_EQ(GetPropValue(again, name).AsString(), "7");
    EXPECT_EQ(Hex(Write(again)), Hex(bytes));
    std::unique_ptr<TStreamableObject> copy;
    room.GetCopy(copy);
    EXPECT_EQ(GetPropValue(*copy, name).AsString(), "7");
    ASSERT_TRUE(SetPropValue(room, name, std::string()));
    EXPECT_EQ(Hex(Write(room)), Hex(blankBytes));
  }
}

TEST_F(RoomStreams, ACopyHasTheSameComponentsAndNoBridges) {
  TDatRoom room;
  room.SetSymbol("P1");
  room.D_F = 20, room.SetD_ForF("20");
  room.D_V = 55, room.SetD_ForV("55");
  room.SetD_ForA("12");
  room.SetD_ForP("14");
  room.SetRoomForHeatingTime("2");
  room.SetD_ForQhgadd("100");
  room.D_Qhgadd = 100;
  for (const char* symbol : {"SZ1", "OK1"}) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->Component()->SetD_DisplaySymbol(symbol);
    room.Components().Add(std::move(entry));
  }
  room.ReownCompanions();
  TDatThermalBridge* bridge = room.Bridges().Add(std::make_unique<TDatThermalBridge>());
  bridge->SetOwner(&room);
  std::unique_ptr<TStreamableObject> copy;
  room.GetCopy(copy);
  auto& c = static_cast<TDatRoom&>(*copy);
  EXPECT_EQ(c.Bridges().Count(), 0);
  ASSERT_EQ(c.Components().Count(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    auto* entry = static_cast<TDatBCItem_InRoom*>(c.Components().At(i));
    EXPECT_EQ(entry->GetRoom(), &c);
    EXPECT_NE(entry, room.Components().At(i));
    EXPECT_EQ(entry->Component()->GetDisplaySymbol(),
              static_cast<TDatBCItem_InRoom*>(room.Components().At(i))->Component()->GetDisplaySymbol());
  }
  // What the user typed goes with the copy, the area and volume with their values.
  EXPECT_DOUBLE_EQ(c.D_F, 20);
  EXPECT_EQ(c.GetD_ForF(), "20");
  EXPECT_DOUBLE_EQ(c.D_V, 55);
  EXPECT_EQ(c.GetD_ForV(), "55");
  EXPECT_EQ(c.GetD_ForA(), "12");
  EXPECT_EQ(c.GetD_ForP(), "14");
  EXPECT_EQ(c.GetRoomForHeatingTime(), "2");
  EXPECT_DOUBLE_EQ(c.D_Qhgadd, 100);
  EXPECT_EQ(c.GetSymbol(), "P1");
}

// A copy of a room read from a file writes the bytes the room writes.
TEST_F(RoomStreams, ACopyOfAReadRoomWritesTheSameBytes) {
  const std::string base470 = BasePart470();
  TDatRoom room;
  Read(room, base470 + Packed(kRoom470), 0);
  room.D_F = 12, room.D_V = 30, room.SetD_ForV("30");
  room.SetD_ForFloorLevel("1.5"), room.D_FloorLevel = 1.5;
  // With an emitter, as a new room has: its list grows as the copy's does.
  room.SetSelectRad(true);
  std::unique_ptr<TStreamableObject> copy;
  room.GetCopy(copy);
  auto& c = static_cast<TDatRoom&>(*copy);
  EXPECT_EQ(Hex(Write(c)), Hex(Write(room)));
  EXPECT_DOUBLE_EQ(c.D_F, 12);
  EXPECT_DOUBLE_EQ(c.D_V, 30);
}

// The old generation's record after its catalogue item: a room like room 12,
// storey 1, the use-type byte, heating type 1, the Real48 values 20 °C,
// 12.5 m2, 2.7 m and 150 W, empty collections and blank formula texts.
std::string OldRoomPart(uint8_t useType, const std::string& components = "000000000a00") {
  char use[3];
  std::snprintf(use, sizeof use, "%02x", useType);
  return Packed(components + "0000" "000000000a00" "0000" "000000000a00" "0000" "0c00" "01" + use +
               "01" "000000000000" "850000000020" "000000000000" "840000000048" "82cdcccccc2c"
               "000000000000000000000000000000000000000000000000" "880000000016"
               "000000000000000000000000000000000000" "00" "000000000000"
               "000000000a00" "0000" "00" "00" "00" "00");
}

TEST_F(RoomStreams, TheOldGenerationsRoomIsReadWithItsRealValuesAndMappedTypes) {
  const struct {
    uint8_t Byte;
    int32_t UseType;
  } cases[] = {{0, 90}, {1, 70}, {5, 3}, {22, 20}, {30, 90}};
  for (const auto& c : cases) {
    TSDCatItem item;
    item.SetSymbol("P3");
    auto head = TObjectStream::CreateMemory();
    head->WriteInteger(0);
    item.Store16(*head);
    TDatRoom room;
    auto s = TObjectStream::CreateMemory(head->MemoryData() + OldRoomPart(c.Byte));
    room.Load16(*s);
    EXPECT_EQ(room.GetD_UseType(), c.UseType) << int(c.Byte);
    EXPECT_EQ(room.GetD_HeatingType(), 2);
    EXPECT_EQ(room.GetD_Storey(), 1);
    EXPECT_EQ(room.GetD_LikeItemDisplaySymbol(), "12");
    EXPECT_DOUBLE_EQ(room.D_TiH, 20);
    EXPECT_DOUBLE_EQ(room.D_F, 12.5);
    EXPECT_NEAR(room.D_Hs, 2.7, 1e-12);
    EXPECT_DOUBLE_EQ(room.D_Qhgadd, 150);
    EXPECT_EQ(room.D_ForTiH, "20");
    EXPECT_EQ(room.GetD_ForF(), "12.5");
    EXPECT_EQ(room.D_ForHs, "2.7");
    EXPECT_EQ(room.GetD_ForQhgadd(), "150");
    EXPECT_EQ(room.GetSymbol(), "P3");
    EXPECT_NE(room.GetRoomVentSystem(), nullptr);
  }
}

// The old generation's room with one wall SW1 of 5 m2 whose other side is
// typed as 12 °C (no ">" in front of the text): the room's row takes the
// temperature and its text over, and the wall faces 12 °C.
TEST_F(RoomStreams, TheOldGenerationsComponentKeepsItsTypedOtherSide) {
  const std::string wall =
      "5e02"                                                    // class of a room's component row
      "00000000" "0300535731" "830000000020" "000000000000"     // state flags, symbol, area 5, skipped
      "000000000000" "000000000000" "000000000000" "00000000"   // Z, dUtb, tilt, no shading object
      "000000000000" "840000000040" "000000000000000000000000"  // skipped, other side 12, skipped
      "ff" "00" "0135" "00" "023132" "00" "00" "00" "00000000"; // orientation, level, texts
  TSDCatItem item;
  item.SetSymbol("P3");
  auto head = TObjectStream::CreateMemory();
  head->WriteInteger(0);
  item.Store16(*head);
  TDatRoom room;
  auto s = TObjectStream::CreateMemory(head->MemoryData() + OldRoomPart(5, "010001000a00" + wall));
  room.Load16(*s);
  EXPECT_EQ(s->GetPosition(), s->GetSize());
  ASSERT_EQ(room.Components().Count(), 1);
  auto* row = dynamic_cast<TDatBCItem_InRoom*>(room.Components().At(0));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Component(), nullptr);
  EXPECT_EQ(row->Component()->GetDisplaySymbol(), "SW1");
  EXPECT_TRUE(row->Component()->HasGivenTe());
  EXPECT_EQ(row->GetD_ForTeH(), "12");
  EXPECT_DOUBLE_EQ(row->GetD_TeH(), 12);
  EXPECT_DOUBLE_EQ(row->GetTeH(), 12);
}

TEST_F(RoomStreams, EveryCutOfARecordEndsInAReadError) {
  const std::string bytes = BasePart470() + Packed(kRoom470);
  for (size_t n = 0; n < bytes.size(); ++n) {
    TDatRoom room;
    EXPECT_THROW(Read(room, bytes.substr(0, n), 0), Exception) << n;
  }
}

class RoomCopy : public TRoomModuleTest {};

// A room read as "like" another takes that room's inputs, its floor area
// and volume among them, and keeps its own symbol; the texts give the
// values again when the room is notified.
TEST_F(RoomCopy, ARoomLikeAnotherTakesItsAreaAndVolume) {
  TDatRoom& source = AddRoom("P1", 20, 20);
  source.D_V = 55, source.SetD_ForV("55");
  TDatRoom& room = AddRoom("P2", 12, 18);
  room.SetD_LikeItemDisplaySymbol("P1");
  room.CopyLikeRoom();
  room.NotifyChanged();
  EXPECT_EQ(room.GetSymbol(), "P2");
  EXPECT_DOUBLE_EQ(room.GetF(), 20);
  EXPECT_DOUBLE_EQ(room.GetV(), 55);
  EXPECT_DOUBLE_EQ(room.GetTiH(), 20);
}

}  // namespace
}  // namespace hqz::test
