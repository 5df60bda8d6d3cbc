#pragma once
// Named stand-ins of the objects a build part holds whose own modules come
// later: the internal heat gains and their container, and the certificate
// objects. Each takes its place in the stream with an empty record of its
// own, so that a project file has its whole layout; each
// answers its questions with no value, none or false. The modules that
// bring the real classes replace them, and the project's test files written
// meanwhile are written again then.
#include <cstdint>
#include <memory>

#include "core/objects/dat_object.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

class TCustomDatBuildPart;

// The internal heat gains of one function (1 residential, 2 the other uses).
class TDatHeatGains : public TDatObject {
  HQZ_CLASS(TDatHeatGains)
 public:
  explicit TDatHeatGains(int32_t function = 1) : Function(function) {}
  int32_t Function;
  bool IsEmpty() const override { return true; }
};

// The two heat-gains objects of the building or a zone; stored without a
// class id after its part's record.
class TDatHeatGainsContainer : public TDatObject {
  HQZ_CLASS(TDatHeatGainsContainer)
 public:
  TDatHeatGainsContainer();
  // 1 the residential object, any other value the other one.
  TDatHeatGains* GetGains(int32_t function);
  bool IsEmpty() const override { return true; }
  virtual void ClearCalcValues() {}
  virtual void Recalc() {}
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  TDatHeatGains residential_{1}, other_{2};
};

// The certificate object of a build part.
class TCustomDatECer : public TDatObject {
  HQZ_CLASS(TCustomDatECer)
 public:
  // The cooling system reports an installation (InstExist = 1).
  virtual bool CoolingInstExists() const { return false; }
  virtual bool IsLocalHSystem() const { return false; }
  virtual bool IsLocalCSystem() const { return false; }
  virtual bool CheckData() { return true; }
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
