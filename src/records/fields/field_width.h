#pragma once
// Conversions of field values between the widths of whole numbers and
// doubles. Each width keeps its no-value marker; a number that does not fit
// the target width is never wrapped: it gives the target's marker and fails
// the check as a number out of range (CheckResult kind 6 with the range).
#include <cstdint>
#include <limits>

#include "core/values/no_value.h"

namespace hqz {

template <class T>
struct TWidth;
template <>
struct TWidth<int32_t> {
  static constexpr int32_t kMarker = kNoValueInt;
  static constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  static constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
};
template <>
struct TWidth<uint16_t> {
  static constexpr uint16_t kMarker = kNoValueWord;
  static constexpr int64_t kMin = 0;
  static constexpr int64_t kMax = 65534;
};
template <>
struct TWidth<uint8_t> {
  static constexpr uint8_t kMarker = kNoValueByte;
  static constexpr int64_t kMin = 0;
  static constexpr int64_t kMax = 254;
};

// Fills CheckResult as "X lies outside Min..Max".
void FailWidthRange(double x, double min, double max);

// V (no marker of any width) in width T; outside T: T's marker and a failed check.
template <class T>
T IntToWidth(int64_t v) {
  if (v < TWidth<T>::kMin || v > TWidth<T>::kMax) {
    FailWidthRange(static_cast<double>(v), static_cast<double>(TWidth<T>::kMin), static_cast<double>(TWidth<T>::kMax));
    return TWidth<T>::kMarker;
  }
  return static_cast<T>(v);
}

// X rounded (halves to even) into width T; no value gives T's marker.
template <class T>
T FloatToWidth(double x) {
  if (IsNoValueFloat(x)) return TWidth<T>::kMarker;
  const double r = RoundHalfEven(x);
  if (!(r >= static_cast<double>(TWidth<T>::kMin) && r <= static_cast<double>(TWidth<T>::kMax))) {
    FailWidthRange(x, static_cast<double>(TWidth<T>::kMin), static_cast<double>(TWidth<T>::kMax));
    return TWidth<T>::kMarker;
  }
  return static_cast<T>(r);
}

// A whole number of width S in width T, marker to marker.
template <class T, class S>
T WidthToWidth(S v) {
  if (v == TWidth<S>::kMarker) return TWidth<T>::kMarker;
  return IntToWidth<T>(static_cast<int64_t>(v));
}

// A whole number of width S as a double; its marker gives -1e17.
template <class S>
double WidthToFloat(S v) {
  return v == TWidth<S>::kMarker ? kNoValueFloat : static_cast<double>(v);
}

}  // namespace hqz
