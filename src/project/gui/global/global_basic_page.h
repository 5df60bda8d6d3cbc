#pragma once
// The basic-data page of the global data: use, construction and building
// types, tightness and shielding, the geometry, the heated and cooled areas
// and volumes, heating (regulation, setback, fRH, schedule, type) and the
// cooling group under its check box.
#include "project/gui/global/global_page.h"

namespace hqz {

class TDM_DatGlobalHQZ;

class TF_DatGlobalHQZBasicData : public TGlobalDataPage {
  Q_OBJECT
 public:
  explicit TF_DatGlobalHQZBasicData(QWidget* parent = nullptr);

 private:
  QWidget* NewAreasTable(TDM_DatGlobalHQZ& global);
};

}  // namespace hqz
