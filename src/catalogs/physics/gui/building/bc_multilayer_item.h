#pragma once
// The item window of a multilayer component ("Charakterystyka przegrody
// wielowarstwowej"): the humidity condition, the layer tables of the
// current cross (the roof-deck list only for flat roofs) with moving layers
// up and down, the flat-roof air space, the ground group, the glass, the
// results (D, U, Ri, Re, R), the diagram button and the picture tab set over
// "Maluj tylko bieżący przekrój". While it lives it is the component
// module's item-changed callback; closing clears it.
#include <cstdint>

#include "catalogs/physics/gui/building/bc_item_form.h"

class QAction;
class QToolButton;

namespace hqz {

class TDM_CatBCMultyLayer;
class TQKTabSetExt;

// The name the window keeps its tab under.
inline constexpr char kBCMultyLayerItemFormName[] = "F_CatBCExtMultyLayerItem";

class TF_CatBCExtMultyLayerItem : public TF_CustomCatBCItem {
  Q_OBJECT
 public:
  TF_CatBCExtMultyLayerItem(QWidget* parent, TCustomCat* cat, TDM_CatBCMultyLayer& module);
  ~TF_CatBCExtMultyLayerItem() override;

  TDM_CatBCMultyLayer& MultiLayer() const;

  TQKDBLookUpComboBox* CB_HumCond;
  TQKDBLookUpComboBox* CB_ConstrType;
  TTab* Tab_MatLayers;
  TTab* Tab_MatLayersStdTop;
  QAction* Act_LayerUp;
  QAction* Act_LayerDown;
  QToolButton* Btn_LayerUp;
  QToolButton* Btn_LayerDown;
  QGroupBox* GB_FlatRoof;
  QGroupBox* GB_Ground;
  QGroupBox* GB_Result;
  TQKDBEdit* ED_D;
  TQKDBEdit* ED_U;
  TQKDBEdit* ED_Ri;
  TQKDBEdit* ED_Re;
  TQKDBEdit* ED_R;
  QPushButton* Btn_Chart;
  // The picture panel (hidden) with its tab set over the painting setting.
  QWidget* P_Picture;
  TQKTabSetExt* TS_Picture;

  // The layers of the table that has the focus (else list 1) one row up (-1) or down (+1).
  void MoveLayers(int32_t delta);
  // Both move actions as the active layer table allows.
  void UpdateMoveActions();
  // The component refreshed; with U and Ri its diagram, modally; else 2196.
  void Btn_ChartClick();
  // Tab 1 paints only the current cross.
  void TS_PictureChange(int32_t tab);
  void Relayout() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The layer table moved last (list 1 until the other is entered).
  TTab* ActiveLayerTable() const;
  // Clears the module's item-changed callback when it is this window's.
  void ReleaseCallback();
  TTab* activeTable_ = nullptr;
};

}  // namespace hqz
