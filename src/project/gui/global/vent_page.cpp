#include "project/gui/global/vent_page.h"

namespace hqz {

TF_DatVent::TF_DatVent(QWidget* parent) : TdxBar_Form(parent) { setObjectName(QStringLiteral("F_DatVent")); }

}  // namespace hqz
