#include "catalogs/physics/gui/diagram/bc_tp_diagram.h"

#include "shell/gui/base_form.h"

namespace hqz {

int ShowBCTPDiagram(QWidget*, TCatBCMultylayerItem&) { return kModalCancel; }

}  // namespace hqz
