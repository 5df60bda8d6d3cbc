#pragma once
// The manager window: the available items of one catalogue on the left, the
// chosen ones on the right. The user copies rows across, deletes them or
// picks one; OK and Select write the chosen rows into the dialog's working
// list, Cancel leaves it as it was. Nothing is copied between catalogues.
#include <QAction>
#include <QPointer>
#include <string>

#include "catalog/dialogs/cat_windows.h"
#include "shell/gui/base_form.h"

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace hqz {

class TCatItem;
class TCatListBox;
class TCustomCat;
class TProdComboBox;
class TQKEdit;
class TQKMemo;
class TTypesComboBox;

class TF_CatManager : public TdxBar_Form {
  Q_OBJECT
 public:
  // The request's working list is the one the window edits (not owned).
  TF_CatManager(QWidget* owner, const TCatManagerWindowRequest& request);
  ~TF_CatManager() override;

  QLabel* L_Source() const { return lSource_; }
  QLabel* L_AvEl() const { return lAvEl_; }
  TCatListBox* LB_Source() const { return source_; }
  QLabel* L_Dest() const { return lDest_; }
  QLabel* L_SelEl() const { return lSelEl_; }
  TCatListBox* LB_Dest() const { return dest_; }
  TQKMemo* Mem_Opis() const { return memo_; }
  TQKEdit* ED_Producer() const { return producer_; }
  QToolButton* SB_ProdInfo() const { return prodInfoButton_; }
  TProdComboBox* CB_Producers() const { return producers_; }
  TTypesComboBox* CB_Typ() const { return types_; }
  QPushButton* Btn_Copy() const { return copyButton_; }
  QPushButton* Btn_Del() const { return delButton_; }
  QPushButton* Btn_Info() const { return infoButton_; }
  QPushButton* Btn_Select() const { return selectButton_; }
  QPushButton* Btn_Open() const { return openButton_; }
  QPushButton* Btn_OK() const { return okButton_; }
  QPushButton* Btn_Cancel() const { return cancelButton_; }
  QPushButton* Btn_Help() const { return helpButton_; }
  QAction* act_Copy() const { return copy_; }
  QAction* act_Delete() const { return delete_; }
  QAction* act_Info() const { return info_; }
  QAction* act_ProdInfo() const { return prodInfo_; }
  QAction* act_SelectAll() const { return selectAll_; }
  QAction* act_Select() const { return select_; }
  QMenu* SourcePopupMenu() const { return sourceMenu_; }
  QMenu* DestPopupMenu() const { return destMenu_; }

  TCustomCat* Cat() const { return cat_; }
  // The item of the current row of the list used last, or none.
  TCatItem* CurrentItem() const { return current_; }
  // The symbol Select chose; empty otherwise.
  const std::string& ChosenSymbol() const { return chosen_; }

  // The catalogue's item by display symbol (fast); none without catalogue.
  TCatItem* FindItem(const std::string& symbol) const;
  void UpdateActions();
  // What activating the window does: the chosen list rebuilt from the
  // working list, the type filter and catalogue given to the available list.
  void ActivateLists();
  void Copy();
  void Delete();
  void SelectAllChosen();
  void Select();
  void Ok();
  void Open();
  void SourceClick();
  void DestClick();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls(const TCatManagerWindowRequest& request);
  // The working list refilled from the chosen rows in order.
  void StoreChosenRows();
  void SourceFilled();
  void DestEntered();
  void SourceEntered();

  TCatManagerWindowRequest request_;
  TCustomCat* cat_ = nullptr;
  TCatItem* current_ = nullptr;
  std::string chosen_;
  TCatListBox* lastList_ = nullptr;

  QLabel* lSource_;
  QLabel* lAvEl_;
  TCatListBox* source_;
  QLabel* lDest_;
  QLabel* lSelEl_;
  TCatListBox* dest_;
  TQKMemo* memo_;
  TQKEdit* producer_;
  QToolButton* prodInfoButton_;
  TProdComboBox* producers_;
  TTypesComboBox* types_;
  QPushButton* copyButton_;
  QPushButton* delButton_;
  QPushButton* infoButton_;
  QPushButton* selectButton_;
  QPushButton* openButton_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;
  QAction* copy_;
  QAction* delete_;
  QAction* info_;
  QAction* prodInfo_;
  QAction* selectAll_;
  QAction* select_;
  QMenu* sourceMenu_;
  QMenu* destMenu_;
};

// Runs the manager window modally for the request; its modal result and
// the chosen symbol.
TCatWindowResult RunCatManagerForm(QWidget* owner, const TCatManagerWindowRequest& request);

}  // namespace hqz
