#pragma once
// The air items of a room under PN-B-03406: each an air change rate (or a
// flow in m3/h) at a temperature. The room's first item is its basic one,
// which takes the room type's minimum air change and the design outdoor
// temperature while its texts are blank.
#include <memory>

#include "project/ventilation/vent_system.h"

namespace hqz {

class TDatRoom;

class TDatVVent_InRoom : public TDatVVentItem {
  HQZ_CLASS(TDatVVent_InRoom)
 public:
  static constexpr uint32_t kClassId = 0x04000261;
  static constexpr int32_t kClassKind = 609;

  // The owning room; none while the item is not a room's.
  TDatRoom* Room() const;
  bool IsFirstItem() const;

  double GetNVv() const override;
  double GetTv() const override;
  // The item's loss in the month of the run [J]; no value when an operand has none.
  double GetQMonth() const;
  // Not the first item and nothing typed.
  bool IsEmpty() const override;
  // The item's values back to none (its texts stay).
  virtual void Clear() {}
  // The air-item record's check of the item, under the room's symbol.
  bool CheckData();

  // The older form: two short strings (the texts of NVv and Tv), then NVv
  // and Tv as 6-byte reals; a blank text is filled from its number.
  void Load16(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

}  // namespace hqz
