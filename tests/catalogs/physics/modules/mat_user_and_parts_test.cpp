// The user's own materials and the materials a project carries: the merge
// rules, a damaged user file kept whole, parts 12 and 14 read back in a
// fresh program state, and the edge cases of the two catalogue modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "catalog/dialogs/cat_lookup.h"
#include "catalog/variables/var_apply.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/modules/mat_lookups.h"
#include "catalogs/physics/modules/mat_module_fixture.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

using TMatParts = TMatModuleTest;

// A directory of parts kept beside the stream, as the project document keeps one.
class TPartDirectory : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& stream, int32_t part) override { positions[part] = stream.GetPosition(); }
  bool SeekPart(TObjectStream& stream, int32_t part) override {
    auto it = positions.find(part);
    if (it == positions.end()) return false;
    stream.SetPosition(it->second);
    return true;
  }
  std::map<int32_t, int64_t> positions;
};

class TCollectingWriter : public TCustomErrorsWriter {
 public:
  void Post(std::unique_ptr<TErrorItem> item) override { items.push_back(std::move(item)); }
  std::vector<std::unique_ptr<TErrorItem>> items;
};

std::vector<std::unique_ptr<TCatItem>> One(std::unique_ptr<TCatItem> a) {
  std::vector<std::unique_ptr<TCatItem>> items;
  items.push_back(std::move(a));
  return items;
}

TEST_F(TMatParts, AUserMaterialAlsoInTheSystemCatalogueIsDroppedAndNotWrittenBack) {
  WriteCatalogue(Shipped() + "Materialy_Lambda.mla", One(MakeLam("CEGLA", 0.77, kNoValueFloat, true)),
                 *PhysicsGlobals().MatLamFileVerInfo);
  std::vector<std::unique_ptr<TCatItem>> user;
  user.push_back(MakeLam("CEGLA", 0.5));
  user.push_back(MakeLam("MOJ", 0.1));
  WriteCatalogue(User() + "User_Lambda.mla", std::move(user), *PhysicsGlobals().MatLamFileVerInfo, false);
  MakeModules();
  EXPECT_DOUBLE_EQ(dynamic_cast<TCatMatLamItem*>(mat->FindMaterial("CEGLA"))->LamSW, 0.77);
  ASSERT_TRUE(mat->SaveUserMaterials());
  TCat saved;
  saved.LoadFromFile(User() + "User_Lambda.mla", *PhysicsGlobals().MatLamFileVerInfo, false, false);
  ASSERT_EQ(saved.GetCount(), 1);
  EXPECT_EQ(saved.GetItemAt(0)->GetSymbol(), "MOJ");
}

TEST_F(TMatParts, ADamagedUserFileIsStillWholeOnDiskAfterTheNextSave) {
  std::vector<std::unique_ptr<TCatItem>> user;
  user.push_back(MakeLam("MOJ1", 0.1));
  user.push_back(MakeLam("MOJ2", 0.2));
  const std::string bytes =
      WriteCatalogue(User() + "User_Lambda.mla", std::move(user), *PhysicsGlobals().MatLamFileVerInfo, false);
  // The file ends inside its last material.
  const std::string damaged = bytes.substr(0, bytes.size() - 20);
  WriteFileBytes(User() + "User_Lambda.mla", damaged);
  MakeModules();
  lam->Cat().InsertItem(MakeLam("NOWY", 0.3));
  boxes.Calls.clear();
  ASSERT_TRUE(mat->SaveUserMaterials());
  // The damaged file is kept byte for byte under a name of its own, and the
  // user is told once.
  std::string aside;
  for (const auto& entry : std::filesystem::directory_iterator(User()))
    if (entry.path().filename().string().find("User_Lambda.mla.damaged") == 0) aside = entry.path().string();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFileBytes(aside), damaged);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  // The next save replaces the new file only.
  boxes.Calls.clear();
  ASSERT_TRUE(mat->SaveUserMaterials());
  EXPECT_EQ(ReadFileBytes(aside), damaged);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(TMatParts, AMultilayerComponentWithAUserMaterialReadsBackInAFreshStateWithTheSameU) {
  MakeModules();
  lam->Cat().InsertItem(MakeLam("MOJ_STYRO", 0.04));
  r->Cat().InsertItem(MakeR("MOJ_R", 0.5, 200));
  TCatBCMultylayerItem wall;
  wall.SetSymbol("SZ1");
  wall.SetTyp(15);
  wall.SetHumCond(kHumCondAverage);
  for (const char* symbol : {"MOJ_STYRO", "MOJ_R"}) wall.AddLayer(wall.CurrentLayers(), symbol, "0.1");
  const double u = wall.GetU();
  ASSERT_FALSE(IsNoValueFloat(u));
  auto stream = TObjectStream::CreateMemory();
  stream->Put(wall);
  TPartDirectory parts;
  mat->WriteMaterialParts(*stream, parts);

  FreeModules();
  MakeModules();
  EXPECT_EQ(mat->FindMaterial("MOJ_STYRO"), nullptr);
  TCollectingWriter diagnostics;
  mat->ReadMaterialParts(*stream, parts, &diagnostics);
  EXPECT_TRUE(diagnostics.items.empty());
  ASSERT_NE(mat->FindMaterial("MOJ_STYRO"), nullptr);
  ASSERT_NE(mat->FindMaterial("MOJ_R"), nullptr);
  stream->SetPosition(0);
  std::unique_ptr<TStreamableObject> object = stream->Get();
  auto* read = dynamic_cast<TCatBCMultylayerItem*>(object.get());
  ASSERT_NE(read, nullptr);
  EXPECT_DOUBLE_EQ(read->GetU(), u);
}

// A thickness typed as a dimension variable keeps its text, takes the
// variable's value, follows it when the variables are applied again and
// reads back in a fresh program state.
TEST_F(TMatParts, ALayerThicknessNamingADimensionVariableKeepsItsTextAndFollowsTheVariable) {
  MakeModules();
  lam->Cat().InsertItem(MakeLam("MOJ_CEGLA", 0.77));
  lam->Cat().InsertItem(MakeLam("MOJ_STYRO", 0.04));
  TVarCat dims;
  auto variable = std::make_unique<TCatVarItem>();
  TCatVarItem& d1 = *variable;
  d1.SetSymbol("D1");
  d1.SetFormula("0,25");
  d1.SetValue(0.25);
  dims.InsertItem(std::move(variable));
  // The project document hands the dimension variables over and raises its
  // data version when they are applied.
  mat->SetLayerVariables(&dims);
  VarCatAppliedHook() = [](TVarCat&) { ++CoreGlobals().DataVersion; };
  struct TUnhook {
    ~TUnhook() { VarCatAppliedHook() = nullptr; }
  } unhook;

  TCatBCMultylayerItem wall;
  wall.SetSymbol("SZ1");
  wall.SetTyp(bcSZ);
  wall.SetHumCond(kHumCondAverage);
  TDatMatLayer* brick = wall.AddLayer(wall.CurrentLayers(), "MOJ_CEGLA", "");
  wall.AddLayer(wall.CurrentLayers(), "MOJ_STYRO", "0.1");
  TQKDBRecord& record = mat->R_MatLayer();
  TCustomQKField& d = *record.FindField("PF_LayerD");
  record.DoFor(brick, [&] {
    d.SetAsString("D1");
    EXPECT_EQ(d.GetText(), "D1");
    EXPECT_DOUBLE_EQ(d.GetAsFloat(), 0.25);
  });
  EXPECT_EQ(brick->GetForD(), "D1");
  EXPECT_DOUBLE_EQ(brick->GetD(), 0.25);
  const double rsi = 0.13, rse = 0.04;
  EXPECT_NEAR(wall.GetU(), 1 / (rsi + 0.25 / 0.77 + 0.1 / 0.04 + rse), 1e-12);

  d1.SetFormula("0,38");
  d1.SetValue(0.38);
  ApplyVariables(dims);
  EXPECT_EQ(brick->GetForD(), "D1");
  EXPECT_DOUBLE_EQ(brick->GetD(), 0.38);
  const double u = 1 / (rsi + 0.38 / 0.77 + 0.1 / 0.04 + rse);
  EXPECT_NEAR(wall.GetU(), u, 1e-12);

  auto stream = TObjectStream::CreateMemory();
  stream->Put(wall);
  TPartDirectory parts;
  mat->WriteMaterialParts(*stream, parts);
  FreeModules();
  MakeModules();
  mat->SetLayerVariables(&dims);
  TCollectingWriter diagnostics;
  mat->ReadMaterialParts(*stream, parts, &diagnostics);
  stream->SetPosition(0);
  std::unique_ptr<TStreamableObject> object = stream->Get();
  auto* read = dynamic_cast<TCatBCMultylayerItem*>(object.get());
  ASSERT_NE(read, nullptr);
  auto* readBrick = dynamic_cast<TDatMatLayer*>(read->CurrentLayers().At(0));
  ASSERT_NE(readBrick, nullptr);
  EXPECT_EQ(readBrick->GetForD(), "D1");
  EXPECT_DOUBLE_EQ(readBrick->GetD(), 0.38);
  EXPECT_NEAR(read->GetU(), u, 1e-12);
}

TEST_F(TMatParts, APartThatCannotBeReadIsSkippedAndNamedInTheDiagnostics) {
  MakeModules();
  auto stream = TObjectStream::CreateMemory();
  TPartDirectory parts;
  mat->WriteMaterialParts(*stream, parts);
  parts.positions[kPartMatLam] = stream->GetSize() + 100;  // a directory pointing past the data
  TCollectingWriter diagnostics;
  int refreshed = 0;
  mat->OnProjectCatsRefresh = [&] { ++refreshed; };
  mat->ReadMaterialParts(*stream, parts, &diagnostics);
  ASSERT_EQ(diagnostics.items.size(), 1u);
  EXPECT_EQ(diagnostics.items[0]->MsgId, static_cast<int32_t>(kMsgMaterialPartNotRead));
  EXPECT_EQ(refreshed, 1);
}

// The merge rules, one row per case: what the catalogues hold, the copy
// the project carries, what the catalogue answers afterwards.
struct TMergeCase {
  const char* Name;
  bool System, User;      // the catalogue holds a system, resp. a user material "X" of λ 0.5
  double CopyLambda;      // the project's copy of "X"
  double ExpectedLambda;  // what FindMaterial("X") answers
};

class TMergeCases : public TMatModuleTest, public ::testing::WithParamInterface<TMergeCase> {};

TEST_P(TMergeCases, TheProjectCopyAgainstTheCatalogue) {
  const TMergeCase& c = GetParam();
  if (c.System)
    WriteCatalogue(Shipped() + "Materialy_Lambda.mla", One(MakeLam("X", 0.5, kNoValueFloat, true)),
                   *PhysicsGlobals().MatLamFileVerInfo);
  MakeModules();
  if (c.User) lam->Cat().InsertItem(MakeLam("X", 0.5));
  TCat copies;
  copies.InsertItem(MakeLam("X", c.CopyLambda));
  mat->MergeLamMaterials(copies);
  auto* found = dynamic_cast<TCatMatLamItem*>(mat->FindMaterial("X"));
  ASSERT_NE(found, nullptr);
  EXPECT_DOUBLE_EQ(found->LamSW, c.ExpectedLambda);
}

INSTANTIATE_TEST_SUITE_P(Rules, TMergeCases,
                         ::testing::Values(TMergeCase{"SystemWins", true, false, 0.9, 0.5},
                                           TMergeCase{"CopyReplacesUser", false, true, 0.9, 0.9},
                                           TMergeCase{"UnknownJoins", false, false, 0.9, 0.9}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TMatParts, SavingAProjectWithoutLayersWritesEmptyParts) {
  WriteCatalogue(Shipped() + "Materialy_Lambda.mla", One(MakeLam("CEGLA", 0.77, kNoValueFloat, true)),
                 *PhysicsGlobals().MatLamFileVerInfo);
  MakeModules();
  auto stream = TObjectStream::CreateMemory();
  TPartDirectory parts;
  mat->WriteMaterialParts(*stream, parts);
  for (int32_t part : {kPartMatLam, kPartMatR}) {
    TCat read;
    ASSERT_TRUE(parts.SeekPart(*stream, part));
    read.LoadFromStream(*stream);
    EXPECT_EQ(read.GetCount(), 0);
  }
}

// The edge cases of the shared material module, one row each.
TEST_F(TMatParts, EdgeCasesOfTheSharedModule) {
  MakeModules();
  // "Aluminium pierwotne": ε the mean, shown as both values; αS,c 0.5; "Inny" none.
  const TSurfaceValues alu = ParseSurfaceText("0,04|0,06|0,5");
  EXPECT_DOUBLE_EQ(alu.Emissivity, 0.05);
  EXPECT_DOUBLE_EQ(alu.SolarAbsorptance, 0.5);
  const TSurfaceValues other = ParseSurfaceText("||");
  EXPECT_TRUE(IsNoValueFloat(other.Emissivity));
  EXPECT_TRUE(IsNoValueFloat(other.SolarAbsorptance));
  // μ of a layer row with δ 0 or without δ is empty.
  TCustomQKField& mi = *mat->R_MatLayer().FindField("PF_LayerMi");
  double result = 1;
  TDatMatLayer layer;
  mat->R_MatLayer().DoFor(&layer, [&] { mat->PF_LayerMiCalculate(mi, result); });
  EXPECT_TRUE(IsNoValueFloat(result));
  // The layer symbol check: a known material passes and joins the used
  // list, an unknown one fails with 2 naming the catalogue.
  lam->Cat().InsertItem(MakeLam("MOJ", 0.1));
  TCustomQKField& symbol = *mat->R_MatLayer().FindField("PF_LayerSymbol");
  uint8_t check = 0;
  bool useDefault = true;
  mat->PF_LayerSymbolCheckText(symbol, false, false, "MOJ", check, useDefault);
  EXPECT_EQ(check, 0);
  ASSERT_EQ(mat->LUp_UsedMat().Count(), 1);
  EXPECT_EQ(mat->LUp_UsedMat().Items(0)->GetCaption(), "MOJ");
  mat->PF_LayerSymbolCheckText(symbol, false, false, "STYRO_TYPO", check, useDefault);
  EXPECT_EQ(check, ckNoCatalogueElement);
  EXPECT_EQ(CheckResult().CatalogueName, ToCp1250("Katalog materiałów budowlanych"));
  // The used list is stored with the project's selections and read back.
  auto stream = TObjectStream::CreateMemory();
  mat->WriteSelections(*stream);
  mat->ClearData(true);
  // Emptied (an empty used list offers the whole catalogue).
  EXPECT_TRUE(mat->LUp_UsedMat().Entries().empty());
  stream->SetPosition(0);
  mat->ReadSelections(*stream);
  EXPECT_EQ(mat->LUp_UsedMat().Count(), 1);
}

// The edge cases of the two catalogue modules, one row each.
TEST_F(TMatParts, EdgeCasesOfTheCatalogueModules) {
  MakeModules();
  // μ 50 stores δ 14.4; μ 0 and 10 000 000 store the δ of μ 9 999 999.
  EXPECT_DOUBLE_EQ(TDM_CatMatLam::DeltaOfMi(50), 14.4);
  EXPECT_DOUBLE_EQ(TDM_CatMatLam::DeltaOfMi(0), kDeltaOfMaxMi);
  EXPECT_DOUBLE_EQ(TDM_CatMatLam::DeltaOfMi(10000000), kDeltaOfMaxMi);
  EXPECT_DOUBLE_EQ(TDM_CatMatLam::MiOfDelta(kDeltaOfMaxMi), 9999999);
  EXPECT_TRUE(IsNoValueFloat(TDM_CatMatLam::MiOfDelta(kNoValueFloat)));

  // λsw 0.045 with λw 0.04500001 passes; with λw 0.04 it fails with text 2226.
  auto item = MakeLam("MOJ", 0.045);
  TCatMatLamItem* material = item.get();
  lam->Cat().InsertItem(std::move(item));
  uint8_t result = 0;
  bool useDefault = true;
  lam->R_CatItem().DoFor(material, [&] {
    lam->PF_LamWCheckText(lam->PF_LamW(), false, false, "0.04500001", result, useDefault);
    EXPECT_EQ(result, 0);
    lam->PF_LamWCheckText(lam->PF_LamW(), false, false, "0.04", result, useDefault);
    EXPECT_EQ(result, ckMessage);
    EXPECT_EQ(CheckResult().MessageText.substr(0, 20), ToCp1250("Współczynnik lambda dla materiału").substr(0, 20));
  });
  // An Rw above Rsw by more than 0.00001 is refused; any Z is accepted.
  auto layer = MakeR("MOJ_R", 0.5, -5);
  TCatMatRItem* hetero = layer.get();
  r->Cat().InsertItem(std::move(layer));
  r->R_CatItem().DoFor(hetero, [&] {
    r->PF_RWCheckText(r->PF_RW(), false, false, "0.50001", result, useDefault);
    EXPECT_EQ(result, 0);
    r->PF_RWCheckText(r->PF_RW(), false, false, "0.6", result, useDefault);
    EXPECT_EQ(result, ckMessage);
    EXPECT_EQ(CheckResult().MessageText.substr(0, 12), ToCp1250("Opór warstwy"));
    EXPECT_EQ(r->PF_RpSW().DefaultCheckText("-5", true, false), 0);
  });
  // The symbol hint has five lines: the bold symbol, the description, an
  // empty line, λsw and λw.
  std::string hint;
  lam->R_CatItem().DoFor(material, [&] { lam->PF_SymbolGetValueHint(hint); });
  EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 4);
  EXPECT_EQ(hint.substr(0, 8), "!BMOJ!b\r");
}

}  // namespace
}  // namespace hqz::test
