#pragma once
// The certificate windows of a room group: TF_DatRoomGroupResidECer (the
// group as a flat) and TF_DatRoomGroupNonResidECer (as a self-contained
// non-residential unit). Both have the pages "Ogólne informacje", "Zyski
// ciepła", "Ogrzewanie", "Wentylacja", "Chłodzenie", "Cwu", the second also
// "Oświetlenie", and last "Uwagi i propozycje zmian". The heat-gains page
// holds the editor of the function; the cooling page the cooling-system
// window while the global cooling switch is on.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "shell/gui/base_form.h"

class QToolButton;

namespace hqz {

class TDM_DatHeatGains;
class TF_DatCSystem;
class TQKNotebook;
class TQKTabSetExt;

// The key the certificate windows keep their tab under ("TabIndex", store 1).
inline constexpr char kECerBuildingItemKey[] = "ECerBuildingItem";

// The system pages whose windows come with the certificate systems: each
// makes its window on the page given (owned by it); none leaves the page
// empty.
struct TRoomGroupECerPageHooks {
  std::function<QWidget*(QWidget*page)> Heating, Ventilation, HotWater, Lighting, Remarks;
  // The object picture of the group's certificate, through the global
  // certificate module; none: the picture buttons stay disabled.
  std::function<bool()> HasPicture;
  std::function<void()> LoadPicture, ClearPicture;
};
TRoomGroupECerPageHooks& RoomGroupECerPageHooks();

class TF_DatRoomGroupECer : public TdxBar_Form {
  Q_OBJECT
 public:
  static constexpr int32_t kTabGeneral = 0, kTabHeatGains = 1, kTabHeating = 2, kTabVentilation = 3, kTabCooling = 4,
                           kTabHotWater = 5, kTabLighting = 6;

  ~TF_DatRoomGroupECer() override;

  bool IsNonResidential() const { return nonResid_; }
  TQKTabSetExt* TabSetExt;
  TQKNotebook* Notebook;
  // The inner notebook of the heat-gains page (page 1 holds the editor).
  TQKNotebook* HeatGainsNotebook;
  // The heat-gains editor (TF_DatHeatGainsResid or TF_DatHeatGainsNonResid).
  TdxBar_Form* HeatGainsForm = nullptr;
  // The cooling window; none while the global cooling switch is off.
  TF_DatCSystem* CoolingForm = nullptr;
  QToolButton *Sbtn_LoadObjPicture, *Sbtn_ClearObjPicture, *Btn_Calendar;
  // The tab of the remarks page (the last).
  int32_t RemarksTab() const;

  // The remarks tab after the global option, checked again on every show.
  void RefreshTabVisibility();
  // The heat-gains editor refreshed (its pages after the variants).
  void RefreshHeatGainsPage();
  void TabSetExtChange(int32_t tab);
  // The clear button is enabled while the group's certificate has a picture.
  void RefreshPictureButtons();

 protected:
  TF_DatRoomGroupECer(bool nonResidential, QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  void BuildGeneralPage(QWidget& page);
  void BuildHeatGainsPage(QWidget& page);

  bool nonResid_;
};

class TF_DatRoomGroupResidECer : public TF_DatRoomGroupECer {
  Q_OBJECT
 public:
  explicit TF_DatRoomGroupResidECer(QWidget* parent = nullptr);
};

class TF_DatRoomGroupNonResidECer : public TF_DatRoomGroupECer {
  Q_OBJECT
 public:
  explicit TF_DatRoomGroupNonResidECer(QWidget* parent = nullptr);
};

}  // namespace hqz
