#pragma once
// Single bits and masks of 8-, 16-, 32- and 64-bit flag words. Bits count
// from 0; the 32-bit operations take the bit number modulo 32, the 8- and
// 64-bit ones ignore a bit number outside their width.
#include <cstdint>

namespace hqz {

inline bool IsBitSet(uint32_t set32, int bit) { return ((set32 >> (bit & 31)) & 1u) != 0; }
inline bool IsBit64Set(uint64_t set64, int bit) { return bit >= 0 && bit < 64 && ((set64 >> bit) & 1u) != 0; }

inline void SetBit8(uint8_t& b, int bit) {
  if (bit >= 0 && bit < 8) b = static_cast<uint8_t>(b | (1u << bit));
}
inline void ClearBit8(uint8_t& b, int bit) {
  if (bit >= 0 && bit < 8) b = static_cast<uint8_t>(b & ~(1u << bit));
}
inline void SetBit8To(uint8_t& b, int bit, bool on) { on ? SetBit8(b, bit) : ClearBit8(b, bit); }

inline void SetBit32(uint32_t& l, int bit) { l |= 1u << (bit & 31); }

inline void SetBit64(uint64_t& q, int bit) {
  if (bit >= 0 && bit < 64) q |= uint64_t{1} << bit;
}
inline void ClearBit64(uint64_t& q, int bit) {
  if (bit >= 0 && bit < 64) q &= ~(uint64_t{1} << bit);
}
inline void SetBit64To(uint64_t& q, int bit, bool on) { on ? SetBit64(q, bit) : ClearBit64(q, bit); }

// On: the mask's bits are set, else cleared; the new value is also returned.
inline uint16_t SetFlag16(uint16_t& w, uint16_t mask, bool on) {
  w = static_cast<uint16_t>(on ? w | mask : w & ~mask);
  return w;
}
inline uint32_t SetFlag32(uint32_t& l, uint32_t mask, bool on) {
  l = on ? l | mask : l & ~mask;
  return l;
}
inline int32_t SetFlagInt(int32_t& i, int32_t mask, bool on) {
  i = on ? i | mask : i & ~mask;
  return i;
}

}  // namespace hqz
