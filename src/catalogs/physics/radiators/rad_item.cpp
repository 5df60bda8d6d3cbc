#include "catalogs/physics/radiators/rad_item.h"

#include <algorithm>
#include <cmath>

#include "core/collections/int_set.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

// Bytes of one stored row: hydraulic and connection rows, sizes (two empty
// strings, Nel, Qcor, valve index, flags).
constexpr int64_t kRowBytes = 16;
constexpr int64_t kSizeBytes = 2 + 2 + 4 + 8 + 1 + 2;

void PublishReal(TPropertyTable& t, std::string name, double TCatRadItem::*member) {
  t.Add({std::move(name), TPropKind::Float,
         [member](const TStreamableObject& o) { return TPropValue(static_cast<const TCatRadItem&>(o).*member); },
         [member](TStreamableObject& o, const TPropValue& v) { static_cast<TCatRadItem&>(o).*member = v.AsFloat(); }});
}

template <class T>
void CopyRows(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to) {
  to.clear();
  for (const auto& row : from) {
    std::unique_ptr<TStreamableObject> copy;
    row->GetCopy(copy);
    to.emplace_back(static_cast<T*>(copy.release()));
  }
}

template <class T>
void LoadRows(TObjectStream& s, int64_t rowBytes, std::vector<std::unique_ptr<T>>& rows) {
  const int32_t count = s.ReadInteger();
  s.CheckCount(count, rowBytes);
  rows.clear();
  rows.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    rows.push_back(std::make_unique<T>());
    rows.back()->Load(s);
  }
}

template <class T>
void StoreRows(TObjectStream& s, const std::vector<std::unique_ptr<T>>& rows) {
  s.WriteInteger(static_cast<int32_t>(rows.size()));
  for (const auto& row : rows) row->Store(s);
}

template <class T>
void InsertRow(std::vector<std::unique_ptr<T>>& rows, int32_t i, std::unique_ptr<T> row) {
  const auto at = i < 0 ? 0 : std::min<size_t>(static_cast<size_t>(i), rows.size());
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
}

template <class T>
void DeleteRow(std::vector<std::unique_ptr<T>>& rows, int32_t i) {
  RowAt(rows, i);
  rows.erase(rows.begin() + i);
}

}  // namespace

HQZ_DEFINE_CLASS(TCatRadItem0, TSDPPicBloCatItem)
HQZ_DEFINE_CLASS(TCatRadItem, TCatRadItem0, .Code = 302)

// ---- TCatRadItem0 ----

void TCatRadItem0::Publish(TPropertyTable& t) {
  t.Boolean("PrefL", &TCatRadItem0::GetPrefL, &TCatRadItem0::SetPrefL);
  t.Boolean("KvPerItem", &TCatRadItem0::GetKvPerItem, &TCatRadItem0::SetKvPerItem);
  t.Boolean("MirrorValve", &TCatRadItem0::GetMirrorValve, &TCatRadItem0::SetMirrorValve);
  t.String("DztSymbol", &TCatRadItem0::GetDztSymbol, &TCatRadItem0::SetDztSymbol);
}

bool TCatRadItem0::HasConnType(const std::string& code) const {
  const std::string upper = AnsiUpperCase(code);
  const auto* at = std::find(kRadConnCodes.begin(), kRadConnCodes.end(), upper);
  return at != kRadConnCodes.end() && HasConnVariant(static_cast<int32_t>(at - kRadConnCodes.begin()));
}

bool TCatRadItem0::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  return TSDPPicBloCatItem::SearchText(text, options, fields) ||
         (fields.Contains(kSearchValveSymbol) && ContainsText(text, GetDztSymbol(), options));
}

void TCatRadItem0::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPPicBloCatItem::GetCopy(dest);
  static_cast<TCatRadItem0&>(*dest).radFlags_ = radFlags_;
}

// ---- TCatRadItem ----

bool TCatRadItem::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  if (TCatRadItem0::SearchText(text, options, fields)) return true;
  if (!fields.Contains(kSearchCatNumber)) return false;
  for (int32_t i = 0; i < SizeCount(); ++i)
    if (ContainsText(text, GetSizeCatSymbol(i), options)) return true;
  return false;
}

void TCatRadItem::Publish(TPropertyTable& t) {
  PublishReal(t, "C1", &TCatRadItem::C1);
  PublishReal(t, "C2", &TCatRadItem::C2);
  PublishReal(t, "MC", &TCatRadItem::MC);
  t.Float("NC", &TCatRadItem::GetNC, &TCatRadItem::SetNC);
  PublishReal(t, "A0", &TCatRadItem::A0);
  PublishReal(t, "A1", &TCatRadItem::A1);
  PublishReal(t, "H", &TCatRadItem::H);
  PublishReal(t, "H0", &TCatRadItem::H0);
  PublishReal(t, "Hel", &TCatRadItem::Hel);
  PublishReal(t, "G0", &TCatRadItem::G0);
  PublishReal(t, "Gel", &TCatRadItem::Gel);
  PublishReal(t, "L0", &TCatRadItem::L0);
  PublishReal(t, "Lel", &TCatRadItem::Lel);
  PublishReal(t, "F0", &TCatRadItem::F0);
  PublishReal(t, "Fel", &TCatRadItem::Fel);
  PublishReal(t, "V0", &TCatRadItem::V0);
  PublishReal(t, "Vel", &TCatRadItem::Vel);
  t.Float("V0L", &TCatRadItem::GetV0L, &TCatRadItem::SetV0L);
  t.Float("VelL", &TCatRadItem::GetVelL, &TCatRadItem::SetVelL);
  PublishReal(t, "M0", &TCatRadItem::M0);
  PublishReal(t, "Mel", &TCatRadItem::Mel);
  t.String("CatSymbolTemplate", &TCatRadItem::GetCatSymbolTemplate, &TCatRadItem::SetCatSymbolTemplate);
}

TCatRadItem::TCatRadItem()
    : C1(kNoValueFloat),
      C2(kNoValueFloat),
      MC(kNoValueFloat),
      A0(kNoValueFloat),
      A1(kNoValueFloat),
      H(kNoValueFloat),
      H0(kNoValueFloat),
      Hel(kNoValueFloat),
      G0(kNoValueFloat),
      Gel(kNoValueFloat),
      L0(kNoValueFloat),
      Lel(kNoValueFloat),
      F0(kNoValueFloat),
      Fel(kNoValueFloat),
      V0(kNoValueFloat),
      Vel(kNoValueFloat),
      M0(kNoValueFloat),
      Mel(kNoValueFloat) {
  FillConnRows();
}

TCatRadItem::~TCatRadItem() = default;

double TCatRadItem::GetNC() const { return IsNoValueFloat(MC) ? MC : MC + 1; }
void TCatRadItem::SetNC(double n) { MC = IsNoValueFloat(n) ? n : n - 1; }
double TCatRadItem::GetV0L() const { return ScaleFloatValue(V0, 1000); }
void TCatRadItem::SetV0L(double litres) { V0 = ScaleFloatValue(litres, 0.001); }
double TCatRadItem::GetVelL() const { return ScaleFloatValue(Vel, 1000); }
void TCatRadItem::SetVelL(double litres) { Vel = ScaleFloatValue(litres, 0.001); }
void TCatRadItem::SetDztSymbol(const std::string& text) { dztSymbol_ = TrimStr(text); }

void TCatRadItem::InsertSize(int32_t i, std::unique_ptr<TRadNItem> size) { InsertRow(sizes_, i, std::move(size)); }
void TCatRadItem::DeleteSize(int32_t i) { DeleteRow(sizes_, i); }
void TCatRadItem::InsertKvDn(int32_t i, std::unique_ptr<TRadKvDnItem> row) { InsertRow(kvDn_, i, std::move(row)); }
void TCatRadItem::DeleteKvDn(int32_t i) { DeleteRow(kvDn_, i); }

int32_t TCatRadItem::ClampIndex(int32_t i) const {
  if (sizes_.empty()) return -1;
  return std::clamp(i, 0, SizeCount() - 1);
}

int32_t TCatRadItem::GetNel(int32_t i) const {
  const int32_t at = ClampIndex(i);
  return at < 0 ? kNoValueInt : sizes_[static_cast<size_t>(at)]->Nel;
}

double TCatRadItem::NelAt(int32_t i) const {
  const int32_t nel = GetNel(i);
  return IsNoValueInt(nel) ? kNoValueFloat : nel;
}

double TCatRadItem::Dimension(int32_t i, double base, double perElement) const {
  const double nel = NelAt(i);
  if (IsNoValueFloat(nel) || IsNoValueFloat(base) || IsNoValueFloat(perElement)) return kNoValueFloat;
  return nel * perElement + base;
}

double TCatRadItem::GetLength(int32_t i) const { return Dimension(i, L0, Lel); }
double TCatRadItem::GetDepth(int32_t i) const { return Dimension(i, G0, Gel); }
double TCatRadItem::GetHeight(int32_t i) const { return Dimension(i, H, Hel); }
double TCatRadItem::GetSurface(int32_t i) const { return Dimension(i, F0, Fel); }
double TCatRadItem::GetConnHeight(int32_t i) const { return Dimension(i, H0, Hel); }

double TCatRadItem::GetConnLength(int32_t i) const {
  const double length = GetLength(i);
  return IsNoValueFloat(length) ? length : std::max(length - kValveOffset, 0.0);
}

void TCatRadItem::GetMassAndVolume(int32_t i, int32_t count, double& price, double& mass, double& volume) const {
  price = kNoValueFloat;
  auto valid = [](double x) { return std::isfinite(x) && x >= 0 && !IsNoValueFloat(x) ? x : kNoValueFloat; };
  const double one = Dimension(i, V0, Vel), oneMass = Dimension(i, M0, Mel);
  volume = IsNoValueFloat(one) ? one : valid(count * one);
  mass = IsNoValueFloat(oneMass) ? oneMass : valid(count * oneMass);
}

double TCatRadItem::GetBeta3(int32_t v) const {
  if (v < 0 || v >= ConnCount()) return 1;
  const double beta = conn_[static_cast<size_t>(v)]->Beta3;
  return IsNoValueFloat(beta) ? 1 : beta;
}

void TCatRadItem::FillConnRows() {
  while (conn_.size() < kRadConnCodes.size()) conn_.push_back(std::make_unique<TRadConnItem>());
}

bool TCatRadItem::IsEmpty() const {
  return TCatRadItem0::IsEmpty() && sizes_.empty() &&
         std::all_of(kvDn_.begin(), kvDn_.end(), [](auto& r) { return r->IsEmpty(); }) &&
         std::all_of(conn_.begin(), conn_.end(), [](auto& r) { return r->IsEmpty(); });
}

void TCatRadItem::Pack() {
  TCatRadItem0::Pack();
  while (!kvDn_.empty() && kvDn_.back()->IsEmpty()) kvDn_.pop_back();
  KvDnSet = 0;
  for (size_t i = 0; i < kvDn_.size() && i < 32; ++i)
    if (kvDn_[i]->IsComplete()) KvDnSet |= 1u << i;
  ConnTypes = 0;
  for (size_t i = 0; i < conn_.size() && i < 32; ++i)
    if (!IsNoValueFloat(conn_[i]->Beta3)) ConnTypes |= 1u << i;
  std::erase_if(sizes_, [](const auto& size) { return size->IsEmpty(); });
}

void TCatRadItem::Load(TObjectStream& s) {
  TCatRadItem0::Load(s);
  SetRadFlags(s.ReadCardinal());
  // The first five reals are written twice; the second copy wins.
  for (double* x : {&C1, &C2, &MC, &A0, &A1}) *x = s.ReadDouble();
  for (double* x : {&C1, &C2, &MC, &A0, &A1, &H, &H0, &Hel, &G0, &Gel, &L0, &Lel, &F0, &Fel, &V0, &Vel, &M0, &Mel})
    *x = s.ReadDouble();
  ConnTypes = s.ReadCardinal();
  KvDnSet = s.ReadCardinal();
  SetDztSymbol(s.ReadStr());
  CatSymbolTemplate = s.ReadStr();
  LoadRows(s, kRowBytes, kvDn_);
  LoadRows(s, kRowBytes, conn_);
  LoadRows(s, kSizeBytes, sizes_);
  FillConnRows();
}

void TCatRadItem::Store(TObjectStream& s) const {
  TCatRadItem0::Store(s);
  s.WriteCardinal(GetRadFlags());
  for (double x : {C1, C2, MC, A0, A1}) s.WriteDouble(x);
  for (double x : {C1, C2, MC, A0, A1, H, H0, Hel, G0, Gel, L0, Lel, F0, Fel, V0, Vel, M0, Mel}) s.WriteDouble(x);
  s.WriteCardinal(ConnTypes);
  s.WriteCardinal(KvDnSet);
  s.WriteStr(dztSymbol_);
  s.WriteStr(CatSymbolTemplate);
  StoreRows(s, kvDn_);
  StoreRows(s, conn_);
  StoreRows(s, sizes_);
}

void TCatRadItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCatRadItem0::GetCopy(dest);
  auto& d = static_cast<TCatRadItem&>(*dest);
  d.C1 = C1, d.C2 = C2, d.MC = MC, d.A0 = A0, d.A1 = A1, d.H = H, d.H0 = H0, d.Hel = Hel, d.G0 = G0;
  d.Gel = Gel, d.L0 = L0, d.Lel = Lel, d.F0 = F0, d.Fel = Fel, d.V0 = V0, d.Vel = Vel, d.M0 = M0, d.Mel = Mel;
  d.CatSymbolTemplate = CatSymbolTemplate, d.ConnTypes = ConnTypes, d.KvDnSet = KvDnSet;
  d.dztSymbol_ = dztSymbol_;
  CopyRows(sizes_, d.sizes_);
  CopyRows(kvDn_, d.kvDn_);
  CopyRows(conn_, d.conn_);
}

}  // namespace hqz
