// The component result tables over the component section read back from
// what the component and material modules write: the rows of a multilayer
// component's block for every type under both norms, the layer's μ, and
// the WT2008 cell of the summary.
#include "results/tables/res_bc_module.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/tables/db_tab_data.h"
#include "results/components/res_components.h"
#include "results/components/res_mat_layer.h"
#include "results/tables/bc_tables_fixture.h"
#include "results/tables/res_bc_wt_errors.h"

namespace hqz::test {
namespace {

// Builds multilayer components in the catalogue, has the modules write them, reads the bytes back
// into the result module and checks the tables made from them. Multilayer and SetNorm prepare the
// input, and ReadBack carries it over, so a change to a catalogue item shows in the results only
// after the next ReadBack. The detailed table is compared as lists of record names, with Block and
// BlockCases giving the expected lists and TableRowsOf the actual ones. Other tests link a record
// to one result object and read its fields, or run the failure window through a callback that
// takes the window's place.
class TBCTablesTest : public TBCTablesFixture {
 protected:
  void SetUp() override {
    TBCTablesFixture::SetUp();
    // FOLIA has a DeltaSW of 0, where the fixture's brick has 18, so it is the material whose
    // layer has no μ to show.
    TCatMatLamItem& foil = Add<TCatMatLamItem>(DM_CatMat()->MatLam().Cat(), "FOLIA", 1);
    foil.LamSW = 0.2, foil.DeltaSW = 0, foil.Ro = 900;
  }
  // The norm the results were computed under (1 EN 12831, 0 PN-B-03406).
  void SetNorm(int32_t norm) {
    // The norm belongs to the results module, not to a component, so the tests set it before
    // ReadBack. A failed ASSERT leaves only this helper, and the calling test runs on.
    DM_Res()->PF_QNorm->SetAsInteger(norm);
    ASSERT_EQ(DM_Res()->StoredNorm(), norm);
  }
  TCatBCMultylayerItem& Multilayer(const std::string& symbol, int32_t typ) {
    // The reference is to the item in the catalogue, so a test can add layers, adjacent symbols or
    // failures to it before ReadBack. The brick layer gives each component a layer row to show.
    TCatBCMultylayerItem& item = Add<TCatBCMultylayerItem>(bc->CatMultyLayer(), symbol, typ);
    item.SetHumCond(kHumCondAverage);
    item.AddLayer(item.CurrentLayers(), "CEGLA", "0.25");
    return item;
  }
  void ReadBack() {
    // Write and Read pass the data through its stored form, and AfterLoad follows because the
    // tables are checked as they stand after a load. Result objects are looked up after this call,
    // not before it.
    Read(Write());
    module->AfterLoad();
  }
  // The record names of the rows of a component's block, as the detailed table gives them.
  std::vector<std::string> TableRowsOf(const std::string& symbol) {
    // The rows are asked for through the table's own callback, in table order, so the list checks
    // the order as well as the presence of rows.
    TDBTabDataEx& table = module->TD_Res();
    std::vector<std::string> names;
    for (int32_t row = 0; row < table.GetCount(); ++row) {
      TCustomQKDBRecord* record = nullptr;
      TStreamableObject* object = nullptr;
      table.OnGetRowRecordAndObject(table, row, record, object);
      // A missing record is reported with its row number and the row is skipped, so the remaining
      // rows are still listed.
      EXPECT_NE(record, nullptr) << "row " << row;
      if (!record) continue;
      // A layer row carries the layer as its object and the other rows of a block carry the
      // component, so a layer is first traced to its component. Without this the R_MatLayer rows
      // would drop out of the list. The local bc hides the fixture's bc inside this loop.
      const auto* layer = ClassCast<TResMatLayer>(object);
      const auto* bc = layer ? static_cast<TCatResBCItem*>(layer->Component()) : ClassCast<TCatResBCItem>(object);
      if (bc && bc->GetDisplaySymbol() == symbol) names.push_back(record->Name());
    }
    return names;
  }
};

using Rows = std::vector<std::string>;

// The rows the block of each type shows, by norm: a component with its one
// layer and, for floors and walls at the ground, an adjacent component found.
struct TBlockCase {
  // The type's number is also the end of the symbol under which the test makes the component, so
  // type 5 is looked up as T5.
  int32_t Typ;
  bool EN;
  Rows Expected;
};

const Rows kTail4to16 = {"R_BCR", "R_BCU", "R_EmptyLine"};

// Puts the two head rows before the middle and three closing rows after it. Both endings are three
// rows long, so a block has five rows more than its middle: the plain middle of 3 gives 8 rows,
// the six rows of bcPG under EN give 11.
Rows Block(Rows middle, bool withR) {
  Rows rows = {"R_BCHeader", "R_BCTypeAndHumCond"};
  rows.insert(rows.end(), middle.begin(), middle.end());
  if (withR) {
    rows.insert(rows.end(), kTail4to16.begin(), kTail4to16.end());
  } else {
    rows.insert(rows.end(), {"R_EmptyLine", "R_EmptyLine", "R_EmptyLine"});
  }
  return rows;
}

const std::vector<TBlockCase>& BlockCases() {
  // Built once, on the first call. The loop gives 13 types under each norm and the lines after it
  // 4 types under each, so there are 34 cases for 17 types.
  static const std::vector<TBlockCase> cases = [] {
    std::vector<TBlockCase> all;
    const Rows plain = {"R_MatLayer", "R_BCRi", "R_BCRe"};
    for (bool en : {false, true}) {
      // These four types close with three empty lines in place of the R and U rows.
      for (int32_t t : {bcDW, bcDZ, bcOKW, bcOKZ}) all.push_back({t, en, Block(plain, false)});
      for (int32_t t : {bcDACH, bcSTRD, bcSTRG, bcSTRZ, bcSTRPP, bcSW, bcSZ}) all.push_back({t, en, Block(plain, true)});
      // Two R_MatLayer rows are expected because these types have two layer lists: the brick from
      // Multilayer and the one the test adds to CurrentRoofLayers.
      for (int32_t t : {bcSTDNW, bcSTDW})
        all.push_back({t, en, Block({"R_MatLayer", "R_BCSTDResist", "R_BCRPDcor", "R_MatLayer", "R_BCRi", "R_BCRe"},
                                    true)});
    }
    all.push_back({bcPG, false, Block({"R_MatLayer", "R_BCRi"}, true)});
    all.push_back({bcPG, true,
                   Block({"R_SZOnPG", "R_Zgr", "R_HorizInsulation", "R_VertInsulation", "R_MatLayer", "R_BCRi"}, true)});
    all.push_back({bcPGP, false, Block({"R_Zgr", "R_MatLayer", "R_BCRGr_BZ"}, true)});
    // Under EN this block equals that of bcPG2. Under PN the two differ by the R_B row, which only
    // bcPG2 has.
    all.push_back({bcPGP, true, Block({"R_SZOnPG", "R_Zgr", "R_HSG", "R_MatLayer", "R_BCRi"}, true)});
    all.push_back({bcPG2, false, Block({"R_B", "R_Zgr", "R_MatLayer", "R_BCRGr_BZ"}, true)});
    all.push_back({bcPG2, true, Block({"R_SZOnPG", "R_Zgr", "R_HSG", "R_MatLayer", "R_BCRi"}, true)});
    all.push_back({bcSZG, false, Block({"R_HSG", "R_MatLayer", "R_BCRi"}, true)});
    all.push_back({bcSZG, true, Block({"R_PGPiwBySZG", "R_HSG", "R_MatLayer", "R_BCRi"}, true)});
    return all;
  }();
  return cases;
}

TEST_F(TBCTablesTest, EveryTypeUnderBothNormsShowsTheRowsOfItsBlock) {
  // One component of every type; the floors name the wall, the wall at the ground names a floor.
  Multilayer("SZ0", bcSZ);
  // SZ0 and PGP0 are there to be found by the symbols set below. Their own blocks count in the
  // table's total but are not compared, since the lookups ask for symbols beginning with T.
  Multilayer("PGP0", bcPGP);
  for (int32_t t = bcDW; t <= bcPG2; ++t) {
    TCatBCMultylayerItem& item = Multilayer("T" + std::to_string(t), t);
    if (t == bcPG || t == bcPGP || t == bcPG2) item.SetSZOnPGDisplaySymbol("SZ0");
    if (t == bcPGP || t == bcPG2) item.SetSZGOnPGPiwDisplaySymbol("SZ0");
    if (t == bcSZG) item.SetPGPiwBySZGDisplaySymbol("PGP0");
    if (t == bcSTDNW || t == bcSTDW) item.AddLayer(item.CurrentRoofLayers(), "CEGLA", "0.1");
  }
  for (const bool en : {false, true}) {
    SCOPED_TRACE(en ? "EN 12831" : "PN-B-03406");
    // The same catalogue is read back once for each norm, so a difference between the two passes
    // comes from the norm alone.
    SetNorm(en ? 1 : 0);
    ReadBack();
    int32_t total = 0;
    // The sum over the blocks must equal the table's row count, which shows that no row stands
    // outside a block and none is missing. BlockRows takes a component that is not const, hence
    // the cast.
    for (const TCatResBCMultylayerItem* item : module->MultyLayers())
      total += static_cast<int32_t>(module->BlockRows(*const_cast<TCatResBCMultylayerItem*>(item)).size());
    EXPECT_EQ(module->TD_Res().GetCount(), total);
    for (const TBlockCase& c : BlockCases()) {
      if (c.EN != en) continue;
      SCOPED_TRACE("type " + std::to_string(c.Typ));
      EXPECT_EQ(TableRowsOf("T" + std::to_string(c.Typ)), c.Expected);
    }
  }
}

TEST_F(TBCTablesTest, AFloorWithoutItsWallShowsNoAdjacentRow) {
  // No component has the symbol NONE. The expected block is the EN block of bcPG without its
  // R_SZOnPG row, the other rows keeping their order.
  Multilayer("PG1", bcPG).SetSZOnPGDisplaySymbol("NONE");
  SetNorm(1);
  ReadBack();
  EXPECT_EQ(TableRowsOf("PG1"), Block({"R_Zgr", "R_HorizInsulation", "R_VertInsulation", "R_MatLayer", "R_BCRi"},
                                      true));
}

TEST_F(TBCTablesTest, TheLayerRowShowsMuOnlyWithAVapourPermeability) {
  TCatBCMultylayerItem& wall = Multilayer("SZ1", bcSZ);
  wall.AddLayer(wall.CurrentLayers(), "FOLIA", "0.001");
  SetNorm(1);
  ReadBack();
  const TCatResBCMultylayerItem* result = module->FindMultyLayer("SZ1");
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->Layers().Count(), 2);
  // The record shows whichever layer is linked to it, so LinkObject has to come before its fields
  // are read.
  TQKDBRecord& layer = module->R_MatLayer();
  // μ = 720 / δ with δ in µg/(m·h·Pa): brick δ = 18 gives μ = 40.
  layer.LinkObject(&result->Layers().Layer(0));
  EXPECT_DOUBLE_EQ(result->Layers().Layer(0).GetDelta(), 18);
  EXPECT_DOUBLE_EQ(module->PF_LayerMi->GetAsFloat(), 720.0 / 18);
  layer.LinkObject(&result->Layers().Layer(1));
  // With δ = 0 the quotient 720 / δ has no value, so the field gives the no-value number and an
  // empty text.
  EXPECT_EQ(result->Layers().Layer(1).GetDelta(), 0);
  EXPECT_TRUE(IsNoValueFloat(module->PF_LayerMi->GetAsFloat()));
  EXPECT_EQ(module->PF_LayerMi->GetDisplayText(), "");
  EXPECT_EQ(module->PF_LayerDelta->GetUnits(), ToCp1250("µg/(m·h·Pa)"));
}

TEST_F(TBCTablesTest, TheWT2008CellOffersTheFailureWindowOnlyForAFailingComponent) {
  TBCWTRequirements requirement;
  requirement.SetContextBCTyp(100);
  requirement.Umax = 0.3;
  TCatBCMultylayerItem& failing = Multilayer("SZ1", bcSZ);
  // The failure is entered under type 100, the same number as the requirement's context type.
  failing.AddWTError(100, 1, "P1", 12.5, -20, 20, &requirement);
  failing.ResultSet(0).Values[TBCQ_EResSetItem::vF] = 12.5;
  Multilayer("SZ2", bcSZ).ResultSet(0).Values[TBCQ_EResSetItem::vF] = 10;
  Multilayer("SZ3", bcSZ);  // no area
  SetNorm(1);
  ReadBack();
  std::vector<const TCatResBCItem*> shown;
  // The component is noted while the window is open, because the module unlinks it when the window
  // closes.
  module->ShowWTErrorsWindow = [&] { shown.push_back(module->WTErrors().Component()); };
  TDBTabData& table = module->TD_ResSet();
  ASSERT_EQ(table.GetCount(), 3);
  std::map<std::string, std::pair<std::string, TBtnStyle>> cells;
  for (int32_t row = 0; row < table.GetCount(); ++row) {
    ASSERT_TRUE(table.LinkRow(row));
    const auto* bc = ClassCast<TCatResBCItem>(module->R_ResSet().LinkedObject());
    // The WT2008 column is found by its field, so the test does not depend on the order of the
    // columns.
    int32_t col = 0;
    while (col < table.GetColCount() && table.GetCellField(row, col) != module->PF_WTOK) ++col;
    ASSERT_LT(col, table.GetColCount());
    int32_t maxLen = 0;
    uint16_t style = 0;
    TBtnStyle button = btnsNo;
    void* params = nullptr;
    table.GetCellEditOptions(row, col, maxLen, style, button, params);
    // The row is linked again before the text is read, so the text belongs to this row whatever
    // the call above left linked.
    ASSERT_TRUE(table.LinkRow(row));
    cells[bc->GetDisplaySymbol()] = {module->PF_WTOK->GetDisplayText(), button};
    // Calling the handler stands for pressing the dots button. Only SZ1 has that button, so
    // exactly one component is noted.
    if (button == btnsDots) module->PF_WTOK->OnPullDown(*module->PF_WTOK, {}, "", 0, 0, 0, 0);
  }
  EXPECT_EQ(cells["SZ1"], std::make_pair(std::string("Nie"), btnsDots));
  EXPECT_EQ(cells["SZ2"].second, btnsNo);
  EXPECT_NE(cells["SZ2"].first, "Nie");
  // SZ3 was given no area, and its cell is empty instead of showing a verdict.
  EXPECT_EQ(cells["SZ3"], std::make_pair(std::string(), btnsNo));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->GetDisplaySymbol(), "SZ1");
  EXPECT_FALSE(module->AllComponentsWTOK());
}

TEST_F(TBCTablesTest, ClearingEmptiesBothTables) {
  Multilayer("SZ1", bcSZ);
  SetNorm(0);
  ReadBack();
  // Without rows before the clearing, the zero counts after it would prove nothing.
  EXPECT_GT(module->TD_Res().GetCount(), 0);
  module->ClearResults();
  EXPECT_EQ(module->TD_Res().GetCount(), 0);
  EXPECT_EQ(module->TD_ResSet().GetCount(), 0);
  EXPECT_EQ(module->FindMultyLayer("SZ1"), nullptr);
}


TEST_F(TBCTablesTest, TheFailureWindowListsTheFailuresAndTheirRoomsAndForgetsThemOnClosing) {
  TBCWTRequirements requirement;
  requirement.SetContextBCTyp(100);
  requirement.Umax = 0.3;
  TCatBCMultylayerItem& wall = Multilayer("SZ1", bcSZ);
  wall.AddWTError(100, 1, "P1", 12.5, -20, 20, &requirement);
  wall.ResultSet(0).Values[TBCQ_EResSetItem::vF] = 12.5;
  SetNorm(1);
  ReadBack();
  TCatResBCMultylayerItem* result = module->FindMultyLayer("SZ1");
  ASSERT_NE(result, nullptr);
  TResBCWTErrorTables& window = module->WTErrors();
  bool shown = false;
  // The checks run inside ShowWTErrors, the only time the tables are linked to the component. The
  // shown flag proves that the callback ran at all.
  module->ShowWTErrorsWindow = [&] {
    shown = true;
    EXPECT_EQ(window.R_BC().LinkedObject(), result);
    ASSERT_EQ(window.TD_BCWTErrors().GetCount(), 1);
    // No room list before a failure is entered.
    EXPECT_EQ(window.TD_RoomListItem().GetCount(), 0);
    window.EnterError(0);
    ASSERT_EQ(window.TD_RoomListItem().GetCount(), 1);
    ASSERT_TRUE(window.TD_RoomListItem().LinkRow(0));
    EXPECT_EQ(window.R_RoomListItem().FindField("DFS_RoomSymol")->GetText(), "P1");
    // No room result of that symbol: the room details stay unlinked.
    EXPECT_EQ(window.R_RoomRes().LinkedObject(), nullptr);
    EXPECT_NE(window.LabelText().find("SZ1"), std::string::npos);
    ASSERT_TRUE(window.TD_BCWTErrors().LinkRow(0));
    // The difference comes from the two temperatures given to AddWTError: 20 - (-20) = 40.
    EXPECT_DOUBLE_EQ(window.R_BCWTErrors().FindField("PF_BCWTdTi")->GetAsFloat(), 40);
  };
  module->ShowWTErrors(*result);
  EXPECT_TRUE(shown);
  EXPECT_EQ(window.TD_BCWTErrors().GetCount(), 0);
  EXPECT_EQ(window.R_BC().LinkedObject(), nullptr);
  // A window that fails still leaves everything unlinked.
  module->ShowWTErrorsWindow = [] { throw std::runtime_error("window"); };
  // The exception reaches the caller, and the unlinking has still taken place by then.
  EXPECT_THROW(module->ShowWTErrors(*result), std::runtime_error);
  EXPECT_EQ(window.R_BC().LinkedObject(), nullptr);
  EXPECT_EQ(window.Component(), nullptr);
}


TEST_F(TBCTablesTest, TheViewsTravelAndADamagedViewGivesTheDefaultView) {
  auto out = TObjectStream::CreateMemory();
  module->SaveView(*out);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  module->LoadView(*in);
  // LoadView must consume exactly the bytes SaveView wrote, or whatever follows the views in a
  // stream would be read from the wrong place.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(out->MemoryData().size()));
  // Cut short inside the detailed table's view: that table is back to its default.
  module->TD_Res().SetCompareKey(1);
  const std::string cut = out->MemoryData().substr(0, out->MemoryData().size() - 3);
  auto damaged = TObjectStream::CreateMemory(cut);
  EXPECT_ANY_THROW(module->LoadView(*damaged));
  EXPECT_EQ(module->TD_Res().GetCompareKey(), 0);
}

}  // namespace
}  // namespace hqz::test
