// The room stream: shared components stay shared and write the same bytes,
// pasted symbols, a failing paste, damaged component numbers.
#include "rooms/modules/room_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_globals.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/rooms_startup.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

TDatRoom* RoomAt(const TObjectCollection& parts, int32_t i) { return dynamic_cast<TDatRoom*>(parts.At(i)); }
TDatBCItem_InRoom* RowAt(const TDatRoom& room, int32_t i) {
  return dynamic_cast<TDatBCItem_InRoom*>(room.Components().At(i));
}

class RoomStream : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRooms();
    ShareRooms().Pending = &context.PendingShareTargets;
    BCItemModuleLinks().RemoveUnlinked = [this](TDatBCItem* c) { context.PendingOtherSideRooms.Remove(*c); };
  }
  void TearDown() override {
    BCItemModuleLinks() = TBCItemModuleLinks{};
    ResetShareRooms();
    ResetRoomModuleHooks();
    ResetBuildPartGlobals();
  }

  static TDatRoom& AddRoom(TObjectCollection& parts, const std::string& symbol) {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(symbol);
    return static_cast<TDatRoom&>(*parts.Add(std::move(room)));
  }
  static TDatBCItem_InRoom& AddRow(TDatRoom& room, const std::string& component, const std::string& otherSide) {
    auto row = std::make_unique<TDatBCItem_InRoom>();
    row->SetRoom(&room);
    row->Component()->SetD_DisplaySymbol(component);
    row->SetD_ForTeH(otherSide);
    return static_cast<TDatBCItem_InRoom&>(*room.Components().Add(std::move(row)));
  }
  // P1 with the wall SW1 to P2 and the window OZ1; P2 with the other side of
  // SW1 and a share of its load to P1.
  static void TwoRooms(TObjectCollection& parts) {
    TDatRoom& p1 = AddRoom(parts, "P1");
    TDatRoom& p2 = AddRoom(parts, "P2");
    TDatBCItem& wall = *AddRow(p1, "SW1", "P2").Component();
    AddRow(p1, "OZ1", "");
    hqz::AddComponent(p2, wall);
    auto share = std::make_unique<TDatDivideTo>();
    share->SetD_DisplaySymbol("P1");
    p2.Shares().Add(std::move(share));
  }
  std::string Write(const TObjectCollection& parts) {
    auto s = TObjectStream::CreateMemory();
    WriteRoomStream(context, *s, parts);
    EXPECT_FALSE(context.StreamBusy());
    EXPECT_EQ(context.Stream.Count(), 0);
    return s->MemoryData();
  }
  void Read(const std::string& bytes, TObjectCollection& parts, TRoomStreamMode mode) {
    auto s = TObjectStream::CreateMemory(bytes);
    ReadRoomStream(context, *s, parts, mode);
  }
  static std::string Stored(const TStreamableObject& object) {
    auto s = TObjectStream::CreateMemory();
    object.Store(*s);
    return s->MemoryData();
  }

  TRoomStreamContext context;
};

TEST_F(RoomStream, RoomsSharingAComponentReadBackSharingItAndWriteTheSameBytes) {
  TObjectCollection parts;
  TwoRooms(parts);
  const TDatRoom& p1 = *RoomAt(parts, 0);
  const std::string bytes = Write(parts);
  // N = 2, the wall and the window each by its own record, then the parts;
  // P2's row holds number 0 and names P1.
  const std::string head = Bytes("02 00 00 00") + Stored(*RowAt(p1, 0)->Component()) + Stored(*RowAt(p1, 1)->Component());
  ASSERT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_EQ(bytes.substr(head.size(), 4), Bytes("02 00 00 00"));
  // A row: its class id, its component number, its neighbour text, a flag.
  EXPECT_NE(bytes.find(Bytes("5E 02 00 04 00 00 00 00 02 00 50 32 00")), std::string::npos);  // P1's wall row
  EXPECT_NE(bytes.find(Bytes("5E 02 00 04 01 00 00 00 00 00 00")), std::string::npos);        // P1's window row
  EXPECT_NE(bytes.find(Bytes("5E 02 00 04 00 00 00 00 02 00 50 31 00")), std::string::npos);  // P2's wall row

  TObjectCollection read;
  Read(bytes, read, TRoomStreamMode::Project);
  ASSERT_EQ(read.Count(), 2);
  TDatRoom& r1 = *RoomAt(read, 0);
  TDatRoom& r2 = *RoomAt(read, 1);
  ASSERT_EQ(r1.Components().Count(), 2);
  ASSERT_EQ(r2.Components().Count(), 1);
  TDatBCItem* wall = RowAt(r1, 0)->Component();
  EXPECT_EQ(RowAt(r2, 0)->Component(), wall);
  EXPECT_EQ(wall->GetFirstInRoom(), RowAt(r1, 0));
  EXPECT_EQ(wall->GetSecondInRoom(), RowAt(r2, 0));
  EXPECT_EQ(wall->GetDisplaySymbol(), "SW1");
  EXPECT_NE(RowAt(r1, 1)->Component(), wall);
  EXPECT_GE(context.PendingShareTargets.IndexOf(*dynamic_cast<TDatDivideTo*>(r2.Shares().At(0))), 0);
  EXPECT_EQ(context.PendingOtherSideRooms.Count(), 0);  // both sides of SW1 are read
  EXPECT_EQ(Write(read), bytes);
}

// Rows written in the order they were numbered, in another order, twice, or
// with a component the numbering never met.
TEST_F(RoomStream, EveryRowWritesItsComponentsNumberInAnyOrder) {
  auto a = std::make_unique<TDatBCItem>();
  auto b = std::make_unique<TDatBCItem>();
  auto c = std::make_unique<TDatBCItem>();
  struct TCase {
    std::vector<const TDatBCItem*> Numbered, Written;
    std::vector<int32_t> Numbers;
  };
  const TCase cases[] = {
      {{a.get(), b.get(), a.get()}, {a.get(), b.get(), a.get()}, {0, 1, 0}},  // the order of the numbering
      {{a.get(), b.get(), a.get()}, {b.get(), a.get(), a.get()}, {1, 0, 0}},  // another order
      {{a.get(), b.get()}, {a.get(), a.get(), b.get(), b.get()}, {0, 0, 1, 1}},  // rows beyond the numbered ones
  };
  for (const TCase& t : cases) {
    TRoomStreamState state;
    for (const TDatBCItem* component : t.Numbered) state.Number(*component);
    std::vector<int32_t> written;
    for (const TDatBCItem* component : t.Written) written.push_back(state.NumberToWrite(*component));
    EXPECT_EQ(written, t.Numbers);
    EXPECT_THROW(state.NumberToWrite(*c), EWriteError);
  }
}

// A row whose neighbour is only named waits once for that room.
TEST_F(RoomStream, ANumberGivenByAnEarlierStreamIsGivenAfresh) {
  TObjectCollection parts;
  TwoRooms(parts);
  const TDatBCItem& window = *RowAt(*RoomAt(parts, 0), 1)->Component();
  (void)Write(parts);  // the window was number 1 there
  TObjectCollection other;
  TDatRoom& p3 = AddRoom(other, "P3");
  hqz::AddComponent(p3, const_cast<TDatBCItem&>(window));
  const std::string bytes = Write(other);
  const std::string head = Bytes("01 00 00 00") + Stored(window);
  ASSERT_EQ(bytes.substr(0, head.size()), head);
  // P3's row: its class id, then number 0.
  EXPECT_NE(bytes.find(Bytes("5E 02 00 04 00 00 00 00"), head.size()), std::string::npos);
}

TEST_F(RoomStream, ANamedNeighbourOutsideTheStreamWaits) {
  TObjectCollection parts;
  TDatRoom& p1 = AddRoom(parts, "P1");
  AddRow(p1, "SW1", "P9");
  AddRow(p1, "SW2", "T=5");
  TObjectCollection read;
  Read(Write(parts), read, TRoomStreamMode::Import);
  ASSERT_EQ(context.PendingOtherSideRooms.Count(), 1);
  EXPECT_EQ(context.PendingOtherSideRooms.At(0), RowAt(*RoomAt(read, 0), 0)->Component());
  read.ReleaseContents();
  EXPECT_EQ(context.PendingOtherSideRooms.Count(), 0);
}

// Which read components wait for their neighbour's room, in the order of the
// stream's list: only those whose only row names a room.
TEST_F(RoomStream, OnlyComponentsWithANamedNeighbourAndOneRowWait) {
  struct Row {
    std::string Component, OtherSide;
    bool SecondInP2;
  };
  const Row rows[] = {
      {"SW1", "P9", false}, {"SW2", "T=5", false}, {"SW3", "BU=0.5", false}, {"SW4", "", false},
      {"SW5", "P2", true},  {"SW6", "", true},     {"SW7", "P8", false},
  };
  TObjectCollection parts;
  TDatRoom& p1 = AddRoom(parts, "P1");
  TDatRoom& p2 = AddRoom(parts, "P2");
  for (const Row& r : rows) {
    TDatBCItem& component = *AddRow(p1, r.Component, r.OtherSide).Component();
    if (r.SecondInP2) hqz::AddComponent(p2, component);
  }
  TObjectCollection read;
  Read(Write(parts), read, TRoomStreamMode::Import);
  std::vector<std::string> waiting;
  for (int32_t i = 0; i < context.PendingOtherSideRooms.Count(); ++i)
    waiting.push_back(context.PendingOtherSideRooms.At(i)->GetDisplaySymbol());
  EXPECT_EQ(waiting, (std::vector<std::string>{"SW1", "SW7"}));
  EXPECT_EQ(context.PendingOtherSideRooms.At(0), RowAt(*RoomAt(read, 0), 0)->Component());
  read.ReleaseContents();
  EXPECT_EQ(context.PendingOtherSideRooms.Count(), 0);
}

TEST_F(RoomStream, FreeSymbols) {
  struct Case {
    std::string symbol, used1, used2, expected;
  } cases[] = {
      {"P1", "P1", "", "1_P1"},
      {"P1", "P1", "1_P1", "2_P1"},
      {"ABCDEFGH", "ABCDEFGH", "", "1_ABCDEF"},
      {"ABCDEFGH", "ABCDEFGH", "1_ABCDEF", "2_ABCDEF"},
  };
  for (const Case& c : cases) {
    const auto used = [&c](const std::string& s) { return s == c.used1 || s == c.used2; };
    EXPECT_EQ(FreeSymbol(c.symbol, used), c.expected) << c.symbol;
  }
}

// Pasting P1 and P2 into a project that holds P1 and 1_P1: P1 becomes 2_P1
// and the share naming it follows, P2 keeps its symbol; the project's
// parts are not touched.
TEST_F(RoomStream, APastedUsedSymbolGetsAFreeOne) {
  TObjectCollection all;
  AddRoom(all, "P1");
  AddRoom(all, "1_P1");
  AddRoom(all, "ABCDEFGH");
  context.CatAll = &all;
  TObjectCollection copied;
  TwoRooms(copied);
  AddRoom(copied, "ABCDEFGH");
  const std::string allBefore = Write(all);
  TObjectCollection pasted;
  Read(Write(copied), pasted, TRoomStreamMode::Paste);
  ASSERT_EQ(pasted.Count(), 3);
  EXPECT_EQ(RoomAt(pasted, 0)->GetSymbol(), "2_P1");
  EXPECT_EQ(RoomAt(pasted, 0)->OldDisplaySymbol, "P1");
  EXPECT_EQ(RoomAt(pasted, 1)->GetSymbol(), "P2");
  EXPECT_EQ(RoomAt(pasted, 2)->GetSymbol(), "1_ABCDEF");
  auto* share = dynamic_cast<TDatDivideTo*>(RoomAt(pasted, 1)->Shares().At(0));
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->GetDisplaySymbol(), "2_P1");
  EXPECT_EQ(RowAt(*RoomAt(pasted, 1), 0)->Component(), RowAt(*RoomAt(pasted, 0), 0)->Component());
  EXPECT_EQ(Write(all), allBefore);
}

// A paste whose data end inside the second room fails with the stream
// error, keeps nothing it read and leaves the project's parts as they were.
TEST_F(RoomStream, APasteThatFailsHalfWayLeavesTheProjectAsItWas) {
  TObjectCollection all;
  TwoRooms(all);
  context.CatAll = &all;
  const std::string allBefore = Write(all);
  const std::string copied = allBefore.substr(0, allBefore.size() - 20);
  for (TRoomStreamMode mode : {TRoomStreamMode::Paste, TRoomStreamMode::ImportIntoTree}) {
    TObjectCollection pasted;
    EXPECT_THROW(Read(copied, pasted, mode), EReadError);
    EXPECT_EQ(pasted.Count(), 0);
    EXPECT_FALSE(context.StreamBusy());
    EXPECT_EQ(context.Stream.Count(), 0);
    EXPECT_EQ(Write(all), allBefore);
  }
}

// A row's component number outside 0..N-1, a third row for one component
// and a count beyond the data fail the read with the stream error.
TEST_F(RoomStream, DamagedComponentNumbersFailTheRead) {
  TObjectCollection parts;
  TwoRooms(parts);
  const std::string bytes = Write(parts);
  // A row is its class id, its component number, its neighbour text and a
  // flag.
  const size_t p2Row = bytes.find(Bytes("5E 02 00 04 00 00 00 00 02 00 50 31 00")) + 4;
  const size_t windowRow = bytes.find(Bytes("5E 02 00 04 01 00 00 00 00 00 00")) + 4;
  ASSERT_NE(p2Row, std::string::npos + 4);
  ASSERT_NE(windowRow, std::string::npos + 4);
  const int32_t pendingBefore = context.PendingShareTargets.Count();
  struct Case {
    size_t at;
    std::string number;
  } cases[] = {
      {p2Row, "02 00 00 00"},      // N is 2
      {p2Row, "FF FF FF FF"},      // -1
      {windowRow, "00 00 00 00"},  // the wall again: P2's row is then a third side
      {0, "FF FF FF 7F"},          // N beyond the bytes left
      {0, "FF FF FF FF"},          // N negative
  };
  for (const Case& c : cases) {
    std::string damaged = bytes;
    damaged.replace(c.at, 4, Bytes(c.number));
    TObjectCollection read;
    try {
      Read(damaged, read, TRoomStreamMode::Project);
      ADD_FAILURE() << c.number;
    } catch (const EReadError&) {
    }
    EXPECT_EQ(read.Count(), 0) << c.number;
    EXPECT_EQ(context.PendingShareTargets.Count(), pendingBefore) << c.number;
  }
}

// The next-floor copy: a floor read becomes the target, every room keeps its
// symbol and is moved up.
TEST_F(RoomStream, TheNextFloorCopyMovesEveryRoomUp) {
  TObjectCollection parts;
  TwoRooms(parts);
  std::string moved;
  context.MoveOneFloorUp = [&moved](TDatRoom& room, TCustomDatBuildPart*) { moved += room.GetSymbol() + ";"; };
  TObjectCollection read;
  Read(Write(parts), read, TRoomStreamMode::NextFloor);
  EXPECT_EQ(moved, "P1;P2;");
  EXPECT_EQ(RoomAt(read, 1)->OldDisplaySymbol, "P2");
}

TEST_F(RoomStream, TheClipboardPayloadCarriesTheRoomStream) {
  TObjectCollection parts;
  TwoRooms(parts);
  const std::string bytes = Write(parts);
  std::unique_ptr<TStreamClipboardData> data = RoomsClipboardData(context, parts);
  EXPECT_EQ(data->Code, 20000u);
  EXPECT_EQ(data->Stream().MemoryData(), bytes);
  TObjectCollection read;
  ReadRoomsClipboardData(context, *data, read, TRoomStreamMode::Paste);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(RowAt(*RoomAt(read, 1), 0)->Component(), RowAt(*RoomAt(read, 0), 0)->Component());
}

}  // namespace
}  // namespace hqz::test
