/*
 * Works in two passes over a snapshot of the referring fields: the first recalculates and
 * refreshes, the second notifies the records, so a record's handler finds the formulas of all
 * those fields already evaluated.
 */
#include "catalog/variables/var_apply.h"

#include <algorithm>
#include <vector>

#include "catalog/variables/var_cat.h"
#include "records/base/field_kinds.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {

TVarCatAppliedHook& VarCatAppliedHook() {
  static TVarCatAppliedHook hook;
  return hook;
}

void ApplyVariables(TVarCat& cat) {
  if (const TVarCatAppliedHook& hook = VarCatAppliedHook()) hook(cat);
  std::vector<TCustomQKDBRecord*> records;
  // The list as it stands now: a record's handler may change it.
  std::vector<TCustomQKField*> fields;
  for (int32_t i = 0; i < cat.ReferrerCount(); ++i)
    if (auto* field = dynamic_cast<TCustomQKField*>(cat.Referrer(i))) fields.push_back(field);
  for (TCustomQKField* field : fields) {
    // Other fields skip the recalculation, but their record is still notified.
    if (IsNumericValueKind(field->GetValueKind()) && field->FormulaEnabled()) {
      field->RecalculateFormulaFor(field->GetLinkedObject());
      field->RefreshControls(false, false);
    }
    if (TCustomQKDBRecord* record = field->Record();
        record && std::find(records.begin(), records.end(), record) == records.end())
      records.push_back(record);
  }
  // Records come in order of first appearance: fields of A, B, A notify A, then B.
  for (TCustomQKDBRecord* record : records) record->DoVarCatModify(&cat);
}

}  // namespace hqz
