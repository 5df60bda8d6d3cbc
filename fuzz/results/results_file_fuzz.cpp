// Feeds arbitrary bytes to the results module as a results file: the first
// byte picks the signature (4.70, 4.60, 4.50, 4.00), the rest is the body
// behind the header. The results module reads it over the result modules
// made here (the common data and the global results' values, over the
// project modules of the project harness). A failed read must leave nothing
// loaded and the common data empty; a read that passes is cleared again.
// Anything escaping, a crash, a sanitizer report, a leak or a hang is a
// finding.
#include <cstdint>
#include <string>

#include "../core/fuzz_support.h"
#include "../project/project_program.h"
#include "records/fields/field_integer.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_module.h"
#include "results/modules/result_module_owner.h"
#include "shell/shell_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  static TDM_ResCommon* common = [] {
    hqz::fuzz::ProjectProgram();
    CreateResultsModule();
    return &MakeResultModule<TDM_ResCommon>(&TResultModules::Common);
  }();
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
  if (results.AreResultsLoaded() || ShellGlobals().ResultsExist || !common->PF_CalcCounter->IsEmpty()) __builtin_trap();
  return 0;
}
