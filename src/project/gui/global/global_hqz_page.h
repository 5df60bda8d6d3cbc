#pragma once
// The building page of the global data: the U-value and heat-load norms, the
// climate zone with its temperatures, the ground, and the project's names
// with the two map buttons of its place.
// Its controls are bound to the fields of the modules that exist when it
// is made.
#include "shell/gui/base_form.h"

namespace hqz {

class TF_DatGlobalHQZ : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_DatGlobalHQZ(QWidget* parent = nullptr);
};

}  // namespace hqz
