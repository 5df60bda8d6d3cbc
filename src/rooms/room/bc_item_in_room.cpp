#include "rooms/room/bc_item_in_room.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/input/value_entry.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/block_pool.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_stream_state.h"
#include "rooms/room/room_values.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatBCItem_InRoom, TDatObject, .Code = 0x0400025E, .Code16 = TDatBCItem_InRoom::kClassKind)

namespace {

bool In(int32_t typ, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), typ) != set.end(); }

// A set of component types as bits: the temperature getters ask these
// tests several times for every entry of every room pass.
constexpr uint32_t TypSet(std::initializer_list<int32_t> types) {
  uint32_t set = 0;
  for (const int32_t t : types) set |= 1u << t;
  return set;
}
constexpr bool InSet(int32_t t, uint32_t set) { return t >= 0 && t < 32 && ((set >> t) & 1u) != 0; }

// The prefix the component's neighbour text was typed with: the stored
// text lacks it.
std::string_view TypedPrefix(const TDatBCItem& c) {
  return c.HasGivenTe() ? "T=" : c.HasReductionFactor() ? "BU=" : "";
}

constexpr int32_t kHeatingTypeNone = 8;
// The orientation codes of the compass points and the horizontal.
constexpr int32_t kCompassCodes = 9;
constexpr int32_t kFlowUp = 8, kFlowDown = 9, kNoFlowClass = 10;

}  // namespace

bool IsInternalTyp(int32_t t) { return InSet(t, TypSet({0, 2, 7, 8, 10, 14})); }
bool IsOutsideOrGroundTyp(int32_t t) { return InSet(t, TypSet({1, 3, 4, 5, 6, 9, 11, 12, 13, 15, 16})); }
bool IsOutdoorTyp(int32_t t) { return InSet(t, TypSet({1, 3, 4, 9, 11, 12, 15})); }

void TDatBCItem_InRoom::Publish(TPropertyTable& t) {
  using E = TDatBCItem_InRoom;
  t.Float("D_TeH", &E::GetD_TeH);
  t.String("D_ForTeH", &E::GetD_ForTeH, &E::SetD_ForTeH);
  t.Integer("HeatOffType", &E::GetHeatOffType);
  t.Integer("InsertLevel", &E::GetInsertLevel);
  t.Float("TeH", &E::GetTeH);
  t.Float("TeC", &E::GetTeC);
  t.Float("TeHho", &E::GetTeHho);
  t.Float("dTH", &E::GetdTH);
  t.Float("dToH", &E::GetdToH);
  t.Float("HTbtr", &E::GetHTbtr);
  t.Float("Qt", &E::GetQt);
  t.Float("Qtho", &E::GetQtho);
  t.Float("TeEoH", &E::GetTeEoH);
  t.Float("TeEcerH", &E::GetTeEcerH);
  t.Float("TeEcerC", &E::GetTeEcerC);
  t.Float("dTEoH", &E::GetdTEoH);
  t.Float("dTEcerH", &E::GetdTEcerH);
  t.Float("dTEcerC", &E::GetdTEcerC);
  t.Float("Q1_m", &E::GetQ1_m);
  t.Float("FcAxisUEog", &E::GetFcAxisUEog);
  t.Float("QHGs_mEoH", &E::GetQHGs_mEoH);
  t.Float("QHGs_mEcerH", &E::GetQHGs_mEcerH);
  t.Float("QHGs_mEcerC", &E::GetQHGs_mEcerC);
  t.Integer("ContextBCTyp", &E::GetContextBCTyp);
  t.Integer("Typ", &E::GetTyp);
  PublishComponentProperties(t);
}

// ---- life cycle ----

TDatBCItem_InRoom::TDatBCItem_InRoom() {
  // Inside the room stream rows are made only to be read, and a read row
  // takes its component from the stream's list.
  if (RoomStreamState()) return;
  owned_ = std::make_unique<TDatBCItem>();
  SetComponent(owned_.get());
  component_->first_ = this;
  component_->Owner = this;
}

TDatBCItem_InRoom::TDatBCItem_InRoom(TDatBCItem* secondSideOf) {
  SetComponent(secondSideOf);
  component_->second_ = this;
}

std::unique_ptr<TDatBCItem_InRoom> TDatBCItem_InRoom::SecondSideOf(TDatBCItem& component) {
  return std::unique_ptr<TDatBCItem_InRoom>(new TDatBCItem_InRoom(&component));
}

TDatBCItem_InRoom::~TDatBCItem_InRoom() { CutLinks(); }

void* TDatBCItem_InRoom::operator new(std::size_t, std::align_val_t) {
  return TBlockPool::Of<TDatBCItem_InRoom>().Take();
}
void TDatBCItem_InRoom::operator delete(void* block, std::align_val_t) noexcept {
  TBlockPool::Of<TDatBCItem_InRoom>().Give(block);
}

void TDatBCItem_InRoom::CutLinks() {
  // The bridges first: they ask this entry as their owner.
  if (links_)
    for (TDatThermalBridge* bridge : links_->Attached) bridge->Owner = nullptr;
  // Without bridges the block is empty (every path that clears the flag resets it).
  if (hasBridges_) bridges_.Reset();
  DetachChildren();
  DetachFromParent();
  ReleaseComponent();
}

void TDatBCItem_InRoom::DropLinks() {
  CutLinks();
  // The entry stays: nothing of what it was linked to is left in it.
  hasBridges_ = false;
  links_.reset();
  room_ = nullptr;
}

TDatBCItem_InRoom::TLinks& TDatBCItem_InRoom::Links() {
  if (!links_) links_ = std::make_unique<TLinks>();
  return *links_;
}

const std::vector<TDatBCItem_InRoom*> TDatBCItem_InRoom::kNoChildren;
const std::vector<TDatThermalBridge*> TDatBCItem_InRoom::kNoBridges;

void TDatBCItem_InRoom::ForgetComponent(const TDatBCItem* component) {
  if (component_ != component) return;
  SetComponent(nullptr);
  (void)owned_.release();  // the component is in its destructor
}

void TDatBCItem_InRoom::ReleaseComponent() {
  TDatBCItem* c = component_;
  if (!c) return;
  SetComponent(nullptr);
  if (c->second_ == this) {
    c->second_ = nullptr;
    c->ForgetKept();
    return;
  }
  c->first_ = nullptr;
  std::unique_ptr<TDatBCItem> owned = std::move(owned_);
  if (TDatBCItem_InRoom* second = c->second_) {
    // The second side takes the component over and becomes the first.
    c->second_ = nullptr;
    c->first_ = second;
    c->Owner = second;
    second->owned_ = std::move(owned);
    c->ForgetKept();
  }
}

TStreamableObject* TDatBCItem_InRoom::RoomObject() const { return room_ ? room_->RoomObject() : nullptr; }
TObjectCollection* TDatBCItem_InRoom::RoomBridges() const { return room_ ? &room_->ThermalBridges() : nullptr; }
int32_t TDatBCItem_InRoom::IndexInRoom() const { return room_ ? room_->ComponentEntries().IndexOf(this) : -1; }

// ---- neighbour ----

const std::string& TDatBCItem_InRoom::GetD_ForTeH() const { return parent_ ? parent_->GetD_ForTeH() : forTeH_; }

double TDatBCItem_InRoom::GetD_TeH() const { return parent_ ? parent_->GetD_TeH() : D_TeH; }

void TDatBCItem_InRoom::SetD_ForTeH(const std::string& text) {
  // A blank text (most rows of outer components) needs neither trimming nor case.
  std::string t = IsBlankStr(text) ? std::string() : AnsiUpperCase(TrimStr(text));
  // "12" after "T=12" names room 12.
  const std::string_view kind = component_ ? TypedPrefix(*component_) : "";
  if (std::string_view(t).starts_with(kind) && std::string_view(t).substr(kind.size()) == forTeH_) return;
  if (!component_) return;
  component_->SetOtherRoomDeleted(false);
  const bool given = t.rfind("T=", 0) == 0, factor = t.rfind("BU=", 0) == 0;
  component_->SetGivenTe(given);
  component_->SetReductionFactor(factor);
  if (given) t = TrimStr(t.substr(2));
  if (factor) t = TrimStr(t.substr(3));
  forTeH_ = t;
  // The field framework evaluates formulas; a plain number is taken here.
  D_TeH = given || factor ? StrToFloatOrNoValue(t) : kNoValueFloat;
  // A neighbour's notice can retype the text during a run.
  TDatBC_Data::CountFormulaTextWrite();
  ForgetKept();
  Changed();
}

bool TDatBCItem_InRoom::IsGivenOrFactor() const {
  return component_ && (component_->HasGivenTe() || component_->HasReductionFactor());
}

IComponentRoom* TDatBCItem_InRoom::GetNeighbourRoom() const {
  if (!component_ || !IsInternalTyp(GetTyp()) || IsGivenOrFactor() || IsBlankStr(GetD_ForTeH())) return nullptr;
  if (IComponentRoom* other = component_->GetOtherRoom(this)) return other;
  const auto& find = BCItemModuleLinks().FindRoom;
  return find ? find(GetD_ForTeH()) : nullptr;
}

void TDatBCItem_InRoom::SetNeighbourRoom(IComponentRoom* room) {
  if (!component_) return;
  if (!IsInternalTyp(GetTyp())) room = nullptr;
  if (component_->GetFirstInRoom() == this)
    component_->MoveSecondToRoom(room);
  else
    component_->MoveFirstToRoom(room);
}

double TDatBCItem_InRoom::GetNeighbourTiH() const {
  const IComponentRoom* room = GetNeighbourRoom();
  return room ? room->RoomTiH() : kNoValueFloat;
}

double TDatBCItem_InRoom::GetNeighbourTiC() const {
  const IComponentRoom* room = GetNeighbourRoom();
  return room ? room->RoomTiC() : kNoValueFloat;
}

// ---- insertion ----

void TDatBCItem_InRoom::AddChild(TDatBCItem_InRoom* child) {
  const std::vector<TDatBCItem_InRoom*>& children = Children();
  if (!child || child == this || std::find(children.begin(), children.end(), child) != children.end()) return;
  child->DetachFromParent();
  child->parent_ = this;
  Links().Children.push_back(child);
  if (component_ && child->component_) component_->AddInserted(child->component_);
  ForgetKept();
}

void TDatBCItem_InRoom::RemoveChild(TDatBCItem_InRoom* child) {
  if (!links_) return;
  std::vector<TDatBCItem_InRoom*>& children = links_->Children;
  const auto it = std::find(children.begin(), children.end(), child);
  if (it == children.end()) return;
  children.erase(it);
  child->parent_ = nullptr;
  if (component_ && child->component_) component_->RemoveInserted(child->component_);
  ForgetKept();
  child->ForgetKept();
}

void TDatBCItem_InRoom::DetachFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

void TDatBCItem_InRoom::DetachChildren() {
  while (!Children().empty()) RemoveChild(Children().back());
}

TDatBCItem_InRoom* TDatBCItem_InRoom::GetPrevInRoom() const {
  const int32_t index = IndexInRoom();
  return index > 0 ? static_cast<TDatBCItem_InRoom*>(room_->ComponentEntries().At(index - 1)) : nullptr;
}

TDatBCItem_InRoom* TDatBCItem_InRoom::GetParentInRoom() const {
  for (int32_t i = IndexInRoom() - 1; i >= 0; --i) {
    auto* e = static_cast<TDatBCItem_InRoom*>(room_->ComponentEntries().At(i));
    if (e->component_ && e->component_->InsertLevelFrom(e) == 0) return e;
  }
  return nullptr;
}

bool TDatBCItem_InRoom::CanInsertIntoParent() const {
  return component_ && component_->CanInsertInto(parent_ ? parent_->component_ : nullptr);
}

// ---- temperatures and loss ----

int32_t TDatBCItem_InRoom::GetTyp() const { return component_ ? component_->GetTyp() : kNoValueInt; }

bool TDatBCItem_InRoom::OtherSideByType() const { return IsOutsideOrGroundTyp(GetTyp()); }

int32_t TDatBCItem_InRoom::GetInsertLevel() const {
  return component_ ? component_->InsertLevelFrom(this) : kNoValueInt;
}

int32_t TDatBCItem_InRoom::GetHeatOffType() const {
  if (parent_) return parent_->GetHeatOffType();
  if (!component_) return kNoValueInt;
  int32_t value;
  const int32_t own = component_->GetD_HeatOffType();
  if (IsOutsideOrGroundTyp(GetTyp()) || component_->HasReductionFactor()) {
    value = 0;
  } else if (!IsNoValueInt(own)) {
    value = own;
  } else if (const IComponentRoom* other = GetNeighbourRoom()) {
    const TStreamableObject* group = other->RoomGroup();
    value = group && room_ && group != room_->RoomGroup() && other->RoomGroupQregType() == 1 ? 1 : 0;
  } else {
    value = component_->HasType() ? 0 : kNoValueInt;
  }
  return value == 2 || (room_ && room_->RoomIsHeated()) ? value : kNoValueInt;
}

double TDatBCItem_InRoom::TeHOwn(double tiH) const {
  const int32_t t = GetTyp();
  const TDM_DatCommon* common = DM_DatCommon();
  if (IsOutsideOrGroundTyp(t)) return common ? common->GetTeForBCType(t, tiH) : kNoValueFloat;
  if (component_ && component_->HasReductionFactor()) {
    const double te = common ? common->Te : kNoValueFloat;
    return Has(tiH) && Has(te) && Has(D_TeH) ? tiH - (tiH - te) * D_TeH : kNoValueFloat;
  }
  if (component_ && component_->HasGivenTe()) return D_TeH;
  if (component_ && component_->IsOtherRoomDeleted()) return kNoValueFloat;
  return GetNeighbourTiH();
}

double TDatBCItem_InRoom::Keep(uint8_t bit) const {
  const uint32_t version = CoreGlobals().DataVersion;
  const uint32_t generation = component_ ? component_->KeptGeneration() : 0;
  if (keptVersion_ != version || keptGeneration_ != generation) {
    kept_ = 0;
    keptVersion_ = version, keptGeneration_ = generation;
  }
  double value;
  uint8_t bits = bit;
  if (bit == kKeptQt) {
    value = qt_ = ComputeQt();
  } else {
    ComputeTemperatures();
    bits = kKeptTemperatures;
    value = bit == kKeptTeH ? teH_ : bit == kKeptTeHho ? teHho_ : bit == kKeptdTH ? dTH_ : dToH_;
  }
  // Version 0: no project data yet, keep nothing. When the component came
  // up to date while computing, what was kept before is of the older state.
  if (!component_ || component_->KeptGeneration() != keptGeneration_)
    kept_ = 0;
  else if (version != 0)
    kept_ |= bits;
  return value;
}

void TDatBCItem_InRoom::ComputeTemperatures() const {
  const double tiH = room_ ? room_->RoomTiH() : kNoValueFloat;
  teH_ = parent_ ? parent_->GetTeH() : TeHOwn(tiH);
  teHho_ = ComputeTeHho(teH_, tiH);
  dTH_ = ComputedTH(teH_, teHho_, tiH);
  dToH_ = ComputedToH(teH_, teHho_, tiH);
}

void TDatBCItem_InRoom::SetCalcState(bool reset) {
  TDatObject::SetCalcState(reset);
  kept_ = 0;
  if (reset && component_) component_->SetCalcState(true);
}

void TDatBCItem_InRoom::ForgetKept() {
  kept_ = 0;
  if (component_) component_->ForgetKept();
  if (links_)
    for (TDatBCItem_InRoom* child : links_->Children) child->ForgetKept();
}

double TDatBCItem_InRoom::GetTeC() const {
  if (parent_) return parent_->GetTeC();
  const int32_t t = GetTyp();
  const TDM_DatCommon* common = DM_DatCommon();
  const double tiC = room_ ? room_->RoomTiC() : kNoValueFloat;
  if (IsOutsideOrGroundTyp(t)) return common ? common->GetTeForBCType(t, tiC) : kNoValueFloat;
  if (component_ && component_->HasReductionFactor()) {
    const double te = common ? common->TeCooling : kNoValueFloat;
    return Has(tiC) && Has(te) && Has(D_TeH) ? tiC - (tiC - te) * D_TeH : kNoValueFloat;
  }
  if (component_ && component_->HasGivenTe()) return D_TeH;
  if (component_ && component_->IsOtherRoomDeleted()) return kNoValueFloat;
  return GetNeighbourTiC();
}

double TDatBCItem_InRoom::ComputeTeHho(double teH, double tiH) const {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  const TDM_DatCommon* common = DM_DatCommon();
  if (!global || !common) return kNoValueFloat;
  const TGlobalCalcOptions& options = global->CalcOptions();
  if (!options.LossToNeighbourGroups) return kNoValueFloat;
  const int32_t variant = options.NeighbourLossVariant;
  const bool otherBuilding = options.OtherBuildingAsUnheated;
  const int32_t hot = GetHeatOffType();
  const double tem = common->Tem;
  double t = kNoValueFloat;
  if (hot == 1 && variant != 2 && Has(tiH) && Has(tem)) {
    t = (tiH + tem) / 2;
    const double tMin = options.TjuhMin;
    if (variant == 1 && Has(teH) && teH > 19.99 && Has(tMin) && tMin > t) t = tMin;
  } else if (hot == 2 && otherBuilding) {
    t = tem;
  }
  return Has(t) && (!Has(teH) || teH >= t) ? t : kNoValueFloat;
}

int32_t TDatBCItem_InRoom::GetHeatFlowClass() const {
  const TCatBCItem* cat = component_ ? component_->GetCatBC() : nullptr;
  if (!cat) return kNoFlowClass;
  return cat->HeatFlowOrientation(component_->GetOrient(), GetTeH(), room_ ? room_->RoomTiH() : kNoValueFloat);
}

double TDatBCItem_InRoom::GetGradientCorrection(double te, double ti) const {
  if (GlobalCalcOptions().EN12831 || !room_ || !component_ || !component_->GetCatBC()) return 0;
  const double hs = room_->RoomHs(), grad = room_->RoomTGrad();
  if (!Has(hs) || hs <= 4 || !Has(grad)) return 0;
  const int32_t orient = component_->GetOrient();
  const int32_t flow = !IsNoValueInt(orient) && orient >= 0 && orient < kCompassCodes
                           ? orient
                           : component_->GetCatBC()->HeatFlowOrientation(orient, te, ti);
  const int32_t t = GetTyp();
  const double full = (hs - 4) * grad;
  if (flow == kFlowUp || In(t, {bcSTRZ, bcSTDNW, bcSTDW})) return full;
  if ((flow == kFlowDown || flow == kNoFlowClass) && !In(t, {bcOKW, bcSW})) return 0;
  return full / 2;
}

double TDatBCItem_InRoom::ComputedTH(double teH, double teHho, double tiH) const {
  const double te = Has(teHho) && (!Has(teH) || teHho <= teH) ? teHho : teH;
  if (!Has(tiH) || !Has(te)) return kNoValueFloat;
  return tiH + GetGradientCorrection(te, tiH) - te;
}

double TDatBCItem_InRoom::ComputedToH(double teH, double teHho, double tiH) const {
  const double te = Has(teHho) ? teHho : teH;
  return Has(tiH) && Has(te) ? tiH - te : kNoValueFloat;
}

double TDatBCItem_InRoom::ComputeQt() const {
  if (!component_) return kNoValueFloat;
  const double fc = component_->GetFc(), u = component_->GetUForHeatLoad();
  double dT = GetdTH();
  const int32_t heating = room_ ? room_->RoomHeatingType() : kNoValueInt;
  if (const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ(); global && heating != kHeatingTypeNone)
    dT = ApplyMinTemperatureDifferenceOf(global->CalcOptions().dTMin, heating, dT, GetdToH());
  if (!Has(fc) || !Has(u) || !Has(dT)) return kNoValueFloat;
  return fc * u * dT;
}

double TDatBCItem_InRoom::GetQtho() const {
  const double tho = GetTeHho(), teH = GetTeH(), tiH = room_ ? room_->RoomTiH() : kNoValueFloat;
  if (!component_ || !Has(tho) || !Has(teH) || !Has(tiH) || tho >= teH) return kNoValueFloat;
  const double u = GlobalCalcOptions().SimplifiedBridges ? component_->GetUkc() : component_->GetUk();
  const double fc = component_->GetFc();
  if (!Has(u) || !Has(fc)) return kNoValueFloat;
  return std::max(fc * u * (tiH - tho) - fc * u * (tiH - teH), 0.0);
}

double TDatBCItem_InRoom::GetHTbtr() const {
  const TDM_DatCommon* common = DM_DatCommon();
  const double qt = GetQt(), tiH = room_ ? room_->RoomTiH() : kNoValueFloat, te = common ? common->Te : kNoValueFloat;
  if (!Has(qt) || !Has(tiH) || !Has(te) || std::fabs(tiH - te) <= 1e-4) return kNoValueFloat;
  return qt / (tiH - te);
}

bool TDatBCItem_InRoom::HasLargeDT() const {
  const double dT = GetdTH();
  return Has(dT) && dT >= 18;
}

bool TDatBCItem_InRoom::IsFloorOnGround(int32_t t) const {
  return t == bcPG || (t == bcPG2 && !(room_ && room_->RoomIsBasement()));
}

bool TDatBCItem_InRoom::IsBasementFloor() const {
  const int32_t t = GetTyp();
  return t == bcPGP || (t == bcPG2 && room_ && room_->RoomIsBasement());
}

// ---- thermal bridges ----

TDatThermalBridge* TDatBCItem_InRoom::GetBridgeAt(int32_t position) const {
  return hasBridges_ ? bridges_.At(position) : nullptr;
}

void TDatBCItem_InRoom::SetBridgeAt(int32_t position, TDatThermalBridge* bridge) {
  if (GetBridgeAt(position) == bridge) return;
  hasBridges_ = true;
  bridges_.SetSlot(position, bridge);
  if (bridges_.IsEmpty()) FreeThermalBridges();
}

void TDatBCItem_InRoom::RemoveThermalBridge(TDatThermalBridge* bridge) {
  if (hasBridges_) bridges_.RemoveAndFree(bridge);
}

void TDatBCItem_InRoom::FreeThermalBridges() {
  if (!hasBridges_) return;
  for (int32_t slot = 0; slot < TDatBCThermalBridges::kSlots; ++slot)
    if (TDatThermalBridge* bridge = bridges_.At(slot)) bridges_.RemoveAndFree(bridge);
  bridges_.Reset();
  hasBridges_ = false;
}

void TDatBCItem_InRoom::AttachBridge(TDatThermalBridge* bridge) {
  std::vector<TDatThermalBridge*>& attached = Links().Attached;
  if (std::find(attached.begin(), attached.end(), bridge) == attached.end()) attached.push_back(bridge);
}

void TDatBCItem_InRoom::DetachBridge(const TDatThermalBridge* bridge) {
  if (!links_) return;
  std::vector<TDatThermalBridge*>& attached = links_->Attached;
  attached.erase(std::remove(attached.begin(), attached.end(), bridge), attached.end());
}

// ---- object ----

bool TDatBCItem_InRoom::IsEmpty() const { return !component_ || (component_->IsEmpty() && IsBlankStr(forTeH_)); }

void TDatBCItem_InRoom::ClearCalcValues() {
  if (component_) component_->SetCalcState(true);
}

void TDatBCItem_InRoom::Load(TObjectStream& s) {
  TRoomStreamState* shared = RoomStreamState();
  int32_t claimed = -1;
  if (shared) {
    // Inside the room stream the row holds the number of its component in
    // the stream's list: the first row naming it owns it, a second one is
    // its other side, a third is damaged data.
    ReleaseComponent();
    const int32_t number = s.ReadInteger();
    TDatBCItem& c = shared->At(s, number);
    if (std::unique_ptr<TDatBCItem> own = shared->Claim(number)) {
      owned_ = std::move(own);
      c.first_ = this;
      c.Owner = this;
      claimed = number;
    } else if (!c.second_) {
      c.second_ = this;
    } else {
      s.RaiseDamaged();
    }
    SetComponent(&c);
  } else {
    OwnComponent();
    component_->Load(s);
  }
  forTeH_ = s.ReadStr();
  if (claimed >= 0 && !IsBlankStr(forTeH_)) shared->NoteNamedNeighbour(claimed);
  if (s.ReadBoolean()) {
    bridges_.Reset();
    hasBridges_ = true;
    bridges_.LoadFor(this, s);
  }
}

// The old generation's record carries the other side in the component's
// record: the row takes the temperature and its text over.
void TDatBCItem_InRoom::Load16(TObjectStream& s) {
  OwnComponent();
  component_->Load16(s);
  D_TeH = component_->OldOtherSideTe();
  forTeH_ = component_->OldOtherSideTeText();
}

void TDatBCItem_InRoom::OwnComponent() {
  if (component_) return;
  owned_ = std::make_unique<TDatBCItem>();
  SetComponent(owned_.get());
  component_->first_ = this;
  component_->Owner = this;
}

void TDatBCItem_InRoom::Store(TObjectStream& s) const {
  // Inside the room stream the component is written ahead of the rooms and
  // the row writes its number there.
  if (TRoomStreamState* shared = RoomStreamState()) s.WriteInteger(shared->NumberToWrite(*component_));
  else component_->Store(s);
  s.WriteStr(forTeH_);
  const bool withBridges = hasBridges_ && bridges_.HoldsStoredBridge();
  s.WriteBoolean(withBridges);
  if (withBridges) bridges_.Store(s);
}

void TDatBCItem_InRoom::StoreExt(TObjectStream& s) const {
  component_->StoreExt(s);
  s.WriteDouble(component_->GetF());
  s.WriteDouble(component_->GetFc());
  s.WriteDouble(D_TeH);
  s.WriteStr(forTeH_);
  s.WriteDouble(GetTeH());
  s.WriteDouble(GetTeHho());
  s.WriteDouble(GetdTH());
  s.WriteDouble(GetHTbtr());
  s.WriteDouble(GetQt());
  s.WriteDouble(GetQtho());
  s.WriteByte(IntValueToByte(GetHeatOffType()));
}

void TDatBCItem_InRoom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatBCItem_InRoom>();
  auto& d = static_cast<TDatBCItem_InRoom&>(*dest);
  if (d.links_) {
    for (TDatThermalBridge* bridge : d.links_->Attached) bridge->Owner = nullptr;
    d.links_->Attached.clear();
  }
  d.D_TeH = D_TeH;
  d.forTeH_ = forTeH_;
  if (component_ && d.owned_) {
    std::unique_ptr<TStreamableObject> c = std::move(d.owned_);
    component_->GetCopy(c);
    d.owned_.reset(static_cast<TDatBCItem*>(c.release()));
    d.SetComponent(d.owned_.get());
    d.component_->first_ = &d;
    d.component_->second_ = nullptr;
    d.component_->Owner = &d;
  }
  d.bridges_.Reset();
  d.hasBridges_ = hasBridges_;
  if (hasBridges_) {
    bridges_.CopyInto(d.bridges_);
    for (int32_t slot = 0; slot < TDatBCThermalBridges::kSlots; ++slot)
      if (TDatThermalBridge* bridge = d.bridges_.At(slot)) bridge->SetOwner(&d);
  }
}

// ---- the room's component list ----

int32_t IndexOfComponent(IComponentRoom& room, const TDatBCItem* component) {
  if (!component) return -1;
  TObjectCollection& list = room.ComponentEntries();
  for (const TDatBCItem_InRoom* side : {component->GetFirstInRoom(), component->GetSecondInRoom()})
    if (side)
      if (const int32_t index = list.IndexOf(side); index >= 0) return index;
  return -1;
}

TDatBCItem_InRoom* InsertComponentEntry(IComponentRoom& room, std::unique_ptr<TDatBCItem_InRoom> entry) {
  TObjectCollection& list = room.ComponentEntries();
  TDatBCItem_InRoom* raw = entry.get();
  raw->SetRoom(&room);
  int32_t at = -1;
  const TDatBCItem* component = raw->Component();
  if (const TDatBC_Data* host = component ? component->Host() : nullptr) {
    const auto* hostItem = host->ClassType().InheritsFrom(TDatBCItem::StaticClass())
                               ? static_cast<const TDatBCItem*>(host)
                               : nullptr;
    if (const int32_t hostIndex = IndexOfComponent(room, hostItem); hostIndex >= 0) {
      const auto& inserted = host->Inserted();
      const auto it = std::find(inserted.begin(), inserted.end(), component);
      at = hostIndex + 1 + (it == inserted.end() ? 0 : static_cast<int32_t>(it - inserted.begin()));
      if (at > list.Count()) at = -1;
    }
  }
  if (at < 0)
    for (int32_t i = 0; i < list.Count(); ++i)
      if (static_cast<TDatBCItem_InRoom*>(list.At(i))->IsEmpty()) {
        at = i;
        break;
      }
  if (at < 0)
    list.Add(std::move(entry));
  else
    list.AtInsert(at, std::move(entry));
  return raw;
}

void AddComponent(IComponentRoom& room, TDatBCItem& component) {
  if (IndexOfComponent(room, &component) >= 0) return;
  std::unique_ptr<TDatBCItem_InRoom> entry;
  if (!component.GetSecondInRoom()) {
    entry = TDatBCItem_InRoom::SecondSideOf(component);
    if (const IComponentRoom* first = component.GetFirstRoom()) entry->SetD_ForTeH(first->RoomSymbol());
  } else {
    return;  // both sides are taken by other rooms
  }
  InsertComponentEntry(room, std::move(entry));
  component.ForgetKept();
  if (const auto& remove = BCItemModuleLinks().RemoveUnlinked) remove(&component);
  room.ComponentsChanged();
}

void RemoveComponentEntry(IComponentRoom& room, TDatBCItem_InRoom* entry) {
  TObjectCollection& list = room.ComponentEntries();
  const int32_t index = list.IndexOf(entry);
  if (index < 0) return;
  entry->FreeThermalBridges();
  TDatBCItem* component = entry->Component();
  TDatBCItem_InRoom* other = component ? component->GetOtherInRoom(entry) : nullptr;
  const bool keepOther = !component || component->HasGivenTe() || component->HasReductionFactor();
  // Taken out before it is freed, so that the neighbour's removal sees it gone.
  std::unique_ptr<TStreamableObject> taken = list.Take(index);
  if (other && !keepOther)
    if (IComponentRoom* otherRoom = other->GetRoom(); otherRoom && otherRoom != &room)
      RemoveComponentEntry(*otherRoom, other);
  taken.reset();
  room.ComponentsChanged();
}

std::unique_ptr<TDatBCItem_InRoom> TakeComponentEntry(IComponentRoom& room, TDatBCItem_InRoom* entry) {
  TObjectCollection& list = room.ComponentEntries();
  const int32_t index = list.IndexOf(entry);
  if (index < 0) return nullptr;
  entry->FreeThermalBridges();
  while (!entry->AttachedBridges().empty()) entry->AttachedBridges().back()->SetOwner(nullptr);
  entry->DetachChildren();
  entry->DetachFromParent();
  std::unique_ptr<TDatBCItem_InRoom> taken(static_cast<TDatBCItem_InRoom*>(list.Take(index).release()));
  taken->SetRoom(nullptr);
  room.ComponentsChanged();
  return taken;
}

void LinkPendingComponents(IComponentRoom& room) {
  const auto& forEach = BCItemModuleLinks().ForEachUnlinked;
  if (!forEach) return;
  // Adding takes a component off the list: collect first.
  std::vector<TDatBCItem*> pending;
  forEach([&pending](TDatBCItem* c) { pending.push_back(c); });
  const std::string symbol = room.RoomSymbol();
  for (TDatBCItem* c : pending) {
    if (c->HasGivenTe() || c->HasReductionFactor()) continue;
    for (const TDatBCItem_InRoom* side : {c->GetFirstInRoom(), c->GetSecondInRoom()})
      if (side && side->GetRoom() != &room && side->GetD_ForTeH() == symbol) {
        AddComponent(room, *c);
        break;
      }
  }
}

void LinkNeighbourAfterLoad(TDatBCItem_InRoom& entry) {
  TDatBCItem* component = entry.Component();
  IComponentRoom* room = entry.GetRoom();
  if (!component || !room || entry.IsLinked() || component->HasGivenTe()) return;
  const auto& find = BCItemModuleLinks().FindRoom;
  IComponentRoom* neighbour = find && !IsBlankStr(entry.GetD_ForTeH()) ? find(entry.GetD_ForTeH()) : nullptr;
  if (!neighbour || neighbour == room || component->HasReductionFactor()) {
    if (neighbour == nullptr && !component->HasReductionFactor() && IsInternalTyp(component->GetTyp()))
      if (const auto& add = BCItemModuleLinks().AddUnlinked) add(component);
    entry.SetLinked(true);
    return;
  }
  const double fAxis = component->GetFcAxis();
  TDatBCItem_InRoom* best = nullptr;
  double bestR = 0.05, bestD = 0.1;
  TDatBCItem_InRoom* bestByD = nullptr;
  TObjectCollection& list = neighbour->ComponentEntries();
  for (int32_t i = 0; i < list.Count(); ++i) {
    auto* c = static_cast<TDatBCItem_InRoom*>(list.At(i));
    const TDatBCItem* cc = c->Component();
    if (c->IsLinked() || !cc || !c->OwnsComponent() || cc->GetSecondInRoom()) continue;
    if (cc->GetDisplaySymbol() != component->GetDisplaySymbol() || c->GetD_ForTeH() != room->RoomSymbol()) continue;
    if (!Has(fAxis) || fAxis <= 0) continue;
    const double other = cc->GetFcAxis();
    if (!Has(other)) continue;
    const double d = std::fabs(fAxis - other), r = d / fAxis;
    if (r < bestR) bestR = r, best = c;
    if (d < bestD) bestD = d, bestByD = c;
  }
  if (!best) best = bestByD;
  if (best) {
    // The candidate's own copy goes; it becomes the second side of this one.
    best->owned_.reset();
    best->SetComponent(component);
    component->second_ = best;
    best->SetLinked(true);
    entry.SetLinked(true);
    component->ForgetKept();
    return;
  }
  AddComponent(*neighbour, *component);
  entry.SetLinked(true);
  if (TDatBCItem_InRoom* second = component->GetSecondInRoom()) second->SetLinked(true);
}

}  // namespace hqz
