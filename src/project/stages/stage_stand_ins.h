#pragma once
// The named stand-ins of the project data modules that do not exist yet.
// Each implements the interface of its slot, does nothing at any stage but
// note the call in StageLog() ("DM_DatBuilding.CheckData1"), reads nothing
// and writes only the directory entries of the sub-parts its module will
// write, so that a project file has its whole layout from the start.
// InstallStageStandIns (project_modules.h) puts them into the empty slots.
#include <string>
#include <vector>

#include "project/stages/project_modules.h"

namespace hqz {

// The stage calls the stand-ins received, in order, once Start has run
// (tests start it; in the running program nothing is kept).
class TStageLog {
 public:
  // Empties the log and starts recording.
  void Start() {
    entries_.clear();
    recording_ = true;
  }
  void Add(std::string entry) {
    if (recording_) entries_.push_back(std::move(entry));
  }
  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  bool recording_ = false;
};

// The one log all stand-ins write to.
TStageLog& StageLog();

// Every common stage noted under the module's name.
class TStageStandIn : public virtual IProjectStages {
 public:
  explicit TStageStandIn(std::string name) : name_(std::move(name)) {}
  std::string StageName() const override { return name_; }

  void Clear() override { Note("Clear"); }
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  void ReadOldFormatPart(TObjectStream& stream, IProjectParts& parts) override;
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  void ResetSettings() override { Note("ResetSettings"); }
  void ReadSettings(TObjectStream& /*stream*/) override { Note("ReadSettings"); }
  void WriteSettings(TObjectStream& /*stream*/) override { Note("WriteSettings"); }
  void RefreshValues() override { Note("RefreshValues"); }
  void RecalculateFormulas() override { Note("RecalculateFormulas"); }
  void TakeValuesFromControls() override { Note("TakeValuesFromControls"); }
  void Prepare() override { Note("Prepare"); }
  bool CheckData1() override { return Note("CheckData1"); }
  bool CheckData2() override { return Note("CheckData2"); }
  bool CheckResults1() override { return Note("CheckResults1"); }
  bool CheckResults2() override { return Note("CheckResults2"); }
  void BeginCalculation() override { Note("BeginCalculation"); }
  void EndCalculation() override { Note("EndCalculation"); }
  void DetachTables() override { Note("DetachTables"); }
  void RefreshLists() override { Note("RefreshLists"); }

 protected:
  // Notes "<name>.<stage>"; true, the answer of a check that found nothing.
  bool Note(const std::string& stage) const;
  // The directory entries of the module's sub-parts in the project file
  // and in the results file, in order.
  std::vector<int32_t> SubParts, ResultSubParts;

 private:
  std::string name_;
};

class TCommonDataStandIn : public TStageStandIn, public ICommonDataStages {
 public:
  TCommonDataStandIn();
  void CheckVariables() override { Note("CheckVariables"); }
};

// Its gates are plain values a test may set.
class TGlobalDataStandIn : public TStageStandIn, public IGlobalDataStages {
 public:
  TGlobalDataStandIn() : TStageStandIn("DM_DatGlobalHQZ") {}
  bool CalcE0() const override { return CalcE0Value; }
  bool CertificateWanted() const override { return CertificateValue; }
  void LinkStep() override { Note("LinkStep"); }
  void LinkToBuilding(bool refresh) override { Note(refresh ? "LinkToBuilding" : "LinkToBuildingQuietly"); }
  void ThermalBridgeOptionChanged() override { Note("ThermalBridgeOptionChanged"); }
  void ShowCoolingFields() override { Note("ShowCoolingFields"); }
  void ShowNeighbourLossFields() override { Note("ShowNeighbourLossFields"); }

  bool CalcE0Value = true;
  bool CertificateValue = false;
};

class TCertGlobalStandIn : public TStageStandIn, public ICertGlobalStages {
 public:
  TCertGlobalStandIn() : TStageStandIn("DM_DatGlobalECer") {}
  void RelinkRecords() override { Note("RelinkRecords"); }
  void UnbindSystemRecords() override { Note("UnbindSystemRecords"); }
  void ApplyDataNeeded() override { Note("ApplyDataNeeded"); }
};

class TEnergyStandIn : public TStageStandIn, public IEnergyStages {
 public:
  TEnergyStandIn() : TStageStandIn("DM_DatEo") {}
  void LinkToBuilding() override { Note("LinkToBuilding"); }
  void ClearChangeCallbacks() override { Note("ClearChangeCallbacks"); }
  bool FinalCheck() override { return Note("FinalCheck"); }
};

class TBuildingStandIn : public TStageStandIn, public IBuildingStages {
 public:
  TBuildingStandIn() : TStageStandIn("DM_DatBuilding") {}
  void RefreshChildren(bool markOutdated) override {
    Note(markOutdated ? "RefreshChildrenOutdated" : "RefreshChildren");
  }
  void AfterLoadPass() override { Note("AfterLoadPass"); }
};

class TCertOptionsStandIn : public TStageStandIn, public ICertOptionsStages {
 public:
  TCertOptionsStandIn() : TStageStandIn("DM_DatECer") {}
  void SetChangeCallback(std::function<void()> callback) override {
    Note(callback ? "SetChangeCallback" : "ClearChangeCallback");
  }
};

class TVentStandIn : public TStageStandIn, public IVentStages {
 public:
  TVentStandIn() : TStageStandIn("DM_DatVent") {}
  void LinkCurrentSystem() override { Note("LinkCurrentSystem"); }
  void LinkStep(int32_t argument) override { Note("LinkStep(" + std::to_string(argument) + ")"); }
};

class TProjectComponentsStandIn : public TStageStandIn, public IProjectComponentsStages {
 public:
  TProjectComponentsStandIn();
  bool CheckFurther(int32_t stage) override { return Note("CheckFurther" + std::to_string(stage)); }
  void AfterLoad() override { Note("AfterLoad"); }
  void RefreshCatalogueDialogs() override { Note("RefreshCatalogueDialogs"); }
};

class TSchedulesStandIn : public TStageStandIn, public ISchedulesStages {
 public:
  TSchedulesStandIn();
  void ApplyNewProjectDefaults() override { Note("ApplyNewProjectDefaults"); }
};

class TRoomsStandIn : public TStageStandIn, public IRoomsStages {
 public:
  TRoomsStandIn();
  bool FinalCheck(int32_t stage) override { return Note("FinalCheck" + std::to_string(stage)); }
  bool CalculateAll() override { return Note("CalculateAll") && CalculateAllValue; }
  void BuildBillOfMaterials() override { Note("BuildBillOfMaterials"); }
  void AfterReadAll() override { Note("AfterReadAll"); }
  void RefreshRoomTypeTable() override { Note("RefreshRoomTypeTable"); }

  // What CalculateAll answers.
  bool CalculateAllValue = true;
};

class TItemRecordsStandIn : public TStageStandIn, public IItemRecordsStages {
 public:
  using TStageStandIn::TStageStandIn;
  void UnlinkItemRecords() override { Note("UnlinkItemRecords"); }
};

// The project's part of a catalogue module; the material stand-in enters
// the layer parts 12 and 14 after the project's components.
class TProjectCatalogueStandIn : public TStageStandIn, public IProjectCatalogueStages {
 public:
  TProjectCatalogueStandIn(std::string name, bool withLayerParts);
  void MarkUsedItems() override { Note("MarkUsedItems"); }
  void WriteLayerParts(TObjectStream& stream, IProjectParts& parts) override;
  void ReadLayerParts(TObjectStream& /*stream*/, IProjectParts& /*parts*/) override { Note("ReadLayerParts"); }
  void WriteLayerResults(TObjectStream& stream, IProjectParts& parts) override;
  void WriteProjectCatalogue(TObjectStream& /*stream*/) override { Note("WriteProjectCatalogue"); }
  void ReadProjectCatalogue(TObjectStream& /*stream*/) override { Note("ReadProjectCatalogue"); }
  void PreCheck() override { Note("PreCheck"); }
  void NormChanged() override { Note("NormChanged"); }
  void GroundTypeChanged() override { Note("GroundTypeChanged"); }
  void RefreshCatalogueViews() override { Note("RefreshCatalogueViews"); }
  void ReleaseProjectItems() override { Note("ReleaseProjectItems"); }

 private:
  bool withLayerParts_;
};

class TResultsStandIn : public TStageStandIn, public IResultsStages {
 public:
  TResultsStandIn() : TStageStandIn("DM_Res") {}
  void DropResults() override { Note("DropResults"); }
  void ReadViewSettings(TObjectStream& /*stream*/) override { Note("ReadViewSettings"); }
  void WriteViewSettings(TObjectStream& /*stream*/) override { Note("WriteViewSettings"); }
  void BeginRadiatorResults() override { Note("BeginRadiatorResults"); }
  void EndRadiatorResults() override { Note("EndRadiatorResults"); }
  void BeginProductResults() override { Note("BeginProductResults"); }
  void EndProductResults() override { Note("EndProductResults"); }
  void WriteRadiatorMaterials(TObjectStream& /*stream*/) override { Note("WriteRadiatorMaterials"); }
  void WriteProductList(TObjectStream& /*stream*/) override { Note("WriteProductList"); }
};

// The page layout is written as a record by field name without fields, so
// that the real module reads the files written meanwhile; read back, its
// values are passed over.
class TPrintingStandIn : public TStageStandIn, public IPrintingStages {
 public:
  TPrintingStandIn() : TStageStandIn("DM_Printing") {}
  void RestoreDefaults() override { Note("RestoreDefaults"); }
  void WritePageLayout(TObjectStream& stream) override;
  void ReadPageLayout(TObjectStream& stream) override;
  void SetPrintFileName(const std::string& /*fileName*/) override { Note("SetPrintFileName"); }
  // The program's printout font.
  TFont& TablePrintFont() override;
};

}  // namespace hqz
