#pragma once
// The room result: the room's results record after the build part's, its
// components, ventilation items, shares passed to other rooms, radiators and
// certificate result.
#include <cstdint>
#include <memory>
#include <string>

#include "results/buildparts/res_bc_item.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_collection.h"
#include "results/buildparts/res_rad_item.h"
#include "results/buildparts/res_room_items.h"

namespace hqz {

class TResRoomECer;

class TResRoom : public TCustomResBuildPart {
  HQZ_CLASS(TResRoom)
 public:
  TResRoom();
  ~TResRoom() override;
  static void Publish(TPropertyTable& t);
  // The heating type of a room without heating.
  static constexpr int32_t kNoHeating = 8;
  static constexpr int32_t kSelectRad = 1, kKnownQ = 2, kHasPG = 4, kDividedOut = 8;

  int32_t RoomType = kNoValueInt;
  int32_t RoomFlags = 0;
  std::string RoomTypeStr;
  int32_t RadTVIncF = kNoValueInt;
  double RadTVIncFProc = kNoValueFloat, FloorLevel = kNoValueFloat, Hs = kNoValueFloat, HK = kNoValueFloat;
  double TGrad = kNoValueFloat, Fhcor = kNoValueFloat, d1 = kNoValueFloat, d2 = kNoValueFloat, P = kNoValueFloat,
         A = kNoValueFloat;
  int32_t Storey = kNoValueInt;
  double QHLcForShare = kNoValueFloat, QTfhForBuilding = kNoValueFloat, QForBuilding = kNoValueFloat,
         QfhForBuilding = kNoValueFloat, QHLForBuilding = kNoValueFloat, QhgOldPerm3 = kNoValueFloat;
  double ScheduledTiEcerEcerH = 0.0, ScheduledTiEcerEcerC = 0.0;

  TResPartKind Kind() const override { return TResPartKind::Room; }
  bool IsHeated() const { return HeatingType != kNoHeating; }
  bool GetSelectRad() const { return (RoomFlags & kSelectRad) != 0 && IsHeated(); }
  bool GetKnownQ() const { return (RoomFlags & kKnownQ) != 0; }
  bool GetHasPG() const { return (RoomFlags & kHasPG) != 0; }
  bool IsDividedOut() const { return (RoomFlags & kDividedOut) != 0; }
  bool GetIsRadTVIncF() const;
  // The room's floor: the owner, or above a room group, or above a zone
  // above that; only a floor counts. Null without.
  TCustomResBuildPart* GetFloor() const;
  std::string GetFloorDisplaySymbol() const;
  int32_t GetFloorCollPos() const;
  // The nearest owner that is a zone; the owner when it is a room group.
  std::string GetBuildingZoneDisplaySymbol() const;
  std::string GetRoomGroupDisplaySymbol() const;
  // Those of the room's ventilation result; no value without.
  TResRoomVentSystem* GetRoomVentSystem() const;
  double GetQvfhForBuilding() const;
  double GetQvvfhForBuilding() const;
  // The heat load for the heating-installation program.
  double GetQHLcco() const;
  // The item of the room-type pictures (0 selected radiators, 1 unheated,
  // 2 losses divided out, 3 heated without selection).
  int32_t GetPictureIndex() const;

  TResObjectECer* GetECerResult() const override;
  TResRoomECer* GetRoomECer() const { return ecer_.get(); }
  const TResCollection<TResBCItem_InRoom>& Components() const { return components_; }
  const TResCollection<TResVVent_InRoom>& VentItems() const { return ventItems_; }
  const TResCollection<TResDivideTo>& Shares() const { return shares_; }
  const TResCollection<TResRad_InRoom>& Radiators() const { return radiators_; }

  void LoadExt(TObjectStream& s) override;

 private:
  TResCollection<TResBCItem_InRoom> components_;
  TResCollection<TResVVent_InRoom> ventItems_;
  TResCollection<TResDivideTo> shares_;
  TResCollection<TResRad_InRoom> radiators_;
  TResCollection<TResObject> unused_;  // the writer leaves it empty
  std::unique_ptr<TResRoomECer> ecer_;
};

// The room unit's result classes in the object-stream registry.
void RegisterResRoomClasses();

}  // namespace hqz
