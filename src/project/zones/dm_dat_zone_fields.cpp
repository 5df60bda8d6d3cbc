// The records of the zone module: R_Data (the zone's inputs and results,
// bound by property name to the zone linked) and R_DataVent (the defaults of
// the zone's ventilation system).
#include "project/common/field_defs.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/dm_dat_zone.h"
#include "project/schedules/dat_schedule.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

using G = TDM_DatGlobalHQZ;
using K = TFieldKind;
using V = TFieldVars;

// What a change of a field runs.
constexpr uint8_t kCheck = 1, kRecalc = 2;
// The field table is constexpr, but look-ups belong to modules that exist only at run time, so a
// row stores a function that fetches its look-up. This one gives the building types offered to a
// zone.
TCustomLookUp* ZoneBuildingTypes() {
  const TDM_DatGlobalHQZ* g = DM_DatGlobalHQZ();
  // Null without the global module, so the function can be called at any time; the field then has
  // no list to choose from.
  return g ? g->BuildingTypes().SLUp_ZoneBuildingType : nullptr;
}
// The WT types come from the same building catalogue as the building types, but through a look-up
// of their own.
TCustomLookUp* ZoneWTTypes() {
  const TDM_DatGlobalHQZ* g = DM_DatGlobalHQZ();
  return g ? g->BuildingTypes().SLUp_ZoneWTType : nullptr;
}
// The shading and facade look-ups belong to the ventilation module, not to the global data, so
// these two depend on that module being there.
TCustomLookUp* Shadings() {
  const TDM_DatVent* vent = DM_DatVent();
  return vent ? vent->LUo_Z : nullptr;
}
// Serves PF_FrontShieldType, and like Shadings gives null while no ventilation module exists.
TCustomLookUp* FrontShields() {
  const TDM_DatVent* vent = DM_DatVent();
  return vent ? vent->LUp_FrontShieldType : nullptr;
}

// Each row describes one field. Value names the zone property that is read and written, Default
// the one giving the effective value, Formula the one holding the typed text. So while D_ForCmA is
// blank, PF_DefCm can show the CmA that GetCmA takes from the table or the project, and a text
// entered there makes D_CmA count, within 50 to 2000 kJ/(K·m²). Change selects the handler
// BuildRecords attaches. Rows with kFieldResult show calculated values and have no Change. A
// property renamed in the zone must be renamed here too.
constexpr TFieldDef kData[] = {
    {.Name = "PF_Symbol", .Kind = K::String, .Value = "DisplaySymbol", .Caption = "Symbol"_cp,
     .Flags = kFieldNotStored},
    {.Name = "PF_LikeItem", .Kind = K::String, .Value = "D_LikeItemDisplaySymbol", .Caption = "Jak strefa"_cp},
    {.Name = "PF_Description", .Kind = K::String, .Value = "Description", .Caption = "Opis"_cp,
     .Flags = kFieldNotStored},
    {.Name = "PF_DefUseType", .Kind = K::LookUp, .Value = "D_UseType", .Default = "UseType",
     .Caption = "Użytkowanie"_cp,
     .LookUp = GlobalLookUp<&G::LUp_UseType>, .Change = kRecalc},
    {.Name = "PF_DefBuildingType", .Kind = K::LookUp, .Value = "D_BuildingType", .Default = "BuildingType",
     .Caption = "Typ budynku"_cp, .LookUp = ZoneBuildingTypes, .Change = kRecalc},
    {.Name = "PF_DefBuildingWTType", .Kind = K::LookUp, .Value = "D_BuildingWTType", .Default = "BuildingWTType",
     .Caption = "Typ budynku wg WT2008"_cp, .LookUp = ZoneWTTypes, .Change = kCheck},
    {.Name = "PF_DefConstrType", .Kind = K::LookUp, .Value = "D_ConstrType", .Default = "ConstrType",
     .Caption = "Typ konstrukcji"_cp, .LookUp = GlobalLookUp<&G::LUp_ConstrType>, .Change = kRecalc},
    {.Name = "PF_DefCm", .Kind = K::Float, .Value = "D_CmA", .Default = "CmA", .Formula = "D_ForCmA",
     .Caption = "C!-m,A!="_cp, .Units = "kJ/(K·m²)"_cp, .Min = 50, .Max = 2000, .Decimals = 2, .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_C_CM", .Kind = K::Float, .Value = "CmA", .Caption = "C!-m,A!="_cp, .Units = "kJ/(K·m²)"_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_ScheduleH", .Kind = K::String, .Value = "D_ScheduleH", .Default = "ScheduleH",
     .Caption = "Harmonogram ogrzewania"_cp, .Change = kCheck},
    {.Name = "PF_ScheduleC", .Kind = K::String, .Value = "D_ScheduleC", .Default = "ScheduleC",
     .Caption = "Harmonogram chłodzenia"_cp, .Change = kCheck},
    {.Name = "PF_DefHeatingType", .Kind = K::LookUp, .Value = "D_HeatingType", .Default = "HeatingType",
     .Caption = "Typ ogrzewania"_cp, .LookUp = GlobalLookUp<&G::LUp_HeatingType>, .Change = kRecalc},
    {.Name = "PF_DefCoolingType", .Kind = K::LookUp, .Value = "D_CoolingType", .Default = "CoolingType",
     .Caption = "Typ chłodzenia"_cp, .LookUp = GlobalLookUp<&G::LUp_CoolingType>, .Change = kRecalc},
    {.Name = "PF_DefHeatImpairment", .Kind = K::LookUp, .Value = "D_HeatImpairment", .Default = "HeatImpairment",
     .Caption = "Osłabienie ogrzewania"_cp, .LookUp = GlobalLookUp<&G::LUp_HeatImpairmentType>, .Change = kRecalc},
    {.Name = "PF_DefHeatImpairmentdT", .Kind = K::Float, .Value = "D_HeatImpairmentdT", .Default = "HeatImpairmentdT",
     .Formula = "D_ForHeatImpairmentdT", .Caption = "!^Dq!~!-i,o"_cp, .Units = "K"_cp, .Min = 2, .Max = 4,
     .Decimals = 1,
     .Vars = V::Temp, .Change = kRecalc},
    {.Name = "PF_DefHeatingTime", .Kind = K::Float, .Value = "D_HeatingTime", .Default = "HeatingTime",
     .Formula = "D_ForHeatingTime", .Caption = "T!-h"_cp, .Units = "h"_cp, .Min = 1, .Max = 4, .Decimals = 1,
     .Vars = V::Global, .Change = kRecalc},
    {.Name = "PF_Frh", .Kind = K::Float, .Value = "Frh", .Caption = "f!-RH"_cp, .Units = "W/m²"_cp, .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_LFhrErr", .Kind = K::Label,
     .Caption = "W normie PN-EN 12831 dla podanego typu budynku i typu konstrukcji nie jest zdefiniowany "_cp
                "współczynnik nagrzewania f!-RH!=. Nadwyżka mocy cieplnej do skompensowania skutków osłabienia "
                "ogrzewania nie będzie obliczana.",
     .Flags = kFieldResult},
    {.Name = "PF_DefTight", .Kind = K::LookUp, .Value = "D_Tight", .Default = "Tight",
     .Caption = "Stopień szczelności"_cp,
     .LookUp = GlobalLookUp<&G::LUp_Tight>, .Change = kRecalc},
    {.Name = "PF_DefN50", .Kind = K::Float, .Value = "D_N50", .Default = "N50", .Formula = "D_ForN50",
     .Caption = "Krotność wym. powietrza n50"_cp, .Units = "1/h"_cp, .Min = 0, .Max = 20, .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_DefQregType", .Kind = K::LookUp, .Value = "D_QregType", .Default = "QregType",
     .Caption = "Regulacja dostawy ciepła w grupach."_cp, .LookUp = GlobalLookUp<&G::LUp_QregType>, .Change = kRecalc},
    {.Name = "PF_Fh", .Kind = K::Float, .Value = "D_Fh", .Default = "C_Fh", .Formula = "D_ForFh", .Caption = "F!-h"_cp,
     .Units = "m²"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_Fc", .Kind = K::Float, .Value = "D_Fc", .Default = "C_Fc", .Formula = "D_ForFc", .Caption = "F!-c"_cp,
     .Units = "m²"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_F", .Kind = K::Float, .Value = "D_F", .Default = "C_F", .Formula = "D_ForF", .Caption = "F"_cp,
     .Units = "m²"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_Vh", .Kind = K::Float, .Value = "D_Vh", .Default = "C_Vh", .Formula = "D_ForVh", .Caption = "V!-h"_cp,
     .Units = "m!+3"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_Vc", .Kind = K::Float, .Value = "D_Vc", .Default = "C_Vc", .Formula = "D_ForVc", .Caption = "V!-c"_cp,
     .Units = "m!+3"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_V", .Kind = K::Float, .Value = "D_V", .Default = "C_V", .Formula = "D_ForV", .Caption = "V"_cp,
     .Units = "m!+3"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_F_use", .Kind = K::Float, .Value = "D_F_use", .Default = "C_F_use", .Formula = "D_ForF_use",
     .Caption = "F!-u"_cp, .Units = "m²"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_Fh_use", .Kind = K::Float, .Value = "D_Fh_use", .Default = "C_Fh_use", .Formula = "D_ForFh_use",
     .Caption = "F!-h,u"_cp, .Units = "m²"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_Fc_use", .Kind = K::Float, .Value = "D_Fc_use", .Default = "C_Fc_use", .Formula = "D_ForFc_use",
     .Caption = "F!-c,u"_cp, .Units = "m²"_cp, .Min = 0, .Max = 1e9, .Decimals = 2, .Vars = V::Dim, .Change = kRecalc},
    {.Name = "PF_Q", .Kind = K::Float, .Value = "Q", .Caption = "!^F!~"_cp, .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_QHL", .Kind = K::Float, .Value = "QHL", .Caption = "!^F!~!-HL"_cp, .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Qh_GJ", .Kind = K::Float, .Value = "Qh_GJ", .Caption = "Q!-h"_cp, .Units = "GJ"_cp, .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_Qh_kWh", .Kind = K::Float, .Value = "Qh_kWh", .Caption = "Q!-h"_cp, .Units = "kWh"_cp,
     .Flags = kFieldResult},
    {.Name = "PF_EA_MJ", .Kind = K::Float, .Value = "EA_MJ", .Caption = "E!-A"_cp, .Units = "MJ/m²"_cp, .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_EA_kWh", .Kind = K::Float, .Value = "EA_kWh", .Caption = "E!-A"_cp, .Units = "kWh/m²"_cp,
     .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_EV_MJ", .Kind = K::Float, .Value = "EV_MJ", .Caption = "E!-V"_cp, .Units = "MJ/m!+3"_cp, .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_EV_kWh", .Kind = K::Float, .Value = "EV_kWh", .Caption = "E!-V"_cp, .Units = "kWh/m!+3"_cp,
     .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_QHEcer_GJ", .Kind = K::Float, .Value = "QhvcerH_GJ", .Caption = "Q!-H,nd"_cp, .Units = "GJ"_cp,
     .Decimals = 2, .Flags = kFieldResult},
    {.Name = "PF_QHEcer_kWh", .Kind = K::Float, .Value = "QhvcerH_kWh", .Caption = "Q!-H,nd"_cp, .Units = "kWh"_cp,
     .Flags = kFieldResult},
    {.Name = "PF_EAHEcer_kWh", .Kind = K::Float, .Value = "EAcerH_kWh", .Caption = "E!-A,H"_cp, .Units = "kWh/m²"_cp,
     .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_EVHEcer_kWh", .Kind = K::Float, .Value = "EVcerH_kWh", .Caption = "E!-V,H"_cp, .Units = "kWh/m!+3"_cp,
     .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_QCEcer_GJ", .Kind = K::Float, .Value = "QhvcerC_GJ", .Caption = "Q!-C,nd"_cp, .Units = "GJ"_cp,
     .Decimals = 2, .Flags = kFieldResult},
    {.Name = "PF_QCEcer_kWh", .Kind = K::Float, .Value = "QhvcerC_kWh", .Caption = "Q!-C,nd"_cp, .Units = "kWh"_cp,
     .Flags = kFieldResult},
    {.Name = "PF_EACEcer_kWh", .Kind = K::Float, .Value = "EAcerC_kWh", .Caption = "E!-A,C"_cp, .Units = "kWh/m²"_cp,
     .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_EVCEcer_kWh", .Kind = K::Float, .Value = "EVcerC_kWh", .Caption = "E!-V,C"_cp, .Units = "kWh/m!+3"_cp,
     .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_ZType", .Kind = K::LookUp, .Value = "D_ZType", .Default = "ZType",
     .Caption = "Usytuowanie strefy (zacienienie)"_cp, .LookUp = Shadings, .Change = kCheck},
    {.Name = "PF_Z", .Kind = K::Float, .Value = "D_Z", .Default = "Z", .Formula = "D_ForZ", .Caption = "Z"_cp, .Min = 0,
     .Max = 1, .Decimals = 2, .Vars = V::Global, .Change = kCheck},
    {.Name = "PF_FrontShieldType", .Kind = K::LookUp, .Value = "D_FrontShieldType", .Default = "FrontShieldType",
     .Caption = "Nieosłonięte fasady"_cp, .LookUp = FrontShields, .Change = kCheck},
};

}  // namespace

// Called once from the module's constructor. The order matters: the table creates the fields with
// their general handlers first, and then single fields are fetched by name to get their special
// treatment.
void TDM_DatBuildingZone::BuildRecords() {
  // The module owns the record as a component, so data_ is a plain pointer that is not deleted by
  // hand.
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  // Fields are created in table order. PF_DefBuildingType, for example, carries kRecalc and gets
  // OnChangeRecalc, because the reheat factor and the default n50 depend on it.
  // PF_DefBuildingWTType carries kCheck and only has the data checked again.
  for (const TFieldDef& def : kData) {
    TCustomQKField* f = AddTableField(*this, *data_, def);
    // OnChangeRecalc ends by calling OnChangeCheck, so a field with kRecalc is checked as well and
    // needs no second flag. The lambda keeps a pointer to the module, which owns the fields and so
    // must not be moved or copied.
    if (def.Change == kRecalc) f->OnChange = [this](TCustomQKField& s) { OnChangeRecalc(s); };
    // The two values are compared for equality and not tested as bits: a row given kCheck |
    // kRecalc, which is 3, would match neither line and get no handler at all.
    if (def.Change == kCheck) f->OnChange = [this](TCustomQKField& s) { OnChangeCheck(s); };
  }
  // From here on fields are looked up by name, which works only after the loop has created them. A
  // name changed in the table must be changed in these calls as well.
  UseTreeSymbolCheck(*Field("PF_Symbol"));
  // The flag tells the two schedule fields apart: true for the heating schedule, false for the
  // cooling one.
  SetScheduleFieldButtons(*Field("PF_ScheduleH"), true);
  SetScheduleFieldButtons(*Field("PF_ScheduleC"), false);
  // Replaces the general handler the loop has just set, so these four assignments must stay after
  // it. Nothing is lost by that, since each special rule finishes with OnChangeRecalc itself.
  Field("PF_DefTight")->OnChange = [this](TCustomQKField& s) { PF_DefTightChange(s); };
  // If a user types 1.5 for n50, the zone's n50 is no longer a default, so PF_DefN50Change sets
  // the tightness to kTightTyped. If the text is cleared, the tightness stays as it is and only
  // the recalculation runs.
  Field("PF_DefN50")->OnChange = [this](TCustomQKField& s) { PF_DefN50Change(s); };
  // Picking a construction type from the list clears a typed Cm, so that GetCmA goes on to the
  // table. Picking the typed kind leaves Cm alone.
  Field("PF_DefConstrType")->OnChange = [this](TCustomQKField& s) { PF_DefConstrTypeChange(s); };
  // A typed Cm sets the construction type to kConstrTypeTyped, and GetFrh then derives the
  // capacity class from that Cm.
  Field("PF_DefCm")->OnChange = [this](TCustomQKField& s) { PF_DefCmChange(s); };
  // Needed before the constructor ends, because LinkZone and CheckZone use dataVent_ without
  // testing it for null.
  BuildVentRecord();
}

// R_Data has the cooled volume PF_Vc: the ventilation record goes without
// the transfer air of the same name.
void TDM_DatBuildingZone::BuildVentRecord() {
  // The fields of both records are found through the one name search of the module, so a name may
  // occur in only one of them. Otherwise Field could return the field of the wrong record.
  dataVent_ = CreateComponent<TQKDBRecord>("R_DataVent");
  // Without the ventilation module the record is still built, just with no list of ventilation
  // types. The look-up is fetched once, here, so the ventilation module has to exist before the
  // zone module for the list to be filled.
  TDM_DatVent* vent = DM_DatVent();
  // The check handler is passed before the recalculation handler. Both have the same signature, so
  // the compiler would not notice if they were swapped. The final false leaves out the transfer
  // air field, whose name PF_Vc is already taken by the cooled volume.
  BuildVentDefaultsRecord(*this, *dataVent_, vent ? vent->LUp_VType : nullptr,
                          [this](TCustomQKField& s) { OnChangeCheck(s); },
                          [this](TCustomQKField& s) { OnChangeRecalc(s); }, false);
}

}  // namespace hqz
