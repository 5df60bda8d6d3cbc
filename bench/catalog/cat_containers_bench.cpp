// First paint of the data containers, the split catalogue tree window and
// the small catalogue windows (manager, tree pull-down, item edit
// container, rename window) on a catalogue of 49 and of 2 000 items in three
// levels, beside an empty program window of the same size
// (BM_EmptyBarFormOpens), which each should reach within 20x of.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <map>
#include <memory>
#include <string>

#include "bench_app.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/dialogs/cat_windows.h"
#include "catalog/gui/containers/custom_data_container.h"
#include "catalog/gui/containers/vsplit_tree_form.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/manager/cat_item_edit_container.h"
#include "catalog/gui/manager/cat_manager_form.h"
#include "catalog/gui/manager/rename_cat_item.h"
#include "catalog/gui/manager/tree_cat_pop_up.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/items/mat_cat_item.h"
#include "shell/gui/data_container.h"

namespace {

using namespace hqz;

// Each benchmark makes its window inside the timed loop, hands it to this function and lets it go
// at the end of the iteration, so making, painting and freeing all count. The application is
// fetched first, since a QWidget can't be made without a QApplication. The benchmarks of catalogue
// windows take their item count from the benchmark's argument and fetch the catalogue before the
// loop, so filling it is not timed. What a window only points to is declared ahead of the loop and
// outlives every window made there.
void Paint(QWidget& window) {
  window.resize(456, 382);
  window.show();
  window.repaint();
  bench::App().processEvents();
}

// Count items: a group of 100 at level 0, subgroups of 5 at level 1
// holding their items at level 2. One catalogue per count, kept for the run.
TCat& BenchCat(int count) {
  static std::map<int, std::unique_ptr<TCat>> cats;
  // A count asked for the first time gets an empty slot here, which the block below fills; later
  // calls find it filled and return the same catalogue.
  std::unique_ptr<TCat>& slot = cats[count];
  if (!slot) {
    slot = std::make_unique<TCat>();
    TCat* c = slot.get();
    c->SetName("Cat_Bench" + std::to_string(count));
    // The tree levels only make sense in the order of insertion, so sorting is off before the
    // first item goes in.
    c->SetSortedQuiet(false);
    for (int i = 0; i < count; ++i) {
      auto item = std::make_unique<TCatDocItem>();
      // Starting at 10000 keeps the numbers at five digits, P10000 to P11999 for 2 000 items, so
      // order by text and order by number agree.
      item->SetSymbol("P" + std::to_string(10000 + i));
      // Item 0 is a group, 1 to 4 are at level 2 directly after it, 5 is a subgroup and 6 to 9 are
      // its items. A count of 49 gives 1 group, 9 subgroups and 39 items; 2 000 gives 20, 380 and
      // 1 600.
      item->SetTreeLevel(i % 100 == 0 ? 0 : i % 5 == 0 ? 1 : 2);
      c->InsertItemAt(c->GetCount(), std::move(item));
    }
  }
  return *slot;
}

void BM_MDIDataContainerOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TF_MDIDataContainer container;
    new TdxBar_Form(container.Panel());
    Paint(container);
  }
}
BENCHMARK(BM_MDIDataContainerOpens)->Unit(benchmark::kMillisecond);

void BM_CustomDataContainerOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TF_CustomDataContainer container;
    for (int i = 0; i < 3; ++i) container.AddWindow(new TdxBar_Form(&container), -1);
    Paint(container);
  }
}
BENCHMARK(BM_CustomDataContainerOpens)->Unit(benchmark::kMillisecond);

void BM_VSplitCatTreeFormOpens(benchmark::State& state) {
  bench::App();
  TCat& cat = BenchCat(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TF_CustomVSplitCatTreeForm form;
    form.TL_Items()->SetCat(&cat);
    form.TL_Items()->show();
    Paint(form);
  }
}
BENCHMARK(BM_VSplitCatTreeFormOpens)->Arg(49)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CatManagerOpens(benchmark::State& state) {
  bench::App();
  TCat& cat = BenchCat(static_cast<int>(state.range(0)));
  TCatManagerDlg dialog;
  dialog.SetCat(&cat);
  TCatAuxList working;
  // Every 50th item goes into the working list: one entry for 49 items, 40 for 2 000. The entries
  // point into the catalogue, which BenchCat keeps.
  for (int i = 0; i < cat.GetCount(); i += 50) working.push_back({cat.GetItemAt(i)->GetSymbol(), cat.GetItemAt(i)});
  TCatManagerWindowRequest request;
  request.Dialog = &dialog;
  request.Cat = &cat;
  request.List = &working;
  request.SelectProducer = request.SelectType = true;
  for (auto _ : state) {
    TF_CatManager window(nullptr, request);
    window.ActivateLists();
    Paint(window);
  }
}
BENCHMARK(BM_CatManagerOpens)->Arg(49)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TreeCatPopUpOpens(benchmark::State& state) {
  bench::App();
  TCat& cat = BenchCat(static_cast<int>(state.range(0)));
  // The owner is made and shown once, outside the timing, so the loop measures the pull-down
  // alone.
  QWidget owner;
  owner.show();
  for (auto _ : state) {
    TF_TreeCatPopUp popUp(&owner, "F_Bench_Cat", nullptr, cat, {}, &owner);
    // P10020 is item 20, a subgroup, and exists in both catalogue sizes, so the search has a match
    // in each run.
    popUp.LocateText("P10020");
    Paint(popUp);
  }
}
BENCHMARK(BM_TreeCatPopUpOpens)->Arg(49)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CatItemEditContainerOpens(benchmark::State& state) {
  bench::App();
  TCat& cat = BenchCat(static_cast<int>(state.range(0)));
  // The edited item is not inserted into the catalogue; the same one serves every container.
  TCatDocItem edited;
  edited.SetSymbol("NOWY");
  for (auto _ : state) {
    TF_CatItemEditContainer container(nullptr, cat, edited, nullptr);
    container.SetItemForm(new TCatItemForm(nullptr, &cat));
    Paint(container);
  }
}
BENCHMARK(BM_CatItemEditContainerOpens)->Arg(49)->Unit(benchmark::kMillisecond);

void BM_RenameCatItemOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TF_RenameCatItem window(nullptr, "STARY", "NOWY");
    Paint(window);
  }
}
BENCHMARK(BM_RenameCatItemOpens)->Unit(benchmark::kMillisecond);

}  // namespace
