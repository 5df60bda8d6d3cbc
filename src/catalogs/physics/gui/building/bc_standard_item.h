#pragma once
// The item window of a standard component ("Charakterystyka typowej
// przegrody"): U typed in, the thickness and the flat roof's ceiling
// thickness, the construction type; no print buttons.
#include "catalogs/physics/gui/building/bc_item_form.h"

namespace hqz {

class TDM_CatBCStandard;

// The name the window keeps its tab under.
inline constexpr char kBCStandardItemFormName[] = "F_CatBCStandardItem";

class TF_CatBCStandardItem : public TF_CustomCatBCItem {
  Q_OBJECT
 public:
  TF_CatBCStandardItem(QWidget* parent, TCustomCat* cat, TDM_CatBCStandard& module);

  QGroupBox* GB_Thermal;
  TQKDBEdit* ED_U;
  TQKDBEdit* ED_D;
  TQKDBEdit* ED_DforLadd;
  TQKDBLookUpComboBox* CB_ConstrType;

  // The glass group follows its label, which the module shows for doors and windows.
  void Relayout() override;
};

}  // namespace hqz
