/*
 * Keeps the data of one storey of a building and works out its level and heights, its checks, its
 * successor and its storage. An own value wins, and the project-wide default is used where none is
 * set. The fields that edit, check and stream a floor live in a shared module, so most methods
 * pass the object to that module's record and manage with less when the module is absent; loading
 * and storing throw instead. Changes and recalculation mark the attached energy and ventilation
 * results as out of date.
 */
#include "project/floors/dat_floor.h"

#include "core/base/exception.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/objects/building_number.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/buildparts/energy_objects.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatFloor, TDatBuildPartWithEAndChildren, .Code = TDatFloor::kClassId)

namespace {

constexpr uint16_t kFloorErrorType = 175;
constexpr int kStrFloorField = 1129;  // "Kondygnacja '!B%S!b', pole '!B%S!b':"
constexpr int32_t kMsgFloorField = static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, kStrFloorField));
// The storey kinds below the upper floor count up one storey for the next floor.
constexpr int32_t kUpperFloor = 2;

bool Has(double v) { return !IsNoValueFloat(v); }

// Takes a pointer to member so that one helper serves all the defaults. A missing global module or
// field gives the no-value number, which callers must be ready to receive.
double GlobalFloat(TDataFloatField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsFloat() : kNoValueFloat;
}

// Used by Load and Store, where skipping the record would leave the stream out of step. The action
// word only completes the message, as in "cannot be read".
TQKDBRecord& FloorRecord(const char* action) {
  TDM_DatFloor* module = DM_DatFloor();
  if (!module) throw EStreamError(std::string("A floor cannot be ") + action + " without the floor module");
  return module->R_Data();
}

}  // namespace

// The hooks are built on the first call and returned by reference, so whoever sets CurrentFloor
// changes it for the whole program until ResetFloorRoomsHooks puts an empty set back.
TFloorRoomsHooks& FloorRoomsHooks() {
  static TFloorRoomsHooks hooks;
  return hooks;
}

void ResetFloorRoomsHooks() { FloorRoomsHooks() = TFloorRoomsHooks(); }

void TDatFloor::Publish(TPropertyTable& t) {
  using F = TDatFloor;
  // Names with D_ are the floor's own entries and may hold no value; the plain names, such as
  // FloorLevel, have just a getter and give the effective value with the default applied.
  t.Add(FieldProp<&F::D_FloorLevel>("D_FloorLevel", TPropKind::Float));
  t.Add(FieldProp<&F::D_ForFloorLevel>("D_ForFloorLevel", TPropKind::String));
  t.Float("FloorLevel", &F::GetFloorLevel);
  t.Add(FieldProp<&F::D_Hk>("D_Hk", TPropKind::Float));
  t.Add(FieldProp<&F::D_ForHk>("D_ForHk", TPropKind::String));
  t.Float("Hk", &F::GetHk);
  t.Add(FieldProp<&F::D_Hs>("D_Hs", TPropKind::Float));
  t.Add(FieldProp<&F::D_ForHs>("D_ForHs", TPropKind::String));
  t.Float("Hs", &F::GetHs);
  t.Integer("D_Storey", &F::GetD_Storey, &F::SetD_Storey);
  t.Integer("Storey", &F::GetStorey);
}

TDatFloor::TDatFloor() { SetTyp(0); }

// ---- effective values ----

void TDatFloor::RecalcField(TCustomQKField* field) const {
  // The getters are const, yet an outdated formula must be evaluated before its result is read,
  // hence the cast.
  if (field) const_cast<TDatFloor*>(this)->RecalcFieldIfOutdated(*field);
}

double TDatFloor::GetFloorLevel() const {
  // The formula is brought up to date first because it may change D_FloorLevel, which the next
  // line tests. With an own level of 3.2 the result is 3.2; with none it is the project default.
  if (const TDM_DatFloor* module = DM_DatFloor()) RecalcField(module->PF_DefFloorLevel);
  return Has(D_FloorLevel) ? D_FloorLevel : GlobalFloat(&TDM_DatGlobalHQZ::PF_DefFloorLevel);
}

double TDatFloor::GetHk() const {
  if (const TDM_DatFloor* module = DM_DatFloor()) RecalcField(module->PF_DefHK);
  return Has(D_Hk) ? D_Hk : GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHK);
}

double TDatFloor::GetHs() const {
  if (const TDM_DatFloor* module = DM_DatFloor()) RecalcField(module->PF_DefHS);
  return Has(D_Hs) ? D_Hs : GlobalFloat(&TDM_DatGlobalHQZ::PF_DefHS);
}

int32_t TDatFloor::GetStorey() const {
  // The own storey is kept in a byte with its own no-value mark, while callers test for
  // kNoValueInt, so the raw mark must not be returned.
  if (storey_ != kNoValueByte) return storey_;
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->PF_DefStorey ? global->PF_DefStorey->GetAsInteger() : kNoValueInt;
}

TQKDBRecord* TDatFloor::GetTreeColumnsRecord() const {
  TDM_DatFloor* module = DM_DatFloor();
  return module ? &module->R_CatTreeListColumns() : nullptr;
}

// ---- symbols ----

std::string TDatFloor::GetNextSymbol() const {
  std::string next;
  return NextBuildingItemNo(GetDisplaySymbol(), GetSymbolMaxLength(), 1, next) ? next : std::string();
}

bool TDatFloor::PrepareAsNext() {
  const std::string next = GetNextSymbol();
  // A storey below kUpperFloor moves up by one: 0 becomes 1, 1 becomes 2, and 2 stays 2. An
  // unknown storey is left alone.
  if (const int32_t storey = GetStorey(); !IsNoValueInt(storey) && storey < kUpperFloor) SetD_Storey(storey + 1);
  if (next.empty()) return false;
  SetSymbol(next);
  std::string like;
  if (NextBuildingItemNo(GetD_LikeItemDisplaySymbol(), GetSymbolMaxLength(), 1, like)) SetD_LikeItemDisplaySymbol(like);
  const auto& current = FloorRoomsHooks().CurrentFloor;
  if (const IRoomFloor* floor = current ? current() : nullptr) {
    const double level = floor->FloorLevel(), hk = floor->FloorHk();
    // Both numbers must be known, since adding the no-value number would give a meaningless level.
    // A current floor at 3.0 with a height of 2.8 puts the new one at 5.8.
    if (Has(level) && Has(hk)) {
      D_FloorLevel = level + hk;
      const TDM_DatFloor* module = DM_DatFloor();
      const int32_t decimals = module && module->PF_DefFloorLevel ? module->PF_DefFloorLevel->GetNumFp() : 2;
      // The formula text is written from the same number so that value and text agree. Rounding
      // follows the level field, or 2 decimals without it.
      D_ForFloorLevel = TrimStr(FloatValueToStr(0, decimals, D_FloorLevel));
    }
  }
  return true;
}

std::string TDatFloor::GetProductDescription() const {
  const std::string description = GetDescription();
  if (!IsBlankStr(description)) return description;
  return LoadStr(kStrFloor) + " " + GetDisplaySymbol();
}

// ---- checks and recalculation ----

bool TDatFloor::CheckData() {
  int32_t flag = 0, value = 0;
  // The base method is named explicitly because this class overrides GetCalcValue to call
  // CheckData; a plain call would recurse without end.
  const bool own = TDatBuildPartWithEAndChildren::GetCalcValue(flag, value) != 0;
  TDM_DatFloor* module = DM_DatFloor();
  if (!module) return own;
  const TObjectKeyScope key(GetSymbolCRC());
  // Runs even when the base check has failed, so that field errors are reported in the same pass.
  const bool fields =
      module->R_Data().CheckValuesOf(this, kFloorErrorType, false, kMsgFloorField, GetDisplaySymbol(), false, false);
  return own && fields;
}

int32_t TDatFloor::GetCalcValue(int32_t& /*flag*/, int32_t& /*value*/) { return CheckData() ? 1 : 0; }

bool TDatFloor::FocusErrorItem(TStreamableObject* errorItem) {
  auto* error = dynamic_cast<TErrorItem*>(errorItem);
  // An item of another type counts as handled, whereas a missing module counts as a failure to
  // focus.
  if (!error) return true;
  TDM_DatFloor* module = DM_DatFloor();
  if (!module) return false;
  const TCatModuleBusy busy(*module);
  return module->R_Data().FocusFieldByGlobalId(static_cast<uint32_t>(error->FieldId));
}

void TDatFloor::Recalc() {
  // Stops a recalculation from starting inside an update already in progress. The TFinally below
  // closes the update even if the base class throws.
  if (IsUpdating()) return;
  BeginUpdate();
  TFinally end([this] { EndUpdate(); });
  TDatBuildPartWithEAndChildren::Recalc();
  if (TCustomDatE* eo = Eo()) eo->SetCalcState(false);
  if (TDatVentSystem* vent = GetVentSystem()) vent->SetCalcState(false);
}

void TDatFloor::NotifyChanged() {
  TDatBuildPartWithEAndChildren::NotifyChanged();
  if (TDM_DatFloor* module = DM_DatFloor()) module->R_Data().RecalculateFormulasOf(this);
}

// ---- streams ----

void TDatFloor::Load(TObjectStream& s) {
  // The tree level comes first because Store writes it first, as a word; the two must change
  // together.
  SetTreeLevel(s.ReadWord());
  SetCalcState(true);
  // The ventilation and energy parts are created anew before the record is read, so nothing from
  // an earlier state of the object remains in them.
  SetVentSystem(std::make_unique<TDatGroupVentSystem>());
  SetEo(std::make_unique<TDatEo>());
  SetEcerH(std::make_unique<TDatEcerH>());
  SetEcerC(std::make_unique<TDatEcerC>());
  RefreshChildren(false);
  FloorRecord("read").LoadValuesOf(s, this, false, false);
  SetVisible(true);
  // These values are cleared after the record has been loaded, so whatever the stream held for
  // them is dropped.
  SetD_ZType(kNoValueInt);
  D_Z = kNoValueFloat;
  SetD_QintSymbolCRC32(kNoValueInt);
  D_Qint = kNoValueFloat;
}

void TDatFloor::Store(TObjectStream& s) const {
  auto* self = const_cast<TDatFloor*>(this);
  self->BeginUpdate();
  TFinally end([self] { self->EndUpdate(); });
  TQKDBRecord& record = FloorRecord("written");
  s.WriteWord(static_cast<uint16_t>(GetTreeLevel()));
  record.StoreValuesOf(s, self);
}

void TDatFloor::StoreResults(TObjectStream& s) const {
  TDatBuildPartWithEAndChildren::StoreResults(s);
  // Writes the effective values, defaults included, after the base results. A reader must take
  // them in the same order.
  s.WriteDouble(GetFloorLevel());
  s.WriteDouble(GetHk());
  s.WriteDouble(GetHs());
}

bool TDatFloor::IsEmpty() const {
  if (!TDatBuildPartWithE::IsEmpty()) return false;
  TDM_DatFloor* module = DM_DatFloor();
  return !module || module->R_Data().IsEmptyFor(const_cast<TDatFloor*>(this), false, true);
}

void TDatFloor::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // An empty destination is filled with a floor before the base class copies, so that the base
  // finds an object of the right type. If the caller passes another type, only the base part is
  // copied.
  if (!dest) dest = std::make_unique<TDatFloor>();
  TDatBuildPartWithEAndChildren::GetCopy(dest);
  auto* target = dynamic_cast<TDatFloor*>(dest.get());
  if (!target) return;
  target->D_FloorLevel = D_FloorLevel;
  target->D_ForFloorLevel = D_ForFloorLevel;
  target->D_Hk = D_Hk;
  target->D_ForHk = D_ForHk;
  target->D_Hs = D_Hs;
  target->D_ForHs = D_ForHs;
  // Copies the raw byte instead of GetStorey, so a floor that follows the project default still
  // does so in the copy.
  target->storey_ = storey_;
}

}  // namespace hqz
