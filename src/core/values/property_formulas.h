#pragma once
// Temperature-dependent properties of water and air (temperatures in °C), fitted
// polynomials used by the radiator catalogue, room ventilation and the
// temperature and vapour-pressure diagrams of building components.

namespace hqz {

// The specific heat of water in J/(kg·K) used by emitter sizing and room flows.
inline constexpr double kWaterHeatCapacity = 4186.0;

// Specific heat of water in J/(kg·K).
double WaterSpecificHeat(double t);
// Density of air in kg/m³.
double AirDensity(double t);
// Specific heat of air in J/(kg·K), taken as constant.
double AirSpecificHeat(double t);
// Saturation pressure of water vapour in Pa.
double VapourSaturationPressure(double t);

}  // namespace hqz
