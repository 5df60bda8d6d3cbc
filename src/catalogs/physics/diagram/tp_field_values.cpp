/*
 * Gives the diagram a field's number, held to the field's range. Value unwraps a container to its
 * current field and refuses other field kinds; Read then evaluates the field or reuses the result
 * kept for its formula text. Results live in kept_, at most one entry for each field.
 */
#include "catalogs/physics/diagram/tp_field_values.h"

#include <algorithm>
#include <cmath>

#include "core/base/core_globals.h"
#include "core/objects/streamable.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/fields/field_float.h"

namespace hqz {
namespace {

// An infinity or NaN counts as missing too, so neither reaches the range check.
bool Missing(double x) { return IsNoValueFloat(x) || !std::isfinite(x); }

}  // namespace

double TTPFieldValues::Value(const TQKField0* field) {
  if (const TQKFieldContainer* container = field ? const_cast<TQKField0*>(field)->AsContainer() : nullptr)
    field = container->GetQKField();
  const auto* f = ClassCast<TCustomQKField>(field);
  if (!f) return kNoValueFloat;
  // The class must match exactly: a derived field class goes to GetAsFloat and is never cached.
  const auto* data =
      &f->ClassType() == &TDataFloatField::StaticClass() ? static_cast<const TDataFloatField*>(f) : nullptr;
  const double x = data ? Read(*data) : f->GetAsFloat();
  if (Missing(x)) return kNoValueFloat;
  const double lo = f->GetMinValue(), hi = f->GetMaxValue();
  // A maximum below the minimum leaves x as read, since std::clamp needs ordered bounds; with 0
  // and 10, 12 gives 10.
  return hi >= lo ? std::clamp(x, lo, hi) : x;
}

double TTPFieldValues::Read(const TDataFloatField& field) {
  // Only a text the field evaluates itself is kept: a handler may read
  // anything, and without a text the value is the field's own or default.
  if (!field.FormulaEnabled() || field.OnGetValueFromFormula) return field.GetAsFloat();
  std::string formula = field.GetFormula();
  if (IsBlankStr(formula)) return field.GetAsFloat();
  const TCoreGlobals& globals = CoreGlobals();
  auto kept = std::find_if(kept_.begin(), kept_.end(), [&field](const TKept& k) { return k.Field == &field; });
  if (kept != kept_.end() && kept->Version == globals.DataVersion && kept->Formula == formula &&
      kept->Separator == globals.DecimalSeparator)
    return kept->Value;
  const double value = field.GetAsFloat();
  // Insertion may move the vector's storage, so the iterator is taken from insert.
  if (kept == kept_.end()) kept = kept_.insert(kept_.end(), {&field, {}, {}, 0, 0});
  *kept = {&field, std::move(formula), globals.DecimalSeparator, globals.DataVersion, value};
  return value;
}

}  // namespace hqz
