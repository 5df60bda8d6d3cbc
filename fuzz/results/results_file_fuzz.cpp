// Feeds arbitrary bytes to the results module as a results file: the first
// byte picks the signature (4.70, 4.60, 4.50, 4.00), the rest is the body
// behind the header. The results module reads it over the program's result
// modules (results_program.h). A failed read must leave nothing loaded, the
// common data and the building tree empty; a read that passes is cleared
// again.
// Anything escaping, a crash, a sanitizer report, a leak or a hang is a
// finding.
#include <cstdint>
#include <string>

#include "../core/fuzz_support.h"
#include "records/fields/field_integer.h"
#include "results_program.h"
#include "shell/shell_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  static TDM_ResCommon* common = &hqz::fuzz::ResultsProgram();
  if (size == 0) return 0;
  TFileVerInfo& info = ProjectFileKinds().Results;
  const int kind = data[0] % 4;
  info.WriteIndex = static_cast<uint8_t>(kind);
  const std::string file = hqz::fuzz::RunDir() + "/projekt.hxr" + std::to_string(kind);
  hqz::fuzz::WriteVersionedFile(file, info, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), false);
  info.WriteIndex = 0;
  TDM_Res& results = *DM_Res();
  if (results.EnsureResultsLoaded(false, file)) {
    if (!ShellGlobals().ResultsExist || results.ResultsVersion() != -kind) __builtin_trap();
    results.ClearResults();
  }
  const auto* tree = dynamic_cast<const TResRoomSection*>(ResultModules().Room);
  if (results.AreResultsLoaded() || ShellGlobals().ResultsExist || !common->PF_CalcCounter->IsEmpty() ||
      !tree->Rooms().empty())
    __builtin_trap();
  return 0;
}
