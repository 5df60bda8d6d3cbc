// The room-group module's selection, data taking, balance and field rules.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_module_hooks.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/values/no_value.h"
#include "energy/certificate/custom0_ecer.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/stages/project_modules.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "records/base/field_kinds.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_typed.h"
#include "records/tables/db_tab_data.h"
#include "rooms/tables/heat_load_tables.h"
#include "shell/errors_module.h"

namespace hqz {

namespace {

constexpr uint32_t kMsgUsableAboveHeated = MakeMessageId(kLevelCodeError, 1880);
constexpr uint32_t kMsgTotalBelowUsable = MakeMessageId(kLevelCodeError, 1885);

// The areas compare in fixed point with four decimals, within 0.1 m².
int64_t Fixed4(double value) { return std::llround(value * 10000.0); }
// Counted in the units of Fixed4, so 1000 ten-thousandths make 0.1 m². A new limit has to be
// scaled the same way: 0.25 m² would be 2500.
constexpr int64_t kAreaTolerance = 1000;

// The balance rows: the group's room systems, those of its central system first.
std::vector<TDatVentSystem*> BalanceRows(const TDatRoomGroup* group) {
  // The result stays empty without a group, without a ventilation system, or when the system is
  // not a TDatGroupVentSystem. The order decides the row numbers of the balance table, so its row
  // count and its row lookup both have to go through this function.
  std::vector<TDatVentSystem*> rows;
  const auto* system = group ? dynamic_cast<const TDatGroupVentSystem*>(group->GetVentSystem()) : nullptr;
  if (!system) return rows;
  rows = system->CentralList;
  rows.insert(rows.end(), system->OtherList.begin(), system->OtherList.end());
  return rows;
}

bool CalcE0() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetCalcE0();
}

// The energy-need module's variant computes the energy per room group.
bool EnergyPerGroup() { return BuildPartEoCalcMode() == kCalcModeGroups; }

std::string RecordText(const TQKDBRecord& record) { return record.GetFieldsText(false, false, 0, "\t", ""); }

}  // namespace

// ---- the records' links ----

void TDM_DatRoomGroup::LinkRelatedRecords(bool withEvents) {
  TDatRoomGroup* group = GetCurrentGroup();
  const auto link = [withEvents](TQKDBRecord& record, TStreamableObject* object) {
    if (withEvents)
      record.LinkObject(object);
    else
      record.FastLinkObject(object);
  };
  // The balance record drops its object for every selection, even when a group is current.
  // BuildBalance's row callback supplies the objects of its rows.
  if (const TDM_DatVent* vent = DM_DatVent()) link(vent->R_VBalance(), nullptr);
  for (IItemRecordsStages* items : {ProjectModules().CoolingTools, ProjectModules().HeatGains})
    if (items) items->UnlinkItemRecords();
  const THeatGainsHooks& gains = HeatGainsHooks();
  // The certificate's record is reached through a hook that may be unset, so a null record is
  // skipped at each use below.
  TQKDBRecord* ecer = RoomGroupHooks().ECerRecord ? RoomGroupHooks().ECerRecord() : nullptr;
  if (!group) {
    for (TQKDBRecord* record : {dataVent_, dataEo2025_, dataEo13790_}) link(*record, nullptr);
    if (ecer) link(*ecer, nullptr);
    if (gains.LinkRecord) gains.LinkRecord(nullptr, withEvents);
  } else {
    link(*dataVent_, group->GetVentSystem());
    for (TQKDBRecord* record : {dataEo2025_, dataEo13790_}) link(*record, group->Eo());
    // The certificate and the heat gains are linked only with the certificate switch on and while
    // the group's certificate is the one noted in currentECer_. CatItemSelChange notes it before
    // it links the group. Without that order this comparison would still see the previous group's
    // certificate.
    if (BuildPartMakeECer() && group->GetECer() && group->GetECer() == currentECer_) {
      if (ecer) link(*ecer, group->GetECer());
      // On the link without events the shown function is set before the record is linked, so the
      // gains record already has the function of this group when its object arrives.
      if (!withEvents && group->HeatGains() && gains.SetShownFunction)
        gains.SetShownFunction(group->HeatGains()->GetDataFunction());
      if (gains.LinkRecord) gains.LinkRecord(group->HeatGains(), withEvents);
    }
  }
  // The newly linked group may have another impairment or another children setting, so the
  // visibility that hangs on them is worked out again. Both handlers end in
  // RecalcCurrentLightRefresh, which returns at once when no group is current.
  PF_DefHeatImpairmentChange();
  PF_FlatsWithChildChange();
}

// ---- the current group ----

void TDM_DatRoomGroup::RecalcCurrentLightRefresh() {
  if (!GetCurrentGroup()) return;
  WithContentRefresh([this] { RecalcCurrent(); });
}

// Each check stands to the left of "&& ok", so a refusal in one record does not stop the later
// ones from being checked. Turning the operands round would skip them after the first failure. The
// two energy records take part only when CalcE0 holds.
bool TDM_DatRoomGroup::AllControlsAccept(bool showErrMsg) const {
  bool ok = data_->AllControlsAccept(showErrMsg);
  ok = dataVent_->AllControlsAccept(showErrMsg) && ok;
  if (CalcE0()) {
    ok = dataEo2025_->AllControlsAccept(showErrMsg) && ok;
    ok = dataEo13790_->AllControlsAccept(showErrMsg) && ok;
  }
  return ok;
}

void TDM_DatRoomGroup::RefreshViews() {
  data_->RefreshViews(-1, false);
  dataVent_->RefreshViews(-1, false);
  if (const TDM_DatVent* vent = DM_DatVent()) vent->R_VBalance().RefreshViews(-1, false);
  if (CalcE0())
    for (TQKDBRecord* record : {dataEo2025_, dataEo13790_}) record->RefreshViews(-1, false);
  if (TQKDBRecord* ecer = RoomGroupHooks().ECerRecord ? RoomGroupHooks().ECerRecord() : nullptr)
    ecer->RefreshViews(-1, false);
  if (const auto& refresh = HeatGainsHooks().RefreshViews) refresh();
}

// The show-all switch is read here, so callers need not pass it. With the value 1 every type group
// is shown. Otherwise the type in PF_Vtype picks the group, with 0 standing in when that field
// does not exist. The flag goes to the ventilation module inverted.
void TDM_DatRoomGroup::RefreshBalance(bool refresh) {
  TDM_DatVent* vent = DM_DatVent();
  if (!vent) return;
  TCustomQKField* showAll = dataVent_->FindField("PF_ShowAllSystemsData");
  if (showAll && showAll->GetAsInteger() == 1) {
    vent->ShowAllTypeGroups(!refresh);
    return;
  }
  const TCustomQKField* type = dataVent_->FindField("PF_Vtype");
  vent->ShowTypeGroup(type ? type->GetAsInteger() : 0, {&vent->R_DataVent(), dataVent_, &vent->R_VBalance()}, !refresh);
}

// One callback serves two moments. With takeData the inputs are taken from the controls and
// nothing is selected; without it the new item becomes the current one and is recalculated.
void TDM_DatRoomGroup::CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool takeData) {
  if (takeData) {
    const TCatModuleBusy busy(*this);
    // The earlier state is kept and joined with the new one, so taking unchanged inputs cannot
    // clear a modified mark that was already set. When the controls refuse, the mark is left
    // alone.
    const bool wasModified = sender.GetModified();
    bool modified = wasModified;
    if (sender.GetDataFromControls(nullptr, modified, false, false)) sender.SetModified(wasModified || modified);
    return;
  }
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  auto* group = dynamic_cast<TDatRoomGroup*>(newItem);
  if (!newItem || !group) {
    // The noted certificate is dropped only when nothing is selected. An item of another class is
    // still linked, but gets no recalculation and no form callback.
    if (!newItem) currentECer_ = nullptr;
    data_->LinkObject(newItem);
    return;
  }
  if (TDM_DatECer* ecer = DM_DatECer()) ecer->SetOnDataChanged([this] { CheckCurrent(); });
  // Must precede LinkObject: the link handler of data_ runs LinkRelatedRecords, which links the
  // certificate only if it equals this pointer.
  currentECer_ = group->GetECer();
  {
    // The busy mark covers the linking alone. Its scope ends before the recalculations below, so
    // those run with the mark taken back.
    const TCatModuleBusy busy(*this);
    data_->LinkObject(group);
  }
  // RecalcEnergy brings the typed areas up to date first, so RecalcCurrent starts from their
  // present values.
  group->RecalcEnergy();
  RecalcCurrent();
  if (ICatItemForms* forms = CatModuleHooks().ItemForms)
    if (TCustomCatItemForm0* form = forms->CatForm(sender); form && form->OnItemSelChange)
      form->OnItemSelChange(*this, newItem, false);
  balance_->InvalidateViews();
}

// The mode decides the steps: 2 validates and takes nothing, 1 validates and then takes, 0 takes
// without validating. Other values do no more than link the item. In mode 1 a refusal returns
// before any record is posted, so the group keeps its old values.
void TDM_DatRoomGroup::CatGetDataFromControls(TCatItem* item, bool& result, bool& modified, int32_t validateMode,
                                              bool showErrMsg) {
  if (item) data_->LinkObject(item);
  if (validateMode == 2) {
    balance_->PostEdit();
    result = AllControlsAccept(showErrMsg);
    return;
  }
  if (validateMode == 1 && !AllControlsAccept(showErrMsg)) {
    result = false;
    return;
  }
  if (validateMode != 0 && validateMode != 1) return;
  balance_->PostEdit();
  std::vector<TQKDBRecord*> records = {data_, dataVent_};
  if (EnergyPerGroup()) records.insert(records.end(), {dataEo2025_, dataEo13790_});
  // Read after PostEdit, so that a cell still being edited has been handed over before the table's
  // mark is looked at.
  bool changed = balance_->Modified;
  // Each record's text is compared before and after posting, so an input that posts the value it
  // already had does not count as a change. Posting stands outside the "||", hence every record is
  // posted even once a change is found. The caller's mark is only ever raised, not cleared.
  for (TQKDBRecord* record : records) {
    const std::string before = RecordText(*record);
    record->PostControlInputs();
    changed = changed || RecordText(*record) != before;
  }
  modified = modified || changed;
}

// ---- the balance ----

void TDM_DatRoomGroup::BuildBalance() {
  balance_ = CreateComponent<TDBTabData>("TD_VBalance");
  if (TDM_DatVent* vent = DM_DatVent()) {
    balance_->SetQKDBRecord(&vent->R_VBalance());
    balance_->SetQKDBRowRecord(&vent->R_VBalance());
  }
  // Both callbacks build the rows anew from the current group and keep nothing between calls, so a
  // change of group needs no extra bookkeeping here. A row outside the list gets a null object:
  // with 3 systems, rows 0 to 2 have one and row 3 has none.
  balance_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    count = static_cast<int32_t>(BalanceRows(GetCurrentGroup()).size());
  };
  balance_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const std::vector<TDatVentSystem*> rows = BalanceRows(GetCurrentGroup());
    object = row >= 0 && row < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(row)] : nullptr;
  };
}

// ---- the field rules ----

void TDM_DatRoomGroup::BuildHandlers() {
  data_->OnLinkObject = [this](TCustomQKDBRecord&) { LinkRelatedRecords(true); };
  data_->OnFLinkObject = [this](TCustomQKDBRecord&) {
    // Refreshing is suspended by raising a counter rather than setting a flag, so this nests with
    // an outer suspension. The guard puts the old value back on leaving.
    const TScopedValue<int32_t> quiet(RecordsGlobals().RefreshSuspend, RecordsGlobals().RefreshSuspend + 1);
    LinkRelatedRecords(false);
  };
  // Names without a field are passed over silently, so a misspelt name here shows up as a rule
  // that does not run.
  const auto on = [this](const char* name, std::function<void()> handler) {
    if (TCustomQKField* f = Field(name)) f->OnChange = [handler](TCustomQKField&) { handler(); };
  };
  for (const char* name : {"PF_DefTight", "PF_BuildingType", "PF_DefHeatingTime", "PF_DefHeatImpairmentdT"})
    on(name, [this] { PF_BuildingTypeChange(); });
  on("PF_DefN50", [this] { PF_DefN50Change(); });
  on("PF_DefConstrType", [this] { PF_DefConstrTypeChange(); });
  on("PF_DefCm", [this] { PF_DefCmChange(); });
  on("PF_DefHeatImpairment", [this] { PF_DefHeatImpairmentChange(); });
  on("PF_DefQregType", [this] { PF_DefQregTypeChange(); });
  on("PF_FlatsWithChild", [this] { PF_FlatsWithChildChange(); });
  on("PF_NRes2", [this] { PF_NRes2Change(); });
  if (TCustomQKField* zType = Field("PF_ZType"))
    zType->OnChange = [this](TCustomQKField& sender) { PF_ZTypeChange(sender); };
  // The ventilation inputs recalculate, but for the show-all switch and the
  // recirculation efficiency of the energy need.
  for (int32_t i = 0; i < dataVent_->GetFieldCount(); ++i)
    if (TCustomQKField* f = dataVent_->GetField(i))
      f->OnChange = [this](TCustomQKField&) { RecalcCurrentLightRefresh(); };
  // These two assignments must stay after the loop, which gives every ventilation field the
  // recalculating handler. Placed before it, they would be overwritten.
  if (TCustomQKField* f = dataVent_->FindField("PF_ShowAllSystemsData"))
    f->OnChange = [this](TCustomQKField&) { PF_ShowAllSystemsDataChange(); };
  if (TCustomQKField* f = dataVent_->FindField("PF_EtaRecirEo"))
    f->OnChange = [this](TCustomQKField&) { OnChangeCheckCurrentItem(); };
  Field("PF_Fh_use")->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                           const std::string& text, uint8_t& result, bool& useDefaultProc) {
    PF_Fh_useCheckText(sender, showErrMsg, validateStrict, text, result, useDefaultProc);
  };
  Field("PF_F_use")->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                          const std::string& text, uint8_t& result, bool& useDefaultProc) {
    PF_F_useCheckText(sender, showErrMsg, validateStrict, text, result, useDefaultProc);
  };
  // The cast is unchecked, so PF_Frh has to be created as a TCalculatedField. The field must also
  // exist, as must the two area fields above, since none of the three is tested for null.
  static_cast<TCalculatedField*>(Field("PF_Frh"))->OnCalculate = [this](TCustomQKField& sender, double& value) {
    PF_FrhCalculate(sender, value);
  };
  if (const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ(); global && global->PF_LFhrErr)
    Field("PF_LFhrErr")->SetCaption(global->PF_LFhrErr->GetCaption());
}

void TDM_DatRoomGroup::OnChangeCheckCurrentItem() {
  CheckCurrent();
  Field("PF_Description")->RefreshControls(false, false);
}

// Serves four fields. Unless the tightness is the typed kind, a value entered for n50 is dropped
// so that the one derived from the choice counts. The busy guard surrounds the write because the
// handler of PF_DefN50 writes PF_DefTight, whose handler is this one; the two would otherwise
// answer each other.
void TDM_DatRoomGroup::PF_BuildingTypeChange() {
  const TDatRoomGroup* group = GetCurrentGroup();
  TCustomQKField& n50 = *Field("PF_DefN50");
  if (group && group->D_Tight != kTightTyped) {
    const TFieldBusy quiet(n50);
    n50.Reset();
  }
  n50.RefreshControls(false, false);
  Field("PF_DefTight")->RefreshControls(false, false);
  RecalcCurrentLightRefresh();
}

// The counterpart of PF_BuildingTypeChange: an n50 that is not the default switches the tightness
// to the typed kind. The guard ends before the refresh, so it spans just the write.
void TDM_DatRoomGroup::PF_DefN50Change() {
  if (const TDatRoomGroup* group = GetCurrentGroup(); group && !group->IsN50Default()) {
    TCustomQKField& tight = *Field("PF_DefTight");
    {
      const TFieldBusy quiet(tight);
      tight.SetAsInteger(kTightTyped);
    }
    tight.RefreshControls(false, false);
  }
  RecalcCurrentLightRefresh();
}

// Picking a construction type other than the typed one drops the entered heat capacity.
// PF_DefCmChange works the other way round, so the two fields never contradict each other after an
// edit.
void TDM_DatRoomGroup::PF_DefConstrTypeChange() {
  TCustomQKField& cm = *Field("PF_DefCm");
  if (GetCurrentGroup() && Field("PF_DefConstrType")->GetAsInteger() != kConstrTypeTyped) {
    const TFieldBusy quiet(cm);
    cm.Reset();
  }
  cm.RefreshControls(false, false);
  RecalcCurrentLightRefresh();
}

void TDM_DatRoomGroup::PF_DefCmChange() {
  if (const TDatRoomGroup* group = GetCurrentGroup(); group && !group->IsCmADefault()) {
    TCustomQKField& type = *Field("PF_DefConstrType");
    {
      const TFieldBusy quiet(type);
      type.SetAsInteger(kConstrTypeTyped);
    }
    type.RefreshControls(false, false);
  }
  RecalcCurrentLightRefresh();
}

void TDM_DatRoomGroup::PF_DefHeatImpairmentChange() {
  UpdateFrhVisibility();
  Field("PF_Frh")->RefreshControls(false, false);
  RecalcCurrentLightRefresh();
}

void TDM_DatRoomGroup::UpdateFrhVisibility() {
  // No value, 0 and negative numbers all count as no impairment. With the value 2 the three fields
  // appear if the EN 12831 method is in use and stay hidden if it is not.
  const int32_t impairment = Field("PF_DefHeatImpairment")->GetAsInteger();
  const bool chosen = !IsNoValueInt(impairment) && impairment > 0;
  const bool shown = chosen && BuildPartIsEN12831();
  for (const char* name : {"PF_DefHeatImpairmentdT", "PF_DefHeatingTime", "PF_Frh"}) Field(name)->SetVisible(shown);
  Field("PF_LFhrErr")->SetVisible(chosen && !shown);
}

void TDM_DatRoomGroup::PF_FrhCalculate(TCustomQKField& /*sender*/, double& value) {
  const TDatRoomGroup* group = GetCurrentGroup();
  // GetFrh must run before GetFrhState is asked below, since it is what sets the state. For a
  // residential group without heavy construction, with impairment 1 and a capacity under EN 12831,
  // it yields no value, and the label takes the place of the three fields.
  value = group ? group->GetFrh() : kNoValueFloat;
  if (!group) return;
  const int32_t impairment = Field("PF_DefHeatImpairment")->GetAsInteger();
  const bool impaired = !IsNoValueInt(impairment) && impairment != 0;
  const bool en12831 = BuildPartIsEN12831();
  const bool label =
      !Field("PF_DefCm")->IsEmpty() && impaired && group->GetFrhState() == kFrhResidentialNotHeavy && en12831;
  // The quiet setters are used because this runs in the middle of calculating PF_Frh, one of the
  // fields being shown or hidden.
  Field("PF_LFhrErr")->SetVisibleQuiet(label);
  const bool frh = !label && impaired && en12831;
  for (const char* name : {"PF_Frh", "PF_DefHeatImpairmentdT", "PF_DefHeatingTime"}) Field(name)->SetVisibleQuiet(frh);
}

void TDM_DatRoomGroup::PF_DefQregTypeChange() {
  // The version is raised before the recalculation, and only while the hook reports a current
  // room. An unset hook counts as no room.
  if (const auto& current = RoomGroupHooks().HasCurrentRoom; current && current()) ++CoreGlobals().DataVersion;
  RecalcCurrentLightRefresh();
}

void TDM_DatRoomGroup::PF_ZTypeChange(TCustomQKField& sender) { sender.UpdateEnabledFrom(*Field("PF_Z")); }

void TDM_DatRoomGroup::PF_FlatsWithChildChange() {
  Field("PF_QlightChild")->SetVisible(Field("PF_FlatsWithChild")->GetAsInteger() == 1);
  RecalcCurrentLightRefresh();
}

void TDM_DatRoomGroup::PF_ShowAllSystemsDataChange() {
  // The check comes first, so the balance is rebuilt after the group has been looked at with the
  // new switch.
  CheckCurrent();
  RefreshBalance(true);
}

void TDM_DatRoomGroup::PF_NRes2Change() {
  OnChangeCheckCurrentItem();
  Field("PF_Nres")->RefreshControls(false, false);
}

// ---- the entry checks of the usable areas ----

namespace {

// The field's own check, then, with the certificate switch, the refusal
// (code 11, the message with caption, value and units of the text's field
// and of Bound) when Refused says so of the two values in fixed point.
template <class TRefused>
void CheckAreaPair(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                   const TCustomQKField& bound, uint32_t msgId, TRefused refused, uint8_t& result,
                   bool& useDefaultProc) {
  // The default procedure is switched off because it is called explicitly on the next line. Its
  // verdict stands whenever the area rule does not apply or does not refuse.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, false);
  double value = kNoValueFloat;
  const double other = bound.GetAsFloat();
  // The order of the conditions matters: EvaluateFieldText fills value, which is tested only
  // afterwards, and both no-value markers are ruled out before Fixed4 turns the numbers into
  // integers.
  if (result == 0 && BuildPartMakeECer() && !IsNoValueFloat(other) && EvaluateFieldText(sender, text, value) &&
      !IsNoValueFloat(value) && refused(Fixed4(value), Fixed4(other))) {
    const std::string senderCaption = sender.GetCaption(), senderUnits = sender.GetUnits();
    const std::string boundCaption = bound.GetCaption(), boundUnits = bound.GetUnits();
    CheckResult().SetMessageId(fvkFloat, msgId, {senderCaption, value, senderUnits, boundCaption, other, boundUnits});
    result = 11;
  }
  // Covers refusals by the default check as well as by the area rule, and the result is returned
  // either way.
  if (showErrMsg && result != 0) ShowCheckResult();
}

}  // namespace

// With a heated area of 100 m² the limit is 1001000: a usable area of 100.1 m² gives exactly that
// and passes, 100.2 m² gives 1002000 and is refused.
void TDM_DatRoomGroup::PF_Fh_useCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                          const std::string& text, uint8_t& result, bool& useDefaultProc) {
  CheckAreaPair(
      sender, showErrMsg, validateStrict, text, *Field("PF_Fh"), kMsgUsableAboveHeated,
      [](int64_t usable, int64_t heated) { return usable > heated + kAreaTolerance; }, result, useDefaultProc);
}

// The tolerance lies on the lower side here. With a usable area of 80 m² the limit is 799000, so a
// total of 79.9 m² passes and 79.8 m² is refused.
void TDM_DatRoomGroup::PF_F_useCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                         const std::string& text, uint8_t& result, bool& useDefaultProc) {
  CheckAreaPair(
      sender, showErrMsg, validateStrict, text, *Field("PF_Fh_use"), kMsgTotalBelowUsable,
      [](int64_t total, int64_t usable) { return total < usable - kAreaTolerance; }, result, useDefaultProc);
}

}  // namespace hqz
