#pragma once
// What the error-list tests share: the program-wide values reset, the
// diagnostics file kinds known, items with a text of their own, and a list
// control that counts how often its rows were made again.
#include <cstdint>
#include <memory>
#include <string>

#include "core/checks/error_item.h"
#include "core/stream/project_file_kinds.h"
#include "records/binding/record_globals.h"
#include "shell/err_list_data.h"
#include "shell/shell_globals.h"
#include "support/message_test.h"

namespace hqz::test {

class TErrTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    ResetShellGlobals();
    InitProjectFileKinds();
  }
  void TearDown() override {
    ResetShellGlobals();
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }

  // An item whose message is Text itself.
  static std::unique_ptr<TErrorItem> TextItem(const std::string& text, uint16_t indent = 0,
                                              uint16_t flags = TErrorItem::kDefaultFlags) {
    auto item = TErrorItem::CreateId(TParamsObject::kTextParamId);
    item->AddText(text);
    item->TreeLevel = indent;
    item->Flags = flags;
    return item;
  }
};

class TCountingListControl : public IErrListControl {
 public:
  void ErrListRowsChanged() override { ++Rebuilds; }
  void ErrListDataGone() override {}
  int Rebuilds = 0;
};

}  // namespace hqz::test
