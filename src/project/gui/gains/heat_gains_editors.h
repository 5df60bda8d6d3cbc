#pragma once
// The two editors of one heat-gains object: TF_DatHeatGainsResid for the
// residential function (a simple, a separated and a PN-B-02025 page) and
// TF_DatHeatGainsNonResid for the non-residential one. Each shows the page
// of the chosen calculation variant and, inside the separated page, the
// persons and devices pages of their variants.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/gui/base_form.h"

class QGroupBox;
class QWidget;

namespace hqz {

class TDM_DatHeatGains;
class TFieldWatch;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKNotebook;
class TTab;

// The page names of the editors' notebooks.
inline constexpr char kPageSimple[] = "Simple", kPageSeparated[] = "Separated", kPageNorm2025[] = "Norm2025";
inline constexpr char kPageDensity[] = "Density", kPageDetailed[] = "Detailed", kPageUserCount[] = "UserCount",
                      kPageClear[] = "Clear", kPageUFunction[] = "UFunction";

// The name of a notebook's current page; empty without one.
std::string CurrentPageName(const TQKNotebook& notebook);
// Shows the page of that name (none: nothing changes).
void ShowPageNamed(TQKNotebook& notebook, const char* name);

// The variant of the residential editor that a room group's certificate
// window makes; any other variant is the one of the building and zones.
inline constexpr int32_t kHeatGainsResidRoomGroup = 2, kHeatGainsResidDefaults = 10;

// The PN-B-02025 input windows the page "Norm2025" hosts: the room group's
// (variant kHeatGainsResidRoomGroup) and the building's and zones' (any
// other), made on the page given; none leaves the page empty.
struct THeatGainsNorm2025Hooks {
  std::function<QWidget*(QWidget* page, int32_t variant)> MakeWindow;
};
THeatGainsNorm2025Hooks& HeatGainsNorm2025Hooks();

class TF_DatHeatGainsResid : public TdxBar_Form {
  Q_OBJECT
 public:
  TF_DatHeatGainsResid(TDM_DatHeatGains& module, int32_t variant, QWidget* parent = nullptr);
  ~TF_DatHeatGainsResid() override;

  int32_t Variant() const { return variant_; }
  TQKDBLookUpComboBox *CB_ResidHGainsCalcMode, *CB_QintSymbolCRC32;
  TQKDBEdit* ED_Qint;
  TQKNotebook* Notebook;
  TQKNotebook* PEopleHGNotebook;
  QGroupBox *GB_InstHG2, *GB_People, *GP_Dev, *GB_LightHG, *GB_InstHG;
  TTab *Tab_People, *Tab_Dev;
  // The page "Norm2025" and the window it hosts (none while no PN-B-02025
  // input window of that owner exists).
  QWidget* P_Norm2025;

  // The module's visibility, then the variant's page and the persons page.
  void RefreshPages();
  void CB_ResidHGainsCalcModeChange();
  void QKDBLookUpComboBox6Change();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateModePage();

  TDM_DatHeatGains& module_;
  int32_t variant_;
  bool repaint_ = true;
  bool refreshing_ = false;
  std::vector<std::unique_ptr<TFieldWatch>> watches_;
};

class TF_DatHeatGainsNonResid : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatHeatGainsNonResid(TDM_DatHeatGains& module, QWidget* parent = nullptr);
  ~TF_DatHeatGainsNonResid() override;

  TQKDBLookUpComboBox* CB_HGainsCalcMode;
  TQKNotebook* Notebook;
  TQKNotebook* PEopleHGNotebook;
  TQKNotebook* DevNotebook;
  QGroupBox *GB_People, *GP_Dev, *GB_LightHG, *GB_InstHG;
  TTab *Tab_People, *Tab_Dev;

  // The module's visibility, then the variant's, devices and persons pages.
  void RefreshPages();
  void CB_HGainsCalcModeChange();
  void QKDBLookUpComboBox4Change();
  void QKDBLookUpComboBox6Change();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateModePage();
  void UpdateDevPage();

  TDM_DatHeatGains& module_;
  bool repaint_ = true;
  bool refreshing_ = false;
  std::vector<std::unique_ptr<TFieldWatch>> watches_;
};

}  // namespace hqz
