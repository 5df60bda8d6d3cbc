#pragma once
// A building component placed in the building, seen from the one or two
// rooms it bounds. Each room holds an entry for it (TDatBCItem_InRoom); the
// first side is the entry of the room it was entered in, the second side the
// neighbouring room's entry.
//
// Ownership: the first side's entry owns the component. When the first side
// lets go while a second side exists, the second side takes it over and
// becomes the first; when the last side lets go the component is freed. So
// the component has exactly one owner at any time and no order of freeing
// rooms, entries and components frees it twice.
#include <cstdint>

#include "rooms/placed/bc_data.h"

namespace hqz {

class IComponentRoom;
class TDatBCItem_InRoom;

void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);

class TDatBCItem : public TDatBC_Data {
  HQZ_CLASS(TDatBCItem)
 public:
  static void Publish(TPropertyTable& t);
  ~TDatBCItem() override;

  // ---- the two sides (not owned here; see above) ----
  TDatBCItem_InRoom* GetFirstInRoom() const { return first_; }
  TDatBCItem_InRoom* GetSecondInRoom() const { return second_; }
  IComponentRoom* GetFirstRoom() const;
  IComponentRoom* GetSecondRoom() const;
  // The entry on the other side of the given one; none when there is none.
  TDatBCItem_InRoom* GetOtherInRoom(const TDatBCItem_InRoom* entry) const;
  IComponentRoom* GetOtherRoom(const TDatBCItem_InRoom* entry) const;
  bool IsSide(const TDatBCItem_InRoom* entry) const { return entry && (entry == first_ || entry == second_); }

  // ---- areas (m2) ----
  double GetF() const;
  double GetFAxis() const;
  // The net area; sets FcError when the inserted components exceed F.
  double GetFc() const;
  double GetFcError() const { return fcError_; }
  double GetFcAxis() const;
  double GetFcEo() const { return GetFc(); }
  double GetFcEcer() const { return GetFc(); }

  // ---- what the room side refines ----
  double GetH() const override;
  double GetHaxis() const override { return GetH(); }
  double GetZ() const override;
  double GetUk() const override;
  double GetdUtb() const override;
  int32_t GetInsertLevel() const override;
  int32_t Get_InsertLevel() const override { return ByteValueToInt(cachedInsertLevel_); }
  // The insert level as seen from the given entry's place in its room.
  int32_t InsertLevelFrom(const TDatBCItem_InRoom* entry) const;

  // The counts of internal walls and of ceilings that cut the insulation
  // (the room's calculation counts them; 255 none).
  uint8_t WallJoints = kNoValueByte;
  uint8_t CeilingJoints = kNoValueByte;

  // The calculation state reset also forgets the cached insert level.
  void SetCalcState(bool reset) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  friend class TDatBCItem_InRoom;
  friend void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);

  TDatBCItem_InRoom* first_ = nullptr;   // owns this component
  TDatBCItem_InRoom* second_ = nullptr;  // refers to it
  mutable uint8_t cachedInsertLevel_ = kNoValueByte;
  mutable double fcError_ = kNoValueFloat;
};

}  // namespace hqz
