#pragma once
// Temperature-dependent properties of water and air (temperatures in °C), fitted
// polynomials used by the radiator catalogue, room ventilation and the
// temperature and vapour-pressure diagrams of building components.

namespace hqz {

// Specific heat of water in J/(kg·K).
double WaterSpecificHeat(double T);
// Density of air in kg/m³.
double AirDensity(double T);
// Specific heat of air in J/(kg·K), taken as constant.
double AirSpecificHeat(double T);
// Saturation pressure of water vapour in Pa.
double VapourSaturationPressure(double T);

}  // namespace hqz
