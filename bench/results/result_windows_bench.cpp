// Opening each result window over the calculated sample house (made,
// given 900 x 600, shown, painted once and freed) beside an empty program
// window of the same size, which each should open within 3x of. Each
// benchmark calculates the project and loads its results before its rounds;
// a round opens its window and the empty one, and the counters give both
// times and their ratio.
#include <benchmark/benchmark.h>

#include <QMdiArea>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "bench_app.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalogs/physics/modules/bc_module.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "records/tables/db_tab_data.h"
#include "results/gui/bc_wt_windows.h"
#include "results/gui/mdi_container.h"
#include "results/gui/res_table_window.h"
#include "results/gui/res_vsplit_tree_form.h"
#include "results/gui/result_windows.h"
#include "results/modules/res_module.h"
#include "results/modules/result_commands.h"
#include "results/room_results_bench_project.h"
#include "results/rooms/res_room_module.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_bc_wt_errors.h"
#include "rooms/calc/calc_common.h"
#include "shell/gui/base_form.h"
#include "shell/system_module.h"

namespace {

using namespace hqz;
using namespace hqz::bench;

using TClock = std::chrono::steady_clock;

// One case of the benchmark. Make builds a new window on each call, so a round also pays for
// construction, and the caller owns what it returns.
struct TBenchWindow {
  const char* Name;
  std::function<std::unique_ptr<QWidget>()> Make;
};

std::unique_ptr<QWidget> TableWindow(int32_t tag) { return std::unique_ptr<QWidget>(OpenResultWindow(tag, nullptr)); }

// The position in this list is the benchmark's argument: 0 to 7 are the table windows, 8 the
// container, 9 the split tree, 10 the requirements and 11 the errors. A window added here is
// measured only once the DenseRange at the registration reaches its index.
std::vector<TBenchWindow> ResultWindows() {
  std::vector<TBenchWindow> windows;
  const std::pair<const char*, int32_t> tables[] = {{"rooms_set", kTagRoomsSummary},
                                                    {"rooms_tree", kTagRoomResults},
                                                    {"for_co", kTagDataForInstallation},
                                                    {"bc_set", kTagBCSummary},
                                                    {"bc", kTagBCDetails},
                                                    {"radiators", kTagRadiators},
                                                    {"mat_rad_tab", kTagRadiatorMaterialsSummary},
                                                    {"mat_rad", kTagRadiatorMaterials}};
  // The tag is captured by value because the array is gone when Make runs; the name points to a
  // string literal, which outlives it.
  for (const auto& [name, tag] : tables) windows.push_back({name, [tag] { return TableWindow(tag); }});
  // This maker and those below look their modules up when called, not when the list is built, so
  // the results must be loaded before Make runs.
  windows.push_back({"container", [] {
                       auto container = std::make_unique<TF_MDIContainer>();
                       auto* inner = new TF_ResTable;
                       inner->SetTabData(&DM_ResRoom()->TD_ResSet());
                       container->Embed(inner);
                       return std::unique_ptr<QWidget>(std::move(container));
                     }});
  windows.push_back({"vsplit_tree", [] {
                       auto form = std::make_unique<TF_CustomResVSplitCatTreeForm>();
                       form->TL_Items()->SetCat(&DM_ResRoom()->CatAll());
                       return std::unique_ptr<QWidget>(std::move(form));
                     }});
  windows.push_back(
      {"wt_requirements", [] { return std::unique_ptr<QWidget>(new TF_CatBCWTRequirements(*DM_CatBC())); }});
  windows.push_back({"wt_errors", [] { return std::unique_ptr<QWidget>(new TF_ResBCWTErrors(DM_ResBC()->WTErrors())); }});
  return windows;
}

// The inner block ends the window's life before the clock is read again, so the time covers its
// destruction as well as its creation and first paint.
double OpenMs(const std::function<std::unique_ptr<QWidget>()>& make) {
  const TClock::time_point start = TClock::now();
  {
    std::unique_ptr<QWidget> window = make();
    window->resize(900, 600);
    FirstPaint(*window);
  }
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Window Arg of ResultWindows() beside the empty window, one of each a round.
void BM_ResultWindowOpens(benchmark::State& state) {
  App();
  // Constructed before StartProgram, as its constructor sets the environment variables that point
  // settings and data into the temporary folder.
  TResultsBenchHome home;
  StartProgram();
  LoadProgramCatalogues();
  DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
  // The run works on a copy, so files written beside the project stay out of the samples folder.
  const std::string file = home.Dir.File("dom_1.hxd");
  std::filesystem::copy_file(std::string(HQZ_SAMPLES_DIR) + "/dom_1.hxd", file);
  DM_Dat()->OpenFile(file, false);
  DM_CalcCommon()->RunCalculation(nullptr);
  // The null checks come before CatSet is touched, and the test for an empty set is what allows
  // front() below.
  if (!DM_Res()->EnsureResultsLoaded(false) || !DM_ResRoom() || !DM_ResBC() || DM_ResBC()->CatSet().empty()) {
    state.SkipWithError("the results of the sample house do not load");
    StopProgram();
    return;
  }
  DM_ResBC()->WTErrors().Fill(*DM_ResBC()->CatSet().front());
  // Copied out, since the list is a temporary; at() throws if the argument lies past its end.
  const TBenchWindow window = ResultWindows().at(static_cast<size_t>(state.range(0)));
  state.SetLabel(window.Name);
  const auto emptyForm = [] { return std::unique_ptr<QWidget>(new TdxBar_Form); };
  double windowTotal = 0, formTotal = 0;
  // Both windows are opened in every round, but only the first one's time is reported, in seconds.
  // With 30 ms against 10 ms the round counts as 0.03 and to_form comes to 3.
  for (auto _ : state) {
    const double ms = OpenMs(window.Make);
    windowTotal += ms;
    formTotal += OpenMs(emptyForm);
    state.SetIterationTime(ms / 1000.0);
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["window_ms"] = windowTotal / rounds;
  state.counters["empty_form_ms"] = formTotal / rounds;
  state.counters["to_form"] = formTotal > 0 ? windowTotal / formTotal : 0.0;
  // Cleared only after the last window is gone, as the errors window is built over this list, and
  // before StopProgram, while the modules are still in use.
  DM_ResBC()->WTErrors().Clear();
  DM_Res()->ClearResults();
  StopProgram();
}
// Manual time makes the benchmark take the value given to SetIterationTime, which leaves the empty
// form out of it.
BENCHMARK(BM_ResultWindowOpens)->DenseRange(0, 11)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
