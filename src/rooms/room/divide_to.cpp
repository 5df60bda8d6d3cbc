/*
 * Keeps the two-way link between a share and the room that receives it, and works out the load the
 * share carries. A share finds its room on demand through the callbacks in ShareRooms; failing
 * that it queues in the pending list, from which AttachTo later picks it up. Both routes end in
 * AddReceivedShare, which updates the room's list, the pending list and the share's pointer
 * together. LetGo undoes this and has to run before a share changes its symbol, is reloaded or is
 * destroyed, since both lists hold plain pointers.
 */
#include "rooms/room/divide_to.h"

#include <algorithm>

#include "catalogs/physics/base/copy_target.h"
#include "core/checks/error_writer.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "rooms/room/dat_room.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatDivideTo, TDatCustomProjectItem, .Code = 0x04000266, .Code16 = 614)

// ---- what the shares ask of the rooms module ----

TShareRooms& ShareRooms() {
  static TShareRooms rooms;
  return rooms;
}

// Afterwards the pointers are null and the callbacks empty, which is why the code here tests each
// of them before use.
void ResetShareRooms() { ShareRooms() = TShareRooms(); }

void TPendingShares::Add(TDatDivideTo& share) {
  if (IndexOf(share) < 0) items_.push_back(&share);
}

// Removing a share that isn't listed does nothing; LetGo and AddReceivedShare rely on this and
// call it without looking first.
void TPendingShares::Remove(const TDatDivideTo& share) { std::erase(items_, &share); }

int32_t TPendingShares::IndexOf(const TDatDivideTo& share) const {
  const auto it = std::find(items_.begin(), items_.end(), &share);
  return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
}

void TPendingShares::AttachTo(TDatRoom& room) {
  const std::string symbol = room.GetDisplaySymbol();
  if (TrimStr(symbol).empty()) return;
  // AddReceivedShare takes each share out of this list: walk a copy.
  const std::vector<TDatDivideTo*> waiting = items_;
  for (TDatDivideTo* share : waiting)
    if (share->GetD_DisplaySymbol() == symbol) AddReceivedShare(room, *share);
}

// ---- the receiving room's side ----

void AddReceivedShare(TDatRoom& room, TDatDivideTo& share) {
  // A share still linked to another room must be let go first, because that room's list is not
  // touched here. Adding the same share twice leaves one entry and does not mark the room again.
  TItemRefs& received = room.IncomingShares();
  if (std::find(received.begin(), received.end(), &share) == received.end()) {
    received.push_back(&share);
    room.SetCalcState(true);
  }
  if (TPendingShares* pending = ShareRooms().Pending) pending->Remove(share);
  share.LinkReceivingRoom(&room);
}

void RemoveReceivedShare(TDatRoom& room, TDatDivideTo& share) {
  TItemRefs& received = room.IncomingShares();
  const auto it = std::find(received.begin(), received.end(), &share);
  if (it == received.end()) return;
  received.erase(it);
  share.LinkReceivingRoom(nullptr);
  room.SetCalcState(true);
}

void DropReceivedShares(TDatRoom& room) {
  TItemRefs received;
  // The list is emptied before the shares are unlinked, and the room is not marked changed. The
  // pointer test in the loop leaves alone a share that is linked to a different room.
  received.swap(room.IncomingShares());
  for (TLinesItem* item : received)
    if (auto* share = dynamic_cast<TDatDivideTo*>(item); share && share->LinkedReceivingRoom() == &room)
      share->LinkReceivingRoom(nullptr);
}

// ---- TDatDivideTo ----

void TDatDivideTo::Publish(TPropertyTable& t) {
  using D = TDatDivideTo;
  t.String("RoomSymbol", &D::GetRoomSymbol);
  t.Float("D_Share", &D::GetD_Share, &D::SetD_Share);
  t.String("D_ForShare", &D::GetD_ForShare, &D::SetD_ForShare);
  t.Float("Share", &D::GetShare);
  t.Float("QHLc", &D::GetQHLc);
}

TDatDivideTo::~TDatDivideTo() { LetGo(); }

void TDatDivideTo::LetGo() {
  if (TPendingShares* pending = ShareRooms().Pending) pending->Remove(*this);
  if (receiving_) RemoveReceivedShare(*receiving_, *this);
  // RemoveReceivedShare returns early, with the link intact, when the share is missing from the
  // room's list, so the pointer is cleared here as well.
  receiving_ = nullptr;
}

TDatRoom* TDatDivideTo::GetGivingRoom() const { return dynamic_cast<TDatRoom*>(Owner); }

std::string TDatDivideTo::GetRoomSymbol() const {
  const TDatRoom* room = GetGivingRoom();
  return room ? room->GetDisplaySymbol() : std::string();
}

double TDatDivideTo::GetShare() const {
  const_cast<TDatDivideTo*>(this)->Changed();
  return IsNoValueFloat(computedShare_) ? share_ : computedShare_;
}

bool TDatDivideTo::HasOwnShare() const {
  const_cast<TDatDivideTo*>(this)->Changed();
  return !IsNoValueFloat(share_);
}

namespace {

// A receiving room without a load counts as one without load.
bool BelowReceivingLoad(const TDatRoom& room) {
  const double load = room.GetQHLForShareCalc();
  return IsNoValueFloat(load) || load < TDatDivideTo::kMinReceivingLoad;
}

}  // namespace

double TDatDivideTo::GetQHLc() const {
  const double share = GetShare();
  const TDatRoom* giving = GetGivingRoom();
  const double load = giving ? giving->GetQHLForShare() : kNoValueFloat;
  if (IsNoValueFloat(share) || IsNoValueFloat(load)) return kNoValueFloat;
  // The test for missing values comes first, so an unknown giving load gives no value even towards
  // a room without load. With 1000 W and a share of 25 the result is 250 W, or 0 if the receiving
  // room has 0.05 W. An unresolved room does not reduce the load.
  if (const TDatRoom* receiving = GetReceivingRoom(); receiving && BelowReceivingLoad(*receiving)) return 0;
  return load * share / 100;
}

// Although const, this can link the share, mark the found room changed or queue the share. An
// existing link is returned without comparing symbols again, so a change of symbol has to break
// the link first.
TDatRoom* TDatDivideTo::GetReceivingRoom() const {
  if (receiving_) return receiving_;
  const std::string& symbol = GetD_DisplaySymbol();
  if (TrimStr(symbol).empty()) return nullptr;
  auto& self = const_cast<TDatDivideTo&>(*this);
  TShareRooms& rooms = ShareRooms();
  if (TDatRoom* room = rooms.FindRoom ? rooms.FindRoom(symbol) : nullptr) {
    AddReceivedShare(*room, self);
    return receiving_;
  }
  if (rooms.Pending) rooms.Pending->Add(self);
  return nullptr;
}

void TDatDivideTo::SetD_DisplaySymbol(const std::string& text) {
  const std::string trimmed = TrimStr(text);
  if (trimmed == GetD_DisplaySymbol()) return;
  // The old link or queue entry goes before the symbol changes; otherwise the look-up below would
  // return the old room.
  LetGo();
  TDatCustomProjectItem::SetD_DisplaySymbol(trimmed);
  GetReceivingRoom();
}

// ---- checks ----

double TDatDivideTo::CheckData() {
  // Done before the empty test, so that an empty share loses its computed value too and GetShare
  // falls back to the typed one.
  if (RunMode() == 0) computedShare_ = kNoValueFloat;
  if (IsEmpty()) return 0;
  if (TQKDBRecord* record = ShareRooms().Record)
    record->CheckValuesOf(this, kShareErrorPlace, true, static_cast<int32_t>(kMsgShareField), GetRoomSymbol(), false,
                          false);
  return IsNoValueFloat(share_) ? 0 : share_;
}

double TDatDivideTo::CheckResults() {
  // Reads the stored link instead of calling GetReceivingRoom, so the check itself neither links
  // nor queues a share.
  if (receiving_ && BelowReceivingLoad(*receiving_))
    if (TCustomErrorsWriter* writer = ErrorsWriter())
      writer->AddErrorItemTexts(kShareErrorPlace, -1, -1, 0, static_cast<int32_t>(kMsgShareToRoomWithoutLoad),
                                GetRoomSymbol(), GetDisplaySymbol());
  return GetShare();
}

void TDatDivideTo::RecalcRoot() {
  TDatCustomProjectItem::RecalcRoot();
  TShareRooms& rooms = ShareRooms();
  if (TDatRoom* giving = GetGivingRoom(); giving && rooms.DistributeShares) rooms.DistributeShares(*giving);
}

// ---- state and streams ----

void TDatDivideTo::Clear() {
  TDatCustomProjectItem::Clear();
  computedShare_ = kNoValueFloat;
}

bool TDatDivideTo::IsEmpty() const { return TDatCustomProjectItem::IsEmpty() && TrimStr(forShare_).empty(); }

void TDatDivideTo::Load(TObjectStream& s) {
  // The link belongs to the symbol about to be replaced. No look-up follows here; the next
  // GetReceivingRoom makes it.
  LetGo();
  TDatCustomProjectItem::Load(s);
  forShare_ = s.ReadStr();
  share_ = kNoValueFloat;
}

void TDatDivideTo::Store(TObjectStream& s) const {
  TDatCustomProjectItem::Store(s);
  s.WriteStr(forShare_);
}

void TDatDivideTo::Load16(TObjectStream& s) {
  const std::string symbol = s.ReadStr();
  LetGo();
  Clear();
  SetDisplaySymbolRaw(TrimStr(symbol));
}

void TDatDivideTo::LoadExt(TObjectStream& s) {
  TDatObject::LoadExt(s);
  const std::string symbol = s.ReadStr();
  const double share = s.ReadDouble();
  // The value is read only to move the stream past it, as StoreExt writes symbol, share and load
  // in that order.
  s.ReadDouble();  // QHLc follows from the share and the rooms
  LetGo();
  Clear();
  SetDisplaySymbolRaw(symbol);
  // Set after Clear, which would wipe it. The typed share stays untouched by this line, and
  // GetShare returns the loaded figure.
  computedShare_ = share;
}

void TDatDivideTo::StoreExt(TObjectStream& s) const {
  TDatObject::StoreExt(s);
  const std::string result = GetR_DisplaySymbol();
  s.WriteStr(result.empty() ? GetDisplaySymbol() : result);
  s.WriteDouble(GetShare());
  s.WriteDouble(GetQHLc());
}

// The link is left out on purpose: the room's list holds the original's address, so a copied
// pointer would claim a place the copy does not have.
void TDatDivideTo::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatCustomProjectItem::GetCopy(dest);
  d.forShare_ = forShare_;
  d.share_ = share_;
  d.computedShare_ = computedShare_;
}

}  // namespace hqz
