// The records of the zone module: R_Data (the zone's inputs and results,
// bound by property name to the zone linked) and R_DataVent (the defaults of
// the zone's ventilation system).
#include <string>

#include "catalog/variables/var_cat.h"
#include "core/base/codepage.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

enum class TKind : uint8_t { String, LookUp, Float, Result, Label };
enum class TVars : uint8_t { None, Temp, Dim, Global };
enum class TRule : uint8_t { None, Check, Recalc };

// Where a look-up field finds its items.
enum class TList : uint8_t {
  None, UseType, BuildingType, WTType, ConstrType, HeatingType, CoolingType, HeatImpairment, QregType, Tight,
  ZType, FrontShield
};

// One field: kind, the published properties of the value, of the value shown
// while the zone gives none and of the formula text, caption, units, range,
// decimals, variables catalogue, look-up and what a change of it runs.
struct TDef {
  const char* Name;
  TKind Kind;
  const char* Value;
  const char* Default = "";
  const char* Formula = "";
  const char* Caption = "";
  const char* Units = "";
  double Min = 0, Max = -1;
  int32_t Decimals = 0;
  TVars Vars = TVars::None;
  TList List = TList::None;
  TRule Rule = TRule::None;
  bool Stored = true;
};

using K = TKind;
using L = TList;
using R = TRule;
using V = TVars;

constexpr TDef kData[] = {
    {.Name = "PF_Symbol", .Kind = K::String, .Value = "DisplaySymbol", .Caption = "Symbol", .Stored = false},
    {.Name = "PF_LikeItem", .Kind = K::String, .Value = "D_LikeItemDisplaySymbol", .Caption = "Jak strefa"},
    {.Name = "PF_Description", .Kind = K::String, .Value = "Description", .Caption = "Opis", .Stored = false},
    {.Name = "PF_DefUseType", .Kind = K::LookUp, .Value = "D_UseType", .Default = "UseType",
     .Caption = "Użytkowanie", .List = L::UseType, .Rule = R::Recalc},
    {.Name = "PF_DefBuildingType", .Kind = K::LookUp, .Value = "D_BuildingType", .Default = "BuildingType",
     .Caption = "Typ budynku", .List = L::BuildingType, .Rule = R::Recalc},
    {.Name = "PF_DefBuildingWTType", .Kind = K::LookUp, .Value = "D_BuildingWTType", .Default = "BuildingWTType",
     .Caption = "Typ budynku wg WT2008", .List = L::WTType, .Rule = R::Check},
    {.Name = "PF_DefConstrType", .Kind = K::LookUp, .Value = "D_ConstrType", .Default = "ConstrType",
     .Caption = "Typ konstrukcji", .List = L::ConstrType, .Rule = R::Recalc},
    {.Name = "PF_DefCm", .Kind = K::Float, .Value = "D_CmA", .Default = "CmA", .Formula = "D_ForCmA",
     .Caption = "C!-m,A!=", .Units = "kJ/(K·m²)", .Min = 50, .Max = 2000, .Decimals = 2, .Vars = V::Global,
     .Rule = R::Recalc},
    {.Name = "PF_C_CM", .Kind = K::Result, .Value = "CmA", .Caption = "C!-m,A!=", .Units = "kJ/(K·m²)",
     .Decimals = 2},
    {.Name = "PF_ScheduleH", .Kind = K::String, .Value = "D_ScheduleH", .Default = "ScheduleH",
     .Caption = "Harmonogram ogrzewania", .Rule = R::Check},
    {.Name = "PF_ScheduleC", .Kind = K::String, .Value = "D_ScheduleC", .Default = "ScheduleC",
     .Caption = "Harmonogram chłodzenia", .Rule = R::Check},
    {.Name = "PF_DefHeatingType", .Kind = K::LookUp, .Value = "D_HeatingType", .Default = "HeatingType",
     .Caption = "Typ ogrzewania", .List = L::HeatingType, .Rule = R::Recalc},
    {.Name = "PF_DefCoolingType", .Kind = K::LookUp, .Value = "D_CoolingType", .Default = "CoolingType",
     .Caption = "Typ chłodzenia", .List = L::CoolingType, .Rule = R::Recalc},
    {.Name = "PF_DefHeatImpairment", .Kind = K::LookUp, .Value = "D_HeatImpairment", .Default = "HeatImpairment",
     .Caption = "Osłabienie ogrzewania", .List = L::HeatImpairment, .Rule = R::Recalc},
    {.Name = "PF_DefHeatImpairmentdT", .Kind = K::Float, .Value = "D_HeatImpairmentdT",
     .Default = "HeatImpairmentdT", .Formula = "D_ForHeatImpairmentdT", .Caption = "!^Dq!~!-i,o", .Units = "K",
     .Min = 2, .Max = 4, .Decimals = 1, .Vars = V::Temp, .Rule = R::Recalc},
    {.Name = "PF_DefHeatingTime", .Kind = K::Float, .Value = "D_HeatingTime", .Default = "HeatingTime",
     .Formula = "D_ForHeatingTime", .Caption = "T!-h", .Units = "h", .Min = 1, .Max = 4, .Decimals = 1,
     .Vars = V::Global, .Rule = R::Recalc},
    {.Name = "PF_Frh", .Kind = K::Result, .Value = "Frh", .Caption = "f!-RH", .Units = "W/m²", .Decimals = 1},
    {.Name = "PF_LFhrErr", .Kind = K::Label, .Value = "",
     .Caption = "W normie PN-EN 12831 dla podanego typu budynku i typu konstrukcji nie jest zdefiniowany "
                "współczynnik nagrzewania f!-RH!=. Nadwyżka mocy cieplnej do skompensowania skutków osłabienia "
                "ogrzewania nie będzie obliczana."},
    {.Name = "PF_DefTight", .Kind = K::LookUp, .Value = "D_Tight", .Default = "Tight",
     .Caption = "Stopień szczelności", .List = L::Tight, .Rule = R::Recalc},
    {.Name = "PF_DefN50", .Kind = K::Float, .Value = "D_N50", .Default = "N50", .Formula = "D_ForN50",
     .Caption = "Krotność wym. powietrza n50", .Units = "1/h", .Min = 0, .Max = 20, .Decimals = 1,
     .Vars = V::Global, .Rule = R::Recalc},
    {.Name = "PF_DefQregType", .Kind = K::LookUp, .Value = "D_QregType", .Default = "QregType",
     .Caption = "Regulacja dostawy ciepła w grupach.", .List = L::QregType, .Rule = R::Recalc},
    {.Name = "PF_Fh", .Kind = K::Float, .Value = "D_Fh", .Default = "C_Fh", .Formula = "D_ForFh", .Caption = "F!-h",
     .Units = "m²", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_Fc", .Kind = K::Float, .Value = "D_Fc", .Default = "C_Fc", .Formula = "D_ForFc", .Caption = "F!-c",
     .Units = "m²", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_F", .Kind = K::Float, .Value = "D_F", .Default = "C_F", .Formula = "D_ForF", .Caption = "F",
     .Units = "m²", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_Vh", .Kind = K::Float, .Value = "D_Vh", .Default = "C_Vh", .Formula = "D_ForVh", .Caption = "V!-h",
     .Units = "m!+3", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_Vc", .Kind = K::Float, .Value = "D_Vc", .Default = "C_Vc", .Formula = "D_ForVc", .Caption = "V!-c",
     .Units = "m!+3", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_V", .Kind = K::Float, .Value = "D_V", .Default = "C_V", .Formula = "D_ForV", .Caption = "V",
     .Units = "m!+3", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_F_use", .Kind = K::Float, .Value = "D_F_use", .Default = "C_F_use", .Formula = "D_ForF_use",
     .Caption = "F!-u", .Units = "m²", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_Fh_use", .Kind = K::Float, .Value = "D_Fh_use", .Default = "C_Fh_use", .Formula = "D_ForFh_use",
     .Caption = "F!-h,u", .Units = "m²", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_Fc_use", .Kind = K::Float, .Value = "D_Fc_use", .Default = "C_Fc_use", .Formula = "D_ForFc_use",
     .Caption = "F!-c,u", .Units = "m²", .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Rule = R::Recalc},
    {.Name = "PF_Q", .Kind = K::Result, .Value = "Q", .Caption = "!^F!~", .Units = "W"},
    {.Name = "PF_QHL", .Kind = K::Result, .Value = "QHL", .Caption = "!^F!~!-HL", .Units = "W"},
    {.Name = "PF_Qh_GJ", .Kind = K::Result, .Value = "Qh_GJ", .Caption = "Q!-h", .Units = "GJ", .Decimals = 2},
    {.Name = "PF_Qh_kWh", .Kind = K::Result, .Value = "Qh_kWh", .Caption = "Q!-h", .Units = "kWh"},
    {.Name = "PF_EA_MJ", .Kind = K::Result, .Value = "EA_MJ", .Caption = "E!-A", .Units = "MJ/m²", .Decimals = 1},
    {.Name = "PF_EA_kWh", .Kind = K::Result, .Value = "EA_kWh", .Caption = "E!-A", .Units = "kWh/m²", .Decimals = 1},
    {.Name = "PF_EV_MJ", .Kind = K::Result, .Value = "EV_MJ", .Caption = "E!-V", .Units = "MJ/m!+3", .Decimals = 1},
    {.Name = "PF_EV_kWh", .Kind = K::Result, .Value = "EV_kWh", .Caption = "E!-V", .Units = "kWh/m!+3",
     .Decimals = 1},
    {.Name = "PF_QHEcer_GJ", .Kind = K::Result, .Value = "QhvcerH_GJ", .Caption = "Q!-H,nd", .Units = "GJ",
     .Decimals = 2},
    {.Name = "PF_QHEcer_kWh", .Kind = K::Result, .Value = "QhvcerH_kWh", .Caption = "Q!-H,nd", .Units = "kWh"},
    {.Name = "PF_EAHEcer_kWh", .Kind = K::Result, .Value = "EAcerH_kWh", .Caption = "E!-A,H", .Units = "kWh/m²",
     .Decimals = 1},
    {.Name = "PF_EVHEcer_kWh", .Kind = K::Result, .Value = "EVcerH_kWh", .Caption = "E!-V,H", .Units = "kWh/m!+3",
     .Decimals = 1},
    {.Name = "PF_QCEcer_GJ", .Kind = K::Result, .Value = "QhvcerC_GJ", .Caption = "Q!-C,nd", .Units = "GJ",
     .Decimals = 2},
    {.Name = "PF_QCEcer_kWh", .Kind = K::Result, .Value = "QhvcerC_kWh", .Caption = "Q!-C,nd", .Units = "kWh"},
    {.Name = "PF_EACEcer_kWh", .Kind = K::Result, .Value = "EAcerC_kWh", .Caption = "E!-A,C", .Units = "kWh/m²",
     .Decimals = 1},
    {.Name = "PF_EVCEcer_kWh", .Kind = K::Result, .Value = "EVcerC_kWh", .Caption = "E!-V,C", .Units = "kWh/m!+3",
     .Decimals = 1},
    {.Name = "PF_ZType", .Kind = K::LookUp, .Value = "D_ZType", .Default = "ZType",
     .Caption = "Usytuowanie strefy (zacienienie)", .List = L::ZType, .Rule = R::Check},
    {.Name = "PF_Z", .Kind = K::Float, .Value = "D_Z", .Default = "Z", .Formula = "D_ForZ", .Caption = "Z", .Min = 0,
     .Max = 1, .Decimals = 2, .Vars = V::Global, .Rule = R::Check},
    {.Name = "PF_FrontShieldType", .Kind = K::LookUp, .Value = "D_FrontShieldType", .Default = "FrontShieldType",
     .Caption = "Nieosłonięte fasady", .List = L::FrontShield, .Rule = R::Check},
};

TVarCat* VarCatOf(TVars vars) {
  TDM_DatCommon* common = DM_DatCommon();
  if (!common) return nullptr;
  switch (vars) {
    case TVars::None: return nullptr;
    case TVars::Temp: return &common->VarTemp();
    case TVars::Dim: return &common->VarDim();
    case TVars::Global: return &common->VarGlobal();
  }
  return nullptr;
}

// The look-ups of the global data, the building types and the ventilation
// module; none while the module is missing.
TCustomLookUp* LookUpOf(TList list) {
  const TDM_DatGlobalHQZ* g = DM_DatGlobalHQZ();
  const TDM_DatVent* vent = DM_DatVent();
  switch (list) {
    case TList::None: return nullptr;
    case TList::UseType: return g ? g->LUp_UseType : nullptr;
    case TList::BuildingType: return g ? g->BuildingTypes().SLUp_ZoneBuildingType : nullptr;
    case TList::WTType: return g ? g->BuildingTypes().SLUp_ZoneWTType : nullptr;
    case TList::ConstrType: return g ? g->LUp_ConstrType : nullptr;
    case TList::HeatingType: return g ? g->LUp_HeatingType : nullptr;
    case TList::CoolingType: return g ? g->LUp_CoolingType : nullptr;
    case TList::HeatImpairment: return g ? g->LUp_HeatImpairmentType : nullptr;
    case TList::QregType: return g ? g->LUp_QregType : nullptr;
    case TList::Tight: return g ? g->LUp_Tight : nullptr;
    case TList::ZType: return vent ? vent->LUo_Z : nullptr;
    case TList::FrontShield: return vent ? vent->LUp_FrontShieldType : nullptr;
  }
  return nullptr;
}

TCustomQKField* AddField(TComponent& owner, TQKDBRecord& record, const TDef& def) {
  TCustomQKField* field = nullptr;
  switch (def.Kind) {
    case TKind::String: {
      auto* f = owner.CreateComponent<TPropertyStringField>(def.Name);
      f->SetValueProperty(def.Value);
      if (*def.Default) f->SetDefaultValueProperty(def.Default);
      field = f;
      break;
    }
    case TKind::LookUp: {
      auto* f = owner.CreateComponent<TPropertyLookUpField>(def.Name);
      f->SetValueProperty(def.Value);
      if (*def.Default) f->SetDefaultValueProperty(def.Default);
      f->SetValueMode(vmItemId);
      f->SetLookUp(LookUpOf(def.List));
      field = f;
      break;
    }
    case TKind::Float:
    case TKind::Result: {
      auto* f = owner.CreateComponent<TPropertyFloatField>(def.Name);
      f->SetValueProperty(def.Value);
      if (*def.Default) f->SetDefaultValueProperty(def.Default);
      if (*def.Formula) f->SetFormulaProperty(def.Formula);
      if (def.Kind == TKind::Float) {
        f->SetMinValue(def.Min);
        f->SetMaxValue(def.Max);
      }
      f->SetNumFp(def.Decimals);
      f->SetCat(VarCatOf(def.Vars));
      field = f;
      break;
    }
    case TKind::Label: field = owner.CreateComponent<TLabelField>(def.Name); break;
  }
  if (*def.Caption) field->SetCaption(ToCp1250(def.Caption));
  if (*def.Units) field->SetUnits(ToCp1250(def.Units));
  // A blank input takes the project's default.
  field->SetRequired(false);
  if (def.Kind == TKind::Result || def.Kind == TKind::Label) {
    field->SetReadOnly(true);
    field->SetDontCheckIsEmpty(true);
  }
  field->SetStoreEnabled(def.Stored && def.Kind != TKind::Result && def.Kind != TKind::Label);
  field->SetRecord(&record);
  return field;
}

}  // namespace

void TDM_DatBuildingZone::BuildRecords() {
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  for (const TDef& def : kData) {
    TCustomQKField* f = AddField(*this, *data_, def);
    if (def.Rule == TRule::Recalc) f->OnChange = [this](TCustomQKField& s) { OnChangeRecalc(s); };
    if (def.Rule == TRule::Check) f->OnChange = [this](TCustomQKField& s) { OnChangeCheck(s); };
  }
  Field("PF_DefTight")->OnChange = [this](TCustomQKField& s) { PF_DefTightChange(s); };
  Field("PF_DefN50")->OnChange = [this](TCustomQKField& s) { PF_DefN50Change(s); };
  Field("PF_DefConstrType")->OnChange = [this](TCustomQKField& s) { PF_DefConstrTypeChange(s); };
  Field("PF_DefCm")->OnChange = [this](TCustomQKField& s) { PF_DefCmChange(s); };
  BuildVentRecord();
}

// R_Data has the cooled volume PF_Vc: the ventilation record goes without
// the transfer air of the same name.
void TDM_DatBuildingZone::BuildVentRecord() {
  dataVent_ = CreateComponent<TQKDBRecord>("R_DataVent");
  TDM_DatVent* vent = DM_DatVent();
  BuildVentDefaultsRecord(*this, *dataVent_, vent ? vent->LUp_VType : nullptr,
                          [this](TCustomQKField& s) { OnChangeCheck(s); },
                          [this](TCustomQKField& s) { OnChangeRecalc(s); }, false);
}

}  // namespace hqz
