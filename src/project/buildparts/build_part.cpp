/*
 * Implements what the parts of the building tree share: finding the parent, choosing between a
 * typed value and a summed or inherited one, and answering cached results. Schedules, Z and q_int
 * come down, as a part without its own asks its parent; areas and volumes go up through
 * AddToParentPart into the parent's Child sums. Getters such as GetQHL go through Current, so
 * reading one may first recalculate the part. The energy roll-up has its own stamp, EStamp,
 * compared with the global DataVersion. The building, the month's outdoor temperature and the
 * callbacks are shared through BuildPartGlobals.
 */
#include "project/buildparts/build_part.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "energy/certificate/custom0_ecer.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_tree.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/heat_gains.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field.h"

namespace hqz {
namespace {



// The no-value-aware difference clamped at 0; no value with a missing operand.
double NonNegativeDifference(double a, double b) {
  if (IsNoValueFloat(a) || IsNoValueFloat(b)) return kNoValueFloat;
  // An F of 50 with an Fh of 60 gives 0, not -10.
  return std::max(a - b, 0.0);
}

// A quotient that is no value for a missing operand or a zero divisor.
double Ratio(double a, double b) {
  // Only an exact zero divisor is caught here; GetC_CmAH and GetC_CmAC cut off at 0.0001 instead.
  if (IsNoValueFloat(a) || IsNoValueFloat(b) || b == 0) return kNoValueFloat;
  return a / b;
}

}  // namespace

HQZ_DEFINE_CLASS(TCustomDatBuildPart, TSDCatItem)
HQZ_DEFINE_CLASS(TDatBuildPart, TCustomDatBuildPart)

TBuildPartGlobals& BuildPartGlobals() {
  static TBuildPartGlobals globals;
  return globals;
}

// Assigns into the one static object, so references to it stay valid while the building pointer
// and the callbacks go back to their initial state.
void ResetBuildPartGlobals() { BuildPartGlobals() = TBuildPartGlobals(); }

bool BuildPartIsEN12831() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  // Without global data the answer is true, so EN 12831 is the default; the cooling and
  // certificate queries below answer false in that case.
  return !global || global->IsEN12831();
}

bool BuildPartHasCooling() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetHasCooling();
}

bool BuildPartMakeECer() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetMakeECer();
}

TCustomDatBuildPart::TCustomDatBuildPart() = default;

TCustomDatBuildPart::~TCustomDatBuildPart() {
  // The tree is not owned, so it must still exist here or have been detached with SetTree before.
  if (tree_) tree_->Forget(*this);
}

TDatBuildPart::TDatBuildPart() {
  SetVisible(true);
  // Only this class makes a system in its constructor. A plain TCustomDatBuildPart starts with
  // none, which is why the base methods test ventSystem_ before using it.
  SetVentSystem(std::make_unique<TDatVentSystem>());
}

// ---- setters ----

void TCustomDatBuildPart::SetD_ScheduleH(const std::string& text) { SetPartText(ptScheduleH, TrimStr(text)); }
// The trimming matters: GetScheduleC asks the parent only when the text is empty, so stored spaces
// would count as a schedule of their own.
void TCustomDatBuildPart::SetD_ScheduleC(const std::string& text) { SetPartText(ptScheduleC, TrimStr(text)); }
void TCustomDatBuildPart::SetRemarks(const std::string& text) { SetPartText(ptRemarks, TrimStr(text)); }
void TCustomDatBuildPart::SetD_LikeItemDisplaySymbol(const std::string& text) { SetPartText(ptLikeItem, TrimStr(text)); }

void TCustomDatBuildPart::SetAreaText(TAreaText which, const std::string& value) {
  // An unchanged text keeps the energy stamp, so storing the same formula again does not force a
  // new roll-up.
  if (AreaText(which) == value) return;
  StoreAreaText(which, value);
  SetEStamp(true);
}

void TCustomDatBuildPart::StoreAreaText(TAreaText which, std::string value) {
  // One bit per text: kTextVh is 3, so its bit is 8, the one IsAreaTyped(kTextVh) reads.
  const uint16_t bit = static_cast<uint16_t>(1u << which);
  // Tested before the text is moved away below; afterwards its content could no longer be relied
  // on.
  typedAreaTexts_ = IsBlankFormula(value) ? typedAreaTexts_ & ~bit : typedAreaTexts_ | bit;
  if (which == kTextF) {
    areaTextF_ = std::move(value);
    return;
  }
  // The block leaves out kTextF, so its slots start at kTextFh: that text takes slot 0 and
  // kTextF_use, which is 8, takes slot 7.
  moreAreaTexts_.Set(static_cast<size_t>(which - kTextFh), std::move(value));
}

void TCustomDatBuildPart::SetD_HeatingType(int32_t value) {
  // Converted before the comparison, so that an out-of-range value such as 300 becomes 255 and, on
  // a part without a heating type, counts as no change and notifies nobody.
  const uint8_t b = IntValueToByte(value);
  if (b == heatingType_) return;
  heatingType_ = b;
  HeatingTypeChanged();
}

void TCustomDatBuildPart::SetD_CoolingType(int32_t value) {
  const uint8_t b = IntValueToByte(value);
  if (b == coolingType_) return;
  coolingType_ = b;
  CoolingTypeChanged();
}

void TCustomDatBuildPart::SetD_ZType(int32_t value) {
  const uint8_t b = IntValueToByte(value);
  if (b == zType_) return;
  zType_ = b;
  // GetZ prefers a typed formula to the kind, so a text left here would hide the kind just chosen.
  SetD_ForZ("");
  D_Z = kNoValueFloat;
}

void TCustomDatBuildPart::SetD_QintSymbolCRC32(int32_t value) {
  if (value == qintCRC_) return;
  qintCRC_ = value;
  // GetQint looks at the typed formula first, so it has to go for the new symbol to take effect.
  SetD_ForQint("");
  D_Qint = kNoValueFloat;
}

void TCustomDatBuildPart::HeatingTypeChanged() {
  // The callback is optional; while none is set the change is stored and nobody is told.
  if (const auto& tell = BuildPartGlobals().HeatingTypeChanged) tell();
}

void TCustomDatBuildPart::CoolingTypeChanged() {
  if (const auto& tell = BuildPartGlobals().CoolingTypeChanged) tell();
}

// ---- tree ----

int32_t TCustomDatBuildPart::GetStructureLevel() const {
  if (IsRoom()) return 3;
  if (IsRoomGroup()) return 2;
  if (IsZone()) return 1;
  return 0;
}

int32_t TCustomDatBuildPart::GetTreeLevel() const {
  // Most parts are shown by no tree list: no cast for them.
  const ITreeNode* shown = GetTreeNode();
  if (const auto* node = shown ? dynamic_cast<const ICatTreeNode*>(shown) : nullptr) {
    const int32_t level = node->Level();
    // The stored level has 16 bits, so a node's level is held to the same range.
    if (level >= 65536) RaiseRangeError();
    return level;
  }
  return treeLevel_;
}

void TCustomDatBuildPart::LearnTraits() const {
  auto* self = const_cast<TCustomDatBuildPart*>(this);
  // The casts and virtual calls see only the class built so far. Asking for the traits in a base
  // constructor or destructor would cache the wrong answers, and they are never worked out again.
  traits_ = {dynamic_cast<const IRoomContribution*>(this), self->AsPartWithChildren(), IsFloor(), IsZone(), IsRoom()};
  traitsKnown_ = true;
}

void TCustomDatBuildPart::SetTreeLevel(int32_t value) {
  treeLevel_ = static_cast<uint16_t>(value);
  // Levels decide which part is whose parent, so the tree has to hear of the change.
  if (tree_) tree_->StructureChanged();
}

TCustomDatBuildPart* TCustomDatBuildPart::GetParentBuildPart() {
  TCustomDatBuildPart* building = BuildPartGlobals().Building;
  // The building ends every climb to a parent. The IsBuilding test also covers a building that is
  // not, or not yet, the one registered in the globals.
  if (this == building || IsBuilding()) return nullptr;
  // A part in the list that no tree list shows takes its parent from the list; when the list knows
  // none, it belongs directly to the building.
  if (tree_ && !GetTreeNode()) {
    if (TCustomDatBuildPart* parent = tree_->ParentOf(*this)) return parent;
    return building;
  }
  // Parts shown by a tree list, and parts outside the list, climb their parent items instead,
  // passing over items that are not build parts.
  for (TLinesItem* item = GetParentItem(); item; item = item->GetParentItem())
    if (auto* part = OfItem(item)) return part;
  return building;
}

TCustomDatBuildPart* TCustomDatBuildPart::GetFloor() {
  if (IsFloor()) return this;
  for (TLinesItem* item = GetParentItem(); item; item = item->GetParentItem())
    if (auto* part = OfItem(item); part && part->IsFloor()) return part;
  // Reached only when no parent item was a floor; the list's own parent chain is then followed to
  // its top. A part under no floor gives null.
  if (tree_)
    for (TCustomDatBuildPart* part = tree_->ParentOf(*this); part; part = tree_->ParentOf(*part))
      if (part->IsFloor()) return part;
  return nullptr;
}

// ---- roll-up ----

void TCustomDatBuildPart::AddToParent() { AddToParentPart(GetParentBuildPart()); }

// Adds the effective values, so a part's own child sums must be complete before it hands them up:
// children first, then their parents. The sums only grow, so the parent must be cleared before a
// new pass or its children count twice.
void TCustomDatBuildPart::AddToParentPart(TCustomDatBuildPart* p) const {
  if (!p) return;
  // A typed area of the parent hides its child sum, so nothing is collected for it. With the text
  // blank, rooms of 20 and 30 bring 50 to ChildF.
  if (!p->IsAreaTyped(kTextF)) AddToFloatValue(p->ChildF, GetF());
  if (!p->IsAreaTyped(kTextFh)) AddToFloatValue(p->ChildFh, GetFh());
  if (!p->IsAreaTyped(kTextFh_use)) AddToFloatValue(p->ChildFh_use, GetFh_use());
  // A typed Fh_use also stops this sum: ChildF_use then stays without a value and F_useOf falls
  // back to Fh_use. A parent with Fh_use typed as 80 and F_use blank thus answers 80 for both.
  if (!p->IsAreaTyped(kTextF_use) && !p->IsAreaTyped(kTextFh_use)) AddToFloatValue(p->ChildF_use, GetF_use());
  if (!p->IsAreaTyped(kTextFc)) AddToFloatValue(p->ChildFc, GetFc());
  // A room group under EN 12831 keeps its own volumes.
  if (p->IsRoomGroup() && BuildPartIsEN12831()) return;
  if (!p->IsAreaTyped(kTextV)) AddToFloatValue(p->ChildV, GetV());
  if (!p->IsAreaTyped(kTextVh)) AddToFloatValue(p->ChildVh, GetVh());
  if (!p->IsAreaTyped(kTextVc)) AddToFloatValue(p->ChildVc, GetVc());
}

// ---- stamps ----

bool TCustomDatBuildPart::IsEOutdated() const { return EStamp < CoreGlobals().DataVersion; }

void TCustomDatBuildPart::SetEStamp(bool invalidate) {
  // Zero is older than any DataVersion above 0 and so marks the part outdated. Otherwise the later
  // of the two is kept, so that a stamp never goes back: 9 stays 9 at DataVersion 7.
  EStamp = invalidate ? 0 : std::max(CoreGlobals().DataVersion, EStamp);
}

void TCustomDatBuildPart::UpdateEIfOutdated() {
  if (IsEOutdated()) RecalcEnergy();
}

// An override has to set the stamp too, or UpdateEIfOutdated would repeat the whole roll-up at
// every call.
void TCustomDatBuildPart::RecalcEnergy() { SetEStamp(false); }

void TCustomDatBuildPart::SetCalcState(bool reset) {
  TSDCatItem::SetCalcState(reset);
  // A reset makes both states outdated, but marking the part current leaves EStamp alone, because
  // its energy roll-up is brought up to date separately.
  if (reset) SetEStamp(true);
}

bool TCustomDatBuildPart::RecalcFieldIfOutdated(TCustomQKField& field) {
  if (!NeedsCalc()) return false;
  return field.RecalculateFormulaFor(this);
}

// A part under its update lock (in its recalculation or its check) stays as
// it is: clearing it there would leave it current without results, as its
// recalculation does not re-enter.
void TCustomDatBuildPart::DataChanged() {
  if (IsUpdating()) return;
  // The order matters: the part is marked current first, old results are emptied so that none
  // survives into the new ones, and listeners are told last, when the results are complete.
  SetCalcState(false);
  Clear();
  Recalc();
  NotifyChanged();
}

void TCustomDatBuildPart::UpdateIfOutdated() const {
  // Getters are const yet may recalculate the part, so reading a result can change its fields and
  // notify listeners.
  auto* self = const_cast<TCustomDatBuildPart*>(this);
  self->Changed();
}

double TCustomDatBuildPart::Current(double TCustomDatBuildPart::*member) const {
  UpdateIfOutdated();
  // Read only after the update; that is why callers pass a pointer to the member and not its
  // value, which would be the old one.
  return this->*member;
}

// ---- classification ----

bool TCustomDatBuildPart::IsN50Default() const { return IsBlankFormula(D_ForN50); }
bool TCustomDatBuildPart::IsCmADefault() const { return IsBlankFormula(GetD_ForCmA()); }

bool TCustomDatBuildPart::IsHeavyConstruction() const {
  const int32_t type = GetConstrType();
  // These two types are heavy whatever the capacity. Any other type is heavy from 212.5 on, that
  // value included, and a missing capacity is not heavy.
  if (type == 2 || type == 4) return true;
  const double cmA = GetCmA();
  return !IsNoValueFloat(cmA) && cmA >= 212.5;
}

// ---- areas and volumes ----

double TCustomDatBuildPart::GetF() const { return IsAreaTyped(kTextF) ? D_F : ChildF; }
// The typed bit decides, not the number: a typed formula that gives 0 answers 0 and not the
// children's sum.
double TCustomDatBuildPart::GetFh() const { return IsAreaTyped(kTextFh) ? D_Fh : ChildFh; }
double TCustomDatBuildPart::GetV() const { return IsAreaTyped(kTextV) ? D_V : ChildV; }
double TCustomDatBuildPart::GetVh() const { return IsAreaTyped(kTextVh) ? D_Vh : ChildVh; }

// Without cooling there is no cooled area or volume; one that has no value
// anyway needs no asking (the passes over the tree ask every part).
double TCustomDatBuildPart::GetFc() const {
  const double fc = IsAreaTyped(kTextFc) ? D_Fc : ChildFc;
  // Reads as (no value or cooling) ? fc : no value, since the conditional binds weaker than the
  // or.
  return IsNoValueFloat(fc) || BuildPartHasCooling() ? fc : kNoValueFloat;
}

double TCustomDatBuildPart::GetVc() const {
  const double vc = IsAreaTyped(kTextVc) ? D_Vc : ChildVc;
  return IsNoValueFloat(vc) || BuildPartHasCooling() ? vc : kNoValueFloat;
}

TCustomDatBuildPart::TAreas TCustomDatBuildPart::Areas() const {
  const double fh = GetFh(), fh_use = Fh_useOf(fh), fc = GetFc();
  // The values are matched by position, so their order must follow the fields of TAreas. Each used
  // area builds on the one before: with Fh 80 and no used area typed or summed, Fh_use and F_use
  // are both 80.
  return {GetF(), fh, fh_use, F_useOf(fh_use), fc, Fc_useOf(fc), GetV(), GetVh(), GetVc()};
}

TCustomDatBuildPart::TRollUp TCustomDatBuildPart::RollUp() {
  // The temperature first: it brings the part up to date.
  const double tiH = GetTiH(), tiC = GetTiC();
  const IRoomContribution* room = RoomContribution();
  const bool heated = room && room->IsHeatedRoom(), cooled = room && room->IsCooledRoom();
  // An unheated room at 16 degrees gives TiH 16 but no TiHHeated; parts that are not rooms give
  // neither of the last two here.
  return {Areas(), tiH, tiC, heated ? tiH : kNoValueFloat, cooled ? tiC : kNoValueFloat};
}

double TCustomDatBuildPart::GetFuh() const { return NonNegativeDifference(GetF(), GetFh()); }
double TCustomDatBuildPart::GetFuc() const { return NonNegativeDifference(GetF(), GetFc()); }
double TCustomDatBuildPart::GetVuh() const { return NonNegativeDifference(GetV(), GetVh()); }
double TCustomDatBuildPart::GetVuc() const { return NonNegativeDifference(GetV(), GetVc()); }

// ---- schedules, shading, q_int ----

std::string TCustomDatBuildPart::GetScheduleH() const {
  std::string schedule = GetD_ScheduleH();
  if (schedule.empty())
    if (const TCustomDatBuildPart* p = Parent()) schedule = p->GetScheduleH();
  // In effect the default comes from the building, which has no parent to ask; the parts below
  // receive it through their parents.
  return schedule.empty() ? AnsiUpperCase(LoadStr(kStrNoBreak)) : schedule;
}

std::string TCustomDatBuildPart::GetScheduleC() const {
  std::string schedule = GetD_ScheduleC();
  if (schedule.empty())
    if (const TCustomDatBuildPart* p = Parent()) schedule = p->GetScheduleC();
  return schedule.empty() ? AnsiUpperCase(LoadStr(kStrNoBreak)) : schedule;
}

int32_t TCustomDatBuildPart::GetZType() const {
  if (zType_ != kNoValueByte) return zType_;
  if (const TCustomDatBuildPart* p = Parent()) return p->GetZType();
  // With no kind chosen up to the top, kind 1 applies, which GetZ turns into 1.00.
  return 1;
}

double TCustomDatBuildPart::GetZ() const {
  if (!IsBlankFormula(GetD_ForZ())) return D_Z;
  // Asks for the parent's Z and not just its kind, so a typed value comes down too: under a parent
  // with Z typed as 0.93, a part without a kind gets 0.93 and one of kind 2 gets 0.96.
  if (const TCustomDatBuildPart* p = Parent(); p && zType_ == kNoValueByte) return p->GetZ();
  switch (GetZType()) {
    case 1: return 1.00;
    case 2: return 0.96;
    case 3: return 0.95;
    case 4: return 0.90;
    default: return kNoValueFloat;
  }
}

int32_t TCustomDatBuildPart::GetFrontShieldType() const {
  if (frontShieldType_ != kNoValueByte) return frontShieldType_;
  if (const TCustomDatBuildPart* p = Parent()) return p->GetFrontShieldType();
  // With this default GetFrontShield_F answers 15; only type 1 gives 20.
  return 0;
}

int32_t TCustomDatBuildPart::GetQintSymbolCRC32() const {
  if (!IsNoValueInt(qintCRC_)) return qintCRC_;
  if (const TCustomDatBuildPart* p = Parent()) return p->GetQintSymbolCRC32();
  return qintCRC_;
}

double TCustomDatBuildPart::GetQint() const {
  if (!IsBlankFormula(GetD_ForQint())) return Current(&TCustomDatBuildPart::D_Qint);
  // A part without its own symbol takes the parent's finished value, typed or looked up. Only a
  // part with a symbol, or one without a parent, reaches the lookup below.
  if (IsNoValueInt(qintCRC_))
    if (const TCustomDatBuildPart* p = Parent()) return p->GetQint();
  const int32_t crc = GetQintSymbolCRC32();
  const auto& find = BuildPartGlobals().QintRecByCRC32;
  // Zero and no value both mean that there is no symbol to look up.
  if (crc != 0 && !IsNoValueInt(crc) && find) return find(crc);
  return kNoValueFloat;
}

// ---- derived values ----

double TCustomDatBuildPart::GetC_CmAH() const {
  const double fh = GetFh();
  if (IsNoValueFloat(CMH) || IsNoValueFloat(fh) || fh < 0.0001) return kNoValueFloat;
  // A CMH of 16500000 over 100 of heated area gives 165.
  return CMH / (fh * 1000);
}

double TCustomDatBuildPart::GetC_CmAC() const {
  const double fc = GetFc();
  if (IsNoValueFloat(CMC) || IsNoValueFloat(fc) || fc < 0.0001) return kNoValueFloat;
  return CMC / (fc * 1000);
}

double TCustomDatBuildPart::GetQHN() const {
  const double need = GetQhvcerH_kWh(), mech = GetQvMechcerH_kWh();
  // A missing operand gives 0 here, not no value, even when only the mechanical part is missing. A
  // need of 120 with 30 mechanical gives 90, and a need of 20 gives 0.
  if (IsNoValueFloat(need) || IsNoValueFloat(mech)) return 0;
  return std::max(need - mech, 0.0);
}

double TCustomDatBuildPart::GetQCN() const {
  const double need = GetQhvcerC_kWh();
  // Nothing is subtracted for cooling; a missing or negative need counts as 0.
  return !IsNoValueFloat(need) && need >= 0 ? need : 0;
}

double TCustomDatBuildPart::GetQHL_F() const { return Ratio(GetQHL(), GetF()); }
double TCustomDatBuildPart::GetQHL_V() const { return Ratio(GetQHL(), GetV()); }
double TCustomDatBuildPart::GetQHL_Fh() const { return Ratio(GetQHL(), GetFh()); }
double TCustomDatBuildPart::GetQHL_Vh() const { return Ratio(GetQHL(), GetVh()); }
double TCustomDatBuildPart::GetQHLFromRoomsDivide() const { return NonNegativeDifference(GetQHLc(), GetQHL()); }

double TCustomDatBuildPart::GetQhgadd() const {
  const auto& hidden = BuildPartGlobals().QhgaddHidden;
  if (hidden && hidden()) return kNoValueFloat;
  return Current(&TCustomDatBuildPart::Qhgadd);
}

// Under PN-B-03406 the gains of the rooms' use (QhgOld) join the others;
// they belong to the ventilation system, which sums them up the tree.
double TCustomDatBuildPart::UseGains(double TDatVentSystem::*member) const {
  if (BuildPartIsEN12831()) return kNoValueFloat;
  // The value lies in the ventilation system and not in this part, so Current cannot read it and
  // the update is made here.
  UpdateIfOutdated();
  const TDatVentSystem* vent = GetVentSystem();
  return vent ? vent->*member : kNoValueFloat;
}

double TCustomDatBuildPart::GetQhgAll() const {
  return AddValues(AddValues(GetQhgadd(), GetQhginst()), UseGains(&TDatVentSystem::QhgOld));
}
double TCustomDatBuildPart::GetQhgAllh() const {
  return AddValues(AddValues(Qhgaddh, Qhginsth), UseGains(&TDatVentSystem::QhgOldh));
}

double TCustomDatBuildPart::GetTiH() const { return Current(&TCustomDatBuildPart::TiH); }
double TCustomDatBuildPart::GetTiC() const { return Current(&TCustomDatBuildPart::TiC); }

// The indoor temperature of the month is at least the month's outdoor
// temperature; a part without an indoor temperature has none.
double TCustomDatBuildPart::GetTiEoH() const {
  const double ti = GetTiH(), te = BuildPartGlobals().MonthTeH;
  if (IsNoValueFloat(ti) || IsNoValueFloat(te)) return ti;
  // An indoor 16 with 24 outdoors gives 24, and 20 with -5 outdoors stays 20. Without an outdoor
  // temperature the indoor one is returned as it is.
  return std::max(ti, te);
}

double TCustomDatBuildPart::GetTiEcerH() const { return GetTiEoH(); }

double TCustomDatBuildPart::GetHTbtr() const { return Current(&TCustomDatBuildPart::HTbtr); }
double TCustomDatBuildPart::GetQHL() const { return Current(&TCustomDatBuildPart::QHL); }
double TCustomDatBuildPart::GetQHLc() const { return Current(&TCustomDatBuildPart::QHLc); }
double TCustomDatBuildPart::GetQHEAddQProc() const { return Current(&TCustomDatBuildPart::QHEAddQProc); }
double TCustomDatBuildPart::GetQHEAddQ() const { return Current(&TCustomDatBuildPart::QHEAddQ); }
double TCustomDatBuildPart::GetQ() const { return Current(&TCustomDatBuildPart::Q); }
double TCustomDatBuildPart::GetQT() const { return Current(&TCustomDatBuildPart::QT); }
double TCustomDatBuildPart::GetQTl() const { return Current(&TCustomDatBuildPart::QTl); }
double TCustomDatBuildPart::GetQTho() const { return Current(&TCustomDatBuildPart::QTho); }
double TCustomDatBuildPart::GetQfh() const { return Current(&TCustomDatBuildPart::Qfh); }
double TCustomDatBuildPart::GetQhginst() const { return Current(&TCustomDatBuildPart::Qhginst); }
double TCustomDatBuildPart::GetQRH() const { return Current(&TCustomDatBuildPart::QRH); }
double TCustomDatBuildPart::GetQprad() const { return Current(&TCustomDatBuildPart::Qprad); }
double TCustomDatBuildPart::GetQrad() const { return Current(&TCustomDatBuildPart::Qrad); }
double TCustomDatBuildPart::GetQdefrad() const { return Current(&TCustomDatBuildPart::Qdefrad); }
double TCustomDatBuildPart::GetQallHE() const { return Current(&TCustomDatBuildPart::QallHE); }
double TCustomDatBuildPart::GetQdef() const { return Current(&TCustomDatBuildPart::Qdef); }

bool TCustomDatBuildPart::GetIsCoolingForEcer() const {
  if (!BuildPartHasCooling()) return false;
  const TCustom0DatECer* ecer = const_cast<TCustomDatBuildPart*>(this)->GetECer();
  return ecer && ecer->CoolingInstExists();
}

TDatHeatGainsContainer* TCustomDatBuildPart::GetHeatGainsContainer() {
  TCustomDatBuildPart* building = BuildPartGlobals().Building;
  // The building is the fallback owner of the container. The test against this keeps a building
  // that does not override the method from calling itself without end.
  return building && building != this ? building->GetHeatGainsContainer() : nullptr;
}

TDatHeatGains* TCustomDatBuildPart::GetHeatGains(int32_t index) {
  TDatHeatGainsContainer* container = GetHeatGainsContainer();
  return container ? container->GetGains(index) : nullptr;
}

// ---- life cycle ----

void TCustomDatBuildPart::Clear() {
  // AddToParentPart adds to these sums, so a new Child sum must be emptied here as well, or it
  // would grow with each recalculation.
  ChildF = ChildFh = ChildV = ChildVh = ChildFc = ChildVc = ChildFh_use = ChildF_use = kNoValueFloat;
  Q = Qh = QallHE = Qdef = Qdefrad = QHEAddQ = QHEAddQProc = QHL = kNoValueFloat;
  QT = QTh = QTu = QTob = QTof = QTobz = QTorg = QTl = QTlh = QTho = Qfh = Qfhh = kNoValueFloat;
  QHLc = Qprad = Qrad = QRH = ChildFhBC = ChildFhwe = ChildFwe = kNoValueFloat;
  Qhgadd = Qhgaddh = Qhginst = Qhginsth = Reserved = TiumH = TiumC = CMH = CMC = TauEcerH = TauEcerC = kNoValueFloat;
  SumQHLcQHEAddQProc = SumVTiH = SumVTiHHeated = SumVTiHUnheated = SumVTiC = SumVTiCCooled = SumVTiCUncooled = SumVex =
      SumEtaRecupEoVex = SumEtaWGEoVex = SumEtaRecirEoVex = kNoValueFloat;
  RadCount = kNoValueInt;
  if (ventSystem_) ventSystem_->Clear();
}

void TCustomDatBuildPart::ClearCalcValues() {
  // Covers what Clear leaves alone: TihmH and TicmC outlast a part's own recalculation and are
  // emptied only through this method.
  if (ventSystem_) ventSystem_->ResetCalcValues();
  TihmH = kNoValueFloat;
  TicmC = kNoValueFloat;
}

bool TCustomDatBuildPart::IsEmpty() const {
  return TSDCatItem::IsEmpty() && (!ventSystem_ || ventSystem_->IsEmpty()) && IsBlankFormula(GetD_ScheduleC()) &&
         IsBlankFormula(GetD_ScheduleH()) && zType_ == kNoValueByte && frontShieldType_ == kNoValueByte && IsBlankFormula(GetD_ForZ()) &&
         IsNoValueInt(qintCRC_) && IsBlankFormula(GetD_ForQint());
}

void TCustomDatBuildPart::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // A derived class passes in its own object, already made. Whatever is passed must be a
  // TCustomDatBuildPart or derived from it, as the cast below does not check.
  if (!dest) dest = std::make_unique<TCustomDatBuildPart>();
  TSDCatItem::GetCopy(dest);
  auto& d = static_cast<TCustomDatBuildPart&>(*dest);
  // Written directly, so no tree is told of a changed level. The tree pointer and position are not
  // copied, as they describe the source's place in the list and not the copy's.
  d.treeLevel_ = treeLevel_;
  d.D_N50 = D_N50;
  d.D_ForN50 = D_ForN50;
  d.D_CmA = D_CmA;
  d.D_Tight = D_Tight;
  d.useType_ = useType_;
  d.constrType_ = constrType_;
  d.heatingType_ = heatingType_;
  d.coolingType_ = coolingType_;
  d.heatImpairment_ = heatImpairment_;
  d.D_HeatingTime = D_HeatingTime;
  d.D_HeatImpairmentdT = D_HeatImpairmentdT;
  d.D_QregType = D_QregType;
  d.TiH = TiH;
  d.TiC = TiC;
  d.C_EtaRecupEo = C_EtaRecupEo;
  d.C_EtaWGEo = C_EtaWGEo;
  d.C_EtaRecirEo = C_EtaRecirEo;
  d.C_EtaRecupEoC = C_EtaRecupEoC;
  d.C_EtaWGEoC = C_EtaWGEoC;
  d.C_EtaRecirEoC = C_EtaRecirEoC;
  // A new double result is copied only once it is added to this list; the integers, texts and type
  // bytes are handled one by one.
  for (double TCustomDatBuildPart::*m :
       {&TCustomDatBuildPart::Q, &TCustomDatBuildPart::Qh, &TCustomDatBuildPart::QallHE, &TCustomDatBuildPart::Qdef,
        &TCustomDatBuildPart::Qdefrad, &TCustomDatBuildPart::QHEAddQ, &TCustomDatBuildPart::QHEAddQProc,
        &TCustomDatBuildPart::QHL, &TCustomDatBuildPart::Qhgadd, &TCustomDatBuildPart::Qhgaddh,
        &TCustomDatBuildPart::Qhginst, &TCustomDatBuildPart::Qhginsth, &TCustomDatBuildPart::ChildF,
        &TCustomDatBuildPart::ChildFh, &TCustomDatBuildPart::ChildV, &TCustomDatBuildPart::ChildVh,
        &TCustomDatBuildPart::ChildFc, &TCustomDatBuildPart::ChildVc, &TCustomDatBuildPart::ChildFhBC,
        &TCustomDatBuildPart::ChildFhwe, &TCustomDatBuildPart::ChildFwe, &TCustomDatBuildPart::ChildFh_use,
        &TCustomDatBuildPart::ChildF_use, &TCustomDatBuildPart::TauEcerH, &TCustomDatBuildPart::TauEcerC,
        &TCustomDatBuildPart::TihmH, &TCustomDatBuildPart::TiumH, &TCustomDatBuildPart::TicmC,
        &TCustomDatBuildPart::TiumC, &TCustomDatBuildPart::QHLc, &TCustomDatBuildPart::Qprad,
        &TCustomDatBuildPart::Qrad, &TCustomDatBuildPart::QRH, &TCustomDatBuildPart::QT, &TCustomDatBuildPart::QTh,
        &TCustomDatBuildPart::QTu, &TCustomDatBuildPart::QTob, &TCustomDatBuildPart::QTof,
        &TCustomDatBuildPart::QTobz, &TCustomDatBuildPart::QTorg, &TCustomDatBuildPart::Reserved,
        &TCustomDatBuildPart::QTl, &TCustomDatBuildPart::QTlh, &TCustomDatBuildPart::QTho,
        &TCustomDatBuildPart::Qfh, &TCustomDatBuildPart::Qfhh, &TCustomDatBuildPart::D_Z,
        &TCustomDatBuildPart::FhVmech, &TCustomDatBuildPart::FVmech, &TCustomDatBuildPart::VhVmech,
        &TCustomDatBuildPart::VVmech, &TCustomDatBuildPart::CMH, &TCustomDatBuildPart::CMC,
        &TCustomDatBuildPart::D_Fc_use, &TCustomDatBuildPart::D_Fh_use, &TCustomDatBuildPart::D_F_use,
        &TCustomDatBuildPart::D_Qint})
    d.*m = this->*m;
  d.RadCount = RadCount;
  d.texts_ = texts_;
  d.errorLevel_ = errorLevel_;
  d.zType_ = zType_;
  d.frontShieldType_ = frontShieldType_;
  // Stored through StoreAreaText so that the typed bits are set too; without them the copied
  // D_Fc_use, D_Fh_use and D_F_use would not count. The energy stamp of the copy is not touched.
  for (TAreaText text : {kTextFc_use, kTextFh_use, kTextF_use}) d.StoreAreaText(text, AreaText(text));
  d.qintCRC_ = qintCRC_;
  if (ventSystem_) {
    std::unique_ptr<TStreamableObject> copy;
    // An existing system of the copy is taken out and filled again instead of being replaced, then
    // handed back through SetVentSystem. When the source has no system, the copy keeps the one it
    // had.
    if (d.ventSystem_) copy.reset(d.ventSystem_.release());
    ventSystem_->GetCopy(copy);
    d.SetVentSystem(std::unique_ptr<TDatVentSystem>(static_cast<TDatVentSystem*>(copy.release())));
  }
}

}  // namespace hqz
