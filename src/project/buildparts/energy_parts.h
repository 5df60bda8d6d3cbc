#pragma once
// The build parts that carry an energy balance (building, zones, floors,
// room groups): TDatBuildPartWithE owns the three energy-calculation
// objects and adds rooms into its sums during the calculation run;
// TDatBuildPartWithEAndChildren keeps the list of its direct children and
// the lazily summed areas, volumes, counts and mean temperatures over them;
// TDatMultyGroupBuildPart (zone, building) owns the heat-gains container.
#include <array>
#include <cstdint>
#include <memory>

#include "core/objects/lines_item.h"
#include "project/buildparts/build_part.h"

namespace hqz {

class TCustomDatE;
class TECalcResItem;
class TDatEcerC;
class TDatEcerH;
class TDatEo;
class TDatBuildPartWithE;

// The load values a room hands its parent in the calculation run.
struct TRoomLoads {
  double QT = kNoValueFloat, Q = kNoValueFloat, Qfh = kNoValueFloat, QHL = kNoValueFloat;
  double QTh = kNoValueFloat, Qh = kNoValueFloat, Qfhh = kNoValueFloat;
};

// What only a room answers among the parts (the room module's room
// implements it; the values every part has are read through the part).
class IRoomContribution {
 public:
  virtual ~IRoomContribution() = default;
  virtual bool IsHeatedRoom() const = 0;
  virtual bool IsCooledRoom() const = 0;
  virtual bool IsCooledForECer() const = 0;
  // The room's seasonal, certificate heating and certificate cooling objects.
  virtual const TCustomDatE* RoomEo() const = 0;
  virtual const TCustomDatE* RoomEcerH() const = 0;
  virtual const TCustomDatE* RoomEcerC() const = 0;
  // The calculation type of its ventilation system (no value: none) and,
  // for a mechanical one, the exhaust flow and the seasonal efficiencies.
  virtual int32_t VentType() const = 0;
  virtual double Vex() const = 0;
  virtual double EtaRecupEo() const = 0;
  virtual double EtaWGEo() const = 0;
  virtual double EtaRecirEo() const = 0;
  // Its loads as counted towards its room group, or towards the zones, floors and the building.
  virtual TRoomLoads Loads(bool forGroup) const = 0;
};

// The balances of an energy-bearing part: the seasonal demand, the
// certificate's heating and its cooling.
enum class TEnergyKind : uint8_t { Seasonal, Heating, Cooling };

// A child's object of that kind as it counts into its parent's balance: a
// room's only while the room is heated (cooled for the certificate), an
// energy-bearing part's its own; none for another child.
const TCustomDatE* ChildEnergyObject(const TCustomDatBuildPart& child, TEnergyKind kind);
// The object's row of the month (0 the year).
const TECalcResItem& RowOf(const TCustomDatE& e, int32_t month);
// A part's own object of the kind.
TCustomDatE* OwnEnergyObject(const TDatBuildPartWithE& part, TEnergyKind kind);

// The size class of the flats a room group stands for, by its area per flat.
enum class TFlatSize : uint8_t { None, Small, Medium, Large };

class TDatBuildPartWithE : public TDatBuildPart {
  HQZ_CLASS(TDatBuildPartWithE)
 public:
  static void Publish(TPropertyTable& t);
  TDatBuildPartWithE();
  ~TDatBuildPartWithE() override;

  int32_t BuildingZoneNo = kNoValueInt, RoomGroupNo = kNoValueInt, RoomNo = kNoValueInt;

  // The part writes and reads its energy objects with its own record (the
  // building's module writes the building's).
  virtual bool HasEnergy() const { return true; }
  TCustomDatE* Eo() const { return eo_.get(); }
  TCustomDatE* EcerH() const { return ecerH_.get(); }
  TCustomDatE* EcerC() const { return ecerC_.get(); }
  // The part takes the object and becomes its owner.
  void SetEo(std::unique_ptr<TCustomDatE> e);
  void SetEcerH(std::unique_ptr<TCustomDatE> e);
  void SetEcerC(std::unique_ptr<TCustomDatE> e);

  // Adds one child during the calculation run.
  virtual void AddRoom(TCustomDatBuildPart& child, bool withVent, bool withRows);
  using TCustomDatBuildPart::ResetCalc;
  void ResetCalc(bool vent, bool energy);
  // The year sums and the part's mean values after the children were added.
  void PrepareCalc(bool vent, bool energy);

  double GetQh_kWh() const;
  double GetQh_GJ() const;
  double GetEA_kWh() const;
  double GetEA_MJ() const;
  double GetEV_kWh() const;
  double GetEV_MJ() const;
  double GetQhvcerH_kWh() const override;
  double GetQhvcerH_GJ() const;
  double GetQvMechcerH_kWh() const override;
  double GetQvMechcerH_GJ() const;
  double GetEAcerH_kWh() const;
  double GetEAcerH_MJ() const;
  double GetEVcerH_kWh() const;
  double GetEVcerH_MJ() const;
  double GetQhvcerC_kWh() const override;
  double GetQhvcerC_GJ() const;
  double GetQvMechcerC_kWh() const override;
  double GetQvMechcerC_GJ() const;
  double GetEAcerC_kWh() const;
  double GetEAcerC_MJ() const;
  double GetEVcerC_kWh() const;
  double GetEVcerC_MJ() const;
  double GetAEcerH() const override;
  double GetHtEcerH() const override;
  double GetHvEcerH() const override;
  double GetTauEcerH() const override;
  double GetAEcerC() const override;
  double GetHtEcerC() const override;
  double GetHvEcerC() const override;
  double GetTauEcerC() const override;
  bool GetIsLocalHSystem() const override;
  bool GetIsLocalCSystem() const override;

  void Recalc() override;
  void Clear() override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreResults(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The mean temperatures are divided by the volumes that entered them.
  double SumVWeightTiH = kNoValueFloat, SumVWeightTiHHeated = kNoValueFloat,
         SumVWeightTiHUnheated = kNoValueFloat;
  double SumVWeightTiC = kNoValueFloat, SumVWeightTiCCooled = kNoValueFloat,
         SumVWeightTiCUncooled = kNoValueFloat;
  // The three objects stored after the part's record, each with its class id.
  void LoadEnergyObjects(TObjectStream& s);
  void StoreEnergyObjects(TObjectStream& s) const;

 private:
  std::unique_ptr<TCustomDatE> eo_, ecerH_, ecerC_;
};

class TDatBuildPartWithEAndChildren : public TDatBuildPartWithE {
  HQZ_CLASS(TDatBuildPartWithEAndChildren)
 public:
  static void Publish(TPropertyTable& t);
  TDatBuildPartWithEAndChildren();
  // Each child's row of Month in its object of Kind, handed to Add: the
  // rooms (each only while it counts in that balance, see ChildEnergyObject)
  // and the room groups among the children.
  template <class F>
  void ForEachChildRow(TEnergyKind kind, int32_t month, F&& add) {
    RefreshChildren(false);
    for (const TCustomDatBuildPart* child : Children()) {
      if (!child->RoomContribution() && !child->IsRoomGroup()) continue;
      if (const TCustomDatE* e = ChildEnergyObject(*child, kind)) add(RowOf(*e, month));
    }
  }
  // The children's heat-transfer coefficients of the run's current month
  // into this part's row of the certificate balance of Kind.
  void AddChildConductances(TEnergyKind kind);

  bool HasHeatedRooms = false, HasCooledRooms = false, HasCooledForECerRooms = false;

  // The direct children in the building tree (not owned), refilled before every use.
  const TBuildParts& Children() const { return children_; }
  void RefreshChildren(bool resetStamps);
  // The part's direct children into List (emptied first with ClearFirst).
  virtual void GetChildParts(bool clearFirst, TBuildParts& list);

  // The child sums, or the part's own value while its formula text is given.
  double GetC_F();
  double GetC_Fh();
  double GetC_Fh_use();
  double GetC_F_use();
  double GetC_V();
  double GetC_Vh();
  double GetC_Fc();
  double GetC_Fc_use();
  double GetC_Vc();
  int32_t GetC_NFloor();
  int32_t GetC_NBuildingZone();
  int32_t GetC_NRoomGroup();
  int32_t GetC_NRoom();
  double GetC_TihmH() const { return TihmH; }
  double GetC_TicmC() const { return TicmC; }
  double GetC_Tih() const { return TiH; }
  double GetC_Tic() const { return TiC; }
  // The children's heated area, whatever the part's own text says.
  double GetAfforEP() const override;
  // The number of flats a room group stands for (1 for the other parts).
  virtual int32_t FlatsNo() const { return 1; }
  // By the area F per flat: small below 50 m2, medium up to 100 m2, large
  // above; none without an area or a flat.
  TFlatSize FlatSize() const;

  TDatBuildPartWithEAndChildren* AsPartWithChildren() override { return this; }
  // Its child sums and mean temperatures (TihmH and TicmC for the heated
  // and cooled means), brought up to date first.
  TRollUp RollUp() override;
  void RecalcEnergy() override;
  void ClearCalcValues() override;
  void StoreResults(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  double C_F = kNoValueFloat, C_Fh = kNoValueFloat, C_Fh_use = kNoValueFloat, C_F_use = kNoValueFloat,
         C_V = kNoValueFloat, C_Vh = kNoValueFloat, C_Fc = kNoValueFloat, C_Fc_use = kNoValueFloat,
         C_Vc = kNoValueFloat;
  int32_t C_NFloor = kNoValueInt, C_NBuildingZone = kNoValueInt, C_NRoomGroup = kNoValueInt, C_NRoom = kNoValueInt;

 private:
  TBuildParts children_;  // not owned
};

// The five counts of the seasonal demand's internal gains that the
// calculation run fills: residents, flats up to 50 m2, of 50 to 100 m2,
// over 100 m2 and flats with children; no value until something is added.
struct TEoCounts {
  std::array<int32_t, 5> Values{kNoValueInt, kNoValueInt, kNoValueInt, kNoValueInt, kNoValueInt};
  // A room group's residents and its flats, in the class of their area per
  // flat and, when the flats have children, among the flats with children.
  // A group without an area counts as small flats, as its gains do.
  void AddGroup(const TDatBuildPartWithEAndChildren& group);
  // The effective counts of a seasonal-demand object.
  void AddCounts(const TDatEo& eo);
  // Into Eo's calculated counts, where KeepStored finds no stored count of
  // Eo's own (every count without KeepStored); a count still without a
  // value becomes 0.
  void StoreInto(TDatEo& eo, bool keepStored) const;
};

class TDatMultyGroupBuildPart : public TDatBuildPartWithEAndChildren {
  HQZ_CLASS(TDatMultyGroupBuildPart)
 public:
  TDatMultyGroupBuildPart();
  ~TDatMultyGroupBuildPart() override;

  TDatHeatGainsContainer* GetHeatGainsContainer() override { return gains_.get(); }
  void CalcHeatGains() override;
  // The season length of the children's certificate systems: the longest
  // pushed down to every child that has no local system.
  void CalcL(bool heating, bool cooling) override;
  bool GetIsLocalHSystem() const override { return isLocalH_; }
  bool GetIsLocalCSystem() const override { return isLocalC_; }

  void ClearCalcValues() override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::unique_ptr<TDatHeatGainsContainer> gains_;
  bool isLocalH_ = false, isLocalC_ = false;
};

// Old 16-bit project data: read and discard an old floor energy record.
class TFloorEo16Skip : public TStreamableObject {
  HQZ_CLASS(TFloorEo16Skip)
 public:
  void Load16(TObjectStream& s) override;
};
class TFloorBasementEo16Skip : public TFloorEo16Skip {
  HQZ_CLASS(TFloorBasementEo16Skip)
};
class TFloorNoBasementEo16Skip : public TFloorEo16Skip {
  HQZ_CLASS(TFloorNoBasementEo16Skip)
 public:
  void Load16(TObjectStream& s) override;
};

// Registers the stream classes of the build parts.
void RegisterBuildPartClasses();

}  // namespace hqz
