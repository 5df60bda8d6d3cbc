// The room editor's component and thermal-bridge tables on the rooms module:
// the other side's texts, the rows each table lets in and out, the busy mark
// of multi-cell edits, the symbol indent, and a cell edit that recalculates.
#include "rooms/modules/bc_item_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/messages/message_box.h"
#include "core/values/no_value.h"
#include "project/floors/dat_floor.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_commands.h"
#include "rooms/modules/thermal_bridge_table.h"
#include "rooms/room/room_bridges.h"
#include "rooms/modules/bc_rows_fixture.h"

namespace hqz::test {
namespace {

// Checks the component and thermal-bridge tables on the fixture's rooms P1 and P2. Cell checks
// such as CheckBCOtherSide and CheckBCNetArea are called directly and answer with a result code
// plus a text in CheckResult(), while refused row operations are read from the recorded message
// boxes. Table tests act through TDBTabData and then look at the room's own collections, and two
// of them replace HeatLoadPass with a counter to see when a recalculation runs. CheckResult(), the
// pending rooms, CalcPhase and the boxes outlive a single call, so they are cleared or put back
// between cases.
inline constexpr uint32_t kError = kLevelCodeError, kWarning = kLevelCodeWarning;

// P1 holds two component rows here: wall at index 0 from the base, then inner at index 1. The row
// counts and indexes in the tests build on that order.
class BCItemTableTest : public TBCRowsTest {
 protected:
  void SetUp() override {
    TBCRowsTest::SetUp();
    inner = &AddWall(*room, 3, other);
    // Both records need a linked object before their fields are used. The base TearDown unlinks
    // them again before the rooms go.
    module->Records().R_Data().LinkObject(room);
    module->Records().R_BCItem().LinkObject(wall);
  }
  TPropertyFloatField& Te() const { return static_cast<TPropertyFloatField&>(Field("PF_BCTe")); }
  // A negative presetTyp skips SetPresetTyp, so the bridge keeps its initial type. The reference
  // is taken before the move because the room's collection then owns the bridge.
  TDatThermalBridge& AddBridge(int32_t presetTyp) {
    auto bridge = std::make_unique<TDatThermalBridge>();
    if (presetTyp >= 0) bridge->SetPresetTyp(presetTyp);
    TDatThermalBridge& added = *bridge;
    room->Bridges().Add(std::move(bridge));
    added.SetOwner(room);
    return added;
  }

  // Towards P2 at first.
  TDatBCItem_InRoom* inner = nullptr;
};

// The cases run in order on the same row, so each starts from the link the one before left. The
// fixture links inner to P2, yet the refused first case already expects that link gone; "P2"
// restores it and the unknown "P9" removes it again.
TEST_F(BCItemTableTest, TheOtherSideTakesRoomsTemperaturesAndFactorsInTheirRanges) {
  const std::string tooLong = "ABCDEFGHI";
  const struct {
    const char* Text;
    // Strict goes to the check as its last argument; InRun sets CalcPhase to 1 around the call. An
    // unknown room gives warning 1147 outside a run and 1148 during one.
    bool Strict, InRun, Accepted;
    uint32_t Code, StrId;
    std::string Arg;
    bool Linked, Pending;
  } cases[] = {
      {"BU=1.2", false, false, false, 0, 0, "", false, false},
      {"BU=0.8", false, false, true, 0, 0, "", false, false},
      {"T=20", false, false, true, 0, 0, "", false, false},
      {"T=99", false, false, false, 0, 0, "", false, false},
      {"", false, false, true, 0, 0, "", false, false},
      {"ABCDEFGHI", false, false, false, kError, 1139, "", false, false},
      {"p1", false, false, false, kError, 1144, "P1", false, false},
      {"K1", false, false, false, kError, 1141, "K1", false, false},
      {"P2", false, false, true, 0, 0, "", true, false},
      {"P9", false, false, false, kWarning, 1147, "P9", false, true},
      {"P8", false, true, false, kWarning, 1148, "P8", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // A name that is not found leaves one pending entry. Without this, the entry of "P9" would
    // still be there when "P8" expects exactly one.
    module->PendingOtherSideRooms().Clear();
    CoreGlobals().CalcPhase = c.InRun ? 1 : 0;
    CheckResult().Clear();
    const uint8_t result = CheckBCOtherSide(*module, Field("PF_BCForTe"), *inner, c.Text, false, c.Strict);
    CoreGlobals().CalcPhase = 0;
    EXPECT_EQ(result == 0, c.Accepted);
    if (c.StrId != 0) {
      // Message 1139 takes no argument, so a word of its text is looked for instead. Note that
      // "p1" is reported in upper case.
      EXPECT_NE(CheckResult().GetText().find(c.StrId == 1139 ? std::string("Zbyt") : c.Arg), std::string::npos);
    }
    if (c.StrId == 1147) {
      EXPECT_EQ(CheckResult().GetText(), FormatMessageId(MakeMessageId(c.Code, c.StrId), {c.Arg, c.Arg, "SW1"}));
    } else if (c.StrId == 1139) {
      EXPECT_EQ(CheckResult().GetText(), FormatMessageId(MakeMessageId(c.Code, c.StrId), {}));
    } else if (c.StrId != 0) {
      EXPECT_EQ(CheckResult().GetText(), FormatMessageId(MakeMessageId(c.Code, c.StrId), {c.Arg}));
    }
    // The other side stands in P2 only while the row names it.
    EXPECT_EQ(IndexOfComponent(*other, inner->Component()) >= 0, c.Linked);
    EXPECT_EQ(module->PendingOtherSideRooms().Count(), c.Pending ? 1 : 0);
    // "BU=" narrows PF_BCTe's range only for its own check.
    EXPECT_DOUBLE_EQ(Te().GetMinValueProp(), -70);
    // "T=20" lies inside these bounds, while "T=99" is above 50 and is refused.
    EXPECT_DOUBLE_EQ(Te().GetMaxValueProp(), 50);
  }
  // A refused temperature leaves PF_BCTe without a value.
  CheckBCOtherSide(*module, Field("PF_BCForTe"), *inner, "T=99", false, false);
  EXPECT_TRUE(IsNoValueFloat(Te().GetAsFloat()));
  // An outdoor wall's other side is its type's: any text passes unchanged.
  module->PendingOtherSideRooms().Clear();
  EXPECT_EQ(CheckBCOtherSide(*module, Field("PF_BCForTe"), *wall, "P9", false, false), 0);
  EXPECT_EQ(module->PendingOtherSideRooms().Count(), 0);
}

// The deleted-room text is reported in both modes, and for an empty entry too; only the result
// differs, ckMessage when strict and 0 otherwise.
TEST_F(BCItemTableTest, ARowNamingADeletedRoomIsAnErrorUnderStrictValidation) {
  inner->Component()->SetOtherRoomDeleted(true);
  const std::string deleted = FormatMessageId(MakeMessageId(kError, 1142), {"P2"});
  for (const char* text : {"P2", ""}) {
    SCOPED_TRACE(text);
    CheckResult().Clear();
    EXPECT_EQ(CheckBCOtherSide(*module, Field("PF_BCForTe"), *inner, text, false, true), ckMessage);
    EXPECT_EQ(CheckResult().GetText(), deleted);
    CheckResult().Clear();
    EXPECT_EQ(CheckBCOtherSide(*module, Field("PF_BCForTe"), *inner, text, false, false), 0);
    EXPECT_EQ(CheckResult().GetText(), deleted);
  }
  // Another room may be named instead.
  EXPECT_EQ(CheckBCOtherSide(*module, Field("PF_BCForTe"), *inner, "T=5", false, true), 0);
}

TEST_F(BCItemTableTest, ATooLongSymbolIsRefusedBeforeAnyLookUp) {
  // Even a part carrying the long text's first eight characters is not looked for.
  AddRoom("ABCDEFGH", 10, 20, 1);
  EXPECT_EQ(CheckBCOtherSide(*module, Field("PF_BCForTe"), *inner, "ABCDEFGHI", true, false), ckMessage);
  EXPECT_EQ(CheckResult().GetText(), FormatMessageId(MakeMessageId(kError, 1139), {}));
  // The length check comes before the row is touched, so the link to P2 from SetUp survives,
  // unlike after an unknown name.
  EXPECT_GE(IndexOfComponent(*other, inner->Component()), 0);
  EXPECT_EQ(module->PendingOtherSideRooms().Count(), 0);
}

TEST_F(BCItemTableTest, BuiltInComponentsMayNotExceedTheirHostsArea) {
  // A window of 1.5 x 1.5 m built into a wall of 2 x 1 m: 2.25 - 2 m2 too much.
  TDatBCItem_InRoom& host = AddWall(*room, 2);
  // The number and its formula text are set together so that they agree when Edited() runs.
  host.Component()->D_H = 1, host.Component()->SetD_ForH("1");
  TDatBCItem_InRoom& window = AddWall(*room, 1.5);
  TDatBCItem& w = *window.Component();
  w.SetD_DisplaySymbol("OK1");
  w.D_H = 1.5, w.SetD_ForH("1.5");
  w.SetD_InsertLevel(1);
  host.Component()->AddInserted(&w);
  Edited();
  CheckResult().Clear();
  EXPECT_EQ(CheckBCNetArea(host), ckMessage);
  EXPECT_EQ(CheckResult().GetText(), FormatMessageId(kMsgInsertedExceedArea, {"SZ1", 1.5 * 1.5 - 2 * 1}));
  EXPECT_EQ(CheckBCNetArea(*wall), 0);
  // Narrowed to 1 m, the window takes 1 x 1.5 = 1.5 m2, which fits into the host's 2 m2.
  w.D_L_F = 1, w.SetD_ForL_F("1");
  Edited();
  EXPECT_EQ(CheckBCNetArea(host), 0);
}

// The rows fit Margin + Level * (2 * Margin - 1): margin 4 at level 1 gives 4 + 7 = 11, and level
// 0 adds nothing.
TEST_F(BCItemTableTest, TheSymbolIndentGrowsByLevel) {
  const struct {
    int32_t Margin, Level, Indent;
  } cases[] = {{3, 0, 3}, {3, 1, 3 + 1 * 5}, {3, 2, 3 + 2 * 5}, {3, 3, 3 + 3 * 5}, {4, 1, 4 + 7}, {1, 2, 1 + 2}};
  for (const auto& c : cases) EXPECT_EQ(BCSymbolIndent(c.Margin, c.Level), c.Indent) << c.Margin << " " << c.Level;
}

TEST_F(BCItemTableTest, BridgeRowsAreNotInsertedBeforeNorDeletedAsAutomaticOnes) {
  AddBridge(1);
  AddBridge(2);
  TDBTabData& table = ThermalBridgeTable(*module);
  ASSERT_EQ(table.GetCount(), 2);
  const std::string refusedInsert = FormatMessageId(MakeMessageId(kLevelCodeProgram, 1198), {});
  for (const int32_t row : {0, 1}) {
    boxes.Clear();
    EXPECT_FALSE(table.InsertRow(row)) << row;
    ASSERT_EQ(boxes.Calls.size(), 1u) << row;
    EXPECT_EQ(boxes.LastText(), refusedInsert);
  }
  EXPECT_EQ(room->Bridges().Count(), 2);
  boxes.Clear();
  // Row 2 equals the count, so this appends after the automatic bridges. The new row has no preset
  // type, which is why it can be deleted below while row 0 cannot.
  EXPECT_TRUE(table.InsertRow(2));
  EXPECT_TRUE(boxes.Calls.empty());
  ASSERT_EQ(room->Bridges().Count(), 3);
  auto* own = dynamic_cast<TDatThermalBridge*>(room->Bridges().At(2));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetPresetTyp(), kNoValueInt);
  EXPECT_EQ(own->GetRoom(), room);

  EXPECT_FALSE(table.DeleteRow(0));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(MakeMessageId(kLevelCodeProgramWarning, 1197), {"Obl"}));
  EXPECT_NE(boxes.LastText().find("'!BObl!b'"), std::string::npos);
  EXPECT_EQ(room->Bridges().Count(), 3);
  EXPECT_TRUE(table.DeleteRow(2));
  EXPECT_EQ(room->Bridges().Count(), 2);
}

// The order goes from wall, inner to fresh, wall, inner, then wall, fresh, inner after the move,
// and back to wall, inner. Inserting the empty row runs no pass; the move and the deletion run one
// each.
TEST_F(BCItemTableTest, ComponentRowsComeAndGoWithARecalculation) {
  int passes = 0;
  module->HeatLoadPass = [&passes](TDatRoom&) { ++passes; };
  TDBTabData& table = BCItemTable(*module);
  EXPECT_EQ(table.GetCount(), 2);
  EXPECT_TRUE(table.InsertRow(0));
  ASSERT_EQ(room->Components().Count(), 3);
  EXPECT_EQ(room->Components().At(1), wall);
  auto* fresh = dynamic_cast<TDatBCItem_InRoom*>(room->Components().At(0));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->RoomObject(), room);
  EXPECT_EQ(passes, 0);
  bool canMove = false;
  table.OnMoveRows(table, 1, 1, 0, canMove);
  EXPECT_TRUE(canMove);
  EXPECT_EQ(room->Components().At(0), wall);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(table.DeleteRow(1));
  EXPECT_EQ(room->Components().Count(), 2);
  EXPECT_EQ(room->Components().At(0), wall);
  EXPECT_EQ(passes, 2);
}

TEST_F(BCItemTableTest, AMultiCellEditKeepsTheModuleBusyUntilItsEndOnly) {
  int passes = 0;
  module->HeatLoadPass = [&passes](TDatRoom&) { ++passes; };
  TDBTabData& table = BCItemTable(*module);
  const struct {
    uint8_t Begin, End;
  } kinds[] = {{kMultiCellPasteBegin, kMultiCellPasteEnd},
               {kMultiCellClearBegin, kMultiCellClearEnd},
               {kMultiCellFillBegin, kMultiCellFillEnd},
               {kMultiCellReplaceBegin, kMultiCellReplaceEnd}};
  for (const auto& k : kinds) {
    passes = 0;
    table.OnMultiCell(table, k.Begin);
    EXPECT_TRUE(module->InUse()) << int(k.Begin);
    module->RecalcCurrentRoomSafe();
    EXPECT_EQ(passes, 0) << "no recalculation while busy";
    // The end both lifts the busy mark and runs the single pass that was held back.
    table.OnMultiCell(table, k.End);
    EXPECT_FALSE(module->InUse()) << int(k.End);
    EXPECT_EQ(passes, 1) << int(k.End);
  }
  // An edit that raised before its end leaves no mark behind the next one.
  table.OnMultiCell(table, kMultiCellPasteBegin);
  // The mark does not nest: after two begins, one end must be enough to free the module.
  table.OnMultiCell(table, kMultiCellPasteBegin);
  table.OnMultiCell(table, kMultiCellPasteEnd);
  EXPECT_FALSE(module->InUse());
}

TEST_F(BCItemTableTest, ACellEditRecalculatesTheWallsLoss) {
  TDBTabData& table = BCItemTable(*module);
  const int32_t col = ColumnOf(table, "PF_BCL_F");
  // ColumnOf gives -1 for a field that is not visible, which must not reach CheckCell.
  ASSERT_GE(col, 0);
  // U 1.3 W/(m2 K) of the catalogue wall, 3 m high, 20 °C inside, -20 °C outside.
  const double u = 1.3, h = 3, dT = 20 - (-20);
  EXPECT_NEAR(wall->GetQt(), u * 4 * h * dT, 1e-9);
  ASSERT_TRUE(table.CheckCell(0, col, "", "5"));
  Edited();
  EXPECT_NEAR(wall->Component()->D_L_F, 5, 1e-12);
  // The loss rises from 1.3 * 4 * 3 * 40 = 624 W to 1.3 * 5 * 3 * 40 = 780 W.
  EXPECT_NEAR(wall->GetQt(), u * 5 * h * dT, 1e-9);
}

}  // namespace
}  // namespace hqz::test
