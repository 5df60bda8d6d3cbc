#pragma once
// The building module: it holds the one building part with its energy
// objects and ventilation system from program start to end, hands it to the
// global building data, which is made before it, and takes part
// in the project's stages (clearing, its part of the project and results
// files, the checks and the reset of every calculation run).
#include <memory>
#include <string>

#include "core/objects/component.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCustomDatE;
class TDatBuildingECer;
class TDatGlobalBuildPart;
class TDM_DatGlobalHQZ;

class TDM_DatBuilding : public TComponent, public IBuildingStages {
  HQZ_CLASS(TDM_DatBuilding)
 public:
  TDM_DatBuilding();
  ~TDM_DatBuilding() override;

  std::string StageName() const override { return "DM_DatBuilding"; }
  // The building with its three energy objects and its ventilation system;
  // while it exists, the floors the run sums into it count its storeys.
  void DataModuleCreate();
  void DataModuleDestroy();
  // Hands the building to the global data (CurrentBuilding) and links its
  // records to it; null takes it back from the global data linked before.
  // DataModuleCreate links the global data that exists then; a global data
  // module made later is linked by its maker.
  void LinkGlobalData(TDM_DatGlobalHQZ* global);

  TDatGlobalBuildPart* Building() const { return building_.get(); }
  TCustomDatE* GetBuildingEo() const;
  TCustomDatE* GetBuildingEcerH() const;
  TCustomDatE* GetBuildingEcerC() const;
  TDatBuildingECer* GetBuildingECer() const;
  void PackBuilding();
  void NotifyBuildingChanged();

  void Clear() override;
  void BeginCalculation() override;
  void EndCalculation() override;
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  bool CheckData1() override;
  bool CheckData2() override { return true; }
  bool CheckResults1() override { return true; }
  bool CheckResults2() override { return true; }
  void RefreshChildren(bool markOutdated) override;

 private:
  void ResetForRun();

  std::unique_ptr<TDatGlobalBuildPart> building_;
  std::unique_ptr<TProjectModuleSlot<IBuildingStages>> slot_;
  TDM_DatGlobalHQZ* linkedGlobal_ = nullptr;  // not owned
};

}  // namespace hqz
