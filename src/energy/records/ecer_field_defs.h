#pragma once
// The fields of the records through which the certificate objects are
// edited and whose result texts the results file holds: R_AllData,
// R_CalcData and R_BuildingData of the global certificate data, and the
// R_Data records of zones, room groups and rooms. Each binds by property
// name to the linked certificate object.
#include "energy/records/field_table.h"

namespace hqz {

const TFieldTable& AllDataFields();
const TFieldTable& CalcDataFields();
const TFieldTable& BuildingDataFields();
// The zone's and the room group's R_Data differ in the function's caption.
const TFieldTable& ZoneECerDataFields();
const TFieldTable& RoomGroupECerDataFields();
const TFieldTable& RoomECerDataFields();

}  // namespace hqz
