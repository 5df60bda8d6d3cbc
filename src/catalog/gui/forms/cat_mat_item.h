#pragma once
// The generic item form of catalogues whose items have no form of their
// own: symbol, producer and description above, the type below.
#include "catalog/gui/forms/cat_item_form.h"

namespace hqz {

class TCustomQKDBRecord;
class TQKDBCaptionLabel;
class TQKDBDescriptionMemo;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKPanel;
class TQKSpeedButton;

class TF_CatMatItem : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CatMatItem(QWidget* parent, TCustomCat* cat);

  TQKPanel* Panel2;
  TQKDBCaptionLabel* L_Symbol;
  TQKDBEdit* ED_Symbol;
  TQKDBCaptionLabel* L_Producer;
  TQKDBEdit* ED_Producer;
  TQKSpeedButton* SB_ProducerInfo;
  TQKDBCaptionLabel* L_Description;
  TQKDBDescriptionMemo* MB_Description;
  TQKDBCaptionLabel* L_Typ;
  TQKDBLookUpComboBox* CB_Typ;

  // Binds the controls to the record's fields "PF_Symbol", "PF_Description",
  // "PF_Producer" and "PF_Typ" (a field the record lacks leaves its controls unbound).
  void LinkFields(TCustomQKDBRecord& record);
  void ArrangeItemForm() override;
};

}  // namespace hqz
