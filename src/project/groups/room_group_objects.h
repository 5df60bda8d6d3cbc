#pragma once
// The objects a room group owns besides its ventilation system: its
// seasonal-energy object, whose internal gains are given per resident and
// per flat; and its two certificate balance objects, which differ from
// their bases only by class.
#include <memory>
#include <string>

#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/energy_objects.h"

namespace hqz {

class TDatRoomGroup;


// The seasonal demand of a room group. Its inputs are edited and stored
// through the room-group module's records R_DataEo2025 and R_DataEo13790:
// a group's energy object is neither read nor written without the module.
class TDatEoRoomGroup : public TDatEo0 {
  HQZ_CLASS(TDatEoRoomGroup)
 public:
  static void Publish(TPropertyTable& t);

  // The gains per flat [W]: hot water, cooking, lighting, electrical devices.
  double D_QHW = kNoValueFloat, D_Qc = kNoValueFloat, D_Qlight = kNoValueFloat, D_Qel = kNoValueFloat;
  std::string D_ForQHW, D_ForQc, D_ForQlight, D_ForQel;

  // The typed value while its formula text is given, else the value of the
  // parent energy object for the group's flat-size class, else the default.
  double QHW() const;
  double Qc() const;
  double Qlight() const;
  double Qel() const;

  // The owning build part as a room group; none for another owner.
  TDatRoomGroup* GetRoomGroup() const;
  bool HasFlatsWithChildren() const { return FlatsWithChild() == 1; }
  // No-value aware: a product with a missing operand has no value; the hot
  // water's residents' and flats' parts are a no-value sum.
  TGroupGains GetGroupGains() const;
  // The internal gains of the current month while the group has heated
  // rooms (a missing operand counts as 0), then the month's balance.
  void CalcInternalGains() override;

  void NotifyChanged() override;
  void Store(TObjectStream& s) const override;
  void Load(TObjectStream& s) override;
  // The base results, then the result texts of both records.
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  // The size class of the group's area per flat: 0 below 49.99 m2 or
  // without an area, 1 below 99.99 m2, 2 from there.
  int SizeClass() const;
  // The per-flat input of that index (hot water, cooking, lighting, devices).
  double PerFlat(int input) const;
};

class TDatEcerHRoomGroup : public TDatEcerH {
  HQZ_CLASS(TDatEcerHRoomGroup)
};

class TDatEcerCRoomGroup : public TDatEcerC {
  HQZ_CLASS(TDatEcerCRoomGroup)
};

}  // namespace hqz
