/*
 * Ties the ventilation fields to the current building and its ventilation system, both reached
 * through the CurrentBuilding callback, which may be unset or return null. The stage methods load,
 * store and check two sets of values in turn: the system's own, shown through dataVent_, and the
 * building's, held through datGlobal_. Change handlers adjust dependent fields first and then call
 * the optional callbacks that recalculate or check. Visibility follows the system type, and
 * ShowTypeGroup remembers the last type so that it can be applied to further records later.
 */
#include "project/ventilation/dm_dat_vent.h"

#include <memory>
#include <string_view>

#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/objects/streamable.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatVent, TComponent)

namespace {

// Set at the end of the constructor and cleared by the destructor of the same object.
TDM_DatVent* g_datVent = nullptr;  // not owned

// The lowest stream version in which the building's values follow the system: -2 and -1 have them,
// -3 does not. ReadPart tests it.
constexpr int kVersion450 = -2;

}  // namespace

TDM_DatVent* DM_DatVent() { return g_datVent; }

TDM_DatVent::TDM_DatVent() : slot_(ProjectModules().Vent, *this) {
  SetName("DM_DatVent");
  BuildLookUps();
  BuildRecords();
  BuildGroups();
  // Registered last, so DM_DatVent() does not hand out this module while its records and groups
  // are still being built.
  g_datVent = this;
}

TDM_DatVent::~TDM_DatVent() {
  // The test keeps the registration of another instance that has taken over in the meantime.
  if (g_datVent == this) g_datVent = nullptr;
}

TCustomQKField* TDM_DatVent::Field(const std::string& name) const {
  // Null when the name is unknown or belongs to something other than a field. The callers in this
  // file use the result untested, so their names must match the fields that exist.
  return dynamic_cast<TCustomQKField*>(FindComponent(name));
}

TStreamableObject* TDM_DatVent::BuildingObject() const {
  // A cast across from the owner interface to the streamable object. It gives null without a
  // building or when the building is not streamable.
  return dynamic_cast<TStreamableObject*>(CurrentBuilding ? CurrentBuilding() : nullptr);
}

TDatVentSystem* TDM_DatVent::GetBuildingVentSystem() const {
  IVentOwner* building = CurrentBuilding ? CurrentBuilding() : nullptr;
  return building ? building->VentOwnSystem() : nullptr;
}

TDatVentSystem* TDM_DatVent::GetBalanceSystem() const {
  // The system the balance record is linked to at the moment, which need not be the building's
  // own.
  return dynamic_cast<TDatVentSystem*>(balance_->LinkedObject());
}

// Searches by id, not by position in the list. An unknown id gives an empty caption.
std::string TDM_DatVent::GetVtypeCaption(int32_t id) const {
  const TLookUpItems& items = LUp_VType->GetItemList();
  for (int32_t i = 0; i < items.Count(); ++i)
    if (items.Item(i)->GetId() == id) return items.Item(i)->GetCaption();
  return {};
}

// Without the global module the answer is yes, whereas EnergyShown answers no in that case.
bool TDM_DatVent::IsEN12831() const { return !DM_DatGlobalHQZ() || DM_DatGlobalHQZ()->IsEN12831(); }

bool TDM_DatVent::EnergyShown() const {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && (global->GetCalcE0() || global->GetMakeECer());
}

// ---- visibility by system type ----

TQKFieldsGroup* TDM_DatVent::TypeGroup(int32_t type) const {
  // The range is tested before type is used as an index. Values outside 0 to kIVNO, and kIVN
  // itself, share the group of kVN.
  const bool own = type >= 0 && type <= kIVNO && type != kIVN;
  return typeGroups_[static_cast<size_t>(own ? type : kVN)];
}

void TDM_DatVent::UpdateVisibility(bool notify) {
  TDatVentSystem* system = GetBuildingVentSystem();
  // A system can ask for all data to be shown. Otherwise, and also without a system, the type in
  // PF_Vtype decides.
  if (system && system->ShowAllSystemsData)
    ShowAllTypeGroups(!notify);
  else
    ShowTypeGroup(Field("PF_Vtype")->GetAsInteger(), {dataVent_}, !notify);
  if (DM_DatGlobalHQZ() && !DM_DatGlobalHQZ()->GetCalcE0()) DM_DatGlobalHQZ()->UpdateEnergyVisibility();
}

void TDM_DatVent::ShowAllTypeGroups(bool /*quiet*/) {
  // Outside EN 12831 the visibility is left untouched, here and in ShowTypeGroup.
  if (!IsEN12831()) return;
  for (TQKFieldsGroup* group : typeGroups_) group->SetVisible(true);
}

void TDM_DatVent::ShowTypeGroup(int32_t type, const std::vector<TComponent*>& records, bool /*quiet*/) {
  if (!IsEN12831()) return;
  // Stored before the branch for kVOld, so ShowTypeGroupForRecords repeats that type as well.
  lastType_ = type;
  TCustomQKField* roomVtype = FindModuleField("DM_DatRoom.PF_Vtype");
  const auto showAirItems = [](bool visible) {
    // These fields belong to the room module and are looked up by qualified name; one that is not
    // found is skipped.
    for (const char* name : {"DM_DatRoom.TD_VVent", "DM_DatRoom.PFL_VV"})
      if (TCustomQKField* f = FindModuleField(name)) f->SetVisible(visible);
  };
  // The old type has no group of its own to show: the room's air fields replace the type field,
  // and the method ends before TypeGroup, which would pick a group for it.
  if (type == kVOld) {
    PFG_VNo->SetVisible(false);
    showAirItems(true);
    if (roomVtype) roomVtype->SetVisible(false);
    return;
  }
  showAirItems(false);
  if (roomVtype) roomVtype->SetVisible(true);
  TQKFieldsGroup* group = TypeGroup(type);
  group->SetVisible(true);
  SetRecordsVisibleByGroups(group, records);
  // Energy fields depend on the project's options and not on the system type, so they are set
  // after the type group.
  FG_Only_Eo->SetVisible(EnergyShown());
  const bool windowCount = IsEN12831();
  Field("PF_VBWindowAndDorCount")->SetVisible(windowCount);
  for (const char* name : {"DM_DatRoom.PF_VBWindowAndDorCount", "DM_DatRoom.PF_VBTight", "DM_DatRoom.PF_VBN50"})
    if (TCustomQKField* f = FindModuleField(name)) f->SetVisible(windowCount);
}

void TDM_DatVent::ShowTypeGroupForRecords(const std::vector<TComponent*>& records) {
  ShowTypeGroup(lastType_, records, true);
}

void TDM_DatVent::RecheckAfterEdit() {
  // While a longer operation holds the counter above zero, neither the check nor the refresh runs.
  if (CoreGlobals().BusyCounter > 0) return;
  if (OnCheckAllData) OnCheckAllData();
  dataVent_->RefreshViews(-1, false);
}

// ---- handlers ----

void TDM_DatVent::PF_VtypeChange(TCustomQKField& /*sender*/) {
  // Visibility is settled first, so that the check and the refreshed views meet the fields of the
  // new type.
  UpdateVisibility(true);
  RecheckAfterEdit();
}

void TDM_DatVent::PF_ZTypeChange(TCustomQKField& sender) {
  sender.UpdateEnabledFrom(*Field("PF_Z"));
  if (OnCheckAllData) OnCheckAllData();
}

void TDM_DatVent::OnChangeCalcRoomGroupVent(TCustomQKField& /*sender*/) {
  // Recalculation comes before the refresh, so the balance views show the new results.
  if (OnCalcRoomGroupVent) OnCalcRoomGroupVent();
  balance_->RefreshViews(-1, false);
}

void TDM_DatVent::PF_VBTightChange(TCustomQKField& sender) {
  const int32_t tight = sender.GetAsInteger();
  // Choosing a tightness class discards a typed n50 value. The class kTightTyped is excepted
  // because PF_VBN50Change sets it right after a number was entered, and that number must survive.
  if (!IsNoValueInt(tight) && tight != kTightTyped) Field("PF_VBN50")->Reset();
  OnChangeCalcRoomGroupVent(sender);
}

void TDM_DatVent::PF_VBN50Change(TCustomQKField& sender) {
  // Only a filled field switches the class. Clearing it, as PF_VBTightChange does, must not turn
  // the class just chosen back into kTightTyped.
  if (!sender.IsEmpty()) Field("PF_VBTight")->SetAsInteger(kTightTyped);
  OnChangeCalcRoomGroupVent(sender);
}

void TDM_DatVent::PF_VBVaGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
  useDefaultProc = true;
  // An empty value means there is nothing to report. Alignment and colour are set in both branches
  // because the same field draws many cells and would otherwise keep the look of the previous one.
  if (sender.IsEmpty()) {
    sender.SetAlignment(taCenter);
    sender.SetBackGroundColor(kValueOkColour);
    // For editing, the default text stays, so "OK" cannot end up as input.
    if (!displayText) return;
    text = "OK";
    useDefaultProc = false;
  } else {
    sender.SetAlignment(taRightJustify);
    // Error level 7, zero-based.
    sender.SetBackGroundColor(ErrorLevelLightColor(6));
  }
}

namespace {

// A text the user typed as a bare number (a sign, digits and one decimal
// separator, blanks around), as against a formula.
bool IsPlainNumberText(std::string_view text) {
  // "-1,5" and "2." pass. "2*3" fails at the star, "1.2.3" at the second separator, "1 000" at the
  // inner blank, and a lone "+" for want of digits.
  const std::string trimmed = TrimStr(text);
  size_t i = !trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0;
  bool digits = false, separator = false;
  for (; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

void TDM_DatVent::PF_NVvItemGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
  useDefaultProc = true;
  if (!displayText) return;
  const std::string formula = sender.GetFormula();
  // A real formula keeps its default text; only an empty formula or a plain number gets the unit
  // added.
  if (!IsBlankStr(formula) && !IsPlainNumberText(formula)) return;
  const double value = sender.GetAsFloat();
  if (IsNoValueFloat(value)) return;
  // The rule of the calculation: above the threshold a flow, else air changes.
  const bool flow = value > kFlowThreshold;
  // Number format and unit hang on the same flag, so they cannot disagree. A value exactly at the
  // threshold counts as air changes, since the comparison is strict.
  text = FloatValueToStr(0, flow ? 0 : 1, value) + " " + LoadStr(flow ? kStrAirFlowUnits : kStrAirChanges);
  useDefaultProc = false;
}

namespace {

// Which systems have the quantity of a balance column.
enum class TApplies { Mechanical, Supply, UnlessNoVent };
// Field is compared with the sender's name, so an entry has to spell it exactly. A column without
// an entry keeps its style.
struct TBalanceApplies {
  const char* Field;
  TApplies Applies;
};
constexpr TBalanceApplies kBalanceApplies[] = {
    {"PF_VBVmechInf", TApplies::Mechanical}, {"PF_VBTsu", TApplies::Supply},
    {"PF_VBVsumin", TApplies::Supply},       {"PF_VBVsu", TApplies::Supply},
    {"PF_VBVexmin", TApplies::Mechanical},   {"PF_VBVex", TApplies::Mechanical},
    {"PF_VBTc", TApplies::Mechanical},       {"PF_VBVc", TApplies::Mechanical},
    {"PF_VBVa", TApplies::Mechanical},       {"PF_VBVeminShare", TApplies::Mechanical},
    {"PF_VBVemin", TApplies::Mechanical},    {"PF_VBVea", TApplies::Mechanical},
    {"PF_VBNmin", TApplies::UnlessNoVent},   {"PF_VBVmin", TApplies::UnlessNoVent},
};

}  // namespace

void TDM_DatVent::PF_VBGetTabCellStyle(TCustomQKField& sender, char& style) {
  const auto* system = dynamic_cast<const TDatVentSystem*>(sender.GetLinkedObject());
  // A cell not linked to a ventilation system keeps the style it came with.
  if (!system) return;
  for (const TBalanceApplies& column : kBalanceApplies) {
    if (sender.Name() != column.Field) continue;
    // For PF_VBTsu, for example, a system without supply flow gets the not-applicable style, while
    // one with supply flow leaves style unchanged.
    const bool applies = column.Applies == TApplies::Mechanical ? system->IsMechanicalVent()
                         : column.Applies == TApplies::Supply   ? system->HasSupplyFlow()
                                                                : !system->IsNoVent();
    if (!applies) style = kNotApplicableCellStyle;
    return;
  }
}

double TDM_DatVent::BalanceAirChange(double flow, double volume) {
  // A missing input or a volume of zero or less gives no value, which also rules out division by
  // zero. A flow of 150 in a volume of 300 gives 0.5.
  if (IsNoValueFloat(flow) || IsNoValueFloat(volume) || volume <= 0) return kNoValueFloat;
  return flow / volume;
}

// ---- stages ----

void TDM_DatVent::LinkBuilding() {
  // Without a building this links null.
  datGlobal_->LinkObject(BuildingObject());
}

void TDM_DatVent::LinkCurrentSystem() { dataVent_->LinkObject(GetBuildingVentSystem()); }

void TDM_DatVent::Clear() {
  // The system object stays in place and is only told of the change; replacing it is left to
  // ReadPart.
  if (TDatVentSystem* system = GetBuildingVentSystem()) system->NotifyOwnerChanged();
  LinkBuilding();
}

void TDM_DatVent::ReadPart(TObjectStream& s, IProjectParts& /*parts*/) {
  IVentOwner* building = CurrentBuilding ? CurrentBuilding() : nullptr;
  auto system = std::make_unique<TDatVentSystem>();
  // Loaded even without a building, so that the stream moves past the system; the object is then
  // dropped.
  system->Load(s);
  if (!building) return;
  // Ownership passes to the building, and the records must be linked again because the system they
  // showed has been replaced.
  building->VentReplaceSystem(std::move(system));
  LinkCurrentSystem();
  LinkBuilding();
  // Older streams end after the system, so the building's values are not read from them.
  if (s.Version >= kVersion450) datGlobal_->LoadValuesOf(s, BuildingObject(), false, false);
}

void TDM_DatVent::WritePart(TObjectStream& s, IProjectParts& /*parts*/) {
  TDatVentSystem* system = GetBuildingVentSystem();
  // Without a system nothing is written, not even the building's values.
  if (!system) return;
  // ReadPart expects this order: the system first, then the building's values.
  system->Store(s);
  datGlobal_->StoreValuesOf(s, BuildingObject());
}

void TDM_DatVent::WriteResults(TObjectStream& s, IProjectParts& /*parts*/) {
  if (TDatVentSystem* system = GetBuildingVentSystem()) system->StoreExt(s);
}

void TDM_DatVent::RefreshValues() {
  datGlobal_->DoFor(BuildingObject(), [this] { datGlobal_->NotifyValuesChanged(true, true); });
}

void TDM_DatVent::RecalculateFormulas() {
  datGlobal_->RecalculateFormulasOf(BuildingObject());
  if (TDatVentSystem* system = GetBuildingVentSystem()) system->NotifyChanged();
}

bool TDM_DatVent::CheckData1() {
  // Visibility is brought up to date before the values are checked, first by type and then by the
  // energy options.
  UpdateVisibility(false);
  const bool energy = EnergyShown();
  for (const char* name : {"PF_ZType", "PF_Z"}) Field(name)->SetVisible(energy);
  const int32_t msg = static_cast<int32_t>(kMsgVentDataField);
  // Both checks run before their results are combined, so errors in the system's values are
  // reported even when the building's values have already failed.
  const bool global = datGlobal_->CheckValuesOf(BuildingObject(), kErrTypeVentData, true, msg, "~~", false, false);
  const bool defaults =
      dataVent_->CheckValuesOf(GetBuildingVentSystem(), kErrTypeVentData, true, msg, "~~", false, false);
  return global && defaults;
}

}  // namespace hqz
