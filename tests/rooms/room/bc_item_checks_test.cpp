// The checks of a room's component entry: the warnings for ground
// components out of place, the net area exceeded by inserted components,
// the data check through the component record, and the component's
// properties read and written on the entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogs/physics/building/bc_types.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "rooms/records/room_records.h"
#include "rooms/room/bc_item_test_room.h"

namespace hqz::test {
namespace {

// The errors one check posts, with the writer current for its duration.
struct TCollected {
  TErrorsWriter Writer;
  template <class F>
  explicit TCollected(F check) {
    TCustomErrorsWriter* before = SetErrorsWriter(&Writer);
    SetCollectingErrors(true);
    check();
    SetCollectingErrors(false);
    SetErrorsWriter(before);
  }
};

TEST_F(TComponentTest, ResultCheckWarnsOfGroundComponentsOutOfPlace) {
  AddComponent("PGP1", bcPGP);
  AddComponent("SZG1", bcSZG);
  AddComponent("PG21", bcPG2);
  struct TCase {
    const char* Symbol;
    bool Upstairs, GroundFloor;
    uint32_t Message;  // 0: none
  };
  const TCase cases[] = {
      {"PG1", true, false, kMsgGroundComponentUpstairs},
      {"PG21", true, false, kMsgGroundComponentUpstairs},
      {"SZG1", true, false, kMsgGroundComponentUpstairs},
      {"PGP1", false, true, kMsgGroundComponentOnGroundFloor},
      {"SZG1", false, true, kMsgGroundComponentOnGroundFloor},
      {"PG1", false, true, 0},
      {"SZ1", true, false, 0},
      {"PGP1", false, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Symbol) + (c.Upstairs ? " upstairs" : c.GroundFloor ? " ground floor" : " basement"));
    TTestRoom room("P7");
    room.Upstairs = c.Upstairs, room.GroundFloor = c.GroundFloor;
    TDatBCItem_InRoom& entry = room.Add(c.Symbol);
    bool passed = false;
    TCollected errors([&] { passed = entry.CheckResults(); });
    EXPECT_TRUE(passed);
    ASSERT_EQ(errors.Writer.Count(), c.Message ? 1 : 0);
    if (!c.Message) continue;
    const TErrorItem& e = *errors.Writer.Item(0);
    EXPECT_EQ(static_cast<uint32_t>(e.MsgId), c.Message);
    EXPECT_EQ(e.ErrorType, kComponentErrorPlace);
    EXPECT_EQ(LevelOfMessageId(c.Message), 5);
    ASSERT_EQ(e.TextCount(), 3);
    EXPECT_EQ(e.GetTextParam(0), c.Symbol);
    EXPECT_EQ(e.GetTextParam(1), entry.Component()->GetTypeCaption());
    EXPECT_EQ(e.GetTextParam(2), "P7");
  }
}

TEST_F(TComponentTest, NetAreaExceededByMoreThanAMillimetreSquaredIsAnError) {
  struct TCase {
    double WindowL;  // 1.5 m high, two pieces, in a 4 x 2.7 m wall
    bool Error;
    double Excess;
  } const cases[] = {{4, true, 1.2}, {3.6, false, 0}, {3.6 + 0.0003, false, 0}, {3.6 + 0.0004, true, 0.0012}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.WindowL);
    TTestRoom room;
    TDatBCItem_InRoom& wall = room.Add("SZ1");
    TDatBCItem_InRoom& window = room.Add("OK1");
    wall.Component()->D_L_F = 4, wall.Component()->D_H = 2.7;
    window.Component()->D_L_F = c.WindowL, window.Component()->D_H = 1.5, window.Component()->D_No = 2;
    wall.AddChild(&window);
    Edited();
    bool passed = true;
    TCollected errors([&] { passed = wall.CheckNetArea(); });
    EXPECT_EQ(passed, !c.Error);
    ASSERT_EQ(errors.Writer.Count(), c.Error ? 1 : 0);
    if (!c.Error) continue;
    const TErrorItem& e = *errors.Writer.Item(0);
    EXPECT_EQ(static_cast<uint32_t>(e.MsgId), kMsgInsertedExceedArea);
    EXPECT_EQ(LevelOfMessageId(kMsgInsertedExceedArea), 7);
    EXPECT_EQ(e.GetTextParam(0), "SZ1");
    EXPECT_NEAR(e.GetFloatParam(0), c.Excess, 1e-9);
  }
}

TEST_F(TComponentTest, TheEntryReadsAndWritesItsComponentsProperties) {
  TTestRoom room;
  TDatBCItem_InRoom& entry = room.Add("SZ1");
  EXPECT_TRUE(SetPropValue(entry, "D_L_F", 4.0));
  EXPECT_TRUE(SetPropValue(entry, "D_H", 2.5));
  EXPECT_TRUE(SetPropValue(entry, "D_ForH", std::string("2,5")));
  Edited();
  EXPECT_DOUBLE_EQ(entry.Component()->D_L_F, 4);
  EXPECT_EQ(entry.Component()->GetD_ForH(), "2,5");
  EXPECT_DOUBLE_EQ(GetPropValue(entry, "F").AsFloat(), 10);
  EXPECT_DOUBLE_EQ(GetPropValue(entry, "FC").AsFloat(), 10);
  EXPECT_EQ(GetPropValue(entry, "D_DisplaySymbol").AsString(), "SZ1");
  EXPECT_FALSE(SetPropValue(entry, "Fc", 1.0)) << "read-only on the entry as on the component";
  // The entry's own properties stay its own.
  EXPECT_EQ(GetPropInfo(entry.ClassType(), "TeH"), TDatBCItem_InRoom::StaticClass().Properties().Find("TeH"));
}

class ComponentDataCheckTest : public TComponentTest {
 protected:
  void SetUp() override {
    TComponentTest::SetUp();
    holder = std::make_unique<TComponent>();
    records = &BuildRoomRecords(*holder, nullptr, FindProjectModule);
    BCItemModuleLinks().ComponentRecord = &records->R_BCItem();
  }
  void TearDown() override {
    BCItemModuleLinks().ComponentRecord = nullptr;
    holder.reset();
    TComponentTest::TearDown();
  }
  bool HasFieldError(const TErrorsWriter& writer, const char* field) const {
    const auto id = static_cast<int32_t>(records->Field(field)->GetGlobalId());
    for (int32_t i = 0; i < writer.Count(); ++i)
      if (writer.Item(i)->FieldId == id) return true;
    return false;
  }
  std::unique_ptr<TComponent> holder;
  TRoomRecords* records = nullptr;
};

TEST_F(ComponentDataCheckTest, AnEmptyEntryPassesAndAMissingNeighbourMarksTheEntry) {
  TTestRoom room;
  TDatBCItem_InRoom empty;
  empty.SetMarked(true);
  EXPECT_TRUE(empty.CheckData());
  EXPECT_FALSE(empty.IsMarked());

  TDatBCItem_InRoom& wall = room.Add("SW1");
  SetPropValue(wall, "D_L_F", 4.0);
  SetPropValue(wall, "D_ForL_F", std::string("4"));
  SetPropValue(wall, "D_H", 2.5);
  SetPropValue(wall, "D_ForH", std::string("2,5"));
  wall.Component()->SetD_Orient(1);
  Edited();
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  writer.MaxLevel = 8;  // a worse level reached before
  const bool passed = wall.CheckData();
  const bool required = records->Field("PF_BCH")->GetRequired();
  const uint8_t kept = writer.MaxLevel;
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_FALSE(passed) << "an internal wall needs its neighbour";
  EXPECT_TRUE(wall.IsMarked());
  ASSERT_GE(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kComponentErrorPlace);
  EXPECT_TRUE(HasFieldError(writer, "PF_BCForTe"));
  EXPECT_FALSE(HasFieldError(writer, "PF_BCH")) << "given";
  EXPECT_TRUE(required) << "the height is required again afterwards";
  EXPECT_EQ(kept, 8);

  // With the neighbour given its field passes (the bare component's other
  // fields still report their missing values).
  wall.SetD_ForTeH("P2");
  Edited();
  TErrorsWriter second;
  before = SetErrorsWriter(&second);
  SetCollectingErrors(true);
  wall.CheckData();
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_FALSE(HasFieldError(second, "PF_BCForTe"));
}

// A row the user filled (symbol, orientation, length and height) passes
// under both norms: the fields that show a default, the remarks, the
// corrections and the other side of an outdoor type need nothing typed. The
// row's faults carry the header of the component table.
TEST_F(ComponentDataCheckTest, ACompleteRowPassesWithoutItemsAndAFaultCarriesTheTableHeader) {
  for (const int32_t norm : {0, 1}) {
    SCOPED_TRACE(norm);
    SetNorm(norm);
    TTestRoom room("P1");
    TDatBCItem_InRoom& wall = room.Add("SZ1");
    TDatBCItem_InRoom& window = room.Add("OK1");
    wall.AddChild(&window);
    const auto fill = [](TDatBCItem_InRoom& e, double l, const char* forL, double h, const char* forH) {
      e.Component()->D_L_F = l, e.Component()->SetD_ForL_F(forL);
      e.Component()->D_H = h, e.Component()->SetD_ForH(forH);
    };
    fill(wall, 4, "4", 2.7, "2,7");
    fill(window, 1.2, "1,2", 1.5, "1,5");
    wall.Component()->SetD_Orient(4);
    Edited();
    TCollected complete([&] { EXPECT_TRUE(wall.CheckData() && window.CheckData()); });
    for (int32_t i = 0; i < complete.Writer.Count(); ++i) ADD_FAILURE() << complete.Writer.Item(i)->GetText();

    wall.Component()->D_L_F = kNoValueFloat, wall.Component()->SetD_ForL_F("");
    Edited();
    TCollected missing([&] { EXPECT_FALSE(wall.CheckData()); });
    ASSERT_EQ(missing.Writer.Count(), 1);
    const TErrorItem& e = *missing.Writer.Item(0);
    EXPECT_EQ(static_cast<uint32_t>(e.MsgId), kMsgComponentField);
    EXPECT_TRUE(HasFieldError(missing.Writer, "PF_BCL_F"));
    EXPECT_EQ(e.GetLevel(), 8);
  }
}

// The heat-off type of the other side is asked for only in a heated room:
// in an unheated one it has no value, and a complete outdoor row passes; a
// heated room still reports it on a row whose symbol names no component.
TEST_F(ComponentDataCheckTest, OnlyAHeatedRoomAsksForTheHeatOffType) {
  for (const bool heated : {true, false}) {
    SCOPED_TRACE(heated);
    TTestRoom room("P1");
    room.Heated = heated;
    TDatBCItem_InRoom& wall = room.Add("SZ1");
    TDatBCItem_InRoom& unknown = room.Add("XX9");
    for (TDatBCItem_InRoom* e : {&wall, &unknown}) {
      e->Component()->D_L_F = 4, e->Component()->SetD_ForL_F("4");
      e->Component()->D_H = 2.7, e->Component()->SetD_ForH("2,7");
      e->Component()->SetD_Orient(4);
    }
    Edited();
    TCollected outdoor([&] { EXPECT_TRUE(wall.CheckData()); });
    for (int32_t i = 0; i < outdoor.Writer.Count(); ++i) ADD_FAILURE() << outdoor.Writer.Item(i)->GetText();
    TCollected untyped([&] { unknown.CheckData(); });
    EXPECT_EQ(HasFieldError(untyped.Writer, "PF_BCHeatOffType"), heated);
  }
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// A bridge of a component entry left without a symbol takes the catalogue
// component's default bridge of its preset type; a typed symbol stays. An
// empty bridge passes its check; a bridge the record refuses reports at
// place 196, and the record shows no freed bridge.
TEST_F(ComponentDataCheckTest, ABridgeTakesTheDefaultOfItsTypeAndIsCheckedByTheBridgeRecord) {
  BCItemModuleLinks().BridgeRecord = &records->R_ThermalBridge();
  AddComponent("SZ2", 15);
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SZ2");
  auto owned = std::make_unique<TDatThermalBridge>();
  TDatThermalBridge* bridge = owned.get();
  room.Bridges.Add(std::move(owned));
  bridge->SetPresetTyp(4);
  bridge->SetOwner(&wall);
  EXPECT_TRUE(TDatThermalBridge().CheckData()) << "empty";
  // The catalogue component holds a default bridge of every bridge type of a wall.
  TCatBCItem* cat = wall.Component()->GetCatBC();
  ASSERT_NE(cat, nullptr);
  ASSERT_NE(cat->DefaultBridgeByTyp(4), nullptr);
  cat->DefaultBridgeByTyp(4)->SetD_DisplaySymbol("IW-1");
  bridge->NotifyChanged();
  EXPECT_EQ(bridge->GetDisplaySymbol(), "IW-1");
  bridge->SetD_DisplaySymbol("X1");
  bridge->NotifyChanged();
  EXPECT_EQ(bridge->GetDisplaySymbol(), "X1");
  // A length correction outside -100..100 m.
  bridge->SetD_ForLAdd("500");
  bridge->SetD_LAdd(500);

  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  const bool passed = bridge->CheckData();
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_FALSE(passed) << "a correction out of range";
  ASSERT_GE(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, 196);
  records->R_ThermalBridge().LinkObject(bridge);
  room.Bridges.FreeAll();
  EXPECT_EQ(records->R_ThermalBridge().LinkedObject(), nullptr);
  BCItemModuleLinks().BridgeRecord = nullptr;
}

// A bridge that found no default keeps that answer for the rest of the data
// version while its catalogue component and preset type stay; a new version
// or another preset type asks again.
TEST_F(ComponentDataCheckTest, ABridgeWithoutADefaultAsksAgainInANewVersionOrForAnotherType) {
  AddComponent("SZ2", 15);
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SZ2");
  Edited();
  TCatBCItem* cat = wall.Component()->GetCatBC();
  ASSERT_NE(cat, nullptr);
  ASSERT_NE(cat->DefaultBridgeByTyp(4), nullptr);
  ASSERT_NE(cat->DefaultBridgeByTyp(1), nullptr);
  struct TCase {
    const char* Name;
    int32_t TypAfter;
    bool NewVersion;
    const char* Symbol;
  };
  for (const TCase& c : {TCase{"the same version and type", 4, false, ""}, TCase{"another type", 1, false, "C-1"},
                         TCase{"a new version", 4, true, "IW-1"}}) {
    SCOPED_TRACE(c.Name);
    cat->DefaultBridgeByTyp(4)->SetD_DisplaySymbol("");
    cat->DefaultBridgeByTyp(1)->SetD_DisplaySymbol("");
    auto owned = std::make_unique<TDatThermalBridge>();
    TDatThermalBridge* bridge = owned.get();
    room.Bridges.Add(std::move(owned));
    bridge->SetPresetTyp(4);
    bridge->SetOwner(&wall);
    bridge->NotifyChanged();
    EXPECT_EQ(bridge->GetDisplaySymbol(), "");
    cat->DefaultBridgeByTyp(4)->SetD_DisplaySymbol("IW-1");
    cat->DefaultBridgeByTyp(1)->SetD_DisplaySymbol("C-1");
    if (c.NewVersion) Edited();
    if (c.TypAfter != 4) bridge->SetPresetTyp(c.TypAfter);
    bridge->NotifyChanged();
    EXPECT_EQ(bridge->GetDisplaySymbol(), c.Symbol);
  }
}

}  // namespace
}  // namespace hqz::test
