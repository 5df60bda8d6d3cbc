#pragma once
// The table of a room's WT2008 failures (TD_BCWTErrors over the record
// R_BCWTErrors of the rooms module): one read-only row per failure with the
// component's symbol and description, the context, A, the inner and the
// other side's temperature and their difference, the temperature range,
// U and Umax.
#include <vector>

namespace hqz {

class TDBTabData;
class TDatBCWTError;
class TDM_DatRoom;

// The module's table, made on first use, showing Failures from now on (not owned).
TDBTabData& BCWTErrorsTable(TDM_DatRoom& module, std::vector<TDatBCWTError*> failures);

}  // namespace hqz
