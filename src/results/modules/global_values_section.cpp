#include "results/modules/global_values_section.h"

#include <algorithm>

#include "core/stream/object_stream.h"
#include "core/text/crc32.h"

namespace hqz {

void TResGlobalValuesSection::ReadResults(TObjectStream& stream) {
  // An entry is at least its id and a tag byte.
  constexpr int64_t kMinEntry = 5;
  const int32_t count = stream.ReadInteger();
  stream.CheckCount(count, kMinEntry);
  TEntries entries;
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t id = stream.ReadCardinal();
    entries.emplace_back(id, ReadTaggedValue(stream));
  }
  entries_ = std::move(entries);
}

const TTaggedValue* TResGlobalValuesSection::Find(const char* fieldName) const {
  const auto id = static_cast<uint32_t>(StrCrc32(fieldName));
  const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e.first == id; });
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace hqz
