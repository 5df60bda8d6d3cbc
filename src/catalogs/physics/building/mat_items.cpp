/*
 * Gives the materials of a component's layers their resistances R and Rp. Materials with
 * coefficients divide the layer's thickness by the coefficient for the humidity condition,
 * materials with fixed resistances ignore the thickness, and air layers use a table looked up by
 * component type or a constant. Load, Store and GetCopy let the base class go first and then
 * handle their own fields, in an order that Load and Store must share. The 16-bit forms carry
 * fewer fields, so the coefficient and fixed-resistance materials reset their numbers before
 * reading them. A missing input yields no value as the result.
 */
#include "catalogs/physics/building/mat_items.h"

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/resistance_tables.h"
#include "core/collections/int_set.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatMatItem0, TSDPPicCatItem)
HQZ_DEFINE_CLASS(TCatMatItem, TCatMatItem0)
HQZ_DEFINE_CLASS(TCatMatLamItem, TCatMatItem, .Code = 600)
HQZ_DEFINE_CLASS(TCatMatRItem, TCatMatItem, .Code = 601)
HQZ_DEFINE_CLASS(TCatMatWPItem, TCatMatItem0, .Code = 608)
HQZ_DEFINE_CLASS(TCatMatWPSWItem, TCatMatWPItem, .Code = 612)
HQZ_DEFINE_CLASS(TCatMatWPDWItem, TCatMatWPItem, .Code = 613)

// ---- TCatMatItem0 ----

void TCatMatItem0::SetDataSource(int32_t value) { dataSource_ = IntValueToByte(value); }

void TCatMatItem0::Load(TObjectStream& s) {
  TSDPPicCatItem::Load(s);
  dataSource_ = s.ReadByte();
}

void TCatMatItem0::Store(TObjectStream& s) const {
  TSDPPicCatItem::Store(s);
  s.WriteByte(dataSource_);
}

void TCatMatItem0::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The reference is taken before the base class copies and used afterwards, so the base step must
  // leave the same object in dest. The GetCopy methods of the derived classes depend on this too.
  auto& d = Target<TCatMatItem0>(dest);
  TSDPPicCatItem::GetCopy(dest);
  d.dataSource_ = dataSource_;
}

// ---- TCatMatItem ----

TCatMatItem::TCatMatItem() { SetTyp(kNoValueInt); }

void TCatMatItem::SetCatSymbol(const std::string& text) { catSymbol_ = TrimStr(text); }

void TCatMatItem::SetRoughnessId(int32_t value) { roughness_ = IntValueToByte(value); }

// The catalogue number is compared only when the caller's field set asks for it; the base class's
// own matches count either way.
bool TCatMatItem::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  return TCatMatItem0::SearchText(text, options, fields) ||
         (fields.Contains(kSearchCatNumber) && ContainsText(text, catSymbol_, options));
}

// For the Load16 methods: their form lacks most of these fields, and a reused item would otherwise
// keep the numbers of its previous material.
void TCatMatItem::ResetMaterialFields() {
  catSymbol_.clear();
  roughness_ = kNoValueByte;
  AbsS = AbsT = Trans = TransS = Ref = RefFactor = ShadingFactor = Ro = CW = D = kNoValueFloat;
}

void TCatMatItem::Load(TObjectStream& s) {
  TCatMatItem0::Load(s);
  catSymbol_ = s.ReadStr();
  roughness_ = s.ReadByte();
  // The order of this list is the stored layout. It must match the list in Store, or values land
  // in the wrong fields without any read failing.
  for (double* v : {&AbsS, &AbsT, &Trans, &TransS, &Ref, &RefFactor, &ShadingFactor, &Ro, &CW, &D}) *v = s.ReadDouble();
}

void TCatMatItem::Store(TObjectStream& s) const {
  TCatMatItem0::Store(s);
  s.WriteStr(catSymbol_);
  s.WriteByte(roughness_);
  for (double v : {AbsS, AbsT, Trans, TransS, Ref, RefFactor, ShadingFactor, Ro, CW, D}) s.WriteDouble(v);
}

void TCatMatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = Target<TCatMatItem>(dest);
  TCatMatItem0::GetCopy(dest);
  d.catSymbol_ = catSymbol_;
  d.roughness_ = roughness_;
  d.AbsS = AbsS, d.AbsT = AbsT, d.Trans = Trans, d.TransS = TransS, d.Ref = Ref, d.RefFactor = RefFactor;
  d.ShadingFactor = ShadingFactor, d.Ro = Ro, d.CW = CW, d.D = D;
  d.AddDescription = AddDescription;
}

// ---- the data checks of user materials ----

namespace {

// A predefined material passes; a user material is checked against the
// fields of its catalogue's item record, the errors located by Code.
int32_t CheckMaterialRecord(TCatMatItem& item, TCustomQKDBRecord* record, uint16_t code, int strId) {
  // Without a record there is nothing to check against, so the item passes with 0 errors.
  if (item.GetPredefinied() || !record) return 0;
  const auto msgId = static_cast<int32_t>(MakeMessageId(kLevelCodeError, static_cast<uint32_t>(strId)));
  // The result is 0 or 1, not a count of the fields that failed.
  return record->CheckValuesOf(&item, code, false, msgId, item.GetDisplaySymbol(), false, false) ? 0 : 1;
}

}  // namespace

// ---- TCatMatLamItem ----

int32_t TCatMatLamItem::AddErrors(TCustomErrorsWriter*) {
  return CheckMaterialRecord(*this, PhysicsGlobals().MatLamRecord, kErrLocMatLam, kStrMatLamField);
}

// Conditions other than average and wet, no value included, give no value, which GetR then passes
// on.
double TCatMatLamItem::GetLambda(int32_t humCond) const {
  if (humCond == kHumCondAverage) return LamSW;
  if (humCond == kHumCondWet) return GetLamW();
  return kNoValueFloat;
}

double TCatMatLamItem::GetDelta(int32_t humCond) const {
  if (humCond == kHumCondAverage) return DeltaSW;
  if (humCond == kHumCondWet) return GetDeltaW();
  return kNoValueFloat;
}

// Layer 0.12 thick with lambda 0.6 gives R = 0.2. A lambda of zero or less gives no value, which
// also keeps the division from running on zero.
double TCatMatLamItem::GetR(int32_t, int32_t humCond, double d, const TObjectCollection*, int32_t) const {
  if (IsNoValueFloat(d) || IsNoValueInt(humCond)) return kNoValueFloat;
  const double lambda = GetLambda(humCond);
  if (IsNoValueFloat(lambda) || lambda <= 0) return kNoValueFloat;
  return d / lambda;
}

// Same guards as GetR, with the quotient scaled by a million: d 0.12 and delta 150 give 0.0008 *
// 1000000 = 800.
double TCatMatLamItem::GetRp(int32_t, int32_t humCond, double d, const TObjectCollection*, int32_t) const {
  if (IsNoValueFloat(d) || IsNoValueInt(humCond)) return kNoValueFloat;
  const double delta = GetDelta(humCond);
  if (IsNoValueFloat(delta) || delta <= 0) return kNoValueFloat;
  return d / delta * 1000000;
}

void TCatMatLamItem::Load(TObjectStream& s) {
  TCatMatItem::Load(s);
  for (double* v : {&LamSW, &D_LamW, &DeltaSW, &D_DeltaW}) *v = s.ReadDouble();
  // Runs after the base part is read, so it overrides the visibility a user material had until
  // then; a predefined one keeps its own.
  if (!GetPredefinied()) SetVisible(true);
}

void TCatMatLamItem::Store(TObjectStream& s) const {
  TCatMatItem::Store(s);
  for (double v : {LamSW, D_LamW, DeltaSW, D_DeltaW}) s.WriteDouble(v);
}

void TCatMatLamItem::Load16(TObjectStream& s) {
  ResetMaterialFields();
  // The 16-bit form has no delta fields, so after this load GetRp gives no value for the average
  // condition until DeltaSW is filled.
  LamSW = D_LamW = DeltaSW = D_DeltaW = kNoValueFloat;
  TSDPCatItem::Load16(s);
  // The catalogue part has just read a Typ; it is dropped, as these materials carry none and Typ
  // values mark air layers.
  SetTyp(kNoValueInt);
  SetPredefinied(s.ReadBoolean());
  LamSW = s.ReadReal48();
  D_LamW = s.ReadReal48();
  Ro = s.ReadReal48();
  s.ReadReal48();
  // Not used, but it has to be consumed so that the next item starts at the right place. Store16
  // writes 0 here.
  s.ReadWord();
}

void TCatMatLamItem::Store16(TObjectStream& s) const {
  TSDPCatItem::Store16(s);
  s.WriteBoolean(true);
  s.WriteReal48(LamSW);
  // Writes what GetLamW returns, not the raw D_LamW that Store keeps; Load16 puts it into D_LamW.
  s.WriteReal48(GetLamW());
  s.WriteReal48(Ro);
  s.WriteReal48(D);
  s.WriteWord(0);
}

void TCatMatLamItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = Target<TCatMatLamItem>(dest);
  TCatMatItem::GetCopy(dest);
  d.LamSW = LamSW, d.D_LamW = D_LamW, d.DeltaSW = DeltaSW, d.D_DeltaW = D_DeltaW;
}

// ---- TCatMatRItem ----

int32_t TCatMatRItem::AddErrors(TCustomErrorsWriter*) {
  return CheckMaterialRecord(*this, PhysicsGlobals().MatRRecord, kErrLocMatR, kStrMatRField);
}

// Thickness plays no part: the resistance belongs to the product as a whole. Unlike GetLambda, a
// condition other than wet falls to RSW, and only a missing one gives no value.
double TCatMatRItem::GetR(int32_t, int32_t humCond, double, const TObjectCollection*, int32_t) const {
  if (IsNoValueInt(humCond)) return kNoValueFloat;
  return humCond == kHumCondWet ? GetRW() : RSW;
}

double TCatMatRItem::GetRp(int32_t, int32_t humCond, double, const TObjectCollection*, int32_t) const {
  if (IsNoValueInt(humCond)) return kNoValueFloat;
  return humCond == kHumCondWet ? GetRPW() : RPSW;
}

void TCatMatRItem::Load(TObjectStream& s) {
  TCatMatItem::Load(s);
  for (double* v : {&RSW, &D_RW, &RPSW, &D_RPW}) *v = s.ReadDouble();
}

void TCatMatRItem::Store(TObjectStream& s) const {
  TCatMatItem::Store(s);
  for (double v : {RSW, D_RW, RPSW, D_RPW}) s.WriteDouble(v);
}

void TCatMatRItem::Load16(TObjectStream& s) {
  ResetMaterialFields();
  // RPSW and D_RPW are absent from the 16-bit form and stay at no value after the load.
  RSW = D_RW = RPSW = D_RPW = kNoValueFloat;
  TSDPCatItem::Load16(s);
  SetTyp(kNoValueInt);
  SetPredefinied(s.ReadBoolean());
  RSW = s.ReadReal48();
  D_RW = s.ReadReal48();
  D = s.ReadReal48();
  s.ReadWord();
}

void TCatMatRItem::Store16(TObjectStream& s) const {
  TSDPCatItem::Store16(s);
  s.WriteBoolean(true);
  s.WriteReal48(RSW);
  s.WriteReal48(GetRW());
  s.WriteReal48(D);
  s.WriteWord(0);
}

void TCatMatRItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = Target<TCatMatRItem>(dest);
  TCatMatItem::GetCopy(dest);
  d.RSW = RSW, d.D_RW = D_RW, d.RPSW = RPSW, d.D_RPW = D_RPW;
}

// ---- air layers ----

namespace {
constexpr double kAirLayerRp = 0.00001;
// Close to zero, so the layer adds practically nothing to a sum of resistances.
constexpr double kVentilatedAirLayerR = 0.00001;
}  // namespace

TCatMatWPItem::TCatMatWPItem() { SetTyp(kAirLayerTyp); }
// The base constructor has already set kAirLayerTyp; this later call replaces it.
TCatMatWPSWItem::TCatMatWPSWItem() { SetTyp(kSlightlyVentilatedAirLayerTyp); }
TCatMatWPDWItem::TCatMatWPDWItem() { SetTyp(kWellVentilatedAirLayerTyp); }

double TCatMatWPItem::GetDelta(int32_t) const { return kDeltaAir; }

// Here typ is the type of the component around the layer, not the Typ of this item, which marks
// the kind of air layer.
double TCatMatWPItem::GetR(int32_t typ, int32_t, double d, const TObjectCollection*, int32_t) const {
  return AirLayerResistance(typ, d);
}

double TCatMatWPItem::GetRp(int32_t, int32_t, double, const TObjectCollection*, int32_t) const { return kAirLayerRp; }

void TCatMatWPItem::Load(TObjectStream& s) {
  TCatMatItem0::Load(s);
  // Must follow the base read, which may bring another Typ: the class decides the kind of air
  // layer, not the stream.
  SetTyp(ForcedTyp());
}

void TCatMatWPItem::Load16(TObjectStream& s) {
  TSDPCatItem::Load16(s);
  SetTyp(ForcedTyp());
}

double TCatMatWPSWItem::GetDelta(int32_t) const { return kDeltaOfMaxMi; }

double TCatMatWPSWItem::GetR(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers,
                             int32_t index) const {
  const double r = TCatMatWPItem::GetR(typ, humCond, d, layers, index);
  // Half of the plain air layer: 0.18 becomes 0.09. No value is tested first, because halving it
  // would yield an ordinary-looking number.
  return IsNoValueFloat(r) ? kNoValueFloat : r / 2;
}

double TCatMatWPDWItem::GetDelta(int32_t) const { return kDeltaOfMaxMi; }

double TCatMatWPDWItem::GetR(int32_t, int32_t, double, const TObjectCollection*, int32_t) const {
  return kVentilatedAirLayerR;
}

// The caller owns the new item. A typ other than the two ventilated ones, unknown values included,
// gives the plain air layer, so the result is not null.
std::unique_ptr<TCatMatWPItem> MakeAirLayer(int32_t typ) {
  std::unique_ptr<TCatMatWPItem> item;
  switch (typ) {
    case kSlightlyVentilatedAirLayerTyp:
      item = std::make_unique<TCatMatWPSWItem>();
      item->SetSymbol(LoadStr(kStrSlightlyVentilatedSymbol));
      item->SetDescription(LoadStr(kStrSlightlyVentilatedDescription));
      break;
    case kWellVentilatedAirLayerTyp:
      item = std::make_unique<TCatMatWPDWItem>();
      item->SetSymbol(LoadStr(kStrWellVentilatedSymbol));
      item->SetDisplaySymbolText(LoadStr(kStrWellVentilatedDisplaySymbol));
      item->SetDescription(LoadStr(kStrWellVentilatedDescription));
      break;
    default:
      item = std::make_unique<TCatMatWPItem>();
      item->SetSymbol(LoadStr(kStrAirLayerSymbol));
      item->SetDescription(LoadStr(kStrAirLayerDescription));
      break;
  }
  item->SetPredefinied(true);
  return item;
}

}  // namespace hqz
