#pragma once
// The project-wide values the certificate objects read. The project's
// modules fill these at start-up and tests set them; unset, each answers
// as a project without those modules would: no value, an empty text, a
// function that does nothing, today's date from the system clock.
#include <cstdint>
#include <functional>
#include <string>

namespace hqz {

class TDatObject;
class TObjectStream;
class TCustom0DatECer;
class TDatBuildingECer;

struct TECerGlobals {
  // The caption of a building type's lookup item.
  std::function<std::string(int32_t)> BuildingTypeCaption;
  // The heated area of the global data [m2].
  std::function<double()> Fheated;
  // The common data's place fields 1 and 2 and its designer.
  std::function<std::string()> Place1, Place2, Designer;
  // The display text of the energy module's meteorological station.
  std::function<std::string()> MeteoStation;
  // Today as a date (days since 30 December 1899).
  std::function<double()> Today;
  // Turns the object's formula texts into values through its records.
  std::function<void(TDatObject&)> EvaluateFormulas;
  // Writes the result texts of the records a certificate window shows,
  // each linked to the object, into the results file.
  std::function<void(const TCustom0DatECer&, TObjectStream&)> WriteResultTexts;
  // Re-evaluates a typed residential (true) or non-residential area share
  // of the building certificate.
  std::function<void(TDatBuildingECer&, bool)> EvaluateAreaShare;

  // The certificate object the data checks are on; cleared when it goes.
  TCustom0DatECer* Current = nullptr;
};

TECerGlobals& ECerGlobals();

double ECerToday();

}  // namespace hqz
