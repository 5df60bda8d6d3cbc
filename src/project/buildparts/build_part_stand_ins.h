#pragma once
// The place of a part's certificate object in the project and results
// files: the object's record within the part's record (from 4.50 on) and
// its results after the part's results.
#include "core/stream/object_stream.h"
#include "energy/certificate/custom0_ecer.h"
#include "project/buildparts/heat_gains.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

inline void LoadECerInPart(TCustom0DatECer& ecer, TObjectStream& s) { ecer.Load(s); }
inline void StoreECerInPart(const TCustom0DatECer& ecer, TObjectStream& s) { ecer.Store(s); }
inline void StoreECerResultsInPart(const TCustom0DatECer& ecer, TObjectStream& s) { ecer.StoreExt(s); }

// Registers the stream classes of the part's objects (the ventilation systems).
void RegisterBuildPartStandIns();

}  // namespace hqz
