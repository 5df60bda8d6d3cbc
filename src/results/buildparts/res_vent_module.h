#pragma once
// TDM_ResVent: the building's ventilation result, a section of its own in
// the results file, given to the building result; its record shows it.
#include <string>

#include "core/objects/component.h"
#include "results/modules/result_module.h"

namespace hqz {

class TQKDBRecord;
class TResVentSystem;

class TDM_ResVent : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResVent)
 public:
  TDM_ResVent();
  ~TDM_ResVent() override;

  std::string ModuleName() const override { return "DM_ResVent"; }
  // Reads the ventilation result inline with the building result as its
  // owner and gives it to the building result. Without a building result
  // the record is read past and dropped, so the sections after it still
  // read.
  void ReadResults(TObjectStream& stream) override;
  // Frees the building result's ventilation result, when there is one.
  void ClearResults() override;

  // The building result's ventilation result; null without.
  TResVentSystem* GetBuildingVentSystem() const;
  TQKDBRecord& R_Res() const { return *res_; }

 private:
  TQKDBRecord* res_ = nullptr;  // owned as a component
};

}  // namespace hqz
