#pragma once
// One room's entry for a building component: the neighbour on the other
// side, the insertion into a parent component (a window into its wall), the
// component's thermal bridges, and the component's temperatures and design
// loss as this room sees them. An inserted entry faces what its parent
// faces.
//
// The entry of the first side owns the component (see bc_item.h). The
// destructor only cuts links and lets the component go; moving a component
// out of the neighbouring room and freeing bridges out of the room's list
// are explicit operations (RemoveComponentEntry, FreeThermalBridges).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/messages/message_ids.h"
#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "rooms/placed/thermal_bridge_data.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/run_formula_stamp.h"

namespace hqz {

class IComponentRoom;
class TDatBCItem;
class TObjectCollection;
class TDatBCItem_InRoom;

void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);
// The internal types, whose other side is a room, a given temperature or a
// reduction factor; the outdoor and ground types, whose other side the type
// gives.
bool IsInternalTyp(int32_t typ);
bool IsOutsideOrGroundTyp(int32_t typ);
// The outdoor types alone (no ground type).
bool IsOutdoorTyp(int32_t typ);
// The properties of the component's class and its ancestors, each read and
// written on the entry's component, except the names already in the table.
void PublishComponentProperties(TPropertyTable& t);

// The place of the components' messages in the error list: the room's table
// of components. Texts 1205 and 1206 are warnings (level 5), 1227 an error.
inline constexpr uint16_t kComponentErrorPlace = 195;
// The header of a field fault of a component row (room symbol, column).
inline constexpr uint32_t kMsgComponentField = MakeMessageId(kLevelCodeError, 1161);
inline constexpr uint32_t kMsgGroundComponentOnGroundFloor = MakeMessageId(kLevelCodeHelp, 1205);
inline constexpr uint32_t kMsgGroundComponentUpstairs = MakeMessageId(kLevelCodeHelp, 1206);
inline constexpr uint32_t kMsgInsertedExceedArea = MakeMessageId(kLevelCodeError, 1227);

class TDatBCItem_InRoom final : public TDatObject, public IBridgeOwnerComponent {
  HQZ_CLASS(TDatBCItem_InRoom)
 public:
  static constexpr int32_t kClassKind = 606;
  static void Publish(TPropertyTable& t);

  // A new component of its own (the first side); inside the room stream
  // none, the row's load takes one from the stream.
  TDatBCItem_InRoom();
  // The second side of a component that has a first side (not owned).
  static std::unique_ptr<TDatBCItem_InRoom> SecondSideOf(TDatBCItem& component);
  ~TDatBCItem_InRoom() override;
  // Entries live in their block pool (block_pool.h).
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* block, std::align_val_t align) noexcept;

  TDatBCItem* Component() const { return component_; }
  bool OwnsComponent() const { return owned_ != nullptr; }
  IComponentRoom* GetRoom() const { return room_; }
  void SetRoom(IComponentRoom* room) {
    room_ = room;
    ForgetKept();
  }
  TStreamableObject* RoomObject() const;
  TObjectCollection* RoomBridges() const;
  // -1 without a room.
  int32_t IndexInRoom() const;

  // ---- neighbour ----
  double D_TeH = kNoValueFloat;
  const std::string& GetD_ForTeH() const;
  // Trimmed and upper-cased; "T=" marks a given temperature, "BU=" a
  // reduction factor, anything else names the neighbouring room.
  void SetD_ForTeH(const std::string& text);
  double GetD_TeH() const;
  IComponentRoom* GetNeighbourRoom() const;
  // Moves the other side of the component to the room (none for other than
  // internal types, and none removes that side).
  void SetNeighbourRoom(IComponentRoom* room);
  double GetNeighbourTiH() const;
  double GetNeighbourTiC() const;
  bool IsLinked() const { return linked_; }
  void SetLinked(bool on) { linked_ = on; }

  // ---- insertion ----
  TDatBCItem_InRoom* GetParent() const { return parent_; }
  const std::vector<TDatBCItem_InRoom*>& Children() const { return links_ ? links_->Children : kNoChildren; }
  void AddChild(TDatBCItem_InRoom* child);
  void RemoveChild(TDatBCItem_InRoom* child);
  void DetachFromParent();
  void DetachChildren();
  TDatBCItem_InRoom* GetPrevInRoom() const;
  // The nearest preceding entry of insert level 0.
  TDatBCItem_InRoom* GetParentInRoom() const;
  bool CanInsertIntoParent() const;

  // ---- temperatures and loss ----
  int32_t GetTyp() const;
  // The outdoor and ground types: the other side's temperature comes from
  // the type, not from the row.
  bool OtherSideByType() const;
  // The insert level of this row in its room (the row's default level).
  int32_t GetInsertLevel() const;
  int32_t GetHeatOffType() const;
  double GetTeH() const override { return IsKept(kKeptTeH) ? teH_ : Keep(kKeptTeH); }
  double GetTeC() const;
  double GetTeHho() const { return IsKept(kKeptTeHho) ? teHho_ : Keep(kKeptTeHho); }
  // The other side's temperature in the balance of an unheated room: a
  // neighbouring building that may be unheated (heat-off type 2) enters at
  // its heating-off temperature, not below the design external one; every
  // other side at TeH (TeC). Defined with the balance (room_heat_load.cpp).
  double GetTeHBilCalc() const;
  double GetTeCBilCalc() const;
  int32_t GetHeatFlowClass() const;
  double GetGradientCorrection(double te, double ti) const;
  double GetdTH() const override { return IsKept(kKeptdTH) ? dTH_ : Keep(kKeptdTH); }
  double GetdToH() const { return IsKept(kKeptdToH) ? dToH_ : Keep(kKeptdToH); }
  double GetQt() const { return IsKept(kKeptQt) ? qt_ : Keep(kKeptQt); }
  double GetQtho() const;
  double GetHTbtr() const;
  bool HasLargeDT() const;
  bool IsFloorOnGround() const { return IsFloorOnGround(GetTyp()); }
  // The same for the entry's type, when the caller has read it.
  bool IsFloorOnGround(int32_t typ) const;
  bool IsBasementFloor() const;

  // ---- monthly energy terms (bc_item_energy.cpp) ----
  // They read the month the monthly pass is in (BuildPartGlobals().MonthTeH
  // and MonthTeC, ComponentMonth(), the common data's Te set to the
  // month's) and are computed on each call; outside the pass they mean
  // nothing. The other side's temperature in the seasonal demand and in the
  // certificate's heating and cooling balances, and the room's month
  // temperature less it.
  double GetTeEoH() const override;
  double GetTeEcerH() const override;
  double GetTeEcerC() const override;
  double GetdTEoH() const override;
  double GetdTEcerH() const override;
  double GetdTEcerC() const override;
  // The seasonal demand's monthly loss (none for ground types), the
  // certificate's heating and cooling loss (none for ground types with
  // SkipGround), J, and the ground term of the seasonal demand, W/K.
  double GetQ1_m() const;
  double GetQ1_mEcerH(bool skipGround) const;
  double GetQ1_mEcerC(bool skipGround) const;
  double GetFcAxisUEog() const;
  // The month's solar gains of the three balances (the cooling one less the
  // loss to the sky), J, from the component's last CalcSolarCoefficients.
  double GetQHGs_mEoH() const;
  double GetQHGs_mEcerH() const;
  double GetQHGs_mEcerC() const;
  // An internal component towards a space the certificate counts as
  // unheated (uncooled): a reduction factor, a room that is not heated
  // (cooled), or a neighbouring building while the certificate's option
  // says such rooms are.
  bool IsToUnheatedForEcer() const;
  bool IsToUncooledForEcer() const;
  // The type under which the certificate lists the component: the own
  // type, or one of the list's context types (a roof window, a window in an
  // unheated room, a window, wall or ceiling towards an unheated space).
  int32_t GetContextBCTyp() const;

  // ---- thermal bridges ----
  // The block of bridge slots; none until a slot is filled or one is read.
  TDatBCThermalBridges* Bridges() { return hasBridges_ ? &bridges_ : nullptr; }
  const TDatBCThermalBridges* Bridges() const { return hasBridges_ ? &bridges_ : nullptr; }
  TDatThermalBridge* GetBridgeAt(int32_t position) const;
  void SetBridgeAt(int32_t position, TDatThermalBridge* bridge);
  void RemoveThermalBridge(TDatThermalBridge* bridge);
  // Frees the block and its bridges out of the room's list.
  void FreeThermalBridges();
  const std::vector<TDatThermalBridge*>& AttachedBridges() const { return links_ ? links_->Attached : kNoBridges; }
  void AttachBridge(TDatThermalBridge* bridge);
  void DetachBridge(const TDatThermalBridge* bridge);

  // ---- checks ----
  // The data check. An empty entry passes and its error mark is cleared.
  // Otherwise the component record checks the entry with the room's symbol
  // as context: the orientation is required unless the component module's
  // types without orientation hold the type, the neighbour whenever the
  // type is known, the height for dimensioned types or no type only; a
  // dimensioned component whose catalogue item fixes its height (or length)
  // loses its own. The entry is marked in error when the worst level reached
  // is 4, 7 or 8; a worse level reached before is kept. True when not marked.
  bool CheckData();
  // The result check: text 1206 for a ground component in a room on an upper
  // storey, 1205 for a basement floor or a ground wall in a room on the
  // ground floor. Always passes.
  bool CheckResults();
  // The check of the net-area field (the rooms module's text check): text
  // 1227 when the inserted components exceed the area by more than
  // kNetAreaTolerance. True when they do not.
  static constexpr double kNetAreaTolerance = 0.001;
  bool CheckNetArea();

  // ---- object ----
  // The base's, the component's, then the component record recalculates its
  // formulas for this entry.
  void NotifyChanged() override;
  bool IsEmpty() const override;
  // TeH, TeHho, dTH, dToH and Qt are kept while the data version, the
  // component's kept values (see TDatBCItem) and the entry's calculation
  // state hold. A reset is forwarded to the component.
  void SetCalcState(bool reset) override;
  // This entry's kept values and those of the entries inserted into it.
  void ForgetKept();
  void ClearCalcValues();
  // The component record, then D_ForTeH, then a flag and the bridge block.
  void Load(TObjectStream& s) override;
  // The component's old record, with the other side it carries.
  void Load16(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // Cuts every link to the room, the neighbour, the parent, the children and
  // the bridges, and lets the component go. A room copy calls it for every
  // old entry of the target before it frees the target's lists.
  void DropLinks();

 private:
  friend class TDatBCItem;
  friend void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);
  explicit TDatBCItem_InRoom(TDatBCItem* secondSideOf);
  // DropLinks without resetting the entry's own fields: what the destructor
  // needs, as the entry's memory goes with it.
  void CutLinks();
  // A new component of this entry's own when it has none.
  void OwnComponent();
  // The component's destructor: this entry no longer has it.
  void ForgetComponent(const TDatBCItem* component);
  // Lets the component go: drops this side; the second side takes over a
  // component this entry owned; the last side frees it.
  void ReleaseComponent();
  bool IsGivenOrFactor() const;
  // The other side's temperature of an entry without a parent, TiH being the room's.
  double TeHOwn(double tiH) const;
  double ComputedTH(double teH, double teHho, double tiH) const;
  double ComputedToH(double teH, double teHho, double tiH) const;
  double ComputeQt() const;
  double ComputeTeHho(double teH, double tiH) const;
  // TeH, TeHho, dTH and dToH in one go into their kept slots: each reads
  // the room's temperature and the ones before it.
  void ComputeTemperatures() const;
  enum : uint8_t { kKeptTeH = 1, kKeptTeHho = 2, kKeptdTH = 4, kKeptdToH = 8, kKeptQt = 16 };
  static constexpr uint8_t kKeptTemperatures = kKeptTeH | kKeptTeHho | kKeptdTH | kKeptdToH;
  // Nothing is kept without a component, and a new component forgets what
  // was kept (SetComponent).
  bool IsKept(uint8_t bit) const {
    return (kept_ & bit) && keptVersion_ == CoreGlobals().DataVersion &&
           keptGeneration_ == component_->KeptGeneration();
  }
  void SetComponent(TDatBCItem* component) {
    component_ = component;
    kept_ = 0;
    formulas_.Forget();
  }
  // Computes the value of the bit and keeps it (cold, as TDatBCItem::Keep).
  [[gnu::cold]] double Keep(uint8_t bit) const;

  // The parent and the rarely made block of links sit in the first line,
  // beside the class pointer.
  struct TLinks;
  std::unique_ptr<TLinks> links_;
  TDatBCItem_InRoom* parent_ = nullptr;  // not owned
  // The component pointer and the kept values fill one cache line of their
  // own: a calculation reads them together for every entry. The flags fill
  // a gap of that line: writing a row then reads only the first line, this
  // one and the one of the neighbour text.
  alignas(64) TDatBCItem* component_ = nullptr;  // owned_ when this is the first side
  mutable uint32_t keptVersion_ = 0, keptGeneration_ = 0;
  mutable uint8_t kept_ = 0;
  bool hasBridges_ = false;
  bool linked_ = false;
  TRunFormulaStamp formulas_;
  mutable double teH_ = kNoValueFloat, dTH_ = kNoValueFloat, qt_ = kNoValueFloat, teHho_ = kNoValueFloat,
                 dToH_ = kNoValueFloat;
  IComponentRoom* room_ = nullptr;  // not owned
  // The bridge block is part of the entry: the geometry pass reads its
  // slots for every entry, beside the room and component it reads anyway
  // (the room and the slots share the third line).
  TDatBCThermalBridges bridges_{this};
  std::unique_ptr<TDatBCItem> owned_;
  std::string forTeH_;
  // The entries inserted into this one and the room's bridges that name it
  // as their owner (links_). Most entries have neither: the lists are made
  // on first use, and the entry keeps to four cache lines.
  struct TLinks {
    std::vector<TDatBCItem_InRoom*> Children;  // not owned
    std::vector<TDatThermalBridge*> Attached;  // not owned (the room's list)
  };
  TLinks& Links();
  static const std::vector<TDatBCItem_InRoom*> kNoChildren;
  static const std::vector<TDatThermalBridge*> kNoBridges;
};

// ---- the room's component list ----
// The index of the component's entry in the room, -1 when it holds none.
int32_t IndexOfComponent(IComponentRoom& room, const TDatBCItem* component);
// Creates the missing side in the room, places it and marks the room changed.
void AddComponent(IComponentRoom& room, TDatBCItem& component);
// Places an entry in the room's list: after its parent by the parent's list
// of inserted components, else before the first empty entry, else last.
TDatBCItem_InRoom* InsertComponentEntry(IComponentRoom& room, std::unique_ptr<TDatBCItem_InRoom> entry);
// Out of the room: its bridges freed, the neighbouring room's entry removed
// too unless the neighbour is a given temperature or factor, then freed.
void RemoveComponentEntry(IComponentRoom& room, TDatBCItem_InRoom* entry);
// Takes the entry out of its room's list without touching the other side:
// its bridge block is freed, its room bridges lose their owner, it leaves its
// parent and children, and the room is marked changed. None when the room
// does not hold it.
std::unique_ptr<TDatBCItem_InRoom> TakeComponentEntry(IComponentRoom& room, TDatBCItem_InRoom* entry);
// Adds to the room every component of the rooms module's unlinked list one
// of whose sides names the room, unless its neighbour is a given
// temperature or a reduction factor.
void LinkPendingComponents(IComponentRoom& room);
// After all rooms are read: pairs the entry with its counterpart in the
// neighbouring room by symbol and axis area.
void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);

}  // namespace hqz
