/*
 * Looks up thermal resistances in constant tables. For an air layer the component type picks a
 * heat-flow row, the norm picks the table set, and the thickness is interpolated within it.
 * Surface resistances are read directly from the row of the type number, and ground resistances
 * are interpolated by a single dimension. Combinations without a value return the no-value marker,
 * so callers must test for it before calculating with the result.
 */
#include "catalogs/physics/building/resistance_tables.h"

#include <array>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/values/no_value.h"
#include "core/values/numeric.h"

namespace hqz {
namespace {

constexpr double kNone = kNoValueFloat;

// Unventilated air layers after EN ISO 6946 (set A) and the older norms (set B).
constexpr std::array kThicknessA{0.0, 0.005, 0.007, 0.01, 0.015, 0.025, 0.05, 0.1, 0.3};
// Five values against nine thicknesses: they pair by position with 0.0 to 0.015, and the thicker
// points have no value in this row. Adding or removing a value therefore moves the end of the row.
constexpr std::array kUpA{0.00, 0.11, 0.13, 0.15, 0.16};
constexpr std::array kHorizontalA{0.00, 0.11, 0.13, 0.15, 0.17, 0.18};
constexpr std::array kDownA{0.00, 0.11, 0.13, 0.15, 0.17, 0.19, 0.21, 0.22, 0.23};
constexpr std::array kThicknessB{0.0, 0.005, 0.01, 0.02, 0.03, 0.04, 0.05, 0.07, 0.1, 0.15, 0.2};
constexpr std::array kUpB{0.00, 0.10, 0.13, 0.14, 0.14, 0.15};
// Pairs with the first five thicknesses of set B, so the row ends at 0.03, while kDownB fills all
// eleven points up to 0.2.
constexpr std::array kHorizontalB{0.00, 0.11, 0.14, 0.17, 0.17};
constexpr std::array kDownB{0.00, 0.11, 0.15, 0.18, 0.20, 0.21, 0.22, 0.22, 0.23, 0.23, 0.24};

enum class TRow { None, Up, Horizontal, Down };

TRow RowOf(int32_t typ) {
  switch (typ) {
    case bcDACH:
    case bcSTRG:
    case bcSTRPP:
    case bcSTDNW:
    case bcSTDW: return TRow::Up;
    case bcPG:
    case bcPGP:
    case bcSTRD:
    case bcSTRZ:
    case bcPG2: return TRow::Down;
    case bcSZG:
    case bcSW:
    case bcSZ: return TRow::Horizontal;
    default: return TRow::None;
  }
}

// Passes the length of the value row, not of the thickness axis, as the point count. A row may
// thus be shorter than its axis, but must never be longer.
template <size_t N, size_t M>
double Interpolate(const std::array<double, N>& xs, const std::array<double, M>& ys, double d) {
  return InterpolateTable(xs, ys, static_cast<int>(M), d);
}

// By type 0..16: EN ISO 6946 Ri, Re, then the older norm's Ri, Re.
constexpr std::array<std::array<double, 4>, 17> kSurface{{
    {0.13, 0.13, 0.12, 0.12},      // 0 internal door
    {0.13, 0.04, 0.12, 0.04},      // 1 external door
    {0.13, 0.13, 0.12, 0.12},      // 2 internal window
    {0.13, 0.04, 0.12, 0.04},      // 3 external window
    {0.10, 0.04, 0.12, 0.04},      // 4 roof
    {0.5, kNone, 0.5, kNone},      // 5 floor on ground
    {kNone, kNone, kNone, kNone},  // 6 basement floor
    {0.17, 0.17, 0.17, 0.17},      // 7 ceiling, heat flow down
    {0.10, 0.10, 0.12, 0.12},      // 8 ceiling, heat flow up
    {0.17, 0.04, 0.17, 0.04},      // 9 external ceiling
    {0.10, 0.10, 0.12, 0.09},      // 10 ceiling under an unheated attic
    {0.10, 0.04, 0.12, 0.04},      // 11 unventilated flat roof
    {0.10, 0.04, 0.12, 0.04},      // 12 ventilated flat roof
    {kNone, kNone, kNone, kNone},  // 13 wall against the ground
    {0.13, 0.13, 0.12, 0.12},      // 14 internal wall
    {0.13, 0.04, 0.12, 0.04},      // 15 external wall
    {kNone, kNone, kNone, kNone},  // 16 floor on ground, second zone
}};

// Position ties each width to its resistance in kGroundFloorRg, such as 10.0 to 1.1, so both
// arrays must change together and keep equal lengths.
constexpr std::array kGroundFloorB{4.0, 6.0, 8.0, 10.0, 15.0, 20.0, 25.0, 55.0, 75.0, 100.0};
constexpr std::array kGroundFloorRg{0.6, 0.9, 1.0, 1.1, 1.5, 1.7, 2.0, 3.6, 5.2, 5.7};
constexpr std::array kGroundWallZ{0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0};
constexpr std::array kGroundWallRg{0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.1, 1.9};

}  // namespace

// Any norm other than kUNormEN6946 selects set B. The no-value tests come first so that a marker
// is never interpolated as if it were a thickness.
double AirLayerResistanceForNorm(int32_t typ, double d, int32_t uNorm) {
  if (IsNoValueFloat(d) || IsNoValueInt(typ)) return kNoValueFloat;
  const bool en = uNorm == kUNormEN6946;
  switch (RowOf(typ)) {
    case TRow::Up: return en ? Interpolate(kThicknessA, kUpA, d) : Interpolate(kThicknessB, kUpB, d);
    case TRow::Horizontal:
      return en ? Interpolate(kThicknessA, kHorizontalA, d) : Interpolate(kThicknessB, kHorizontalB, d);
    case TRow::Down: return en ? Interpolate(kThicknessA, kDownA, d) : Interpolate(kThicknessB, kDownB, d);
    case TRow::None: break;
  }
  return kNoValueFloat;
}

double AirLayerResistance(int32_t typ, double d) { return AirLayerResistanceForNorm(typ, d, PhysicsGlobals().UNorm); }

// The range check guards the array index, so kLastBCTyp must not exceed the last row of kSurface.
// A valid type can still yield missing values: type 5 gives an Ri of 0.5 but no Re.
TSurfaceResistances SurfaceResistances(int32_t typ, int32_t uNorm) {
  if (typ < 0 || typ > kLastBCTyp) return {kNone, kNone};
  const auto& row = kSurface[static_cast<size_t>(typ)];
  return uNorm == kUNormEN6946 ? TSurfaceResistances{row[0], row[1]} : TSurfaceResistances{row[2], row[3]};
}

// Here 0.0 is a real resistance and differs from no value. Types within range that have no case of
// their own get 0.0 on both sides.
TSurfaceResistances SurfaceVapourResistances(int32_t typ) {
  switch (typ) {
    case bcSTRD: return {0.17, 0.17};
    case bcSTRZ: return {0.17, 0.0};
    case bcPG: return {0.0, kNone};
    case bcPGP:
    case bcSZG:
    case bcPG2: return {kNone, kNone};
    default: return typ >= 0 && typ <= kLastBCTyp ? TSurfaceResistances{0.0, 0.0} : TSurfaceResistances{kNone, kNone};
  }
}

double GroundFloorTableRg(double b) {
  return InterpolateTable(kGroundFloorB, kGroundFloorRg, static_cast<int>(kGroundFloorB.size()), b);
}

double GroundWallTableRg(double z) {
  return InterpolateTable(kGroundWallZ, kGroundWallRg, static_cast<int>(kGroundWallZ.size()), z);
}

}  // namespace hqz
