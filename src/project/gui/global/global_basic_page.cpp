/*
 * Builds the basic-data page in the constructor: the left column from the global, BC and
 * ventilation modules, the right one from the global module alone. Missing BC or ventilation
 * modules only leave gaps, while a missing global module ends the page after the left column.
 * NewAreasTable makes the small table that heads the right column.
 */
#include "project/gui/global/global_basic_page.h"

#include <initializer_list>

#include "catalog/gui/forms/field_rows.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/text/cp1250_literal.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/fields/field_typed.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TF_DatGlobalHQZBasicData::TF_DatGlobalHQZBasicData(QWidget* parent)
    : TGlobalDataPage(parent, "F_DatGlobalHQZBasicData") {
  TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  TDM_CatBC* bc = DM_CatBC();
  TDM_DatVent* vent = DM_DatVent();

  TPageColumn left(*this, 4);
  if (global) {
    for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
             (global->PF_DefUseType), global->PF_DefConstrType, global->PF_DefCM, global->PF_C_CM,
             global->PF_DefBuildingWTType, global->PF_DefBuildingType, global->PF_DefTight, global->PF_DefN50,
             global->PF_ScreeningClass})
      left.Add(field);
  }
  // This field is fetched from the module by its name, so the string must agree with the name the
  // field has there.
  if (vent) left.Add(vent->Field("PF_FrontShieldType"));
  // Opened before the module tests and ended after them, so the group is closed properly even when
  // it stays empty.
  left.Group("GB_Geometry", "Geometria"_cp);
  if (bc) {
    left.Add(bc->PF_A);
    left.Add(bc->PF_P);
  }
  if (global) {
    for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
             (global->PF_GroundLevel), global->PF_DefFloorLevel, global->PF_DefHK, global->PF_DefHS,
             global->PF_DefStorey, global->PF_BuildRot, global->PF_GroundWaterLevel})
      left.Add(field);
  }
  left.EndGroup();
  // Everything below uses the global module without a test, and NewAreasTable takes it by
  // reference. The early way out needs its own FitContent, or the left column would be left
  // unfitted.
  if (!global) {
    FitContent();
    return;
  }

  // The areas and volumes, heated and cooled, in a table of three columns.
  auto* areas = NewAreasTable(*global);
  TPageColumn right(*this, 4 + TPageColumn::kWidth + 8);
  // The height is the one NewAreasTable has set with its resize, so the table must be finished
  // before it is placed here.
  right.Wide(*areas, areas->height());
  right.Group("GB_Heating", "Ogrzewanie"_cp);
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
           (global->PF_DefQregType), global->PF_DefHeatImpairment, global->PF_DefHeatImpairmentdT,
           global->PF_DefHeatingTime, global->PF_Frh})
    right.Add(field);
  right.Text(global->PF_LFhrErr, 4);
  right.Add(global->PF_ScheduleH);
  right.Add(global->PF_DefHeatingType);
  right.Group("GB_Cooling", std::string());
  right.Check(global->PF_HasCooling);
  right.Add(global->PF_ScheduleC);
  right.Add(global->PF_DefCoolingType);
  right.EndGroup();
  FitContent();
}

// Returns a widget without a parent, which the caller has to place on the page. The fields in each
// row follow the order of the captions: area, usable area, volume.
QWidget* TF_DatGlobalHQZBasicData::NewAreasTable(TDM_DatGlobalHQZ& global) {
  auto* table = new QWidget;
  table->setObjectName(QStringLiteral("P_Areas"));
  TFieldRows rows(*table, 0, 80, 60, 30);
  rows.AddColumnCaptions({"L_Area", "L_UseArea", "L_Volume"},
                         {"Powierzchnia"_cp, "Powierzchnia użytkowa"_cp, "Kubatura"_cp});
  rows.Add({global.PF_Fheated, global.PF_BuildingFh_use, global.PF_Vheated}, "Ogrzewanie"_cp, "L_Heated");
  rows.Add({global.PF_FcooledEcer, global.PF_BuildingFc_useEcer, global.PF_VcooledEcer}, "Chłodzenie"_cp, "L_Cooled");
  // Columns count from 0, so EditLeft(3) is where a fourth would begin and thus the width of
  // three; Top() after two rows is the height used.
  table->resize(rows.EditLeft(3), rows.Top());
  return table;
}

}  // namespace hqz
