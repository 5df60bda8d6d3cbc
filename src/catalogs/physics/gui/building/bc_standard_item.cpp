/*
 * Builds the editing window of a standard component, whose U and thicknesses are plain bound
 * inputs instead of results of layers. The constructor adds one thermal group to the controls of
 * the base, places everything in a two-column grid and ends with FinishCreate. Relayout lets the
 * base work first and then adjusts the glass group.
 */
#include "catalogs/physics/gui/building/bc_standard_item.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"

namespace hqz {

namespace {
// The standard components' catalogue's help; the shared base gives the multilayer one's.
constexpr int kStandardHelpContext = 60206;
}  // namespace

TF_CatBCStandardItem::TF_CatBCStandardItem(QWidget* parent, TCustomCat* cat, TDM_CatBCStandard& module)
    : TF_CustomCatBCItem(parent, cat, module, kBCStandardItemFormName) {
  setWindowTitle(ToQString("Charakterystyka typowej przegrody"_cp));
  setProperty("HelpContext", kStandardHelpContext);
  TDM_CatBC& bc = module.BC();
  CB_Typ->SetQKField(module.PF_Typ);
  GB_Thermal = Group(P_Data, "GB_Thermal", {});
  ED_U = AddBoundEdit(*GB_Thermal, module.PF_U, 0);
  ED_D = AddBoundEdit(*GB_Thermal, module.PF_D, 1);
  ED_DforLadd = AddBoundEdit(*GB_Thermal, module.PF_DforLadd, 2);
  CB_ConstrType = NewControl<TQKDBLookUpComboBox>(GB_Thermal, "CB_ConstrType");
  CB_ConstrType->SetQKField(bc.PF_ConstrType);
  CB_ConstrType->SetFieldDataOnSelChange = true;
  // Row 3 follows the three edits in rows 0 to 2; starting at column 1, the box leaves the caption
  // column empty.
  GridOf(*GB_Thermal)->addWidget(CB_ConstrType, 3, 1, 1, 2);
  auto* grid = new QGridLayout(P_Data);
  grid->addWidget(CB_Typ, 0, 0);
  grid->addWidget(Btn_WT2008, 0, 1, 1, 1, Qt::AlignRight);
  grid->addWidget(GB_Thermal, 1, 0);
  grid->addWidget(GB_Dimensions, 1, 1);
  grid->addWidget(GB_Glass, 2, 0, 1, 2);
  grid->addWidget(Tab_DefBridges, 3, 0, 1, 2);
  // Only the bridge table's row stretches, so it takes the spare height.
  grid->setRowStretch(3, 1);
  resize(560, 480);
  // Stays last, as the construction counts as finished from here and Relayout needs GB_Glass
  // placed.
  FinishCreate();
}

void TF_CatBCStandardItem::Relayout() {
  TF_CustomCatBCItem::Relayout();
  // Read after the base call, which sets the module's field visibility for the current component;
  // read earlier, it would still describe the previous one.
  GB_Glass->setVisible(BC().PFL_Glass->GetVisible());
}

}  // namespace hqz
