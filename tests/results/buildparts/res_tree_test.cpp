// The building-tree section over a hand-written tree of floors, zones,
// groups and rooms: the floors' positions, each room's floor, zone and group
// by the owner rule, and the refusals of counts and classes that cannot be.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/buildparts/res_vent_system.h"

namespace hqz {

// Parts of the kinds whose result classes live elsewhere, under ids of
// their own, so that the tree can be written by hand.
template <TResPartKind K>
class TTestResPart : public TCustomResBuildPart {
 public:
  TResPartKind Kind() const override { return K; }
};

class TTestResFloor : public TTestResPart<TResPartKind::Floor> {
  HQZ_CLASS(TTestResFloor)
};
class TTestResZone : public TTestResPart<TResPartKind::Zone> {
  HQZ_CLASS(TTestResZone)
};
class TTestResGroup : public TTestResPart<TResPartKind::RoomGroup> {
  HQZ_CLASS(TTestResGroup)
};
HQZ_DEFINE_CLASS(TTestResFloor, TCustomResBuildPart, .Code = 0x8400FF01u)
HQZ_DEFINE_CLASS(TTestResZone, TCustomResBuildPart, .Code = 0x8400FF02u)
HQZ_DEFINE_CLASS(TTestResGroup, TCustomResBuildPart, .Code = 0x8400FF03u)

namespace test {
namespace {

constexpr uint32_t kFloor = 0x8400FF01u, kZone = 0x8400FF02u, kGroup = 0x8400FF03u, kRoom = 0x8400025Du;

void WriteEmptyList(TObjectStream& s, int32_t count = 0) {
  s.WriteInteger(count);
  s.WriteInteger(count);
  s.WriteInteger(10);
}

// A part's record in 4.00 form: the catalogue item, the level, every value
// none, the room's own record for a room; its ventilation result with Vent.
void WritePart(TObjectStream& s, uint32_t id, const std::string& symbol, uint16_t level, uint32_t vent,
               int32_t componentCount) {
  s.WriteWord(0);
  s.WriteCardinal(1);
  s.WriteDouble(0);
  s.WriteStr(symbol);
  s.WriteStr("");
  s.WriteWord(level);
  s.WriteDouble(20);
  for (int i = 0; i < 3; ++i) s.WriteInteger(kNoValueInt);
  s.WriteDouble(kNoValueFloat);
  s.WriteInteger(1);  // HeatingType
  for (int i = 0; i < 2; ++i) s.WriteInteger(kNoValueInt);
  for (int i = 0; i < 3; ++i) s.WriteDouble(kNoValueFloat);
  s.WriteInteger(kNoValueInt);
  for (int i = 0; i < 33; ++i) s.WriteDouble(kNoValueFloat);  // QTl ... TihmH
  s.WriteStr("");
  s.WriteInteger(0);
  s.WriteCardinal(vent);
  // The 4.00 ventilation record: the flag, the type, 11 values, the areas, 27 values.
  s.WriteBoolean(false);
  s.WriteInteger(kNoValueInt);
  for (int i = 0; i < 11; ++i) s.WriteDouble(kNoValueFloat);
  for (double x : {10.0, 8.0, 30.0, 24.0}) s.WriteDouble(x);
  for (int i = 0; i < 27; ++i) s.WriteDouble(kNoValueFloat);
  if (vent == 0x84000268u) {
    s.WriteDouble(kNoValueFloat);  // Vc
    for (int i = 0; i < 2; ++i) s.WriteDouble(kNoValueFloat);
    s.WriteInteger(0);
    for (int i = 0; i < 4; ++i) s.WriteDouble(kNoValueFloat);
  }
  if (id != kRoom) return;
  // The 4.00 room: its type comes from the catalogue type.
  s.WriteInteger(1);  // flags: radiators selected
  s.WriteStr("pokój");
  s.WriteInteger(0);
  for (int i = 0; i < 4; ++i) s.WriteDouble(kNoValueFloat);
  s.WriteStr("H1");  // the heating schedule of the older files
  for (int i = 0; i < 7; ++i) s.WriteDouble(kNoValueFloat);
  s.WriteInteger(kNoValueInt);
  for (int i = 0; i < 6; ++i) s.WriteDouble(kNoValueFloat);
  WriteEmptyList(s, componentCount);
  for (int i = 0; i < 4; ++i) WriteEmptyList(s);
}

struct TItem {
  uint32_t Id;
  const char* Symbol;
  uint16_t Level;
  int32_t ComponentCount = 0;
};

// The tree in the catalogue's results form: per item the position behind it.
std::string WrittenTree(const std::vector<TItem>& items) {
  auto s = TObjectStream::CreateMemory();
  WriteEmptyList(*s, static_cast<int32_t>(items.size()));
  for (const TItem& item : items) {
    const int64_t slot = s->GetPosition();
    s->WriteInteger(0);
    s->WriteCardinal(item.Id);
    WritePart(*s, item.Id, item.Symbol, item.Level, item.Id == kRoom ? 0x84000268u : 0x84000267u, item.ComponentCount);
    const int64_t end = s->GetPosition();
    s->SetPosition(slot);
    s->WriteInteger(static_cast<int32_t>(end));
    s->SetPosition(end);
  }
  return s->MemoryData();
}

class ResTree : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterResVentClasses();
    RegisterResRoomClasses();
    for (const TClassRef* c :
         {&TTestResFloor::StaticClass(), &TTestResZone::StaticClass(), &TTestResGroup::StaticClass()})
      RegisterStreamable(*c);
  }
  void Read(const std::string& bytes) {
    auto in = TObjectStream::CreateMemory(bytes);
    in->Version = kResVersion400;
    section.ReadResults(*in);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  }
  TResRoomSection section;
};

TEST_F(ResTree, EachRoomFindsItsFloorZoneAndGroup) {
  Read(WrittenTree({{kFloor, "K1", 0},
                    {kRoom, "P1", 1},
                    {kZone, "S1", 1},
                    {kGroup, "G1", 2},
                    {kRoom, "P2", 3},
                    {kFloor, "K2", 0},
                    {kGroup, "G2", 1},
                    {kRoom, "P3", 2},
                    {kRoom, "P4", 0}}));
  ASSERT_EQ(section.Floors().size(), 2u);
  EXPECT_EQ(section.Floors()[0]->CollPos, 0);
  EXPECT_EQ(section.Floors()[1]->CollPos, 1);
  EXPECT_EQ(section.Zones().size(), 1u);
  EXPECT_EQ(section.Groups().size(), 2u);
  struct TCase {
    const char *Symbol, *Floor, *Zone, *Group;
    int32_t FloorPos;
  };
  const TCase cases[] = {
      {"P1", "K1", "", "", 0}, {"P2", "K1", "S1", "G1", 0}, {"P3", "K2", "", "G2", 1}, {"P4", "", "", "", kNoValueInt}};
  ASSERT_EQ(section.Rooms().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TResRoom& room = *section.Rooms()[i];
    const TCase& c = cases[i];
    EXPECT_EQ(room.GetSymbol(), c.Symbol);
    EXPECT_EQ(room.GetFloorDisplaySymbol(), c.Floor) << c.Symbol;
    EXPECT_EQ(room.GetFloorCollPos(), c.FloorPos) << c.Symbol;
    EXPECT_EQ(room.GetBuildingZoneDisplaySymbol(), c.Zone) << c.Symbol;
    EXPECT_EQ(room.GetRoomGroupDisplaySymbol(), c.Group) << c.Symbol;
  }
}

TEST_F(ResTree, AnOldRoomTakesItsTypeFromTheCatalogueAndHasNoCertificateOrCooling) {
  Read(WrittenTree({{kRoom, "P1", 0}}));
  const TResRoom& room = *section.Rooms()[0];
  EXPECT_EQ(room.RoomType, 0);
  EXPECT_EQ(room.GetTyp(), 3);
  EXPECT_EQ(room.GetRoomECer(), nullptr);
  EXPECT_EQ(room.ScheduleH, "H1");
  EXPECT_EQ(room.ScheduledTiEcerEcerH, 0.0);
  EXPECT_EQ(room.ScheduledTiEcerEcerC, 0.0);
  EXPECT_EQ(room.TiC, kNoValueFloat);
  EXPECT_FALSE(room.HasCoolingItems);
  EXPECT_EQ(room.RoomTypeStr, "pokój");
  // Its area and volume from its ventilation record.
  EXPECT_EQ(room.F, 10);
  EXPECT_EQ(room.Vh, 24);
  EXPECT_EQ(room.GetFuh(), 2);
  EXPECT_TRUE(room.GetSelectRad());
}

TEST_F(ResTree, CountsBeyondTheDataAndForeignClassesAreRefused) {
  struct TCase {
    const char* What;
    std::vector<TItem> Items;
    std::function<void(std::string&)> Damage;
  };
  const TCase cases[] = {
      {"a room with a huge count of components", {{kRoom, "P1", 0, 0x7FFFFFF0}}, nullptr},
      {"a tree with a huge count of parts", {{kRoom, "P1", 0}}, [](std::string& b) { b[0] = b[1] = b[2] = '\x7f'; }},
      // A ventilation result where a part stands: not a build part.
      {"a tree holding a ventilation result",
       {{kRoom, "P1", 0}},
       [](std::string& b) {
         b[16] = '\x67';
         b[17] = '\x02';
       }},
  };
  for (const TCase& c : cases) {
    std::string bytes = WrittenTree(c.Items);
    if (c.Damage) c.Damage(bytes);
    auto in = TObjectStream::CreateMemory(bytes);
    in->Version = kResVersion400;
    EXPECT_THROW(section.ReadResults(*in), EReadError) << c.What;
    EXPECT_EQ(section.Count(), 0) << c.What;
    EXPECT_TRUE(section.Rooms().empty()) << c.What;
  }
}

}  // namespace
}  // namespace test
}  // namespace hqz
