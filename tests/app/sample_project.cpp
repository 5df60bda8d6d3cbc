#include "app/sample_project.h"

#include <memory>

#include "catalog/cats/custom_cat.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"

namespace hqz {

bool SaveSampleProject(const std::string& file) {
  TDM_DatCommon& c = *DM_DatCommon();
  c.PF_ProjectName1->SetAsString("Dom");
  c.PF_Place1->SetAsString("Kraków");
  c.PF_Designer->SetAsString("Jan Projektant");
  c.PF_RadBeta1Pipe->SetAsFloat(0.5);
  TDM_DatGlobalHQZ& g = *DM_DatGlobalHQZ();
  g.PF_DefBuildingType->SetAsInteger(1);
  g.PF_DefConstrType->SetAsInteger(1);
  g.PF_DefTight->SetAsInteger(1);
  g.PF_DefHK->SetAsFloat(3);
  g.PF_DefHS->SetAsFloat(2.7);
  g.PF_ScreeningClass->SetAsInteger(1);
  g.PF_BuildRot->SetAsInteger(0);
  g.PF_GroundLevel->SetAsFloat(0);
  g.PF_DefFloorLevel->SetAsFloat(0);
  g.PF_GroundWaterLevel->SetAsFloat(-5);
  for (TPropertyFloatField* f : {g.PF_Fheated, g.PF_F}) f->SetAsFloat(20);
  for (TPropertyFloatField* f : {g.PF_Vheated, g.PF_V}) f->SetAsFloat(54);
  auto room = std::make_unique<TDatRoom>();
  room->SetSymbol("1.01");
  room->SetD_HeatingType(1);
  room->D_ForTiH = "20", room->D_TiH = 20;
  room->D_ForHs = "2.7", room->D_Hs = 2.7;
  // The file keeps the texts; the values come back from them.
  room->SetD_ForF("20");
  room->D_F = 20;
  DM_DatRoom()->CatAll().InsertItem(std::move(room));
  DM_DatRoom()->SyncTree();
  DM_Dat()->UpdateTitle(file);
  DM_Dat()->SaveToFile();
  return DM_Dat()->Saved;
}

}  // namespace hqz
