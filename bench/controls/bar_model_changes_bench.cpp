// What a change of the bar model costs the main window's bars: every action
// brought up to date after a command changed (the customising window's
// caption, shortcut and icon edits), and one tool bar rebuilt after its
// links changed (a button dropped onto it), over n commands on n / 20 bars
// of 20 buttons each, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <memory>
#include <string>

#include "bench_app.h"
#include "controls/bars/bar_model.h"
#include "controls/gui/bars/qt_bar_manager.h"

namespace {

using namespace hqz;

using bench::App;

struct TBarsWindow {
  explicit TBarsWindow(int commands) {
    for (int i = 0; i < commands; ++i) {
      TBarItem& item = model.AddItem(TBarItemKind::Button, "M_Command" + std::to_string(i));
      item.Caption = "Polecenie " + std::to_string(i);
      if (i % 20 == 0) model.AddBar("TB_Bar" + std::to_string(i / 20));
      model.Bar(model.BarCount() - 1).ItemLinks().Add(item);
    }
    window.show();
    QApplication::processEvents();
  }
  QMainWindow window;
  TBarManager model{"F_Bench"};
  TQtBarManager bars{model, window};
};

void BM_BarItemsChanged(benchmark::State& state) {
  App();
  TBarsWindow w(static_cast<int>(state.range(0)));
  TBarItem& item = w.model.Item(0);
  int n = 0;
  for (auto _ : state) {
    item.Caption = "Polecenie " + std::to_string(++n);
    w.model.NotifyItemsChanged();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_BarItemsChanged)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BarLinksChanged(benchmark::State& state) {
  App();
  TBarsWindow w(static_cast<int>(state.range(0)));
  TBarItemLinks& links = w.model.Bar(0).ItemLinks();
  for (auto _ : state) {
    links.Move(0, links.Count() - 1);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_BarLinksChanged)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
