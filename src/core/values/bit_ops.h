#pragma once
// Single bits and masks of 8-, 16-, 32- and 64-bit flag words. Bits count
// from 0; the 32-bit operations take the bit number modulo 32, the 8- and
// 64-bit ones ignore a bit number outside their width.
#include <cstdint>

namespace hqz {

inline bool IsBitSet(uint32_t Set32, int Bit) { return ((Set32 >> (Bit & 31)) & 1u) != 0; }
inline bool IsBit64Set(uint64_t Set64, int Bit) {
  return Bit >= 0 && Bit < 64 && ((Set64 >> Bit) & 1u) != 0;
}

inline void SetBit8(uint8_t& B, int Bit) {
  if (Bit >= 0 && Bit < 8) B = static_cast<uint8_t>(B | (1u << Bit));
}
inline void ClearBit8(uint8_t& B, int Bit) {
  if (Bit >= 0 && Bit < 8) B = static_cast<uint8_t>(B & ~(1u << Bit));
}
inline void SetBit8To(uint8_t& B, int Bit, bool On) { On ? SetBit8(B, Bit) : ClearBit8(B, Bit); }

inline void SetBit32(uint32_t& L, int Bit) { L |= 1u << (Bit & 31); }

inline void SetBit64(uint64_t& Q, int Bit) {
  if (Bit >= 0 && Bit < 64) Q |= uint64_t{1} << Bit;
}
inline void ClearBit64(uint64_t& Q, int Bit) {
  if (Bit >= 0 && Bit < 64) Q &= ~(uint64_t{1} << Bit);
}
inline void SetBit64To(uint64_t& Q, int Bit, bool On) { On ? SetBit64(Q, Bit) : ClearBit64(Q, Bit); }

// On: the mask's bits are set, else cleared; the new value is also returned.
inline uint16_t SetFlag16(uint16_t& W, uint16_t Mask, bool On) {
  W = static_cast<uint16_t>(On ? W | Mask : W & ~Mask);
  return W;
}
inline uint32_t SetFlag32(uint32_t& L, uint32_t Mask, bool On) {
  L = On ? L | Mask : L & ~Mask;
  return L;
}
inline int32_t SetFlagInt(int32_t& I, int32_t Mask, bool On) {
  I = On ? I | Mask : I & ~Mask;
  return I;
}

}  // namespace hqz
