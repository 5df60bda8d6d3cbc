/*
 * Writes and reads a header of three 16-bit words, of which the reader uses only the first.
 */
#include "core/collections/collection_header16.h"

#include "core/base/exception.h"
#include "core/stream/object_stream.h"

namespace hqz {

void WriteCollectionHeader16(TObjectStream& stream, int32_t count, int32_t delta) {
  if (count < 0 || count > 0xFFFF || delta < 0 || delta > 0xFFFF) RaiseRangeError();
  stream.WriteWord(static_cast<uint16_t>(count));
  stream.WriteWord(static_cast<uint16_t>(count));
  stream.WriteWord(static_cast<uint16_t>(delta));
}

int32_t ReadCollectionHeader16(TObjectStream& stream) {
  const int32_t count = stream.ReadWord();
  stream.ReadWord();
  stream.ReadWord();
  // Checked after all three words are consumed, so the count is measured against the data behind
  // the header.
  stream.CheckCount(count, 1);
  return count;
}

}  // namespace hqz
