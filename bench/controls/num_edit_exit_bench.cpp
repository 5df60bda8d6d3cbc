// 100 000 typed numbers through the numeric edit's exit path (text ->
// value -> format -> range on the shown text), beside the number parser and
// the number formatter alone on the same texts (StrToFloatValue plus
// FloatValueToStr). The goal: within two times the pair's time.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "controls/numbers/num_entry.h"
#include "core/base/core_globals.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/value_text.h"

namespace {

using namespace hqz;

constexpr int kTexts = 100000;

// Numbers as users type them: either separator, a sign, whole numbers,
// up to four decimals.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937 random(7);
    std::vector<std::string> out;
    out.reserve(kTexts);
    for (int i = 0; i < kTexts; ++i) {
      std::string t = (random() % 8 == 0 ? "-" : "") + std::to_string(random() % 100000);
      const unsigned decimals = random() % 5;
      if (decimals > 0) {
        t += random() % 2 ? "," : ".";
        for (unsigned d = 0; d < decimals; ++d) t += static_cast<char>('0' + random() % 10);
      }
      out.push_back(std::move(t));
    }
    return out;
  }();
  return texts;
}

void Prepare() {
  SetMessageBoxesEnabled(false);
  CoreGlobals().DecimalSeparator = ",";
}

void BM_NumEditExit(benchmark::State& state) {
  Prepare();
  TNumFormat format;
  format.ValMin = -1e6;
  format.ValMax = 1e6;
  format.NumFP = 2;
  TNumHintSource source;
  source.ValMin = format.ValMin;
  source.ValMax = format.ValMax;
  for (auto _ : state) {
    size_t shown = 0;
    for (const std::string& text : Texts()) {
      const TNumExit exit = NumEditExit(text, format, source);
      shown += exit.Text.size() + exit.Valid;
    }
    benchmark::DoNotOptimize(shown);
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_NumEditExit)->Unit(benchmark::kMillisecond);

void BM_ParseAndFormatBaseline(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    size_t shown = 0;
    for (const std::string& text : Texts()) {
      double x = 0;
      StrToFloatValue(text, x);
      shown += FloatValueToStr(0, 2, x).size();
    }
    benchmark::DoNotOptimize(shown);
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_ParseAndFormatBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
