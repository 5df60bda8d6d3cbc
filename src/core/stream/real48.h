#pragma once
// The 6-byte real of older data: byte 0 the exponent biased by 129 (0 for the
// value 0), bytes 1..5 a 39-bit fraction with the sign in the top bit of byte 5.
#include <array>
#include <cstdint>

namespace hqz {

using TReal48Bytes = std::array<uint8_t, 6>;

double Real48ToDouble(const TReal48Bytes& r);
// Rounds the fraction to the nearest 39 bits (halves to even); values too small
// become 0, values too large (or not finite) raise EMathError.
TReal48Bytes DoubleToReal48(double value);

}  // namespace hqz
