#include "core/stream/real48.h"

#include <cmath>
#include <cstring>

#include "core/base/exception.h"

namespace hqz {

double Real48ToDouble(const TReal48Bytes& r) {
  if (r[0] == 0) return 0.0;
  uint64_t frac = 0;
  for (int i = 5; i >= 1; --i) frac = (frac << 8) | r[i];
  const bool negative = (frac >> 39) & 1;
  frac &= (uint64_t{1} << 39) - 1;
  // Exact in a double: 39 fraction bits fit in 52, and the exponent range is small.
  const double value = std::ldexp(1.0 + static_cast<double>(frac) / 549755813888.0, r[0] - 129);
  return negative ? -value : value;
}

TReal48Bytes DoubleToReal48(double value) {
  TReal48Bytes out{};
  if (!std::isfinite(value)) throw EMathError("Floating point overflow");
  if (value == 0) return out;
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  const bool negative = bits >> 63;
  int exp = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
  if (exp == 0) return out;  // subnormal doubles are far below the smallest Real48
  // 52 -> 39 fraction bits, rounding halves to even.
  const uint64_t dropped = frac & 0x1FFF;
  frac >>= 13;
  if (dropped > 0x1000 || (dropped == 0x1000 && (frac & 1))) ++frac;
  int e48 = exp - 1023 + 129;
  if (frac >> 39) {  // the rounding carried into the hidden bit
    frac = 0;
    ++e48;
  }
  if (e48 <= 0) return out;
  if (e48 > 255) throw EMathError("Floating point overflow");
  out[0] = static_cast<uint8_t>(e48);
  frac |= static_cast<uint64_t>(negative) << 39;
  for (int i = 1; i <= 5; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(frac >> (8 * (i - 1)));
  return out;
}

}  // namespace hqz
