/*
 * Gives the three row types a radiator owns their property tables, stream form and copying. Load
 * reads the fields in exactly the order in which Store writes them, with no field names or version
 * mark between them. A change of order or width on one side must therefore be made on the other as
 * well.
 */
#include "catalogs/physics/radiators/rad_item_rows.h"

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRadNItem, TStreamableObject)
HQZ_DEFINE_CLASS(TRadKvDnItem, TStreamableObject)
HQZ_DEFINE_CLASS(TRadConnItem, TStreamableObject)

// ---- TRadNItem ----

void TRadNItem::Publish(TPropertyTable& t) {
  t.String("Symbol", &TRadNItem::GetSymbol, &TRadNItem::SetSymbol);
  t.String("CatSymbol", &TRadNItem::GetCatSymbol, &TRadNItem::SetCatSymbol);
  t.Integer("Nel", &TRadNItem::GetNel, &TRadNItem::SetNel);
  t.Float("Qcor", &TRadNItem::GetQcor, &TRadNItem::SetQcor);
  t.Integer("DztInSeriesIndex", &TRadNItem::GetDztInSeriesIndex, &TRadNItem::SetDztInSeriesIndex);
  t.Boolean("NeedOrder", &TRadNItem::GetNeedOrder, &TRadNItem::SetNeedOrder);
  t.Boolean("Removed", &TRadNItem::GetRemoved, &TRadNItem::SetRemoved);
  t.Boolean("NotRecommend", &TRadNItem::GetNotRecommend, &TRadNItem::SetNotRecommend);
}

void TRadNItem::SetSymbol(const std::string& text) { symbol_ = TrimStr(text); }
void TRadNItem::SetCatSymbol(const std::string& text) { catSymbol_ = TrimStr(text); }

// A Qcor of zero or below counts as unset here, while EffectiveQcor replaces only a missing one by
// 1. A flag or a valve index alone keeps the row from being empty, so a size marked just Removed
// is not taken for blank.
bool TRadNItem::IsEmpty() const {
  return IsBlankStr(symbol_) && IsBlankStr(catSymbol_) && IsNoValueInt(Nel) &&
         (IsNoValueFloat(Qcor) || Qcor <= 1e-15) && DztInSeriesIndex == kNoValueByte && Flags == 0;
}

// Symbols go through the setters, so padded text from a stream is trimmed too. Flags is read as a
// whole word, which keeps bits that have no named constant.
void TRadNItem::Load(TObjectStream& s) {
  SetSymbol(s.ReadStr());
  SetCatSymbol(s.ReadStr());
  Nel = s.ReadInteger();
  Qcor = s.ReadDouble();
  DztInSeriesIndex = s.ReadByte();
  Flags = s.ReadWord();
}

void TRadNItem::Store(TObjectStream& s) const {
  s.WriteStr(symbol_);
  s.WriteStr(catSymbol_);
  s.WriteInteger(Nel);
  s.WriteDouble(Qcor);
  s.WriteByte(DztInSeriesIndex);
  s.WriteWord(Flags);
}

// Fills an existing dest in place and creates one only when it is null. The cast does not check
// the class, so a dest passed in must already be a TRadNItem. A field added to the class has to be
// copied here too.
void TRadNItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TRadNItem>();
  auto& d = static_cast<TRadNItem&>(*dest);
  d.symbol_ = symbol_, d.catSymbol_ = catSymbol_, d.Nel = Nel, d.Qcor = Qcor;
  d.DztInSeriesIndex = DztInSeriesIndex, d.Flags = Flags;
}

// ---- TRadKvDnItem ----

void TRadKvDnItem::Publish(TPropertyTable& t) {
  t.Float("b0", &TRadKvDnItem::Getb0, &TRadKvDnItem::Setb0);
  t.Float("b1", &TRadKvDnItem::Getb1, &TRadKvDnItem::Setb1);
}

void TRadKvDnItem::Load(TObjectStream& s) {
  b0 = s.ReadDouble();
  b1 = s.ReadDouble();
}

void TRadKvDnItem::Store(TObjectStream& s) const {
  s.WriteDouble(b0);
  s.WriteDouble(b1);
}

void TRadKvDnItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TRadKvDnItem>();
  auto& d = static_cast<TRadKvDnItem&>(*dest);
  d.b0 = b0, d.b1 = b1;
}

// ---- TRadConnItem ----

void TRadConnItem::Publish(TPropertyTable& t) {
  t.Float("Beta3", &TRadConnItem::GetBeta3, &TRadConnItem::SetBeta3);
  t.Float("KvCor", &TRadConnItem::GetKvCor, &TRadConnItem::SetKvCor);
}

void TRadConnItem::Load(TObjectStream& s) {
  Beta3 = s.ReadDouble();
  KvCor = s.ReadDouble();
}

void TRadConnItem::Store(TObjectStream& s) const {
  s.WriteDouble(Beta3);
  s.WriteDouble(KvCor);
}

void TRadConnItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TRadConnItem>();
  auto& d = static_cast<TRadConnItem&>(*dest);
  d.Beta3 = Beta3, d.KvCor = KvCor;
}

}  // namespace hqz
