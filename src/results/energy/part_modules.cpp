/*
 * Holds the results of the building, its part sets and its schedules once a run is read. The
 * building and schedule modules read their own section of the stream, clear the old results first
 * and let the version decide which records follow. The part sets read nothing: after loading they
 * collect pointers to parts that another module provides and work out which column groups their
 * tables show. The building module also offers its result through shared hooks and a global
 * pointer, which it withdraws when it goes.
 */
#include "results/energy/part_modules.h"

#include "catalog/cats/custom_cat.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_room_section.h"
#include "results/ecer/res_ecer.h"
#include "results/ecer/res_ecer_modules.h"
#include "results/energy/energy_modules.h"
#include "results/energy/energy_results.h"
#include "results/energy/res_parts.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResBuilding, TComponent)
HQZ_DEFINE_CLASS(TDM_ResPartSet, TComponent)
HQZ_DEFINE_CLASS(TDM_ResBuildingZone, TDM_ResPartSet)
HQZ_DEFINE_CLASS(TDM_ResFloor, TDM_ResPartSet)
HQZ_DEFINE_CLASS(TDM_ResRoomGroup, TDM_ResPartSet)
HQZ_DEFINE_CLASS(TDM_ResSchedule, TComponent)

void RegisterEnergyPartClasses() {
  RegisterEnergyResultClasses();
  RegisterResPartClasses();
}

// ---- the building ----

TDM_ResBuilding::TDM_ResBuilding() {
  SetName("DM_ResBuilding");
  RegisterEnergyPartClasses();
  // The hooks capture this module, so they are valid only until the destructor empties them. A
  // certificate handed over while there is no building is destroyed with the argument.
  TResECerHooks& hooks = ResECerHooks();
  hooks.BuildingResult = [this]() -> TStreamableObject* { return building_.get(); };
  hooks.AdoptBuildingECer = [this](std::unique_ptr<TResBuildingECer> ecer) {
    if (building_) building_->SetBuildingECer(std::move(ecer));
  };
}

TDM_ResBuilding::~TDM_ResBuilding() {
  ClearResults();
  ResECerHooks().BuildingResult = nullptr;
  ResECerHooks().AdoptBuildingECer = nullptr;
}

void TDM_ResBuilding::ReadResults(TObjectStream& stream) {
  // The old building goes first, so a read that throws leaves none rather than the previous run's.
  ClearResults();
  // Read whole before it is shown: a record that fails leaves no building.
  auto building = std::make_unique<TResGlobalBuildPart>();
  building->LoadExt(stream);
  // The owner links are set before LoadExt, so code that runs while the record is read can already
  // reach the building. The calls below must keep the order of the stream: seasonal, heating,
  // cooling.
  auto read = [&](auto made) {
    made->SetOwnerPart(building.get());
    made->Owner = building.get();
    made->LoadExt(stream);
    return made;
  };
  auto eo = read(std::make_unique<TResEo>());
  // An object made without LoadExt has no rows, so callers get a valid pointer and must ask
  // HasRows. A file of version 4.50 up to 4.70 thus has a filled heating and an empty cooling
  // balance.
  auto ecerH = stream.Version >= kResVersion450 ? read(std::make_unique<TResECerH>()) : std::make_unique<TResECerH>();
  auto ecerC = stream.Version >= kResVersion470 ? read(std::make_unique<TResECerC>()) : std::make_unique<TResECerC>();
  building->SetEnergyResults(std::move(eo), std::move(ecerH), std::move(ecerC));
  building_ = std::move(building);
  ResBuildPartGlobals().Building = building_.get();
}

void TDM_ResBuilding::ClearResults() {
  // Withdraws the global pointer only if it refers to this module's building, and does so before
  // the object is destroyed, so that it never dangles.
  if (ResBuildPartGlobals().Building == building_.get()) ResBuildPartGlobals().Building = nullptr;
  building_.reset();
}

TResBuildingECer* TDM_ResBuilding::GetBuildingECer() const { return building_ ? building_->BuildingECer() : nullptr; }

TResEo* TDM_ResBuilding::GetBuildingEo() const {
  // The cast holds because ReadResults hands SetEnergyResults a TResEo as the seasonal balance.
  return building_ ? static_cast<TResEo*>(building_->Eo()) : nullptr;
}

TResECerH* TDM_ResBuilding::GetBuildingECerH() const { return building_ ? building_->ECerH() : nullptr; }
TResECerC* TDM_ResBuilding::GetBuildingECerC() const { return building_ ? building_->ECerC() : nullptr; }

// ---- zones, floors and room groups ----

TDM_ResPartSet::TDM_ResPartSet(TKind kind) : kind_(kind) {
  // A virtual call in a constructor reaches this class's own ModuleName, which is why the name
  // depends on kind_, set before the body runs, and not on an override in the derived classes.
  SetName(ModuleName());
  RegisterEnergyPartClasses();
}

TDM_ResPartSet::~TDM_ResPartSet() = default;

std::string TDM_ResPartSet::ModuleName() const {
  switch (kind_) {
    case TKind::Zones: return "DM_ResBuildingZone";
    case TKind::Floors: return "DM_ResFloor";
    case TKind::Groups: break;
  }
  return "DM_ResRoomGroup";
}

std::string TDM_ResPartSet::CatSetCaption() const {
  return kind_ == TKind::Zones ? std::string("Strefy budynku"_cp) : std::string("Grupy pomieszczeń"_cp);
}

void TDM_ResPartSet::ClearResults() {
  catSet_.clear();
  visibility_ = {};
}

// Needs the structure section, the building and the certificate module to be loaded already, as it
// reads from all of them; a module that is absent just leaves its part empty or hidden.
void TDM_ResPartSet::AfterLoad() {
  // The parts of the set, as the building-structure section read them.
  catSet_.clear();
  if (const auto* tree = dynamic_cast<const TResRoomSection*>(ResultModules().Room)) {
    const auto& parts = kind_ == TKind::Zones    ? tree->Zones()
                        : kind_ == TKind::Floors ? tree->Floors()
                                                 : tree->Groups();
    for (TCustomResBuildPart* part : parts)
      if (auto* withChildren = ClassCast<TResBuildPartWithEAndChildren>(part)) catSet_.push_back(withChildren);
  }
  const TDM_Res* results = DM_Res();
  // Without a results module -1 matches neither norm, so both column groups stay hidden.
  const int32_t norm = results ? results->StoredNorm() : -1;
  visibility_ = {};
  visibility_.EN12831 = norm == 1;
  // Floors end here, with the remaining flags at the false set by the reset above.
  if (kind_ == TKind::Floors) return;
  visibility_.PNB03406 = norm == 0;
  // Seasonal balances per part from calculation mode 1 (zones) or 2 (room groups).
  const auto* building = dynamic_cast<const TDM_ResBuilding*>(ResultModules().Building);
  const TResEo* eo = building ? building->GetBuildingEo() : nullptr;
  const TDM_ResEo* eoModule = ResEoModule();
  const double mode = eoModule ? eoModule->Parameters().Number("PF_CalcMode") : kNoValueFloat;
  // Mode 0 shows no balances per part, mode 1 those of the zones only, mode 2 those of zones and
  // groups.
  const double lowest = kind_ == TKind::Zones ? 1 : 2;
  visibility_.Eo = eo && eo->HasRows() && !IsNoValueFloat(mode) && mode >= lowest;
  const auto* ecer = dynamic_cast<const TDM_ResGlobalECer*>(ResultModules().GlobalECer);
  visibility_.ECerH = ecer && ecer->CertificatesComputed();
  const auto& cooling = ResECerHooks().HasCooling;
  // The hook may be unset, so it is tested before it is called; without it cooling counts as
  // absent.
  visibility_.ECerC = visibility_.ECerH && cooling && cooling();
}

// ---- schedules ----

TDM_ResSchedule::TDM_ResSchedule() {
  SetName("DM_ResSchedule");
  catH_ = CreateComponent<TCat>("CatH");
  catC_ = CreateComponent<TCat>("CatC");
  catH_->SetCaption("Harmonogramy ogrzewanie"_cp);
  catC_->SetCaption("Harmonogramy chłodzenie"_cp);
}

TDM_ResSchedule::~TDM_ResSchedule() = default;

// The catalogue's reader checks that each item's next position lies behind
// the item and inside the file, and goes on after an item that raised.
void TDM_ResSchedule::ReadResults(TObjectStream& stream) {
  // Empties both catalogues, so an older file, which has no cooling part, does not leave the
  // previous run's cooling schedules in place.
  ClearResults();
  catH_->LoadFromStream(stream);
  catH_->Relink();
  if (stream.Version >= kResVersion470) {
    catC_->LoadFromStream(stream);
    catC_->Relink();
  }
}

void TDM_ResSchedule::ClearResults() {
  catH_->Clear();
  catC_->Clear();
}

}  // namespace hqz
