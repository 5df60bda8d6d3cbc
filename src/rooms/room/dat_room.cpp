#include "rooms/room/dat_room.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "project/schedules/dat_schedule.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/block_pool.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_stream_state.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRoom, TCustomDatBuildPart, .Code = TDatRoom::kClassId, .Code16 = TDatRoom::kClassKind)

TRoomModuleHooks& RoomModuleHooks() {
  static TRoomModuleHooks hooks;
  return hooks;
}

void ResetRoomModuleHooks() { RoomModuleHooks() = TRoomModuleHooks(); }

namespace {

TDatBCItem_InRoom* EntryAt(const TObjectCollection& list, int32_t i) { return ClassCast<TDatBCItem_InRoom>(list.At(i)); }

bool Has(double v) { return !IsNoValueFloat(v); }
bool Has(int32_t v) { return !IsNoValueInt(v); }

// Copies a companion into the other room's own one: given an object,
// GetCopy fills it in place.
void CopyInto(const TStreamableObject& from, TStreamableObject& to) {
  std::unique_ptr<TStreamableObject> into(&to);
  try {
    from.GetCopy(into);
  } catch (...) {
    (void)into.release();
    throw;
  }
  (void)into.release();
}

// The neighbouring room of an entry whose component order a room may
// change: another room, and not the one shown in the editor.
IComponentRoom* ReorderableNeighbour(const TDatRoom& room, TDatBCItem_InRoom& entry) {
  IComponentRoom* other = entry.Component() ? entry.Component()->GetOtherRoom(&entry) : nullptr;
  if (!other || other->RoomObject() == &room) return nullptr;
  const auto& edited = RoomModuleHooks().EditedRoom;
  if (edited && edited() == other->RoomObject()) return nullptr;
  return other;
}

// Moves an entry of the neighbouring room's list. Only a move that changes
// the order makes the neighbour outdated: each recalculation of a room
// orders its components again, and a neighbour already in order must keep
// its results.
void MoveInNeighbour(IComponentRoom& neighbour, int32_t from, int32_t to) {
  if (from == to) return;
  neighbour.ComponentEntries().MoveItem(from, to);
  neighbour.ComponentsChanged();
}

// The neighbouring room's entry of an inserted component goes behind the
// entry of its host there (or of the component before it, when that one
// borders the same room and stands behind the host), as in this room.
void OrderInsertedInNeighbour(IComponentRoom& neighbour, TDatBCItem_InRoom& entry, TDatBCItem_InRoom& host,
                              TDatBCItem_InRoom* previous) {
  TObjectCollection& list = neighbour.ComponentEntries();
  TDatBCItem_InRoom* other = entry.Component()->GetOtherInRoom(&entry);
  TDatBCItem_InRoom* anchor = host.Component()->GetOtherInRoom(&host);
  const int32_t from = list.IndexOf(other);
  int32_t at = list.IndexOf(anchor);
  if (from < 0 || at < 0) return;
  if (previous && previous != &host && previous->Component())
    if (const int32_t p = list.IndexOf(previous->Component()->GetOtherInRoom(previous)); p > at && p != from) at = p;
  MoveInNeighbour(neighbour, from, from > at ? at + 1 : at);
}

// An internal door or window the user gave no insertion level goes, in the
// neighbouring room, right behind the last outside component before it.
void OrderInternalOpeningInNeighbour(IComponentRoom& neighbour, TDatBCItem_InRoom& entry) {
  TObjectCollection& list = neighbour.ComponentEntries();
  const int32_t from = list.IndexOf(entry.Component()->GetOtherInRoom(&entry));
  for (int32_t j = from - 1; j >= 0; --j) {
    const TDatBCItem_InRoom* before = EntryAt(list, j);
    if (!before || !before->Component() || !before->Component()->IsExternalByType()) continue;
    MoveInNeighbour(neighbour, from, j + 1);
    return;
  }
}

bool CommonRadSelect() {
  const TDM_DatCommon* common = DM_DatCommon();
  return common && common->PF_RadSelect && common->PF_RadSelect->GetAsBoolean();
}

}  // namespace

// ---- life cycle ----

TDatRoom::TDatRoom() {
  SetVisible(true);
  SetTyp(kItemType);
  ecer_.SetOwner(this, this);
  heatGains_.SetOwnerPart(this);
  for (TCustomDatE* e : {Eo(), EcerH(), EcerC()}) e->SetOwnerPart(this);
  // Inside the room stream rooms are made only to be read, and a read room
  // gets the ventilation system and the emitters it stored.
  if (RoomStreamState()) return;
  SetVentSystem(std::make_unique<TDatRoomVentSystem>());
  AddDefaultEmitter();
}

TDatRoom::~TDatRoom() {
  // Each entry unlinks itself from its component, parent and children as it goes.
  components_.FreeAll();
  bridges_.FreeAll();
  airItems_.FreeAll();
  shares_.FreeAll();
  // The shares of other rooms that point here wait for a room of this symbol again.
  const TItemRefs incoming = incoming_;
  DropReceivedShares(*this);
  if (const auto& dangling = RoomModuleHooks().AddDanglingShare)
    for (TLinesItem* share : incoming) dangling(*share);
  emitters_.FreeAll();
}

void* TDatRoom::operator new(std::size_t size) { return TBlockPool::TakeFor<TDatRoom>(size); }
void TDatRoom::operator delete(void* block, std::size_t size) noexcept { TBlockPool::GiveFor<TDatRoom>(block, size); }

TDatRoomVentSystem* TDatRoom::GetRoomVentSystem() const { return ClassCast<TDatRoomVentSystem>(GetVentSystem()); }

TCustom0DatECer* TDatRoom::GetECer() { return &ecer_; }

// The certificate of the zone or group that holds the room, else the building's.
TCustom0DatECer* TDatRoom::GetParentECer() {
  TCustomDatBuildPart* parent = GetParentBuildPart();
  if (parent && (parent->IsZone() || parent->IsRoomGroup())) return parent->GetECer();
  TCustomDatBuildPart* building = BuildPartGlobals().Building;
  return building ? building->GetECer() : nullptr;
}

void TDatRoom::ReownCompanions() {
  ReownEntries();
  ReownAllButEntries();
}

bool TDatRoom::ReownEntries() {
  bool bridges = false;
  for (int32_t i = 0; i < components_.Count(); ++i)
    if (TDatBCItem_InRoom* entry = EntryAt(components_, i)) {
      entry->Owner = this;
      entry->SetRoom(this);
      bridges = bridges || entry->Bridges();
    }
  return bridges;
}

void TDatRoom::ReownAllButEntries() {
  ForEachOf<TDatThermalBridge>(bridges_, [this](TDatThermalBridge& b) {
    if (!b.OwnerEntry()) b.SetOwner(this);
  });
  for (TObjectCollection* list : {&airItems_, &shares_})
    for (int32_t i = 0; i < list->Count(); ++i)
      if (auto* item = dynamic_cast<TDatOrResObject*>(list->At(i))) item->Owner = this;
  ForEachOf<TDatRad_InRoom>(emitters_, [this](TDatRad_InRoom& e) {
    e.Owner = this;
    e.Item().Owner = this;
  });
  ecer_.SetOwner(this, this);
  heatGains_.SetOwnerPart(this);
  if (TDatVentSystem* vent = GetVentSystem()) vent->Owner = this;
}

// ---- flags ----

bool TDatRoom::GetSelectRad() const { return IsHeatedPart() && (RoomFlags & kSelectRad) != 0 && !GetHasLoadShares(); }

void TDatRoom::SetSelectRad(bool on) {
  SetFlagBit(kSelectRad, on);
  if (on) AddDefaultEmitter();
}

void TDatRoom::AddDefaultEmitter() {
  if ((RoomFlags & kSelectRad) == 0 || emitters_.Count() > 0) return;
  auto entry = std::make_unique<TDatRad_InRoom>();
  entry->Owner = this;
  entry->Item().Owner = this;
  entry->Item().SetD_NeedSelection(true);
  emitters_.Add(std::move(entry));
  if (const auto& refresh = RoomModuleHooks().RefreshEmitterTable) refresh(*this);
}

void TDatRoom::SelectEmitterSizes() {
  if (!EmitterSelection) return;
  ForEachOf<TDatRad_InRoom>(emitters_, [](TDatRad_InRoom& e) {
    if (!e.Item().GetRemoved()) e.Item().NotifyChanged();
  });
}

// ---- texts ----

void TDatRoom::SetSymbol(const std::string& text) {
  const std::string symbol = TrimStr(text);
  if (symbol == GetSymbol()) return;
  TCustomDatBuildPart::SetSymbol(symbol);
  const std::string shown = GetDisplaySymbol();
  for (int32_t i = 0; i < components_.Count(); ++i) {
    TDatBCItem_InRoom* entry = EntryAt(components_, i);
    TDatBCItem* component = entry ? entry->Component() : nullptr;
    TDatBCItem_InRoom* other = component ? component->GetOtherInRoom(entry) : nullptr;
    if (other) other->SetD_ForTeH(shown);
  }
  for (TLinesItem* item : incoming_)
    if (auto* share = dynamic_cast<TDatDivideTo*>(item)) share->SetD_DisplaySymbol(shown);
}

void TDatRoom::SetD_RoomTypeStr(const std::string& text) {
  const std::string trimmed = TrimStr(text);
  // Choosing the room's own type again keeps what the user typed for it;
  // another type brings its defaults.
  if (trimmed != GetRoomTypeStr()) {
    D_ForTiH.clear();
    D_TiH = kNoValueFloat;
    SetD_ForTiC("");
    D_TiC = kNoValueFloat;
    ClearVentMinimums();
  }
  const auto& ofCaption = RoomModuleHooks().RoomTypeOfCaption;
  const int32_t type = ofCaption && !trimmed.empty() ? ofCaption(trimmed) : kNoValueInt;
  if (!IsNoValueInt(type)) {
    RoomType = type;
    roomTypeStr_.clear();
  } else {
    roomTypeStr_ = trimmed;
    RoomType = kNoValueInt;
  }
}

void TDatRoom::ClearVentMinimums() {
  if (TDatRoomVentSystem* vent = GetRoomVentSystem()) vent->ClearMinimums();
}

std::string TDatRoom::GetRoomTypeStr() const {
  if (!IsBlankStr(roomTypeStr_)) return roomTypeStr_;
  const auto& caption = RoomModuleHooks().RoomTypeCaption;
  return caption && !IsNoValueInt(RoomType) ? caption(RoomType) : std::string();
}

std::string TDatRoom::GetProdDescription() const {
  const std::string description = GetDescription();
  if (!IsBlankStr(description)) return description;
  return GetRoomTypeStr() + " " + GetDisplaySymbol();
}

std::string TDatRoom::FloorDisplaySymbol() const {
  const TCustomDatBuildPart* floor = const_cast<TDatRoom*>(this)->GetFloor();
  return floor ? floor->GetDisplaySymbol() : std::string();
}

std::string TDatRoom::BuildingZoneDisplaySymbol() const {
  const TCustomDatBuildPart* zone = FindBuildingZone();
  return zone ? zone->GetDisplaySymbol() : std::string();
}

std::string TDatRoom::RoomGroupDisplaySymbol() const {
  const TCustomDatBuildPart* group = GetParentRoomGroup();
  return group ? group->GetDisplaySymbol() : std::string();
}

int32_t TDatRoom::ListIcon() const {
  if (!IsHeatedPart()) return 1;
  const bool cooled = IsCooledPart();
  if (GetHasLoadShares()) return cooled ? 5 : 2;
  if (GetSelectRad()) return cooled ? 4 : 0;
  return cooled ? 6 : 3;
}

// ---- change and reset ----

void TDatRoom::ResolveSchedules() {
  const TDM_DatSchedule* schedules = DM_DatSchedule();
  scheduleH_ = schedules ? schedules->FindHeatingSchedule(GetScheduleH()) : nullptr;
  scheduleC_ = schedules ? schedules->FindCoolingSchedule(GetScheduleC()) : nullptr;
  // The set-back reductions follow the schedules.
  reductionH_ = reductionC_ = kNoValueFloat;
}

void TDatRoom::NotifyChanged() {
  TCustomDatBuildPart::NotifyChanged();
  const TRoomModuleHooks& hooks = RoomModuleHooks();
  if (hooks.AdoptDangling) hooks.AdoptDangling(*this);
  NormaliseComponentOrder();
  if (checkFormulas_ != TCheckFormulas::EvaluatedThenCleared) {
    if (hooks.RecalcRecordFormulas) hooks.RecalcRecordFormulas(*this);
    if (TDatRoomVentSystem* vent = GetRoomVentSystem()) vent->NotifyChanged();
  }
  // Every row hears of the change: a row re-evaluates its formula texts
  // (all that the file keeps of its inputs) and counts as outdated. A row
  // whose own change handling already ran in this data version (a bridge
  // the geometry pass gave its length) has heard of it once.
  const uint32_t version = CoreGlobals().DataVersion;
  // The count and the item are read again after every row: a row's notice
  // may change its list.
  for (TObjectCollection* list : {&airItems_, &components_, &bridges_, &emitters_, &shares_})
    for (int32_t i = 0; i < list->Count(); ++i)
      if (TDatObject* item = ClassCast<TDatObject>(list->At(i))) {
        if (version == 0 || item->CalcStamp != version) item->NotifyChanged();
        item->SetCalcState(true);
      }
  ecer_.SetCalcState(true);
  ResolveSchedules();
}

void TDatRoom::Clear() {
  TCustomDatBuildPart::Clear();
  if (checkFormulas_ == TCheckFormulas::Evaluated) checkFormulas_ = TCheckFormulas::EvaluatedThenCleared;
  d1 = d2 = kNoValueFloat;
  QHLForBuilding = QTfhForBuilding = QTfh = QForBuilding = QfhForBuilding = kNoValueFloat;
  if (IsBlankFormula(GetD_ForA())) D_A = kNoValueFloat;
  if (IsBlankFormula(GetD_ForP())) D_P = kNoValueFloat;
  ForEachOf<TDatDivideTo>(shares_, [](TDatDivideTo& s) { s.Clear(); });
  ForEachOf<TDatVVent_InRoom>(airItems_, [](TDatVVent_InRoom& a) { a.Clear(); });
  if (GetSelectRad() && CommonRadSelect())
    ForEachOf<TDatRad_InRoom>(emitters_, [](TDatRad_InRoom& e) { e.Item().SetCalcState(true); });
}

void TDatRoom::ClearCalcValues() {
  TCustomDatBuildPart::ClearCalcValues();
  HTSum = HTEoSumNoGround = HTEcerSumNoGround = HTEcerSum = kNoValueFloat;
  reductionH_ = reductionC_ = kNoValueFloat;
  for (int32_t i = 0; i < components_.Count(); ++i)
    if (TDatBCItem_InRoom* entry = EntryAt(components_, i)) entry->ClearCalcValues();
  ecer_.ClearCalcValues();
  for (TCustomDatE* e : {Eo(), EcerH(), EcerC()}) e->ClearCalcValues();
}

void TDatRoom::Reset() {
  TCustomDatBuildPart::Reset();
  SetCalcState(true);
  ClearNoRootRecalc();
}

// ---- emptiness and packing ----

bool TDatRoom::IsEmpty() const {
  return TCustomDatBuildPart::IsEmpty() && ecer_.IsEmpty() && heatGains_.IsEmpty();
}

void TDatRoom::Pack() {
  for (TObjectCollection* list : {&components_, &bridges_, &airItems_, &shares_, &emitters_})
    for (int32_t i = list->Count() - 1; i >= 0; --i) {
      TStreamableObject* item = list->At(i);
      if (item && !item->IsEmpty()) continue;
      if (TDatBCItem_InRoom* entry = list == &components_ ? EntryAt(*list, i) : nullptr) {
        RemoveComponentEntry(*this, entry);
        continue;
      }
      list->AtFree(i);
    }
  if (emitters_.Count() == 0) SetFlagBit(kSelectRad, false);
}

// ---- copy ----

void TDatRoom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatRoom>();
  TCustomDatBuildPart::GetCopy(dest);
  auto& d = static_cast<TDatRoom&>(*dest);
  d.RoomType = RoomType;
  d.LastTiH = LastTiH;
  d.LastHs = LastHs;
  d.LastQHLForShare = LastQHLForShare;
  d.LastQHLForShareCalc = LastQHLForShareCalc;
  d.RoomFlags = RoomFlags;
  d.roomTypeStr_ = roomTypeStr_;
  d.D_TiH = D_TiH;
  d.D_ForTiH = D_ForTiH;
  d.BalanceTiH = BalanceTiH;
  d.D_TiC = D_TiC;
  d.BalanceTiC = BalanceTiC;
  // The base part leaves the room's area and volume to the room.
  d.D_F = D_F;
  d.SetD_ForF(GetD_ForF());
  d.D_V = D_V;
  d.SetD_ForV(GetD_ForV());
  d.D_Hs = D_Hs;
  d.D_ForHs = D_ForHs;
  d.D_P = D_P;
  d.D_A = D_A;
  d.D_FloorLevel = D_FloorLevel;
  d.D_Qhgadd = D_Qhgadd;
  d.storey_ = storey_;
  d.D_RadTVIncF = D_RadTVIncF;
  d.D_RadTVIncFProc = D_RadTVIncFProc;
  d.D_QHEAddQProc = D_QHEAddQProc;
  d.D_QHEAddQ = D_QHEAddQ;
  d.texts_ = texts_;
  d.ReservedBytes = ReservedBytes;
  d.d1 = d1;
  d.d2 = d2;
  d.QTfhForBuilding = QTfhForBuilding;
  d.QForBuilding = QForBuilding;
  d.QfhForBuilding = QfhForBuilding;
  d.QHLForBuilding = QHLForBuilding;
  d.GroundFlags = GroundFlags;
  d.GroundValues = GroundValues;
  // The lists of the copy: its old items go first, as a room that goes.
  for (int32_t i = 0; i < d.components_.Count(); ++i)
    if (TDatBCItem_InRoom* entry = EntryAt(d.components_, i)) entry->DropLinks();
  for (TObjectCollection* list : {&d.components_, &d.bridges_, &d.airItems_, &d.shares_, &d.emitters_})
    list->FreeAll();
  auto copyList = [](const TObjectCollection& from, TObjectCollection& to) {
    for (int32_t i = 0; i < from.Count(); ++i) {
      std::unique_ptr<TStreamableObject> item;
      if (const TStreamableObject* source = from.At(i)) source->GetCopy(item);
      if (item) to.Add(std::move(item));
    }
  };
  copyList(components_, d.components_);
  copyList(airItems_, d.airItems_);
  copyList(shares_, d.shares_);
  copyList(emitters_, d.emitters_);
  // Thermal bridges are not copied: the copy's are generated or typed anew.
  for (int32_t i = 0; i < d.components_.Count(); ++i)
    if (TDatBCItem_InRoom* entry = EntryAt(d.components_, i)) {
      entry->SetRoom(&d);
      if (entry->Bridges()) entry->FreeThermalBridges();
    }
  CopyInto(ecer_, d.ecer_);
  CopyInto(heatGains_, d.heatGains_);
  for (auto [from, to] : {std::pair{Eo(), d.Eo()}, std::pair{EcerH(), d.EcerH()}, std::pair{EcerC(), d.EcerC()}}) {
    CopyInto(*from, *to);
    to->SetOwnerPart(&d);
  }
  d.ReownCompanions();
  d.NormaliseComponentOrder();
}

// ---- component order ----

void TDatRoom::NormaliseComponentOrder() {
  if (normalising_) return;
  normalising_ = true;
  struct TDone {
    bool& flag;
    ~TDone() { flag = false; }
  } done{normalising_};
  // Each entry with its type and insert level as the calculation sees them
  // (the typed level, else the one its place gives), read before the
  // components are refreshed: the nesting then agrees with the level the
  // last pass used, and a current component is not bound again for them.
  struct TPlace {
    TDatBCItem_InRoom* Entry;
    int32_t Typ, Level;
    int32_t Host;  // the index of the entry it goes into, -1 none
    size_t Taken;  // its inserted entries met so far
  };
  // A room's usual rows fit on the stack: the notice of every change runs
  // this, and a heap list per notice costs more than the pass over it.
  const auto count = static_cast<size_t>(components_.Count());
  std::array<TPlace, 32> local;
  std::vector<TPlace> large;
  if (count > local.size()) large.resize(count);
  const std::span<TPlace> places(count > local.size() ? large.data() : local.data(), count);
  bool hasPG = false;
  for (size_t i = 0; i < places.size(); ++i) {
    TDatBCItem_InRoom* entry = EntryAt(components_, static_cast<int32_t>(i));
    // An entry without a component has no type and lies on no ground.
    if (!entry || !entry->Component()) {
      places[i] = {nullptr, kNoValueInt, kNoValueInt, -1, 0};
      continue;
    }
    const int32_t typ = entry->GetTyp();
    if (entry->IsFloorOnGround(typ)) hasPG = true;
    places[i] = {entry, typ, entry->Component()->InsertLevelFrom(entry), -1, 0};
  }
  SetHasPG(hasPG);
  // The last component of each level: a component is inserted into the
  // last one a level below it, and no more than one level above the one before.
  std::array<int32_t, 3> last{-1, -1, -1};
  int32_t previous = kNoValueInt;
  for (size_t i = 0; i < places.size(); ++i) {
    TPlace& place = places[i];
    TDatBCItem_InRoom* entry = place.Entry;
    if (!entry) continue;
    TDatBCItem* component = entry->Component();
    component->SetCalcState(true);
    int32_t level = place.Level;
    const bool levelGiven = Has(component->GetD_InsertLevel());
    if (levelGiven && Has(previous) && level > previous + 1) {
      level = previous + 1;
      component->SetD_InsertLevel(level);
    }
    if (!Has(level)) level = 0;
    if (level == 0) {
      last = {static_cast<int32_t>(i), -1, -1};
      if (!levelGiven && (place.Typ == bcDW || place.Typ == bcOKW))
        if (IComponentRoom* neighbour = ReorderableNeighbour(*this, *entry))
          OrderInternalOpeningInNeighbour(*neighbour, *entry);
    } else {
      int32_t at = -1;
      for (int32_t l = std::min(level, 3) - 1; l >= 0 && at < 0; --l) at = last[static_cast<size_t>(l)];
      if (at >= 0) {
        place.Host = at;
        if (level < 3) last[static_cast<size_t>(level)] = static_cast<int32_t>(i);
        TDatBCItem_InRoom* host = places[static_cast<size_t>(at)].Entry;
        IComponentRoom* neighbour = ReorderableNeighbour(*this, *entry);
        if (neighbour && host->Component() && neighbour == host->Component()->GetOtherRoom(host))
          OrderInsertedInNeighbour(*neighbour, *entry, *host,
                                   i > 0 ? EntryAt(components_, static_cast<int32_t>(i) - 1) : nullptr);
      } else {
        last = {-1, -1, -1};
      }
    }
    previous = level;
  }
  // The nesting is rebuilt only when it differs: each host holds its
  // inserted entries in the list's order and nothing else.
  bool same = true;
  for (size_t i = 0; i < places.size() && same; ++i) {
    const TPlace& place = places[i];
    if (!place.Entry) continue;
    TPlace* host = place.Host < 0 ? nullptr : &places[static_cast<size_t>(place.Host)];
    same = place.Entry->GetParent() == (host ? host->Entry : nullptr);
    if (same && host) {
      const auto& children = host->Entry->Children();
      same = host->Taken < children.size() && children[host->Taken] == place.Entry;
      ++host->Taken;
    }
  }
  for (size_t i = 0; i < places.size() && same; ++i) {
    const TDatBCItem_InRoom* entry = places[i].Entry ? places[i].Entry : EntryAt(components_, static_cast<int32_t>(i));
    if (entry) same = entry->Children().size() == places[i].Taken;
  }
  if (same) return;
  for (const TPlace& place : places)
    if (place.Entry) place.Entry->DetachFromParent();
  for (const TPlace& place : places)
    if (place.Host >= 0) places[static_cast<size_t>(place.Host)].Entry->AddChild(place.Entry);
}

// ---- the paste step ----

void TDatRoom::PasteStep(const IRoomFloor* targetFloor) {
  if (const auto& unique = RoomModuleHooks().UniqueSymbol) {
    SetSymbol(unique());
    if (!IsBlankStr(GetD_LikeItemDisplaySymbol())) SetD_LikeItemDisplaySymbol(unique());
  }
  const int32_t storey = GetStorey();
  const double level = GetFloorLevel();
  const double defHK = DM_DatGlobalHQZ() && DM_DatGlobalHQZ()->PF_DefHK ? DM_DatGlobalHQZ()->PF_DefHK->GetAsFloat()
                                                                        : kNoValueFloat;
  const bool storeyKnown = Has(storey) && storey < 2;
  bool raiseLevel;
  if (targetFloor) {
    if (Has(GetD_Storey()) && storeyKnown) SetD_Storey(storey + 1);
    raiseLevel = !IsBlankFormula(GetD_ForFloorLevel()) && Has(targetFloor->FloorHs()) && Has(level) && Has(defHK);
  } else {
    if (storeyKnown) SetD_Storey(storey + 1);
    raiseLevel = Has(level) && Has(defHK);
  }
  if (raiseLevel) {
    D_FloorLevel = level + defHK;
    SetD_ForFloorLevel(TrimStr(FloatValueToStr(0, 2, D_FloorLevel)));
  }
}

// ---- neighbours and shares ----

void TDatRoom::ResolveShareTargets() {
  ForEachOf<TDatDivideTo>(shares_, [](TDatDivideTo& s) {
    if (!IsBlankStr(s.GetDisplaySymbol())) s.GetReceivingRoom();
  });
}

void TDatRoom::RelinkNeighbours(const TStreamableObject* data) {
  NormaliseComponentOrder();
  const TRoomModuleHooks& hooks = RoomModuleHooks();
  const double level = GetFloorLevel(), hs = GetHs();
  for (int32_t i = 0; i < components_.Count(); ++i) {
    TDatBCItem_InRoom* entry = EntryAt(components_, i);
    if (!entry || !entry->Component()) continue;
    if (entry->IsFloorOnGround()) {
      if (TDatBCItem_InRoom* other = entry->Component()->GetOtherInRoom(entry); other && other->GetRoom())
        RemoveComponentEntry(*other->GetRoom(), other);
      continue;
    }
    IComponentRoom* neighbour = entry->GetNeighbourRoom();
    if (!neighbour) continue;
    auto* part = dynamic_cast<TDatRoom*>(neighbour->RoomObject());
    bool keep = part && part->Owner == data;
    if (!keep && part) {
      const double nLevel = part->GetFloorLevel(), nHk = part->GetHK();
      keep = Has(nLevel) && Has(level) && Has(hs) && Has(nHk) && nLevel < level + 0.5 && level + hs - 0.5 < nLevel + nHk;
    }
    if (!keep && hooks.UniqueSymbol) entry->SetD_ForTeH(hooks.UniqueSymbol());
  }
  ForEachOf<TDatDivideTo>(shares_, [&hooks](TDatDivideTo& s) {
    if (!s.GetReceivingRoom() && hooks.UniqueSymbol) s.SetD_DisplaySymbol(hooks.UniqueSymbol());
  });
}

// ---- after-load passes of the old form ----

void TDatRoom::PrepareComponentsAfterLoad() {
  for (int32_t i = 0; i < components_.Count(); ++i)
    if (TDatBCItem_InRoom* entry = EntryAt(components_, i); entry && entry->Component())
      entry->Component()->ConvertOldAreaFormulas();
}

void TDatRoom::CopyLikeRoom() {
  const std::string like = GetD_LikeItemDisplaySymbol();
  const auto& find = RoomModuleHooks().FindBuildPart;
  if (IsBlankStr(like) || !find) return;
  auto* source = dynamic_cast<TDatRoom*>(find(like));
  if (!source || source == this) return;
  const std::string symbol = GetSymbol(), description = GetD_Description();
  const int32_t level = GetTreeLevel();
  std::unique_ptr<TStreamableObject> self(this);
  source->GetCopy(self);
  (void)self.release();
  SetSymbol(symbol);
  SetDescription(description);
  SetTreeLevel(level);
  SetD_LikeItemDisplaySymbol(like);
}

void TDatRoom::LinkComponentsAfterLoad() {
  for (int32_t i = 1; i < components_.Count(); ++i) {
    TDatBCItem_InRoom* entry = EntryAt(components_, i);
    TDatBCItem_InRoom* before = EntryAt(components_, i - 1);
    if (!entry || !before || !entry->Component() || !before->Component()) continue;
    const int32_t level = entry->Component()->GetD_InsertLevel(), prev = before->Component()->GetD_InsertLevel();
    if (!Has(level) || !Has(prev) || level <= prev) continue;
    entry->SetD_ForTeH(before->GetD_ForTeH());
    entry->Component()->SetGivenTe(before->Component()->HasGivenTe());
  }
  for (int32_t i = 0; i < components_.Count(); ++i)
    if (TDatBCItem_InRoom* entry = EntryAt(components_, i)) LinkNeighbourAfterLoad(*entry);
}

}  // namespace hqz
