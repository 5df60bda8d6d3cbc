/*
 * Reads the calculation parameters of the energy balances and resolves the station names in them
 * to catalogue items. The stations are searched for on first request and remembered until the
 * results are cleared, which every read does first. Constructors and destructors maintain the
 * pointers returned by ResEoModule and ResECerHModule.
 */
#include "results/energy/energy_modules.h"

#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

constexpr int kVersion400 = -3;

const TDM_ResEo*& EoModule() {
  static const TDM_ResEo* module = nullptr;
  return module;
}

const TDM_ResECerH*& ECerHModule() {
  static const TDM_ResECerH* module = nullptr;
  return module;
}

const TCatStMeteoNewItem* FindNewStation(const std::string& name) {
  TDM_CatStMeteoNew* cat = DM_CatStMeteoNew();
  return cat && !name.empty() ? cat->FindItem(name) : nullptr;
}

}  // namespace

const TDM_ResEo* ResEoModule() { return EoModule(); }
const TDM_ResECerH* ResECerHModule() { return ECerHModule(); }

// ---- TDM_ResEo ----

TDM_ResEo::TDM_ResEo() { EoModule() = this; }

TDM_ResEo::~TDM_ResEo() {
  if (EoModule() == this) EoModule() = nullptr;
}

void TDM_ResEo::ReadResults(TObjectStream& stream) {
  ClearResults();
  parameters_.Read(stream);
}

void TDM_ResEo::ClearResults() {
  parameters_.Clear();
  // The flags must fall together with the parameters; one left true would keep returning the
  // station of the previous results.
  oldLooked_ = newLooked_ = false;
  oldStation_ = nullptr;
  newStation_ = nullptr;
}

std::string TDM_ResEo::MeteoStation() const {
  return UseNewMeteoData() ? MeteoStationNew() : parameters_.Text("PF_MeteoStation");
}

const TCatStMeteoItem* TDM_ResEo::OldStation() const {
  if (!oldLooked_) {
    // Set before the search, so a station that was not found is remembered as null too and not
    // searched for again.
    oldLooked_ = true;
    TDM_CatStMeteo* cat = DM_CatStMeteo();
    const std::string name = MeteoStation();
    oldStation_ = cat && !name.empty() ? cat->FindItem(name) : nullptr;
  }
  return oldStation_;
}

const TCatStMeteoNewItem* TDM_ResEo::NewStation() const {
  if (!newLooked_) {
    newLooked_ = true;
    newStation_ = FindNewStation(MeteoStationNew());
  }
  return newStation_;
}

// ---- TDM_ResECerH ----

TDM_ResECerH::TDM_ResECerH() { ECerHModule() = this; }

TDM_ResECerH::~TDM_ResECerH() {
  if (ECerHModule() == this) ECerHModule() = nullptr;
}

void TDM_ResECerH::ReadResults(TObjectStream& stream) {
  ClearResults();
  // Version -3 reads nothing and leaves the parameters cleared; -2 and above read the section.
  if (stream.Version > kVersion400) parameters_.Read(stream);
}

void TDM_ResECerH::ClearResults() {
  parameters_.Clear();
  looked_ = false;
  station_ = nullptr;
}

const TCatStMeteoNewItem* TDM_ResECerH::ECerStation() const {
  if (!looked_) {
    looked_ = true;
    station_ = FindNewStation(parameters_.Text("PF_MeteoStation"));
  }
  return station_;
}

}  // namespace hqz
