/*
 * Runs the two checks of an emitter in a room and keeps the list entry that owns the emitter.
 * TDatRadItem finds its room through Owner at each call and falls back to the base's answers, or
 * to no value, without one. CheckData has to come before CheckResults, because it sets or clears
 * the error mark that silences the result messages. Both need the global error writer for
 * messages, and they still return their heat figure when there is none. The entry class forwards
 * streaming and copying to its item.
 */
#include "rooms/room/rad_in_room.h"

#include <algorithm>

#include "catalogs/physics/base/copy_target.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "rooms/room/block_pool.h"
#include "rooms/room/dat_room.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRadItem, TDatRad_Data)
HQZ_DEFINE_CLASS(TDatRad_InRoom, TDatObject, .Code = 0x0400025F, .Code16 = 607)

namespace {

// The global id of a field of the room's emitter columns; 0 without the record.
int32_t EmitterFieldId(const char* name) {
  // The id is also 0 when the record has no field of that name, so a message can still be added
  // without its column.
  const TQKDBRecord* record = RoomEmitterRecord();
  const TCustomQKField* field = record ? record->FindField(name) : nullptr;
  return field ? static_cast<int32_t>(field->GetGlobalId()) : 0;
}

bool IsErrorLevel(uint8_t level) { return level == 4 || level == 7 || level == 8; }

}  // namespace

TQKDBRecord*& RoomEmitterRecord() {
  // Returned by reference, so the installer assigns through it. It starts as null, and the callers
  // here test it at each use instead of keeping a copy.
  static TQKDBRecord* record = nullptr;
  return record;
}

// ---- TDatRadItem ----

void* TDatRadItem::operator new(std::size_t size) { return TBlockPool::TakeFor<TDatRadItem>(size); }
void TDatRadItem::operator delete(void* block, std::size_t size) noexcept {
  // Both operators pass the same class and size to the pool, so a block goes back the way it was
  // taken.
  TBlockPool::GiveFor<TDatRadItem>(block, size);
}

// Null for a missing owner as well as for one of another class, so each caller tests the result.
TDatRoom* TDatRadItem::GetRoom() const { return dynamic_cast<TDatRoom*>(Owner); }

double TDatRadItem::GetRoomHs() const {
  const TDatRoom* room = GetRoom();
  return room ? room->GetHs() : kNoValueFloat;
}

std::string TDatRadItem::GetRoomDisplaySymbol() const {
  const TDatRoom* room = GetRoom();
  return room ? room->GetDisplaySymbol() : TDatRad_Data::GetRoomDisplaySymbol();
}

double TDatRadItem::GetRoomHeight() const {
  const double hs = GetRoomHs();
  // The base's height is used in two cases: there is no room, or the room itself has no Hs.
  return IsNoValueFloat(hs) ? TDatRad_Data::GetRoomHeight() : hs;
}

double TDatRadItem::GetBetaTV() const {
  const TDatRoom* room = GetRoom();
  if (!room || !room->IsRadTVIncF() || GetHasTV() <= 0) return 1;
  // For example, a percentage of 15 gives (15 + 100) / 100 = 1.15, while a percentage without
  // value leaves the factor at 1.
  const double proc = room->GetRadTVIncFProc();
  return IsNoValueFloat(proc) ? 1 : (proc + 100) / 100;
}

void TDatRadItem::NotifyChanged() {
  TDatRad_Data::NotifyChanged();
  if (TQKDBRecord* record = RoomEmitterRecord()) record->RecalculateFormulasOf(this);
}

double TDatRadItem::CheckData() {
  if (IsEmpty() || !GetD_NeedSelection()) {
    SetMarked(false);
    return 0;
  }
  TDatRoom* room = GetRoom();
  // A counter without value starts at 1. Each call adds one more, so checking the same emitter
  // twice counts it twice.
  if (room) room->RadCount = IsNoValueInt(room->RadCount) ? 1 : room->RadCount + 1;
  TCustomErrorsWriter* writer = ErrorsWriter();
  // The writer keeps one running maximum for the whole run. It is set aside and zeroed here so
  // that the level read after the field check belongs to this emitter alone.
  const uint8_t saved = writer ? writer->MaxLevel : 0;
  if (writer) writer->MaxLevel = 0;
  if (TQKDBRecord* record = RoomEmitterRecord())
    record->CheckValuesOf(this, kEmitterErrorPlace, true, static_cast<int32_t>(kMsgEmitterField),
                          GetRoomDisplaySymbol(), false, false);
  const uint8_t reached = writer ? writer->GetMaxLevel() : 0;
  // Puts the run's maximum back without losing a new high: with 5 before and 7 now it becomes 7,
  // with 7 before and 0 now it stays 7.
  if (writer) writer->MaxLevel = std::max(saved, writer->MaxLevel);
  // Clears an old mark as well as setting a new one. Without a writer the level counts as 0, so
  // the mark is cleared.
  SetMarked(IsErrorLevel(reached));
  const double share = GetD_Qpr();
  return IsNoValueFloat(share) ? 0 : share;
}

double TDatRadItem::CheckResults() {
  if (IsEmpty() || !GetD_NeedSelection()) return 0;
  const double qpr = GetQpr();
  const double contribution = IsNoValueFloat(qpr) ? 0 : qpr;
  TCustomErrorsWriter* writer = ErrorsWriter();
  // Messages are skipped for an emitter CheckData marked, but its Qpr still counts in the caller's
  // sum.
  if (!writer || IsMarked()) return contribution;

  const std::string room = GetRoomDisplaySymbol(), emitter = GetR_DisplaySymbol();
  const double qp = GetR_Qp(), qr = GetR_Qr();
  if (IsNoValueFloat(qp) || qp < kMinRequiredOutput) {
    // A required output without value is shown as 0 W.
    writer->AddErrorItem(kEmitterErrorPlace, -1, -1, 0, static_cast<int32_t>(kMsgEmitterOutputTooSmall),
                         {room, emitter, IsNoValueFloat(qp) ? 0.0 : qp});
  } else if (!IsNoValueFloat(qr)) {
    // The first branch has taken every qp below 10, so this division never meets zero. With qp =
    // 1000, qr = 940 gives d = 60 and p = 6, a deficit; qr = 1100 gives p = -10, a surplus
    // reported with positive figures; qr = 970 gives p = 3 and no message.
    const double d = qp - qr, p = d * 100 / qp;
    if (p >= kDeficitShare)
      writer->AddErrorItemValues(kEmitterErrorPlace, -1, -1, EmitterFieldId("PF_RQdef"),
                                 static_cast<int32_t>(kMsgEmitterDeficit), room, emitter, d, p, qp);
    else if (p <= -kSurplusShare)
      writer->AddErrorItemValues(kEmitterErrorPlace, -1, -1, EmitterFieldId("PF_RQdef"),
                                 static_cast<int32_t>(kMsgEmitterSurplus), room, emitter, -d, -p, qp);
  }
  // Tested independently of the output, so one emitter can get both messages. With lmax = 1.2 a
  // length of 1.2 passes and 1.25 is reported as 0.05 too long.
  const double lmax = GetLmax(), length = GetR_L();
  if (!IsNoValueFloat(lmax) && !IsNoValueFloat(length) && lmax > kMinLengthLimit && length >= lmax + kLengthTolerance)
    writer->AddErrorItemValues(kEmitterErrorPlace, -1, -1, EmitterFieldId("PF_RL"),
                               static_cast<int32_t>(kMsgEmitterTooLong), room, emitter, length, lmax, length - lmax);
  return contribution;
}

// ---- TDatRad_InRoom ----

TDatRad_InRoom::TDatRad_InRoom(std::unique_ptr<TDatRadItem> item)
    : item_(item ? std::move(item) : std::make_unique<TDatRadItem>()) {}

TDatRad_InRoom::~TDatRad_InRoom() = default;

void* TDatRad_InRoom::operator new(std::size_t size) { return TBlockPool::TakeFor<TDatRad_InRoom>(size); }
void TDatRad_InRoom::operator delete(void* block, std::size_t size) noexcept {
  TBlockPool::GiveFor<TDatRad_InRoom>(block, size);
}

void TDatRad_InRoom::SetLinkedObject(std::unique_ptr<TDatRadItem> item) {
  // The previous item is freed here, so references taken from Item() before this call are no
  // longer valid. A null argument still leaves an item, which the stream methods below rely on,
  // since they use item_ without a test.
  item_ = item ? std::move(item) : std::make_unique<TDatRadItem>();
}

bool TDatRad_InRoom::IsEmpty() const { return !item_ || item_->IsEmpty(); }

void TDatRad_InRoom::Load(TObjectStream& s) { item_->Load(s); }

void TDatRad_InRoom::Store(TObjectStream& s) const { item_->Store(s); }

void TDatRad_InRoom::Load16(TObjectStream& s) { item_->Load16(s); }

void TDatRad_InRoom::LoadExt(TObjectStream& s) { item_->LoadExt(s); }

void TDatRad_InRoom::StoreExt(TObjectStream& s) const { item_->StoreExt(s); }

void TDatRad_InRoom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatObject::GetCopy(dest);
  std::unique_ptr<TStreamableObject> item;
  // The item copies itself into an empty pointer, and the entry then takes over that copy. The
  // cast relies on the copy having the item's class.
  item_->GetCopy(item);
  d.item_.reset(static_cast<TDatRadItem*>(item.release()));
}

}  // namespace hqz
