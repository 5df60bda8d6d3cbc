#pragma once
// The collection header of the older 16-bit stream form, which some catalogue
// items still write: count, limit (the count again) and delta, 16 bits each.
#include <cstdint>

namespace hqz {

class TObjectStream;

// Callers pass 10 as Delta. A count or delta outside 0..65535 would not read
// back, so it raises ERangeError before anything is written.
void WriteCollectionHeader16(TObjectStream& stream, int32_t count, int32_t delta);
// The count; limit and delta are read and ignored. A count that the data left
// cannot hold raises EReadError.
int32_t ReadCollectionHeader16(TObjectStream& stream);

}  // namespace hqz
