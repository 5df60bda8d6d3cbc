// Painting one full screen (1280 x 800) of the table window over a table of
// 100 000 rows, scrolled to the middle: header, every shown row through the
// line painter with its grid lines, the block. Beside it the same text lines
// drawn with plain QPainter::drawText on an image of the same size and font.
// The window's repaint must stay within a frame at 60 Hz (16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "core/gui/qt_canvas.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/tab_data.h"

#include "bench_app.h"

namespace {

using namespace hqz;

constexpr int32_t kRows = 100000;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
const std::string kSep(1, kTabSeparator);

using bench::App;

std::string Line(int32_t i) {
  return "R" + std::to_string(i % 1000) + std::string(6 - std::to_string(i % 1000).size(), ' ') + kSep +
         "%GPokój dzienne " + kSep + std::to_string(i) + std::string(8 - std::to_string(i).size(), ' ') + kSep +
         (i % 7 == 0 ? "%E" : "") + "12,5    " + kSep + "%Huwagi do pozycji     " + kSep + "0,25  " + kSep +
         "%X1,20  " + kSep + "%-      ";
}

struct TTableFixture {
  TTabData table;
  TTableFixture() {
    TStringList header;
    header.Add("Symbol" + kSep + "Nazwa          " + kSep + "Nr      " + kSep + "Pole    " + kSep +
               "Uwagi                 " + kSep + "U     " + kSep + "R       " + kSep + "-       ");
    table.SetHeaderLines(header);
    table.OnGetCount = [](TLinesDataSource&, int32_t& count) { count = kRows; };
    table.OnGetLine = [](TCustomTabData&, int32_t row, std::string& line) { line = Line(row); };
    table.UpdateColumns();
  }
};

void BM_TabWindowPaintScreen(benchmark::State& state) {
  App();
  TTableFixture fixture;
  TTab window;
  window.ReadOnly = true;
  window.SetTabDataOf(&fixture.table);
  window.resize(kWidth, kHeight);
  window.SizeChanged();
  window.ScrollTo(0, kRows / 2);
  window.SetCell(kRows / 2 + 3, 2);
  QImage image(window.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    window.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["rows"] = window.VerticalPage();
}
BENCHMARK(BM_TabWindowPaintScreen)->Unit(benchmark::kMillisecond);

void BM_PlainDrawTextScreen(benchmark::State& state) {
  App();
  TTableFixture fixture;
  TTab window;
  window.resize(kWidth, kHeight);
  const QFont font = ToQFont(window.Font(), 96);
  const int rowHeight = window.RowHeight();
  const int rows = kHeight / rowHeight;
  QImage image(QSize(kWidth, kHeight), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setFont(font);
    for (int r = 0; r < rows; ++r) {
      const std::string line = fixture.table.GetLine(kRows / 2 + r);
      painter.drawText(0, r * rowHeight + rowHeight - 4, ToQString(line));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PlainDrawTextScreen)->Unit(benchmark::kMillisecond);

}  // namespace
