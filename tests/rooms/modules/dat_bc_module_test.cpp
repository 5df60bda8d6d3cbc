// The project's component module: its slot, the chained catalogues, part 80
// with its sub-parts written and read back to the same bytes, the running
// numbers across both catalogues, the old form that cannot be read, the
// imports (from a file without components, and of a wall with the materials
// it needs), and a window's shading kept while its component is renamed.
#include "rooms/modules/dat_bc_module.h"
#include "rooms/placed/placed_links.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/def_bridge_record.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/shading.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// Enters the parts in order; finds none.
class TRecordingParts final : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& stream, int32_t part) override {
    Entries.push_back({part, stream.GetPosition()});
  }
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
  std::vector<std::pair<int32_t, int64_t>> Entries;
};

class TDatBCTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetPhysicsGlobals();
    RegisterCoreClasses();
    StartPhysics();
    StartRadiators();
    StartRooms();
    CreatePhysicsModules();
    InstallStageStandIns(ProjectModules());
    module = std::make_unique<TDM_DatBC>();
  }
  void TearDown() override {
    module.reset();
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    TMessageTest::TearDown();
  }
  template <class T>
  T* Add(TCat& cat, const std::string& symbol) {
    auto item = std::make_unique<T>();
    item->SetSymbol(symbol);
    T* added = item.get();
    cat.InsertItem(std::move(item));
    return added;
  }
  std::string Write(TRecordingParts& parts) {
    auto s = TObjectStream::CreateMemory();
    module->WritePart(*s, parts);
    return s->MemoryData();
  }
  std::unique_ptr<TDM_DatBC> module;
};

TEST_F(TDatBCTest, TakesTheComponentsSlotWhileItExists) {
  EXPECT_EQ(ProjectModules().Components, module.get());
  EXPECT_EQ(DM_DatBC(), module.get());
  EXPECT_EQ(PlacedLinks().MultyLayerCat, &module->CatMultyLayer());
  module.reset();
  EXPECT_EQ(PlacedLinks().MultyLayerCat, nullptr);
  ASSERT_NE(ProjectModules().Components, nullptr);
  EXPECT_EQ(ProjectModules().Components->StageName(), "DM_DatBC");
  EXPECT_EQ(DM_DatBC(), nullptr);
  EXPECT_FALSE(PhysicsGlobals().FindComponent);
}

TEST_F(TDatBCTest, AStandardComponentIsFoundThroughTheMultilayerCatalogue) {
  TCatBCStandardItem* standard = Add<TCatBCStandardItem>(module->CatStandard(), "SD1");
  TCatBCItem* found = nullptr;
  EXPECT_TRUE(module->FindMultyLayerBC("SD1", found));
  EXPECT_EQ(found, standard);
  EXPECT_EQ(PhysicsGlobals().FindComponent("SD1"), standard);
  EXPECT_FALSE(module->FindMultyLayerBC("XX", found));
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(module->CheckComponentSymbol("SD1", true, false));
  EXPECT_TRUE(module->CheckComponentSymbol(" ", false, false));
  EXPECT_FALSE(module->CheckComponentSymbol("", true, false));
  EXPECT_FALSE(module->CheckComponentSymbol("xx", true, false));
  EXPECT_EQ(CheckResult().EnteredText, "XX");
}

TEST_F(TDatBCTest, Part80ReadsBackToTheSameBytesWithRunningNumbers) {
  Add<TCatBCMultylayerItem>(module->CatMultyLayer(), "SZ1");
  Add<TCatBCMultylayerItem>(module->CatMultyLayer(), "SZ2");
  Add<TCatBCStandardItem>(module->CatStandard(), "OZ1");
  TRecordingParts parts;
  const std::string bytes = Write(parts);
  ASSERT_EQ(parts.Entries.size(), 2u);
  EXPECT_EQ(parts.Entries[0].first, 82);
  EXPECT_EQ(parts.Entries[1].first, 84);
  // The default bridges come first: their count, then each one.
  const int32_t defaults = module->DefaultBridges().Count();
  EXPECT_GT(defaults, 0);
  auto head = TObjectStream::CreateMemory(bytes);
  EXPECT_EQ(head->ReadInteger(), defaults);

  module->Clear();
  EXPECT_EQ(module->CatMultyLayer().GetCount(), 0);
  auto in = TObjectStream::CreateMemory(bytes);
  module->ReadPart(*in, parts);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  ASSERT_EQ(module->CatMultyLayer().GetCount(), 2);
  ASSERT_EQ(module->CatStandard().GetCount(), 1);
  EXPECT_EQ(module->CatMultyLayer().GetItemAt(0)->Id, 0);
  EXPECT_EQ(module->CatMultyLayer().GetItemAt(1)->Id, 1);
  EXPECT_EQ(module->CatStandard().GetItemAt(0)->Id, 2);
  EXPECT_EQ(module->DefaultBridges().Count(), defaults);
  TRecordingParts again;
  EXPECT_EQ(Write(again), bytes);
  EXPECT_EQ(again.Entries, parts.Entries);
}

TEST_F(TDatBCTest, AnOldPartThatCannotBeReadOpensWithoutComponentsAndSaysSo) {
  Add<TCatBCStandardItem>(module->CatStandard(), "OZ1");
  TRecordingParts parts;  // finds no part
  auto s = TObjectStream::CreateMemory();
  EXPECT_NO_THROW(module->ReadOldFormatPart(*s, parts));
  EXPECT_EQ(module->CatStandard().GetCount(), 0);
  EXPECT_GT(module->DefaultBridges().Count(), 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("84"), std::string::npos) << boxes.LastText();
}

// A balcony window saved while its component "OK1" is renamed keeps its
// shading: with the name back it reads with Z 0.6 again (the balcony table's
// value for 1.2 m over its whole wall), not with a new shading's 1.
TEST_F(TDatBCTest, AWindowSavedWhileItsComponentIsRenamedKeepsItsShadingZ) {
  auto* component = Add<TCatBCStandardItem>(module->CatStandard(), "OK1");
  component->SetTyp(bcOKZ);
  component->ForU.SetText("1,3");
  CoreGlobals().DataVersion = 1;
  TDatBC_Data window;
  window.SetD_DisplaySymbol("OK1");
  window.SetD_Orient(4);
  window.SetD_ForZ(">");
  ++CoreGlobals().DataVersion;
  TDatZac& shading = *window.Shading();
  shading.SetBalkon(true);
  shading.ForL = "1,2", shading.ForL1 = "3", shading.ForL2 = "3";
  window.RecalculateFormulas();
  ASSERT_DOUBLE_EQ(window.GetZ(), 0.6);

  component->SetSymbol("OK9");
  ++CoreGlobals().DataVersion;
  auto s = TObjectStream::CreateMemory();
  window.Store(*s);
  component->SetSymbol("OK1");
  ++CoreGlobals().DataVersion;
  TDatBC_Data read;
  read.Load(*TObjectStream::CreateMemory(s->MemoryData()));
  read.RecalculateFormulas();
  EXPECT_DOUBLE_EQ(read.GetZ(), 0.6);
  EXPECT_EQ(read.GetD_ForZ(), ">0.60<");
}

TEST_F(TDatBCTest, AnImportFromAFileWithoutComponentsAsksNothing) {
  bool asked = false;
  module->ReadProjectFilePart = [](const std::string&, int32_t, const auto&) { return false; };
  module->ConfirmImportSelection = [&](TCat&) { return asked = true; };
  TCustomCat* temp = nullptr;
  module->ImportComponents(module->CatMultyLayer(), true, "inny.hqz", temp);
  EXPECT_FALSE(asked);
  EXPECT_EQ(temp, nullptr);
  EXPECT_EQ(module->CatForImportBC().GetCount(), 0);
}

// The parts written into one stream and where each begins, as a project
// file's directory keeps them.
class TPartPositions final : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& stream, int32_t part) override { Positions[part] = stream.GetPosition(); }
  bool SeekPart(TObjectStream& stream, int32_t part) override {
    const auto found = Positions.find(part);
    if (found == Positions.end()) return false;
    stream.SetPosition(found->second);
    return true;
  }
  std::map<int32_t, int64_t> Positions;
};

// Another project holds the wall SZ1 of brick, insulation and an R layer,
// and the wall SZ2 of a material of its own; its materials are its own.
// This project imports SZ1 only: the wall brings the three materials it
// needs and no other, and its U keeps every layer.
TEST_F(TDatBCTest, AnImportedWallBringsItsMaterialsAndItsUKeepsEveryLayer) {
  TDM_CatMat& mat = *DM_CatMat();
  const auto lambda = [](const char* symbol, double lam) {
    auto item = std::make_unique<TCatMatLamItem>();
    item->SetSymbol(symbol);
    item->LamSW = lam;
    item->DeltaSW = 20;
    return item;
  };
  mat.MatLam().Cat().InsertItem(lambda("MUR", 0.77));
  mat.MatLam().Cat().InsertItem(lambda("STYRO", 0.04));
  mat.MatLam().Cat().InsertItem(lambda("INNY", 0.5));
  auto space = std::make_unique<TCatMatRItem>();
  space->SetSymbol("PUSTKA");
  space->RSW = 0.5, space->RPSW = 200, space->D = 0.1;
  mat.MatR().Cat().InsertItem(std::move(space));
  auto* wall = Add<TCatBCMultylayerItem>(module->CatMultyLayer(), "SZ1");
  wall->SetTyp(bcSZ);
  wall->SetHumCond(kHumCondAverage);
  wall->AddLayer(wall->CurrentLayers(), "MUR", "0.24");
  wall->AddLayer(wall->CurrentLayers(), "PUSTKA", "0.1");
  wall->AddLayer(wall->CurrentLayers(), "STYRO", "0.12");
  auto* other = Add<TCatBCMultylayerItem>(module->CatMultyLayer(), "SZ2");
  other->SetTyp(bcSZ);
  other->AddLayer(other->CurrentLayers(), "INNY", "0.3");
  // Rsi 0.13 and Rse 0.04 of an external wall.
  const double u = 1 / (0.13 + 0.24 / 0.77 + 0.5 + 0.12 / 0.04 + 0.04);
  ASSERT_NEAR(wall->GetU(), u, 1e-12);
  auto file = TObjectStream::CreateMemory();
  TPartPositions parts;
  mat.ClearUsedMarks();
  module->WritePart(*file, parts);
  mat.WriteMaterialParts(*file, parts);

  // This project: none of those materials, one of its own still marked by an earlier program.
  module->Clear();
  for (const char* symbol : {"MUR", "STYRO", "INNY", "PUSTKA"}) {
    TCatMatItem0* material = mat.FindMaterial(symbol);
    material->GetCat()->FreeItem(material);
  }
  mat.MatLam().Cat().InsertItem(lambda("WLASNY", 0.3));
  mat.FindMaterial("WLASNY")->SetFlag(2048, true);
  ++CoreGlobals().DataVersion;
  module->ReadProjectFilePart = [&](const std::string&, int32_t part, const auto& read) {
    if (!parts.SeekPart(*file, part)) return false;
    read(*file, file->Version);
    return true;
  };
  module->ConfirmImportSelection = [](TCat& offered) {
    offered.FindByDisplaySymbol("SZ1")->SetSelected(true);
    return true;
  };
  TCustomCat* temp = nullptr;
  module->ImportComponents(module->CatMultyLayer(), true, "inny.hqz", temp);
  ASSERT_NE(temp, nullptr);
  ASSERT_EQ(temp->GetCount(), 1);
  EXPECT_FALSE(mat.FindMaterial("WLASNY")->HasFlag(2048));
  // The catalogue loads them as its windows do.
  TCat& target = module->CatMultyLayer();
  while (temp->GetCount() > 0) {
    TCatItem* item = temp->GetItemAt(0);
    target.InsertItem(temp->DeleteItemAt(0));
    if (target.OnLoadedNewItem) target.OnLoadedNewItem(target, item);
  }
  if (target.OnLoadedItems) target.OnLoadedItems(target);

  TCatBCItem* imported = nullptr;
  ASSERT_TRUE(module->FindMultyLayerBC("SZ1", imported));
  EXPECT_NEAR(imported->GetU(), u, 1e-12);
  for (const char* symbol : {"MUR", "STYRO", "PUSTKA"}) {
    SCOPED_TRACE(symbol);
    ASSERT_NE(mat.FindMaterial(symbol), nullptr);
    EXPECT_FALSE(mat.FindMaterial(symbol)->HasFlag(2048));
  }
  EXPECT_EQ(mat.FindMaterial("INNY"), nullptr);
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// The general data's table of default bridges shows the listed defaults;
// its record reads each one's type and symbol.
TEST_F(TDatBCTest, TheDefaultBridgeTableShowsTheListedDefaults) {
  TDefBridgeRecord& bridges = module->DefBridgeRecord();
  TDefaultBridgeLists& lists = module->DefaultBridges();
  ASSERT_GT(lists.ListedCount(), 0);
  int32_t count = -1;
  bridges.TD_DefThernalBridge().OnGetCount(bridges.TD_DefThernalBridge(), count);
  EXPECT_EQ(count, lists.ListedCount());
  TStreamableObject* row = nullptr;
  bridges.TD_DefThernalBridge().OnGetRecordLinkedObject(bridges.TD_DefThernalBridge(), lists.ListedCount() - 1, row);
  EXPECT_EQ(row, &lists.Listed(lists.ListedCount() - 1));
  bridges.TD_DefThernalBridge().OnGetRecordLinkedObject(bridges.TD_DefThernalBridge(), lists.ListedCount(), row);
  EXPECT_EQ(row, nullptr);
  lists.Listed(0).SetD_DisplaySymbol("MC1");
  bridges.R_DefThernalBridge().LinkObject(&lists.Listed(0));
  EXPECT_EQ(bridges.PF_DTB_Typ->GetAsInteger(), lists.Listed(0).GetTyp());
  EXPECT_EQ(bridges.PF_DTB_Symbol->GetAsString(), "MC1");
  module->Clear();
  EXPECT_EQ(bridges.R_DefThernalBridge().LinkedObject(), nullptr);
}

}  // namespace
}  // namespace hqz::test
