/*
 * Reads the certificate results of a building and its parts, and serves their values to tables and
 * printouts. Loading takes a base record, then value streams that pass through shared records into
 * named slots, then carriers and energy systems as the stream version allows. The building read
 * last registers itself in a static pointer, through which the other parts reach its pictures and
 * data. For printing, LinkForPrinting points the shared records at this object, its building and
 * its owner, and UnlinkFromPrinting must follow to restore the earlier links.
 */
#include "results/ecer/res_ecer.h"

#include <algorithm>
#include <iterator>

#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "energy/certificate/ecer_dates.h"
#include "energy/records/ecer_field_defs.h"
#include "energy/records/field_table.h"
#include "energy/systems/res_systems.h"
#include "records/binding/record.h"
#include "results/ecer/res_ecer_modules.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResObjectECer, TDatOrResObject)
HQZ_DEFINE_CLASS(TResBuildingECer, TResObjectECer)
HQZ_DEFINE_CLASS(TResBuildingZoneECer, TResObjectECer)
HQZ_DEFINE_CLASS(TResRoomGroupECer, TResObjectECer)
HQZ_DEFINE_CLASS(TResRoomECer, TResObjectECer)

namespace {

// Versions compare as plain integers: a stream of version -2 lies before both steps, -1 has the
// first addition only, and 0 has both.
constexpr int kVersion460 = -1;
constexpr int kVersion470 = 0;
// The room group's values after its cooling system that nothing shows.
constexpr int kGroupUnpublishedValues = 9;
// Published values for which the data side writes no field: they read no
// value until it does.
const TFieldTable& UnwrittenFields() {
  static const TFieldTable table = [] {
    TFieldTable t;
    for (const char* name : {"ObjAf", "ObjA", "ObjV", "A", "Ve", "AVe", "EL", "WE", "WH", "WV", "WW", "Awe", "Afc",
                             "a1", "bt", "PN", "t0"})
      t.Add({.Name = name, .Value = name});
    // Added apart from the loop because it is held as an integer, which IntValue requires.
    t.Add({.Name = "ObjECerType", .Kind = TFieldKind::Integer, .Value = "ObjECerType"});
    return t;
  }();
  return table;
}

// One slot list serves all the certificate classes, so an index means the same value in each of
// them. It is built once, on first use; which values a given object really holds depends on the
// streams it read.
const TResValueSlots& ECerSlots() {
  static const TResValueSlots slots{&AllDataFields(),      &CalcDataFields(),     &ZoneECerDataFields(),
                                    &RoomECerDataFields(), &BuildingDataFields(), &UnwrittenFields()};
  return slots;
}

// What the building's certificate result adds to the others.
bool IsBuildingOnly(const TResValueSlot& slot) {
  // Splits the slots between the two Publish methods: the building publishes those named here, the
  // base all others. Of the unwritten fields, for example, Awe goes to the building and AVe to the
  // base. The comparison ignores case.
  static const char* const names[] = {"BuildingAddress",
                                      "BuildingPlace",
                                      "BuildingKind",
                                      "BuildingNew",
                                      "BuildingExists",
                                      "PowersDate",
                                      "PowersDateStr",
                                      "Designer",
                                      "PowersNo",
                                      "BuildingMeteoStation",
                                      "Awe",
                                      "Afc",
                                      "a1",
                                      "bt",
                                      "PN",
                                      "t0"};
  return std::any_of(std::begin(names), std::end(names),
                     [&](const char* name) { return AnsiUpperCase(name) == AnsiUpperCase(slot.Name); });
}

// Does not own the building. LoadExt of the building sets it and the destructor clears it, so it
// is null until a building has been read.
TResBuildingECer*& CurrentBuilding() {
  static TResBuildingECer* building = nullptr;
  return building;
}

// Takes the record's getter as a member pointer so that the module is tested before the getter is
// called; without a module the result is null.
TQKDBRecord* GlobalRecord(TQKDBRecord& (TDM_ResGlobalECer::*record)() const) {
  TDM_ResGlobalECer* module = DM_ResGlobalECer();
  return module ? &(module->*record)() : nullptr;
}

TQKDBRecord* PartRecord(TDM_ResPartECer::TKind kind) {
  TDM_ResPartECer* module = DM_ResPartECer(kind);
  return module ? &module->R_Data() : nullptr;
}

// Text that does not parse turns into no value, so the text setters clear a date when given an
// empty or malformed one.
double DateOf(const std::string& text) {
  double date = kNoValueFloat;
  return ParseECerDate(text, date) ? date : kNoValueFloat;
}

// Sets the direct float getter besides the generic one, so a reader can fetch the number without
// wrapping it in a TPropValue.
template <class C, class Get, class Set>
void AddFloat(TPropertyTable& t, const char* name, Get get, Set set) {
  TPropInfo info{name, TPropKind::Float,
                 [get](const TStreamableObject& o) { return TPropValue(get(static_cast<const C&>(o))); },
                 [set](TStreamableObject& o, const TPropValue& v) { set(static_cast<C&>(o), v.AsFloat()); }};
  info.GetFloat = [get](const TStreamableObject& o) { return get(static_cast<const C&>(o)); };
  t.Add(std::move(info));
}

template <class C, class Get, class Set>
void AddText(TPropertyTable& t, const char* name, Get get, Set set) {
  TPropInfo info{name, TPropKind::String,
                 [get](const TStreamableObject& o) { return TPropValue(get(static_cast<const C&>(o))); },
                 [set](TStreamableObject& o, const TPropValue& v) { set(static_cast<C&>(o), v.AsString()); }};
  t.Add(std::move(info));
}

// Read-only unless storedAs names a slot. A write then goes to that slot, while a read still calls
// the getter, which may compute something else: ObjNFloor stores the number read but can show the
// building's fallback count.
template <class C, class Get>
void AddInteger(TPropertyTable& t, const char* name, Get get, const char* storedAs = nullptr) {
  TPropInfo info{name, TPropKind::Integer,
                 [get](const TStreamableObject& o) { return TPropValue(int64_t{get(static_cast<const C&>(o))}); }};
  if (storedAs)
    info.Set = [storedAs](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).SetValue(storedAs, v); };
  t.Add(std::move(info));
}

}  // namespace

// ---- the base ----

TResObjectECer::TResObjectECer() { EnergyCarrierSet.Owner = this; }
// Defined here because the header only declares TObjectStream, and destroying the owned picture
// stream needs the complete type.
TResObjectECer::~TResObjectECer() = default;

void TResObjectECer::Publish(TPropertyTable& t) {
  using E = TResObjectECer;
  AddFloat<E>(
      t, "QN", [](const E& e) { return e.QN; }, [](E& e, double v) { e.QN = v; });
  AddFloat<E>(
      t, "QK", [](const E& e) { return e.QK; }, [](E& e, double v) { e.QK = v; });
  AddFloat<E>(
      t, "QP", [](const E& e) { return e.QP; }, [](E& e, double v) { e.QP = v; });
  AddFloat<E>(
      t, "EPW", [](const E& e) { return e.EPW; }, [](E& e, double v) { e.EPW = v; });
  AddFloat<E>(
      t, "EPL", [](const E& e) { return e.EPL; }, [](E& e, double v) { e.EPL = v; });
  AddFloat<E>(
      t, "SignDate", [](const E& e) { return e.SignDate; }, [](E& e, double v) { e.SignDate = v; });
  AddFloat<E>(
      t, "CerValidToDate", [](const E& e) { return e.CerValidToDate; }, [](E& e, double v) { e.CerValidToDate = v; });
  AddText<E>(
      t, "SignDateStr", [](const E& e) { return e.GetSignDateStr(); },
      [](E& e, const std::string& v) { e.SetSignDateStr(v); });
  AddText<E>(
      t, "CerValidToDateStr", [](const E& e) { return e.GetCerValidToDateStr(); },
      [](E& e, const std::string& v) { e.SetCerValidToDateStr(v); });
  AddInteger<E>(t, "ObjECerStatusOrWTBCOK", [](const E& e) { return e.GetObjECerStatusOrWTBCOK(); });
  AddInteger<E>(
      t, "ObjNFloor", [](const E& e) { return e.GetObjNFloor(); }, "ObjNFloor");
  // Derived from EPWT2008NewBuilding_Ah, so the setter drops what is written. The getter is
  // virtual, which lets a residential room group show no value here.
  AddFloat<E>(
      t, "EPWT2008NewBuilding_Ah_ForDiagram", [](const E& e) { return e.GetEPWT2008NewBuilding_Ah_ForDiagram(); },
      [](E&, double) {});
  AddFloat<E>(
      t, "EPWT2008ExpBuilding_Ah_ForDiagram", [](const E& e) { return e.GetEPWT2008ExpBuilding_Ah_ForDiagram(); },
      [](E&, double) {});
  // An object property hands out a mutable pointer, hence the const_cast; the set remains a member
  // of this object.
  t.Add({"EnergyCarrierSet", TPropKind::Object, [](const TStreamableObject& o) {
           return TPropValue(&const_cast<E&>(static_cast<const E&>(o)).EnergyCarrierSet);
         }});
  PublishResValues<E>(t, ECerSlots(), &E::values_, [](const TResValueSlot& slot) { return !IsBuildingOnly(slot); });
}

TPropValue TResObjectECer::Value(std::string_view name) const {
  return values_.Get(ECerSlots(), ECerSlots().IndexOf(name));
}

double TResObjectECer::FloatValue(std::string_view name) const {
  const TPropValue v = Value(name);
  // Integer fields are readable as floats too, but IntValue does not convert the other way: a
  // float field read through it gives no value.
  if (v.Kind() == TPropKind::Integer) return IntValueToFloat(static_cast<int32_t>(v.AsInteger()));
  return v.Kind() == TPropKind::Float ? v.AsFloat() : kNoValueFloat;
}

int32_t TResObjectECer::IntValue(std::string_view name) const {
  const TPropValue v = Value(name);
  return v.Kind() == TPropKind::Integer ? static_cast<int32_t>(v.AsInteger()) : kNoValueInt;
}

std::string TResObjectECer::TextValue(std::string_view name) const {
  const TPropValue v = Value(name);
  return v.Kind() == TPropKind::String ? v.AsString() : std::string();
}

void TResObjectECer::SetValue(std::string_view name, const TPropValue& value) {
  // A name without a slot is dropped silently, so a misspelt name loses its value.
  if (const int32_t i = ECerSlots().IndexOf(name); i >= 0) values_.Set(i, value);
}

int32_t TResObjectECer::GetObjECerStatusOrWTBCOK() const {
  const int32_t status = GetObjECerStatus();
  // No value is ruled out first so that the marker cannot pass as a status. Status 2 gives 1 at
  // once; status 0 or none leaves the decision to the component check, and without that hook the
  // result is 0.
  if (!IsNoValueInt(status) && status > 0) return 1;
  const auto& allMeet = ResECerHooks().AllComponentsMeetWT2008;
  return allMeet && allMeet() ? 1 : 0;
}

std::string TResObjectECer::GetSignDateStr() const { return ECerDateText(SignDate); }
void TResObjectECer::SetSignDateStr(const std::string& text) { SignDate = DateOf(text); }
std::string TResObjectECer::GetCerValidToDateStr() const { return ECerDateText(CerValidToDate); }
void TResObjectECer::SetCerValidToDateStr(const std::string& text) { CerValidToDate = DateOf(text); }

TResBuildingECer* ResBuildingECer() { return CurrentBuilding(); }

TResBuildingECer* TResObjectECer::BuildingECer() const { return CurrentBuilding(); }

// Parts show the stamp of the building read last. The building overrides this with its own stamp
// and so does not depend on being registered.
const TStoredVectPicture* TResObjectECer::StampPicture() const {
  const TResBuildingECer* building = BuildingECer();
  return building ? &building->DesignerStampPicture : nullptr;
}

const TStoredVectPicture* TResObjectECer::BuildingPicture() const {
  const TResBuildingECer* building = BuildingECer();
  return building ? &building->ObjPicture : nullptr;
}

TObjectStream& TResObjectECer::GetPictureStream(int32_t kind) {
  // Replaces the stream of the previous request, so a reference returned earlier is no longer
  // valid after this call.
  pictureStream_ = TObjectStream::CreateMemory();
  const TStoredVectPicture* picture = nullptr;
  switch (kind) {
    case 1: picture = &ObjPicture; break;
    case 2: picture = BuildingPicture(); break;
    case 3: picture = StampPicture(); break;
    default: break;  // the EP scale diagram comes with the certificate printouts
  }
  if (picture) picture->Store(*pictureStream_);
  // Writing leaves the position behind the data; the reader expects to start at the beginning.
  pictureStream_->SetPosition(0);
  return *pictureStream_;
}

void TResObjectECer::FreePictureStream() { pictureStream_.reset(); }

std::vector<TResObjectECer::TPrintLink> TResObjectECer::PrintLinks() {
  return {{GlobalRecord(&TDM_ResGlobalECer::R_AllData), this}, {GlobalRecord(&TDM_ResGlobalECer::R_CalcData), this}};
}

TResObjectECer::TPrintLink TResObjectECer::OwnerLink() {
  const auto& record = ResECerHooks().OwnerRecord;
  // Without the hook the record is null, and LinkForPrinting passes over such an entry.
  return {record ? record(*this) : nullptr, Owner};
}

void TResObjectECer::LinkForPrinting() {
  // Undoes an earlier linking first, so repeated calls do not pile up saved links on the records.
  UnlinkFromPrinting();
  for (const TPrintLink& link : PrintLinks()) {
    if (!link.Record) continue;
    // The old link must be saved before LinkObject replaces it. Each record pushed is noted in
    // printLinked_, so exactly these are popped later; the pointers must stay valid until then.
    link.Record->PushLinkedObject();
    link.Record->LinkObject(link.Object);
    printLinked_.push_back(link.Record);
  }
}

void TResObjectECer::UnlinkFromPrinting() {
  // Pops in the reverse of the linking order. Clearing the list afterwards means a second call
  // finds nothing to pop.
  for (auto record = printLinked_.rbegin(); record != printLinked_.rend(); ++record) (*record)->PopLinkedObject();
  printLinked_.clear();
}

void TResObjectECer::LoadBaseRecord(TObjectStream& s) {
  ObjPicture.Load(s);
  // Older streams end the base record early, and reading on would consume the bytes of the next
  // part. Version -2 holds the picture alone, -1 adds three numbers and 0 adds three more; fields
  // not read keep what they had, no value in a new object.
  if (s.Version < kVersion460) return;
  QN = s.ReadDouble();
  QK = s.ReadDouble();
  QP = s.ReadDouble();
  if (s.Version < kVersion470) return;
  RequirementSum = s.ReadDouble();
  EPW = s.ReadDouble();
  EPL = s.ReadDouble();
}

void TResObjectECer::ReadValues(TObjectStream& s, TQKDBRecord* record) { ReadResultValues(s, record, this); }

// Reads only what zones and room groups have in common; their overrides continue from this stream
// position with their own values.
void TResObjectECer::LoadExt(TObjectStream& s) {
  LoadBaseRecord(s);
  ReadValues(s, GlobalRecord(&TDM_ResGlobalECer::R_AllData));
  ReadValues(s, GlobalRecord(&TDM_ResGlobalECer::R_CalcData));
}

// ---- the building ----

TResBuildingECer::TResBuildingECer() = default;

TResBuildingECer::~TResBuildingECer() {
  // Clears the pointer only if it is still this object's. When a second building has been read
  // meanwhile, destroying the first leaves the second registered.
  if (CurrentBuilding() == this) CurrentBuilding() = nullptr;
}

void TResBuildingECer::Publish(TPropertyTable& t) {
  using B = TResBuildingECer;
  AddFloat<B>(
      t, "PowersDate", [](const B& b) { return b.PowersDate; }, [](B& b, double v) { b.SetPowersDate(v); });
  AddText<B>(
      t, "PowersDateStr", [](const B& b) { return b.GetPowersDateStr(); },
      [](B& b, const std::string& v) { b.SetPowersDateStr(v); });
  PublishResValues<B>(t, ECerSlots(), &B::values_, IsBuildingOnly);
}

// The record carries the date twice, as text and as number; a number
// without value never clears the date its text gave.
void TResBuildingECer::SetPowersDate(double date) {
  // The conversion serves only as a test; the number itself is stored unchanged.
  if (!IsNoValueFloat(CalendarDateOrNoValue(date))) PowersDate = date;
}
std::string TResBuildingECer::GetPowersDateStr() const { return ECerDateText(PowersDate); }
// Unlike the numeric setter, this one does clear the date when the text is not a date.
void TResBuildingECer::SetPowersDateStr(const std::string& text) { PowersDate = DateOf(text); }

std::vector<TResObjectECer::TPrintLink> TResBuildingECer::PrintLinks() {
  std::vector<TPrintLink> links = TResObjectECer::PrintLinks();
  // The building data record shows this object itself; zones and room groups link it to the
  // registered building instead.
  links.push_back({GlobalRecord(&TDM_ResGlobalECer::R_BuildingData), this});
  links.push_back(OwnerLink());
  return links;
}

int32_t TResBuildingECer::GetObjNFloor() const {
  const int32_t own = TResObjectECer::GetObjNFloor();
  const auto& floors = ResECerHooks().FloorCount;
  // A stored count wins, even 0. Only when none was read does the hook supply one, and without the
  // hook the result stays no value.
  return IsNoValueInt(own) && floors ? floors() : own;
}

void TResBuildingECer::LoadExt(TObjectStream& s) {
  // Repeats the base steps instead of calling the base LoadExt, because the stamp picture lies
  // between the base record and the value streams.
  LoadBaseRecord(s);
  DesignerStampPicture.Load(s);
  ReadValues(s, GlobalRecord(&TDM_ResGlobalECer::R_AllData));
  ReadValues(s, GlobalRecord(&TDM_ResGlobalECer::R_CalcData));
  ReadValues(s, GlobalRecord(&TDM_ResGlobalECer::R_BuildingData));
  EnergyCarrierSet.LoadExt(s);
  if (s.Version >= kVersion460) {
    E = std::make_unique<TResESystem>();
    E->LoadOwned(this, s);
  }
  // Registered last: until the load has finished, BuildingECer still answers with the building
  // read before, and an exception on the way leaves that one in place.
  CurrentBuilding() = this;
}

// ---- zones, groups, rooms ----

void TResBuildingZoneECer::LoadExt(TObjectStream& s) {
  TResObjectECer::LoadExt(s);
  ReadValues(s, PartRecord(TDM_ResPartECer::kZone));
  // The carriers come after the zone's own value stream, so they cannot be read in the shared base
  // method.
  EnergyCarrierSet.LoadExt(s);
}

std::vector<TResObjectECer::TPrintLink> TResBuildingZoneECer::PrintLinks() {
  std::vector<TPrintLink> links = TResObjectECer::PrintLinks();
  // The object is null while no building is registered. The link is made even so, since only
  // entries with a null record are skipped.
  links.push_back({GlobalRecord(&TDM_ResGlobalECer::R_BuildingData), BuildingECer()});
  links.push_back(OwnerLink());
  return links;
}

TResRoomGroupECer::TResRoomGroupECer() = default;

std::vector<TResObjectECer::TPrintLink> TResRoomGroupECer::PrintLinks() {
  std::vector<TPrintLink> links = TResObjectECer::PrintLinks();
  links.push_back({GlobalRecord(&TDM_ResGlobalECer::R_BuildingData), BuildingECer()});
  // The group's part record is shared by the groups, so it has to be linked to the group being
  // printed.
  links.push_back({PartRecord(TDM_ResPartECer::kRoomGroup), this});
  links.push_back(OwnerLink());
  return links;
}
TResRoomGroupECer::~TResRoomGroupECer() = default;

double TResRoomGroupECer::GetEPWT2008NewBuilding_Ah_ForDiagram() const {
  // Residential groups leave the diagram value empty; the number read stays available through
  // FloatValue.
  return IsResidential() ? kNoValueFloat : TResObjectECer::GetEPWT2008NewBuilding_Ah_ForDiagram();
}

double TResRoomGroupECer::GetEPWT2008ExpBuilding_Ah_ForDiagram() const {
  return IsResidential() ? kNoValueFloat : TResObjectECer::GetEPWT2008ExpBuilding_Ah_ForDiagram();
}

void TResRoomGroupECer::LoadExt(TObjectStream& s) {
  TResObjectECer::LoadExt(s);
  ReadValues(s, PartRecord(TDM_ResPartECer::kRoomGroup));
  EnergyCarrierSet.LoadExt(s);
  // The systems are then not created, so users of H, W, V, L and C must expect null pointers; C
  // also needs the later version step.
  if (s.Version < kVersion460) return;
  // The systems have no tags to tell them apart, so the order heating, hot water, ventilation,
  // lighting, cooling is fixed by the stream.
  H = std::make_unique<TResHSystem>();
  H->LoadOwned(this, s);
  W = std::make_unique<TResWSystem>();
  W->LoadOwned(this, s);
  V = std::make_unique<TResVSystem>();
  V->LoadOwned(this, s);
  L = std::make_unique<TResLSystem>();
  L->LoadOwned(this, s);
  if (s.Version < kVersion470) return;
  C = std::make_unique<TResCSystem>();
  C->LoadOwned(this, s);
  // Read and discarded to move the stream past these 72 bytes; otherwise whatever follows the
  // group would be read from the wrong place.
  for (int i = 0; i < kGroupUnpublishedValues; ++i) s.ReadDouble();
}

TResRoomECer::TResRoomECer() = default;
// Kept in this file, where the lighting system is a complete type, as the owning pointer requires
// for deletion.
TResRoomECer::~TResRoomECer() = default;

void TResRoomECer::LoadExt(TObjectStream& s) {
  // Does not call the base LoadExt: a room has a single value stream, without picture, energies,
  // the two common streams or carriers, so those members keep their defaults.
  ReadValues(s, PartRecord(TDM_ResPartECer::kRoom));
  if (s.Version < kVersion460) return;
  L = std::make_unique<TResLSystem>();
  L->LoadOwned(this, s);
}

}  // namespace hqz
