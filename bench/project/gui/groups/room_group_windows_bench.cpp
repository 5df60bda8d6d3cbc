// The room-group windows and the heat-gains windows they embed reaching their
// first paint (made, shown, painted once and freed) on one room group of a
// zone, beside an empty program window of the same size, which each should
// reach within 10x of.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench_app.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_tree.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/global_data_scope.h"
#include "project/buildparts/heat_gains.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/gui/gains/heat_gains_editors.h"
#include "project/gui/gains/heat_gains_window.h"
#include "project/gui/groups/room_group_ecer_windows.h"
#include "project/gui/groups/room_group_item_form.h"
#include "project/ventilation/dm_dat_vent.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kWidth = 760, kHeight = 620;

// The override marks this part as a zone. The levels set in TGroupModules, not this class, put the
// room group beneath it.
class TBenchZone : public TDatMultyGroupBuildPart {
 public:
  bool IsZone() const override { return true; }
};

// The modules of the windows over a zone with one room group, made as the
// program makes them and freed in reverse order.
struct TGroupModules {
  // The globals are reset before the address of the member tree goes into them, so the reset
  // cannot take it out again. That address is also why the struct has to stay where it was built
  // for as long as the globals point into it.
  TGroupModules() {
    CoreGlobals().DataVersion = 1;
    RegisterCoreClasses();
    RegisterBuildPartClasses();
    RegisterRoomGroupClasses();
    ResetBuildPartGlobals();
    BuildPartGlobals().Tree = &tree;
    global = std::make_unique<test::TGlobalDataScope>();
    // The certificate query answers true and cooling is switched on before any of the modules
    // below is made, so each of them is constructed with both in place.
    global->Global->CertificateQuery = [] { return true; };
    global->SetHasCooling(true);
    InstallEnergyRecords();
    vent = std::make_unique<TDM_DatVent>();
    gains = std::make_unique<TDM_DatHeatGains>();
    cooling = std::make_unique<TDM_DatEcerCSystem>();
    module = std::make_unique<TDM_DatRoomGroup>();
    // The list given to Follow is flat and names no parents. The order zone, group and the levels
    // 0 and 1 place the group beneath the zone, so both levels are set first.
    zone.SetTreeLevel(0);
    group.SetTreeLevel(1);
    group.SetSymbol("M1");
    tree.Follow(std::vector<TCustomDatBuildPart*>{&zone, &group});
    group.Certificate()->SetD_ObjFunction(1);
    // The group is selected last, once it has its symbol, its place in the tree and its
    // certificate value.
    module->CatItemSelChange(module->Cat(), &group, false);
  }
  // The selection is taken back while module and group both still exist. The tree is cleared here
  // because zone and group are destroyed only after this body, and the final reset drops the
  // global pointer to the tree before that member goes.
  ~TGroupModules() {
    module->CatItemSelChange(module->Cat(), nullptr, false);
    module.reset();
    cooling.reset();
    gains.reset();
    vent.reset();
    UninstallEnergyRecords();
    global.reset();
    tree.Clear();
    ResetBuildPartGlobals();
  }

  // Members are destroyed in reverse order, so these three plain objects outlast the modules below
  // that work on them.
  TBuildPartTree tree;
  TBenchZone zone;
  TDatRoomGroup group;
  std::unique_ptr<test::TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatHeatGains> gains;
  std::unique_ptr<TDM_DatEcerCSystem> cooling;
  std::unique_ptr<TDM_DatRoomGroup> module;
};

void Run(benchmark::State& state, const std::function<std::unique_ptr<QWidget>(TGroupModules&)>& make) {
  // The modules are built once for each call of the benchmark function, and all windows of that
  // call share them.
  TGroupModules modules;
  bench::RunFirstPaint(
      state, [&] { return make(modules); }, kWidth, kHeight);
}

void BM_RoomGroupEmptyBarForm(benchmark::State& state) {
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TdxBar_Form>(); }, kWidth, kHeight);
}
BENCHMARK(BM_RoomGroupEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_RoomGroupItemWindow(benchmark::State& state) {
  Run(state, [](TGroupModules& m) -> std::unique_ptr<QWidget> {
    return std::make_unique<TF_DatRoomGroupItem>(nullptr, &m.module->Cat(), *m.module);
  });
}
BENCHMARK(BM_RoomGroupItemWindow)->Unit(benchmark::kMillisecond);

template <bool NonResidential>
void BM_RoomGroupECerWindow(benchmark::State& state) {
  // The return type is spelled out because the two branches return different pointer types, which
  // a lambda cannot deduce. Both windows open on the same group, with D_ObjFunction at 1.
  Run(state, [](TGroupModules&) -> std::unique_ptr<QWidget> {
    if (NonResidential) return std::make_unique<TF_DatRoomGroupNonResidECer>();
    return std::make_unique<TF_DatRoomGroupResidECer>();
  });
}
BENCHMARK(BM_RoomGroupECerWindow<false>)->Name("BM_RoomGroupResidECer")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomGroupECerWindow<true>)->Name("BM_RoomGroupNonResidECer")->Unit(benchmark::kMillisecond);

void BM_HeatGainsFrame(benchmark::State& state) {
  Run(state, [](TGroupModules& m) -> std::unique_ptr<QWidget> {
    // The gains come from the zone, not the group, and are linked again for every window made. The
    // destructor frees the gains module before the zone that owns them.
    m.gains->LinkGains(m.zone.GetHeatGainsContainer()->GetGains(1));
    return std::make_unique<TF_DatHeatGains>(*m.gains);
  });
}
BENCHMARK(BM_HeatGainsFrame)->Unit(benchmark::kMillisecond);

template <bool NonResidential>
void BM_HeatGainsEditor(benchmark::State& state) {
  Run(state, [](TGroupModules& m) -> std::unique_ptr<QWidget> {
    if (NonResidential) return std::make_unique<TF_DatHeatGainsNonResid>(*m.gains);
    return std::make_unique<TF_DatHeatGainsResid>(*m.gains, kHeatGainsResidRoomGroup);
  });
}
BENCHMARK(BM_HeatGainsEditor<false>)->Name("BM_HeatGainsResid")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeatGainsEditor<true>)->Name("BM_HeatGainsNonResid")->Unit(benchmark::kMillisecond);

}  // namespace
