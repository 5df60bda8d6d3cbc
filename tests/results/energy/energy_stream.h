#pragma once
// Writing results-file records by hand and reading them back, for the
// energy result tests.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/stream/object_stream.h"
#include "records/base/value_tags.h"
#include "results/modules/result_field_values.h"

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

// A balance result (class id and record) in the layout of a results
// version, written by hand: each row, then each loss item, then the totals;
// every value its own number, so that a value read from the wrong place
// shows. The seasonal balance ends with its two (empty) input blocks.
inline void WriteOlderBalance(TObjectStream& s, int version, uint32_t classId, double seasonQh, bool withInputs) {
  s.WriteCardinal(classId);
  double next = 1;
  auto d = [&](int count) {
    for (int i = 0; i < count; ++i) s.WriteDouble(next++);
  };
  for (int row = 0; row < 13; ++row) {
    d(12);  // Qz .. Qa
    if (version >= -2) d(3);
    s.WriteDouble(row == 0 ? seasonQh : next++);  // Qh
    d(12);                                        // QHGs .. Ev
    if (version >= 0) {
      d(9);
      s.WriteBoolean(true);
      d(3);
      s.WriteDouble(row == 0 ? 2 * seasonQh : next++);  // Qhfcor
    }
  }
  for (int typ = 0; typ < 20; ++typ) {
    s.WriteByte(static_cast<uint8_t>(19 - typ));  // the position gives the type
    d(15);
  }
  s.WriteDouble(123);  // Qh_J: replaced by the season's
  if (version >= -2)
    for (double v : {-2.0, -3.0, -4.0}) s.WriteDouble(v);
  if (version >= 0)
    for (double v : {10.0, 11.0, 12.0, 13.0, 14.0, 15.0}) s.WriteDouble(v);
  if (withInputs) {
    s.WriteInteger(0);
    s.WriteInteger(0);
  }
}

inline std::string OlderRecord(int version, uint32_t classId, double seasonQh) {
  auto s = Writer(version);
  WriteOlderBalance(*s, version, classId, seasonQh, classId == 0x84000269u);
  return s->MemoryData();
}

}  // namespace hqz::test
