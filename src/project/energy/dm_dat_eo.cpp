/*
 * Keeps the project options of the seasonal heating energy and answers the climate questions of
 * the monthly calculations from them. The option fields decide which norm and which station data
 * are in force, and each service asks for that choice first, so one call may read the new data and
 * the next the older station pair. Stations are found by name on first use and then remembered, so
 * whatever changes a station name has to forget them. The inputs of a building part live in the
 * part's own object, to which two records are linked for editing. The constructor also hangs
 * functions into the build-part globals, through which the parts store, load and recalculate those
 * inputs.
 */
#include "project/energy/dm_dat_eo.h"

#include <numeric>

#include "catalogs/climate/stations/station_modules.h"
#include "core/base/exception.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/energy/climate_months.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/energy_messages.h"
#include "project/global/dat_global.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatEo, TComponent)

namespace {

// Set by the constructor and cleared by the destructor only while it still points to that same
// object.
TDM_DatEo* g_module = nullptr;  // not owned

constexpr int32_t kMay = 5, kSeptember = 9;

}  // namespace

TDM_DatEo* DM_DatEo() { return g_module; }

// The steps depend on each other: the records come first, the look-ups and fields are built on
// them, and Clear then already uses the fields. The functions handed to the build parts capture
// this object, so they must not outlive it.
TDM_DatEo::TDM_DatEo() : slot_(ProjectModules().Energy, *this) {
  SetName("DM_DatEo");
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  data2025_ = CreateComponent<TQKDBRecord>("R_Data2025");
  data13790_ = CreateComponent<TQKDBRecord>("R_Data13790");
  g_module = this;
  BuildLookUps();
  BuildData();
  BuildData2025();
  Clear();
  TBuildPartGlobals::TEnergyNeed& hooks = BuildPartGlobals().EnergyNeed;
  // The two records are written one after the other into the same stream; loading has to take them
  // in the same order.
  hooks.StoreInputs = [this](TObjectStream& s, TStreamableObject& eo) {
    data2025_->StoreValuesOf(s, &eo);
    data13790_->StoreValuesOf(s, &eo);
  };
  hooks.LoadInputs = [this](TObjectStream& s, TStreamableObject& eo) {
    data2025_->LoadValuesOf(s, &eo, false, false);
    data13790_->LoadValuesOf(s, &eo, false, false);
  };
  hooks.StoreResultTexts = [this](TObjectStream& s, TStreamableObject& eo) {
    data2025_->StoreResultTextsOf(s, &eo);
    data13790_->StoreResultTextsOf(s, &eo);
  };
  hooks.RecalculateFormulas = [this](TStreamableObject& eo) {
    data2025_->RecalculateFormulasOf(&eo);
    data13790_->RecalculateFormulasOf(&eo);
  };
  hooks.CalcMode = [this] { return CalcMode(); };
  hooks.MonthSeconds = [this](int32_t month) { return GetMonthSeconds(month); };
}

TDM_DatEo::~TDM_DatEo() {
  // Drops the functions that hold a pointer to this object before the object goes.
  BuildPartGlobals().EnergyNeed = {};
  if (g_module == this) g_module = nullptr;
}

// A name present in both records yields the field of R_Data. R_Data13790 is not searched, and an
// unknown name gives null.
TCustomQKField* TDM_DatEo::Field(const std::string& name) const {
  if (TCustomQKField* f = data_->FindField(name)) return f;
  return data2025_->FindField(name);
}

// ---- option queries ----

bool TDM_DatEo::IsPNB02025() const { return PF_EoNorm->GetAsInteger() == kEoNormPNB02025; }

bool TDM_DatEo::IsCalcE2025() const {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetCalcE0() && IsPNB02025();
}

// Both norms of EN ISO 13790 use the new data even while the flag is off; the flag matters only
// for the other norms.
bool TDM_DatEo::UseNewMeteoData() const {
  const int32_t norm = PF_EoNorm->GetAsInteger();
  return useNewMeteoData_ || norm == kEoNorm13790Monthly || norm == kEoNorm13790Hourly;
}

int32_t TDM_DatEo::CalcMode() const { return PF_CalcMode->GetAsInteger(); }

// ---- stations ----

TCatStMeteoNewItem* TDM_DatEo::GetStationNew() const {
  // The flag, not the pointer, tells whether the search was made, since null is a valid result. An
  // empty name or an absent catalogue is remembered as null too, until the flag is reset.
  if (!newLooked_) {
    TDM_CatStMeteoNew* stations = DM_CatStMeteoNew();
    const std::string name = PF_MeteoStationNew->GetAsString();
    newStation_ = stations && !name.empty() ? stations->FindItem(name) : nullptr;
    newLooked_ = true;
  }
  return newStation_;
}

TCatStMeteoItem* TDM_DatEo::GetStationOld() const {
  if (!oldLooked_) {
    TDM_CatStMeteo* stations = DM_CatStMeteo();
    const std::string name = PF_MeteoStation->GetAsString();
    oldStation_ = stations && !name.empty() ? stations->FindItem(name) : nullptr;
    oldLooked_ = true;
  }
  return oldStation_;
}

// Found through the name stored in the meteorological station, not through the field that shows
// it. The result therefore depends on GetStationOld and becomes stale together with it.
TCatStActiItem* TDM_DatEo::GetStationActi() const {
  if (!actiLooked_) {
    const TCatStMeteoItem* station = GetStationOld();
    TDM_CatStActi* stations = DM_CatStActi();
    actiStation_ =
        station && stations && !station->ActiStation.empty() ? stations->FindItem(station->ActiStation) : nullptr;
    actiLooked_ = true;
  }
  return actiStation_;
}

// All three flags go together because the actinometric station derives from the older one. The
// pointers keep their old values, but the getters search again before returning them.
void TDM_DatEo::ForgetStations() { newLooked_ = oldLooked_ = actiLooked_ = false; }

// ---- climate services ----

int32_t TDM_DatEo::HeatingDays(int32_t month) const {
  // CheckedMonth stops a month outside 1..12 before it becomes an index; May, 5, reads element 4.
  const size_t m = static_cast<size_t>(CheckedMonth(month) - 1);
  if (UseNewMeteoData()) {
    const TCatStMeteoNewItem* station = GetStationNew();
    return station ? station->Ldh[m] : kNoValueInt;
  }
  const TCatStMeteoItem* station = GetStationOld();
  return station ? station->Nd[m] : kNoValueInt;
}

int32_t TDM_DatEo::GetMonthHours(int32_t month) const {
  const int32_t days = HeatingDays(month);
  // The no-value mark has to be caught before the multiplication, or it would turn into an
  // ordinary-looking number. With a station, 10 heating days give 240 hours and then 864000
  // seconds.
  return IsNoValueInt(days) ? kNoValueInt : HoursOfDays(days);
}

int32_t TDM_DatEo::GetMonthSeconds(int32_t month) const {
  const int32_t hours = GetMonthHours(month);
  return IsNoValueInt(hours) ? kNoValueInt : SecondsOfHours(hours);
}

double TDM_DatEo::GetStationMonthValue(int32_t month) const {
  const size_t m = static_cast<size_t>(CheckedMonth(month) - 1);
  if (UseNewMeteoData()) {
    const TCatStMeteoNewItem* station = GetStationNew();
    return station ? station->MDBT[m] : kNoValueFloat;
  }
  const TCatStMeteoItem* station = GetStationOld();
  return station ? station->Te_m[m] : kNoValueFloat;
}

namespace {

// A yearly value of the new data (in force, or read by the certificate
// pass) or of the older station.
template <class TNewValue, class TOldValue>
double YearValue(const TDM_DatEo& module, TNewValue newValue, TOldValue oldValue) {
  // The certificate pass switches only these yearly values to the new data; the monthly services
  // go by UseNewMeteoData alone.
  if (module.UseNewMeteoData() || module.CertificatePass) {
    const TCatStMeteoNewItem* station = module.GetStationNew();
    return station ? newValue(*station) : kNoValueFloat;
  }
  const TCatStMeteoItem* station = module.GetStationOld();
  return station ? oldValue(*station) : kNoValueFloat;
}

}  // namespace

double TDM_DatEo::GetYearMeanTe() const {
  return YearValue(
      *this, [](const TCatStMeteoNewItem& s) { return s.YearAverDBT; }, [](const TCatStMeteoItem& s) { return s.T0; });
}

double TDM_DatEo::GetYearAmplitudeTe() const {
  return YearValue(
      *this, [](const TCatStMeteoNewItem& s) { return s.YAmplMDBT; }, [](const TCatStMeteoItem& s) { return s.Ta; });
}

double TDM_DatEo::GetMinMonthTe() const {
  return YearValue(
      *this, [](const TCatStMeteoNewItem& s) { return s.MinAverMDBT; },
      [](const TCatStMeteoItem& s) { return s.GetTemmin(); });
}

// Tilt class 0 and the horizontal orientation both read the horizontal value I0. Classes from 1 up
// to kTilt90 are stored from index 0, so class 1 reads ITilt[0]; any other class leaves the result
// at 0.
double TDM_DatEo::GetIrradiance(int32_t orientation, int32_t kind) const {
  const int32_t month = CurrentCalcMonth();
  const size_t m = static_cast<size_t>(month - 1);
  double value = 0;
  if (UseNewMeteoData()) {
    const TCatStMeteoNewItem* station = GetStationNew();
    if (!station) return kNoValueFloat;
    if (orientation == kHorizontalOrientation) kind = 0;
    if (kind == 0) {
      value = station->I0[m];
    } else if (kind >= 1 && kind <= kTilt90) {
      if (orientation < 0 || orientation >= kOrientationCount) RaiseRangeError();
      value = station->ITilt[static_cast<size_t>(kind - 1)][m][static_cast<size_t>(orientation)];
    }
  } else {
    const TCatStActiItem* station = GetStationActi();
    // The meteorological station is required as well, because HeatingDays reads it below for May
    // and September.
    if (!station || !GetStationOld()) return kNoValueFloat;
    // With the older data a negative orientation is a range error, while one beyond the horizontal
    // gives 0. ActiPositionOf turns the remaining ones into the position used in this station's
    // table.
    if (orientation < 0) RaiseRangeError();
    if (orientation == kHorizontalOrientation || kind == 0) {
      value = orientation > kHorizontalOrientation ? 0 : station->I0[m];
    } else if (orientation < kHorizontalOrientation && kind >= 1 && kind <= kTilt90) {
      value = station->ITilt[static_cast<size_t>(kind - 1)][m][static_cast<size_t>(ActiPositionOf(orientation))];
    }
  }
  // May and September count only their heating-season days.
  if (month == kMay || month == kSeptember) {
    // A station is certain here, as both branches have returned without one. With 10 heating days
    // in May the month's value is multiplied by 10/31.
    const int32_t days = HeatingDays(month);
    value *= static_cast<double>(days) / DaysInMonth(month);
  }
  return value;
}

// ---- the linked object ----

TStreamableObject* TDM_DatEo::BuildingEo() const {
  // Null without a building, and also when the building is of a class that carries no energy
  // object.
  auto* building = dynamic_cast<TDatBuildPartWithE*>(BuildPartGlobals().Building);
  return building ? building->Eo() : nullptr;
}

TDatEo* TDM_DatEo::GetCurrentEo() const { return ClassCast<TDatEo>(data2025_->LinkedObject()); }

// Both records must point to the same object, and the flats group is updated last because it reads
// the new link.
void TDM_DatEo::LinkToBuilding() {
  TStreamableObject* eo = BuildingEo();
  data2025_->LinkObject(eo);
  data13790_->LinkObject(eo);
  UpdateFlatsGroup();
}

// ---- visibility ----

void TDM_DatEo::UpdateNormVisibility() {
  TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (global) global->UpdateNormVisibility();
  const int32_t norm = PF_EoNorm->GetAsInteger();
  if (global && global->FG_Only_EN_13790)
    global->FG_Only_EN_13790->SetVisible(global->GetCalcE0() && norm == kEoNorm13790Monthly);
  // Hidden with the monthly norm, where the new data apply whatever this option says.
  PF_Use2025NewMeteoData->SetVisible(norm != kEoNorm13790Monthly);
  const bool newData = UseNewMeteoData();
  PF_MeteoStation->SetVisible(!newData);
  PF_ActinometricalStation->SetVisible(!newData);
  PF_MeteoStationNew->SetVisible(newData);
  PF_CalcMode->SetVisible(norm == kEoNormPNB02025);
  UpdateFlatsGroup();
}

// Needs the fields of R_Data2025 to be built. Without a linked part the building's rules apply:
// its own look-up list and a default of 1, where zones and room groups have no default. The group
// shows only if the calculation variant matches the kind of part, so a zone's counts appear in
// kCalcModeZones and stay hidden in kCalcModeBuilding.
void TDM_DatEo::UpdateFlatsGroup() {
  const TDatEo* eo = GetCurrentEo();
  const TCustomDatBuildPart* part = eo ? eo->OwnerPart() : nullptr;
  auto* flats = static_cast<TCustomLookUpField*>(data2025_->FindField("PF_FlatsWithChild"));
  const bool building = !part || part->IsBuilding() || part == BuildPartGlobals().Building;
  if (building)
    flats->SetLookUp(SLUp_BuildingFlatsWithChild);
  else
    flats->SetLookUp(LUp_FlatsWithChild);
  flats->DefaultValue = building ? 1 : kNoValueInt;
  const int32_t mode = CalcMode();
  const bool shown = building              ? mode == kCalcModeBuilding
                     : part->IsZone()      ? mode == kCalcModeZones
                     : part->IsRoomGroup() ? mode == kCalcModeGroups
                                           : false;
  PFG_EoFlatAndPeopleData->SetVisible(shown);
}

// ---- stages ----

void TDM_DatEo::Clear() {
  ForgetStations();
  useNewMeteoData_ = false;
  data_->ResetValues(false, false);
  // These three options start switched on, so they are set after the reset.
  for (TDataBooleanField* on : {PF_PhaseDifference_Calc, PF_CalcdUoinEo, PF_CalcNatInf12831}) on->SetAsBoolean(true);
  LinkToBuilding();
  data2025_->RefreshViews(-1, false);
}

void TDM_DatEo::ReadPart(TObjectStream& stream, IProjectParts& /*parts*/) {
  data_->LoadValues(stream, false, false);
  // Loading may bring other station names, and the remembered stations would still belong to the
  // previous ones.
  ForgetStations();
}

void TDM_DatEo::WritePart(TObjectStream& stream, IProjectParts& /*parts*/) { data_->StoreValues(stream); }

void TDM_DatEo::WriteResults(TObjectStream& stream, IProjectParts& /*parts*/) { data_->StoreResultTexts(stream); }

void TDM_DatEo::RefreshValues() {
  UpdateNormVisibility();
  data_->RefreshViews(-1, false);
}

void TDM_DatEo::RecalculateFormulas() { data_->RecalculateFormulas(); }

// Only the callbacks of the current part are dropped; OnCheckAllData stays.
void TDM_DatEo::ClearChangeCallbacks() {
  OnCheckCurrentPart = nullptr;
  OnCalcCurrentPart = nullptr;
}

bool TDM_DatEo::CheckStations() const {
  TCustomErrorsWriter* writer = ErrorsWriter();
  // Returns false so that a caller can report and leave in one statement; the check fails even
  // when there is no writer to take the message.
  const auto fail = [writer](uint32_t msg, const std::string& name) {
    if (writer) writer->AddErrorItemText(kErrTypeEnergyData, -1, -1, 0, static_cast<int32_t>(msg), name);
    return false;
  };
  if (UseNewMeteoData()) {
    const TCatStMeteoNewItem* station = GetStationNew();
    const std::string name = PF_MeteoStationNew->GetAsString();
    if (!station) return fail(kMsgStationMissing, name);
    // Without a heating-season day every month would be passed over and
    // the seasonal demand silently 0.
    if (IsPNB02025() && std::accumulate(station->Ldh.begin(), station->Ldh.end(), 0) == 0)
      return fail(kMsgStationNoHeatingDays, name);
    return true;
  }
  const TCatStMeteoItem* station = GetStationOld();
  // The order matters: the actinometric station is named by the meteorological one, so its absence
  // can be reported only once that one is found.
  if (!station) return fail(kMsgStationMissing, PF_MeteoStation->GetAsString());
  if (!GetStationActi()) return fail(kMsgActiStationMissing, station->ActiStation);
  return true;
}

bool TDM_DatEo::CheckData() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!global || !global->GetCalcE0()) return false;
  PF_VventCalcVariant->SetVisible(true);
  // The result is kept rather than returned at once, so that faults in the fields are reported in
  // the same run as a missing station.
  const bool stations = CheckStations();
  const int32_t msg = static_cast<int32_t>(kMsgEnergyDataField);
  if (!data_->CheckValues(kErrTypeEnergyData, true, msg, "~~", false)) return false;
  TQKDBRecord& inputs = IsPNB02025() ? *data2025_ : *data13790_;
  // Checks the building's object explicitly, whatever object the record is linked to at the
  // moment.
  const bool parts = inputs.CheckValuesOf(BuildingEo(), kErrTypeEnergyData, true, msg, "~~", false, false);
  return stations && parts;
}

}  // namespace hqz
