#include "project/gui/global/global_basic_page.h"

namespace hqz {

TF_DatGlobalHQZBasicData::TF_DatGlobalHQZBasicData(QWidget* parent) : TdxBar_Form(parent) {
  setObjectName(QStringLiteral("F_DatGlobalHQZBasicData"));
}

}  // namespace hqz
