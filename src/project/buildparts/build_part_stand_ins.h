#pragma once
// Named stand-ins of the objects a build part holds whose own modules come
// later: the certificate objects. Each takes its place in the stream with an empty record of its
// own, so that a project file has its whole layout; each
// answers its questions with no value, none or false. The modules that
// bring the real classes replace them, and the project's test files written
// meanwhile are written again then.
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "project/buildparts/heat_gains.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

// The certificate object of a build part.
class TCustomDatECer : public TDatObject {
  HQZ_CLASS(TCustomDatECer)
 public:
  // The cooling system reports an installation (InstExist = 1).
  virtual bool CoolingInstExists() const { return false; }
  virtual bool IsLocalHSystem() const { return false; }
  virtual bool IsLocalCSystem() const { return false; }
  virtual bool CheckData() { return true; }
  // The part's function: 1 residential, 2 non-residential, 3 mixed.
  virtual int32_t ObjFunction() const { return kNoValueInt; }
  virtual bool IsResidential() const { return false; }
  // The number of users and its typed value and formula text.
  virtual double ObjNres() const { return kNoValueFloat; }
  virtual double GetD_ObjNres() const { return kNoValueFloat; }
  virtual std::string GetD_ForObjNres() const { return {}; }
  virtual void SetD_ObjNres(double /*value*/) {}
  virtual void SetD_ForObjNres(const std::string& /*text*/) {}
  virtual void ClearCalcValues() {}
  virtual void Recalc() {}
  bool IsEmpty() const override { return true; }
};

// The building's certificate object; stored without a class id.
class TDatBuildingECer : public TCustomDatECer {
  HQZ_CLASS(TDatBuildingECer)
};

// Registers the stream classes of the part's objects (the ventilation systems).
void RegisterBuildPartStandIns();

}  // namespace hqz
