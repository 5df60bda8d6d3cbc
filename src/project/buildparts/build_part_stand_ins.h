#pragma once
// The place of a part's certificate object in the project file. The files
// written so far hold an empty certificate record within their parts, and
// the record is not whole until the hot-water, cooling and lighting systems
// join the object's; until then a part reads and writes its certificate
// object through these, in the layout of those files, and its results
// likewise.
#include "core/stream/object_stream.h"
#include "energy/certificate/custom0_ecer.h"
#include "project/buildparts/heat_gains.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

inline void LoadECerInPart(TCustom0DatECer& /*ecer*/, TObjectStream& /*s*/) {}
inline void StoreECerInPart(const TCustom0DatECer& /*ecer*/, TObjectStream& /*s*/) {}
inline void StoreECerResultsInPart(const TCustom0DatECer& /*ecer*/, TObjectStream& /*s*/) {}

// Registers the stream classes of the part's objects (the ventilation systems).
void RegisterBuildPartStandIns();

}  // namespace hqz
