#pragma once
// The item form of one linear thermal bridge: symbol and description of the
// bridge module's record, its type, its Ψ and its picture, with the
// documentation page.
#include "catalog/gui/forms/cat_item_bases.h"

namespace hqz {

class TDM_CatThermalBridge;
class TQKDBCaptionLabel;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKDBPictureWnd;
class TQKDBUnitsLabel;
class TQKNotebook;

inline constexpr char kThermalBridgeItemFormName[] = "F_CatThermalBridgeItem";

class TF_CatThermalBridgeItem : public TF_CustomCatItem {
  Q_OBJECT
 public:
  TF_CatThermalBridgeItem(QWidget* parent, TCustomCat* cat, TDM_CatThermalBridge& module);

  TQKNotebook* PageBook;
  TQKDBCaptionLabel* L_Typ;
  TQKDBLookUpComboBox* CB_Typ;
  TQKDBCaptionLabel* L_PsiE;
  TQKDBEdit* ED_PsiE;
  TQKDBUnitsLabel* U_PsiE;
  TQKDBPictureWnd* PW_Picture;
};

}  // namespace hqz
