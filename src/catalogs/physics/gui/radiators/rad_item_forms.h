#pragma once
// The radiator catalogue's item forms: the information window of one
// radiator type and that of one radiator series. Their controls are bound
// to the fields of the radiator module; the two windows keep their last
// page in step (the documentation page of one opens the other on its own).
#include <cstdint>
#include <string>

#include "catalog/gui/forms/cat_item_form.h"

class QGroupBox;

namespace hqz {

class TDM_CatRad;
class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBDescriptionMemo;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKDBPictureWnd;
class TQKLabel;
class TQKNotebook;
class TQKSpeedButton;
class TQKTabSetExt;
class TTab;

// The names the two windows keep their page under ("TabIndex", store 1).
inline constexpr char kRadItemFormName[] = "FCatRad";
inline constexpr char kRadSeriesFormName[] = "FCatRadSeries";
// The documentation page of each.
inline constexpr int32_t kRadItemDocPage = 2, kRadSeriesDocPage = 1;

// What both windows share: the header controls, the tab set over the page
// book, the stored page and the documents page.
class TF_CustomCatRadForm : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CustomCatRadForm(QWidget* parent, TCustomCat* cat, TDM_CatRad& module, const std::string& name, int32_t docPage);
  ~TF_CustomCatRadForm() override;

  TQKTabSetExt* QKTabSet;
  TQKNotebook* Notebook;

  TDM_CatRad& Module() const { return module_; }
  int32_t DocPage() const { return docPage_; }
  // The stored page, the tab layout; the page shown.
  void FormCreate();
  // Shows a page: the documents on the documentation page, the page stored
  // and mirrored into the other window's stored page.
  void QKTabSetChange(int32_t page);
  // Fuchsia while checked, button face otherwise; red for the removed box.
  static void ColourNeedOrder(TQKDBCheckBox& box);
  static void ColourRemoved(TQKDBCheckBox& box);

 protected:
  // The other window's stored page follows this one's.
  virtual void MirrorPage(int32_t page) = 0;
  // The item whose documents the documentation page shows.
  virtual TCatItem* DocumentedItem() const;
  // The documents window (made once) on the documentation page, given the item's documents.
  void ShowDocuments();
  QWidget* AddPage(const std::string& name);
  // A caption label, an edit and a units label bound to Field, in Box's grid at Row.
  TQKDBEdit* AddBoundEdit(QWidget& box, const char* field, int row, int column = 0);
  TQKDBCheckBox* AddBoundCheck(QWidget& box, const char* field, const std::string& caption);

 private:
  TDM_CatRad& module_;
  int32_t docPage_;
};

class TF_CatRadItem : public TF_CustomCatRadForm {
  Q_OBJECT
 public:
  TF_CatRadItem(QWidget* parent, TCustomCat* cat, TDM_CatRad& module);

  TQKDBEdit* ED_Symbol;
  TQKDBEdit* ED_Producer;
  TQKSpeedButton* SB_ProducerInfo;
  TQKDBDescriptionMemo* MB_Description;
  TQKDBLookUpComboBox* CB_Typ;
  TQKDBPictureWnd* PW_Picture;
  TQKDBCheckBox* CB_NeedOrder;
  TQKDBCheckBox* CB_Removed;
  TQKDBCheckBox* CB_PrefL;
  TQKDBCheckBox* CB_Visible;
  QGroupBox* GB_Hydraulic;
  TQKDBEdit* ED_DztSymbol;
  TTab* Tab_KvDnItems;
  TQKDBCheckBox* CB_KvPerItem;
  TQKDBCheckBox* CB_MirrorValve;
  TQKSpeedButton* Sbtn_ValveInfo;
  QGroupBox* GB_Thermal;
  QGroupBox* GB_Construction;
  QGroupBox* GB_Connections;
  TTab* Tab_ConnItems;
  TQKDBEdit* ED_PictureSymbol;
  TQKDBEdit* ED_Tz;
  TQKDBEdit* ED_Tp;
  TQKDBEdit* ED_Ti;
  TQKDBEdit* ED_CatSymbolTemplate;
  QWidget* P_Sizes;
  TTab* Tab_NItems;

  // The producer button follows the producer text (enabled unless blank).
  void ED_ProducerChange();
  void SB_ProducerInfoClick();
  // The temperatures' and the template's text go to their fields at once.
  void TemperatureChange(TQKDBEdit& edit);
  void TemplateChange();

 protected:
  void MirrorPage(int32_t page) override;
  void resizeEvent(QResizeEvent* event) override;
};

class TF_CatRadSeriesItem : public TF_CustomCatRadForm {
  Q_OBJECT
 public:
  TF_CatRadSeriesItem(QWidget* parent, TCustomCat* cat, TDM_CatRad& module);

  TQKDBEdit* ED_Symbol;
  TQKDBDescriptionMemo* MB_Description;
  TQKDBCheckBox* CB_Removed;
  TQKDBCheckBox* CB_NeedOrder;
  TQKDBCheckBox* CB_Visible;
  TQKLabel* L_SeriesItems;
  TTab* Tab_Series;
  QWidget* P_Series;
  TQKDBEdit* ED_Symbol0;
  TQKDBEdit* ED_Producer0;
  TQKSpeedButton* SB_ProducerInfo;
  TQKDBDescriptionMemo* MB_Description0;
  TQKDBLookUpComboBox* CB_Typ0;
  TQKDBCheckBox* CB_Visible0;
  TQKDBCheckBox* CB_NeedOrder0;
  TQKDBCheckBox* CB_Removed0;
  TQKDBPictureWnd* PW_Picture;
  TQKDBEdit* ED_PictureSymbol;

  void ED_Producer0Change();
  void SB_ProducerInfoClick();

 protected:
  void MirrorPage(int32_t page) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace hqz
