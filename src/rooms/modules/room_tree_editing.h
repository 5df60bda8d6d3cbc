#pragma once
// Editing the tree of build parts: the events of CatAll that create,
// insert, delete, copy, paste and import items, and the next-floor copy.
// CatAll is the tree in display order, each item with its tree level (the
// parent of an item is the nearest preceding item of a lower level), so the
// engine places read items in CatAll itself; the tree window only reports
// its selection and focus and shows what was inserted. Questions and
// messages go through the program's message routine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/modules/room_stream.h"

namespace hqz {

class TCat;
class TCatItem;
class TCustomDatBuildPart;
class TDM_DatRoom;
class TDatRoom;
class TObjectCollection;
class TObjectStream;

// The tree window as the editing sees it.
class IRoomTreeView {
 public:
  virtual ~IRoomTreeView() = default;
  // The selected items in tree order.
  virtual std::vector<TCustomDatBuildPart*> Selected() const = 0;
  // None when no node has the focus.
  virtual TCustomDatBuildPart* Focused() const = 0;
  // Whether the tree shows sub-nodes, and whether Part's node is collapsed.
  virtual bool ShowsSubNodes() const = 0;
  virtual bool IsCollapsed(const TCustomDatBuildPart& part) const = 0;
  virtual void Deselect(const TCustomDatBuildPart& part) = 0;
  // Only Part selected and focused.
  virtual void SelectOnly(TCustomDatBuildPart& part) = 0;
  // The tree list's own insert handler: false vetoes the item.
  virtual bool AllowInsert(TCustomDatBuildPart& part) = 0;
  // CatAll changed: the tree follows it, the parents of Inserted are
  // expanded, Inserted selected and Focus focused (none: no focus change).
  virtual void ItemsInserted(const std::vector<TCustomDatBuildPart*>& inserted, TCustomDatBuildPart* focus) = 0;
};

// A room part of a stream version below this one is in the catalogue format.
inline constexpr int kOldestRoomStreamVersion = -4;

// The import's choice of items (the catalogue manager TF_CatManager over
// CatForImport); false when the user cancels.
class IRoomImportChooser {
 public:
  virtual ~IRoomImportChooser() = default;
  // Part 115 of a project file the user picks handed to Read (the project
  // reader, which shows 1590 naming the file and the part when reading
  // fails); false when nothing was read.
  virtual bool ReadFile(const std::function<void(TObjectStream& s)>& read) = 0;
  // Chosen receives items of ForImport in its order.
  virtual bool Choose(TCat& forImport, std::vector<TCatItem*>& chosen) = 0;
};

// The new-item kinds of the tree ("Dodaj pomieszczenie" Ctrl+P and so on).
enum class TNewPartKind : int32_t { Floor = 0, Zone = 1, Group = 2, Room = 3 };
std::unique_ptr<TCustomDatBuildPart> NewBuildPart(TNewPartKind kind);

// The symbol of the same item on the next floor (the last run of digits
// raised by the floor step within MaxLength); false for an empty symbol or
// one that cannot be counted up.
bool NextFloorSymbol(const std::string& symbol, int maxLength, std::string& next);

// A read room one floor up onto TargetFloor (none: its own storey and
// level step up), then its rows relinked to the next floor: floors on the
// ground (types 5, 6, 16) removed, rows and shares pointing at rooms of the
// source floor pointed at the rooms of their next-floor symbols. Read holds
// the items read with it.
void MoveToNextFloor(TDM_DatRoom& module, TDatRoom& room, TCustomDatBuildPart* targetFloor);
void RelinkToNextFloor(TDM_DatRoom& module, TDatRoom& room, const TObjectCollection& read);

// Places Read (taken over, emptied) in CatAll by the level rules of Mode
// (Paste, NextFloor, ImportIntoTree) after the view's focus, or below
// TargetFloor in the next-floor mode; returns the inserted items.
std::vector<TCustomDatBuildPart*> InsertReadParts(TDM_DatRoom& module, IRoomTreeView& view, TObjectCollection& read,
                                                  TRoomStreamMode mode, TCustomDatBuildPart* targetFloor);

// The selection (collapsed nodes with their descendants) to the program's
// clipboard as code 20000.
void CopyTreeItems(TDM_DatRoom& module, IRoomTreeView& view);
// The clipboard's rooms pasted after the focus; a damaged payload shows 1590
// and leaves CatAll, the tree and the selection as they were. False when
// nothing was pasted.
bool PasteTreeItems(TDM_DatRoom& module, IRoomTreeView& view);
// The import from another project file; nothing is inserted after Cancel
// or a read error, and CatForImport is emptied in every case.
bool ImportTreeItems(TDM_DatRoom& module, IRoomTreeView& view, IRoomImportChooser& chooser);
// The next-floor copy of the selection; false when refused (1133, 1134, 1135).
bool CopyToNextFloor(TDM_DatRoom& module, IRoomTreeView& view);

// A room about to be deleted from CatAll: its group (when it has one) is
// told, its ventilation object marked changed when the room is ventilated
// by the group's central system, and the room leaves the group's lists.
void DeleteTreeItem(TCatItem& item);
// Items moved in the tree: the edited room recalculated, the floor, zone
// and group windows refreshed.
void RefreshMovedItems(TDM_DatRoom& module);
// A cancelled edit of Item: a zone's or group's state is remembered before
// it; after it, with live calculation on, a zone or group whose state is
// unchanged is told of a change (else the data version rises) and a floor
// always is; then the edited room's group is told.
void BeforeCancelEdit(TDM_DatRoom& module, TCatItem* item);
void AfterCancelEdit(TDM_DatRoom& module, TCatItem* item);

// The tree view behind a catalogue event's control (the tree list); none
// for another control. The gui installs it; none until then.
using TRoomTreeViewOf = std::function<std::unique_ptr<IRoomTreeView>(void* control)>;
TRoomTreeViewOf& RoomTreeViews();
// The tree of the open rooms window, which the import (started by the
// catalogue without naming its control) inserts into; none while no rooms
// tree is open, and then the import does nothing.
using TOpenRoomTree = std::function<std::unique_ptr<IRoomTreeView>()>;
TOpenRoomTree& OpenRoomTree();
// Sets the CatAll events of the tree editing on the module (new item,
// insert, loaded new item, delete, moved, cancelled edits, copy and paste
// over RoomTreeViews(), the import over OpenRoomTree()) and the room
// stream's next-floor steps.
void InstallRoomTreeEditing(TDM_DatRoom& module);

}  // namespace hqz
