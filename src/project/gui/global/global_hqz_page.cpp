#include "project/gui/global/global_hqz_page.h"

namespace hqz {

TF_DatGlobalHQZ::TF_DatGlobalHQZ(QWidget* parent) : TdxBar_Form(parent) {
  setObjectName(QStringLiteral("F_DatGlobalHQZ"));
}

}  // namespace hqz
