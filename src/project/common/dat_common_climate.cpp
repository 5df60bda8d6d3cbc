// The outdoor temperatures in force: the climate zone's or the user's, the
// temperature behind a building component, the predefined variables TE and
// TG, and the month's temperature of the monthly calculations.
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/common/common_messages.h"
#include "project/common/dat_common.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

// Without a component module the answer is false, so callers then take the EN 12831 branch.
bool TDM_DatCommon::UnderPNB03406() { return DM_CatBC() && DM_CatBC()->QNorm() != kQNormEN12831; }

void TDM_DatCommon::ApplyClimate() {
  const int32_t zone = PF_ClimatZone->GetAsInteger();
  // Zone 5 takes the user's two fields, any other zone asks the component module. If there is no
  // module or it has no temperatures for the zone, both values are dropped, so nothing of the
  // previous zone remains.
  if (zone == kClimatZoneOther) {
    Te = PF_TeUser->GetAsFloat();
    Tem = PF_TemUser->GetAsFloat();
  } else if (!DM_CatBC() || !DM_CatBC()->ClimatZoneTemperatures(zone, Te, Tem)) {
    Te = kNoValueFloat;
    Tem = kNoValueFloat;
  }
  TeCooling = kTeCooling;
  if (auto* multilayer = DM_CatBC() ? dynamic_cast<TDM_CatBCMultyLayer*>(DM_CatBC()->MultilayerModule) : nullptr) {
    // The fallbacks go to the diagram fields only; Te and Tem themselves stay without a value.
    multilayer->PF_Tet->SetAsFloat(IsNoValueFloat(Te) ? kFallbackTe : Te);
    multilayer->PF_Tgr->SetAsFloat(IsNoValueFloat(Tem) ? kFallbackTem : Tem);
  }
  // Comes before the notification, so that the document's check already sees TE and TG matching
  // the new climate.
  UpdateDerivedValues();
  NotifyChanged();
}

double TDM_DatCommon::GetTeForBCType(int32_t componentType, double ti) const {
  switch (componentType) {
    case 1:
    case 3:
    case 4:
    case 9:
    case 11:
    case 12:
    case 15: return Te;
    case 5:
    case 6:
    case 13:
    case 16: {
      // Under this norm types 5 and 13 meet the outdoor temperature, types 6 and 16 a fixed 8
      // degrees, whatever the room has.
      if (UnderPNB03406()) return componentType == 5 || componentType == 13 ? Te : 8;
      // Without the room's or the ground's temperature there is none behind
      // the component, corrected or not.
      if (IsNoValueFloat(ti) || IsNoValueFloat(Tem)) return kNoValueFloat;
      // With Tem 7.6 and a room at 20 this is 7.6 - 0.45 * 12.4 = 2.02. A room at 4 gives 9.22,
      // above Tem. With the correction switched on the result is held between Te and Tem, so the
      // second case returns 7.6; without it 9.22 is returned.
      const double b = Tem - 0.45 * (ti - Tem);
      const bool correct = DM_CatBC() && DM_CatBC()->PF_CorrectTg->GetAsBoolean();
      if (b > Tem && correct) return Tem;
      if (b >= Te) return b;
      return correct ? Te : b;
    }
    default: return kNoValueFloat;
  }
}

TCatVarItem& TDM_DatCommon::PredefinedVariable(const char* symbol, int32_t displayTextId, int32_t descriptionId) {
  TCatVarItem* variable = nullptr;
  // Own items only: VarTemp's look-ups go on into the global variables.
  for (int32_t i = 0; i < VarTemp().GetCount() && !variable; ++i)
    if (auto* item = dynamic_cast<TCatVarItem*>(VarTemp().GetItemAt(i)); item && item->GetSymbol() == symbol)
      variable = item;
  if (!variable) {
    auto made = std::make_unique<TCatVarItem>();
    // Taken before the move below, which hands the object to the catalogue and empties the local
    // pointer.
    variable = made.get();
    VarTemp().InsertItem(std::move(made));
  }
  // Renewed on each call, so a variable read from a file under this symbol also becomes predefined
  // and gets the current texts.
  variable->SetPredefinied(true);
  variable->SetSymbol(symbol);
  variable->SetDisplaySymbolText(LoadStr(displayTextId));
  variable->SetDescription(LoadStr(descriptionId));
  return *variable;
}

void TDM_DatCommon::UpdateDerivedValues() {
  const auto setValue = [](TCatVarItem& variable, double value) {
    variable.SetFormula(TrimStr(FloatValueToStr(0, 1, value)));
    variable.SetValue(value);
  };
  setValue(PredefinedVariable("TE", kStrVarTeDisplay, kStrVarTeDescription), Te);
  // The look-up is made by BuildRadiatorFields, so this method must not run before that.
  TCustomLookUpItem* exceptSurplus = LUP_RadTVIncF->ItemById(1);
  // TG belongs to PN-B-03406 alone: under any other norm it is removed and choice 1 of the look-up
  // can be selected, under that norm it is the other way round.
  if (!UnderPNB03406()) {
    for (int32_t i = 0; i < VarTemp().GetCount(); ++i)
      if (VarTemp().GetItemAt(i)->GetSymbol() == "TG") {
        VarTemp().FreeItemAt(i);
        break;
      }
    if (exceptSurplus) exceptSurplus->SetEnabled(true);
  } else {
    if (exceptSurplus) exceptSurplus->SetEnabled(false);
    // This branch runs only under PN-B-03406, so type 16 yields 8 here and the indoor temperature
    // has no effect.
    setValue(PredefinedVariable("TG", kStrVarTgDisplay, kStrVarTgDescription),
             GetTeForBCType(16, ReferenceIndoorTemperature()));
  }
}

void TDM_DatCommon::SetMonthTe(double te, bool needTe) {
  Te = te;
  // ApplyClimate is not used here, as it would replace the month's Te with the zone's. The month's
  // value stays in force until the climate is next applied.
  UpdateDerivedValues();
  const double temin = ProjectModules().Energy ? ProjectModules().Energy->MinMonthTe() : kNoValueFloat;
  const bool given = !IsNoValueFloat(Tem) && (!needTe || !IsNoValueFloat(Te));
  // The place of Tem between the lowest month and 20 degrees: with temin -2 and Tem 7.6 it is 9.6
  // / 22, about 0.44. A temin of exactly 20 would divide by zero and gives no value.
  TeInterpolationFactor = given && !IsNoValueFloat(temin) && temin != 20 ? (Tem - temin) / (20 - temin) : kNoValueFloat;
}

void TDM_DatCommon::SetMonthTeFromEnergy(int32_t month) {
  SetMonthTe(ProjectModules().Energy ? ProjectModules().Energy->MonthMeanTe(month) : kNoValueFloat, false);
}

void TDM_DatCommon::SetMonthTeFromCertificate(int32_t month) {
  SetMonthTe(ProjectModules().CertOptions ? ProjectModules().CertOptions->MonthMeanTe(month) : kNoValueFloat, true);
}

// ---- change handlers of the climate ----

void TDM_DatCommon::PF_ClimatZoneChange(TCustomQKField&) {
  const bool user = PF_ClimatZone->GetAsInteger() == kClimatZoneOther;
  for (TDataFloatField* f : {PF_TeUser, PF_TemUser}) {
    f->SetRequired(user);
    f->SetReadOnly(!user);
    f->SetCalculated(!user);
  }
  // Has to come first, since the fields below are filled from the Te and Tem it sets. For the
  // user's zone the same numbers are simply written back.
  ApplyClimate();
  {
    // The fields show the zone's values; their change handler would apply
    // the climate once more.
    TCounterRaise mute(RecordsGlobals().ChangeMute);
    PF_TeUser->SetAsFloat(Te);
    PF_TemUser->SetAsFloat(Tem);
  }
  // Repeated after ApplyClimate's own notice, because the two fields have only now received their
  // values.
  NotifyChanged();
}

void TDM_DatCommon::PF_TeUserChange(TCustomQKField&) { ApplyClimate(); }

}  // namespace hqz
