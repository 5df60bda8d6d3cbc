#pragma once
// What a building-services system asks of the certificate object that owns
// it. Every certificate object answers the first interface; those of the
// building, zones and room groups (which own all six systems) also answer
// the second. A system without an owner, or whose owner lacks the
// interface, takes every value it would ask for as no value and every
// system as none.
#include <cstdint>
#include <string>

namespace hqz {

class TDatCSystem;
class TDatESystem;
class TDatHSystem;
class TDatLSystem;
class TDatVSystem;
class TDatWSystem;

class IDatECerOwner {
 public:
  virtual ~IDatECerOwner() = default;
  // The electricity system whose items price auxiliary electricity: the building's.
  virtual TDatESystem* GetESystem() const = 0;
  virtual double GetFh() const = 0;
  // The heated area Af to which EP is referred.
  virtual double GetObjAfforEP() const = 0;
  virtual double GetFh_use() const = 0;
  virtual double GetF_use() const = 0;
  virtual TDatESystem* GetParentESystem() const = 0;
  virtual TDatLSystem* GetParentLSystem() const = 0;
  // The object's function: 1 residential, 2 non-residential, 3 mixed.
  virtual int32_t ObjFunction() const = 0;
};

class IDatECerSystemsOwner {
 public:
  virtual ~IDatECerSystemsOwner() = default;
  // Area and volume served by mechanical ventilation.
  virtual double GetFhVmech() const = 0;
  virtual double GetVhVmech() const = 0;
  // The owner part's energy needs [kWh/year]: heating, cooling, heating of the ventilation air.
  virtual double GetQHN() const = 0;
  virtual double GetQCN() const = 0;
  virtual double GetQVHN() const = 0;
  virtual TDatHSystem* GetParentHSystem() const = 0;
  virtual TDatVSystem* GetParentVSystem() const = 0;
  virtual TDatWSystem* GetParentWSystem() const = 0;
  virtual TDatCSystem* GetParentCSystem() const = 0;

  // The descriptive data the systems take over.
  virtual int32_t ObjYearBuild() const = 0;
  // The number of users of the object.
  virtual double ObjNres() const = 0;
  // The season length for auxiliaries [h] of the owner part's heating-need
  // and cooling-need objects (L_STools); no value without them.
  virtual double GetL_SToolsH() const = 0;
  virtual double GetL_SToolsC() const = 0;
  // The sums the electricity system prices while it sums the building's
  // electricity [kWh/year]: auxiliaries of heating, ventilation and hot
  // water, and the lighting electricity.
  virtual double GetQNH_stools() const = 0;
  virtual double GetQNV_stools() const = 0;
  virtual double GetQNW_stools() const = 0;
  virtual double GetQNL_system() const = 0;
  // Announces the memory that bringing every system of the owner up to date
  // reads (TDatCommonSystem::AnnounceOwnCalcData of each); nothing by default.
  virtual void AnnounceSystemsCalcData() const {}
};

}  // namespace hqz
