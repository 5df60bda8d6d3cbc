#pragma once
// The item forms of the two material catalogues: one homogeneous material
// (TF_CatMatLamItem) and one heterogeneous layer (TF_CatMatRItem). Both
// share the header bound to the module's record, the tab set over three
// pages (basic data, optical data, documentation), the stored tab and the
// layout; each fills its basic-data page with its own values.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalog/gui/forms/cat_item_form.h"
#include "core/text/cp1250_literal.h"

namespace hqz {

class TCustomQKField;
class TDM_CatCustom;
class TDM_CatMatLam;
class TDM_CatMatR;
class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBDescriptionMemo;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKDBMemo;
class TQKDBPictureWnd;
class TQKNotebook;
class TQKSpeedButton;
class TQKTabSetExt;

// The forms' names, under which each keeps its tab ("TabIndex", store 1)
// and its tab layout.
inline constexpr char kMatLamItemFormName[] = "F_CatMatLamItem";
inline constexpr char kMatRItemFormName[] = "F_CatMatRItem";
// The pages of both forms.
inline constexpr int32_t kMatBasicPage = 0, kMatOpticalPage = 1, kMatDocPage = 2;

class TF_CustomCatMatForm : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CustomCatMatForm(QWidget* parent, TCustomCat* cat, TDM_CatCustom& module, const std::string& name);
  // The tab and the tab layout stored under the form's name.
  ~TF_CustomCatMatForm() override;

  TQKDBCaptionLabel* L_DataSource;
  TQKDBLookUpComboBox* CB_DataSource;
  TQKDBCaptionLabel* L_Symbol;
  TQKDBEdit* ED_Symbol;
  TQKDBCaptionLabel* L_Producer;
  TQKDBEdit* ED_Producer;
  TQKSpeedButton* SB_ProducerInfo;
  TQKDBCaptionLabel* L_Description;
  TQKDBEdit* ED_Description;
  TQKDBCaptionLabel* L_Typ;
  TQKDBLookUpComboBox* CB_Typ;
  TQKDBCaptionLabel* L_CatSymbol;
  TQKDBEdit* ED_CatSymbol;
  TQKDBCheckBox* CB_psNeedOrder;
  TQKDBCheckBox* CB_psRemoved;
  TQKDBCheckBox* CB_psVisible;
  TQKDBCheckBox* CB_psPredefinied;
  TQKTabSetExt* PWTabSet;
  TQKNotebook* Notebook;
  // On the basic-data page: the material's picture and its additional description.
  TQKDBPictureWnd* PW_Picture;
  TQKDBMemo* MB_AddDescription;

  TDM_CatCustom& Module() const { return module_; }
  // The optical tab hidden (the tab set too when fewer than two tabs
  // remain), the stored tab and its page shown, view mode, the documents
  // following the item.
  void FormCreate();
  // Shows the tab's page; the documentation page makes and fills the
  // documents window.
  void PWTabSetChange(int32_t tab);
  // The producer button is enabled exactly when the producer is not blank.
  void ED_ProducerChange();
  void SB_ProducerInfoClick();
  // Removed red, need-order fuchsia while checked; button face otherwise.
  void ShowStateColours();
  void ArrangeItemForm() override;

 protected:
  // The field of the module's record of that name.
  TCustomQKField* Field(const char* name) const;
  // A row of the basic-data page: its caption and the fields of the two humidity conditions.
  struct TConditionRow {
    const char* Label;
    TCpText Caption;
    const char* Average;
    const char* Wet;
  };
  // The basic-data page: the condition columns' captions, the rows of
  // value pairs, then density, specific heat and thickness, the picture
  // beside them; the edits in that order (average before wet).
  std::vector<TQKDBEdit*> BuildBasicPage(std::span<const TConditionRow> rows);
  // The documents of the item linked to the symbol's record, while the
  // documentation page shows (or the window has no place yet).
  void ShowDocuments();

 private:
  TDM_CatCustom& module_;
  bool created_ = false;
  // Where the basic data end and where the picture may begin.
  int valuesBottom_ = 0, pictureLeft_ = 0;
};

class TF_CatMatLamItem : public TF_CustomCatMatForm {
  Q_OBJECT
 public:
  TF_CatMatLamItem(QWidget* parent, TCustomCat* cat, TDM_CatMatLam& module);

  TQKDBEdit* ED_LamSW;
  TQKDBEdit* ED_LamW;
  TQKDBEdit* ED_DeltaSW;
  TQKDBEdit* ED_DeltaW;
  TQKDBEdit* ED_MiSW;
  TQKDBEdit* ED_MiW;
  TQKDBEdit* ED_Ro;
  TQKDBEdit* ED_CW;
  TQKDBEdit* ED_D;
};

class TF_CatMatRItem : public TF_CustomCatMatForm {
  Q_OBJECT
 public:
  TF_CatMatRItem(QWidget* parent, TCustomCat* cat, TDM_CatMatR& module);

  TQKDBEdit* ED_RSW;
  TQKDBEdit* ED_RW;
  TQKDBEdit* ED_RpSW;
  TQKDBEdit* ED_RpW;
  TQKDBEdit* ED_Ro;
  TQKDBEdit* ED_CW;
  TQKDBEdit* ED_D;
};

}  // namespace hqz
