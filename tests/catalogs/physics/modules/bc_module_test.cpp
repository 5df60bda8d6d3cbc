// The shared building-component module: the ground settings, the glass
// share against the glass area, the project's clear and data part, and the
// default bridges of the component types.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/modules/bc_module_fixture.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"

namespace hqz::test {
namespace {

// A named step on the shared module. The name goes into the trace, so a failure inside the lambda
// can be told from the others.
struct TCase {
  const char* Name;
  std::function<void(TDM_CatBC& bc)> Run;
};

// The cases run in table order on one module, so whatever a case leaves behind is seen by the
// next. That is why the window cases unlink their window and the certificate case puts its switch
// back.
TEST_F(TBCModuleTest, EdgeCases) {
  const TCase cases[] = {
      {"sand or gravel gives its conductivity, heat capacity and the penetration depth",
       [](TDM_CatBC& m) {
         // Going through 0 makes the step to 1 a change of value whatever the field held before,
         // so the values below must come from choosing the kind.
         m.PF_GroundType->SetAsInteger(0);
         m.PF_GroundType->SetAsInteger(1);
         EXPECT_DOUBLE_EQ(m.PF_LambdaGr->GetAsFloat(), 2.0);
         EXPECT_DOUBLE_EQ(m.PF_HeatCapacity->GetAsFloat(), 2.0);
         EXPECT_NEAR(m.PF_HPeridicPenetration->GetAsFloat(), 3.1665, 0.00005);
         EXPECT_DOUBLE_EQ(PhysicsGlobals().LambdaGr, 2.0);
         EXPECT_NEAR(PhysicsGlobals().HPeridicPenetration, 3.1665, 0.00005);
         // Only the user's own kind is typed in.
         EXPECT_TRUE(m.PF_LambdaGr->GetReadOnly());
         // Kind 3 is the one the user fills in. It opens the conductivity for typing, while the
         // penetration depth stays read-only.
         m.PF_GroundType->SetAsInteger(3);
         EXPECT_FALSE(m.PF_LambdaGr->GetReadOnly());
         EXPECT_TRUE(m.PF_HPeridicPenetration->GetReadOnly());
       }},
      {"with given dimensions a typed glass share clears the glass area and a typed area clears the share",
       [](TDM_CatBC& m) {
         TCatBCStandardItem window;
         window.SetTyp(bcOKZ);
         window.SetFSet(true);
         window.ForL.SetText("1.5");
         window.ForH.SetText("1.2");
         m.R_CatItemCommon().LinkObject(&window);
         // The window is 1.5 · 1.2 = 1.8 m2, so an area of 1.26 gives a share of 1.26 / 1.8 = 70
         // %.
         m.PF_FGlass->SetAsString("1,26");
         EXPECT_EQ(window.D_ForFGlass.GetText(), "1,26");
         EXPECT_NEAR(window.GetGlassShare(), 70, 1e-9);
         // Half of 1.8 m2 is 0.9 m2. The area text is cleared, yet GetFGlass still works out the
         // area from the share: one of the two is typed and the other follows.
         m.PF_GlassShare->SetAsString("50");
         EXPECT_EQ(window.D_ForGlassShare.GetText(), "50");
         EXPECT_EQ(window.D_ForFGlass.GetText(), "");
         EXPECT_NEAR(window.GetFGlass(), 0.9, 1e-9);
         m.PF_FGlass->SetAsString("0,9");
         EXPECT_EQ(window.D_ForGlassShare.GetText(), "");
         EXPECT_EQ(window.D_ForFGlass.GetText(), "0,9");
         // The window is a local of this lambda and the record belongs to the module, which lives
         // on into the next cases. The link has to go before the window does.
         m.R_CatItemCommon().FastLinkObject(nullptr);
       }},
      {"a glass area above the area fails its check",
       [](TDM_CatBC& m) {
         TCatBCStandardItem window;
         window.SetTyp(bcOKZ);
         window.SetFSet(true);
         window.ForL.SetText("1");
         window.ForH.SetText("1");
         m.R_CatItemCommon().LinkObject(&window);
         // The area is 1 · 1 = 1 m2. An excess of 0.00001 passes and one of 0.1 does not, so the
         // limit has a small tolerance. CheckText returns 0 for a text that passes.
         EXPECT_EQ(m.PF_FGlass->CheckText("1.00001", true, false), 0);
         EXPECT_NE(m.PF_FGlass->CheckText("1.1", true, false), 0);
         // CheckResult is shared, so its message is read straight after the failing check, before
         // another check can replace it.
         EXPECT_EQ(CheckResult().MessageText, LoadStr(kStrGlassAreaAboveArea));
         m.R_CatItemCommon().FastLinkObject(nullptr);
       }},
      {"after a new project the norm is EN 12831 and the ground sand or gravel, both as defaults",
       [](TDM_CatBC& m) {
         // Values other than the defaults go in first, so that the clear below has something to
         // undo. The global norm is checked as well, because it has to follow the field in both
         // directions.
         m.PF_QNorm->SetAsInteger(0);
         m.PF_GroundType->SetAsInteger(2);
         EXPECT_EQ(PhysicsGlobals().QNorm, 0);
         m.ClearData(true);
         EXPECT_EQ(m.PF_QNorm->GetAsInteger(), 1);
         // A default is stored as no value: GetAsInteger answers 1 while the stored integer is
         // empty. This keeps an untouched setting distinct from a 1 that was chosen.
         EXPECT_TRUE(IsNoValueInt(m.PF_QNorm->GetStoredInteger()));
         EXPECT_EQ(m.PF_GroundType->GetAsInteger(), 1);
         EXPECT_TRUE(IsNoValueInt(m.PF_GroundType->GetStoredInteger()));
         EXPECT_EQ(m.QNorm(), 1);
         EXPECT_EQ(PhysicsGlobals().QNorm, 1);
         EXPECT_DOUBLE_EQ(m.PF_LambdaGr->GetAsFloat(), 2.0);
         EXPECT_TRUE(m.PF_CorrectTg->GetAsBoolean());
         EXPECT_TRUE(m.PF_CorrectRg->GetAsBoolean());
         EXPECT_DOUBLE_EQ(m.PF_Tg->GetAsFloat(), 8);
         EXPECT_DOUBLE_EQ(m.PF_CorrectedRGmax->GetAsFloat(), 2);
       }},
      {"an internal wall gets no default bridges, an external wall its ten",
       [](TDM_CatBC& m) {
         EXPECT_TRUE(m.BridgeTypesOf(bcSW).empty());
         TCatBCMultylayerItem wall;
         wall.SetTyp(bcSW);
         EXPECT_EQ(wall.DefBridgeCount(), 0);
         EXPECT_EQ(m.BridgeTypesOf(bcSZ).size(), 10u);
         wall.SetTyp(bcSZ);
         EXPECT_EQ(wall.DefBridgeCount(), 9);  // every type but NC
         // With no value for the component type the whole list of bridge types comes back, 22 of
         // them, instead of a selection for one type.
         EXPECT_EQ(m.BridgeTypesOf(kNoValueInt).size(), 22u);
       }},
      {"a norm other than EN 12831 is refused while certificates are calculated",
       [](TDM_CatBC& m) {
         // The same norm text is accepted here and refused two lines below, so the certificates
         // switch alone makes the difference. EN 12831 passes with the switch on.
         EXPECT_EQ(m.PF_QNorm->CheckText("PN-B-03406", true, false), 0);
         m.ProjectSwitches.CalculatingCertificates = true;
         EXPECT_NE(m.PF_QNorm->CheckText("PN-B-03406", true, false), 0);
         EXPECT_EQ(CheckResult().MessageText, LoadStr(kStrNormBlocksCertificates));
         EXPECT_EQ(m.PF_QNorm->CheckText("PN-EN 12831:2006", true, false), 0);
         m.ProjectSwitches.CalculatingCertificates = false;
       }},
      {"the shading types keep the meaning of stored ids",
       [](TDM_CatBC&) {
         const auto& text = PhysicsGlobals().ShadingTypeText;
         // A failed assertion leaves this lambda alone, and the loop goes on with the next case.
         // It guards the calls below, since calling an empty function would throw.
         ASSERT_TRUE(text);
         // Ids and shading values do not run in step: 103 stands before 102 in the list, and 0
         // gives 1.0 while 7 gives 0.35. Renumbering the ids would change what a stored project
         // means.
         EXPECT_EQ(text(103), "0.57");
         EXPECT_EQ(text(102), "0.37");
         EXPECT_EQ(text(0), "1.0");
         EXPECT_EQ(text(7), "0.35");
         EXPECT_EQ(text(99), "");
       }},
      {"a climate zone gives its temperatures; other and any give none",
       [](TDM_CatBC& m) {
         double te = 0, mean = 0;
         ASSERT_TRUE(m.ClimatZoneTemperatures(2, te, mean));
         EXPECT_DOUBLE_EQ(te, -20);
         EXPECT_DOUBLE_EQ(mean, 7.6);
         // Id 5 is an entry of the zone list, but its identifier text is empty, so there is
         // nothing to read temperatures from. A caller has to look at the result before using te
         // and mean.
         EXPECT_FALSE(m.ClimatZoneTemperatures(5, te, mean));
         EXPECT_FALSE(m.ClimatZoneTemperatures(kNoValueInt, te, mean));
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run(*bc);
  }
}

// The tables of the requirements are made when first asked for: one for
// each building kind over the requirements record, read-only, taking no
// rows and none away.
TEST_F(TBCModuleTest, TheRequirementTablesAreMadeOnFirstUse) {
  EXPECT_EQ(bc->FindComponent("TD_WT_Residental"), nullptr);
  // The last kind is asked for first and its reference kept. After the loop the same address must
  // come back, so a further call returns the existing table and does not make another.
  TDBTabData& factory = bc->TD_WT(2);
  const char* names[] = {"TD_WT_Residental", "TD_WT_PublicUse", "TD_WT_Factory"};
  for (int kind = 0; kind < 3; ++kind) {
    TDBTabData& table = bc->TD_WT(kind);
    EXPECT_EQ(bc->FindComponent(names[kind]), &table) << kind;
    EXPECT_EQ(table.GetQKDBRecord(), &bc->R_BCWTRequirements()) << kind;
    EXPECT_TRUE(table.GetReadOnly()) << kind;
    // It starts as true, so the false expected below can come from nothing but the table's own
    // handler refusing the new row.
    bool ok = true;
    table.OnInsRow(table, 0, ok);
    EXPECT_FALSE(ok) << kind;
  }
  EXPECT_EQ(&bc->TD_WT(2), &factory);
  EXPECT_EQ(factory.GetTabTitle(), ToCp1250("Budynek produkcyjny, magazynowy i gospodarczy"));
  // Kinds run from 0 to 2, and 3 is the first value past the end.
  EXPECT_THROW(bc->TD_WT(3), std::out_of_range);
}

// A round trip: write, clear, read back, then write again. The second write must equal the first
// byte for byte, which also covers fields that have no check of their own here.
TEST_F(TBCModuleTest, DataPartReadsBackAndRaisesTheDataVersion) {
  bc->PF_QNorm->SetAsInteger(0);
  // The kind is set before the conductivity. Choosing a kind can bring its own conductivity, as
  // sand or gravel brings 2.0, and kind 3 leaves the field open for the typed 1,25.
  bc->PF_GroundType->SetAsInteger(3);
  bc->PF_LambdaGr->SetAsString("1,25");
  bc->PF_A->SetAsFloat(120);
  auto s = TObjectStream::CreateMemory();
  bc->WriteDataPart(*s);
  const std::string bytes = s->MemoryData();

  bc->ClearData(true);
  EXPECT_EQ(PhysicsGlobals().QNorm, 1);
  // Taken after the clear, so that the rise expected below comes from reading the project and not
  // from clearing it.
  const uint32_t version = CoreGlobals().DataVersion;
  auto in = TObjectStream::CreateMemory(bytes);
  bc->ReadDataPart(*in);
  // AfterRead follows ReadDataPart, and the globals are checked once both are done, since the
  // calculations take the norm and the ground values from there.
  bc->AfterRead();
  EXPECT_EQ(bc->QNorm(), 0);
  EXPECT_EQ(PhysicsGlobals().QNorm, 0);
  EXPECT_DOUBLE_EQ(PhysicsGlobals().LambdaGr, 1.25);
  EXPECT_DOUBLE_EQ(PhysicsGlobals().GroundA, 120);
  EXPECT_GT(CoreGlobals().DataVersion, version);
  auto again = TObjectStream::CreateMemory();
  bc->WriteDataPart(*again);
  EXPECT_EQ(again->MemoryData(), bytes);
}

// The built-in lists keep the ids the files store, in the order the lists
// show them, with the identifiers the calculations read.
TEST_F(TBCModuleTest, BuiltInListsKeepTheirIdsAndIdentifiers) {
  // Walks the list by position and collects the ids, so the comparison covers the order of the
  // entries as well as their ids.
  const auto ids = [](const TCustomLookUp& list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Items(i)->GetId());
    return out;
  };
  constexpr int32_t kNone = kNoValueInt;
  // Shared by both glazing lists, which must hold the same ids in the same order.
  const std::vector<int32_t> glazing = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const struct {
    const TCustomLookUp* List;
    std::vector<int32_t> Ids;
  } lists[] = {
      {bc->LUp_GroundType, {0, 1, 2, 3}},
      {bc->LUp_ConstrType, {kNone, 0, 1}},
      {bc->LUp_ClimatZone, {0, 1, 2, 3, 4, 5, kNone}},
      {bc->LUp_GlTypNew, glazing},
      {bc->LUp_GlTyp, glazing},
      {bc->LUp_FshglTyp, {kNone, 0, 1, 2, 3, 4, 5, 6, 7, 50, 51, 52, 53, 54, 55, 100, 101, 103, 102, 104, 105, 150, 151}},
      {bc->LUp_CalcNonTransparentQsolType, {kNone, 0, 1}},
  };
  for (const auto& l : lists) EXPECT_EQ(ids(*l.List), l.Ids) << l.List->Name();
  const struct {
    const TCustomLookUp* List;
    int32_t Id;
    const char* IdStr;
  } texts[] = {{bc->LUp_GroundType, 0, "1.5|3.0|2.2"}, {bc->LUp_GroundType, 3, "2.0|2.0|3.2"},
               {bc->LUp_ClimatZone, 0, "-16|7,7"},     {bc->LUp_ClimatZone, 4, "-24|5,5"},
               {bc->LUp_ClimatZone, 5, ""},            {bc->LUp_GlTyp, 0, ""},
               {bc->LUp_GlTyp, 1, "0.85"},             {bc->LUp_GlTypNew, 8, "0.75"},
               {bc->LUp_FshglTyp, 0, "1.0"},           {bc->LUp_FshglTyp, 2, "0.25"}};
  // ItemById searches by id, where Items above goes by position. In the shading list the two
  // differ: id 0 stands at position 1, after the entry without an id.
  for (const auto& t : texts) EXPECT_EQ(t.List->ItemById(t.Id)->GetIdStr(), t.IdStr) << t.List->Name() << t.Id;
}

}  // namespace
}  // namespace hqz::test
