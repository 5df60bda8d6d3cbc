// The component rows' cells beside the other side: the symbol's and the
// height's checks, the shading factor's check, value, glyph and copied
// shading object, the other side's glyph and help list, and the table of a
// room's WT2008 failures.
#include "rooms/modules/bc_item_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/messages/message_box.h"
#include "core/objects/properties.h"
#include "core/text/string_table.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "project/floors/dat_floor.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/bc_wt_errors_table.h"
#include "rooms/modules/room_glyphs.h"
#include "rooms/placed/placed_links.h"
#include "rooms/placed/shading.h"
#include "rooms/modules/bc_rows_fixture.h"

namespace hqz::test {
namespace {

class BCItemCellsTest : public TBCRowsTest {
 protected:
  void SetUp() override {
    TBCRowsTest::SetUp();
    inserted = &AddWall(*room, 1);
    inserted->Component()->SetD_DisplaySymbol("OK1");
    inserted->Component()->SetD_InsertLevel(1);
    inner = &AddWall(*room, 3, other);
    Edited();
    module->Records().R_Data().LinkObject(room);
    BCItemTable(*module);
  }
  void Edit(TDatBCItem_InRoom& row) const { module->Records().R_BCItem().LinkObject(&row); }
  static std::string Caption(int32_t typ) { return PlacedLinks().MultyLayerCat->GetTypCaption(typ); }
  // A shading by a loggia 1 m deep: 0.3 for a window facing N.
  static void Loggia(TDatZac& zac, double l) {
    zac.SetLogia(true);
    zac.L = l;
    zac.ForL = IsNoValueFloat(l) ? "" : "1";
  }

  TDatBCItem_InRoom* inner = nullptr;
  // A window built into the wall SZ1 (level 1 right after it).
  TDatBCItem_InRoom* inserted = nullptr;
};

TEST_F(BCItemCellsTest, TheSymbolMustFitTheComponentItIsBuiltInto) {
  Edit(*inserted);
  const std::string wrongHost =
      FormatMessageId(MakeMessageId(kLevelCodeError, 1192), {"SW1", Caption(14), "SZ1", Caption(15)});
  const struct {
    const char* Text;
    bool Show;
    uint8_t Result;
    std::string Message;
    size_t Boxes;
  } cases[] = {
      {"OK1", false, 0, "", 0},
      {"SW1", false, ckMessage, wrongHost, 0},
      // Shown, the message lets the text stand.
      {"SW1", true, 0, wrongHost, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Show ? " shown" : ""));
    boxes.Clear();
    CheckResult().Clear();
    EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *inserted, c.Text, c.Show, false), c.Result);
    if (!c.Message.empty()) {
      EXPECT_EQ(CheckResult().GetText(), c.Message);
    }
    EXPECT_EQ(boxes.Calls.size(), c.Boxes);
  }
  // A row of level 0 is built into nothing.
  Edit(*wall);
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *wall, "SW1", false, false), 0);
}

TEST_F(BCItemCellsTest, ATypicalGroundComponentIsRefusedWhileTheSeasonalDemandIsComputed) {
  Edit(*wall);
  const std::string typical = FormatMessageId(MakeMessageId(kLevelCodeError, 1193), {"PG1", Caption(5)});
  Global().PF_CalcE0->SetAsBoolean(false);
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *wall, "PG1", false, false), 0);
  Global().PF_CalcE0->SetAsBoolean(true);
  CheckResult().Clear();
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *wall, "PG1", false, false), ckMessage);
  EXPECT_EQ(CheckResult().GetText(), typical);
  // Walls and roofs above the ground may be typical.
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *wall, "SZ1", false, false), 0);
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *wall, "DACH1", false, false), 0);
  Global().PF_CalcE0->SetAsBoolean(false);
}

TEST_F(BCItemCellsTest, AnOutdoorSymbolOrNoneCutsTheLinkToTheRoomBehind) {
  Edit(*inner);
  ASSERT_GE(IndexOfComponent(*other, inner->Component()), 0);
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *inner, "SW1", false, false), 0);
  EXPECT_GE(IndexOfComponent(*other, inner->Component()), 0);
  CheckResult().Clear();
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *inner, "SZ1", false, false), 0);
  EXPECT_LT(IndexOfComponent(*other, inner->Component()), 0);
  TCustomQKField& orient = Field("PF_BCOrient");
  orient.SetRequired(true);
  EXPECT_EQ(CheckBCSymbol(*module, Field("PF_BCDisplaySymbol"), *inner, "", false, false), 0);
  EXPECT_FALSE(orient.GetRequired());
}

TEST_F(BCItemCellsTest, AnEmptyHeightOfAWallIsPointedOut) {
  Edit(*wall);
  const std::string noHeight = FormatMessageId(MakeMessageId(kLevelCodeHelp, 1194), {"SZ1", Caption(15)});
  CheckResult().Clear();
  EXPECT_EQ(CheckBCHeight(Field("PF_BCH"), *wall, "", false, false), ckMessage);
  EXPECT_EQ(CheckResult().GetText(), noHeight);
  boxes.Clear();
  EXPECT_EQ(CheckBCHeight(Field("PF_BCH"), *wall, "", true, false), 0);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(CheckBCHeight(Field("PF_BCH"), *wall, "2.5", false, false), 0);
  // Out of 0.01..500 the field's own check refuses first.
  EXPECT_NE(CheckBCHeight(Field("PF_BCH"), *wall, "600", false, false), 0);
  // A roof has no height.
  wall->Component()->SetD_DisplaySymbol("DACH1");
  Edited();
  EXPECT_EQ(CheckBCHeight(Field("PF_BCH"), *wall, "", false, false), 0);
}

TEST_F(BCItemCellsTest, AComputedZComesFromTheShadingObject) {
  Edit(*inserted);
  TDatZac* shading = RowShading(*inserted);
  ASSERT_NE(shading, nullptr);
  EXPECT_EQ(RowShading(*wall), nullptr);
  TCustomQKField& z = Field("PF_BCZ");
  const std::string noZ = FormatMessageId(MakeMessageId(kLevelCodeError, 1217), {});
  Loggia(*shading, kNoValueFloat);
  CheckResult().Clear();
  EXPECT_EQ(CheckBCZ(z, *inserted, ">1<", false, true), ckMessage);
  EXPECT_EQ(CheckResult().GetText(), noZ);
  EXPECT_EQ(CheckBCZ(z, *inserted, ">1<", false, false), 0);
  EXPECT_EQ(CheckBCZ(z, *wall, ">", false, true), ckMessage);
  Loggia(*shading, 1);
  EXPECT_EQ(CheckBCZ(z, *inserted, ">0.30<", false, true), 0);
  // Other texts get the field's own check (Z up to 1).
  EXPECT_EQ(CheckBCZ(z, *inserted, "0.8", false, true), 0);
  EXPECT_NE(CheckBCZ(z, *inserted, "1.5", false, true), 0);

  // Through the table: the cell takes the shading's Z of a loggia 1 m deep facing N.
  TDBTabData& table = BCItemTable(*module);
  const int32_t col = ColumnOf(table, "PF_BCZ");
  ASSERT_GE(col, 0);
  ASSERT_TRUE(table.CheckCell(1, col, "", ComputedZText("0.30")));
  Edited();
  EXPECT_EQ(inserted->Component()->GetD_ForZ(), ">0.30<");
  EXPECT_NEAR(inserted->Component()->GetZ(), 0.3, 1e-12);
}

TEST_F(BCItemCellsTest, ZAndTheTiltApplyOnlyToComponentsWithShading) {
  const struct {
    TDatBCItem_InRoom* Row;
    bool Applies;
  } rows[] = {{wall, false}, {inserted, true}, {inner, false}};
  for (const char* name : {"PF_BCZ", "PF_BCAlfa"})
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(name) + " " + r.Row->Component()->GetDisplaySymbol());
      Edit(*r.Row);
      char style = 0;
      Field(name).OnGetTabCellStyle(Field(name), style);
      EXPECT_EQ(style == kNotApplicableCellStyle, !r.Applies);
    }
}

// The cells follow the row's type: "-" where the type has no such value,
// read-only in the calculated colour where the type, the catalogue
// component or the component the row is built into gives it, "G" for a
// computed addition; a row towards a deleted room has its other side grey.
TEST_F(BCItemCellsTest, TheCellsOfARowFollowItsType) {
  AddComponent("OK2", 3, "1.3", "0.5", "1.5", "1.2");  // a window of a fixed size
  TDatBCItem_InRoom* roof = &AddWall(*room, 10);
  roof->Component()->SetD_DisplaySymbol("DACH1");
  TDatBCItem_InRoom* floorRow = &AddWall(*room, 20);
  floorRow->Component()->SetD_DisplaySymbol("PG1");
  TDatBCItem_InRoom* fixed = &AddWall(*room, 1);
  fixed->Component()->SetD_DisplaySymbol("OK2");
  wall->Component()->D_L_FAdd = 0.25;
  room->NormaliseComponentOrder();
  Edited();
  TDBTabData& table = BCItemTable(*module);
  const auto rowOf = [this](const TDatBCItem_InRoom& row) { return room->Components().IndexOf(&row); };
  ASSERT_EQ(inserted->GetParent(), wall);
  // Per field: '-' not applicable, 'R' read-only and calculated, 'G' a
  // computed value, ' ' as designed.
  const struct {
    TDatBCItem_InRoom* Row;
    const char* Field;
    char Look;
  } cases[] = {
      {wall, "PF_BCForTe", 'R'},        {inner, "PF_BCForTe", ' '},     {inserted, "PF_BCForTe", 'R'},
      {wall, "PF_BCH", ' '},            {roof, "PF_BCH", '-'},          {floorRow, "PF_BCH", '-'},
      {fixed, "PF_BCH", 'R'},           {fixed, "PF_BCL_F", 'R'},       {wall, "PF_BCL_F", ' '},
      {wall, "PF_BCOrient", ' '},       {inner, "PF_BCOrient", '-'},    {floorRow, "PF_BCOrient", '-'},
      {inserted, "PF_BCOrient", 'R'},   {inner, "PF_BCHeatOffType", ' '}, {wall, "PF_BCHeatOffType", '-'},
      {inserted, "PF_BCHeatOffType", '-'}, {wall, "PF_BCTeho", ' '},    {wall, "PF_BCL_FAdd", 'G'},
      {roof, "PF_BCL_FAdd", ' '},       {inner, "PF_BCL_FAdd", '-'},    {wall, "PF_BCHAdd", ' '},
      {roof, "PF_BCHAdd", '-'},         {inner, "PF_BCHAdd", '-'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row->Component()->GetDisplaySymbol() + " " + c.Field);
    const int32_t col = ColumnOf(table, c.Field);
    ASSERT_GE(col, 0);
    ASSERT_TRUE(table.LinkRow(rowOf(*c.Row)));
    TCustomQKField& field = Field(c.Field);
    // Linking the row sets the field's state before any line is drawn.
    const bool given = field.GetReadOnly() && field.GetCalculated();
    const char style = table.ColumnCellStyle(col);
    const char look = style == kNotApplicableCellStyle ? '-' : style == 'G' ? 'G' : given ? 'R' : ' ';
    EXPECT_EQ(look, c.Look);
    EXPECT_EQ(field.GetReadOnly() && field.GetCalculated(), given) << "the style keeps the link's state";
  }
  // An unheated room shows no reduced-heating temperature and loss.
  TDatRoom& cold = AddRoom("P3", 10);
  TDatBCItem_InRoom& coldWall = AddWall(cold, 2);
  module->Records().R_Data().LinkObject(&cold);
  ASSERT_TRUE(table.LinkRow(cold.Components().IndexOf(&coldWall)));
  for (const char* name : {"PF_BCTeho", "PF_BCQtho"})
    EXPECT_EQ(table.ColumnCellStyle(ColumnOf(table, name)), kNotApplicableCellStyle) << name;
  module->Records().R_Data().LinkObject(room);
  // The other side of a row whose room was deleted is drawn grey.
  TCustomQKField& otherSide = Field("PF_BCForTe");
  inner->Component()->SetOtherRoomDeleted(true);
  ASSERT_TRUE(table.LinkRow(rowOf(*inner)));
  table.ColumnCellStyle(ColumnOf(table, "PF_BCForTe"));
  EXPECT_EQ(otherSide.GetFontColor(), clGray);
  ASSERT_TRUE(table.LinkRow(rowOf(*wall)));
  EXPECT_EQ(otherSide.GetFontColor(), otherSide.DesignFontColor());
  inner->Component()->SetOtherRoomDeleted(false);
}

// A wall takes a ΔUtb code "#ceilings/walls" of the bridge catalogue's list
// and is worth the allowance of the wall table for its room's volume (EN
// 12831: V below 100.0499 m³ one column, from it the other); the cell shows
// the code with its value. Other components and other codes are refused. An
// allowance the program computes from the wall's junctions shows its counts.
TEST_F(BCItemCellsTest, AWallTakesADUtbCodeWorthTheAllowanceOfItsRoomsVolume) {
  TDM_CatThermalBridge& bridges = CreateThermalBridgeModule();
  struct TFree {
    ~TFree() { FreeThermalBridgeModule(); }
  } freeBridges;
  (void)bridges;
  // ΔUtb counts with the simplified thermal bridges.
  SetBridgeOptions(true);
  TCustomQKField& dUtb = Field("PF_BCdUtb");
  const struct {
    TDatBCItem_InRoom* Row;
    const char* Text;
    bool Accepted;
    double Value;  // in the room of 20 m² × 3 m = 60 m³
    const char* Shown;
  } cases[] = {
      {wall, "#1/2", true, 0.30, "#1/2=0.300"}, {wall, "#0/0", true, 0.05, "#0/0=0.050"},
      {wall, "#2/2", true, 0.35, "#2/2=0.350"}, {wall, "# 2 / 1", true, 0.30, "#2/1=0.300"},
      {wall, "0.12", true, 0.12, "0.120"},      {wall, "#3/0", false, 0, ""},
      {wall, "#1", false, 0, ""},               {inner, "#1/2", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Row->Component()->GetDisplaySymbol()) + " " + c.Text);
    Edit(*c.Row);
    EXPECT_EQ(dUtb.CheckText(c.Text, true, false) == 0, c.Accepted);
    if (!c.Accepted) continue;
    dUtb.SetText(c.Text);
    Edited();
    EXPECT_NEAR(c.Row->Component()->GetdUtb(), c.Value, 1e-12);
    EXPECT_EQ(dUtb.GetDisplayText(), c.Shown);
    EXPECT_EQ(dUtb.GetText(), c.Text) << "the edit text is the typed one";
  }
  // The code follows the room: 40 m² × 3 m = 120 m³ takes the other column.
  Edit(*wall);
  dUtb.SetText("#1/2");
  room->D_F = 40, room->SetD_ForF("40");
  Edited();
  EXPECT_NEAR(wall->Component()->GetdUtb(), 0.20, 1e-12);
  EXPECT_EQ(dUtb.GetDisplayText(), "#1/2=0.200");
  dUtb.SetText("");
  wall->Component()->SetJoints(1, 2);
  Edited();
  EXPECT_NEAR(wall->Component()->GetdUtb(), 0.20, 1e-12);
  EXPECT_EQ(dUtb.GetDisplayText(), "#1/2=0.200");
  SetNorm(0);
  EXPECT_EQ(dUtb.GetDisplayText().find('#'), std::string::npos) << "a code only under EN 12831";
}

TEST_F(BCItemCellsTest, ACopiedZCellCarriesItsShadingObject) {
  TDatBCItem_InRoom& second = AddWall(*room, 1);
  second.Component()->SetD_DisplaySymbol("OK1");
  second.Component()->SetD_InsertLevel(1);
  Edited();
  Loggia(*RowShading(*inserted), 1);
  TDBTabData& table = BCItemTable(*module);
  const int32_t col = table.VisibleToAbsolute(ColumnOf(table, "PF_BCZ"));
  const int32_t symbolCol = table.VisibleToAbsolute(ColumnOf(table, "PF_BCDisplaySymbol"));
  TStreamableObject* copied = nullptr;
  table.OnGetObject(table, 0, col, copied);
  EXPECT_EQ(copied, nullptr) << "a wall has no shading";
  table.OnGetObject(table, 1, symbolCol, copied);
  EXPECT_EQ(copied, nullptr) << "only the Z column carries one";
  table.OnGetObject(table, 1, col, copied);
  std::unique_ptr<TStreamableObject> owned(copied);
  auto* zac = dynamic_cast<TDatZac*>(copied);
  ASSERT_NE(zac, nullptr);
  EXPECT_NE(zac, RowShading(*inserted));
  EXPECT_TRUE(zac->GetLogia());
  table.OnPutObject(table, 3, col, copied);
  const TDatZac* pasted = RowShading(second);
  ASSERT_NE(pasted, nullptr);
  EXPECT_TRUE(pasted->GetLogia());
  EXPECT_DOUBLE_EQ(pasted->L, 1);
  EXPECT_EQ(pasted->ForL, "1");
  EXPECT_NEAR(pasted->GetZ(), 0.3, 1e-12);
}

TEST_F(BCItemCellsTest, TheGlyphsOfZAndOfTheOtherSide) {
  const TBitmap* shaded = RoomGlyph(kRoomGlyphShading);
  const TBitmap* unshaded = RoomGlyph(kRoomGlyphNoShading);
  const TBitmap* temperature = RoomGlyph(kRoomGlyphTemperature);
  const TBitmap* roomGlyph = RoomGlyph(kRoomGlyphRoom);
  for (const TBitmap* glyph : {shaded, unshaded, temperature, roomGlyph}) {
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->Width(), 16);
    EXPECT_EQ(glyph->Height(), 16);
  }
  EXPECT_EQ(RoomGlyph(0), nullptr);

  TDatBC_Data& window = *inserted->Component();
  EXPECT_EQ(BCZGlyph(*inserted), nullptr) << "an empty cell";
  window.SetD_ForZ("0.8");
  EXPECT_EQ(BCZGlyph(*inserted), unshaded);
  window.SetD_ForZ(">0.30<");
  EXPECT_EQ(BCZGlyph(*inserted), shaded);
  wall->Component()->SetD_ForZ("0.8");
  EXPECT_EQ(BCZGlyph(*wall), nullptr) << "a wall has no shading";

  const struct {
    const char* Text;
    const TBitmap* Glyph;
  } sides[] = {{"T=5", temperature}, {"BU=0.8", temperature}, {"", nullptr}, {"P2", roomGlyph}, {"P9", roomGlyph}};
  for (const auto& c : sides) {
    SCOPED_TRACE(c.Text);
    inner->SetD_ForTeH(c.Text);
    EXPECT_EQ(BCOtherSideGlyph(*module, *inner), c.Glyph);
  }
  // The table draws them beside the texts.
  EXPECT_EQ(Field("PF_BCZ").GetDisplayStyle(), dsCaptionGlyph);
  EXPECT_EQ(Field("PF_BCForTe").GetDisplayStyle(), dsCaptionGlyph);
  Edit(*inner);
  inner->SetD_ForTeH("T=5");
  EXPECT_EQ(Field("PF_BCForTe").GetGlyph(), temperature);
}

TEST_F(BCItemCellsTest, TheOtherSideShowsItsTemperature) {
  const std::string degrees = LoadStr(1469);
  const auto shown = [&degrees](double t) { return FloatValueToStr(0, 1, t) + degrees; };
  const std::string calculated = "!G" + std::to_string(RecordsGlobals().ValueStyles.CalculatedValueBack) + "\xA4";
  // Te −20 °C outside, Ti 20 °C; a factor b gives Ti − b·(Ti − Te).
  const double te = -20, ti = 20, b = 0.8;
  EXPECT_EQ(BCOtherSideDisplayText(*wall), "Te=" + shown(te));
  const struct {
    const char* Text;
    std::string Shown;
  } cases[] = {
      {"T=5", "T=5" + degrees},
      {"BU=0.8", "BU= 0.8 " + calculated + shown(ti - b * (ti - te)) + "!g"},
      {"P2", "P2"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    inner->SetD_ForTeH(c.Text);
    Edited();
    EXPECT_EQ(BCOtherSideDisplayText(*inner), c.Shown);
  }
  // The table shows it; the edit text stays the typed one.
  inner->SetD_ForTeH("T=5");
  Edit(*inner);
  EXPECT_EQ(Field("PF_BCForTe").GetDisplayText(), "T=5" + degrees);
}

TEST_F(BCItemCellsTest, TheOtherSidesHelpOffersRoomsThenUnheatedSpaces) {
  const std::vector<TRoomOrSpaceChoice> all = RoomOrSpaceChoices(*module, nullptr);
  const int32_t spaces = module->CatBu().GetCount();
  ASSERT_GT(spaces, 0);
  ASSERT_EQ(all.size(), static_cast<size_t>(2 + spaces));
  EXPECT_EQ(all[0].Symbol, "P1");
  EXPECT_EQ(all[1].Symbol, "P2");
  for (size_t i = 2; i < all.size(); ++i) EXPECT_TRUE(all[i].Symbol.starts_with("BU=")) << all[i].Symbol;
  EXPECT_EQ(RoomOrSpaceStart(*module, all, "p2"), 1);
  EXPECT_EQ(RoomOrSpaceStart(*module, all, ""), 0) << "the edited room's symbol";
  EXPECT_EQ(RoomOrSpaceStart(*module, all, all[2].Symbol), 2);
  EXPECT_EQ(RoomOrSpaceStart(*module, all, "X1"), -1);
  // A tree list's selection: only its rooms.
  std::vector<TCatItem*> selected{module->FindRoom("K1"), other};
  const std::vector<TRoomOrSpaceChoice> some = RoomOrSpaceChoices(*module, &selected);
  ASSERT_EQ(some.size(), static_cast<size_t>(1 + spaces));
  EXPECT_EQ(some[0].Symbol, "P2");
}

TEST_F(BCItemCellsTest, TheRoomPublishesTheGroundAreaAndPerimeterItUses) {
  // A floor of 6 x 4 m on the ground: 24 m2 and an exposed perimeter of 20 m typed.
  room->D_A = 24, room->SetD_ForA("24");
  room->D_P = 20, room->SetD_ForP("20");
  Edited();
  EXPECT_DOUBLE_EQ(GetPropValue(*room, "CalculatedA").AsFloat(), 24);
  EXPECT_DOUBLE_EQ(GetPropValue(*room, "CalculatedP").AsFloat(), 20);
  EXPECT_DOUBLE_EQ(room->RoomCalculatedA(), 24);
  EXPECT_DOUBLE_EQ(room->RoomCalculatedP(), 20);
}

TEST_F(BCItemCellsTest, TheWT2008FailuresTableShowsEachFailure) {
  TDatBCWTError first, second;
  first.A = 12.5, first.TiH = 20, first.TeH = -20;
  second.A = 3, second.TiH = 16, second.TeH = 8;
  TDBTabData& table = BCWTErrorsTable(*module, {&first, &second});
  EXPECT_EQ(&table, module->FindComponent("TD_BCWTErrors"));
  EXPECT_TRUE(table.GetReadOnly());
  ASSERT_EQ(table.GetCount(), 2);
  TCustomQKDBRecord& record = *table.GetQKDBRowRecord();
  const std::vector<std::string> columns = {"PF_BCWTSymbol", "PF_BCWTDescription", "PF_BCWTType",
                                            "PF_BCWTA",      "PF_BCWTTi",          "PF_BCWTTe",
                                            "PF_BCWTdTi",    "PF_BCWTTiRangeStr",  "PF_BCWTU",
                                            "PF_BCWTUmax"};
  ASSERT_EQ(record.VisibleFieldCount(), static_cast<int32_t>(columns.size()));
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(record.VisibleField(static_cast<int32_t>(i))->Name(), columns[i]);
  const struct {
    int32_t Row;
    double A, Ti, Te, DTi;
  } rows[] = {{0, 12.5, 20, -20, 20 - (-20)}, {1, 3, 16, 8, 16 - 8}};
  for (const auto& r : rows) {
    ASSERT_TRUE(table.LinkRow(r.Row));
    EXPECT_DOUBLE_EQ(record.FindField("PF_BCWTA")->GetAsFloat(), r.A);
    EXPECT_DOUBLE_EQ(record.FindField("PF_BCWTTi")->GetAsFloat(), r.Ti);
    EXPECT_DOUBLE_EQ(record.FindField("PF_BCWTTe")->GetAsFloat(), r.Te);
    EXPECT_DOUBLE_EQ(record.FindField("PF_BCWTdTi")->GetAsFloat(), r.DTi);
  }
  // The next room's failures take their place.
  EXPECT_EQ(BCWTErrorsTable(*module, {&second}).GetCount(), 1);
}

}  // namespace
}  // namespace hqz::test
