// The fields of the radiators' records: the emitter record and the room's
// emitter table, which shows the same fields in its own column order.
#include <string_view>
#include <vector>

#include "rooms/records/room_field_defs.h"

namespace hqz {
namespace {

using K = TRoomFieldKind;
using V = TRoomVars;
using C = TRoomChange;
// Used for the type and for the R_ results. Rows with these flags have no default, no formula and
// no change action, as there is no user entry to react to.
constexpr uint8_t RONS = kRoomFieldReadOnly | kRoomFieldNotStored;
// Blank n/L: the size is selected; a blank share: the room's load not given to the other emitters;
// a blank valve: the common data's setting.
constexpr uint8_t OPT = kRoomFieldOptional;

// Members have to appear in the order in which TRoomFieldDef declares them; those left out take
// the struct's own defaults, which is why many numeric rows name no kind. An editable number
// usually comes as a trio: D_Lmax for the entered value, Lmax as the default and D_ForLmax for the
// formula text. PF_RQdef is the one row without a value property, being of the Calculated kind.
// The Name is also the key by which kRoomColumns picks rows, so a field renamed here must be
// renamed there too.
constexpr TRoomFieldDef kRadiators[] = {
    {.Name = "PF_NeedSelection", .Kind = K::Boolean, .Value = "D_NeedSelection", .Caption = "Dobieraj"_cp,
     .Change = C::CalcItem},
    {.Name = "PF_DTyp", .Kind = K::LookUp, .Value = "Typ", .Caption = "Typ"_cp, .Flags = RONS,
     .LookUp = "DM_CatRad.LUp_Types"},
    {.Name = "PF_DDisplaySymbol", .Kind = K::String, .Value = "D_DisplaySymbol", .Default = "DisplaySymbol",
     .Caption = "Symbol"_cp, .Change = C::CalcItem},
    {.Name = "PF_DNL", .Value = "D_NL", .Default = "NL", .Formula = "D_ForNL", .Caption = "n/L"_cp, .Units = "el./m"_cp,
     .Min = 1, .Max = kOpenMax, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem, .Flags = OPT},
    {.Name = "PF_DQpr", .Value = "D_Qpr", .Default = "Qpr", .Formula = "D_ForQpr", .Caption = "!^F!~!-pr."_cp,
     .Units = "%"_cp, .Min = 0.1, .Max = 100, .Decimals = 1, .Vars = V::Global, .Change = C::CalcItem, .Flags = OPT,
     .LookUp = "DM_CatRad.LUp_Qpr"},
    {.Name = "PF_DBeta2", .Value = "D_Beta2", .Default = "Beta2", .Formula = "D_ForBeta2", .Caption = "Usyt"_cp,
     .Min = 1, .Max = 1.1, .Decimals = 2, .Vars = V::Global, .Change = C::CalcItem,
     .LookUp = "DM_CatRad.LUp_Beta2"},
    {.Name = "PF_DBeta4", .Value = "D_Beta4", .Default = "Beta4", .Formula = "D_ForBeta4", .Caption = "Osł."_cp,
     .Min = 1, .Max = 1.4, .Decimals = 2, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_DLmax", .Value = "D_Lmax", .Default = "Lmax", .Formula = "D_ForLmax", .Caption = "L!-max"_cp,
     .Units = "m"_cp, .Min = 0, .Max = 100, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem},
    {.Name = "PF_DBeta1Pipe", .Value = "D_Beta1Pipe", .Default = "Beta1Pipe", .Formula = "D_FordBeta1Pipe",
     .Caption = "!^b"_cp, .Min = 0.05, .Max = 0.95, .Decimals = 2, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_DTs", .Value = "D_Ts", .Default = "Ts", .Formula = "D_ForTs", .Caption = "!^q!~!-s"_cp,
     .Units = "°C"_cp, .Min = 25, .Max = 150, .Decimals = 1, .Vars = V::Temp, .Change = C::CalcItem},
    {.Name = "PF_DdT", .Value = "D_dT", .Default = "dT", .Formula = "D_FordT", .Caption = "!^Dq!~!-r"_cp,
     .Units = "K"_cp, .Min = 5, .Max = 99.9, .Decimals = 1, .Vars = V::Temp, .Change = C::CalcItem},
    {.Name = "PF_DState", .Kind = K::LookUp, .Value = "D_State", .Default = "State", .Caption = "Stan"_cp,
     .Change = C::CheckItem, .LookUp = "DM_DatRad.LUp_ItemState"},
    {.Name = "PF_DConn", .Kind = K::LookUp, .Value = "D_Conn", .Default = "Conn", .Caption = "Podł"_cp,
     .Change = C::CalcItem, .LookUp = "DM_CatRad.LUp_ConnTypes"},
    {.Name = "PF_DHasTV", .Kind = K::LookUp, .Value = "D_HasTV", .Default = "HasTV", .Caption = "Z.T."_cp,
     .Change = C::CalcItem, .Flags = OPT, .LookUp = "DM_CatRad.LUp_TVCheck"},
    {.Name = "PF_RDisplaySymbol", .Kind = K::String, .Value = "R_DisplaySymbol", .Caption = "Symbol"_cp, .Flags = RONS},
    {.Name = "PF_RNel", .Kind = K::Integer, .Value = "R_Nel", .Caption = "n"_cp, .Units = "el."_cp, .Flags = RONS},
    {.Name = "PF_RL", .Value = "R_L", .Caption = "L"_cp, .Units = "m"_cp, .Decimals = 3, .Flags = RONS},
    {.Name = "PF_RH", .Value = "R_H", .Caption = "H"_cp, .Units = "m"_cp, .Decimals = 3, .Flags = RONS},
    {.Name = "PF_RG", .Value = "R_G", .Caption = "G"_cp, .Units = "m"_cp, .Decimals = 3, .Flags = RONS},
    {.Name = "PF_RQp", .Value = "R_Qp", .Caption = "!^F!~!-p,r"_cp, .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_RQr", .Value = "R_Qr", .Caption = "!^F!~!-r,r"_cp, .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_RQdef", .Kind = K::Calculated, .Caption = "!^F!~!-def,r"_cp, .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_RTs", .Value = "R_Ts", .Caption = "!^q!~!-r,s"_cp, .Units = "°C"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_RdT", .Value = "R_dT", .Caption = "!^Dq!~!-r,r"_cp, .Units = "K"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_RM", .Value = "R_M", .Caption = "M"_cp, .Units = "kg/s"_cp, .Decimals = 5, .Flags = RONS},
    {.Name = "PF_DRemarks", .Kind = K::String, .Value = "Remarks", .Caption = "Uwagi"_cp, .Flags = OPT},
};

// The columns of the room's emitter table.
constexpr std::string_view kRoomColumns[] = {
    "PF_NeedSelection", "PF_DTyp",   "PF_DDisplaySymbol", "PF_DNL",    "PF_DQpr",    "PF_DBeta2",
    "PF_DBeta4",        "PF_DLmax",  "PF_DConn",          "PF_DHasTV", "PF_DState",  "PF_DTs",
    "PF_DdT",           "PF_RDisplaySymbol", "PF_RNel",   "PF_RL",     "PF_RH",      "PF_RG",
    "PF_RQp",           "PF_RQr",    "PF_RQdef",          "PF_RTs",    "PF_RdT",     "PF_RM",
    "PF_DRemarks"};

}  // namespace

// Hands out the record's fields in the order of the array, without copying. The array has static
// storage, so the span stays valid for the whole run.
std::span<const TRoomFieldDef> RadiatorFields() { return kRadiators; }

// Gives the emitter table its columns: the same definitions as the record, but in the order of
// kRoomColumns. Since the rows are copied from kRadiators, a changed limit or caption shows up in
// both. PF_DBeta1Pipe is not among the column names and so appears in the record alone.
std::span<const TRoomFieldDef> RadiatorRoomFields() {
  // Built on the first call and kept, with the language guarding the initialisation against
  // concurrent first calls. It has to be static because the returned span points into it; a plain
  // local vector would be gone when the caller reads the span.
  static const std::vector<TRoomFieldDef> fields = [] {
    std::vector<TRoomFieldDef> ordered;
    // The outer loop runs over the column names, and that is what sets the order: PF_DConn is the
    // 13th row of kRadiators but the 9th name, so it lands at index 8. A name that matches no row
    // adds nothing and raises no error, so a misspelt name shows only as a missing column. A name
    // listed twice would give the column twice.
    for (const std::string_view name : kRoomColumns)
      for (const TRoomFieldDef& def : kRadiators)
        if (name == def.Name) ordered.push_back(def);
    return ordered;
  }();
  // The vector is const and does not change after it is built, so spans from earlier calls keep
  // pointing at valid rows.
  return fields;
}

}  // namespace hqz
