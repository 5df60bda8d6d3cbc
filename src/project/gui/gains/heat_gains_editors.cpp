#include "project/gui/gains/heat_gains_editors.h"

#include <QGroupBox>

#include "controls/gui/pages/notebook.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "records/gui/tables/tab_window.h"

namespace hqz {

THeatGainsNorm2025Hooks& HeatGainsNorm2025Hooks() {
  static THeatGainsNorm2025Hooks hooks;
  return hooks;
}

const char* CurrentPageName(const TQKNotebook& notebook) {
  static thread_local std::string name;
  const QWidget* page = notebook.currentWidget();
  name = page ? page->objectName().toStdString() : std::string();
  return name.c_str();
}

TF_DatHeatGainsResid::TF_DatHeatGainsResid(TDM_DatHeatGains& module, int32_t variant, QWidget* parent)
    : TdxBar_Form(parent), module_(module), variant_(variant) {
  Notebook = new TQKNotebook(this);
  PEopleHGNotebook = new TQKNotebook(this);
  GB_InstHG2 = GB_People = GP_Dev = GB_LightHG = GB_InstHG = nullptr;
  Tab_People = Tab_Dev = nullptr;
  P_Norm2025 = nullptr;
}

void TF_DatHeatGainsResid::RefreshPages() {}
void TF_DatHeatGainsResid::CB_ResidHGainsCalcModeChange() {}
void TF_DatHeatGainsResid::QKDBLookUpComboBox6Change() {}
void TF_DatHeatGainsResid::resizeEvent(QResizeEvent* event) { TdxBar_Form::resizeEvent(event); }
void TF_DatHeatGainsResid::paintEvent(QPaintEvent* event) { TdxBar_Form::paintEvent(event); }
void TF_DatHeatGainsResid::UpdateModePage() {}
void TF_DatHeatGainsResid::UpdatePeoplePage() {}

TF_DatHeatGainsNonResid::TF_DatHeatGainsNonResid(TDM_DatHeatGains& module, QWidget* parent)
    : TdxBar_Form(parent), module_(module) {
  Notebook = new TQKNotebook(this);
  PEopleHGNotebook = new TQKNotebook(this);
  DevNotebook = new TQKNotebook(this);
  GB_People = GP_Dev = GB_LightHG = GB_InstHG = nullptr;
  Tab_People = Tab_Dev = nullptr;
}

void TF_DatHeatGainsNonResid::RefreshPages() {}
void TF_DatHeatGainsNonResid::CB_HGainsCalcModeChange() {}
void TF_DatHeatGainsNonResid::QKDBLookUpComboBox4Change() {}
void TF_DatHeatGainsNonResid::QKDBLookUpComboBox6Change() {}
void TF_DatHeatGainsNonResid::resizeEvent(QResizeEvent* event) { TdxBar_Form::resizeEvent(event); }
void TF_DatHeatGainsNonResid::paintEvent(QPaintEvent* event) { TdxBar_Form::paintEvent(event); }
void TF_DatHeatGainsNonResid::UpdateModePage() {}
void TF_DatHeatGainsNonResid::UpdateDevPage() {}
void TF_DatHeatGainsNonResid::UpdatePeoplePage() {}

}  // namespace hqz
