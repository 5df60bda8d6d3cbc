// The look-ups, records, field groups and item tables of the heat-gains
// module.
#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalog/dialogs/cat_lookup.h"
#include "core/values/no_value.h"
#include "project/buildparts/heat_gains.h"
#include "project/common/field_defs.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gains/heat_gains_names.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

using K = TFieldKind;
using V = TFieldVars;
using M = TDM_DatHeatGains;

// Each look-up member used in the tables gets its own plain function from this template. A
// constexpr table can hold the address of such a function, but not a pointer to a component that
// is created only at run time. The member is read when the function is called, so it gives
// whatever BuildLookUps has stored by then.
template <auto Member>
TCustomLookUp* ModuleLookUp() {
  M* module = DM_DatHeatGains();
  // With no module the field simply gets a null look-up, so whoever calls a row's LookUp must be
  // ready for null.
  return module ? module->*Member : nullptr;
}

// ---- R_Data ----

constexpr TFieldDef kData[] = {
    {.Name = "PF_ResidHGainsCalcMode",
     .Kind = K::LookUp,
     .Value = "D_HGainsCalcMode",
     .Default = "HGainsCalcMode",
     .Caption = "Wariant obliczania wewnętrznych zysków ciepła"_cp,
     .LookUp = ModuleLookUp<&M::LUp_ResidHGainsCalcMode>,
     .Change = kChangeMode},
    {.Name = "PF_NonResidHGainsCalcMode",
     .Kind = K::LookUp,
     .Value = "D_HGainsCalcMode",
     .Default = "HGainsCalcMode",
     .Caption = "Wariant obliczania wewnętrznych zysków ciepła"_cp,
     .LookUp = ModuleLookUp<&M::LUp_NonResidHGainsCalcMode>,
     .Change = kChangeMode},
    {.Name = "PF_PeopleHGainsCalcMode",
     .Kind = K::LookUp,
     .Value = "D_PeopleHGainsCalcMode",
     .Default = "PeopleHGainsCalcMode",
     .Caption = "Wariant obliczania zysków ciepła od ludzi"_cp,
     .LookUp = ModuleLookUp<&M::LUp_PeopleHGainsCalcMode>,
     .Change = kChangePeopleMode},
    {.Name = "PF_PeopleDensityClass",
     .Kind = K::LookUp,
     .Value = "D_PeopleDensityClass",
     .Default = "PeopleDensityClass",
     .Caption = "Klasa gęstości zasiedlenia"_cp,
     .LookUp = ModuleLookUp<&M::LUp_PeopleDensityClass>,
     .Change = kChangeCheck},
    {.Name = "PF_APeople",
     .Kind = K::Float,
     .Value = "APeople",
     .Caption = "Powierzchnia ogrzewana na osobę"_cp,
     .Units = "m!+2!=/os."_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_QPeopleMid",
     .Kind = K::Float,
     .Value = "D_QPeopleMid",
     .Default = "QPeopleMid",
     .Formula = "D_ForQPeopleMid",
     .Caption = "Średni strumień ciepła od ludzi"_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 0.1,
     .Max = 30,
     .Decimals = 2,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PF_NonResidDevHGainsCalcMode",
     .Kind = K::LookUp,
     .Value = "D_DevHGainsCalcMode",
     .Default = "DevHGainsCalcMode",
     .Caption = "Wariant obliczania zysków ciepła od urządzeń"_cp,
     .LookUp = ModuleLookUp<&M::LUp_NonResidDevHGainsCalcMode>,
     .Change = kChangeDevMode},
    {.Name = "PF_ResidDevHGainsCalcMode",
     .Kind = K::LookUp,
     .Value = "D_DevHGainsCalcMode",
     .Default = "DevHGainsCalcMode",
     .Caption = "Wariant obliczania zysków ciepła od urządzeń"_cp,
     .LookUp = ModuleLookUp<&M::LUp_ResidDevHGainsCalcMode>,
     .Change = kChangeDevMode},
    {.Name = "PF_BuildingsUsageSymbolCRC32",
     .Kind = K::LookUp,
     .Value = "D_BuildingsUsageSymbolCRC32",
     .Default = "BuildingsUsageSymbolCRC32",
     .Caption = "Funkcja użytkowa budynku"_cp,
     .LookUp = ModuleLookUp<&M::CLUp_BuildingsUsage>,
     .Change = kChangeUsage},
    {.Name = "PF_QDevUsed",
     .Kind = K::Float,
     .Value = "D_QDevUsed",
     .Default = "QDevUsed",
     .Formula = "D_ForQDevUsed",
     .Caption = "Strumień ciepła w okresie użytkowania"_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 0,
     .Max = 40,
     .Decimals = 2,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PF_FiDev",
     .Kind = K::Float,
     .Value = "D_FiDev",
     .Default = "FiDev",
     .Caption = "Jednoczesność użytkowania urządzeń"_cp,
     .Min = 0.1,
     .Max = 1,
     .Decimals = 2,
     .Change = kChangeCheck},
    {.Name = "PF_QDevMid",
     .Kind = K::Float,
     .Value = "D_QDevMid",
     .Default = "QDevMid",
     .Caption = "Średni strumień ciepła od urządzeń"_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 0.1,
     .Max = 10,
     .Decimals = 2,
     .Change = kChangeCheck},
    {.Name = "PF_QLightSymbolCRC32",
     .Kind = K::LookUp,
     .Value = "D_QLightSymbolCRC32",
     .Default = "QLightSymbolCRC32",
     .Caption = "Przeznaczenie pomieszczeń"_cp,
     .LookUp = ModuleLookUp<&M::CLUp_QLight>,
     .Change = kChangeQLight},
    {.Name = "PF_QLight",
     .Kind = K::Float,
     .Value = "D_QLight",
     .Default = "QLight",
     .Formula = "D_ForQLight",
     .Caption = "N"_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 3,
     .Max = 500,
     .Decimals = 2,
     .Vars = V::Global,
     .Change = kChangeCheck},
    // Before the ventilation: a typed air flow makes it the user's before
    // the ventilation's change, fired after it on every link, could drop it.
    {.Name = "PF_VexLight",
     .Kind = K::Float,
     .Value = "D_VexLight",
     .Default = "VexLight",
     .Formula = "D_ForVexLight",
     .Caption = "V!-L!="_cp,
     .Units = "m!+3!=/W·h"_cp,
     .Min = 0,
     .Max = 2,
     .Decimals = 3,
     .Vars = V::Global,
     .Change = kChangeVexLight},
    {.Name = "PF_LightHandleVantilation",
     .Kind = K::LookUp,
     .Value = "D_LightHandleVantilation",
     .Default = "LightHandleVantilation",
     .Caption = "Wentylacja oprawy oświetleniowej"_cp,
     .LookUp = ModuleLookUp<&M::LUp_LightHandleVentilation>,
     .Change = kChangeVentilation},
    {.Name = "PF_AlfaL",
     .Kind = K::Float,
     .Value = "D_AlfaL",
     .Default = "AlfaL",
     .Caption = "!^a!~"_cp,
     .Min = 0,
     .Max = 1.2,
     .Decimals = 3,
     .Flags = kFieldReadOnly},
    {.Name = "PF_BetaLSymbolCRC32",
     .Kind = K::LookUp,
     .Value = "D_BetaLSymbolCRC32",
     .Default = "BetaLSymbolCRC32",
     .Caption = "Rodzaj oprawy oświetleniowej"_cp,
     .LookUp = ModuleLookUp<&M::CLUp_BetaL>,
     .Change = kChangeBetaL},
    {.Name = "PF_BetaL",
     .Kind = K::Float,
     .Value = "D_BetaL",
     .Default = "BetaL",
     .Caption = "!^b!~"_cp,
     .Min = 0.01,
     .Max = 0.9,
     .Decimals = 3,
     .Change = kChangeCheck},
    {.Name = "PF_QHInstHGAf",
     .Kind = K::Float,
     .Value = "D_QHInstHGAf",
     .Default = "QHInstHGAf",
     .Formula = "D_ForQHInstHGAf",
     .Caption = "Jednostkowe zyski ciepła od instalacji c.o."_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 0,
     .Max = 10,
     .Decimals = 2,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PF_QWInstHGAf",
     .Kind = K::Float,
     .Value = "D_QWInstHGAf",
     .Default = "QWInstHGAf",
     .Formula = "D_ForQWInstHGAf",
     .Caption = "Jednostkowe zyski ciepła od instalacji cwu"_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 0,
     .Max = 5,
     .Decimals = 2,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PFL_LightHours", .Kind = K::Label, .Caption = "Czas pracy oświetlenia [h/doba]"_cp},
    {.Name = "PFL_WeekLightHours", .Kind = K::Label, .Caption = "Dni powszednie"_cp},
    {.Name = "PF_WeekLightHours",
     .Kind = K::Integer,
     .Value = "D_WeekLightHours",
     .Default = "WeekLightHours",
     .Formula = "D_ForWeekLightHours",
     .Caption = "Ilość godzin pracy oświetlenia w dni powszednie"_cp,
     .Units = "h/doba"_cp,
     .Min = 0,
     .Max = 24,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PFL_SaturdayLightHours", .Kind = K::Label, .Caption = "Soboty"_cp},
    {.Name = "PF_SaturdayLightHours",
     .Kind = K::Integer,
     .Value = "D_SaturdayLightHours",
     .Default = "SaturdayLightHours",
     .Formula = "D_ForSaturdayLightHours",
     .Caption = "Ilość godzin pracy oświetlenia w soboty"_cp,
     .Units = "h/doba"_cp,
     .Min = 0,
     .Max = 24,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PFL_SundayLightHours", .Kind = K::Label, .Caption = "Niedziele"_cp},
    {.Name = "PF_SundayLightHours",
     .Kind = K::Integer,
     .Value = "D_SundayLightHours",
     .Default = "SundayLightHours",
     .Formula = "D_ForSundayLightHours",
     .Caption = "Ilość godzin pracy oświetlenia w niedziele"_cp,
     .Units = "h/doba"_cp,
     .Min = 0,
     .Max = 24,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PF_FiLight",
     .Kind = K::Float,
     .Value = "D_FiLight",
     .Default = "FiLight",
     .Caption = "!^j!~"_cp,
     .Min = 0.5,
     .Max = 1,
     .Decimals = 2,
     .Change = kChangeCheck},
    {.Name = "PF_QintSymbolCRC32",
     .Kind = K::LookUp,
     .Value = "D_QintSymbolCRC32",
     .Default = "QintSymbolCRC32",
     .Caption = "Jednostkowe wewnętrzne zyski ciepła"_cp,
     .LookUp = ModuleLookUp<&M::CLUp_Qint>,
     .Change = kChangeQint},
    {.Name = "PF_Qint",
     .Kind = K::Float,
     .Value = "D_Qint",
     .Default = "Qint",
     .Formula = "D_ForQint",
     .Caption = "q!-int!="_cp,
     .Units = "W/m!+2!="_cp,
     .Min = 0,
     .Max = kQintMax,
     .Decimals = 2,
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PF_ObjNres",
     .Kind = K::Float,
     .Value = "D_ObjNres",
     .Default = "ObjNres",
     .Formula = "D_ForObjNres",
     .Caption = "Liczba użytkowników"_cp,
     .Min = 0,
     .Max = std::numeric_limits<double>::max(),
     .Vars = V::Global,
     .Change = kChangeCheck},
    {.Name = "PF_TihmH",
     .Kind = K::Float,
     .Value = "TihmH",
     .Caption = "!^q!~!-i,m,H!="_cp,
     .Units = "°C"_cp,
     .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_TihmC",
     .Kind = K::Float,
     .Value = "TicmC",
     .Caption = "!^q!~!-i,m,C!="_cp,
     .Units = "°C"_cp,
     .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_QHG_H",
     .Kind = K::Float,
     .Value = "QHG_H",
     .Caption = "Q!-int,H!="_cp,
     .Units = "W"_cp,
     .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_QHG_C",
     .Kind = K::Float,
     .Value = "QHG_C",
     .Caption = "Q!-int,C!="_cp,
     .Units = "W"_cp,
     .Decimals = 1,
     .Flags = kFieldResult},
    {.Name = "PF_Af",
     .Kind = K::Float,
     .Value = "C_Af",
     .Caption = "A!-f!="_cp,
     .Units = "m!+2!="_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_QHGAf_H",
     .Kind = K::Float,
     .Value = "C_QHGAf_H",
     .Caption = "q!-int,H!="_cp,
     .Units = "W/m!+2!="_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PF_QHGAf_C",
     .Kind = K::Float,
     .Value = "C_QHGAf_C",
     .Caption = "q!-int,C!="_cp,
     .Units = "W/m!+2!="_cp,
     .Decimals = 2,
     .Flags = kFieldResult},
    {.Name = "PFL_DevHGainsTable", .Kind = K::Label},
    {.Name = "PFL_PeopleHGainsTable", .Kind = K::Label},
};

// ---- the item records ----

struct TItemFieldDef {
  // The same kind of row as in kData, so AddTableField takes it as it is for either item record.
  TFieldDef Def;
  // Left empty, it makes BuildRecords skip SetTabCaption. PF_nDev has both: the long "Liczba
  // urządzeń" as its caption and the short "N" for the table.
  TCpText TabCaption = ""_cp;
};

// The device item's fields. Names have to be unique across all three field tables, because Field()
// and DeclaredBounds find a field by its name alone. That is why the item's FiDev is bound to
// PF_FiDevDetails: under the name PF_FiDev, DeclaredBounds would stop at the row in kData and
// answer 0.1 to 1 instead of 0 to 1.
const TItemFieldDef kDevItem[] = {
    {{.Name = "PF_QDevSymbolCRC32",
      .Kind = K::LookUp,
      .Value = "D_QDevSymbolCRC32",
      .Default = "QDevSymbolCRC32",
      .Caption = "Rodzaj urządzenia"_cp,
      .LookUp = ModuleLookUp<&M::CLUp_QDev>,
      .Change = kChangeQDev}},
    {{.Name = "PF_nDev",
      .Kind = K::Float,
      .Value = "D_nDev",
      .Default = "nDev",
      .Formula = "D_FornDev",
      .Caption = "Liczba urządzeń"_cp,
      .Min = 0,
      .Max = 1000,
      .Vars = V::Global,
      .Change = kChangeCheck},
     "N"_cp},
    {{.Name = "PF_QDev",
      .Kind = K::Float,
      .Value = "D_QDev",
      .Default = "QDev",
      .Formula = "D_ForQDev",
      .Caption = "Zyski ciepła [%u]"_cp,
      .Units = "W"_cp,
      .Min = 0,
      .Max = kQDevMax,
      .Decimals = 1,
      .Vars = V::Global,
      .Change = kChangeCheck},
     "Q [%u]"_cp},
    {{.Name = "PF_FiDevDetails",
      .Kind = K::Float,
      .Value = "D_FiDev",
      .Default = "FiDev",
      .Caption = "Współczynnik jednoczesności"_cp,
      .Min = 0,
      .Max = 1,
      .Decimals = 2,
      .Change = kChangeCheck},
     "!^j!~"_cp},
};

// The person item's fields. None of these rows gives a TabCaption, so BuildRecords sets none for
// them. The two heat fields, H and C, share one pair of bounds, so a change of kPersonGainMin or
// kPersonGainMax moves both.
const TItemFieldDef kPersonItem[] = {
    {{.Name = "PF_QPersonSymbolCRC32",
      .Kind = K::LookUp,
      .Value = "D_QPersonSymbolCRC32",
      .Default = "QPersonSymbolCRC32",
      .Caption = "Aktywność fizyczna ludzi"_cp,
      .LookUp = ModuleLookUp<&M::CLUp_QPerson>,
      .Change = kChangeQPerson}},
    {{.Name = "PF_nPerson",
      .Kind = K::Float,
      .Value = "D_nPerson",
      .Default = "nPerson",
      .Formula = "D_FornPerson",
      .Caption = "Liczba osób"_cp,
      .Min = 0,
      .Max = 1000,
      .Vars = V::Global,
      .Change = kChangeCheck}},
    {{.Name = "PF_QPersonH",
      .Kind = K::Float,
      .Value = "D_QPersonH",
      .Default = "QPersonH",
      .Formula = "D_ForQPersonH",
      .Caption = "Q!-H!="_cp,
      .Units = "W"_cp,
      .Min = kPersonGainMin,
      .Max = kPersonGainMax,
      .Decimals = 1,
      .Vars = V::Global,
      .Change = kChangeCheck}},
    {{.Name = "PF_QPersonC",
      .Kind = K::Float,
      .Value = "D_QPersonC",
      .Default = "QPersonC",
      .Formula = "D_ForQPersonC",
      .Caption = "Q!-C!="_cp,
      .Units = "W"_cp,
      .Min = kPersonGainMin,
      .Max = kPersonGainMax,
      .Decimals = 1,
      .Vars = V::Global,
      .Change = kChangeCheck}},
    {{.Name = "PF_FiPerson",
      .Kind = K::Float,
      .Value = "D_FiPerson",
      .Default = "FiPerson",
      .Caption = "Współczynnik jednoczesności"_cp,
      .Min = 0,
      .Max = 1,
      .Decimals = 2,
      .Change = kChangeCheck}},
};

// A number of a look-up's id text, in its shortest form.
std::string NumberText(double x) {
  // The shortest form of a double needs at most 24 characters, so 32 hold any value and to_chars
  // cannot run out of room.
  std::array<char, 32> buffer{};
  // Without a precision to_chars writes the fewest digits that read back as the same number: 0.5
  // gives "0.5" and 3.0 gives "3". It ignores the locale, so the decimal mark is a point on every
  // machine and the id texts come out the same everywhere.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
  // No terminating zero is written by to_chars, so the end pointer sets the length.
  return std::string(buffer.data(), end);
}

}  // namespace

// Gives the Min and Max written in the field tables, not limits a field may have been given later
// at run time. The search goes through kData, then the device rows, then the person rows, and the
// first match wins: "PF_QDevUsed" gives 0 to 40 and "PF_FiPerson" 0 to 1. A row that states no
// limits, such as PF_Af, answers with the defaults of TFieldDef.
TFieldBounds DeclaredBounds(const char* fieldName) {
  // The view makes the comparisons below compare characters and not addresses. It measures the
  // text at once, so the name must not be null.
  const std::string_view name = fieldName;
  for (const TFieldDef& def : kData)
    if (name == def.Name) return {def.Min, def.Max};
  // Spans give the two arrays, of four and five rows, one common type, so a single loop covers
  // both.
  for (const std::span<const TItemFieldDef> defs :
       {std::span<const TItemFieldDef>(kDevItem), std::span<const TItemFieldDef>(kPersonItem)})
    for (const TItemFieldDef& def : defs)
      if (name == def.Def.Name) return {def.Def.Min, def.Def.Max};
  // An unknown name is no error here: the caller gets a value-initialised TFieldBounds.
  return {};
}

// Creates the look-ups and stores them in the members that ModuleLookUp reads, so this has to run
// before a field asks for its look-up. The fixed lists get their entries here, while the catalogue
// ones are only created.
void TDM_DatHeatGains::BuildLookUps() {
  LUp_ResidHGainsCalcMode = CreateComponent<TLookUp>("LUp_ResidHGainsCalcMode");
  // The numbers are the stored calculation modes, and kNoValueInt stands for no choice made.
  // CheckGains branches on them: for a room group mode 2 leads to the device rows, and mode 3
  // leads to the owner's PN-B-02025 inputs, so renumbering an entry here would break those tests.
  FillLookUp(*LUp_ResidHGainsCalcMode, {{"Domyślny"_cp, kNoValueInt},
                                        {"W oparciu o metodę uproszczoną wg rozporządzenia MI"_cp, 1},
                                        {"Określanie osobno dla ludzi i urządzeń"_cp, 2},
                                        {"W oparciu o normę PN-B-02025"_cp, 3}});
  LUp_NonResidHGainsCalcMode = CreateComponent<TLookUp>("LUp_NonResidHGainsCalcMode");
  // Both mode fields are bound to the same D_HGainsCalcMode, so 1 and 2 must mean the same in both
  // lists. Mode 3 is offered for residential gains alone, which matches CheckGains, where it
  // counts only together with the residential flag.
  FillLookUp(*LUp_NonResidHGainsCalcMode, {{"Domyślny"_cp, kNoValueInt},
                                           {"W oparciu o metodę uproszczoną wg rozporządzenia MI"_cp, 1},
                                           {"Określanie osobno dla ludzi i urządzeń"_cp, 2}});
  LUp_PeopleHGainsCalcMode = CreateComponent<TLookUp>("LUp_PeopleHGainsCalcMode");
  // Number 3 is the one CheckGains looks for before it walks the PersonItems of a residential room
  // group.
  FillLookUp(*LUp_PeopleHGainsCalcMode, {{"Domyślny"_cp, kNoValueInt},
                                         {"W oparciu o klasę gęstości zasiedlenia"_cp, 1},
                                         {"W oparciu o liczbę użytkowników"_cp, 2},
                                         {"W oparciu o aktywność ludzi"_cp, 3}});
  LUp_NonResidDevHGainsCalcMode = CreateComponent<TLookUp>("LUp_NonResidDevHGainsCalcMode");
  // Number 2 is what makes CheckGains go through the DevItems of a non-residential room group in
  // mode 2. Residential gains in mode 2 have their devices checked whatever is chosen here.
  FillLookUp(*LUp_NonResidDevHGainsCalcMode, {{"Domyślny"_cp, kNoValueInt},
                                              {"W oparciu o funkcję użytkową budynku"_cp, 1},
                                              {"W oparciu o informacje o urządzeniach"_cp, 2}});
  LUp_ResidDevHGainsCalcMode = CreateComponent<TLookUp>("LUp_ResidDevHGainsCalcMode");
  // The only real choice keeps number 2 and not 1, because this field shares D_DevHGainsCalcMode
  // with the non-residential one, where 2 has the same meaning.
  FillLookUp(*LUp_ResidDevHGainsCalcMode,
             {{"Domyślnie"_cp, kNoValueInt}, {"W oparciu o informacje o urządzeniach w grupach"_cp, 2}});

  // The numbers of the ventilations and density classes are the gains' own
  // (heat_gains.h); the id texts show them.
  LUp_LightHandleVentilation = CreateComponent<TLookUp>("LUp_LightHandleVentilation");
  // Filled entry by entry and not through FillLookUp, since the entries after the default one also
  // carry an id text.
  TLookUpItems& ventilations = LUp_LightHandleVentilation->GetItemList();
  ventilations.Add(std::make_unique<TLookUpItem>("Domyślna"_cp, kNoValueInt));
  // The position sets the stored number: "Brak" becomes 1, "Średnia" 4 and "Bardzo dobra" 6. A
  // caption inserted in the middle would shift the numbers after it and give stored data another
  // meaning.
  const TCpText ventilationCaptions[] = {"Brak"_cp,    "Bardzo słaba"_cp, "Słaba"_cp,
                                         "Średnia"_cp, "Dobra"_cp,        "Bardzo dobra"_cp};
  int32_t id = 1;
  for (const TCpText caption : ventilationCaptions) {
    // The id text is the air flow that belongs to the number, so the list shows the very value the
    // gains use and cannot drift from it.
    ventilations.Add(std::make_unique<TLookUpItem>(caption, id, NumberText(LightVentilationFlow(id))));
    ++id;
  }
  // The user's own ventilation has no fixed flow to show, so its number and id text are constants
  // of their own and stay outside the counted loop.
  ventilations.Add(std::make_unique<TLookUpItem>("Użytkownika"_cp, kUserVentilation, std::string(kUserVentilationId)));

  LUp_PeopleDensityClass = CreateComponent<TLookUp>("LUp_PeopleDensityClass");
  TLookUpItems& classes = LUp_PeopleDensityClass->GetItemList();
  classes.Add(std::make_unique<TLookUpItem>("Domyślna"_cp, kNoValueInt));
  // As above, the place gives the number: "I" is 1 and "V" is 5.
  const char* const classCaptions[] = {"I", "II", "III", "IV", "V"};
  id = 1;
  for (const char* caption : classCaptions) {
    // The result is dereferenced without a test, so DensityClass must know every number from 1 to
    // 5. A sixth caption needs a sixth class there first.
    const TDensityClass& c = *DensityClass(id);
    // Three numbers joined by semicolons, in the order area, simultaneity, heat. An area of 20
    // with 0.5 and 4 would read "20;0.5;4". Since NumberText writes a decimal point, never a comma
    // or semicolon, the parts stay distinct.
    classes.Add(std::make_unique<TLookUpItem>(caption, id,
                                              NumberText(c.Area) + ";" + NumberText(c.Fi) + ";" + NumberText(c.Q)));
    ++id;
  }

  // The pairs hold the addresses of the members, not their values, so that the loop can store each
  // new component in its member.
  const std::pair<TCatLookUp**, const char*> catalogues[] = {{&CLUp_BuildingsUsage, "CLUp_BuildingsUsage"},
                                                             {&CLUp_QLight, "CLUp_QLight"},
                                                             {&CLUp_BetaL, "CLUp_BetaL"},
                                                             {&CLUp_Qint, "CLUp_Qint"},
                                                             {&CLUp_QDev, "CLUp_QDev"},
                                                             {&CLUp_QPerson, "CLUp_QPerson"}};
  // No entries are added here, unlike in the look-ups above.
  for (const auto& [lookUp, name] : catalogues) *lookUp = CreateComponent<TCatLookUp>(name);
}

// Creates the three records, turns the rows of the field tables into their fields and ties the
// change codes to this module's handlers. The handlers set by field name at the end need the
// fields to exist, so they come after the loops.
void TDM_DatHeatGains::BuildRecords() {
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  devItem_ = CreateComponent<TQKDBRecord>("R_DatQDevItem");
  personItem_ = CreateComponent<TQKDBRecord>("R_DatQPersonItem");
  // The tables are constant data and cannot hold a handler bound to a module, so they carry a code
  // and this lambda turns it into one. The handlers capture this, so the module must outlive its
  // fields. A new code needs a case here, or its field stays without a change handler.
  const auto hook = [this](TCustomQKField& field, uint8_t change) {
    switch (change) {
      case kChangeCheck: field.OnChange = [this](TCustomQKField& s) { OnChangeCheckData(s); }; break;
      // The residential and non-residential mode fields both carry this code and edit the same
      // value, so one handler serves both.
      case kChangeMode: field.OnChange = [this](TCustomQKField& s) { PF_HGainsCalcModeChange(s); }; break;
      case kChangePeopleMode: field.OnChange = [this](TCustomQKField& s) { PF_PeopleHGainsCalcModeChange(s); }; break;
      case kChangeDevMode: field.OnChange = [this](TCustomQKField& s) { PF_DevHGainsCalcModeChange(s); }; break;
      case kChangeUsage: field.OnChange = [this](TCustomQKField& s) { PF_BuildingsUsageSymbolCRC32Change(s); }; break;
      case kChangeQLight: field.OnChange = [this](TCustomQKField& s) { PF_QLightSymbolCRC32Change(s); }; break;
      case kChangeBetaL: field.OnChange = [this](TCustomQKField& s) { PF_BetaLSymbolCRC32Change(s); }; break;
      case kChangeVexLight: field.OnChange = [this](TCustomQKField& s) { PF_VexLightChange(s); }; break;
      case kChangeVentilation:
        field.OnChange = [this](TCustomQKField& s) { PF_LightHandleVantilationChange(s); };
        break;
      case kChangeQint: field.OnChange = [this](TCustomQKField& s) { PF_QintSymbolCRC32Change(s); }; break;
      case kChangeQDev: field.OnChange = [this](TCustomQKField& s) { PF_QDevSymbolCRC32Change(s); }; break;
      case kChangeQPerson: field.OnChange = [this](TCustomQKField& s) { PF_QPersonSymbolCRC32Change(s); }; break;
      // Rows that name no handler, such as the labels and the result fields, keep OnChange unset.
      default: break;
    }
    // Done apart from the switch because it comes on top of the change handler: a field that picks
    // a catalogue item also gets its text from CatSymbolGetText.
    if (IsCatalogueChoice(change)) field.OnGetText = CatSymbolGetText;
  };
  for (const TFieldDef& def : kData) hook(*AddTableField(*this, *data_, def), def.Change);
  // Device and person rows differ only in record and table, so pairing them lets one loop build
  // both. A wrong pairing would still compile, as both pairs have the same type.
  for (const auto& [record, defs] : {std::pair{devItem_, std::span<const TItemFieldDef>(kDevItem)},
                                     std::pair{personItem_, std::span<const TItemFieldDef>(kPersonItem)}})
    for (const TItemFieldDef& def : defs) {
      TCustomQKField* field = AddTableField(*this, *record, def.Def);
      // An empty text must not be passed on, as it would replace whatever the field uses by
      // itself. Only three of the device rows get past this test.
      if (!def.TabCaption.View().empty()) field->SetTabCaption(std::string(def.TabCaption));
      hook(*field, def.Def.Change);
    }
  data_->OnFLinkObject = [this](TCustomQKDBRecord&) { R_DataFLinkObject(); };
  // The two entering handlers bring the limits of the chosen item back.
  Field("PF_QLight")->OnControlEnter = [this](TQKField0&, IFieldControl*) { UpdateQLightLimits(); };
  Field("PF_BetaL")->OnControlEnter = [this](TQKField0&, IFieldControl*) { UpdateBetaLLimits(); };
  // One PF_QDev field serves all rows of the device table, so the limits in force may still be
  // those of another item. They are renewed just before a typed text is checked.
  Field("PF_QDev")->OnCheckText = [this](TCustomQKField&, bool, bool, const std::string&, uint8_t&,
                                         bool& useDefaultProc) {
    UpdateQDevLimits();
    // This handler only prepares the limits and judges nothing itself, so the field's default
    // check still has to run.
    useDefaultProc = true;
  };
}

// Collects the fields into named groups. The members are found by name through Field(), so
// BuildRecords must have run before. Groups may overlap: PF_QDevMid belongs to FG_DisposMode,
// FG_SeparatedHGMode and FG_UFunctionDevMode at once.
void TDM_DatHeatGains::BuildGroups() {
  // Only the first call below uses the returned pointer. The other groups remain as components
  // under the names given here.
  const auto group = [this](const char* name, std::initializer_list<const char*> members) {
    auto* g = CreateComponent<TQKFieldsGroup>(name);
    for (const char* member : members) g->AddMember(Field(member));
    return g;
  };
  // The lists are named because they are used twice, for their own group and for FG_DisposMode.
  // Copying an initializer_list does not copy its elements, so the copies made below rely on these
  // variables living to the end of the method.
  const std::initializer_list<const char*> simple = {"PF_QintSymbolCRC32", "PF_Qint"};
  // Holds the device mode fields of both residential and non-residential gains, so this group
  // alone does not tell which of the two applies.
  const std::initializer_list<const char*> separated = {"PF_BuildingsUsageSymbolCRC32",
                                                        "PF_NonResidDevHGainsCalcMode",
                                                        "PF_ResidDevHGainsCalcMode",
                                                        "PF_FiDev",
                                                        "PF_PeopleHGainsCalcMode",
                                                        "PF_QDevMid",
                                                        "PF_QDevUsed"};
  const std::initializer_list<const char*> installations = {"PF_QWInstHGAf", "PF_QHInstHGAf"};
  // The PFL_ labels are members too, so the headings of the lighting hours go along with their
  // input fields.
  const std::initializer_list<const char*> lighting = {"PF_QLightSymbolCRC32",
                                                       "PF_QLight",
                                                       "PF_LightHandleVantilation",
                                                       "PF_VexLight",
                                                       "PF_AlfaL",
                                                       "PF_BetaLSymbolCRC32",
                                                       "PF_BetaL",
                                                       "PFL_LightHours",
                                                       "PFL_WeekLightHours",
                                                       "PF_WeekLightHours",
                                                       "PFL_SaturdayLightHours",
                                                       "PF_SaturdayLightHours",
                                                       "PFL_SundayLightHours",
                                                       "PF_SundayLightHours",
                                                       "PF_FiLight"};
  // Starts empty and takes the fields of all four lists, 2 + 7 + 2 + 15 = 26. The lists share no
  // field, so each is added once.
  TQKFieldsGroup* dispos = group("FG_DisposMode", {});
  // A field added to one of the four lists reaches both its own group and this one. Fields named
  // only in the calls further down, such as PF_ObjNres, stay out of FG_DisposMode.
  for (const auto& members : {simple, separated, installations, lighting})
    for (const char* member : members) dispos->AddMember(Field(member));
  group("FG_SimpleHGMode", simple);
  group("FG_SeparatedHGMode", separated);
  group("FG_InstHG", installations);
  group("FG_LightHG", lighting);
  group("FG_PDensityPeopleMode", {"PF_PeopleDensityClass"});
  group("FG_PCountPeopleMode", {"PF_ObjNres"});
  group("FG_PDensityAndCountPeople", {"PF_APeople", "PF_QPeopleMid"});
  // Four of the seven fields of FG_SeparatedHGMode, without the mode choices themselves.
  group("FG_UFunctionDevMode", {"PF_QDevMid", "PF_QDevUsed", "PF_BuildingsUsageSymbolCRC32", "PF_FiDev"});
  group("FG_RoomGroupPeopleHGResults", {"PF_TihmC", "PF_TihmH"});
  group("FG_RoomGroupResults", {"PF_QHG_H", "PF_QHG_C", "PF_Af", "PF_QHGAf_H", "PF_QHGAf_C"});
  // The results of FG_RoomGroupResults without the area PF_Af.
  group("FG_Res", {"PF_QHG_C", "PF_QHG_H", "PF_QHGAf_C", "PF_QHGAf_H"});
}

namespace {

// Declared without a body on purpose of the two specialisations below: an item type that has none
// compiles but fails to link. They must stand before JoinItemTable is instantiated for their
// types.
template <class Item>
std::vector<std::unique_ptr<Item>>* ItemsOf(TDatHeatGains* gains);
template <>
std::vector<std::unique_ptr<TDatQDevItem>>* ItemsOf<TDatQDevItem>(TDatHeatGains* gains) {
  // Null gains become a null list, which the table handlers take as no rows. An empty list is not
  // null, so a first row can still be inserted into it.
  return gains ? &gains->DevItems : nullptr;
}
template <>
std::vector<std::unique_ptr<TDatQPersonItem>>* ItemsOf<TDatQPersonItem>(TDatHeatGains* gains) {
  return gains ? &gains->PersonItems : nullptr;
}

}  // namespace

// The two tables work alike over the two item lists of the current gains.
template <class Item>
void TDM_DatHeatGains::JoinItemTable(TDBTabData& table, TQKDBRecord& record) {
  // One record serves both the table and its rows, so it is linked to one item at a time.
  table.SetQKDBRecord(&record);
  table.SetQKDBRowRecord(&record);
  // The handlers ask for the current gains at each call and keep no list, so the tables follow
  // when other gains become current.
  table.OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const auto* items = ItemsOf<Item>(GetCurrentGains());
    count = items ? static_cast<int32_t>(items->size()) : 0;
  };
  table.OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const auto* items = ItemsOf<Item>(GetCurrentGains());
    // With three items, rows 0 to 2 give their item, while -1 and 3 give null. The pointer is only
    // lent: the gains' list goes on owning the item.
    object = items && row >= 0 && row < static_cast<int32_t>(items->size()) ? (*items)[static_cast<size_t>(row)].get()
                                                                            : nullptr;
  };
  table.OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
    TDatHeatGains* gains = GetCurrentGains();
    auto* items = ItemsOf<Item>(gains);
    // A row equal to the size is allowed and appends: with three items, 0 to 3 are accepted here,
    // but only 0 to 2 for deletion.
    isOk = items && row >= 0 && row <= static_cast<int32_t>(items->size());
    if (!isOk) return;
    auto item = std::make_unique<Item>();
    // The owner is set before the item enters the list, so no item there is without its gains.
    item->Owner = gains;
    // The list may reallocate, but it holds pointers, so the items keep their addresses and one
    // linked to a record stays valid.
    items->insert(items->begin() + row, std::move(item));
  };
  // The record is captured by reference, so it must live as long as the table's handler.
  table.OnDelRow = [this, &record](TCustomTabData&, int32_t row, bool& isOk) {
    auto* items = ItemsOf<Item>(GetCurrentGains());
    // Besides a valid row, deletion needs an item linked to the record. The check is on the
    // record's link as such, not on whether it is this row's item.
    isOk = items && record.LinkedObject() && row >= 0 && row < static_cast<int32_t>(items->size());
    if (!isOk) return;
    // The link has to go before the erase, which destroys the item: otherwise the record would be
    // left pointing at freed memory.
    record.ForceLinkedObject(nullptr);
    items->erase(items->begin() + row);
    // Called after the erase, so the handler finds the list already shortened. No field was
    // edited, so the record's first one stands in as the sender. Inserting a row makes no such
    // call.
    OnChangeCheckData(*record.GetField(0));
  };
}

// The records are dereferenced here, so BuildRecords has to come first.
void TDM_DatHeatGains::BuildTables() {
  devItems_ = CreateComponent<TDBTabData>("TD_DatQDevItems");
  personItems_ = CreateComponent<TDBTabData>("TD_DatQPersonItems");
  // The item type and the record must match: the type picks the list in the gains, and the record
  // gets its items linked. The compiler does not notice if the two records are swapped.
  JoinItemTable<TDatQDevItem>(*devItems_, *devItem_);
  JoinItemTable<TDatQPersonItem>(*personItems_, *personItem_);
}

}  // namespace hqz
