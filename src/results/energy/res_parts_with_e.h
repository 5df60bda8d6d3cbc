#pragma once
// The result build parts that carry energy balances (building, zones,
// floors, room groups): each owns its three balance results and gives the
// yearly energies in GJ and kWh, per heated area and per heated volume.
#include <cstdint>
#include <memory>
#include <vector>

#include "results/buildparts/res_build_part.h"

namespace hqz {

class TResEo0;
class TResECerH;
class TResECerC;

class TResBuildPartWithE : public TCustomResBuildPart {
  HQZ_CLASS(TResBuildPartWithE)
 public:
  static void Publish(TPropertyTable& t);
  TResBuildPartWithE();
  ~TResBuildPartWithE() override;

  int32_t BuildingZoneNo = kNoValueInt, RoomGroupNo = kNoValueInt, RoomNo = kNoValueInt;

  // False for the building, whose module reads its balances itself.
  virtual bool HasOwnEnergyResults() const { return true; }
  TResEo0* Eo() const { return eo_.get(); }
  TResECerH* ECerH() const { return ecerH_.get(); }
  TResECerC* ECerC() const { return ecerC_.get(); }
  // The part takes each result over and becomes its owner part.
  void SetEnergyResults(std::unique_ptr<TResEo0> eo, std::unique_ptr<TResECerH> ecerH,
                        std::unique_ptr<TResECerC> ecerC);

  // Of the seasonal need (Eo.Qh_J), then of the certificate's corrected
  // heating and cooling needs (Qhfcor_J); no value without the energy or
  // without a heated area or volume above 0.
  double GetQh_GJ() const;
  double GetQh_kWh() const;
  double GetEA_MJ() const;
  double GetEA_kWh() const;
  double GetEV_MJ() const;
  double GetEV_kWh() const;
  double GetQHEcer_GJ() const;
  double GetQHEcer_kWh() const;
  double GetEAHEcer_MJ() const;
  double GetEAHEcer_kWh() const;
  double GetEVHEcer_MJ() const;
  double GetEVHEcer_kWh() const;
  double GetQCEcer_GJ() const;
  double GetQCEcer_kWh() const;
  double GetEACEcer_MJ() const;
  double GetEACEcer_kWh() const;
  double GetEVCEcer_MJ() const;
  double GetEVCEcer_kWh() const;

  // The record, the three balances (the certificate ones from the versions
  // that have them, else empty ones) and the three counts.
  void LoadExt(TObjectStream& s) override;

 private:
  std::unique_ptr<TResEo0> eo_;
  std::unique_ptr<TResECerH> ecerH_;
  std::unique_ptr<TResECerC> ecerC_;
};

class TResBuildPartWithEAndChildren : public TResBuildPartWithE {
  HQZ_CLASS(TResBuildPartWithEAndChildren)
 public:
  static void Publish(TPropertyTable& t);

  // Before 4.70: true, false, false.
  bool HasHeatedRooms = true, HasCooledRooms = false, HasCooledForECerRooms = false;

  // The direct children (not owned), as CollectChildrenFrom found them.
  const std::vector<TCustomResBuildPart*>& Children() const { return children_; }
  // Empties Children and fills it with the items that follow the part one
  // tree level deeper in Parts (the building-structure catalogue in tree
  // order), up to the next item of its level or above.
  void CollectChildrenFrom(const std::vector<TCustomResBuildPart*>& parts);
  // The children from the building-structure list the part stands in.
  void AfterTreeRead() override;

  void LoadExt(TObjectStream& s) override;

 private:
  std::vector<TCustomResBuildPart*> children_;
};

}  // namespace hqz
