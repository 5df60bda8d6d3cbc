#pragma once
// The windows of the cooling installation of a certificate object, both
// titled "System chłodzenia": TF_DatCSystem with the tabs of the systems
// and of the auxiliary devices, and TF_DatCSystemItem, the inputs of one
// system, which the first embeds in its item panel.
#include <cstdint>

#include "shell/gui/base_form.h"

class QLabel;
class QStackedWidget;
class QWidget;

namespace hqz {

class TDM_DatEcerCSystem;
class TQKDBCheckBox;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKNotebook;
class TQKTabSetExt;
class TTab;

// The key of the stored tab ("TabIndex", store 1).
inline constexpr char kCSystemTabKey[] = "ECerCInstSystem";

class TF_DatCSystemItem : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatCSystemItem(TDM_DatEcerCSystem& module, QWidget* parent = nullptr);

  TQKDBEdit* ED_CSymbol;
  TQKDBEdit* ED_CWorkParameters;
  TQKDBEdit* ED_CShare;
  TQKDBLookUpComboBox* CB_WCSymbolCRC32;
  TQKDBEdit* ED_WC;
  TQKDBLookUpComboBox* CB_ESEERSymbolCRC32;
  TQKDBEdit* ED_ESEER;
  TQKDBLookUpComboBox* CB_EtaCeSymbolCRC32;
  TQKDBEdit* ED_EtaCe;
  TQKDBLookUpComboBox* CB_EtaCdSymbolCRC32;
  TQKDBEdit* ED_EtaCd;
  TQKDBLookUpComboBox* CB_EtaCsSymbolCRC32;
  TQKDBEdit* ED_EtaCs;

 private:
  TDM_DatEcerCSystem& module_;
};

class TF_DatCSystem : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatCSystem(TDM_DatEcerCSystem& module, QWidget* parent = nullptr);
  ~TF_DatCSystem() override;

  static constexpr int32_t kTabSystems = 0, kTabTools = 1;

  TQKDBLookUpComboBox* CB_CInstExist;
  TQKDBLookUpComboBox* CB_CMultySystem;
  TQKDBCheckBox* CB_CDontInherMultiSystemData;
  TQKDBEdit* ED_CInstDescription;
  TQKDBEdit* ED_CInstYearBuild;
  TQKTabSetExt* QKTabSet;
  TQKNotebook* Notebook;
  TTab* Tab_CSystemItems;
  QWidget* P_Item;
  TF_DatCSystemItem* ItemForm;
  TQKDBCheckBox* CB_DontInherSToolsTableData;
  TQKDBCheckBox* CB_TelFromL;
  TTab* Tab_DataSToolItems;

  // The groups, table and item panel after the installation's state.
  void RefreshState();
  // Ticking the season option while it is read-only explains why (text 1086).
  void TelFromLClicked();

 private:
  void TabChanged(int32_t tab);

  TDM_DatEcerCSystem& module_;
};

}  // namespace hqz
