#pragma once
// The ventilation systems of the build parts: the inputs inherited down the
// building tree (room, room group, zone, the building's system, then fixed
// defaults), the derived inputs, the air flows summed over the rooms of a
// part and the air-flow balance of a room group.
//
// A typed input D_X counts only while its formula text D_ForX is not blank;
// the record field that edits X evaluates the text and writes D_X.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/dat_object.h"
#include "core/text/text_block.h"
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
  // The cooling twins (not stored; kept in memory and in the results form).
  double D_TsuC = kNoValueFloat, D_TsuRecupC = kNoValueFloat, D_TsuRecirC = kNoValueFloat, D_TcC = kNoValueFloat,
         D_TexForRecC = kNoValueFloat;
  double D_EtaRecupC = kNoValueFloat, D_EtaRecupEoC = kNoValueFloat, D_EtaWGC = kNoValueFloat,
         D_EtaWGEoC = kNoValueFloat, D_BetaVC = kNoValueFloat, D_VoRedC = kNoValueFloat;
  double D_EtaRecirC = kNoValueFloat, D_EtaRecirEoC = kNoValueFloat;
  uint8_t D_VRedTypeC = kNoValueByte;

  // The formula texts of the inputs above, heating then cooling, and the
  // building item's transfer air's. Most systems have none typed: they live
  // in a block made when the first non-blank one arrives, so a room's system
  // stays small to make and free.
  enum TFormulaText : uint8_t {
    ftNvmin,
    ftVmin,
    ftVemin,
    ftVeminShare,
    ftVsumin,
    ftVexmin,
    ftVsu,
    ftVex,
    ftTsu,
    ftTsuRecup,
    ftTsuRecir,
    ftTc,
    ftTexForRec,
    ftEtaRecup,
    ftEtaRecupEo,
    ftEtaWG,
    ftEtaWGEo,
    ftBetaV,
    ftVoRed,
    ftEtaRecir,
    ftEtaRecirEo,
    ftTsuC,
    ftTsuRecupC,
    ftTsuRecirC,
    ftTcC,
    ftTexForRecC,
    ftEtaRecupC,
    ftEtaRecupEoC,
    ftEtaWGC,
    ftEtaWGEoC,
    ftBetaVC,
    ftVoRedC,
    ftEtaRecirC,
    ftEtaRecirEoC,
    ftVc,  // the transfer air's, of a building item's system only
    kFormulaTexts
  };
  // A text; blank when none was typed.
  const std::string& FormulaText(TFormulaText which) const { return texts_.Get(which); }
  void SetFormulaText(TFormulaText which, std::string text) { texts_.Set(which, std::move(text)); }
  // False while every text is blank and no block holds them.
  bool HasFormulaTexts() const { return texts_.Texts() != nullptr; }
  const std::string& GetD_ForNvmin() const { return FormulaText(ftNvmin); }
  const std::string& GetD_ForVmin() const { return FormulaText(ftVmin); }
  const std::string& GetD_ForVemin() const { return FormulaText(ftVemin); }
  const std::string& GetD_ForVeminShare() const { return FormulaText(ftVeminShare); }
  const std::string& GetD_ForVsumin() const { return FormulaText(ftVsumin); }
  const std::string& GetD_ForVexmin() const { return FormulaText(ftVexmin); }
  const std::string& GetD_ForVsu() const { return FormulaText(ftVsu); }
  const std::string& GetD_ForVex() const { return FormulaText(ftVex); }
  const std::string& GetD_ForTsu() const { return FormulaText(ftTsu); }
  const std::string& GetD_ForTsuRecup() const { return FormulaText(ftTsuRecup); }
  const std::string& GetD_ForTsuRecir() const { return FormulaText(ftTsuRecir); }
  const std::string& GetD_ForTc() const { return FormulaText(ftTc); }
  const std::string& GetD_ForTexForRec() const { return FormulaText(ftTexForRec); }
  const std::string& GetD_ForEtaRecup() const { return FormulaText(ftEtaRecup); }
  const std::string& GetD_ForEtaRecupEo() const { return FormulaText(ftEtaRecupEo); }
  const std::string& GetD_ForEtaWG() const { return FormulaText(ftEtaWG); }
  const std::string& GetD_ForEtaWGEo() const { return FormulaText(ftEtaWGEo); }
  const std::string& GetD_ForBetaV() const { return FormulaText(ftBetaV); }
  const std::string& GetD_ForVoRed() const { return FormulaText(ftVoRed); }
  const std::string& GetD_ForEtaRecir() const { return FormulaText(ftEtaRecir); }
  const std::string& GetD_ForEtaRecirEo() const { return FormulaText(ftEtaRecirEo); }
  const std::string& GetD_ForTsuC() const { return FormulaText(ftTsuC); }
  const std::string& GetD_ForTsuRecupC() const { return FormulaText(ftTsuRecupC); }
  const std::string& GetD_ForTsuRecirC() const { return FormulaText(ftTsuRecirC); }
  const std::string& GetD_ForTcC() const { return FormulaText(ftTcC); }
  const std::string& GetD_ForTexForRecC() const { return FormulaText(ftTexForRecC); }
  const std::string& GetD_ForEtaRecupC() const { return FormulaText(ftEtaRecupC); }
  const std::string& GetD_ForEtaRecupEoC() const { return FormulaText(ftEtaRecupEoC); }
  const std::string& GetD_ForEtaWGC() const { return FormulaText(ftEtaWGC); }
  const std::string& GetD_ForEtaWGEoC() const { return FormulaText(ftEtaWGEoC); }
  const std::string& GetD_ForBetaVC() const { return FormulaText(ftBetaVC); }
  const std::string& GetD_ForVoRedC() const { return FormulaText(ftVoRedC); }
  const std::string& GetD_ForEtaRecirC() const { return FormulaText(ftEtaRecirC); }
  const std::string& GetD_ForEtaRecirEoC() const { return FormulaText(ftEtaRecirEoC); }
  // The linked texts of the minimum flows (below) have setters of their own.
  void SetD_ForVsumin(std::string text) { SetFormulaText(ftVsumin, std::move(text)); }
  void SetD_ForVexmin(std::string text) { SetFormulaText(ftVexmin, std::move(text)); }
  void SetD_ForVsu(std::string text) { SetFormulaText(ftVsu, std::move(text)); }
  void SetD_ForVex(std::string text) { SetFormulaText(ftVex, std::move(text)); }
  void SetD_ForTsu(std::string text) { SetFormulaText(ftTsu, std::move(text)); }
  void SetD_ForTsuRecup(std::string text) { SetFormulaText(ftTsuRecup, std::move(text)); }
  void SetD_ForTsuRecir(std::string text) { SetFormulaText(ftTsuRecir, std::move(text)); }
  void SetD_ForTc(std::string text) { SetFormulaText(ftTc, std::move(text)); }
  void SetD_ForTexForRec(std::string text) { SetFormulaText(ftTexForRec, std::move(text)); }
  void SetD_ForEtaRecup(std::string text) { SetFormulaText(ftEtaRecup, std::move(text)); }
  void SetD_ForEtaRecupEo(std::string text) { SetFormulaText(ftEtaRecupEo, std::move(text)); }
  void SetD_ForEtaWG(std::string text) { SetFormulaText(ftEtaWG, std::move(text)); }
  void SetD_ForEtaWGEo(std::string text) { SetFormulaText(ftEtaWGEo, std::move(text)); }
  void SetD_ForBetaV(std::string text) { SetFormulaText(ftBetaV, std::move(text)); }
  void SetD_ForVoRed(std::string text) { SetFormulaText(ftVoRed, std::move(text)); }
  void SetD_ForEtaRecir(std::string text) { SetFormulaText(ftEtaRecir, std::move(text)); }
  void SetD_ForEtaRecirEo(std::string text) { SetFormulaText(ftEtaRecirEo, std::move(text)); }
  void SetD_ForTsuC(std::string text) { SetFormulaText(ftTsuC, std::move(text)); }
  void SetD_ForTsuRecupC(std::string text) { SetFormulaText(ftTsuRecupC, std::move(text)); }
  void SetD_ForTsuRecirC(std::string text) { SetFormulaText(ftTsuRecirC, std::move(text)); }
  void SetD_ForTcC(std::string text) { SetFormulaText(ftTcC, std::move(text)); }
  void SetD_ForTexForRecC(std::string text) { SetFormulaText(ftTexForRecC, std::move(text)); }
  void SetD_ForEtaRecupC(std::string text) { SetFormulaText(ftEtaRecupC, std::move(text)); }
  void SetD_ForEtaRecupEoC(std::string text) { SetFormulaText(ftEtaRecupEoC, std::move(text)); }
  void SetD_ForEtaWGC(std::string text) { SetFormulaText(ftEtaWGC, std::move(text)); }
  void SetD_ForEtaWGEoC(std::string text) { SetFormulaText(ftEtaWGEoC, std::move(text)); }
  void SetD_ForBetaVC(std::string text) { SetFormulaText(ftBetaVC, std::move(text)); }
  void SetD_ForVoRedC(std::string text) { SetFormulaText(ftVoRedC, std::move(text)); }
  void SetD_ForEtaRecirC(std::string text) { SetFormulaText(ftEtaRecirC, std::move(text)); }
  void SetD_ForEtaRecirEoC(std::string text) { SetFormulaText(ftEtaRecirEoC, std::move(text)); }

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
  // The text blank and its value none.
  void ClearInput(TFormulaText which, double& value);

  IVentOwner* ownerPart_ = nullptr;  // not owned
  TTextBlock<kFormulaTexts> texts_;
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
  const std::string& GetD_ForVc() const { return FormulaText(ftVc); }
  void SetD_ForVc(std::string text) { SetFormulaText(ftVc, std::move(text)); }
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
