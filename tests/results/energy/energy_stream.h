#pragma once
// Writing results-file records by hand and reading them back, for the
// energy result tests.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/stream/object_stream.h"
#include "records/base/value_tags.h"
#include "results/energy/result_field_values.h"

namespace hqz::test {

inline std::unique_ptr<TObjectStream> Writer(int version) {
  auto s = TObjectStream::CreateMemory();
  s->Version = version;
  return s;
}

inline std::unique_ptr<TObjectStream> ReaderOf(TObjectStream& written, int version) {
  auto s = TObjectStream::CreateMemory(written.MemoryData());
  s->Version = version;
  return s;
}

inline std::unique_ptr<TObjectStream> ReaderOf(std::string_view bytes, int version) {
  auto s = TObjectStream::CreateMemory(bytes);
  s->Version = version;
  return s;
}

inline bool AtEnd(TObjectStream& s) { return s.GetPosition() == s.GetSize(); }

// One entry of a record-value block.
struct TBlockEntry {
  std::string Field;
  TTaggedValue Value;
};

inline void WriteBlock(TObjectStream& s, std::initializer_list<TBlockEntry> entries) {
  s.WriteInteger(static_cast<int32_t>(entries.size()));
  for (const TBlockEntry& e : entries) {
    s.WriteCardinal(ResultFieldId(e.Field));
    WriteTaggedValue(s, e.Value);
  }
}

inline TTaggedValue Text(std::string text) { return {vtString, std::move(text)}; }
inline TTaggedValue Flag(bool on) { return {vtBoolean, int64_t{on ? 1 : 0}}; }

}  // namespace hqz::test
