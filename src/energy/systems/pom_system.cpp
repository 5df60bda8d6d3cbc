/*
 * Adds auxiliary electricity to the common system. Devices and the rows of SToolItems both fall
 * back on the parent system where they have no entry of their own: devices are resolved together
 * by ResolveDevices, rows one field at a time through InheritedRow. The device energies give a
 * derived class its Eel, which must be set before DistributeEel weights it into qpStools_ and
 * splits it over ElectricItems. Devices are streamed by separate methods that the derived class
 * calls itself, after this class's Load or Store.
 */
#include "energy/systems/pom_system.h"

#include <algorithm>
#include <cmath>

#include "catalogs/climate/params/qel_catalog.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "energy/systems/blank_text.h"
#include "energy/systems/e_system.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatElectricToolItem, TDatObject)
HQZ_DEFINE_CLASS(TDatAddSToolItem, TDatObject)
HQZ_DEFINE_CLASS(TDatCommonPomSystem, TDatCommonSystem)

// ---- electric rows ----

void TDatElectricToolItem::Publish(TPropertyTable& t) {
  using R = TDatElectricToolItem;
  // DistributeEel overwrites these fields at each calculation, so they are published without a
  // setter.
  t.Add(ReadOnlyFieldProp<&R::Share>("Share", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&R::W>("W", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&R::WSymbolCRC32>("WSymbolCRC32", TPropKind::Integer));
  t.Add(ReadOnlyFieldProp<&R::QK>("QK", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&R::QP>("QP", TPropKind::Float));
}

void TDatElectricToolItem::Calc() {
  const auto* system = ClassCast<TDatCommonPomSystem>(Owner);
  // A row whose owner is not such a system gets no value for its energies.
  Calc(system ? system->GetEel() : kNoValueFloat);
}

void TDatElectricToolItem::Calc(double eel) {
  // Share is a percentage: an eel of 500 with a Share of 40 gives a QK of 200, and a W of 2.5 then
  // makes QP 500. Without a W, QP stays equal to QK.
  QK = DivValues(MulValues(eel, Share), 100.0);
  QP = QK;
  MulFloatValueBy(QP, W);
}

void TDatElectricToolItem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  Share = s.ReadDouble();
  WSymbolCRC32 = s.ReadInteger();
  QK = s.ReadDouble();
  QP = s.ReadDouble();
  // The factor is not in the stream. Until DistributeEel sets it, a call of Calc would replace the
  // loaded QP with the unweighted QK.
  W = kNoValueFloat;
}

void TDatElectricToolItem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteDouble(Share);
  s.WriteInteger(WSymbolCRC32);
  s.WriteDouble(QK);
  s.WriteDouble(QP);
}

bool TDatElectricToolItem::IsEmpty() const {
  return IsNoValueInt(WSymbolCRC32) && IsNoValueFloat(Share) && IsNoValueFloat(QK) && IsNoValueFloat(QP);
}

void TDatElectricToolItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Created from the dynamic class, so a derived row is copied as its own type and the cast below
  // holds.
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatElectricToolItem&>(*dest);
  d.Share = Share;
  d.W = W;
  d.WSymbolCRC32 = WSymbolCRC32;
  d.QK = QK;
  d.QP = QP;
}

// ---- auxiliary-device rows ----

void TDatAddSToolItem::Publish(TPropertyTable& t) {
  using R = TDatAddSToolItem;
  t.Add(FieldProp<&R::D_Descr>("D_Descr", TPropKind::String));
  t.Add(FieldProp<&R::D_Forqel>("D_Forqel", TPropKind::String));
  t.Add(FieldProp<&R::D_qel>("D_qel", TPropKind::Float));
  t.Add(FieldProp<&R::D_Fortel>("D_Fortel", TPropKind::String));
  t.Float("D_tel", &R::GetD_tel, &R::SetD_tel);
  t.String("Descr", &R::GetDescr);
  t.Float("qel", &R::Getqel);
  t.Integer("tel", &R::Gettel);
}

TDatCommonPomSystem* TDatAddSToolItem::System() const { return ClassCast<TDatCommonPomSystem>(Owner); }

TDatAddSToolItem* TDatAddSToolItem::InheritedRow() const {
  const TDatCommonPomSystem* system = System();
  // The system's flag cuts the whole table off from the parent, so each row then stands on its own
  // entries.
  if (!system || system->DontInherSToolsTableData) return nullptr;
  const auto* parent = ClassCast<TDatCommonPomSystem>(system->ParentSystem());
  if (!parent) return nullptr;
  const int32_t index = system->SToolItems.IndexOf(this);
  // Rows are paired by position alone: the third row follows the parent's third. Inserting or
  // removing a row before it changes what it inherits, and a row beyond the parent's last inherits
  // nothing.
  return index >= 0 && index < parent->SToolItems.Count() ? parent->SToolItem(index) : nullptr;
}

std::string TDatAddSToolItem::GetDescr() const {
  if (IsBlankStr(D_Descr))
    if (const TDatAddSToolItem* inherited = InheritedRow()) return inherited->GetDescr();
  return D_Descr;
}

double TDatAddSToolItem::Getqel() const {
  // A number without a text still counts as an own entry here, whereas Gettel goes by the text
  // alone.
  if (IsBlankStr(D_Forqel) && IsNoValueFloat(D_qel))
    if (const TDatAddSToolItem* inherited = InheritedRow()) return inherited->Getqel();
  return D_qel;
}

int32_t TDatAddSToolItem::Gettel() const {
  if (!IsBlankStr(D_Fortel)) return D_tel;
  // An inherited row comes before the season length, so the season is used only where the chain of
  // rows ends.
  if (const TDatAddSToolItem* inherited = InheritedRow()) return inherited->Gettel();
  const TDatCommonPomSystem* system = System();
  if (system && system->TelFromSeason()) return system->SeasonToolHours();
  return D_tel;
}

void TDatAddSToolItem::SetD_tel(double v) {
  // The property is a Float but the field an int32_t; NaN and values too large for it become no
  // value before the conversion.
  D_tel = IsNoValueFloat(v) || !(std::fabs(v) < 2147483647.0) ? kNoValueInt : FloatValueToInt(v);
}

void TDatAddSToolItem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  D_Descr = s.ReadStr();
  D_Forqel = s.ReadStr();
  D_Fortel = s.ReadStr();
  // The stream holds only the texts, so both numbers are reset and none from before the load
  // remains.
  D_qel = kNoValueFloat;
  D_tel = kNoValueInt;
}

void TDatAddSToolItem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteStr(D_Descr);
  s.WriteStr(D_Forqel);
  s.WriteStr(D_Fortel);
}

bool TDatAddSToolItem::IsEmpty() const {
  // A row with a counterpart in the parent counts as filled even when its texts are blank, because
  // its position is what ties the two together.
  return !InheritedRow() && IsBlankStr(D_Descr) && IsBlankStr(D_Forqel) && IsBlankStr(D_Fortel);
}

void TDatAddSToolItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatAddSToolItem&>(*dest);
  d.D_Descr = D_Descr;
  d.D_Forqel = D_Forqel;
  d.D_qel = D_qel;
  d.D_Fortel = D_Fortel;
  d.D_tel = D_tel;
}

// ---- auxiliary devices ----

bool TSystemDevice::IsEmpty() const { return IsNoValueInt(SymbolCRC32) && IsBlankStr(ForQel) && IsBlankStr(ForTel); }

const TDatCommonPomSystem* TDatCommonPomSystem::DeviceParent() const {
  // The cast is unchecked and rests on ParentOfSameClass returning a system of this class.
  return static_cast<const TDatCommonPomSystem*>(ParentOfSameClass());
}

namespace {
bool IsCatalogueChoice(int32_t crc) { return crc != 0 && !IsNoValueInt(crc); }
}  // namespace

// A parent is of this system's class, so its devices run for the season
// exactly when this system's do: where this system takes the parent's run
// time, the parent's is its typed or resolved one. A device follows the
// parent without an own choice or with the parent's.
TDatCommonPomSystem::TResolvedDevices TDatCommonPomSystem::ResolveDevices() const {
  TResolvedDevices resolved;
  const TDatCommonPomSystem* parent = DeviceParent();
  // Read in place: outside a scope the parent's record is worked out again
  // at each call, and no other call reaches it before this one ends.
  static const TResolvedDevices kNone{};
  const TResolvedDevices& theirs = parent ? parent->ResolvedDevices() : kNone;
  // Decides what an own choice is compared with below: the symbol the parent resolved to, or the
  // one entered in the parent itself.
  const bool followsResolved = parent && DeviceFollowsResolvedParent();
  TDM_CatQel* cat = DM_CatQel();
  const size_t count = std::min(Devices.size(), kMaxDevices);
  for (size_t d = 0; d < count; ++d) {
    const TSystemDevice& own = Devices[d];
    TResolvedDevice& r = resolved[d];
    // Zero counts as an own choice, so it is not replaced by the parent's; it merely finds no
    // catalogue value.
    const bool ownChoice = !IsNoValueInt(own.SymbolCRC32);
    r.Symbol = !ownChoice && parent ? theirs[d].Symbol : own.SymbolCRC32;
    // Suppose the parent has no own choice and inherits 7, and this device chose 7. It follows the
    // parent only when followsResolved is set; otherwise 7 is compared with the parent's no value,
    // and the catalogue supplies the numbers.
    const bool follows =
        parent &&
        (!ownChoice || own.SymbolCRC32 == (followsResolved ? theirs[d].Symbol : parent->Devices.at(d).SymbolCRC32));
    const bool catalogue = !follows && IsCatalogueChoice(r.Symbol) && cat;
    if (!IsBlankText(own.ForQel))
      r.Qel = own.Qel;
    else if (follows)
      r.Qel = theirs[d].Qel;
    else
      r.Qel = catalogue ? cat->GetQelRec(r.Symbol) : kNoValueFloat;
    // Marks this system's own text only. A run time taken over from the parent leaves it false, so
    // DeviceTelWith still puts the season length in its place for a device that runs for the
    // season.
    r.TypedTel = !IsBlankText(own.ForTel);
    if (r.TypedTel) {
      r.Tel = own.Tel;
    } else if (follows) {
      r.Tel = theirs[d].Tel;
    } else {
      const double tel = catalogue ? cat->GetTelRec(r.Symbol) : kNoValueFloat;
      r.Tel = IsNoValueFloat(tel) || !(std::fabs(tel) < 2147483647.0) ? kNoValueInt : FloatValueToInt(tel);
    }
  }
  return resolved;
}

// The season length is a result of the room pass, so it is not remembered.
int32_t TDatCommonPomSystem::DeviceTelWith(size_t d, const TResolvedDevices& resolved, bool season) const {
  const TResolvedDevice& r = resolved.at(d);
  // A typed run time comes first, then the season length, and last the resolved one from the
  // parent or the catalogue.
  if (!r.TypedTel && season && DeviceRunsForSeason(d)) return SeasonToolHours();
  return r.Tel;
}

void TDatCommonPomSystem::SetDeviceSymbolCRC32(size_t d, int32_t crc) {
  TSystemDevice& dev = Devices.at(d);
  if (crc == dev.SymbolCRC32) return;
  // The remembered record was worked out from the old choice and must go with it. The typed texts
  // and numbers described the old device and are cleared as well.
  resolvedDevices_.Drop();
  dev.SymbolCRC32 = crc;
  dev.ForQel.clear();
  dev.ForTel.clear();
  dev.Qel = kNoValueFloat;
  dev.Tel = kNoValueInt;
}

namespace {
double DeviceEnergyOf(double qel, int32_t tel, double area) {
  // Tested while still an integer: once converted to double, the integer's no-value marker would
  // be multiplied like an ordinary run time.
  if (IsNoValueInt(tel)) return kNoValueFloat;
  // A qel of 0.3 over 5000 hours and an area of 200 gives 300000 / 1000 = 300.
  return DivValues(MulValues(MulValues(qel, tel), area), 1000.0);
}
}  // namespace

double TDatCommonPomSystem::DeviceEnergy(size_t d, double area) const {
  const TResolvedDevices& resolved = ResolvedDevices();
  return DeviceEnergyOf(resolved.at(d).Qel, DeviceTelWith(d, resolved, TelFromSeason()), area);
}

double TDatCommonPomSystem::DeviceEnergyOnAf(size_t d) const {
  const IDatECerOwner* owner = ECerOwner();
  return owner ? DeviceEnergy(d, owner->GetObjAfforEP()) : kNoValueFloat;
}

double TDatCommonPomSystem::DevicesEnergyOnAf() const {
  const IDatECerOwner* owner = ECerOwner();
  TNoValueSum sum;
  if (!owner) return sum.Value();
  const double af = owner->GetObjAfforEP();
  // Fetched once for the whole loop, since outside a scope each call would resolve all devices
  // again.
  const TResolvedDevices& resolved = ResolvedDevices();
  const bool season = TelFromSeason();
  for (size_t d = 0; d < Devices.size(); ++d)
    sum.Add(DeviceEnergyOf(resolved.at(d).Qel, DeviceTelWith(d, resolved, season), af));
  return sum.Value();
}

void TDatCommonPomSystem::LoadDevices(TObjectStream& s) {
  // The stream holds no count, so the number of entries read is the size the derived constructor
  // gave Devices. Changing that size shifts everything read after it.
  for (TSystemDevice& dev : Devices) {
    dev.SymbolCRC32 = s.ReadInteger();
    dev.ForQel = s.ReadStr();
    dev.ForTel = s.ReadStr();
    dev.Qel = kNoValueFloat;
    dev.Tel = kNoValueInt;
  }
}

void TDatCommonPomSystem::StoreDevices(TObjectStream& s) const {
  for (const TSystemDevice& dev : Devices) {
    s.WriteInteger(dev.SymbolCRC32);
    s.WriteStr(dev.ForQel);
    s.WriteStr(dev.ForTel);
  }
}

bool TDatCommonPomSystem::DevicesEmpty() const {
  return std::all_of(Devices.begin(), Devices.end(), [](const TSystemDevice& dev) { return dev.IsEmpty(); });
}

// ---- the system ----

void TDatCommonPomSystem::Publish(TPropertyTable& t) {
  using S = TDatCommonPomSystem;
  t.Float("Eel", &S::GetEel, &S::SetEel);
  // Three names share one value: setting QN_STools or QK_STools writes Eel too, and only the
  // primary energy is kept apart.
  t.Float("QN_STools", &S::GetEel, &S::SetEel);
  t.Float("QK_STools", &S::GetEel, &S::SetEel);
  t.Float("QP_stools", &S::GetQP_stools, &S::SetQP_stools);
  t.Add(FieldProp<&S::DontInherSToolsTableData>("DontInherSToolsTableData", TPropKind::Boolean));
}

void TDatCommonPomSystem::GrowSToolItems() {
  const auto* parent = ClassCast<TDatCommonPomSystem>(ParentSystem());
  if (!parent) return;
  // Blank rows are added until each row of the parent has a partner to inherit through: with three
  // there and one here, two are added. Surplus own rows stay.
  while (SToolItems.Count() < parent->SToolItems.Count()) {
    auto row = std::make_unique<TDatAddSToolItem>();
    // The row finds its system, and through it the parent's row, by way of Owner, so this must be
    // set.
    row->Owner = this;
    SToolItems.Insert(std::move(row));
  }
}

void TDatCommonPomSystem::SetEel(double v) {
  CheckWritable();
  eel_ = v;
}

void TDatCommonPomSystem::SetQP_stools(double v) {
  CheckWritable();
  qpStools_ = v;
}

double TDatCommonPomSystem::GetQN() const { return AddValues(eel_, qnSystem_); }
double TDatCommonPomSystem::GetQK() const { return AddValues(eel_, qkSystem_); }
double TDatCommonPomSystem::GetQP() const { return AddValues(qpStools_, qpSystem_); }

void TDatCommonPomSystem::ClearCalcValues() {
  TDatCommonSystem::ClearCalcValues();
  eel_ = qpStools_ = kNoValueFloat;
}

void TDatCommonPomSystem::AddSystemSums(const TDatCommonSystem& other) {
  if (const auto* pom = ClassCast<TDatCommonPomSystem>(&other)) {
    AddToFloatValue(eel_, pom->eel_);
    AddToFloatValue(qpStools_, pom->qpStools_);
  }
  TDatCommonSystem::AddSystemSums(other);
}

void TDatCommonPomSystem::DistributeEel() {
  const IDatECerOwner* owner = ECerOwner();
  const TDatESystem* e = owner ? owner->GetESystem() : nullptr;
  if (!e) {
    // Without an electricity system there are no prices to share by, so no rows may remain.
    ElectricItems.FreeAll();
    return;
  }
  // A missing factor leaves the final energy as the primary energy.
  qpStools_ = eel_;
  MulFloatValueBy(qpStools_, e->GetWequ());
  // A row for each counted item; the rows of the last calculation are
  // filled again rather than made anew.
  const std::vector<TDatESystem::TPriceRow>& prices = e->PriceRows();
  const int32_t count = static_cast<int32_t>(prices.size());
  while (ElectricItems.Count() > count) ElectricItems.AtFree(ElectricItems.Count() - 1);
  // Asked through the virtual getter, unlike eel_ above: a lighting system answers with sumEL_, so
  // its rows split the lighting electricity.
  const double eel = GetEel();
  for (int32_t i = 0; i < count; ++i) {
    if (i == ElectricItems.Count()) {
      auto row = std::make_unique<TDatElectricToolItem>();
      row->Owner = this;
      ElectricItems.Insert(std::move(row));
    }
    // Relies on Insert having put a new row at the end, at index i.
    TDatElectricToolItem& row = *ElectricItem(i);
    row.Share = prices[i].Share;
    row.W = prices[i].W;
    row.WSymbolCRC32 = prices[i].WSymbolCRC32;
    // Must come after Share and W are set, since Calc uses both.
    row.Calc(eel);
  }
}

void TDatCommonPomSystem::AnnounceOwnCalcData(TCalcDataStep step) const {
  TDatCommonSystem::AnnounceOwnCalcData(step);
  // Two steps, because the rows' addresses are read from the list's own memory: Lists announces
  // that memory, and Entries then follows the pointers in it.
  if (step == TCalcDataStep::Lists) {
    PrefetchBytes(Devices.data(), Devices.size() * sizeof(TSystemDevice));
    AnnounceList(ElectricItems);
  } else if (step == TCalcDataStep::Entries) {
    for (const TStreamableObject* row : ElectricItems) PrefetchBytes(row, sizeof(TDatElectricToolItem));
  }
}

void TDatCommonPomSystem::Load(TObjectStream& s) {
  TDatCommonSystem::Load(s);
  eel_ = s.ReadDouble();
  LoadObjectList(s, ElectricItems, TDatElectricToolItem::kMinStoredBytes, [this] {
    auto row = std::make_unique<TDatElectricToolItem>();
    row->Owner = this;
    return std::unique_ptr<TStreamableObject>(std::move(row));
  });
  // Emptied before the version test, so that an older stream, which has no such table, leaves
  // neither old rows nor an old flag behind.
  SToolItems.FreeAll();
  DontInherSToolsTableData = false;
  if (s.Version >= kSystemsVersion470) {
    LoadObjectList(s, SToolItems, TDatAddSToolItem::kMinStoredBytes, [this] {
      auto row = std::make_unique<TDatAddSToolItem>();
      row->Owner = this;
      return std::unique_ptr<TStreamableObject>(std::move(row));
    });
    DontInherSToolsTableData = s.ReadBoolean();
  }
}

void TDatCommonPomSystem::Store(TObjectStream& s) const {
  TDatCommonSystem::Store(s);
  s.WriteDouble(eel_);
  StoreObjectList(s, ElectricItems);
  // The table and its flag are written without a version test, in the layout Load expects from
  // kSystemsVersion470 on.
  StoreObjectList(s, SToolItems);
  s.WriteBoolean(DontInherSToolsTableData);
}

// Devices are not looked at here; a derived class that has them adds DevicesEmpty itself, as the
// heating system does.
bool TDatCommonPomSystem::IsEmpty() const { return TDatCommonSystem::IsEmpty() && IsNoValueFloat(eel_); }

void TDatCommonPomSystem::Pack() {
  TDatCommonSystem::Pack();
  SToolItems.Pack();
}

void TDatCommonPomSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TDatCommonSystem::GetCopy(dest);
  auto& d = static_cast<TDatCommonPomSystem&>(*dest);
  d.eel_ = eel_;
  d.qpStools_ = qpStools_;
  d.DontInherSToolsTableData = DontInherSToolsTableData;
  // The rows are copied with the new system at hand, as they reach their eel and their parent's
  // rows through Owner.
  CopyObjectList(ElectricItems, d.ElectricItems, &d);
  CopyObjectList(SToolItems, d.SToolItems, &d);
  // Copies the devices' numbers along with the texts, whereas a store and load keeps the texts
  // alone.
  d.Devices = Devices;
}

}  // namespace hqz
