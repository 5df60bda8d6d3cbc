#pragma once
// The project's building-component module: the project's own multilayer
// and standard components (CatMultyLayer with CatStandard chained behind
// it, so that a look-up in the first finds both), the building-wide default
// thermal bridges, and its share of the project file (part 80 with its
// sub-parts 82 and 84), of the results file and of the data checks. Placed
// components find their catalogue component here by display symbol. It
// takes the components slot of ProjectModules() while it exists and is what
// PhysicsGlobals() asks for the project's components and default bridges.
//
// The catalogue windows are not the engine's: importing components from
// another project reads the other file and asks which components to take
// through the seams below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/objects/component.h"
#include "core/text/cp1250_literal.h"
#include "project/stages/project_modules.h"
#include "rooms/placed/default_bridges.h"

namespace hqz {

class TCat;
class TCatBCItem;
class TCatItem;
class TDefBridgeRecord;
class TZacRecord;

class TDM_DatBC : public TComponent, public IProjectComponentsStages {
  HQZ_CLASS(TDM_DatBC)
 public:
  // The catalogues set up and wired to the component catalogue modules
  // that exist, the default bridges built.
  TDM_DatBC();
  ~TDM_DatBC() override;

  // The component of a display symbol in CatMultyLayer or, behind it,
  // CatStandard; false (Item null) when there is none.
  bool FindMultyLayerBC(const std::string& symbol, TCatBCItem*& item) const;
  // Through the program-wide check result. Blank: when Required text 1497
  // and false, else true. Known: true. Unknown: a symbol missing from the
  // component catalogue (in upper case), false. Show puts up a failure.
  bool CheckComponentSymbol(const std::string& symbol, bool required, bool show) const;
  // The display symbol of the listed default bridge of the type; empty when none.
  std::string GetDefaultBridgeSymbol(int32_t typ) const;
  // Both lists emptied and filled over the bridge module's types.
  void RebuildDefaultBridges();
  // Per result set, each component's share of the sum of QEo over both catalogues.
  void CalcEnergyShares();

  TCat& CatMultyLayer() const { return *multilayer_; }
  TCat& CatStandard() const { return *standard_; }
  TCat& CatForImportBC() const { return *import_; }
  TDefaultBridgeLists& DefaultBridges() { return bridges_; }
  // R_DefThernalBridge and TD_DefThernalBridge over the listed defaults.
  TDefBridgeRecord& DefBridgeRecord() const { return *defBridgeRecord_; }
  // R_Zac, the shading record; the shading objects' formulas recalculate through it.
  TZacRecord& ZacRecord() const { return *zac_; }

  // ---- the import from another project (seams of the windows) ----
  // Reads part Part of the project file FileName: Read gets the stream at
  // the part and the file's stream version; false when the file or the part
  // cannot be read.
  std::function<bool(const std::string& fileName, int32_t part,
                     const std::function<void(TObjectStream& s, int32_t streamVersion)>& read)>
      ReadProjectFilePart;
  // The manager dialog on CatForImportBC: true when the user confirmed the
  // items marked selected.
  std::function<bool(TCat& importCat)> ConfirmImportSelection;
  // The import handler of a catalogue's load from file: the components of
  // part 82 (multilayer) or 84 (standard) of FileName that the user chose go
  // to TempCat (made when null), which the catalogue then loads.
  void ImportComponents(TCustomCat& target, bool multilayer, const std::string& fileName, TCustomCat*& tempCat);
  // CatMultyLayer's handlers of the items the catalogue loads: each new
  // component marks the imported materials its layers need and the project
  // lacks; once all are loaded, the marked materials join the project's
  // catalogues through the material module.
  void MarkImportedMaterials(TCatItem* item) const;
  void TakeImportedMaterials();

  // ---- stages ----
  std::string StageName() const override { return "DM_DatBC"; }
  void Clear() override;
  void ReadPart(TObjectStream& s, IProjectParts& parts) override;
  void WritePart(TObjectStream& s, IProjectParts& parts) override;
  // A part that cannot be read leaves the module as a clear does; the
  // project opens and a message names the part.
  void ReadOldFormatPart(TObjectStream& s, IProjectParts& parts) override;
  void WriteResults(TObjectStream& s, IProjectParts& parts) override;
  // The listed defaults are checked only while bridges are calculated in detail.
  bool CheckData1() override;
  void AfterLoad() override;
  void BeginCalculation() override;
  void EndCalculation() override;
  void DetachTables() override;
  TCustomCat* MultilayerCat() const override;
  TCustomCat* StandardCat() const override;
  TDBTabData* DefaultBridgeTable() const override;

 private:
  void SetUpCatalogue(TCat& cat, TCpText caption, TCpText hint, int32_t helpContext, TCpText filter, TCpText openTitle,
                      TCpText storeTitle);
  void WireToModules();
  // Both catalogues' items numbered with one running counter from 0.
  void RenumberItems();

  TCat *multilayer_ = nullptr, *standard_ = nullptr, *import_ = nullptr;  // owned as components
  TDefaultBridgeLists bridges_;
  TDefBridgeRecord* defBridgeRecord_ = nullptr;  // owned as a component
  TProjectModuleSlot<IProjectComponentsStages> slot_;
  std::unique_ptr<TZacRecord> zac_;
};

// The program's module; null while none exists.
TDM_DatBC* DM_DatBC();

}  // namespace hqz
