#pragma once
// The component section of the results file, read and held until the
// results are cleared: the building-wide default thermal bridges, the
// multilayer and the standard component results, and the materials their
// layers name. The tables that show them build on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "results/modules/result_module.h"

namespace hqz {

class TCat;
class TCatMatItem0;
class TCatResBCItem;
class TCatResBCMultylayerItem;
class TResGlobalDefThermalBridge;

// Enters the component result classes into the object-stream registry.
void RegisterComponentResultClasses();

class TResBCSection : public IResultModule {
 public:
  TResBCSection();
  ~TResBCSection() override;

  std::string ModuleName() const override { return "DM_ResBC"; }
  // Any item of another class than its catalogue holds is damaged data.
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;

  int32_t DefBridgeCount() const { return static_cast<int32_t>(defBridges_.size()); }
  TResGlobalDefThermalBridge& DefBridge(int32_t index) const { return *defBridges_.at(static_cast<size_t>(index)); }
  // The standard catalogue is chained behind the multilayer one, the layer
  // materials behind the lambda materials.
  TCat& CatMultyLayer() const { return *catMultyLayer_; }
  TCat& CatStandard() const { return *catStandard_; }
  TCat& CatMatLam() const { return *catMatLam_; }
  TCat& CatMatR() const { return *catMatR_; }
  // Every component: the standard ones, then the multilayer ones.
  const std::vector<TCatResBCItem*>& All() const { return all_; }
  // Every component meets WT2008; the certificate results' hook answers it
  // while the section exists.
  bool AllComponentsWTOK() const { return allComponentsWTOK_; }

  TCatResBCMultylayerItem* FindMultyLayer(const std::string& symbol) const;
  // In the lambda materials, then the layer materials.
  TCatMatItem0* FindMaterial(const std::string& symbol) const;

 private:
  std::vector<std::unique_ptr<TResGlobalDefThermalBridge>> defBridges_;
  std::unique_ptr<TCat> catMultyLayer_, catStandard_, catMatLam_, catMatR_;
  std::vector<TCatResBCItem*> all_;  // not owned
  bool allComponentsWTOK_ = true;
};

// The component section of the running program; null without one.
TResBCSection* ResBCSection();

}  // namespace hqz
