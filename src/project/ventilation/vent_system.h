#pragma once
// The ventilation systems of the build parts: the inputs inherited down the
// building tree (room, room group, zone, the building's system, then fixed
// defaults), the derived inputs, the air flows summed over the rooms of a
// part and the air-flow balance of a room group.
//
// A typed input D_X counts only while its formula text D_ForX is not blank;
// the record field that edits X evaluates the text and writes D_X.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "project/ventilation/vent_owner.h"

namespace hqz {

class TPropertyTable;

// The system types (D_Vtype); 11 is the calculation type of every system
// under PN-B-03406.
enum TVentType : int32_t {
  kVN = 0, kVMW = 1, kVMNW = 2, kVMNWRECUP = 3, kVMNWRECIR = 4,
  kIVN = 5, kIVMW = 6, kIVMNW = 7, kIVMNWRECUP = 8, kIVMNWRECIR = 9, kIVNO = 10, kVOld = 11
};

// Above it an air item's or a flow input's value is a flow in m3/h, up to it an air change rate.
inline constexpr double kFlowThreshold = 2.50001;
// The units shown beside such a value: "m3/h" for a flow, "wym." for air changes.
inline constexpr int kStrAirFlowUnits = 1463;
inline constexpr int kStrAirChanges = 1467;

// One air item of a room under PN-B-03406.
class TDatVVentItem : public TDatObject {
  HQZ_CLASS(TDatVVentItem)
 public:
  static void Publish(TPropertyTable& t);
  int32_t D_Vtype = kNoValueInt;  // the item kind: 0 supply .. 4 transfer air
  int32_t ItemId = 0;
  double D_Tv = kNoValueFloat, D_NVv = kNoValueFloat;
  double D_EtaRecup = kNoValueFloat, D_EtaRecupEo = kNoValueFloat;
  double D_EtaRecir = kNoValueFloat, D_EtaRecirEo = kNoValueFloat;
  std::string D_ForTv, D_ForNVv, D_ForEtaRecup, D_ForEtaRecupEo, D_ForEtaRecir, D_ForEtaRecirEo;

  virtual int32_t GetVtype() const { return D_Vtype; }
  virtual double GetTv() const { return D_Tv; }
  virtual double GetNVv() const { return D_NVv; }
  double GetEtaRecup() const { return D_EtaRecup; }
  double GetEtaRecupEo() const { return D_EtaRecupEo; }
  double GetEtaRecir() const { return D_EtaRecir; }
  double GetEtaRecirEo() const { return D_EtaRecirEo; }
  // NVv above the threshold is a flow in m3/h, else an air change rate
  // times the room's volume.
  double GetFlowForVolume(double volume) const;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TDatVentSystem : public TDatObject {
  HQZ_CLASS(TDatVentSystem)
 public:
  static void Publish(TPropertyTable& t);
  TDatVentSystem();

  // ---- inputs (value and formula text) ----
  int32_t D_Vtype = kNoValueInt;
  bool ShowAllSystemsData = false;
  double D_Nvmin = kNoValueFloat, D_Vmin = kNoValueFloat, D_Vemin = kNoValueFloat, D_VeminShare = kNoValueFloat;
  double D_Vsumin = kNoValueFloat, D_Vexmin = kNoValueFloat, D_Vsu = kNoValueFloat, D_Vex = kNoValueFloat;
  double D_Tsu = kNoValueFloat, D_TsuRecup = kNoValueFloat, D_TsuRecir = kNoValueFloat, D_Tc = kNoValueFloat,
         D_TexForRec = kNoValueFloat;
  double D_EtaRecup = kNoValueFloat, D_EtaRecupEo = kNoValueFloat, D_EtaWG = kNoValueFloat,
         D_EtaWGEo = kNoValueFloat, D_BetaV = kNoValueFloat, D_VoRed = kNoValueFloat;
  double D_EtaRecir = kNoValueFloat, D_EtaRecirEo = kNoValueFloat;
  uint8_t D_VRedType = kNoValueByte;
  std::string D_ForNvmin, D_ForVmin, D_ForVemin, D_ForVeminShare, D_ForVsumin, D_ForVexmin, D_ForVsu, D_ForVex;
  std::string D_ForTsu, D_ForTsuRecup, D_ForTsuRecir, D_ForTc, D_ForTexForRec;
  std::string D_ForEtaRecup, D_ForEtaRecupEo, D_ForEtaWG, D_ForEtaWGEo, D_ForBetaV, D_ForVoRed;
  std::string D_ForEtaRecir, D_ForEtaRecirEo;
  // The cooling twins (not stored; kept in memory and in the results form).
  double D_TsuC = kNoValueFloat, D_TsuRecupC = kNoValueFloat, D_TsuRecirC = kNoValueFloat, D_TcC = kNoValueFloat,
         D_TexForRecC = kNoValueFloat;
  double D_EtaRecupC = kNoValueFloat, D_EtaRecupEoC = kNoValueFloat, D_EtaWGC = kNoValueFloat,
         D_EtaWGEoC = kNoValueFloat, D_BetaVC = kNoValueFloat, D_VoRedC = kNoValueFloat;
  double D_EtaRecirC = kNoValueFloat, D_EtaRecirEoC = kNoValueFloat;
  uint8_t D_VRedTypeC = kNoValueByte;
  std::string D_ForTsuC, D_ForTsuRecupC, D_ForTsuRecirC, D_ForTcC, D_ForTexForRecC;
  std::string D_ForEtaRecupC, D_ForEtaRecupEoC, D_ForEtaWGC, D_ForEtaWGEoC, D_ForBetaVC, D_ForVoRedC;
  std::string D_ForEtaRecirC, D_ForEtaRecirEoC;

  // ---- computed values (no value after ResetCalcValues) ----
  int32_t CalcVtype = kNoValueInt, CalcVtype0 = kNoValueInt;
  double SumVvTv = kNoValueFloat, SumVvTvh = kNoValueFloat;
  // The computed flows, read by the getters while the formula text is blank.
  double CVsumin = kNoValueFloat, CVexmin = kNoValueFloat, CVsu = kNoValueFloat, CVex = kNoValueFloat,
         CVemin = kNoValueFloat, CVmin = kNoValueFloat;
  double Vex034Ecer = kNoValueFloat, Ve034Ecer = kNoValueFloat;
  double Vva = kNoValueFloat, Vvea = kNoValueFloat, Vve = kNoValueFloat, Vveh = kNoValueFloat;
  double Vinf = kNoValueFloat, Vinfh = kNoValueFloat, VinfVo = kNoValueFloat, VinfVRed = kNoValueFloat;
  double VinfEcer = kNoValueFloat, VinfVoEcer = kNoValueFloat, VinfVRedEcer = kNoValueFloat,
         VinfhEcer = kNoValueFloat;
  double Tv = kNoValueFloat, Tvh = kNoValueFloat, Vv = kNoValueFloat, Vvh = kNoValueFloat;
  double HVbtr = kNoValueFloat, Qv = kNoValueFloat, Qvh = kNoValueFloat;
  double Qvold = kNoValueFloat, Qvoldh = kNoValueFloat, QhgOld = kNoValueFloat, QhgOldh = kNoValueFloat;
  double Qvv = kNoValueFloat, Vmechinf = kNoValueFloat, VmechinfNeed = kNoValueFloat,
         VmechinfNeedEcer = kNoValueFloat, Vcor = kNoValueFloat;
  double Reserved = kNoValueFloat;  // reset with the others, read by nothing

  // ---- tree ----
  IVentOwner* GetOwnerPart() const { return ownerPart_; }
  void SetOwnerPart(IVentOwner* part) { ownerPart_ = part; }
  TDatVentSystem* GetParentSystem() const;

  // ---- type queries (on the effective Vtype) ----
  bool IsNaturalVent() const;
  bool IsNoVent() const;
  bool IsMechanicalVent() const;
  bool HasSupplyFlow() const;
  bool HasNoCentralMechVent() const;
  bool HasNoCentralMechVentCalc() const;
  int32_t GetCalcVtype() const;
  bool HasTypedVsu() const;
  bool HasTypedVex() const;
  virtual bool IsEcerGroupItemSystem() const { return false; }

  // ---- the overridable getters ----
  virtual int32_t GetVtype0() const;
  virtual int32_t GetVtype() const;
  // GetVtype() and GetVtype0() together: a room's system works both out
  // from one look at its room.
  struct TVtypes {
    int32_t Vtype, Vtype0;
  };
  virtual TVtypes GetVtypes() const { return {GetVtype(), GetVtype0()}; }
  virtual double GetNvmin() const;
  virtual double GetVeminShare() const;
  virtual double GetTsu() const;
  virtual double GetTsuRecup() const;
  virtual double GetTsuRecir() const;
  virtual double GetTex() const;
  virtual double GetTsuC() const;
  virtual double GetTsuRecupC() const;
  virtual double GetTsuRecirC() const;
  virtual double GetTexC() const;
  virtual double GetVmin() const;
  virtual double GetVemin() const;
  virtual double GetVeminEo() const;
  virtual double GetVsumin() const;
  virtual double GetVexmin() const;
  virtual double GetVmechinf() const;
  virtual double GetVsu() const;
  virtual double GetVex() const;
  virtual double GetVexminEcer() const;
  virtual void SetD_Vtype(int32_t value);
  virtual int32_t GetD_Vtype() const { return D_Vtype; }
  int32_t GetD_VRedType() const;
  void SetD_VRedType(int32_t value);
  virtual void ResetCalcValues();
  virtual int32_t GetCountEcer() const { return 1; }
  virtual double GetVc() const { return kNoValueFloat; }

  // ---- what the room's system adds for the group balance ----
  // The room needs supply air (a room of a central system).
  virtual bool NeedsSupply() const { return false; }
  // The room's flows completed after the group flows are shared out, or
  // its individual system recomputed.
  virtual void CalcRoomBalance() {}
  // The room's infiltration with its share of the group's supply and exhaust.
  virtual void CalcInfiltrationWithFlows(bool /*correct*/, double /*vex*/, double /*vsu*/) {}
  // The values a room counts towards the building (half the infiltration).
  virtual double GetQvForBuildingSum() const { return Qv; }
  virtual double GetQvvForBuildingSum() const { return Qvv; }

  // ---- inherited inputs ----
  double GetTc() const;
  double GetTexForRec() const;
  double GetEtaRecup() const;
  double GetEtaWG() const;
  double GetBetaV() const;
  double GetVoRed() const;
  double GetEtaRecir() const;
  double GetTcC() const;
  double GetTexForRecC() const;
  double GetEtaRecupC() const;
  double GetEtaWGC() const;
  double GetBetaVC() const;
  double GetVoRedC() const;
  double GetEtaRecirC() const;
  int32_t GetVRedType() const;
  int32_t GetVRedTypeC() const;
  // ---- derived inputs ----
  double GetEtaRecupEo() const;
  double GetEtaWGEo() const;
  double GetEtaRecirEo() const;
  double GetEtaRecupEoC() const;
  double GetEtaWGEoC() const;
  double GetEtaRecirEoC() const;
  double GetEtaoc() const;
  double GetEtaocEo() const;
  double GetEtaocC() const;
  double GetEtaocEoC() const;
  double GetBetaVred() const;
  double GetBetaVredC() const;
  double GetEtaVRed() const;
  double GetEtaVRedC() const;
  // ---- the owner's area and volumes, the air changes ----
  double GetF() const;
  double GetV() const;
  double GetVh() const;
  double GetNv() const;
  double GetNvh() const;
  double GetNve() const;
  double GetNveh() const;
  double GetVinf() const { return Vinf; }
  double GetVv() const { return Vv; }
  double GetTv() const { return Tv; }
  double GetQv() const { return Qv; }
  double GetHVbtr() const { return HVbtr; }

  // The linked formula texts of the minimum flows: a typed one of them
  // makes the others computed.
  void SetD_ForNvmin(const std::string& text);
  void SetD_ForVmin(const std::string& text);
  void SetD_ForVeminShare(const std::string& text);
  void SetD_ForVemin(const std::string& text);
  const std::string& GetD_ForNvmin() const { return D_ForNvmin; }
  const std::string& GetD_ForVmin() const { return D_ForVmin; }
  const std::string& GetD_ForVeminShare() const { return D_ForVeminShare; }
  const std::string& GetD_ForVemin() const { return D_ForVemin; }

  // ---- recalculation ----
  virtual void Clear();
  // The system's recalculation: marks it current and clears it; the group
  // system runs its balance, the room's system computes the room's flows.
  virtual void Recalc();
  // Adds a room's system into this (parent) system.
  void AddSystem(const TDatVentSystem& child);
  void FinishSums();

  // The formulas of the ventilation defaults record evaluated for this system.
  void NotifyChanged() override;
  // Every field of the ventilation defaults record back to its default for
  // this system (how the building's system is emptied).
  void NotifyOwnerChanged();

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The inherited input X: the own value while its text is typed, else the
  // parent's, else Default at the top.
  double Inherited(const std::string& text, double value, double (TDatVentSystem::*parentGetter)() const,
                   double fallback) const;
  void UpdateIfOutdated() const;

 private:
  IVentOwner* ownerPart_ = nullptr;  // not owned
};

// The system of a part with children; runs the air-flow balance of a room group.
class TDatGroupVentSystem : public TDatVentSystem {
  HQZ_CLASS(TDatGroupVentSystem)
 public:
  double VBVinf = kNoValueFloat, VBVmechinf = kNoValueFloat, VBVsumin = kNoValueFloat, VBVexmin = kNoValueFloat,
         VBVsu = kNoValueFloat, VBVex = kNoValueFloat, VBQv = kNoValueFloat;
  // The member lists (not owned): the rooms ventilated by the group's
  // central system, the others, the heated ones.
  std::vector<TDatVentSystem*> CentralList, OtherList, HeatedList;

  void Clear() override;
  // The recalculation runs the air-flow balance, under the system's update
  // lock: nothing happens while the system is being updated.
  void Recalc() override;
  void DataChanged() override { Recalc(); }
  void ClassifyRooms();
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  void Balance();
};

// The system of a certificate group item.
class TDatEcerGroupItemVentSystem : public TDatVentSystem {
  HQZ_CLASS(TDatEcerGroupItemVentSystem)
 public:
  bool IsEcerGroupItemSystem() const override { return true; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// The base of the room's system: the transfer air from neighbouring rooms.
class TDatBuildingItemVentSystem : public TDatVentSystem {
  HQZ_CLASS(TDatBuildingItemVentSystem)
 public:
  static void Publish(TPropertyTable& t);
  double D_Vc = kNoValueFloat;
  std::string D_ForVc;
  double CachedVc = kNoValueFloat;

  double GetVc() const override;
  void ResetCalcValues() override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// Registers the systems written with a class id.
void RegisterVentSystems();

}  // namespace hqz
