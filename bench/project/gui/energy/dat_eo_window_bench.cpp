// Opening the window of the energy-need options (made, laid out, shown and
// painted once) beside opening an empty QWidget the same way, which it
// should open within 3x of, and a form of as many plain Qt controls, the
// cost of the controls themselves without their fields.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "bench_app.h"
#include "core/collections/core_classes.h"
#include "core/text/string_table.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gui/energy/dat_eo_window.h"

namespace {

using namespace hqz;

// Shown and painted, then closed.
void Open(QWidget& window) {
  window.resize(560, 760);
  window.show();
  window.repaint();
  bench::App().processEvents();
  window.close();
}

void BM_EmptyWidgetOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    QWidget window;
    Open(window);
  }
}
BENCHMARK(BM_EmptyWidgetOpens);

// The window's controls without fields: 4 combo boxes, 4 line edits with 4
// map buttons, 6 check boxes, and a panel of 20 line edits and a combo box.
void BM_PlainFormOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (int i = 0; i < 4; ++i) {
      auto* combo = new QComboBox;
      combo->addItems({"PN-B-02025", "PN-EN ISO 13790 - miesięcznie", "PN-EN ISO 13790 - godzinowo"});
      form->addRow("Norma na obliczanie E", combo);
    }
    for (int i = 0; i < 4; ++i) {
      auto* row = new QHBoxLayout;
      row->addWidget(new QLineEdit("Warszawa"), 1);
      row->addWidget(new QToolButton);
      form->addRow("Stacja meteorologiczna", row);
    }
    for (int i = 0; i < 6; ++i)
      form->addRow(new QCheckBox("Obliczaj infiltrację naturalną zgodnie z normą PN-EN 12831"));
    auto* panel = new QStackedWidget;
    auto* page = new QWidget;
    auto* inputs = new QFormLayout(page);
    for (int i = 0; i < 20; ++i) inputs->addRow("Ciepła woda - mieszkania do 50 m2", new QLineEdit);
    inputs->addRow("Dzieci", new QComboBox);
    panel->addWidget(page);
    panel->addWidget(new QWidget);
    layout->addWidget(panel, 1);
    Open(window);
  }
}
BENCHMARK(BM_PlainFormOpens);

void BM_EnergyOptionsWindowOpens(benchmark::State& state) {
  bench::App();
  RegisterCoreClasses();
  LoadDefaultStringTable();
  auto module = std::make_unique<TDM_DatEo>();
  for (auto _ : state) {
    TF_DatEo window(*module);
    Open(window);
  }
}
BENCHMARK(BM_EnergyOptionsWindowOpens);

}  // namespace
