// The certificate windows of the building reaching their first paint (made,
// shown, painted once and freed) beside an empty program window of the same
// size, which each should reach within 10x of: the certificate page of the
// global data window with its residential window, and that window alone,
// each with the cooling and heat-gains windows on their pages.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_app.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/text/string_table.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/global_data_scope.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gui/energy/building_resid_ecer_window.h"
#include "project/gui/energy/global_ecer_window.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kWidth = 792, kHeight = 603;

// The modules the windows show, made as the program makes them, for a
// residential building with cooling.
class TECerModules {
 public:
  TECerModules() {
    RegisterCoreClasses();
    LoadDefaultStringTable();
    RegisterBuildPartClasses();
    ResetBuildPartGlobals();
    global_ = std::make_unique<test::TGlobalDataScope>();
    building_ = std::make_unique<TDatGlobalBuildPart>();
    BuildPartGlobals().Building = building_.get();
    global_->Global->CurrentBuilding = [this]() -> TStreamableObject* { return building_.get(); };
    global_->SetHasCooling(true);
    energy_ = std::make_unique<TDM_DatEo>();
    cert_ = std::make_unique<TDM_DatECer>();
    InstallStageStandIns(ProjectModules());
    InstallEnergyRecords();
    vent_ = std::make_unique<TDM_DatVent>();
    cooling_ = std::make_unique<TDM_DatEcerCSystem>();
    gains_ = std::make_unique<TDM_DatHeatGains>();
    GlobalECerField("PF_BuildingFunction")->SetAsInteger(TF_DatGlobalECer::kFunctionResidential);
  }
  ~TECerModules() {
    gains_.reset();
    cooling_.reset();
    vent_.reset();
    EnergyRecords()->R_AllData().SetLinkedObject(nullptr);
    EnergyRecords()->R_BuildingData().SetLinkedObject(nullptr);
    UninstallEnergyRecords();
    cert_.reset();
    energy_.reset();
    BuildPartGlobals().Building = nullptr;
    building_.reset();
    global_.reset();
    ResetBuildPartGlobals();
  }
  TECerModules(const TECerModules&) = delete;
  TECerModules& operator=(const TECerModules&) = delete;

 private:
  std::unique_ptr<test::TGlobalDataScope> global_;
  std::unique_ptr<TDatGlobalBuildPart> building_;
  std::unique_ptr<TDM_DatEo> energy_;
  std::unique_ptr<TDM_DatECer> cert_;
  std::unique_ptr<TDM_DatVent> vent_;
  std::unique_ptr<TDM_DatEcerCSystem> cooling_;
  std::unique_ptr<TDM_DatHeatGains> gains_;
};

void BM_ECerEmptyBarForm(benchmark::State& state) {
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TdxBar_Form>(); }, kWidth, kHeight);
}
BENCHMARK(BM_ECerEmptyBarForm)->Unit(benchmark::kMillisecond);

template <class TWindow>
void BM_ECerWindow(benchmark::State& state) {
  bench::App();
  TECerModules modules;
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TWindow>(); }, kWidth, kHeight);
}
BENCHMARK(BM_ECerWindow<TF_DatGlobalECer>)->Name("BM_GlobalECerWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ECerWindow<TF_DatBuildingResidECer>)->Name("BM_BuildingResidECerWindow")->Unit(benchmark::kMillisecond);

}  // namespace
