// Opening the customising window of a manager of none and of 300 commands
// in 10 categories, 5 bars and a registered context menu (made, filled,
// shown and painted once, then closed) beside an empty program window of
// the same size, and beside the same pages, lists, boxes, buttons and
// pop-up menus made of Qt's own widgets, which it should open within 3x of.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <string>

#include "bench_app.h"
#include "controls/bars/bar_model.h"
#include "controls/gui/customizing/customizing_form.h"
#include "controls/gui/customizing/customizing_registry.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

// Times opening the customising window, an empty TdxBar_Form and a plain Qt copy of the window's
// layout, all through Show. The manager's commands, bars and context menu are set up once before
// the timed loop, so only showing and closing the customising window is measured. The Qt copy
// builds and frees its widgets in every pass.
constexpr int kCategories = 10, kCommands = 300, kBars = 5;

// repaint() paints without waiting for the event loop, and processEvents() then handles what is
// still queued, so that work is charged to the pass that caused it.
void Show(QWidget& window) {
  window.show();
  window.repaint();
  bench::App().processEvents();
}

void BM_CustomizingFormOpens(benchmark::State& state) {
  bench::App();
  TBarManager manager("F_Bench");
  for (int c = 0; c < kCategories; ++c) manager.Categories.push_back({"Kategoria " + std::to_string(c), true});
  for (int i = 0; i < state.range(0); ++i) {
    TBarItem& item = manager.AddItem(TBarItemKind::Button, "act_Command" + std::to_string(i));
    item.Caption = "Polecenie " + std::to_string(i);
    // 300 commands over 10 categories give 30 in each, the number of rows in the plain Qt lists.
    // Command 123 goes to category 3.
    item.Category = i % kCategories;
  }
  for (int b = 0; b < kBars; ++b) {
    TBar& bar = manager.AddBar("TB_Bar" + std::to_string(b));
    bar.Caption = "Pasek " + std::to_string(b);
    // Bar 4 takes commands 40 to 49. With no commands the ItemCount test leaves the bars in place
    // but empty.
    for (int i = 0; i < 10 && b * 10 + i < manager.ItemCount(); ++i) bar.ItemLinks().Add(manager.Item(b * 10 + i));
  }
  TBarPopupMenu& menu = manager.AddPopupMenu("PM_EDIT");
  // These twelve commands are also on the first two bars, so one command can have links in several
  // places.
  for (int i = 0; i < 12 && i < manager.ItemCount(); ++i) menu.ItemLinks().Add(manager.Item(i));
  RegisterContextMenu("Edycja", menu);
  for (auto _ : state) {
    // The form is fetched between the two calls because it is dereferenced, and so has to exist at
    // that point.
    ShowCustomizingForm(manager, true);
    Show(*CustomizingForm());
    ShowCustomizingForm(manager, false);
  }
  // The menu belongs to the local manager, which ends with this function. The library may also
  // call the function several times, for each argument and while it settles the iteration count,
  // so every registration is withdrawn before returning.
  UnregisterContextMenus(manager);
}
BENCHMARK(BM_CustomizingFormOpens)->Arg(0)->Arg(kCommands)->Unit(benchmark::kMillisecond);

void BM_EmptyBarFormOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TdxBar_Form window;
    // The same size as the plain Qt window below; change both together.
    window.resize(456, 382);
    Show(window);
    window.close();
  }
}
BENCHMARK(BM_EmptyBarFormOpens)->Unit(benchmark::kMillisecond);

// The window's controls as Qt's own widgets: four pages, five lists of the
// first category's 30 rows, the bottom panel, the buttons and two pop-up menus.
void BM_PlainQtCustomizingLayoutOpens(benchmark::State& state) {
  // Qt needs its application object before the first widget is made.
  bench::App();
  for (auto _ : state) {
    QWidget window;
    window.resize(456, 382);
    auto* layout = new QVBoxLayout(&window);
    auto* pages = new QTabWidget(&window);
    layout->addWidget(pages, 1);
    auto list = [](QWidget* parent) {
      auto* l = new QListWidget(parent);
      for (int i = 0; i < 30; ++i) l->addItem("Polecenie " + QString::number(i));
      return l;
    };
    // Made without a parent: addTab hands the page to the tab widget, which is freed with the
    // window.
    auto* bars = new QWidget;
    auto* barsLayout = new QHBoxLayout(bars);
    barsLayout->addWidget(list(bars));
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) buttons->addWidget(new QPushButton("Przycisk", bars));
    barsLayout->addLayout(buttons);
    pages->addTab(bars, "Paski");
    // Two pages of two lists each, which with the bars page makes five lists. Only the second has
    // combo boxes, one on either side of its lists.
    for (int p = 0; p < 2; ++p) {
      auto* page = new QWidget;
      auto* grid = new QHBoxLayout(page);
      if (p == 1) grid->addWidget(new QComboBox(page));
      grid->addWidget(list(page));
      grid->addWidget(list(page));
      if (p == 1) grid->addWidget(new QComboBox(page));
      pages->addTab(page, "Polecenia");
    }
    auto* options = new QGroupBox("Opcje");
    auto* optionsLayout = new QVBoxLayout(options);
    for (int i = 0; i < 7; ++i) optionsLayout->addWidget(new QCheckBox("Opcja", options));
    for (int i = 0; i < 2; ++i) optionsLayout->addWidget(new QComboBox(options));
    optionsLayout->addWidget(new QPushButton("Zresetuj", options));
    pages->addTab(options, "Opcje");
    auto* panel = new QGroupBox("Opis", &window);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(new QLabel("Skrót:", panel));
    panelLayout->addWidget(new QLineEdit(panel));
    for (int i = 0; i < 3; ++i) panelLayout->addWidget(new QToolButton(panel));
    layout->addWidget(panel);
    for (int i = 0; i < 2; ++i) layout->addWidget(new QPushButton("Zamknij", &window));
    // The menus are filled but not popped up, so they add the cost of making them and not of
    // painting them. Each holds eight plain actions and two with an edit.
    for (int m = 0; m < 2; ++m) {
      auto* menu = new QMenu(&window);
      for (int i = 0; i < 8; ++i) menu->addAction("Polecenie");
      for (int i = 0; i < 2; ++i) {
        auto* action = new QWidgetAction(menu);
        // The action takes ownership of the edit, and the menu owns the action, so both go with
        // the window at the end of the pass.
        action->setDefaultWidget(new QLineEdit(menu));
        menu->addAction(action);
      }
    }
    Show(window);
    window.close();
  }
}
BENCHMARK(BM_PlainQtCustomizingLayoutOpens)->Unit(benchmark::kMillisecond);

}  // namespace
