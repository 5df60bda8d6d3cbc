#pragma once
// Start-up of the radiator and producer catalogues: their stream classes,
// the signatures of their files and the record of the producers' firm data.
#include <memory>

#include "catalogs/physics/base/item_record.h"

namespace hqz {

class TFileVerInfo;

struct TRadiatorsGlobals {
  // "QVLCDRAD1.60", the radiator catalogue "Grzejniki.rad".
  std::shared_ptr<TFileVerInfo> RadiatorSignatures;
  // "QVLCDPRO1.60", the producers catalogue "Producenci.pro".
  std::shared_ptr<TFileVerInfo> ProducerSignatures;
  // The firm data of producers: the item record built at start
  // (TProducerItemRecord); the producers module may install its own.
  std::unique_ptr<IItemFieldStream> ProducerFields;
};

TRadiatorsGlobals& RadiatorsGlobals();
// Back to the start values (tests).
void ResetRadiatorsGlobals();

// TCatRadSeriesItem (305), TCatRadItem (302) and TCatProdItem (308).
void RegisterRadiatorClasses();
// The classes, the two signature lists and the producers' item record
// (calling it again changes nothing).
void StartRadiators();
// Frees the signature lists and the seam.
void StopRadiators();

}  // namespace hqz
