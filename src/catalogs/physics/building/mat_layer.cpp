/*
 * Resolves a layer's display symbol and thickness formula to a catalogue material and derives the
 * uncorrected values from them, together with the owner component's type and humidity condition.
 * Linking is lazy: loading, copying and ResetCalc only clear linked_, and the next GetMaterial
 * call looks the symbol up again through PhysicsGlobals(). Changes to the layer travel up to the
 * component through LayersChanged, while the corrected resistances are read back from it. Until
 * the component sets the owner links, fallback values are used for type, condition and list
 * position.
 */
#include "catalogs/physics/building/mat_layer.h"

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_base.h"
#include "catalogs/physics/building/mat_items.h"
#include "core/checks/error_writer.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatMatLayer, TDatProjectItem, .Code = 0x0400025C, .Code16 = 604)

namespace {
constexpr int kThicknessDecimals = 4;
constexpr double kNoLambdacor = 1000000;
}  // namespace

TDatMatLayer::TDatMatLayer() = default;

void TDatMatLayer::SetOwnerLinks(TCustomBC0* component, TObjectCollection* layers) {
  component_ = component;
  layers_ = layers;
  Owner = component;
  if (component_) component_->LayersChanged();
}

int32_t TDatMatLayer::HumCond() const { return component_ ? component_->GetHumCond() : kHumCondAverage; }
// Without a component the material is asked for its resistances as type 15 in the average
// condition.
int32_t TDatMatLayer::ComponentTyp() const { return component_ ? component_->GetTyp() : 15; }
int32_t TDatMatLayer::IndexInList() const { return layers_ ? layers_->IndexOf(this) : -1; }

void TDatMatLayer::Link() {
  linked_ = true;
  SetCalcState(false);
  // Evaluated before the lookup, so the thickness is current even when the symbol finds no
  // material.
  forD_.Evaluate(PhysicsGlobals().LayerVariables);
  const auto& find = PhysicsGlobals().FindMaterial;
  material_ = find ? find(GetDisplaySymbol()) : nullptr;
  if (!material_) return;
  SetTyp(material_->GetTyp());
  // An imposed thickness replaces the text of the input as well as its value, so Store afterwards
  // writes the imposed number and not the formula.
  if (material_->HasD()) forD_.SetValue(material_->GetD(kNoValueFloat), kThicknessDecimals);
}

// Reading may relink: this const getter can change the layer's type and thickness input, so the
// getters below fetch the material before they read forD_.
TCatMatItem0* TDatMatLayer::GetMaterial() const {
  if (!linked_ || NeedsCalc()) const_cast<TDatMatLayer*>(this)->Link();
  return material_;
}

void TDatMatLayer::SetMaterial(TCatItem* item) {
  auto* material = dynamic_cast<TCatMatItem0*>(item);
  if (!material) return;
  // Link searches by display symbol, so the symbol has to be set first. The item passed in is not
  // kept: material_ becomes what the lookup returns for that symbol, which may be null.
  SetD_DisplaySymbol(material->GetDisplaySymbol());
  Link();
  if (component_) component_->LayersChanged();
}

TCatItem* TDatMatLayer::GetCatItem() const { return GetMaterial(); }

void TDatMatLayer::SetForD(const std::string& text) {
  forD_.SetText(text);
  forD_.Evaluate(PhysicsGlobals().LayerVariables);
  if (component_) component_->LayersChanged();
}

void TDatMatLayer::SetD(double value) {
  forD_.SetValue(value, kThicknessDecimals);
  if (component_) component_->LayersChanged();
}

void TDatMatLayer::SetEvaluatedD(double value) {
  // Writing back an unchanged value must not outdate the component's results.
  if (value == forD_.GetValue()) return;
  forD_.SetEvaluatedValue(value);
  if (component_) component_->LayersChanged();
}

double TDatMatLayer::GetD() const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetD(forD_.GetValue()) : forD_.GetValue();
}

double TDatMatLayer::GetLambda() const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetLambda(HumCond()) : kNoValueFloat;
}

double TDatMatLayer::GetDelta() const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetDelta(HumCond()) : kNoValueFloat;
}

double TDatMatLayer::GetMi() const {
  const TCatMatItem0* m = GetMaterial();
  if (!m) return kNoValueFloat;
  const double delta = m->GetDelta(HumCond());
  // A δ of 0.072 gives 0.00072 / 0.072 * 1000000 = 10000. A missing, zero or very small δ gives
  // kMaxMi, which also keeps the division away from 0.
  return IsNoValueFloat(delta) || delta <= kDeltaOfMaxMi ? kMaxMi : kDeltaAir / delta * 1000000;
}

double TDatMatLayer::GetRo() const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetRo() : kNoValueFloat;
}

double TDatMatLayer::GetCW() const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetCW() : kNoValueFloat;
}

// A calculation walking the list passes the position it already has; GetR and GetRp search for it
// with IndexOf on every call.
double TDatMatLayer::ResistanceAt(int32_t index) const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetR(ComponentTyp(), HumCond(), m->GetD(forD_.GetValue()), layers_, index) : kNoValueFloat;
}

double TDatMatLayer::VapourResistanceAt(int32_t index) const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetRp(ComponentTyp(), HumCond(), m->GetD(forD_.GetValue()), layers_, index) : kNoValueFloat;
}

TDatMatLayer::TPassValues TDatMatLayer::PassValues(int32_t index) const {
  const TCatMatItem0* m = GetMaterial();
  if (!m) return {kNoValueFloat, kNoValueFloat, forD_.GetValue(), kNoValueInt};
  const double d = m->GetD(forD_.GetValue());
  const int32_t typ = ComponentTyp(), hum = HumCond();
  return {m->GetR(typ, hum, d, layers_, index), m->GetRp(typ, hum, d, layers_, index), d, m->GetTyp()};
}

double TDatMatLayer::GetR() const { return ResistanceAt(IndexInList()); }
double TDatMatLayer::GetRp() const { return VapourResistanceAt(IndexInList()); }

// kRpPerSd equals 1 / kDeltaAir, so Sd is the thickness of still air with the same resistance: Rp
// 2777.78 gives about 2 m.
double TDatMatLayer::GetSd() const {
  const double rp = GetRp();
  return IsNoValueFloat(rp) ? kNoValueFloat : rp / kRpPerSd;
}

double TDatMatLayer::GetRcor() const { return component_ ? component_->LayerRcor(this) : kNoValueFloat; }
double TDatMatLayer::GetRpcor() const { return component_ ? component_->LayerRpcor(this) : kNoValueFloat; }

double TDatMatLayer::GetSdcor() const {
  const double rpcor = GetRpcor();
  return IsNoValueFloat(rpcor) ? kNoValueFloat : rpcor / kRpPerSd;
}

// D 0.1 with Rcor 2.5 gives 0.04. Without a thickness or a corrected resistance, or with a
// resistance of 0, the result is kNoLambdacor and not kNoValueFloat.
double TDatMatLayer::GetLambdacor() const {
  const double d = GetD();
  const double rcor = GetRcor();
  if (IsNoValueFloat(d) || IsNoValueFloat(rcor) || rcor == 0) return kNoLambdacor;
  return d / rcor;
}

bool TDatMatLayer::HasRWithoutRp() const { return !IsNoValueFloat(GetR()) && IsNoValueFloat(GetRp()); }

std::string TDatMatLayer::GetMaterialDescription() const {
  const TCatMatItem0* m = GetMaterial();
  return m ? m->GetDescription() : std::string();
}

bool TDatMatLayer::HasMissingLambda() const { return LambdaUnusable(GetMaterial(), HumCond()); }

// Null, air layers and materials given by resistance fail the cast and count as usable. Zero is
// left to HasZeroLambda, so one conductivity never raises both messages.
bool TDatMatLayer::LambdaUnusable(const TCatMatItem0* material, int32_t humCond) {
  const auto* m = dynamic_cast<const TCatMatLamItem*>(material);
  if (!m) return false;
  const double lambda = m->GetLambda(humCond);
  return IsNoValueFloat(lambda) || lambda < 0;
}

bool TDatMatLayer::HasZeroLambda() const {
  const auto* m = dynamic_cast<const TCatMatLamItem*>(GetMaterial());
  return m && m->GetLambda(HumCond()) == 0;
}

int32_t TDatMatLayer::AddErrors(TCustomErrorsWriter* writer) {
  if (!writer || IsEmpty()) return 0;
  const std::string owner = component_ ? component_->GetDisplaySymbol() : std::string();
  int32_t count = 0;
  if (IsNoValueFloat(GetD())) {
    writer->AddErrorItemTexts(0, -1, -1, 0, kMsgLayerWithoutThickness, GetDisplaySymbol(), owner);
    ++count;
  }
  // A layer with a thickness but a blank symbol gets no unknown-material message; only a symbol
  // that finds nothing does.
  if (!TrimStr(GetDisplaySymbol()).empty() && !GetMaterial()) {
    writer->AddErrorItemTexts(0, -1, -1, 0, kMsgLayerMaterialUnknown, GetDisplaySymbol(), owner);
    ++count;
  }
  if (HasZeroLambda()) {
    writer->AddErrorItemTexts(0, -1, -1, 0, kMsgLayerLambdaZero, GetDisplaySymbol(), owner);
    ++count;
  }
  // Without a humidity condition there is no particular conductivity to miss, so the material is
  // not blamed.
  if (HasMissingLambda() && !IsNoValueInt(HumCond())) {
    writer->AddErrorItemTexts(0, -1, -1, 0, kMsgLayerLambdaMissing, GetDisplaySymbol(), owner);
    ++count;
  }
  return count;
}

// Links at once, whereas ResetCalc only marks the layer and leaves the lookup to the next read.
void TDatMatLayer::NotifyChanged() {
  Link();
  if (component_) component_->LayersChanged();
}

void TDatMatLayer::ResetCalc() {
  linked_ = false;
  if (component_) component_->LayersChanged();
}

bool TDatMatLayer::IsEmpty() const { return TDatProjectItem::IsEmpty() && forD_.IsBlank(); }

// Reads in the order Store writes: base fields, Id, formula text. Only the text is restored; its
// value follows when the layer is linked.
void TDatMatLayer::Load(TObjectStream& s) {
  TDatProjectItem::Load(s);
  ToDisplayForm(PhysicsGlobals().MatLamCat);
  Id = s.ReadInteger();
  forD_.SetText(s.ReadStr());
  linked_ = false;
}

void TDatMatLayer::Store(TObjectStream& s) const {
  // The project carries the materials it uses: the mark is a state of the
  // material for this save, never one of its stored flags.
  if (TCatMatItem0* m = GetMaterial()) m->ObjectState |= TCatItem::kStateUsed;
  TDatProjectItem::Store(s);
  s.WriteInteger(Id);
  s.WriteStr(forD_.GetText());
}

// This form has its own field order and does not go through the base class's Load.
void TDatMatLayer::Load16(TObjectStream& s) {
  Id = s.ReadInteger();
  const double d = s.ReadReal48();
  SetDisplaySymbolRaw(s.ReadStr());
  forD_.SetText(s.ReadStr8());
  Remarks = s.ReadStr8();
  // The numeric thickness counts only when no formula text was stored; otherwise the text wins and
  // is evaluated on linking.
  if (forD_.IsBlank()) forD_.SetValue(d, kThicknessDecimals);
  linked_ = false;
}

// The owner links are not copied here, and the copy looks its material up itself on first use.
void TDatMatLayer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatProjectItem::GetCopy(dest);
  d.readResults_ = readResults_;
  d.forD_ = forD_;
  d.linked_ = false;
}

}  // namespace hqz
