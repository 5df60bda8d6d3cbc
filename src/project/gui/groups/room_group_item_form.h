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

#include "catalog/gui/forms/cat_item_form.h"

class QToolButton;

namespace hqz {

class TDM_DatRoomGroup;
class TF_DatRoomGroupECer;
class TQKDBEdit;
class TQKNotebook;
class TQKTabSetExt;
class TTab;

// The energy window of a room group for the norm in force (PN-B-02025 or
// EN ISO 13790), made on the panel given; none leaves the panel empty.
struct TRoomGroupEoHooks {
  std::function<QWidget*(QWidget* panel, int32_t eoNorm)> MakeEoWindow;
};
TRoomGroupEoHooks& RoomGroupEoHooks();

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
  void BuildBasicPage(QWidget* page);
  void BuildVentilationPage(QWidget* page);
  void ApplyStoredTabs();

  TDM_DatRoomGroup& module_;
  TF_DatRoomGroupECer* ecer_ = nullptr;
};

// Registers the window by the room group's class with the item-form factory.
void StartRoomGroupForms();
void StopRoomGroupForms();

}  // namespace hqz
