// The room's life: a wall shared with another room freed once in either
// order, nested entries freed in either list order, the room type from its
// text, packing, the incoming shares of a room that goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "rooms/modules/room_types.h"
#include "rooms/room/bc_item_test_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_test_types.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

// Builds rooms by hand and checks what stays consistent when one of them is destroyed or changed:
// links between entries, walls and shares, the flag word, the room type with the inputs it resets,
// and the emitter list. Where the moment of destruction matters, the room sits in a unique_ptr and
// the surviving side is read through raw pointers or references taken earlier. The module hooks
// and the share lookup are global and receive lambdas over a test's locals, so teardown resets
// both before the base class finishes.
class RoomLife : public TComponentTest {
 protected:
  void TearDown() override {
    ResetRoomModuleHooks();
    ResetShareRooms();
    TComponentTest::TearDown();
  }
};

TEST_F(RoomLife, TwoRoomsSharingAWallAreFreedInEitherOrder) {
  for (bool firstGoesFirst : {true, false}) {
    auto a = std::make_unique<TDatRoom>();
    auto b = std::make_unique<TDatRoom>();
    a->SetSymbol("P1");
    b->SetSymbol("P2");
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(a.get());
    entry->Component()->SetD_DisplaySymbol("SW1");
    entry->SetD_ForTeH("P2");
    // Taken while entry still holds the object: after the move below the unique_ptr is null, but
    // the component itself stays where it is.
    TDatBCItem& wall = *entry->Component();
    a->Components().Add(std::move(entry));
    // Gives b an entry of its own on the same component, so the wall now has two entries, a's
    // first and b's second.
    hqz::AddComponent(*b, wall);
    ASSERT_EQ(b->Components().Count(), 1);
    auto* second = static_cast<TDatBCItem_InRoom*>(b->Components().At(0));
    EXPECT_EQ(second->Component(), &wall);
    EXPECT_EQ(second->GetRoom(), b.get());
    if (firstGoesFirst) {
      a.reset();
      EXPECT_EQ(second->Component(), &wall);
      // With a's entry gone, b's moves up from second to first place; the wall must not keep a
      // pointer to the freed entry.
      EXPECT_EQ(wall.GetFirstInRoom(), second);
      // The last entry on the wall goes here, so neither wall nor second may be read afterwards.
      b.reset();
    } else {
      b.reset();
      // The other order needs no moving up: a's entry is already first, and only the second place
      // empties.
      EXPECT_EQ(wall.GetSecondInRoom(), nullptr);
      a.reset();
    }
  }
}

// A room frees its entries in list order, each unlinking itself: a door
// inserted into a wall leaves the wall's component whichever of the two
// goes first, and the wall, shared with another room, stays with that room.
TEST_F(RoomLife, ARoomFreesNestedEntriesInEitherListOrder) {
  for (bool wallFirst : {true, false}) {
    SCOPED_TRACE(wallFirst);
    auto a = std::make_unique<TDatRoom>();
    auto b = std::make_unique<TDatRoom>();
    a->SetSymbol("P1");
    b->SetSymbol("P2");
    auto wall = std::make_unique<TDatBCItem_InRoom>();
    auto door = std::make_unique<TDatBCItem_InRoom>();
    for (TDatBCItem_InRoom* e : {wall.get(), door.get()}) e->SetRoom(a.get());
    wall->Component()->SetD_DisplaySymbol("SW1");
    door->Component()->SetD_DisplaySymbol("DW1");
    wall->SetD_ForTeH("P2");
    // Takes a plain pointer: the link nests the door in the wall, while ownership goes to the
    // room's list below, separately for each entry.
    wall->AddChild(door.get());
    TDatBCItem& shared = *wall->Component();
    ASSERT_EQ(shared.Inserted().size(), 1u);
    if (wallFirst) {
      a->Components().Add(std::move(wall));
      a->Components().Add(std::move(door));
    } else {
      a->Components().Add(std::move(door));
      a->Components().Add(std::move(wall));
    }
    // Only the wall's component is passed on; the count of 1 shows that the inserted door brings
    // no entry along.
    hqz::AddComponent(*b, shared);
    ASSERT_EQ(b->Components().Count(), 1);
    auto* other = static_cast<TDatBCItem_InRoom*>(b->Components().At(0));
    a.reset();
    EXPECT_EQ(other->Component(), &shared);
    EXPECT_EQ(shared.GetFirstInRoom(), other);
    EXPECT_EQ(shared.GetSecondInRoom(), nullptr);
    // The door was freed with room a, so the wall that lives on in b must have forgotten it, even
    // when its own entry in a went first.
    EXPECT_TRUE(shared.Inserted().empty());
    EXPECT_TRUE(other->Children().empty());
    b.reset();
  }
}

// The room's stored flag word is its own: the object's flags (the run's
// mark of a calculated room) are neither stored nor cleared with it.
TEST_F(RoomLife, TheRoomFlagWordIsApartFromTheObjectFlags) {
  TDatRoom room;
  room.SetHasPG(true);
  room.SetNoRootRecalc();
  // kSelectRad is set from construction. Comparing the whole word, not single bits, also shows
  // that SetNoRootRecalc left nothing in it.
  EXPECT_EQ(room.RoomFlags, TDatRoom::kSelectRad | TDatRoom::kHasPG);
  room.Reset();
  EXPECT_EQ(room.Flags & TDatOrResObject::kNoRootRecalc, 0u);
  EXPECT_EQ(room.RoomFlags, TDatRoom::kSelectRad | TDatRoom::kHasPG);
}

TEST_F(RoomLife, ACaptionOfTheTypeListBecomesTheRoomType) {
  TRoomTypes types;
  InstallRoomTypes(types);
  const TCustomLookUpItem* item = types.LUp_Types->Items(1);
  ASSERT_NE(item, nullptr);
  TDatRoom room;
  room.D_ForTiH = "20";
  room.D_TiH = 20;
  // The padding checks that the text is trimmed before it is looked up among the captions.
  room.SetD_RoomTypeStr("  " + item->GetCaption() + " ");
  EXPECT_EQ(room.RoomType, item->GetId());
  // A type found in the list is held by its id, so the room's own text stays empty and
  // GetRoomTypeStr supplies the caption.
  EXPECT_EQ(room.GetD_RoomTypeStr(), "");
  EXPECT_EQ(room.GetRoomTypeStr(), item->GetCaption());
  EXPECT_EQ(room.D_ForTiH, "");
  EXPECT_TRUE(IsNoValueFloat(room.D_TiH));
  // This text matches no caption: the id loses its value and the text itself is kept as the room
  // type.
  room.SetD_RoomTypeStr("Kantorek");
  EXPECT_TRUE(IsNoValueInt(room.RoomType));
  EXPECT_EQ(room.GetRoomTypeStr(), "Kantorek");
  room.SetSymbol("P7");
  EXPECT_EQ(room.GetProdDescription(), "Kantorek P7");
  room.SetD_RoomTypeStr("");
  EXPECT_TRUE(IsNoValueInt(room.RoomType));
}

// Choosing the type the room has keeps what the user typed for it; another
// type, a text of the user's or none clears it, so that the new type's
// defaults apply.
TEST_F(RoomLife, OnlyAnotherRoomTypeClearsTheTypedTemperaturesAndMinimums) {
  TRoomTypes types;
  InstallRoomTypes(types);
  const std::string first = types.LUp_Types->Items(1)->GetCaption(), second = types.LUp_Types->Items(2)->GetCaption();
  const struct {
    std::string From, To;
    bool Cleared;
  } cases[] = {
      {first, first, false},     {first, " " + first + " ", false},
      {first, second, true},     {"Kantorek", "Kantorek", false},
      {"Kantorek", first, true}, {first, "Kantorek", true},
      {first, "", true},         {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.From + " -> " + c.To);
    TDatRoom room;
    // Must come before the typed values: setting a type that differs from the current one would
    // clear them.
    room.SetD_RoomTypeStr(c.From);
    room.D_ForTiH = "24", room.D_TiH = 24;
    room.SetD_ForTiC("26"), room.D_TiC = 26;
    // The minimum flow belongs to the ventilation system, so a change of type on the room has to
    // reach into that object too.
    TDatRoomVentSystem& vent = *room.GetRoomVentSystem();
    vent.SetFormulaText(TDatVentSystem::ftNvmin, "1.5"), vent.D_Nvmin = 1.5;
    room.SetD_RoomTypeStr(c.To);
    EXPECT_EQ(room.GetRoomTypeStr(), TrimStr(c.To));
    EXPECT_EQ(room.D_ForTiH, c.Cleared ? "" : "24");
    // Text and number are checked separately, as both must go together: from first to second, "24"
    // becomes empty and 24 becomes no value, while first to " first " keeps both.
    EXPECT_EQ(IsNoValueFloat(room.D_TiH), c.Cleared);
    EXPECT_EQ(room.GetD_ForTiC(), c.Cleared ? "" : "26");
    EXPECT_EQ(IsNoValueFloat(room.D_TiC), c.Cleared);
    EXPECT_EQ(vent.GetD_ForNvmin(), c.Cleared ? "" : "1.5");
    EXPECT_EQ(IsNoValueFloat(vent.D_Nvmin), c.Cleared);
  }
}

TEST_F(RoomLife, ANewRoomSelectsEmittersAndPackingEmptyOnesStopsIt) {
  TDatRoom room;
  ASSERT_EQ(room.Emitters().Count(), 1);
  auto* entry = static_cast<TDatRad_InRoom*>(room.Emitters().At(0));
  EXPECT_TRUE(entry->Item().GetD_NeedSelection());
  EXPECT_EQ(entry->Item().GetRoom(), &room);
  EXPECT_TRUE(room.GetSelectRad());
  room.Emitters().FreeAll();
  // Packing with an empty emitter list switches the selection off.
  room.Pack();
  EXPECT_FALSE(room.GetSelectRad());
  // Switching the selection on again puts an entry back into the empty list, as in a new room.
  room.SetSelectRad(true);
  EXPECT_EQ(room.Emitters().Count(), 1);
}

TEST_F(RoomLife, TheSharesARoomReceivesWaitAgainWhenItGoes) {
  TPendingShares pending;
  ShareRooms().Pending = &pending;
  int dangling = 0;
  RoomModuleHooks().AddDanglingShare = [&dangling](TStreamableObject&) { ++dangling; };
  // Declared after pending and dangling and before receiving, so the giving room and its share
  // outlive the receiver but not the objects they report to.
  TDatRoom giving;
  giving.SetSymbol("P1");
  auto receiving = std::make_unique<TDatRoom>();
  receiving->SetSymbol("P2");
  // The null check matters during receiving.reset(): unique_ptr clears itself before deleting, so
  // a lookup made from the destructor no longer finds the dying room.
  ShareRooms().FindRoom = [&receiving](const std::string& symbol) -> TDatRoom* {
    return receiving && symbol == "P2" ? receiving.get() : nullptr;
  };
  auto share = std::make_unique<TDatDivideTo>();
  share->Owner = &giving;
  share->SetD_DisplaySymbol("P2");
  TDatDivideTo* raw = giving.Shares().Add(std::move(share));
  ASSERT_EQ(raw->GetReceivingRoom(), receiving.get());
  EXPECT_EQ(receiving->IncomingShares().size(), 1u);
  receiving.reset();
  // The share outlives its receiver, so the link must be cleared, and the share is reported as
  // dangling exactly once.
  EXPECT_EQ(raw->LinkedReceivingRoom(), nullptr);
  EXPECT_EQ(dangling, 1);
}

}  // namespace
}  // namespace hqz::test
