// The mouse moving over a long error list on Qt's offscreen platform: each
// move finds the row and the part under the mouse, so its cost must not
// grow with the rows the list holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>

#include "core/checks/error_item.h"
#include "core/text/string_table.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/gui/err_list.h"

#include "bench_app.h"

namespace {

using namespace hqz;

using bench::App;

void BM_ErrListMouseMove(benchmark::State& state) {
  App();
  LoadDefaultStringTable();
  TErrData data;
  TErrListData view;
  view.SetErrData(&data);
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto item = TErrorItem::CreateId(TParamsObject::kTextParamId);
    item->AddText("Komunikat " + std::to_string(i + 1) + " o tekście zawijanym w wąskiej liście");
    data.AddItem(std::move(item));
  }
  data.NotifyChanged();
  TErrList list;
  list.resize(300, 600);
  list.SetErrListData(&view);
  list.show();
  QApplication::processEvents();
  int y = 0;
  for (auto _ : state) {
    y = (y + 7) % 590;
    const QPointF point(60, y);
    QMouseEvent move(QEvent::MouseMove, point, list.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    benchmark::DoNotOptimize(list.HotRow());
  }
}
BENCHMARK(BM_ErrListMouseMove)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
