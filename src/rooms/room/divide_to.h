#pragma once
// A share of a room's design heat load handed to another room: an item of
// the giving room's list of shares that names the receiving room by its
// display symbol and holds a percentage. The receiving room keeps the shares
// it receives in a list of its own (not owning) and adds their loads to its
// own. A share whose receiving room does not exist yet waits in the rooms
// module's list of pending shares until a room of that symbol appears.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/messages/message_ids.h"
#include "core/values/no_value.h"
#include "project/items/project_item.h"

namespace hqz {

class TDatDivideTo;
class TDatRoom;
class TQKDBRecord;

// The shares whose receiving room was not found yet, each at most once (not owned).
class TPendingShares {
 public:
  void Add(TDatDivideTo& share);
  void Remove(const TDatDivideTo& share);
  void Clear() { items_.clear(); }
  // -1 when absent.
  int32_t IndexOf(const TDatDivideTo& share) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  TDatDivideTo* At(int32_t index) const { return items_.at(static_cast<size_t>(index)); }
  // Every pending share whose symbol names Room is attached to it.
  void AttachTo(TDatRoom& room);

 private:
  std::vector<TDatDivideTo*> items_;
};

// What the shares ask of the rooms module, which installs the answers while
// it exists (none until then: no room is found and nothing waits).
struct TShareRooms {
  // The room of this display symbol; null when there is none.
  std::function<TDatRoom*(const std::string& displaySymbol)> FindRoom;
  // The module's list of pending shares (not owned).
  TPendingShares* Pending = nullptr;
  // The record R_DivideTo of the room records, which checks a share (not owned).
  TQKDBRecord* Record = nullptr;
  // The giving room distributes what its typed shares leave to 100 % among
  // its other shares (the room's heat-load calculation).
  std::function<void(TDatRoom& givingRoom)> DistributeShares;
};

TShareRooms& ShareRooms();
void ResetShareRooms();

// The place of a share's messages in the error list: the room's table of
// shares; text 1186 is an error.
inline constexpr uint16_t kShareErrorPlace = 205;
// The header of a field fault of a share row (room symbol, column).
inline constexpr uint32_t kMsgShareField = MakeMessageId(kLevelCodeError, 1164);
inline constexpr int kStrShareToRoomWithoutLoad = 1186;
inline constexpr uint32_t kMsgShareToRoomWithoutLoad = MakeMessageId(kLevelCodeError, kStrShareToRoomWithoutLoad);

class TDatDivideTo : public TDatCustomProjectItem {
  HQZ_CLASS(TDatDivideTo)
 public:
  static void Publish(TPropertyTable& t);
  // Below this heat load (W) a room receives no share.
  static constexpr double kMinReceivingLoad = 0.1;

  TDatDivideTo() = default;
  // Leaves the pending list and its receiving room.
  ~TDatDivideTo() override;

  // The giving room: the owner (null when the owner is no room).
  TDatRoom* GetGivingRoom() const;
  std::string GetRoomSymbol() const;

  const std::string& GetD_ForShare() const { return forShare_; }
  void SetD_ForShare(const std::string& text) { forShare_ = text, Changed(); }
  double GetD_Share() const { return share_; }
  void SetD_Share(double value) { share_ = value, Changed(); }
  // The part the giving room's calculation gave a share without a typed one.
  double GetComputedShare() const { return computedShare_; }
  void SetComputedShare(double value) { computedShare_ = value; }

  // After the update check: the computed share when it has a value, else D_Share.
  double GetShare() const;
  bool HasOwnShare() const;
  // W: the giving room's QHLForShare × Share / 100; 0 towards a room whose
  // load before shares is below kMinReceivingLoad; no value when an operand has none.
  double GetQHLc() const;

  // The linked receiving room; without one it is looked up by the symbol
  // and takes the share, or the share waits in the pending list.
  TDatRoom* GetReceivingRoom() const;
  // Set by the receiving room as it takes the share in or lets it go.
  void LinkReceivingRoom(TDatRoom* room) { receiving_ = room; }
  TDatRoom* LinkedReceivingRoom() const { return receiving_; }

  // Trimmed; a new symbol moves the share from its receiving room to the
  // room of the new symbol (or to the pending list).
  void SetD_DisplaySymbol(const std::string& text) override;

  // ---- checks ----
  // The data check: the share's record checked with the giving room's
  // symbol as context; gives D_Share (0 without value, 0 for an empty share)
  // for the caller's sum of percentages.
  double CheckData();
  // The result check of the calculation run: a linked receiving room whose
  // load before shares is below kMinReceivingLoad gives text 1186; gives Share.
  double CheckResults();

  // The inherited recalculation, then the giving room distributes its shares.
  void RecalcRoot() override;

  // Also the computed share.
  void Clear() override;
  // The project item is empty and D_ForShare blank.
  bool IsEmpty() const override;
  // The project item, then D_ForShare; D_Share comes back through the
  // record's formulas.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The old form: the symbol text alone.
  void Load16(TObjectStream& s) override;
  // The results form: the result symbol (the display symbol when it is
  // empty), Share and QHLc.
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  // The project item, the typed share with its text and the computed share;
  // the copy finds its receiving room anew.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  // Out of the pending list and out of the receiving room's list.
  void LetGo();

  std::string forShare_;
  double share_ = kNoValueFloat;
  double computedShare_ = kNoValueFloat;
  mutable TDatRoom* receiving_ = nullptr;  // not owned
};

// The receiving room's side: the share enters the room's list of received
// shares once (the room is marked changed when it enters), is linked to the
// room and leaves the pending list.
void AddReceivedShare(TDatRoom& room, TDatDivideTo& share);
// The share leaves the room's list when it is there (the room is marked
// changed) and is unlinked.
void RemoveReceivedShare(TDatRoom& room, TDatDivideTo& share);
// A room that goes lets every share it receives go first: each is unlinked
// and looks for its room anew at its next look-up.
void DropReceivedShares(TDatRoom& room);

}  // namespace hqz
