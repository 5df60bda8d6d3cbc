#pragma once
// The calculation-options page of the global data: the minimum temperature
// differences, the indicative radiator sizing under its check box, the
// thermal bridges with the table of standard bridges, the losses to
// neighbouring groups, the corrections of the newer norms, the WT2008 check
// of unheated rooms and the button of the WT2008 requirements.
#include "project/gui/global/global_page.h"

class QPushButton;

namespace hqz {

class TDBTabData;
class TTab;

// The project components' table of standard thermal bridges: the one the
// page shows and the data check reports on; none without such a module.
TDBTabData* ProjectDefaultBridgeTable();

class TF_DatCalcParam : public TGlobalDataPage {
  Q_OBJECT
 public:
  explicit TF_DatCalcParam(QWidget* parent = nullptr);

  // The table of the standard thermal bridges (none without the component module).
  TTab* Tab_DefThernalBridge() const { return defBridges_; }
  QPushButton* Btn_WT2008() const { return wt2008_; }

 private:
  TTab* defBridges_ = nullptr;
  QPushButton* wt2008_;
};

}  // namespace hqz
