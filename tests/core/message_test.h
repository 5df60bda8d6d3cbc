#pragma once
// The fixture of tests whose code shows messages: program-wide values reset,
// the string table and the message captions loaded, and a recording message
// window installed in place of the real one.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/message_box.h"
#include "core/program_ids.h"
#include "core/recording_message_boxes.h"
#include "core/string_table.h"

namespace hqz::test {

class TMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    InstallMessageBoxes(&boxes);
    LoadDefaultStringTable();
    InitMessageCaptions();
  }
  void TearDown() override { ResetCoreGlobals(); }

  TRecordingMessageBoxes boxes;
};

}  // namespace hqz::test
