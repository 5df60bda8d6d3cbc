/*
 * Gives radiator results their published values, loading and copying, and ties each to its
 * catalogue radiator. DataChanged searches the radiator module by display symbol and keeps the
 * pointer, GetCatRad calls Changed before returning it, and type, catalogue item and catalogue are
 * derived from that radiator, with fallbacks when there is none.
 */
#include "results/components/res_radiator.h"

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResRadCustom, TResReciverCustom)
HQZ_DEFINE_CLASS(TResRad_Data, TResRadCustom)

void TResRadCustom::Publish(TPropertyTable& t) {
  using R = TResRadCustom;
  t.Integer("Ht", &R::GetHt);
  t.Integer("Hc", &R::GetHc);
  t.Integer("Lt", &R::GetLt);
  t.Integer("Lc", &R::GetLc);
  t.Integer("LVK", &R::GetLVK);
  t.Float("Beta2", &R::GetBeta2);
  t.Float("Beta4", &R::GetBeta4);
  t.Integer("Conn", &R::GetConn);
  t.Boolean("HasTV", &R::GetHasTV);
  t.Integer("Nind", &R::GetNind);
  t.Integer("Nel", &R::GetNel);
  t.Float("L", &R::GetL);
  t.Float("H", &R::GetH);
  t.Float("G", &R::GetG);
  t.Float("Qp", &R::GetQp);
  t.Float("Qr", &R::GetQr);
  t.Float("Qdef", &R::GetQdef);
  t.String("CatSymbol", &R::GetRadCatSymbol);
}

// The sign is kept: Qp 1000 and Qr 900 give 100, while Qp 900 and Qr 1000 give -100.
double TResRadCustom::GetQdef() const {
  if (IsNoValueFloat(qp_) || IsNoValueFloat(qr_)) return kNoValueFloat;
  return qp_ - qr_;
}

void TResRadCustom::DataChanged() {
  TResReciverCustom::DataChanged();
  // Cleared before the early return, so a blank symbol does not keep the radiator of an earlier
  // one.
  catRad_ = nullptr;
  const std::string symbol = GetDisplaySymbol();
  TDM_CatRad* module = DM_CatRad();
  // The trim serves only this test; the search below gets the symbol untrimmed.
  if (!module || TrimStr(symbol).empty()) return;
  // An item of another class ends as null, just like a symbol that is not found.
  catRad_ = dynamic_cast<TCatRadItem0*>(module->Cat().FindByDisplaySymbol(symbol));
}

TCatRadItem0* TResRadCustom::GetCatRad() const {
  const_cast<TResRadCustom*>(this)->Changed();
  return catRad_;
}

TCatItem* TResRadCustom::GetCatItem() const { return GetCatRad(); }

TCustomCat* TResRadCustom::GetItemCatalogue() const {
  // The found radiator's own catalogue comes first, then the module's IndCat, and null when there
  // is no module.
  if (const TCatItem* rad = GetCatRad()) return rad->GetCat();
  TDM_CatRad* module = DM_CatRad();
  return module ? &module->IndCat() : nullptr;
}

int32_t TResRadCustom::GetTyp() const {
  const TCatRadItem0* rad = GetCatRad();
  return rad ? rad->GetTyp() : TResReciverCustom::GetTyp();
}

void TResRadCustom::LoadExt(TObjectStream& s) {
  TResReciverCustom::LoadExt(s);
  catRad_ = nullptr;
  beta2_ = s.ReadDouble();
  beta4_ = s.ReadDouble();
  conn_ = s.ReadByte();
  hasTV_ = s.ReadBoolean();
  for (uint16_t* dim : {&ht_, &hc_, &lt_, &lc_, &lvk_}) *dim = s.ReadWord();
  nind_ = s.ReadInteger();
  // The text lies between the two integers in the stream, so nind_ and nel_ cannot be read
  // together.
  catSymbol_ = s.ReadStr();
  nel_ = s.ReadInteger();
  for (double* v : {&l_, &h_, &g_, &qp_, &qr_}) *v = s.ReadDouble();
}

// catRad_ is left out, as it is the outcome of a lookup in DataChanged and not data of the item.
void TResRadCustom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TResReciverCustom::GetCopy(dest);
  d.beta2_ = beta2_, d.beta4_ = beta4_;
  d.conn_ = conn_;
  d.hasTV_ = hasTV_;
  d.ht_ = ht_, d.hc_ = hc_, d.lt_ = lt_, d.lc_ = lc_, d.lvk_ = lvk_;
  d.nind_ = nind_, d.nel_ = nel_;
  d.catSymbol_ = catSymbol_;
  d.l_ = l_, d.h_ = h_, d.g_ = g_, d.qp_ = qp_, d.qr_ = qr_;
}

}  // namespace hqz
