#pragma once
// What the record and field tests share: a module with one record, fields added
// to it, and the bytes a field writes into its value and results streams.
#include <string>

#include "core/stream/object_stream.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "support/message_test.h"

namespace hqz::test {

class TRecordFixture : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    module.SetName("DM");
    record = module.CreateComponent<TQKDBRecord>("R_Room");
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  template <class F>
  F* Add(const std::string& name) {
    auto* f = module.CreateComponent<F>(name);
    f->SetRecord(record);
    return f;
  }
  static std::string Stored(const TCustomQKField& f) {
    auto s = TObjectStream::CreateMemory();
    f.StoreValue(*s);
    return s->MemoryData();
  }
  static std::string Results(const TCustomQKField& f) {
    auto s = TObjectStream::CreateMemory();
    f.StoreResultText(*s);
    return s->MemoryData();
  }

  TComponent module;
  TQKDBRecord* record = nullptr;
};

}  // namespace hqz::test
