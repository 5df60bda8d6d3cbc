#include "catalogs/climate/params/param_item.h"

#include "catalogs/climate/params/param_module.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatParamItem, TSDPPicCatItem)

double RecommendedValue(double min, double typedRec, double max) {
  if (!IsNoValueFloat(typedRec)) return typedRec;
  const bool hasMin = !IsNoValueFloat(min), hasMax = !IsNoValueFloat(max);
  if (hasMin && hasMax) return (min + max) / 2;
  if (hasMin) return min;
  return hasMax ? max : kNoValueFloat;
}

std::vector<const double*> TCatParamItem::StoredValues() const {
  // The values are the same members either way; only the access differs.
  std::vector<double*> values = const_cast<TCatParamItem*>(this)->StoredValues();
  return {values.begin(), values.end()};
}

void TCatParamItem::Load(TObjectStream& s) {
  TSDPPicCatItem::Load(s);
  for (double* v : StoredValues()) *v = s.ReadDouble();
}

void TCatParamItem::Store(TObjectStream& s) const {
  TSDPPicCatItem::Store(s);
  for (const double* v : StoredValues()) s.WriteDouble(*v);
}

bool TCatParamItem::IsEmpty() const {
  if (!TSDPPicCatItem::IsEmpty()) return false;
  for (const double* v : StoredValues())
    if (!IsNoValueFloat(*v)) return false;
  return true;
}

void TCatParamItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPPicCatItem::GetCopy(dest);
  auto* target = dynamic_cast<TCatParamItem*>(dest.get());
  if (!target || &target->ClassType() != &ClassType()) return;
  const std::vector<const double*> from = StoredValues();
  const std::vector<double*> to = target->StoredValues();
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) *to[i] = *from[i];
}

int32_t TCatParamItem::GetCalcValue(int32_t& flag, int32_t& value) {
  const int32_t inherited = TSDPPicCatItem::GetCalcValue(flag, value);
  if (GetPredefinied()) return 1;
  TDM_CatParams* module = ParamModule();
  if (!module) return inherited;
  const TObjectKeyScope key(GetSymbolCRC());
  const bool ok = module->R_CatItem().CheckValuesOf(this, module->ItemErrorSource(), true, module->ItemMessageId(),
                                                    GetDisplaySymbol(), false, true);
  return inherited != 0 && ok ? 1 : 0;
}

bool TCatParamItem::FocusErrorItem(TStreamableObject* errorItem) {
  auto* error = dynamic_cast<TErrorItem*>(errorItem);
  if (!error) return true;
  TDM_CatParams* module = ParamModule();
  return module && module->FocusField(error->FieldId);
}

}  // namespace hqz
