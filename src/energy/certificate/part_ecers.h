#pragma once
// The certificate objects of zones, room groups and rooms: what differs is
// how each finds its function and which certificates it takes part in.
#include <cstdint>
#include <memory>

#include "energy/certificate/custom_ecer.h"

namespace hqz {

class TDatObjectECer : public TCustomDatECer {
  HQZ_CLASS(TDatObjectECer)
 public:
  using TCustomDatECer::TCustomDatECer;
  // 1 while a parent of another function than mixed decides.
  int32_t ObjFunctionBlocking() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TDatBuildingZoneECer : public TDatObjectECer {
  HQZ_CLASS(TDatBuildingZoneECer)
 public:
  int32_t ECerMakingDataNeededOption() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TDatRoomGroupECer : public TDatObjectECer {
  HQZ_CLASS(TDatRoomGroupECer)
 public:
  // The group computes its systems' totals itself.
  TDatRoomGroupECer() : TDatObjectECer(false) {}
  // The group computes its cooling system; its lighting keeps the rooms' sums.
  void AfterLoad() override;
  // The requirement's parts: the residential hot-water allowance, the
  // requirement without cooling, with cooling for a residential and for a
  // non-residential group.
  // Set by every evaluation of the requirement.
  mutable double EPWResidential = kNoValueFloat, EPWithoutCooling = kNoValueFloat, EPCoolingResidential = kNoValueFloat,
                 EPCoolingNonResidential = kNoValueFloat;
  double GetEPW() const override;
  double GetEPL() const override;
  double GetEPWT2008_Raw_Ah() const override;
  // Its systems, energies, area, requirement and carriers, then into the
  // parent; nothing when no certificate is made at or above it.
  void UpdateIndicators() override;

  int32_t ObjFunction() const override;
  int32_t ECerMakingDataNeededOption() const override;
  // A stored or inherited 2 ("Tylko dla grup") reads as 1.
  int32_t GetObjMakeECer() const override;
  void Load(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TDatRoomECer : public TCustom0DatECer {
  HQZ_CLASS(TDatRoomECer)
 public:
  // A room's lighting system computes its own totals.
  TDatRoomECer() : TCustom0DatECer(false) {}
  int32_t ObjFunction() const override;
  int32_t ObjFunctionBlocking() const override;
  // The record texts, then the lighting system's results.
  void StoreExt(TObjectStream& s) const override;
  // Its lighting, which a room group's lighting then adds up.
  void UpdateIndicators() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// The group's and the room's rule: the parent's function unless the parent
// is mixed, else the own one, residential when not chosen.
int32_t FunctionBelowParent(const TCustom0DatECer& ecer);
// 1 while a parent exists whose function is not mixed.
int32_t BlockingBelowParent(const TCustom0DatECer& ecer);

}  // namespace hqz
