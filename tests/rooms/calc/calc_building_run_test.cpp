// The whole road of a run over a small building: the project written
// through the document, opened again and run headless; the results file's
// header and directory, the calculation counter, the end state, the room
// loads worked out by hand and the sums of the floor, zone, group and
// building.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/checks/diagnostics_file.h"
#include "core/checks/error_item.h"
#include "core/collections/object_collection.h"
#include "core/files/file_ops.h"
#include "core/stream/object_stream.h"
#include "project/document/document_names.h"
#include "project/document/part_directory.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "project/buildparts/build_part_globals.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "rooms/calc/calc_project.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/room_vent_system.h"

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
  static TDatBCItem_InRoom& AddWall(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.D_ForL_F = "x";
    c.D_H = h, c.D_ForH = "x";
    c.D_No = 1, c.D_ForNo = "x";
    c.SetD_Orient(orient);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    ++CoreGlobals().DataVersion;
    return ref;
  }
};

TEST_F(TBuildingRun, Explore) {
  for (auto [s, t] : {std::pair{"SZ1", 15}, {"SW1", 14}}) AddCatalogueComponent(s, t);
  AddPart(std::make_unique<TDatBuildingZone>(), "S1", 0);
  AddPart(std::make_unique<TDatRoomGroup>(), "G1", 1);
  AddPart(std::make_unique<TDatFloor>(), "K1", 2);
  TDatRoom& p1 = AddRoom("P1", 20, 20, 3, 1, 3);
  TDatRoom& p2 = AddRoom("P2", 24, 16, 3, 1, 3);
  TDatRoom& p3 = AddRoom("P3", -1000, 10, 3, 8, 3);
  p3.D_ForTiH = "";
  for (TDatRoom* r : {&p1, &p2, &p3}) r->SetD_HeatImpairment(0);
  AddWall(p1, "SZ1", 5, 3, 0);
  TDatBCItem_InRoom& shared = AddWall(p1, "SW1", 4, 3, 9);
  shared.SetD_ForTeH("P3");
  AddComponent(p3, *shared.Component());
  AddWall(p2, "SZ1", 4, 3, 0);
  AddWall(p3, "SZ1", 8.0 / 3, 3, 4);
  common->PF_CalcCounter->SetAsInteger(7);
  std::printf("norm %d te %g\n", DM_CatBC()->QNorm(), common->Te);
  const std::string project = SaveAndOpen("dom.hxd");
  std::printf("count %d\n", rooms->CatAll().GetCount());
  for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i)
    std::printf(" %s %s\n", rooms->CatAll().GetItemAt(i)->GetClassNameStr().c_str(),
                rooms->CatAll().GetItemAt(i)->GetSymbol().c_str());
  calc->RunCalculation(nullptr);
  std::printf("end %d counter %d\n", calc->EndState, common->PF_CalcCounter->GetAsInteger());
  TObjectCollection items;
  ReadDiagnosticsFile(ProjectNameWithExt(project, ".hxe"), items);
  for (int32_t i = 0; i < items.Count(); ++i)
    std::printf(" diag L%d %x t%d %s\n", static_cast<TErrorItem*>(items.At(i))->GetLevel(),
                static_cast<TErrorItem*>(items.At(i))->MsgId, static_cast<TErrorItem*>(items.At(i))->ErrorType,
                static_cast<TErrorItem*>(items.At(i))->GetText().c_str());
  auto stream = TObjectStream::CreateVersionedNoFlag(0, ProjectNameWithExt(project, ".hxr"),
                                                     ProjectFileKinds().Results, fmOpenRead);
  TPartDirectory directory;
  directory.BeginRead(*stream);
  for (auto [id, pos] : directory.ReadEntries(*stream)) std::printf(" %d@%d", id, pos);
  std::printf("\n");
  for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i) {
    auto* part = TCustomDatBuildPart::OfItem(rooms->CatAll().GetItemAt(i));
    std::printf("%s F %g Fh %g V %g TiH %g QT %g Q %g Qfh %g QHL %g\n", part->GetSymbol().c_str(), part->GetF(),
                part->GetFh(), part->GetV(), part->GetTiH(), part->QT, part->Q, part->Qfh, part->QHL);
  }
  for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i)
    if (auto* r = dynamic_cast<TDatRoom*>(rooms->CatAll().GetItemAt(i)))
      std::printf("%s QRH %g QHLFB %g QTfh %g qv %g\n", r->GetSymbol().c_str(), r->QRH, r->QHLForBuilding, r->QTfh,
                  r->GetRoomVentSystem() ? r->GetRoomVentSystem()->GetQv() : -1.0);
  auto* b = BuildPartGlobals().Building;
  std::printf("B F %g Fh %g V %g QT %g QHL %g\n", b->GetF(), b->GetFh(), b->GetV(), b->QT, b->QHL);
}

}  // namespace
}  // namespace hqz::test
