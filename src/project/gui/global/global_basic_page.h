#pragma once
// The basic-data page of the global data: use, construction, building types
// and tightness, the geometry, the areas and volumes, heating (regulation,
// setback, fRH, schedule, type) and cooling.
// Its controls are bound to the fields of the modules that exist when it
// is made.
#include "shell/gui/base_form.h"

namespace hqz {

class TF_DatGlobalHQZBasicData : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatGlobalHQZBasicData(QWidget* parent = nullptr);
};

}  // namespace hqz
