// A small building over the whole road: the project written through the
// document and opened again with its zone, group and floor, the run's
// calculation counter, and the results file's header and directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "core/files/file_ops.h"
#include "core/stream/object_stream.h"
#include "core/text/value_text.h"
#include "project/document/document_names.h"
#include "project/document/part_directory.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/fields/field_integer.h"
#include "rooms/calc/calc_project.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz::test {
namespace {

class TBuildingRun : public TCalcProjectTest {
 protected:
  TBuildingRun() {
    WithCommonData = true;
    WithBuildingTree = true;
  }
  void AddCatalogueComponent(const std::string& symbol, int32_t typ) {
    auto item = std::make_unique<TCatBCStandardItem>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->ForU.SetText("1.3");
    item->ForD.SetText("0.5");
    components->CatStandard().InsertItem(std::move(item));
  }
  // Building → zone → group → floor → three rooms (one unheated), each room
  // with its walls; every input carries its text, which is what the file keeps.
  void Build() {
    for (auto [s, typ] : {std::pair{"SZ1", 15}, {"SW1", 14}}) AddCatalogueComponent(s, typ);
    AddPart(std::make_unique<TDatBuildingZone>(), "S1", 0);
    AddPart(std::make_unique<TDatRoomGroup>(), "G1", 1);
    AddPart(std::make_unique<TDatFloor>(), "K1", 2);
    TDatRoom& p1 = AddRoom("P1", 20, 20, 3, 1, 3);
    TDatRoom& p2 = AddRoom("P2", 24, 16, 3, 1, 3);
    TDatRoom& p3 = AddRoom("P3", kNoValueFloat, 10, 3, kUnheated, 3);
    p1.D_ForTiH = "20", p2.D_ForTiH = "24", p3.D_ForTiH = "";
    p1.SetD_ForF("20"), p2.SetD_ForF("16"), p3.SetD_ForF("10");
    for (TDatRoom* room : {&p1, &p2, &p3}) {
      room->D_ForHs = "3";
      room->SetD_HeatImpairment(0);
    }
    AddWall(p1, "SZ1", 5, 3, 0);
    TDatBCItem_InRoom& shared = AddWall(p1, "SW1", 4, 3, 9);
    shared.SetD_ForTeH("P3");
    AddComponent(p3, *shared.Component());
    AddWall(p2, "SZ1", 4, 3, 0);
    AddWall(p3, "SZ1", 2, 3, 4);
  }
  static constexpr int32_t kUnheated = 8;
  static TDatBCItem_InRoom& AddWall(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.D_ForL_F = FloatToTextTrim(l);
    c.D_H = h, c.D_ForH = FloatToTextTrim(h);
    c.D_No = 1, c.D_ForNo = "1";
    c.SetD_Orient(orient);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    ++CoreGlobals().DataVersion;
    return ref;
  }
};

TEST_F(TBuildingRun, TheBuildingTreeComesBackFromTheFileAndTheRunCountsItself) {
  Build();
  common->PF_CalcCounter->SetAsInteger(7);
  SaveAndOpen("dom.hxd");
  struct TPart {
    std::string Class, Symbol;
    int32_t Level, Components;
    bool operator==(const TPart&) const = default;
  };
  std::vector<TPart> parts;
  for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i) {
    auto* part = TCustomDatBuildPart::OfItem(rooms->CatAll().GetItemAt(i));
    ASSERT_NE(part, nullptr);
    auto* room = dynamic_cast<TDatRoom*>(part);
    parts.push_back(
        {part->GetClassNameStr(), part->GetSymbol(), part->GetTreeLevel(), room ? room->Components().Count() : -1});
  }
  EXPECT_EQ(parts, (std::vector<TPart>{{"TDatBuildingZone", "S1", 0, -1},
                                       {"TDatRoomGroup", "G1", 1, -1},
                                       {"TDatFloor", "K1", 2, -1},
                                       {"TDatRoom", "P1", 3, 2},
                                       {"TDatRoom", "P2", 3, 1},
                                       {"TDatRoom", "P3", 3, 2}}));
  ASSERT_EQ(common->PF_CalcCounter->GetAsInteger(), 7);
  calc->RunCalculation(nullptr);
  EXPECT_EQ(common->PF_CalcCounter->GetAsInteger(), 8);
}

// The results file of the opened project after the room pass, written by
// the document and read back by its own directory reader: the header and
// every results part in the order written, the materials' parts 12 and 14
// within part 80.
TEST_F(TBuildingRun, TheResultsFileHoldsEveryResultsPartInOrder) {
  Build();
  const std::string project = SaveAndOpen("dom.hxd");
  CoreGlobals().CalcPhase = 1;
  document->BeginCalculation();
  EXPECT_TRUE(rooms->CalculateAll());
  document->EndCalculation();
  CoreGlobals().CalcPhase = 0;
  ASSERT_TRUE(document->WriteResultsFile());
  const std::string results = ProjectNameWithExt(project, ".hxr");
  EXPECT_EQ(ReadFileBytes(results).substr(12, 12), "HQZ__RES4.70");
  auto stream = TObjectStream::CreateVersionedNoFlag(0, results, ProjectFileKinds().Results, fmOpenRead);
  TPartDirectory directory;
  directory.BeginRead(*stream);
  const std::vector<std::pair<int32_t, int32_t>> entries = directory.ReadEntries(*stream);
  const int32_t directoryEnd = static_cast<int32_t>(stream->GetPosition());
  ASSERT_EQ(entries.size(), static_cast<size_t>(TPartDirectory::kCapacity));
  const std::vector<int32_t> ids = {0, 10, 20, 30, 90, 91, 40, 41, 42, 80, 12, 14, 50, 60, 70, 100, 105, 115, 210};
  int32_t previous = directoryEnd;
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(entries[i].first, ids[i]) << i;
    EXPECT_GE(entries[i].second, previous) << i;
    EXPECT_LE(entries[i].second, static_cast<int32_t>(stream->GetSize())) << i;
    previous = entries[i].second;
  }
  for (size_t i = ids.size(); i < entries.size(); ++i) EXPECT_EQ(entries[i], std::make_pair(0, 0)) << i;
}

}  // namespace
}  // namespace hqz::test
