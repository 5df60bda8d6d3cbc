// Writes the sample projects of the build tree, the ones the README's batch
// command calculates: the sample house under EN 12831 (dom_1.hxd) and under
// PN-B-03406 (dom_2.hxd).
//   sample_house_generator <folder>
// The program is started on Qt's offscreen platform with its settings in a
// temporary folder (the user's are neither read nor written), and the
// projects are saved by the program's own save.
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/startup.h"
#include "sample_house.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sample_house_generator <folder>\n";
    return 2;
  }
  namespace fs = std::filesystem;
  const std::string folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);
  char home[] = "/tmp/hqz_sample_projects_XXXXXX";
  if (!mkdtemp(home)) {
    std::cerr << "sample_house_generator: no temporary folder\n";
    return 1;
  }
  ::setenv("XDG_CONFIG_HOME", (std::string(home) + "/config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int status = 0;
  {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    hqz::StartProgram();
    const struct {
      const char* Name;
      int Norm;
    } projects[] = {{"dom_1.hxd", hqz::sample::kEN12831}, {"dom_2.hxd", hqz::sample::kPNB03406}};
    for (const auto& p : projects)
      if (!hqz::sample::SaveSampleHouse(p.Norm, folder + "/" + p.Name)) {
        std::cerr << "sample_house_generator: cannot write " << folder << "/" << p.Name << "\n";
        status = 1;
      }
    hqz::StopProgram();
  }
  fs::remove_all(home, error);
  return status;
}
