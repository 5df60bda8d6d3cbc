// The room's geometry pass: one walk over the components in their order
// (walls round the room, each opening after its wall) gives the automatic
// thermal bridges at the junctions, the dimension corrections there, the
// window and door count, the floor area and exposed perimeter on the ground
// and the ground parameters.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/text/text_utils.h"
#include "project/global/dat_global.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_values.h"

namespace hqz {

namespace {

// Bridge types of the junctions.
enum : int32_t {
  tbR = 0, tbB = 1, tbC = 2, tbF = 3, tbIW = 4, tbP = 5, tbW = 6, tbIWR = 7, tbFE = 8, tbIWFE = 9, tbCC = 10,
  tbCG = 11, tbCCG = 12, tbIWG = 13, tbFG = 14, tbGF = 15, tbGFG = 16, tbIWGF = 17, tbPG = 18, tbD = 19
};
constexpr int32_t kSlotStart = 0, kSlotEnd = 1, kSlotTop = 2, kSlotBottom = 3, kSlotOpening = 4;

int32_t CatTyp(const TDatBCItem_InRoom* e) {
  const TCatBCItem* cat = e && e->Component() ? e->Component()->GetCatBC() : nullptr;
  return cat ? cat->GetTyp() : kNoValueInt;
}
double Thickness(const TDatBCItem_InRoom* e) { return e ? e->Component()->GetD() : kNoValueFloat; }
bool IsRoofTyp(int32_t t) { return t == bcDACH || t == bcSTRPP || t == bcSTDNW || t == bcSTDW; }
bool Blank(const std::string& text) { return IsBlankFormula(text); }

// Pass numbers are unique program-wide, so that a bridge moved to another
// room never carries a mark that counts there.
uint64_t NewGeometryPass() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

// What the pass reads of one entry: read once, since every junction asks
// for its neighbours' type, level, orientation and axis dimensions again.
// None of these depend on the corrections the pass makes.
struct TEntryFacts {
  TDatBCItem_InRoom* Entry = nullptr;
  int32_t Index = -1;  // in the room's list
  int32_t Typ = kNoValueInt;
  int32_t CatTyp = kNoValueInt;  // the catalogue component's type, no value unbound
  int32_t Level = kNoValueInt;   // insert level as seen from the entry's place
  int32_t Orient = kNoValueInt;
  double AxisH = kNoValueFloat, AxisL = kNoValueFloat, AxisA = kNoValueFloat;
  // The component's dimension corrections as the last pass left them.
  double HAdd = kNoValueFloat, LAdd = kNoValueFloat;
  bool FloorOnGround = false, BasementFloor = false;
};

// A component whose corrections the pass moved forgets the areas it kept
// from the old ones (read before the pass in this data version), and so
// does the component it sits in, whose net area subtracts its area.
void ForgetKeptAreasOfMoved(const TEntryFacts& f) {
  TDatBCItem& c = *f.Entry->Component();
  if (c.D_HAdd == f.HAdd && c.D_L_FAdd == f.LAdd) return;
  c.ForgetKept();
  if (auto* host = ClassCast<TDatBCItem>(c.Host())) host->ForgetKept();
}

// The walk to the next (step 1) or previous (-1) wall, wrapping round; the
// position in the list, -1 when there is none.
long NeighbourWall(const std::vector<TEntryFacts>& list, size_t from, int step) {
  const int32_t startTyp = list[from].CatTyp;
  const size_t n = list.size();
  bool switched = false;
  size_t at = from;
  for (size_t k = 1; k < n; ++k) {
    at = step > 0 ? (at + 1 == n ? 0 : at + 1) : (at == 0 ? n - 1 : at - 1);
    const TEntryFacts& e = list[at];
    const int32_t level = e.Level, t = e.CatTyp;
    if (IsNoValueInt(level) || level != 0 || IsNoValueInt(t) || (t >= 2 && t <= 12) || t > 15) continue;
    if ((startTyp == bcSZ && t == bcSZG) || (startTyp == bcSZG && t == bcSZ)) switched = true;
    if (t != startTyp && !(t == bcSW && !switched)) continue;
    return static_cast<long>(at);
  }
  return -1;
}

// A new automatic bridge in the entry's slot, at the head of the room's list.
// It takes the default bridge of its type of the entry's catalogue
// component, else of the other side's, and belongs to the entry when that is
// a wall (or has no other side), else to the other side. Kept apart: the
// pass mostly finds its bridges again, and that path stays short.
[[gnu::noinline]] TDatThermalBridge* NewAutoBridge(TObjectCollection& roomBridges, uint64_t pass,
                                                   TDatBCItem_InRoom& entry, TDatBCItem_InRoom* other,
                                                   int32_t bridgeTyp, int32_t slot) {
  auto made = std::make_unique<TDatThermalBridge>();
  made->SetPresetTyp(bridgeTyp);
  std::string symbol = DefaultBridgeSymbolOf(&entry, bridgeTyp);
  if (IsBlankStr(symbol)) symbol = DefaultBridgeSymbolOf(other, bridgeTyp);
  made->SetPresetSymbol(symbol);
  const TDatBCItem& c = *entry.Component();
  made->SetOwner(!other || c.GetTyp() == bcSZ || c.GetTyp() == bcSZG ? &entry : other);
  made->ListedInPass = pass;
  TDatThermalBridge* bridge = made.get();
  roomBridges.AtInsert(0, std::move(made));
  entry.SetBridgeAt(slot, bridge);
  return bridge;
}

}  // namespace

void TDatRoom::AddAutoThermalBridge(TDatBCItem_InRoom& entry, TDatBCItem_InRoom* other, int32_t bridgeTyp,
                                    double length, int32_t slot, int32_t count, bool half) {
  (void)half;  // the bridge takes its half flag from its catalogue bridge
  if (IsNoValueInt(count)) count = 1;
  TDatBCItem& c = *entry.Component();
  const auto index = [this](const TDatBCItem_InRoom* e) { return components_.IndexOf(e); };
  const auto fcor = [&](const TDatBCItem_InRoom* e) -> double* {
    const int32_t i = index(e);
    return i >= 0 && i < static_cast<int32_t>(FcorAdd.size()) ? &FcorAdd[i] : nullptr;
  };
  if (other) {
    TDatBCItem& o = *other->Component();
    const double dc = Or0(Thickness(&entry)), dother = Or0(Thickness(other));
    switch (bridgeTyp) {
      case tbR: case tbFE: case tbFG: case tbGF: case tbGFG:
        if (c.IsBlankText(TDatBC_Data::ftHAdd)) c.D_HAdd = Or0(c.D_HAdd) + dother / 2;
        break;
      case tbC: case tbCG:
        if (c.IsBlankText(TDatBC_Data::ftL_FAdd)) c.D_L_FAdd = Or0(c.D_L_FAdd) + dother / 2;
        if (o.IsBlankText(TDatBC_Data::ftL_FAdd)) o.D_L_FAdd = Or0(o.D_L_FAdd) + dc / 2;
        if (double* f = fcor(&entry)) *f = dc * dother / 4;
        break;
      case tbCC: case tbCCG:
        if (c.IsBlankText(TDatBC_Data::ftL_FAdd)) c.D_L_FAdd = Or0(c.D_L_FAdd) - dother / 2;
        if (o.IsBlankText(TDatBC_Data::ftL_FAdd)) o.D_L_FAdd = Or0(o.D_L_FAdd) - dc / 2;
        if (double* f = fcor(&entry)) *f = -dc * dother / 4;
        break;
      default: break;
    }
  }
  const TGlobalCalcOptions& options = GlobalCalcOptions();
  if (!options.AutoBridges) return;
  if (options.SimplifiedBridges) {
    // The junction counters: first the walls, second the ceilings.
    const auto bump = [](TDatBCItem& item, bool first) {
      const uint8_t walls = item.GetWallJoints() == kNoValueByte ? 0 : item.GetWallJoints();
      const uint8_t ceilings = item.GetCeilingJoints() == kNoValueByte ? 0 : item.GetCeilingJoints();
      item.SetJoints(first ? ceilings : static_cast<uint8_t>(ceilings + 1),
                     first ? static_cast<uint8_t>(walls + 1) : walls);
    };
    TDatBCItem* o = other ? other->Component() : nullptr;
    switch (bridgeTyp) {
      case tbR:
        if (o) bump(*o, true);
        if (RoofCutsInsulation()) bump(c, false);
        break;
      case tbC: case tbCC:
        if (CornersCutInsulation()) {
          bump(c, true);
          if (o) bump(*o, true);
        }
        break;
      case tbF:
        if (o) bump(*o, true);
        if (CeilingsCutInsulation()) bump(c, false);
        break;
      case tbIW:
        if (WallsCutInsulation()) bump(c, true);
        break;
      case tbFE:
        if (o) bump(*o, true);
        if (ExternalCeilingsCutInsulation()) bump(c, false);
        break;
      default: break;
    }
    return;
  }
  if (GetNoTBDetailedAutoGenerate() || bridgeTyp == tbB || bridgeTyp == tbP || bridgeTyp == tbPG ||
      (bridgeTyp >= 11 && bridgeTyp <= 17))
    return;
  // The slot's bridge is this junction's when the room lists it, it has the
  // junction's type and it belongs to one of the junction's components. A
  // bridge outside the room's list, or one whose owner went (the other row
  // was removed), gives way to a new one.
  TDatThermalBridge* bridge = entry.GetBridgeAt(slot);
  const TDatBCItem_InRoom* owner = bridge ? bridge->OwnerEntry() : nullptr;
  if (!bridge || bridge->ListedInPass != geometryPass_ || bridge->GetPresetTyp() != bridgeTyp ||
      (owner != &entry && (!other || owner != other)))
    bridge = NewAutoBridge(bridges_, geometryPass_, entry, other, bridgeTyp, slot);
  if (bridge->IsBlankText(TDatThermalBridge::txLl)) bridge->SetD_Ll(length);
  if (bridge->IsBlankText(TDatThermalBridge::txNo)) bridge->SetD_No(count);
  bridge->WantedInPass = geometryPass_;
}

namespace {

// Weighted sums of the ground parameters: each value adds weight x value,
// and the mean is the sum over the weight.
struct TWeighted {
  double Sum = 0, Weight = 0;
  void Add(double weight, double value) {
    Sum += weight * Or0(value);
    Weight += weight;
  }
  double Mean() const { return Weight > 0 ? Sum / Weight : kNoValueFloat; }
};

// The length, thickness and design conductivity of an edge insulation;
// the ground is wet.
struct TEdgeSums {
  TWeighted Length, Thickness, Lambda;
  void Add(double area, double length, double thickness, const TCatMatItem0& material) {
    Length.Add(area, length);
    Thickness.Add(area, thickness);
    Lambda.Add(area, material.GetLambda(kHumCondWet));
  }
};

// The ground parameters of the room: floors on the ground and
// basement floors by area, the walls of the room's kind of ground contact by
// area (the depth of a basement by length), the edge insulations by the
// area of the floors that have one.
void CollectGroundValues(TDatRoom& room, const std::vector<TEntryFacts>& list) {
  static_assert(std::tuple_size_v<decltype(room.GroundValues)> == TDatRoom::kGroundValueCount);
  room.GroundValues.fill(kNoValueFloat);
  const bool basement = room.GroundFlags[TDatRoom::kGroundIsBasement];
  // Walls count only for a room in touch with the ground.
  const bool walls = basement || room.GroundFlags[TDatRoom::kGroundIsSlab];
  // Out of touch with the ground and without a floor there, nothing counts.
  if (!walls && std::none_of(list.begin(), list.end(),
                             [](const TEntryFacts& f) { return f.FloorOnGround || f.BasementFloor; }))
    return;
  TWeighted floorR, floorD, wallR, wallD, wallRL, depth;
  TEdgeSums horiz, vert;
  for (const TEntryFacts& f : list) {
    const TDatBCItem_InRoom& e = *f.Entry;
    TCatBCItem* cat = e.Component()->GetCatBC();
    if (!cat) continue;
    const double a = Or0(f.AxisA), d = Thickness(&e);
    if (f.FloorOnGround || f.BasementFloor) {
      auto* layered = ClassCast<TCatBCMultylayerItem>(cat);
      floorR.Add(a, cat->GetRInsul());
      floorD.Add(a, d);
      if (layered && layered->HasHorizInsulation())
        horiz.Add(a, layered->ForHorizInsulationLength.GetValue(), layered->ForHorizInsulationThickness.GetValue(),
                  *layered->GetHorizInsulation());
      if (layered && layered->HasVertInsulation())
        vert.Add(a, layered->ForVertInsulationLength.GetValue(), layered->ForVertInsulationThickness.GetValue(),
                 *layered->GetVertInsulation());
      continue;
    }
    if (!walls || f.Level != 0 || f.CatTyp != (basement ? bcSZG : bcSZ)) continue;
    wallR.Add(a, cat->GetRInsul());
    wallD.Add(a, d);
    if (!basement) continue;
    // RL is read after RInsul, which brings the component's layers up to date.
    if (const auto* layered = ClassCast<TCatBCMultylayerItem>(cat)) wallRL.Add(a, layered->RL);
    depth.Add(Or0(f.AxisL), f.AxisH);
  }
  const double means[TDatRoom::kGroundValueCount] = {floorR.Mean(),        floorD.Mean(),           wallR.Mean(),
                                           wallD.Mean(),         wallRL.Mean(),           depth.Mean(),
                                           horiz.Length.Mean(),  horiz.Thickness.Mean(), horiz.Lambda.Mean(),
                                           vert.Length.Mean(),   vert.Thickness.Mean(),   vert.Lambda.Mean()};
  for (int32_t i = 0; i < TDatRoom::kGroundValueCount; ++i) {
    const double v = means[i];
    room.GroundValues[static_cast<size_t>(i)] = Has(v) && i <= TDatRoom::kGroundBasementDepth ? std::max(v, 0.0) : v;
  }
}

}  // namespace

void TDatRoom::CalcRoomGeometry() {
  std::vector<TEntryFacts> list;
  list.reserve(static_cast<size_t>(components_.Count()));
  int32_t index = 0;
  for (TStreamableObject* item : components_) {
    if (auto* e = ClassCast<TDatBCItem_InRoom>(item)) list.push_back({e, index});
    ++index;
  }
  // The corrections start from 0 each pass, so that a room recalculated
  // twice has the same ones.
  FcorAdd.assign(components_.Count(), 0.0);
  for (TEntryFacts& f : list) {
    TDatBCItem& c = *f.Entry->Component();
    f.HAdd = c.D_HAdd;
    f.LAdd = c.D_L_FAdd;
    if (c.IsBlankText(TDatBC_Data::ftHAdd)) c.D_HAdd = 0;
    if (c.IsBlankText(TDatBC_Data::ftL_FAdd)) c.D_L_FAdd = 0;
    c.SetJoints(0, 0);
  }
  geometryPass_ = NewGeometryPass();
  for (TStreamableObject* item : bridges_)
    if (auto* b = ClassCast<TDatThermalBridge>(item)) b->ListedInPass = geometryPass_;
  // An entry's parent in the room is the last entry before it at level 0:
  // the walk in the list's order knows it when the list is the room's whole
  // list of entries.
  const bool wholeList = static_cast<int32_t>(list.size()) == components_.Count();
  const TDatBCItem_InRoom* parent = nullptr;
  for (TEntryFacts& f : list) {
    const TDatBCItem& c = *f.Entry->Component();
    f.Typ = c.GetTyp();
    f.CatTyp = CatTyp(f.Entry);
    const bool parentKnown = wholeList && f.Entry->GetRoom() == this;
    f.Level = parentKnown ? c.InsertLevelFrom(f.Entry, parent) : c.InsertLevelFrom(f.Entry);
    if (f.Level == 0) parent = f.Entry;
    f.Orient = c.GetOrient();
    f.AxisH = c.GetHaxis();
    f.AxisL = c.GetL_Faxis();
    f.AxisA = c.GetFAxis();
    f.FloorOnGround = f.Entry->IsFloorOnGround();
    f.BasementFloor = f.Entry->IsBasementFloor();
  }

  // Facade test: all external walls (and walls at the ground) face one way.
  TEntryFacts *firstW = nullptr, *lastW = nullptr, *firstG = nullptr, *lastG = nullptr;
  bool stopped = false;
  for (TEntryFacts& f : list) {
    const TDatBCItem& c = *f.Entry->Component();
    const TDatBC_Data* host = c.Host();
    if (IsNoValueInt(f.Orient) || IsNoValueInt(f.CatTyp) || (host && host->GetCatBC())) continue;
    const int32_t typ = f.Typ;
    TEntryFacts** first = typ == bcSZ ? &firstW : typ == bcSZG ? &firstG : nullptr;
    TEntryFacts** last = typ == bcSZ ? &lastW : &lastG;
    if (!first) continue;
    if (*first && (*first)->Orient != f.Orient) {
      stopped = true;
      break;
    }
    if (!*first) *first = &f;
    *last = &f;
  }
  if (!stopped) {
    if (firstW) AddAutoThermalBridge(*firstW->Entry, nullptr, tbIW, firstW->AxisH, kSlotEnd, 1, true);
    if (lastW) AddAutoThermalBridge(*lastW->Entry, nullptr, tbIW, lastW->AxisH, kSlotStart, 1, true);
    if (firstG) AddAutoThermalBridge(*firstG->Entry, nullptr, tbIWG, firstG->AxisH, kSlotEnd, 1, true);
    if (lastG) AddAutoThermalBridge(*lastG->Entry, nullptr, tbIWG, lastG->AxisH, kSlotStart, 1, true);
  }

  TEntryFacts *roof = nullptr, *extCeiling = nullptr, *slab = nullptr, *basement = nullptr, *ceilA = nullptr,
              *ceilB = nullptr;
  double roofArea = 0, extCeilingArea = 0, slabArea = 0, basementArea = 0, groundWallArea = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    TEntryFacts& f = list[i];
    TDatBCItem_InRoom& e = *f.Entry;
    TDatBCItem& c = *e.Component();
    const int32_t t = f.CatTyp;
    if (IsNoValueInt(t)) continue;
    const int32_t level = f.Level;
    if (!IsNoValueInt(level) && level != 0) {
      const TDatBC_Data* host = c.Host();
      const TCatBCItem* hostCat = host ? host->GetCatBC() : nullptr;
      const bool inOpening = hostCat && hostCat->GetTyp() < 4;
      if (t == bcDZ || (t == bcOKZ && !inOpening)) {
        const double w = c.GetL_F(), h = c.GetH();
        const double perimeter = 2 * Or0(w) + 2 * Or0(h);
        AddAutoThermalBridge(e, nullptr, t == bcDZ ? tbD : tbW, perimeter, kSlotOpening, c.GetNo(), false);
      }
      continue;
    }
    if ((t == bcSZ || t == bcSZG) && stopped) {
      const long next = NeighbourWall(list, i, 1), prev = NeighbourWall(list, i, -1);
      TEntryFacts* n = next < 0 ? nullptr : &list[static_cast<size_t>(next)];
      TEntryFacts* p = prev < 0 ? nullptr : &list[static_cast<size_t>(prev)];
      if (n && n == p) {
        if (next >= static_cast<long>(i))
          p = nullptr;
        else
          n = nullptr;
      }
      const bool ground = t == bcSZG;
      const int32_t corner = ground ? tbCG : tbC, concave = ground ? tbCCG : tbCC, inner = ground ? tbIWG : tbIW;
      // The angle in degrees from this wall to O, 0 .. 315, for two known orientations (0 .. 7).
      const auto angle = [&](const TEntryFacts* o) { return (o->Orient - f.Orient + 8) % 8 * 45; };
      const auto known = [&](const TEntryFacts* o) {
        const int32_t a = f.Orient, b = o->Orient;
        return !IsNoValueInt(a) && !IsNoValueInt(b) && a < 8 && b < 8;
      };
      // The angles to the walls of the same kind on either side, where both orientations are known.
      const bool nextKnown = n && n->CatTyp == t && known(n), prevKnown = p && p->CatTyp == t && known(p);
      const int32_t nextAngle = nextKnown ? angle(n) : -1, prevAngle = prevKnown ? angle(p) : -1;
      const double h = f.AxisH;
      bool done = false;
      if (nextKnown && nextAngle >= 1 && nextAngle <= 179) {
        AddAutoThermalBridge(e, n->Entry, corner, std::min(Or0(h), Or0(n->AxisH)), kSlotEnd, 1, false);
      } else if (nextKnown && nextAngle >= 181) {
        AddAutoThermalBridge(e, n->Entry, concave, std::min(Or0(h), Or0(n->AxisH)), kSlotEnd, 1, false);
      }
      if (n && n->CatTyp == bcSW) AddAutoThermalBridge(e, n->Entry, inner, h, kSlotEnd, 1, true);
      if (p && p->CatTyp == bcSW && p != n) AddAutoThermalBridge(e, p->Entry, inner, h, kSlotStart, 1, true);
      if (n && n->CatTyp == t && n != &f) {
        if (!nextKnown) done = true;
        else if (nextAngle == 180) AddAutoThermalBridge(e, n->Entry, inner, h, kSlotEnd, 1, true);
      }
      if (!done && p && p->CatTyp == t) {
        if (!prevKnown) done = true;
        else if (prevAngle == 180) AddAutoThermalBridge(e, p->Entry, inner, h, kSlotStart, 1, true);
      }
      if (!done && !p) AddAutoThermalBridge(e, nullptr, inner, h, kSlotStart, 1, true);
      if (!done && !n) AddAutoThermalBridge(e, nullptr, inner, h, kSlotEnd, 1, true);
    }
    if (t == bcSZG) groundWallArea += Or0(f.AxisA);
    const double area = Or0(f.AxisA);
    if (IsRoofTyp(t)) {
      roofArea += area;
      if (!roof || area > roof->AxisA) roof = &f;
    } else if (t == bcSTRZ) {
      extCeilingArea += area;
      if (!extCeiling || area > extCeiling->AxisA) extCeiling = &f;
    } else if (f.FloorOnGround) {
      slabArea += area;
      if (!slab || area > slab->AxisA) slab = &f;
    } else if (f.BasementFloor) {
      basementArea += area;
      if (!basement || area > basement->AxisA) basement = &f;
    } else if (t == bcSTRD || t == bcSTRG) {
      if (!ceilA) ceilA = &f;
      else if (!ceilB) ceilB = &f;
      else if (area < Or0(ceilA->AxisA)) ceilA = &f;
    }
  }
  GroundFlags[kGroundIsBasement] = basementArea > 0 || groundWallArea > 0 || IsInBasement();
  GroundFlags[kGroundIsSlab] = !GroundFlags[kGroundIsBasement] && slabArea > 0;
  const auto entryOf = [](TEntryFacts* f) { return f ? f->Entry : nullptr; };
  TDatBCItem_InRoom *roofE = entryOf(roof), *extCeilingE = entryOf(extCeiling), *slabE = entryOf(slab),
                    *basementE = entryOf(basement), *ceilAE = entryOf(ceilA), *ceilBE = entryOf(ceilB);

  // Top and bottom junctions.
  const double hs = GetHs();
  for (TEntryFacts& f : list) {
    TDatBCItem_InRoom& e = *f.Entry;
    TDatBCItem& c = *e.Component();
    const int32_t typ = f.Typ;
    const double h = c.GetH();
    const bool full = Has(hs) && Has(h) && std::fabs(hs - h) <= 0.5;
    const bool shortWall = Has(hs) && Has(h) && hs - h >= 0.5;
    const double l = f.AxisL;
    const int32_t no = c.GetNo();
    if (typ == bcSZ && full) {
      if (roof) AddAutoThermalBridge(e, roofE, tbR, l, kSlotTop, no, false);
      if (slab) AddAutoThermalBridge(e, slabE, tbGF, l, kSlotBottom, no, false);
      else if (extCeiling) AddAutoThermalBridge(e, extCeilingE, tbFE, l, kSlotBottom, no, false);
      if (!roof && ceilA) AddAutoThermalBridge(e, ceilAE, tbF, l, kSlotTop, no, true);
      if (!slab && ceilB) AddAutoThermalBridge(e, ceilBE, tbF, l, kSlotBottom, no, true);
      if (!roof && !ceilA) AddAutoThermalBridge(e, nullptr, tbF, l, kSlotTop, no, true);
      if (!slab && !basement && !extCeiling && !ceilB) AddAutoThermalBridge(e, nullptr, tbF, l, kSlotBottom, no, true);
    } else if (typ == bcSZG) {
      if (basement && shortWall) AddAutoThermalBridge(e, basementE, tbGFG, l, kSlotBottom, no, false);
      if (ceilA && full) AddAutoThermalBridge(e, ceilAE, tbFG, l, kSlotTop, no, false);
      if (ceilB && !basement && full) AddAutoThermalBridge(e, ceilBE, tbFG, l, kSlotBottom, no, false);
      if (!roof && !ceilA && full) AddAutoThermalBridge(e, nullptr, tbFG, l, kSlotTop, no, false);
      if (!slab && !basement && !extCeiling && !ceilB && full)
        AddAutoThermalBridge(e, nullptr, tbFG, l, kSlotBottom, no, false);
    } else if (typ == bcSW) {
      IComponentRoom* otherSide = e.GetNeighbourRoom();
      const auto* other = otherSide ? ClassCast<TDatRoom>(otherSide->RoomObject()) : nullptr;
      if (other) {
        const double z1 = GetFloorLevel(), z2 = other->GetFloorLevel();
        const double h2 = other->GetHs();
        if (full || (Has(z1) && Has(z2) && std::fabs(z1 - z2) <= 0.5)) {
          if (slab) AddAutoThermalBridge(e, slabE, tbIWGF, l, kSlotBottom, no, false);
          if (basement) AddAutoThermalBridge(e, basementE, tbIWGF, l, kSlotBottom, no, false);
          if (extCeiling) AddAutoThermalBridge(e, extCeilingE, tbIWFE, l, kSlotBottom, no, true);
        }
        if ((full || (Has(z1) && Has(z2) && Has(hs) && Has(h2) && std::fabs(z1 + hs - z2 - h2) <= 0.5)) && roof)
          AddAutoThermalBridge(e, roofE, tbIWR, l, kSlotTop, no, true);
      } else if (full) {
        if (extCeiling) AddAutoThermalBridge(e, extCeilingE, tbIWFE, l, kSlotBottom, no, true);
        if (roof) AddAutoThermalBridge(e, roofE, tbIWR, l, kSlotTop, no, true);
      }
    }
    // Only the entry's own junctions fill its slots, so they are final
    // now: the bridges asked for take the entry's length corrections, the
    // automatic ones no junction asked for this time go.
    TDatBCThermalBridges* block = e.Bridges();
    double hAdd = kNoValueFloat, lAdd = kNoValueFloat;
    for (int32_t slot = kSlotStart; block && slot <= kSlotBottom; ++slot) {
      TDatThermalBridge* b = block->At(slot);
      if (!b) continue;
      if (b->WantedInPass != geometryPass_) {
        if (!IsNoValueInt(b->GetPresetTyp())) e.RemoveThermalBridge(b);
        continue;
      }
      if (!b->IsBlankText(TDatThermalBridge::txLAdd)) continue;
      double& add = slot <= kSlotEnd ? hAdd : lAdd;
      if (IsNoValueFloat(add)) add = slot <= kSlotEnd ? c.GetHAdd() : c.GetL_FAdd();
      b->SetD_LAdd(add);
    }
  }

  // Perimeter and area corrections.
  double basementP = 0, basementCor = 0, slabP = 0, slabCor = 0, floorCor = 0, roofCor = 0;
  for (const TEntryFacts& f : list) {
    const TDatBCItem& c = *f.Entry->Component();
    const int32_t typ = f.Typ;
    if ((typ != bcSZ && typ != bcSZG) || f.Level != 0) continue;
    const double d = c.GetD(), l = f.AxisL, add = Or0(c.D_L_FAdd);
    const double cor = FcorAdd[static_cast<size_t>(f.Index)];
    const bool known = Has(d) && Has(l);
    const double li = Or0(l) - add, le = Or0(l) + add;
    if (typ == bcSZG) {
      basementP += li;
      basementCor += (known ? -(li * d / 2) : 0) - cor;
    } else {
      slabP += li;
      slabCor += (known ? -(li * d / 2) : 0) - cor;
      floorCor += (known ? -(li * d / 2) : 0) - cor;
      roofCor += (known ? le * d / 2 : 0) - cor;
    }
  }

  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (Blank(GetD_ForA())) D_A = kNoValueFloat;
  if (Blank(GetD_ForP())) D_P = kNoValueFloat;
  if (global && global->IsEN12831OrCalcE0()) {
    double a = basementArea + slabArea, p = kNoValueFloat;
    if (GroundFlags[kGroundIsBasement]) {
      a += basementCor;
      p = basementP;
    } else if (GroundFlags[kGroundIsSlab]) {
      a += slabCor;
      p = slabP;
    }
    if (Blank(GetD_ForA())) D_A = a >= 0.01 ? a : kNoValueFloat;
    if (Blank(GetD_ForP())) D_P = Has(p) && p >= 0.01 ? p : kNoValueFloat;
  }

  // The length corrections of the horizontal components, after which each
  // entry's corrections are final; openings and unheated neighbours.
  const bool inRun = CoreGlobals().CalcPhase == 1;
  for (const TEntryFacts& f : list) {
    TDatBCItem_InRoom& e = *f.Entry;
    TDatBCItem& c = *e.Component();
    const int32_t t = f.CatTyp;
    if (const double l = f.AxisL; c.IsBlankText(TDatBC_Data::ftL_FAdd) && Has(l)) {
      if (IsRoofTyp(t) && roofArea > 0) c.D_L_FAdd = l * roofCor / roofArea;
      else if (t == bcSTRZ && extCeilingArea > 0) c.D_L_FAdd = l * roofCor / extCeilingArea;
      else if (f.FloorOnGround && slabArea > 0) c.D_L_FAdd = l * floorCor / slabArea;
      else if (f.BasementFloor && basementArea > 0) c.D_L_FAdd = l * basementCor / basementArea;
    }
    ForgetKeptAreasOfMoved(f);
    const TDatBC_Data* host = c.Host();
    const TCatBCItem* hostCat = host ? host->GetCatBC() : nullptr;
    if (!IsNoValueInt(t) && t <= 3 && Or0(c.GetF()) > 0 && !(hostCat && hostCat->GetTyp() <= 3))
      WindowAndDorCount += std::max(c.GetNo(), 0);
    if (!inRun)
      if (IComponentRoom* other = e.GetNeighbourRoom(); other && !other->RoomIsHeated()) BordersUnheated = true;
  }

  CollectGroundValues(*this, list);
}

}  // namespace hqz
