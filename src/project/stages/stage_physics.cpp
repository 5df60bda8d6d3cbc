#include "project/stages/stage_physics.h"

#include <memory>

#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/physics_modules.h"
#include "core/checks/error_writer.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// The project's materials: part 10 (the U norm), the layer parts 12 and 14
// after the project's components, part 140 (the selections).
class TMaterialStages final : public IProjectCatalogueStages {
 public:
  explicit TMaterialStages(TDM_CatMat& mat) : mat_(mat) {}
  std::string StageName() const override { return "DM_CatMat"; }

  void Clear() override { mat_.ClearData(true); }
  void ReadPart(TObjectStream& stream, IProjectParts& /*parts*/) override { mat_.ReadData(stream); }
  void WritePart(TObjectStream& stream, IProjectParts& /*parts*/) override { mat_.WriteData(stream); }
  // A layer part that cannot be read is named in the diagnostics; the
  // project opens without it.
  void ReadOldFormatPart(TObjectStream& stream, IProjectParts& parts) override {
    mat_.ReadMaterialParts(stream, parts, ErrorsWriter());
  }
  void WriteResults(TObjectStream& stream, IProjectParts& /*parts*/) override { mat_.WriteResultTexts(stream); }
  void RefreshValues() override { mat_.DataLoaded(); }
  bool CheckData1() override { return mat_.CheckDataStage1(); }
  bool CheckData2() override { return mat_.CheckDataStage2(); }
  bool CheckResults1() override { return mat_.CheckResultsStage1(); }
  bool CheckResults2() override { return mat_.CheckResultsStage2(); }

  // The layers written in part 80 mark their materials afresh.
  void MarkUsedItems() override { mat_.ClearUsedMarks(); }
  void WriteLayerParts(TObjectStream& stream, IProjectParts& parts) override { mat_.WriteMaterialParts(stream, parts); }
  void ReadLayerParts(TObjectStream& stream, IProjectParts& /*parts*/) override {
    mat_.ReadMaterialPartsInOrder(stream);
  }
  void WriteLayerResults(TObjectStream& stream, IProjectParts& parts) override {
    mat_.WriteResultMaterialParts(stream, parts);
  }
  void WriteProjectCatalogue(TObjectStream& stream) override { mat_.WriteSelections(stream); }
  void ReadProjectCatalogue(TObjectStream& stream) override { mat_.ReadSelections(stream); }
  // The materials a project brings are merged into the user's catalogues
  // when it is read and stay there: the module holds none of the project's
  // own to give up.
  void ReleaseProjectItems() override {}
  TCustomCat* PrimaryCat() const override { return &mat_.MatLam().Cat(); }
  TCustomCat* SecondaryCat() const override { return &mat_.MatR().Cat(); }

 private:
  TDM_CatMat& mat_;
};

// The component-catalogue data: part 20 (the norm and ground data), part
// 150 (the selections).
class TComponentStages final : public IProjectCatalogueStages {
 public:
  explicit TComponentStages(TDM_CatBC& bc) : bc_(bc) {}
  std::string StageName() const override { return "DM_CatBC"; }

  void Clear() override { bc_.ClearData(true); }
  void ReadPart(TObjectStream& stream, IProjectParts& /*parts*/) override { bc_.ReadDataPart(stream); }
  void WritePart(TObjectStream& stream, IProjectParts& /*parts*/) override { bc_.WriteDataPart(stream); }
  void WriteResults(TObjectStream& stream, IProjectParts& /*parts*/) override { bc_.WriteResultsPart(stream); }
  // The ground kind applied again and the record's views refreshed.
  void RefreshValues() override { bc_.AfterRead(); }
  void RecalculateFormulas() override { bc_.RecalcFormulas(); }
  void TakeValuesFromControls() override { bc_.R_Data().PostControlInputs(); }
  bool CheckData1() override { return bc_.CheckData(); }

  // Its formulas are evaluated again before the quick checks read them.
  void PreCheck() override { bc_.RecalcFormulas(); }
  void NormChanged() override { bc_.PF_QNormChange(*bc_.PF_QNorm); }
  void GroundTypeChanged() override { bc_.PF_GroundTypeChange(*bc_.PF_GroundType); }
  void RefreshCatalogueViews() override {
    if (TDM_CatBCStandard* standard = DM_CatBCStandard()) standard->RefreshItemViews();
    if (TDM_CatBCMultyLayer* multilayer = DM_CatBCMultyLayer()) {
      multilayer->RefreshItemViews();
      multilayer->TD_MatLayers().InvalidateViews();
      multilayer->TD_MatLayersStdTop().InvalidateViews();
    }
  }
  void WriteProjectCatalogue(TObjectStream& stream) override { bc_.WriteSelections(stream); }
  void ReadProjectCatalogue(TObjectStream& stream) override { bc_.ReadSelections(stream); }

 private:
  TDM_CatBC& bc_;
};

// The project's radiators: part 160 (the selections).
class TRadiatorStages final : public IProjectCatalogueStages {
 public:
  explicit TRadiatorStages(TDM_CatRad& rad) : rad_(rad) {}
  std::string StageName() const override { return "DM_CatRad"; }

  void Clear() override { rad_.ClearCatalogues(true); }
  void WriteProjectCatalogue(TObjectStream& stream) override { rad_.WriteSelections(stream); }
  void ReadProjectCatalogue(TObjectStream& stream) override { rad_.ReadSelections(stream); }

 private:
  TDM_CatRad& rad_;
};

struct TPhysicsStages {
  std::unique_ptr<TMaterialStages> Materials;
  std::unique_ptr<TComponentStages> Components;
  std::unique_ptr<TRadiatorStages> Radiators;
};

TPhysicsStages installed;

// The adapter goes; its slot is emptied while it still holds the adapter.
template <class TAdapter>
void Release(IProjectCatalogueStages*& slot, std::unique_ptr<TAdapter>& adapter) {
  if (adapter && slot == adapter.get()) slot = nullptr;
  adapter.reset();
}

}  // namespace

void InstallPhysicsStages(TProjectModules& modules) {
  RemovePhysicsStages(modules);
  if (TDM_CatMat* mat = DM_CatMat()) {
    installed.Materials = std::make_unique<TMaterialStages>(*mat);
    modules.CatMaterials = installed.Materials.get();
  }
  if (TDM_CatBC* bc = DM_CatBC()) {
    installed.Components = std::make_unique<TComponentStages>(*bc);
    modules.CatComponents = installed.Components.get();
  }
  if (TDM_CatRad* rad = DM_CatRad()) {
    installed.Radiators = std::make_unique<TRadiatorStages>(*rad);
    modules.CatRadiators = installed.Radiators.get();
  }
}

void RemovePhysicsStages(TProjectModules& modules) {
  Release(modules.CatMaterials, installed.Materials);
  Release(modules.CatComponents, installed.Components);
  Release(modules.CatRadiators, installed.Radiators);
  InstallStageStandIns(modules);
}

}  // namespace hqz
