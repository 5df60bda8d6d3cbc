#pragma once
// The rows of the stations' month tables: month 1..12 of the station shown,
// published by the value names the month records' fields read. A row holds
// no values of its own; it reads them from its station when asked.
#include <cstdint>
#include <string>

#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/objects/streamable.h"

namespace hqz {

// The value of orientation O (OrientationName) and tilt T (30, 45, 60, 90)
// is published as "I_" + O + "_" + T.
std::string TiltValueName(int32_t orientation, int32_t tilt);

// A month of a new-data station: M, Ld (days of the month), MDBT, Ldh,
// MDBTh, MINDBT, MAXDBT, MSKYT, AverMDRH, ITH, IDH, ISH, I_N_0 and the
// tilted irradiances.
class TStMeteoNewMonthRow : public TStreamableObject {
  HQZ_CLASS(TStMeteoNewMonthRow)
 public:
  static void Publish(TPropertyTable& t);
  int32_t Month = 1;
  const TCatStMeteoNewItem* Station = nullptr;  // not owned
};

// A month of an older station with its actinometric station: M, Te_m,
// Ld_m (heating-season days), I_N_0 and the tilted irradiances, taken from
// the actinometric station's orientation order.
class TStMeteoMonthRow : public TStreamableObject {
  HQZ_CLASS(TStMeteoMonthRow)
 public:
  static void Publish(TPropertyTable& t);
  int32_t Month = 1;
  const TCatStMeteoItem* Station = nullptr;  // not owned
  const TCatStActiItem* Acti = nullptr;      // not owned
};

}  // namespace hqz
