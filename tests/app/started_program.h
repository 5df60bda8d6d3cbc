#pragma once
// The whole program started for a test, as a user's session starts it:
// every module made in its order and the shipped catalogues loaded, with
// the user's settings and data folders inside the test's own folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "support/test_dir.h"

namespace hqz::test {

class TStartedProgramTest : public ::testing::Test {
 protected:
  explicit TStartedProgramTest(const std::string& folder) : dir_(folder) {}
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", dir_.File("config").c_str());
    qputenv("XDG_DATA_HOME", dir_.File("data").c_str());
    StartProgram();
    LoadProgramCatalogues();
  }
  void TearDown() override { StopProgram(); }

  TTempDir dir_;
};

}  // namespace hqz::test
