// Opening and saving a project of 10 000 variables (in the four variables
// catalogues of the common data) through the project document, beside
// reading the same bytes into a plain buffer (and taking the variables out
// of it into plain records) and writing them from one to a file forced to
// disk. The document's save goes through the safe writer, which forces the
// file and its folder to disk; the plain write forces its file too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"

namespace {

using namespace hqz;

constexpr int kVariables = 10000;

// A folder of its own, removed with what it holds when the program ends.
struct TBenchDir {
  std::string Path;
  TBenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hqz_project_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Path = pattern;
  }
  ~TBenchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
};

int VariableCount(const TDM_DatCommon& common) {
  return common.VarTemp().GetCount() + common.VarDim().GetCount() + common.VarGlobal().GetCount() +
         common.VarQpower().GetCount();
}

// The program's modules as the start-up makes them, the common data and
// the document, with a saved project of kVariables variables beside them.
struct TBenchProject {
  TBenchDir Dir;
  std::string File;
  std::unique_ptr<TDM_DatCommon> Common;
  std::unique_ptr<TDM_Dat> Doc;

  TBenchProject() {
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    RegisterCoreClasses();
    RegisterCatalogClasses();
    StartPhysics();
    StartRadiators();
    CreatePhysicsModules();
    InitProjectFileKinds();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    Common = std::make_unique<TDM_DatCommon>();
    Doc = std::make_unique<TDM_Dat>();
    Doc->DataModuleCreate();
    Doc->CheckSuspendCount = 0;
    Doc->New();
    // A quarter of the variables in each catalogue, with values in its range.
    TVarCat* cats[] = {&Common->VarTemp(), &Common->VarDim(), &Common->VarGlobal(), &Common->VarQpower()};
    for (int i = 0; VariableCount(*Common) < kVariables; ++i) {
      auto item = std::make_unique<TCatVarItem>();
      item->SetSymbol("V" + std::to_string(i));
      item->SetDescription("Zmienna projektu numer " + std::to_string(i));
      const int value = i % 60;
      item->SetFormula(std::to_string(value) + ",5");
      item->SetValue(value + 0.5);
      cats[i % 4]->InsertItem(std::move(item));
    }
    File = Dir.Path + "/projekt.hxd";
    Doc->UpdateTitle(File);
    Doc->SaveToFile();
    if (!Doc->Saved) std::abort();
  }
  ~TBenchProject() {
    Doc.reset();
    Common.reset();
    RemovePhysicsStages(ProjectModules());
    FreePhysicsModules();
    StopRadiators();
  }
};

TBenchProject& Project() {
  static TBenchProject project;
  return project;
}

// The file's bytes in one read into a buffer of its size.
std::string ReadBytes(const std::string& file) {
  std::string bytes;
  const int fd = ::open(file.c_str(), O_RDONLY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) std::abort();
  bytes.resize(static_cast<size_t>(st.st_size));
  if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  ::close(fd);
  return bytes;
}

void BM_ProjectOpen(benchmark::State& state) {
  TBenchProject& p = Project();
  for (auto _ : state) {
    p.Doc->OpenFile(p.File, false);
    if (p.Doc->Untitled || VariableCount(*p.Common) != kVariables) state.SkipWithError("the project was not read");
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond);

void BM_ProjectSave(benchmark::State& state) {
  TBenchProject& p = Project();
  for (auto _ : state) {
    p.Doc->SaveToFile();
    if (!p.Doc->Saved) state.SkipWithError("the project was not saved");
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

void BM_ProjectPlainBufferRead(benchmark::State& state) {
  TBenchProject& p = Project();
  for (auto _ : state) {
    std::string bytes = ReadBytes(p.File);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_ProjectPlainBufferRead)->Unit(benchmark::kMillisecond);

// A variable as the plain decoding takes it from the buffer.
struct TPlainVariable {
  std::string Symbol, Description, Formula;
  double Value = 0;
};

// Takes primitives from a buffer, as the object stream does, without its checks.
class TPlainReader {
 public:
  TPlainReader(const std::string& bytes, size_t at) : bytes_(bytes), at_(at) {}
  template <class T>
  T Take() {
    T v{};
    std::memcpy(&v, bytes_.data() + at_, sizeof v);
    at_ += sizeof v;
    return v;
  }
  std::string TakeStr() {
    const auto n = Take<uint16_t>();
    std::string s = bytes_.substr(at_, n);
    at_ += n;
    return s;
  }
  void MoveTo(size_t at) { at_ = at; }

 private:
  const std::string& bytes_;
  size_t at_;
};

// Reading the file into a buffer and taking the same variables out of it
// into plain records: what opening costs without the document's machinery.
void BM_ProjectPlainBufferDecode(benchmark::State& state) {
  TBenchProject& p = Project();
  std::vector<size_t> starts;
  for (int32_t part : {170, 180, 190, 200}) {
    bool found = false;
    starts.push_back(static_cast<size_t>(p.Doc->OpenDataStream(p.File, part, found)->GetPosition()));
  }
  for (auto _ : state) {
    const std::string bytes = ReadBytes(p.File);
    std::vector<TPlainVariable> variables;
    for (size_t start : starts) {
      TPlainReader in(bytes, start);
      const auto count = in.Take<int32_t>();
      in.Take<int32_t>();  // capacity and growth
      in.Take<int32_t>();
      for (int32_t i = 0; i < count; ++i) {
        const auto end = in.Take<int32_t>();
        in.Take<uint32_t>();  // class code, type, flags, last change
        in.Take<uint16_t>();
        in.Take<uint32_t>();
        in.Take<double>();
        TPlainVariable& v = variables.emplace_back();
        v.Symbol = in.TakeStr();
        v.Description = in.TakeStr();
        v.Formula = in.TakeStr();
        v.Value = in.Take<double>();
        in.MoveTo(static_cast<size_t>(end));
      }
    }
    if (variables.size() != kVariables) state.SkipWithError("not every variable was taken");
    benchmark::DoNotOptimize(variables.data());
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_ProjectPlainBufferDecode)->Unit(benchmark::kMillisecond);

void BM_ProjectPlainBufferWrite(benchmark::State& state) {
  TBenchProject& p = Project();
  const std::string bytes = ReadBytes(p.File);
  const std::string file = p.Dir.Path + "/plain.hxd";
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
      state.SkipWithError("the plain file was not written");
    if (fd >= 0) ::close(fd);
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_ProjectPlainBufferWrite)->Unit(benchmark::kMillisecond);

}  // namespace
