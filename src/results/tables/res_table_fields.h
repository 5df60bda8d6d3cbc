#pragma once
// Small helpers of the result tables: a read-only field of a record shown
// from a published property of the row object, and the text of a record's
// visible fields, each as caption and value.
#include <string>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/tab_data.h"

namespace hqz {

// A field of Record named Name, owned by Owner, with its caption and (for
// a property field) the property it shows.
template <class TField>
TField* AddTableField(TComponent& owner, TCustomQKDBRecord& record, const char* name, const std::string& caption,
                      const char* property = nullptr) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(caption);
  if constexpr (requires { field->SetValueProperty(std::string()); })
    if (property) field->SetValueProperty(property);
  field->SetRequired(false);
  field->SetReadOnly(true);
  field->SetStoreEnabled(false);
  field->SetRecord(&record);
  return field;
}

// "caption value" of every visible field of Record (linked to Object while
// it is read), joined by Separator; a field with nothing to show is left out.
std::string JoinedFieldTexts(TCustomQKDBRecord& record, TStreamableObject* object, const std::string& separator);

// A table's view as part 120 keeps it; a damaged one leaves the table's
// default view and passes the failure on to the reader of the part.
inline void LoadTableView(TCustomTabData& table, TObjectStream& stream) {
  try {
    table.LoadFormat(stream);
  } catch (const Exception&) {
    table.ResetFormat();
    throw;
  }
}

}  // namespace hqz
