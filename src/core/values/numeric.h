#pragma once
// Small numeric routines shared by the calculations and catalogues: a real
// power, rounding, table interpolation and minima and maxima that respect the
// no-value markers.
#include <cstdint>
#include <span>

namespace hqz {

// The specific heat of water in J/(kg·K) used by emitter sizing and room flows.
inline constexpr double WaterHeatCapacity = 4186.0;

// Base raised to a real exponent; a base that is not above 0 raises EMathError.
double PowerOf(double Base, double Exponent);
// Value rounded to Decimals decimals, halves to even; no value stays no value.
// Decimals of 10 or more raise ERangeError.
double RoundToDecimals(double Value, uint8_t Decimals);
// The smallest multiple of Step at or above Value; a value that already is a
// multiple (to a relative tolerance of the step) stays. A step of 0 and no
// value leave Value unchanged.
double RoundUpToStep(double Value, double Step);
// Linear interpolation in the first N points of a table with ascending Xs,
// clamped to the first and last y; at a repeated x the later point's y.
// N is bounded by both tables; an empty table gives no value.
double InterpolateTable(std::span<const double> Xs, std::span<const double> Ys, int N, double X);

inline double MaxFloat(double A, double B) { return A > B ? A : B; }
inline double MinFloat(double A, double B) { return A < B ? A : B; }
inline int32_t MaxInteger(int32_t A, int32_t B) { return A > B ? A : B; }
inline int32_t MinInteger(int32_t A, int32_t B) { return A < B ? A : B; }
inline uint32_t MaxCardinal(uint32_t A, uint32_t B) { return A > B ? A : B; }

// A value equal to 0 becomes no value.
void ZeroToNoValueFloat(double& Value);
void ZeroToNoValueInt(int32_t& Value);

// The largest or smallest of the values that have one; no value when none has.
int32_t MaxOfIntArray(std::span<const int32_t> Values);
int32_t MinOfIntArray(std::span<const int32_t> Values);

// X rounded to Decimals decimals (negative: to tens, hundreds ...), a
// fraction from 0.499 on away from zero.
double RoundHalfAway(int Decimals, double X);

}  // namespace hqz
