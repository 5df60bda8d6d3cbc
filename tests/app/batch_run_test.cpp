// The program run as a process over a folder of projects: "hqz <folder>/*.hxd
// /l /c" calculates each, writes the log beside them and, without a display,
// ends with an exit status that names the project that failed.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sample_project.h"
#include "app/startup.h"
#include "core/text/string_table.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BatchRun, CalculatesEveryProjectOfAFolderAndNamesTheOneThatFailed) {
  const test::TTempDir dir("hqz_batch");
  const std::string config = dir.File("config"), folder = dir.File("projekty");
  std::filesystem::create_directories(folder);
  qputenv("XDG_CONFIG_HOME", config.c_str());
  StartProgram();
  ASSERT_TRUE(SaveSampleProject(folder + "/a.hxd"));
  ASSERT_TRUE(SaveSampleProject(folder + "/c.hxd"));
  StopProgram();
  std::ofstream(folder + "/b.hxd") << "to nie jest projekt";

  QProcess hqz;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(config));
  hqz.setProcessEnvironment(env);
  hqz.start(HQZ_PROGRAM, {QString::fromStdString(folder + "/*.hxd"), "/l", "/c"});
  ASSERT_TRUE(hqz.waitForFinished(60000));
  EXPECT_EQ(hqz.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(hqz.exitCode(), 1);
  const std::string errors = hqz.readAllStandardError().toStdString();
  EXPECT_NE(errors.find("Nie obliczono projektu: " + folder + "/b.hxd\n"), std::string::npos) << errors;

  // The readable projects are calculated and get their results files; the
  // one that cannot be read has its two problem lines.
  const std::string read = "     ****** Problem z wcztaniem tego pliku. ******\n";
  const std::string calc = "     ****** Problem z obliczeniem tego pliku. ******\n";
  EXPECT_EQ(ReadFile(folder + "/HQZ.log"), "   0 Plik: \"" + folder + "/a.hxd\"\n\n" +
                                               "   1 Plik: \"" + folder + "/b.hxd\"\n" + read + calc + "\n" +
                                               "   2 Plik: \"" + folder + "/c.hxd\"\n\n");
  EXPECT_TRUE(std::filesystem::exists(folder + "/a.hxr"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/b.hxr"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/c.hxr"));
  EXPECT_EQ(errors.find("a.hxd"), std::string::npos) << errors;
}

}  // namespace
}  // namespace hqz
