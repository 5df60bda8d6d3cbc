// The zone in the project file, in the results file and as a copy.
#include <memory>

#include "core/stream/object_stream.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

constexpr int kVersion450 = -2, kVersion470 = 0;

}  // namespace

// The tree level, the multi-group part's record, the value stream of the
// module's R_Data for the zone, then the certificate object's own record.
void TDatBuildingZone::Store(TObjectStream& s) const {
  s.WriteWord(static_cast<uint16_t>(GetTreeLevel()));
  TDatMultyGroupBuildPart::Store(s);
  auto* self = const_cast<TDatBuildingZone*>(this);
  if (TDM_DatBuildingZone* module = DM_DatBuildingZone())
    module->R_Data().StoreValuesOf(s, self);
  else
    s.WriteInteger(0);
  StoreECerInPart(*ecer_, s);
}

void TDatBuildingZone::Load(TObjectStream& s) {
  SetTreeLevel(s.ReadWord());
  TDatMultyGroupBuildPart::Load(s);
  if (TDM_DatBuildingZone* module = DM_DatBuildingZone()) {
    module->R_Data().LoadValuesOf(s, this, false, false);
  } else {
    // Without the module the values have no fields to go to: read past them.
    TQKDBRecord none;
    none.LoadValues(s, false, false);
  }
  auto ecer = std::make_unique<TDatBuildingZoneECer>();
  ecer->SetOwner(this, this);
  if (s.Version >= kVersion450) LoadECerInPart(*ecer, s);
  ecer_ = std::move(ecer);
  if (s.Version < kVersion470) SetD_CoolingType(kNoValueInt);
}

void TDatBuildingZone::StoreResults(TObjectStream& s) const {
  TDatMultyGroupBuildPart::StoreResults(s);
  StoreECerResultsInPart(*ecer_, s);
}

bool TDatBuildingZone::IsEmpty() const {
  for (const std::string* text : {&D_ForN50, &GetD_ForCmA(), &GetD_ForHeatingTime(), &GetD_ForHeatImpairmentdT()})
    if (!IsBlankFormula(*text)) return false;
  for (int32_t value : {D_Tight, D_QregType, D_BuildingType, D_BuildingWTType, GetD_UseType(), GetD_ConstrType(),
                        GetD_HeatingType(), GetD_CoolingType(), GetD_HeatImpairment()})
    if (!IsNoValueInt(value)) return false;
  return TDatMultyGroupBuildPart::IsEmpty() && ecer_->IsEmpty();
}

void TDatBuildingZone::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatBuildingZone>();
  TDatMultyGroupBuildPart::GetCopy(dest);
  auto& d = static_cast<TDatBuildingZone&>(*dest);
  d.D_BuildingType = D_BuildingType;
  d.D_BuildingWTType = D_BuildingWTType;
  d.frhState_ = frhState_;
  std::unique_ptr<TStreamableObject> ecer;
  ecer_->GetCopy(ecer);
  d.ecer_.reset(static_cast<TDatBuildingZoneECer*>(ecer.release()));
  d.ecer_->SetOwner(&d, &d);
  // The inputs the record keeps: the area and volume pairs among them.
  if (TDM_DatBuildingZone* module = DM_DatBuildingZone())
    module->R_Data().CopyValues(const_cast<TDatBuildingZone*>(this), &d, false);
}

}  // namespace hqz
