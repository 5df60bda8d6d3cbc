// The look-up and the records of the room-group module. The group's own
// record is a table of its fields; the ventilation record takes each field's
// settings from the like-named field of the ventilation module.
#include <memory>
#include <string>

#include "core/base/codepage.h"
#include "project/common/field_defs.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/schedules/dat_schedule.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

using G = TDM_DatGlobalHQZ;
using K = TFieldKind;
using V = TFieldVars;

// What a change of a field runs (the fields with rules of their own get
// their handlers in BuildHandlers).
constexpr uint8_t kCheck = 1, kRecalc = 2;

// A function rather than a pointer, because kData is a compile-time constant while the look-up
// exists only together with the ventilation module. Without that module the result is null and
// PF_ZType gets no look-up from here.
TCustomLookUp* Shadings() {
  const TDM_DatVent* vent = DM_DatVent();
  return vent ? vent->LUo_Z : nullptr;
}
// Serves PF_FrontShieldType in the same way, with null as the answer while there is no ventilation
// module.
TCustomLookUp* FrontShields() {
  const TDM_DatVent* vent = DM_DatVent();
  return vent ? vent->LUp_FrontShieldType : nullptr;
}

// Value, Default and Formula name properties of the linked group as plain strings, so a misspelt
// name still compiles. PF_DefN50, for instance, edits D_N50, falls back on N50, keeps its formula
// in D_ForN50 and has 20 as its upper limit. Change decides what BuildRecords attaches: kCheck
// rechecks the group, kRecalc recalculates it, and an entry without it gets no handler there.
// Entries are added in the order of the table, and within an entry the designated initialisers
// must follow the member order of TFieldDef.
constexpr TFieldDef kData[] = {
    {.Name = "PF_Symbol",
     .Kind = K::String,
     .Value = "Symbol",
     .Caption = "Symbol"_cp,
     .Flags = kFieldUpperCase,
     .MaxLength = TDatRoomGroup::kTreeSymbolLength,
     .Change = kCheck},
    {.Name = "PF_Ti", .Kind = K::Float, .Value = "TihmH", .Units = "°C"_cp, .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_LikeItemDisplaySymbol",
     .Kind = K::String,
     .Value = "D_LikeItemDisplaySymbol",
     .Caption = "Jak grupa"_cp},
    {.Name = "PF_Description",
     .Kind = K::String,
     .Value = "D_Description",
     .Default = "Description",
     .Caption = "Opis"_cp,
     .MaxLength = 512},
    {.Name = "PF_DefTight",
     .Kind = K::LookUp,
     .Value = "D_Tight",
     .Default = "Tight",
     .LookUp = GlobalLookUp<&G::LUp_Tight>},
    {.Name = "PF_DefN50",
     .Kind = K::Float,
     .Value = "D_N50",
     .Default = "N50",
     .Formula = "D_ForN50",
     .Units = "1/h"_cp,
     .Max = 20,
     .Decimals = 2,
     .Vars = V::Global},
    {.Name = "PF_BuildingType",
     .Kind = K::Integer,
     .Value = "BuildingType",
     .Caption = "Typ strefy budynku"_cp,
     .Flags = kFieldResult},
    {.Name = "PF_BuildingWTType",
     .Kind = K::Integer,
     .Value = "BuildingWTType",
     .Caption = "Typ strefy budynku wg WT2008"_cp,
     .Flags = kFieldResult},
    {.Name = "PF_DefConstrType",
     .Kind = K::LookUp,
     .Value = "D_ConstrType",
     .Default = "ConstrType",
     .LookUp = GlobalLookUp<&G::LUp_ConstrType>},
    {.Name = "PF_DefCm",
     .Kind = K::Float,
     .Value = "D_CmA",
     .Default = "CmA",
     .Formula = "D_ForCmA",
     .Units = "kJ/(K·m²)"_cp,
     .Min = 50,
     .Max = 2000,
     .Decimals = 2,
     .Vars = V::Global},
    {.Name = "PF_C_CM",
     .Kind = K::Float,
     .Value = "C_CmAH",
     .Units = "kJ/(K·m²)"_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_ScheduleH",
     .Kind = K::String,
     .Value = "D_ScheduleH",
     .Default = "ScheduleH",
     .MaxLength = 20,
     .Change = kCheck},
    // Kept by the part's own record.
    {.Name = "PF_ScheduleC",
     .Kind = K::String,
     .Value = "D_ScheduleC",
     .Default = "ScheduleC",
     .Flags = kFieldNotStored,
     .MaxLength = 20,
     .Change = kCheck},
    {.Name = "PF_DefHeatingType",
     .Kind = K::LookUp,
     .Value = "D_HeatingType",
     .Default = "HeatingType",
     .LookUp = GlobalLookUp<&G::LUp_HeatingType>,
     .Change = kRecalc},
    {.Name = "PF_DefCoolingType",
     .Kind = K::LookUp,
     .Value = "D_CoolingType",
     .Default = "CoolingType",
     .LookUp = GlobalLookUp<&G::LUp_CoolingType>,
     .Change = kRecalc},
    {.Name = "PF_DefHeatImpairment",
     .Kind = K::LookUp,
     .Value = "D_HeatImpairment",
     .Default = "HeatImpairment",
     .Caption = "Osłabienie ogrzewania"_cp,
     .LookUp = GlobalLookUp<&G::LUp_HeatImpairmentType>},
    {.Name = "PF_DefHeatingTime",
     .Kind = K::Float,
     .Value = "D_HeatingTime",
     .Default = "HeatingTime",
     .Formula = "D_ForHeatingTime",
     .Units = "h"_cp,
     .Min = 1,
     .Max = 4,
     .Decimals = 1,
     .Vars = V::Global,
     .Flags = kFieldHidden},
    {.Name = "PF_DefHeatImpairmentdT",
     .Kind = K::Float,
     .Value = "D_HeatImpairmentdT",
     .Default = "HeatImpairmentdT",
     .Formula = "D_ForHeatImpairmentdT",
     .Units = "K"_cp,
     .Min = 1,
     .Max = 4,
     .Decimals = 1,
     .Vars = V::Temp,
     .Flags = kFieldHidden},
    {.Name = "PF_Frh",
     .Kind = K::Calculated,
     .Value = "",
     .Units = "W/m²"_cp,
     .Decimals = 1,
     .Flags = kFieldNotStored | kFieldHidden},
    {.Name = "PF_LFhrErr", .Kind = K::Label, .Flags = kFieldHidden},
    {.Name = "PF_DefQregType",
     .Kind = K::LookUp,
     .Value = "D_QregType",
     .Default = "QregType",
     .Caption = "Regulacja dostawy ciepła w grupie."_cp,
     .LookUp = GlobalLookUp<&G::LUp_QregType>},
    {.Name = "PF_DefUseType",
     .Kind = K::LookUp,
     .Value = "D_UseType",
     .Default = "UseType",
     .LookUp = GlobalLookUp<&G::LUp_GlobalUseType>,
     .Change = kRecalc},
    // The sums show the children's values, or the group's own while its text is typed.
    {.Name = "PF_Fh",
     .Kind = K::Float,
     .Value = "D_Fh",
     .Default = "C_Fh",
     .Formula = "D_ForFh",
     .Caption = "F!-h"_cp,
     .Units = "m!+2"_cp,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldResult,
     .Change = kRecalc},
    {.Name = "PF_FlatAf",
     .Kind = K::Float,
     .Value = "FlatAf",
     .Units = "m!+2"_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_Fc",
     .Kind = K::Float,
     .Value = "D_Fc",
     .Default = "C_Fc",
     .Formula = "D_ForFc",
     .Units = "m!+2"_cp,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldResult,
     .Change = kRecalc},
    {.Name = "PF_F",
     .Kind = K::Float,
     .Value = "D_F",
     .Default = "C_F",
     .Formula = "D_ForF",
     .Units = "m!+2"_cp,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldResult,
     .Change = kRecalc},
    {.Name = "PF_Vh",
     .Kind = K::Float,
     .Value = "D_Vh",
     .Default = "C_Vh",
     .Formula = "D_ForVh",
     .Units = "m!+3"_cp,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldResult,
     .Change = kRecalc},
    {.Name = "PF_Vc",
     .Kind = K::Float,
     .Value = "D_Vc",
     .Default = "C_Vc",
     .Formula = "D_ForVc",
     .Units = "m!+3"_cp,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldResult,
     .Change = kRecalc},
    {.Name = "PF_V",
     .Kind = K::Float,
     .Value = "D_V",
     .Default = "C_V",
     .Formula = "D_ForV",
     .Units = "m!+3"_cp,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldResult,
     .Change = kRecalc},
    // Kept by the part's own record.
    {.Name = "PF_F_use",
     .Kind = K::Float,
     .Value = "D_F_use",
     .Default = "C_F_use",
     .Formula = "D_ForF_use",
     .Caption = "F!-u"_cp,
     .Units = "m!+2"_cp,
     .Min = 0.1,
     .Max = 100000,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldNotStored,
     .Change = kRecalc},
    {.Name = "PF_Fh_use",
     .Kind = K::Float,
     .Value = "D_Fh_use",
     .Default = "C_Fh_use",
     .Formula = "D_ForFh_use",
     .Caption = "F!-h,u"_cp,
     .Units = "m!+2"_cp,
     .Min = 0.1,
     .Max = 100000,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldNotStored,
     .Change = kRecalc},
    {.Name = "PF_Fc_use",
     .Kind = K::Float,
     .Value = "D_Fc_use",
     .Default = "C_Fc_use",
     .Formula = "D_ForFc_use",
     .Units = "m!+2"_cp,
     .Min = 0.1,
     .Max = 100000,
     .Decimals = 2,
     .Vars = V::Dim,
     .Flags = kFieldNotStored,
     .Change = kRecalc},
    {.Name = "PF_Qhginst", .Kind = K::Float, .Value = "Qhginsth", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Qhgadd", .Kind = K::Float, .Value = "Qhgaddh", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_QT", .Kind = K::Float, .Value = "QTh", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Qrh", .Kind = K::Float, .Value = "QRH", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_QHL", .Kind = K::Float, .Value = "QHL", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Q_F", .Kind = K::Float, .Value = "QHL_Fh", .Units = "W/m!+2"_cp, .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_Q_V", .Kind = K::Float, .Value = "QHL_Vh", .Units = "W/m!+3"_cp, .Decimals = 1, .Flags = kFieldResult},
    {.Name = "PF_Qprad", .Kind = K::Float, .Value = "Qprad", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Qrad", .Kind = K::Float, .Value = "Qrad", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Qdefrad", .Kind = K::Float, .Value = "Qdefrad", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_QHEAddQ", .Kind = K::Float, .Value = "QHEAddQ", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_QallHE", .Kind = K::Float, .Value = "QallHE", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_Qdef", .Kind = K::Float, .Value = "Qdef", .Units = "W"_cp, .Flags = kFieldResult},
    {.Name = "PF_ZType",
     .Kind = K::LookUp,
     .Value = "D_ZType",
     .Default = "ZType",
     .Caption = "Usytuowanie grupy (zacienienie)"_cp,
     .Flags = kFieldHidden,
     .LookUp = Shadings},
    {.Name = "PF_Z",
     .Kind = K::Float,
     .Value = "D_Z",
     .Default = "Z",
     .Formula = "D_ForZ",
     .Caption = "Z"_cp,
     .Max = 1,
     .Decimals = 2,
     .Vars = V::Global,
     .Flags = kFieldHidden,
     .Change = kRecalc},
    {.Name = "PF_FrontShieldType",
     .Kind = K::LookUp,
     .Value = "D_FrontShieldType",
     .Default = "FrontShieldType",
     .Flags = kFieldHidden,
     .LookUp = FrontShields,
     .Change = kRecalc},
    // The residents of the group's seasonal-energy object, kept with the
    // group's own record too: older files hold the count only here.
    {.Name = "PF_NRes2",
     .Kind = K::Integer,
     .Value = "D_Nres",
     .Default = "Nres",
     .Formula = "D_ForNres",
     .Caption = "Liczba mieszkańców"_cp,
     .Min = 0,
     .Max = 10000,
     .Vars = V::Global,
     .Flags = kFieldHidden,
     .Change = kCheck},
    {.Name = "PF_FlatsNo",
     .Kind = K::Integer,
     .Value = "D_FlatsNo",
     .Default = "FlatsNo",
     .Formula = "D_ForFlatsNo",
     .Caption = "Liczba lokali"_cp,
     .Min = 0,
     .Max = 10000,
     .Vars = V::Global,
     .Change = kRecalc},
};

// The PN-B-02025 inputs of the group's seasonal-energy object.
constexpr TFieldDef kDataEo2025[] = {
    {.Name = "PF_Nres",
     .Kind = K::Integer,
     .Value = "D_Nres",
     .Default = "Nres",
     .Formula = "D_ForNres",
     .Caption = "Liczba mieszkańców"_cp,
     .Min = 0,
     .Max = 10000,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_ResHG",
     .Value = "D_ResHG",
     .Default = "ResHG",
     .Formula = "D_ForResHG",
     .Caption = "Zyski od mieszkańca"_cp,
     .Units = "W/os."_cp,
     .Min = 0,
     .Max = 200,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_ResHWHG",
     .Value = "D_ResHWHG",
     .Default = "ResHWHG",
     .Formula = "D_ForResHWHG",
     .Caption = "Zyski od ciepłej wody"_cp,
     .Units = "W/os."_cp,
     .Min = 0,
     .Max = 200,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_QHW",
     .Value = "D_QHW",
     .Default = "QHW",
     .Formula = "D_ForQHW",
     .Caption = "Ciepła woda użytkowa"_cp,
     .Units = "W"_cp,
     .Min = 0,
     .Max = 200,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_Qc",
     .Value = "D_Qc",
     .Default = "Qc",
     .Formula = "D_ForQc",
     .Caption = "Gotowanie"_cp,
     .Units = "W"_cp,
     .Min = 0,
     .Max = 500,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_Qlight",
     .Value = "D_Qlight",
     .Default = "Qlight",
     .Formula = "D_ForQlight",
     .Caption = "Oświetlenie"_cp,
     .Units = "W"_cp,
     .Min = 0,
     .Max = 200,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_Qel",
     .Value = "D_Qel",
     .Default = "Qel",
     .Formula = "D_ForQel",
     .Caption = "Urządzenia elektryczne"_cp,
     .Units = "W"_cp,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_QlightChild",
     .Value = "D_QlightChild",
     .Default = "QlightChild",
     .Formula = "D_ForQlightChild",
     .Caption = "Dzieci - dodatkowe oświetlenie"_cp,
     .Units = "W"_cp,
     .Decimals = 1,
     .Vars = V::Global,
     .Change = kRecalc},
    {.Name = "PF_FlatsWithChild",
     .Kind = K::LookUp,
     .Value = "D_FlatsWithChild",
     .Default = "FlatsWithChild",
     .Caption = "Dzieci"_cp},
};

// The fields of the group's ventilation system, as the ventilation module has them.
constexpr const char* kVentFields[] = {"PF_Vtype",      "PF_ShowAllSystemsData",
                                       "PF_Nmin",       "PF_VeminShare",
                                       "PF_Tsu",        "PF_TsuRecup",
                                       "PF_TsuRecir",   "PF_Tc",
                                       "PF_TexForRec",  "PF_EtaRecup",
                                       "PF_EtaRecupEo", "PF_EtaWG",
                                       "PF_EtaWGEo",    "PF_EtaRecir",
                                       "PF_EtaRecirEo", "PF_Etaoc",
                                       "PF_EtaocEo",    "PF_VBVinf",
                                       "PF_VBVmechinf", "PF_VBVsumin",
                                       "PF_VBVexmin",   "PF_VBVsu",
                                       "PF_VBVex",      "PF_VBQv",
                                       "PF_BetaV",      "PF_VRedType",
                                       "PF_VoRed"};

// A field of the ventilation record like the ventilation module's field of
// that name: the same kind, properties, range, caption, units and look-up.
TCustomQKField* CopyVentField(TComponent& owner, const TCustomQKField& source) {
  // Stays a base-class pointer to whichever kind is created below, so that the settings common to
  // all kinds can be made once after the branches.
  TCustomQKField* copy = nullptr;
  // The kind is found from the real type of the source, tried as float, look-up and boolean in
  // that order. Each branch creates the same type again and copies what only that type has.
  if (const auto* f = dynamic_cast<const TPropertyFloatField*>(&source)) {
    // The copy is a component of the owner passed in, here the room-group module, and keeps the
    // source's name. That is why the same name, such as PF_Tsu, works both in the ventilation
    // module's Field and in this module's.
    auto* c = owner.CreateComponent<TPropertyFloatField>(source.Name());
    // What is copied is the binding to a property, not a value. The copy therefore reads and
    // writes that property on the object its own record is linked to, independently of the system
    // shown in the ventilation module.
    c->SetValueProperty(f->GetValueProperty());
    c->SetDefaultValueProperty(f->GetDefaultValueProperty());
    c->SetFormulaProperty(f->GetFormulaProperty());
    // The limits are taken once, at the time of copying. If the ventilation module gives its field
    // another range later, this copy keeps the old one until it is told too.
    c->SetMinValue(f->GetMinValueProp());
    c->SetMaxValue(f->GetMaxValueProp());
    c->SetNumFp(f->GetNumFpValue());
    c->SetCat(f->GetCat());
    copy = c;
  } else if (const auto* l = dynamic_cast<const TPropertyLookUpField*>(&source)) {
    // A look-up field has no formula or range to carry over, only its two properties and the list
    // it chooses from.
    auto* c = owner.CreateComponent<TPropertyLookUpField>(source.Name());
    c->SetValueProperty(l->GetValueProperty());
    c->SetDefaultValueProperty(l->GetDefaultValueProperty());
    // Fixed here instead of being read from the source: the property holds the id of the chosen
    // item, so the order of the items in the list does not matter to it.
    c->SetValueMode(vmItemId);
    // Both fields are given the same look-up, not a second list, so the look-up has to stay alive
    // as long as this copy uses it.
    c->SetLookUp(l->GetLookUp());
    copy = c;
  } else if (const auto* b = dynamic_cast<const TPropertyBooleanField*>(&source)) {
    // A boolean copy takes over the value property alone; no default property is set on it.
    auto* c = owner.CreateComponent<TPropertyBooleanField>(source.Name());
    c->SetValueProperty(b->GetValueProperty());
    copy = c;
  } else {
    // Any other kind is not supported. Nothing has been created by this point, so no half-made
    // component is left with the owner, and BuildRecords simply passes over the name.
    return nullptr;
  }
  // From here on copy is not null, since the only branch that creates nothing has already
  // returned.
  copy->SetCaption(source.GetCaption());
  copy->SetUnits(source.GetUnits());
  // Set to false whatever the source has, so a field that is required in the ventilation module is
  // optional in the group's record.
  copy->SetRequired(false);
  copy->SetReadOnly(source.GetReadOnly());
  // Follows the read-only flag on purpose: the user cannot fill in a read-only field, so being
  // empty is not checked there, while an editable copy keeps the check.
  copy->SetDontCheckIsEmpty(source.GetReadOnly());
  // The copy comes back without a record and without the source's OnChange. The caller attaches it
  // to a record, and a reaction to its changes has to be set separately.
  return copy;
}

}  // namespace

// Fills the list offered by PF_FlatsWithChild. It has to run before BuildRecords, which hands the
// finished pointer to that field; in the other order the field would be given null.
void TDM_DatRoomGroup::BuildLookUps() {
  LUp_FlatWithChild = CreateComponent<TLookUp>("LUp_FlatWithChild");
  // Brackets the additions so that the look-up takes them as one change. The closing EndUpdate
  // must be reached for every BeginUpdate.
  LUp_FlatWithChild->BeginUpdate();
  // Each tuple is the item's id, its caption and its text id. The first item uses kNoValueInt, so
  // the choice of the default is the same as no value of its own, while 0 and 1 are real answers.
  // The captions pass through ToCp1250 because they are ordinary literals here, unlike the _cp
  // captions of the field tables.
  for (const auto& [id, caption, idText] :
       {std::tuple{kNoValueInt, "Domyślnie", "DEFAULT"}, std::tuple{0, "Mieszkanie bez dzieci", "NOCHILD"},
        std::tuple{1, "Mieszkanie z dziećmi", "CHILD"}})
    LUp_FlatWithChild->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(caption), id, idText));
  LUp_FlatWithChild->EndUpdate();
}

// Creates the four records and fills three of them: R_Data and R_DataEo2025 from their tables,
// R_DataVent with copies of the ventilation module's fields. R_DataEo13790 gets no fields and
// serves only as a link to its object. The fields are connected to properties here, not to a
// group; that happens when LinkGroup is called.
void TDM_DatRoomGroup::BuildRecords() {
  // All the records are created before any field is sought, because Field goes through three of
  // them without testing for null.
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  dataVent_ = CreateComponent<TQKDBRecord>("R_DataVent");
  dataEo2025_ = CreateComponent<TQKDBRecord>("R_DataEo2025");
  dataEo13790_ = CreateComponent<TQKDBRecord>("R_DataEo13790");
  // The handlers made in this lambda keep this and nothing of the table entry. The fields are
  // components of the module, so the pointer stays valid as long as they do.
  const auto add = [this](TQKDBRecord& record, const TFieldDef& def) {
    TCustomQKField* f = AddTableField(*this, record, def);
    // Change is compared as a whole value, not tested bit by bit. An entry with 1 gets this
    // handler and one with 2 the next, but a combined 3 would match neither and leave the field
    // without a reaction.
    if (def.Change == kCheck) f->OnChange = [this](TCustomQKField&) { OnChangeCheckCurrentItem(); };
    // The light variant is used, so an edit of PF_FlatsNo, for example, recalculates the group
    // while the record tables only recount and repaint their rows.
    if (def.Change == kRecalc) f->OnChange = [this](TCustomQKField&) { RecalcCurrentLightRefresh(); };
  };
  for (const TFieldDef& def : kData) add(*data_, def);
  // D_Nres occurs in both tables, but on different objects: PF_NRes2 edits it on the group and
  // only rechecks, PF_Nres edits it on the seasonal-energy object and recalculates. The field
  // names must stay different, or Field would find only the one in R_Data.
  for (const TFieldDef& def : kDataEo2025) add(*dataEo2025_, def);
  // The table cannot name this look-up, as it belongs to the module instance, so it is set
  // afterwards. The cast is unchecked and relies on the entry staying a LookUp field under exactly
  // this name.
  static_cast<TCustomLookUpField*>(Field("PF_FlatsWithChild"))->SetLookUp(LUp_FlatWithChild);
  // Field returns null for an unknown name and the result is dereferenced at once here and in the
  // next two calls, so renaming one of these entries in kData means changing it here as well.
  UseTreeSymbolCheck(*Field("PF_Symbol"));
  // The flag tells the two schedules apart: true goes with PF_ScheduleH, false with PF_ScheduleC.
  SetScheduleFieldButtons(*Field("PF_ScheduleH"), true);
  SetScheduleFieldButtons(*Field("PF_ScheduleC"), false);
  // The ventilation module must already exist when this module is constructed, since the copying
  // is done once and R_DataVent otherwise stays without fields. A name that module does not know,
  // or one of an unsupported kind, is skipped silently, and Field then answers null for it. Each
  // copy joins the record only after it is fully set up.
  if (const TDM_DatVent* vent = DM_DatVent())
    for (const char* name : kVentFields)
      if (const TCustomQKField* source = vent->Field(name))
        if (TCustomQKField* f = CopyVentField(*this, *source)) f->SetRecord(dataVent_);
}

}  // namespace hqz
