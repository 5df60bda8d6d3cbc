#pragma once
// What the carrier sets ask of the project: the record of the global
// certificate data that writes the result texts of one carrier item
// (R_DatEnergyCarrierItem, linked to the item). The project's module fills
// it at start-up; unset, a set writes no items into the results.
#include <functional>

namespace hqz {

class TDatEnergyCarrierSetItem;
class TObjectStream;

struct TCarrierGlobals {
  std::function<void(const TDatEnergyCarrierSetItem&, TObjectStream&)> WriteItemResultTexts;
};
TCarrierGlobals& CarrierGlobals();

}  // namespace hqz
