#include "core/collections/collection_header16.h"

#include "core/base/exception.h"
#include "core/stream/object_stream.h"

namespace hqz {

void WriteCollectionHeader16(TObjectStream& Stream, int32_t Count, int32_t Delta) {
  if (Count < 0 || Count > 0xFFFF || Delta < 0 || Delta > 0xFFFF) RaiseRangeError();
  Stream.WriteWord(static_cast<uint16_t>(Count));
  Stream.WriteWord(static_cast<uint16_t>(Count));
  Stream.WriteWord(static_cast<uint16_t>(Delta));
}

int32_t ReadCollectionHeader16(TObjectStream& Stream) {
  const int32_t count = Stream.ReadWord();
  Stream.ReadWord();
  Stream.ReadWord();
  Stream.CheckCount(count, 1);
  return count;
}

}  // namespace hqz
