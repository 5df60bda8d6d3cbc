#pragma once
// The certificate result modules: TDM_ResGlobalECer with the records through
// which the certificate results read and show their values, and which
// answers whether certificate results exist; the zone, room-group and room
// modules with their R_Data. The records are the data side's field tables
// bound to the result properties, so the value streams of the results file
// find their fields by the same ids.
#include <functional>
#include <memory>
#include <string>

#include "core/objects/component.h"
#include "results/modules/result_module.h"

namespace hqz {

class TCustomLookUp;
class TQKDBRecord;
class TResBuildingECer;
class TResObjectECer;
class TStreamableObject;

// What the certificate results ask of other result modules; each is filled
// by the module that answers it, and unset answers as without that module.
struct TResECerHooks {
  // The building result, owner of the building certificate read in the
  // certificate section of files 4.50 and 4.60.
  std::function<TStreamableObject*()> BuildingResult;
  // Hands such a certificate to the building result; unset, the global
  // certificate module keeps it.
  std::function<void(std::unique_ptr<TResBuildingECer>)> AdoptBuildingECer;
  // Every component meets WT2008 (the component results).
  std::function<bool()> AllComponentsMeetWT2008;
  // The building's floor count PF_FloorNo; no value unset.
  std::function<int32_t()> FloorCount;
  // PF_HasCooling of the building results.
  std::function<bool()> HasCooling;
  // The record of the owner's result module that a certificate's printout
  // links to its owner: R_ResBuilding for the building, R_Res of the zone
  // or room-group module; null for none.
  std::function<TQKDBRecord*(const TResObjectECer&)> OwnerRecord;
};

TResECerHooks& ResECerHooks();

class TDM_ResGlobalECer : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResGlobalECer)
 public:
  TDM_ResGlobalECer();
  ~TDM_ResGlobalECer() override;

  std::string ModuleName() const override { return "DM_ResGlobalECer"; }
  // Files 4.50 and 4.60: the building certificate, owned by the building
  // result.
  void ReadResults(TObjectStream& stream) override;
  // The certificate it keeps when no building result took it.
  void ClearResults() override;

  TQKDBRecord& R_AllData() const { return *allData_; }
  TQKDBRecord& R_CalcData() const { return *calcData_; }
  TQKDBRecord& R_BuildingData() const { return *buildingData_; }
  TQKDBRecord& R_ResEnergyCarrierItem() const { return *carrierItem_; }
  // The functions' look-up, of which the room's is a part.
  TCustomLookUp& LUp_Functions() const { return *functions_; }

  // False without a building certificate result (message 1014 when asked)
  // or with one that computes none (1873).
  bool HasCertificates(bool showMessages) const;
  bool CertificatesComputed() const;
  bool CoolingCertificates() const;
  // The building certificate result read last; null when none is.
  TResBuildingECer* BuildingECer() const;

 private:
  TQKDBRecord *allData_ = nullptr, *calcData_ = nullptr, *buildingData_ = nullptr, *carrierItem_ = nullptr;
  TCustomLookUp* functions_ = nullptr;
  std::unique_ptr<TResBuildingECer> kept_;
};

// The R_Data module of the zone, room-group or room certificate results.
class TDM_ResPartECer : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResPartECer)
 public:
  enum TKind { kZone, kRoomGroup, kRoom };
  explicit TDM_ResPartECer(TKind kind = kZone);
  ~TDM_ResPartECer() override;
  std::string ModuleName() const override;
  TQKDBRecord& R_Data() const { return *data_; }

 private:
  TKind kind_;
  TQKDBRecord* data_ = nullptr;
};

class TDM_ResBuildingZoneECer : public TDM_ResPartECer {
  HQZ_CLASS(TDM_ResBuildingZoneECer)
 public:
  TDM_ResBuildingZoneECer() : TDM_ResPartECer(kZone) {}
};

class TDM_ResRoomGroupECer : public TDM_ResPartECer {
  HQZ_CLASS(TDM_ResRoomGroupECer)
 public:
  TDM_ResRoomGroupECer() : TDM_ResPartECer(kRoomGroup) {}
};

class TDM_ResRoomECer : public TDM_ResPartECer {
  HQZ_CLASS(TDM_ResRoomECer)
 public:
  TDM_ResRoomECer() : TDM_ResPartECer(kRoom) {}
};

// The modules while they exist; null otherwise.
TDM_ResGlobalECer* DM_ResGlobalECer();
TDM_ResPartECer* DM_ResPartECer(TDM_ResPartECer::TKind kind);

}  // namespace hqz
