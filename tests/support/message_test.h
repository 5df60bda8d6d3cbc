#pragma once
// The fixture of tests whose code shows messages: program-wide values reset,
// the string table and the message captions loaded, and a recording message
// window installed in place of the real one.
#include <gtest/gtest.h>

#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"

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
