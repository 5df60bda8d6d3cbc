#pragma once
// What the two component item windows share: symbol, description and
// producer over the tabs of basic data and documentation, the state boxes in
// their colours, the type, the dimensions and glass of the common record,
// the default bridges, and the button of the WT2008 requirements. The window
// is laid out again for the component whenever its type or FSet changes.
#include <string>

#include "catalog/gui/forms/cat_item_bases.h"

class QGridLayout;
class QGroupBox;
class QPushButton;

namespace hqz {

class TCatBCItem;
class TCustomQKField;
class TDM_CatBC;
class TDM_CatBCKind;
class TQKDBLookUpComboBox;
class TTab;

class TF_CustomCatBCItem : public TF_CustomSDPTabCatItem {
  Q_OBJECT
 public:
  // Name: the window's name, under which its tab is kept.
  TF_CustomCatBCItem(QWidget* parent, TCustomCat* cat, TDM_CatBCKind& module, const std::string& name);
  ~TF_CustomCatBCItem() override;

  TDM_CatBCKind& Module() const { return module_; }
  TDM_CatBC& BC() const;
  // The component the window shows; null when none.
  TCatBCItem* CurrentBCItem() const;

  // The page of the basic data (hidden on the documentation tab).
  QWidget* P_Data;
  TQKDBLookUpComboBox* CB_Typ;
  QGroupBox* GB_Dimensions;
  QGroupBox* GB_Glass;
  TTab* Tab_DefBridges;
  QPushButton* Btn_WT2008;

  // The producer button follows the producer text (enabled unless blank).
  void ED_ProducerChange();
  void Btn_WT2008Click();
  // The module's field visibility for the current component, then the
  // window's own groups.
  virtual void Relayout();
  void ArrangeItemForm() override;

 protected:
  // A caption, an edit and a units label bound to Field in Box's grid at Row.
  TQKDBEdit* AddBoundEdit(QWidget& box, TCustomQKField* field, int row, int column = 0);
  TQKDBCheckBox* AddBoundCheck(QWidget& box, TCustomQKField* field);
  static QGroupBox* Group(QWidget* parent, const char* name, const std::string& caption);
  static QGridLayout* GridOf(QWidget& box);
  // Ends the construction: the stored tab, the state colours, the producer button.
  void FinishCreate();

 private:
  TDM_CatBCKind& module_;
  // The descendant's groups exist (set once the construction ends).
  bool created_ = false;
};

}  // namespace hqz
