// Opening a program window of 200 numeric edits under a 30-tab extended tab
// set (made, laid out, shown and painted once) beside the same window of
// Qt's own line edits under a QTabBar, which it should open within 3x of.
#include <benchmark/benchmark.h>

#include <QGridLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "bench_app.h"
#include "controls/gui/numbers/num_edit.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/text/cp1250_literal.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kEdits = 200, kTabs = 30, kColumns = 5;

void Open(QWidget& window) {
  window.resize(900, 1400);
  window.show();
  window.repaint();
  bench::App().processEvents();
  window.close();
}

// The edits in rows of five, as a data window's grid, below the tabs.
void FillForm(QWidget& window, QWidget* tabs, const std::function<QWidget*(int)>& makeEdit) {
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(tabs);
  auto* grid = new QGridLayout;
  layout->addLayout(grid, 1);
  for (int i = 0; i < kEdits; ++i) grid->addWidget(makeEdit(i), i / kColumns, i % kColumns);
}

void BM_NumEditFormOpens(benchmark::State& state) {
  bench::App();
  const std::string caption = "Zakładka "_cp;
  for (auto _ : state) {
    TdxBar_Form window;
    auto* tabs = new TQKTabSetExt;
    for (int i = 0; i < kTabs; ++i) tabs->Tabs().Add(caption + std::to_string(i + 1) + "|Strona");
    tabs->SetTabIndex(0);
    FillForm(window, tabs, [](int i) {
      auto* edit = new TNumEdit;
      edit->SetValue(i * 1.25);
      return edit;
    });
    Open(window);
  }
}
BENCHMARK(BM_NumEditFormOpens)->Unit(benchmark::kMillisecond);

void BM_LineEditFormOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TdxBar_Form window;
    auto* tabs = new QTabBar;
    for (int i = 0; i < kTabs; ++i) tabs->addTab(QStringLiteral("Zakładka %1").arg(i + 1));
    FillForm(window, tabs, [](int i) { return new QLineEdit(QString::number(i * 1.25, 'f', 2)); });
    Open(window);
  }
}
BENCHMARK(BM_LineEditFormOpens)->Unit(benchmark::kMillisecond);

}  // namespace
