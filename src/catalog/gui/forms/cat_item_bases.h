#pragma once
// The ready-made item form bases: symbol, description and producer with a
// tab set at the bottom (TF_CustomCatItem), symbol and description with the
// item's state boxes (TF_CustomSDCatItem), the same with the producer
// (TF_CustomSDPCatItem) and with the tabs of basic data and documentation
// (TF_CustomSDPTabCatItem). The concrete forms of the catalogues derive from
// them and bind their controls with LinkFields.
#include <array>
#include <cstdint>
#include <string>

#include "catalog/gui/forms/cat_item_form.h"

namespace hqz {

class TCustomQKField;
class TQKCheckBox;
class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBDescriptionMemo;
class TQKDBEdit;
class TQKNotebook;
class TQKSpeedButton;
class TQKTabSetExt;

// The stored tab of a form: "TabIndex" under the form's name (store 1).
int32_t ReadFormTabIndex(const QWidget& form);
void WriteFormTabIndex(const QWidget& form, int32_t tabIndex);
// Places the rows every item form opens with: symbol label and edit,
// producer label, edit and button, description label and memo, in that order.
void PlaceItemHeader(const std::array<QWidget*, 7>& controls);
// The producer window on the symbol in Edit (the producer button's click).
void ShowProducerOf(const TQKDBEdit& edit);

class TF_CustomCatItem : public TCatItemForm {
  Q_OBJECT
 public:
  // Name: the form's name, under which its tab and tab layout are kept.
  TF_CustomCatItem(QWidget* parent, TCustomCat* cat, const std::string& name);
  ~TF_CustomCatItem() override;

  TQKDBCaptionLabel* L_Symbol;
  TQKDBEdit* ED_Symbol;
  TQKDBCaptionLabel* L_Description;
  TQKDBDescriptionMemo* MB_Description;
  TQKDBCaptionLabel* L_Producer;
  TQKDBEdit* ED_Producer;
  TQKSpeedButton* SB_ProducerInfo;
  TQKTabSetExt* QKTabSet;

  // Binds the symbol, description and producer controls (null leaves them unbound).
  void LinkFields(TCustomQKField* symbol, TCustomQKField* description, TCustomQKField* producer);

  // The notebook page of the documentation.
  int32_t DocPage = 2;
  // The pages that follow the tab set (not owned; set by descendants before FormCreate).
  TQKNotebook* Notebook() const { return notebook_; }
  void SetNotebook(TQKNotebook* notebook);

  // The stored tab, the tab layout and the page; runs once the descendant has its tabs.
  void FormCreate();
  // The documents of the item linked to the symbol field, when the documentation page shows.
  void RefreshDocItems();
  void ArrangeItemForm() override;

 protected:
  void ShowDocPage();
  void TabChanged(int32_t tab);

 private:
  TQKNotebook* notebook_ = nullptr;
  bool created_ = false;
};

class TF_CustomSDCatItem : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CustomSDCatItem(QWidget* parent, TCustomCat* cat, const std::string& name);

  TQKDBCaptionLabel* L_Symbol;
  TQKDBEdit* ED_Symbol;
  TQKDBCaptionLabel* L_Description;
  TQKDBDescriptionMemo* MB_Description;
  TQKDBCheckBox* CB_psVisible;
  TQKDBCheckBox* CB_psPredefinied;
  TQKDBCheckBox* CB_psNeedOrder;
  TQKDBCheckBox* CB_psRemoved;

  // The object linked to the record of ED_Symbol's field; null when none.
  TCatItem* CurrentItem() const;
  // Paints the need-order box fuchsia and the removed box red while checked.
  void ShowStateColours();
};

class TF_CustomSDPCatItem : public TF_CustomSDCatItem {
  Q_OBJECT
 public:
  TF_CustomSDPCatItem(QWidget* parent, TCustomCat* cat, const std::string& name);

  TQKDBCaptionLabel* L_Producer;
  TQKDBEdit* ED_Producer;
  TQKSpeedButton* SB_ProducerInfo;
};

class TF_CustomSDPTabCatItem : public TF_CustomSDPCatItem {
  Q_OBJECT
 public:
  TF_CustomSDPTabCatItem(QWidget* parent, TCustomCat* cat, const std::string& name);
  ~TF_CustomSDPTabCatItem() override;

  TQKTabSetExt* QKTabSet;
  // The documentation tab (named TI_PDFDOCUMENTATION).
  int32_t DocTab() const;

  void FormCreate();
  void ArrangeItemForm() override;

 protected:
  void TabChanged(int32_t tab);
};

}  // namespace hqz
