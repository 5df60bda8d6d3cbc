/*
 * Holds the calculation options and the weather station of the energy certificate as fields of one
 * record, and answers monthly climate queries from that station. The constructor builds the
 * record, puts it in a group, resets it to the defaults and lends three options to the build part
 * globals as callbacks. The climate queries reach the station through GetStation, which remembers
 * its catalogue search; clearing, reading a part or changing the station field makes it search
 * again. Solar irradiance takes its month from the build part globals, so the calculation must
 * have set that month first.
 */
#include "project/energy/dm_dat_ecer.h"

#include <algorithm>
#include <utility>

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "project/buildparts/build_part_globals.h"
#include "project/energy/climate_months.h"
#include "project/energy/dm_dat_eo.h"
#include "project/energy/energy_messages.h"
#include "project/global/dat_global.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatECer, TComponent)

namespace {

// Set by the constructor and null before it and after the destructor, so users of DM_DatECer()
// must allow for none.
TDM_DatECer* g_module = nullptr;  // not owned

constexpr int kVersion450 = -2, kVersion470 = 0;

// The certificate records of the building-services data that the group
// joins once their modules exist.
constexpr const char* kCertificateRecords[] = {
    "DM_DatGlobalECer.R_AllData",          "DM_DatGlobalECer.R_BuildingData", "DM_DatEcerSystems.R_DataESystem",
    "DM_DatEcerSystems.R_DataESystemItem", "DM_DatEcerSystems.R_DataHSystem", "DM_DatEcerSystems.R_DataHSystemItem",
    "DM_DatEcerSystems.R_DataLSystem",     "DM_DatEcerSystems.R_DataVSystem", "DM_DatEcerSystems.R_DataWSystem",
    "DM_DatEcerSystems.R_DataWSystemItem"};

}  // namespace

TDM_DatECer* DM_DatECer() { return g_module; }

TDM_DatECer::TDM_DatECer() : slot_(ProjectModules().CertOptions, *this) {
  SetName("DM_DatECer");
  // Must come first: the group, Clear and the three callbacks below use the record and fields it
  // creates.
  BuildRecord();
  group_ = CreateComponent<TQKDBRecordsGroup>("RG_Data");
  group_->AddRecord(data_);
  JoinCertificateRecords();
  g_module = this;
  Clear();
  TBuildPartGlobals& globals = BuildPartGlobals();
  // The callbacks read the field at each call, so a changed option takes effect without hooking
  // anything again.
  globals.CalcTauForMath = [this] { return PF_CalcTauForMath->GetAsBoolean(); };
  globals.CalcQhAsfh = [this] { return PF_CalcQhAsfh->GetAsBoolean(); };
  globals.CalcQcAsfc = [this] { return PF_CalcQcAsfc->GetAsBoolean(); };
}

TDM_DatECer::~TDM_DatECer() {
  // The callbacks captured this module; left in place, they would read fields of a destroyed
  // object.
  TBuildPartGlobals& globals = BuildPartGlobals();
  globals.CalcTauForMath = nullptr;
  globals.CalcQhAsfh = nullptr;
  globals.CalcQcAsfc = nullptr;
  if (g_module == this) g_module = nullptr;
}

void TDM_DatECer::BuildRecord() {
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  PF_MeteoStation = CreateComponent<TDataStringField>("PF_MeteoStation");
  PF_MeteoStation->SetCaption(std::string("Stacja meteorologiczna"_cp));
  PF_MeteoStation->SetHint(std::string(
      "W liście należy !LTerm_LBWybor¤wybrać!l stację meteorologiczną znajdującą się najbliżej obliczanego budynku"_cp));
  // Without the station catalogue the field gets no lookup list, and GetStation finds nothing for
  // whatever name it holds.
  if (TDM_CatStMeteoNew* stations = DM_CatStMeteoNew()) {
    PF_MeteoStation->SetLookUp(&stations->LookUp());
    PF_MeteoStation->SetCat(&stations->IndCat());
  }
  PF_MeteoStation->OnGetDefaultValue = [this](TCustomQKField& sender, std::string& text) {
    PF_MeteoStationGetDefaultValue(sender, text);
  };
  PF_MeteoStation->OnChange = [this](TCustomQKField& sender) { PF_MeteoStationChange(sender); };
  PF_MeteoStation->SetRecord(data_);

  // Each row pairs the member to fill with its component name and caption. A new option needs a
  // row here and one in ApplyRegulationDefaults, or Clear leaves it at whatever ResetValues gives.
  const std::pair<TDataBooleanField**, std::pair<const char*, TCpText>> options[] = {
      {&PF_PhaseDifference_Calc,
       {"PF_PhaseDifference_Calc", "Oblicz przesunięcia fazowe okresowego przenikania ciepła !^a!~ i !^b "_cp}},
      {&PF_CalcdUoinEcer,
       {"PF_CalcdUoinEcer", "Uwzględniaj mostki cieplne przy obliczaniu E dla Świadectw i PN-EN ISO 13790"_cp}},
      {&PF_CalcQg13370,
       {"PF_CalcQg13370", "Obliczaj straty energii cieplnej do gruntu zgodnie z normą PN-EN ISO 13370"_cp}},
      {&PF_CalcEcerOtherBuildingAsUnheated,
       {"PF_CalcEcerOtherBuildingAsUnheated", "Pomieszczenia w sąsiednich budynkach są nieogrzewane"_cp}},
      {&PF_CalcInfOnlyIfWindowOrDor,
       {"PF_CalcInfOnlyIfWindowOrDor",
        "Obliczaj infiltrację tylko do pomieszczeń z oknami lub drzwiami zewnętrznymi"_cp}},
      {&PF_CalcQsExt,
       {"PF_CalcQsExt", "Obliczaj natężenie słoneczne w oparciu o dokładne dane ze stacji meteorologicznych"_cp}},
      {&PF_CalcQW, {"PF_CalcQW", "Obliczaj straty energii między przestrzeniami ogrzewanymi"_cp}},
      {&PF_CalcQCAll,
       {"PF_CalcQCAll", "Uwzględniaj w obliczeniach pomieszczenia chłodzone indywidualnymi urządzeniami"_cp}},
      {&PF_CalcQCW, {"PF_CalcQCW", "Obliczaj straty energii między przestrzeniami chłodzonymi"_cp}},
      {&PF_CalcEcerOtherBuildingAsUncooled,
       {"PF_CalcEcerOtherBuildingAsUncooled", "Pomieszczenia w sąsiednich budynkach nie są chłodzone"_cp}},
      {&PF_CalcQhAsfh,
       {"PF_CalcQhAsfh", "Obliczaj sezonowe zapotrzebowanie na energię na ogrzewanie uwzględniając f!-H,m!="_cp}},
      {&PF_CalcQcAsfc,
       {"PF_CalcQcAsfc", "Obliczaj sezonowe zapotrzebowanie na energię na chłodzenie uwzględniając f!-C,m!="_cp}},
      {&PF_CalcNonTransparentQsolC,
       {"PF_CalcNonTransparentQsolC",
        "Obliczaj w sezonie chłodniczym zyski ciepła od słońca przez przegrody nieprzezroczyste oraz straty przez "
        "promieniowanie długofalowe"_cp}},
      {&PF_CalcScheduleHIfNoCooling,
       {"PF_CalcScheduleHIfNoCooling",
        "Uwzględniaj ograniczenia oraz przerwy w ogrzewaniu w budynkach niewyposażonych w instalację chłodzenia"_cp}},
      {&PF_TelFromLH,
       {"PF_TelFromLH",
        "Przyjmuj czas pracy wybranych urządzeń pomocniczych równy obliczonej długości sezonu grzewczego L!-H!="_cp}},
      {&PF_TelFromLC,
       {"PF_TelFromLC",
        "Przyjmuj czas pracy urządzeń pomocniczych równy obliczonej długości sezonu chłodniczego L!-C!="_cp}},
      {&PF_CalcTauForMath, {"PF_CalcTauForMath", "Obliczaj stałą czasową !^t!~ osobno dla każdego miesiąca."_cp}},
  };
  // The loop creates each field and stores it through the row's pointer, so code that touches a
  // single option, such as the hint and handlers below, has to follow it.
  for (const auto& [field, def] : options) {
    *field = CreateComponent<TDataBooleanField>(def.first);
    (*field)->SetCaption(std::string(def.second));
    (*field)->SetRecord(data_);
  }
  PF_CalcQCAll->SetHint(std::string(
      "Rozporządzenie uwzględnia tylko pomieszczenia chłodzone instalacją obsługującą więcej niż jedno "
      "pomieszczenie; zaznaczenie pola uwzględnia także pomieszczenia z indywidualnymi urządzeniami chłodzącymi."_cp));
  PF_CalcdUoinEcer->OnChange = [this](TCustomQKField& sender) { OnChangeCheckData(sender); };
  PF_CalcdUoinEcer->OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                         uint8_t& result, bool& useDefault) {
    PF_CalcdUoinEcerCheckText(sender, show, strict, text, result, useDefault);
  };
  PFL_Heating = CreateComponent<TLabelField>("PFL_Heating");
  PFL_Heating->SetCaption(std::string("      Ogrzewanie"_cp));
  PFL_Heating->SetRecord(data_);
  PFL_Cooling = CreateComponent<TLabelField>("PFL_Cooling");
  PFL_Cooling->SetCaption(std::string("      Chłodzenie"_cp));
  PFL_Cooling->SetRecord(data_);
}

// Can be called again as further modules appear: a name already in joined_ is passed over, so no
// record enters the group twice through here.
void TDM_DatECer::JoinCertificateRecords() {
  for (const char* name : kCertificateRecords) {
    if (std::find(joined_.begin(), joined_.end(), name) != joined_.end()) continue;
    // A name that finds nothing, or something that is not a record, is not noted in joined_ and is
    // tried again at the next call.
    if (auto* record = dynamic_cast<TCustomQKDBRecord*>(FindGroupMember(nullptr, name))) {
      group_->AddRecord(record);
      joined_.emplace_back(name);
    }
  }
}

// ---- stages ----

void TDM_DatECer::Clear() {
  ForgetStation();
  // A new project takes no station of the one before.
  data_->ResetValues(false, false);
  // Has to follow the reset, which would otherwise wipe the defaults set here.
  ApplyRegulationDefaults();
}

// The 18 rows cover the 17 options of BuildRecord's table, one of them twice. The field pointers
// are copied when the table is made, so BuildRecord must have run.
void TDM_DatECer::ApplyRegulationDefaults() {
  // The ground option is set twice: it ends off.
  const std::pair<TDataBooleanField*, bool> defaults[] = {
      {PF_PhaseDifference_Calc, true},
      {PF_CalcdUoinEcer, true},
      {PF_CalcQg13370, true},
      {PF_CalcEcerOtherBuildingAsUnheated, false},
      {PF_CalcInfOnlyIfWindowOrDor, false},
      {PF_CalcQsExt, false},
      {PF_CalcQW, true},
      {PF_CalcQg13370, false},
      {PF_CalcQCAll, true},
      {PF_CalcQCW, true},
      {PF_CalcEcerOtherBuildingAsUncooled, true},
      {PF_CalcQhAsfh, false},
      {PF_CalcQcAsfc, false},
      {PF_CalcNonTransparentQsolC, false},
      {PF_CalcScheduleHIfNoCooling, false},
      {PF_TelFromLH, true},
      {PF_TelFromLC, true},
      {PF_CalcTauForMath, false},
  };
  for (const auto& [field, value] : defaults) field->SetAsBoolean(value);
}

void TDM_DatECer::ReadPart(TObjectStream& stream, IProjectParts& /*parts*/) {
  // Streams below version -2 skip the record, and the fields keep the values they had before the
  // call. Reading an older stream therefore relies on an earlier Clear for its defaults.
  if (stream.Version >= kVersion450) data_->LoadValues(stream, false, false);
  // Runs after the load so that it wins over it: a stream of version -1 loads the record and then
  // gets these two values. The heating one differs from the default of a new project, which is
  // true.
  if (stream.Version < kVersion470) {
    PF_TelFromLH->SetAsBoolean(false);
    PF_TelFromLC->SetAsBoolean(true);
  }
  // The station name may have come from the stream, so a station found for the earlier name must
  // not be used any more.
  ForgetStation();
}

void TDM_DatECer::WritePart(TObjectStream& stream, IProjectParts& /*parts*/) { data_->StoreValues(stream); }

void TDM_DatECer::WriteResults(TObjectStream& stream, IProjectParts& /*parts*/) { data_->StoreResultTexts(stream); }

void TDM_DatECer::RefreshValues() { data_->NotifyValuesChanged(true, true); }

void TDM_DatECer::RecalculateFormulas() { data_->RecalculateFormulas(); }

bool TDM_DatECer::CheckData1() {
  // The result is kept rather than returned at once, so a missing station is reported even when a
  // field has already failed. The check passes only when both the fields and the station are good.
  const bool fields = data_->CheckValues(kErrTypeCertData, true, static_cast<int32_t>(kMsgCertDataField), "~~", false);
  if (GetStation()) return fields;
  // Without a writer the error goes unlisted, but the check still fails. The item carries the
  // station name as entered, which is empty when none was chosen.
  if (TCustomErrorsWriter* writer = ErrorsWriter())
    writer->AddErrorItemText(kErrTypeCertData, -1, -1, 0, static_cast<int32_t>(kMsgStationMissing), StationName());
  return false;
}

// ---- services ----

int32_t TDM_DatECer::GetMonthHoursH(int32_t month) { return HoursOfDays(DaysInMonth(CheckedMonth(month))); }

// January: 31 days give 744 hours and then 2678400 seconds. The month is checked on the way, in
// GetMonthHoursH.
int32_t TDM_DatECer::GetMonthSecondsH(int32_t month) { return SecondsOfHours(GetMonthHoursH(month)); }

double TDM_DatECer::GetMonthTemperatureH(int32_t month) const {
  // The month is checked before the station is sought, so a bad month raises even without a
  // station. A missing station gives kNoValueFloat, which callers must tell apart from a real
  // temperature.
  const size_t m = static_cast<size_t>(CheckedMonth(month) - 1);
  const TCatStMeteoNewItem* station = GetStation();
  return station ? station->MDBT[m] : kNoValueFloat;
}

double TDM_DatECer::GetMonthSkyTemperature(int32_t month) const {
  const size_t m = static_cast<size_t>(CheckedMonth(month) - 1);
  const TCatStMeteoNewItem* station = GetStation();
  return station ? station->MSKYT[m] : kNoValueFloat;
}

// With exact data the station's own value for the tilt is taken; otherwise the vertical value is
// scaled by the tilt factor. East (2) at 30° (1) in June reads ITilt[0][5][2], or else
// ITilt[3][5][2] times 1.3. At 90° the factor is 1 and both ways agree.
double TDM_DatECer::GetSolarIrradiance(int32_t orientation, int32_t tilt) const {
  const size_t m = static_cast<size_t>(CurrentCalcMonth() - 1);
  if (orientation == kHorizontalOrientation) tilt = 0;
  const TCatStMeteoNewItem* station = GetStation();
  if (!station) return kNoValueFloat;
  // Leaves before the orientation check, so the horizontal orientation 8 does not count as out of
  // range.
  if (tilt == 0) return station->I0[m];
  const bool exact = PF_CalcQsExt->GetAsBoolean();
  // The two ways differ for a tilt outside the classes: exact data give 0 here, while the scaled
  // way treats 5 and above as 90° and raises a range error for a negative tilt.
  if (exact && (tilt < 1 || tilt > kTilt90)) return 0;
  if (orientation < 0 || orientation >= kOrientationCount) RaiseRangeError();
  const size_t o = static_cast<size_t>(orientation);
  if (exact) return station->ITilt[static_cast<size_t>(tilt - 1)][m][o];
  return station->ITilt[kTilt90 - 1][m][o] * GetTiltFactor(orientation, tilt);
}

double TDM_DatECer::GetTiltFactor(int32_t orientation, int32_t tilt) { return TiltFactor(orientation, tilt); }

std::string TDM_DatECer::StationName() const { return PF_MeteoStation->GetAsString(); }

TCatStMeteoNewItem* TDM_DatECer::GetStation() const {
  if (stationLooked_) return station_;
  TDM_CatStMeteoNew* stations = DM_CatStMeteoNew();
  const std::string name = StationName();
  station_ = stations && !name.empty() ? stations->FindItem(name) : nullptr;
  // A failed search is remembered too, so an unknown name is not sought again at every query. A
  // station added to the catalogue later is found only after ForgetStation.
  stationLooked_ = true;
  return station_;
}

bool TDM_DatECer::BuildingMakesECer() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetMakeECer();
}

void TDM_DatECer::DataChanged() const {
  if (onDataChanged_) onDataChanged_();
}

// ---- handlers ----

void TDM_DatECer::PF_MeteoStationGetDefaultValue(TCustomQKField& /*sender*/, std::string& text) const {
  // The other module's own text, never its shown one: the two fields
  // default to each other.
  if (const TDM_DatEo* energy = DM_DatEo()) text = energy->PF_MeteoStationNew->GetStoredString();
}

void TDM_DatECer::PF_MeteoStationChange(TCustomQKField& sender) {
  TDM_DatEo* energy = DM_DatEo();
  // Only one of the two modules keeps a station text of its own: choosing one here empties the
  // other field. Emptying this field leaves the other's text alone, since that text is now the
  // default here.
  if (energy && !sender.GetStoredString().empty()) {
    // Lives to the end of the block, so the other field is marked busy while its text is emptied.
    const TFieldBusy quiet(*energy->PF_MeteoStationNew);
    energy->PF_MeteoStationNew->SetAsString({});
  }
  // Both remembered stations go even when this field was emptied, because the name either module
  // ends up with may now come from the other field.
  if (energy) energy->ForgetNewStation();
  ForgetStation();
}

void TDM_DatECer::PF_CalcdUoinEcerCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                            const std::string& text, uint8_t& result, bool& useDefaultProc) const {
  // The option counts as wanted only when the building makes a certificate at all; otherwise just
  // the ordinary text check applies.
  CheckThermalBridgeOption(sender, BuildingMakesECer() && PF_CalcdUoinEcer->GetAsBoolean(), showErrMsg, validateStrict,
                           text, result, useDefaultProc);
}

void CheckThermalBridgeOption(TCustomQKField& sender, bool wanted, bool showErrMsg, bool validateStrict,
                              const std::string& text, uint8_t& result, bool& useDefaultProc) {
  // The default check is run here by hand and switched off for the caller, so that its result can
  // be extended and it does not run a second time.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, false);
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  // A failure of the default check keeps its own result code. Without the global data module there
  // is nothing to compare with, and the option passes.
  if (result != 0 || !wanted || !global || global->GetCalcThermalBridges()) return;
  // The message is set even when no box is wanted, so the reason is already in CheckResult() for a
  // caller that asked for silence.
  CheckResult().SetMessageId(vkBoolean, kMsgThermalBridgesOff);
  result = 11;
  if (showErrMsg) ShowCheckResult();
}

}  // namespace hqz
