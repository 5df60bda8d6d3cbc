#pragma once
// The fixture of the system module's tests: program-wide values reset,
// settings stores in a folder of the test, recording message boxes, and the
// module made on first use.
#include <memory>
#include <string>

#include "core/drawing/drawing_globals.h"
#include "core/settings/config_store.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_globals.h"
#include "records/tables/search_replace.h"
#include "shell/shell_globals.h"
#include "shell/system_module.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TSystemTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetProgramValues();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  }
  void TearDown() override {
    module.reset();
    CloseConfigStores();
    ResetProgramValues();
    TMessageTest::TearDown();
  }
  static void ResetProgramValues() {
    ResetRecordsGlobals();
    ResetLookUpGlobals();
    ResetShellGlobals();
    ResetDrawingGlobals();
    SearchReplace() = TSearchReplace();
  }
  TDM_System& Module() {
    if (!module) module = std::make_unique<TDM_System>();
    return *module;
  }
  // The text of store 1.
  std::string StoreText() const { return ReadFileBytes(dir.File("user/Zelmor/Family.conf")); }

  TTempDir dir{"shell_system"};
  std::unique_ptr<TDM_System> module;
};

}  // namespace hqz::test
