// A full repaint of the detailed room results table of the 1 000-room
// building, scrolled to its middle, beside QPainter::drawText of the same
// lines in the same font on an image of the same size. The project is
// calculated and its results loaded once, before the rounds; each round
// times both, the table's as the round's time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "bench_app.h"
#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_line.h"
#include "results/modules/res_module.h"
#include "results/room_results_bench_project.h"
#include "results/rooms/res_room_module.h"
#include "rooms/room_bench_project.h"

namespace {

using namespace hqz;
using namespace hqz::bench;

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point start) { return std::chrono::duration<double>(TClock::now() - start).count(); }

// A table line as the text it shows: style prefixes dropped, each cell
// separator a blank.
std::string ShownText(std::string_view line) {
  std::string text;
  for (size_t i = 0; i < line.size(); ++i) {
    if (const int32_t prefix = StylePrefixLength(line, i)) {
      i += static_cast<size_t>(prefix) - 1;
      continue;
    }
    text += line[i] == kTabSeparator ? ' ' : line[i];
  }
  return text;
}

void BM_RoomResultsTableRepaintOf1000Rooms(benchmark::State& state) {
  App();
  TResultsBenchHome home;
  StartProgram();
  LoadProgramCatalogues();
  const std::string project = home.Dir.File("budynek.hxd");
  if (const std::string failed = CalculateBenchProject(project); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    StopProgram();
    return;
  }
  if (!DM_Res()->EnsureResultsLoaded(true) || !DM_ResRoom() ||
      static_cast<int>(DM_ResRoom()->Rooms().size()) != kBenchRooms) {
    state.SkipWithError("the results of the rooms do not load");
    StopProgram();
    return;
  }
  TDBTabDataEx& data = DM_ResRoom()->TD_Res();
  {
    TTab tab;
    tab.SetTabData(&data);
    tab.resize(1000, 800);
    tab.show();
    const int32_t middle = data.GetCount() / 2;
    tab.TabScroller()->ScrollTo(0, middle);
    // The lines the window shows, as plain texts in its font.
    const int32_t rowHeight = tab.RowHeight();
    const int32_t shown = tab.height() / rowHeight + 1;
    std::vector<QString> lines;
    for (int32_t row = middle; row < middle + shown && row < data.GetCount(); ++row)
      lines.push_back(ToQString(ShownText(data.GetLine(row))));
    const QFont font = tab.font();
    QImage tableImage(tab.size(), QImage::Format_ARGB32_Premultiplied);
    QImage textImage(tab.size(), QImage::Format_ARGB32_Premultiplied);
    double tableSeconds = 0, textSeconds = 0;

    for (auto _ : state) {
      const TClock::time_point tableStart = TClock::now();
      tab.render(&tableImage);
      const double table = Seconds(tableStart);
      const TClock::time_point textStart = TClock::now();
      {
        textImage.fill(Qt::white);
        QPainter painter(&textImage);
        painter.setFont(font);
        int y = rowHeight;
        for (const QString& line : lines) {
          painter.drawText(0, y, line);
          y += rowHeight;
        }
      }
      const double text = Seconds(textStart);
      state.SetIterationTime(table);
      tableSeconds += table;
      textSeconds += text;
    }
    const double rounds = static_cast<double>(state.iterations());
    // For scale: the room summary (one record of many columns) in a window
    // of the same size, and the detailed table's lines made without painting.
    {
      TTab setTab;
      setTab.SetTabData(&DM_ResRoom()->TD_ResSet());
      setTab.resize(1000, 800);
      setTab.show();
      const TClock::time_point s0 = TClock::now();
      for (int i = 0; i < 20; ++i) setTab.render(&tableImage);
      state.counters["summary_table_ms"] = 1000.0 * Seconds(s0) / 20;
      const TClock::time_point s1 = TClock::now();
      for (int i = 0; i < 20; ++i)
        for (int32_t row = middle; row < middle + shown; ++row) benchmark::DoNotOptimize(data.GetLine(row));
      state.counters["lines_ms"] = 1000.0 * Seconds(s1) / 20;
    }
    state.counters["rows"] = static_cast<double>(data.GetCount());
    state.counters["table_ms"] = 1000.0 * tableSeconds / rounds;
    state.counters["drawtext_ms"] = 1000.0 * textSeconds / rounds;
    state.counters["table_to_drawtext"] = textSeconds > 0 ? tableSeconds / textSeconds : 0.0;
  }
  DM_Res()->ClearResults();
  StopProgram();
}
BENCHMARK(BM_RoomResultsTableRepaintOf1000Rooms)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
