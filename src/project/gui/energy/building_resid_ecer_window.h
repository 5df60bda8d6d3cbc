#pragma once
// The certificate data of a residential building ("Dane do wyznaczania
// świadectw energetycznych dla budynku mieszkalnego"): nine tabs over a
// notebook; the first page holds the building's description, certificate,
// designer, picture and areas, the others the heat gains and the windows
// of the certificate's systems. The cooling tab shows only while the
// building has cooling. The shading rows and the cooling window are made
// when their page is first shown.
#include <cstdint>

#include "shell/gui/base_form.h"

class QToolButton;

namespace hqz {

class TCustomQKField;
class TF_DatCSystem;
class TF_DatHeatGains;
class TQKNotebook;
class TQKTabSetExt;

// The key of the stored tab ("TabIndex", store 1).
inline constexpr char kECerBuildingTabKey[] = "ECerBuildingItem";

class TF_DatBuildingResidECer : public TdxBar_Form {
  Q_OBJECT
 public:
  static constexpr int32_t kTabGeneral = 0, kTabHeatGains = 1, kTabCalcParam = 2, kTabHeating = 3, kTabVentilation = 4,
                           kTabCooling = 5, kTabHotWater = 6, kTabElectric = 7, kTabRemarks = 8, kTabCount = 9;

  explicit TF_DatBuildingResidECer(QWidget* parent = nullptr);
  ~TF_DatBuildingResidECer() override;

  TQKTabSetExt* TabSetExt;
  TQKNotebook* Notebook;
  // The notebook of the heat-gains page: the shading, then the gains window.
  TQKNotebook* NB_HeatGains;
  QToolButton* Btn_Calendar;
  QToolButton* SBtn_PowersDate;
  QToolButton* BitBtn4;
  QToolButton* Sbtn_LoadObjPicture;
  QToolButton* Sbtn_ClearObjPicture;
  QToolButton* Sbtn_LoadDesignerStamp;
  QToolButton* Sbtn_ClearDesignerStamp;
  QToolButton* SBtn_OpenDesignerData;
  QToolButton* SBtn_SaveDesignerData;
  QToolButton* Btn_CalcFhBC;

  TF_DatCSystem* CoolingWindow() const { return cooling_; }
  TF_DatHeatGains* HeatGainsWindow() const { return heatGains_; }

  // With cooling the tab shown and the cooling window made once into its
  // page when the page is first shown; without, the tab hidden and the
  // window freed.
  void RefreshCoolingTab();
  // The windows of pages not yet shown made too (controls looked for by
  // their field).
  void EnsureContent();
  // The heat-gains window follows the shown function and its pages.
  void RefreshHeatGainsPages();
  // The clear buttons follow their pictures; the open-designer-data button
  // whether the persons catalogue holds the standard designer data.
  void UpdatePictureButtons();

  void TabSetExtChange(int32_t tab);
  void NotebookPageChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  static bool HasCooling();
  QWidget* MakeGeneralPage();
  void MakeShadingRows();
  void MakeCoolingWindow();
  // The window of the page shown, made on its first show.
  void MakeShownPage();
  QWidget* MakeHeatGainsPage();
  void PickDate(const char* field);
  void PictureAction(const char* field, bool load);

  TF_DatCSystem* cooling_ = nullptr;  // owned by its page
  TF_DatHeatGains* heatGains_ = nullptr;  // owned by its page
  bool shown_ = false;
  bool shadingMade_ = false;
};

// The certificate field of the global certificate records by name; null
// without the records or such a field.
TCustomQKField* GlobalECerField(const char* name);

}  // namespace hqz
