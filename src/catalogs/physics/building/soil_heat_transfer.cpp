#include "catalogs/physics/building/soil_heat_transfer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hqz {
namespace {

constexpr double kMinU = 0.001;
constexpr double kMinZ = 0.001;

// The additional equivalent thickness of an edge insulation.
double AdditionalThickness(double dn, double lambda, double lambdaN) {
  return lambdaN > 0 ? dn * lambda / lambdaN - dn : 0.0;
}

}  // namespace

void TSoilHeatTransfer::SetZ(double z) { z_ = std::max(z, kMinZ); }

double TSoilHeatTransfer::CharacteristicDimension() const { return 2 * A / P; }
double TSoilHeatTransfer::FloorEquivalentThickness() const { return W + Lambda * Rf; }
double TSoilHeatTransfer::WallEquivalentThickness() const { return Lambda * Rw; }

double TSoilHeatTransfer::FloorU0() const {
  const double b = CharacteristicDimension();
  const double dz = FloorEquivalentThickness() + 0.5 * z_;
  if (b <= dz) return Lambda / (0.457 * b + dz);
  const double pib = std::numbers::pi * b;
  return 2 * Lambda / (pib + dz) * std::log(pib / dz + 1);
}

double TSoilHeatTransfer::EdgeCorrection() const {
  const double dt = FloorEquivalentThickness();
  const double k = Lambda / std::numbers::pi;
  const double dh = AdditionalThickness(DNH, Lambda, LambdaNH);
  const double dv = AdditionalThickness(DNV, Lambda, LambdaNV);
  const double psiH = -k * (std::log(DH / dt + 1) - std::log(DH / (dt + dh) + 1));
  const double psiV = -k * (std::log(2 * DV / dt + 1) - std::log(2 * DV / (dt + dv) + 1));
  return std::min(psiH, psiV);
}

double TSoilHeatTransfer::FloorTransmittance() const {
  return std::max(FloorU0() + 2 * EdgeCorrection() / CharacteristicDimension(), kMinU);
}

double TSoilHeatTransfer::WallTransmittance() const {
  const double dt = FloorEquivalentThickness();
  const double dw = WallEquivalentThickness();
  const double m = dt > dw ? dw : dt;
  const double u = 2 * Lambda / (std::numbers::pi * z_) * (1 + 0.5 * m / (m + z_)) * std::log(z_ / dw + 1);
  return std::max(u, kMinU);
}

}  // namespace hqz
