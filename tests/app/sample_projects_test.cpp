// The sample projects of the build tree, calculated as the README's batch
// command does: "hqz <folder>/*.hxd /l /c" on the offscreen platform ends
// with exit status 0 and leaves a results file beside every project.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_dir.h"

namespace hqz {
namespace {

TEST(SampleProjects, TheReadmesBatchCommandCalculatesEveryOne) {
  namespace fs = std::filesystem;
  const std::vector<std::string> samples = {"dom_1", "dom_2"};
  // A copy, so that the run writes its log and results outside the build's samples.
  const test::TTempDir dir("hqz_samples");
  const std::string folder = dir.File("samples");
  fs::create_directories(folder);
  for (const std::string& sample : samples)
    fs::copy_file(std::string(HQZ_SAMPLES_DIR) + "/" + sample + ".hxd", folder + "/" + sample + ".hxd");

  QProcess hqz;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.File("config")));
  env.insert("XDG_DATA_HOME", QString::fromStdString(dir.File("data")));
  hqz.setProcessEnvironment(env);
  hqz.start(HQZ_PROGRAM, {QString::fromStdString(folder + "/*.hxd"), "/l", "/c"});
  ASSERT_TRUE(hqz.waitForFinished(60000));
  EXPECT_EQ(hqz.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(hqz.exitCode(), 0) << hqz.readAllStandardError().toStdString();
  std::string log;
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_TRUE(fs::exists(folder + "/" + samples[i] + ".hxr")) << samples[i];
    log += "   " + std::to_string(i) + " Plik: \"" + folder + "/" + samples[i] + ".hxd\"\n\n";
  }
  EXPECT_EQ(test::ReadFileBytes(folder + "/HQZ.log"), log);
}

}  // namespace
}  // namespace hqz
