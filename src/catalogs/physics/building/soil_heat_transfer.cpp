/*
 * Computes ground U values from the public inputs of TSoilHeatTransfer and the depth held in z_.
 * Equivalent thicknesses feed the floor and wall formulas, and the edge correction is then added
 * to the floor's U0. Nothing is cached, so inputs may change between calls, but all those a result
 * uses must be set before it is requested.
 */
#include "catalogs/physics/building/soil_heat_transfer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hqz {
namespace {

constexpr double kMinU = 0.001;
constexpr double kMinZ = 0.001;

}  // namespace

double GroundFloorUModerate(double lambda, double b, double d) {
  const double pib = std::numbers::pi * b;
  return 2 * lambda / (pib + d) * std::log(pib / d + 1);
}

double GroundFloorUWell(double lambda, double b, double d) { return lambda / (0.457 * b + d); }

// For example, dn 0.1 with lambda 2.0 and lambdaN 0.04 gives 0.1 * 2.0 / 0.04 - 0.1 = 4.9.
double GroundEdgeAddedThickness(double dn, double lambda, double lambdaN) {
  return lambdaN > 0 ? dn * lambda / lambdaN - dn : 0.0;
}

double GroundEdgePsi(double lambda, double width, double dt, double added) {
  return -lambda / std::numbers::pi * (std::log(width / dt + 1) - std::log(width / (dt + added) + 1));
}

void TSoilHeatTransfer::SetZ(double z) { z_ = std::max(z, kMinZ); }

double TSoilHeatTransfer::CharacteristicDimension() const { return 2 * A / P; }
double TSoilHeatTransfer::FloorEquivalentThickness() const { return W + Lambda * Rf; }
double TSoilHeatTransfer::WallEquivalentThickness() const { return Lambda * Rw; }

// With Lambda 2, b 5 and dz 4.3 the moderate form applies and gives about 0.31.
double TSoilHeatTransfer::FloorU0() const {
  const double b = CharacteristicDimension();
  const double dz = FloorEquivalentThickness() + 0.5 * z_;
  return b <= dz ? GroundFloorUWell(Lambda, b, dz) : GroundFloorUModerate(Lambda, b, dz);
}

// Corrections that save heat are negative, so the minimum is the stronger one; they are not
// summed. Unused insulation contributes 0.
double TSoilHeatTransfer::EdgeCorrection() const {
  const double dt = FloorEquivalentThickness();
  const double psiH = GroundEdgePsi(Lambda, DH, dt, GroundEdgeAddedThickness(DNH, Lambda, LambdaNH));
  const double psiV = GroundEdgePsi(Lambda, 2 * DV, dt, GroundEdgeAddedThickness(DNV, Lambda, LambdaNV));
  return std::min(psiH, psiV);
}

double TSoilHeatTransfer::FloorTransmittance() const {
  return std::max(FloorU0() + 2 * EdgeCorrection() / CharacteristicDimension(), kMinU);
}

// The depth divides here, which is why SetZ keeps it above zero.
double TSoilHeatTransfer::WallTransmittance() const {
  const double dt = FloorEquivalentThickness();
  const double dw = WallEquivalentThickness();
  const double m = dt > dw ? dw : dt;
  const double u = 2 * Lambda / (std::numbers::pi * z_) * (1 + 0.5 * m / (m + z_)) * std::log(z_ / dw + 1);
  return std::max(u, kMinU);
}

}  // namespace hqz
