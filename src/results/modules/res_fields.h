#pragma once
// The fields of the result records: each one a copy of the same-named field
// of a data module, so that it reads that field's entry of the results file
// (a field is found by the CRC-32 of its name). They are not read-only, so
// that clearing empties them; nothing edits them.
#include <cstdint>

#include "core/base/codepage.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"

namespace hqz {

template <class TField>
TField* AddResField(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption = "") {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetRecord(&record);
  return field;
}

// A real with its decimals and the value it takes when the file gives none.
inline TDataFloatField* AddResReal(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption,
                                   int32_t decimals, double defaultValue = kNoValueFloat) {
  auto* field = AddResField<TDataFloatField>(owner, record, name, caption);
  field->SetNumFp(decimals);
  field->DefaultValue = defaultValue;
  field->SetSetDefaultValueAfterClear(!IsNoValueFloat(defaultValue));
  if (!IsNoValueFloat(defaultValue)) field->SetRawValue(defaultValue);
  return field;
}

inline TDataLookUpField* AddResLookUp(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption,
                                      TCustomLookUp* lookUp, int32_t defaultValue) {
  auto* field = AddResField<TDataLookUpField>(owner, record, name, caption);
  field->SetLookUp(lookUp);
  field->SetValueMode(vmItemId);
  field->DefaultValue = defaultValue;
  field->SetSetDefaultValueAfterClear(true);
  return field;
}

}  // namespace hqz
