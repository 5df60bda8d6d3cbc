// The look-ups and fields of the global building data and of the building
// record.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/variables/var_cat.h"
#include "core/text/cp1250_literal.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

// The internal gains per volume, 0 to 20 W/m³, after the fixed entries of a
// use look-up; their caption is the markup of the value. The caller holds
// the look-up's update.
void AddGainsPerVolume(TLookUp& lookUp) {
  // Both ends are included, so 21 entries are added, and the id of each is the gain itself: n = 5
  // gives id 5 with a caption ending in "= 5 W/m!+3". The fixed entries of the use look-ups carry
  // the ids 70 and 90, so the upper end has to stay below 70 for ids to remain unique.
  for (int32_t n = 0; n <= 20; ++n) {
    const std::string number = std::to_string(n);
    // The list takes over ownership of the item through the unique_ptr.
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("!^F!~!-lhg!= = " + number + " W/m!+3", n, number));
  }
}

// Every item of the look-up except the entry without id.
TSubLookUp* AddSubLookUp(TComponent& owner, const char* name, TLookUp* lookUp, const std::vector<int32_t>& ids) {
  // The sub look-up becomes a component of the owner and the returned pointer is only a reference
  // to it. It filters by the ids the caller passes: an id that is not in that list is not
  // included, so an entry newly added to the full look-up must be added to the caller's list too.
  auto* sub = owner.CreateComponent<TSubLookUp>(name);
  sub->SetLookUp(lookUp);
  for (int32_t id : ids) sub->Include(id);
  return sub;
}

// The common start of every field in the builders below: a component of the owner under the given
// name, with its caption, attached to the record. The pointer returned does not own the field.
// TField has to offer SetCaption and SetRecord, which lets the same helper make data, property,
// calculated and label fields.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(caption);
  field->SetRecord(&record);
  return field;
}

// Min and max are in the units shown to the user. Formula entry is not switched on here; the
// callers that want it call SetFormulaEnabled and choose the variable catalogue themselves, and
// fields such as n50 or the minimum temperature differences go without.
TDataFloatField* AddReal(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption, TCpText units,
                         double min, double max, int32_t decimals) {
  auto* field = AddField<TDataFloatField>(owner, record, name, caption);
  field->SetUnits(units);
  field->SetMinValue(min);
  field->SetMaxValue(max);
  field->SetNumFp(decimals);
  return field;
}

TDataLookUpField* AddLookUpField(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption,
                                 TCustomLookUp* lookUp) {
  auto* field = AddField<TDataLookUpField>(owner, record, name, caption);
  field->SetLookUp(lookUp);
  // The field's value is the id of the chosen item, not its position in the list. Defaults and
  // comparisons must therefore use ids such as kConstrTypeTyped or kTightTyped.
  field->SetValueMode(vmItemId);
  return field;
}

TDataBooleanField* AddBoolean(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption) {
  return AddField<TDataBooleanField>(owner, record, name, caption);
}

// A building input: its stored value, formula and default properties.
TPropertyFloatField* AddInput(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption, TCpText units,
                              const char* value, const char* formula, const char* defaultValue) {
  // The strings name properties of the object the record is linked to, so the value lives in that
  // object. No range is set; a caller adds SetMinValue and SetMaxValue where it needs them.
  auto* field = AddField<TPropertyFloatField>(owner, record, name, caption);
  field->SetUnits(units);
  field->SetValueProperty(value);
  // The first character decides whether the property is set, so a caller without a formula or
  // default property passes an empty text. A null pointer would be dereferenced here.
  if (*formula) field->SetFormulaProperty(formula);
  if (*defaultValue) field->SetDefaultValueProperty(defaultValue);
  field->SetNumFp(2);
  return field;
}

}  // namespace

// Fills the full look-ups first and then the sub look-ups that filter them. It has to run before
// BuildDefaultFields, BuildOptionFields and BuildBuildingRecord, because these hand the look-up
// pointers to their fields as they stand at that moment; run earlier, they would pass null.
void TDM_DatGlobalHQZ::BuildLookUps() {
  // In each entry the number is the id that fields hold, while the order of the entries is only
  // the order of the list. The entry with kNoValueInt stands for "not chosen here, use the
  // default". Entries can be reordered freely, but a changed id gives existing values another
  // meaning.
  LUp_HeatingType = CreateComponent<TLookUp>("LUp_HeatingType");
  FillLookUp(*LUp_HeatingType, {{"Domyślny"_cp, kNoValueInt, "DEFAULT"_cp},
                                {"Konwekcyjne"_cp, 0, "HT_CONV"_cp},
                                {"Powietrzne SPM"_cp, 1, "HT_AIRHL"_cp},
                                {"Powietrzne SPS"_cp, 2, "HT_AIRHM"_cp},
                                {"Powietrzne SOD"_cp, 3, "HT_AIRVH"_cp},
                                {"Podłogowe"_cp, 4, "HT_UF"_cp},
                                {"Sufitowe"_cp, 5, "HT_S"_cp},
                                {"Promienniki"_cp, 6, "HT_R"_cp},
                                {"Bez gradientu"_cp, 7, "HT_NOGRAD"_cp},
                                {"Brak ogrzewania"_cp, 8, "HT_NO"_cp}});
  // No cooling has id 0 although it is listed last; PF_DefCoolingType relies on that id for its
  // default.
  LUp_CoolingType = CreateComponent<TLookUp>("LUp_CoolingType");
  FillLookUp(*LUp_CoolingType, {{"Domyślny"_cp, kNoValueInt},
                                {"Chłodzenie grupowe"_cp, 1, "CT_GLOBAL"_cp},
                                {"Chłodzenie indywidualne"_cp, 2, "CT_LOCAL"_cp},
                                {"Brak chłodzenia"_cp, 0, "CT_NO"_cp}});
  LUp_HeatImpairmentType = CreateComponent<TLookUp>("LUp_HeatImpairmentType");
  FillLookUp(*LUp_HeatImpairmentType, {{"Domyślne"_cp, kNoValueInt},
                                       {"Bez osłabienia"_cp, 0, "NOHeatImpairment"_cp},
                                       {"Z osłabieniem"_cp, 1, "HeatImpairment"_cp}});
  // The list runs from very light to very heavy, but the ids run 3, 0, 1, 4, 2. Ids must not be
  // compared to rank constructions: heavy (4) has a higher id than very heavy (2). Weight is
  // judged by heat capacity against kHeavyCmA instead.
  LUp_ConstrType = CreateComponent<TLookUp>("LUp_ConstrType");
  FillLookUp(*LUp_ConstrType, {{"Domyślny"_cp, kNoValueInt},
                               {"Bardzo lekka"_cp, 3},
                               {"Lekka"_cp, 0},
                               {"Średnia"_cp, 1},
                               {"Ciężka"_cp, 4},
                               {"Bardzo ciężka"_cp, 2},
                               {"Użytkownika"_cp, kConstrTypeTyped, "TYPED"_cp}});
  LUp_Tight = CreateComponent<TLookUp>("LUp_Tight");
  FillLookUp(*LUp_Tight, {{"Domyślny"_cp, kNoValueInt},
                          {"Wysoki"_cp, 0, "TIGHT_0"_cp},
                          {"Średni"_cp, 1, "TIGHT_1"_cp},
                          {"Niski"_cp, 2, "TIGHT_2"_cp},
                          {"Bez próby szczelności"_cp, 3, "TIGHT_3"_cp},
                          {"Użytkownika"_cp, kTightTyped, "TYPED"_cp}});
  LUp_QregType = CreateComponent<TLookUp>("LUp_QregType");
  FillLookUp(*LUp_QregType, {{"Domyślna"_cp, kNoValueInt},
                             {"Centralna reg."_cp, 0, "QR_CENTRAL"_cp},
                             {"Indywidualna reg."_cp, 1, "QR_LOCALINGROUP"_cp}});
  // This list has no entry without id, and neither has LUp_BuildRot below, so their fields take
  // the full look-up and need no sub look-up.
  LUp_ScreeningClass = CreateComponent<TLookUp>("LUp_ScreeningClass");
  FillLookUp(*LUp_ScreeningClass,
             {{"Brak osłonięcia"_cp, 0}, {"Średnie osłonięcie"_cp, 1}, {"Dobre osłonięcie"_cp, 2}});
  // The id counts steps of 45 degrees, the form in which TGlobalCalcOptions::RotationSteps carries
  // the rotation. Turns beyond 180 degrees are captioned as negative angles: id 5 is 5 * 45 = 225
  // degrees, shown as -135, and id 7 is 315 degrees, shown as -45.
  LUp_BuildRot = CreateComponent<TLookUp>("LUp_BuildRot");
  FillLookUp(*LUp_BuildRot, {{"Bez obrotu"_cp, 0},
                             {"45°"_cp, 1},
                             {"90°"_cp, 2},
                             {"135°"_cp, 3},
                             {"180°"_cp, 4},
                             {"-135°"_cp, 5},
                             {"-90°"_cp, 6},
                             {"-45°"_cp, 7}});
  // The second variant limits the result by the temperature whose symbol also captions PF_TjuhMin,
  // the field where that limit is entered.
  LUp_CalcQtoOtherGroup = CreateComponent<TLookUp>("LUp_CalcQtoOtherGroup");
  FillLookUp(*LUp_CalcQtoOtherGroup, {{"Obliczaj zgodnie z EN 12831:2006"_cp, 0, "CALCQTON"_cp},
                                      {"Obliczaj z ograniczeniem do !^q!~!-j,u"_cp, 1, "CALCQTONTLIMIT"_cp},
                                      {"Nie obliczaj"_cp, 2, "NOCALCQTON"_cp}});
  // Makes both storey look-ups from one table, so they differ only in the caption of the entry
  // without id and a storey id means the same in either. The ids rise with height: 0 basement, 1
  // ground floor, 2 upper floor.
  const auto storeys = [this](const char* name, TCpText noId) {
    TLookUp* storey = CreateComponent<TLookUp>(name);
    FillLookUp(
        *storey,
        {{noId, kNoValueInt}, {"Piętro"_cp, 2, "PIE"_cp}, {"Parter"_cp, 1, "PAR"_cp}, {"Piwnica"_cp, 0, "PIW"_cp}});
    return storey;
  };
  LUp_Storey = storeys("LUp_Storey", "Domyślna"_cp);
  LUp_GlobalStorey = storeys("LUp_GlobalStorey", ""_cp);
  // As with the storeys, the two use look-ups share their ids and differ only in the caption of
  // the entry without id.
  const auto uses = [this](const char* name, TCpText noId) {
    TLookUp* use = CreateComponent<TLookUp>(name);
    // One change notice for the whole list.
    use->BeginUpdate();
    FillLookUp(*use, {{noId, kNoValueInt}, {"Mniej niż 12 h"_cp, 70, "7"_cp}, {"12 h i więcej"_cp, 90, "9"_cp}});
    // Has to follow FillLookUp so that the fixed entries stay on top: 3 fixed entries and 21 gains
    // make 24 in all. It also has to stay between BeginUpdate and EndUpdate, or the additions fall
    // outside the single notice.
    AddGainsPerVolume(*use);
    use->EndUpdate();
    return use;
  };
  LUp_UseType = uses("LUp_UseType", "Domyślne"_cp);
  LUp_GlobalUseType = uses("LUp_GlobalUseType", ""_cp);
  // Sorted from the least to the most compact building, with the ratio texts falling from 1.8 to
  // 1.3; the middle entry has id 0. All five ratios lie within the range 1 to 3 that PF_VeToVi
  // accepts.
  LUp_VeToViType = CreateComponent<TLookUp>("LUp_VeToViType");
  FillLookUp(*LUp_VeToViType, {{"Budynek bardzo słabo zwarty"_cp, 1, "1.8"_cp},
                               {"Budynek słabo zwarty"_cp, 2, "1.7"_cp},
                               {"Budynek średnio zwarty"_cp, 0, "1.5"_cp},
                               {"Budynek dobrze zwarty"_cp, 3, "1.4"_cp},
                               {"Budynek bardzo dobrze zwarty"_cp, 4, "1.3"_cp}});

  // The project-wide fields use these sub look-ups because nothing stands above them from which a
  // "default" choice could be inherited. The full look-ups keep that entry for levels that do
  // inherit.
  SLUp_Tight = AddSubLookUp(*this, "SLUp_Tight", LUp_Tight, {0, 1, 2, 3, kTightTyped});
  // Id 5 is kConstrTypeTyped. It must stay included, since it is the choice that makes PF_DefCM
  // the source of the heat capacity.
  SLUp_ConstrType = AddSubLookUp(*this, "SLUp_ConstrType", LUp_ConstrType, {0, 1, 2, 3, 4, 5});
  SLUp_HeatingType = AddSubLookUp(*this, "SLUp_HeatingType", LUp_HeatingType, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  SUp_HeatImpairmentType = AddSubLookUp(*this, "SUp_HeatImpairmentType", LUp_HeatImpairmentType, {0, 1});
  SLUp_QregType = AddSubLookUp(*this, "SLUp_QregType", LUp_QregType, {0, 1});
  SLUp_CoolingType = AddSubLookUp(*this, "SLUp_CoolingType", LUp_CoolingType, {0, 1, 2});
}

// Creates the inheritable defaults in R_Data and wires their handlers. The record, the
// building-type look-ups and this module's own look-ups must exist already, as all three are used
// without a check.
void TDM_DatGlobalHQZ::BuildDefaultFields() {
  TQKDBRecord& r = R_Data();
  // Holds nothing but this and is copied into each OnChange, so the handlers stay valid after the
  // builder returns. Fields without special needs share it.
  const auto change = [this](TCustomQKField& sender) { OnChangeCheckcurrentItem(sender); };
  PF_DefUseType = AddLookUpField(*this, r, "PF_DefUseType", "Użytkowanie"_cp, LUp_GlobalUseType);
  PF_DefBuildingType =
      AddLookUpField(*this, r, "PF_DefBuildingType", "Typ budynku"_cp, BuildingTypes().SLUp_BuildingType);
  PF_DefBuildingType->OnChange = [this](TCustomQKField& sender) { PF_DefBuildingTypeChange(sender); };
  PF_DefBuildingWTType =
      AddLookUpField(*this, r, "PF_DefBuildingWTType", "Typ budynku wg WT2008"_cp, BuildingTypes().SLUp_WTType);
  // The default is asked of the handler whenever it is needed instead of being a fixed
  // DefaultValue as for the heating and cooling types.
  PF_DefBuildingWTType->OnGetDefaultValue = [this](TCustomQKField& sender, int32_t& value) {
    PF_DefBuildingWTTypeGetDefaultValue(sender, value);
  };
  PF_DefConstrType = AddLookUpField(*this, r, "PF_DefConstrType", "Typ konstrukcji"_cp, SLUp_ConstrType);
  PF_DefConstrType->OnChange = [this](TCustomQKField& sender) { PF_DefConstrTypeChange(sender); };
  // With the typed construction type this entry decides whether the building counts as heavy: 200
  // lies below kHeavyCmA (212.5) and is not heavy, 300 is.
  PF_DefCM = AddReal(*this, r, "PF_DefCM", "C!-m,A!="_cp, "kJ/(K·m²)"_cp, 50, 2000, 2);
  PF_DefCM->SetFormulaEnabled(true);
  // Without the common data module the field is still created and formulas stay enabled, only no
  // variable catalogue is attached. The same guard protects every SetCat call below.
  if (DM_DatCommon()) PF_DefCM->SetCat(&DM_DatCommon()->VarGlobal());
  PF_DefCM->OnGetDefaultValue = [this](TCustomQKField& sender, double& value) {
    PF_DefCMGetDefaultValue(sender, value);
  };
  PF_DefCM->OnChange = [this](TCustomQKField& sender) { PF_DefCMChange(sender); };
  // Shows the heat capacity held in the building's C_CmA property under the same caption as
  // PF_DefCM. It is a display of a derived value, hence read-only and with storing switched off.
  PF_C_CM = AddField<TPropertyFloatField>(*this, r, "PF_C_CM", "C!-m,A!="_cp);
  PF_C_CM->SetValueProperty("C_CmA");
  PF_C_CM->SetUnits("kJ/(K·m²)"_cp);
  PF_C_CM->SetNumFp(2);
  PF_C_CM->SetReadOnly(true);
  PF_C_CM->SetStoreEnabled(false);
  PF_ScheduleH = AddField<TPropertyStringField>(*this, r, "PF_ScheduleH", "Harmonogram ogrzewania"_cp);
  // The user's own schedule goes to the D_ property, and the property without the prefix supplies
  // the value when there is none. PF_ScheduleC follows the same pattern, as do the volume type and
  // the Ve/Vi type in the building record.
  PF_ScheduleH->SetValueProperty("D_ScheduleH");
  PF_ScheduleH->SetDefaultValueProperty("ScheduleH");
  PF_ScheduleC = AddField<TPropertyStringField>(*this, r, "PF_ScheduleC", "Harmonogram chłodzenia"_cp);
  PF_ScheduleC->SetValueProperty("D_ScheduleC");
  PF_ScheduleC->SetDefaultValueProperty("ScheduleC");
  // Storing is switched off for the cooling schedule only; the heating schedule keeps it. Preserve
  // the difference when treating the two fields together.
  PF_ScheduleC->SetStoreEnabled(false);
  for (TPropertyStringField* f : {PF_ScheduleH, PF_ScheduleC}) f->SetMaxLength(20);
  PF_DefHeatingType = AddLookUpField(*this, r, "PF_DefHeatingType", "Typ ogrzewania"_cp, SLUp_HeatingType);
  // Id 0 is convective heating here, while the same 0 on PF_DefCoolingType below means no cooling.
  PF_DefHeatingType->DefaultValue = 0;
  PF_DefCoolingType = AddLookUpField(*this, r, "PF_DefCoolingType", "Typ chłodzenia"_cp, SLUp_CoolingType);
  PF_DefCoolingType->DefaultValue = 0;
  PF_DefHeatImpairment =
      AddLookUpField(*this, r, "PF_DefHeatImpairment", "Osłabienie ogrzewania"_cp, SUp_HeatImpairmentType);
  PF_DefHeatImpairmentdT = AddReal(*this, r, "PF_DefHeatImpairmentdT", "!^Dq!~!-i,o"_cp, "K"_cp, 2, 4, 1);
  PF_DefHeatImpairmentdT->Increment = 1;
  PF_DefHeatImpairmentdT->SetFormulaEnabled(true);
  // The catalogue decides which variables a formula can use, and it follows the quantity: VarTemp
  // for this temperature drop, VarGlobal for the heating time and heat capacity, VarDim for levels
  // and heights.
  if (DM_DatCommon()) PF_DefHeatImpairmentdT->SetCat(&DM_DatCommon()->VarTemp());
  PF_DefHeatingTime = AddReal(*this, r, "PF_DefHeatingTime", "T!-h"_cp, "h"_cp, 1, 4, 1);
  PF_DefHeatingTime->SetFormulaEnabled(true);
  if (DM_DatCommon()) PF_DefHeatingTime->SetCat(&DM_DatCommon()->VarGlobal());
  // The heating-up factor is worked out by PF_FrhCalculate each time it is calculated, so there is
  // nothing to enter and storing is off.
  PF_Frh = AddField<TCalculatedField>(*this, r, "PF_Frh", "f!-RH"_cp);
  PF_Frh->SetUnits("W/m²"_cp);
  PF_Frh->SetNumFp(1);
  PF_Frh->SetStoreEnabled(false);
  PF_Frh->OnCalculate = [this](TCustomQKField& sender, double& result) { PF_FrhCalculate(sender, result); };
  // Tells the user that EN 12831 defines no heating-up factor for the chosen building type and
  // construction, and that the extra power to make up for the heating setback is therefore not
  // calculated.
  PF_LFhrErr = AddField<TLabelField>(
      *this, r, "PF_LFhrErr",
      "W normie PN-EN 12831 dla podanego typu budynku i typu konstrukcji nie jest zdefiniowany współczynnik "
      "nagrzewania f!-RH!=. Nadwyżka mocy cieplnej do skompensowania skutków osłabienia ogrzewania nie będzie "
      "obliczana."_cp);
  PF_DefTight = AddLookUpField(*this, r, "PF_DefTight", "Stopień szczelności"_cp, SLUp_Tight);
  PF_DefTight->OnChange = [this](TCustomQKField& sender) { PF_DefTightChange(sender); };
  // Tied to the tightness above: kTightTyped is the choice under which the user types n50, and
  // otherwise the handler's default supplies it. That is why both fields have change handlers of
  // their own.
  PF_DefN50 = AddReal(*this, r, "PF_DefN50", "Krotność wym. powietrza n50"_cp, "1/h"_cp, 0, 20, 1);
  PF_DefN50->OnGetDefaultValue = [this](TCustomQKField& sender, double& value) {
    PF_DefN50GetDefaultValue(sender, value);
  };
  PF_DefN50->OnChange = [this](TCustomQKField& sender) { PF_DefN50Change(sender); };
  PF_ScreeningClass = AddLookUpField(*this, r, "PF_ScreeningClass", "Klasa osłonięcia budynku"_cp, LUp_ScreeningClass);
  // Levels are signed heights against a reference and may be negative, down to -1000 m. The storey
  // and room heights further down are lengths and start at 0.3 m.
  PF_GroundLevel = AddReal(*this, r, "PF_GroundLevel", "Rzędna terenu"_cp, "m"_cp, -1000, 1000, 2);
  PF_DefFloorLevel = AddReal(*this, r, "PF_DefFloorLevel", "Rzędna podłogi"_cp, "m"_cp, -1000, 1000, 2);
  PF_GroundWaterLevel = AddReal(*this, r, "PF_GroundWaterLevel", "Rzędna wody gruntowej"_cp, "m"_cp, -1000, 1000, 2);
  // The handler gives its verdict through result and decides through useDefault whether the
  // field's own check still runs. Both must stay references in the lambda, or the answer would be
  // lost.
  PF_GroundWaterLevel->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                            uint8_t& result, bool& useDefault) {
    PF_GroundWaterLevelCheckText(sender, show, strict, text, result, useDefault);
  };
  PF_DefHK = AddReal(*this, r, "PF_DefHK", "Wysokość kondygnacji H"_cp, "m"_cp, 0.3, 1000, 2);
  PF_DefHS = AddReal(*this, r, "PF_DefHS", "Wysokość pomieszczeń H!-i"_cp, "m"_cp, 0.3, 1000, 2);
  PF_DefHS->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                 uint8_t& result, bool& useDefault) {
    PF_DefHSCheckText(sender, show, strict, text, result, useDefault);
  };
  for (TDataFloatField* f : {PF_GroundLevel, PF_DefFloorLevel, PF_GroundWaterLevel, PF_DefHK, PF_DefHS}) {
    f->SetFormulaEnabled(true);
    if (DM_DatCommon()) f->SetCat(&DM_DatCommon()->VarDim());
  }
  PF_DefStorey = AddLookUpField(*this, r, "PF_DefStorey", "Kondygnacja"_cp, LUp_GlobalStorey);
  // This is the id of the upper floor, not a list position; the upper floor is the second entry of
  // the look-up.
  PF_DefStorey->DefaultValue = 2;
  PF_DefQregType = AddLookUpField(*this, r, "PF_DefQregType", "Regulacja dostawy ciepła w grupach."_cp, SLUp_QregType);
  // Assigning OnChange replaces the handler set before. PF_DefBuildingType, PF_DefConstrType and
  // PF_DefTight have handlers of their own and must therefore stay out of this list, as PF_DefCM
  // and PF_DefN50 must stay out of the next one.
  for (TDataLookUpField* f : {PF_DefUseType, PF_DefHeatingType, PF_DefCoolingType, PF_DefHeatImpairment,
                              PF_ScreeningClass, PF_DefStorey, PF_DefQregType})
    f->OnChange = change;
  for (TDataFloatField* f : {PF_DefHeatImpairmentdT, PF_DefHeatingTime, PF_GroundLevel, PF_DefFloorLevel,
                             PF_GroundWaterLevel, PF_DefHK, PF_DefHS})
    f->OnChange = change;
  // Deliberately placed after the loop, which also lists this field: the last assignment wins.
  // Moved above the loop, it would be overwritten and the display of the heating-up factor would
  // no longer follow the setback choice.
  PF_DefHeatImpairment->OnChange = [this](TCustomQKField& sender) {
    UpdateFrhVisibility();
    // The common handler comes last, so whatever it triggers already sees the updated visibility.
    OnChangeCheckcurrentItem(sender);
  };
}

// Fields of R_Data whose values live in the building object. Each area or volume names three
// properties: D_ for the entered value, D_For for its formula and C_ for the default. With nothing
// entered in D_Fh, the field falls back on C_Fh.
void TDM_DatGlobalHQZ::BuildBuildingFields() {
  TQKDBRecord& r = R_Data();
  // PF_BuildingFh in the building record names the same three properties. As both records are
  // linked to the same building, an edit through either field changes the same value.
  PF_Fheated = AddInput(*this, r, "PF_Fheated", "Powierzchnia ogrzewana"_cp, "m²"_cp, "D_Fh", "D_ForFh", "C_Fh");
  PF_Fheated->SetMinValue(1);
  PF_Fheated->SetMaxValue(100000);
  PF_Vheated = AddInput(*this, r, "PF_Vheated", "Kubatura ogrzewana"_cp, "m³"_cp, "D_Vh", "D_ForVh", "C_Vh");
  PF_Vheated->SetMinValue(1);
  PF_Vheated->SetMaxValue(1000000);
  PF_FcooledEcer =
      AddInput(*this, r, "PF_FcooledEcer", "Powierzchnia chłodzona"_cp, "m²"_cp, "D_Fc", "D_ForFc", "C_Fc");
  PF_FcooledEcer->SetMinValue(2);
  PF_FcooledEcer->SetMaxValue(100000);
  PF_VcooledEcer = AddInput(*this, r, "PF_VcooledEcer", "Kubatura chłodzona"_cp, "m³"_cp, "D_Vc", "D_ForVc", "C_Vc");
  PF_F = AddInput(*this, r, "PF_F", "Powierzchnia całkowita"_cp, "m²"_cp, "D_F", "D_ForF", "C_F");
  PF_V = AddInput(*this, r, "PF_V", "Kubatura całkowita"_cp, "m³"_cp, "D_V", "D_ForV", "C_V");
  // Hidden and read-only: it makes the building's storey count available in the record without
  // offering it for entry, so it needs no change handler below.
  PF_FloorNo = AddField<TPropertyIntegerField>(*this, r, "PF_FloorNo", "Liczba kondygnacji"_cp);
  PF_FloorNo->SetValueProperty("FloorNo");
  PF_FloorNo->SetVisible(false);
  PF_FloorNo->SetReadOnly(true);
  const auto change = [this](TCustomQKField& sender) { OnChangeCheckcurrentItem(sender); };
  for (TPropertyFloatField* f : {PF_Fheated, PF_Vheated, PF_FcooledEcer, PF_VcooledEcer, PF_F, PF_V})
    f->OnChange = change;
}

// Creates the calculation options in R_Data. Those that switch other things on or off get their
// own change handler; the rest share the common one, assigned near the end.
void TDM_DatGlobalHQZ::BuildOptionFields() {
  TQKDBRecord& r = R_Data();
  const auto change = [this](TCustomQKField& sender) { OnChangeCheckcurrentItem(sender); };
  PF_BuildRot = AddLookUpField(*this, r, "PF_BuildRot", "Obrót budynku"_cp, LUp_BuildRot);
  PF_dTMinPN_B_03406 = AddReal(*this, r, "PF_dTMinPN_B_03406", "!^Dq!~!-min"_cp, "K"_cp, 0, 8, 1);
  PF_dTMinEN_12831 = AddReal(*this, r, "PF_dTMinEN_12831", "!^Dq!~!-min"_cp, "K"_cp, 0, 8, 1);
  // The default of 4 K means that a flow across a difference of 3.5 K is set to 0 while one across
  // 4 K is kept, because only differences below the minimum are cut. Entering 0 keeps the flow for
  // every positive difference.
  for (TDataFloatField* f : {PF_dTMinPN_B_03406, PF_dTMinEN_12831}) f->DefaultValue = 4;
  PF_CalcQtoOtherBuildingAsUnheated =
      AddBoolean(*this, r, "PF_CalcQtoOtherBuildingAsUnheated",
                 "Obliczaj straty do pomieszczeń w sąsiednich budynkach tak jak by były nieogrzewane."_cp);
  PF_CalcQtoOtherGroup =
      AddLookUpField(*this, r, "PF_CalcQtoOtherGroup", "Wariant obliczeń."_cp, LUp_CalcQtoOtherGroup);
  PF_CalcQtoOtherGroup->OnChange = [this](TCustomQKField& sender) { PF_CalcQtoOtherGroupChange(sender); };
  // The lower limit lies far below any real temperature, so in practice only the upper limit of 20
  // °C restricts the entry.
  PF_TjuhMin = AddReal(*this, r, "PF_TjuhMin", "!^q!~!-j,u"_cp, "°C"_cp, -1.1e17, 20, 1);
  PF_TjuhMin->DefaultValue = 16;
  PF_CalcThermalBridges = AddBoolean(*this, r, "PF_CalcThermalBridges", "Uwzględniaj mostki cieplne"_cp);
  PF_CalcAutoThermalBridges = AddBoolean(*this, r, "PF_CalcAutoThermalBridges", "Obliczaj automatycznie"_cp);
  PF_SimpleCalcThermalBridges = AddBoolean(*this, r, "PF_SimpleCalcThermalBridges", "Obliczaj metodą uproszczoną"_cp);
  // The main switch and the simplified method share one handler. The automatic calculation is not
  // part of it and gets the common handler further down.
  for (TDataBooleanField* f : {PF_CalcThermalBridges, PF_SimpleCalcThermalBridges})
    f->OnChange = [this](TCustomQKField& sender) { PF_CalcThermalBridgesChange(sender); };
  // Each row pairs the address of a member pointer with the component name and caption of its
  // field. The address is needed because the members are still null here; the loop below creates
  // the field and writes it back through that address. A further flag needs only a member and a
  // row.
  const std::pair<TDataBooleanField**, std::pair<const char*, TCpText>> bridges[] = {
      {&PF_DefTBRoofCutInsulation, {"PF_DefTBRoofCutInsulation", "Dach przecina izolację ściany zewnętrznej"_cp}},
      {&PF_DefTBFloorCutInsulation, {"PF_DefTBFloorCutInsulation", "Stropy przecinają izolację ścian zewnętrznych"_cp}},
      {&PF_DefTBWallCutInsulation,
       {"PF_DefTBWallCutInsulation", "Ściany wewnętrznie przecinają izolację ścian zewnętrznych"_cp}},
      {&PF_DefTBFloorECutInsulation,
       {"PF_DefTBFloorECutInsulation", "Stropy zewnętrzne przecinają izolację ścian zewnętrznych"_cp}},
      {&PF_DefTBGFloorGWallCutInsulation,
       {"PF_DefTBGFloorGWallCutInsulation",
        "Podłogi na gruncie przecinają izolację ścian zewn. przylegających do gruntu"_cp}},
      {&PF_DefTBPiwFloorGWallCutInsulation,
       {"PF_DefTBPiwFloorGWallCutInsulation",
        "Podłogi w piwnicy przecinają izolację ścian zewn. przylegających do gruntu"_cp}},
      {&PF_DefTBFloorGWallCutInsulation,
       {"PF_DefTBFloorGWallCutInsulation", "Stropy przecinają izolację ścian zewn. przylegających do gruntu"_cp}},
      {&PF_DefTBWallGWallCutInsulation,
       {"PF_DefTBWallGWallCutInsulation",
        "Ściany wewnętrzne przecinają izolację ścian zewn. przylegających do gruntu"_cp}},
      {&PF_DefTBEWallCCutInsulation,
       {"PF_DefTBEWallCCutInsulation", "Izolacja ścian zewnętrznych na narożach jest przecinana"_cp}},
      {&PF_DefTBEWallGCCutInsulation,
       {"PF_DefTBEWallGCCutInsulation", "Izolacja ścian zewnętrznych przy gruncie na narożach jest przecinana"_cp}},
  };
  for (const auto& [field, texts] : bridges) {
    *field = AddBoolean(*this, r, texts.first, texts.second);
    (*field)->OnChange = change;
  }
  PFL_TBCutInsulation =
      AddField<TLabelField>(*this, r, "PFL_TBCutInsulation", "Elementy przecinające izolacje ścian zewnętrznych"_cp);
  PF_CalcE0 = AddBoolean(*this, r, "PF_CalcE0", "Obliczaj sezonowe zapotrzebowanie na energię cieplną E"_cp);
  PF_CalcE0->OnChange = [this](TCustomQKField& sender) { PF_CalcE0Change(sender); };
  PF_EoDataInBuildingZone = AddBoolean(*this, r, "PF_EoDataInBuildingZone", ""_cp);
  PF_EoDataInRoomGroup = AddBoolean(*this, r, "PF_EoDataInRoomGroup", ""_cp);
  PF_Showekel = AddBoolean(*this, r, "PF_Showekel", "Pokazuj wsp. e!-k!= i e!-l"_cp);
  PF_Showekel->OnChange = [this](TCustomQKField& sender) { PF_ShowekelChange(sender); };
  PF_ClacVinfnatEcer = AddBoolean(*this, r, "PF_ClacVinfnatEcer", "Koryguj obliczenia infiltracji"_cp);
  PF_CheckWT2008InUnhitedRooms =
      AddBoolean(*this, r, "PF_CheckWT2008InUnhitedRooms", "Sprawdzaj WT w pomieszczeniach nieogrzewanych"_cp);
  PF_HasCooling = AddBoolean(*this, r, "PF_HasCooling", "Jest instalacja chłodzenia"_cp);
  // Lists only switches without a handler of their own. PF_CalcThermalBridges,
  // PF_SimpleCalcThermalBridges, PF_CalcE0 and PF_Showekel have theirs from above, and adding them
  // here would silently replace it.
  for (TDataBooleanField* f : {PF_CalcQtoOtherBuildingAsUnheated, PF_CalcAutoThermalBridges, PF_EoDataInBuildingZone,
                               PF_EoDataInRoomGroup, PF_ClacVinfnatEcer, PF_CheckWT2008InUnhitedRooms, PF_HasCooling})
    f->OnChange = change;
  for (TDataFloatField* f : {PF_dTMinPN_B_03406, PF_dTMinEN_12831, PF_TjuhMin}) f->OnChange = change;
  PF_BuildRot->OnChange = change;
  PFL_DefTBCatItems = AddField<TLabelField>(*this, r, "PFL_DefTBCatItems", ""_cp);
  PFL_CalcQtoOtherGroup = AddField<TLabelField>(*this, r, "PFL_CalcQtoOtherGroup", ""_cp);
  PFL_DefhermalBridges = AddField<TLabelField>(*this, r, "PFL_DefhermalBridges", ""_cp);
  PFL_CalcThermalBridges = AddField<TLabelField>(*this, r, "PFL_CalcThermalBridges", ""_cp);
  PFL_Cooling = AddField<TLabelField>(*this, r, "PFL_Cooling", "Chłodzenie"_cp);
}

// Fills the second record, R_DatBuilding, entirely with property fields, so the record keeps no
// values itself and shows those of the linked building. LUp_VeToViType must have been built
// before.
void TDM_DatGlobalHQZ::BuildBuildingRecord() {
  TQKDBRecord& r = R_DatBuilding();
  PF_BuildingFh =
      AddInput(*this, r, "PF_BuildingFh", "Pow. ogrzewana budynku A!-h"_cp, "m²"_cp, "D_Fh", "D_ForFh", "C_Fh");
  PF_BuildingVh = AddInput(*this, r, "PF_BuildingVh", "Kub. ogrzewana budynku V!-h"_cp, "m³"_cp, "Vh", "", "");
  PF_BuildingVh->SetReadOnly(true);
  PF_BuildingVType = AddField<TPropertyLookUpField>(*this, r, "PF_BuildingVType", "Rodzaj kubatury"_cp);
  PF_BuildingVType->SetValueProperty("D_BuildingVType");
  PF_BuildingVType->SetDefaultValueProperty("BuildingVType");
  PF_BuildingV = AddInput(*this, r, "PF_BuildingV", "Kubatura budynku"_cp, "m³"_cp, "D_BuildingV", "D_ForBuildingV",
                          "C_BuildingV");
  PF_FhBC = AddInput(*this, r, "PF_FhBC", "A"_cp, "m²"_cp, "D_FhBC", "D_ForFhBC", "C_FhBC");
  PF_FhBC->SetMinValue(0.1);
  PF_FhBC->SetMaxValue(1000000);
  PF_Fwe = AddInput(*this, r, "PF_Fwe", "A!-w,e!="_cp, "m²"_cp, "D_Fwe", "D_ForFwe", "C_Fwe");
  PF_Vhe = AddInput(*this, r, "PF_Vhe", "V!-e"_cp, "m³"_cp, "D_Vhe", "D_ForVhe", "C_Vhe");
  // Bound directly to a C_ property, the kind that serves the other inputs as default. There is no
  // D_ property to type into, so the field is read-only.
  PF_AVe = AddInput(*this, r, "PF_AVe", "A/V!-e"_cp, "1/m"_cp, "C_AVe", "", "");
  PF_AVe->SetMinValue(0.1);
  PF_AVe->SetMaxValue(3);
  PF_AVe->SetReadOnly(true);
  PF_VeToViType = AddField<TPropertyLookUpField>(*this, r, "PF_VeToViType", "Typ wsp. V!-e!=/V!-i"_cp);
  PF_VeToViType->SetValueProperty("D_VeToViType");
  PF_VeToViType->SetDefaultValueProperty("VeToViType");
  PF_VeToViType->SetLookUp(LUp_VeToViType);
  PF_VeToViType->SetValueMode(vmItemId);
  PF_VeToViType->SetStoreEnabled(false);
  // The ratio itself can be entered besides the compactness type above; anything below 1 or above
  // 3 is out of range.
  PF_VeToVi = AddInput(*this, r, "PF_VeToVi", "V!-e!=/V!-i"_cp, ""_cp, "D_VeToVi", "D_ForVeToVi", "C_VeToVi");
  PF_VeToVi->SetMinValue(1);
  PF_VeToVi->SetMaxValue(3);
  PF_BuildingF_use =
      AddInput(*this, r, "PF_BuildingF_use", "Powierzchnia użytkowa"_cp, "m²"_cp, "D_F_use", "D_ForF_use", "C_F_use");
  PF_BuildingFh_use = AddInput(*this, r, "PF_BuildingFh_use", "Powierzchnia użytkowa ogrzewana"_cp, "m²"_cp, "D_Fh_use",
                               "D_ForFh_use", "C_Fh_use");
  PF_BuildingFc_useEcer = AddInput(*this, r, "PF_BuildingFc_useEcer", "Powierzchnia użytkowa chłodzona"_cp, "m²"_cp,
                                   "D_Fc_use", "D_ForFc_use", "C_Fc_use");
  // Storing is off for these four, as for PF_VeToViType, yet they remain editable and get the
  // common change handler below.
  for (TPropertyFloatField* f : {PF_VeToVi, PF_BuildingF_use, PF_BuildingFh_use, PF_BuildingFc_useEcer})
    f->SetStoreEnabled(false);
  // No fixed range is set for either usable area checked here; limits beyond the field's own check
  // are left to the two handlers.
  PF_BuildingFh_use->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                          uint8_t& result, bool& useDefault) {
    PF_BuildingFh_useCheckText(sender, show, strict, text, result, useDefault);
  };
  PF_BuildingF_use->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                         uint8_t& result, bool& useDefault) {
    PF_BuildingF_useCheckText(sender, show, strict, text, result, useDefault);
  };
  const auto change = [this](TCustomQKField& sender) { OnChangeCheckcurrentItem(sender); };
  // PF_BuildingVh and PF_AVe are missing because they are read-only and the user cannot change
  // them.
  for (TPropertyFloatField* f : {PF_BuildingFh, PF_BuildingV, PF_FhBC, PF_Fwe, PF_Vhe, PF_VeToVi, PF_BuildingF_use,
                                 PF_BuildingFh_use, PF_BuildingFc_useEcer})
    f->OnChange = change;
  // The two look-up fields are assigned one by one because their type does not fit the list of
  // float fields above.
  PF_BuildingVType->OnChange = change;
  PF_VeToViType->OnChange = change;
}

}  // namespace hqz
