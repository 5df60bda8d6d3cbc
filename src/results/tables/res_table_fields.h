#pragma once
// Small helpers of the result tables: a read-only field of a record shown
// from a published property of the row object, and the text of a record's
// visible fields, each as caption and value.
#include <algorithm>
#include <span>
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

// Gives Field the table width Width (characters), or that of its caption
// or its units when longer, so that its header cells are not cut.
inline void SetTableWidth(TCustomQKField& field, int32_t width) {
  const size_t longest =
      std::max({static_cast<size_t>(std::max(width, 0)), field.GetTabCaption().size(), field.GetUnits().size()});
  field.SetTabDisplayLength(static_cast<int32_t>(longest));
}

// A column's own width: Width characters for the field of that name.
struct TTableWidth {
  const char* Field;
  int32_t Width;
};

// Every field of Record without a table width gets that of its entry in
// Widths, or Others when it has none (SetTableWidth's rule).
inline void SetMissingTableWidths(TCustomQKDBRecord& record, std::span<const TTableWidth> widths, int32_t others) {
  for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
    TCustomQKField* field = record.GetField(i);
    if (!field || field->GetTabWidth() > 0) continue;
    int32_t width = others;
    for (const TTableWidth& w : widths)
      if (field->Name() == w.Field) width = w.Width;
    SetTableWidth(*field, width);
  }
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
