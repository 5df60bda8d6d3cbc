#pragma once
// The floor: a build part of the building tree above the room groups and
// rooms of one storey. It gives them their floor level, storey height, room
// height and kind of storey, and sums what lies below it. Its inputs are
// kept as values with their formula texts; the floor module's record R_Data
// evaluates the texts, writes and reads the floor's record in the project
// file and checks the floor. A floor passes no ventilation inputs on, and
// the building counts the parts directly under it as its own children.
//
// What a floor asks of the rooms module, which holds the building tree, is
// FloorRoomsHooks(): the module installs the answers while it exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "project/buildparts/energy_parts.h"
#include "project/buildparts/room_floor.h"

namespace hqz {

class TCustomQKField;
class TQKDBRecord;

struct TFloorRoomsHooks {
  // The floor the rooms window works on (none without one).
  std::function<const IRoomFloor*()> CurrentFloor;
  // The live calculation of the rooms module ("RoomLifeCalc").
  std::function<bool()> LiveCalculation;
};
TFloorRoomsHooks& FloorRoomsHooks();
void ResetFloorRoomsHooks();

class TDatFloor : public TDatBuildPartWithEAndChildren, public IRoomFloor {
  HQZ_CLASS(TDatFloor)
 public:
  static constexpr uint32_t kClassId = 0x04000328;
  // The text of an unnamed floor's description: "Kondygnacja".
  static constexpr int kStrFloor = 1122;
  static void Publish(TPropertyTable& t);

  TDatFloor();

  // ---- inputs ----
  double D_FloorLevel = kNoValueFloat, D_Hk = kNoValueFloat, D_Hs = kNoValueFloat;
  std::string D_ForFloorLevel, D_ForHk, D_ForHs;
  // The kind of storey: 0 basement, 1 ground floor, 2 upper floor; the byte
  // 255 reads as the integer no value.
  int32_t GetD_Storey() const { return ByteValueToInt(storey_); }
  void SetD_Storey(int32_t value) { storey_ = IntValueToByte(value); }

  // ---- effective values: own input, else the global building data ----
  double GetFloorLevel() const;
  double GetHk() const;
  double GetHs() const;
  int32_t GetStorey() const;

  // ---- what a room on the floor asks ----
  double FloorHs() const override { return GetHs(); }
  double FloorHk() const override { return GetHk(); }
  double FloorLevel() const override { return GetFloorLevel(); }
  int32_t FloorStorey() const override { return GetStorey(); }

  // ---- tree ----
  bool IsFloor() const override { return true; }
  // The floor module's tree-list columns; none without the module.
  TQKDBRecord* GetTreeColumnsRecord() const;

  // ---- symbols ----
  int32_t GetSymbolMaxLength() const { return kTreeSymbolLength; }
  // The display symbol counted up by one; blank when it cannot be.
  std::string GetNextSymbol() const;
  // Makes this copy of a floor the next floor: one storey up, the next
  // symbol, the level on top of the rooms module's current floor. False
  // (only the storey kind changed) when the symbol cannot be counted up.
  bool PrepareAsNext();
  // The description, else "Kondygnacja" and the display symbol.
  std::string GetProductDescription() const;

  // ---- checks and recalculation ----
  // The item's own check, then every field of the module's R_Data for the
  // floor (error type 175, header text 1129); true when both pass.
  bool CheckData();
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;
  // An error item: the module's R_Data locates its field; anything else: true.
  bool FocusErrorItem(TStreamableObject* errorItem);
  void Recalc() override;
  void NotifyChanged() override;

  // ---- streams ----
  // The 16-bit tree level, then the value stream of the module's R_Data.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreResults(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  // The field of the module's R_Data evaluates its formula for the floor
  // while the floor is outdated.
  void RecalcField(TCustomQKField* field) const;

  uint8_t storey_ = kNoValueByte;
};

}  // namespace hqz
