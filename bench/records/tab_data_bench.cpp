// A text table of 100 000 rows of five columns: the owner builds its lines,
// the table hands them out with one column masked, and a search walks every
// row's search line. Beside it the same work on a std::vector<std::string>:
// the lines built, the hidden cell cut out by splitting at the separators,
// and the text found with std::string::find. The table stays within a small
// factor of the bare vector.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "records/tables/search_replace.h"
#include "records/tables/tab_data.h"

namespace {

using namespace hqz;

constexpr int32_t kRows = 100000;
const std::string kSep(1, kTabSeparator);

std::string BuildLine(int32_t i) {
  return "R" + std::to_string(i % 1000) + "    " + kSep + "Pokój  " + kSep + std::to_string(i) + kSep + "%G12.5 " +
         kSep + "uwagi";
}

std::vector<std::string> BuildRows() {
  std::vector<std::string> rows;
  rows.reserve(kRows);
  for (int32_t i = 0; i < kRows; ++i) rows.push_back(BuildLine(i));
  return rows;
}

void BM_TabDataBuildMaskSearch(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> rows = BuildRows();
    TTabData table;
    TStringList header;
    header.Add("Symbol" + kSep + "Nazwa  " + kSep + "Nr" + kSep + "Pole   " + kSep + "Uwagi");
    table.SetHeaderLines(header);
    table.OnGetCount = [&](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(rows.size()); };
    table.OnGetLine = [&](TCustomTabData&, int32_t row, std::string& line) { line = rows[static_cast<size_t>(row)]; };
    table.SetColMask(0b11101);  // the third column hidden
    TSearchReplace search;
    search.SearchText = "r999";
    int64_t width = 0;
    int32_t found = 0;
    const int32_t count = table.GetCount();
    for (int32_t i = 0; i < count; ++i) width += static_cast<int64_t>(table.GetLine(i).size());
    for (int32_t i = 0; i < count; ++i)
      if (search.FindInLine(table.GetSearchLine(i), 0) >= 0) ++found;
    benchmark::DoNotOptimize(width);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TabDataBuildMaskSearch)->Unit(benchmark::kMillisecond);

// The bare baseline: cut column 2 out by splitting, search the upper-cased line.
std::string MaskBySplitting(const std::string& line) {
  std::string out;
  size_t start = 0;
  for (int column = 0;; ++column) {
    const size_t sep = line.find(kTabSeparator, start);
    const size_t end = sep == std::string::npos ? line.size() : sep + 1;
    if (column != 2) out.append(line, start, end - start);
    if (sep == std::string::npos) break;
    start = end;
  }
  return out;
}

void BM_VectorBuildMaskSearch(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> rows = BuildRows();
    int64_t width = 0;
    int32_t found = 0;
    for (const std::string& row : rows) width += static_cast<int64_t>(MaskBySplitting(row).size());
    for (const std::string& row : rows) {
      std::string upper = MaskBySplitting(row);
      for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      if (upper.find("R999") != std::string::npos) ++found;
    }
    benchmark::DoNotOptimize(width);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_VectorBuildMaskSearch)->Unit(benchmark::kMillisecond);

}  // namespace
