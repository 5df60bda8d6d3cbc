/*
 * Brings build parts into the project's tree and takes them out again. Paste, next-floor copy and
 * import share one route: a room stream on the clipboard is read back into new objects, which
 * InsertReadParts places in CatAll. The next-floor copy also changes the items during that
 * reading, through functions InstallRoomTreeEditing puts into the stream context, so the
 * installing has to come first. The same function ties the operations to CatAll's events, and the
 * views reach them through the IRoomTreeView interface.
 */
#include "rooms/modules/room_tree_editing.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "core/objects/building_number.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/buildparts/build_part.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/room_import_dlg.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_values.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {
namespace {

constexpr uint32_t kMsgTwoFloors = 1133, kMsgNoSymbol = 1134, kMsgNotAFloor = 1135, kMsgSomeExisted = 1136,
                   kMsgReadError = 1590, kMsgSymbolExists = 2061;

// The floor component types that lie on the ground: a copy one floor up has none.
bool IsGroundFloorType(int32_t typ) { return typ == 5 || typ == 6 || typ == 16; }

TCustomDatBuildPart* PartOf(TStreamableObject* object) { return dynamic_cast<TCustomDatBuildPart*>(object); }

// Items owned by CatAll lent to a collection for writing; they go back
// however the writing ends.
class TBorrowedParts {
 public:
  // While this object lives, CatAll and the list both hold the same pointers as owners, so nothing
  // may be deleted from either side in that time.
  explicit TBorrowedParts(const std::vector<TCustomDatBuildPart*>& parts) {
    for (TCustomDatBuildPart* part : parts) list_.Add(std::unique_ptr<TStreamableObject>(part));
  }
  // Each pointer is released as it is taken out; otherwise the list's destructor would free parts
  // that still stand in the tree.
  ~TBorrowedParts() {
    while (list_.Count() > 0) static_cast<void>(list_.Take(list_.Count() - 1).release());
  }
  TBorrowedParts(const TBorrowedParts&) = delete;
  TBorrowedParts& operator=(const TBorrowedParts&) = delete;
  const TObjectCollection& List() const { return list_; }

 private:
  TObjectCollection list_;
};

// The program-wide insert-before option off while it lives.
class TInsertBeforeOff {
 public:
  TInsertBeforeOff() : saved_(CoreGlobals().InsertNewItemBefore) { CoreGlobals().InsertNewItemBefore = false; }
  ~TInsertBeforeOff() { CoreGlobals().InsertNewItemBefore = saved_; }
  TInsertBeforeOff(const TInsertBeforeOff&) = delete;
  TInsertBeforeOff& operator=(const TInsertBeforeOff&) = delete;

 private:
  bool saved_;
};

void BumpDataVersion() { ++CoreGlobals().DataVersion; }

int32_t IndexInCat(const TDM_DatRoom& module, const TCustomDatBuildPart& part) {
  return module.CatAll().IndexOf(&part);
}

// The position after Part's last descendant.
int32_t EndOfSubtree(const TDM_DatRoom& module, const TCustomDatBuildPart& part) {
  // The tree is a flat list with levels, so a subtree ends at the next build part of the same or a
  // smaller level. With levels 0, 1, 2, 1, 0 the part at index 0 ends at 4 and the one at index 1
  // ends at 3. Part must be in CatAll. An item that is no build part does not end the subtree.
  TCat& cat = module.CatAll();
  const int32_t level = part.GetTreeLevel();
  int32_t i = IndexInCat(module, part) + 1;
  while (i < cat.GetCount()) {
    const auto* next = dynamic_cast<const TCustomDatBuildPart*>(cat.GetItemAt(i));
    if (next && next->GetTreeLevel() <= level) break;
    ++i;
  }
  return i;
}

// The floor an item lies on: itself when it is a floor, else the nearest floor above it.
TCustomDatBuildPart* FloorOf(TDM_DatRoom& module, TCustomDatBuildPart& part) {
  // Ends as null when neither the part nor any parent is a floor; callers treat that as a part
  // without a floor.
  TCustomDatBuildPart* p = &part;
  while (p && !p->IsFloor()) p = module.Tree().ParentOf(*p);
  return p;
}

// The selection in CatAll order, a collapsed node with all its descendants.
std::vector<TCustomDatBuildPart*> CollectSelection(TDM_DatRoom& module, IRoomTreeView& view,
                                                   const std::vector<TCustomDatBuildPart*>& selected) {
  TCat& cat = module.CatAll();
  std::unordered_set<const TCustomDatBuildPart*> taken;
  const bool subNodes = view.ShowsSubNodes();
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    TCustomDatBuildPart* part = *it;
    // A part that is already taken can be skipped whole: either it was handled before, or a
    // collapsed ancestor brought it in together with all its descendants.
    if (!taken.insert(part).second || !subNodes || !view.IsCollapsed(*part)) continue;
    const int32_t end = EndOfSubtree(module, *part);
    for (int32_t i = IndexInCat(module, *part) + 1; i < end; ++i)
      if (const auto* child = dynamic_cast<const TCustomDatBuildPart*>(cat.GetItemAt(i))) taken.insert(child);
  }
  std::vector<TCustomDatBuildPart*> parts;
  // The set has no order, so a pass over CatAll restores tree order. The next-floor reading relies
  // on it: a floor has to come before its rooms to become their target.
  for (int32_t i = 0; i < cat.GetCount(); ++i)
    if (auto* part = dynamic_cast<TCustomDatBuildPart*>(cat.GetItemAt(i)); part && taken.count(part))
      parts.push_back(part);
  return parts;
}

void PutOnClipboard(TDM_DatRoom& module, const std::vector<TCustomDatBuildPart*>& parts) {
  // The stream is written in full inside RoomsClipboardData, so the loan may end with this
  // function; the clipboard then holds data and no pointers into the tree.
  const TBorrowedParts borrowed(parts);
  ObjectClipboard().SetData(RoomsClipboardData(module.StreamContext(), borrowed.List()));
}

// The clipboard's rooms read in Mode into Read; false after message 1590.
bool ReadClipboard(TDM_DatRoom& module, TObjectCollection& read, TRoomStreamMode mode) {
  auto* data = dynamic_cast<TStreamClipboardData*>(ObjectClipboard().GetData());
  // Missing data or data of another type gives false without a message; only a failed read shows
  // one.
  if (!data || data->Code != kRoomsClipboardCode) return false;
  try {
    ReadRoomsClipboardData(module.StreamContext(), *data, read, mode);
  } catch (const Exception& e) {
    ShowErrorId(kMsgReadError, {e.Message()});
    return false;
  }
  return true;
}

// The next-floor symbol of a read item other than a room: a floor prepares
// itself as the next floor, a zone or group counts its number up.
void TakeNextFloorSymbol(TCustomDatBuildPart& part) {
  if (auto* floor = dynamic_cast<TDatFloor*>(&part)) {
    floor->PrepareAsNext();
    return;
  }
  std::string next;
  // An item whose symbol cannot be counted up keeps the one it has.
  if (NextFloorSymbol(part.GetSymbol(), TCustomDatBuildPart::kMaxSymbolLength, next)) part.SetSymbol(next);
}

// Foretells the symbol a part will get on the next floor without changing the part, so that the
// copy can be refused before anything is written.
bool SymbolFor(const TCustomDatBuildPart& part, std::string& next) {
  if (const auto* floor = dynamic_cast<const TDatFloor*>(&part)) {
    next = floor->GetNextSymbol();
    return !IsBlankStr(next);
  }
  return NextFloorSymbol(part.GetSymbol(), TCustomDatBuildPart::kMaxSymbolLength, next);
}

double DefaultFloorHeight() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->PF_DefHK ? global->PF_DefHK->GetAsFloat() : kNoValueFloat;
}

// Whether an item of Read carries Symbol now, resp. a read room carried it
// before it moved up.
bool ReadHolds(const TObjectCollection& read, const std::string& symbol, bool before) {
  // A blank symbol matches nothing, or every unnamed item would count as the neighbour looked for.
  if (IsBlankStr(symbol)) return false;
  for (int32_t i = 0; i < read.Count(); ++i) {
    const TCustomDatBuildPart* part = PartOf(read.At(i));
    if (!part) continue;
    const auto* room = dynamic_cast<const TDatRoom*>(part);
    // Only rooms remember an old symbol, which the reading stores just before it moves them.
    // Floors, zones and groups are compared by their present symbol even when before is set.
    const std::string& held = before && room ? room->OldDisplaySymbol : part->GetSymbol();
    if (AnsiSameText(held, symbol)) return true;
  }
  return false;
}

// A room read one floor up that reaches into Other's level band keeps its
// link to Other (a room over two storeys).
bool Overlaps(const TDatRoom& room, const TDatRoom& other) {
  const double level = room.GetFloorLevel(), hs = room.GetHs();
  const double otherLevel = other.GetFloorLevel(), otherHs = other.GetHs();
  if (!Has(level) || !Has(hs) || !Has(otherLevel) || !Has(otherHs)) return false;
  // Room has already moved up. At level 3 with height 3, an other room at level 0 with height 6
  // overlaps: 0 < 3.5 and 6 > 5.5. With height 3 it does not, since 3 > 5.5 fails. An unknown
  // level or height counts as no overlap, so the link moves on to the next floor.
  return otherLevel < level + 0.5 && otherLevel + otherHs > level + hs - 0.5;
}

}  // namespace

std::unique_ptr<TCustomDatBuildPart> NewBuildPart(TNewPartKind kind) {
  switch (kind) {
    case TNewPartKind::Floor: return std::make_unique<TDatFloor>();
    case TNewPartKind::Zone: return std::make_unique<TDatBuildingZone>();
    case TNewPartKind::Group: return std::make_unique<TDatRoomGroup>();
    case TNewPartKind::Room: break;
  }
  // A kind outside the enumerators also ends here and gives a room, so the result is not null.
  return std::make_unique<TDatRoom>();
}

bool NextFloorSymbol(const std::string& symbol, int maxLength, std::string& next) {
  next = symbol;
  if (IsBlankStr(symbol)) return false;
  // The absolute step makes the number count up even where numbering is set to run down. A result
  // equal to the input counts as failure, since a copy must not take its source's symbol.
  return NextBuildingItemNo(symbol, maxLength, std::abs(BuildingItemNoStep()), next) && next != symbol;
}

// ---- one room one floor up ----

void MoveToNextFloor(TDM_DatRoom& module, TDatRoom& room, TCustomDatBuildPart* targetFloor) {
  // A room just read holds its input texts only: its level and height come
  // from them.
  module.Records().R_Data().RecalculateFormulasOf(&room);
  std::string next;
  if (NextFloorSymbol(room.GetSymbol(), TCustomDatBuildPart::kMaxSymbolLength, next)) room.SetSymbol(next);
  const int32_t storey = room.GetStorey();
  const double level = room.GetFloorLevel(), defHK = DefaultFloorHeight();
  // Storey 0 becomes 1 and 1 becomes 2; from 2 on the value stays as it is. An unknown storey is
  // left alone.
  const bool storeyBelowTop = Has(storey) && storey < 2;
  bool raise;
  if (targetFloor) {
    // With a target floor only a storey or level the room has as its own input is changed; one
    // left empty stays empty. Without a target floor the calculated values are raised and written
    // in as inputs, as no floor is there to supply them.
    if (Has(room.GetD_Storey()) && storeyBelowTop) room.SetD_Storey(storey + 1);
    raise = !IsBlankStr(room.GetD_ForFloorLevel()) && Has(level) && Has(defHK);
  } else {
    if (storeyBelowTop) room.SetD_Storey(storey + 1);
    raise = Has(level) && Has(defHK);
  }
  if (!raise) return;
  // The number and its input text are set together, since a later recalculation starts from the
  // text. Level 3 with a default height of 2.8 gives 5.8.
  room.D_FloorLevel = level + defHK;
  room.SetD_ForFloorLevel(TrimStr(FloatValueToStr(0, 2, room.D_FloorLevel)));
}

void RelinkToNextFloor(TDM_DatRoom& module, TDatRoom& room, const TObjectCollection& read) {
  TObjectCollection& rows = room.Components();
  // Runs from the end because rows are removed on the way; the ones still to visit keep their
  // index.
  for (int32_t i = rows.Count() - 1; i >= 0; --i) {
    auto* row = dynamic_cast<TDatBCItem_InRoom*>(rows.At(i));
    if (!row || !row->Component()) continue;
    if (IsGroundFloorType(row->GetTyp())) {
      // The pending list holds bare pointers, so the component leaves it before its row is removed
      // and the component may be freed.
      module.PendingOtherSideRooms().Remove(*row->Component());
      RemoveComponentEntry(room, row);
      continue;
    }
    // What these rows have on their other side is not found through a room's symbol, so there is
    // nothing to move up.
    if (row->Component()->HasGivenTe() || row->Component()->HasReductionFactor() || row->OtherSideByType()) continue;
    // A wall between two read rooms is read with both sides.
    if (IComponentRoom* neighbour = row->GetNeighbourRoom(); neighbour && read.IndexOf(neighbour->RoomObject()) >= 0)
      continue;
    const std::string other = row->GetD_ForTeH();
    if (IsBlankStr(other) || ReadHolds(read, other, true)) continue;
    if (const TDatRoom* old = module.FindRoomOnly(other); old && Overlaps(room, *old)) continue;
    std::string next;
    if (!NextFloorSymbol(other, TCustomDatBuildPart::kMaxSymbolLength, next)) continue;
    TCustomDatBuildPart* target = module.FindRoom(next);
    // Say a wall names 12 and the symbol one floor up is 22. With room 22 in the project the row
    // is linked to it at once. With 22 only among the read items the text alone changes, and a
    // pending component stays pending. With neither, the wall has no other side up there and its
    // row is removed.
    if (!target && !ReadHolds(read, next, false)) {
      module.PendingOtherSideRooms().Remove(*row->Component());
      RemoveComponentEntry(room, row);
      continue;
    }
    row->SetD_ForTeH(next);
    if (auto* targetRoom = dynamic_cast<TDatRoom*>(target)) {
      module.PendingOtherSideRooms().Remove(*row->Component());
      row->SetNeighbourRoom(targetRoom);
    }
  }
  // A share to a room copied along always takes the next symbol; one to another room keeps its
  // target if that room reaches up into this storey. Unlike a wall, a share is renamed without
  // asking whether the new target exists.
  ForEachOf<TDatDivideTo>(room.Shares(), [&module, &room, &read](TDatDivideTo& share) {
    const std::string target = share.GetDisplaySymbol();
    if (IsBlankStr(target)) return;
    if (!ReadHolds(read, target, true))
      if (const TDatRoom* old = module.FindRoomOnly(target); old && Overlaps(room, *old)) return;
    std::string next;
    if (NextFloorSymbol(target, TCustomDatBuildPart::kMaxSymbolLength, next)) share.SetD_DisplaySymbol(next);
  });
}

// ---- inserting read items ----

std::vector<TCustomDatBuildPart*> InsertReadParts(TDM_DatRoom& module, IRoomTreeView& view, TObjectCollection& read,
                                                  TRoomStreamMode mode, TCustomDatBuildPart* targetFloor) {
  std::vector<TCustomDatBuildPart*> inserted;
  if (read.Count() == 0) return inserted;
  TCat& cat = module.CatAll();
  // The shallowest read level serves as zero point, so a branch copied from deep in the tree lands
  // at the level of its new place.
  int32_t minLevel = INT32_MAX;
  for (int32_t i = 0; i < read.Count(); ++i)
    if (const TCustomDatBuildPart* part = PartOf(read.At(i))) minLevel = std::min(minLevel, part->GetTreeLevel());
  if (minLevel == INT32_MAX) minLevel = 0;

  // With neither a target floor nor a focused item in CatAll, the items go to the end of the tree
  // at level 0.
  int32_t base = 0, at = cat.GetCount();
  if (mode == TRoomStreamMode::NextFloor && targetFloor && cat.IndexOf(targetFloor) >= 0) {
    // Items for a target floor become its children, behind those it has. In the other case they
    // become siblings of the focused item and follow its whole subtree, so they do not split it.
    base = targetFloor->GetTreeLevel() + 1;
    at = EndOfSubtree(module, *targetFloor);
  } else if (TCustomDatBuildPart* focus = view.Focused(); focus && cat.IndexOf(focus) >= 0) {
    base = focus->GetTreeLevel();
    at = EndOfSubtree(module, *focus);
  }

  int32_t previous = -1;
  while (read.Count() > 0) {
    // Taking from the front keeps the read order. An item the view refuses is freed here with its
    // holder, and the items after it are still tried.
    std::unique_ptr<TStreamableObject> object = read.Take(0);
    TCustomDatBuildPart* part = PartOf(object.get());
    if (!part || !view.AllowInsert(*part)) continue;
    const int64_t wanted = static_cast<int64_t>(base) + part->GetTreeLevel() - minLevel;
    // The first item sits at base, and a later one at most one level below its predecessor. Read
    // levels 1 and 3 with base 0 give 0 and 1: the second wants 2 but is clamped, since a level
    // without a parent would break the tree. The sum is formed in 64 bits so that it cannot
    // overflow.
    const int64_t level = previous < 0 ? base : std::clamp<int64_t>(wanted, base, previous + 1);
    part->SetTreeLevel(static_cast<int32_t>(level));
    previous = static_cast<int32_t>(level);
    object.release();
    cat.InsertItemAt(at++, std::unique_ptr<TCatItem>(part));
    inserted.push_back(part);
  }
  // Shares and groups are looked up only after the whole batch is in and the tree is in step,
  // because a room may name one that was read after it.
  module.SyncTree();
  for (TCustomDatBuildPart* part : inserted) {
    auto* room = dynamic_cast<TDatRoom*>(part);
    if (!room) continue;
    room->ResolveShareTargets();
    if (TCustomDatBuildPart* group = room->GetParentRoomGroup(); group && group->HasOwnVentSystem())
      group->NotifyChanged();
  }
  TCustomDatBuildPart* focus = nullptr;
  // With nothing inserted the view still gets its call, with an empty list and no focus.
  if (!inserted.empty())
    focus =
        mode == TRoomStreamMode::NextFloor || CoreGlobals().InsertNewItemBefore ? inserted.front() : inserted.back();
  view.ItemsInserted(inserted, focus);
  return inserted;
}

// ---- copy and paste ----

void CopyTreeItems(TDM_DatRoom& module, IRoomTreeView& view) {
  const std::vector<TCustomDatBuildPart*> parts = CollectSelection(module, view, view.Selected());
  // An empty selection leaves the clipboard's content as it was.
  if (!parts.empty()) PutOnClipboard(module, parts);
}

bool PasteTreeItems(TDM_DatRoom& module, IRoomTreeView& view) {
  TObjectCollection read;
  if (!ReadClipboard(module, read, TRoomStreamMode::Paste)) return false;
  const bool any = !InsertReadParts(module, view, read, TRoomStreamMode::Paste, nullptr).empty();
  // The version goes up after every successful read, even if the view refused all items; the
  // result tells whether something went in.
  BumpDataVersion();
  return any;
}

// ---- next floor ----

bool CopyToNextFloor(TDM_DatRoom& module, IRoomTreeView& view) {
  TRoomStreamContext& context = module.StreamContext();
  context.TargetFloor = nullptr;
  // Runs on every way out, refusals included: the clipboard serves only as transport here, and a
  // target floor left in the context would point to a part that may be gone by the next copy.
  struct TEnd {
    TRoomStreamContext& context;
    ~TEnd() {
      context.TargetFloor = nullptr;
      ObjectClipboard().Clear();
    }
  } end{context};
  const TInsertBeforeOff insertAfter;
  module.SyncTree();

  // A copy of the selection, because Deselect changes the view's own while the loop runs.
  std::vector<TCustomDatBuildPart*> selected = view.Selected();
  bool existed = false;
  TCustomDatBuildPart* sourceFloor = nullptr;
  bool oneFloor = true, symbols = true;
  std::vector<TCustomDatBuildPart*> remaining;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    TCustomDatBuildPart* part = *it;
    std::string next;
    const bool hasNext = SymbolFor(*part, next);
    // The part is still kept in remaining; the refusal waits until after the loop, where parts
    // from two floors are reported first.
    if (!hasNext) symbols = false;
    if (part->IsFloor() && hasNext) {
      if (TCustomDatBuildPart* found = module.FindRoom(next)) {
        if (!found->IsFloor()) {
          ShowErrorId(kMsgNotAFloor, {next, next});
          return false;
        }
        // The next floor is there already, so the floor itself is not copied; its selected rooms
        // still are, and the lookup below finds that floor as their target.
        view.Deselect(*part);
        existed = true;
        continue;
      }
    } else if (hasNext && module.FindRoom(next)) {
      view.Deselect(*part);
      existed = true;
      continue;
    }
    TCustomDatBuildPart* floor = FloorOf(module, *part);
    // Each kept part is compared with the one kept before it. Having no floor counts as a place of
    // its own, so a part on a floor and one outside any floor do not go together.
    if (!remaining.empty() && floor != sourceFloor) oneFloor = false;
    sourceFloor = floor;
    // Backward walk and insertion at the front together keep the selection's order.
    remaining.insert(remaining.begin(), part);
  }
  if (!oneFloor) {
    ShowErrorId(kMsgTwoFloors);
    return false;
  }
  if (!symbols) {
    ShowErrorId(kMsgNoSymbol);
    return false;
  }
  if (remaining.empty()) {
    if (existed) ShowInfoId(kMsgSomeExisted);
    return false;
  }
  const bool floorSelected =
      sourceFloor && std::find(remaining.begin(), remaining.end(), sourceFloor) != remaining.end();

  // Stays null when the source floor is copied along; the reading then makes the read floor the
  // target.
  TCustomDatBuildPart* target = nullptr;
  if (sourceFloor) {
    std::string next;
    if (SymbolFor(*sourceFloor, next))
      if (TCustomDatBuildPart* found = module.FindRoom(next)) {
        if (!found->IsFloor()) {
          ShowErrorId(kMsgNotAFloor, {next, next});
          return false;
        }
        target = found;
      }
  }
  std::vector<TCustomDatBuildPart*> copied = CollectSelection(module, view, remaining);
  TCatItem* madeFloor = nullptr;
  if (!target && sourceFloor && !floorSelected) {
    // No next floor yet and the floor is not copied with the selection: the
    // new floor is the source floor's copy prepared as the next floor.
    std::unique_ptr<TStreamableObject> copy;
    sourceFloor->GetCopy(copy);
    auto* floor = dynamic_cast<TDatFloor*>(copy.get());
    if (floor) {
      floor->PrepareAsNext();
      const int32_t at = EndOfSubtree(module, *sourceFloor);
      copy.release();
      // The source floor's subtree ends at this position, so the new floor follows it as a
      // sibling.
      module.CatAll().InsertItemAt(at, std::unique_ptr<TCatItem>(floor));
      module.SyncTree();
      target = floor;
      madeFloor = floor;
    }
  }
  PutOnClipboard(module, copied);
  // The read floor is not in CatAll yet, so InsertReadParts cannot place by it and falls back on
  // the focused item. The source floor is therefore selected first, so that the new one comes
  // after it.
  if (!target && sourceFloor) view.SelectOnly(*sourceFloor);
  // Has to be set before the reading, which hands it to every room it moves; a floor in the stream
  // replaces it from there on.
  context.TargetFloor = target;
  TObjectCollection read;
  if (!ReadClipboard(module, read, TRoomStreamMode::NextFloor)) {
    // The floor made for the copy goes with it.
    if (madeFloor) {
      module.CatAll().FreeItem(madeFloor);
      module.SyncTree();
    }
    return false;
  }
  InsertReadParts(module, view, read, TRoomStreamMode::NextFloor, target ? target : context.TargetFloor);
  if (existed) ShowInfoId(kMsgSomeExisted);
  BumpDataVersion();
  return true;
}

// ---- import ----

namespace {

void ConvertOldImportedRooms(TDM_DatRoom& module, TCat& forImport) {
  std::vector<TDatRoom*> rooms;
  for (int32_t i = 0; i < forImport.GetCount(); ++i)
    if (auto* room = dynamic_cast<TDatRoom*>(forImport.GetItemAt(i))) rooms.push_back(room);
  // A room copies the data of a "like" room of the file read, not of the project.
  TRoomModuleHooks& hooks = RoomModuleHooks();
  // Kept as a copy and put back by the guard even if a step throws: the temporary function refers
  // to forImport, and the rest of the program looks up project parts through this hook.
  const auto savedFind = hooks.FindBuildPart;
  struct TRestore {
    TRoomModuleHooks& hooks;
    const std::function<TCustomDatBuildPart*(const std::string&)>& saved;
    ~TRestore() { hooks.FindBuildPart = saved; }
  } restore{hooks, savedFind};
  hooks.FindBuildPart = [&forImport](const std::string& symbol) {
    return dynamic_cast<TCustomDatBuildPart*>(forImport.FindByDisplaySymbol(symbol));
  };
  // Each step finishes for all rooms before the next begins, because a room may copy from one
  // further down the list, which has to be prepared by then.
  for (TDatRoom* room : rooms) room->PrepareComponentsAfterLoad();
  for (TDatRoom* room : rooms) room->CopyLikeRoom();
  // The list is gathered afresh so that the remaining steps work on what the catalogue holds after
  // the copying.
  rooms.clear();
  for (int32_t i = 0; i < forImport.GetCount(); ++i)
    if (auto* room = dynamic_cast<TDatRoom*>(forImport.GetItemAt(i))) rooms.push_back(room);
  for (TDatRoom* room : rooms) {
    room->NormaliseComponentOrder();
    if (module.RegenerateAutomaticBridges) module.RegenerateAutomaticBridges(*room);
  }
  // Linking comes last, when order and bridges of all rooms are settled.
  for (TDatRoom* room : rooms) room->LinkComponentsAfterLoad();
}

void ReadImportPart(TDM_DatRoom& module, TObjectStream& s, TCat& forImport) {
  // Sorting would lose the file's order, which together with the levels is the tree.
  forImport.SetSorted(false);
  module.OldFormatImport = s.Version < kOldestRoomStreamVersion;
  if (module.OldFormatImport) {
    forImport.ReadItems(s);
    ConvertOldImportedRooms(module, forImport);
    return;
  }
  // Part 115 lies behind the room types of part 110, which an import leaves alone.
  ReadRoomStream(module.StreamContext(), s, forImport.GetItems(), TRoomStreamMode::Import);
}

}  // namespace

bool ImportTreeItems(TDM_DatRoom& module, IRoomTreeView& view, IRoomImportChooser& chooser) {
  TCat& forImport = module.CatForImport();
  // Empties the import catalogue on every way out. The project receives new objects read from the
  // clipboard, so the originals, chosen or not, can all go.
  struct TClear {
    TCat& cat;
    ~TClear() { cat.Clear(); }
  } clear{forImport};
  forImport.SetCaption(module.CatAll().GetCaption());
  if (!chooser.ReadFile([&module, &forImport](TObjectStream& s) {
        try {
          ReadImportPart(module, s, forImport);
        } catch (...) {
          // A half-read catalogue is emptied before the error goes on to ReadFile, so no partial
          // list can be offered for choice.
          forImport.Clear();
          throw;
        }
      }))
    return false;
  std::vector<TCatItem*> chosen;
  if (forImport.GetCount() == 0 || !chooser.Choose(forImport, chosen)) return false;
  TCat& cat = module.CatAll();
  std::unordered_set<std::string> used;
  // Symbols are held in upper case, so a difference in case alone still counts as a conflict.
  for (int32_t i = 0; i < cat.GetCount(); ++i)
    if (const TCatItem* item = cat.GetItemAt(i)) used.insert(AnsiUpperCase(item->GetSymbol()));
  const auto isUsed = [&used](const std::string& symbol) { return used.count(AnsiUpperCase(symbol)) > 0; };
  enum class TAll { Ask, Yes, No } all = TAll::Ask;
  std::vector<TCustomDatBuildPart*> taken;
  for (TCatItem* item : chosen) {
    auto* part = dynamic_cast<TCustomDatBuildPart*>(item);
    if (!part) continue;
    const std::string symbol = part->GetSymbol();
    if (isUsed(symbol)) {
      if (all == TAll::No) continue;
      if (all == TAll::Ask) {
        // The question names the symbol the item would get: a used 101 becomes 1_101, or 2_101 if
        // that is used too. Cutting to 8 characters turns Kitchen1 into 1_Kitche.
        const int answer =
            AskYesToAllNoToAllId(kMsgSymbolExists, {cat.GetCaption(), symbol, FreeSymbol(symbol, isUsed)});
        // Cancel gives up the whole import, including items already agreed to; nothing has been
        // inserted at this point.
        if (answer == idCancel) return false;
        if (answer == idNo) continue;
        if (answer == idNoToAll) {
          all = TAll::No;
          continue;
        }
        if (answer == idYesToAll) all = TAll::Yes;
      }
    }
    // The symbol is noted even for an item that will be renamed, so a second chosen item with the
    // same symbol is a conflict as well.
    used.insert(AnsiUpperCase(symbol));
    taken.push_back(part);
  }
  if (taken.empty()) return false;
  // The taken items travel as a room stream, which renames the conflicting
  // ones; what stays in CatForImport is freed with it.
  {
    // The inner block ends the loan before the stream is read back, so CatForImport is sole owner
    // again when it is cleared.
    const TBorrowedParts borrowed(taken);
    ObjectClipboard().SetData(RoomsClipboardData(module.StreamContext(), borrowed.List()));
  }
  TObjectCollection read;
  if (!ReadClipboard(module, read, TRoomStreamMode::ImportIntoTree)) return false;
  InsertReadParts(module, view, read, TRoomStreamMode::ImportIntoTree, nullptr);
  BumpDataVersion();
  // The catalogue's own loading is bypassed here, so its event for loaded items is raised by hand.
  if (cat.OnLoadedItems) cat.OnLoadedItems(cat);
  return true;
}

// ---- deleting, moving and cancelled edits ----

void DeleteTreeItem(TCatItem& item) {
  // Has to run while the item still stands in the tree, since the group is found through the
  // room's parent. Items other than rooms, and rooms outside a group, need no clean-up.
  auto* room = dynamic_cast<TDatRoom*>(&item);
  auto* group = room ? dynamic_cast<TDatRoomGroup*>(room->GetParentRoomGroup()) : nullptr;
  if (!group) return;
  TDatRoomVentSystem* own = room->GetRoomVentSystem();
  auto* groupSystem = dynamic_cast<TDatGroupVentSystem*>(group->GetVentSystem());
  // The group's system is marked for calculation only if the room's system took part in central
  // mechanical ventilation.
  if (groupSystem && own && !own->HasNoCentralMechVent()) groupSystem->SetCalcState(true);
  group->NotifyChanged();
  // The group's room lists hold the room's system without owning it.
  if (groupSystem && own)
    for (std::vector<TDatVentSystem*>* list :
         {&groupSystem->CentralList, &groupSystem->OtherList, &groupSystem->HeatedList})
      list->erase(std::remove(list->begin(), list->end(), own), list->end());
}

void RefreshMovedItems(TDM_DatRoom& module) {
  // A move can change the floor, zone or group a room belongs to, so the current room is
  // recalculated before the views that show results are refreshed. A module that does not exist is
  // passed over.
  module.RecalcCurrentRoomSafe();
  if (TDM_DatFloor* floors = DM_DatFloor()) floors->RefreshViews();
  if (TDM_DatBuildingZone* zones = DM_DatBuildingZone()) {
    zones->R_Data().RefreshViews(-1, false);
    zones->R_DataVent().RefreshViews(-1, false);
  }
  if (TDM_DatRoomGroup* groups = DM_DatRoomGroup()) groups->RefreshViews();
}

namespace {

// The state a cancelled edit of a zone or group is compared by.
bool EditState(const TCatItem* item, int32_t& state) {
  // Gives false for floors, rooms and null and leaves state untouched, so callers use the value
  // only after true.
  if (const auto* zone = dynamic_cast<const TDatBuildingZone*>(item)) {
    state = zone->GetFrhState();
    return true;
  }
  if (const auto* group = dynamic_cast<const TDatRoomGroup*>(item)) {
    state = group->GetFrhState();
    return true;
  }
  return false;
}

}  // namespace

void BeforeCancelEdit(TDM_DatRoom& module, TCatItem* item) {
  // The pair to AfterCancelEdit: the state has to be saved before the edit is undone, or there is
  // nothing to compare with.
  if (int32_t state = 0; EditState(item, state)) module.SavedEditState = state;
}

void AfterCancelEdit(TDM_DatRoom& module, TCatItem* item) {
  if (module.GetRoomLifeCalc()) {
    auto* part = dynamic_cast<TCustomDatBuildPart*>(item);
    if (int32_t state = 0; part && EditState(item, state)) {
      // A zone or group in the same state as before the cancel is told of a change; in a different
      // state only the data version goes up. A floor has no such state and is always told. All
      // this applies only during live calculation, while the current group is notified in either
      // case.
      if (state == module.SavedEditState)
        part->NotifyChanged();
      else
        BumpDataVersion();
    } else if (part && part->IsFloor())
      part->NotifyChanged();
  }
  module.NotifyGroup();
}

// ---- the events ----

TRoomTreeViewOf& RoomTreeViews() {
  // Empty until some window registers its function, so the events below test it before calling.
  static TRoomTreeViewOf views;
  return views;
}

TOpenRoomTree& OpenRoomTree() {
  static TOpenRoomTree tree;
  return tree;
}

void InstallRoomTreeEditing(TDM_DatRoom& module) {
  TRoomStreamContext& context = module.StreamContext();
  // The functions installed here keep a reference to the module, so they must not be called after
  // it is gone.
  context.MoveOneFloorUp = [&module](TDatRoom& room, TCustomDatBuildPart* target) {
    MoveToNextFloor(module, room, target);
  };
  context.TakeNextFloorSymbol = [](TCustomDatBuildPart& part) { TakeNextFloorSymbol(part); };
  context.RelinkToNextFloor = [&module](TDatRoom& room, const TObjectCollection& read) {
    RelinkToNextFloor(module, room, read);
  };
  TCat& cat = module.CatAll();
  cat.OnGetNewItem = [](TCustomCat& sender, std::unique_ptr<TCatItem>& item) {
    // A type number out of range is moved to the nearest end: 7 counts as 3, -1 as 0.
    item = NewBuildPart(static_cast<TNewPartKind>(std::clamp(sender.NewCatItemClassTypeId, 0, 3)));
  };
  cat.OnInsertItem = [](TCustomCat&, TCatItem* item, bool& canDoIt) {
    canDoIt = true;
    if (auto* room = dynamic_cast<TDatRoom*>(item)) room->ResolveShareTargets();
  };
  cat.OnLoadedNewItem = [](TCustomCat&, TCatItem*& item) {
    if (auto* room = dynamic_cast<TDatRoom*>(item)) room->ResolveShareTargets();
  };
  cat.OnDeleteItem = [](TCustomCat&, TCatItem* item, bool& canDoIt) {
    // The clean-up never vetoes the deletion.
    canDoIt = true;
    if (item) DeleteTreeItem(*item);
  };
  cat.OnMovedItems = [&module](TCustomCat&) { RefreshMovedItems(module); };
  cat.OnBeforeCancelEdit = [&module](TCustomCat&, TCatItem* item) { BeforeCancelEdit(module, item); };
  cat.OnAfterCancelEdit = [&module](TCustomCat&, TCatItem* item) { AfterCancelEdit(module, item); };
  cat.OnCopyItems = [&module](TCustomCat&, void* control, bool& useDefault) {
    // Without a view for this control useDefault keeps its value, which leaves the decision to the
    // catalogue.
    if (const std::unique_ptr<IRoomTreeView> view = RoomTreeViews() ? RoomTreeViews()(control) : nullptr) {
      useDefault = false;
      CopyTreeItems(module, *view);
    }
  };
  cat.OnLoadItemsExt = [&module](TCustomCat&, std::string& fileName, TFileVerInfo*&, bool& useDefault, TCustomCat*&) {
    // Set before the view is looked for: if no tree opens, nothing is loaded at all, because the
    // default loading is ruled out too.
    useDefault = false;
    const std::unique_ptr<IRoomTreeView> view = OpenRoomTree() ? OpenRoomTree()() : nullptr;
    if (!view) return;
    TRoomImportDlg& dialog = RoomImportDlg(module);
    dialog.FileName = fileName;
    ImportTreeItems(module, *view, dialog);
    // The name the user picked goes back to the caller even when the import was cancelled.
    fileName = dialog.FileName;
  };
  cat.OnPasteItems = [&module](TCustomCat&, void* control, bool& useDefault) {
    if (const std::unique_ptr<IRoomTreeView> view = RoomTreeViews() ? RoomTreeViews()(control) : nullptr) {
      useDefault = false;
      PasteTreeItems(module, *view);
    }
  };
}

}  // namespace hqz
