// The change handlers of the heat-gains module's fields.
#include "project/buildparts/build_part.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gains/heat_gains_names.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

// Runs after the record's linked object has changed. Visibility is brought in line first, so the
// change handlers fired next already work on fields set up for the new object.
void TDM_DatHeatGains::R_DataFLinkObject() {
  UpdateVisibility();
  FireRecordChanges(*data_);
}

// Common tail of this module's change handlers: they adjust their own dependent fields first and
// then call this, so the recheck sees the settled state.
void TDM_DatHeatGains::OnChangeCheckData(TCustomQKField& /*sender*/) {
  // Refreshing fields or telling the certificate can lead back into a change handler. The flag,
  // held by the scoped value until return, turns such a nested call into a no-op instead of a
  // recursion.
  if (inChange_) return;
  const TScopedValue<bool> running(inChange_, true);
  if (TDatHeatGains* gains = GetCurrentGains()) gains->SetCalcState(true);
  for (const char* name : {"PF_APeople", "PF_QPeopleMid"}) Field(name)->RefreshControls(false, false);
  if (!RecheckSuspended())
    if (const TDM_DatECer* cert = DM_DatECer()) cert->DataChanged();
  FieldGroup("FG_Res")->RefreshControls();
}

void TDM_DatHeatGains::PF_HGainsCalcModeChange(TCustomQKField& sender) {
  UpdateVisibility();
  OnChangeCheckData(sender);
  devItems_->UpdateViews();
  personItems_->UpdateViews();
}

void TDM_DatHeatGains::PF_PeopleHGainsCalcModeChange(TCustomQKField& sender) {
  const TDatHeatGains* gains = GetCurrentGains();
  // The people groups get true only in calculation mode 2, and without a current gains object they
  // are updated as for any other mode.
  UpdatePeopleGroups(gains && gains->GetHGainsCalcMode() == 2);
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_DevHGainsCalcModeChange(TCustomQKField& sender) {
  UpdateDevGroups();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_BuildingsUsageSymbolCRC32Change(TCustomQKField& sender) {
  ApplyUsageLimits();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_QLightSymbolCRC32Change(TCustomQKField& sender) {
  UpdateQLightLimits();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_BetaLSymbolCRC32Change(TCustomQKField& sender) {
  UpdateBetaLLimits();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_VexLightChange(TCustomQKField& sender) {
  TDatHeatGains* gains = GetCurrentGains();
  // A filled-in air flow implies the user's ventilation. With ventilation 3 and a non-blank
  // formula the choice becomes 7, while a blank formula leaves it at 3.
  if (gains && !IsBlankFormula(gains->D_ForVexLight) && gains->D_LightHandleVantilation != kUserVentilation) {
    const TFieldBusy quiet(*Field("PF_LightHandleVantilation"));
    Field("PF_LightHandleVantilation")->SetAsInteger(kUserVentilation);
  }
  Field("PF_LightHandleVantilation")->RefreshControls(false, false);
  Field("PF_AlfaL")->RefreshControls(false, false);
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_LightHandleVantilationChange(TCustomQKField& sender) {
  TDatHeatGains* gains = GetCurrentGains();
  TCustomQKField& vexLight = *Field("PF_VexLight");
  // Counterpart of PF_VexLightChange: picking any ventilation other than 7 resets the typed air
  // flow, so the two fields do not contradict each other.
  if (gains && gains->GetLightHandleVantilation() != kUserVentilation) {
    const TFieldBusy quiet(vexLight);
    vexLight.Reset();
  }
  vexLight.RefreshControls(false, false);
  Field("PF_AlfaL")->RefreshControls(false, false);
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_QintSymbolCRC32Change(TCustomQKField& sender) {
  ApplyQintLimits();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_QDevSymbolCRC32Change(TCustomQKField& sender) {
  ApplyDevItemState();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::PF_QPersonSymbolCRC32Change(TCustomQKField& sender) {
  ApplyPersonItemState();
  OnChangeCheckData(sender);
}

void TDM_DatHeatGains::CatSymbolGetText(TCustomQKField& sender, std::string& text, bool /*displayText*/,
                                        bool& useDefaultProc) {
  // A field without a value shows empty text instead of the raw marker number; with a value the
  // default conversion does the work.
  useDefaultProc = !IsNoValueInt(sender.GetAsInteger());
  if (!useDefaultProc) text.clear();
}

}  // namespace hqz
