/*
 * Shows or hides the shape through FollowField(false), which leaves its enabled state alone.
 */
#include "controls/gui/fields/db_shape.h"

namespace hqz {

TQKDBShape::TQKDBShape(QWidget* parent) : TQKShape(parent), TFieldControlBase(*this, fckDisplay, false) {}

void TQKDBShape::ShowFieldValue() { FollowField(false); }

}  // namespace hqz
