/*
 * Turns a field table entry into a live field attached to a record. AddTableField has MakeField
 * create the class that fits Kind, then applies the settings shared by the kinds: caption, units,
 * length, flags and, last, the record. Inside MakeField, MakeNumeric builds on MakeBound, so
 * integer and float fields get the same value and default binding as strings and look-ups, plus a
 * formula and the catalogue found by FieldVarCat.
 */
#include "project/common/field_defs.h"

#include "catalog/variables/var_cat.h"
#include "project/common/dat_common.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

template <class TField>
TField* MakeBound(TComponent& owner, const TFieldDef& def) {
  auto* field = owner.CreateComponent<TField>(def.Name);
  field->SetValueProperty(def.Value);
  // Only the first character is tested, so Default may be empty but must not be null; the same
  // holds for Formula below.
  if (*def.Default) field->SetDefaultValueProperty(def.Default);
  return field;
}

template <class TField>
TField* MakeNumeric(TComponent& owner, const TFieldDef& def) {
  auto* field = MakeBound<TField>(owner, def);
  if (*def.Formula) field->SetFormulaProperty(def.Formula);
  // The catalogue is asked for once, here: a field made while the common data is absent, or with
  // Vars at None, is given null.
  field->SetCat(FieldVarCat(def.Vars));
  return field;
}

TCustomQKField* MakeField(TComponent& owner, const TFieldDef& def) {
  switch (def.Kind) {
    case TFieldKind::String: return MakeBound<TPropertyStringField>(owner, def);
    case TFieldKind::Boolean: {
      auto* f = owner.CreateComponent<TPropertyBooleanField>(def.Name);
      f->SetValueProperty(def.Value);
      return f;
    }
    case TFieldKind::LookUp: {
      auto* f = MakeBound<TPropertyLookUpField>(owner, def);
      f->SetValueMode(vmItemId);
      // LookUp is a function pointer, so the look-up's module is consulted when the field is made,
      // not when the table is defined.
      if (def.LookUp) f->SetLookUp(def.LookUp());
      return f;
    }
    case TFieldKind::Integer: {
      auto* f = MakeNumeric<TPropertyIntegerField>(owner, def);
      // The entry's defaults, 0 and -1, fail this test and leave the limits alone. The casts drop
      // fractions, so a Max of 2.7 becomes 2.
      if (def.Min <= def.Max) {
        f->SetMinValue(static_cast<int32_t>(def.Min));
        f->SetMaxValue(static_cast<int32_t>(def.Max));
      }
      return f;
    }
    case TFieldKind::Float: {
      auto* f = MakeNumeric<TPropertyFloatField>(owner, def);
      f->SetMinValue(def.Min);
      f->SetMaxValue(def.Max);
      f->SetNumFp(def.Decimals);
      return f;
    }
    case TFieldKind::BooleanExt: return MakeBound<TPropertyBooleanExtField>(owner, def);
    case TFieldKind::Picture: return MakeBound<TPropertyPictureField>(owner, def);
    case TFieldKind::Label: return owner.CreateComponent<TLabelField>(def.Name);
    case TFieldKind::Calculated: {
      auto* f = owner.CreateComponent<TCalculatedField>(def.Name);
      f->SetNumFp(def.Decimals);
      return f;
    }
  }
  return nullptr;
}

}  // namespace

TVarCat* FieldVarCat(TFieldVars vars) {
  TDM_DatCommon* common = DM_DatCommon();
  if (!common) return nullptr;
  switch (vars) {
    case TFieldVars::None: return nullptr;
    case TFieldVars::Temp: return &common->VarTemp();
    case TFieldVars::Dim: return &common->VarDim();
    case TFieldVars::Global: return &common->VarGlobal();
    case TFieldVars::Qpower: return &common->VarQpower();
  }
  return nullptr;
}

TCustomQKField* AddTableField(TComponent& owner, TQKDBRecord& record, const TFieldDef& def) {
  TCustomQKField* field = MakeField(owner, def);
  if (!def.Caption.View().empty()) field->SetCaption(std::string(def.Caption));
  if (!def.Units.View().empty()) field->SetUnits(std::string(def.Units));
  field->SetRequired(false);
  // Zero means no length was given, and the field keeps its own limit.
  if (def.MaxLength) field->SetMaxLength(def.MaxLength);
  if (def.Flags & kFieldUpperCase) field->SetCharCase(ecUpperCase);
  // Flags combine: kFieldResult is 1 | 2 = 3, so it takes this branch and the kFieldNotStored one
  // below.
  if (def.Flags & kFieldReadOnly) {
    field->SetReadOnly(true);
    field->SetDontCheckIsEmpty(true);
  }
  if (def.Flags & kFieldNotStored) field->SetStoreEnabled(false);
  if (def.Flags & kFieldNotInResults) field->SetStoreForResEnabled(false);
  if (def.Flags & kFieldHidden) field->SetVisible(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace hqz
