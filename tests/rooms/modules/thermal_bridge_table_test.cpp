// The bridge symbol of a room's thermal-bridge row against the program's
// bridge catalogue: an automatic row takes only its preset type or type 254.
#include "rooms/modules/thermal_bridge_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/messages/message_box.h"
#include "core/base/core_globals.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "rooms/calc/calc_project.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/room/room_bridges.h"

namespace hqz::test {
namespace {

// Builds one room, "1.01", with two thermal-bridge rows and a three-item bridge catalogue, then
// checks what the row's table, record and fields make of them. Row 0 has the preset type 2 and row
// 1 has none, and the expected results rest on that difference. The tests fetch
// ThermalBridgeTable, link a row to R_ThermalBridge or check it directly, and read the fields,
// which answer for the linked row. The room stays linked to R_Data from SetUp to TearDown, and a
// test that links a row itself unlinks it before it ends.
class ThermalBridgeTableTest : public TCalcProjectTest {
 protected:
  void SetUp() override {
    TCalcProjectTest::SetUp();
    TDM_CatThermalBridge* catalogue = DM_CatThermalBridge();
    ASSERT_NE(catalogue, nullptr);
    // The first entry names std::pair so that the list gets its element type; the bare braces
    // after it convert to the same type. C1 matches the preset of row 0, IW1 does not, and NC1 has
    // the type that is accepted beside a preset.
    for (const auto& [symbol, typ] : {std::pair{"C1", 2}, {"IW1", 4}, {"NC1", kBridgeTypNotCalculated}}) {
      auto item = std::make_unique<TCatThermalBridgeItem>();
      item->SetSymbol(symbol);
      item->SetTyp(typ);
      // The catalogue owns the item from here on and item is null, so symbol and type are set
      // before the move.
      catalogue->Cat().InsertItem(std::move(item));
    }
    room = &AddRoom("1.01", 20, 12, 3);
    // -1 means that no preset is set: the first pass makes row 0 with preset 2, the second makes
    // row 1 without one.
    for (const int32_t preset : {2, -1}) {
      auto bridge = std::make_unique<TDatThermalBridge>();
      if (preset >= 0) bridge->SetPresetTyp(preset);
      room->Bridges().Add(std::move(bridge));
      // The row was moved into the list, so it is fetched again as the last one, index 0 and then
      // 1, to be given its owner.
      static_cast<TDatThermalBridge*>(room->Bridges().At(room->Bridges().Count() - 1))->SetOwner(room);
    }
    rooms->Records().R_Data().LinkObject(room);
  }
  void TearDown() override {
    // Unlinked before the base fixture takes its project down, so the record holds no pointer to
    // the room during that step.
    rooms->Records().R_Data().LinkObject(nullptr);
    TCalcProjectTest::TearDown();
  }
  // The index is not checked here, so i has to be 0 or 1 in this fixture; the cast relies on SetUp
  // adding nothing but TDatThermalBridge objects.
  TDatThermalBridge& Row(int32_t i) const { return *static_cast<TDatThermalBridge*>(room->Bridges().At(i)); }
  TDatRoom* room = nullptr;
};

// A result of 0 means accepted. Row 0 takes C1 (type 2) and "nc1", which is found despite its
// lower case, but refuses IW1 (type 4); row 1 has no preset and takes both.
TEST_F(ThermalBridgeTableTest, AnAutomaticRowTakesOnlyItsTypeOrTheNotCalculatedOne) {
  ThermalBridgeTable(*rooms);
  TCustomQKField& field = *rooms->Records().R_ThermalBridge().FindField("PF_TBDisplaySymbol");
  TDM_CatThermalBridge& catalogue = *DM_CatThermalBridge();
  const struct {
    int32_t Row;
    const char* Text;
    bool Accepted;
  } cases[] = {{0, "C1", true}, {0, "nc1", true}, {0, "IW1", false}, {1, "IW1", true}, {1, "C1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " row " + std::to_string(c.Row));
    // The check result is shared by all callers; clearing it makes sure that the text compared
    // below comes from this case.
    CheckResult().Clear();
    const uint8_t result = CheckBridgeSymbol(*rooms, field, Row(c.Row), c.Text, false, false);
    EXPECT_EQ(result == 0, c.Accepted);
    if (!c.Accepted) {
      // The arguments are the room, the typed symbol, the caption of its type 4 and that of the
      // allowed type 2. They are fixed for the one refused case, so another refused case would
      // need its own.
      EXPECT_EQ(CheckResult().GetText(),
                FormatMessageId(MakeMessageId(kLevelCodeError, 1191),
                                {"1.01", "IW1", catalogue.BridgeTypeCaption(4), catalogue.BridgeTypeCaption(2)}));
    }
  }
  // The record's field asks the same of the linked row.
  rooms->Records().R_ThermalBridge().LinkObject(&Row(0));
  EXPECT_NE(field.CheckText("IW1", false, false), 0);
  EXPECT_EQ(field.CheckText("C1", false, false), 0);
  rooms->Records().R_ThermalBridge().LinkObject(nullptr);
}

TEST_F(ThermalBridgeTableTest, TheIncrementsListFollowsTheComponentsType) {
  TDM_CatThermalBridge& b = *DM_CatThermalBridge();
  // Typ is the component's type; En is the list expected when the second argument is false, Pn
  // when it is true, and nullptr means no list. Type 15 is the one case with both.
  const struct {
    int32_t Typ;
    TLookUp *En, *Pn;
  } cases[] = {
      {15, &b.LUp_TBEN_12831_SZAndSZG(), &b.LUp_TBPN_B_03406()},
      {13, &b.LUp_TBEN_12831_SZAndSZG(), nullptr},
      {1, &b.LUp_TBEN_12831_TeGlass(), nullptr},
      {3, &b.LUp_TBEN_12831_TeGlass(), nullptr},
      {4, &b.LUp_TBEN_12831_DachSTD(), nullptr},
      {11, &b.LUp_TBEN_12831_DachSTD(), nullptr},
      {12, &b.LUp_TBEN_12831_DachSTD(), nullptr},
      {9, &b.LUp_TBEN_12831_StrNP(), nullptr},
      {14, nullptr, nullptr},
      {0, nullptr, nullptr},
      {5, nullptr, nullptr},
      {kNoValueInt, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    // Pointers are compared, so the function has to return the catalogue module's own list object,
    // not one with equal contents.
    EXPECT_EQ(DUtbLookUpFor(c.Typ, false), c.En) << c.Typ;
    EXPECT_EQ(DUtbLookUpFor(c.Typ, true), c.Pn) << c.Typ;
  }
}

// A bridge left out of the calculation is grey in every column, the type of
// an automatic bridge is in the calculated colour, and a length addition
// without a text shows the program's value in the default-value colour.
TEST_F(ThermalBridgeTableTest, TheRowsLookFollowsTheBridge) {
  TDBTabData& table = ThermalBridgeTable(*rooms);
  TQKDBRecord& record = rooms->Records().R_ThermalBridge();
  // Row 1 gets both departures at once, exclusion and an addition text of its own; row 0 stays as
  // SetUp made it.
  Row(1).SetIncludeInCalc(false);
  Row(1).SetD_ForLAdd("0.5");
  // Finds a visible column by its field name; -1 says that it is not shown, which the ASSERT_GE
  // below stops before the index is used.
  const auto column = [&record](const char* name) {
    for (int32_t col = 0; col < record.VisibleFieldCount(); ++col)
      if (record.VisibleField(col)->Name() == name) return col;
    return -1;
  };
  // Row 0 comes again after row 1 to show that the grey colour and the missing style do not stick
  // to the shared fields.
  const struct {
    int32_t Row;
    bool Grey, TypeCalculated;
    char AdditionStyle;
  } cases[] = {{0, false, true, 'G'}, {1, true, false, 0}, {0, false, true, 'G'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    ASSERT_TRUE(table.LinkRow(c.Row));
    for (const char* name : {"PF_TBDisplaySymbol", "PF_TBQp", "PF_TBIncludeInCalc"}) {
      TCustomQKField& field = *record.FindField(name);
      EXPECT_EQ(field.GetFontColor() == clGray, c.Grey) << name;
    }
    EXPECT_EQ(record.FindField("PF_TB_Typ")->GetCalculated(), c.TypeCalculated);
    const int32_t addition = column("PF_TBLAdd");
    ASSERT_GE(addition, 0);
    EXPECT_EQ(table.ColumnCellStyle(addition), c.AdditionStyle);
  }
}

// ψ of a junction shared by two rooms (IW, type 4) shows "/2" after its
// value, which is half the catalogue's ψ; a corner shows its ψ alone.
TEST_F(ThermalBridgeTableTest, AHalfPsiShowsItsHalf) {
  ThermalBridgeTable(*rooms);
  TQKDBRecord& record = rooms->Records().R_ThermalBridge();
  TCustomQKField& psi = *record.FindField("PF_TBPsiL");
  // Both cases show 0.1: C1 has it in the catalogue, IW1 gets it as 0.2 / 2. So the "/2" is what
  // tells the two texts apart.
  const struct {
    const char* Symbol;
    double CataloguePsi, Shown;
    bool Half;
  } cases[] = {{"C1", 0.1, 0.1, false}, {"IW1", 0.2, 0.1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Symbol);
    DM_CatThermalBridge()->FindBridge(c.Symbol)->PsiE = c.CataloguePsi;
    record.LinkObject(&Row(1));
    Row(1).SetD_DisplaySymbol(c.Symbol);
    // The catalogue value and the row's symbol were changed directly; the raised version marks the
    // data as changed before the row is read.
    ++CoreGlobals().DataVersion;
    ASSERT_EQ(Row(1).GetHalfPsi(), c.Half);
    // The number is formatted with the field's own GetNumFp(), so the test does not fix the count
    // of decimals.
    EXPECT_EQ(psi.GetDisplayText(), FloatValueToStr(0, psi.GetNumFp(), c.Shown) + (c.Half ? "/2" : ""));
    record.LinkObject(nullptr);
  }
}

}  // namespace
}  // namespace hqz::test
