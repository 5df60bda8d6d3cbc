#pragma once
// The month loops of the room calculation pass: the seasonal heating
// demand after PN-B-02025 and the certificate's monthly heating and cooling
// balances after EN ISO 13790, month by month over the rooms and the build
// parts, each month's state set through TMonthContext before its steps. The
// rooms module installs them in its energy seams when it is made; a test
// may put its own in their place.
namespace hqz {

class TDM_DatRoom;
struct TEnergySwitches;

// MonthLoops, ClearEnergyOptionFlags and MonthBalanceTemperatureH/C of the
// module filled with the loops below.
void InstallMonthLoops(TDM_DatRoom& module);

// The first loop (the seasonal demand and the certificate's first pass)
// and, with the certificate, the second; the month state and the loops'
// running flag are cleared at their end, the certificate's flags by
// ClearMonthLoopFlags at the end of the pass.
void RunMonthLoops(TDM_DatRoom& module, const TEnergySwitches& switches);

// The run's flags of the energy options (the loops running, the
// certificate's month and its second pass) cleared, with the month state.
void ClearMonthLoopFlags();

}  // namespace hqz
