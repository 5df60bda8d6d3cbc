/*
 * Exercises the building's data module and the building part it holds: ratios and volumes derived
 * from typed values and formulas, links into the global data, the certificate, the children taken
 * from the part tree and the stored form. Each test starts with a building freshly made inside a
 * live global data scope and reaches it through B(). Inputs go in through setters or straight into
 * the D_ fields, and the getters then show how the part combines them. The test of cut files puts
 * a whole document around the same module.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/systems/system_globals.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/global_data_scope.h"
#include "project/document/project_document.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

class TBuildingTest : public TBuildPartTest {
 protected:
  // The global data has to exist before the module is created, because creation links the new
  // building into it. TearDown runs in the opposite order, so the module can undo those links
  // while their target is still there.
  void SetUp() override {
    TBuildPartTest::SetUp();
    global = std::make_unique<TGlobalDataScope>();
    module.DataModuleCreate();
  }
  void TearDown() override {
    module.DataModuleDestroy();
    global.reset();
    TBuildPartTest::TearDown();
  }
  std::unique_ptr<TGlobalDataScope> global;
  // Asks the module on every call, so after DataModuleDestroy and DataModuleCreate it gives the
  // new building. It must not be used between those two calls.
  TDatGlobalBuildPart& B() { return *module.Building(); }
  TDM_DatBuilding module;
};

// Kind 1 is the starting kind of both settings: Vhe is the heated volume of the children times
// 1.8, so 300 gives 540, while the building volume is the children's ChildV, 400, unchanged.
TEST_F(TBuildingTest, NewProjectRatios) {
  module.Clear();
  EXPECT_EQ(B().GetVeToViType(), 1);
  EXPECT_EQ(B().GetVeToVi(), 1.8);
  EXPECT_EQ(B().GetBuildingVType(), 1);
  B().ChildVh = 300;
  B().ChildV = 400;
  EXPECT_NEAR(B().GetVhe(), 540, 1e-9);
  EXPECT_EQ(B().GetBuildingV(), 400);
  EXPECT_TRUE(IsNoValueFloat(B().GetAVe()));
  EXPECT_EQ(ProjectModules().Building, &module);
}

// Creating the module installs CurrentBuilding and links two records to the building; destroying
// it must undo all three, or the global data would keep pointing at a freed building.
TEST_F(TBuildingTest, TheGlobalDataShowsTheBuildingWhileItExists) {
  TDM_DatGlobalHQZ& g = *global->Global;
  ASSERT_TRUE(g.CurrentBuilding);
  EXPECT_EQ(g.CurrentBuilding(), &B());
  EXPECT_EQ(g.R_Data().LinkedObject(), &B());
  EXPECT_EQ(g.R_DatBuilding().LinkedObject(), &B());
  module.DataModuleDestroy();
  EXPECT_FALSE(g.CurrentBuilding);
  EXPECT_EQ(g.R_Data().LinkedObject(), nullptr);
  EXPECT_EQ(g.R_DatBuilding().LinkedObject(), nullptr);
  // TearDown destroys the module once more, so it is created again here, which also shows that the
  // links come back for the new building.
  module.DataModuleCreate();
  EXPECT_EQ(g.R_DatBuilding().LinkedObject(), module.Building());
}

// The ratio comes from the look-up in the global data, not from constants in the building part. A
// kind past the last one, 5, has no value.
TEST_F(TBuildingTest, VeToViKindsAreTheNumbersOfTheGlobalDataLookUp) {
  const std::pair<int32_t, double> cases[] = {{0, 1.5}, {1, 1.8}, {2, 1.7}, {3, 1.4}, {4, 1.3}};
  for (const auto& [type, ratio] : cases) EXPECT_EQ(TDatGlobalBuildPart::VeToViOfType(type), ratio) << type;
  EXPECT_TRUE(IsNoValueFloat(TDatGlobalBuildPart::VeToViOfType(5)));
  // With the global data gone even the valid kind 1 has no value. TearDown then destroys the
  // module in this state, so destruction has to cope with absent global data.
  global->Global.reset();
  EXPECT_TRUE(IsNoValueFloat(TDatGlobalBuildPart::VeToViOfType(1)));
}

TEST_F(TBuildingTest, TheCertificateIsCheckedOnlyWhenOneIsMade) {
  EXPECT_TRUE(B().CheckData());
  // Replaces the query the module installed, so the answer no longer depends on the certificate's
  // own setting; from here CheckData must pass on the certificate's result.
  global->Global->CertificateQuery = [] { return true; };
  EXPECT_EQ(B().CheckData(), B().Certificate()->CheckData());
}

TEST_F(TBuildingTest, TheBuildingsCertificateSaysWhetherCertificatesAreMade) {
  TDM_DatGlobalHQZ& g = *global->Global;
  ASSERT_TRUE(g.CertificateQuery);
  const std::pair<int32_t, bool> cases[] = {{0, false}, {kNoValueInt, false}, {1, true}, {2, true}, {3, true}};
  // Both 0 and the no-value number mean that no certificate is made; 1, 2 and 3 each mean that one
  // is.
  for (const auto& [making, made] : cases) {
    B().Certificate()->D_ObjMakeECer = making;
    EXPECT_EQ(g.GetMakeECer(), made) << making;
  }
  // The building's function follows the global data's building type, its
  // heated area the global data's.
  const std::pair<int32_t, int32_t> types[] = {{0, 1}, {7, 1}, {3, 2}};
  for (const auto& [type, function] : types) {
    g.PF_DefBuildingType->SetAsInteger(type);
    EXPECT_EQ(B().Certificate()->ObjFunction(), function) << type;
  }
  g.PF_Fheated->SetAsFloat(120);
  EXPECT_EQ(B().Certificate()->GetFheated(), 120);
  EXPECT_EQ(B().GetECer(), B().Certificate());
  EXPECT_EQ(B().Certificate()->OwnerPart, &B());
  EXPECT_EQ(B().GetParentECer(), nullptr);
  // Destroying the module also empties the functions it handed out, here the certificate query and
  // the building type of the system globals, which would otherwise reach into a destroyed
  // building.
  module.DataModuleDestroy();
  EXPECT_FALSE(g.CertificateQuery);
  EXPECT_FALSE(SystemGlobals().DefBuildingType);
  module.DataModuleCreate();
}

// A typed Vhe takes precedence over a typed ratio: 450 / 300 gives 1.5 in place of 1.6, and the
// ratio's formula text is dropped.
TEST_F(TBuildingTest, TypedVheAndVeToViKinds) {
  B().ChildVh = 300;
  B().SetD_ForVeToVi("1.6");
  B().D_VeToVi = 1.6;
  B().D_Vhe = 450;
  B().SetD_ForVhe("450");
  EXPECT_EQ(B().GetVeToVi(), 1.5);
  EXPECT_TRUE(B().GetD_ForVeToVi().empty());
  // Vhe must be emptied first, otherwise the ratio would again be derived from it and the typed
  // 1.6 would not count.
  B().SetD_ForVhe("");
  B().SetD_ForVeToVi("1.6");
  B().D_VeToVi = 1.6;
  B().SetD_VeToViType(255);  // the same kind keeps it
  EXPECT_EQ(B().GetVeToVi(), 1.6);
  // Choosing another kind discards the typed 1.6 and takes that kind's ratio from the look-up,
  // 1.4.
  B().SetD_VeToViType(3);
  EXPECT_EQ(B().GetVeToVi(), 1.4);
  B().SetD_BuildingVType(3);
  EXPECT_TRUE(IsNoValueFloat(B().GetBuildingV()));
}

// The building's children skip the floor and take up the room on it, but stop at the zone: the
// room under the zone belongs to the zone, so two children remain, not three.
TEST_F(TBuildingTest, FloorsAreTransparent) {
  auto* floor = Add(std::make_unique<TStandInFloor>(), 0);
  auto* a = Add(MakeRoom(10, 25, 20), 1);
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  Add(MakeRoom(10, 25, 20), 1);
  module.RefreshChildren(false);
  const TBuildParts& children = B().Children();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], a);
  EXPECT_EQ(children[1], zone);
  (void)floor;
  // Only the list of children looks through the floor; the room's parent in the tree is still the
  // floor.
  EXPECT_EQ(a->GetParentBuildPart(), floor);
  EXPECT_EQ(zone->GetParentBuildPart(), &B());
}

TEST_F(TBuildingTest, PartRoundTripAndOldFiles) {
  B().SetD_ForVhe("450");
  B().SetD_VeToViType(2);
  auto s = TObjectStream::CreateMemory();
  TRecordingNoParts parts;
  module.WritePart(*s, parts);
  const std::string bytes = s->MemoryData();
  // Clearing in between makes sure that the values checked below come from the stream and not from
  // the building's earlier state.
  module.Clear();
  auto in = TObjectStream::CreateMemory(bytes);
  module.ReadPart(*in, parts);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(B().GetD_ForVhe(), "450");
  EXPECT_EQ(B().GetD_VeToViType(), 2);
  // A 4.01 file holds only the building's seasonal object here.
  auto old = TObjectStream::CreateMemory();
  TDatEo().Store(*old);
  const std::string oldBytes = old->MemoryData();
  auto oldIn = TObjectStream::CreateMemory(oldBytes);
  // The version selects the old layout. The position check then proves that reading stops after
  // the single object and does not look for the newer data.
  oldIn->Version = -3;
  module.ReadPart(*oldIn, parts);
  EXPECT_EQ(oldIn->GetPosition(), static_cast<int64_t>(oldBytes.size()));
  EXPECT_NE(module.GetBuildingEo(), nullptr);
}

// A project file cut at any length opens, read or as a new empty project,
// and saves: the building keeps its three energy objects whatever part of
// its data was damaged. Every cut writes the parts a save writes; a cut
// that fails inside the parts and one that reads are saved to a file and
// opened again.
TEST_F(TBuildingTest, AProjectCutAtAnyLengthOpensSavesAndOpensAgain) {
  InitProjectFileKinds();
  TProjectModules modules;
  modules.Building = &module;
  InstallStageStandIns(modules);
  TTempDir dir("building_cut");
  TDM_Dat doc(modules);
  doc.CheckSuspendCount = 0;
  // Writes the document's data parts to memory, giving a string by which two states of the project
  // can be compared as a whole.
  const auto dataParts = [&] {
    auto stream = TObjectStream::CreateMemory();
    TRecordingNoParts parts;
    doc.WriteDataParts(*stream, parts);
    return stream->MemoryData();
  };
  doc.New();
  const std::string empty = dataParts();
  B().SetD_ForVhe("450");
  const std::string whole = dataParts();
  // The formula is the only difference between the two states; if they were equal, the comparisons
  // below could not tell a file that was read from a new project.
  ASSERT_NE(whole, empty);
  doc.UpdateTitle(dir.File("whole.hxd"));
  doc.SaveToFile();
  ASSERT_TRUE(doc.Saved);
  const std::string bytes = ReadFileBytes(dir.File("whole.hxd"));
  const auto open = [&](size_t length) {
    WriteFileBytes(dir.File("cut.hxd"), bytes.substr(0, length));
    doc.OpenFile(dir.File("cut.hxd"), false);
  };
  // The header and the directory of 40 entries; the building's part is the
  // first one with data behind them.
  constexpr size_t kDirectoryEnd = 12 + 12 + 2 + 4 + 1 + 5 * 16 + 1 + 40 * 8;
  size_t deepestUnread = 0;
  // Runs from an empty file up to one byte short of the full length. As the lengths rise,
  // deepestUnread ends as the longest cut that did not open.
  for (size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    open(length);
    ASSERT_NE(module.GetBuildingEo(), nullptr);
    ASSERT_NE(module.GetBuildingEcerH(), nullptr);
    ASSERT_NE(module.GetBuildingEcerC(), nullptr);
    // What could not be read is the new empty project it became.
    EXPECT_EQ(dataParts(), doc.Untitled ? empty : whole);
    if (doc.Untitled) deepestUnread = length;
  }
  // The header and directory add up to 432 bytes, so a failing cut beyond that broke off inside
  // the data of the parts.
  ASSERT_GT(deepestUnread, kDirectoryEnd);
  for (const size_t length : {deepestUnread, bytes.size() - 1}) {
    SCOPED_TRACE("saved after the cut at " + std::to_string(length));
    open(length);
    // Has to be noted before saving: once the saved file is opened, Untitled is false in both
    // cases and no longer tells which content to expect.
    const bool read = !doc.Untitled;
    doc.UpdateTitle(dir.File("saved.hxd"));
    doc.SaveToFile();
    ASSERT_TRUE(doc.Saved);
    doc.OpenFile(dir.File("saved.hxd"), false);
    EXPECT_FALSE(doc.Untitled);
    EXPECT_EQ(dataParts(), read ? whole : empty);
  }
}

TEST_F(TBuildingTest, TheVheFormulaIsEvaluatedWhenItIsSet) {
  B().ChildVh = 300;
  B().SetD_ForVeToVi("1.6");
  B().SetD_ForVhe("450");
  EXPECT_EQ(B().D_Vhe, 450);
  EXPECT_EQ(B().GetVhe(), 450);
  EXPECT_EQ(B().GetVeToVi(), 1.5);
  EXPECT_TRUE(B().GetD_ForVeToVi().empty());
  // Emptying the formula also clears its value, and since the typed ratio was dropped earlier, Vhe
  // returns to 300 * 1.8 = 540.
  B().SetD_ForVhe("");
  EXPECT_TRUE(IsNoValueFloat(B().D_Vhe));
  EXPECT_NEAR(B().GetVhe(), 540, 1e-9);
}

TEST_F(TBuildingTest, TheBuildingVolumeFollowsTheFormulasOfTheBuildingRecord) {
  B().ChildVh = 300;
  // Kind 3 takes the volume from its own formula and has no value while that is empty; kind 0
  // gives the children's ChildVh, 300.
  B().SetD_BuildingVType(3);
  B().SetD_ForBuildingV("500");
  EXPECT_TRUE(IsNoValueFloat(B().D_Vhe));
  EXPECT_EQ(B().GetBuildingV(), 500);
  // The other typed values of the record come back with it.
  B().SetD_ForFhBC("250");
  EXPECT_EQ(B().GetC_BuildingV(), 500);
  EXPECT_EQ(B().D_FhBC, 250);
  B().SetD_ForBuildingV("");
  EXPECT_TRUE(IsNoValueFloat(B().GetBuildingV()));
  B().SetD_BuildingVType(0);
  EXPECT_EQ(B().GetBuildingV(), 300);
}

// The wait cursor hook is a plain function pointer and cannot carry captured state, so the calls
// are collected in a variable at namespace scope.
std::vector<bool> waitCursorCalls;
void RecordWaitCursor(bool wait) { waitCursorCalls.push_back(wait); }

TEST_F(TBuildingTest, RecalcEnergyEvaluatesTheGivenAreasAndVolumes) {
  struct TCase {
    void (TCustomDatBuildPart::*Set)(const std::string&);
    double TCustomDatBuildPart::*Value;
    const char* Name;
  };
  const TCase cases[] = {{&TCustomDatBuildPart::SetD_ForFh, &TCustomDatBuildPart::D_Fh, "Fh"},
                         {&TCustomDatBuildPart::SetD_ForF, &TCustomDatBuildPart::D_F, "F"},
                         {&TCustomDatBuildPart::SetD_ForVh, &TCustomDatBuildPart::D_Vh, "Vh"},
                         {&TCustomDatBuildPart::SetD_ForV, &TCustomDatBuildPart::D_V, "V"},
                         {&TCustomDatBuildPart::SetD_ForFh_use, &TCustomDatBuildPart::D_Fh_use, "Fh_use"},
                         {&TCustomDatBuildPart::SetD_ForF_use, &TCustomDatBuildPart::D_F_use, "F_use"}};
  double number = 100;
  for (const TCase& c : cases) {
    (B().*c.Set)(std::to_string(static_cast<int>(number)));
    // Wipes the number but keeps the formula text, so only RecalcEnergy can bring the value back.
    // The six cases get 100, 110 and so on up to 150, which would expose a mix-up between fields.
    B().*c.Value = kNoValueFloat;
    number += 10;
  }
  B().D_Fc = 7;  // a value without formula text is left as it is
  auto* const before = CoreGlobals().SetWaitCursor;
  waitCursorCalls.clear();
  CoreGlobals().SetWaitCursor = &RecordWaitCursor;
  B().RecalcEnergy();
  // The hook is shared by the whole process and must be put back before the checks, so that later
  // tests do not call the recorder.
  CoreGlobals().SetWaitCursor = before;
  number = 100;
  for (const TCase& c : cases) {
    EXPECT_EQ(B().*c.Value, number) << c.Name;
    number += 10;
  }
  EXPECT_EQ(B().GetFh(), 100);
  EXPECT_EQ(B().GetV(), 130);
  EXPECT_EQ(B().D_Fc, 7);
  EXPECT_EQ(waitCursorCalls, (std::vector<bool>{true, false}));
  // The formulas are evaluated for the building, the records stay linked to it.
  EXPECT_EQ(global->Global->R_Data().LinkedObject(), &B());
}

}  // namespace
}  // namespace hqz::test
