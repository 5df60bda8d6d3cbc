#pragma once
// The WT2008 windows: TF_CatBCWTRequirements shows the requirement tables
// of the component module on three tabs ("Wymagania WT2008");
// TF_ResBCWTErrors lists the failures of one component, the rooms of the
// chosen failure and the chosen room ("Przypadki niespełnienia wymagań
// WT2008 przez przegrodę"). The installer makes both the windows the
// component and component-results modules open.
#include <QWidget>

#include "shell/gui/base_form.h"

class QPushButton;
class QSplitter;

namespace hqz {

class TDM_CatBC;
class TDM_ResBC;
class TQKDBEdit;
class TQKDBLabel;
class TQKNotebook;
class TQKTabSetExt;
class TResBCWTErrorTables;
class TTab;

class TF_CatBCWTRequirements : public TdxBar_Form {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 63060;
  explicit TF_CatBCWTRequirements(TDM_CatBC& module, QWidget* parent = nullptr);

  TQKTabSetExt* QKTabSet = nullptr;
  TQKNotebook* Notebook = nullptr;
  TTab* Tabs[3] = {};
  QPushButton *BT_Close = nullptr, *BT_Help = nullptr;
};

class TF_ResBCWTErrors : public TdxBar_Form {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 63062;
  static constexpr int kMinDetailsHeight = 120;
  // The settings store and the value of the details panel's height.
  static constexpr int kStore = 1;
  TF_ResBCWTErrors(TResBCWTErrorTables& tables, QWidget* parent = nullptr);
  ~TF_ResBCWTErrors() override;

  // The stored height kept between the minimum and the window's height less the upper panel.
  int ClampedDetailsHeight(int stored) const;

  QWidget *P_Name = nullptr, *P_Details = nullptr;
  QSplitter* cxTBSplitter = nullptr;
  TQKDBEdit *ED_Symbol = nullptr, *ED_Description = nullptr, *ED_RoomSymbol = nullptr, *ED_RoomTi = nullptr,
            *ED_RoomDescription = nullptr;
  TQKDBLabel* L_BCWTLabel = nullptr;
  TTab *Tab1 = nullptr, *Tab2 = nullptr;
  QPushButton *BT_Close = nullptr, *BT_Help = nullptr, *BT_WT = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StoreDetailsHeight();
  TResBCWTErrorTables& tables_;
  bool detailsRestored_ = false;
};

// Makes the two windows the modules open: the requirements from the
// component module's items and the failure window, and the failures from
// the component results' WT2008 cell. Uninstall takes them back.
void InstallBCWTWindows(TDM_CatBC* components, TDM_ResBC* results);
void UninstallBCWTWindows(TDM_CatBC* components, TDM_ResBC* results);

}  // namespace hqz
