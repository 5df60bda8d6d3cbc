#pragma once
// The calculation-options page of the global data: the minimum temperature
// differences, the indicative radiator sizing, the thermal bridges with the
// standard-bridge table, the losses to neighbouring groups, the corrections
// of the newer norms and the WT2008 requirements button.
// Its controls are bound to the fields of the modules that exist when it
// is made.
#include "shell/gui/base_form.h"

namespace hqz {

class TF_DatCalcParam : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatCalcParam(QWidget* parent = nullptr);
};

}  // namespace hqz
