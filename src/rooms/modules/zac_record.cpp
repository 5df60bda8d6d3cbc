/*
 * Builds the record R_Zac with its fields on the given module and shows the dimensions that suit
 * the linked object. Fields are bound by property name, and the class keeps pointers to the
 * components the module creates. A change of any of the three kind fields leads to PF_LogiaChange,
 * which reads the kinds from the linked object, not from the fields.
 */
#include "rooms/modules/zac_record.h"

#include "catalog/variables/var_cat.h"
#include "core/base/codepage.h"
#include "project/common/dat_common.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "rooms/placed/shading.h"

namespace hqz {
namespace {

TPropertyBooleanField* AddKind(TComponent& module, TQKDBRecord& record, const char* name, const char* caption,
                               const char* property) {
  auto* field = module.CreateComponent<TPropertyBooleanField>(name);
  field->SetValueProperty(property);
  // Captions can hold letters outside ASCII, as in "Sąsiedni budynek", and are converted to code
  // page 1250 before the field gets them.
  field->SetCaption(ToCp1250(caption));
  field->SetRecord(&record);
  return field;
}

TPropertyFloatField* AddValue(TComponent& module, TQKDBRecord& record, const char* name, const char* caption,
                              const char* property, int32_t decimals) {
  auto* field = module.CreateComponent<TPropertyFloatField>(name);
  field->SetValueProperty(property);
  field->SetCaption(ToCp1250(caption));
  field->SetNumFp(decimals);
  field->SetRecord(&record);
  return field;
}

// A dimension typed as a formula over the dimension variables.
TPropertyFloatField* AddDimension(TComponent& module, TQKDBRecord& record, const char* name, const char* caption,
                                  const char* property, const char* formula, double min, double max) {
  TPropertyFloatField* field = AddValue(module, record, name, caption, property, 2);
  field->SetFormulaProperty(formula);
  field->SetMinValue(min);
  field->SetMaxValue(max);
  // Without the common module the field keeps its limits and formula property but gets no
  // catalogue of variables.
  if (TDM_DatCommon* common = DM_DatCommon()) field->SetCat(&common->VarDim());
  return field;
}

}  // namespace

TZacRecord::TZacRecord(TComponent& module) : record_(module.CreateComponent<TQKDBRecord>("R_Zac")) {
  TQKDBRecord& r = *record_;
  logia_ = AddKind(module, r, "PF_Logia", "Logia", "Logia");
  balkon_ = AddKind(module, r, "PF_Balkon", "Balkon", "Balkon");
  budynek_ = AddKind(module, r, "PF_Budynek", "Sąsiedni budynek", "Budynek");
  // The handlers capture this object's address, so it must stay in place and alive as long as the
  // fields can report changes.
  for (TPropertyBooleanField* kind : {logia_, balkon_, budynek_})
    kind->OnChange = [this](TCustomQKField&) { PF_LogiaChange(); };
  l_ = AddDimension(module, r, "PF_L", "L", "L", "ForL", 0.05, 5);
  l1_ = AddDimension(module, r, "PF_L1", "L!-1", "L1", "ForL1", 0.1, 999);
  l2_ = AddDimension(module, r, "PF_L2", "L!-2", "L2", "ForL2", 0.1, 999);
  l3_ = AddDimension(module, r, "PF_L3", "L!-3", "L3", "ForL3", 1, 999);
  h_ = AddDimension(module, r, "PF_Hbud", "H", "H", "ForH", 0, 999);
  alfa_ = AddValue(module, r, "PF_Alfa", "!^a", "Alfa", 0);
  z_ = AddValue(module, r, "PF_Z", "Z", "Z", 2);
  for (TPropertyFloatField* result : {alfa_, z_}) result->SetReadOnly(true);
}

void TZacRecord::RecalcFormulas(TDatZac& zac) const { record_->RecalculateFormulasOf(&zac); }

void TZacRecord::PF_LogiaChange() const {
  // With no linked object, or one of another class, all three kinds are false and the six fields
  // below are hidden. The kinds are tested independently: balkon alone shows L, L1 and L2, budynek
  // alone L3, H and Alfa, and both together show all six. Z is left as it is.
  const auto* zac = dynamic_cast<const TCustomZac*>(record_->LinkedObject());
  const bool logia = zac && zac->GetLogia(), balkon = zac && zac->GetBalkon(), budynek = zac && zac->GetBudynek();
  l_->SetVisible(logia || balkon);
  l1_->SetVisible(balkon);
  l2_->SetVisible(balkon);
  for (TPropertyFloatField* field : {l3_, h_, alfa_}) field->SetVisible(budynek);
}

}  // namespace hqz
