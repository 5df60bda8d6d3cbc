// Writes the sample projects of the build tree, the ones the README's batch
// command calculates:
//   sample_projects <folder>
// The program is started on Qt's offscreen platform with its settings in a
// temporary folder (the user's are neither read nor written), and the
// projects are saved by the program's own save from the batch tests' sample.
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/sample_project.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sample_projects <folder>\n";
    return 2;
  }
  namespace fs = std::filesystem;
  const std::string folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);
  char home[] = "/tmp/hqz_sample_projects_XXXXXX";
  if (!mkdtemp(home)) {
    std::cerr << "sample_projects: no temporary folder\n";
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
    // The second project holds the first one's room and one more.
    for (const char* name : {"dom_1.hxd", "dom_2.hxd"})
      if (!hqz::SaveSampleProject(folder + "/" + name)) {
        std::cerr << "sample_projects: cannot write " << folder << "/" << name << "\n";
        status = 1;
      }
    hqz::StopProgram();
  }
  fs::remove_all(home, error);
  return status;
}
