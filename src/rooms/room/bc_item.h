#pragma once
// A building component placed in the building, seen from the one or two
// rooms it bounds. Each room holds an entry for it (TDatBCItem_InRoom); the
// first side is the entry of the room it was entered in, the second side the
// neighbouring room's entry.
//
// Ownership: the first side's entry owns the component. When the first side
// lets go while a second side exists, the second side takes it over and
// becomes the first; when the last side lets go the component is freed. So
// the component has exactly one owner at any time and no order of freeing
// rooms, entries and components frees it twice.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "core/base/core_globals.h"
#include "rooms/placed/bc_data.h"

namespace hqz {

class IComponentRoom;
class TDatBCItem;
class TDatBCItem_InRoom;

void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);

// The types whose area is length x height: doors, windows and walls.
bool IsDimensionedTyp(int32_t typ);

// The index 3 × ceilings + walls of a wall's ΔUtb code "#c/w" (each count
// 0..2, spaces around allowed); -1 for any other text.
int32_t WallBridgeCodeIndex(const std::string& text);
// The display of a ΔUtb under EN 12831 that comes from a code (the typed
// code of a wall, else the counts of the automatic allowance): "#c/w=" and
// the value for walls, "#n=" and the value for roofs and external ceilings
// (types 4, 9..12) with n the walls crossing the insulation; empty when the
// value comes from no code.
std::string DUtbCodeText(const TDatBCItem& component, int decimals);

class TDatBCItem final : public TDatBC_Data {
  HQZ_CLASS(TDatBCItem)
 public:
  static void Publish(TPropertyTable& t);
  // Made without the zero fill of a value-initialised object: every member
  // has its initialiser.
  TDatBCItem();
  ~TDatBCItem() override;
  // Components live in their block pool (block_pool.h).
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* block, std::align_val_t align) noexcept;

  // ---- the two sides (not owned here; see above) ----
  TDatBCItem_InRoom* GetFirstInRoom() const { return first_; }
  TDatBCItem_InRoom* GetSecondInRoom() const { return second_; }
  IComponentRoom* GetFirstRoom() const;
  IComponentRoom* GetSecondRoom() const;
  // The entry on the other side of the given one; none when there is none.
  TDatBCItem_InRoom* GetOtherInRoom(const TDatBCItem_InRoom* entry) const;
  IComponentRoom* GetOtherRoom(const TDatBCItem_InRoom* entry) const;
  bool IsSide(const TDatBCItem_InRoom* entry) const { return entry && (entry == first_ || entry == second_); }
  // Nothing when the room holds either side already; else the side leaves
  // its room and the component is added to the given one (none: the side
  // is only removed, and a second side left alone becomes the first).
  void MoveFirstToRoom(IComponentRoom* room);
  void MoveSecondToRoom(IComponentRoom* room);

  // ---- areas (m2) ----
  double GetF() const { return IsKept(kKeptF) ? f_ : Keep(kKeptF); }
  double GetFAxis() const { return IsKept(kKeptFAxis) ? fAxis_ : Keep(kKeptFAxis); }
  // The net area; sets FcError when the inserted components exceed F.
  double GetFc() const { return IsKept(kKeptFc) ? fc_ : Keep(kKeptFc); }
  double GetFcError() const;
  double GetFcAxis() const { return IsKept(kKeptFcAxis) ? fcAxis_ : Keep(kKeptFcAxis); }
  double GetFcEo() const { return GetFc(); }
  double GetFcEcer() const { return GetFc(); }

  // ---- what the room side refines ----
  double GetH() const override;
  double GetHaxis() const override { return GetH(); }
  double GetZ() const override;
  double GetUk() const override { return IsKept(kKeptUk) ? uk_ : Keep(kKeptUk); }
  double GetdUtb() const override { return IsKept(kKeptdUtb) ? dUtb_ : Keep(kKeptdUtb); }
  // The base's Ukc (Uk with dUtb added when both are known), kept as Uk is.
  double GetUkc() const { return IsKept(kKeptUkc) ? ukc_ : Keep(kKeptUkc); }
  int32_t GetInsertLevel() const override;
  int32_t Get_InsertLevel() const override { return ByteValueToInt(cachedInsertLevel_); }
  // The insert level as seen from the given entry's place in its room.
  int32_t InsertLevelFrom(const TDatBCItem_InRoom* entry) const;
  // The same for a caller that walks the room's entries in their order and
  // so knows the entry's parent in the room (GetParentInRoom's answer).
  int32_t InsertLevelFrom(const TDatBCItem_InRoom* entry, const TDatBCItem_InRoom* parentEntry) const;

  // The counts of internal walls and of ceilings that cut the insulation
  // (the room's calculation counts them; 255 none).
  uint8_t GetWallJoints() const { return wallJoints_; }
  uint8_t GetCeilingJoints() const { return ceilingJoints_; }
  void SetJoints(uint8_t ceilings, uint8_t walls);

  // Areas, U and dUtb are asked several times by one calculation: they are
  // kept while the calculation state holds. A new data version or a reset
  // (SetCalcState) forgets them, and so does ForgetKept, which the room
  // entries call when a side, an inserted component or the neighbour
  // changes within one data version. KeptGeneration rises each time, so
  // the entries' own kept values can tell.
  void SetCalcState(bool reset) override;
  void ForgetKept();
  uint32_t KeptGeneration() const { return keptGeneration_; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // The base's, then the tilt class follows the tilt.
  void NotifyChanged() override;

  // ---- the monthly balances' coefficients (bc_item_energy.cpp) ----
  // The tilt class of the monthly irradiation tables: 0 below 15°, 1 below
  // 37.5°, 2 below 52.5°, 3 below 75°, 4 from 75° on; 255 without a tilt.
  uint8_t GetTiltClass() const { return tiltClass_; }
  // FcEo times the U of the heat load, of the seasonal demand and of the
  // certificate (W/K), the solar apertures of the seasonal demand and of
  // the certificate's heating and cooling balances (J per Wh/m2: the
  // irradiation of a month times the aperture is the month's gain), and
  // the product that multiplies hr x dTsky in the loss to the sky (m2), as
  // the last CalcSolarCoefficients left them; none before.
  double GetHQT() const { return solar_ ? solar_->HQT : kNoValueFloat; }
  double GetHEo() const { return solar_ ? solar_->HEo : kNoValueFloat; }
  double GetHEcer() const { return solar_ ? solar_->HEcer : kNoValueFloat; }
  double GetAsolEo() const { return solar_ ? solar_->AsolEo : kNoValueFloat; }
  double GetAsolEcerH() const { return solar_ ? solar_->AsolEcerH : kNoValueFloat; }
  double GetAsolEcerC() const { return solar_ ? solar_->AsolEcerC : kNoValueFloat; }
  double GetRsky() const { return solar_ ? solar_->Rsky : kNoValueFloat; }
  // Computes them from the component's present data (the monthly pass
  // calls it before it reads the solar gains), and the tilt class.
  void CalcSolarCoefficients();

 private:
  // InsertLevelFrom; the parent in the room is looked up unless known.
  int32_t LevelFrom(const TDatBCItem_InRoom* entry, const TDatBCItem_InRoom* knownParent, bool parentKnown) const;
  friend class TDatBCItem_InRoom;
  friend void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry);
  void MoveSideToRoom(TDatBCItem_InRoom* side, IComponentRoom* room);

  enum : uint8_t {
    kKeptF = 1,
    kKeptFAxis = 2,
    kKeptFc = 4,
    kKeptFcAxis = 8,
    kKeptUk = 16,
    kKeptdUtb = 32,
    kKeptUkc = 64
  };
  // Kept values belong to the data version they were computed in; a reset
  // forgets them (SetCalcState), so a kept value needs no further test.
  bool IsKept(uint8_t bit) const { return (kept_ & bit) && keptVersion_ == CoreGlobals().DataVersion; }
  // Brings the component up to date, computes the value of the bit and keeps
  // it. Cold: a calculation reads kept values far more often, and the
  // compiler then keeps its sums in registers around the rare call.
  [[gnu::cold]] double Keep(uint8_t bit) const;
  double ComputeF() const;
  double ComputeFAxis() const;
  // Fc (and FcError) and FcAxis in one walk over the inserted components:
  // a calculation asks both.
  void ComputeNetAreas() const;
  double ComputeUk() const;
  double ComputedUtb() const;

  // The values only the simplified bridges or the area check ask, the second
  // side and the stream number share the line before the hot one with the
  // end of the base (so a component takes eight cache lines).
  mutable double fcError_ = kNoValueFloat, dUtb_ = kNoValueFloat, ukc_ = kNoValueFloat;
  TDatBCItem_InRoom* second_ = nullptr;  // refers to it

 public:
  // The component's number in the room stream being written, stamped by
  // TRoomStreamState, which trusts it only where its own list agrees. It
  // sits beside the second side, which the writing reads too, and so takes
  // no cache line of its own.
  mutable int32_t StreamNumber = -1;

 private:
  // The monthly coefficients fill a block of their own, made by the first
  // CalcSolarCoefficients: only the monthly passes read them, and the
  // component keeps to its eight cache lines. The tilt class and the block
  // use the rest of the line before the hot one.
  struct TSolarCoefficients {
    double HQT, HEo, HEcer, AsolEo, AsolEcerH, AsolEcerC, Rsky;
  };
  uint8_t tiltClass_ = kNoValueByte;
  std::unique_ptr<TSolarCoefficients> solar_;
  void UpdateTiltClass();

  // The kept values that a heat-load pass reads for every component of every
  // room fill one cache line with the flags, the insert level, the joints and
  // the first side: the rest of the component (its inputs, several hundred
  // bytes) stays out of the cache.
  alignas(64) mutable uint8_t kept_ = 0;
  mutable uint8_t cachedInsertLevel_ = kNoValueByte;
  uint8_t wallJoints_ = kNoValueByte;
  uint8_t ceilingJoints_ = kNoValueByte;
  mutable uint32_t keptVersion_ = 0;
  uint32_t keptGeneration_ = 0;
  mutable double f_ = kNoValueFloat, fc_ = kNoValueFloat, fcAxis_ = kNoValueFloat, uk_ = kNoValueFloat,
                 fAxis_ = kNoValueFloat;
  TDatBCItem_InRoom* first_ = nullptr;  // owns this component
};

}  // namespace hqz
