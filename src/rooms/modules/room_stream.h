#pragma once
// The room stream: the one form in which rooms travel in the project file,
// on the clipboard and in the import from another project. It holds the
// count N of shared components, the N components (each by its own store
// operation), then the collection of build parts (count, limit, delta, each
// item by class id). A row of a room stores the number of its component in
// that list, so two rooms that share a wall point at one component again
// after reading.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/room/divide_to.h"
#include "rooms/room/room_stream_state.h"

namespace hqz {

class TCustomDatBuildPart;
class TDatBCItem;
class TDatRoom;
class TObjectCollection;
class TObjectStream;
class TStreamClipboardData;

// What the reading does after the parts are read.
enum class TRoomStreamMode : int32_t {
  // The project file: every share that names a room waits for it.
  Project = 0,
  // The import from another project: nothing.
  Import = 1,
  // A paste: items whose symbol is taken get a free one (see FreeSymbol).
  Paste = 2,
  // The next-floor copy: a floor read becomes TargetFloor, every room moves
  // one floor up.
  NextFloor = 3,
  // The import into the tree: as Paste.
  ImportIntoTree = 4,
};

// Components whose other-side room is named by a symbol that no room
// carries yet, each once (not owned).
class TPendingComponents {
 public:
  void Add(TDatBCItem& component);
  void Remove(const TDatBCItem& component);
  // -1 when absent.
  int32_t IndexOf(const TDatBCItem& component) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  TDatBCItem* At(int32_t index) const { return items_.at(static_cast<size_t>(index)); }
  void Clear() { items_.clear(); }

 private:
  std::vector<TDatBCItem*> items_;
};

// The rooms module's part of the room stream; the module owns it.
struct TRoomStreamContext {
  // All build parts of the project in tree order (not owned). A paste
  // checks symbols against it and the items renamed before, and only reads
  // it, so a failing paste leaves it as it was.
  TObjectCollection* CatAll = nullptr;
  // SharedComponents and StreamBusy.
  TRoomStreamState Stream;
  TPendingComponents PendingOtherSideRooms;
  TPendingShares PendingShareTargets;
  // The floor the next-floor copy read (not owned); none before.
  TCustomDatBuildPart* TargetFloor = nullptr;
  // The next-floor copy moves a read room one floor up (the tree editing
  // fills it in); none leaves the room where it is.
  std::function<void(TDatRoom& room, TCustomDatBuildPart* targetFloor)> MoveOneFloorUp;
  // The next-floor copy gives every other read item its next-floor symbol
  // (a floor prepares itself as the next floor), and after all items moved
  // it relinks each read room to the next floor (Read: all read items).
  std::function<void(TCustomDatBuildPart& part)> TakeNextFloorSymbol;
  std::function<void(TDatRoom& room, const TObjectCollection& read)> RelinkToNextFloor;

  bool StreamBusy() const { return Stream.Busy; }
};

// Writes Parts (build parts in tree order) as a room stream. The component
// numbers are given afresh in the order of the rows of the rooms of Parts.
void WriteRoomStream(TRoomStreamContext& context, TObjectStream& s, const TObjectCollection& parts);

// Reads a room stream into Parts (emptied first) and runs the steps of Mode.
// A failing read raises the stream's error and leaves Parts empty, CatAll as
// it was and nothing of the read alive.
void ReadRoomStream(TRoomStreamContext& context, TObjectStream& s, TObjectCollection& parts, TRoomStreamMode mode);

// The first of "1_" + Symbol, "2_" + Symbol, ... cut to the symbol length of
// the build parts (8 characters) that Used does not know.
std::string FreeSymbol(const std::string& symbol, const std::function<bool(const std::string&)>& used);

// The clipboard data type of rooms.
inline constexpr uint32_t kRoomsClipboardCode = 20000;
// A stream payload of that type holding the room stream of Parts.
std::unique_ptr<TStreamClipboardData> RoomsClipboardData(TRoomStreamContext& context, const TObjectCollection& parts);
// Reads the payload's room stream from its start into Parts (mode Paste or
// ImportIntoTree); a payload of another type is damaged data.
void ReadRoomsClipboardData(TRoomStreamContext& context, TStreamClipboardData& data, TObjectCollection& parts,
                            TRoomStreamMode mode);

}  // namespace hqz
