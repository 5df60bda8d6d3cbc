// Opening the bitmap viewer over a folder of none and of 40 small bitmaps and the icon
// picker over 256 icons beside opening an empty program window of the same
// size (each shown and painted once), on Qt's offscreen platform: each
// window should stay within three times its empty window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_app.h"
#include "controls/gui/icons/bmp_view_window.h"
#include "controls/gui/icons/select_icon_window.h"
#include "controls/icons/bmp_view_options.h"
#include "core/base/codepage.h"
#include "core/drawing/image_list.h"
#include "core/text/string_table.h"
#include "records/binding/field.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

using bench::App;

void BM_OpenEmptyIconWindow(benchmark::State& state) {
  App();
  for (auto _ : state) {
    auto form = std::make_unique<TdxBar_Form>();
    form->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    form->show();
    form->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenEmptyIconWindow)->Args({499, 541})->Args({337, 442})->Unit(benchmark::kMillisecond);

// A 16 x 16 24-bit bitmap file.
std::string SmallBitmap(int n) {
  std::string s = "BM";
  auto put = [&s](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(54 + 768, 4);
  put(0, 4);
  put(54, 4);
  for (uint32_t v : {40u, 16u, 16u}) put(v, 4);
  put(1, 2);
  put(24, 2);
  for (int i = 0; i < 6; ++i) put(0, 4);
  for (int i = 0; i < 256; ++i) put(static_cast<uint32_t>(i == n % 256 ? 0x0000FF : 0x808000), 3);
  return s;
}

void BM_OpenBmpViewer(benchmark::State& state) {
  App();
  LoadDefaultStringTable();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hqz_bench_bmp_viewer";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < state.range(0); ++i)
    std::ofstream(folder / ("ikona" + std::to_string(i) + ".bmp"), std::ios::binary) << SmallBitmap(i);
  for (auto _ : state) {
    auto viewer = std::make_unique<TF_BMPViewAppl>();
    viewer->Options().PF_Path().SetAsString(ToCp1250(folder.string()));
    viewer->show();
    viewer->repaint();
    QApplication::processEvents();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenBmpViewer)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_OpenSelectIcon(benchmark::State& state) {
  App();
  LoadDefaultStringTable();
  TImageList images;
  for (int i = 0; i < 256; ++i) {
    TBitmap image(16, 16, 0x808000);
    image.SetPixel(i % 16, i / 16, 0x0000FF);
    images.Add(image);
  }
  for (auto _ : state) {
    auto picker = std::make_unique<TF_SelectIcon>(images);
    picker->show();
    picker->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenSelectIcon)->Unit(benchmark::kMillisecond);

}  // namespace
