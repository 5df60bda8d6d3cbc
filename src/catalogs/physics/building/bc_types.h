#pragma once
// Building-component types (Typ): 0..16 the component kinds, no value "INNY"
// (other), 17..19 result lines only, 100..108 contexts of the WT2008
// requirement tables only. The surface resistances, air-layer rows and U
// rules are indexed by them.
#include <cstdint>

namespace hqz {

enum TBCTyp : int32_t {
  bcDW = 0,      // internal door
  bcDZ = 1,      // external door
  bcOKW = 2,     // internal window or rooflight
  bcOKZ = 3,     // external window or rooflight
  bcDACH = 4,    // roof
  bcPG = 5,      // floor on ground
  bcPGP = 6,     // basement floor
  bcSTRD = 7,    // ceiling, heat flow down
  bcSTRG = 8,    // ceiling, heat flow up
  bcSTRZ = 9,    // external ceiling
  bcSTRPP = 10,  // ceiling under an unheated attic
  bcSTDNW = 11,  // unventilated flat roof
  bcSTDW = 12,   // ventilated flat roof
  bcSZG = 13,    // external wall against the ground
  bcSW = 14,     // internal wall
  bcSZ = 15,     // external wall
  bcPG2 = 16,    // floor on ground, second zone
};
inline constexpr int32_t kLastBCTyp = bcPG2;

// Types of the material items that mark air layers.
inline constexpr int32_t kAirLayerTyp = 19;
inline constexpr int32_t kSlightlyVentilatedAirLayerTyp = 20;
inline constexpr int32_t kWellVentilatedAirLayerTyp = 21;

// The component types offered as the neighbouring component: walls against
// the ground for a basement floor, walls against the ground and external
// walls for a floor on ground, basement and second-zone floors for a wall
// against the ground.
inline constexpr int32_t WallAtGroundTypes[] = {bcSZG};
inline constexpr int32_t WallTypesForFloor[] = {bcSZG, bcSZ};
inline constexpr int32_t FloorTypesForWall[] = {bcPGP, bcPG2};

inline bool IsFlatRoofTyp(int32_t typ) { return typ == bcSTDNW || typ == bcSTDW; }
inline bool IsGroundTyp(int32_t typ) { return typ == bcPG || typ == bcPGP || typ == bcSZG || typ == bcPG2; }

}  // namespace hqz
