/*
 * Builds the calculation-options page once, in the constructor, as two columns of controls bound
 * to fields of the global, common and BC modules. A module that is absent just leaves its controls
 * out. The controls are added in the order of the calls, and FitContent comes last because it
 * needs both columns complete.
 */
#include "project/gui/global/calc_param_page.h"

#include <QPushButton>
#include <initializer_list>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "project/stages/project_modules.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

// The result can be null, so a caller has to test it, as the constructor does before it makes the
// table control.
TDBTabData* ProjectDefaultBridgeTable() {
  const IProjectComponentsStages* components = ProjectModules().Components;
  return components ? components->DefaultBridgeTable() : nullptr;
}

TF_DatCalcParam::TF_DatCalcParam(QWidget* parent) : TGlobalDataPage(parent, "F_DatCalcParam") {
  TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  TDM_DatCommon* common = DM_DatCommon();
  TDM_CatBC* bc = DM_CatBC();

  TPageColumn left(*this, 4);
  if (global) {
    left.Add(global->PF_dTMinPN_B_03406);
    left.Add(global->PF_dTMinEN_12831);
  }
  if (common) {
    left.Group("GB_Radiators", std::string());
    left.Check(common->PF_RadSelect);
    // The list type is spelled out so that fields of different classes can stand in one list as
    // pointers to their common base; the order of the list is the order on the page.
    for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
             (common->PF_RadTs), common->PF_RaddT, common->PF_RadDisplaySymbol, common->PF_RadBeta2,
             common->PF_RadBeta4, common->PF_RadLmax, common->PF_RadConn})
      left.Add(field);
    left.Check(common->PF_RadHasTV);
    left.Add(common->PF_RadState);
    left.Add(common->PF_RadTVIncF);
    left.Add(common->PF_RadTVIncFProc);
  }
  if (global) {
    left.Group("GB_NeighbourGroups", "Obliczanie straty do pomieszczeń w sąsiednich grupach"_cp);
    left.Add(global->PF_CalcQtoOtherGroup);
    left.Add(global->PF_TjuhMin);
    left.Add(global->PF_DefQregType);
    left.EndGroup();
    // Added after EndGroup, so this check box stands outside the group of neighbouring rooms.
    left.Check(global->PF_CalcQtoOtherBuildingAsUnheated);
  }
  // The group is opened and ended outside the module tests, which keeps the two calls paired
  // whichever modules exist; without both it is merely empty.
  left.Group("GB_NormCorrections", "Korekta błędów w nowych normach"_cp);
  if (bc) {
    left.Check(bc->PF_CorrectTg);
    left.Check(bc->PF_CorrectRg);
    left.Add(bc->PF_CorrectedRGmax);
  }
  if (global) left.Check(global->PF_ClacVinfnatEcer);
  left.EndGroup();
  if (global) left.Check(global->PF_CheckWT2008InUnhitedRooms);
  wt2008_ = NewControl<QPushButton>(Content(), "Btn_WT2008");
  wt2008_->setText(ToQString(std::string("Wymagania WT2008"_cp)));
  left.Wide(*wt2008_, 25);
  // Has to follow Wide, which places the button first; this call then has the last word on its
  // size.
  wt2008_->resize(160, 25);
  // The module is looked up at the click and not captured, so the handler does not depend on the
  // pointer the constructor saw.
  connect(wt2008_, &QPushButton::clicked, this, [] {
    if (TDM_CatBC* module = DM_CatBC()) module->ShowBCWTRequirements();
  });

  // Starts 8 to the right of the left column, which begins at 4 and is taken as kWidth wide.
  TPageColumn right(*this, 4 + TPageColumn::kWidth + 8, 250, 0, 0);
  if (global) {
    right.Group("GB_ThermalBridges", std::string());
    right.Check(global->PF_CalcThermalBridges);
    right.Check(global->PF_CalcAutoThermalBridges);
    // Without a table defBridges_ stays null, and users of Tab_DefThernalBridge() must expect
    // that.
    if (TDBTabData* table = ProjectDefaultBridgeTable()) {
      defBridges_ = NewControl<TTab>(Content(), "Tab_DefThernalBridge");
      defBridges_->SetTabData(table);
      right.Wide(*defBridges_, 120);
    }
    right.Text(global->PFL_TBCutInsulation, 1);
    for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
             global->PF_DefTBRoofCutInsulation, global->PF_DefTBFloorCutInsulation, global->PF_DefTBWallCutInsulation,
             global->PF_DefTBFloorECutInsulation, global->PF_DefTBGFloorGWallCutInsulation,
             global->PF_DefTBPiwFloorGWallCutInsulation, global->PF_DefTBFloorGWallCutInsulation,
             global->PF_DefTBWallGWallCutInsulation, global->PF_DefTBEWallCCutInsulation,
             global->PF_DefTBEWallGCCutInsulation})
      right.Check(field);
    right.Check(global->PF_SimpleCalcThermalBridges);
    right.EndGroup();
  }
  FitContent();
}

}  // namespace hqz
