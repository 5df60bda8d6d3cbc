#pragma once
// Heat transfer through the ground after EN ISO 13370: the U of a slab on
// ground or a basement floor, with horizontal and vertical edge insulation,
// and the U of a basement wall. One instance per ground calculation; no
// stream form. The caller guarantees A > 0, P > 0 and positive equivalent
// thicknesses (it always adds surface resistances to Rf and Rw).
namespace hqz {

// The formulas the calculator and the rooms' monthly ground heat share. The
// steady U of a floor of characteristic dimension B' and equivalent
// thickness d (with half its depth below ground for a basement floor): the
// form of an uninsulated or moderately insulated floor (d below B') and of a
// well-insulated one (d at least B').
double GroundFloorUModerate(double lambda, double b, double d);
double GroundFloorUWell(double lambda, double b, double d);
// The additional equivalent thickness d' = R'·λ - dn of an edge insulation
// of thickness dn and conductivity λn; 0 without a conductivity.
double GroundEdgeAddedThickness(double dn, double lambda, double lambdaN);
// The linear correction ΔΨ of an edge insulation of width D (twice its
// depth for a vertical one) and additional thickness d' along a floor of
// equivalent thickness dt.
double GroundEdgePsi(double lambda, double width, double dt, double added);

class TSoilHeatTransfer {
 public:
  double Lambda = 2.0;                     // conductivity of the ground, W/(m·K)
  double Delta = 3.2;                      // periodic penetration depth, m (kept for the caller, read by no formula)
  double A = 0;                            // floor area, m²
  double P = 0.01;                         // exposed perimeter, m
  double W = 0;                            // thickness of the walls, m
  double Rf = 0;                           // floor resistance with both surface resistances, m²·K/W
  double Rw = 0;                           // basement-wall resistance with both surface resistances, m²·K/W
  double LambdaNH = 2.0, DNH = 0, DH = 0;  // horizontal edge insulation: λ, thickness, width
  double LambdaNV = 2.0, DNV = 0, DV = 0;  // vertical edge insulation: λ, thickness, depth

  // The depth of the floor below ground level; values below 0.001 (a slab on
  // ground passes 0) are stored as 0.001.
  void SetZ(double z);
  double Z() const { return z_; }

  double CharacteristicDimension() const;   // B' = 2A/P
  double FloorEquivalentThickness() const;  // dt = w + λ·Rf
  double WallEquivalentThickness() const;   // dw = λ·Rw
  // U of the floor without edge insulation.
  double FloorU0() const;
  // The edge-insulation correction ΔΨ (the larger reduction of the two).
  double EdgeCorrection() const;
  // U0 + 2ΔΨ/B', at least 0.001.
  double FloorTransmittance() const;
  // U of the basement wall, at least 0.001.
  double WallTransmittance() const;

 private:
  double z_ = 0.001;
};

}  // namespace hqz
