#pragma once
// Program-wide values of the building-physics catalogues: the norm switches
// and ground data that the component modules hold in their fields, and the
// look-ups that the material and component modules install. Until those
// modules exist, tests and the program set the values here directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/base/item_record.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatMatItem0;
class TCatBCItem;
class TCustomCat;
class TCustomQKDBRecord;
class TCatThermalBridgeItem;
class TFileVerInfo;
class IVariablesCatalogue;

// The value of the U norm that selects the EN ISO 6946 rules.
inline constexpr int32_t kUNormEN6946 = 1;
// The value of the heat-load norm that selects EN 12831 (ground after EN ISO 13370).
inline constexpr int32_t kQNormEN12831 = 1;

struct TPhysicsGlobals {
  // The U norm of the material module (field PF_UNorm): 1 EN ISO 6946, else PN-91/B-02020.
  int32_t UNorm = kUNormEN6946;
  // The heat-load norm of the component module (field PF_QNorm): 1 EN 12831, else PN-B-03406.
  int32_t QNorm = kQNormEN12831;
  // Ground data of the component module (PF_LambdaGr, PF_HPeridicPenetration, PF_A, PF_P).
  double LambdaGr = 2.0;
  double HPeridicPenetration = 3.2;
  double GroundA = kNoValueFloat;
  double GroundP = kNoValueFloat;
  // The limit of the equivalent ground resistance (PF_CorrectRg, PF_CorrectedRGmax).
  bool CorrectRg = false;
  double CorrectedRGmax = 2.0;
  // The project's ground level and groundwater level in m ("Rzędna terenu",
  // "Rzędna wody gruntowej"); no value when not given.
  double GroundLevel = kNoValueFloat;
  double GroundwaterLevel = kNoValueFloat;
  // The building's setting "Sprawdzaj WT2008 dla" is 1, a rebuilt building.
  bool WTForRebuiltBuilding = false;

  // The material of a display symbol in the material catalogues (homogeneous
  // with the air layers, then heterogeneous); null when unknown. Installed by
  // the material module; none: no layer is linked.
  std::function<TCatMatItem0*(const std::string& displaySymbol)> FindMaterial;
  // The project's multilayer or standard component of a display symbol; null
  // when unknown. Installed by the component modules.
  std::function<TCatBCItem*(const std::string& displaySymbol)> FindComponent;
  // The catalogue bridge of a display symbol (the bridge module's catalogue,
  // falling back to the system catalogue); null when unknown.
  std::function<TCatThermalBridgeItem*(const std::string& displaySymbol)> FindThermalBridge;
  // The thermal-bridge types that apply to a component type (the component
  // module's lists; the whole bridge-type list for no type). None installed:
  // components keep the default bridges they have.
  std::function<std::vector<int32_t>(int32_t bcTyp)> BridgeTypesOf;

  // The list texts of the material module's external-surface materials
  // ("e1|e2|α": the two emissivities and the solar absorptance) and of the
  // shading types (the first number the reduction factor), by id; empty when
  // the id is unknown. None installed: no entry is known.
  std::function<std::string(int32_t id)> ExternalSurfaceText;
  std::function<std::string(int32_t id)> ShadingTypeText;
  // The caption and the hint of a component type in the component-type list
  // of the material module (LUp_BCTypes); none installed or no such entry: empty.
  std::function<std::string(int32_t bcTyp)> BCTypeCaption;
  std::function<std::string(int32_t bcTyp)> BCTypeHint;
  // The caption of a type (component or WT2008 context type) in the type
  // list of the standard-component catalogue; none installed: empty.
  std::function<std::string(int32_t typ)> StandardBCTypeCaption;
  // The caption of a thermal-bridge type in the bridge module's type list;
  // none installed: empty.
  std::function<std::string(int32_t bridgeTyp)> BridgeTypeCaption;

  // The variables catalogue through which the items evaluate their formula
  // texts, as the fields of their records do (not owned; null: the number
  // parser). Installed by the variables module.
  IVariablesCatalogue* VariablesCatalogue = nullptr;
  // The variables a layer thickness may name, those of the layer record's
  // thickness field (not owned; null: numbers only). Installed with them by
  // the material module.
  IVariablesCatalogue* LayerVariables = nullptr;

  // The catalogues whose display forms layers and default bridges show after
  // loading: the homogeneous materials and the thermal bridges (not owned;
  // null: the symbols read stay).
  TCustomCat* MatLamCat = nullptr;
  TCustomCat* ThermalBridgeCat = nullptr;
  // The project's default bridge symbol of a bridge type (its general data);
  // none installed: none.
  std::function<std::string(int32_t bridgeTyp)> ProjectDefaultBridgeSymbol;

  // The records whose fields the checks of components, layers and default
  // bridges validate (the component modules' common, standard and
  // multilayer records, the material module's layer record, the default-
  // bridge record; not owned). A record not installed checks nothing.
  TCustomQKDBRecord* CommonBCRecord = nullptr;
  TCustomQKDBRecord* StandardBCRecord = nullptr;
  TCustomQKDBRecord* MultilayerBCRecord = nullptr;
  TCustomQKDBRecord* LayerRecord = nullptr;
  // The item records of the homogeneous and heterogeneous material
  // catalogues, which the data check of a user material validates.
  TCustomQKDBRecord* MatLamRecord = nullptr;
  TCustomQKDBRecord* MatRRecord = nullptr;
  TCustomQKDBRecord* DefBridgeRecord = nullptr;
  // The project uses detailed thermal bridges (its general data): the
  // default bridges are checked too.
  bool DetailedThermalBridges = false;

  // The stored fields of the WT2008 requirement rows (the requirement record
  // R_BCWTRequirements) and of the catalogue thermal bridges (the bridge
  // module's R_CatItem): the records StartPhysics builds in code; the
  // modules may install their own.
  std::unique_ptr<IItemFieldStream> WTRequirementFields;
  std::unique_ptr<IItemFieldStream> ThermalBridgeFields;

  // The signature lists of the catalogue files of this subsystem.
  std::shared_ptr<TFileVerInfo> MatLamFileVerInfo;        // "VTRCDMLA1.60"
  std::shared_ptr<TFileVerInfo> MatRFileVerInfo;          // "VTRCDMR1.60 "
  std::shared_ptr<TFileVerInfo> StandardBCFileVerInfo;    // "VTRCDTBC1.00"
  std::shared_ptr<TFileVerInfo> MultilayerBCFileVerInfo;  // "VTRCDLBC1.00"
  std::shared_ptr<TFileVerInfo> WTFileVerInfo;            // "VTRCD_WT1.00"
};

// Inline: the calculation reads it for every component.
inline TPhysicsGlobals& PhysicsGlobals() {
  static TPhysicsGlobals globals;
  return globals;
}
// Back to the start values (tests).
void ResetPhysicsGlobals();

}  // namespace hqz
