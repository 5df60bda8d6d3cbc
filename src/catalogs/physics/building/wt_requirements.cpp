/*
 * Judges the U-value of a building component against requirement rows held in three lists, one per
 * group of building kinds. LoadFromFile fills the lists; CheckComponentInRoom then takes the
 * component's U, lets CheckComponent find the first row that fits, lowers the component's limit
 * and records a failure. Check results and failures hold plain pointers to rows owned by the
 * lists, so the lists must stay loaded while those are in use. Values are rounded before they are
 * compared, both in the check and when failures are sorted.
 */
#include "catalogs/physics/building/wt_requirements.h"

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_items.h"
#include "core/base/codepage.h"
#include "core/checks/error_writer.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/objects/properties.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"

namespace hqz {

HQZ_DEFINE_CLASS(TBCWTRequirements, TDatOrResObject)
HQZ_DEFINE_CLASS(TWTRequirements, TDatOrResObject)
HQZ_DEFINE_CLASS(TDatBCWTError, TDatOrResObject)
HQZ_DEFINE_CLASS(TWTErrorsSortedCollection, TCustomSortedCollection)

namespace {

// The stored fields of the requirement record, in record order.
constexpr TItemFieldDef kRequirementFields[] = {
    {"PF_ContextBCTyp", "", TItemFieldKind::Integer, "ContextBCTyp", "", true},
    {"PF_ClimatZone", "", TItemFieldKind::Integer, "ClimatZone", "", true},
    {"PF_UsedTi", "", TItemFieldKind::Boolean, "UsedTi", "", true},
    {"PF_Timin", "", TItemFieldKind::Float, "Timin", "", true},
    {"PF_TiminEqual", "", TItemFieldKind::Boolean, "TiminEqual", "", true},
    {"PF_Timax", "", TItemFieldKind::Float, "Timax", "", true},
    {"PF_TimaxEqual", "", TItemFieldKind::Boolean, "TimaxEqual", "", true},
    {"PF_Umax", "", TItemFieldKind::Float, "Umax", "", true},
};
// A row is at least the count of its value stream.
constexpr int64_t kMinRowBytes = 4;

// Temperatures compare in tenths of a degree, U-values in thousandths (halves to even).
double Tenths(double t) { return RoundHalfEven(10 * t); }
double Thousandths(double u) { return RoundHalfEven(1000 * u); }

std::string Degrees(double t) { return TrimStr(FloatValueToStr(0, 0, t)) + ToCp1250("°C"); }

// Two values of which neither is smaller count as equal, so a NaN would compare equal to anything.
int CompareValues(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// Load and Store share this lookup and differ just in the action word. The stream has to be
// installed in PhysicsGlobals() before a row is read or written.
const IItemFieldStream& RequirementFields(const char* action) {
  return InstalledFieldStream(PhysicsGlobals().WTRequirementFields, "WT2008 requirement rows", action,
                              "the requirement record");
}

}  // namespace

// ---- TBCWTRequirements ----

std::unique_ptr<TItemRecord> MakeWTRequirementRecord() {
  return std::make_unique<TItemRecord>("DM_CatBC", "R_BCWTRequirements", kRequirementFields);
}

double TBCWTRequirements::GetUmaxCorrected() const {
  // The marker goes back untouched, so a missing limit stays missing and is not scaled. With the
  // setting on, a Umax of 0.20 becomes 0.23.
  if (IsNoValueFloat(Umax)) return kNoValueFloat;
  return PhysicsGlobals().WTForRebuiltBuilding ? Umax * kRebuiltBuildingFactor : Umax;
}

std::string TBCWTRequirements::GetContextBCTypDescription() const {
  const int32_t typ = GetContextBCTyp();
  // The caption function may not be installed; the description is then empty, as it is for a row
  // without a type.
  const auto& caption = PhysicsGlobals().StandardBCTypeCaption;
  return IsNoValueInt(typ) || !caption ? std::string() : caption(typ);
}

bool TBCWTRequirements::Matches(double ti, double te) const {
  // The tested value is an integer count of tenths. The 1e-9 lifts exact halves that would
  // otherwise round to even: 16.25 gives 163 here, while a bound of 16.25, rounded by Tenths
  // without it, gives 162.
  const double e = UsedTi ? RoundHalfEven(10 * (ti - te + 1e-9)) : RoundHalfEven(10 * (ti + 1e-9));
  const bool hasMin = !IsNoValueFloat(Timin), hasMax = !IsNoValueFloat(Timax);
  const double f = Tenths(Timin), g = Tenths(Timax);
  // The bounds are compared after rounding. With Timin 8 included and Timax 16 excluded, 7.96
  // becomes 80 and is inside, while 15.96 becomes 160 and is outside. These two results mean
  // something only where the bound has a value, which the returns below respect.
  const bool aboveMin = TiminEqual ? e >= f : e > f;
  const bool belowMax = TimaxEqual ? e <= g : e < g;
  if (hasMin && hasMax) return aboveMin && belowMax;
  if (hasMin) return aboveMin;
  if (hasMax) return belowMax;
  // A row without bounds fits any temperature, but just when it has a limit. Otherwise an empty
  // row would end the first-match search of CheckComponent and hide the rows after it.
  return !IsNoValueFloat(GetUmaxCorrected());
}

std::string TBCWTRequirements::GetTiRangeStr() const {
  const std::string start = UsedTi ? "!^Dq!~!-i!=" : "!^q!~!-i!=";
  const std::string lessEqual = " !^Ł!~ "_cp;
  const std::string greaterEqual = " !^ł!~ "_cp;
  const bool hasMin = !IsNoValueFloat(Timin), hasMax = !IsNoValueFloat(Timax);
  // With two bounds the lower one is written in front of the quantity, so both signs point the
  // same way. With a single bound the quantity comes first, and a lower bound then needs the
  // greater sign.
  if (hasMin && hasMax)
    return Degrees(Timin) + (TiminEqual ? lessEqual : " < ") + start + (TimaxEqual ? lessEqual : " < ") +
           Degrees(Timax);
  if (hasMin) return start + (TiminEqual ? greaterEqual : " > ") + Degrees(Timin);
  if (hasMax) return start + (TimaxEqual ? lessEqual : " < ") + Degrees(Timax);
  return LoadStr(kStrAnyRange);
}

void TBCWTRequirements::Publish(TPropertyTable& t) {
  using R = TBCWTRequirements;
  // The names must agree with those in kRequirementFields, which binds the stored fields to these
  // properties. The two integers go through accessors because they are kept as bytes with a marker
  // of their own.
  t.Integer("ContextBCTyp", &R::GetContextBCTyp, &R::SetContextBCTyp);
  t.Integer("ClimatZone", &R::GetClimatZone, &R::SetClimatZone);
  t.Add(FieldProp<&R::UsedTi>("UsedTi", TPropKind::Boolean));
  t.Add(FieldProp<&R::Timin>("Timin", TPropKind::Float));
  t.Add(FieldProp<&R::TiminEqual>("TiminEqual", TPropKind::Boolean));
  t.Add(FieldProp<&R::Timax>("Timax", TPropKind::Float));
  t.Add(FieldProp<&R::TimaxEqual>("TimaxEqual", TPropKind::Boolean));
  t.Add(FieldProp<&R::Umax>("Umax", TPropKind::Float));
}

void TBCWTRequirements::Load(TObjectStream& s) {
  // A row read is the row of the stream alone, also when read into a used one.
  contextBCTyp_ = climatZone_ = kNoValueByte;
  UsedTi = TiminEqual = TimaxEqual = false;
  Timin = Timax = Umax = kNoValueFloat;
  RequirementFields("read").LoadFields(s, *this);
}

void TBCWTRequirements::Store(TObjectStream& s) const { RequirementFields("written").StoreFields(s, *this); }

void TBCWTRequirements::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The target is fetched before the base class copies into the same dest, and is filled
  // afterwards. A new field has to be added here as well as in Publish, kRequirementFields and the
  // reset in Load, or copies and files lose it.
  auto& d = CopyTarget(dest, *this);
  TDatOrResObject::GetCopy(dest);
  d.contextBCTyp_ = contextBCTyp_, d.climatZone_ = climatZone_, d.UsedTi = UsedTi;
  d.Timin = Timin, d.Timax = Timax, d.TiminEqual = TiminEqual, d.TimaxEqual = TimaxEqual, d.Umax = Umax;
}

// ---- TWTRequirements ----

TWTRequirements::TWTRequirements() {
  // The collections are made once and later emptied, not replaced, so List can dereference them
  // without a null test.
  for (auto& list : lists_) list = std::make_unique<TObjectCollection>();
}

TWTRequirements::~TWTRequirements() = default;

TObjectCollection& TWTRequirements::ListOfBuildingKind(int32_t buildingKind) const {
  // The kind is not an index: kind 2 reads list 0 and kind 0 reads list 2. The lists keep the
  // order of the file, which Load and Store rely on. An unknown or missing kind falls to list 2.
  switch (buildingKind) {
    case kBuildingPublicUse: return List(1);
    case kBuildingProduction: return List(0);
    default: return List(2);
  }
}

// Frees the rows and keeps the collections. Row pointers held by earlier check results or failures
// are no longer valid afterwards.
void TWTRequirements::Clear() {
  for (auto& list : lists_) list->FreeAll();
}

// Filters by context, then climate zone, then temperatures, and stops at the first row that passes
// all three. The order of the rows therefore matters: a special row has to stand before a general
// one that would also fit.
TWTCheckResult TWTRequirements::CheckComponent(int32_t contextTyp, int32_t buildingKind, double u, int32_t climatZone,
                                               double ti, double te) const {
  TWTCheckResult result;
  if (IsNoValueFloat(u)) return result;
  const TObjectCollection& list = ListOfBuildingKind(buildingKind);
  for (int32_t i = 0; i < list.Count(); ++i) {
    const auto* row = static_cast<const TBCWTRequirements*>(list.At(i));
    // A row without a context fits nothing. Without the first test it would fit a component whose
    // own context is missing, because the two markers are equal.
    if (IsNoValueInt(row->GetContextBCTyp()) || row->GetContextBCTyp() != contextTyp) continue;
    // A row without a zone goes on to the temperature test whatever the zone; a row with one needs
    // the same zone.
    if (!IsNoValueInt(row->GetClimatZone()) && row->GetClimatZone() != climatZone) continue;
    if (!row->Matches(ti, te)) continue;
    result.Requirement = row;
    result.Umax = row->GetUmaxCorrected();
    // Compared in thousandths: against a limit of 0.23, a U of 0.2304 rounds to 230 and passes,
    // while 0.2306 rounds to 231 and fails. A matching row without a limit passes.
    result.Passed = IsNoValueFloat(result.Umax) || Thousandths(u) <= Thousandths(result.Umax);
    return result;
  }
  return result;
}

void TWTRequirements::Load(TObjectStream& s) {
  Clear();
  for (auto& list : lists_) {
    const int32_t count = s.ReadInteger();
    // The count is checked before any row is created. At 4 bytes a row, a count of 1000 needs at
    // least 4000 bytes of data.
    s.CheckCount(count, kMinRowBytes);
    for (int32_t i = 0; i < count; ++i) {
      auto row = std::make_unique<TBCWTRequirements>();
      row->Load(s);
      row->Owner = this;
      list->Insert(std::move(row));
    }
  }
}

// Writes the layout that Load reads, list by list in the same order, so the two must change
// together.
void TWTRequirements::Store(TObjectStream& s) const {
  for (const auto& list : lists_) {
    s.WriteInteger(list->Count());
    for (int32_t i = 0; i < list->Count(); ++i) list->At(i)->Store(s);
  }
}

bool TWTRequirements::LoadFromFile(const std::string& fileName) {
  // Emptied before the file is opened, so a failed opening cannot leave the rows of an earlier
  // file in use.
  Clear();
  try {
    bool compressed = false;
    auto stream = TObjectStream::CreateVersioned(kStrReadingCatalogueData, fileName, *PhysicsGlobals().WTFileVerInfo,
                                                 fmOpenRead, compressed);
    Load(*stream);
    stream->Close();
    return true;
  } catch (const Exception& e) {
    // Load may have inserted rows before it threw, so the partial content is dropped. With empty
    // lists CheckComponent passes any component without a limit.
    Clear();
    ShowErrorId(kMsgWTFileNotRead, {fileName, e.Message()});
    return false;
  }
}

// Unlike LoadFromFile, this catches nothing: an exception while writing reaches the caller.
void TWTRequirements::SaveToFile(const std::string& fileName) const {
  bool compressed = false;
  auto stream = TObjectStream::CreateVersioned(kStrReadingCatalogueData, fileName, *PhysicsGlobals().WTFileVerInfo,
                                               fmCreate, compressed);
  Store(*stream);
  stream->Close();
}

TWTCheckResult CheckComponentInRoom(const TWTRequirements& requirements, TCatBCItem& component, int32_t contextTyp,
                                    int32_t buildingKind, int32_t climatZone, double ti, double te,
                                    const std::string& roomName, double area) {
  const double u = component.GetU();
  // Reported here because CheckComponent would pass a missing U silently. Without a current error
  // writer the component is skipped with no message.
  if (IsNoValueFloat(u)) {
    if (TCustomErrorsWriter* writer = ErrorsWriter())
      writer->AddErrorItemText(0, -1, -1, 0, kMsgWTNoU, component.GetDisplaySymbol());
    return {};
  }
  const TWTCheckResult result = requirements.CheckComponent(contextTyp, buildingKind, u, climatZone, ti, te);
  // Keeps the strictest limit found so far, also when the check passed: limits of 0.30, 0.25 and
  // 0.28 in turn leave 0.25. The value is never raised here, so an earlier lower limit stays until
  // WTUmax is reset elsewhere.
  if (!IsNoValueFloat(result.Umax) && (IsNoValueFloat(component.WTUmax) || result.Umax < component.WTUmax))
    component.WTUmax = result.Umax;
  // The outside temperature goes before the inside one here, the reverse of CheckComponent. A
  // failed result has a row, since a result without one counts as passed.
  if (!result.Passed) component.AddWTError(contextTyp, buildingKind, roomName, area, te, ti, result.Requirement);
  return result;
}

// ---- TDatBCWTError ----

void TDatBCWTError::Publish(TPropertyTable& t) {
  using E = TDatBCWTError;
  t.Add(ReadOnlyFieldProp<&E::A>("A", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::TeH>("TeH", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::TiH>("TiH", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::ContextBCTyp>("ContextBCTyp", TPropKind::Integer));
  t.Float("dTiH", &E::GetdTiH);
  t.String("ContextBCTypDescription", &E::GetContextBCTypDescription);
  t.String("TiRangeStr", &E::GetTiRangeStr);
  t.Float("Umax", &E::GetUmax);
  t.String("BCDisplaySymbol", &E::GetBCDisplaySymbol);
  t.String("BCDescription", &E::GetBCDescription);
  t.Float("BCU", &E::GetBCU);
}

TDatBCWTError::TDatBCWTError() {
  RoomNames.SetSorted(true);
  RoomNames.SetDuplicates(TDuplicates::dupIgnore);
}

void TDatBCWTError::AddRoomName(const std::string& name) {
  // Names are folded to upper case before the lookup, so "Hall" and "HALL" are one room.
  const std::string upper = AnsiUpperCase(name);
  if (RoomNames.IndexOf(upper) < 0) RoomNames.Add(upper);
}

double TDatBCWTError::GetdTiH() const { return IsNoValueFloat(TiH) || IsNoValueFloat(TeH) ? kNoValueFloat : TiH - TeH; }

std::string TDatBCWTError::GetContextBCTypDescription() const {
  return Requirement ? Requirement->GetContextBCTypDescription() : std::string();
}

std::string TDatBCWTError::GetBCDescription() const { return Component ? Component->GetDescription() : std::string(); }

std::string TDatBCWTError::GetBCDisplaySymbol() const {
  return Component ? Component->GetDisplaySymbol() : std::string();
}

double TDatBCWTError::GetBCU() const { return Component ? Component->GetU() : kNoValueFloat; }

// With a row present the limit is worked out on each call, so it follows the rebuilt-building
// setting of that moment, not the one in force at the check.
double TDatBCWTError::GetUmax() const { return Requirement ? Requirement->GetUmaxCorrected() : readUmax_; }

std::string TDatBCWTError::GetTiRangeStr() const { return Requirement ? Requirement->GetTiRangeStr() : readTiRange_; }

// ---- TWTErrorsSortedCollection ----

int32_t TWTErrorsSortedCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  const auto& a = static_cast<const TDatBCWTError&>(*key1);
  const auto& b = static_cast<const TDatBCWTError&>(*key2);
  if (a.ContextBCTyp != b.ContextBCTyp) return a.ContextBCTyp < b.ContextBCTyp ? -1 : 1;
  // Rounding before comparing keeps the order consistent, which a tolerance would not: 20.01 and
  // 20.04 both become 200 and are equal to each other and to nothing outside that tenth.
  if (int c = CompareValues(Tenths(a.TiH), Tenths(b.TiH))) return c;
  if (int c = CompareValues(Tenths(a.TeH), Tenths(b.TeH))) return c;
  const double ua = a.GetUmax(), ub = b.GetUmax();
  // A failure without a limit sorts before one that has it, and two without are equal. The marker
  // thus never enters the numeric comparison.
  if (IsNoValueFloat(ua) || IsNoValueFloat(ub))
    return IsNoValueFloat(ua) == IsNoValueFloat(ub) ? 0 : IsNoValueFloat(ua) ? -1 : 1;
  return CompareValues(Thousandths(ua), Thousandths(ub));
}

TDatBCWTError* TWTErrorsSortedCollection::ErrorAt(int32_t index) const {
  return static_cast<TDatBCWTError*>(At(index));
}

}  // namespace hqz
