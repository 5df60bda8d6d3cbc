#include "project/gui/gains/heat_gains_window.h"

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "project/gui/gains/heat_gains_editors.h"

namespace hqz {

TF_DatHeatGains::TF_DatHeatGains(TDM_DatHeatGains& module, QWidget* parent) : TdxBar_Form(parent), module_(module) {
  setObjectName("F_DatHeatGains");
  TabSetExt = new TQKTabSetExt(this);
  Notebook = new TQKNotebook(this);
}

TF_DatHeatGains::~TF_DatHeatGains() = default;

void TF_DatHeatGains::UpdateShownFunction() {}
void TF_DatHeatGains::UpdatePages() {}
void TF_DatHeatGains::TabSetExtChange(int32_t /*tab*/) {}
void TF_DatHeatGains::NotebookPageChanged() {}
void TF_DatHeatGains::ShowResid() {}
void TF_DatHeatGains::ShowNonResid() {}

}  // namespace hqz
