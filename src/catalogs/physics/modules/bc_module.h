#pragma once
// The building-component module: the record of the fields both component
// kinds share (R_CatItemCommon), the default bridges of the current
// component (R_DefThernalBridge, table TD_DefThernalBridge), the project's
// heat-load norm and ground settings (R_Data, stored in the project file),
// the WT2008 requirements with their tables, and the look-ups of the
// component fields. While it exists it is what PhysicsGlobals() asks for the
// norm, the ground, the bridge types of a component type, the shading types
// and the records the component checks validate.
//
// Its project stages are plain operations on an object stream; the project
// document calls them in its fixed order.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalog/modules/cat_data_module.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatBCItem;
class TCatDataModule;
class TCustomLookUp;
class TCustomQKField;
class TDatDefBCThermalBridge;
class TDatMatLayer;
class TDBTabData;
class TLabelField;
class TLookUp;
class TLookUpGroup;
class TObjectCollection;
class TObjectStream;
class TPropertyBooleanField;
class TPropertyFloatField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;
class TCalculatedField;
class TDataBooleanField;
class TDataFloatField;
class TDataLookUpField;
class TEventFloatField;
class TEventLookUpField;
class TEventStringField;
class TSubLookUp;
class TWTRequirements;
class TItemRecord;

// The project's switches that decide which component fields show and which
// checks run (the project's general data sets them).
struct TBCProjectSwitches {
  // Thermal bridges by the simplified rules of EN 12831.
  bool SimplifiedThermalBridges = false;
  // The seasonal heating energy demand E is calculated.
  bool CalcE = false;
  // The project makes an energy certificate.
  bool EnergyCertificate = false;
  // Energy certificates are being calculated (the norm must be EN 12831).
  bool CalculatingCertificates = false;
  // Solar gains through opaque components in the cooling season.
  bool CoolingOpaqueSolar = false;
  // The energy demand after EN ISO 13790.
  bool EnergyDemandISO13790 = false;
};

// What the module opens in the windows; the program installs it.
class IBCModuleWindows {
 public:
  // The window of the WT2008 requirements ("Wymagania WT2008"), modal.
  virtual void ShowBCWTRequirements() = 0;

 protected:
  ~IBCModuleWindows() = default;
};

class TDM_CatBC : public TCatDataModule {
  HQZ_CLASS(TDM_CatBC)
 public:
  TDM_CatBC();
  ~TDM_CatBC() override;

  // ---- project stages ----
  // Clear or new project: R_Data reset to its defaults (EN 12831, sand or
  // gravel), the bridge record unlinked, the standard and multilayer modules
  // cleared, on a new project the selections emptied, the ground kind applied.
  void ClearData(bool newProject);
  // The data part: R_Data's values as the record value stream.
  void ReadDataPart(TObjectStream& s);
  void WriteDataPart(TObjectStream& s) const;
  // The results part: R_Data's result texts.
  void WriteResultsPart(TObjectStream& s) const;
  // After all parts are read: the ground kind applied again.
  void AfterRead();
  void ReadSelections(TObjectStream& s);
  void WriteSelections(TObjectStream& s) const;
  TCustomLookUp* FindSelection(int32_t id) const;
  // The formulas of R_Data evaluated again.
  void RecalcFormulas();
  // The fields of R_Data through the current error writer (kind 140,
  // prefix 1125); true when all pass.
  bool CheckData();

  // ---- bridges ----
  // The bridge types of a component type's default bridges; empty for a
  // type without a list; every bridge type (in display order) for a
  // negative type or no value.
  std::vector<int32_t> BridgeTypesOf(int32_t bcTyp) const;

  // ---- norm and sets ----
  // The module's copy of PF_QNorm; 1 is EN 12831.
  int32_t QNorm() const { return qNorm_; }
  // The component types without orientation under the current norm.
  const std::set<int32_t>& GetTypSet() const;
  // θe and the mean annual temperature of a climate zone; false for one
  // without temperatures.
  bool ClimatZoneTemperatures(int32_t zone, double& te, double& tMean) const;

  // ---- the current component ----
  TCatBCItem* CurrentItem() const;
  TDatDefBCThermalBridge* CurrentDefBridge() const;
  // The item-changed step: the current component's module refreshes its
  // window, then the callback.
  void ItemChanged(TCatDataModule& module, TCatBCItem* item);
  std::function<void(TCatDataModule& module, TCatBCItem* item)> OnItemChanged;
  // The layer entered in the roof-deck layer table.
  std::function<void(TCatDataModule& module, TDatMatLayer* layer)> OnLayerEntered;
  // What the project does when the settings changed: all data checked
  // again, the norm-dependent groups of the general data updated.
  std::function<void()> OnRecheckAllData;
  std::function<void()> OnQNormChanged;
  void ShowBCWTRequirements();
  // The visibility of the common fields for the component: construction
  // type (offered with the look-up given), bridges, glass (only where
  // WithGlass), solar data; the bridge table's views updated.
  void UpdateCommonFieldVisibility(TCatBCItem& item, TCustomLookUp* constrTypes, bool withGlass);

  TBCProjectSwitches ProjectSwitches;
  IBCModuleWindows* Windows = nullptr;  // not owned
  // The two kind modules register themselves (not owned).
  TCatDataModule* StandardModule = nullptr;
  TCatDataModule* MultilayerModule = nullptr;

  // ---- records and fields ----
  TQKDBRecord& R_CatItemCommon() const { return *common_; }
  TQKDBRecord& R_DefThernalBridge() const { return *defBridge_; }
  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_BCWTRequirements() const;
  TDBTabData& TD_DefThernalBridge() const { return *defBridgeTable_; }
  // The requirements of a building kind (0 to 2) as a table; the three are
  // made on first use.
  TDBTabData& TD_WT(int buildingKind);
  TWTRequirements& WTRequirements() const { return *wt_; }

  // R_CatItemCommon.
  TPropertyStringField* PF_Symbol = nullptr;
  TPropertyStringField* PF_Description = nullptr;
  TPropertyStringField* PF_AddDescription = nullptr;
  TPropertyStringField* PF_Producer = nullptr;
  TPropertyLookUpField* PF_ConstrType = nullptr;
  TPropertyStringField* PF_CatSymbol = nullptr;
  TPropertyBooleanField* PF_NeedOrder = nullptr;
  TPropertyBooleanField* PF_Removed = nullptr;
  TPropertyBooleanField* PF_Visible = nullptr;
  TPropertyBooleanField* PF_Predefinied = nullptr;
  TPropertyBooleanField* PF_FSet = nullptr;
  TPropertyFloatField* PF_L = nullptr;
  TPropertyFloatField* PF_H = nullptr;
  TCalculatedField* PF_F = nullptr;
  TPropertyBooleanField* PF_HasGlass = nullptr;
  TPropertyFloatField* PF_GlassShare = nullptr;
  TPropertyFloatField* PF_FGlass = nullptr;
  TPropertyFloatField* PF_Ggl = nullptr;
  TPropertyLookUpField* PF_GlTyp = nullptr;
  TPropertyFloatField* PF_Emis = nullptr;
  TPropertyFloatField* PF_SolAbs = nullptr;
  TPropertyFloatField* PF_Fshgl = nullptr;
  TPropertyLookUpField* PF_FshglTyp = nullptr;
  TPropertyLookUpField* PF_ExternalSurfaceTyp = nullptr;
  TPropertyLookUpField* PF_CalcNonTransparentQsolTyp = nullptr;
  TPropertyStringField* PF_PictureSymbol = nullptr;
  TLabelField *PFL_Dimensions = nullptr, *PFL_Glass = nullptr, *PFL_QsolData = nullptr, *PFL_DefhermalBridges = nullptr;
  // R_DefThernalBridge.
  TEventLookUpField *PF_DTB_Typ = nullptr, *PF_DTB_Typ2 = nullptr;
  TEventStringField* PF_DTB_Symbol = nullptr;
  TEventFloatField* PF_TBPsiL = nullptr;
  // R_Data.
  TDataLookUpField *PF_QNorm = nullptr, *PF_GroundType = nullptr;
  TDataFloatField *PF_Tg = nullptr, *PF_LambdaGr = nullptr, *PF_HeatCapacity = nullptr,
                  *PF_HPeridicPenetration = nullptr, *PF_A = nullptr, *PF_P = nullptr, *PF_CorrectedRGmax = nullptr;
  TDataBooleanField *PF_CorrectTg = nullptr, *PF_CorrectRg = nullptr;

  // ---- look-ups ----
  TLookUp *LUp_GroundType = nullptr, *LUp_ConstrType = nullptr, *LUp_ClimatZone = nullptr, *LUp_GlTypNew = nullptr,
          *LUp_GlTyp = nullptr, *LUp_FshglTyp = nullptr, *LUp_CalcNonTransparentQsolType = nullptr;
  TSubLookUp *SLUp_ConstrType = nullptr, *SLUp_ClimatZone = nullptr;
  // The pull-down groups of the shading devices: blinds, curtains, coloured
  // fabrics, coated fabrics, other and default.
  TSubLookUp *SLUp_FshglBlinds = nullptr, *SLUp_FshglCurtains = nullptr, *SLUp_FshglColouredFabrics = nullptr,
             *SLUp_FshglCoatedFabrics = nullptr, *SLUp_FshglOther = nullptr;
  // The component-type lists over the material module's type list (made
  // by SetBCTypesLookUp): multilayer, standard and WT2008 context types,
  // and the single-type lists of the adjacent-component fields.
  TSubLookUp *LUp_MultyLayerTypes = nullptr, *LUp_StandardTypes = nullptr, *LUp_WTTypes = nullptr;
  TSubLookUp *SLUp_SZ = nullptr, *SLUp_SW = nullptr, *SLUp_SZG = nullptr, *SLUp_SZAndSZG = nullptr, *SLUp_PG = nullptr,
             *SLUp_PGPiw = nullptr, *SLUp_PGAndPGPiw = nullptr, *SLUp_OKZ = nullptr;
  TLookUpGroup* LUpG_AllSelections = nullptr;
  // Gives the component-type lists their parent (the material module's
  // LUp_BCTypes; not owned) and the type fields their list.
  void SetBCTypesLookUp(TCustomLookUp* bcTypes);
  // The bridge module's type list (not owned): the bridge-type fields show it.
  void SetBridgeTypesLookUp(TCustomLookUp* bridgeTypes);

  // ---- field handlers ----
  void PF_QNormChange(TCustomQKField& sender);
  void PF_QNormCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                         bool& useDefaultProc);
  void PF_GroundTypeChange(TCustomQKField& sender);
  void PF_LambdaGrChange(TCustomQKField& sender);
  void PF_RecheckChange(TCustomQKField& sender);
  void PF_CorrectRgChange(TCustomQKField& sender);
  void PF_FCalculate(TCustomQKField& sender, double& result);
  void PF_GlassShareChange(TCustomQKField& sender);
  void PF_FGlassChange(TCustomQKField& sender);
  void PF_FGlassCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                          bool& useDefaultProc);
  void PF_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                          uint8_t& result, bool& useDefaultProc);
  void PF_DTB_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefaultProc);

 private:
  void BuildLookUps();
  void BuildCommonRecord();
  void BuildDefBridgeRecord();
  void BuildDataRecord();
  // What PhysicsGlobals() reads while the module exists.
  void InstallGlobals();
  void UninstallGlobals();
  // The ground and norm values copied to PhysicsGlobals().
  void PublishSettings();
  void RecheckAllData();

  TQKDBRecord *common_ = nullptr, *defBridge_ = nullptr, *data_ = nullptr;  // owned as components
  TDBTabData* defBridgeTable_ = nullptr;                                    // owned as a component
  std::vector<TDBTabData*> wtTables_;                                       // owned as components, made on first use
  std::unique_ptr<TWTRequirements> wt_;
  std::unique_ptr<TItemRecord> wtRecord_;
  TLookUp* bridgeTypesAll_ = nullptr;  // the per-type lists' parent while no bridge module gives one
  std::vector<std::pair<std::vector<int32_t>, TSubLookUp*>> typBridgeLists_;
  std::vector<std::pair<TSubLookUp*, std::vector<int32_t>>> typeLists_;
  int32_t qNorm_ = 1;
  bool inGlassChange_ = false;
};

// The program's module; null while none exists.
TDM_CatBC* DM_CatBC();

}  // namespace hqz
