/*
 * Owns the single building part and connects it to the rest of the program through callbacks and
 * shared globals, then forwards the project stages to it. DataModuleCreate has to run first:
 * before it and after DataModuleDestroy building_ is null, and the stage methods do nothing or
 * report success. The callbacks capture this module or the global data module, so teardown takes
 * them back before the building is freed. The project part is one sequence without class ids:
 * building, Eo, EcerH, EcerC.
 */
#include "project/building/dm_dat_building.h"

#include <memory>
#include <utility>

#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/systems/system_globals.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/energy_objects.h"
#include "project/global/dat_global.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"

namespace hqz {
namespace {

// Versions compare as signed numbers: a stream of version -1 passes the 4.50 bound but not the
// 4.70 one.
constexpr int kVersion450 = -2, kVersion470 = 0;

// A new object of the kind whose record follows in the stream (no class id).
template <class T>
std::unique_ptr<TCustomDatE> ReadRecord(TObjectStream& s) {
  // With no class id in the stream, T must match the record that WritePart put at this place. If
  // Load throws, the half-read object is freed and nothing else has changed.
  auto e = std::make_unique<T>();
  e->Load(s);
  return e;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_DatBuilding, TComponent)

TDM_DatBuilding::TDM_DatBuilding() { SetName("DM_DatBuilding"); }

TDM_DatBuilding::~TDM_DatBuilding() { DataModuleDestroy(); }

void TDM_DatBuilding::DataModuleCreate() {
  // A repeated call keeps the first building, so pointers already handed out stay valid.
  if (building_) return;
  building_ = std::make_unique<TDatGlobalBuildPart>();
  building_->SetEo(std::make_unique<TDatEo>());
  building_->SetEcerH(std::make_unique<TDatEcerH>());
  building_->SetEcerC(std::make_unique<TDatEcerC>());
  building_->SetVentSystem(std::make_unique<TDatVentSystem>());
  BuildPartGlobals().Building = building_.get();
  BuildPartGlobals().CountFloor = [this] {
    if (building_) AddToIntValue(building_->FloorNo, 1);
  };
  slot_ = std::make_unique<TProjectModuleSlot<IBuildingStages>>(ProjectModules().Building, *this);
  LinkGlobalData(DM_DatGlobalHQZ());
}

void TDM_DatBuilding::DataModuleDestroy() {
  // The linked global data is touched only while it is still the program's current one; otherwise
  // the pointer may be stale and is just forgotten. This has to come before building_ is reset.
  if (linkedGlobal_ && linkedGlobal_ == DM_DatGlobalHQZ()) LinkGlobalData(nullptr);
  linkedGlobal_ = nullptr;
  slot_.reset();
  if (building_ && BuildPartGlobals().Building == building_.get()) {
    BuildPartGlobals().Building = nullptr;
    BuildPartGlobals().CountFloor = nullptr;
  }
  building_.reset();
}

// The global data's records show the building; without a building they show nothing.
void TDM_DatBuilding::LinkGlobalData(TDM_DatGlobalHQZ* global) {
  // With null, the target is the module linked before, so it must be picked before linkedGlobal_
  // is overwritten. Null with nothing linked ends at the next check.
  TDM_DatGlobalHQZ* target = global ? global : linkedGlobal_;
  linkedGlobal_ = global;
  if (!target) return;
  if (global) {
    target->CurrentBuilding = [this]() -> TStreamableObject* { return building_.get(); };
    target->HeatGainsQuery = [this](int32_t kind) -> TStreamableObject* {
      TDatHeatGainsContainer* container = building_ ? building_->GetHeatGainsContainer() : nullptr;
      return container ? container->GetGains(kind) : nullptr;
    };
    target->CertificateQuery = [this] {
      const TDatBuildingECer* ecer = building_ ? building_->Certificate() : nullptr;
      return ecer && !ecer->IsNoCertificate();
    };
    // This callback and the next capture the global data module, not this one, so they must be
    // cleared before that module goes away.
    SystemGlobals().DefBuildingType = [target] {
      return target->PF_DefBuildingType->IsEmpty() ? kNoValueInt : target->PF_DefBuildingType->GetAsInteger();
    };
    ECerGlobals().Fheated = [target] { return target->PF_Fheated->GetAsFloat(); };
  } else {
    target->CurrentBuilding = nullptr;
    target->HeatGainsQuery = nullptr;
    target->CertificateQuery = nullptr;
    SystemGlobals().DefBuildingType = nullptr;
    ECerGlobals().Fheated = nullptr;
  }
  // Runs last in both directions, when CurrentBuilding already has its new state.
  target->LinkToBuilding(true);
}

TCustomDatE* TDM_DatBuilding::GetBuildingEo() const { return building_ ? building_->Eo() : nullptr; }
TCustomDatE* TDM_DatBuilding::GetBuildingEcerH() const { return building_ ? building_->EcerH() : nullptr; }
TCustomDatE* TDM_DatBuilding::GetBuildingEcerC() const { return building_ ? building_->EcerC() : nullptr; }
TDatBuildingECer* TDM_DatBuilding::GetBuildingECer() const { return building_ ? building_->Certificate() : nullptr; }

void TDM_DatBuilding::PackBuilding() {
  if (building_) building_->Pack();
}

void TDM_DatBuilding::NotifyBuildingChanged() {
  if (building_) building_->NotifyChanged();
}

void TDM_DatBuilding::Clear() {
  // Resets the building in place instead of making a new one, because BuildPartGlobals().Building
  // holds its address.
  if (building_) building_->NotifyOwnerChanged();
}

void TDM_DatBuilding::ResetForRun() {
  if (!building_) return;
  building_->Clear();
  building_->ClearCalcValues();
}

void TDM_DatBuilding::BeginCalculation() { ResetForRun(); }
void TDM_DatBuilding::EndCalculation() { ResetForRun(); }

// The energy objects read replace the building's only once all of them are
// read: a damaged part leaves the building with a whole set, which the new
// empty project that the failed read becomes goes on with and saves.
void TDM_DatBuilding::ReadPart(TObjectStream& s, IProjectParts& /*parts*/) {
  if (!building_) return;
  // A file older than 4.50, such as version -3, has only the Eo record here; nothing else is read.
  if (s.Version < kVersion450) {
    building_->SetEo(ReadRecord<TDatEo>(s));
    return;
  }
  building_->Load(s);
  std::unique_ptr<TCustomDatE> eo = ReadRecord<TDatEo>(s);
  std::unique_ptr<TCustomDatE> ecerH = ReadRecord<TDatEcerH>(s);
  // The cooling balance came into the files with 4.70, as for every other part.
  std::unique_ptr<TCustomDatE> ecerC =
      s.Version >= kVersion470 ? ReadRecord<TDatEcerC>(s) : std::make_unique<TDatEcerC>();
  building_->SetEo(std::move(eo));
  building_->SetEcerH(std::move(ecerH));
  building_->SetEcerC(std::move(ecerC));
}

void TDM_DatBuilding::WritePart(TObjectStream& s, IProjectParts& /*parts*/) {
  if (!building_) return;
  building_->Store(s);
  // Store is called without a null check, so all three objects must be set; DataModuleCreate and
  // ReadPart both see to that.
  for (const TCustomDatE* e : {GetBuildingEo(), GetBuildingEcerH(), GetBuildingEcerC()}) e->Store(s);
}

void TDM_DatBuilding::WriteResults(TObjectStream& s, IProjectParts& /*parts*/) {
  if (!building_) return;
  building_->StoreResults(s);
  for (const TCustomDatE* e : {GetBuildingEo(), GetBuildingEcerH(), GetBuildingEcerC()}) e->StoreExt(s);
}

bool TDM_DatBuilding::CheckData1() { return !building_ || building_->CheckData(); }

void TDM_DatBuilding::RefreshChildren(bool markOutdated) {
  if (building_) building_->RefreshChildren(markOutdated);
}

}  // namespace hqz
