#pragma once
// The certificate page of the global data window ("Dane do wyznaczania
// świadectw energetycznych"): the certificate variant, the certificate's
// station with its two map buttons and the building function, over a
// notebook whose page holds the window of a residential or of a
// non-residential building, after the function.
#include <string>

#include "shell/gui/base_form.h"

class QToolButton;

namespace hqz {

class TF_DatBuildingResidECer;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKNotebook;

class TF_DatGlobalECer : public TdxBar_Form {
  Q_OBJECT
 public:
  static constexpr int kPageResid = 0, kPageNonResid = 1;
  // The value of PF_BuildingFunction of a residential building.
  static constexpr int kFunctionResidential = 1;

  explicit TF_DatGlobalECer(QWidget* parent = nullptr);
  ~TF_DatGlobalECer() override;

  TQKDBLookUpComboBox* CB_BuildingMakeECer;
  TQKDBEdit* CB_MeteoStation;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  TQKDBLookUpComboBox* CB_BuildingFunction;
  TQKNotebook* Notebook;

  // The page after PF_BuildingFunction, its window made once (the other
  // one freed); nothing while the form loads or the function is empty.
  void ShowBuildingFunctionPage();
  // The page window refreshes its cooling tab (tab 5 of the global data
  // window was chosen).
  void RefreshCoolingPage();
  // The page window makes the windows of its pages not yet shown.
  void EnsureContent();
  // The station caption the map buttons look for.
  std::string MeteoStationName() const;

  TF_DatBuildingResidECer* ResidWindow() const { return resid_; }
  QWidget* NonResidWindow() const { return nonResid_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();
  void ShowFunctionPage(bool refreshViews);

  TF_DatBuildingResidECer* resid_ = nullptr;  // owned by page 0
  QWidget* nonResid_ = nullptr;               // owned by page 1
  bool loading_ = true;
  bool activated_ = false;
};

}  // namespace hqz
