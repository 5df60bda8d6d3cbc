// A record of 200 fields, each shown by a bound edit, linked to one of two
// objects by turns (every edit refreshes from its field), beside setting the
// texts of 200 plain line edits. The goal: within three times the plain
// edits' time.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "controls/gui/fields/db_edits.h"
#include "core/messages/message_box.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_string.h"

namespace {

using namespace hqz;

constexpr int kFields = 200;

class TBenchRoom : public TStreamableObject {
  HQZ_CLASS(TBenchRoom)
 public:
  static void Publish(TPropertyTable& t) { t.String("Symbol", &TBenchRoom::GetSymbol, &TBenchRoom::SetSymbol); }
  std::string Symbol;
  const std::string& GetSymbol() const { return Symbol; }
  void SetSymbol(const std::string& s) { Symbol = s; }
};
HQZ_DEFINE_CLASS(TBenchRoom, TStreamableObject)

// Every field shows the linked room's symbol through its own edit.
struct TBenchRecord {
  TBenchRecord() {
    module.SetName("DM_Bench");
    record = module.CreateComponent<TQKDBRecord>("R_Bench");
    for (int i = 0; i < kFields; ++i) {
      auto* f = module.CreateComponent<TPropertyStringField>("PF_" + std::to_string(i));
      f->SetValueProperty("Symbol");
      f->SetRecord(record);
      auto* edit = new TQKDBEdit(&window);
      edit->SetQKField(f);
    }
  }
  TComponent module;
  TQKDBRecord* record = nullptr;
  TBenchRoom first, second;
  QWidget window;
};

void BM_BoundEditsRelink(benchmark::State& state) {
  bench::App();
  SetMessageBoxesEnabled(false);
  ResetRecordsGlobals();
  TBenchRecord bench;
  bench.first.Symbol = "A1";
  bench.second.Symbol = "B2";
  bool toFirst = true;
  for (auto _ : state) {
    bench.record->LinkObject(toFirst ? &bench.first : &bench.second);
    toFirst = !toFirst;
  }
  state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_BoundEditsRelink)->Unit(benchmark::kMicrosecond);

void BM_PlainEditsSetText(benchmark::State& state) {
  bench::App();
  QWidget window;
  std::vector<QLineEdit*> edits;
  for (int i = 0; i < kFields; ++i) edits.push_back(new QLineEdit(&window));
  bool toFirst = true;
  for (auto _ : state) {
    for (QLineEdit* edit : edits) edit->setText(toFirst ? QStringLiteral("A1") : QStringLiteral("B2"));
    toFirst = !toFirst;
  }
  state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_PlainEditsSetText)->Unit(benchmark::kMicrosecond);

}  // namespace
