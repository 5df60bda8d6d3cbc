/*
 * Builds the heating and the cooling schedule module with one constructor, fed by a set of texts
 * for each, and owns the single instance of both. The constructor makes the look-ups first, then
 * sets up the catalogues and the fields that use them, and leaves the day table and display
 * options to the end. The fields reach the linked schedule item through property names, so a
 * renamed property must be renamed here too. WireCatalogue lends a module's handlers and type
 * look-up to another catalogue, and ModuleOf finds the way back through that look-up. The heating
 * module must exist before ScheduleItemRecord is called, for cooling schedules as well.
 */
#include "catalogs/climate/schedules/schedule_module.h"

#include <memory>

#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_look.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/fields/field_typed.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_CatSchedule, TDM_CatCustom)
HQZ_DEFINE_CLASS(TDM_CatScheduleH, TDM_CatSchedule)
HQZ_DEFINE_CLASS(TDM_CatScheduleC, TDM_CatSchedule)

namespace {

// The accessors below lend plain pointers to these, which must not be used after
// FreeScheduleModules.
std::unique_ptr<TDM_CatScheduleH> heatingModule;
std::unique_ptr<TDM_CatScheduleC> coolingModule;

// What differs in wording between the two modules. The position in TypeCodes is the schedule type
// and in Levels and ValueHints the mode, because the constructor uses the index as the look-up
// item's id; a changed order would give existing schedules another meaning.
struct TModuleTexts {
  const char* Name;
  TCpText Caption;
  const char* TypeCodes[3];
  TCpText Levels[3];
  TCpText ValueHints[3];
};

constexpr TModuleTexts kHeatingTexts{
    "DM_CatScheduleH",
    "Katalog harmonogramów ogrzewanie"_cp,
    {"DH|1|24", "TH|7|24", "MH|30|24"},
    {"N - Normalna praca"_cp, "O - Osłabione ogrzewanie"_cp, "W - Wyłączone ogrzewanie"_cp},
    {"Obniżenie wartość temperatury przy normalnej pracy instalacji, [%U]"_cp,
     "Obniżenie wartość temperatury przy osłabionej pracy instalacji, [%U]"_cp,
     "Obniżenie wartość temperatury przy wyłączonej instalacji, [%U]"_cp}};

constexpr TModuleTexts kCoolingTexts{
    "DM_CatScheduleC",
    "Katalog harmonogramów chłodzenie"_cp,
    {"DC|1|24", "TC|7|24", "MC|30|24"},
    {"N - Normalna praca"_cp, "O - Osłabione chłodzenie"_cp, "W - Wyłączone chłodzenie"_cp},
    {"Podwyższenie wartość temperatury przy normalnej pracy instalacji, [%U]"_cp,
     "Podwyższenie wartość temperatury przy osłabionej pracy instalacji, [%U]"_cp,
     "Podwyższenie wartość temperatury przy wyłączonej instalacji, [%U]"_cp}};

// Positions follow kScheduleOneDay (0), kScheduleWeekly (1) and kScheduleFourWeeks (2).
constexpr TCpText kTypeCaptions[3] = {"Jednodniowy godzinowy"_cp, "Tygodniowy godzinowy"_cp, "Miesięczny godzinowy"_cp};
const char kModeCodes[3][2] = {"N", "O", "W"};

}  // namespace

TDM_CatSchedule::TDM_CatSchedule(bool heating) : heating_(heating) {
  const TModuleTexts& texts = heating ? kHeatingTexts : kCoolingTexts;
  SetName(texts.Name);
  types_ = CreateComponent<TParamTypesLookUp>("LUp_Types");
  types_->BeginUpdate();
  for (int32_t id = 0; id < 3; ++id)
    types_->GetItemList().Add(std::make_unique<TLookUpItem>(std::string(kTypeCaptions[id]), id, texts.TypeCodes[id]));
  types_->EndUpdate();
  levels_ = CreateComponent<TLookUp>(heating ? "LUp_HeatingLevel" : "LUp_CoolingLevel");
  levels_->BeginUpdate();
  for (int32_t id = 0; id < 3; ++id)
    levels_->GetItemList().Add(std::make_unique<TLookUpItem>(std::string(texts.Levels[id]), id, kModeCodes[id]));
  levels_->EndUpdate();
  for (int32_t id = 0; id < 3; ++id) {
    glyphs_[static_cast<size_t>(id)] = ScheduleModeGlyph(ScheduleModeLook(heating, id).Colour);
    // The glyph passed is an element of a member array, so its address stays valid after the loop;
    // a local bitmap's would not.
    levels_->Items(id)->SetGlyph(&glyphs_[static_cast<size_t>(id)]);
  }

  TCat& cat = Cat();
  cat.Caption = std::string(texts.Caption);
  cat.Hint = cat.Caption;
  IndCat().Caption = cat.Caption;
  cat.DefaultExt = "har";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Harmonogramy (*.har)|*.har"_cp;
  cat.OpenTitle = "Otwórz harmonogramy"_cp;
  cat.StoreTitle = "Zachowaj harmonogramy"_cp;
  // Both modules give the same class, since heating and cooling schedules are told apart by their
  // catalogue and not by the item.
  cat.NewCatItemClassTypeId = static_cast<int32_t>(TCatScheduleItem::StaticClass().GetRegistrationCode());
  cat.SetItemsTypeLookUp(types_);
  IndCat().SetItemsTypeLookUp(types_);

  // The record edits the symbol, description and type, which the item keeps
  // itself; only the values and the two flags go with its stored values.
  PF_Symbol().SetHint("Symbol harmonogramu."_cp);
  PF_Symbol().SetMaxLength(20);
  PF_Description().SetHint("Opis harmonogramu."_cp);
  PF_Description().SetMaxLength(512);
  PF_Typ().SetHint("Typ harmonogramu."_cp);
  PF_Typ().SetLookUp(types_);
  PF_Predefinied().SetHint("Predefiniowany harmonogram. Projektant nie ma możliwości zmiany jego parametrów."_cp);
  for (TCustomQKField* field :
       std::initializer_list<TCustomQKField*>{&PF_Symbol(), &PF_Description(), &PF_Typ(), &PF_Producer(),
                                              &PF_NeedOrder(), &PF_Removed(), &PF_Recommended(), &PF_IsDefault()})
    field->SetStoreEnabled(false);
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{&PF_Producer(), &PF_NeedOrder(), &PF_Removed(),
                                                                      &PF_Recommended(), &PF_IsDefault()})
    field->SetVisible(false);

  // Two kNoValueFloat arguments leave the normal change without limits, while the reduced one is
  // held to 0.1 to 5 and the off one to 0.1 to 10.
  work_ =
      &AddValueField("PF_WorkValue", "!^Dq!~!-N!="_cp, texts.ValueHints[0], "WorkValue", kNoValueFloat, kNoValueFloat);
  low_ = &AddValueField("PF_LowValue", "!^Dq!~!-O!="_cp, texts.ValueHints[1], "LowValue", 0.1, 5);
  off_ = &AddValueField("PF_OffValue", "!^Dq!~!-W!="_cp, texts.ValueHints[2], "OffValue", 0.1, 10);
  // A refused off change is told at once and keeps the edit.
  off_->SetOption(TQKField0::kOptDontExitControlIfWrongData, true);
  off_->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text, uint8_t& result,
                             bool& useDefault) {
    PF_OffValueCheckText(sender, show, strict, text, result, useDefault);
  };

  // The average and the two run lengths below are results computed from the cells, so they are
  // neither required nor stored.
  aver_ = CreateComponent<TPropertyFloatField>("PF_AverValue");
  aver_->SetCaption("!^Dq!~!-m!="_cp);
  aver_->SetValueProperty("AverValue");
  aver_->SetUnits("K");
  aver_->SetNumFp(2);
  aver_->SetRequired(false);
  aver_->SetStoreEnabled(false);
  aver_->SetRecord(&R_CatItem());
  const struct {
    const char* Name;
    TCpText Caption;
    const char* Property;
  } timeNames[2] = {{"PF_ReductionTimeMin", "!^t!~!-min!="_cp, "ReductionTimeMin"},
                    {"PF_ReductionTimeMax", "!^t!~!-max!="_cp, "ReductionTimeMax"}};
  // Addresses of the members, so that the loop can create each field and set timeMin_ or timeMax_
  // in the same step.
  TPropertyIntegerField** times[2] = {&timeMin_, &timeMax_};
  for (int i = 0; i < 2; ++i) {
    auto* field = *times[i] = CreateComponent<TPropertyIntegerField>(timeNames[i].Name);
    field->SetCaption(timeNames[i].Caption);
    field->SetValueProperty(timeNames[i].Property);
    field->SetUnits("h");
    field->SetRequired(false);
    field->SetStoreEnabled(false);
    field->SetRecord(&R_CatItem());
  }
  BuildDayTable();
  BuildDisplayOptions();
  const auto selChange = [this](TCustomCat& sender, TCatItem* item, bool getData) {
    ScheduleItemSelChange(sender, item, getData);
  };
  // The handler holds this module's address and WireCatalogue copies it to further catalogues, so
  // none of them may fire it once the module is freed.
  cat.OnItemSelChange = selChange;
  IndCat().OnItemSelChange = selChange;
}

// Stopping the timer keeps it from calling CalcTimerTimer on a destroyed module. The timer is not
// owned, so whoever destroys it first must clear it with SetCalcTimer(nullptr).
TDM_CatSchedule::~TDM_CatSchedule() {
  if (timer_) timer_->Stop();
}

// Derives three bindings from one property name: "OffValue" gives D_OffValue for the entered
// value, OffValue for the default and D_ForOffValue for the formula. The item must publish all
// three names. A limit of kNoValueFloat is not set at all.
TPropertyFloatField& TDM_CatSchedule::AddValueField(const char* name, TCpText caption, TCpText hint,
                                                    const char* property, double minValue, double maxValue) {
  const std::string p = property;
  auto* field = CreateComponent<TPropertyFloatField>(name);
  field->SetCaption(std::string(caption));
  field->SetHint(std::string(hint));
  field->SetValueProperty("D_" + p);
  field->SetDefaultValueProperty(p);
  field->SetFormulaProperty("D_For" + p);
  field->SetUnits("K");
  field->SetNumFp(1);
  field->SetRequired(false);
  if (!IsNoValueFloat(minValue)) field->SetMinValue(minValue);
  if (!IsNoValueFloat(maxValue)) field->SetMaxValue(maxValue);
  field->SetRecord(&R_CatItem());
  return *field;
}

void TDM_CatSchedule::DataModuleCreate() {
  TDM_CatCustom::DataModuleCreate();
  Cat().MaxSymbolLength = PF_Symbol().GetDisplayLength();
  ReadDisplayOptions();
  PF_Visible().SetVisible(false);
  // Three of these are computed; the predefined flag decides through IsEditable whether a schedule
  // may be changed, so it is not open to editing itself.
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{aver_, timeMin_, timeMax_, &PF_Predefinied()})
    field->SetReadOnly(true);
}

// Copies the handlers as they are at the time of the call; one assigned to the module's own
// catalogue later does not reach a catalogue wired before.
void TDM_CatSchedule::WireCatalogue(TCustomCat& cat) {
  TCat& own = Cat();
  cat.OnGetNewItem = own.OnGetNewItem;
  cat.OnLoadItems = own.OnLoadItems;
  cat.OnInsertItem = own.OnInsertItem;
  cat.OnGetFormEx = own.OnGetFormEx;
  cat.OnItemSelChange = own.OnItemSelChange;
  cat.OnGetDocItems = own.OnGetDocItems;
  cat.NewCatItemClassTypeId = own.NewCatItemClassTypeId;
  cat.SetItemsTypeLookUp(types_);
}

// Compares the look-up's address, because the item class is the same for both modules. A catalogue
// without a type look-up matches neither, as types_ is set in the constructor.
TDM_CatSchedule* TDM_CatSchedule::ModuleOf(const TCustomCat& cat) {
  for (TDM_CatSchedule* module :
       {static_cast<TDM_CatSchedule*>(heatingModule.get()), static_cast<TDM_CatSchedule*>(coolingModule.get())}) {
    if (!module) continue;
    // Every catalogue of the module's schedules has its type look-up.
    if (cat.GetItemsTypeLookUp() == module->types_) return module;
  }
  return nullptr;
}

void TDM_CatSchedule::SetValueVariables(TCustomCat* varCat) {
  // Just the three fields with a formula property need the variables.
  for (TPropertyFloatField* field : {work_, low_, off_}) field->SetCat(varCat);
}

bool TDM_CatSchedule::FocusField(int32_t fieldId) {
  // Lives until the method returns, so the focus change below happens while the module is still
  // marked busy.
  TCatModuleBusy busy(*this);
  TCustomQKField* field = R_CatItem().FindFieldById(static_cast<uint32_t>(fieldId));
  return field && field->FocusFirstControl();
}

void TDM_CatSchedule::PF_OffValueCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                           const std::string& text, uint8_t& result, bool& useDefaultProc) {
  // Cleared because the default check is called right here.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, showErrMsg);
  if (result != 0) return;
  // The off change is the text being entered, the reduced one what the schedule holds.
  const auto* item = dynamic_cast<const TCatScheduleItem*>(R_CatItem().LinkedObject());
  double offValue = kNoValueFloat;
  // The default check has already accepted the text, so the result stays 0 when there is nothing
  // to compare.
  if (!item || !EvaluateFieldText(sender, text, offValue)) return;
  // This is the entered value, not GetLowValue with its fallback of 3, so nothing is compared
  // while no reduced change is entered. Equal values pass: with 4 held here an entered 4 is
  // accepted and 3 is refused.
  const double lowValue = item->D_LowValue;
  if (IsNoValueFloat(lowValue) || IsNoValueFloat(offValue) || lowValue <= offValue) return;
  CheckResult().SetMessageId(
      fvkFloat, kMsgRangeMinAboveMax,
      {low_->GetCaption(), lowValue, low_->GetUnits(), off_->GetCaption(), offValue, off_->GetUnits()});
  result = 11;
  // The message is recorded in either case; the flag decides only whether it is shown now.
  if (showErrMsg) ShowCheckResult();
}

TDM_CatScheduleH* DM_CatScheduleH() { return heatingModule.get(); }
TDM_CatScheduleC* DM_CatScheduleC() { return coolingModule.get(); }

// A repeated call keeps the existing modules, so pointers already lent out stay valid.
void CreateScheduleModules() {
  if (!heatingModule) heatingModule = CreateCatModule<TDM_CatScheduleH>();
  if (!coolingModule) coolingModule = CreateCatModule<TDM_CatScheduleC>();
}

// Heating goes last because its record also serves the cooling schedules.
void FreeScheduleModules() {
  coolingModule.reset();
  heatingModule.reset();
}

TQKDBRecord& ScheduleItemRecord() {
  if (!heatingModule) throw EStreamError("Schedules cannot be read or written without the heating schedule module");
  return heatingModule->R_CatItem();
}

}  // namespace hqz
