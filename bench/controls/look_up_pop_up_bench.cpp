// Opening the lookup pull-down over 1 000 items beside opening an empty
// program window of its size (each shown and painted once), on Qt's
// offscreen platform, both in the program's own style: the pull-down should
// stay within three times the plain window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <string>

#include "bench_app.h"
#include "controls/gui/popups/look_up_list_pop_up.h"
#include "core/gui/program_style.h"
#include "core/text/string_table.h"
#include "records/lookups/lookup_list.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

using bench::App;

// The program's style while a benchmark runs, the style before it after.
class TProgramStyleRun {
 public:
  TProgramStyleRun() : previous_(QApplication::style()->name()) { InstallProgramStyle(); }
  ~TProgramStyleRun() { QApplication::setStyle(previous_); }
  TProgramStyleRun(const TProgramStyleRun&) = delete;
  TProgramStyleRun& operator=(const TProgramStyleRun&) = delete;

 private:
  QString previous_;
};

void BM_OpenEmptyForm(benchmark::State& state) {
  App();
  const TProgramStyleRun style;
  for (auto _ : state) {
    auto form = std::make_unique<TdxBar_Form>();
    form->resize(500, 298);
    form->show();
    form->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenEmptyForm)->Unit(benchmark::kMillisecond);

void BM_OpenLookUpListPopUp(benchmark::State& state) {
  App();
  const TProgramStyleRun style;
  LoadDefaultStringTable();
  TLookUp lookUp;
  for (int i = 0; i < state.range(0); ++i)
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Pozycja " + std::to_string(i), i));
  QLineEdit owner;
  owner.setObjectName("E_Bench");
  owner.show();
  for (auto _ : state) {
    std::unique_ptr<TF_LookUpListPopUp> popUp(
        new TF_LookUpListPopUp(&owner, false, std::string(), "Bench", &lookUp, {}, &owner));
    popUp->ShowPullDown();
    popUp->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenLookUpListPopUp)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
