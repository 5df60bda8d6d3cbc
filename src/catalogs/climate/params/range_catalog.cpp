/*
 * Common base for catalogues whose items hold one range with a recommended value. A derived item
 * class publishes the triple under its own names through PublishRange. The module's constructor
 * builds the fields from a TRangeCatalogueDef, and DataModuleCreate later applies the captions
 * kept in def_.
 */
#include "catalogs/climate/params/range_catalog.h"

#include <string>

#include "core/base/codepage.h"
#include "core/objects/published.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatRangeItem, TCatParamItem)
HQZ_DEFINE_CLASS(TDM_CatRange, TDM_CatParams)

void TCatRangeItem::PublishRange(TPropertyTable& t, const char* value) {
  using R = TCatRangeItem;
  // With value "Eta" the names become EtaMin, D_EtaRec, EtaMax and EtaRec; the last has no setter.
  const std::string v = value;
  t.Add(FieldProp<&R::Min>(v + "Min", TPropKind::Float));
  t.Add(FieldProp<&R::D_Rec>("D_" + v + "Rec", TPropKind::Float));
  t.Add(FieldProp<&R::Max>(v + "Max", TPropKind::Float));
  t.Float(v + "Rec", &R::GetRec);
}

// def_ copies the pointers, not the texts, so the caption strings must live until DataModuleCreate
// has read them.
TDM_CatRange::TDM_CatRange(const TRangeCatalogueDef& def)
    : TDM_CatParams(def.Kind), def_(def), signatures_(def.Signature, "", "", "", "", true, nullptr) {
  SetStandardTypes();
  range_ = AddRangeFields(def.Fields);
  if (def.Hint) Cat().Hint = ToCp1250(def.Hint);
}

void TDM_CatRange::DataModuleCreate() {
  TDM_CatParams::DataModuleCreate();
  if (def_.SymbolCaption) PF_Symbol().SetCaption(ToCp1250(def_.SymbolCaption));
  if (def_.TypeCaption) PF_Typ().SetCaption(ToCp1250(def_.TypeCaption));
  if (def_.DescriptionCaption) PF_Description().SetCaption(ToCp1250(def_.DescriptionCaption));
}

void TDM_CatRange::CheckItemOnValueChange() {
  // The assignment replaces whatever handler each field had.
  for (TPropertyFloatField* field : {range_.Min, range_.Rec, range_.Max})
    field->OnChange = [this](TCustomQKField& sender) { OnChangeCheckcurrentItem(sender); };
}

double TDM_CatRange::GetRec(int32_t crc) {
  // The cast is unchecked and relies on this module's items deriving from TCatRangeItem.
  const auto* item = static_cast<const TCatRangeItem*>(FindParamItem(crc));
  return item ? item->GetRec() : kNoValueFloat;
}

}  // namespace hqz
