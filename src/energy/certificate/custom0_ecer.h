#pragma once
// The certificate object of a build part: the base that rooms use, with the
// stored function and the sums of the requirement; the owner part answers
// the areas and energies (IECerOwnerPart).
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "energy/systems/ecer_owner.h"
#include "energy/systems/l_system.h"
#include "energy/systems/system_globals.h"

namespace hqz {

class IECerOwnerPart;
class TObjectStream;

class TCustom0DatECer : public TDatObject, public IDatECerOwner {
  HQZ_CLASS(TCustom0DatECer)
 public:
  static void Publish(TPropertyTable& t);
  // The lighting system keeps stored totals unless told otherwise (rooms).
  explicit TCustom0DatECer(bool storedLightingTotals = true);
  ~TCustom0DatECer() override;

  IECerOwnerPart* OwnerPart = nullptr;
  // The owner part, and the object it is as the owner of a data object.
  void SetOwner(IECerOwnerPart* part, TStreamableObject* owner) {
    OwnerPart = part;
    Owner = owner;
  }
  // Function ids: 1 residential, 2 non-residential, 3 mixed.
  int32_t StoredFunction = kNoValueInt;
  // The sums of the requirement: hot water and lighting allowances times
  // the heated area, and the heated usable area.
  double EPWSum = kNoValueFloat, EPLSum = kNoValueFloat, Af = kNoValueFloat;
  std::unique_ptr<TDatLSystem> L;

  double GetFh() const override;
  double GetF_use() const override;
  double GetFh_use() const override;
  double GetFhVmech() const;
  double GetVhVmech() const;
  double GetAfc() const;
  double GetObjAfforEP() const override;
  // The building's electricity system, which prices every auxiliary; once
  // per fixed-tree scope.
  TDatESystem* GetESystem() const override;
  TDatESystem* GetParentESystem() const override;
  TDatLSystem* GetParentLSystem() const override;
  double GetObjA() const { return GetF_use(); }
  // The room groups' allowances, Af-weighted; a group's from its systems.
  virtual double GetEPW() const;
  virtual double GetEPL() const;
  // The value over the base limit of the building's A/Ve.
  double AddBaseEP(double value) const;
  // The owner part's symbol; " " without one.
  std::string GetSymbol() const override;

  // Once per fixed-tree scope, in every class (FunctionMemo).
  int32_t ObjFunction() const override;
  virtual int32_t ObjFunctionBlocking() const { return kNoValueInt; }
  bool IsResidential() const { return ObjFunction() == 1; }
  // The stored function as the blocking rule lets it be seen.
  int32_t GetD_ObjFunction() const;
  void SetD_ObjFunction(int32_t function);

  // The owner part's answer; while the tree is fixed (TECerTreeFixed) the
  // answer it gave first in that scope.
  TCustom0DatECer* GetParentECer() const;
  const TCustom0DatECer* GetRootECer() const;
  // The owner part's A/Ve of the building, once per fixed-tree scope.
  double GetBuildingAVe() const;
  // Which certificate data the object needs: 0 none, 1 a certificate of
  // its own, 2..4 data for the certificate of another part.
  virtual int32_t ECerMakingDataNeededOption() const { return 3; }
  int32_t HasReport() const { return ECerMakingDataNeededOption() == 1 ? 1 : 0; }

  // What the parts ask of their certificate object.
  virtual bool CoolingInstExists() const { return false; }
  virtual bool IsLocalHSystem() const { return false; }
  virtual bool IsLocalCSystem() const { return false; }
  virtual double ObjNres() const { return kNoValueFloat; }
  virtual double GetD_ObjNres() const { return kNoValueFloat; }
  virtual std::string GetD_ForObjNres() const { return {}; }
  // A room keeps no users.
  virtual void SetD_ObjNres(double /*users*/) {}
  virtual void SetD_ForObjNres(const std::string& /*text*/) {}
  // The checks of the certificate data come with their module.
  virtual bool CheckData() { return true; }
  // The recalculation a part asks of its certificate object.
  void Recalc() { DataChanged(); }
  // Bit of Flags set while the object recalculates; also keeps the change
  // from recalculating through the root.
  static constexpr uint32_t kECerBusy = 0x20000;
  // Nothing while the update lock is held; else, under the lock and the
  // busy flag, the inherited DataChanged and then UpdateIndicators.
  void DataChanged() override;
  // What the object's recalculation adds up the certificate tree.
  virtual void UpdateIndicators();
  // Adds another object's sums into this one's.
  virtual void AddFrom(const TCustom0DatECer& other);
  virtual void Clear();
  void ClearCalcValues() { Clear(); }
  void Reset() override {
    Clear();
    TDatObject::Reset();
  }
  // Settings that follow the parent after loading; called by Load and by
  // the owner once the part tree is whole.
  virtual void AfterLoad() {}

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  void NotifyChanged() override;

 protected:
  TFixedTreeMemo<int32_t> FunctionMemo;

 private:
  TFixedTreeMemo<double> buildingAVe_;
  TFixedTreeMemo<TDatESystem*> eSystem_;
  mutable const IECerOwnerPart* fixedPart_ = nullptr;
  mutable TCustom0DatECer* fixedParent_ = nullptr;
  mutable uint32_t fixedTree_ = 0;
};

}  // namespace hqz
