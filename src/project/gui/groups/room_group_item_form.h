#pragma once
// The window of one room group ("Dane o grupie pomieszczeń"): the symbol
// and description, the tabs "Podstawowe dane", "Zużycie energii E",
// "Wentylacja" and "Świadectwo"; on the ventilation page the two balance
// tabs; the panel of the energy window of the chosen norm and the dock of
// the group's certificate window, residential or non-residential after the
// group's function. Both tab choices are kept under "TabIndex" and
// "TabIndexV".
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "catalog/gui/forms/cat_item_form.h"

class QLabel;
class QToolButton;

namespace hqz {

class TDBTabData;
class TDM_DatRoomGroup;
class TFieldWatch;
class TQKDBPanel;
class TF_DatRoomGroupECer;
class TQKDBEdit;
class TQKNotebook;
class TQKTabSetExt;
class TTab;

// What the window shows of later windows and modules: the energy window of
// a room group for the norm in force (PN-B-02025 or EN ISO 13790), made on
// the panel given, and the certificate balance table of the group's
// certificate module; none leaves the panel, resp. the page, empty.
struct TRoomGroupItemHooks {
  std::function<QWidget*(QWidget* panel, int32_t eoNorm)> MakeEoWindow;
  std::function<TDBTabData*()> ECerBalance;
};
TRoomGroupItemHooks& RoomGroupItemHooks();

class TF_DatRoomGroupItem : public TCatItemForm {
  Q_OBJECT
 public:
  static constexpr int32_t kTabBasic = 0, kTabEnergy = 1, kTabVentilation = 2, kTabECer = 3;
  static constexpr int32_t kTabVHeatLoad = 0, kTabVECer = 1;

  TF_DatRoomGroupItem(QWidget* parent, TCustomCat* cat, TDM_DatRoomGroup& module);
  ~TF_DatRoomGroupItem() override;

  TQKDBEdit *ED_Symbol, *ED_Description;
  TQKTabSetExt* QKTabSet;
  TQKNotebook* Notebook;
  TQKTabSetExt* QKTabSetV;
  TQKNotebook* NotebookV;
  TTab *Tab_VBalance, *Tab_VBalanceECer;
  QWidget *P_Eo, *P_EcerDockPlace;
  QToolButton *Sbtn_ErrList, *SB_Help;
  // Holds SB_Help; shown while the window sits in an MDI child.
  QWidget* P_Help;
  // The error level of the current item; a click pulls the error list down.
  TQKDBPanel* P_Error;
  QLabel* L_VBalance;
  // The certificate window in the dock; none until the page is shown.
  TF_DatRoomGroupECer* ECerForm() const { return ecer_; }

  void QKTabSetChange(int32_t tab, bool& allow);
  void QKTabSetMouseDown(int32_t tab);
  void QKTabSetVChange(int32_t tab, bool& allow);
  void QKTabSetVMouseDown(int32_t tab);
  // The certificate window of the group's function in the dock (page 3 only).
  void UpdateECerPage();
  void ShowECerTab();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void BuildBasicPage(QWidget* page);
  void BuildVentilationPage(QWidget* page);
  void MakeVentilationFields();
  void ApplyStoredTabs();

  TDM_DatRoomGroup& module_;
  TF_DatRoomGroupECer* ecer_ = nullptr;
  // Holds the ventilation page's field rows once the page was shown.
  QWidget* ventFields_ = nullptr;
  bool ventFieldsMade_ = false;
  // The certificate's function and making choice change the dock's window.
  std::vector<std::unique_ptr<TFieldWatch>> watches_;
};

// Registers the window by the room group's class with the item-form factory.
void StartRoomGroupForms();
void StopRoomGroupForms();

}  // namespace hqz
