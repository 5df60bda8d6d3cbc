/*
 * Reads, writes, copies, packs and searches pipe insulation products and the sizes they own. A
 * product streams its inherited part first, then its own values, then a count followed by that
 * many sizes, which carry no header of their own. Load and Store must therefore name the same
 * members in the same order and width. GetCopy lists the members once more, so a new one has to be
 * added in all three places, and for a size in IsEmpty and kMinStoredBytes as well.
 */
#include "catalogs/climate/params/insulation_items.h"

#include <algorithm>

#include "core/collections/int_set.h"
#include "core/objects/published.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TInsulDnItem, TStreamableObject)
HQZ_DEFINE_CLASS(TCatInsulItem, TSDPPicCatItem, .Code = 309)

TFileVerInfo& InsulCatFileVerInfo() {
  // Made on the first call and shared from then on: each caller gets a reference to the same
  // object, so a change made through it is seen by the others.
  static TFileVerInfo info(kInsulSignature, "", "", "", "", true, nullptr);
  return info;
}

// ---- a size ----

void TInsulDnItem::Publish(TPropertyTable& t) {
  using C = TInsulDnItem;
  t.String("Symbol", &C::GetSymbol, &C::SetSymbol);
  t.String("CatSymbol", &C::GetCatSymbol, &C::SetCatSymbol);
  t.Add(FieldProp<&C::Dins>("Dins", TPropKind::Float));
  t.Add(FieldProp<&C::G1>("G1", TPropKind::Float));
  t.Add(FieldProp<&C::G2>("G2", TPropKind::Float));
  t.Add(FieldProp<&C::G3>("G3", TPropKind::Float));
  t.Add(FieldProp<&C::Price>("Price", TPropKind::Float));
  t.Add(FieldProp<&C::LRollMax>("LRollMax", TPropKind::Float));
  t.Add(FieldProp<&C::LBarMax>("LBarMax", TPropKind::Float));
  // The millimetre properties store nothing themselves but convert the metre members: setting
  // Dinsmm to 22 puts 0.022 into Dins, and a blank stays blank in both directions.
  t.Float("Dinsmm", &C::GetDinsmm, &C::SetDinsmm);
  t.Float("G1mm", &C::GetG1mm, &C::SetG1mm);
  t.Float("G2mm", &C::GetG2mm, &C::SetG2mm);
  t.Float("G3mm", &C::GetG3mm, &C::SetG3mm);
}

void TInsulDnItem::SetSymbol(const std::string& text) { symbol_ = TrimStr(text); }
void TInsulDnItem::SetCatSymbol(const std::string& text) { catSymbol_ = TrimStr(text); }

// The texts go straight into the members, without the trimming done by the setters, so a loaded
// symbol may still have blanks around it.
void TInsulDnItem::Load(TObjectStream& s) {
  symbol_ = s.ReadStr();
  catSymbol_ = s.ReadStr();
  for (double* v : {&Dins, &G1, &G2, &G3, &Price, &LRollMax, &LBarMax}) *v = s.ReadDouble();
  Flags = s.ReadWord();
}

void TInsulDnItem::Store(TObjectStream& s) const {
  s.WriteStr(symbol_);
  s.WriteStr(catSymbol_);
  for (double v : {Dins, G1, G2, G3, Price, LRollMax, LBarMax}) s.WriteDouble(v);
  s.WriteWord(Flags);
}

bool TInsulDnItem::IsEmpty() const {
  const double values[] = {Dins, G1, G2, G3, Price, LRollMax, LBarMax};
  // Trims again because Load does not. A price of 0 or a single flag bit counts as content; only
  // blank numbers, blank texts and a zero flag word make a size empty.
  return TrimStr(symbol_).empty() && TrimStr(catSymbol_).empty() && Flags == 0 &&
         std::all_of(std::begin(values), std::end(values), [](double v) { return IsNoValueFloat(v); });
}

void TInsulDnItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TInsulDnItem>();
  auto* to = dynamic_cast<TInsulDnItem*>(dest.get());
  // A destination of another class is left as it was, without any error.
  if (!to) return;
  to->symbol_ = symbol_;
  to->catSymbol_ = catSymbol_;
  to->Dins = Dins, to->G1 = G1, to->G2 = G2, to->G3 = G3;
  to->Price = Price, to->LRollMax = LRollMax, to->LBarMax = LBarMax;
  to->Flags = Flags;
}

// ---- a product ----

namespace {

// The position in this list is the index into A, three coefficients to a layer: A1_L2 is at (2 -
// 1) * 3 + 1 = 4. Reordering the names would attach them to other stored numbers.
constexpr const char* kCoefficientNames[] = {"A0_L1", "A1_L1", "A2_L1", "A0_L2", "A1_L2",
                                             "A2_L2", "A0_L3", "A1_L3", "A2_L3"};

}  // namespace

void TCatInsulItem::Publish(TPropertyTable& t) {
  using C = TCatInsulItem;
  // The lambdas outlive the loop, so they hold the index by value.
  for (size_t i = 0; i < std::size(kCoefficientNames); ++i)
    t.Add({kCoefficientNames[i], TPropKind::Float,
           [i](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).A[i]); },
           [i](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).A[i] = v.AsFloat(); }});
  for (size_t i = 0; i < 3; ++i) {
    const std::string layer = std::to_string(i + 1);
    t.Add({"RoL" + layer, TPropKind::Float,
           [i](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).Ro[i]); },
           [i](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).Ro[i] = v.AsFloat(); }});
    // Materials are counted from 1 in GetMaterial and SetMaterial, while the densities above use
    // the index from 0.
    const auto n = static_cast<int32_t>(i + 1);
    t.Add({"MaterialL" + layer, TPropKind::String,
           [n](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).GetMaterial(n)); },
           [n](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).SetMaterial(n, v.AsString()); }});
  }
  t.Add(FieldProp<&C::TRmax>("TRmax", TPropKind::Integer));
  t.Add(FieldProp<&C::Tmax>("Tmax", TPropKind::Integer));
  t.Add(FieldProp<&C::TRmin>("TRmin", TPropKind::Integer));
  t.Add(FieldProp<&C::Tmin>("Tmin", TPropKind::Integer));
}

const std::string& TCatInsulItem::GetMaterial(int32_t layer) const {
  // Layer 0 turns into a huge index after the cast, so at() throws std::out_of_range for it just
  // as for layer 4.
  return materials_.at(static_cast<size_t>(layer - 1));
}

void TCatInsulItem::SetMaterial(int32_t layer, const std::string& text) {
  materials_.at(static_cast<size_t>(layer - 1)) = TrimStr(text);
}

TInsulDnItem* TCatInsulItem::GetDnItem(int32_t index) const {
  // An index outside the list gives null instead of throwing. The item stays the owner of the size
  // returned.
  return index >= 0 && index < GetDnCount() ? sizes_[static_cast<size_t>(index)].get() : nullptr;
}

// The sizes are held by pointer, so the reference stays valid when the list grows; it ends when
// the size is packed away or the list is cleared.
TInsulDnItem& TCatInsulItem::AddDn() { return *sizes_.emplace_back(std::make_unique<TInsulDnItem>()); }

void TCatInsulItem::Load(TObjectStream& s) {
  TSDPPicCatItem::Load(s);
  for (double& v : A) v = s.ReadDouble();
  for (double& v : Ro) v = s.ReadDouble();
  for (std::string& m : materials_) m = s.ReadStr();
  for (int32_t* t : {&TRmax, &Tmax, &TRmin, &Tmin}) *t = s.ReadInteger();
  InstallFlags = s.ReadWord();
  const int32_t count = s.ReadInteger();
  // The count read is the collection's capacity only once the data can hold it.
  s.CheckCount(count, TInsulDnItem::kMinStoredBytes);
  // Loading into an item already in use replaces its sizes instead of adding to them.
  sizes_.clear();
  sizes_.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) AddDn().Load(s);
}

void TCatInsulItem::Store(TObjectStream& s) const {
  TSDPPicCatItem::Store(s);
  for (double v : A) s.WriteDouble(v);
  for (double v : Ro) s.WriteDouble(v);
  for (const std::string& m : materials_) s.WriteStr(m);
  for (int32_t t : {TRmax, Tmax, TRmin, Tmin}) s.WriteInteger(t);
  s.WriteWord(InstallFlags);
  s.WriteInteger(GetDnCount());
  for (const auto& size : sizes_) size->Store(s);
}

void TCatInsulItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The destination is made before the inherited copy is called, so that it has room for the
  // layers and sizes this class adds.
  if (!dest) dest = std::make_unique<TCatInsulItem>();
  TSDPPicCatItem::GetCopy(dest);
  auto* to = dynamic_cast<TCatInsulItem*>(dest.get());
  if (!to) return;
  to->A = A, to->Ro = Ro, to->materials_ = materials_;
  to->TRmax = TRmax, to->Tmax = Tmax, to->TRmin = TRmin, to->Tmin = Tmin;
  to->InstallFlags = InstallFlags;
  to->sizes_.clear();
  for (const auto& size : sizes_) {
    // A fresh null pointer in each round makes the size create its own copy, which is why the
    // static_cast below holds. The list then takes over ownership, and the two products share no
    // sizes.
    std::unique_ptr<TStreamableObject> copy;
    size->GetCopy(copy);
    to->sizes_.emplace_back(static_cast<TInsulDnItem*>(copy.release()));
  }
}

void TCatInsulItem::Pack() {
  TSDPPicCatItem::Pack();
  // The remaining sizes keep their order but move up, so indexes and pointers to removed sizes
  // taken before packing no longer hold.
  std::erase_if(sizes_, [](const std::unique_ptr<TInsulDnItem>& size) { return size->IsEmpty(); });
}

bool TCatInsulItem::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  if (TSDPPicCatItem::SearchText(text, options, fields)) return true;
  if (!fields.Contains(kSearchCatNumber)) return false;
  // Only the catalogue number of a size is compared, not its symbol. The first match ends the
  // search, and the caller learns that the product matches but not which size did.
  return std::any_of(sizes_.begin(), sizes_.end(),
                     [&](const auto& size) { return ContainsText(text, size->GetCatSymbol(), options); });
}

}  // namespace hqz
