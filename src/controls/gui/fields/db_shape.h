#pragma once
// The field-bound shape: a shape that follows its field's visibility.
#include "controls/gui/checks/qk_shape.h"
#include "controls/gui/fields/field_control_base.h"

namespace hqz {

class TQKDBShape : public TQKShape, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBShape(QWidget* parent = nullptr);
  // Visible by the field's rule; hidden without a field.
  void ShowFieldValue() override;
};

}  // namespace hqz
