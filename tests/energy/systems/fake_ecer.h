/*
 * Stands in for a certificate object in the tests of the systems, answering each question of the
 * owner interfaces from a field that the test sets. The six systems are members and reach back to
 * the object through their Owner pointer, while Parent links objects into a chain. Inherited
 * values are looked for one level up through the GetParent methods, but pricing goes straight to
 * the top of the chain through GetESystem. A test sets fields and choices first, then calls
 * DataChanged on the system and reads its results.
 */
#pragma once
// A certificate object as small as the systems need: the owner interfaces
// answered from plain fields, a parent for inheritance, and the heating,
// ventilation, electricity, hot-water, cooling and lighting systems it owns. Pricing uses the electricity
// system of the top of the parent chain, as every certificate object uses the building's.
#include <cstdint>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "energy/systems/c_system.h"
#include "energy/systems/e_system.h"
#include "energy/systems/ecer_owner.h"
#include "energy/systems/h_system.h"
#include "energy/systems/l_system.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"

namespace hqz::test {

class TFakeECer : public TDatObject, public IDatECerOwner, public IDatECerSystemsOwner {
 public:
  // storedTotals goes to all six systems alike. Parent may be null, which makes the object the top
  // of its chain.
  explicit TFakeECer(TFakeECer* parent = nullptr, bool storedTotals = true)
      : Parent(parent),
        H(storedTotals),
        V(storedTotals),
        E(storedTotals),
        W(storedTotals),
        C(storedTotals),
        L(storedTotals) {
    // The casts give the list a single element type, which the braces need because the systems are
    // of different classes. Owner takes the address of this object, so it must stay where it was
    // built for as long as its systems are used.
    for (TDatCommonSystem* system :
         {static_cast<TDatCommonSystem*>(&H), static_cast<TDatCommonSystem*>(&V), static_cast<TDatCommonSystem*>(&E),
          static_cast<TDatCommonSystem*>(&W), static_cast<TDatCommonSystem*>(&C), static_cast<TDatCommonSystem*>(&L)})
      system->Owner = this;
  }

  // Not owned. The parent must outlive this object, which is why tests declare the building before
  // its zones or groups.
  TFakeECer* Parent;
  TDatHSystem H;
  TDatVSystem V;
  TDatESystem E;
  TDatWSystem W;
  TDatCSystem C;
  TDatLSystem L;
  // Inputs start as "no value" and not as 0, so a system sees just the figures that a test has
  // set.
  double Fh = kNoValueFloat, AfforEP = kNoValueFloat, Fh_use = kNoValueFloat, F_use = kNoValueFloat;
  double FhVmech = kNoValueFloat, VhVmech = kNoValueFloat;
  double QHN = kNoValueFloat, QCN = kNoValueFloat, QVHN = kNoValueFloat;
  double L_SToolsH = kNoValueFloat, L_SToolsC = kNoValueFloat;
  // Plain inputs, not read from the systems above. A test of the year's electricity sum sets them
  // itself, without calculating the other systems.
  double QNH_stools = kNoValueFloat, QNV_stools = kNoValueFloat, QNW_stools = kNoValueFloat, QNL_system = kNoValueFloat;
  int32_t Function = kNoValueInt, YearBuild = kNoValueInt;
  double Nres = kNoValueFloat;
  std::string Symbol;

  // Climbs until an object has no parent: for a room in a zone in a building it gives the
  // building, and for a lone object the object itself.
  const TFakeECer& Root() const { return Parent ? Parent->Root() : *this; }

  // The interface wants a changeable system from a const method, hence the cast. Unlike
  // GetParentESystem, this is never null, since the top object returns its own system.
  TDatESystem* GetESystem() const override { return const_cast<TDatESystem*>(&Root().E); }
  double GetFh() const override { return Fh; }
  double GetObjAfforEP() const override { return AfforEP; }
  double GetFh_use() const override { return Fh_use; }
  double GetF_use() const override { return F_use; }
  // One level up only, and null at the top, where a system has nothing to inherit from.
  TDatESystem* GetParentESystem() const override { return Parent ? &Parent->E : nullptr; }
  TDatLSystem* GetParentLSystem() const override { return Parent ? &Parent->L : nullptr; }

  double GetFhVmech() const override { return FhVmech; }
  double GetVhVmech() const override { return VhVmech; }
  // The needs are this object's own and don't fall back on the parent's, so a test has to set them
  // on the very object it calculates.
  double GetQHN() const override { return QHN; }
  double GetQCN() const override { return QCN; }
  double GetQVHN() const override { return QVHN; }
  TDatHSystem* GetParentHSystem() const override { return Parent ? &Parent->H : nullptr; }
  TDatVSystem* GetParentVSystem() const override { return Parent ? &Parent->V : nullptr; }
  TDatWSystem* GetParentWSystem() const override { return Parent ? &Parent->W : nullptr; }
  TDatCSystem* GetParentCSystem() const override { return Parent ? &Parent->C : nullptr; }
  int32_t ObjFunction() const override { return Function; }
  int32_t ObjYearBuild() const override { return YearBuild; }
  double ObjNres() const override { return Nres; }
  double GetL_SToolsH() const override { return L_SToolsH; }
  double GetL_SToolsC() const override { return L_SToolsC; }
  double GetQNH_stools() const override { return QNH_stools; }
  double GetQNV_stools() const override { return QNV_stools; }
  double GetQNW_stools() const override { return QNW_stools; }
  double GetQNL_system() const override { return QNL_system; }

  std::string GetSymbol() const override { return Symbol; }
};

}  // namespace hqz::test
