#include "project/gui/global/calc_param_page.h"

namespace hqz {

TF_DatCalcParam::TF_DatCalcParam(QWidget* parent) : TdxBar_Form(parent) {
  setObjectName(QStringLiteral("F_DatCalcParam"));
}

}  // namespace hqz
