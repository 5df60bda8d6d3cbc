#pragma once
// The stage set: what every project data module offers the project
// document, which calls it over all modules in one fixed order for each
// event of a project's life (clearing, reading, writing, linking and
// refreshing the global records, checking, the stages of a calculation run).
// A module with nothing to do at a stage keeps the empty default.
//
// Modules that the fan-outs ask for more than the common stages implement
// the interface of their slot below. Every slot of TProjectModules holds a
// module; until the real module of a slot exists a named stand-in sits
// there (stage_stand_ins.h).
#include <cstdint>
#include <functional>
#include <string>

#include "core/values/no_value.h"

namespace hqz {

class IProjectParts;
class TCustomCat;
class TDBTabData;
struct TFont;
class TObjectStream;

class IProjectStages {
 public:
  virtual ~IProjectStages() = default;
  // The module's name in messages and diagnostics ("DM_DatCommon").
  virtual std::string StageName() const = 0;

  // Empties the module's project data to the state of a new project
  // (catalogue modules drop the project's own items).
  virtual void Clear() {}
  // The module's part of the project file at the stream's position, the
  // same layout both ways; sub-parts are entered with Parts.WritePartPosition
  // and found with Parts.SeekPart.
  virtual void ReadPart(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  virtual void WritePart(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  // The module's data in a file of the old format (stream version -5),
  // found with Parts.SeekPart.
  virtual void ReadOldFormatPart(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  // The module's computed values in the results file.
  virtual void WriteResults(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  // The view and print settings kept in the settings trailer.
  virtual void ResetSettings() {}
  virtual void ReadSettings(TObjectStream& /*stream*/) {}
  virtual void WriteSettings(TObjectStream& /*stream*/) {}
  // The global records refreshed after a load or a new project.
  virtual void RefreshValues() {}
  // The formulas of the module's global records evaluated again.
  virtual void RecalculateFormulas() {}
  // Its global records take the pending input of their bound controls, so
  // that a value still being typed is saved.
  virtual void TakeValuesFromControls() {}
  virtual void Prepare() {}
  // Diagnostics of missing or wrong inputs through the current diagnostics
  // writer (level 8: the calculation is impossible); the answer is not used
  // by the run, which reads the writer's highest level.
  virtual bool CheckData1() { return true; }
  virtual bool CheckData2() { return true; }
  // The same for the computed values after the rooms were calculated.
  virtual bool CheckResults1() { return true; }
  virtual bool CheckResults2() { return true; }
  // Hold and release what the module needs during a run; EndCalculation
  // runs also when the run stops early.
  virtual void BeginCalculation() {}
  virtual void EndCalculation() {}
  // Tables detached from the data and temporary lists emptied (before a
  // clear and after every run).
  virtual void DetachTables() {}
  // The module's lists of build parts refreshed.
  virtual void RefreshLists() {}
};

// The common project data (project name, climate, variables).
class ICommonDataStages : public virtual IProjectStages {
 public:
  // Each variables catalogue checks its items with its own error type.
  virtual void CheckVariables() {}
};

// The global building data: besides its stages it answers the two gates of
// the fan-outs and holds the records linked to the building.
class IGlobalDataStages : public virtual IProjectStages {
 public:
  // The seasonal heating energy option (PF_CalcE0): the [E] gate.
  virtual bool CalcE0() const { return true; }
  // The building's certificate object asks for a certificate: the [C] gate.
  virtual bool CertificateWanted() const { return false; }
  // Its link step while the records are linked.
  virtual void LinkStep() {}
  // Its global records (R_DatBuilding, R_Data) linked to the current
  // building; Refresh false links them without refreshing their views.
  virtual void LinkToBuilding(bool /*refresh*/) {}
  // The change handler of the thermal-bridge option, run once per link.
  virtual void ThermalBridgeOptionChanged() {}
  // The cooling fields shown while the project has cooling (before a check
  // of all data) and the neighbour-loss options shown by their switches
  // (after it).
  virtual void ShowCoolingFields() {}
  virtual void ShowNeighbourLossFields() {}
};

// The certificate data of the building-services systems.
class ICertGlobalStages : public virtual IProjectStages {
 public:
  virtual void RelinkRecords() {}
  virtual void UnbindSystemRecords() {}
  virtual void ApplyDataNeeded() {}
};

// The seasonal-energy module.
class IEnergyStages : public virtual IProjectStages {
 public:
  // Its records R_Data2025 and R_Data13790 linked to the building's
  // seasonal-energy object.
  virtual void LinkToBuilding() {}
  // Its two change callbacks cleared.
  virtual void ClearChangeCallbacks() {}
  // The check that closes the quick checks of all data.
  virtual bool FinalCheck() { return true; }
  // The month's mean outdoor temperature (month 1..12) and the lowest of
  // them; no value when the climate data lack it.
  virtual double MonthMeanTe(int32_t /*month*/) const { return kNoValueFloat; }
  virtual double MinMonthTe() const { return kNoValueFloat; }
};

// The building: the root of the tree of build parts.
class IBuildingStages : public virtual IProjectStages {
 public:
  // Its list of direct children built again.
  virtual void RefreshChildren(bool /*markOutdated*/) {}
  // The pass over the tree after a load (before the first check stage).
  virtual void AfterLoadPass() {}
};

// The certificate options.
class ICertOptionsStages : public virtual IProjectStages {
 public:
  // The one data-change callback (none: detached).
  virtual void SetChangeCallback(std::function<void()> /*callback*/) {}
  virtual double MonthMeanTe(int32_t /*month*/) const { return kNoValueFloat; }
};

// The ventilation systems.
class IVentStages : public virtual IProjectStages {
 public:
  // R_DataVent linked to the current ventilation system.
  virtual void LinkCurrentSystem() {}
  virtual void LinkStep(int32_t /*argument*/) {}
};

// The building components of the project.
class IProjectComponentsStages : public virtual IProjectStages {
 public:
  // The check that follows the project materials' check in each check stage
  // (Stage 1 or 2).
  virtual bool CheckFurther(int32_t /*stage*/) { return true; }
  // After a project was read.
  virtual void AfterLoad() {}
  // Its component catalogue dialogs refreshed.
  virtual void RefreshCatalogueDialogs() {}
  // Its two catalogues of the project's components (none while it has none).
  virtual TCustomCat* MultilayerCat() const { return nullptr; }
  virtual TCustomCat* StandardCat() const { return nullptr; }
  // The table of the project's standard thermal bridges, which the global
  // data edit and whose check reports its rows (none while the module has none).
  virtual TDBTabData* DefaultBridgeTable() const { return nullptr; }
};

// The project schedules.
class ISchedulesStages : public virtual IProjectStages {
 public:
  // The defaults of a new project.
  virtual void ApplyNewProjectDefaults() {}
};

// The rooms.
class IRoomsStages : public virtual IProjectStages {
 public:
  // The last check of each check stage (Stage 1 or 2).
  virtual bool FinalCheck(int32_t /*stage*/) { return true; }
  // Every room computed, the month loop included; false when the run must stop.
  virtual bool CalculateAll() { return true; }
  // The bill of materials built after the rooms were computed.
  virtual void BuildBillOfMaterials() {}
  // The pass over all rooms after a file of the old format was read.
  virtual void AfterReadAll() {}
  // The table of room-type defaults refreshed (before a check of all data).
  virtual void RefreshRoomTypeTable() {}
  // The number of rooms in the project.
  virtual int32_t RoomCount() const { return 0; }
};

// Records that point at items of a module's own (the cooling tools, the
// persons and devices of the heat gains).
class IItemRecordsStages : public virtual IProjectStages {
 public:
  // The records linked, without notice, to no object.
  virtual void UnlinkItemRecords() {}
};

// The project's parts of a catalogue module (materials, components,
// radiators): their data part, the layer parts of the materials, and the
// catalogue items the project uses, stored in the project catalogues.
class IProjectCatalogueStages : public virtual IProjectStages {
 public:
  // The items the project uses marked (item flag 512) before part 80.
  virtual void MarkUsedItems() {}
  // The material layers written after the project's components (parts 12
  // and 14 for the materials; nothing for the others) and read back.
  virtual void WriteLayerParts(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  virtual void ReadLayerParts(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  virtual void WriteLayerResults(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {}
  // The catalogue items the project uses (parts 140, 150, 160).
  virtual void WriteProjectCatalogue(TObjectStream& /*stream*/) {}
  virtual void ReadProjectCatalogue(TObjectStream& /*stream*/) {}
  // The checks the component catalogue module runs before all others.
  virtual void PreCheck() {}
  // The norm and ground-type change handlers of the component catalogue module.
  virtual void NormChanged() {}
  virtual void GroundTypeChanged() {}
  // The catalogue modules refresh their derived data and the layer tables repaint.
  virtual void RefreshCatalogueViews() {}
  // The project's materials given up when the document goes.
  virtual void ReleaseProjectItems() {}
  // The catalogues whose change makes the project recheck (the
  // homogeneous and the heterogeneous materials).
  virtual TCustomCat* PrimaryCat() const { return nullptr; }
  virtual TCustomCat* SecondaryCat() const { return nullptr; }
};

// The results module and its radiator and product lists.
class IResultsStages : public virtual IProjectStages {
 public:
  // The loaded results dropped.
  virtual void DropResults() {}
  // Its view settings (part 120, before the diagnostics list's view format).
  virtual void ReadViewSettings(TObjectStream& /*stream*/) {}
  virtual void WriteViewSettings(TObjectStream& /*stream*/) {}
  // False after a read of the view settings that failed where what follows
  // them in the file can no longer be found.
  virtual bool ViewSettingsReadWhole() const { return true; }
  // The radiator and product result lists: cleared and locked for a run,
  // unlocked after it, and their parts of the results file (105, 210).
  virtual void BeginRadiatorResults() {}
  virtual void EndRadiatorResults() {}
  virtual void BeginProductResults() {}
  virtual void EndProductResults() {}
  virtual void WriteRadiatorMaterials(TObjectStream& /*stream*/) {}
  virtual void WriteProductList(TObjectStream& /*stream*/) {}
};

// The printing module's part of the project.
class IPrintingStages : public virtual IProjectStages {
 public:
  // Its default page layout and print font restored.
  virtual void RestoreDefaults() {}
  // Its page layout (R_PLO_Print, by field name) in the settings trailer.
  virtual void WritePageLayout(TObjectStream& /*stream*/) {}
  virtual void ReadPageLayout(TObjectStream& /*stream*/) {}
  // The name print files get (the project name with ".prn").
  virtual void SetPrintFileName(const std::string& /*fileName*/) {}
  // The table print font, which the settings trailer keeps through the
  // options' font record.
  virtual TFont& TablePrintFont() = 0;
};

}  // namespace hqz
