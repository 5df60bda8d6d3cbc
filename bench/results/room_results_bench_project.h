#pragma once
// The 1 000-room building of room_bench_project.h as the new project of the
// started program, saved and calculated, for the benchmarks of the results;
// its settings and user catalogues in a folder of their own beside it.
#include <string>

#include "support/test_dir.h"

namespace hqz::bench {

struct TResultsBenchHome {
  test::TTempDir Dir{"hqz_results_bench"};
  TResultsBenchHome();
};

// What failed, or empty when the run wrote the results file.
std::string CalculateBenchProject(const std::string& file);

}  // namespace hqz::bench
