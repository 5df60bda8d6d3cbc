#pragma once
// The ventilation page of the global data: the building's ventilation
// system type, heat recovery, the flow parameters, recirculation, the
// hygienic requirements and the option that shows the data of all systems.
// The ventilation module shows the fields the chosen type uses.
#include "project/gui/global/global_page.h"

namespace hqz {

class TF_DatVent : public TGlobalDataPage {
  Q_OBJECT
 public:
  explicit TF_DatVent(QWidget* parent = nullptr);
};

}  // namespace hqz
