// The look-ups, records and field handlers of the energy-need module.
#include <string>
#include <utility>

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "project/common/field_defs.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/energy/energy_messages.h"
#include "project/global/dat_global.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

using K = TFieldKind;

// A field whose value the module reads through its own handlers.
constexpr uint8_t kCount = 1;  // shows "Oblicz" while empty
// Inputs with this role go into FG_DefaultData2025_ and get no text handler, whereas kCount inputs
// go into PFG_EoFlatAndPeopleData and have PF_CountGetText fill in their empty display.
constexpr uint8_t kGain = 2;   // a per-resident or per-flat gain value

// One row of the input table: the definition handed to AddTableField plus the role that
// BuildData2025 tests afterwards. A row that leaves Role out keeps 0, which matches neither role,
// so its field joins neither group; PF_FlatsWithChild is such a row.
struct TInputDef {
  TFieldDef Def;
  uint8_t Role = 0;
};

// Declared ahead of the table because the last row stores its address. The row holds a function
// instead of a pointer because the look-up does not exist yet when the table is initialised;
// BuildLookUps creates it later.
TCustomLookUp* FlatsWithChildLookUp();

// The PN-B-02025 inputs of a seasonal-demand object: the value and the
// formula text of each, by property name.
const TInputDef kInputs2025[] = {
    {{.Name = "PF_Nres",
      .Kind = K::Integer,
      .Value = "D_Nres",
      .Formula = "D_ForNres",
      .Caption = "Liczba mieszkańców"_cp,
      .Min = 0,
      .Max = 10000},
     kCount},
    {{.Name = "PF_ResHG",
      .Kind = K::Float,
      .Value = "D_ResHG",
      .Formula = "D_ForResHG",
      .Caption = "Zyski od mieszkańca"_cp,
      .Units = "W"_cp,
      .Min = 0,
      .Max = 10000,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_ResHWHG",
      .Kind = K::Float,
      .Value = "D_ResHWHG",
      .Formula = "D_ForResHWHG",
      .Caption = "Zyski od ciepłej wody"_cp,
      .Units = "W"_cp,
      .Min = 0,
      .Max = 10000,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Nflat50",
      .Kind = K::Integer,
      .Value = "D_Nflat50",
      .Formula = "D_ForNflat50",
      .Caption = "Mieszkania do 50 m2"_cp,
      .Min = 0,
      .Max = 9000},
     kCount},
    {{.Name = "PF_Nflat50_100",
      .Kind = K::Integer,
      .Value = "D_Nflat50_100",
      .Formula = "D_ForNflat50_100",
      .Caption = "Mieszkania od 50 do 100 m2"_cp,
      .Min = 0,
      .Max = 9000},
     kCount},
    {{.Name = "PF_Nflat100",
      .Kind = K::Integer,
      .Value = "D_Nflat100",
      .Formula = "D_ForNflat100",
      .Caption = "Mieszkania powyżej 100 m2"_cp,
      .Min = 0,
      .Max = 9000},
     kCount},
    {{.Name = "PF_NflatChild",
      .Kind = K::Integer,
      .Value = "D_NflatChild",
      .Formula = "D_ForNflatChild",
      .Caption = "Mieszkania z dziećmi"_cp,
      .Min = 0,
      .Max = 9000},
     kCount},
    {{.Name = "PF_QHW50",
      .Kind = K::Float,
      .Value = "D_QHW50",
      .Formula = "D_ForQHW50",
      .Caption = "Ciepła woda - mieszkania do 50 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_QHW50_100",
      .Kind = K::Float,
      .Value = "D_QHW50_100",
      .Formula = "D_ForQHW50_100",
      .Caption = "Ciepła woda - mieszkania od 50 do 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_QHW100",
      .Kind = K::Float,
      .Value = "D_QHW100",
      .Formula = "D_ForQHW100",
      .Caption = "Ciepła woda - mieszkania powyżej 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qc50",
      .Kind = K::Float,
      .Value = "D_Qc50",
      .Formula = "D_ForQc50",
      .Caption = "Gotowanie - mieszkania do 50 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qc50_100",
      .Kind = K::Float,
      .Value = "D_Qc50_100",
      .Formula = "D_ForQc50_100",
      .Caption = "Gotowanie - mieszkania od 50 do 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qc100",
      .Kind = K::Float,
      .Value = "D_Qc100",
      .Formula = "D_ForQc100",
      .Caption = "Gotowanie - mieszkania powyżej 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qlight50",
      .Kind = K::Float,
      .Value = "D_Qlight50",
      .Formula = "D_ForQlight50",
      .Caption = "Oświetlenie - mieszkania do 50 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qlight50_100",
      .Kind = K::Float,
      .Value = "D_Qlight50_100",
      .Formula = "D_ForQlight50_100",
      .Caption = "Oświetlenie - mieszkania od 50 do 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qlight100",
      .Kind = K::Float,
      .Value = "D_Qlight100",
      .Formula = "D_ForQlight100",
      .Caption = "Oświetlenie - mieszkania powyżej 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qel50",
      .Kind = K::Float,
      .Value = "D_Qel50",
      .Formula = "D_ForQel50",
      .Caption = "Urządzenia elektryczne - mieszkania do 50 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qel50_100",
      .Kind = K::Float,
      .Value = "D_Qel50_100",
      .Formula = "D_ForQel50_100",
      .Caption = "Urządzenia elektryczne - mieszkania od 50 do 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_Qel100",
      .Kind = K::Float,
      .Value = "D_Qel100",
      .Formula = "D_ForQel100",
      .Caption = "Urządzenia elektryczne - mieszkania powyżej 100 m2"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_QlightChild",
      .Kind = K::Float,
      .Value = "D_QlightChild",
      .Formula = "D_ForQlightChild",
      .Caption = "Dzieci - dodatkowe oświetlenie"_cp,
      .Units = "kWh/rok"_cp,
      .Min = 0,
      .Max = 1e6,
      .Decimals = 1},
     kGain},
    {{.Name = "PF_FlatsWithChild",
      .Kind = K::LookUp,
      .Value = "D_FlatsWithChild",
      .Caption = "Dzieci"_cp,
      .LookUp = FlatsWithChildLookUp}},
};

// Finds the look-up through the module at the time of the call, so the table itself never holds a
// stale pointer. Gives null while there is no module.
TCustomLookUp* FlatsWithChildLookUp() { return DM_DatEo() ? DM_DatEo()->LUp_FlatsWithChild : nullptr; }

}  // namespace

// Has to run before BuildData, which passes the current values of SLUp_EoNorm, LUp_CalcMode and
// LUp_VventCalcVariant to its fields. A pointer assigned after that would not reach a field
// already built.
void TDM_DatEo::BuildLookUps() {
  LUp_EoNorm = CreateComponent<TLookUp>("LUp_EoNorm");
  // The list names the hourly and monthly norms as well, although PF_EoNorm is bound to the
  // narrower SLUp_EoNorm.
  FillLookUp(*LUp_EoNorm, {{"PN-B-02025"_cp, kEoNormPNB02025},
                           {"PN-EN ISO 13790 - miesięcznie"_cp, kEoNorm13790Monthly},
                           {"PN-EN ISO 13790 - godzinowo"_cp, kEoNorm13790Hourly}});
  // E after EN ISO 13790 is not offered.
  SLUp_EoNorm = CreateComponent<TSubLookUp>("SLUp_EoNorm");
  SLUp_EoNorm->SetLookUp(LUp_EoNorm);
  // Entries are admitted by id, and this is the one id let through. To offer another norm in
  // PF_EoNorm, its id must be included here; adding it to LUp_EoNorm alone does not show it.
  SLUp_EoNorm->Include(kEoNormPNB02025);
  LUp_CalcMode = CreateComponent<TLookUp>("LUp_CalcMode");
  // The id of the first entry, kCalcModeBuilding, is also the default that BuildData gives
  // PF_CalcMode, so the two must stay in step.
  FillLookUp(*LUp_CalcMode, {{"Obliczaj tylko dla całego budynku"_cp, kCalcModeBuilding},
                             {"Obliczaj osobno dla każdej strefy"_cp, kCalcModeZones},
                             {"Obliczaj osobno dla każdej grupy (mieszkania)"_cp, kCalcModeGroups}});
  LUp_VventCalcVariant = CreateComponent<TLookUp>("LUp_VventCalcVariant");
  // The ids are plain numbers here, and BuildData repeats 1 as the default of PF_VventCalcVariant.
  // Renumbering the entries would therefore change which variant a cleared field returns to.
  FillLookUp(*LUp_VventCalcVariant,
             {{"Obliczaj zgodnie z normą PN-EN 12831:2006"_cp, 1}, {"Obliczaj zgodnie z normą PN-83-B-03430"_cp, 2}});
  LUp_FlatsWithChild = CreateComponent<TLookUp>("LUp_FlatsWithChild");
  // The first entry uses the no-value number as its id, so picking it means that nothing is
  // decided at this level, while 0 and 1 are real answers.
  FillLookUp(*LUp_FlatsWithChild, {{"Domyślnie"_cp, kNoValueInt, "DEFAULT"_cp},
                                   {"Mieszkanie bez dzieci"_cp, 0, "NOCHILD"_cp},
                                   {"Mieszkanie z dziećmi"_cp, 1, "CHILD"_cp}});
  // The building has no part above it to take a default from.
  SLUp_BuildingFlatsWithChild = CreateComponent<TSubLookUp>("SLUp_BuildingFlatsWithChild");
  SLUp_BuildingFlatsWithChild->SetLookUp(LUp_FlatsWithChild);
  // The ids are those given to LUp_FlatsWithChild above: 0 for a flat without children and 1 for
  // one with children. The no-value entry is left out.
  SLUp_BuildingFlatsWithChild->Include(0);
  SLUp_BuildingFlatsWithChild->Include(1);
}

namespace {

// Creates a field as a component of the module and binds it to the record. Handlers are left to
// the caller, which sets them on the returned pointer; the module's component list keeps the
// field, so the caller must not delete it.
template <class TField>
TField* AddOwnField(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption) {
  auto* field = owner.CreateComponent<TField>(name);
  // An empty caption leaves the field's caption untouched. The two visibility flags at the end of
  // BuildData rely on this by passing an empty text.
  if (!caption.View().empty()) field->SetCaption(std::string(caption));
  field->SetRecord(&record);
  return field;
}

// Builds a look-up field that works with item ids and goes back to a default when cleared. The
// default must be an id the given look-up offers, as with kEoNormPNB02025 for PF_EoNorm, whose
// sub-look-up includes just that id.
TDataLookUpField* AddLookUp(TComponent& owner, TQKDBRecord& record, const char* name, TCpText caption,
                            TCustomLookUp* lookUp, int32_t defaultValue) {
  auto* field = AddOwnField<TDataLookUpField>(owner, record, name, caption);
  field->SetLookUp(lookUp);
  // The field's value is the id of the chosen item, not its position or text, which is why
  // defaultValue is given as an id too.
  field->SetValueMode(vmItemId);
  field->DefaultValue = defaultValue;
  // Clearing the field puts the default back, so code that reads a norm or a calculation mode
  // after a clear still finds a real choice.
  field->SetSetDefaultValueAfterClear(true);
  return field;
}

}  // namespace

// Creates the option fields of the main record and connects their handlers. The handlers reach
// other fields through the module's members, for example PF_EoNormChange uses
// PF_Use2025NewMeteoData, so those members must be assigned before a change is allowed to fire.
void TDM_DatEo::BuildData() {
  TQKDBRecord& r = *data_;
  // Shared by the fields whose change needs nothing but a new data check. It captures only the
  // module pointer, so the copies kept in the fields do not depend on any local of this method.
  const auto check = [this](TCustomQKField& sender) { OnChangeCheckData(sender); };
  PF_EoNorm = AddLookUp(*this, r, "PF_EoNorm", "Norma na obliczanie E"_cp, SLUp_EoNorm, kEoNormPNB02025);
  PF_EoNorm->OnChange = [this](TCustomQKField& sender) { PF_EoNormChange(sender); };
  PF_CalcMode = AddLookUp(*this, r, "PF_CalcMode", "Wariant obliczeń"_cp, LUp_CalcMode, kCalcModeBuilding);
  PF_CalcMode->OnChange = [this](TCustomQKField& sender) { PF_CalcModeChange(sender); };

  // Two station fields share one caption: this one holds the station of the old climate data, the
  // next one that of the new catalogue. Each has its own change handler because they drop
  // different remembered stations.
  PF_MeteoStation = AddOwnField<TDataStringField>(*this, r, "PF_MeteoStation", "Stacja meteorologiczna"_cp);
  PF_MeteoStation->OnChange = [this](TCustomQKField& sender) { PF_MeteoStationChange(sender); };
  PF_MeteoStationNew = AddOwnField<TDataStringField>(*this, r, "PF_MeteoStationNew", "Stacja meteorologiczna"_cp);
  // The station catalogue may be absent. The field is then still created and keeps its handlers,
  // but has no look-up or catalogue to choose from.
  if (TDM_CatStMeteoNew* stations = DM_CatStMeteoNew()) {
    PF_MeteoStationNew->SetLookUp(&stations->LookUp());
    PF_MeteoStationNew->SetCat(&stations->IndCat());
  }
  PF_MeteoStationNew->OnGetDefaultValue = [this](TCustomQKField& sender, std::string& text) {
    PF_MeteoStationNewGetDefaultValue(sender, text);
  };
  PF_MeteoStationNew->OnChange = [this](TCustomQKField& sender) { PF_MeteoStationNewChange(sender); };
  // A derived text: it follows from the station found by GetStationOld and is never typed in.
  // Hence it is read-only, exempt from the empty check and kept out of storage, where a saved copy
  // could disagree with the station.
  PF_ActinometricalStation =
      AddOwnField<TEventStringField>(*this, r, "PF_ActinometricalStation", "Stacja aktynometryczna"_cp);
  PF_ActinometricalStation->SetReadOnly(true);
  PF_ActinometricalStation->SetDontCheckIsEmpty(true);
  PF_ActinometricalStation->SetStoreEnabled(false);
  PF_ActinometricalStation->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    // Set before the look-up so that the text below stands even when no station is found; the
    // field then shows an empty text instead of its own default handling.
    useDefault = false;
    const TCatStMeteoItem* station = GetStationOld();
    text = station ? station->ActiStation : std::string();
  };

  PF_PhaseDifference_Calc = AddOwnField<TDataBooleanField>(
      *this, r, "PF_PhaseDifference_Calc", "Oblicz przesunięcia fazowe okresowego przenikania ciepła !^a!~ i !^b "_cp);
  PF_CalcdUoinEo = AddOwnField<TDataBooleanField>(
      *this, r, "PF_CalcdUoinEo", "Uwzględniaj mostki cieplne przy obliczaniu E zgodnie z normą PN-B-02025"_cp);
  PF_CalcdUoinEo->OnChange = check;
  // The check is delegated so that the warning about thermal bridges can depend on the chosen norm
  // as well as on this option.
  PF_CalcdUoinEo->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                       uint8_t& result, bool& useDefault) {
    PF_CalcdUoinEoCheckText(sender, show, strict, text, result, useDefault);
  };
  // The certificate option itself, shown here too.
  PF_CalcdUoinE13790 = AddOwnField<TEventBooleanField>(
      *this, r, "PF_CalcdUoinE13790",
      "Uwzględniaj mostki cieplne przy obliczaniu E dla Świadectw i PN-EN ISO 13790"_cp);
  // The value belongs to the certificate's PF_CalcdUoinEcer, and storing it here as well would
  // create a second copy that could differ.
  PF_CalcdUoinE13790->SetStoreEnabled(false);
  // Without the certificate module the option reads as false, and the short-circuit keeps the
  // missing module from being touched.
  PF_CalcdUoinE13790->OnGetValue = [](TCustomQKField&, bool& value) {
    value = DM_DatECer() && DM_DatECer()->PF_CalcdUoinEcer->GetAsBoolean();
  };
  // A reset or load of this record leaves the certificate's option alone.
  PF_CalcdUoinE13790->OnSetValue = [](TCustomQKField&, bool value) {
    if (DM_DatECer() && RecordsGlobals().ValueLoading == 0) DM_DatECer()->PF_CalcdUoinEcer->SetAsBoolean(value);
  };
  PF_VventCalcVariant =
      AddLookUp(*this, r, "PF_VventCalcVariant", "Wariant obliczeń wentylacji naturalnej"_cp, LUp_VventCalcVariant, 1);
  PF_VventCalcVariant->OnChange = check;
  PF_CalcEoOtherBuildingAsUnheated = AddOwnField<TDataBooleanField>(
      *this, r, "PF_CalcEoOtherBuildingAsUnheated", "Pomieszczenia w sąsiednich budynkach są nieogrzewane"_cp);
  PF_CalcEoOtherBuildingAsUnheated->OnChange = check;
  PF_Use2025NewMeteoData = AddOwnField<TEventBooleanField>(*this, r, "PF_Use2025NewMeteoData",
                                                           "Obliczenia w oparciu o nowe dane meteorologiczne"_cp);
  // The flag has no storage of its own in these handlers; reading and writing both go through the
  // module's methods, so other code can ask UseNewMeteoData and get the same answer as the field.
  PF_Use2025NewMeteoData->OnGetValue = [this](TCustomQKField&, bool& value) { value = UseNewMeteoData(); };
  PF_Use2025NewMeteoData->OnSetValue = [this](TCustomQKField&, bool value) { SetUseNewMeteoData(value); };
  // The remembered stations are dropped first because they were found under the previous choice of
  // climate data. The data check comes last, so that it runs against the new stations and the
  // updated visibility.
  PF_Use2025NewMeteoData->OnChange = [this](TCustomQKField& sender) {
    ForgetStations();
    UpdateNormVisibility();
    OnChangeCheckData(sender);
  };
  PF_CalcNatInf12831 = AddOwnField<TDataBooleanField>(*this, r, "PF_CalcNatInf12831",
                                                      "Obliczaj infiltrację naturalną zgodnie z normą PN-EN 12831"_cp);
  PF_CalcNatInf12831->OnChange = check;
  // Walks over the addresses of the two member pointers so that one body can both assign the
  // member and pick its name by comparing addresses. Another member added to this list would need
  // its own name in that choice.
  for (TEventBooleanField** flag : {&PF_PN2025_Items_Visible, &PF_PN_EN_ISO_13790_Items_Visible}) {
    *flag = AddOwnField<TEventBooleanField>(
        *this, r, flag == &PF_PN2025_Items_Visible ? "PF_PN2025_Items_Visible" : "PF_PN_EN_ISO_13790_Items_Visible",
        ""_cp);
    (*flag)->SetStoreEnabled(false);
    (*flag)->SetStoreForResEnabled(false);
    (*flag)->OnGetValue = [](TCustomQKField& sender, bool& value) { value = sender.GetVisible(); };
  }
}

// Turns each row of kInputs2025 into a field of the second record, data2025_, and sorts it by
// role. For example, PF_Nres is a kCount row and joins the flats and people group, PF_QHW50 is a
// kGain row and joins the default data group, and PF_FlatsWithChild joins neither.
void TDM_DatEo::BuildData2025() {
  FG_DefaultData2025_ = CreateComponent<TQKFieldsGroup>("FG_DefaultData2025_");
  PFG_EoFlatAndPeopleData = CreateComponent<TQKFieldsGroup>("PFG_EoFlatAndPeopleData");
  for (const TInputDef& input : kInputs2025) {
    TCustomQKField* field = AddTableField(*this, *data2025_, input.Def);
    // Set for every row whatever its role, because a change to any of these inputs affects the
    // part being edited.
    field->OnChange = [this](TCustomQKField& sender) { OnChangePartInput(sender); };
    if (input.Role == kCount) {
      field->OnGetText = PF_CountGetText;
      PFG_EoFlatAndPeopleData->AddMember(field);
    }
    if (input.Role == kGain) FG_DefaultData2025_->AddMember(field);
  }
}

// ---- handlers ----

void TDM_DatEo::RunDataCheck() const {
  // The check is supplied from outside; with no callback set, a change simply triggers no check.
  if (OnCheckAllData) OnCheckAllData();
}

void TDM_DatEo::OnChangeCheckData(TCustomQKField& /*sender*/) { RunDataCheck(); }

// A new norm changes which stations, fields and certificate data apply. Remembered stations go
// first, then visibility is brought up to date and the climate option redrawn, and the check runs
// last so that it sees the finished state.
void TDM_DatEo::PF_EoNormChange(TCustomQKField& /*sender*/) {
  ForgetStations();
  UpdateNormVisibility();
  PF_Use2025NewMeteoData->RefreshControls(false, false);
  // The certificate part is optional, so the norm can be changed in a project that has none.
  if (ICertGlobalStages* certGlobal = ProjectModules().CertGlobal) certGlobal->ApplyDataNeeded();
  RunDataCheck();
}

void TDM_DatEo::PF_CalcModeChange(TCustomQKField& /*sender*/) {
  UpdateFlatsGroup();
  RunDataCheck();
}

// The certificate module is told as well because it remembers a station of its own. The
// actinometric text is derived from this station and would go on showing the old one without the
// refresh.
void TDM_DatEo::PF_MeteoStationChange(TCustomQKField& /*sender*/) {
  ForgetStations();
  if (TDM_DatECer* cert = DM_DatECer()) cert->ForgetStation();
  PF_ActinometricalStation->RefreshControls(false, false);
  RunDataCheck();
}

void TDM_DatEo::PF_MeteoStationNewChange(TCustomQKField& sender) {
  ForgetNewStation();
  TDM_DatECer* cert = DM_DatECer();
  if (!cert) return;
  // Only a text stored in this field displaces the certificate's own. When this field is cleared,
  // the certificate's text stays, because it is now what supplies the default here.
  if (!sender.GetStoredString().empty()) {
    // The guard marks the certificate's field as busy while it is being cleared, and is limited to
    // this block so that it is released before ForgetStation.
    const TFieldBusy quiet(*cert->PF_MeteoStation);
    cert->PF_MeteoStation->SetAsString({});
  }
  cert->ForgetStation();
}

// Leaves the passed text as it was when there is no certificate module.
void TDM_DatEo::PF_MeteoStationNewGetDefaultValue(TCustomQKField& /*sender*/, std::string& text) const {
  // The other module's own text, never its shown one: the two fields
  // default to each other.
  if (const TDM_DatECer* cert = DM_DatECer()) text = cert->PF_MeteoStation->GetStoredString();
}

// Prefers the narrower check of the current part and falls back to the full one when no such
// callback is set. The flats group is updated in both cases, after the check.
void TDM_DatEo::OnChangePartInput(TCustomQKField& /*sender*/) {
  if (OnCheckCurrentPart)
    OnCheckCurrentPart();
  else
    RunDataCheck();
  UpdateFlatsGroup();
}

void TDM_DatEo::PF_CalcdUoinEoCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                        const std::string& text, uint8_t& result, bool& useDefaultProc) const {
  // The option counts as active only when E is calculated after PN-B-02025 and the box is ticked;
  // ticking it under another norm passes false. The outcome comes back through result and
  // useDefaultProc.
  CheckThermalBridgeOption(sender, IsCalcE2025() && PF_CalcdUoinEo->GetAsBoolean(), showErrMsg, validateStrict, text,
                           result, useDefaultProc);
}

// Shows the "Oblicz" text in an empty count field. With PF_Nres empty, a request for display text
// gets that word, while a request for edit text keeps the default, so the word never turns up as
// something to edit. A filled field uses the default in both cases.
void TDM_DatEo::PF_CountGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
  useDefaultProc = true;
  if (!displayText || !sender.IsEmpty()) return;
  text = LoadStr(kStrCalculateValue);
  useDefaultProc = false;
}

}  // namespace hqz
