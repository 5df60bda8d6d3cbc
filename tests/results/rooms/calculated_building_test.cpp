// A calculated building end to end: two floors, one zone, two room groups
// and five rooms of the sample house, one of them unheated; a multilayer
// floor on the ground with its adjacent wall and both edge insulations and
// a ventilated flat roof; radiators in the four heated rooms, one of them
// existing. The run writes the results file, which is read back: the room
// summary has the five rooms with their heat loads, the detailed table's
// rows add up to what the parts produce, the radiator lines of a room show
// the radiator module's records, the bill counts the radiators, a failing
// component opens its WT2008 window, and the building tree is handed out to
// the certificate and diagram catalogues as containers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "catalog/cats/custom_cat.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "project/document/document_names.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_lookup.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_row_record.h"
#include "results/buildparts/res_bc_item.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_rad_item.h"
#include "results/buildparts/res_room.h"
#include "results/components/res_components.h"
#include "results/ecer/res_part_containers.h"
#include "results/global/res_global_module.h"
#include "results/materials/res_rad_section.h"
#include "results/modules/result_modules.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_bc_wt_errors.h"
#include "results/tables/res_rad_module.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/rad_in_room.h"

namespace hqz::test {
namespace {

// The rooms kept of the sample house: three on the ground floor (the garage
// unheated), two upstairs.
const std::set<std::string> kGroundRooms = {"0.01", "0.02", "0.06"};
const std::set<std::string> kUpperRooms = {"1.01", "1.02"};
constexpr const char* kExistingRadiatorRoom = "1.02";
constexpr int32_t kStateExisting = 1;

template <class T>
std::unique_ptr<TCustomDatBuildPart> Part(const char* symbol, int32_t level) {
  auto part = std::make_unique<T>();
  part->SetSymbol(symbol);
  part->SetTreeLevel(level);
  return part;
}

void AddMultilayer(const char* symbol, int32_t typ, const std::vector<std::pair<const char*, double>>& layers,
                   const std::function<void(TCatBCMultylayerItem&)>& more) {
  auto item = std::make_unique<TCatBCMultylayerItem>();
  item->SetSymbol(symbol);
  item->SetTyp(typ);
  item->SetHumCond(kHumCondAverage);
  for (const auto& [material, d] : layers) item->AddLayer(item->CurrentLayers(), material, std::to_string(d));
  more(*item);
  DM_DatBC()->CatMultyLayer().InsertItem(std::move(item));
}

// Every component of the room that is of catalogue symbol From becomes To.
void Replace(TDatRoom& room, const char* from, const char* to) {
  for (int32_t i = 0; i < room.Components().Count(); ++i) {
    TDatBCItem& c = *static_cast<TDatBCItem_InRoom*>(room.Components().At(i))->Component();
    if (c.GetDisplaySymbol() == from) c.SetD_DisplaySymbol(to);
  }
}

class CalculatedBuilding : public TCalculatedSampleTest {
 protected:
  CalculatedBuilding() : TCalculatedSampleTest("hqz_calculated_building") {}

  void PrepareProject() override {
    TDM_DatRoom& rooms = *DM_DatRoom();
    TCat& all = rooms.CatAll();
    std::vector<TDatRoom*> ground, upper, dropped;
    for (int32_t i = 0; i < all.GetCount(); ++i) {
      auto* room = dynamic_cast<TDatRoom*>(all.GetItemAt(i));
      if (!room) continue;
      if (kGroundRooms.count(room->GetSymbol())) {
        ground.push_back(room);
      } else if (kUpperRooms.count(room->GetSymbol())) {
        upper.push_back(room);
      } else {
        dropped.push_back(room);
      }
    }
    // A dropped room takes its side of every shared component with it.
    for (TDatRoom* room : dropped) {
      while (room->Components().Count() > 0)
        RemoveComponentEntry(*room, static_cast<TDatBCItem_InRoom*>(room->Components().At(0)));
      all.FreeItem(room);
    }
    std::vector<std::unique_ptr<TCatItem>> taken = all.ReleaseItems();
    const auto put = [&all](std::unique_ptr<TCustomDatBuildPart> part) { all.InsertItem(std::move(part)); };
    const auto putRooms = [&](std::vector<TDatRoom*>& list, int32_t level) {
      for (TDatRoom* room : list)
        for (auto& item : taken)
          if (item.get() == room) {
            room->SetTreeLevel(level);
            all.InsertItem(std::move(item));
          }
    };
    put(Part<TDatFloor>("K0", 0));
    put(Part<TDatBuildingZone>("S1", 1));
    put(Part<TDatRoomGroup>("G1", 2));
    putRooms(ground, 3);
    put(Part<TDatFloor>("K1", 0));
    put(Part<TDatRoomGroup>("G2", 1));
    putRooms(upper, 2);
    rooms.SyncTree();

    AddMultilayer("PG2", 5, {{"TC-13-FEN", 0.01}, {"EPS-13-TAR", 0.1}, {"CER-13-FEN", 0.15}},
                  [](TCatBCMultylayerItem& floor) {
                    floor.SetSZOnPGDisplaySymbol("SZ1");
                    floor.HorizInsulationDisplaySymbol = floor.VertInsulationDisplaySymbol = "EPS-13-TAR";
                    floor.ForHorizInsulationLength.SetText("1");
                    floor.ForHorizInsulationThickness.SetText("0.05");
                    floor.ForVertInsulationLength.SetText("0.5");
                    floor.ForVertInsulationThickness.SetText("0.05");
                  });
    AddMultilayer("DP1", 12, {{"GK-13-TAR", 0.0125}, {"MW-13-TAR", 0.25}},
                  [](TCatBCMultylayerItem& roof) { roof.ForHWP.SetText("0.3"); });
    for (TDatRoom* room : ground) Replace(*room, "PG1", "PG2");
    Replace(*rooms.FindRoomOnly("1.01"), "DA1", "DP1");
    // The window lets through more heat than WT2008 allows.
    auto& window = dynamic_cast<TCatBCStandardItem&>(*DM_DatBC()->CatStandard().FindBySymbol("OK1"));
    window.ForU.SetText("4");
    window.Recalculate();
    TDatRoom& existing = *rooms.FindRoomOnly(kExistingRadiatorRoom);
    ASSERT_EQ(existing.Emitters().Count(), 1);
    static_cast<TDatRad_InRoom*>(existing.Emitters().At(0))->Item().SetD_State(kStateExisting);
    // The seasonal balances per zone.
    DM_DatEo()->PF_CalcMode->SetAsInteger(1);
    ++CoreGlobals().DataVersion;
    for (TDatRoom* room : ground) room->NotifyChanged();
    for (TDatRoom* room : upper) room->NotifyChanged();
  }
};

TEST_F(CalculatedBuilding, TheSummaryHasTheFiveRoomsWithTheirHeatLoads) {
  TDM_ResRoom& m = Module();
  ASSERT_EQ(m.Floors().size(), 2u);
  ASSERT_EQ(m.Zones().size(), 1u);
  ASSERT_EQ(m.Groups().size(), 2u);
  ASSERT_EQ(m.TD_ResSet().GetCount(), 5);
  const std::vector<const TDatRoom*> rooms = SummaryRoomsShowingTheirLoads(m);
  ASSERT_EQ(rooms.size(), 5u);
  int32_t unheated = 0;
  for (const TDatRoom* room : rooms) unheated += room->GetSelectRad() ? 0 : 1;
  EXPECT_EQ(unheated, 1);
  // The floors in file order, whatever their symbols.
  EXPECT_EQ(m.Floors()[0]->CollPos, 0);
  EXPECT_EQ(m.Floors()[1]->CollPos, 1);
}

TEST_F(CalculatedBuilding, TheDetailedRowsAddUpAndTheRadiatorLinesAreTheRadiatorModules) {
  TDM_ResRoom& m = Module();
  TDM_ResRad& radiators = *DM_ResRad();
  m.TD_ResBC().SetVisible(true);
  m.TD_RadRes().SetVisible(true);
  m.AfterLoad(1, true);
  ASSERT_EQ(m.PartRecords.Radiator, static_cast<TCustomQKDBRecord*>(&radiators.R_ResRoomHqz()));
  int32_t total = 0, radiatorLines = 0;
  std::vector<TResRoomRow> rows;
  for (int32_t i = 0; i < m.Count(); ++i) {
    const TCustomResBuildPart& part = *m.Part(i);
    EXPECT_EQ(part.GetNumber(), total) << part.GetSymbol();
    m.Rows().PartRows(part, iv_Screen, rows);
    const auto* room = dynamic_cast<const TResRoom*>(&part);
    if (room && room->GetSelectRad()) {
      // The label, the header and units lines, a line per radiator.
      size_t at = 0;
      while (at < rows.size() && rows[at].Record != m.Record("R_RadLabel")) ++at;
      ASSERT_LT(at + 2 + room->Radiators().Count(), rows.size()) << part.GetSymbol();
      EXPECT_EQ(rows[at + 1].Record, static_cast<TCustomQKDBRecord*>(&radiators.R_ResRoomHqzHeader()));
      EXPECT_EQ(rows[at + 2].Record, static_cast<TCustomQKDBRecord*>(&radiators.R_ResRoomHqzUnits()));
      for (int32_t r = 0; r < room->Radiators().Count(); ++r) {
        const TResRoomRow& line = rows[at + 3 + static_cast<size_t>(r)];
        EXPECT_EQ(line.Record, static_cast<TCustomQKDBRecord*>(&radiators.R_ResRoomHqz()));
        EXPECT_EQ(line.Object, &room->Radiators().Item(r)->Item());
        ++radiatorLines;
      }
    }
    total += static_cast<int32_t>(rows.size());
  }
  EXPECT_EQ(m.TD_Res().GetCount(), total);
  EXPECT_EQ(radiatorLines, 4);
  // The radiator lines are as wide as the rest of the table.
  EXPECT_EQ(radiators.R_ResRoomHqz().TotalTabWidth(), m.AlignedWidth());
  EXPECT_GE(m.AlignedWidth(), m.R_BCItem().TotalTabWidth());
}

TEST_F(CalculatedBuilding, TheBillCountsTheFourRadiatorsOneOfThemExisting) {
  TDM_ResRad& radiators = *DM_ResRad();
  EXPECT_EQ(radiators.TD_ResHQZ().GetCount(), 4);
  int32_t projected = 0, existing = 0;
  double volume = 0;
  for (int32_t i = 0; i < radiators.ResMatItems().SubItemsCount(); ++i) {
    const auto& sub = dynamic_cast<const TRadMatSubItem&>(*radiators.ResMatItems().FlatItem(i));
    if (!IsNoValueInt(sub.ProCount)) projected += sub.ProCount;
    if (!IsNoValueInt(sub.ExiCount)) existing += sub.ExiCount;
    if (!IsNoValueFloat(sub.Totals.V())) volume += sub.Totals.V();
  }
  EXPECT_EQ(projected, 3);
  EXPECT_EQ(existing, 1);
  // The lines' volumes are those of their sizes.
  double lines = 0;
  for (TRadMatItem* line : radiators.Lines())
    if (!IsNoValueFloat(line->Totals.V())) lines += line->Totals.V();
  EXPECT_DOUBLE_EQ(lines, volume);
}

TEST_F(CalculatedBuilding, AFailingComponentOpensItsWT2008Window) {
  TDM_ResBC& components = *DM_ResBC();
  TCatResBCItem* failing = nullptr;
  for (TCatResBCItem* bc : components.CatSet())
    if (!bc->GetWTOK() && bc->GetDisplaySymbol() == "OK1") failing = bc;
  ASSERT_NE(failing, nullptr);
  TCatResBCItem* opened = nullptr;
  components.ShowWTErrorsWindow = [&] { opened = components.WTErrors().Component(); };
  components.ShowWTErrors(*failing);
  EXPECT_EQ(opened, failing);
  components.ShowWTErrorsWindow = nullptr;
}

// The containers go to the catalogues the balance modules give: the building
// first, then the zone and the groups in tree order; the seasonal balance's
// diagrams only the building and, computed per zone, the zone.
TEST_F(CalculatedBuilding, TheTreeIsHandedOutToTheCertificateAndDiagramCatalogues) {
  TDM_ResRoom& m = Module();
  TComponent owner;
  TResRoomContainerCats cats;
  for (TCat** cat : {&cats.ECer, &cats.EoDiagram, &cats.ECerHDiagram, &cats.ECerCDiagram}) {
    *cat = owner.CreateComponent<TCat>("Cat" + std::to_string(owner.ComponentCount()));
    (*cat)->SetSorted(false);
  }
  m.ContainerCats = cats;
  struct TGiveBack {
    TDM_ResRoom& Module;
    ~TGiveBack() { Module.ContainerCats = {}; }
  } giveBack{m};
  DM_Res()->ClearResults();
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false));
  const auto parts = [](const TCat& cat) {
    std::vector<std::string> symbols;
    for (int32_t i = 0; i < cat.GetCount(); ++i) {
      const auto& container = dynamic_cast<const TCustomResBuildPartContainer&>(*cat.GetItemAt(i));
      symbols.push_back(container.Part() == ResBuildPartGlobals().Building ? "building"
                                                                           : container.Part()->GetSymbol());
    }
    return symbols;
  };
  const std::vector<std::string> all = {"building", "S1", "G1", "G2"};
  EXPECT_EQ(parts(*cats.ECer), all);
  EXPECT_EQ(parts(*cats.ECerHDiagram), all);
  EXPECT_EQ(parts(*cats.ECerCDiagram), all);
  EXPECT_EQ(parts(*cats.EoDiagram), (std::vector<std::string>{"building", "S1"}));
  for (int32_t i = 0; i < cats.ECer->GetCount(); ++i)
    EXPECT_NE(dynamic_cast<TResEcerBuildPartContainer*>(cats.ECer->GetItemAt(i)), nullptr);
  EXPECT_NE(dynamic_cast<TResDiagramBuildPartContainer*>(cats.EoDiagram->GetItemAt(0)), nullptr);
  // The tree levels: the building 0, the zone 1, a group its own level.
  const int32_t levels[] = {0, 1, 2, 1};
  for (int32_t i = 0; i < cats.ECer->GetCount(); ++i) EXPECT_EQ(cats.ECer->GetItemAt(i)->GetTreeLevel(), levels[i]);

  // Clearing empties them before their parts go.
  DM_Res()->ClearResults();
  for (TCat* cat : {cats.ECer, cats.EoDiagram, cats.ECerHDiagram, cats.ECerCDiagram}) EXPECT_EQ(cat->GetCount(), 0);
}

// ---- the results file harness's seed of this building ----

constexpr const char* kSeed = "/fuzz/corpus/fuzz_results_file/calculated_building";

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The header the program writes in front of a results file of the newest signature.
std::string ResultsHeader(const std::string& path) {
  TFileVerInfo& info = ProjectFileKinds().Results;
  info.WriteIndex = 0;
  bool compressed = false;
  TObjectStream::CreateVersioned(0, path, info, fmCreate, compressed)->Close();
  return FileBytes(path);
}

// Writes the seed as the harness takes it (the signature byte 0, then the
// file behind its header) into the folder HQZ_RESULTS_SEED_DIR names. Run by
// hand: --gtest_also_run_disabled_tests --gtest_filter=*WritesTheResultsSeed.
TEST_F(CalculatedBuilding, DISABLED_WritesTheResultsSeed) {
  const char* folder = std::getenv("HQZ_RESULTS_SEED_DIR");
  ASSERT_NE(folder, nullptr);
  const std::string written = FileBytes(ProjectNameWithExt(DM_Dat()->GetFileName(), ".hxr"));
  const std::string header = ResultsHeader(dir_.File("header.hxr"));
  ASSERT_EQ(written.compare(0, header.size(), header), 0);
  std::ofstream out(std::filesystem::path(folder) / "calculated_building", std::ios::binary | std::ios::trunc);
  out << '\0' << written.substr(header.size());
  ASSERT_TRUE(out);
}

class ResultsSeed : public TStartedProgramTest {
 protected:
  ResultsSeed() : TStartedProgramTest("hqz_results_seed") {}
};

// The committed seed still reads, and holds what it was made for: floors, a
// zone and groups, rooms with radiators, the floor on the ground with both
// edge insulations and the ventilated flat roof, a bill line of several
// sizes and the global values.
TEST_F(ResultsSeed, TheCalculatedBuildingSeedReadsWithWhatItWasMadeFor) {
  const std::string seed = FileBytes(std::string(HQZ_SOURCE_DIR) + kSeed);
  ASSERT_GT(seed.size(), 1u);
  ASSERT_EQ(seed[0], '\0');
  const std::string file = dir_.File("seed.hxr");
  const std::string header = ResultsHeader(file);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << header << seed.substr(1);
  }
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, file));
  TDM_ResRoom& m = *DM_ResRoom();
  EXPECT_EQ(m.Floors().size(), 2u);
  EXPECT_EQ(m.Zones().size(), 1u);
  EXPECT_EQ(m.Groups().size(), 2u);
  int32_t radiators = 0;
  for (const TResRoom* room : m.Rooms()) radiators += room->Radiators().Count();
  EXPECT_EQ(radiators, 4);
  bool ground = false, flatRoof = false;
  for (TCatResBCMultylayerItem* item : DM_ResBC()->MultyLayers()) {
    ground |= item->GetTyp() == 5 && !item->GetHorizInsulationDisplaySymbol().empty() &&
              !item->GetVertInsulationDisplaySymbol().empty() && !item->GetAdjacentDisplaySymbol().empty();
    flatRoof |= item->GetTyp() == 12;
  }
  EXPECT_TRUE(ground);
  EXPECT_TRUE(flatRoof);
  const TDM_ResRad& bill = *DM_ResRad();
  ASSERT_EQ(bill.ResMatItems().ItemsCount(), 1);
  EXPECT_GE(bill.Line(0)->SubItemCount(), 2);
  TDM_ResGlobalHQZ& global = *DM_ResGlobalHQZ();
  global.Refresh(true);
  EXPECT_EQ(global.R_Res().FindField("PF_RoomsCount")->GetAsFloat(), 5);
  DM_Res()->ClearResults();
}

}  // namespace
}  // namespace hqz::test
