#include "rooms/modules/room_stream.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"

namespace hqz {
namespace {

// A component's record takes at least its flags, bytes and thickness.
constexpr int64_t kMinComponentBytes = 20;

TCustomDatBuildPart* PartAt(const TObjectCollection& parts, int32_t i) {
  return ClassCast<TCustomDatBuildPart>(parts.At(i));
}

template <class F>
void ForEachRoom(const TObjectCollection& parts, F f) {
  ForEachOf<TDatRoom>(parts, f);
}

// Each component of a row whose neighbour is named by a text that is neither
// a given temperature nor a reduction factor, and which no second row of the
// stream holds, waits for a room of that symbol. Only the components whose
// first row read such a text are looked at: the others lie far back in
// memory by now.
void AddPendingComponents(TRoomStreamContext& context) {
  const TRoomStreamState& shared = context.Stream;
  for (int32_t i = 0; i < shared.Count(); ++i) {
    if (!shared.NamedNeighbour(i)) continue;
    // The second side first: a component that has one (most named ones) is
    // then left after one of its lines.
    TDatBCItem* component = shared.ItemAt(i);
    if (component->GetSecondInRoom()) continue;
    const TDatBCItem_InRoom* row = component->GetFirstInRoom();
    if (!row || IsBlankStr(row->GetD_ForTeH())) continue;
    if (component->HasGivenTe() || component->HasReductionFactor()) continue;
    context.PendingOtherSideRooms.Add(*component);
  }
}

void AddPendingShares(TRoomStreamContext& context, const TObjectCollection& parts) {
  ForEachRoom(parts, [&context](TDatRoom& room) {
    ForEachOf<TDatDivideTo>(room.Shares(), [&context](TDatDivideTo& share) {
      if (!IsBlankStr(share.GetDisplaySymbol())) context.PendingShareTargets.Add(share);
    });
  });
}

// The read items keep their symbols where CatAll and the items renamed
// before them do not use them, else they get free ones; shares between read
// rooms follow the renaming. CatAll itself is only read, so a failing paste
// cannot leave anything of it behind.
void RenamePasted(const TRoomStreamContext& context, const TObjectCollection& parts) {
  std::unordered_set<std::string> used;
  if (context.CatAll)
    for (int32_t i = 0; i < context.CatAll->Count(); ++i)
      if (const TCustomDatBuildPart* part = PartAt(*context.CatAll, i))
        used.insert(AnsiUpperCase(part->GetSymbol()));
  const auto isUsed = [&used](const std::string& symbol) { return used.count(AnsiUpperCase(symbol)) > 0; };
  std::unordered_map<std::string, std::string> renamed;  // old symbol (upper case) -> new symbol of read rooms
  for (int32_t i = 0; i < parts.Count(); ++i) {
    TCustomDatBuildPart* part = PartAt(parts, i);
    if (!part) continue;
    const std::string old = part->GetSymbol();
    if (!IsBlankStr(old) && isUsed(old)) part->SetSymbol(FreeSymbol(old, isUsed));
    used.insert(AnsiUpperCase(part->GetSymbol()));
    if (auto* room = ClassCast<TDatRoom>(part)) {
      room->OldDisplaySymbol = old;
      renamed.try_emplace(AnsiUpperCase(old), room->GetSymbol());
    }
  }
  ForEachRoom(parts, [&renamed](TDatRoom& room) {
    ForEachOf<TDatDivideTo>(room.Shares(), [&renamed](TDatDivideTo& share) {
      const std::string symbol = share.GetDisplaySymbol();
      if (IsBlankStr(symbol)) return;
      if (const auto it = renamed.find(AnsiUpperCase(symbol)); it != renamed.end() && it->second != symbol)
        share.SetD_DisplaySymbol(it->second);
    });
  });
}

void MoveToNextFloor(TRoomStreamContext& context, const TObjectCollection& parts) {
  for (int32_t i = 0; i < parts.Count(); ++i) {
    TCustomDatBuildPart* part = PartAt(parts, i);
    if (!part) continue;
    if (part->IsFloor()) context.TargetFloor = part;
    if (auto* room = ClassCast<TDatRoom>(part)) {
      room->OldDisplaySymbol = room->GetSymbol();
      if (context.MoveOneFloorUp) context.MoveOneFloorUp(*room, context.TargetFloor);
    } else if (context.TakeNextFloorSymbol) {
      context.TakeNextFloorSymbol(*part);
    }
  }
  if (context.RelinkToNextFloor) ForEachRoom(parts, [&](TDatRoom& room) { context.RelinkToNextFloor(room, parts); });
}

// Empties the shared list however the stream ends.
struct TClearShared {
  TRoomStreamState& state;
  ~TClearShared() { state.Clear(); }
};

}  // namespace

// ---- pending components ----

void TPendingComponents::Add(TDatBCItem& component) {
  if (IndexOf(component) < 0) items_.push_back(&component);
}

void TPendingComponents::Remove(const TDatBCItem& component) {
  items_.erase(std::remove(items_.begin(), items_.end(), &component), items_.end());
}

int32_t TPendingComponents::IndexOf(const TDatBCItem& component) const {
  const auto it = std::find(items_.begin(), items_.end(), &component);
  return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
}

// ---- the stream ----

void WriteRoomStream(TRoomStreamContext& context, TObjectStream& s, const TObjectCollection& parts) {
  TRoomStreamState& shared = context.Stream;
  const TRoomStreamScope busy(shared);
  shared.Clear();
  const TClearShared clear{shared};
  ForEachRoom(parts, [&shared](TDatRoom& room) {
    ForEachOf<TDatBCItem_InRoom>(room.Components(), [&shared](TDatBCItem_InRoom& row) {
      if (const TDatBCItem* component = row.Component()) shared.Number(*component);
    });
  });
  s.WriteInteger(shared.Count());
  for (int32_t i = 0; i < shared.Count(); ++i) shared.ItemAt(i)->Store(s);
  // The rows write their numbers: the numbering stays until the parts are written.
  parts.TObjectCollection::Store(s);
}

void ReadRoomStream(TRoomStreamContext& context, TObjectStream& s, TObjectCollection& parts, TRoomStreamMode mode) {
  TRoomStreamState& shared = context.Stream;
  const TRoomStreamScope busy(shared);
  shared.Clear();
  const TClearShared clear{shared};
  try {
    const int32_t count = s.ReadInteger();
    s.CheckCount(count, kMinComponentBytes);
    shared.ReserveRead(count);
    for (int32_t i = 0; i < count; ++i) {
      auto component = std::make_unique<TDatBCItem>();
      component->Load(s);
      shared.AddRead(std::move(component));
    }
    parts.TObjectCollection::Load(s);
    switch (mode) {
      case TRoomStreamMode::Project: AddPendingShares(context, parts); break;
      case TRoomStreamMode::Import: break;
      case TRoomStreamMode::Paste:
      case TRoomStreamMode::ImportIntoTree: RenamePasted(context, parts); break;
      case TRoomStreamMode::NextFloor:
        // The move drops and relinks rows, freeing their components: the
        // list is looked at first, and the move takes out of the pending
        // components what it links or frees.
        AddPendingComponents(context);
        MoveToNextFloor(context, parts);
        break;
    }
    if (mode != TRoomStreamMode::NextFloor) AddPendingComponents(context);
  } catch (...) {
    // The rooms free the components their rows claimed, the list the others.
    parts.ReleaseContents();
    throw;
  }
}

std::string FreeSymbol(const std::string& symbol, const std::function<bool(const std::string&)>& used) {
  for (int64_t n = 1;; ++n) {
    std::string candidate = std::to_string(n) + "_" + symbol;
    candidate.resize(std::min<size_t>(candidate.size(), TCustomDatBuildPart::kMaxSymbolLength));
    if (!used(candidate)) return candidate;
  }
}

// ---- the clipboard ----

std::unique_ptr<TStreamClipboardData> RoomsClipboardData(TRoomStreamContext& context, const TObjectCollection& parts) {
  auto data = std::make_unique<TStreamClipboardData>(kRoomsClipboardCode);
  WriteRoomStream(context, data->Stream(), parts);
  return data;
}

void ReadRoomsClipboardData(TRoomStreamContext& context, TStreamClipboardData& data, TObjectCollection& parts,
                            TRoomStreamMode mode) {
  TObjectStream& s = data.Stream();
  if (data.Code != kRoomsClipboardCode) s.RaiseDamaged();
  s.SetPosition(0);
  ReadRoomStream(context, s, parts, mode);
}

}  // namespace hqz
