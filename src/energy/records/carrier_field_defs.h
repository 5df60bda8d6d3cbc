#pragma once
// The fields of R_DatEnergyCarrierItem of the global certificate data: the
// carrier and one computed value per published value of a carrier item,
// each bound by property name to the linked item.
#include "energy/records/field_table.h"

namespace hqz {

const TFieldTable& DatEnergyCarrierItemFields();

}  // namespace hqz
