#pragma once
// The result modules of the building and of the zones, floors and room
// groups, and of the run's schedules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "results/modules/result_module.h"

namespace hqz {

class TCat;
class TResBuildingECer;
class TResBuildPartWithEAndChildren;
class TResEo;
class TResECerH;
class TResECerC;
class TResGlobalBuildPart;

// The building result with its balances and certificate result (section 7).
class TDM_ResBuilding : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResBuilding)
 public:
  TDM_ResBuilding();
  ~TDM_ResBuilding() override;
  std::string ModuleName() const override { return "DM_ResBuilding"; }
  // The building record, its seasonal balance, from 4.50 the heating and
  // from 4.70 the cooling certificate balance (older files: empty ones).
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;

  TResGlobalBuildPart* Building() const { return building_.get(); }
  // None without a building result.
  TResBuildingECer* GetBuildingECer() const;
  TResEo* GetBuildingEo() const;
  TResECerH* GetBuildingECerH() const;
  TResECerC* GetBuildingECerC() const;

 private:
  std::unique_ptr<TResGlobalBuildPart> building_;
};

// What the tables of a part set show, as the after-load step decides it.
struct TPartSetVisibility {
  bool EN12831 = false;   // the EN 12831 columns (stored norm 1)
  bool PNB03406 = false;  // the PN-B-03406 columns (norm 0; not for floors)
  bool Eo = false;        // the seasonal energy columns and the record group RG_E
  bool ECerH = false;     // certificates computed
  bool ECerC = false;     // and the building cooled
};

// The zones, floors or room groups of the results: their objects come with
// the building-structure section; the after-load step takes them into
// CatSet (not owned).
class TDM_ResPartSet : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResPartSet)
 public:
  // What the part set is; the lowest calculation mode (0 the building, 1
  // per zone, 2 per room group) at which its parts have seasonal balances.
  enum class TKind : uint8_t { Zones, Floors, Groups };
  explicit TDM_ResPartSet(TKind kind = TKind::Zones);
  ~TDM_ResPartSet() override;
  std::string ModuleName() const override;
  void ClearResults() override;
  void AfterLoad() override;

  TKind Kind() const { return kind_; }
  // "Strefy budynku" or "Grupy pomieszczeń" (floors too).
  std::string CatSetCaption() const;
  const std::vector<TResBuildPartWithEAndChildren*>& CatSet() const { return catSet_; }
  const TPartSetVisibility& Visibility() const { return visibility_; }

 private:
  TKind kind_;
  std::vector<TResBuildPartWithEAndChildren*> catSet_;  // not owned
  TPartSetVisibility visibility_;
};

class TDM_ResBuildingZone : public TDM_ResPartSet {
  HQZ_CLASS(TDM_ResBuildingZone)
 public:
  TDM_ResBuildingZone() : TDM_ResPartSet(TKind::Zones) {}
};

class TDM_ResFloor : public TDM_ResPartSet {
  HQZ_CLASS(TDM_ResFloor)
 public:
  TDM_ResFloor() : TDM_ResPartSet(TKind::Floors) {}
};

class TDM_ResRoomGroup : public TDM_ResPartSet {
  HQZ_CLASS(TDM_ResRoomGroup)
 public:
  TDM_ResRoomGroup() : TDM_ResPartSet(TKind::Groups) {}
};

// The heating and, from 4.70, the cooling schedules of the run (section 5),
// in the catalogue-file form.
class TDM_ResSchedule : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResSchedule)
 public:
  TDM_ResSchedule();
  ~TDM_ResSchedule() override;
  std::string ModuleName() const override { return "DM_ResSchedule"; }
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;
  TCat& CatH() const { return *catH_; }
  TCat& CatC() const { return *catC_; }

 private:
  TCat *catH_ = nullptr, *catC_ = nullptr;  // owned as components
};

// Registers the result classes of this folder with the object stream.
void RegisterEnergyPartClasses();

}  // namespace hqz
