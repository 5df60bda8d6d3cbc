#pragma once
// The fields of the records through which the building-services systems
// and their items are edited: R_DataHSystem, R_DataHSystemItem,
// R_DataWSystem, R_DataWSystemItem, R_DataVSystem, R_DataESystem,
// R_DataESystemItem and R_DataLSystem, and of the cooling installation
// R_DataCSystem, R_DataCSystemItem and R_DataSToolItem. Each binds by
// property name to the linked system or item; the formula fields turn the
// texts the project stores back into values.
#include "energy/records/field_table.h"

namespace hqz {

const TFieldTable& HSystemFields();
const TFieldTable& HSystemItemFields();
const TFieldTable& WSystemFields();
const TFieldTable& WSystemItemFields();
const TFieldTable& VSystemFields();
const TFieldTable& ESystemFields();
const TFieldTable& ESystemItemFields();
const TFieldTable& LSystemFields();
const TFieldTable& CSystemFields();
const TFieldTable& CSystemItemFields();
const TFieldTable& SToolItemFields();

}  // namespace hqz
