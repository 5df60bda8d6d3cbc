/*
 * Reads and writes the carrier items as one block of raw bytes behind their count, without looking
 * into them.
 */
#include "energy/certificate/carrier_set_bytes.h"

#include "core/stream/object_stream.h"

namespace hqz {

void TStoredCarrierSet::Load(TObjectStream& s) {
  const int32_t count = s.ReadInteger();
  // The count is checked before it sizes the buffer; two items take 488 bytes.
  s.CheckCount(count, kItemBytes);
  bytes_.assign(static_cast<size_t>(count * kItemBytes), '\0');
  if (!bytes_.empty()) s.Read(bytes_.data(), bytes_.size());
}

void TStoredCarrierSet::Store(TObjectStream& s) const {
  s.WriteInteger(Count());
  if (!bytes_.empty()) s.Write(bytes_.data(), bytes_.size());
}

}  // namespace hqz
