#pragma once
// The thermal bridges of a room. A bridge belongs to the room itself or to
// one of the room's component entries; the automatic generation fills up to
// four slots of a component entry's bridge block.
//
// Ownership: the room's bridge list owns every bridge of the room. A block's
// slots and an entry's attached list only refer to bridges; a bridge that
// leaves (its destructor) clears itself from both, so they never keep a freed
// bridge. A block owns only the bridges it read or copied before they are
// handed to a room (AdoptInto). Destructors only cut links: freeing a
// bridge out of its room's list is an explicit operation (SetSlot,
// RemoveAndFree, TDatBCItem_InRoom::FreeThermalBridges) run while the room
// is whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "rooms/placed/thermal_bridge_data.h"

namespace hqz {

class TCatBCItem;
class TDatBCItem_InRoom;
class TDatBCThermalBridges;
class TObjectCollection;
class TObjectStream;

// A room's bridges come from a pool of their own (block_pool), each on
// cache lines of its own: the bridges a room's first pass makes lie
// together, and what a pass reads of one (the base's state and catalogue
// link, HT, the pass marks, the type, flags, count and lengths) fills its
// first three lines. A derived class of another size takes the general
// allocator.
class alignas(64) TDatThermalBridge : public TDatThermalBridge0 {
  HQZ_CLASS(TDatThermalBridge)
 public:
  static void Publish(TPropertyTable& t);
  ~TDatThermalBridge() override;
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept;

  // The owning entry's room, or the owning room, else none (not owned).
  TStreamableObject* GetRoom() const;
  TDatBCItem_InRoom* OwnerEntry() const;
  // Leaves the attached list of an old owner entry, joins that of a new one.
  void SetOwner(TStreamableObject* owner);
  TDatBCThermalBridges* Block() const { return block_; }
  void SetBlock(TDatBCThermalBridges* block) { block_ = block; }
  int32_t OwnerIndex() const { return ownerIndex_; }
  void SetOwnerIndex(int32_t index) { ownerIndex_ = index; }

  double GetHT() const { return HT; }
  // Psil · LlSum (kept in HT), no value when either has none.
  void CalcHT(const TLossInputs& in);
  // Monthly terms: LlSum · El · Psil · dT · the month's seconds.
  double GetQlEoH() const;
  double GetQlEcerH() const;
  double GetQlEcerC() const;

  // The base form, then the owner index (-1 when the owner is no entry of a
  // room); below version -2 the index travels in D_ForEl instead.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // A blank symbol of a bridge of a component entry takes the catalogue
  // component's default bridge of the preset type; then the bridge record
  // evaluates the bridge's formulas.
  void NotifyChanged() override;
  // An empty bridge passes; else the bridge record checks it (place 196,
  // the room's symbol as context). Without the rooms module: passes.
  bool CheckData();

 private:
  // The owning entry, else the base's answer.
  const IBridgeOwnerComponent* OwnerComponent() const override;
  double MonthTerm(double dT) const;
  // Cuts the links of the owner and the block without freeing anything.
  void Unlink();
  // A blank symbol takes the default bridge's (see NotifyChanged).
  void TakeDefaultSymbol();

  TDatBCThermalBridges* block_ = nullptr;  // not owned
  int32_t ownerIndex_ = -1;
  // The last look-up of a default symbol that found none: within one data
  // version the same catalogue component and preset type give the same
  // answer, so the room's notice and the bridge's own change in one pass
  // look it up once.
  struct TNoDefault {
    const TCatBCItem* Cat = nullptr;
    int32_t Typ = 0;
    uint32_t Version = 0;  // 0: none
    bool operator==(const TNoDefault&) const = default;
  };
  TNoDefault noDefault_;
};

// The display symbol of the default bridge of BridgeTyp of the entry's
// catalogue component; empty when the entry is unbound or has none.
std::string DefaultBridgeSymbolOf(const TDatBCItem_InRoom* entry, int32_t bridgeTyp);

// The four bridge slots of a component entry; the slot number is the bridge
// position code of the automatic generation (code 4 addresses slot 0).
class TDatBCThermalBridges : public TStreamableObject {
  HQZ_CLASS(TDatBCThermalBridges)
 public:
  static constexpr int32_t kSlots = 4;

  explicit TDatBCThermalBridges(TDatBCItem_InRoom* entry = nullptr) : entry_(entry) {}
  // An empty block has nothing to cut: most entries never hold bridges, so
  // freeing one skips the work.
  ~TDatBCThermalBridges() override {
    if (!held_.empty() || !AllSlotsEmpty()) Reset();
  }

  TDatBCItem_InRoom* Entry() const { return entry_; }
  void SetEntry(TDatBCItem_InRoom* entry) { entry_ = entry; }
  TDatThermalBridge* At(int32_t position) const {
    const int32_t slot = SlotOf(position);
    return slot < 0 ? nullptr : slots_[static_cast<size_t>(slot)];
  }
  // Nothing when the slot holds the bridge already; else the bridge in the
  // slot is removed and freed and the new one (held by the room's list, not
  // owned) is placed.
  void SetSlot(int32_t position, TDatThermalBridge* bridge);
  // Out of the room's list and the slot; the owner becomes none. The
  // bridge is handed back when the block held it, else the room's list
  // hands it back (null when no list held it).
  std::unique_ptr<TDatThermalBridge> RemoveBridge(TDatThermalBridge* bridge);
  // RemoveBridge, then the bridge is freed.
  void RemoveAndFree(TDatThermalBridge* bridge);
  // Slot bridges whose owner index lies outside the entries lose their slot
  // and are freed; the others take that entry as owner.
  void RelinkAfterLoad(const TObjectCollection& roomEntries);
  // The bridges the block holds go to the room's list.
  void AdoptInto(TObjectCollection& roomBridges);
  bool IsEmpty() const override;
  // Cuts the slot of a bridge that goes away.
  void Forget(const TDatThermalBridge* bridge);

  // For each slot a flag, then the bridge when the flag is set. Only the
  // user's bridges the entry owns are stored: the automatic ones are made
  // again by the room's geometry pass (an older file's are still read).
  void LoadFor(TDatBCItem_InRoom* entry, TObjectStream& s);
  void Store(TObjectStream& s) const override;
  // A slot holds a bridge Store writes.
  bool HoldsStoredBridge() const;
  // Copies only the bridges owned by this block's entry into the empty
  // block Dest, which keeps its own entry.
  void CopyInto(TDatBCThermalBridges& dest) const;
  // Cuts the slots and frees what the block holds, as the destructor does:
  // the block an entry holds as part of itself is emptied this way.
  void Reset();

 private:
  bool AllSlotsEmpty() const {
    for (const TDatThermalBridge* bridge : slots_)
      if (bridge) return false;
    return true;
  }
  bool IsStored(const TDatThermalBridge* bridge) const;
  static int32_t SlotOf(int32_t position) {
    if (position == kSlots) return 0;
    return position >= 0 && position < kSlots ? position : -1;
  }
  TObjectCollection* RoomBridges() const;

  TDatBCItem_InRoom* entry_ = nullptr;  // not owned
  std::array<TDatThermalBridge*, kSlots> slots_{};
  std::vector<std::unique_ptr<TDatThermalBridge>> held_;
};

// Whether the bridge counts in its room's loss: it is to be counted and its
// type (read by the caller) is one of 0..10, 15 and 19.
inline bool BridgeCountsInLoss(const TDatThermalBridge& b, int32_t typ) {
  return b.GetIncludeInCalc() && ((typ >= 0 && typ <= 10) || typ == 15 || typ == 19);
}

}  // namespace hqz
