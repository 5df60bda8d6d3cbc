/*
 * Loads, copies and publishes by name the calculated results of building components. Each LoadExt
 * runs its base's first and then reads its own fields, so the class chain fixes the stream layout:
 * catalogue item, result set, sizes and surface data, bridges and errors, then resistances, edge
 * insulations and layer lists. GetCopy climbs the same chain and fills one target object. Bridges,
 * errors and layers are owned by their component and point back at it with raw pointers, so
 * LinkSubItems has to run once a load or a copy has put new ones in place.
 */
#include "results/components/res_components.h"

#include <utility>

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/building/bc_base.h"
#include "core/collections/int_set.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "results/components/res_bc_section.h"
#include "results/components/res_mat_layer.h"
#include "results/components/res_thermal_bridges.h"
#include "results/components/res_wt_error.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomResBC0, TSDPPicCatItem)
HQZ_DEFINE_CLASS(TCatResBCItem, TCustomResBC0)
HQZ_DEFINE_CLASS(TCatResBCStandardItem, TCatResBCItem, .Code = 0x8000025B)
HQZ_DEFINE_CLASS(TResMatLayers, TObjectCollection)
HQZ_DEFINE_CLASS(TCatResBCMultylayerItem, TCatResBCItem, .Code = 0x8000025A)

namespace {

// A read-only Float property read through Get from an object of class C.
template <class C, class F>
void FloatProp(TPropertyTable& t, std::string name, F get) {
  // The getter is stored twice, boxed in a TPropValue and as a bare double in GetFloat. Both casts
  // to C are unchecked, so the entry may only be used on objects of that class.
  TPropInfo info{std::move(name), TPropKind::Float,
                 [get](const TStreamableObject& o) { return TPropValue(get(static_cast<const C&>(o))); }};
  info.GetFloat = [get](const TStreamableObject& o) { return get(static_cast<const C&>(o)); };
  t.Add(std::move(info));
}

}  // namespace

// ---- TCustomResBC0 ----

void TCustomResBC0::Publish(TPropertyTable& t) {
  using B = TCustomResBC0;
  using S = TBCQ_EResSetItem;
  // The getters of Cwin and Gwin return the no-value marker here, so a reader by name finds both
  // properties but gets no number.
  t.Float("Cwin", &B::GetCwin);
  t.Float("Gwin", &B::GetGwin);
  // Names and enumerators are paired by hand because they differ in places: Ft reads vF, and the
  // Qeo names read the vQEo values.
  const std::pair<const char*, int> values[] = {
      {"Ft", S::vF},          {"V", S::vV},           {"M", S::vM},       {"Vq", S::vVq},     {"QT", S::vQT},
      {"QTu", S::vQTu},       {"QTob", S::vQTob},     {"QTop", S::vQTop}, {"QeoT", S::vQEoT}, {"QeoTu", S::vQEoTu},
      {"QeoTob", S::vQEoTob}, {"QeoTop", S::vQEoTop}, {"Qeos", S::vQEos}, {"Qeo", S::vQEo},   {"Qeoproc", S::vQEoproc}};
  for (const auto& value : values) {
    // Copied into a local so that the lambda captures it by value; the lambda outlives both the
    // loop and the array.
    const int index = value.second;
    FloatProp<B>(t, value.first, [index](const B& b) { return b.Value(index); });
  }
  t.String("CatSymbol", &B::GetCatSymbol);
  t.Integer("HumCond", &B::GetHumCond);
  t.Integer("ConstrType", &B::GetConstrType);
}

// The result set is made here and never replaced, which lets Value and ResultSet dereference it
// without a null check.
TCustomResBC0::TCustomResBC0() : resultSet_(std::make_unique<TBCQ_EResSetItem>()) {
  resultSet_->Clear();
  resultSet_->SetTyp(GetTyp());
}

// Defined here because deleting the result set needs its complete type, and the header only
// forward-declares it.
TCustomResBC0::~TCustomResBC0() = default;

// Makes no range check of its own, so the index has to be one of the set's enumerators, as in the
// getters below and in Publish.
double TCustomResBC0::Value(int index) const { return resultSet_->Values[static_cast<size_t>(index)]; }
double TCustomResBC0::GetFt() const { return Value(TBCQ_EResSetItem::vF); }
double TCustomResBC0::GetV() const { return Value(TBCQ_EResSetItem::vV); }
double TCustomResBC0::GetM() const { return Value(TBCQ_EResSetItem::vM); }
double TCustomResBC0::GetVq() const { return Value(TBCQ_EResSetItem::vVq); }
double TCustomResBC0::GetQT() const { return Value(TBCQ_EResSetItem::vQT); }
double TCustomResBC0::GetQTu() const { return Value(TBCQ_EResSetItem::vQTu); }
double TCustomResBC0::GetQTob() const { return Value(TBCQ_EResSetItem::vQTob); }
double TCustomResBC0::GetQTop() const { return Value(TBCQ_EResSetItem::vQTop); }
double TCustomResBC0::GetQeoT() const { return Value(TBCQ_EResSetItem::vQEoT); }
double TCustomResBC0::GetQeoTu() const { return Value(TBCQ_EResSetItem::vQEoTu); }
double TCustomResBC0::GetQeoTob() const { return Value(TBCQ_EResSetItem::vQEoTob); }
double TCustomResBC0::GetQeoTop() const { return Value(TBCQ_EResSetItem::vQEoTop); }
double TCustomResBC0::GetQeos() const { return Value(TBCQ_EResSetItem::vQEos); }
double TCustomResBC0::GetQeo() const { return Value(TBCQ_EResSetItem::vQEo); }
double TCustomResBC0::GetQeoproc() const { return Value(TBCQ_EResSetItem::vQEoproc); }

void TCustomResBC0::SetTyp(int32_t value) {
  TSDPPicCatItem::SetTyp(value);
  // Takes the type back from GetTyp instead of passing value on, so the set follows whatever the
  // base settled on.
  resultSet_->SetTyp(GetTyp());
}

bool TCustomResBC0::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  return TSDPPicCatItem::SearchText(text, options, fields) ||
         (fields.Contains(kSearchCatNumber) && ContainsText(text, catSymbol_, options));
}

void TCustomResBC0::LoadExt(TObjectStream& s) {
  TSDPPicCatItem::LoadExt(s);
  catSymbol_ = s.ReadStr();
  humCond_ = s.ReadByte();
  constrType_ = s.ReadByte();
  resultSet_->LoadExt(s);
  // Done after the set's own load, so that the item's type wins over any type the set had or took
  // on while loading.
  resultSet_->SetTyp(GetTyp());
}

void TCustomResBC0::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // d is taken before the base copy and used after it, so the base has to fill this same object
  // and not put another one into dest.
  auto& d = CopyTarget(dest, *this);
  TSDPPicCatItem::GetCopy(dest);
  d.catSymbol_ = catSymbol_;
  d.humCond_ = humCond_;
  d.constrType_ = constrType_;
  // Only the values come from the source set; its type is then taken from the target item.
  d.resultSet_->Values = resultSet_->Values;
  d.resultSet_->SetTyp(d.GetTyp());
}

// ---- TCatResBCItem ----

void TCatResBCItem::Publish(TPropertyTable& t) {
  using I = TCatResBCItem;
  t.Float("Emis", &I::GetEmis);
  t.Float("SolAbs", &I::GetSolAbs);
  t.Float("Fshgl", &I::GetFshgl);
  t.Integer("FshglTyp", &I::GetFshglTyp);
  t.Integer("ExternalSurfaceTyp", &I::GetExternalSurfaceTyp);
  t.Integer("CalcNonTransparentQsolTyp", &I::GetCalcNonTransparentQsolTyp);
  t.Float("U", &I::GetU);
  t.Float("Up", &I::GetUp);
  t.Float("D", &I::GetD);
  t.Boolean("FSet", &I::GetFSet);
  t.Float("L", &I::GetL);
  t.Float("H", &I::GetH);
  t.Float("F", &I::GetF);
  t.Float("GlassShare", &I::GetGlassShare);
  t.Float("FGlass", &I::GetFGlass);
  t.Float("FGlt", &I::GetFGlt);
  t.Float("Ggl", &I::GetGgl);
  t.Integer("GlTyp", &I::GetGlTyp);
  t.Float("RInsul", &I::GetRInsul);
  t.Float("DInsul", &I::GetDInsul);
  t.Boolean("WTOK", &I::GetWTOK);
  t.Float("WTUmax", &I::GetWTUmax);
}

// The array has no initializer in the header, so without the fill its sizes would be indeterminate
// until a load.
TCatResBCItem::TCatResBCItem() { sizes_.fill(kNoValueFloat); }

TCatResBCItem::~TCatResBCItem() = default;

// GlassShare counts as a percentage of Ft, which comes from the result set and not from the stored
// size F. Ft 20 with a share of 25 gives 20 · 25 / 100 = 5. The test comes first so that the
// no-value marker never enters the product.
double TCatResBCItem::GetFGlt() const {
  const double ft = GetFt(), share = GetGlassShare();
  return IsNoValueFloat(ft) || IsNoValueFloat(share) ? kNoValueFloat : ft * share / 100;
}

// Only assigns pointers, so it may run more than once on the same content.
void TCatResBCItem::LinkSubItems() {
  for (const auto& bridge : defBridges_) {
    bridge->Component = this;
    bridge->Owner = this;
  }
  for (const auto& error : wtErrors_) error->Owner = this;
}

void TCatResBCItem::LoadExt(TObjectStream& s) {
  TCustomResBC0::LoadExt(s);
  flags_ = s.ReadInteger();
  for (double& v : sizes_) v = s.ReadDouble();
  // Reset before the version test, so that an older stream read into a used object leaves no
  // earlier values behind. The last two types fall back to 0, not to no value.
  glTyp_ = fshglTyp_ = kNoValueInt;
  emis_ = solAbs_ = fshgl_ = kNoValueFloat;
  externalSurfaceTyp_ = calcNonTransparentQsolTyp_ = 0;
  // The version decides which blocks the stream holds: 0 and up has this one and the WT block
  // below, -1 has only the WT block, and -2 has neither. The fields between the two blocks are
  // read in every version.
  if (s.Version >= 0) {
    glTyp_ = s.ReadInteger();
    emis_ = s.ReadDouble();
    solAbs_ = s.ReadDouble();
    fshgl_ = s.ReadDouble();
    fshglTyp_ = s.ReadInteger();
    externalSurfaceTyp_ = s.ReadInteger();
    calcNonTransparentQsolTyp_ = s.ReadInteger();
  }
  rInsul_ = s.ReadDouble();
  dInsul_ = s.ReadDouble();
  defBridges_.clear();
  const int32_t bridgeCount = s.ReadInteger();
  // The check has to come before the reserve, since a negative count cast to size_t would turn
  // into a huge request.
  s.CheckCount(bridgeCount, TResDefThermalBridge::kMinBytes);
  defBridges_.reserve(static_cast<size_t>(bridgeCount));
  for (int32_t i = 0; i < bridgeCount; ++i) {
    auto bridge = std::make_unique<TResDefBCThermalBridge>();
    bridge->LoadExt(s);
    // Added only after its own load, so an exception on the way frees the bridge and leaves just
    // fully read ones in the list.
    defBridges_.push_back(std::move(bridge));
  }
  // Both are reset outside the version test: a stream without the WT block ends with an empty
  // error list, and GetWTOK then returns true.
  wtUmax_ = kNoValueFloat;
  wtErrors_.clear();
  if (s.Version >= -1) {
    wtUmax_ = s.ReadDouble();
    const int32_t errorCount = s.ReadInteger();
    s.CheckCount(errorCount, TResBCWTError::kMinBytes);
    wtErrors_.reserve(static_cast<size_t>(errorCount));
    for (int32_t i = 0; i < errorCount; ++i) {
      auto error = std::make_unique<TResBCWTError>();
      // An error is given its component already while loading; the bridges get theirs only in
      // LinkSubItems.
      error->LoadOwned(this, s);
      wtErrors_.push_back(std::move(error));
    }
  }
  LinkSubItems();
}

void TCatResBCItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TCustomResBC0::GetCopy(dest);
  d.flags_ = flags_;
  d.sizes_ = sizes_;
  d.glTyp_ = glTyp_;
  d.emis_ = emis_, d.solAbs_ = solAbs_, d.fshgl_ = fshgl_;
  d.fshglTyp_ = fshglTyp_, d.externalSurfaceTyp_ = externalSurfaceTyp_;
  d.calcNonTransparentQsolTyp_ = calcNonTransparentQsolTyp_;
  d.rInsul_ = rInsul_, d.dInsul_ = dInsul_;
  d.wtUmax_ = wtUmax_;
  d.defBridges_.clear();
  for (const auto& bridge : defBridges_) {
    // Starts empty for each bridge, so that every call yields an object of its own. The cast below
    // is unchecked and relies on the copy having the bridge's class.
    std::unique_ptr<TStreamableObject> copy;
    bridge->GetCopy(copy);
    d.defBridges_.emplace_back(static_cast<TResDefBCThermalBridge*>(copy.release()));
  }
  // With no errors in the copy, its GetWTOK returns true even where the source's returns false,
  // while wtUmax_ still matches the source.
  d.wtErrors_.clear();
  d.LinkSubItems();
}

// ---- TResMatLayers ----

TResMatLayer& TResMatLayers::Layer(int32_t index) const { return static_cast<TResMatLayer&>(*At(index)); }

// Layer casts its items without a check and relies on this filter, which lets only TResMatLayer
// objects from the stream into the list.
std::unique_ptr<TStreamableObject> TResMatLayers::GetItemExt(TObjectStream& stream) {
  return stream.Checked<TResMatLayer>(stream.GetExt());
}

// ---- TCatResBCMultylayerItem ----

void TCatResBCMultylayerItem::Publish(TPropertyTable& t) {
  using M = TCatResBCMultylayerItem;
  const std::pair<const char*, TCalc> calcs[] = {
      {"BPG", cBPG},     {"Z", cZ},       {"HSG", cHSG},       {"HWP", cHWP},         {"RPD", cRPD},
      {"RWP", cRWP},     {"RpWP", cRpWP}, {"RPDcor", cRPDcor}, {"RpPDcor", cRpPDcor}, {"RStr", cRStr},
      {"RpStr", cRpStr}, {"Ri", cRi},     {"Re", cRe},         {"RL", cRL},           {"R", cR},
      {"Rpi", cRpi},     {"Rpe", cRpe},   {"Rp", cRp}};
  for (const auto& calc : calcs) {
    const TCalc which = calc.second;
    FloatProp<M>(t, calc.first, [which](const M& m) { return m.Calc(which); });
  }
  t.String("HorizInsulationDisplaySymbol", &M::GetHorizInsulationDisplaySymbol);
  t.Float("HorizInsulationThickness", &M::GetHorizInsulationThickness);
  t.Float("HorizInsulationLength", &M::GetHorizInsulationLength);
  t.String("VertInsulationDisplaySymbol", &M::GetVertInsulationDisplaySymbol);
  t.Float("VertInsulationThickness", &M::GetVertInsulationThickness);
  t.Float("VertInsulationLength", &M::GetVertInsulationLength);
  // Three names read one stored symbol, so they return the same text whichever kind of neighbour
  // it names.
  for (const char* name : {"SZOnPGDisplaySymbol", "SZGOnPGPiwDisplaySymbol", "PGPiwBySZGDisplaySymbol"})
    t.String(name, &M::GetAdjacentDisplaySymbol);
}

// Both lists exist from the start because loading, linking and the accessors dereference them
// unchecked.
TCatResBCMultylayerItem::TCatResBCMultylayerItem()
    : roofLayers_(std::make_unique<TResMatLayers>()), layers_(std::make_unique<TResMatLayers>()) {
  calc_.fill(kNoValueFloat);
}

TCatResBCMultylayerItem::~TCatResBCMultylayerItem() = default;

// The flag is kept apart from the pointer so that a failed search is remembered too. The first
// call should therefore come when the section is reachable and filled: a null found earlier stays
// until the next LoadExt or a copy into this object.
TCatResBCMultylayerItem* TCatResBCMultylayerItem::GetAdjacent() const {
  if (!adjacentLooked_) {
    adjacentLooked_ = true;
    const TResBCSection* section = ResBCSection();
    adjacentItem_ = section ? section->FindMultyLayer(adjacent_) : nullptr;
  }
  return adjacentItem_;
}

void TCatResBCMultylayerItem::LinkSubItems() {
  TCatResBCItem::LinkSubItems();
  for (TResMatLayers* list : {roofLayers_.get(), layers_.get()})
    for (int32_t i = 0; i < list->Count(); ++i) list->Layer(i).SetOwnerLinks(this, list);
}

void TCatResBCMultylayerItem::LoadExt(TObjectStream& s) {
  // The base load ends in the virtual LinkSubItems, which already walks the layer lists here while
  // they hold their earlier content. The call at the end of this method links the layers read
  // below.
  TCatResBCItem::LoadExt(s);
  for (double& v : calc_) v = s.ReadDouble();
  horizSymbol_ = s.ReadStr();
  horizThickness_ = s.ReadDouble();
  horizLength_ = s.ReadDouble();
  vertSymbol_ = s.ReadStr();
  vertThickness_ = s.ReadDouble();
  vertLength_ = s.ReadDouble();
  adjacent_ = s.ReadStr();
  // The cached neighbour belongs to the previous symbol. Pointer and flag are reset together,
  // since clearing the pointer alone would make null the final answer.
  adjacentItem_ = nullptr;
  adjacentLooked_ = false;
  roofLayers_->LoadExt(s);
  layers_->LoadExt(s);
  LinkSubItems();
}

void TCatResBCMultylayerItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TCatResBCItem::GetCopy(dest);
  d.calc_ = calc_;
  d.horizSymbol_ = horizSymbol_, d.vertSymbol_ = vertSymbol_, d.adjacent_ = adjacent_;
  d.horizThickness_ = horizThickness_, d.horizLength_ = horizLength_;
  d.vertThickness_ = vertThickness_, d.vertLength_ = vertLength_;
  // The copy looks up its own neighbour by symbol on first use instead of sharing the source's
  // pointer.
  d.adjacentItem_ = nullptr;
  d.adjacentLooked_ = false;
  // Moved out only after the base copy, because that calls LinkSubItems on d, which dereferences
  // both lists. They travel as TStreamableObject pointers to fit GetCopy's parameter and are cast
  // back afterwards.
  std::unique_ptr<TStreamableObject> roof = std::move(d.roofLayers_), layers = std::move(d.layers_);
  roofLayers_->GetCopy(roof);
  layers_->GetCopy(layers);
  d.roofLayers_.reset(static_cast<TResMatLayers*>(roof.release()));
  d.layers_.reset(static_cast<TResMatLayers*>(layers.release()));
  d.LinkSubItems();
}

}  // namespace hqz
