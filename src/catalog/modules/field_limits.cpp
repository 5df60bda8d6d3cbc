#include "catalog/modules/field_limits.h"

#include "catalog/modules/cat_custom_module.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"

namespace hqz {
namespace {

double FloatOf(const TCatItem& item, const std::string& property) {
  return ReadFloatProp(GetPropInfo(item.ClassType(), property), item);
}

}  // namespace

void SetFieldLimitsFromCatItem(TCustomQKField& symbolField, TCustomQKField& limitedField, TDM_CatCustom& module,
                               const std::string& minProperty, const std::string& maxProperty) {
  TCatItem* item = nullptr;
  if (module.FindItemByCRC32(symbolField.GetAsInteger(), item)) {
    limitedField.SetEnabled(true);
    const double minValue = FloatOf(*item, minProperty), maxValue = FloatOf(*item, maxProperty);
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
