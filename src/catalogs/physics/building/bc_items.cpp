/*
 * Keeps the input texts, default thermal bridges and WT errors of a catalogue component, and
 * derives glass share, glass area and g value from whichever inputs are filled. A change of input
 * resets the calculation; Recalculate then evaluates the texts if they are out of date and lets
 * CalculateValues set the thickness and transmittances. The bridges are owned by one collection,
 * while a view of raw pointers lists the ones to show, so every change of the collection must be
 * followed by a rebuild of the view. Load and Store must handle the same fields in the same order,
 * with the standard component adding its four texts after those of the base.
 */
#include "catalogs/physics/building/bc_items.h"

#include <algorithm>
#include <cmath>

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatBCItem, TCustomBC0)
HQZ_DEFINE_CLASS(TCatBCStandardItem, TCatBCItem, .Code = 603)

namespace {

// The g values of the glazing types 1..8.
constexpr double kGlazingG[] = {0.85, 0.75, 0.70, 0.67, 0.64, 0.50, 0.50, 0.75};
// Half of the last decimal place of the table, so a g value matches an entry when it rounds to it.
constexpr double kGlazingMatch = 0.005;
// In percent, like every glass share here.
constexpr double kDefaultGlassShare = 60;
constexpr double kGlassThreshold = 0.0001;

// The glass getters below give no value for the other types, whatever their inputs hold.
bool IsGlazedTyp(int32_t typ) { return typ == 1 || typ == 3; }

void ReadFormula(TObjectStream& s, TFormulaInput& input) { input.SetText(s.ReadStr()); }

}  // namespace

// ---- TCatBCItem ----

TCatBCItem::TCatBCItem()
    : defBridges_(std::make_unique<TObjectCollection>()), wtErrors_(std::make_unique<TWTErrorsSortedCollection>()) {
  BuildDefaultBridges(true);
}

TCatBCItem::~TCatBCItem() = default;

void TCatBCItem::SetFSet(bool on) {
  kindFlags_ = on ? kindFlags_ | kFSet : kindFlags_ & ~kFSet;
  ResetCalc();
}

// Begin opens a round of evaluation that the inputs of derived classes join, so an override must
// call this method first and evaluate its own inputs afterwards.
void TCatBCItem::EvaluateFormulas() {
  formulasStamp_ = CoreGlobals().DataVersion;
  formulasEvaluated_ = true;
  formulas_.Begin();
  EvaluateInputs({&ForL, &ForH, &D_ForGlassShare, &D_ForFGlass, &D_ForGgl, &D_ForEmis, &D_ForSolAbs, &D_ForFshgl});
}

void TCatBCItem::EvaluateInputs(std::initializer_list<TFormulaInput*> inputs) {
  for (TFormulaInput* input : inputs) formulas_.Evaluate(*input);
}

void TCatBCItem::MarkCalculated() {
  calcDone_ = true;
  // The stamp is mostly current already (a reset leaves it): raised only when old.
  if (NeedsCalc()) SetCalcState(false);
}

// The order is fixed: CalculateValues reads the values of the inputs and so must come after their
// evaluation.
void TCatBCItem::Recalculate() {
  MarkCalculated();
  // Texts evaluate when they are set; they are evaluated again when the
  // data (the variables they may name) changed since, unless none of them
  // names a variable and nothing they follow changed.
  if (!formulasEvaluated_ || (formulasStamp_ < CoreGlobals().DataVersion && !formulas_.Holds())) EvaluateFormulas();
  CalculateValues();
}

// Evaluates at once, without asking whether the texts are still current, and leaves the results to
// the next calculation.
void TCatBCItem::NotifyChanged() {
  EvaluateFormulas();
  ResetCalc();
}

double TCatBCItem::GetArea() const {
  if (!GetFSet() || IsNoValueFloat(GetL()) || IsNoValueFloat(GetH())) return kNoValueFloat;
  return GetL() * GetH();
}

// An entered share comes first, then the share of the entered glass area, then the default. A
// glass area of 1.5 in an area of 2.0 gives 75; one of 3.0 is capped at 100.
double TCatBCItem::GetGlassShare() const {
  if (!IsGlazedTyp(GetTyp())) return kNoValueFloat;
  if (!D_ForGlassShare.IsBlank()) return D_ForGlassShare.GetValue();
  const double area = GetArea();
  if (D_ForFGlass.IsBlank() || IsNoValueFloat(area)) return kDefaultGlassShare;
  // An area of 0 would otherwise be a divisor.
  if (IsNoValueFloat(D_ForFGlass.GetValue()) || area == 0) return kNoValueFloat;
  return std::min(D_ForFGlass.GetValue() / area * 100, 100.0);
}

// The reverse of GetGlassShare: a share of 60 and an area of 2.0 give 1.2. An entered glass area
// is returned as it is, even next to an entered share. The two methods do not loop, as
// GetGlassShare reads the input directly.
double TCatBCItem::GetFGlass() const {
  if (!IsGlazedTyp(GetTyp())) return kNoValueFloat;
  const double share = GetGlassShare();
  const double area = GetArea();
  if (!D_ForFGlass.IsBlank() || IsNoValueFloat(share) || IsNoValueFloat(area)) return D_ForFGlass.GetValue();
  return share * area / 100;
}

// Without a noticeable glass share there is no g value, even if one was entered. An entered g goes
// before the table, whose first entry belongs to type 1.
double TCatBCItem::GetGgl() const {
  if (!IsGlazedTyp(GetTyp())) return kNoValueFloat;
  const double share = GetGlassShare();
  if (IsNoValueFloat(share) || share <= kGlassThreshold) return kNoValueFloat;
  if (!D_ForGgl.IsBlank()) return D_ForGgl.GetValue();
  const int32_t glTyp = GetGlTyp();
  return glTyp >= 1 && glTyp <= 8 ? kGlazingG[glTyp - 1] : kNoValueFloat;
}

// Two g values occur twice in the table and the first match wins: 0.75 gives type 2, never 8, and
// 0.50 gives type 6, never 7. The result is 0 when nothing matches.
int32_t TCatBCItem::GlazingTypOfG(double g) {
  if (IsNoValueFloat(g)) return 0;
  for (int32_t i = 0; i < 8; ++i)
    if (std::fabs(kGlazingG[i] - g) < kGlazingMatch) return i + 1;
  return 0;
}

bool TCatBCItem::HasGlass() const {
  const double share = GetGlassShare();
  const double g = GetGgl();
  return IsGlazedTyp(GetTyp()) && !IsNoValueFloat(share) && share > kGlassThreshold && !IsNoValueFloat(g) &&
         g > kGlassThreshold;
}

// An unknown thickness becomes 0 here instead of no value.
double TCatBCItem::GetDforLadd() {
  const double d = GetD();
  return IsNoValueFloat(d) ? 0 : d;
}

bool TCatBCItem::IsExternalWindowOrDoor() const { return IsGlazedTyp(GetTyp()); }

// ---- default bridges ----

int32_t TCatBCItem::DefBridgeCount() const { return defBridges_->Count(); }

// The cast is unchecked and relies on the collection holding nothing but default bridges. The
// collection stays the owner.
TDatDefBCThermalBridge* TCatBCItem::DefBridge(int32_t index) const {
  return static_cast<TDatDefBCThermalBridge*>(defBridges_->At(index));
}

TDatDefBCThermalBridge* TCatBCItem::AddDefBridge(int32_t bridgeTyp) {
  auto bridge = std::make_unique<TDatDefBCThermalBridge>();
  bridge->SetTyp(bridgeTyp);
  bridge->Owner = this;
  // The pointer is taken before the move, which leaves the unique_ptr empty.
  TDatDefBCThermalBridge* added = bridge.get();
  defBridges_->Insert(std::move(bridge));
  return added;
}

TDatDefBCThermalBridge* TCatBCItem::DefaultBridgeByTyp(int32_t bridgeTyp) const {
  for (int32_t i = 0; i < DefBridgeCount(); ++i)
    if (DefBridge(i)->GetTyp() == bridgeTyp) return DefBridge(i);
  return nullptr;
}

TDatDefBCThermalBridge* TCatBCItem::BridgesViewItem(int32_t index) const {
  return index >= 0 && index < BridgesViewCount() ? bridgesView_[static_cast<size_t>(index)] : nullptr;
}

// Fits the bridges to the component type. With rebuild they are all made anew; without it,
// matching ones keep their data: for the types 1 and 2, stored bridges 2 and 5 become 2 and 1. If
// no type function is set, the bridges stay and just the view is rebuilt.
void TCatBCItem::BuildDefaultBridges(bool rebuild) {
  // Cleared first because its pointers would dangle once the bridges are freed.
  bridgesView_.clear();
  if (const auto& typesOf = PhysicsGlobals().BridgeTypesOf) {
    const std::vector<int32_t> types = typesOf(GetTyp());
    if (rebuild) defBridges_->FreeAll();
    for (int32_t t : types)
      if (t != kBridgeTypNotCalculated && !DefaultBridgeByTyp(t)) AddDefBridge(t);
    // Runs backwards, so removing an entry does not shift those still to be visited.
    for (int32_t i = DefBridgeCount() - 1; i >= 0; --i) {
      const int32_t t = DefBridge(i)->GetTyp();
      if (t != kBridgeTypNotCalculated && std::find(types.begin(), types.end(), t) == types.end())
        defBridges_->AtFree(i);
    }
  }
  RebuildBridgesView();
}

void TCatBCItem::RebuildBridgesView() {
  bridgesView_.clear();
  // Bridges in the ground (types 11..18) are shown only under the extended
  // component types, a switch that is off.
  for (int32_t i = 0; i < DefBridgeCount(); ++i) {
    TDatDefBCThermalBridge* bridge = DefBridge(i);
    bridge->Owner = this;
    if (bridge->GetTyp() < 11 || bridge->GetTyp() > 18) bridgesView_.push_back(bridge);
  }
}

void TCatBCItem::SetTyp(int32_t value) {
  // Compared before the base stores the new type. Setting the same type again keeps the bridges
  // with their data, while a real change discards them.
  const bool changed = value != GetTyp();
  TCustomBC0::SetTyp(value);
  if (changed) BuildDefaultBridges(true);
  ResetCalc();
}

// ---- WT2008 ----

void TCatBCItem::AddWTError(int32_t contextTyp, int32_t buildingKind, const std::string& roomName, double area,
                            double te, double ti, const TBCWTRequirements* requirement) {
  auto error = std::make_unique<TDatBCWTError>();
  error->Component = this;
  error->Requirement = requirement;
  error->ContextBCTyp = contextTyp;
  error->BuildingWTType = IntValueToByte(buildingKind);
  error->A = area;
  error->TeH = te;
  error->TiH = ti;
  error->AddRoomName(roomName);
  int32_t index = 0;
  // An equal entry is extended instead of a second one being added: areas of 4 and 6 become 10
  // with both room names. The new object is then dropped, and the temperatures of the first stay.
  if (wtErrors_->Search(error.get(), index)) {
    TDatBCWTError* existing = wtErrors_->ErrorAt(index);
    AddToFloatValue(existing->A, area);
    existing->AddRoomName(roomName);
    return;
  }
  wtErrors_->Insert(std::move(error));
}

// The limit is cleared together with the errors, so neither outlives the calculation it came from.
void TCatBCItem::ClearWTErrors() {
  wtErrors_->FreeAll();
  WTUmax = kNoValueFloat;
}

void TCatBCItem::Reset() {
  ClearWTErrors();
  TCustomBC0::Reset();
}

void TCatBCItem::ResetAndRecalc() {
  ClearWTErrors();
  TCustomBC0::ResetAndRecalc();
}

// ---- streams ----

bool TCatBCItem::IsEmpty() const {
  // The integer choices, such as D_GlTyp, are not looked at here, so they do not make a component
  // count as filled.
  if (!TCustomBC0::IsEmpty() || GetFSet() || !TrimStr(AddDescription).empty()) return false;
  for (const TFormulaInput* input :
       {&ForL, &ForH, &D_ForGlassShare, &D_ForFGlass, &D_ForGgl, &D_ForEmis, &D_ForSolAbs, &D_ForFshgl})
    if (!input->IsBlank()) return false;
  for (int32_t i = 0; i < DefBridgeCount(); ++i)
    if (!DefBridge(i)->IsEmpty()) return false;
  return true;
}

void TCatBCItem::Load(TObjectStream& s) {
  TCustomBC0::Load(s);
  SetVisible(true);
  kindFlags_ = s.ReadCardinal();
  for (TFormulaInput* input : {&ForL, &ForH, &D_ForGlassShare, &D_ForFGlass, &D_ForGgl}) ReadFormula(s, *input);
  // The stored construction type is kept: both item windows edit it.
  D_ConstrType = s.ReadInteger();
  // In a stream of a negative version the fields of this class end here. The glazing type is
  // derived from the g value and the rest gets defaults; reading on would consume the fields of
  // the derived class.
  if (s.Version < 0) {
    D_GlTyp = GlazingTypOfG(D_ForGgl.GetValue());
    for (TFormulaInput* input : {&D_ForEmis, &D_ForSolAbs, &D_ForFshgl}) input->SetText({});
    D_FshglTyp = D_ExternalSurfaceTyp = D_CalcNonTransparentQsolTyp = kNoValueInt;
    defBridges_->FreeAll();
    BuildDefaultBridges(true);
    ResetCalc();
    return;
  }
  D_GlTyp = s.ReadInteger();
  for (TFormulaInput* input : {&D_ForEmis, &D_ForSolAbs, &D_ForFshgl}) ReadFormula(s, *input);
  D_FshglTyp = s.ReadInteger();
  D_ExternalSurfaceTyp = s.ReadInteger();
  D_CalcNonTransparentQsolTyp = s.ReadInteger();
  const int32_t count = s.ReadInteger();
  // Checked before the existing bridges are freed and the count drives the loop.
  s.CheckCount(count, 6);
  defBridges_->FreeAll();
  for (int32_t i = 0; i < count; ++i) {
    auto bridge = std::make_unique<TDatDefBCThermalBridge>();
    bridge->Load(s);
    bridge->Owner = this;
    defBridges_->Insert(std::move(bridge));
  }
  // The type was read without SetTyp, so the bridges are fitted to it here. The argument false
  // keeps the data of those just loaded.
  BuildDefaultBridges(false);
  ResetCalc();
}

// Writes the texts and not their values, so formulas survive. All bridges are written, including
// those the view leaves out.
void TCatBCItem::Store(TObjectStream& s) const {
  TCustomBC0::Store(s);
  s.WriteCardinal(kindFlags_);
  for (const TFormulaInput* input : {&ForL, &ForH, &D_ForGlassShare, &D_ForFGlass, &D_ForGgl})
    s.WriteStr(input->GetText());
  s.WriteInteger(D_ConstrType);
  s.WriteInteger(D_GlTyp);
  for (const TFormulaInput* input : {&D_ForEmis, &D_ForSolAbs, &D_ForFshgl}) s.WriteStr(input->GetText());
  s.WriteInteger(D_FshglTyp);
  s.WriteInteger(D_ExternalSurfaceTyp);
  s.WriteInteger(D_CalcNonTransparentQsolTyp);
  s.WriteInteger(DefBridgeCount());
  for (int32_t i = 0; i < DefBridgeCount(); ++i) DefBridge(i)->Store(s);
}

void TCatBCItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TCustomBC0::GetCopy(dest);
  d.AddDescription = AddDescription;
  d.ForL = ForL, d.ForH = ForH, d.D_ForGlassShare = D_ForGlassShare, d.D_ForFGlass = D_ForFGlass;
  d.D_ForGgl = D_ForGgl, d.D_ForEmis = D_ForEmis, d.D_ForSolAbs = D_ForSolAbs, d.D_ForFshgl = D_ForFshgl;
  d.D_ConstrType = D_ConstrType, d.D_GlTyp = D_GlTyp, d.D_FshglTyp = D_FshglTyp;
  d.D_ExternalSurfaceTyp = D_ExternalSurfaceTyp, d.D_CalcNonTransparentQsolTyp = D_CalcNonTransparentQsolTyp;
  d.kindFlags_ = kindFlags_;
  d.kindValue_ = kindValue_, d.u_ = u_, d.up_ = up_;
  d.WTUmax = WTUmax;
  d.readResults_ = readResults_;
  d.defBridges_->FreeAll();
  for (int32_t i = 0; i < DefBridgeCount(); ++i) {
    std::unique_ptr<TStreamableObject> bridge;
    DefBridge(i)->GetCopy(bridge);
    // The copied bridge must name the copy as its owner and not the source.
    static_cast<TDatDefBCThermalBridge&>(*bridge).Owner = &d;
    d.defBridges_->Insert(std::move(bridge));
  }
  // Fills the copy's own view, which must point at its own bridges.
  d.BuildDefaultBridges(false);
  d.ResetCalc();
}

// ---- TCatBCStandardItem ----

void TCatBCStandardItem::EvaluateFormulas() {
  TCatBCItem::EvaluateFormulas();
  EvaluateInputs({&ForU, &ForUp, &ForD, &D_ForDforLadd});
}

// The shutter term is a resistance and cannot be added to U directly: a U of 0.5 becomes 1 / (2 +
// kDRShutter). The test for a positive U also keeps a 0 from being a divisor.
void TCatBCStandardItem::CalculateValues() {
  u_ = ForU.GetValue();
  up_ = ForUp.GetValue();
  kindValue_ = ForD.GetValue();
  if (!IsNoValueFloat(u_) && u_ > 0) u_ = 1 / (1 / u_ + kDRShutter);
}

double TCatBCStandardItem::GetDforLadd() {
  // Types 11 and 12 may have a separate ceiling thickness; if it has no value, the thickness of
  // the whole component is used.
  if ((GetTyp() == 11 || GetTyp() == 12) && !IsNoValueFloat(D_ForDforLadd.GetValue())) return D_ForDforLadd.GetValue();
  return TCatBCItem::GetDforLadd();
}

bool TCatBCStandardItem::IsEmpty() const {
  if (!TCatBCItem::IsEmpty()) return false;
  for (const TFormulaInput* input : {&ForU, &ForUp, &ForD, &D_ForDforLadd})
    if (!input->IsBlank()) return false;
  return true;
}

void TCatBCStandardItem::Load(TObjectStream& s) {
  TCatBCItem::Load(s);
  // These four follow the base fields for every stream version, in the order in which Store writes
  // them.
  for (TFormulaInput* input : {&ForU, &ForUp, &ForD, &D_ForDforLadd}) ReadFormula(s, *input);
}

void TCatBCStandardItem::Store(TObjectStream& s) const {
  TCatBCItem::Store(s);
  for (const TFormulaInput* input : {&ForU, &ForUp, &ForD, &D_ForDforLadd}) s.WriteStr(input->GetText());
}

void TCatBCStandardItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TCatBCItem::GetCopy(dest);
  d.ForU = ForU, d.ForUp = ForUp, d.ForD = ForD, d.D_ForDforLadd = D_ForDforLadd;
}

}  // namespace hqz
