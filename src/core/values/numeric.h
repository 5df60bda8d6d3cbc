#pragma once
// Small numeric routines shared by the calculations and catalogues: a real
// power, rounding, table interpolation and minima and maxima that respect the
// no-value markers.
#include <cstdint>
#include <span>

namespace hqz {

// Base raised to a real exponent; a base that is not above 0 raises EMathError.
double PowerOf(double base, double exponent);
// Value rounded to Decimals decimals, halves to even; no value stays no value.
// Decimals of 10 or more raise ERangeError.
double RoundToDecimals(double value, uint8_t decimals);
// The smallest multiple of Step at or above Value; a value that already is a
// multiple (to a relative tolerance of the step) stays. A step of 0 and no
// value leave Value unchanged.
double RoundUpToStep(double value, double step);
// Linear interpolation in the first N points of a table with ascending Xs,
// clamped to the first and last y; at a repeated x the later point's y.
// N is bounded by both tables; an empty table gives no value.
double InterpolateTable(std::span<const double> xs, std::span<const double> ys, int n, double x);

inline double MaxFloat(double a, double b) { return a > b ? a : b; }
inline double MinFloat(double a, double b) { return a < b ? a : b; }
inline int32_t MaxInteger(int32_t a, int32_t b) { return a > b ? a : b; }
inline int32_t MinInteger(int32_t a, int32_t b) { return a < b ? a : b; }
inline uint32_t MaxCardinal(uint32_t a, uint32_t b) { return a > b ? a : b; }

// A value equal to 0 becomes no value.
void ZeroToNoValueFloat(double& value);
void ZeroToNoValueInt(int32_t& value);

// The largest or smallest of the values that have one; no value when none has.
int32_t MaxOfIntArray(std::span<const int32_t> values);
int32_t MinOfIntArray(std::span<const int32_t> values);

// X rounded to Decimals decimals (negative: to tens, hundreds ...), a
// fraction from 0.499 on away from zero.
double RoundHalfAway(int decimals, double x);

}  // namespace hqz
