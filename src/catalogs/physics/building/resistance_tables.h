#pragma once
// The tables of the thermal-transmittance rules: the resistance of
// unventilated air layers, the surface resistances and surface vapour
// resistances by component type and norm, and the ground tables of the
// PN-B-03406 mode.
#include <cstdint>

namespace hqz {

// R of an unventilated air layer of thickness D in a component of type Typ
// under the U norm of the program-wide values; no value when D or Typ has
// none, and for types that have no row (doors, windows, other types).
double AirLayerResistance(int32_t typ, double d);
double AirLayerResistanceForNorm(int32_t typ, double d, int32_t uNorm);

struct TSurfaceResistances {
  double Ri, Re;
};
// Inside and outside surface resistances of a type 0..16 under the U norm;
// both no value outside that range.
TSurfaceResistances SurfaceResistances(int32_t typ, int32_t uNorm);
// Inside and outside surface vapour resistances (the same under both norms).
TSurfaceResistances SurfaceVapourResistances(int32_t typ);

// Equivalent ground resistance of a second-zone or basement floor by its width B.
double GroundFloorTableRg(double b);
// Equivalent ground resistance of a wall against the ground by its depth z.
double GroundWallTableRg(double z);

}  // namespace hqz
