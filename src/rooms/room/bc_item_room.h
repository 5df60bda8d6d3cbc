#pragma once
// What a room's component entry asks of its room and of the rooms module.
// The room implements IComponentRoom; the rooms module installs the hooks of
// BCItemModuleLinks() while it exists (its list of unlinked components and
// its room look-up by symbol). Without the module a component is never
// listed as unlinked and no room is found by symbol.
#include <cstdint>
#include <functional>
#include <string>

namespace hqz {

class TDatBCItem;
class TObjectCollection;
class TQKDBRecord;
class TStreamableObject;

class IComponentRoom {
 public:
  virtual ~IComponentRoom() = default;
  // The room as an object (bridge owner, error context).
  virtual TStreamableObject* RoomObject() = 0;
  // The owning list of the room's component entries, in table order.
  virtual TObjectCollection& ComponentEntries() = 0;
  // The owning list of the room's thermal bridges.
  virtual TObjectCollection& ThermalBridges() = 0;
  virtual std::string RoomSymbol() const = 0;
  // The calculation state is reset after the component list changed.
  virtual void ComponentsChanged() = 0;

  // ---- effective values the components read ----
  virtual double RoomTiH() const = 0;
  virtual double RoomTiC() const = 0;
  virtual double RoomHK() const = 0;
  virtual double RoomHs() const = 0;
  virtual double RoomTGrad() const = 0;
  virtual double RoomZ() const = 0;
  virtual double RoomZG() const = 0;
  virtual double RoomZGW() const = 0;
  virtual double RoomCalculatedP() const = 0;
  virtual double RoomCalculatedA() const = 0;
  virtual double RoomV() const = 0;
  virtual int32_t RoomHeatingType() const = 0;
  virtual bool RoomIsHeated() const = 0;
  virtual bool RoomIsBasement() const = 0;
  // The floor lies more than 1 mm below the ground level.
  virtual bool RoomFloorBelowGround() const = 0;
  virtual bool RoomOnUpperStorey() const = 0;
  virtual bool RoomOnGroundFloor() const = 0;
  // The room group (flat) it belongs to, none without one (not owned), and
  // that group's regulation type.
  virtual const TStreamableObject* RoomGroup() const = 0;
  virtual int32_t RoomGroupQregType() const = 0;
};

struct TBCItemModuleLinks {
  // The project's room whose symbol equals the text; none when unknown.
  std::function<IComponentRoom*(const std::string& symbol)> FindRoom;
  // The module's list of components whose second room is not found yet.
  std::function<void(TDatBCItem*)> AddUnlinked;
  std::function<void(TDatBCItem*)> RemoveUnlinked;
  // The components of that list, in order, for linking pending ones.
  std::function<void(const std::function<void(TDatBCItem*)>&)> ForEachUnlinked;
  // The records of the room's component rows (R_BCItem) and thermal-bridge
  // rows (R_ThermalBridge): they evaluate the formulas of an entry or a
  // bridge and check it (not owned; null without the module).
  TQKDBRecord* ComponentRecord = nullptr;
  TQKDBRecord* BridgeRecord = nullptr;
};

// Inline: a room pass asks it for every row it notifies.
inline TBCItemModuleLinks& BCItemModuleLinks() {
  static TBCItemModuleLinks links;
  return links;
}

}  // namespace hqz
