#pragma once
// The ventilation page of the global data: the ventilation module's system
// type, heat recovery, flow parameters, recirculation, the hygienic
// requirements and the option that shows the data of all systems.
// Its controls are bound to the fields of the modules that exist when it
// is made.
#include "shell/gui/base_form.h"

namespace hqz {

class TF_DatVent : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatVent(QWidget* parent = nullptr);
};

}  // namespace hqz
