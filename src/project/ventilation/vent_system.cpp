/*
 * Resolves the ventilation settings of a building part and sums up the results of its children. An
 * input counts as typed when its formula text is not blank; otherwise most getters climb through
 * GetParentSystem to the system above and end at a default at the top. Efficiencies and supply
 * temperatures are derived from those resolved inputs, while flows choose between a typed D_ field
 * and a computed C field. For totals, ResetCalcValues empties the results, AddSystem adds one
 * child at a time and FinishSums turns the sums into mean temperatures. The streams keep texts and
 * type choices rather than the typed numbers, and StoreExt writes the resolved values instead.
 */
#include "project/ventilation/vent_system.h"

#include <cmath>

#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"

namespace hqz {

// Three of the system classes carry the same code 0x04000267, so that code alone does not tell
// them apart.
HQZ_DEFINE_CLASS(TDatVVentItem, TDatObject)
HQZ_DEFINE_CLASS(TDatVentSystem, TDatObject, .Code = 0x04000267)
HQZ_DEFINE_CLASS(TDatGroupVentSystem, TDatVentSystem, .Code = 0x0400026A)
HQZ_DEFINE_CLASS(TDatEcerGroupItemVentSystem, TDatVentSystem, .Code = 0x04000267)
HQZ_DEFINE_CLASS(TDatBuildingItemVentSystem, TDatVentSystem, .Code = 0x04000267)

namespace {

// Stream versions are compared by size: a stream numbered -2 or higher holds the texts marked
// Since450 and the VRedType byte, a lower one does not.
constexpr int kVersion450 = -2;

// Zero is a real value here; only the no-value marker counts as missing. Arithmetic has to ask
// this first, or the marker would enter the result as if it were a number.
bool Has(double x) { return !IsNoValueFloat(x); }

// Cooling falls back to kTeCooling both without the common data and when its temperature has no
// value. Heating has no such fallback, so its result can be no value and callers must cope with
// that.
double OutdoorTemperature(bool cooling) {
  const TDM_DatCommon* common = DM_DatCommon();
  if (!common) return cooling ? kTeCooling : kNoValueFloat;
  if (cooling) return IsNoValueFloat(common->TeCooling) ? kTeCooling : common->TeCooling;
  return common->Te;
}

// Without the global data the EN 12831 method is assumed.
bool IsEN12831() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return !global || global->IsEN12831();
}

// The combined efficiency of heat recovery r and ground heat exchanger w [%].
double CombinedEfficiency(double r, double w) {
  // One missing efficiency leaves the other as the result, and two missing ones give no value.
  // With both present the losses multiply: 70 and 50 leave 0.3 * 0.5 = 0.15 of the difference, so
  // the result is 85, not 120.
  if (!Has(r)) return w;
  if (!Has(w)) return r;
  return (1 - (1 - r / 100) * (1 - w / 100)) * 100;
}

// The supply temperature behind a unit of efficiency eta [%].
double SupplyBehind(double te, double tex, double eta) {
  // The unit closes eta percent of the gap between outdoor and exhaust air. With te -20, tex 20
  // and eta 70 the supply is -20 + 40 * 0.7 = 8. For cooling tex is usually below te, and the same
  // formula then lowers the temperature.
  if (!Has(te) || !Has(tex) || !Has(eta)) return kNoValueFloat;
  return te + (tex - te) * eta / 100;
}

// A zero or negative divisor, such as an empty volume, gives no value instead of infinity.
double Div(double a, double b) { return Has(a) && Has(b) && b > 0 ? a / b : kNoValueFloat; }

}  // namespace

// ---- the air item ----

void TDatVVentItem::Publish(TPropertyTable& t) {
  using I = TDatVVentItem;
  // The D_ names expose the typed numbers and their texts as fields. The names without the prefix,
  // further down, go through the getters and have no setter.
  t.Add(FieldProp<&I::D_Vtype>("D_Vtype", TPropKind::Integer));
  t.Add(FieldProp<&I::D_Tv>("D_Tv", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForTv>("D_ForTv", TPropKind::String));
  t.Add(FieldProp<&I::D_NVv>("D_NVv", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForNVv>("D_ForNVv", TPropKind::String));
  t.Add(FieldProp<&I::D_EtaRecup>("D_EtaRecup", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForEtaRecup>("D_ForEtaRecup", TPropKind::String));
  t.Add(FieldProp<&I::D_EtaRecupEo>("D_EtaRecupEo", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForEtaRecupEo>("D_ForEtaRecupEo", TPropKind::String));
  t.Add(FieldProp<&I::D_EtaRecir>("D_EtaRecir", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForEtaRecir>("D_ForEtaRecir", TPropKind::String));
  t.Add(FieldProp<&I::D_EtaRecirEo>("D_EtaRecirEo", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForEtaRecirEo>("D_ForEtaRecirEo", TPropKind::String));
  t.Integer("Vtype", &I::GetVtype);
  t.Float("Tv", &I::GetTv);
  t.Float("NVv", &I::GetNVv);
  t.Float("EtaRecup", &I::GetEtaRecup);
  t.Float("EtaRecupEo", &I::GetEtaRecupEo);
  t.Float("EtaRecir", &I::GetEtaRecir);
  t.Float("EtaRecirEo", &I::GetEtaRecirEo);
}

// One input serves two meanings, told apart by size. A number above kFlowThreshold is a flow and
// is returned as it is, even without a volume; one at or below it is an air change rate. A rate of
// 0.5 in a volume of 60 gives 30.
double TDatVVentItem::GetFlowForVolume(double volume) const {
  const double n = GetNVv();
  if (!Has(n)) return kNoValueFloat;
  if (n > kFlowThreshold) return n;
  return Has(volume) ? n * volume : kNoValueFloat;
}

// Only the texts are in the stream, not the numbers that belong to them, so D_NVv, D_Tv and the
// efficiencies are not set here. The order must stay that of Store, with the flow text ahead of
// the temperature text.
void TDatVVentItem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  D_Vtype = s.ReadInteger();
  ItemId = s.ReadInteger();
  for (std::string* text : {&D_ForNVv, &D_ForTv, &D_ForEtaRecup, &D_ForEtaRecupEo, &D_ForEtaRecir, &D_ForEtaRecirEo})
    *text = s.ReadStr();
}

void TDatVVentItem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteInteger(D_Vtype);
  s.WriteInteger(ItemId);
  for (const std::string* text :
       {&D_ForNVv, &D_ForTv, &D_ForEtaRecup, &D_ForEtaRecupEo, &D_ForEtaRecir, &D_ForEtaRecirEo})
    s.WriteStr(*text);
}

// Writes what the getters resolve where Store writes the raw type and texts, so the type and
// numbers here are the effective ones. The sequence of the values is the same as that of the
// texts.
void TDatVVentItem::StoreExt(TObjectStream& s) const {
  TDatObject::StoreExt(s);
  s.WriteInteger(GetVtype());
  s.WriteInteger(ItemId);
  for (double x : {GetNVv(), GetTv(), GetEtaRecup(), GetEtaRecupEo(), GetEtaRecir(), GetEtaRecirEo()})
    s.WriteDouble(x);
}

// Judged by the type and the texts alone. An item that has only an ItemId or leftover numbers
// still counts as empty.
bool TDatVVentItem::IsEmpty() const {
  return IsNoValueInt(D_Vtype) && IsBlankStr(D_ForNVv) && IsBlankStr(D_ForTv) && IsBlankStr(D_ForEtaRecup) &&
         IsBlankStr(D_ForEtaRecupEo) && IsBlankStr(D_ForEtaRecir) && IsBlankStr(D_ForEtaRecirEo);
}

// An empty dest receives a new instance of the class given by ClassType. A dest that is passed in
// must already be a TDatVVentItem, since the cast below does not check it.
void TDatVVentItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatVVentItem&>(*dest);
  d.D_Vtype = D_Vtype;
  d.ItemId = ItemId;
  // Number and text are copied as pairs, because one without the other would leave the copy with
  // an input that is typed but has no number, or the reverse.
  d.D_Tv = D_Tv, d.D_ForTv = D_ForTv;
  d.D_NVv = D_NVv, d.D_ForNVv = D_ForNVv;
  d.D_EtaRecup = D_EtaRecup, d.D_ForEtaRecup = D_ForEtaRecup;
  d.D_EtaRecupEo = D_EtaRecupEo, d.D_ForEtaRecupEo = D_ForEtaRecupEo;
  d.D_EtaRecir = D_EtaRecir, d.D_ForEtaRecir = D_ForEtaRecir;
  d.D_EtaRecirEo = D_EtaRecirEo, d.D_ForEtaRecirEo = D_ForEtaRecirEo;
}

// ---- the system: tree ----

TDatVentSystem::TDatVentSystem() = default;

// A system without an owner has no parent. An owner that names this very system as the parent is
// treated as having none, since the inheriting getters would otherwise call themselves without
// end.
TDatVentSystem* TDatVentSystem::GetParentSystem() const {
  if (!ownerPart_) return nullptr;
  TDatVentSystem* parent = ownerPart_->VentParentSystem();
  return parent == this ? nullptr : parent;
}

// Lets const getters start a pending recalculation, hence the const_cast. The IsUpdating test
// stops a second run when the recalculation itself reads those getters.
void TDatVentSystem::UpdateIfOutdated() const {
  if (NeedsCalc() && !IsUpdating()) const_cast<TDatVentSystem*>(this)->DataChanged();
}

double TDatVentSystem::Inherited(const std::string& text, double value,
                                 double (TDatVentSystem::*parentGetter)() const, double fallback) const {
  if (!IsBlankStr(text)) {
    UpdateIfOutdated();
    return value;
  }
  if (const TDatVentSystem* parent = GetParentSystem()) return (parent->*parentGetter)();
  return fallback;
}

// ---- type queries ----

bool TDatVentSystem::IsNaturalVent() const {
  const int32_t t = GetVtype();
  return t == kVN || t == kIVN;
}

bool TDatVentSystem::IsNoVent() const { return GetVtype() == kIVNO; }

// Both this test and HasSupplyFlow rely on the numeric order of the type constants. A constant
// inserted into or moved within these ranges changes the answer without any error.
bool TDatVentSystem::IsMechanicalVent() const {
  const int32_t t = GetVtype();
  return (t >= kVMW && t <= kVMNWRECIR) || (t >= kIVMW && t <= kIVMNWRECIR);
}

// Ends at the same types as IsMechanicalVent but starts at kVMNW and kIVMNW, not at kVMW and
// kIVMW.
bool TDatVentSystem::HasSupplyFlow() const {
  const int32_t t = GetVtype();
  return (t >= kVMNW && t <= kVMNWRECIR) || (t >= kIVMNW && t <= kIVMNWRECIR);
}

// The two arguments are tested for different things: type matters only when it is kVOld, which
// settles the answer alone, and everything else rests on type0.
static bool NoCentral(int32_t type, int32_t type0) {
  return type == kVOld || type0 == kVN || (type0 >= kIVN && type0 <= kIVNO);
}

bool TDatVentSystem::HasNoCentralMechVent() const {
  const TVtypes types = GetVtypes();
  return NoCentral(types.Vtype, types.Vtype0);
}
// Uses the types kept in CalcVtype and CalcVtype0, where HasNoCentralMechVent asks the current
// inputs. Outside EN 12831 GetCalcVtype gives kVOld, so the answer is then true whatever
// CalcVtype0 holds.
bool TDatVentSystem::HasNoCentralMechVentCalc() const { return NoCentral(GetCalcVtype(), CalcVtype0); }
int32_t TDatVentSystem::GetCalcVtype() const { return IsEN12831() ? CalcVtype : kVOld; }
bool TDatVentSystem::HasTypedVsu() const { return !IsBlankStr(GetD_ForVsu()); }
bool TDatVentSystem::HasTypedVex() const { return !IsBlankStr(GetD_ForVex()); }

// ---- inherited inputs ----

int32_t TDatVentSystem::GetVtype0() const {
  // The type has no formula text, so the no-value integer is what marks it as inherited. The
  // parent is asked through GetVtype, not GetVtype0, and a top system without a type is kVN.
  if (!IsNoValueInt(D_Vtype)) return D_Vtype;
  if (const TDatVentSystem* parent = GetParentSystem()) return parent->GetVtype();
  return kVN;
}

int32_t TDatVentSystem::GetVtype() const { return GetVtype0(); }
void TDatVentSystem::SetD_Vtype(int32_t value) { D_Vtype = value; }

double TDatVentSystem::GetNvmin() const { return Inherited(GetD_ForNvmin(), D_Nvmin, &TDatVentSystem::GetNvmin, 0.5); }
double TDatVentSystem::GetVeminShare() const {
  return Inherited(GetD_ForVeminShare(), D_VeminShare, &TDatVentSystem::GetVeminShare, 100);
}
// There is no default supply temperature. If no system on the way up has typed one the result is
// no value, and callers must test for it.
double TDatVentSystem::GetTsu() const {
  return Inherited(GetD_ForTsu(), D_Tsu, &TDatVentSystem::GetTsu, kNoValueFloat);
}
double TDatVentSystem::GetTc() const { return Inherited(GetD_ForTc(), D_Tc, &TDatVentSystem::GetTc, 20); }
double TDatVentSystem::GetTexForRec() const {
  return Inherited(GetD_ForTexForRec(), D_TexForRec, &TDatVentSystem::GetTexForRec, 20);
}
// With nothing typed this 70 and the 0 of GetEtaWG combine to 70, so an untouched heating system
// does count on heat recovery.
double TDatVentSystem::GetEtaRecup() const {
  return Inherited(GetD_ForEtaRecup(), D_EtaRecup, &TDatVentSystem::GetEtaRecup, 70);
}
double TDatVentSystem::GetEtaWG() const { return Inherited(GetD_ForEtaWG(), D_EtaWG, &TDatVentSystem::GetEtaWG, 0); }
double TDatVentSystem::GetBetaV() const { return Inherited(GetD_ForBetaV(), D_BetaV, &TDatVentSystem::GetBetaV, 100); }
double TDatVentSystem::GetVoRed() const { return Inherited(GetD_ForVoRed(), D_VoRed, &TDatVentSystem::GetVoRed, 60); }
// Recirculation has no default efficiency, which leaves GetTsuRecir without a value until an
// efficiency or the temperature itself is typed at some level.
double TDatVentSystem::GetEtaRecir() const {
  return Inherited(GetD_ForEtaRecir(), D_EtaRecir, &TDatVentSystem::GetEtaRecir, kNoValueFloat);
}
double TDatVentSystem::GetTsuC() const {
  return Inherited(GetD_ForTsuC(), D_TsuC, &TDatVentSystem::GetTsuC, kNoValueFloat);
}
double TDatVentSystem::GetTcC() const { return Inherited(GetD_ForTcC(), D_TcC, &TDatVentSystem::GetTcC, 25); }
double TDatVentSystem::GetTexForRecC() const {
  return Inherited(GetD_ForTexForRecC(), D_TexForRecC, &TDatVentSystem::GetTexForRecC, 25);
}
// Unlike the 70 for heating, the default is 0. With the ground exchanger's 0 as well, GetTsuRecupC
// then returns the outdoor temperature unchanged.
double TDatVentSystem::GetEtaRecupC() const {
  return Inherited(GetD_ForEtaRecupC(), D_EtaRecupC, &TDatVentSystem::GetEtaRecupC, 0);
}
double TDatVentSystem::GetEtaWGC() const {
  return Inherited(GetD_ForEtaWGC(), D_EtaWGC, &TDatVentSystem::GetEtaWGC, 0);
}
double TDatVentSystem::GetBetaVC() const {
  return Inherited(GetD_ForBetaVC(), D_BetaVC, &TDatVentSystem::GetBetaVC, 100);
}
double TDatVentSystem::GetVoRedC() const {
  return Inherited(GetD_ForVoRedC(), D_VoRedC, &TDatVentSystem::GetVoRedC, 60);
}
double TDatVentSystem::GetEtaRecirC() const {
  return Inherited(GetD_ForEtaRecirC(), D_EtaRecirC, &TDatVentSystem::GetEtaRecirC, kNoValueFloat);
}

// The choice has no text either; kNoValueByte means that the parent decides. At the top the result
// is 0, which GetBetaVred and GetEtaVRed treat as no reduction.
int32_t TDatVentSystem::GetVRedType() const {
  if (D_VRedType != kNoValueByte) return D_VRedType;
  if (const TDatVentSystem* parent = GetParentSystem()) return parent->GetVRedType();
  return 0;
}

int32_t TDatVentSystem::GetVRedTypeC() const {
  int32_t type = 0;
  if (D_VRedTypeC != kNoValueByte)
    type = D_VRedTypeC;
  else if (const TDatVentSystem* parent = GetParentSystem())
    type = parent->GetVRedTypeC();
  return IsNoValueInt(type) ? GetVRedType() : type;
}

// ---- derived inputs ----

// The seasonal efficiency: the own typed value; the parent's while the
// design efficiency is not the system's own; else Factor times the design value.
static double Seasonal(const TDatVentSystem& system, const std::string& eoText, double eoValue,
                       const std::string& designText, double (TDatVentSystem::*parentGetter)() const,
                       double design, double factor) {
  if (!IsBlankStr(eoText)) return eoValue;
  // A typed design efficiency cuts the link to the parent's seasonal one, so that both describe
  // the same unit. If the parent has a typed seasonal value of 60 and this system types a design
  // value of 80, the result with factor 0.7 is 56. With no design text here it is the parent's 60,
  // and at the top with nothing typed it is 0.7 * 70 = 49.
  if (IsBlankStr(designText))
    if (const TDatVentSystem* parent = system.GetParentSystem()) return (parent->*parentGetter)();
  return Has(design) ? factor * design : kNoValueFloat;
}

double TDatVentSystem::GetEtaRecupEo() const {
  return Seasonal(*this, GetD_ForEtaRecupEo(), D_EtaRecupEo, GetD_ForEtaRecup(), &TDatVentSystem::GetEtaRecupEo,
                  GetEtaRecup(), 0.7);
}
// The ground exchanger keeps half of its design efficiency over the season, so its default of 0
// stays 0.
double TDatVentSystem::GetEtaWGEo() const {
  return Seasonal(*this, GetD_ForEtaWGEo(), D_EtaWGEo, GetD_ForEtaWG(), &TDatVentSystem::GetEtaWGEo, GetEtaWG(), 0.5);
}
double TDatVentSystem::GetEtaRecupEoC() const {
  return Seasonal(*this, GetD_ForEtaRecupEoC(), D_EtaRecupEoC, GetD_ForEtaRecupC(), &TDatVentSystem::GetEtaRecupEoC,
                  GetEtaRecupC(), 0.7);
}
double TDatVentSystem::GetEtaWGEoC() const {
  return Seasonal(*this, GetD_ForEtaWGEoC(), D_EtaWGEoC, GetD_ForEtaWGC(), &TDatVentSystem::GetEtaWGEoC, GetEtaWGC(),
                  0.5);
}

double TDatVentSystem::GetEtaRecirEo() const {
  // No factor is applied to recirculation: a typed design efficiency is also the seasonal one. The
  // order matters, as an own design value has to win over the parent's seasonal value.
  if (!IsBlankStr(GetD_ForEtaRecirEo())) return D_EtaRecirEo;
  if (!IsBlankStr(GetD_ForEtaRecir())) return D_EtaRecir;
  if (const TDatVentSystem* parent = GetParentSystem()) return parent->GetEtaRecirEo();
  return GetEtaRecir();
}

double TDatVentSystem::GetEtaRecirEoC() const {
  if (!IsBlankStr(GetD_ForEtaRecirEoC())) return D_EtaRecirEoC;
  if (!IsBlankStr(GetD_ForEtaRecirC())) return D_EtaRecirC;
  if (const TDatVentSystem* parent = GetParentSystem()) return parent->GetEtaRecirEoC();
  return GetEtaRecirC();
}

// The combination is made from resolved values, so a recovery efficiency typed here can be joined
// with a ground exchanger inherited from above. With nothing typed the design result is 70 and the
// seasonal one 49.
double TDatVentSystem::GetEtaoc() const { return CombinedEfficiency(GetEtaRecup(), GetEtaWG()); }
double TDatVentSystem::GetEtaocEo() const { return CombinedEfficiency(GetEtaRecupEo(), GetEtaWGEo()); }
double TDatVentSystem::GetEtaocC() const { return CombinedEfficiency(GetEtaRecupC(), GetEtaWGC()); }
double TDatVentSystem::GetEtaocEoC() const { return CombinedEfficiency(GetEtaRecupEoC(), GetEtaWGEoC()); }

double TDatVentSystem::GetTsuRecup() const {
  // A typed temperature wins over any efficiency. Otherwise the parent's temperature holds only
  // while neither efficiency has a number here; one of the two is enough to compute locally, with
  // the other still resolved through its getter.
  if (!IsBlankStr(GetD_ForTsuRecup())) return D_TsuRecup;
  if (const TDatVentSystem* parent = GetParentSystem(); parent && !Has(D_EtaRecup) && !Has(D_EtaWG))
    return parent->GetTsuRecup();
  return SupplyBehind(OutdoorTemperature(false), GetTexForRec(), GetEtaoc());
}

double TDatVentSystem::GetTsuRecir() const {
  if (!IsBlankStr(GetD_ForTsuRecir())) return D_TsuRecir;
  // Depends on the recirculation efficiency alone; the recovery and ground exchanger values play
  // no part here.
  if (const TDatVentSystem* parent = GetParentSystem(); parent && !Has(D_EtaRecir)) return parent->GetTsuRecir();
  return SupplyBehind(OutdoorTemperature(false), GetTexForRec(), GetEtaRecir());
}

double TDatVentSystem::GetTsuRecupC() const {
  if (!IsBlankStr(GetD_ForTsuRecupC())) return D_TsuRecupC;
  if (const TDatVentSystem* parent = GetParentSystem(); parent && !Has(D_EtaRecupC) && !Has(D_EtaWGC))
    return parent->GetTsuRecupC();
  // The cooling side works with its own outdoor and exhaust temperatures. With 30 outside, 25 in
  // the exhaust air and an efficiency of 50 the supply is 30 - 5 * 0.5 = 27.5.
  return SupplyBehind(OutdoorTemperature(true), GetTexForRecC(), GetEtaocC());
}

double TDatVentSystem::GetTsuRecirC() const {
  if (!IsBlankStr(GetD_ForTsuRecirC())) return D_TsuRecirC;
  if (const TDatVentSystem* parent = GetParentSystem(); parent && !Has(D_EtaRecirC)) return parent->GetTsuRecirC();
  return SupplyBehind(OutdoorTemperature(true), GetTexForRecC(), GetEtaRecirC());
}

// There is no separate exhaust temperature input: the one used for recovery serves, with its
// inheritance and its default of 20, or 25 for cooling.
double TDatVentSystem::GetTex() const { return GetTexForRec(); }
double TDatVentSystem::GetTexC() const { return GetTexForRecC(); }

// The reduced flow runs 8 of the 24 hours.
double TDatVentSystem::GetBetaVred() const { return GetVRedType() == 1 ? 100.0 / 3 : 0; }
double TDatVentSystem::GetBetaVredC() const { return GetVRedTypeC() == 1 ? 100.0 / 3 : 0; }
// For type 1 this is 40 percent of 100/3, about 13.3; any other type gives 0.
double TDatVentSystem::GetEtaVRed() const { return GetVRedType() == 1 ? GetBetaVred() * 40 / 100 : 0; }
double TDatVentSystem::GetEtaVRedC() const { return GetVRedTypeC() == 1 ? GetBetaVredC() * 40 / 100 : 0; }

// ---- flows ----

double TDatVentSystem::GetVmin() const { return IsBlankStr(GetD_ForVmin()) ? CVmin : (UpdateIfOutdated(), D_Vmin); }
// The comma runs the refresh first and reads D_Vemin afterwards, so the typed flow is read after
// the update. The computed CVemin is returned as it stands, without a refresh. The neighbouring
// flow getters follow the same pattern, and none of them asks the parent.
double TDatVentSystem::GetVemin() const { return IsBlankStr(GetD_ForVemin()) ? CVemin : (UpdateIfOutdated(), D_Vemin); }
double TDatVentSystem::GetVeminEo() const { return GetVemin(); }
double TDatVentSystem::GetVsumin() const {
  return IsBlankStr(GetD_ForVsumin()) ? CVsumin : (UpdateIfOutdated(), D_Vsumin);
}
double TDatVentSystem::GetVexmin() const {
  return IsBlankStr(GetD_ForVexmin()) ? CVexmin : (UpdateIfOutdated(), D_Vexmin);
}
double TDatVentSystem::GetVsu() const { return IsBlankStr(GetD_ForVsu()) ? CVsu : (UpdateIfOutdated(), D_Vsu); }
double TDatVentSystem::GetVex() const { return IsBlankStr(GetD_ForVex()) ? CVex : (UpdateIfOutdated(), D_Vex); }
// Returns the typed field whatever its text says and does not turn to CVexmin, so the result may
// be no value where GetVexmin has one.
double TDatVentSystem::GetVexminEcer() const { return UpdateIfOutdated(), D_Vexmin; }
double TDatVentSystem::GetVmechinf() const { return Vmechinf; }

// Area and volumes are read from the owning part at each call and not kept here. Without an owner
// they have no value, and neither have the air change rates below.
double TDatVentSystem::GetF() const { return ownerPart_ ? ownerPart_->VentF() : kNoValueFloat; }
double TDatVentSystem::GetV() const { return ownerPart_ ? ownerPart_->VentV() : kNoValueFloat; }
double TDatVentSystem::GetVh() const { return ownerPart_ ? ownerPart_->VentVh() : kNoValueFloat; }
double TDatVentSystem::GetNv() const { return Div(Vv, GetV()); }
// The heated flow is set against the heated volume, not the whole one, so this rate can differ
// from GetNv. A heated flow of 30 in a heated volume of 60 gives 0.5.
double TDatVentSystem::GetNvh() const { return Div(Vvh, GetVh()); }
double TDatVentSystem::GetNve() const { return Div(Vve, GetV()); }
double TDatVentSystem::GetNveh() const { return Div(Vveh, GetVh()); }

// ---- formula texts ----

void TDatVentSystem::ClearInput(TFormulaText which, double& value) {
  // Text and number have to be emptied together: most getters decide by the text, but GetTsuRecup
  // and its kind look at the number.
  SetFormulaText(which, {});
  value = kNoValueFloat;
}

// The linked texts of the minimum flows: a typed one makes the others computed.
void TDatVentSystem::SetD_ForNvmin(const std::string& text) {
  SetFormulaText(ftNvmin, text);
  // Emptying this text must not touch the other inputs; only a new typed text displaces them.
  if (IsBlankStr(text)) return;
  // The share stays, since it is a percentage that can apply to a minimum given either as a rate
  // or as a flow.
  ClearInput(ftVmin, D_Vmin);
  ClearInput(ftVemin, D_Vemin);
}

void TDatVentSystem::SetD_ForVmin(const std::string& text) {
  SetFormulaText(ftVmin, text);
  if (IsBlankStr(text)) return;
  // The minimum as a flow and as an air change rate are two ways to state the same thing, so only
  // the one typed last is kept.
  ClearInput(ftNvmin, D_Nvmin);
  ClearInput(ftVemin, D_Vemin);
}

void TDatVentSystem::SetD_ForVeminShare(const std::string& text) {
  SetFormulaText(ftVeminShare, text);
  // A share and a direct Vemin exclude each other, while the minimum the share refers to is left
  // alone.
  if (!IsBlankStr(text)) ClearInput(ftVemin, D_Vemin);
}

void TDatVentSystem::SetD_ForVemin(const std::string& text) {
  SetFormulaText(ftVemin, text);
  if (IsBlankStr(text)) return;
  // A directly typed Vemin displaces all three other inputs: the share and both forms of the
  // minimum.
  ClearInput(ftVeminShare, D_VeminShare);
  ClearInput(ftVmin, D_Vmin);
  ClearInput(ftNvmin, D_Nvmin);
}

// ---- recalculation ----

void TDatVentSystem::ResetCalcValues() {
  // Touches results only; the typed D_ inputs and their texts survive. No value is used instead of
  // 0 so that a missing result can be told from a flow that really is zero.
  Vva = Vvea = Vve = Vveh = Vinf = Vinfh = VinfVo = VinfVRed = VinfEcer = VinfhEcer = VinfVoEcer = VinfVRedEcer =
      kNoValueFloat;
  CVmin = CVemin = CVsumin = CVexmin = CVsu = CVex = kNoValueFloat;
  Tv = Tvh = Vv = Vvh = HVbtr = Qv = Qvh = Qvv = SumVvTv = SumVvTvh = kNoValueFloat;
  Vmechinf = VmechinfNeed = VmechinfNeedEcer = Vcor = Reserved = kNoValueFloat;
}

void TDatVentSystem::Clear() {
  // Results are emptied only where there is no central mechanical ventilation. A system that has
  // it keeps its present values through this call.
  if (HasNoCentralMechVent()) ResetCalcValues();
}

// No flow is worked out at this level; the call sets the calculation state and then lets Clear
// decide whether the old results go.
void TDatVentSystem::Recalc() {
  SetCalcState(false);
  Clear();
}

static double Product(double a, double b) { return Has(a) && Has(b) ? a * b : kNoValueFloat; }
static double Half(double x) { return Has(x) ? x / 2 : kNoValueFloat; }

// Adds one child to the running sums, so this system must be reset before the first child and
// FinishSums called after the last. Adding the same child twice counts it twice.
void TDatVentSystem::AddSystem(const TDatVentSystem& child) {
  const double vvTv = Product(child.Vv, child.Tv);
  AddToFloatValue(SumVvTv, vvTv);
  // The child is read through its getters, so a flow typed there counts instead of its computed
  // one. The sum goes into the computed field here, which means that a flow typed on this system
  // still takes precedence in its own getter.
  AddToFloatValue(CVsumin, child.GetVsumin());
  AddToFloatValue(CVexmin, child.GetVexmin());
  AddToFloatValue(CVsu, child.GetVsu());
  AddToFloatValue(CVex, child.GetVex());
  AddToFloatValue(CVemin, child.GetVemin());
  AddToFloatValue(CVmin, child.GetVmin());
  for (auto member : {&TDatVentSystem::Vva, &TDatVentSystem::Vvea, &TDatVentSystem::Vve, &TDatVentSystem::Vmechinf,
                      &TDatVentSystem::VmechinfNeed, &TDatVentSystem::Vv, &TDatVentSystem::QhgOld,
                      &TDatVentSystem::Qvold})
    AddToFloatValue(this->*member, child.*member);
  const IVentOwner* childOwner = child.GetOwnerPart();
  const bool forBuilding = ownerPart_ && ownerPart_->VentSumsRoomValuesForBuilding();
  // Only an unheated room is kept out of the heated sums. A child without an owner, or one whose
  // owner is not a room, is included, and the null test has to come first because the later ones
  // use the owner.
  if (!childOwner || !childOwner->VentIsRoom() || childOwner->VentIsHeated()) {
    AddToFloatValue(Vveh, child.Vve);
    AddToFloatValue(Qvoldh, child.Qvold);
    AddToFloatValue(QhgOldh, child.QhgOld);
    AddToFloatValue(Vvh, child.Vv);
    AddToFloatValue(SumVvTvh, vvTv);
    AddToFloatValue(VinfhEcer, child.VinfEcer);
    AddToFloatValue(Qvh, forBuilding ? child.GetQvForBuildingSum() : child.Qv);
    // For an owner that sums room values for the building, infiltration counts at half: children
    // with 20 and 30 add 10 and 15, giving 25 instead of 50. Any other owner, or none, gets the
    // full 50. The total Vinf below follows the same rule.
    AddToFloatValue(Vinfh, forBuilding ? Half(child.Vinf) : child.Vinf);
  }
  // These sums take in unheated rooms too, unlike the block above.
  for (auto member : {&TDatVentSystem::VinfVo, &TDatVentSystem::VinfVRed, &TDatVentSystem::VinfEcer,
                      &TDatVentSystem::VinfVoEcer, &TDatVentSystem::VinfVRedEcer})
    AddToFloatValue(this->*member, child.*member);
  AddToFloatValue(Qvv, forBuilding ? child.GetQvvForBuildingSum() : child.Qvv);
  AddToFloatValue(Qv, forBuilding ? child.GetQvForBuildingSum() : child.Qv);
  AddToFloatValue(Vinf, forBuilding ? Half(child.Vinf) : child.Vinf);
}

void TDatVentSystem::FinishSums() {
  // Gives the mean supply temperature weighted by flow. Children with 30 at 20 degrees and 10 at 0
  // degrees sum to 600 over 40, which is 15, where a plain mean would be 10. No flow, or a flow of
  // zero, leaves the temperature without a value.
  Tv = Has(SumVvTv) && Has(Vv) && Vv > 0 ? SumVvTv / Vv : kNoValueFloat;
  Tvh = Has(SumVvTvh) && Has(Vvh) && Vvh > 0 ? SumVvTvh / Vvh : kNoValueFloat;
}

// ---- streams ----

void TDatVentSystem::Publish(TPropertyTable& t) {
  using S = TDatVentSystem;
  // Through the virtual pair, so that a room's system applies its own rules.
  t.Integer("D_Vtype", &S::GetD_Vtype, &S::SetD_Vtype);
  t.Add(FieldProp<&S::ShowAllSystemsData>("ShowAllSystemsData", TPropKind::Boolean));
  // Names without the D_ prefix give the effective value after inheritance and defaults, while the
  // D_ names give only what this system holds itself.
  t.Integer("Vtype", &S::GetVtype);
  t.Integer("VRedType", &S::GetVRedType);
  t.Float("Nvmin", &S::GetNvmin);
  t.Float("VeminShare", &S::GetVeminShare);
  t.Float("Tsu", &S::GetTsu);
  t.Float("TsuRecup", &S::GetTsuRecup);
  t.Float("TsuRecir", &S::GetTsuRecir);
  t.Float("Tc", &S::GetTc);
  t.Float("TexForRec", &S::GetTexForRec);
  t.Float("EtaRecup", &S::GetEtaRecup);
  t.Float("EtaRecupEo", &S::GetEtaRecupEo);
  t.Float("EtaWG", &S::GetEtaWG);
  t.Float("EtaWGEo", &S::GetEtaWGEo);
  t.Float("Etaoc", &S::GetEtaoc);
  t.Float("EtaocEo", &S::GetEtaocEo);
  t.Float("BetaV", &S::GetBetaV);
  t.Float("VoRed", &S::GetVoRed);
  t.Float("EtaRecir", &S::GetEtaRecir);
  t.Float("EtaRecirEo", &S::GetEtaRecirEo);
  t.Float("Vc", &S::GetVc);
  t.Float("Vmin", &S::GetVmin);
  t.Float("Vemin", &S::GetVemin);
  t.Float("Vsumin", &S::GetVsumin);
  t.Float("Vexmin", &S::GetVexmin);
  t.Float("Vsu", &S::GetVsu);
  t.Float("Vex", &S::GetVex);
  t.Float("Vmechinf", &S::GetVmechinf);
  // The results of the last calculation.
  t.Float("Vinf", &S::GetVinf);
  t.Float("Vv", &S::GetVv);
  t.Float("Tv", &S::GetTv);
  t.Float("Qv", &S::GetQv);
  t.Float("HVbtr", &S::GetHVbtr);
  t.Float("V", &S::GetV);
  t.Float("Nv", &S::GetNv);
  t.Float("Nve", &S::GetNve);
  for (TPropInfo info : {ReadOnlyFieldProp<&S::Vva>("Vva", TPropKind::Float),
                         ReadOnlyFieldProp<&S::Vvea>("Vvea", TPropKind::Float),
                         ReadOnlyFieldProp<&S::Vve>("Vve", TPropKind::Float),
                         ReadOnlyFieldProp<&S::Vcor>("Vcor", TPropKind::Float),
                         ReadOnlyFieldProp<&S::QhgOld>("QhgOld", TPropKind::Float),
                         // The ventilation load under PN-B-03406, by the name the room's balance record reads.
                         ReadOnlyFieldProp<&S::Qvold>("Qvoold", TPropKind::Float)})
    t.Add(std::move(info));
  // The typed inputs the defaults record edits, with their formula texts.
  t.Add(FieldProp<&S::D_Tsu>("D_Tsu", TPropKind::Float));
  // The number is bound straight to its field and the text goes through a getter and setter, as
  // texts are kept in a shared store and not in a field each.
  t.String("D_ForTsu", &S::GetD_ForTsu, &S::SetD_ForTsu);
  t.Add(FieldProp<&S::D_TsuRecup>("D_TsuRecup", TPropKind::Float));
  t.String("D_ForTsuRecup", &S::GetD_ForTsuRecup, &S::SetD_ForTsuRecup);
  t.Add(FieldProp<&S::D_TsuRecir>("D_TsuRecir", TPropKind::Float));
  t.String("D_ForTsuRecir", &S::GetD_ForTsuRecir, &S::SetD_ForTsuRecir);
  t.Add(FieldProp<&S::D_Tc>("D_Tc", TPropKind::Float));
  t.String("D_ForTc", &S::GetD_ForTc, &S::SetD_ForTc);
  t.Add(FieldProp<&S::D_TexForRec>("D_TexForRec", TPropKind::Float));
  t.String("D_ForTexForRec", &S::GetD_ForTexForRec, &S::SetD_ForTexForRec);
  t.Add(FieldProp<&S::D_EtaRecup>("D_EtaRecup", TPropKind::Float));
  t.String("D_ForEtaRecup", &S::GetD_ForEtaRecup, &S::SetD_ForEtaRecup);
  t.Add(FieldProp<&S::D_EtaRecupEo>("D_EtaRecupEo", TPropKind::Float));
  t.String("D_ForEtaRecupEo", &S::GetD_ForEtaRecupEo, &S::SetD_ForEtaRecupEo);
  t.Add(FieldProp<&S::D_EtaWG>("D_EtaWG", TPropKind::Float));
  t.String("D_ForEtaWG", &S::GetD_ForEtaWG, &S::SetD_ForEtaWG);
  t.Add(FieldProp<&S::D_EtaWGEo>("D_EtaWGEo", TPropKind::Float));
  t.String("D_ForEtaWGEo", &S::GetD_ForEtaWGEo, &S::SetD_ForEtaWGEo);
  t.Add(FieldProp<&S::D_BetaV>("D_BetaV", TPropKind::Float));
  t.String("D_ForBetaV", &S::GetD_ForBetaV, &S::SetD_ForBetaV);
  t.Add(FieldProp<&S::D_VoRed>("D_VoRed", TPropKind::Float));
  t.String("D_ForVoRed", &S::GetD_ForVoRed, &S::SetD_ForVoRed);
  t.Add(FieldProp<&S::D_EtaRecir>("D_EtaRecir", TPropKind::Float));
  t.String("D_ForEtaRecir", &S::GetD_ForEtaRecir, &S::SetD_ForEtaRecir);
  t.Add(FieldProp<&S::D_EtaRecirEo>("D_EtaRecirEo", TPropKind::Float));
  t.String("D_ForEtaRecirEo", &S::GetD_ForEtaRecirEo, &S::SetD_ForEtaRecirEo);
  // Bound through the accessor pair because the field is a byte while the property is an integer.
  t.Integer("D_VRedType", &S::GetD_VRedType, &S::SetD_VRedType);
  // The flow inputs; the texts of the minimum flows through their linked setters.
  t.Add(FieldProp<&S::D_Nvmin>("D_Nvmin", TPropKind::Float));
  t.String("D_ForNvmin", &S::GetD_ForNvmin, &S::SetD_ForNvmin);
  t.Add(FieldProp<&S::D_Vmin>("D_Vmin", TPropKind::Float));
  t.String("D_ForVmin", &S::GetD_ForVmin, &S::SetD_ForVmin);
  t.Add(FieldProp<&S::D_VeminShare>("D_VeminShare", TPropKind::Float));
  t.String("D_ForVeminShare", &S::GetD_ForVeminShare, &S::SetD_ForVeminShare);
  t.Add(FieldProp<&S::D_Vemin>("D_Vemin", TPropKind::Float));
  t.String("D_ForVemin", &S::GetD_ForVemin, &S::SetD_ForVemin);
  t.Add(FieldProp<&S::D_Vsumin>("D_Vsumin", TPropKind::Float));
  t.String("D_ForVsumin", &S::GetD_ForVsumin, &S::SetD_ForVsumin);
  t.Add(FieldProp<&S::D_Vexmin>("D_Vexmin", TPropKind::Float));
  t.String("D_ForVexmin", &S::GetD_ForVexmin, &S::SetD_ForVexmin);
  t.Add(FieldProp<&S::D_Vsu>("D_Vsu", TPropKind::Float));
  t.String("D_ForVsu", &S::GetD_ForVsu, &S::SetD_ForVsu);
  t.Add(FieldProp<&S::D_Vex>("D_Vex", TPropKind::Float));
  t.String("D_ForVex", &S::GetD_ForVex, &S::SetD_ForVex);
}

// Byte and integer have different no-value markers, so both directions use the conversion helpers;
// a plain cast would turn "inherited" into an ordinary number.
int32_t TDatVentSystem::GetD_VRedType() const { return ByteValueToInt(D_VRedType); }

void TDatVentSystem::SetD_VRedType(int32_t value) { D_VRedType = IntValueToByte(value); }

// After the base class has reacted, the ventilation module's defaults record works out the
// formulas of this system again. Without the module the numbers stay as they are.
void TDatVentSystem::NotifyChanged() {
  TDatObject::NotifyChanged();
  if (TDM_DatVent* module = DM_DatVent()) module->R_DataVent().RecalculateFormulasOf(this);
}

// A new owner can mean other inherited values, so the defaults record resets this system's values
// instead of only redoing its formulas.
void TDatVentSystem::NotifyOwnerChanged() {
  if (TDM_DatVent* module = DM_DatVent()) module->R_DataVent().ResetValuesOf(this, false, false);
}

// The stored formula texts in their stream order; the marked ones came with 4.50.
struct TStoredText {
  TDatVentSystem::TFormulaText Text;
  bool Since450;
};
// The sequence is the stream format itself, shared by Load and Store, so a reordered entry would
// put stored texts into the wrong inputs. There are two lists because the VRedType byte lies
// between them.
static constexpr TStoredText kTextsBeforeType[] = {
    {TDatVentSystem::ftTsu, false},        {TDatVentSystem::ftTsuRecup, false},  {TDatVentSystem::ftTsuRecir, false},
    {TDatVentSystem::ftTc, false},         {TDatVentSystem::ftTexForRec, false}, {TDatVentSystem::ftEtaRecup, false},
    {TDatVentSystem::ftEtaRecupEo, false}, {TDatVentSystem::ftEtaWG, true},      {TDatVentSystem::ftEtaWGEo, true},
    {TDatVentSystem::ftBetaV, true}};
static constexpr TStoredText kTextsAfterType[] = {
    {TDatVentSystem::ftVoRed, true}, {TDatVentSystem::ftEtaRecir, false}, {TDatVentSystem::ftEtaRecirEo, false}};

// Reads the texts of List that a stream of this version holds. A run of
// blank ones into a system without texts, the common case, costs one look.
template <size_t N>
static void ReadStoredTexts(TObjectStream& s, TDatVentSystem& system, const TStoredText (&list)[N], bool since450) {
  // Counts the texts this version really holds: the first list has 10 from 4.50 on and 7 before,
  // the second 3 and 2. A wrong count would shift everything read after it.
  size_t count = 0;
  for (const TStoredText& t : list) count += since450 || !t.Since450 ? 1 : 0;
  // The shortcut needs a system without texts, because skipping sets nothing and old texts would
  // remain. When the skip fails the loop starts again from the first text, so the failed look must
  // not have consumed any.
  if (!system.HasFormulaTexts() && s.SkipBlankStrs(count)) return;
  for (const TStoredText& t : list)
    if (since450 || !t.Since450) system.SetFormulaText(t.Text, s.ReadStr());
}

void TDatVentSystem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  // Results of an earlier calculation do not belong to the inputs about to be read.
  ResetCalcValues();
  const bool since450 = s.Version >= kVersion450;
  D_Vtype = s.ReadInteger();
  ShowAllSystemsData = s.ReadBoolean();
  ReadStoredTexts(s, *this, kTextsBeforeType, since450);
  // Older streams have no byte at this point, so nothing may be read. The no-value byte then makes
  // the system follow its parent.
  D_VRedType = since450 ? s.ReadByte() : kNoValueByte;
  ReadStoredTexts(s, *this, kTextsAfterType, since450);
}

// Always writes the newest layout, with the texts marked Since450 included, whatever version the
// inputs were loaded from.
void TDatVentSystem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteInteger(D_Vtype);
  s.WriteBoolean(ShowAllSystemsData);
  for (const TStoredText& t : kTextsBeforeType) s.WriteStr(FormulaText(t.Text));
  s.WriteByte(D_VRedType);
  for (const TStoredText& t : kTextsAfterType) s.WriteStr(FormulaText(t.Text));
}

// Writes resolved numbers with no names or markers, so a reader can find a value only by its
// position. The two reduction types go out as single bytes between the runs of doubles.
void TDatVentSystem::StoreExt(TObjectStream& s) const {
  TDatObject::StoreExt(s);
  s.WriteBoolean(ShowAllSystemsData);
  s.WriteInteger(GetVtype());
  for (double x : {GetNvmin(), GetVeminShare(), GetTsu(), GetTsuRecup(), GetTsuRecir(), GetTc(), GetTexForRec(),
                   GetEtaRecup(), GetEtaRecupEo(), GetEtaWG(), GetEtaWGEo(), GetEtaoc(), GetEtaocEo(), GetBetaV()})
    s.WriteDouble(x);
  s.WriteByte(IntValueToByte(GetVRedType()));
  for (double x : {GetVoRed(), GetEtaRecir(), GetEtaRecirEo(), GetTsuC(), GetTsuRecupC(), GetTsuRecirC(), GetTcC(),
                   GetTexForRecC(), GetEtaRecupC(), GetEtaRecupEoC(), GetEtaWGC(), GetEtaWGEoC(), GetEtaocC(),
                   GetEtaocEoC(), GetBetaVC()})
    s.WriteDouble(x);
  s.WriteByte(IntValueToByte(GetVRedTypeC()));
  for (double x : {GetVoRedC(), GetEtaRecirC(), GetEtaRecirEoC(), Vva, Vvea, Vve, Vveh, GetVmin(), GetVemin(),
                   GetVsumin(), GetVexmin(), GetVsu(), GetVex(), GetTex(), Vinf, Vinfh, Vmechinf, VinfVo, VinfVRed,
                   VinfEcer, VinfhEcer, VinfVoEcer, VinfVRedEcer, Vcor, HVbtr, Vv, Vvh, Tv, Tvh, Qv, Qvh, Qvold,
                   Qvoldh, QhgOld, QhgOldh, Qvv})
    s.WriteDouble(x);
}

// The results form is written only; reading a project never reads it.
void TDatVentSystem::LoadExt(TObjectStream& s) { TDatObject::LoadExt(s); }

bool TDatVentSystem::IsEmpty() const {
  // The defaults record decides, booleans counted; without the module the stored inputs do.
  if (TDM_DatVent* module = DM_DatVent())
    return module->R_DataVent().IsEmptyFor(const_cast<TDatVentSystem*>(this), true, true);
  for (const TStoredText& t : kTextsBeforeType)
    if (!IsBlankStr(FormulaText(t.Text))) return false;
  for (const TStoredText& t : kTextsAfterType)
    if (!IsBlankStr(FormulaText(t.Text))) return false;
  // Results and typed numbers are not looked at, only what Store would write.
  return IsNoValueInt(D_Vtype) && !ShowAllSystemsData && D_VRedType == kNoValueByte;
}

void TDatVentSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Only an empty dest is created here, from ClassType. A dest that is passed in must be a
  // TDatVentSystem or a class derived from it, because the cast below is unchecked.
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatVentSystem&>(*dest);
  // Every input with its text, heating and cooling, and the computed values.
  static constexpr double TDatVentSystem::*kValues[] = {&TDatVentSystem::D_Nvmin,      &TDatVentSystem::D_Vmin,
                                                        &TDatVentSystem::D_Vemin,      &TDatVentSystem::D_VeminShare,
                                                        &TDatVentSystem::D_Vsumin,     &TDatVentSystem::D_Vexmin,
                                                        &TDatVentSystem::D_Vsu,        &TDatVentSystem::D_Vex,
                                                        &TDatVentSystem::D_Tsu,        &TDatVentSystem::D_TsuRecup,
                                                        &TDatVentSystem::D_TsuRecir,   &TDatVentSystem::D_Tc,
                                                        &TDatVentSystem::D_TexForRec,  &TDatVentSystem::D_EtaRecup,
                                                        &TDatVentSystem::D_EtaRecupEo, &TDatVentSystem::D_EtaWG,
                                                        &TDatVentSystem::D_EtaWGEo,    &TDatVentSystem::D_BetaV,
                                                        &TDatVentSystem::D_VoRed,      &TDatVentSystem::D_EtaRecir,
                                                        &TDatVentSystem::D_EtaRecirEo, &TDatVentSystem::D_TsuC,
                                                        &TDatVentSystem::D_TsuRecupC,  &TDatVentSystem::D_TsuRecirC,
                                                        &TDatVentSystem::D_TcC,        &TDatVentSystem::D_TexForRecC,
                                                        &TDatVentSystem::D_EtaRecupC,  &TDatVentSystem::D_EtaRecupEoC,
                                                        &TDatVentSystem::D_EtaWGC,     &TDatVentSystem::D_EtaWGEoC,
                                                        &TDatVentSystem::D_BetaVC,     &TDatVentSystem::D_VoRedC,
                                                        &TDatVentSystem::D_EtaRecirC,  &TDatVentSystem::D_EtaRecirEoC,
                                                        &TDatVentSystem::CVmin,        &TDatVentSystem::CVemin,
                                                        &TDatVentSystem::CVsumin,      &TDatVentSystem::CVexmin,
                                                        &TDatVentSystem::CVsu,         &TDatVentSystem::CVex,
                                                        &TDatVentSystem::Tv,           &TDatVentSystem::Tvh,
                                                        &TDatVentSystem::Vv,           &TDatVentSystem::Vvh,
                                                        &TDatVentSystem::Vva,          &TDatVentSystem::Vvea,
                                                        &TDatVentSystem::Vve,          &TDatVentSystem::Vveh,
                                                        &TDatVentSystem::Vinf,         &TDatVentSystem::Vinfh,
                                                        &TDatVentSystem::VinfVo,       &TDatVentSystem::VinfVRed,
                                                        &TDatVentSystem::VinfEcer,     &TDatVentSystem::VinfhEcer,
                                                        &TDatVentSystem::VinfVoEcer,   &TDatVentSystem::VinfVRedEcer,
                                                        &TDatVentSystem::Vex034Ecer,   &TDatVentSystem::Ve034Ecer,
                                                        &TDatVentSystem::Vmechinf,     &TDatVentSystem::HVbtr,
                                                        &TDatVentSystem::Qv,           &TDatVentSystem::Qvh,
                                                        &TDatVentSystem::Qvv,          &TDatVentSystem::Vcor};
  // The list above is the only place that decides which numbers are copied, so a new field has to
  // be entered there. The owner is not set here; the caller has to attach the copy before it can
  // inherit anything.
  for (auto member : kValues) d.*member = this->*member;
  // The texts must go along with the numbers, since the getters use a number only when its text is
  // not blank.
  d.texts_ = texts_;
  d.D_Vtype = D_Vtype;
  d.D_VRedType = D_VRedType;
  d.D_VRedTypeC = D_VRedTypeC;
  d.ShowAllSystemsData = ShowAllSystemsData;
}

// ---- the certificate group item's system ----

void TDatEcerGroupItemVentSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The instance is made before the base method runs, so the base finds dest filled and does not
  // choose a class itself.
  if (!dest) dest = std::make_unique<TDatEcerGroupItemVentSystem>();
  TDatVentSystem::GetCopy(dest);
}

// ---- the building item's system ----

void TDatBuildingItemVentSystem::Publish(TPropertyTable& t) {
  using S = TDatBuildingItemVentSystem;
  t.Add(FieldProp<&S::D_Vc>("D_Vc", TPropKind::Float));
  t.String("D_ForVc", &S::GetD_ForVc, &S::SetD_ForVc);
}

double TDatBuildingItemVentSystem::GetVc() const {
  // This flow is neither inherited nor defaulted nor computed: without a text there is none. The
  // refresh comes before the field is read, so a pending formula is worked out first.
  if (IsBlankStr(GetD_ForVc())) return kNoValueFloat;
  UpdateIfOutdated();
  return D_Vc;
}

void TDatBuildingItemVentSystem::ResetCalcValues() {
  TDatVentSystem::ResetCalcValues();
  // The cached flow is a result as well and has to go with the others, or it would outlive the
  // inputs it came from.
  CachedVc = kNoValueFloat;
}

// The texts of the flow inputs, in their stream order.
static constexpr TDatVentSystem::TFormulaText kItemTexts[] = {
    TDatVentSystem::ftNvmin,  TDatVentSystem::ftVmin,   TDatVentSystem::ftVemin, TDatVentSystem::ftVeminShare,
    TDatVentSystem::ftVsumin, TDatVentSystem::ftVexmin, TDatVentSystem::ftVsu,   TDatVentSystem::ftVex};

void TDatBuildingItemVentSystem::Load(TObjectStream& s) {
  // The base part comes first in the stream and must be consumed before the flow texts can be
  // found.
  TDatVentSystem::Load(s);
  // The flow texts and the transfer air's, mostly all blank.
  if (HasFormulaTexts() || !s.SkipBlankStrs(std::size(kItemTexts) + 1)) {
    // The skip tried above covers nine texts, the eight listed and the one for Vc. If any text was
    // loaded before, or one of the nine is not blank, they are read singly. They are set directly,
    // not through the linked setters, so that loading one does not clear another.
    for (TFormulaText text : kItemTexts) SetFormulaText(text, s.ReadStr());
    SetFormulaText(ftVc, s.ReadStr());
  }
}

void TDatBuildingItemVentSystem::Store(TObjectStream& s) const {
  TDatVentSystem::Store(s);
  // The same list drives Load, which keeps both in step; the Vc text must stay last in both.
  for (TFormulaText text : kItemTexts) s.WriteStr(FormulaText(text));
  s.WriteStr(GetD_ForVc());
}

void TDatBuildingItemVentSystem::StoreExt(TObjectStream& s) const {
  TDatVentSystem::StoreExt(s);
  // Appended behind the base values, so their positions stay the same as for other systems.
  s.WriteDouble(GetVc());
}

bool TDatBuildingItemVentSystem::IsEmpty() const {
  // The flow texts are stored only by this class, so they are checked here before the base decides
  // on the rest.
  for (TFormulaText text : kItemTexts)
    if (!IsBlankStr(FormulaText(text))) return false;
  return IsBlankStr(GetD_ForVc()) && TDatVentSystem::IsEmpty();
}

void TDatBuildingItemVentSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // With no dest given, the new instance must come from this class's own type, since the cast
  // below reaches fields the base class lacks.
  if (!dest) dest = ClassType().CreateInstance();
  TDatVentSystem::GetCopy(dest);
  auto& d = static_cast<TDatBuildingItemVentSystem&>(*dest);
  d.D_Vc = D_Vc;
  d.CachedVc = CachedVc;
}

// Only these two are registered here, one for each code. The group item's and building item's
// systems share the code of TDatVentSystem, so adding them would put several classes on one code.
void RegisterVentSystems() {
  RegisterStreamable(TDatVentSystem::StaticClass());
  RegisterStreamable(TDatGroupVentSystem::StaticClass());
}

}  // namespace hqz
