#pragma once
// The building page of the global data: the U-value and heat-load norms, the
// climate zone with its temperatures, the ground, and the project's names
// with the two map buttons of its place and address.
#include "project/gui/global/global_page.h"

namespace hqz {

class TQKSpeedButton;

class TF_DatGlobalHQZ : public TGlobalDataPage {
  Q_OBJECT
 public:
  explicit TF_DatGlobalHQZ(QWidget* parent = nullptr);

  TQKSpeedButton* SBtn_MapSearch() const { return mapSearch_; }
  TQKSpeedButton* SBtn_MapQuery() const { return mapQuery_; }

 private:
  TQKSpeedButton* mapSearch_;
  TQKSpeedButton* mapQuery_;
};

}  // namespace hqz
