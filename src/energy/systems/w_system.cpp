/*
 * Works out the yearly hot-water heat demand from inputs that may be typed, inherited from a
 * parent system, taken from a catalogue or left at a default. SumItems stores the demand in qWnd_,
 * which GetQN_System hands out while totals are not stored, then sums the items and the
 * electricity of the devices. For most inputs a text and a number are kept side by side; the
 * stream carries the texts, and Load resets the numbers. Load and Store must therefore change
 * together, and a new field also belongs in GetCopy.
 */
#include "energy/systems/w_system.h"

#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatWSystemItem, TDatCommonSystemItem)
HQZ_DEFINE_CLASS(TDatWSystem, TDatCommonPomSystem)

// ---- the item ----

void TDatWSystemItem::Publish(TPropertyTable& t) {
  // The names stand in the order of TEta, because the loop index picks both the name and the
  // efficiency.
  constexpr const char* kNames[3] = {"EtaWg", "EtaWd", "EtaWs"};
  for (size_t e = 0; e < 3; ++e) PublishEfficiency<TDatWSystemItem>(t, kNames[e], e);
  t.Float("EtaWe", &TDatWSystemItem::GetEtaWe);
}

// A catalogue that is not there gives no value, as does an index outside the three efficiencies.
// Distribution is read through GetEtaWd, the other two through GetRec.
double TDatWSystemItem::CatalogueEta(size_t e, int32_t crc) {
  switch (e) {
    case etaWg: return DM_CatEtaWg() ? DM_CatEtaWg()->GetRec(crc) : kNoValueFloat;
    case etaWd: return DM_CatEtaWd() ? DM_CatEtaWd()->GetEtaWd(crc) : kNoValueFloat;
    case etaWs: return DM_CatEtaWs() ? DM_CatEtaWs()->GetRec(crc) : kNoValueFloat;
  }
  return kNoValueFloat;
}

double TDatWSystemItem::GetEtatot() const {
  double eta = EtaProduct(*this, {etaWg, etaWs, etaWd});
  MulFloatValueBy(eta, GetEtaWe());
  return eta;
}

void TDatWSystemItem::Load(TObjectStream& s) {
  TDatCommonSystemItem::Load(s);
  LoadEfficiencies(s, Eta);
}

void TDatWSystemItem::Store(TObjectStream& s) const {
  TDatCommonSystemItem::Store(s);
  StoreEfficiencies(s, Eta);
}

bool TDatWSystemItem::IsEmpty() const { return TDatCommonSystemItem::IsEmpty() && EfficienciesEmpty(Eta); }

// The efficiencies go over only when the target is a hot-water item too; another kind of item
// receives just the common fields.
void TDatWSystemItem::CopyFieldsTo(TDatCommonSystemItem& d) const {
  TDatCommonSystemItem::CopyFieldsTo(d);
  if (auto* w = ClassCast<TDatWSystemItem>(&d)) w->Eta = Eta;
}

// ---- the system ----

void TDatWSystem::Publish(TPropertyTable& t) {
  using S = TDatWSystem;
  t.Add(FieldProp<&S::D_Li>("D_Li", TPropKind::Integer));
  t.Add(FieldProp<&S::D_ForLi>("D_ForLi", TPropKind::String));
  t.Add(FieldProp<&S::D_Vcw>("D_Vcw", TPropKind::Float));
  t.Add(FieldProp<&S::D_ForVcw>("D_ForVcw", TPropKind::String));
  // This property is written through its setter, not straight into the field, so that a changed
  // choice also drops the typed use.
  t.Integer("D_VcwSymbolCRC32", &S::GetD_VcwSymbolCRC32, &S::SetD_VcwSymbolCRC32);
  t.Add(FieldProp<&S::D_Tcw>("D_Tcw", TPropKind::Float));
  t.Add(FieldProp<&S::D_ForTcw>("D_ForTcw", TPropKind::String));
  t.Add(FieldProp<&S::D_To10>("D_To10", TPropKind::Float));
  t.Add(FieldProp<&S::D_ForTo10>("D_ForTo10", TPropKind::String));
  t.Add(FieldProp<&S::D_tuz>("D_tuz", TPropKind::Float));
  t.Add(FieldProp<&S::D_Fortuz>("D_Fortuz", TPropKind::String));
  t.Add(FieldProp<&S::D_tuzDelay>("D_tuzDelay", TPropKind::Float));
  t.Add(FieldProp<&S::D_FortuzDelay>("D_FortuzDelay", TPropKind::String));
  t.Float("QWnd", &S::GetQWnd);
  t.Float("Li", &S::GetLi);
  t.Float("Vcw", &S::GetVcw);
  t.Integer("VcwSymbolCRC32", &S::GetVcwSymbolCRC32);
  t.Float("Tcw", &S::GetTcw);
  t.Float("To10", &S::GetTo10);
  t.Float("tuz", &S::Gettuz);
  t.Float("tuzDelay", &S::GettuzDelay);
  t.Float("kt", &S::Getkt);
  t.String("LiUnits", &S::GetLiUnits);
  t.Float("RefVcw", &S::GetRefVcw);
  t.Float("Refa1", &S::GetRefa1);
  t.Float("Refbt", &S::GetRefbt);
  for (size_t d = 0; d < 5; ++d) {
    const std::string name = kDeviceNames[d];
    // The buffer pump's run time is spelt with a small w.
    PublishDevice<S>(t, name, d, d == wPompBuf ? "wPompBuf" : "");
    // The index is captured by value, since the getter is called after the loop variable is gone.
    t.Add({"QN_" + name + "_STools", TPropKind::Float, [d](const TStreamableObject& o) {
             return TPropValue(static_cast<const S&>(o).GetDeviceSTools(static_cast<TDevice>(d)));
           }});
  }
}

TDatWSystem::TDatWSystem(bool storedTotals) : TDatCommonPomSystem(storedTotals) {
  // One slot for each value of TDevice, which serves as the index into Devices and kDeviceNames.
  Devices.resize(5);
  AddNewItem();
}

TDatCommonSystem* TDatWSystem::FindParentSystem() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetParentWSystem() : nullptr;
}

const TDatWSystem* TDatWSystem::Parent() const { return ClassCast<TDatWSystem>(ParentSystem()); }

// A missing number is taken from the owner's ObjNres, not from the parent system as with the other
// inputs. Without an owner the missing value itself is converted.
double TDatWSystem::GetLi() const {
  if (IsNoValueInt(D_Li))
    if (const IDatECerSystemsOwner* owner = SystemsOwner()) return owner->ObjNres();
  return IntValueToFloat(D_Li);
}

// The search climbs from parent to parent until a system has its own choice; if none has, the
// missing marker comes back.
int32_t TDatWSystem::GetVcwSymbolCRC32() const {
  if (IsNoValueInt(D_VcwSymbolCRC32))
    if (const TDatWSystem* parent = Parent()) return parent->GetVcwSymbolCRC32();
  return D_VcwSymbolCRC32;
}

void TDatWSystem::SetD_VcwSymbolCRC32(int32_t crc) {
  // Setting the same item again must keep the typed use, so nothing is cleared here.
  if (crc == D_VcwSymbolCRC32) return;
  D_VcwSymbolCRC32 = crc;
  // Text and number go together: GetVcw looks at the text first and would otherwise go on
  // returning D_Vcw for the new item.
  D_ForVcw.clear();
  D_Vcw = kNoValueFloat;
}

TCatVcwItem* TDatWSystem::VcwItem() const {
  const int32_t crc = GetVcwSymbolCRC32();
  TDM_CatVcw* cat = DM_CatVcw();
  // Both 0 and the missing marker mean that no item is chosen, so the catalogue is not searched
  // for them.
  return crc != 0 && !IsNoValueInt(crc) && cat ? ClassCast<TCatVcwItem>(cat->FindParamItem(crc)) : nullptr;
}

double TDatWSystem::GetVcw() const {
  // The text decides whether the use counts as typed; D_Vcw is then returned as it stands, even if
  // it has no value. The parent's use comes next, but only while this system has chosen no item of
  // its own, since an own choice must lead to its own catalogue value.
  if (!IsBlankStr(D_ForVcw)) return D_Vcw;
  if (const TDatWSystem* parent = Parent(); parent && IsNoValueInt(D_VcwSymbolCRC32)) return parent->GetVcw();
  const TCatVcwItem* item = VcwItem();
  return item ? item->Vcw : kNoValueFloat;
}

namespace {

// The temperatures: the parent's while the own value is missing, else the
// default for a blank text, else the typed value.
double Temperature(double value, const std::string& text, const TDatWSystem* parent, double (TDatWSystem::*get)() const,
                   double byDefault) {
  // The parent is asked before the text is looked at. With a default of 55, a missing value
  // without a parent and with a blank text gives 55; a value of 60 with a blank text also gives
  // 55, and with a text it gives 60.
  if (IsNoValueFloat(value) && parent) return (parent->*get)();
  return IsBlankStr(text) ? byDefault : value;
}

// The days and the absence: the parent's or the default while the own value is missing.
double Days(double value, const TDatWSystem* parent, double (TDatWSystem::*get)() const, double byDefault) {
  // Unlike the temperatures, these inputs ignore their texts: a number that is present is used
  // even when its text is blank.
  if (!IsNoValueFloat(value)) return value;
  return parent ? (parent->*get)() : byDefault;
}

}  // namespace

// The getter passes itself on, so a missing value is looked up through the whole chain of parents,
// and the default applies at the topmost system.
double TDatWSystem::GetTcw() const { return Temperature(D_Tcw, D_ForTcw, Parent(), &TDatWSystem::GetTcw, 55); }
double TDatWSystem::GetTo10() const { return Temperature(D_To10, D_ForTo10, Parent(), &TDatWSystem::GetTo10, 10); }
double TDatWSystem::Gettuz() const { return Days(D_tuz, Parent(), &TDatWSystem::Gettuz, 365); }
// The absence is a percentage; CalcQWnd turns the default of 10 into the factor 0.9.
double TDatWSystem::GettuzDelay() const { return Days(D_tuzDelay, Parent(), &TDatWSystem::GettuzDelay, 10); }

double TDatWSystem::Getkt() const {
  const double tcw = GetTcw();
  // At the default 55 the terms are 2.42 - 5.94 + 4.52 = 1, so the correction leaves the demand
  // unchanged there.
  return IsNoValueFloat(tcw) ? kNoValueFloat : 0.0008 * tcw * tcw - 0.108 * tcw + 4.52;
}

std::string TDatWSystem::GetLiUnits() const {
  const TCatVcwItem* item = VcwItem();
  return item ? item->GetRUnitStr() : std::string();
}

double TDatWSystem::GetRefVcw() const {
  const TCatVcwItem* item = VcwItem();
  // Without a chosen item the value read by Load is returned; after ClearCalcValues that one is
  // missing too.
  return item ? item->RefVcw : refVcw_;
}

double TDatWSystem::GetRefa1() const {
  const TCatVcwItem* item = VcwItem();
  return item ? item->Refa1 : refa1_;
}

double TDatWSystem::GetRefbt() const {
  const TCatVcwItem* item = VcwItem();
  return item ? item->Refbt : refbt_;
}

// Each input is resolved only while those before it have values.
double TDatWSystem::CalcQWnd() const {
  const double li = GetLi();
  if (IsNoValueFloat(li)) return kNoValueFloat;
  const double vcw = GetVcw();
  if (IsNoValueFloat(vcw)) return kNoValueFloat;
  const double tcw = GetTcw(), to10 = GetTo10(), tuz = Gettuz(), delay = GettuzDelay();
  for (double v : {tcw, to10, tuz, delay})
    if (IsNoValueFloat(v)) return kNoValueFloat;
  // The division by 3600000 turns joules into kWh. With 4 users, a use of 35, 55 and 10 degrees,
  // 365 days and 10 % absence: 4 x 35 x 4190 x 45 x 1 x 365 x 0.9 / 3600000 is about 2409. Getkt
  // needs no check of its own, as it has a value whenever Tcw has one.
  return li * vcw * 4.19 * 1000 * (tcw - to10) * Getkt() * tuz * (1 - delay / 100) / 3600000;
}

// While totals are not stored, this is the demand of the last SumItems; a changed input shows only
// after the next one.
double TDatWSystem::GetQN_System() const { return StoredTotals ? qnSystem_ : qWnd_; }

void TDatWSystem::SumItems() {
  const bool calc = CanCalc();
  // The demand is set before the items are summed, so that GetQN_System already gives the new
  // figure during SumCalcItems. When nothing can be calculated, the old demand is wiped instead of
  // being left behind.
  qWnd_ = calc ? CalcQWnd() : kNoValueFloat;
  if (calc) SumCalcItems();
  // The electricity is set and distributed even when the heat could not be calculated; it depends
  // on the installation alone.
  SetCalcEel(GetInstExist() == 1 ? DevicesEnergyOnAf() : kNoValueFloat);
  DistributeEel();
}

void TDatWSystem::ClearCalcValues() {
  TDatCommonPomSystem::ClearCalcValues();
  qWnd_ = refVcw_ = refa1_ = refbt_ = kNoValueFloat;
}

// The values are read by position, so the sequence must match Store line by line. The chosen use
// item is read directly and stays, while the typed numbers are reset at the end.
void TDatWSystem::Load(TObjectStream& s) {
  TDatCommonPomSystem::Load(s);
  qWnd_ = s.ReadDouble();
  D_ForVcw = s.ReadStr();
  D_VcwSymbolCRC32 = s.ReadInteger();
  refVcw_ = s.ReadDouble();
  refa1_ = s.ReadDouble();
  refbt_ = s.ReadDouble();
  D_ForLi = s.ReadStr();
  D_Fortuz = s.ReadStr();
  D_FortuzDelay = s.ReadStr();
  D_ForTcw = s.ReadStr();
  D_ForTo10 = s.ReadStr();
  LoadDevices(s);
  // The typed values come back from their texts; a blank text leaves none,
  // so that the defaults and the parent's values apply.
  D_Li = kNoValueInt;
  D_Vcw = D_Tcw = D_To10 = D_tuz = D_tuzDelay = kNoValueFloat;
}

// The typed inputs are written as their texts, without D_Li and the other numbers. An insertion or
// a swap here shifts everything Load reads after it.
void TDatWSystem::Store(TObjectStream& s) const {
  TDatCommonPomSystem::Store(s);
  s.WriteDouble(qWnd_);
  s.WriteStr(D_ForVcw);
  s.WriteInteger(D_VcwSymbolCRC32);
  s.WriteDouble(refVcw_);
  s.WriteDouble(refa1_);
  s.WriteDouble(refbt_);
  s.WriteStr(D_ForLi);
  s.WriteStr(D_Fortuz);
  s.WriteStr(D_FortuzDelay);
  s.WriteStr(D_ForTcw);
  s.WriteStr(D_ForTo10);
  StoreDevices(s);
}

// The temperature texts are not looked at.
bool TDatWSystem::IsEmpty() const {
  return TDatCommonPomSystem::IsEmpty() && DevicesEmpty() && IsNoValueFloat(qWnd_) && IsNoValueFloat(refVcw_) &&
         IsNoValueFloat(refa1_) && IsNoValueFloat(refbt_) && IsNoValueInt(D_VcwSymbolCRC32) && IsBlankStr(D_ForVcw) &&
         IsBlankStr(D_ForLi) && IsBlankStr(D_Fortuz) && IsBlankStr(D_FortuzDelay);
}

void TDatWSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TDatCommonPomSystem::GetCopy(dest);
  // The cast relies on the base call having left a TDatWSystem in dest. Unlike the stream, a copy
  // takes the numbers along with the texts, and the calculated values too.
  auto& d = static_cast<TDatWSystem&>(*dest);
  d.D_Li = D_Li;
  d.D_ForLi = D_ForLi;
  d.D_Vcw = D_Vcw;
  d.D_ForVcw = D_ForVcw;
  d.D_VcwSymbolCRC32 = D_VcwSymbolCRC32;
  d.D_Tcw = D_Tcw;
  d.D_ForTcw = D_ForTcw;
  d.D_To10 = D_To10;
  d.D_ForTo10 = D_ForTo10;
  d.D_tuz = D_tuz;
  d.D_Fortuz = D_Fortuz;
  d.D_tuzDelay = D_tuzDelay;
  d.D_FortuzDelay = D_FortuzDelay;
  d.qWnd_ = qWnd_;
  d.refVcw_ = refVcw_;
  d.refa1_ = refa1_;
  d.refbt_ = refbt_;
}

}  // namespace hqz
