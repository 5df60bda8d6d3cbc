#pragma once
// The heat emitters of a room: the room-bound emitter TDatRadItem (the room
// answers its height and symbol, and its increase for thermostatic valves)
// and the entry TDatRad_InRoom of the room's emitter list that holds one.
// The checks report the size selection of each emitter for the room.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/messages/message_ids.h"
#include "core/objects/dat_object.h"
#include "rooms/placed/radiator_data.h"

namespace hqz {

class TDatRoom;
class TQKDBRecord;

// The record of the emitter columns of the room's table (R_Data_Room of the
// radiators' module, which installs it while it exists; not owned, null
// without the module): it evaluates an emitter's formulas and checks it.
TQKDBRecord*& RoomEmitterRecord();

// The place of the emitters' messages in the error list: the room's table of emitters.
inline constexpr uint16_t kEmitterErrorPlace = 210;
// The header of a field fault of an emitter row (room symbol, column).
inline constexpr uint32_t kMsgEmitterField = MakeMessageId(kLevelCodeError, 1165);
inline constexpr int kStrEmitterOutputTooSmall = 1177;
inline constexpr int kStrEmitterDeficit = 1178;
inline constexpr int kStrEmitterSurplus = 1179;
inline constexpr int kStrEmitterTooLong = 1180;
// Warnings have the message level 5, errors the level 7.
inline constexpr uint32_t kMsgEmitterOutputTooSmall = MakeMessageId(kLevelCodeHelp, kStrEmitterOutputTooSmall);
inline constexpr uint32_t kMsgEmitterDeficit = MakeMessageId(kLevelCodeError, kStrEmitterDeficit);
inline constexpr uint32_t kMsgEmitterSurplus = MakeMessageId(kLevelCodeHelp, kStrEmitterSurplus);
inline constexpr uint32_t kMsgEmitterTooLong = MakeMessageId(kLevelCodeError, kStrEmitterTooLong);

class TDatRadItem : public TDatRad_Data {
  HQZ_CLASS(TDatRadItem)
 public:
  // Below this required output (W) the smallest size is selected.
  static constexpr double kMinRequiredOutput = 10;
  // A deficit from this share of the required output (%) is an error, a
  // surplus from the negative of kSurplusShare a warning.
  static constexpr double kDeficitShare = 5, kSurplusShare = 10;
  // A limit of length counts from this length (m), and is exceeded by this much.
  static constexpr double kMinLengthLimit = 0.001, kLengthTolerance = 0.001;

  // Every room has one: they live in their block pool, as the rooms do.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  // The owner as a room; null when the owner is no room.
  TDatRoom* GetRoom() const;
  // The room's Hs; no value without a room.
  double GetRoomHs() const;
  // The room's display symbol; the own room symbol without a room.
  std::string GetRoomDisplaySymbol() const override;
  double GetRoomHeight() const override;
  // (RadTVIncFProc + 100) / 100 for an emitter with thermostatic valves in a
  // room that enlarges such emitters by a given percentage; else 1.
  double GetBetaTV() const;

  // The base's, then the emitter fields of the room's table recalculate
  // their formulas for this emitter.
  void NotifyChanged() override;

  // ---- checks ----
  // The data check: an empty emitter or one not to be selected passes (its
  // error mark cleared) and gives 0. An emitter to be selected counts in the
  // room's RadCount, is checked through the room's emitter fields, is
  // marked in error when the worst level reached is 4, 7 or 8, and gives
  // D_Qpr (0 without value).
  double CheckData();
  // The result check of an emitter to be selected: the selected size
  // against the required output and the length limit (texts 1177..1180;
  // none for an emitter marked in error). Gives Qpr (0 for other emitters).
  double CheckResults();
};

// An entry of a room's emitter list: one emitter item, owned.
class TDatRad_InRoom : public TDatObject {
  HQZ_CLASS(TDatRad_InRoom)
 public:
  // An empty item when none is given.
  explicit TDatRad_InRoom(std::unique_ptr<TDatRadItem> item = nullptr);
  ~TDatRad_InRoom() override;
  // Every room has one, beside its item: from their block pool too.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  TDatRadItem& Item() const { return *item_; }
  // The linked object of the entry: its item.
  TDatRadItem* GetLinkedObject() const override { return item_.get(); }
  // Replaces the item (a null one by an empty item).
  void SetLinkedObject(std::unique_ptr<TDatRadItem> item);

  // No item or an empty item.
  bool IsEmpty() const override;
  // The item's stream forms.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  // The entry, then a copy of the item.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::unique_ptr<TDatRadItem> item_;
};

}  // namespace hqz
