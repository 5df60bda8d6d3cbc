// The fields of the common data beyond the general ones, the radiator
// defaults with their handlers and the settings record.
#include "catalog/cats/custom_cat.h"
#include "catalog/variables/var_cat.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "project/common/common_messages.h"
#include "project/common/dat_common.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

// The module owns the field as a component, and the record is only told about it. Captions are
// converted to code page 1250 because they hold Polish letters.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetRecord(&record);
  return field;
}

// A real with its units, range, decimals, step and default (applied by Clear).
TDataFloatField* AddReal(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption,
                         const char* units, double min, double max, int32_t decimals, double step,
                         double defaultValue = kNoValueFloat) {
  auto* field = AddField<TDataFloatField>(owner, record, name, caption);
  field->SetUnits(ToCp1250(units));
  field->SetMinValue(min);
  field->SetMaxValue(max);
  field->SetNumFp(decimals);
  field->Increment = step;
  field->DefaultValue = defaultValue;
  // Passing no default switches the step off. PF_TeUser goes back to -20 on a clear, while
  // PF_RadBeta1Pipe has nothing to go back to.
  field->SetSetDefaultValueAfterClear(!IsNoValueFloat(defaultValue));
  return field;
}

// A real that may be left empty ("no limit", "selected").
TDataFloatField* AddOptionalReal(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption,
                                 const char* units, double min, double max, int32_t decimals) {
  // The step is 0 and no default is passed on, so emptiness is both the starting state and a valid
  // answer.
  TDataFloatField* field = AddReal(owner, record, name, caption, units, min, max, decimals, 0);
  field->SetRequired(false);
  return field;
}

TDataLookUpField* AddLookUpField(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption,
                                 TCustomLookUp* lookUp, int32_t defaultValue) {
  auto* field = AddField<TDataLookUpField>(owner, record, name, caption);
  field->SetLookUp(lookUp);
  // The field's value is the id of the chosen item, not its position or text. This is what lets
  // GetAsInteger be compared with constants such as kClimatZoneOther.
  field->SetValueMode(vmItemId);
  field->DefaultValue = defaultValue;
  field->SetSetDefaultValueAfterClear(true);
  return field;
}

}  // namespace

void TDM_DatCommon::BuildFields() {
  TQKDBRecord& r = R_Data();
  // Has no value of its own: the text is put together from the two place fields whenever it is
  // asked for, which is why both kinds of storing are switched off.
  PF_ObjectName = AddField<TEventStringField>(*this, r, "PF_ObjectName", "");
  PF_ObjectName->SetReadOnly(true);
  PF_ObjectName->SetStoreEnabled(false);
  PF_ObjectName->SetStoreForResEnabled(false);
  PF_ObjectName->OnGetText = [this](TCustomQKField& sender, std::string& text, bool display, bool& useDefault) {
    PF_ObjectNameGetText(sender, text, display, useDefault);
  };
  // Every text is accepted: the field is read-only.
  // Every text of the two dates is accepted: the fields are read-only and
  // show a date, not a number.
  for (TDataFloatField* f : {PF_CreationDateTime, PF_CalcDataTime})
    f->OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefault) {
      result = 0;
      useDefault = false;
    };

  // The list is still null here because the component module may not exist yet; LinkLookUps
  // supplies it. The default is zone 2.
  PF_ClimatZone = AddLookUpField(*this, r, "PF_ClimatZone", "Strefa klimatyczna", nullptr, 2);
  PF_ClimatZone->OnChange = [this](TCustomQKField& sender) { PF_ClimatZoneChange(sender); };
  PF_TeUser = AddReal(*this, r, "PF_TeUser", "!^q!~!-e", "°C", -70, 20, 1, 1, -20);
  PF_TemUser = AddReal(*this, r, "PF_TemUser", "!^q!~!-m.e", "°C", -70, 20, 1, 0.1, 7.6);
  for (TDataFloatField* f : {PF_TeUser, PF_TemUser}) {
    f->SetFormulaEnabled(true);
    // Names in a formula are looked up among the temperature variables and, through the link set
    // in the constructor, among the global ones.
    f->SetCat(&VarTemp());
    // One handler serves both fields, since ApplyClimate reads the two together anyway.
    f->OnChange = [this](TCustomQKField& sender) { PF_TeUserChange(sender); };
  }
}

void TDM_DatCommon::BuildRadiatorFields() {
  TQKDBRecord& r = R_Data();
  LUP_RadTVIncF = CreateComponent<TLookUp>("LUP_RadTVIncF");
  // Additions up to EndUpdate count as one change of the list.
  LUP_RadTVIncF->BeginUpdate();
  const std::pair<int32_t, const char*> items[] = {
      {kNoValueInt, "Domyślnie"},
      {0, "Nie zwiększaj powierzchni grzejników."},
      {1, "Zwiększaj z wyjątkiem pomieszczeń z nadwyżką mocy cieplnej !^F!~!-RH!=."},
      {2, "Zawsze zwiększaj powierzchnię grzejników."}};
  for (const auto& [id, caption] : items)
    LUP_RadTVIncF->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(caption), id));
  LUP_RadTVIncF->EndUpdate();
  SLUP_RadTVIncF = CreateComponent<TSubLookUp>("SLUP_RadTVIncF");
  SLUP_RadTVIncF->SetLookUp(LUP_RadTVIncF);
  // The item without a value is left out, so this field offers only the three real choices, 0, 1
  // and 2. Code that needs an item by its id still asks the full look-up.
  for (int32_t id : {0, 1, 2}) SLUP_RadTVIncF->Include(id);

  PF_RadSelect = AddField<TDataBooleanField>(*this, r, "PF_RadSelect", "Orientacyjny dobór grzejników");
  PF_RadSelect->OnChange = [this](TCustomQKField& sender) { PF_RadSelectChange(sender); };
  PF_RadTs = AddReal(*this, r, "PF_RadTs", "!^q!~!-s,r", "°C", 35, 150, 0, 5, 80);
  PF_RaddT = AddReal(*this, r, "PF_RaddT", "!^Dq!~!-r", "K", 5, 70, 0, 5, 20);
  PF_RadTVIncF =
      AddLookUpField(*this, r, "PF_RadTVIncF", "Zwiększanie grzejników z zaworami termostatycznymi", SLUP_RadTVIncF, 1);
  PF_RadTVIncF->OnChange = [this](TCustomQKField& sender) { PF_RadTVIncFChange(sender); };
  PF_RadTVIncF->OnGetText = [this](TCustomQKField& sender, std::string& text, bool display, bool& useDefault) {
    PF_RadTVIncFGetText(sender, text, display, useDefault);
  };
  PF_RadTVIncF->OnGetGlyph = [this](TCustomQKField&, bool, const TBitmap*& glyph, int64_t& id, bool& useDefault) {
    auto* item = dynamic_cast<TLookUpItem*>(LUP_RadTVIncF->ItemById(1));
    // The special case is value 1 under PN-B-03406, when UpdateDerivedValues has disabled that
    // item. The glyph is then supplied here; everything else goes the normal way.
    useDefault = !item || !UnderPNB03406() || PF_RadTVIncF->GetAsInteger() != 1;
    if (useDefault) return;
    glyph = item->OwnGlyph();
    id = 1;
  };
  PF_RadTVIncFProc =
      AddReal(*this, r, "PF_RadTVIncFProc", "Zwiększaj grzejniki z zaworami termostatycznymi o:", "%", 1, 50, 0, 1, 15);
  PF_RadTVIncFProc->SetFormulaEnabled(true);
  // The percentage takes its variables from the global catalogue, unlike the temperatures above
  // and the n/L ratio below, which have catalogues of their own.
  PF_RadTVIncFProc->SetCat(&VarGlobal());
  PF_UFRadTs = AddReal(*this, r, "PF_UFRadTs", "!^q!~!-s,ufr", "°C", 35, 70, 0, 1, 50);
  PF_UFRaddT = AddReal(*this, r, "PF_UFRaddT", "!^Dq!~!-ufr", "K", 1, 30, 0, 1, 10);
  PF_UFRadTs->SetVisible(false);
  PF_UFRaddT->SetVisible(false);
  PF_RadSelectBox = AddField<TDataBooleanField>(*this, r, "PF_RadSelectBox", "");
  PF_RadSelectBox->SetVisible(false);
  PF_RadSelectBox->SetAsBoolean(true);

  PF_RadDisplaySymbol = AddField<TDataStringField>(*this, r, "PF_RadDisplaySymbol", "Symbol");
  PF_RadDisplaySymbol->SetCharCase(ecUpperCase);
  PF_RadDisplaySymbol->SetRequired(false);
  PF_RadDisplaySymbol->OnChange = [this](TCustomQKField& sender) { PF_RadDisplaySymbolChange(sender); };
  PF_RadNL = AddOptionalReal(*this, r, "PF_RadNL", "n/L", "el./m", 1, 1.7e38, 2);
  PF_RadNL->SetFormulaEnabled(true);
  PF_RadNL->SetCat(&VarDim());
  PF_RadBeta2 = AddReal(*this, r, "PF_RadBeta2", "Usyt", "", 1, 1.1, 2, 0, 1);
  PF_RadBeta4 = AddReal(*this, r, "PF_RadBeta4", "Osł.", "", 1, 1.4, 2, 0, 1);
  // The field only forwards the request. The picker hands its choice back through the callback,
  // and until the rooms' module has set one the pull-down does nothing.
  PF_RadBeta4->OnPullDown = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string&,
                                   int32_t, int32_t, int32_t, int32_t) {
    if (OnPickShielding) OnPickShielding(sender, onSetText);
  };
  PF_RadLmax = AddOptionalReal(*this, r, "PF_RadLmax", "L!-max", "m", 0, 100, 2);
  PF_RadHmax = AddOptionalReal(*this, r, "PF_RadHmax", "H!-max", "m", 0, 100, 2);
  PF_RadGmax = AddOptionalReal(*this, r, "PF_RadGmax", "G!-max", "m", 0, 100, 2);
  PF_RadLByH = AddOptionalReal(*this, r, "PF_RadLByH", "L/H", "", 0, 100, 2);
  // Only one-pipe systems use it, and it has no default.
  PF_RadBeta1Pipe = AddOptionalReal(*this, r, "PF_RadBeta1Pipe", "!^b", "", 0.05, 0.95, 2);
  // Starts without a list, which LinkLookUps supplies. The check and the pull-down below both
  // depend on the radiator chosen as default.
  PF_RadConn = AddLookUpField(*this, r, "PF_RadConn", "Podł", nullptr, 0);
  PF_RadConn->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool, const std::string& text,
                                   uint8_t& result, bool& useDefault) {
    PF_RadConnCheckText(sender, showErrMsg, text, result, useDefault);
  };
  PF_RadConn->OnBeforePullDown = [this](TCustomQKField& sender, const std::string& text) {
    PF_RadConnBeforePullDown(sender, text);
  };
  PF_RadHasTV = AddField<TDataBooleanExtField>(*this, r, "PF_RadHasTV", "Z.T.");
  PF_RadHasTV->SetDefaultValueProp(1);
  PF_RadHasTV->SetSetDefaultValueAfterClear(true);
  PF_RadState = AddLookUpField(*this, r, "PF_RadState", "Stan", nullptr, 0);

  // Has to follow the creation of every field in the list, as a null entry would be dereferenced.
  // PF_RadSelect, PF_RadTVIncF and PF_RadDisplaySymbol are not in the list, since this loop would
  // replace the handlers they were given above.
  for (TCustomQKField* f : RadiatorCopyFields())
    f->OnChange = [this](TCustomQKField& sender) { CopyRadiatorValue(sender); };

  // The fields that PF_RadSelectChange shows and enables together. PF_RadTs, PF_RaddT and
  // PF_RadTVIncF are not members, so that handler leaves them as they are.
  FG_RadData = CreateComponent<TQKFieldsGroup>("FG_RadData");
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{
           PF_RadTVIncFProc, PF_UFRadTs, PF_UFRaddT, PF_RadSelectBox, PF_RadDisplaySymbol, PF_RadNL, PF_RadBeta2,
           PF_RadBeta4, PF_RadLmax, PF_RadHmax, PF_RadGmax, PF_RadLByH, PF_RadBeta1Pipe, PF_RadConn, PF_RadHasTV,
           PF_RadState})
    FG_RadData->AddMember(f);
  FG_UFRadData = CreateComponent<TQKFieldsGroup>("FG_UFRadData");
  FG_UFRadData->AddMember(PF_UFRadTs);
  FG_UFRadData->AddMember(PF_UFRaddT);
}

void TDM_DatCommon::BuildConfigRecord() {
  // A record apart from R_Data, so these options travel with ReadSettings and WriteSettings and
  // not with the project's data.
  config_ = CreateComponent<TQKDBRecord>("R_DataConfig");
  PF_IncRoomNo100 =
      AddField<TEventBooleanField>(*this, *config_, "PF_IncRoomNo100", "Zwiększaj numery pomieszczeń o 100");
  PF_IncRoomNo1000 =
      AddField<TEventBooleanField>(*this, *config_, "PF_IncRoomNo1000", "Zwiększaj numery pomieszczeń o 1000");
  for (TEventBooleanField* f : {PF_IncRoomNo100, PF_IncRoomNo1000}) f->GroupIndex = 1;
  // Both fields are views of the one flag RoomNoStep1000, this one negated, so they cannot
  // contradict each other. Setting this field to true clears the flag, and PF_IncRoomNo1000 then
  // reads false.
  PF_IncRoomNo100->OnGetValue = [](TCustomQKField&, bool& value) { value = !CoreGlobals().RoomNoStep1000; };
  PF_IncRoomNo100->OnSetValue = [](TCustomQKField&, bool value) { CoreGlobals().RoomNoStep1000 = !value; };
  PF_IncRoomNo1000->OnGetValue = [](TCustomQKField&, bool& value) { value = CoreGlobals().RoomNoStep1000; };
  PF_IncRoomNo1000->OnSetValue = [](TCustomQKField&, bool value) { CoreGlobals().RoomNoStep1000 = value; };
}

void TDM_DatCommon::SetRadStatesLookUp(TCustomLookUp* lookUp) { PF_RadState->SetLookUp(lookUp); }

void TDM_DatCommon::LinkLookUps() {
  const TDM_CatBC* components = DM_CatBC();
  const TDM_CatRad* radiators = DM_CatRad();
  // Each link is assigned on every call, null included, so the method can be repeated whenever the
  // modules change and leaves no pointer from an earlier call behind.
  PF_ClimatZone->SetLookUp(components ? components->SLUp_ClimatZone : nullptr);
  PF_RadDisplaySymbol->SetCat(radiators ? &radiators->Cat() : nullptr);
  PF_RadBeta2->SetLookUp(radiators ? &radiators->LUp_Beta2() : nullptr);
  PF_RadConn->SetLookUp(radiators ? &radiators->LUp_ConnTypes() : nullptr);
}

// ---- handlers ----

std::vector<TCustomQKField*> TDM_DatCommon::RadiatorCopyFields() const {
  // The fields that have a plain copy. A new one needs three things: an entry here, a member to
  // hold the copy and a branch in CopyRadiatorField.
  return {PF_RadTs,   PF_RaddT,   PF_UFRadTs, PF_UFRaddT, PF_RadBeta1Pipe, PF_RadNL,    PF_RadBeta2, PF_RadBeta4,
          PF_RadLmax, PF_RadHmax, PF_RadGmax, PF_RadLByH, PF_RadConn,      PF_RadHasTV, PF_RadState};
}

void TDM_DatCommon::CopyRadiatorFields() {
  // Sends no notice; a caller that needs the document's check has to start it itself, as
  // RecalculateFormulas does through ApplyClimate.
  for (TCustomQKField* f : RadiatorCopyFields()) CopyRadiatorField(*f);
}

void TDM_DatCommon::CopyRadiatorValue(TCustomQKField& sender) {
  // The copy is renewed before the notice, so the check works with the new value.
  CopyRadiatorField(sender);
  NotifyChanged();
}

void TDM_DatCommon::CopyRadiatorField(TCustomQKField& sender) {
  // The field is recognised by its address. One that matches no branch is passed over silently, so
  // an entry missing below shows up only as a copy that never changes.
  if (&sender == PF_RadTs) RadTs = sender.GetAsFloat();
  if (&sender == PF_RaddT) RaddT = sender.GetAsFloat();
  if (&sender == PF_UFRadTs) UFRadTs = sender.GetAsFloat();
  if (&sender == PF_UFRaddT) UFRaddT = sender.GetAsFloat();
  if (&sender == PF_RadBeta1Pipe) RadBeta1Pipe = sender.GetAsFloat();
  if (&sender == PF_RadNL) RadNL = sender.GetAsFloat();
  if (&sender == PF_RadBeta2) RadBeta2 = sender.GetAsFloat();
  if (&sender == PF_RadBeta4) RadBeta4 = sender.GetAsFloat();
  if (&sender == PF_RadLmax) RadLmax = sender.GetAsFloat();
  if (&sender == PF_RadHmax) RadHmax = sender.GetAsFloat();
  if (&sender == PF_RadGmax) RadGmax = sender.GetAsFloat();
  if (&sender == PF_RadLByH) RadLByH = sender.GetAsFloat();
  if (&sender == PF_RadConn) RadConn = sender.GetAsInteger();
  // Three states are kept apart: an empty field gives kNoValueByte, otherwise the copy is 1 or 0.
  if (&sender == PF_RadHasTV) RadHasTV = PF_RadHasTV->IsEmpty() ? kNoValueByte : PF_RadHasTV->GetAsBoolean() ? 1 : 0;
  if (&sender == PF_RadState) RadState = IntValueToByte(sender.GetAsInteger());
}

void TDM_DatCommon::PF_RadDisplaySymbolChange(TCustomQKField& sender) {
  RadSymbol = TrimStr(sender.GetAsString());
  // Dropped before the search, so an empty symbol, a missing catalogue module or an unknown symbol
  // all end with no item and no type. RadSymbol still keeps the trimmed text.
  RadItem = nullptr;
  TCatItem* found = nullptr;
  // The conditions run from left to right: the catalogue is searched only for a symbol that is not
  // empty, and the item found is taken over only when FindItem reports success.
  if (!RadSymbol.empty() && DM_CatRad() && DM_CatRad()->FindItem(RadSymbol, found)) RadItem = found;
  RadTyp = RadItem ? RadItem->GetTyp() : kNoValueInt;
  NotifyChanged();
}

void TDM_DatCommon::PF_RadConnCheckText(TCustomQKField&, bool showErrMsg, const std::string& text, uint8_t& result,
                                        bool& useDefaultProc) {
  // A cast from null gives null, so having no default radiator and having one of another class
  // lead to the same result: the field's normal check decides.
  auto* radiator = dynamic_cast<TCatRadItem0*>(RadItem);
  useDefaultProc = TrimStr(text).empty() || !radiator;
  if (useDefaultProc) return;
  // Blanks and letter case do not matter: \" ab \" is looked up as \"AB\".
  if (radiator->HasConnType(AnsiUpperCase(TrimStr(text)))) {
    result = 0;
    return;
  }
  // The message is recorded even when it is not to be shown, so that the caller can still get at
  // it; showErrMsg decides only about the display.
  CheckResult().SetMessageId(fvkLookUp, kMsgWrongRadConnVariant, {TrimStr(text), radiator->GetDisplaySymbol()});
  result = 11;
  if (showErrMsg) ShowCheckResult();
}

void TDM_DatCommon::PF_RadConnBeforePullDown(TCustomQKField&, const std::string&) {
  // The second argument tells two nulls apart: it is true when no radiator is chosen, and false
  // when one is chosen but is not a TCatRadItem0, in which case the first argument is null as
  // well.
  if (DM_CatRad()) DM_CatRad()->UpdateConnTypes(dynamic_cast<TCatRadItem0*>(RadItem), RadItem == nullptr);
}

void TDM_DatCommon::PF_RadSelectChange(TCustomQKField&) {
  // The whole group follows this one switch. The fields keep their values while hidden, as only
  // visibility and enabling are changed.
  const bool on = PF_RadSelect->GetAsBoolean();
  FG_RadData->SetVisible(on);
  FG_RadData->SetEnabled(on);
  PF_RadSelectBox->SetVisible(on);
  NotifyChanged();
}

void TDM_DatCommon::PF_RadTVIncFChange(TCustomQKField&) {
  // Choice 0 means no enlargement, so the percentage has no use there; choices 1 and 2 both need
  // it.
  PF_RadTVIncFProc->SetVisible(PF_RadTVIncF->GetAsInteger() != 0);
}

void TDM_DatCommon::PF_RadTVIncFGetText(TCustomQKField&, std::string& text, bool, bool& useDefaultProc) {
  const TCustomLookUpItem* always = LUP_RadTVIncF->ItemById(2);
  // Under PN-B-03406 a stored 1 is displayed with the caption of choice 2. The stored value is not
  // touched, so the original choice shows again once the norm changes back.
  useDefaultProc = !always || !UnderPNB03406() || PF_RadTVIncF->GetAsInteger() != 1;
  if (!useDefaultProc) text = always->GetCaption();
}

void TDM_DatCommon::PF_ObjectNameGetText(TCustomQKField&, std::string& text, bool, bool& useDefaultProc) {
  // Trimming removes the joining blank when a part is empty: with no address the result is the
  // place alone, and with neither it is an empty text.
  text = TrimStr(PF_Place1->GetAsString() + " " + PF_Place2->GetAsString());
  useDefaultProc = false;
}

}  // namespace hqz
