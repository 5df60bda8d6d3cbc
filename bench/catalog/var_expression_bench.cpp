// 100 000 formula texts that name variables, evaluated through
// VarExpressionValue with a variables catalogue, beside the same texts with
// the variables' values written in their place, evaluated by the core
// calculator (EvaluateExpression). The goal: within three times the
// calculator's time.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_express.h"
#include "catalog/variables/var_item.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/input/calc_express.h"
#include "core/messages/message_box.h"

namespace {

using namespace hqz;

// The number of formula pairs made up front; both benchmarks also use it as their item count, so
// their items per second compare directly.
constexpr int kTexts = 100000;

// Value is spliced into the substituted texts and Number goes into the catalogue, so the two must
// state the same quantity or the benchmarks evaluate different formulas.
struct TVariable {
  const char* Symbol;
  const char* Value;
  double Number;
};
constexpr TVariable kVariables[] = {{"TZ", "20", 20},   {"TI", "2.5", 2.5}, {"H1", "4", 4},      {"L2", "12.75", 12.75},
                                    {"QW", "0.5", 0.5}, {"ABC", "3", 3},    {"D_1", "7.2", 7.2}, {"X9", "1000", 1000}};

// The texts with variables and the same texts with their values.
struct TTexts {
  // Named[i] and Substituted[i] are one formula, since each random draw is made once and appended
  // to both.
  std::vector<std::string> Named, Substituted;
  TTexts() {
    // The fixed seed repeats the same texts on each run; adding or reordering a pick changes the
    // texts after it.
    std::mt19937 random(5);
    auto pick = [&](unsigned n) { return static_cast<size_t>(random() % n); };
    const char* ops[] = {"+", "-", "*", "/"};
    for (int i = 0; i < kTexts; ++i) {
      std::string named, substituted;
      // Two to six operands. Three of them may give "(TZ-4)*H1" and, beside it, "(20-4)*4".
      const size_t operands = 2 + pick(5);
      bool open = false;
      for (size_t k = 0; k < operands; ++k) {
        if (k > 0) {
          const char* op = ops[pick(4)];
          named += op;
          substituted += op;
        }
        // Brackets do not nest, and none opens before the last operand.
        if (!open && k + 1 < operands && pick(4) == 0) {
          named += "(";
          substituted += "(";
          open = true;
        }
        if (pick(3) == 0) {
          // Literals run from 1 to 99 and the variables are nonzero too, so a zero divisor comes
          // from a bracketed group such as (H1-4).
          const std::string number = std::to_string(1 + pick(99));
          named += number;
          substituted += number;
        } else {
          const TVariable& v = kVariables[pick(std::size(kVariables))];
          named += v.Symbol;
          substituted += v.Value;
        }
        // Tested after each operand, so a bracket may close around a single one, as in (TZ).
        if (open && pick(2) == 0) {
          named += ")";
          substituted += ")";
          open = false;
        }
      }
      // Closes a bracket still open after the last operand, which keeps the text balanced.
      if (open) {
        named += ")";
        substituted += ")";
      }
      Named.push_back(std::move(named));
      Substituted.push_back(std::move(substituted));
    }
  }
};

const TTexts& Texts() {
  static const TTexts kTextsMade;
  return kTextsMade;
}

TVarCat& Catalogue() {
  // Startup runs once, on the first call, which both benchmarks make before their timed loops.
  static TVarCat* cat = [] {
    SetMessageBoxesEnabled(false);
    RegisterCoreClasses();
    StartCatalog();
    auto* c = new TVarCat();  // lives as long as the program
    for (const TVariable& v : kVariables) {
      auto item = std::make_unique<TCatVarItem>();
      item->SetSymbol(v.Symbol);
      item->SetValue(v.Number);
      c->InsertItem(std::move(item));
    }
    return c;
  }();
  return *cat;
}

void BM_VarExpressionValue(benchmark::State& state) {
  TVarCat& cat = Catalogue();
  const TTexts& texts = Texts();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& text : texts.Named) {
      double value = 0;
      uint32_t msgId = 0;
      try {
        if (VarExpressionValue(text, &cat, value, msgId)) sum += value;
      } catch (const EFormulaException&) {
        // A division by zero: the calculator refuses the same text.
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_VarExpressionValue)->Unit(benchmark::kMillisecond);

void BM_CoreCalculatorBaseline(benchmark::State& state) {
  // Called for its startup work alone, so this benchmark can also run without the other.
  Catalogue();
  const TTexts& texts = Texts();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& text : texts.Substituted) {
      double value = 0;
      // The result is tested the other way round from VarExpressionValue: here false goes with a
      // usable value.
      if (!EvaluateExpression(text, value)) sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_CoreCalculatorBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
