/*
 * Computes the losses of thermal bridges and keeps each bridge's links to its owner and its slot
 * block in step. A bridge points to its owner and its block, and they point back from the attached
 * list and the slots, so every removal cuts both directions. Loading takes several steps: LoadFor
 * reads bridges that the block holds for the time being, RelinkAfterLoad turns their stored
 * indices into owners, and AdoptInto hands them to the room's list. Storing writes the entry's
 * index in the room instead of a pointer.
 */
#include "rooms/room/room_bridges.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <type_traits>

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_ids.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/block_pool.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatThermalBridge, TDatThermalBridge0)
HQZ_DEFINE_CLASS(TDatBCThermalBridges, TStreamableObject)

namespace {

// The stream version below which the owner index travels in D_ForEl.
constexpr int kOwnerIndexInElVersion = -2;

// A whole number and nothing else; -1 otherwise.
int32_t ParseOwnerIndex(const std::string& text) {
  // The text is trimmed first because from_chars skips no leading spaces. "12" gives 12; "12a"
  // gives -1, because parsing stops before the end; a number too large for 32 bits also gives -1.
  // A text such as "-3" does parse, and RelinkAfterLoad turns negative indices away.
  const std::string t = TrimStr(text);
  int32_t value = -1;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, value);
  return t.empty() || ec != std::errc() || ptr != end ? -1 : value;
}

}  // namespace

// ---- the bridge ----

namespace {

const TCatBCItem* CatalogueComponentOf(const TDatBCItem_InRoom* entry) {
  // Null in each of three cases: no entry, an entry without component, or a component without
  // catalogue item.
  return entry && entry->Component() ? entry->Component()->GetCatBC() : nullptr;
}

std::string DefaultBridgeSymbolIn(const TCatBCItem* cat, int32_t bridgeTyp) {
  const TDatDefBCThermalBridge* preset = cat ? cat->DefaultBridgeByTyp(bridgeTyp) : nullptr;
  return preset ? preset->GetDisplaySymbol() : std::string();
}

}  // namespace

std::string DefaultBridgeSymbolOf(const TDatBCItem_InRoom* entry, int32_t bridgeTyp) {
  return DefaultBridgeSymbolIn(CatalogueComponentOf(entry), bridgeTyp);
}

void TDatThermalBridge::Publish(TPropertyTable& t) { t.Float("HT", &TDatThermalBridge::GetHT); }

namespace {

constexpr uint16_t kBridgeErrorPlace = 196;
// The header of a field fault of a bridge row (room symbol, column).
constexpr uint32_t kMsgBridgeField = MakeMessageId(kLevelCodeError, 1162);

TQKDBRecord* BridgeRecord() { return BCItemModuleLinks().BridgeRecord; }

}  // namespace

void* TDatThermalBridge::operator new(std::size_t size, std::align_val_t align) {
  // Pool blocks have exactly the size of this class, so another size goes to the aligned general
  // allocator. The delete below has to make the same test, or a block would go back to the wrong
  // place; the virtual destructor sees to it that it receives the size of the real object.
  return size == sizeof(TDatThermalBridge) ? TBlockPool::Of<TDatThermalBridge>().Take() : ::operator new(size, align);
}
void TDatThermalBridge::operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
  if (size == sizeof(TDatThermalBridge)) TBlockPool::Of<TDatThermalBridge>().Give(block);
  else ::operator delete(block, align);
}

TDatThermalBridge::~TDatThermalBridge() {
  // The record shows no freed bridge.
  if (TQKDBRecord* record = BridgeRecord(); record && record->LinkedObject() == this) record->LinkObject(nullptr);
  // Done here while block_ and the class's other fields still exist. Afterwards neither a slot nor
  // an entry's list refers to this bridge.
  Unlink();
}

void TDatThermalBridge::NotifyChanged() {
  // Blank when both the own and the preset symbol are (GetDisplaySymbol's
  // choice, read without copies).
  if (IsBlankStr(StoredDisplaySymbol()) && IsBlankText(txPresetSymbol)) TakeDefaultSymbol();
  // Comes after the default symbol is taken, so the formulas are evaluated with the symbol already
  // in place.
  if (TQKDBRecord* record = BridgeRecord()) record->RecalculateFormulasOf(this);
  TDatThermalBridge0::NotifyChanged();
}

void TDatThermalBridge::TakeDefaultSymbol() {
  const TNoDefault asked{CatalogueComponentOf(OwnerEntry()), GetPresetTyp(), CoreGlobals().DataVersion};
  // Skips a search known to fail. If component C has no preset of type 3 at data version 7, the
  // first call keeps {C, 3, 7} and the next one returns here; at version 8, or with another type,
  // the catalogue is asked again. Version 0 means that nothing is remembered, so it never matches.
  if (asked.Version != 0 && asked == noDefault_) return;
  if (const std::string symbol = DefaultBridgeSymbolIn(asked.Cat, asked.Typ); !IsBlankStr(symbol)) {
    // A successful look-up drops the remembered failure, so a symbol blanked later is looked up
    // afresh.
    noDefault_ = {};
    SetD_DisplaySymbol(symbol);
  } else {
    noDefault_ = asked;
  }
}

bool TDatThermalBridge::CheckData() {
  if (IsEmpty()) return true;
  TQKDBRecord* record = BridgeRecord();
  if (!record) return true;
  const TDatBCItem_InRoom* entry = OwnerEntry();
  // A bridge without an entry may belong to the room directly, so the owner itself is tried as a
  // room. With neither, the context symbol is empty.
  const IComponentRoom* room = entry ? entry->GetRoom() : dynamic_cast<const IComponentRoom*>(Owner);
  return record->CheckValuesOf(this, kBridgeErrorPlace, true, static_cast<int32_t>(kMsgBridgeField),
                               room ? room->RoomSymbol() : std::string(), false, false);
}

void TDatThermalBridge::Unlink() {
  // The order matters: the block clears its slot while block_ still points to it, and Owner is
  // cleared last because OwnerEntry reads it to find the entry to detach from.
  if (block_) block_->Forget(this);
  block_ = nullptr;
  if (TDatBCItem_InRoom* entry = OwnerEntry()) entry->DetachBridge(this);
  Owner = nullptr;
}

// The entry class is final, so its own class is the only one to compare:
// every loss and temperature getter of a bridge asks.
static_assert(std::is_final_v<TDatBCItem_InRoom>);

TDatBCItem_InRoom* TDatThermalBridge::OwnerEntry() const {
  // A bridge in its owner's slots knows the owner is that entry without the
  // class table.
  if (TDatBCItem_InRoom* entry = block_ ? block_->Entry() : nullptr; entry && Owner == entry) return entry;
  // Unlike the slot path above, this reads the owner object itself, so Owner has to point to a
  // live object or be null.
  return Owner && &Owner->ClassType() == &TDatBCItem_InRoom::StaticClass() ? static_cast<TDatBCItem_InRoom*>(Owner)
                                                                            : nullptr;
}

const IBridgeOwnerComponent* TDatThermalBridge::OwnerComponent() const {
  if (const TDatBCItem_InRoom* entry = OwnerEntry()) return entry;
  return TDatThermalBridge0::OwnerComponent();
}

TStreamableObject* TDatThermalBridge::GetRoom() const {
  if (const TDatBCItem_InRoom* entry = OwnerEntry()) return entry->RoomObject();
  return Owner;
}

void TDatThermalBridge::SetOwner(TStreamableObject* owner) {
  // Setting the same owner again must not attach the bridge to its list twice.
  if (owner == Owner) return;
  // The old entry has to be found before Owner changes, since OwnerEntry works from Owner. The
  // slot block is left alone; moving between slots is the work of SetSlot and RemoveBridge.
  if (TDatBCItem_InRoom* old = OwnerEntry()) old->DetachBridge(this);
  Owner = owner;
  if (TDatBCItem_InRoom* entry = OwnerEntry()) entry->AttachBridge(this);
}

void TDatThermalBridge::CalcHT(const TLossInputs& in) {
  // HT keeps this result until the next call, so it does not follow later changes of the inputs by
  // itself. A Psil of 0.1 and an LlSum of 12 give 1.2.
  HT = IsNoValueFloat(in.Psil) || IsNoValueFloat(in.LlSum) ? kNoValueFloat : in.Psil * in.LlSum;
}

double TDatThermalBridge::MonthTerm(double dT) const {
  const double sum = GetLlSum(), el = GetEl(), psi = GetPsil(), tsec = ComponentMonth().Seconds;
  // Each factor is tested, since the marker for no value is itself a number and would otherwise
  // enter the product. With sum = 2, el = 3, psi = 0.1, dT = 20 and 3600 seconds the result is
  // 43200.
  if (IsNoValueFloat(sum) || IsNoValueFloat(el) || IsNoValueFloat(psi) || IsNoValueFloat(dT) || IsNoValueFloat(tsec))
    return kNoValueFloat;
  return sum * el * psi * dT * tsec;
}

// The three monthly losses differ only in the temperature difference they pass on.
double TDatThermalBridge::GetQlEoH() const { return MonthTerm(GetdTEoH()); }
double TDatThermalBridge::GetQlEcerH() const { return MonthTerm(GetdTEcerH()); }
double TDatThermalBridge::GetQlEcerC() const { return MonthTerm(GetdTEcerC()); }

void TDatThermalBridge::Load(TObjectStream& s) {
  TDatThermalBridge0::Load(s);
  if (s.Version < kOwnerIndexInElVersion) {
    ownerIndex_ = ParseOwnerIndex(GetD_ForEl());
    // The field carried the index and not a length text, so it is blanked once the index is read.
    // With "3" in the field, ownerIndex_ becomes 3.
    SetD_ForEl({});
  } else {
    ownerIndex_ = s.ReadInteger();
  }
}

void TDatThermalBridge::Store(TObjectStream& s) const {
  const TDatBCItem_InRoom* entry = OwnerEntry();
  // The index is taken from the present owner, not from ownerIndex_, which only holds what was
  // last read, set or copied.
  const int32_t index = entry ? entry->IndexInRoom() : -1;
  if (s.Version < kOwnerIndexInElVersion) {
    // The older form: the index stands in D_ForEl while the bridge is written.
    auto& self = const_cast<TDatThermalBridge&>(*this);
    const std::string kept = GetD_ForEl();
    self.SetD_ForEl(std::to_string(index));
    TDatThermalBridge0::Store(s);
    // Puts back the bridge's own text, so storing in the older form leaves the object as it was.
    self.SetD_ForEl(kept);
    return;
  }
  TDatThermalBridge0::Store(s);
  s.WriteInteger(index);
}

void TDatThermalBridge::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatThermalBridge0::GetCopy(dest);
  // The block link is not copied here: the copy belongs to no slot until its new holder places it,
  // as CopyInto does.
  d.HT = HT;
  d.ownerIndex_ = ownerIndex_;
}

// ---- the block ----

void TDatBCThermalBridges::Reset() {
  for (TDatThermalBridge*& bridge : slots_)
    if (bridge) {
      // The bridge's link to the block is cut as well as the slot. Otherwise a held bridge, freed
      // by the clear below, would call back into this block, and one in the room's list would keep
      // a pointer to a block that may go away.
      bridge->SetBlock(nullptr);
      bridge = nullptr;
    }
  held_.clear();
}

TObjectCollection* TDatBCThermalBridges::RoomBridges() const { return entry_ ? entry_->RoomBridges() : nullptr; }

void TDatBCThermalBridges::SetSlot(int32_t position, TDatThermalBridge* bridge) {
  const int32_t slot = SlotOf(position);
  // Codes outside 0 to 4 are ignored. A null bridge for a filled slot goes on and empties it.
  if (slot < 0 || slots_[slot] == bridge) return;
  if (TDatThermalBridge* old = slots_[slot]) {
    // The old bridge may by now belong to another entry whose block also refers to it; that slot
    // is cleared before the bridge is freed.
    if (TDatBCItem_InRoom* other = old->OwnerEntry(); other && other != entry_)
      if (TDatBCThermalBridges* block = other->Bridges(); block && block != this) block->Forget(old);
    RemoveAndFree(old);
  }
  slots_[slot] = bridge;
  if (bridge) {
    // A bridge has a single block pointer, so the block it came from must drop it before this one
    // is entered.
    if (bridge->Block() && bridge->Block() != this) bridge->Block()->Forget(bridge);
    bridge->SetBlock(this);
  }
}

void TDatBCThermalBridges::Forget(const TDatThermalBridge* bridge) {
  // Compares addresses only and never reads the bridge, so it can be called from the bridge's
  // destructor. The bridge's own block pointer is left to the caller.
  for (TDatThermalBridge*& slot : slots_)
    if (slot == bridge) slot = nullptr;
}

std::unique_ptr<TDatThermalBridge> TDatBCThermalBridges::RemoveBridge(TDatThermalBridge* bridge) {
  if (!bridge) return nullptr;
  std::unique_ptr<TDatThermalBridge> out;
  const auto held = std::find_if(held_.begin(), held_.end(), [bridge](const auto& p) { return p.get() == bridge; });
  if (held != held_.end()) {
    // Ownership moves to the local pointer first, which keeps the bridge alive while its links are
    // cut below.
    out = std::move(*held);
    held_.erase(held);
  } else if (TObjectCollection* list = RoomBridges()) {
    if (const int32_t index = list->IndexOf(bridge); index >= 0)
      out.reset(static_cast<TDatThermalBridge*>(list->Take(index).release()));
  }
  Forget(bridge);
  if (bridge->Block() == this) bridge->SetBlock(nullptr);
  // Takes the bridge off its entry's attached list. This happens even when no list held it; the
  // caller then gets null and nothing is freed.
  bridge->SetOwner(nullptr);
  return out;
}

void TDatBCThermalBridges::RemoveAndFree(TDatThermalBridge* bridge) { RemoveBridge(bridge).reset(); }

void TDatBCThermalBridges::RelinkAfterLoad(const TObjectCollection& roomEntries) {
  // Freeing a bridge inside the loop is possible because Forget only sets the slot to null, and
  // the array keeps its size.
  for (TDatThermalBridge* bridge : slots_) {
    if (!bridge) continue;
    const int32_t index = bridge->OwnerIndex();
    // The index is a position in the room's entries, so they must stand in the order they had when
    // stored. With 5 entries an index of 4 is linked, while 5 and -1 have no owner and the bridge
    // is freed.
    if (index >= 0 && index < roomEntries.Count())
      bridge->SetOwner(roomEntries.At(index));
    else
      RemoveAndFree(bridge);
  }
}

void TDatBCThermalBridges::AdoptInto(TObjectCollection& roomBridges) {
  // Only ownership moves: the slots keep pointing to the same bridges. From now on RemoveBridge
  // finds them through the room's list, no longer in held_.
  std::vector<std::unique_ptr<TDatThermalBridge>> held = std::move(held_);
  held_.clear();
  for (auto& bridge : held) roomBridges.Add(std::move(bridge));
}

bool TDatBCThermalBridges::IsEmpty() const { return AllSlotsEmpty(); }

void TDatBCThermalBridges::LoadFor(TDatBCItem_InRoom* entry, TObjectStream& s) {
  entry_ = entry;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    // A cleared flag leaves the slot as it is; it does not empty a slot filled before.
    if (!s.ReadBoolean()) continue;
    auto bridge = std::make_unique<TDatThermalBridge>();
    bridge->Load(s);
    TDatThermalBridge* raw = bridge.get();
    // The slots own nothing, so until AdoptInto the bridge lives through held_. It has no owner
    // yet either, only the index that RelinkAfterLoad reads.
    held_.push_back(std::move(bridge));
    if (TDatThermalBridge* old = slots_[slot]) RemoveAndFree(old);
    slots_[slot] = raw;
    raw->SetBlock(this);
  }
}

bool TDatBCThermalBridges::IsStored(const TDatThermalBridge* bridge) const {
  // Shared by Store and HoldsStoredBridge, so the two cannot disagree. A bridge in a slot that
  // another entry owns is left out.
  return bridge && entry_ && bridge->OwnerEntry() == entry_ && bridge->CanDelete();
}

bool TDatBCThermalBridges::HoldsStoredBridge() const {
  return std::any_of(slots_.begin(), slots_.end(), [this](const TDatThermalBridge* b) { return IsStored(b); });
}

void TDatBCThermalBridges::Store(TObjectStream& s) const {
  for (const TDatThermalBridge* bridge : slots_) {
    const bool stored = IsStored(bridge);
    // A flag is written for every slot, filled or not, because LoadFor reads exactly four. With
    // storable bridges in slots 0 and 2 the stream holds true, bridge, false, true, bridge, false.
    s.WriteBoolean(stored);
    if (stored) bridge->Store(s);
  }
}

void TDatBCThermalBridges::CopyInto(TDatBCThermalBridges& dest) const {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const TDatThermalBridge* bridge = slots_[slot];
    // Unlike Store, this does not ask CanDelete, so the entry's automatic bridges are copied too.
    if (!bridge || !entry_ || bridge->OwnerEntry() != entry_) continue;
    std::unique_ptr<TStreamableObject> copy;
    bridge->GetCopy(copy);
    auto* raw = static_cast<TDatThermalBridge*>(copy.release());
    raw->Owner = nullptr;  // the copied entry points it to itself
    // The destination block owns the copy until AdoptInto hands it to a room.
    dest.held_.emplace_back(raw);
    dest.slots_[slot] = raw;
    // Without this link the copy's destructor could not clear the slot that points to it.
    raw->SetBlock(&dest);
  }
}

}  // namespace hqz
