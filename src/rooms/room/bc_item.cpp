/*
 * Computes what a placed component is worth to the rooms on its two sides: areas, height, U,
 * thermal-bridge allowance and insert level. The public getters return a kept value when its bit
 * is set for the present data version; otherwise they go through Keep, which brings the component
 * up to date, runs the matching Compute method and stores the result. Those methods call the
 * getters again, so net areas pull in gross areas, and the allowance of an opening pulls in its
 * net area. ForgetKept drops everything kept and must follow a change of side, room or inserted
 * component within one data version. Moving a side between rooms hands over its entry and may end
 * the component's life.
 */
#include "rooms/room/bc_item.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/objects/properties.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/global/dat_global.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/block_pool.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/room_values.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatBCItem, TDatBC_Data)

bool IsDimensionedTyp(int32_t typ) { return typ == 0 || typ == 1 || typ == 2 || typ == 3 || (typ >= 13 && typ <= 15); }

namespace {

bool In(int32_t typ, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), typ) != set.end(); }

// The class table's own test: a dynamic_cast per inserted component costs
// more than the rest of the area.
const TDatBCItem* AsItem(const TDatBC_Data* item) {
  // The class test is what makes the static_cast valid; a null item or one of another class gives
  // null, which callers must skip.
  return item && item->ClassType().InheritsFrom(TDatBCItem::StaticClass()) ? static_cast<const TDatBCItem*>(item)
                                                                            : nullptr;
}

// ΔUtb of a window or door by the area of one piece.
double OpeningAllowance(double pieceArea) {
  // The limits sit just under half a hundredth above the round figure, so an area that shows as
  // 2.00 stays in the lower band: 2.004 gives 0.5, 2.01 gives 0.4.
  if (pieceArea < 2.004999) return 0.5;
  if (pieceArea < 4.004999) return 0.4;
  if (pieceArea < 9.004999) return 0.3;
  if (pieceArea < 20.004999) return 0.2;
  return 0.1;
}

}  // namespace

void TDatBCItem::Publish(TPropertyTable& t) {
  using C = TDatBCItem;
  t.Float("F", &C::GetF);
  t.Float("FAxis", &C::GetFAxis);
  t.Float("Fc", &C::GetFc);
  t.Float("FcError", &C::GetFcError);
  t.Float("FcAxis", &C::GetFcAxis);
  t.Float("FcEo", &C::GetFcEo);
  t.Float("FcEcer", &C::GetFcEcer);
}

TDatBCItem::TDatBCItem() = default;

// The size can be ignored because the class is final, so each block has the same size. The
// cache-line alignment of the hot members makes new and delete pick these aligned overloads.
void* TDatBCItem::operator new(std::size_t, std::align_val_t) { return TBlockPool::Of<TDatBCItem>().Take(); }
void TDatBCItem::operator delete(void* block, std::align_val_t) noexcept { TBlockPool::Of<TDatBCItem>().Give(block); }

TDatBCItem::~TDatBCItem() {
  // The link is a function that may be unset, hence the test before the call.
  if (const auto& remove = BCItemModuleLinks().RemoveUnlinked) remove(this);
  // Sides that still point here lose it (their owner is going away).
  if (first_) first_->ForgetComponent(this);
  if (second_) second_->ForgetComponent(this);
}

IComponentRoom* TDatBCItem::GetFirstRoom() const { return first_ ? first_->GetRoom() : nullptr; }
IComponentRoom* TDatBCItem::GetSecondRoom() const { return second_ ? second_->GetRoom() : nullptr; }

TDatBCItem_InRoom* TDatBCItem::GetOtherInRoom(const TDatBCItem_InRoom* entry) const {
  if (entry == first_) return second_;
  if (entry == second_) return first_;
  return nullptr;
}

IComponentRoom* TDatBCItem::GetOtherRoom(const TDatBCItem_InRoom* entry) const {
  const TDatBCItem_InRoom* other = GetOtherInRoom(entry);
  return other ? other->GetRoom() : nullptr;
}

void TDatBCItem::MoveFirstToRoom(IComponentRoom* room) { MoveSideToRoom(first_, room); }
void TDatBCItem::MoveSecondToRoom(IComponentRoom* room) { MoveSideToRoom(second_, room); }

// The entry is taken out of its old room and, when a room is given, the same entry is put into the
// new one, so the component keeps its owner throughout. A side without an entry in a room is made
// by AddComponent instead. With no room the entry is freed at the end, which can free this
// component too: nothing may touch a member after that reset.
void TDatBCItem::MoveSideToRoom(TDatBCItem_InRoom* side, IComponentRoom* room) {
  if (room && IndexOfComponent(*room, this) >= 0) return;
  std::unique_ptr<TDatBCItem_InRoom> taken;
  if (side)
    if (IComponentRoom* from = side->GetRoom()) taken = TakeComponentEntry(*from, side);
  if (room) {
    if (taken) {
      InsertComponentEntry(*room, std::move(taken));
      room->ComponentsChanged();
      ForgetKept();
    } else {
      AddComponent(*room, *this);
    }
  }
  // A side freed here lets the component go: a second side left alone takes
  // it over as the first.
  taken.reset();
}

// ---- areas ----

double TDatBCItem::Keep(uint8_t bit) const {
  // Reading one value may enter Keep again for another (Fc asks F, Ukc asks Uk and dUtb). That is
  // why the bits are added to kept_ at the end rather than assigned: the inner calls have set
  // theirs already.
  const uint32_t version = CoreGlobals().DataVersion;
  if (NeedsCalc()) const_cast<TDatBCItem*>(this)->DataChanged();
  // The first read in a new data version clears all bits at once, so values of two versions never
  // count as kept together.
  if (keptVersion_ != version) kept_ = 0, keptVersion_ = version;
  double value;
  uint8_t bits = bit;
  switch (bit) {
    case kKeptF: value = f_ = ComputeF(); break;
    case kKeptFAxis: value = fAxis_ = ComputeFAxis(); break;
    case kKeptFc:
    // One walk yields both net areas, so both bits are set and the later request for the other one
    // costs nothing.
    case kKeptFcAxis:
      ComputeNetAreas();
      value = bit == kKeptFc ? fc_ : fcAxis_;
      bits = kKeptFc | kKeptFcAxis;
      break;
    case kKeptUk: value = uk_ = ComputeUk(); break;
    case kKeptdUtb: value = dUtb_ = ComputedUtb(); break;
    default: {
      // An unknown allowance leaves U alone: 0.30 with 0.10 gives 0.40, 0.30 with none stays 0.30.
      const double uk = GetUk(), dutb = GetdUtb();
      value = ukc_ = IsNoValueFloat(uk) || IsNoValueFloat(dutb) ? uk : uk + dutb;
    }
  }
  // Version 0: no project data yet, keep nothing. The ground U reads the
  // room's last used perimeter and area, which the room's calculation sets
  // within one data version: computed on each read.
  if (version != 0 && !((bit == kKeptUk || bit == kKeptUkc) && IsGroundTyp(GetTyp()))) kept_ |= bits;
  return value;
}

double TDatBCItem::GetFcError() const {
  // The error has no bit of its own; asking Fc first makes sure it comes from the walk that
  // produced the present Fc.
  GetFc();
  return fcError_;
}

double TDatBCItem::ComputeF() const {
  const double l = GetL_F(), h = GetH(), lAdd = GetL_FAdd(), hAdd = GetHAdd();
  double a;
  if (IsDimensionedTyp(GetTyp())) {
    // When a size is missing and the height text is blank, L_F itself is taken as the area; a
    // height text that yields no value makes the area unknown. The additions count only when both
    // are known: 5 x 2.5 with 0.3 and 0.2 gives 5.3 x 2.7 = 14.31, with only one of them 12.5.
    if (!Has(l) || !Has(h))
      a = IsBlankText(ftH) ? l : kNoValueFloat;
    else if (Has(lAdd) && Has(hAdd))
      a = (h + hAdd) * (l + lAdd);
    else
      a = l * h;
  } else {
    a = Has(l) && Has(lAdd) ? l + lAdd : l;
  }
  const int32_t no = GetNo();
  // The area covers all pieces, so an unknown number of pieces makes it unknown.
  return Has(a) && !IsNoValueInt(no) ? a * no : kNoValueFloat;
}

double TDatBCItem::ComputeFAxis() const {
  const double l = GetL_F(), h = GetH();
  // Same rule for a blank height as in ComputeF, but the additions to length and height are left
  // out.
  double a = l;
  if (IsDimensionedTyp(GetTyp())) {
    if (Has(l) && Has(h))
      a = l * h;
    else if (!IsBlankText(ftH))
      a = kNoValueFloat;
  }
  const int32_t no = GetNo();
  return Has(a) && !IsNoValueInt(no) ? a * no : kNoValueFloat;
}

void TDatBCItem::ComputeNetAreas() const {
  // Cleared before the walk, or an earlier excess would outlive the change that removed it.
  fcError_ = kNoValueFloat;
  double fc = GetF(), fcAxis = GetFAxis();
  const bool net = Has(fc), netAxis = Has(fcAxis);
  if (net || netAxis)
    for (const TDatBC_Data* item : Inserted()) {
      const TDatBCItem* inserted = AsItem(item);
      if (!inserted) continue;
      // An inserted component of unknown area deducts nothing, and the gross and axis sums are
      // judged separately.
      if (net)
        if (const double f = inserted->GetF(); Has(f)) fc -= f;
      if (netAxis)
        if (const double f = inserted->GetFAxis(); Has(f)) fcAxis -= f;
    }
  // With F = 10 and inserted areas of 6 and 5 the rest is -1: the error becomes 1 and Fc 0. The
  // axis area is cut at 0 without reporting.
  if (net && fc < 0) {
    fcError_ = -fc;
    fc = 0;
  }
  fc_ = fc;
  fcAxis_ = netAxis ? std::max(fcAxis, 0.0) : kNoValueFloat;
}

// ---- height, shading, U ----

double TDatBCItem::GetH() const {
  // A typed height wins and is not limited by the neighbour. After it come the catalogue's fixed
  // size, then the room height for the three wall types.
  if (Has(D_H)) return D_H;
  const int32_t t = GetTyp();
  double h = kNoValueFloat;
  if (TCatBCItem* cat = GetCatBC(); cat && IsDimensionedTyp(t) && cat->HasFSetAndH()) {
    h = cat->GetH();
  } else if (In(t, {bcSZG, bcSW, bcSZ})) {
    if (const IComponentRoom* room = GetFirstRoom()) {
      h = room->RoomHK();
      // With a room height of 3.0 and RoomZG of 1.2 the wall gets 1.2 if the floor lies below
      // ground, otherwise no height from this room.
      if (t == bcSZG && Has(h) && h > room->RoomZG()) h = room->RoomFloorBelowGround() ? room->RoomZG() : kNoValueFloat;
    }
  }
  if (const IComponentRoom* other = GetSecondRoom()) {
    const double hk = other->RoomHK();
    // The lower of the two rooms decides, 3.0 against 2.5 giving 2.5; the neighbour's height also
    // fills in when none was found so far.
    if (Has(hk) && (!Has(h) || hk < h)) h = hk;
  }
  return h;
}

double TDatBCItem::GetZ() const {
  // Only these two types use a Z of their own, and only when its text is filled in; otherwise the
  // first room's value applies.
  if (In(GetTyp(), {bcDZ, bcOKZ}) && !IsBlankText(ftZ)) return TDatBC_Data::GetZ();
  if (const IComponentRoom* room = GetFirstRoom()) return room->RoomZ();
  return TDatBC_Data::GetZ();
}

double TDatBCItem::ComputeUk() const {
  const IComponentRoom* room = GetFirstRoom();
  if (!room || !GlobalCalcOptions().EN12831 || !IsGroundTyp(GetTyp())) return TDatBC_Data::GetUk();
  double p = room->RoomCalculatedP(), a = room->RoomCalculatedA();
  // Area and perimeter are replaced independently, so a room with only one usable figure is
  // combined with the global default for the other.
  if (!Has(a) || a <= 0.01) a = PhysicsGlobals().GroundA;
  if (!Has(p) || p <= 0.01) p = PhysicsGlobals().GroundP;
  return GetULayered(room->RoomZGW(), room->RoomZG(), p, a);
}

double TDatBCItem::ComputedUtb() const {
  const TGlobalCalcOptions& options = GlobalCalcOptions();
  if (!options.SimplifiedBridges) return kNoValueFloat;
  const bool automatic = options.AutoBridges;
  const int32_t t = GetTyp();
  // Under EN 12831 a wall's code comes first, then the typed number, then the automatic value. The
  // automatic option does not affect the first two.
  if (options.EN12831) {
    const double fc = GetFc();
    // A wall's code stands for the allowance of its room's present volume.
    if (const int32_t code = In(t, {bcSZG, bcSZ}) ? WallBridgeCodeIndex(GetD_FordUtb()) : -1; code >= 0) {
      const IComponentRoom* room = GetFirstRoom();
      return WallBridgeAllowance(code, room ? room->RoomV() : kNoValueFloat);
    }
    if (Has(D_dUtb)) return D_dUtb;
    if (!automatic) return kNoValueFloat;
    if (In(t, {bcSZG, bcSZ})) {
      const IComponentRoom* room = GetFirstRoom();
      return WallBridgeAllowance(ceilingJoints_, wallJoints_, room ? room->RoomV() : kNoValueFloat);
    }
    if (In(t, {bcDACH, bcSTRZ, bcSTRPP, bcSTDNW, bcSTDW})) {
      // An unknown construction type is treated as type 1.
      const int32_t constr = GetConstrType();
      return RoofBridgeAllowance(IntValueToByte(IsNoValueInt(constr) ? 1 : constr), wallJoints_);
    }
    if (In(t, {bcDZ, bcOKZ}) && Has(fc)) {
      // An opening set into another opening takes over its host's allowance.
      if (const TDatBC_Data* host = Host(); host && In(host->GetTyp(), {bcDZ, bcOKZ})) return host->GetdUtb();
      const int32_t no = GetNo();
      // The band follows one piece, not the total: Fc = 6 for 3 pieces is 2.0 each and gives 0.5,
      // where 6 as a whole would give 0.3. The test for a positive number also guards the
      // division.
      if (!IsNoValueInt(no) && no > 0) return OpeningAllowance(fc / no);
    }
    return kNoValueFloat;
  }
  // Without EN 12831 a separate typed value applies, and the only automatic case is a bcSZ wall
  // with an external opening.
  if (Has(D_dUtbOld)) return D_dUtbOld;
  if (automatic && t == bcSZ && HasExternalOpeningInside()) return 0.05;
  return kNoValueFloat;
}

int32_t WallBridgeCodeIndex(const std::string& text) {
  const std::string code = TrimStr(text);
  // Four characters are the shortest code, "#c/w". "# 1 / 2" passes and gives 3 x 1 + 2 = 5;
  // "#3/0" fails on the digit range.
  if (code.size() < 4 || code[0] != '#') return -1;
  const std::string rest = TrimStr(code.substr(1));
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return -1;
  const std::string ceilings = TrimStr(rest.substr(0, slash)), walls = TrimStr(rest.substr(slash + 1));
  const auto count = [](const std::string& digit) { return digit.size() == 1 && digit[0] >= '0' && digit[0] <= '2'; };
  if (!count(ceilings) || !count(walls)) return -1;
  return 3 * (ceilings[0] - '0') + (walls[0] - '0');
}

std::string DUtbCodeText(const TDatBCItem& component, int decimals) {
  const TGlobalCalcOptions& options = GlobalCalcOptions();
  if (!options.EN12831) return {};
  const int32_t t = component.GetTyp();
  const double value = component.GetdUtb();
  if (!Has(value)) return {};
  const auto equals = [&](const std::string& code) { return "#" + code + "=" + FloatValueToStr(0, decimals, value); };
  const bool wall = In(t, {bcSZG, bcSZ});
  // Splits the index back into its counts: 5 / 3 = 1 and 5 % 3 = 2 show as "#1/2=".
  if (const int32_t code = wall ? WallBridgeCodeIndex(component.GetD_FordUtb()) : -1; code >= 0)
    return equals(std::to_string(code / 3) + "/" + std::to_string(code % 3));
  // Only the automatic allowance of an untyped value comes from the counts.
  if (!options.SimplifiedBridges || !options.AutoBridges || !IsBlankStr(component.GetD_FordUtb())) return {};
  const uint8_t ceilings = component.GetCeilingJoints(), walls = component.GetWallJoints();
  // Wall counts are capped at 2 to stay within the code's digits, so 3 ceilings and 1 wall show as
  // "#2/1=". The roof types show their count uncapped.
  const auto counted = [](uint8_t n) { return std::to_string(std::min<int>(n, 2)); };
  if (wall && ceilings != kNoValueByte && walls != kNoValueByte) return equals(counted(ceilings) + "/" + counted(walls));
  if (In(t, {bcDACH, bcSTRZ, bcSTRPP, bcSTDNW, bcSTDW}) && walls != kNoValueByte) return equals(std::to_string(walls));
  return {};
}

// ---- insert level ----

int32_t TDatBCItem::GetInsertLevel() const { return InsertLevelFrom(first_); }

int32_t TDatBCItem::InsertLevelFrom(const TDatBCItem_InRoom* entry) const { return LevelFrom(entry, nullptr, false); }

// A null parent here means the entry is known to have none; the flag passed on keeps LevelFrom
// from looking it up again.
int32_t TDatBCItem::InsertLevelFrom(const TDatBCItem_InRoom* entry, const TDatBCItem_InRoom* parentEntry) const {
  return LevelFrom(entry, parentEntry, true);
}

int32_t TDatBCItem::LevelFrom(const TDatBCItem_InRoom* entry, const TDatBCItem_InRoom* knownParent,
                              bool parentKnown) const {
  if (const int32_t own = GetD_InsertLevel(); !IsNoValueInt(own)) return own;
  // The level depends on the side's own parent: only the first side's is kept.
  const bool firstSide = entry == first_;
  // The kept level is returned without looking at the parent, so whoever changes the first side's
  // parent must call ForgetKept.
  if (firstSide && cachedInsertLevel_ != kNoValueByte) return cachedInsertLevel_;
  // Left unkept, so the level is worked out once a catalogue component is there.
  if (!GetCatBC()) return kNoValueInt;
  const TDatBCItem_InRoom* parentEntry = parentKnown ? knownParent : entry ? entry->GetParentInRoom() : nullptr;
  const TDatBCItem* parent = parentEntry ? parentEntry->Component() : nullptr;
  const int32_t t = GetTyp();
  int32_t level;
  if (!parent) {
    level = 0;
  } else if (In(t, {bcDZ, bcOKZ})) {
    const int32_t pt = parent->GetTyp();
    // Level 1 needs a parent of another type that accepts this one and is not bcSZG; a bcDZ inside
    // a bcDZ therefore gets 0.
    level = pt != t && CanInsertInto(parent) && pt != bcSZG ? 1 : 0;
  } else if (In(t, {bcDW, bcOKW}) && In(parent->GetTyp(), {bcDW, bcOKW})) {
    level = 0;
  } else {
    // The base's level holds only while the parent accepts this component; otherwise it is treated
    // as standing at the top.
    level = TDatBC_Data::GetInsertLevel();
    if (!CanInsertInto(parent)) level = 0;
  }
  if (firstSide) cachedInsertLevel_ = IntValueToByte(level);
  return level;
}

void TDatBCItem::SetCalcState(bool reset) {
  // Kept values go whatever the reset argument says.
  ForgetKept();
  TDatBC_Data::SetCalcState(reset);
}

void TDatBCItem::ForgetKept() {
  // Clearing the bits is enough; the old numbers stay in their members but are no longer returned
  // as kept.
  kept_ = 0;
  cachedInsertLevel_ = kNoValueByte;
  ++keptGeneration_;
}

void TDatBCItem::SetJoints(uint8_t ceilings, uint8_t walls) {
  // Unchanged counts return early, so a repeated pass neither discards kept values nor raises the
  // generation.
  if (ceilings == ceilingJoints_ && walls == wallJoints_) return;
  ceilingJoints_ = ceilings;
  wallJoints_ = walls;
  // The joints change the allowance and all that follows from it, but not
  // the insert level, which the geometry pass asks for every entry around
  // each junction and which depends on the side's place in its room only.
  const uint8_t level = cachedInsertLevel_;
  ForgetKept();
  cachedInsertLevel_ = level;
}

void TDatBCItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatBC_Data::GetCopy(dest);
  d.SetJoints(ceilingJoints_, wallJoints_);
  // Needed besides SetJoints, which returns early when the target already has the same counts and
  // would then leave its kept values standing.
  d.ForgetKept();
}

}  // namespace hqz
