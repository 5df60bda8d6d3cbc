/*
 * Builds the common part of a parameter catalogue module from a TParamCatalogueKind, to which a
 * concrete catalogue adds its types and value fields. The constructor sets up the catalogues, the
 * type look-up and the value group; AddValueField and AddRangeFields later create fields on the
 * shared item record and put them into that group. A change of PF_Typ shows or hides the whole
 * group at once. Range checks and column texts are closures over the created fields and read the
 * item the record is working on. FindParamItem goes through IsOwnItem, which is what makes its
 * cast valid.
 */
#include "catalogs/climate/params/param_module.h"

#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/params/param_item.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/messages/message_ids.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TParamTypesLookUp, TLookUp)
HQZ_DEFINE_CLASS(TDM_CatParams, TDM_CatCustomWithBloAndPic)

namespace {

// Between the two ends of a range in a tree-list column (blank, "…" of
// code page 1250, blank).
constexpr char kRangeSeparator[] = " \x85 ";

// Absolute slack, so that rounding in the doubles does not reject equal values: a minimum of
// 2.000005 against a maximum of 2 passes, 2.0001 does not.
constexpr double kRangeTolerance = 1e-5;

// The value a field's linked item holds, without its default.
double Held(const TPropertyFloatField& field) { return field.GetStoredFloat(); }

}  // namespace

// The answer lives in the single info_ member, so the next successful call overwrites it; a caller
// that needs two types at a time must copy the first. An unknown id gives null and leaves info_ as
// it was.
const TCatTypeInfo* TParamTypesLookUp::FindType(int32_t id) const {
  const TCustomLookUpItem* item = ItemById(id);
  if (!item) return nullptr;
  info_ = {item->GetCaption(), item->GetHint(), item->GetImageIndex()};
  return &info_;
}

TDM_CatParams::TDM_CatParams(const TParamCatalogueKind& kind) : kind_(kind) {
  // Both components are made first because the catalogues, PF_Typ and AddMember below need them,
  // as do the Add... methods that derived constructors call.
  types_ = CreateComponent<TParamTypesLookUp>("LUp_Types");
  defOrNoItem_ = CreateComponent<TQKFieldsGroup>("FG_DefOrNoItem");
  TCat& cat = Cat();
  cat.FileName = kind.FileName;
  cat.DefaultExt = kind.DefaultExt;
  cat.Filter = ToCp1250(kind.Filter);
  cat.Caption = ToCp1250(kind.Caption);
  cat.Hint = cat.Caption;
  cat.CRC32Search = true;
  IndCat().CRC32Search = true;
  // Without an item class the catalogue keeps its own type id for new items, and IsOwnItem then
  // accepts nothing.
  if (kind.ItemClass) cat.NewCatItemClassTypeId = static_cast<int32_t>(kind.ItemClass->GetRegistrationCode());
  cat.SetItemsTypeLookUp(types_);
  IndCat().SetItemsTypeLookUp(types_);
  PF_Typ().SetLookUp(types_);
  // The description joins the value group, so it is hidden together with the values for a
  // placeholder type.
  defOrNoItem_->AddMember(&PF_Description());
}

void TDM_CatParams::DataModuleCreate() {
  TDM_CatCustomWithBloAndPic::DataModuleCreate();
  PF_Typ().OnChange = [this](TCustomQKField& sender) { PF_TypChange(sender); };
  PFC_Description().SetVisible(false);
  PF_Description().SetColumnVisible(false);
}

void TDM_CatParams::SetTypes(std::initializer_list<TTypeDef> types, std::initializer_list<int32_t> placeholders) {
  types_->BeginUpdate();
  // Rows are appended to those the look-up already holds, whereas the placeholder set below is
  // replaced.
  for (const TTypeDef& t : types)
    types_->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(t.Caption), t.Id, "", ToCp1250(t.Hint)));
  types_->EndUpdate();
  placeholderTypes_ = placeholders;
}

void TDM_CatParams::SetStandardTypes() { SetTypes({{kNoValueInt, "Domyślny"}, {0, "Brak"}, {240, "Inny"}}, {0, 254}); }

// ---- fields ----

TPropertyFloatField& TDM_CatParams::AddValueField(const char* property, const char* caption, const char* label,
                                                  const char* column, int32_t numFp, double increment, double maxValue,
                                                  double minValue) {
  // The property name is also the stem of the component names, so ValueField finds the field by
  // the same word.
  const std::string name = property;
  auto* field = CreateComponent<TPropertyFloatField>("PF_" + name);
  field->SetCaption(ToCp1250(caption));
  field->SetValueProperty(name);
  field->SetNumFp(numFp);
  field->Increment = increment;
  field->SetMinValue(minValue);
  field->SetMaxValue(maxValue);
  // The field may stay blank; the range checks skip a missing value.
  field->SetRequired(false);
  field->SetRecord(&R_CatItem());
  field->OnChange = [this](TCustomQKField& sender) { OnChangeCalccurrentItem(sender); };
  defOrNoItem_->AddMember(field);
  if (label) {
    auto* caption2 = CreateComponent<TLabelField>("PFL_" + name);
    caption2->SetCaption(ToCp1250(label));
    caption2->SetRecord(&R_CatItem());
    defOrNoItem_->AddMember(caption2);
  }
  if (column) {
    auto* col = CreateComponent<TEventStringField>("PEvF_" + name);
    col->SetCaption(ToCp1250(column));
    col->SetRecord(&CatTreeList());
    col->OnGetText = [this, field](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefault) {
      // Text for editing is left to the default handling. For display, DoFor gets the row's own
      // object, since the row being drawn need not be the current item.
      useDefault = !displayText;
      if (!displayText) return;
      R_CatItem().DoFor(sender.GetLinkedObject(), [&] { text = TrimStr(field->GetDisplayText()); });
    };
  }
  return *field;
}

TRangeFields TDM_CatParams::AddRangeFields(const TRangeFieldsDef& def) {
  const std::string v = def.Value;
  // For the value "Qel" this gives QelMin, D_QelRec and QelMax. The D_ property holds what was
  // typed, while QelRec is the effective value.
  const std::string names[3] = {v + "Min", "D_" + v + "Rec", v + "Max"};
  TPropertyFloatField* fields[3];
  for (int i = 0; i < 3; ++i) {
    // Label and column are null here because the triple gets one of each further down. Bounds
    // lists the minimum first, but AddValueField takes the maximum first, hence the swapped
    // indexes.
    fields[i] = &AddValueField(names[i].c_str(), def.Captions[i], nullptr, nullptr, def.NumFp, def.Increment,
                               def.Bounds[i][1], def.Bounds[i][0]);
    fields[i]->SetUnits(ToCp1250(def.Units));
  }
  const TRangeFields range{fields[0], fields[1], fields[2]};
  // AddValueField has named this field PF_D_{V}Rec; it is renamed so that ValueField can be asked
  // for "{V}Rec".
  range.Rec->SetName("PF_" + v + "Rec");
  range.Rec->SetDefaultValueProperty(v + "Rec");
  TPropertyFloatField& max = *range.Max;
  // The capture refers to the field component and not to a local object, so it stays valid after
  // this method returns.
  range.Min->OnCheckText = [&max](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                  uint8_t& result, bool& useDefault) {
    RangeMinCheckText(sender, max, show, strict, text, result, useDefault);
  };
  CheckTypedValueOn(*range.Rec, range);
  if (def.Label) {
    auto* label = CreateComponent<TLabelField>("PFL_" + v);
    label->SetCaption(ToCp1250(def.Label));
    label->SetUnits(ToCp1250(def.Units));
    label->SetRecord(&R_CatItem());
    defOrNoItem_->AddMember(label);
  }
  if (!def.Column) return range;
  auto* col = CreateComponent<TEventStringField>(def.ColumnName ? std::string(def.ColumnName) : "PEvF_" + v);
  col->SetCaption(ToCp1250(def.Column));
  col->SetRecord(&CatTreeList());
  const bool forEditing = def.ColumnForEditing;
  TPropertyFloatField& min = *range.Min;
  col->OnGetText = [this, &min, &max, forEditing](TCustomQKField& sender, std::string& text, bool displayText,
                                                  bool& useDefault) {
    useDefault = !displayText && !forEditing;
    if (useDefault) return;
    R_CatItem().DoFor(sender.GetLinkedObject(),
                      [&] { text = TrimStr(min.GetDisplayText()) + kRangeSeparator + TrimStr(max.GetDisplayText()); });
  };
  return range;
}

void TDM_CatParams::CheckTypedValueOn(TPropertyFloatField& field, const TRangeFields& range) {
  // The range is captured by copy: AddRangeFields passes its own local, and a reference to that
  // would dangle once it returns.
  field.OnCheckText = [range](TCustomQKField& sender, bool show, bool strict, const std::string& text, uint8_t& result,
                              bool& useDefault) {
    RangeRecCheckText(sender, *range.Rec, *range.Min, *range.Max, show, strict, text, result, useDefault);
  };
}

// ---- range checks ----

void TDM_CatParams::RangeMinCheckText(TCustomQKField& sender, TPropertyFloatField& max, bool showErrMsg,
                                      bool validateStrict, const std::string& text, uint8_t& result,
                                      bool& useDefaultProc) {
  useDefaultProc = false;
  // The field's own check comes first and its failure stands; the ends are compared only for a
  // text that passed it.
  result = sender.DefaultCheckText(text, validateStrict, showErrMsg);
  if (result != 0) return;
  // The cast requires the sender to be a TPropertyFloatField. The comparison uses stored values,
  // and a missing end passes: a minimum of 5 against a maximum of 4 gives result 11, 5 against a
  // blank maximum does not.
  auto& min = static_cast<TPropertyFloatField&>(sender);
  const double lo = Held(min), hi = Held(max);
  if (IsNoValueFloat(lo) || IsNoValueFloat(hi) || lo <= hi + kRangeTolerance) return;
  CheckResult().SetMessageId(fvkFloat, kMsgRangeMinAboveMax,
                             {min.GetCaption(), lo, min.GetUnits(), max.GetCaption(), hi, max.GetUnits()});
  result = 11;
  if (showErrMsg) ShowCheckResult();
}

void TDM_CatParams::RangeRecCheckText(TCustomQKField& sender, TPropertyFloatField& rec, TPropertyFloatField& min,
                                      TPropertyFloatField& max, bool showErrMsg, bool validateStrict,
                                      const std::string& text, uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, showErrMsg);
  if (result != 0) return;
  // The typed value comes from the recommended field even when the sender is another one. It is
  // read without its default, so a blank field is not checked although it displays an effective
  // value.
  const double lo = Held(min), hi = Held(max), typed = Held(rec);
  // Ends in the wrong order are left to the minimum's check, because no value could lie between
  // them.
  if (IsNoValueFloat(lo) || IsNoValueFloat(hi) || IsNoValueFloat(typed) || lo > hi + kRangeTolerance) return;
  // With ends 1 and 3, a typed 3.000005 returns here, while 3.2 goes on to the message and result
  // 11.
  if (typed >= lo - kRangeTolerance && typed <= hi + kRangeTolerance) return;
  CheckResult().SetMessageId(fvkFloat, kMsgRangeRecOutside,
                             {rec.GetCaption(), typed, rec.GetUnits(), min.GetCaption(), lo, min.GetUnits(),
                              max.GetCaption(), hi, max.GetUnits()});
  result = 11;
  if (showErrMsg) ShowCheckResult();
}

// ---- type change ----

void TDM_CatParams::PF_TypChange(TCustomQKField&) {
  // With no current item the group is shown. After SetStandardTypes, type 0 hides it and type 240
  // shows it.
  const TCatItem* item = CurrentItem();
  ShowValueGroup(!item || !IsPlaceholderType(item->GetTyp()));
}

// Removes the first member until none is left, so no index has to follow the shrinking list. The
// fields stay on the record and merely stop following ShowValueGroup.
void TDM_CatParams::EmptyValueGroup() {
  while (defOrNoItem_->MemberCount() > 0) defOrNoItem_->RemoveMember(defOrNoItem_->Member(0));
}

void TDM_CatParams::ShowValueGroup(bool visible) { defOrNoItem_->SetVisible(visible); }

// ---- loading ----

void TDM_CatParams::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  LoadSymbolCat(CatPictures(), IndCatPictures(), true);
  // The call names TDM_CatCustom and not the direct base class, so an override in
  // TDM_CatCustomWithBloAndPic is not run; the pictures are already dealt with by the line above.
  TDM_CatCustom::LoadCat(sorted, withDocs, withBlocks, withPictures);
}

// ---- look-ups ----

bool TDM_CatParams::IsOwnItem(const TCatItem* item) const {
  // Descendants of the item class count as own too. A null item gives false.
  return item && kind_.ItemClass && item->ClassType().InheritsFrom(*kind_.ItemClass);
}

TCatParamItem* TDM_CatParams::FindParamItem(int32_t crc) {
  TCatItem* item = nullptr;
  // The class test must precede the cast, since a loaded file of another kind can hold an item
  // that matches the CRC-32.
  if (!FindItemByCRC32(crc, item) || !IsOwnItem(item)) return nullptr;
  return static_cast<TCatParamItem*>(item);
}

// ---- the item check ----

int32_t TDM_CatParams::ItemMessageId() const {
  return static_cast<int32_t>(MakeMessageId(kind_.MessageLevel, static_cast<uint32_t>(kind_.MessageTextId)));
}

TPropertyFloatField& TDM_CatParams::ValueField(const std::string& name) const {
  // The field must exist, as the result is dereferenced at once.
  return *static_cast<TPropertyFloatField*>(R_CatItem().FindField("PF_" + name));
}

bool TDM_CatParams::FocusField(int32_t fieldId) {
  // The guard lives until the return, so it covers both the search for the field and the move of
  // the focus.
  TCatModuleBusy busy(*this);
  TCustomQKField* field = R_CatItem().FindFieldById(static_cast<uint32_t>(fieldId));
  return field && field->FocusFirstControl();
}

}  // namespace hqz
