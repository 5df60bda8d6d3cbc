#pragma once
// Named stand-ins of the room's objects whose own modules come later: the
// room's ventilation system, its ventilation air items and its certificate
// object. Each takes its place in the room's record with an empty record
// (the first two with their class ids), so that a project file has the
// room's whole layout; each answers with nothing.
#include <memory>

#include "core/values/no_value.h"
#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {

// The ventilation system of a room: the minimum air changes and air flows
// the room type gives, cleared when the room type changes.
class TDatRoomVentSystem : public TDatBuildingItemVentSystem {
  HQZ_CLASS(TDatRoomVentSystem)
 public:
  static constexpr uint32_t kClassId = 0x04000268;
  // The minimum air-change and air-flow inputs back to none, so that the
  // room type's defaults apply.
  virtual void ClearMinimums() {}
  void NotifyChanged() override {}
  // What the room passes on from its system: the user's system type, the
  // type shown, and the results of the air balance. None until the
  // system's module brings them; a type set here is not kept.
  virtual int32_t GetD_Vtype() const { return kNoValueInt; }
  virtual void SetD_Vtype(int32_t /*value*/) {}
  virtual int32_t GetVtypeVisible() const { return kNoValueInt; }
  virtual double GetHVbtr() const { return kNoValueFloat; }
  virtual double GetNv() const { return kNoValueFloat; }
  virtual double GetTv() const { return kNoValueFloat; }
  virtual double GetVv() const { return kNoValueFloat; }
  virtual double GetQv() const { return kNoValueFloat; }
  // What the room's parent adds up: the calculation type of the system, the
  // exhaust flow and the seasonal efficiencies of recovery, ground heat
  // exchanger and recirculation.
  virtual int32_t GetCVtype() const { return kNoValueInt; }
  virtual double GetVex() const { return kNoValueFloat; }
  virtual double GetEtaRecupEo() const { return kNoValueFloat; }
  virtual double GetEtaWGEo() const { return kNoValueFloat; }
  virtual double GetEtaRecirEo() const { return kNoValueFloat; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TDatRoomVentSystem>();
    TDatBuildingItemVentSystem::GetCopy(dest);
  }
};

// One ventilation air item of a room.
class TDatVVent_InRoom : public TDatObject {
  HQZ_CLASS(TDatVVent_InRoom)
 public:
  static constexpr uint32_t kClassId = 0x04000261;
  bool IsEmpty() const override { return false; }
  virtual void Clear() {}
  void StoreExt(TObjectStream& /*s*/) const override {}
  void LoadExt(TObjectStream& /*s*/) override {}
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TDatVVent_InRoom>();
    TDatObject::GetCopy(dest);
  }
};

// The certificate object of a room; written without a class id.
class TDatRoomECer : public TCustomDatECer {
  HQZ_CLASS(TDatRoomECer)
 public:
  void StoreExt(TObjectStream& /*s*/) const override {}
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TDatRoomECer>();
    TCustomDatECer::GetCopy(dest);
  }
};

void RegisterRoomStandIns();

}  // namespace hqz
