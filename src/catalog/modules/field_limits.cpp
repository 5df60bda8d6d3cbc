#include "catalog/modules/field_limits.h"

#include "catalog/modules/cat_custom_module.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"

namespace hqz {
namespace {

// The item's value of the property; the declared bound where it has none.
double BoundOf(const TCatItem& item, const std::string& property, double declared) {
  const double value = ReadFloatProp(GetPropInfo(item.ClassType(), property), item);
  return IsNoValueFloat(value) ? declared : value;
}

}  // namespace

void SetFieldLimitsFromCatItem(TCustomQKField& symbolField, TCustomQKField& limitedField, TDM_CatCustom& module,
                               const std::string& minProperty, const std::string& maxProperty, TFieldBounds declared) {
  TCatItem* item = nullptr;
  // Under a file signature other kinds share, an item of another class has
  // none of the properties: it is no item here.
  if (module.FindItemByCRC32(symbolField.GetAsInteger(), item) && module.IsOwnItem(item)) {
    limitedField.SetEnabled(true);
    const double minValue = BoundOf(*item, minProperty, declared.Min);
    const double maxValue = BoundOf(*item, maxProperty, declared.Max);
    if (auto* f = dynamic_cast<TCustomIntegerField*>(&limitedField)) {
      f->SetMinValue(FloatValueToInt(minValue));
      f->SetMaxValue(FloatValueToInt(maxValue));
    } else if (auto* w = dynamic_cast<TCustomWordField*>(&limitedField)) {
      w->SetMinValue(FloatValueToWord(minValue));
      w->SetMaxValue(FloatValueToWord(maxValue));
    } else if (auto* b = dynamic_cast<TCustomByteField*>(&limitedField)) {
      b->SetMinValue(FloatValueToByte(minValue));
      b->SetMaxValue(FloatValueToByte(maxValue));
    } else if (auto* x = dynamic_cast<TCustomFloatField*>(&limitedField)) {
      x->SetMinValue(minValue);
      x->SetMaxValue(maxValue);
    }
  } else {
    limitedField.SetEnabled(false);
  }
  limitedField.RefreshControls(false, false);
}

}  // namespace hqz
