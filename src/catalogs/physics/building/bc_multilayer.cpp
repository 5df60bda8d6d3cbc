/*
 * Holds the data side of a component built from material layers: its cross-sections, the ground,
 * air-space and edge-insulation inputs, the link to an adjacent component, and streaming and
 * copying of all of these. Inputs live as formula texts that EvaluateFormulas turns into values,
 * and the getters of computed values run Recalculate first when NeedsRecalc says so. Materials and
 * the adjacent component are kept as symbols and looked up through PhysicsGlobals on each request.
 * Edits to crosses or layers end in LayersChanged, after which the calculation reads the layers
 * again. Load and Store must keep the same field order.
 */
#include "catalogs/physics/building/bc_multilayer.h"

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TBCCross, TLinesItem)
HQZ_DEFINE_CLASS(TCatBCMultylayerItem, TCatBCItem, .Code = 602)

namespace {

// Only the text comes from the stream; the value follows when the formulas are evaluated.
void ReadFormula(TObjectStream& s, TFormulaInput& input) { input.SetText(s.ReadStr()); }

// The two lists must be different objects, because the target is emptied before the source is
// read. A null entry is handed on as null.
void CopyList(const TObjectCollection& from, TObjectCollection& to) {
  to.FreeAll();
  for (int32_t i = 0; i < from.Count(); ++i) {
    std::unique_ptr<TStreamableObject> copy;
    if (const TStreamableObject* item = from.At(i)) item->GetCopy(copy);
    to.Insert(std::move(copy));
  }
}

// "A".."Z", then "ZA".."ZZ", "ZZA"...: the n-th name of the sequence.
std::string CrossName(int32_t n) {
  // One 'Z' is put in front for each full 26: n = 25 gives "Z", n = 26 gives "ZA", n = 51 "ZZ" and
  // n = 52 "ZZA".
  std::string name(static_cast<size_t>(n / 26), 'Z');
  name += static_cast<char>('A' + n % 26);
  return name;
}

}  // namespace

// ---- TBCCross ----

TBCCross::TBCCross() : list1_(std::make_unique<TObjectCollection>()), list2_(std::make_unique<TObjectCollection>()) {}
TBCCross::~TBCCross() = default;

void TBCCross::SetSymbol(const std::string& text) { symbol_ = TrimStr(text); }

void TBCCross::Load(TObjectStream& s) {
  symbol_ = s.ReadStr();
  ReadFormula(s, ForL_A);
  // List 2 comes before list 1 in the stream; Store writes them the same way, so the two must
  // change together.
  list2_->Load(s);
  list1_->Load(s);
}

void TBCCross::Store(TObjectStream& s) const {
  s.WriteStr(symbol_);
  s.WriteStr(ForL_A.GetText());
  list2_->Store(s);
  list1_->Store(s);
}

void TBCCross::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The target is settled first, so that the base class and the lines below fill the same object.
  // The lists are copied entry by entry, and the copy shares no layer with the source.
  auto& d = CopyTarget(dest, *this);
  TLinesItem::GetCopy(dest);
  d.symbol_ = symbol_;
  d.ForL_A = ForL_A;
  CopyList(*list1_, *d.list1_);
  CopyList(*list2_, *d.list2_);
}

// ---- TCatBCMultylayerItem ----

TCatBCMultylayerItem::TCatBCMultylayerItem() { AddCross(); }
TCatBCMultylayerItem::~TCatBCMultylayerItem() = default;

// This and the next two setters write the same field, each for its own types only; for another
// type the text is silently dropped. The type therefore has to be set before the symbol. ResetCalc
// marks the results as outdated, since the adjacent component is an input of the component.
void TCatBCMultylayerItem::SetPGPiwBySZGDisplaySymbol(const std::string& text) {
  if (GetTyp() != bcSZG) return;
  adjacent_ = TrimStr(text);
  ResetCalc();
}

void TCatBCMultylayerItem::SetSZGOnPGPiwDisplaySymbol(const std::string& text) {
  if (GetTyp() != bcPGP && GetTyp() != bcPG2) return;
  adjacent_ = TrimStr(text);
  ResetCalc();
}

void TCatBCMultylayerItem::SetSZOnPGDisplaySymbol(const std::string& text) {
  if (GetTyp() != bcPG) return;
  adjacent_ = TrimStr(text);
  ResetCalc();
}

void TCatBCMultylayerItem::SetTyp(int32_t value) {
  // The symbol names a different kind of component for each type, so it does not survive a real
  // change of type. The comparison has to come before the base call, which sets the new type;
  // setting the same type again keeps the symbol.
  if (value != GetTyp()) adjacent_.clear();
  TCatBCItem::SetTyp(value);
}

TBCCross* TCatBCMultylayerItem::Cross(int32_t index) const {
  return index >= 0 && index < CrossCount() ? crosses_[static_cast<size_t>(index)].get() : nullptr;
}

// The search starts at "A" each time, so gaps are filled: with "A" and "C" present the new cross
// is "B". The current cross stays as it was. The returned pointer is owned by the component and
// stays valid when further crosses are added, because the vector holds pointers.
TBCCross* TCatBCMultylayerItem::AddCross() {
  int32_t n = 0;
  auto taken = [&](const std::string& name) {
    for (const auto& c : crosses_)
      if (c->GetSymbol() == name) return true;
    return false;
  };
  while (taken(CrossName(n))) ++n;
  auto cross = std::make_unique<TBCCross>();
  cross->SetSymbol(CrossName(n));
  crosses_.push_back(std::move(cross));
  LayersChanged();
  return crosses_.back().get();
}

// An index outside the list is ignored and the current cross stays selected.
void TCatBCMultylayerItem::SetCurrentCross(int32_t index) {
  if (index < 0 || index >= CrossCount()) return;
  currentCross_ = index;
  LayersChanged();
}

// Skip concerns the item itself and goes to the base call only; the layers are passed false.
// Entries that are not layers are passed over.
void TCatBCMultylayerItem::ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) {
  TCatBCItem::ForEachSubItem(level, limit, skip, callback);
  TBCCross* cross = Cross(currentCross_);
  if (level >= limit || !cross) return;
  for (TObjectCollection* list : {&cross->List2(), &cross->List1()})
    for (int32_t i = 0; i < list->Count(); ++i)
      if (auto* layer = dynamic_cast<TDatMatLayer*>(list->At(i)))
        layer->ForEachSubItem(level + 1, limit, false, callback);
}

TObjectCollection& TCatBCMultylayerItem::CurrentLayers() {
  if (crosses_.empty()) AddCross();
  return Cross(currentCross_)->List1();
}

TObjectCollection& TCatBCMultylayerItem::CurrentRoofLayers() {
  if (crosses_.empty()) AddCross();
  return Cross(currentCross_)->List2();
}

TDatMatLayer* TCatBCMultylayerItem::AddLayer(TObjectCollection& list, const std::string& displaySymbol,
                                             const std::string& forD) {
  auto layer = std::make_unique<TDatMatLayer>();
  // The plain pointer is taken before the list receives ownership, as the unique_ptr is null after
  // the move.
  TDatMatLayer* added = layer.get();
  list.Insert(std::move(layer));
  added->SetOwnerLinks(this, &list);
  added->SetD_DisplaySymbol(displaySymbol);
  added->SetForD(forD);
  LayersChanged();
  return added;
}

void TCatBCMultylayerItem::SetSubItemOwners() {
  for (const auto& cross : crosses_)
    for (TObjectCollection* list : {&cross->List1(), &cross->List2()})
      for (int32_t i = 0; i < list->Count(); ++i)
        if (auto* layer = dynamic_cast<TDatMatLayer*>(list->At(i))) layer->SetOwnerLinks(this, list);
}

void TCatBCMultylayerItem::NotifyChanged() {
  TCatBCItem::NotifyChanged();
  LayersChanged();
}

// A new formula input has to be added here as well as in IsEmpty, Load, Store and GetCopy, which
// each name the inputs one by one.
void TCatBCMultylayerItem::EvaluateFormulas() {
  TCatBCItem::EvaluateFormulas();
  EvaluateInputs({&ForBPG, &ForD_Z, &ForHSG, &ForHWP, &ForHorizInsulationLength, &ForHorizInsulationThickness,
                  &ForVertInsulationLength, &ForVertInsulationThickness});
}

double TCatBCMultylayerItem::GetDInsul() {
  if (NeedsRecalc()) Recalculate();
  return dInsul_;
}

double TCatBCMultylayerItem::GetRInsul() {
  if (NeedsRecalc()) Recalculate();
  return rInsul_;
}

double TCatBCMultylayerItem::GetDforLadd() {
  // DStr is a result of the calculation, so it may be read only after the update.
  if (NeedsRecalc()) Recalculate();
  if (IsFlatRoofTyp(GetTyp()) && !IsNoValueFloat(DStr)) return DStr;
  return TCatBCItem::GetDforLadd();
}

// With ground level 100, groundwater level 97.5 and HSG 1.2 the distance is 1.3 m; a bcPG floor
// counts as lying at ground level and gets 2.5 m. Groundwater above the floor gives 0, not a
// negative distance. A missing level or HSG gives no value.
double TCatBCMultylayerItem::GetZ() const {
  if (!ForD_Z.IsBlank()) return ForD_Z.GetValue();
  const TPhysicsGlobals& g = PhysicsGlobals();
  if (g.QNorm != kQNormEN12831) return kNoValueFloat;
  const double a = GetTyp() == bcPG ? 0.0 : GetHSG();
  if (IsNoValueFloat(a) || IsNoValueFloat(g.GroundLevel) || IsNoValueFloat(g.GroundwaterLevel)) return kNoValueFloat;
  return std::max(g.GroundLevel - g.GroundwaterLevel - a, 0.0);
}

// Null when no lookup function is installed or the symbol is empty, so callers have to test the
// result.
TCatMatItem0* TCatBCMultylayerItem::FindMaterial(const std::string& symbol) const {
  const auto& find = PhysicsGlobals().FindMaterial;
  return find && !symbol.empty() ? find(symbol) : nullptr;
}

TCatBCItem* TCatBCMultylayerItem::GetAdjacent() {
  const auto& find = PhysicsGlobals().FindComponent;
  return find && !adjacent_.empty() ? find(adjacent_) : nullptr;
}

TCatMatItem0* TCatBCMultylayerItem::GetHorizInsulation() { return FindMaterial(HorizInsulationDisplaySymbol); }
TCatMatItem0* TCatBCMultylayerItem::GetVertInsulation() { return FindMaterial(VertInsulationDisplaySymbol); }

bool TCatBCMultylayerItem::HasHorizInsulation() {
  return GetHorizInsulation() && !IsNoValueFloat(ForHorizInsulationThickness.GetValue()) &&
         !IsNoValueFloat(ForHorizInsulationLength.GetValue());
}

// The Has test also guarantees that the material lookup below is not null.
double TCatBCMultylayerItem::GetHorizInsulationR() {
  if (!HasHorizInsulation()) return kNoValueFloat;
  return GetHorizInsulation()->GetR(GetTyp(), GetHumCond(), ForHorizInsulationThickness.GetValue(), nullptr, -1);
}

double TCatBCMultylayerItem::GetVertInsulationR() {
  if (!HasVertInsulation()) return kNoValueFloat;
  return GetVertInsulation()->GetR(GetTyp(), GetHumCond(), ForVertInsulationThickness.GetValue(), nullptr, -1);
}

bool TCatBCMultylayerItem::HasUAndRi() {
  EvaluateFormulasUnlessHeld();
  // GetU has to stand first: it runs a pending calculation, which also writes Ri.
  return !IsNoValueFloat(GetU()) && !IsNoValueFloat(Ri);
}

bool TCatBCMultylayerItem::HasCompleteVapourData() {
  if (!HasUAndRi()) return false;
  const auto withoutRp = [](TObjectCollection& layers) {
    for (int32_t i = 0; i < layers.Count(); ++i)
      if (const auto* layer = dynamic_cast<const TDatMatLayer*>(layers.At(i)); layer && layer->HasRWithoutRp())
        return true;
    return false;
  };
  // The roof list is examined for flat roofs only; leftover layers in list 2 of another type do
  // not count.
  return !withoutRp(CurrentLayers()) && !(IsFlatRoofTyp(GetTyp()) && withoutRp(CurrentRoofLayers()));
}

bool TCatBCMultylayerItem::HasVertInsulation() {
  return GetVertInsulation() && !IsNoValueFloat(ForVertInsulationThickness.GetValue()) &&
         !IsNoValueFloat(ForVertInsulationLength.GetValue());
}

bool TCatBCMultylayerItem::IsEmpty() const {
  if (!TCatBCItem::IsEmpty()) return false;
  // The texts are tested, not the values, so a formula that gives no value still makes the
  // component non-empty.
  for (const TFormulaInput* input :
       {&ForBPG, &ForD_Z, &ForHSG, &ForHWP, &ForHorizInsulationLength, &ForHorizInsulationThickness,
        &ForVertInsulationLength, &ForVertInsulationThickness})
    if (!input->IsBlank()) return false;
  return TrimStr(adjacent_).empty() && TrimStr(HorizInsulationDisplaySymbol).empty() &&
         TrimStr(VertInsulationDisplaySymbol).empty();
}

void TCatBCMultylayerItem::Load(TObjectStream& s) {
  TCatBCItem::Load(s);
  for (TFormulaInput* input : {&ForBPG, &ForD_Z, &ForHSG, &ForHWP}) ReadFormula(s, *input);
  adjacent_ = s.ReadStr();
  HorizInsulationDisplaySymbol = s.ReadStr();
  ReadFormula(s, ForHorizInsulationThickness);
  ReadFormula(s, ForHorizInsulationLength);
  VertInsulationDisplaySymbol = s.ReadStr();
  ReadFormula(s, ForVertInsulationThickness);
  ReadFormula(s, ForVertInsulationLength);
  // A negative version marks the older form, which has neither the HeterogenousConstr flag nor a
  // cross count. Its lists also come as list 2, then list 1, but SetSingleCross takes list 1
  // first.
  if (s.Version < 0) {
    // The older form holds one cross: its list 2 and list 1.
    HeterogenousConstr = false;
    auto list2 = std::make_unique<TObjectCollection>();
    list2->Load(s);
    auto list1 = std::make_unique<TObjectCollection>();
    list1->Load(s);
    SetSingleCross(std::move(list1), std::move(list2));
    return;
  }
  HeterogenousConstr = s.ReadBoolean();
  const int32_t count = s.ReadInteger();
  // A cross is at least two texts and two collection heads.
  s.CheckCount(count, 28);
  // Drops the cross "A" that the constructor made, so that only the crosses read remain.
  crosses_.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto cross = std::make_unique<TBCCross>();
    cross->Load(s);
    crosses_.push_back(std::move(cross));
  }
  // CurrentLayers and CurrentRoofLayers dereference the current cross, so a stream with no crosses
  // still has to leave one at index 0.
  if (crosses_.empty()) AddCross();
  currentCross_ = 0;
  SetSubItemOwners();
  LayersChanged();
}

void TCatBCMultylayerItem::Store(TObjectStream& s) const {
  TCatBCItem::Store(s);
  for (const TFormulaInput* input : {&ForBPG, &ForD_Z, &ForHSG, &ForHWP}) s.WriteStr(input->GetText());
  s.WriteStr(adjacent_);
  s.WriteStr(HorizInsulationDisplaySymbol);
  s.WriteStr(ForHorizInsulationThickness.GetText());
  s.WriteStr(ForHorizInsulationLength.GetText());
  s.WriteStr(VertInsulationDisplaySymbol);
  s.WriteStr(ForVertInsulationThickness.GetText());
  s.WriteStr(ForVertInsulationLength.GetText());
  s.WriteBoolean(HeterogenousConstr);
  s.WriteInteger(CrossCount());
  for (const auto& cross : crosses_) cross->Store(s);
}

// Texts, symbols and values read from a results file are copied, but not the results computed
// here; LayersChanged makes the copy read its own layers.
void TCatBCMultylayerItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TCatBCItem::GetCopy(dest);
  d.readCalcResults_ = readCalcResults_;
  d.HeterogenousConstr = HeterogenousConstr;
  d.ForBPG = ForBPG, d.ForD_Z = ForD_Z, d.ForHSG = ForHSG, d.ForHWP = ForHWP;
  d.ForHorizInsulationLength = ForHorizInsulationLength, d.ForHorizInsulationThickness = ForHorizInsulationThickness;
  d.ForVertInsulationLength = ForVertInsulationLength, d.ForVertInsulationThickness = ForVertInsulationThickness;
  d.HorizInsulationDisplaySymbol = HorizInsulationDisplaySymbol;
  d.VertInsulationDisplaySymbol = VertInsulationDisplaySymbol;
  d.adjacent_ = adjacent_;
  d.crosses_.clear();
  for (const auto& cross : crosses_) {
    // Starting from null makes each cross a new object, whose ownership then passes to the
    // target's vector.
    std::unique_ptr<TStreamableObject> copy;
    cross->GetCopy(copy);
    d.crosses_.emplace_back(static_cast<TBCCross*>(copy.release()));
  }
  d.currentCross_ = currentCross_;
  // The copied layers must point to the new component and its lists, not to the source.
  d.SetSubItemOwners();
  d.LayersChanged();
}

}  // namespace hqz
