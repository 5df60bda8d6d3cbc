#pragma once
// What a ventilation system asks of the build part that owns it. The build
// parts implement it; the system never sees the building tree otherwise.
#include <cstdint>
#include <memory>
#include <vector>

namespace hqz {

class TDatVentSystem;

class IVentOwner {
 public:
  virtual ~IVentOwner() = default;
  // The system of the nearest part above that passes ventilation inputs on
  // (floors do not), the building's system at the top; none for the
  // building itself.
  virtual TDatVentSystem* VentParentSystem() const = 0;
  virtual double VentF() const = 0;
  virtual double VentV() const = 0;
  virtual double VentVh() const = 0;
  virtual bool VentIsRoom() const = 0;
  virtual bool VentIsRoomGroup() const = 0;
  // A room with a heating type other than none; any other part counts as heated.
  virtual bool VentIsHeated() const = 0;
  virtual bool VentIsCooled() const = 0;
  virtual bool VentSumsRoomValuesForBuilding() const = 0;
  // The systems of the part's rooms, after refreshing its list of children.
  virtual void VentChildRoomSystems(std::vector<TDatVentSystem*>& systems) = 0;
  // The room's own ventilation recalculation and, for a heated room, its
  // load totals after the group balance.
  virtual void VentRecalcRoom() {}
  virtual void VentFormLoadTotals() {}
  // The part's sums the group balance fills: ChildF, ChildV, ChildVh and
  // ChildVc to no value, FhVmech, FVmech, VhVmech and VVmech to 0.
  virtual void VentResetChildSums() = 0;
  // A mechanically ventilated room: its area and volume into FVmech and
  // VVmech, and for a heated room into FhVmech and VhVmech.
  virtual void VentAddMechanical(const IVentOwner& room) = 0;
  virtual void VentAddChildV(double v) = 0;
  // The room's volume into ChildVh when heated and into ChildVc when cooled.
  virtual void VentAddChildVhVc(const IVentOwner& room) = 0;
  // The part's own system, and a new one put in its place (the part owns it
  // and becomes its owner): how the ventilation module reaches the building's.
  virtual TDatVentSystem* VentOwnSystem() const = 0;
  virtual void VentReplaceSystem(std::unique_ptr<TDatVentSystem> system) = 0;
};

}  // namespace hqz
