/*
 * Works out the yearly lighting electricity from six inputs, each typed or taken from a catalogue
 * item that the system or a parent chose. ChoiceOf and ValueOf do the resolving, while GetChoice
 * and GetValue keep their results in memos until DropMemos. SumItems turns the inputs into el_ per
 * unit area and sumEL_ for the whole area, and must do so before it sums items and distributes
 * electricity, as GetQN_System, GetQK_System and GetEel all answer with sumEL_. A system that sums
 * children receives sumEL_ through AddSystemSums instead.
 */
#include "energy/systems/l_system.h"

#include <optional>

#include "catalogs/climate/params/lighting_catalogs.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_utils.h"
#include "energy/systems/e_system.h"
#include "energy/systems/system_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatLSystemItem, TDatCommonSystemItem)
HQZ_DEFINE_CLASS(TDatLSystem, TDatCommonPomSystem)

double TDatLSystemItem::GetW() const {
  const TDatCommonSystem* system = System();
  const IDatECerOwner* owner = system ? system->ECerOwner() : nullptr;
  const TDatESystem* e = owner ? owner->GetESystem() : nullptr;
  return e ? e->GetWequ_System() : kNoValueFloat;
}

namespace {

// Indexed by TValue, and the next array by TChoice; both must keep the order of their enums.
// TLUsage has no value name of its own because it serves tD and tN.
constexpr const char* kValueNames[6] = {"PNL", "tD", "tN", "FO", "FD", "MF"};
constexpr const char* kChoiceNames[5] = {"PNL", "TLUsage", "FO", "FD", "MF"};

// Zero is a choice without a catalogue item: ChoiceOf stops at it and does not ask the parent, but
// no item is looked up for it.
bool IsCatalogueChoice(int32_t crc) { return crc != 0 && !IsNoValueInt(crc); }

TCatPNLItem* PNLItem(int32_t crc) { return IsCatalogueChoice(crc) && DM_CatPNL() ? DM_CatPNL()->Find(crc) : nullptr; }
TCatTLUsageItem* TLUsageItem(int32_t crc) {
  return IsCatalogueChoice(crc) && DM_CatTLUsage() ? DM_CatTLUsage()->Find(crc) : nullptr;
}

}  // namespace

void TDatLSystem::Publish(TPropertyTable& t) {
  using S = TDatLSystem;
  auto sys = [](const TStreamableObject& o) -> const S& { return static_cast<const S&>(o); };
  auto sysw = [](TStreamableObject& o) -> S& { return static_cast<S&>(o); };
  for (size_t c = 0; c < 5; ++c) {
    const auto choice = static_cast<TChoice>(c);
    const std::string name = kChoiceNames[c];
    t.Add({"D_" + name + "SymbolCRC32", TPropKind::Integer,
           [sys, c](const TStreamableObject& o) { return TPropValue(sys(o).Choices[c]); },
           [sysw, choice](TStreamableObject& o, const TPropValue& v) {
             sysw(o).SetChoice(choice, static_cast<int32_t>(v.AsInteger()));
           }});
    t.Add({name + "SymbolCRC32", TPropKind::Integer,
           [sys, choice](const TStreamableObject& o) { return TPropValue(sys(o).GetChoice(choice)); }});
  }
  for (size_t v = 0; v < 6; ++v) {
    const auto value = static_cast<TValue>(v);
    const std::string name = kValueNames[v];
    t.Add({"D_For" + name, TPropKind::String,
           [sys, v](const TStreamableObject& o) { return TPropValue(sys(o).Values[v].For); },
           [sysw, v](TStreamableObject& o, const TPropValue& x) { sysw(o).Values[v].For = x.AsString(); }});
    t.Add({"D_" + name, TPropKind::Float,
           [sys, v](const TStreamableObject& o) { return TPropValue(sys(o).Values[v].Value); },
           [sysw, v](TStreamableObject& o, const TPropValue& x) { sysw(o).Values[v].Value = x.AsFloat(); }});
    t.Add({name, TPropKind::Float,
           [sys, value](const TStreamableObject& o) { return TPropValue(sys(o).GetValue(value)); }});
  }
  t.Float("FC", &S::GetFC);
  t.Float("EL", &S::GetEL);
  t.Float("RefPNL", &S::GetRefPNL);
  t.Float("Reft0", &S::GetReft0);
  t.Float("SumEL_ObjAf", &S::GetSumEL_ObjAf);
}

TDatLSystem::TDatLSystem(bool storedTotals) : TDatCommonPomSystem(storedTotals) { AddNewItem(); }

TDatCommonSystem* TDatLSystem::FindParentSystem() const {
  const IDatECerOwner* owner = ECerOwner();
  return owner ? owner->GetParentLSystem() : nullptr;
}

const TDatLSystem* TDatLSystem::Parent() const { return ClassCast<TDatLSystem>(ParentSystem()); }

void TDatLSystem::DropMemos() {
  TDatCommonPomSystem::DropMemos();
  for (TFixedTreeMemo<int32_t>& memo : choiceMemo_) memo.Drop();
  for (TFixedTreeMemo<double>& memo : valueMemo_) memo.Drop();
}

int32_t TDatLSystem::GetChoice(TChoice c) const {
  return choiceMemo_[c].Get([this, c] { return ChoiceOf(c); });
}

int32_t TDatLSystem::ChoiceOf(TChoice c) const {
  if (!IsNoValueInt(Choices[c])) return Choices[c];
  // The parent's answer is final even when it is no value, so the default by building type below
  // is reached only at the top of the chain.
  if (const TDatLSystem* parent = Parent()) return parent->GetChoice(c);
  if (c != cPNL || !DM_CatPNL()) return kNoValueInt;
  const TCatPNLItem* item = DM_CatPNL()->FindItemForBuildingType(DefBuildingType());
  // The default is returned as the CRC of the item's symbol, so callers can look it up just like a
  // stored choice.
  return item ? StrCrc32(item->GetSymbol()) : kNoValueInt;
}

void TDatLSystem::SetChoice(TChoice c, int32_t crc) {
  if (crc == Choices[c]) return;
  Choices[c] = crc;
  // One choice can feed several values: a change of cTLUsage resets both vtD and vtN, since
  // kChoiceOf maps both to it.
  for (size_t v = 0; v < Values.size(); ++v)
    if (kChoiceOf[v] == c) Values[v] = {};
  if (c == cPNL) refPNL_ = reft0_ = kNoValueFloat;
}

std::optional<double> TDatLSystem::CatalogueValue(TValue v, int32_t crc) {
  if (!IsCatalogueChoice(crc)) return std::nullopt;
  switch (v) {
    case vPNL:
      if (const TCatPNLItem* item = PNLItem(crc)) return item->PNL;
      break;
    case vtD:
      if (const TCatTLUsageItem* item = TLUsageItem(crc)) return item->TDUsage;
      break;
    case vtN:
      if (const TCatTLUsageItem* item = TLUsageItem(crc)) return item->TNUsage;
      break;
    case vFO:
      if (const TCatFOItem* item = DM_CatFO() ? DM_CatFO()->Find(crc) : nullptr) return item->FO;
      break;
    case vFD:
      if (const TCatFDItem* item = DM_CatFD() ? DM_CatFD()->Find(crc) : nullptr) return item->FD;
      break;
    case vMF:
      if (const TCatMFItem* item = DM_CatMF() ? DM_CatMF()->Find(crc) : nullptr) return item->GetMFRec();
      break;
  }
  // Nothing differs from no value here: an item that was found but holds no value still counts as
  // found, and ValueOf then returns its no value instead of the own one.
  return std::nullopt;
}

double TDatLSystem::GetValue(TValue v) const {
  return valueMemo_[v].Get([this, v] { return ValueOf(v); });
}

double TDatLSystem::ValueOf(TValue v) const {
  const TTyped& own = Values[v];
  if (IsBlankStr(own.For)) {
    const int32_t crc = GetChoice(kChoiceOf[v]);
    if (const std::optional<double> fromCatalogue = CatalogueValue(v, crc)) {
      const TDatLSystem* parent = Parent();
      // With the same item chosen, the parent's value wins because it may be typed: if the item
      // says 0.9 and the parent typed 0.8, this system gets 0.8.
      if (parent && parent->GetChoice(kChoiceOf[v]) == crc) return parent->GetValue(v);
      return *fromCatalogue;
    }
  }
  // Reached with a typed text, or with a blank one when no catalogue item was found; the number is
  // then returned as it stands.
  return own.Value;
}

double TDatLSystem::GetFC() const {
  const double mf = GetValue(vMF);
  // An MF of 0.8 gives 0.9.
  return IsNoValueFloat(mf) ? kNoValueFloat : (mf + 1) / 2;
}

double TDatLSystem::GetRefPNL() const {
  const TCatPNLItem* item = PNLItem(GetChoice(cPNL));
  return item ? item->RefPNL : refPNL_;
}

double TDatLSystem::GetReft0() const {
  const TCatTLUsageItem* item = TLUsageItem(GetChoice(cTLUsage));
  if (!item) return reft0_;
  const double t0 = item->GetTOUsage();
  // An item without a total of its own falls back on the resolved day and night hours, typed ones
  // included: 2000 and 500 give 2500.
  return IsNoValueFloat(t0) ? AddValues(GetValue(vtD), GetValue(vtN)) : t0;
}

double TDatLSystem::GetEL() const {
  if (!StoredTotals) return el_;
  const IDatECerOwner* owner = ECerOwner();
  const double af = owner ? owner->GetObjAfforEP() : kNoValueFloat;
  // With stored totals the value per area is derived again from the sum: 12000 over 400 gives 30.
  // A zero area gives no value rather than a division by zero.
  return IsNoValueFloat(af) || af == 0 ? kNoValueFloat : DivValues(sumEL_, af);
}

// Residential objects have no lighting energy.
bool TDatLSystem::CanCalc() const {
  const IDatECerOwner* owner = ECerOwner();
  return GetInstExist() == 1 && owner && owner->ObjFunction() != 1;
}

void TDatLSystem::SumItems() {
  if (!CanCalc()) return;
  // CanCalc has already made sure that there is an owner, so the pointer is used without a test.
  const double af = ECerOwner()->GetObjAfforEP();
  const double fc = GetFC(), pnl = GetValue(vPNL), td = GetValue(vtD), tn = GetValue(vtN), fo = GetValue(vFO),
               fd = GetValue(vFD);
  // Cleared first, so that a missing input leaves no value instead of the result of an earlier
  // calculation.
  el_ = sumEL_ = kNoValueFloat;
  bool all = true;
  for (double x : {fc, pnl, td, fo, fd, tn, af}) all = all && !IsNoValueFloat(x);
  if (all) {
    // FD reduces the day hours only. PNL 10, FC 0.9, FO 1, FD 0.8, tD 2000 and tN 500 give 0.009 x
    // (1600 + 500) = 18.9, and an area of 200 makes sumEL_ 3780.
    el_ = pnl * fc / 1000 * (fo * td * fd + fo * tn);
    sumEL_ = el_ * af;
  }
  SumCalcItems();
  DistributeEel();
}

void TDatLSystem::AddSystemSums(const TDatCommonSystem& other) {
  const auto* child = ClassCast<TDatLSystem>(&other);
  // The base method serves other classes only; running it for a lighting child too would add eel_
  // and qpStools_ twice.
  if (!child) return TDatCommonPomSystem::AddSystemSums(other);
  // The child's sumEL_ stands for both its need and its final energy, matching what its
  // GetQN_System and GetQK_System answer.
  AddToFloatValue(qnSystem_, child->sumEL_);
  AddToFloatValue(qkSystem_, child->sumEL_);
  AddToFloatValue(qpSystem_, child->qpSystem_);
  AddToFloatValue(eel_, child->eel_);
  AddToFloatValue(qpStools_, child->qpStools_);
  UpdateSummaryOfSums();
  AddToFloatValue(sumEL_, child->sumEL_);
}

void TDatLSystem::ClearCalcValues() {
  TDatCommonPomSystem::ClearCalcValues();
  el_ = sumEL_ = refPNL_ = reft0_ = kNoValueFloat;
}

void TDatLSystem::SplitPackedTexts(const std::string& packed, std::string& mf, std::string& fd, std::string& fo) {
  fd.clear();
  fo.clear();
  const size_t first = packed.find('|');
  // Without a separator first is npos, and substr then takes the whole text as mf. "a|b" gives mf
  // "a", fd "b" and an empty fo, and any third separator stays inside fo.
  mf = packed.substr(0, first);
  if (first == std::string::npos) return;
  const size_t second = packed.find('|', first + 1);
  fd = packed.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (second != std::string::npos) fo = packed.substr(second + 1);
}

void TDatLSystem::Load(TObjectStream& s) {
  TDatCommonPomSystem::Load(s);
  for (TTyped& v : Values) v = {};
  el_ = s.ReadDouble();
  Choices[cPNL] = s.ReadInteger();
  Values[vPNL].For = s.ReadStr();
  refPNL_ = s.ReadDouble();
  reft0_ = s.ReadDouble();
  Choices[cTLUsage] = s.ReadInteger();
  Values[vtD].For = s.ReadStr();
  Values[vtN].For = s.ReadStr();
  Choices[cFO] = s.ReadInteger();
  // FO and FD are the two inputs whose number is in the stream beside the text; the other four
  // keep no value after a load.
  Values[vFO].Value = s.ReadDouble();
  Choices[cFD] = s.ReadInteger();
  Values[vFD].Value = s.ReadDouble();
  Choices[cMF] = s.ReadInteger();
  if (s.Version >= kSystemsVersion460) {
    Values[vMF].For = s.ReadStr();
    Values[vFD].For = s.ReadStr();
    Values[vFO].For = s.ReadStr();
  } else {
    SplitPackedTexts(s.ReadStr(), Values[vMF].For, Values[vFD].For, Values[vFO].For);
  }
  D_InstDescription = s.ReadStr();
  D_ForInstYearBuild = s.ReadStr();
  // The lighting electricity is the stored total of the items.
  sumEL_ = qnSystem_;
}

void TDatLSystem::Store(TObjectStream& s) const {
  TDatCommonPomSystem::Store(s);
  s.WriteDouble(el_);
  s.WriteInteger(Choices[cPNL]);
  s.WriteStr(Values[vPNL].For);
  s.WriteDouble(refPNL_);
  s.WriteDouble(reft0_);
  s.WriteInteger(Choices[cTLUsage]);
  s.WriteStr(Values[vtD].For);
  s.WriteStr(Values[vtN].For);
  s.WriteInteger(Choices[cFO]);
  s.WriteDouble(Values[vFO].Value);
  s.WriteInteger(Choices[cFD]);
  s.WriteDouble(Values[vFD].Value);
  s.WriteInteger(Choices[cMF]);
  // The three texts are written apart, in the layout Load reads from kSystemsVersion460 on, and in
  // the order MF, FD, FO.
  s.WriteStr(Values[vMF].For);
  s.WriteStr(Values[vFD].For);
  s.WriteStr(Values[vFO].For);
  s.WriteStr(D_InstDescription);
  s.WriteStr(D_ForInstYearBuild);
}

bool TDatLSystem::IsEmpty() const {
  if (!TDatCommonPomSystem::IsEmpty() || !IsNoValueFloat(el_) || !IsNoValueFloat(refPNL_) || !IsNoValueFloat(reft0_))
    return false;
  for (int32_t c : Choices)
    if (!IsNoValueInt(c)) return false;
  // Only the texts count here; a number without a text does not make the system filled.
  for (const TTyped& v : Values)
    if (!IsBlankStr(v.For)) return false;
  return true;
}

void TDatLSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TDatCommonPomSystem::GetCopy(dest);
  // The cast is unchecked, so a dest passed in must be a lighting system. The memos are not
  // copied, and the copy resolves its inputs for itself.
  auto& d = static_cast<TDatLSystem&>(*dest);
  d.Values = Values;
  d.Choices = Choices;
  d.el_ = el_;
  d.sumEL_ = sumEL_;
  d.refPNL_ = refPNL_;
  d.reft0_ = reft0_;
}

}  // namespace hqz
