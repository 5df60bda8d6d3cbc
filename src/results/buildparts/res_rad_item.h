#pragma once
// The radiators placed in a room, read back from the results file.
#include <memory>
#include <string>

#include "results/components/res_radiator.h"

namespace hqz {

class TResRoom;

// The radiator result of a room's radiator item; its owner is the room.
class TResRadItem : public TResRad_Data {
  HQZ_CLASS(TResRadItem)
 public:
  static void Publish(TPropertyTable& t);
  TResRoom* GetRoom() const;
  // Those of the owner room.
  std::string GetFloorDisplaySymbol() const;
  std::string GetBuildingZoneDisplaySymbol() const;
  std::string GetRoomGroupDisplaySymbol() const;
};

class TResRad_InRoom : public TResObject {
  HQZ_CLASS(TResRad_InRoom)
 public:
  TResRad_InRoom();
  ~TResRad_InRoom() override;
  TResRadItem& Item() const { return *item_; }
  void LoadExt(TObjectStream& s) override;

 private:
  std::unique_ptr<TResRadItem> item_;
};

}  // namespace hqz
