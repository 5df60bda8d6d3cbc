/*
 * Gives every parameter item its loading, storing, copying, emptiness test and field check, so
 * that a concrete class only lists pointers to its values in StoredValues and names its module.
 * The order of that list is the file layout, and Load, Store and GetCopy all walk it.
 */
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
  // The typed value is returned as it is, even outside the range. Otherwise 0.8 and 0.9 give 0.85,
  // and a lone minimum of 0.8 gives 0.8.
  if (!IsNoValueFloat(typedRec)) return typedRec;
  const bool hasMin = !IsNoValueFloat(min), hasMax = !IsNoValueFloat(max);
  if (hasMin && hasMax) return (min + max) / 2;
  if (hasMin) return min;
  return hasMax ? max : kNoValueFloat;
}

std::vector<TStoredValue> TCatParamItem::StoredValues() const {
  // The values are the same members either way; the const callers only read them.
  return const_cast<TCatParamItem*>(this)->StoredValues();
}

namespace {

bool HasValue(const TStoredValue& v) {
  // Zero counts as a given value, so an item holding just 0 is not empty.
  if (const auto* d = std::get_if<double*>(&v)) return !IsNoValueFloat(**d);
  return *std::get<uint8_t*>(v) != kNoValueByte;
}

}  // namespace

void TCatParamItem::Load(TObjectStream& s) {
  TSDPPicCatItem::Load(s);
  // No count or type mark precedes the values, so adding or reordering entries in StoredValues
  // changes what existing files are read as.
  for (const TStoredValue& v : StoredValues()) {
    if (auto* const* d = std::get_if<double*>(&v))
      **d = s.ReadDouble();
    else
      *std::get<uint8_t*>(v) = s.ReadByte();
  }
}

void TCatParamItem::Store(TObjectStream& s) const {
  TSDPPicCatItem::Store(s);
  for (const TStoredValue& v : StoredValues()) {
    if (const auto* d = std::get_if<double*>(&v))
      s.WriteDouble(**d);
    else
      s.WriteByte(*std::get<uint8_t*>(v));
  }
}

bool TCatParamItem::IsEmpty() const {
  if (!TSDPPicCatItem::IsEmpty()) return false;
  for (const TStoredValue& v : StoredValues())
    if (HasValue(v)) return false;
  return true;
}

void TCatParamItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPPicCatItem::GetCopy(dest);
  auto* target = dynamic_cast<TCatParamItem*>(dest.get());
  // A target of another class keeps just the inherited fields; equal classes guarantee that both
  // lists match in length and kind.
  if (!target || &target->ClassType() != &ClassType()) return;
  const std::vector<TStoredValue> from = StoredValues(), to = target->StoredValues();
  for (size_t i = 0; i < from.size() && i < to.size(); ++i)
    std::visit([&](auto* source) { *std::get<decltype(source)>(to[i]) = *source; }, from[i]);
}

int32_t TCatParamItem::GetCalcValue(int32_t& flag, int32_t& value) {
  const int32_t inherited = TSDPPicCatItem::GetCalcValue(flag, value);
  // Placed after the inherited call, which therefore runs for predefined items too.
  if (GetPredefinied()) return 1;
  TDM_CatParams* module = ParamModule();
  if (!module) return inherited;
  // Must stay a named local, so that the key holds while the fields are checked.
  const TObjectKeyScope key(GetSymbolCRC());
  const bool ok = module->R_CatItem().CheckValuesOf(this, module->ItemErrorSource(), true, module->ItemMessageId(),
                                                    GetDisplaySymbol(), false, true);
  return inherited != 0 && ok ? 1 : 0;
}

bool TCatParamItem::FocusErrorItem(TStreamableObject* errorItem) {
  auto* error = dynamic_cast<TErrorItem*>(errorItem);
  // A null pointer also ends here and gives true.
  if (!error) return true;
  TDM_CatParams* module = ParamModule();
  return module && module->FocusField(error->FieldId);
}

}  // namespace hqz
