/*
 * Implements the stored inputs of the internal heat gains: device and person items, the gains
 * object that owns both lists, and a container with two such objects. A formula input is kept as a
 * text and an evaluated number; streams carry only the text, so the number has to be formed again
 * by the evaluation hook after loading. Item getters put a catalogue value or a fixed default in
 * place of a blank input. Items reach their gains object through Owner, which loading and copying
 * set anew.
 */
#include "project/buildparts/heat_gains.h"

#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatQDevItem, TDatObject)
HQZ_DEFINE_CLASS(TDatQPersonItem, TDatObject)
HQZ_DEFINE_CLASS(TDatHeatGains, TDatObject)
HQZ_DEFINE_CLASS(TDatHeatGainsContainer, TDatObject)

THeatGainsHooks& HeatGainsHooks() {
  // One set of hooks is shared by all gains objects and built on the first call. Callers get a
  // reference and can assign to it; a hook may be unset, so test it before use.
  static THeatGainsHooks hooks;
  return hooks;
}

// ---- the items ----

double TDatQDevItem::GetQDev() const {
  // A typed formula wins over the catalogue. With a blank text the symbol is looked up, and
  // without a catalogue or a symbol there is no value.
  if (!IsBlankFormula(D_ForQDev)) return D_QDev;
  TDM_CatQDev* cat = DM_CatQDev();
  return cat && !IsNoValueInt(D_QDevSymbolCRC32) ? cat->GetQDevRec(D_QDevSymbolCRC32) : kNoValueFloat;
}

double TDatQDevItem::GetnDev() const {
  // A chosen device with a blank count stands for one piece. Without a symbol D_nDev is returned
  // as it is, which may be no value.
  return IsBlankFormula(D_FornDev) && !IsNoValueInt(D_QDevSymbolCRC32) ? 1.0 : D_nDev;
}

double TDatQDevItem::GetFiDev() const {
  // The default of 0.2 applies only when a symbol is set and nothing was typed; a typed 0 is kept
  // as 0.
  return !IsNoValueFloat(D_FiDev) || IsNoValueInt(D_QDevSymbolCRC32) ? D_FiDev : 0.2;
}

// D_QDev and D_nDev are not read here, so they keep their earlier contents until the texts are
// evaluated.
void TDatQDevItem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  D_QDevSymbolCRC32 = s.ReadInteger();
  D_ForQDev = s.ReadStr();
  D_FornDev = s.ReadStr();
  D_FiDev = s.ReadDouble();
}

void TDatQDevItem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteInteger(D_QDevSymbolCRC32);
  s.WriteStr(D_ForQDev);
  s.WriteStr(D_FornDev);
  s.WriteDouble(D_FiDev);
}

bool TDatQDevItem::IsEmpty() const { return IsNoValueInt(D_QDevSymbolCRC32) && IsBlankFormula(D_ForQDev) && IsBlankFormula(D_FornDev); }

void TDatQDevItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatQDevItem>();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatQDevItem&>(*dest);
  d.D_QDevSymbolCRC32 = D_QDevSymbolCRC32;
  d.D_ForQDev = D_ForQDev;
  d.D_FornDev = D_FornDev;
  d.D_QDev = D_QDev;
  d.D_nDev = D_nDev;
  d.D_FiDev = D_FiDev;
}

// The catalogue gain depends on the air temperature, which comes from the owning gains object:
// GetTihmH for heating, GetTicmC for cooling. If Owner is null or of another class, the cast
// yields null and there is no value. A typed formula needs neither owner nor catalogue.
double TDatQPersonItem::PersonGain(const std::string& text, double typed, bool heating) const {
  if (!IsBlankFormula(text)) return typed;
  TDM_CatQPerson* cat = DM_CatQPerson();
  const auto* gains = dynamic_cast<const TDatHeatGains*>(Owner);
  if (!cat || !gains || IsNoValueInt(D_QPersonSymbolCRC32)) return kNoValueFloat;
  return cat->GainAtAirTemp(D_QPersonSymbolCRC32, heating ? gains->GetTihmH() : gains->GetTicmC());
}

double TDatQPersonItem::GetQPersonH() const { return PersonGain(D_ForQPersonH, D_QPersonH, true); }
double TDatQPersonItem::GetQPersonC() const { return PersonGain(D_ForQPersonC, D_QPersonC, false); }

double TDatQPersonItem::GetnPerson() const {
  return !IsNoValueFloat(D_nPerson) || IsNoValueInt(D_QPersonSymbolCRC32) ? D_nPerson : 1.0;
}

double TDatQPersonItem::GetFiPerson() const {
  return !IsNoValueFloat(D_FiPerson) || IsNoValueInt(D_QPersonSymbolCRC32) ? D_FiPerson : 0.2;
}

void TDatQPersonItem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  D_QPersonSymbolCRC32 = s.ReadInteger();
  D_ForQPersonH = s.ReadStr();
  D_ForQPersonC = s.ReadStr();
  D_FornPerson = s.ReadStr();
  D_FiPerson = s.ReadDouble();
}

void TDatQPersonItem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteInteger(D_QPersonSymbolCRC32);
  s.WriteStr(D_ForQPersonH);
  s.WriteStr(D_ForQPersonC);
  s.WriteStr(D_FornPerson);
  s.WriteDouble(D_FiPerson);
}

bool TDatQPersonItem::IsEmpty() const {
  return IsNoValueInt(D_QPersonSymbolCRC32) && IsBlankFormula(D_ForQPersonH) && IsBlankFormula(D_ForQPersonC) &&
         IsBlankFormula(D_FornPerson) && IsNoValueFloat(D_FiPerson);
}

// The evaluated numbers go along with the texts, so the copy needs no new evaluation. In a list
// copy, CopyItems then sets the Owner.
void TDatQPersonItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatQPersonItem>();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatQPersonItem&>(*dest);
  d.D_QPersonSymbolCRC32 = D_QPersonSymbolCRC32;
  d.D_ForQPersonH = D_ForQPersonH;
  d.D_ForQPersonC = D_ForQPersonC;
  d.D_FornPerson = D_FornPerson;
  d.D_QPersonH = D_QPersonH;
  d.D_QPersonC = D_QPersonC;
  d.D_nPerson = D_nPerson;
  d.D_FiPerson = D_FiPerson;
}

// ---- the gains object: lifetime, stream, copy ----

namespace {

// Item lists: the count is bounded by the bytes left (an item takes at
// least its CRC, two or three text lengths and a double); a list read
// empty gets one empty item, as every list holds at least one.
template <class Item>
void LoadItems(TObjectStream& s, TDatHeatGains* owner, std::vector<std::unique_ptr<Item>>& items, int64_t minBytes) {
  const int32_t n = s.ReadInteger();
  s.CheckCount(n, minBytes);
  items.clear();
  for (int32_t i = 0; i < n; ++i) {
    auto item = std::make_unique<Item>();
    item->Owner = owner;
    item->Load(s);
    items.push_back(std::move(item));
  }
  if (items.empty()) {
    items.push_back(std::make_unique<Item>());
    items.back()->Owner = owner;
  }
}

template <class Item>
void StoreItems(TObjectStream& s, const std::vector<std::unique_ptr<Item>>& items) {
  // The count comes first, as LoadItems expects. An empty list is written as 0 and comes back with
  // one empty item.
  s.WriteInteger(static_cast<int32_t>(items.size()));
  for (const auto& item : items) item->Store(s);
}

template <class Item>
void CopyItems(const std::vector<std::unique_ptr<Item>>& from, std::vector<std::unique_ptr<Item>>& to,
               TDatHeatGains* owner) {
  to.clear();
  for (const auto& item : from) {
    // A null pointer makes GetCopy create the object; it is then released and cast, because
    // GetCopy hands it out as the base type.
    std::unique_ptr<TStreamableObject> copy;
    item->GetCopy(copy);
    to.emplace_back(static_cast<Item*>(copy.release()));
    to.back()->Owner = owner;
  }
}

template <class Item>
void PackItems(std::vector<std::unique_ptr<Item>>& items) {
  // This can remove the last item too, leaving a list without the one empty item that the
  // constructor and LoadItems provide.
  std::erase_if(items, [](const auto& item) { return item->IsEmpty(); });
}

}  // namespace

// Both lists start with one empty item. The q_int symbol, number and text are taken from the owner
// only here; a later SetOwnerPart changes the links but leaves these three inputs alone.
TDatHeatGains::TDatHeatGains(int32_t function, TCustomDatBuildPart* owner) : Function(function) {
  DevItems.push_back(std::make_unique<TDatQDevItem>());
  DevItems.back()->Owner = this;
  PersonItems.push_back(std::make_unique<TDatQPersonItem>());
  PersonItems.back()->Owner = this;
  SetOwnerPart(owner);
  if (owner) {
    D_QintSymbolCRC32 = owner->GetD_QintSymbolCRC32();
    D_Qint = owner->D_Qint;
    D_ForQint = owner->GetD_ForQint();
  }
}

TDatHeatGains::~TDatHeatGains() = default;

TCustomDatBuildPart* TDatHeatGains::OwnerPart() const { return ownerPart_; }

// Keeps the typed pointer and the general Owner in step; OwnerPart answers from the first, so
// assigning Owner alone would leave it stale. Neither pointer owns the part.
void TDatHeatGains::SetOwnerPart(TCustomDatBuildPart* part) {
  ownerPart_ = part;
  Owner = part;
}

// Fields come untagged in the order of Store. Numbers that belong to a formula text, such as
// D_QLight, are not read, while inputs without a text, such as D_FiPeople and D_QDevMid, come as
// numbers.
void TDatHeatGains::Load(TObjectStream& s) {
  TDatObject::Load(s);
  Function = s.ReadInteger();
  D_HGainsCalcMode = s.ReadInteger();
  D_PeopleHGainsCalcMode = s.ReadInteger();
  D_PeopleDensityClass = s.ReadInteger();
  D_FiPeople = s.ReadDouble();
  D_ForQPeopleMid = s.ReadStr();
  D_DevHGainsCalcMode = s.ReadInteger();
  D_BuildingsUsageSymbolCRC32 = s.ReadInteger();
  D_ForQDevUsed = s.ReadStr();
  D_FiDev = s.ReadDouble();
  D_QDevMid = s.ReadDouble();
  D_QLightSymbolCRC32 = s.ReadInteger();
  D_ForQLight = s.ReadStr();
  D_LightHandleVantilation = s.ReadInteger();
  D_ForVexLight = s.ReadStr();
  D_AlfaL = s.ReadDouble();
  D_BetaLSymbolCRC32 = s.ReadInteger();
  D_BetaL = s.ReadDouble();
  D_ForQHInstHGAf = s.ReadStr();
  D_ForQWInstHGAf = s.ReadStr();
  D_ForWeekLightHours = s.ReadStr();
  D_ForSaturdayLightHours = s.ReadStr();
  D_ForSundayLightHours = s.ReadStr();
  D_FiLight = s.ReadDouble();
  D_QintSymbolCRC32 = s.ReadInteger();
  D_ForQint = s.ReadStr();
  // The smallest item sizes in bytes: 4 + 2 + 2 + 8 = 16 for a device and 18 for a person with its
  // third text, so 160 bytes left leave room for at most 10 devices.
  LoadItems(s, this, DevItems, 4 + 2 + 2 + 8);
  LoadItems(s, this, PersonItems, 4 + 2 + 2 + 2 + 8);
}

void TDatHeatGains::LoadWithOwner(TStreamableObject* owner, TObjectStream& s) {
  Load(s);
  SetOwnerPart(dynamic_cast<TCustomDatBuildPart*>(owner));
}

void TDatHeatGains::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteInteger(Function);
  s.WriteInteger(D_HGainsCalcMode);
  s.WriteInteger(D_PeopleHGainsCalcMode);
  s.WriteInteger(D_PeopleDensityClass);
  s.WriteDouble(D_FiPeople);
  s.WriteStr(D_ForQPeopleMid);
  s.WriteInteger(D_DevHGainsCalcMode);
  s.WriteInteger(D_BuildingsUsageSymbolCRC32);
  s.WriteStr(D_ForQDevUsed);
  s.WriteDouble(D_FiDev);
  s.WriteDouble(D_QDevMid);
  s.WriteInteger(D_QLightSymbolCRC32);
  s.WriteStr(D_ForQLight);
  s.WriteInteger(D_LightHandleVantilation);
  s.WriteStr(D_ForVexLight);
  s.WriteDouble(D_AlfaL);
  s.WriteInteger(D_BetaLSymbolCRC32);
  s.WriteDouble(D_BetaL);
  s.WriteStr(D_ForQHInstHGAf);
  s.WriteStr(D_ForQWInstHGAf);
  s.WriteStr(D_ForWeekLightHours);
  s.WriteStr(D_ForSaturdayLightHours);
  s.WriteStr(D_ForSundayLightHours);
  s.WriteDouble(D_FiLight);
  s.WriteInteger(D_QintSymbolCRC32);
  s.WriteStr(D_ForQint);
  StoreItems(s, DevItems);
  StoreItems(s, PersonItems);
}

// Evaluated numbers count as well as texts, while Function and the item lists take no part. An
// object built with an owner takes over its q_int inputs and so may be non-empty from the start.
bool TDatHeatGains::IsEmpty() const {
  for (int32_t v : {D_HGainsCalcMode, D_PeopleHGainsCalcMode, D_PeopleDensityClass, D_DevHGainsCalcMode,
                    D_BuildingsUsageSymbolCRC32, D_QLightSymbolCRC32, D_LightHandleVantilation, D_BetaLSymbolCRC32,
                    D_WeekLightHours, D_SaturdayLightHours, D_SundayLightHours, D_QintSymbolCRC32})
    if (!IsNoValueInt(v)) return false;
  for (double v : {D_FiPeople, D_QPeopleMid, D_QDevUsed, D_FiDev, D_QDevMid, D_QLight, D_VexLight, D_AlfaL, D_BetaL,
                   D_QHInstHGAf, D_QWInstHGAf, D_FiLight, D_Qint})
    if (!IsNoValueFloat(v)) return false;
  for (const std::string* t : {&D_ForQPeopleMid, &D_ForQDevUsed, &D_ForQLight, &D_ForVexLight, &D_ForQHInstHGAf,
                               &D_ForQWInstHGAf, &D_ForWeekLightHours, &D_ForSaturdayLightHours,
                               &D_ForSundayLightHours, &D_ForQint})
    if (!IsBlankFormula(*t)) return false;
  return true;
}

void TDatHeatGains::Pack() {
  PackItems(DevItems);
  PackItems(PersonItems);
}

void TDatHeatGains::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatHeatGains>(Function);
  TDatObject::GetCopy(dest);
  CopyTo(static_cast<TDatHeatGains&>(*dest));
}

// Texts and evaluated numbers are copied together. The calculated results are left out: d keeps
// its own, which in a newly made object are no value. d must not be this object, as CopyItems
// empties the target lists before it reads the source.
void TDatHeatGains::CopyTo(TDatHeatGains& d) const {
  d.Function = Function;
  d.D_HGainsCalcMode = D_HGainsCalcMode;
  d.D_PeopleHGainsCalcMode = D_PeopleHGainsCalcMode;
  d.D_PeopleDensityClass = D_PeopleDensityClass;
  d.D_FiPeople = D_FiPeople;
  d.D_ForQPeopleMid = D_ForQPeopleMid;
  d.D_QPeopleMid = D_QPeopleMid;
  d.D_DevHGainsCalcMode = D_DevHGainsCalcMode;
  d.D_BuildingsUsageSymbolCRC32 = D_BuildingsUsageSymbolCRC32;
  d.D_ForQDevUsed = D_ForQDevUsed;
  d.D_QDevUsed = D_QDevUsed;
  d.D_FiDev = D_FiDev;
  d.D_QDevMid = D_QDevMid;
  d.D_QLightSymbolCRC32 = D_QLightSymbolCRC32;
  d.D_ForQLight = D_ForQLight;
  d.D_QLight = D_QLight;
  d.D_LightHandleVantilation = D_LightHandleVantilation;
  d.D_ForVexLight = D_ForVexLight;
  d.D_VexLight = D_VexLight;
  d.D_AlfaL = D_AlfaL;
  d.D_BetaLSymbolCRC32 = D_BetaLSymbolCRC32;
  d.D_BetaL = D_BetaL;
  d.D_ForQHInstHGAf = D_ForQHInstHGAf;
  d.D_QHInstHGAf = D_QHInstHGAf;
  d.D_ForQWInstHGAf = D_ForQWInstHGAf;
  d.D_QWInstHGAf = D_QWInstHGAf;
  d.D_ForWeekLightHours = D_ForWeekLightHours;
  d.D_WeekLightHours = D_WeekLightHours;
  d.D_ForSaturdayLightHours = D_ForSaturdayLightHours;
  d.D_SaturdayLightHours = D_SaturdayLightHours;
  d.D_ForSundayLightHours = D_ForSundayLightHours;
  d.D_SundayLightHours = D_SundayLightHours;
  d.D_FiLight = D_FiLight;
  d.D_QintSymbolCRC32 = D_QintSymbolCRC32;
  d.D_ForQint = D_ForQint;
  d.D_Qint = D_Qint;
  CopyItems(DevItems, d.DevItems, &d);
  CopyItems(PersonItems, d.PersonItems, &d);
}

// Evaluates the object's own texts first and then those of the items, calling the hook directly
// and not each item's NotifyChanged. Without the hook all numbers stay as they were.
void TDatHeatGains::NotifyChanged() {
  TDatObject::NotifyChanged();
  const auto& evaluate = HeatGainsHooks().EvaluateFormulas;
  if (!evaluate) return;
  evaluate(*this);
  for (auto& item : DevItems) evaluate(*item);
  for (auto& item : PersonItems) evaluate(*item);
}

// Only the results go back to no value; typed inputs and evaluated numbers stay. Clear and Reset
// both lead here, so an override changes them too.
void TDatHeatGains::ClearCalcValues() {
  QPeopleHG_H = QPeopleHG_C = QDevHG = QLightHG = QCookHG = QHInstHG = QWInstHG = kNoValueFloat;
}

// ---- the container ----

TDatHeatGainsContainer::TDatHeatGainsContainer(TCustomDatBuildPart* owner) { SetOwnerPart(owner); }

void TDatHeatGainsContainer::SetOwnerPart(TCustomDatBuildPart* part) {
  Owner = part;
  residential_.SetOwnerPart(part);
  other_.SetOwnerPart(part);
}

// Any function but 1 gives the second object, no value included, so the answer is never null. The
// container keeps ownership.
TDatHeatGains* TDatHeatGainsContainer::GetGains(int32_t function) { return function == 1 ? &residential_ : &other_; }

// Each object also reads its own Function, which replaces the 1 or 2 it was built with; GetGains
// chooses by member, not by that field.
void TDatHeatGainsContainer::Load(TObjectStream& s) {
  TDatObject::Load(s);
  residential_.Load(s);
  other_.Load(s);
}

void TDatHeatGainsContainer::LoadWithOwner(TStreamableObject* owner, TObjectStream& s) {
  Load(s);
  SetOwnerPart(dynamic_cast<TCustomDatBuildPart*>(owner));
}

void TDatHeatGainsContainer::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  residential_.Store(s);
  other_.Store(s);
}

bool TDatHeatGainsContainer::IsEmpty() const {
  return residential_.IsEmpty() && other_.IsEmpty();
}

void TDatHeatGainsContainer::Pack() {
  residential_.Pack();
  other_.Pack();
}

void TDatHeatGainsContainer::NotifyChanged() {
  TDatObject::NotifyChanged();
  residential_.NotifyChanged();
  other_.NotifyChanged();
}

void TDatHeatGainsContainer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatHeatGainsContainer>();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatHeatGainsContainer&>(*dest);
  // The two objects are members held by value, so they are filled in place and keep the owner part
  // they have in the target.
  residential_.CopyTo(d.residential_);
  other_.CopyTo(d.other_);
}

void TDatHeatGainsContainer::ClearCalcValues() {
  residential_.ClearCalcValues();
  other_.ClearCalcValues();
}

void TDatHeatGainsContainer::Reset() {
  residential_.Reset();
  other_.Reset();
}

}  // namespace hqz
