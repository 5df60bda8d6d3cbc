#pragma once
// The result twins of the building, its zones, floors and room groups, and
// the room group's three balance results.
#include <cstdint>
#include <memory>
#include <string>

#include "results/energy/energy_results.h"
#include "results/energy/res_parts_with_e.h"

namespace hqz {

class TResBuildingECer;
class TResBuildingZoneECer;
class TResRoomGroupECer;

// The building: read inline by its module, which reads its balances too; its
// ventilation result is read by the ventilation module.
class TResGlobalBuildPart : public TResBuildPartWithEAndChildren {
  HQZ_CLASS(TResGlobalBuildPart)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kCatTypeBuilding = 4;
  static constexpr int kStrBuilding = 1121;  // "Budynek"
  TResGlobalBuildPart();
  ~TResGlobalBuildPart() override;

  double Vhe = kNoValueFloat, VeToVi = kNoValueFloat, AVe = kNoValueFloat, BuildingV = kNoValueFloat;
  // The stored bytes, 255 as the integer no-value.
  int32_t GetVeToViType() const { return ByteValueToInt(veToViType_); }
  int32_t GetBuildingVType() const { return ByteValueToInt(buildingVType_); }

  TResPartKind Kind() const override { return TResPartKind::Building; }
  bool HasOwnVentSystem() const override { return false; }
  bool HasOwnEnergyResults() const override { return false; }
  // From 4.70 read with the record; the certificate module reads older ones.
  TResBuildingECer* BuildingECer() const { return ecer_.get(); }
  void SetBuildingECer(std::unique_ptr<TResBuildingECer> ecer);
  TResObjectECer* GetECerResult() const override;
  std::string GetProductSymbol() const;
  // "Budynek", a blank and the certificate's building address.
  std::string GetDescription() const override;

  void LoadExt(TObjectStream& s) override;

 private:
  uint8_t veToViType_ = kNoValueByte, buildingVType_ = kNoValueByte;
  std::unique_ptr<TResBuildingECer> ecer_;
};

class TResBuildingZone : public TResBuildPartWithEAndChildren {
  HQZ_CLASS(TResBuildingZone)
 public:
  TResBuildingZone();
  ~TResBuildingZone() override;
  TResPartKind Kind() const override { return TResPartKind::Zone; }
  // From 4.50.
  TResBuildingZoneECer* ZoneECer() const { return ecer_.get(); }
  TResObjectECer* GetECerResult() const override;
  void LoadExt(TObjectStream& s) override;

 private:
  std::unique_ptr<TResBuildingZoneECer> ecer_;
};

class TResFloor : public TResBuildPartWithEAndChildren {
  HQZ_CLASS(TResFloor)
 public:
  static void Publish(TPropertyTable& t);
  TResPartKind Kind() const override { return TResPartKind::Floor; }
  double FloorLevel = kNoValueFloat, Hk = kNoValueFloat, Hs = kNoValueFloat;
  // Not in the record.
  int32_t Storey = 0;
  void LoadExt(TObjectStream& s) override;
};

class TResRoomGroup : public TResBuildPartWithEAndChildren {
  HQZ_CLASS(TResRoomGroup)
 public:
  static void Publish(TPropertyTable& t);
  TResRoomGroup();
  ~TResRoomGroup() override;
  TResPartKind Kind() const override { return TResPartKind::RoomGroup; }

  // Before 4.60: 1.
  int32_t FlatsNo = 1;
  // The gains per floor area the run carried in the remarks.
  double QHGAf_H = kNoValueFloat, QHGAf_C = kNoValueFloat;
  // From 4.50.
  TResRoomGroupECer* GroupECer() const { return ecer_.get(); }
  TResObjectECer* GetECerResult() const override;
  void LoadExt(TObjectStream& s) override;

 private:
  std::unique_ptr<TResRoomGroupECer> ecer_;
};

// The run writes a group's remarks as "QHGAf_H|$|QHGAf_C|$>remarks": the
// values, "." or "," as the separator in any locale (no number: no value),
// and the remarks after "|$>". Without "|$|" the text stays whole; with
// "|$|" but no "|$>" it stays whole too and both values have no value.
struct TGroupRemarks {
  double QHGAf_H = kNoValueFloat, QHGAf_C = kNoValueFloat;
  std::string Remarks;
};
TGroupRemarks SplitGroupRemarks(const std::string& text);

class TResEoRoomGroup : public TResEo0 {
  HQZ_CLASS(TResEoRoomGroup)
 public:
  // The base record, then the texts of the group's two input records.
  void LoadExt(TObjectStream& s) override;
};

class TResEcerHRoomGroup : public TResECerH {
  HQZ_CLASS(TResEcerHRoomGroup)
};

class TResEcerCRoomGroup : public TResECerC {
  HQZ_CLASS(TResEcerCRoomGroup)
};

// Registers the zone, floor and room-group results and the group's three
// balances with the object stream.
void RegisterResPartClasses();

}  // namespace hqz
