#pragma once
// The year step of the room pass with the certificate: the certificate
// objects recalculated from the last part to the first, the building's
// electricity summed, and the year rows of the certificate balances of
// zones, groups and the building completed.

namespace hqz {

class TDM_DatRoom;
struct TEnergySwitches;

// The module's YearResults filled with the step below.
void InstallYearResults(TDM_DatRoom& module);

// Nothing without the certificate.
void RunYearResults(TDM_DatRoom& module, const TEnergySwitches& switches);

}  // namespace hqz
