#pragma once
// The read-only fields the station modules' records are made of: a field
// bound to a published value of the linked station or month row.
#include <cstdint>
#include <string>

#include "core/objects/component.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"

namespace hqz {

template <class TField>
TField& AddStationField(TComponent& owner, TQKDBRecord& record, const std::string& name, const std::string& caption,
                        const std::string& property) {
  auto& field = *owner.CreateComponent<TField>(name);
  field.SetCaption(caption);
  field.SetValueProperty(property);
  field.SetRecord(&record);
  field.SetReadOnly(true);
  return field;
}

// "PF_" + Property, with NumFp decimals.
TPropertyFloatField& AddStationFloat(TComponent& owner, TQKDBRecord& record, const std::string& property,
                                     const std::string& caption, int32_t numFp, TCpText units = ""_cp);

// The month table's irradiances: PF_I_N_0, then PF_I_<orientation>_<tilt>
// for the tilts 30°, 45°, 60° and 90° and the orientations N .. NW.
void AddIrradianceFields(TComponent& owner, TQKDBRecord& record);

}  // namespace hqz
