/*
 * Adds float fields to a record through AddStationField and lays out a month row's irradiance
 * fields with them, named after the values they show.
 */
#include "catalogs/climate/stations/station_fields.h"

#include "catalogs/climate/stations/station_month_rows.h"

namespace hqz {

TPropertyFloatField& AddStationFloat(TComponent& owner, TQKDBRecord& record, const std::string& property,
                                     const std::string& caption, int32_t numFp, TCpText units) {
  auto& field = AddStationField<TPropertyFloatField>(owner, record, "PF_" + property, caption, property);
  field.SetNumFp(numFp);
  field.SetUnits(std::string(units));
  return field;
}

void AddIrradianceFields(TComponent& owner, TQKDBRecord& record) {
  AddStationFloat(owner, record, "I_N_0", "I_N_0", 0);
  for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
    for (int32_t o = 0; o < kOrientationCount; ++o) {
      // TiltValueName takes the orientation first, the reverse of the loop nesting; both arguments
      // are int32_t here, so a swap would still compile.
      const std::string value = TiltValueName(o, tilt);
      AddStationFloat(owner, record, value, value, 0);
    }
}

}  // namespace hqz
