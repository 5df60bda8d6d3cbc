// The person's window reaching its first paint (made, shown, painted once
// and freed) beside an empty program window of its size. The goal: within
// ten times; open times mean something only under a real X server.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_app.h"
#include "catalog/catalog_startup.h"
#include "catalogs/people/gui/person_item_form.h"
#include "catalogs/people/people_module.h"
#include "catalogs/people/person_item.h"
#include "core/collections/core_classes.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

void BM_PersonFormEmptyBarForm(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TdxBar_Form window;
    window.resize(720, 520);
    bench::FirstPaint(window);
  }
}
BENCHMARK(BM_PersonFormEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_PersonFormOpen(benchmark::State& state) {
  bench::App();
  RegisterCoreClasses();
  StartCatalog();
  StartPeople();
  auto module = CreateCatModule<TDM_CatPeople>();
  auto person = std::make_unique<TCatPersonItem>();
  person->SetSymbol("OSOBA TESTOWA");
  person->D_WWW = "www.example.pl";
  TCatPersonItem& shown = *person;
  module->Cat().InsertItem(std::move(person));
  module->LinkItem(&shown);
  for (auto _ : state) {
    TF_CatPersonItem form(nullptr, &module->Cat(), *module);
    bench::FirstPaint(form);
  }
}
BENCHMARK(BM_PersonFormOpen)->Unit(benchmark::kMillisecond);

}  // namespace
