// The fields of a room's component rows and thermal-bridge rows.
#include "rooms/records/room_field_defs.h"

namespace hqz {
namespace {

using K = TRoomFieldKind;
using V = TRoomVars;
using C = TRoomChange;
using H = TRoomFormulaHook;
// Read-only does not always mean a plain result: PF_BCTe and PF_TBEl carry this flag together with
// a formula text and limits, so their numbers still come from a formula although the field itself
// takes no entry.
constexpr uint8_t RO = kRoomFieldReadOnly;
// In these tables PF_BCHt alone has both flags. The neighbouring results, such as PF_BCUkc and
// PF_BCQt, are read-only without the not-stored flag, so the two constants are not
// interchangeable.
constexpr uint8_t RONS = kRoomFieldReadOnly | kRoomFieldNotStored;
// For fields that may stay blank: the additions to length and height, the two bridge supplements
// and the remarks. The bridge rows for length, addition and count do not use it and deal with a
// blank through their hook instead.
constexpr uint8_t OPT = kRoomFieldOptional;

// PF_BCForTe and PF_BCTe share the text D_ForTeH: the first edits it as a string, which may name a
// room or a temperature, and the second turns it into a number between -70 and 50 through the
// OtherSideTemperature hook. A change to that text's property therefore concerns both rows.
// PF_BCdUtb and PF_BCdUtbOld keep separate values and texts but share the default dUtb and differ
// in their look-up lists. The additions allow negative numbers, so they can also shorten a
// dimension. PF_BCL_F takes a length or an area, hence its two units.
constexpr TRoomFieldDef kComponents[] = {
    {.Name = "PF_BCInsertLevel", .Kind = K::LookUp, .Value = "D_InsertLevel", .Default = "InsertLevel",
     .Caption = ">"_cp, .Change = C::CalcItem, .LookUp = "LUp_BCInsertLevel"},
    {.Name = "PF_BCDisplaySymbol", .Kind = K::String, .Value = "D_DisplaySymbol", .Default = "DisplaySymbol",
     .Caption = "Symbol"_cp, .Change = C::CalcItem, .LookUp = "DM_CatBC.CLUp_All"},
    {.Name = "PF_BCOrient", .Kind = K::LookUp, .Value = "D_Orient", .Caption = "Or."_cp, .Change = C::CalcItem,
     .LookUp = "LUp_BCOrient"},
    {.Name = "PF_BCForTe", .Kind = K::String, .Value = "D_ForTeH", .Caption = "Pomieszczenie lub !^q"_cp,
     .Units = "°C"_cp, .Change = C::CalcItem},
    {.Name = "PF_BCHeatOffType", .Kind = K::LookUp, .Value = "D_HeatOffType", .Default = "HeatOffType",
     .Caption = "PDS"_cp, .Change = C::CalcItem, .LookUp = "LUp_HoEnabled"},
    {.Name = "PF_BCL_F", .Value = "D_L_F", .Default = "L_F", .Formula = "D_ForL_F", .Caption = "L lub A"_cp,
     .Units = "m; m!+2"_cp, .Min = 0.01, .Max = 100000, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem},
    {.Name = "PF_BCH", .Value = "D_H", .Default = "H", .Formula = "D_ForH", .Caption = "H"_cp, .Units = "m"_cp,
     .Min = 0.01, .Max = 500, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem},
    {.Name = "PF_BCNo", .Kind = K::Integer, .Value = "D_No", .Default = "No", .Formula = "D_ForNo", .Caption = "N"_cp,
     .Units = "Szt."_cp, .Min = 1, .Max = 999, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_BCZ", .Value = "D_Z", .Default = "Z", .Formula = "D_ForZ", .Caption = "Z"_cp, .Max = 1,
     .Decimals = 2, .Vars = V::Global, .Change = C::CheckItem},
    {.Name = "PF_BCAlfa", .Value = "D_Alfa", .Default = "Alfa", .Formula = "D_ForAlfa", .Caption = "Kąt"_cp,
     .Units = "°"_cp, .Max = 90, .Vars = V::Global, .Change = C::CheckItem, .LookUp = "LUp_BCAlfa"},
    {.Name = "PF_BCL_FAdd", .Value = "D_L_FAdd", .Default = "L_FAdd", .Formula = "D_ForL_FAdd",
     .Caption = "!^D!~L/F"_cp, .Units = "m; m!+2"_cp, .Min = -100, .Max = 100, .Decimals = 2, .Vars = V::Dim,
     .Change = C::CalcItem, .Flags = OPT, .Hook = H::BlankIsNoValue},
    {.Name = "PF_BCHAdd", .Value = "D_HAdd", .Default = "HAdd", .Formula = "D_ForHAdd", .Caption = "!^D!~H"_cp,
     .Units = "m"_cp, .Min = -10, .Max = 10, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem, .Flags = OPT,
     .Hook = H::BlankIsNoValue},
    {.Name = "PF_BCdUtb", .Value = "D_dUtb", .Default = "dUtb", .Formula = "D_FordUtb", .Caption = "!^D!~U!-tb"_cp,
     .Max = 0.3, .Decimals = 3, .Vars = V::Global, .Change = C::CalcItem, .Flags = OPT,
     .LookUp = "DM_CatThermalBridge.LUp_TBEN_12831_TeGlass"},
    {.Name = "PF_BCdUtbOld", .Value = "D_dUtbOld", .Default = "dUtb", .Formula = "D_FordUtbOld",
     .Caption = "!^D!~U!-tb"_cp, .Units = "W/m!+2!=·K"_cp, .Max = 0.3, .Decimals = 3, .Vars = V::Global,
     .Change = C::CalcItem, .Flags = OPT, .LookUp = "DM_CatThermalBridge.LUp_TBPN_B_03406"},
    {.Name = "PF_BCF", .Value = "F", .Caption = "A"_cp, .Units = "m!+2"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_BCFC", .Value = "FC", .Caption = "A!-c"_cp, .Units = "m!+2"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_BCdT", .Value = "dTH", .Caption = "!^Dq"_cp, .Units = "K"_cp, .Decimals = 1, .Flags = RO},
    {.Name = "PF_BCUk", .Value = "Uk", .Caption = "U!-k"_cp, .Units = "W/m!+2!=·K"_cp, .Decimals = 3, .Flags = RO},
    {.Name = "PF_BCUkc", .Value = "Ukc", .Caption = "U!-kc"_cp, .Units = "W/m!+2!=·K"_cp, .Decimals = 3, .Flags = RO},
    {.Name = "PF_BCHt", .Value = "Htbtr", .Caption = "H!-T"_cp, .Units = "W/K"_cp, .Decimals = 2, .Flags = RONS},
    // The factor's text is the component data's D_ForEk, the name it is stored and published under.
    {.Name = "PF_Ek", .Value = "D_Ek", .Default = "Ek", .Formula = "D_ForEk", .Caption = "e!-k"_cp, .Min = 0.1,
     .Max = 2, .Decimals = 2, .Vars = V::Global},
    {.Name = "PF_BCQt", .Value = "Qt", .Caption = "!^F!~!-T"_cp, .Units = "W"_cp, .Flags = RO},
    {.Name = "PF_BCTeho", .Value = "TeHho", .Caption = "!^q!~!-u"_cp, .Units = "°C"_cp, .Decimals = 1, .Flags = RO},
    {.Name = "PF_BCQtho", .Value = "Qtho", .Caption = "!^F!~!-Tu"_cp, .Units = "W"_cp, .Flags = RO},
    {.Name = "PF_BCRemarks", .Kind = K::String, .Value = "Remarks", .Caption = "Uwagi"_cp, .Flags = OPT},
    {.Name = "PF_BCTe", .Value = "D_TeH", .Formula = "D_ForTeH", .Caption = "!^q!~!-e!+"_cp, .Units = "°C"_cp,
     .Min = -70, .Max = 50, .Decimals = 1, .Vars = V::Temp, .Flags = RO, .Hook = H::OtherSideTemperature},
};

// The property names are largely those TDatThermalBridge0 publishes. For a blank length in a
// bridge that holds something but has no number set, D_Ll gives no value while the default Ll
// gives 0; for the count, No gives 1. The upper limit of PF_TBNo is the largest int32_t, the type
// SetD_No takes. PF_TBEl turns a blank into no value, and GetEl then answers with 1. PF_TBPsiL
// shows Psil after any halving, and PF_TBQp reads Qt. PF_TB_Typ and PF_TB_Typ2 read the same
// property, but the second has no caption, change action or read-only flag.
constexpr TRoomFieldDef kBridges[] = {
    {.Name = "PF_TBIncludeInCalc", .Kind = K::Boolean, .Value = "IncludeInCalc", .Caption = "Obl"_cp,
     .Change = C::CalcItem, .LookUp = "DM_System.LUp_Check"},
    {.Name = "PF_TB_Typ", .Kind = K::LookUp, .Value = "Typ", .Caption = "Typ"_cp, .Change = C::CalcItem, .Flags = RO,
     .LookUp = "DM_CatThermalBridge.LUp_Types"},
    {.Name = "PF_TBDisplaySymbol", .Kind = K::String, .Value = "D_DisplaySymbol", .Default = "DisplaySymbol",
     .Caption = "Symbol"_cp, .Change = C::CalcItem},
    {.Name = "PF_TBLl", .Value = "D_Ll", .Default = "Ll", .Formula = "D_ForLl", .Caption = "l!-l"_cp, .Units = "m"_cp,
     .Max = 9999.99, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem, .Hook = H::PresetBridgeBlank},
    {.Name = "PF_TBLAdd", .Value = "D_LAdd", .Default = "LAdd", .Formula = "D_ForLAdd", .Caption = "!^D!~L"_cp,
     .Units = "m"_cp, .Min = -100, .Max = 100, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem,
     .Hook = H::PresetBridgeBlank},
    {.Name = "PF_TBNo", .Kind = K::Integer, .Value = "D_No", .Default = "No", .Formula = "D_ForNo", .Caption = "N"_cp,
     .Units = "szt."_cp, .Min = 1, .Max = 2147483647, .Vars = V::Global, .Change = C::CalcItem,
     .Hook = H::PresetBridgeBlank},
    {.Name = "PF_TBDescription", .Kind = K::String, .Value = "Description", .Caption = "Opis"_cp, .Flags = RO},
    {.Name = "PF_TBEl", .Value = "D_El", .Default = "El", .Formula = "D_ForEl", .Caption = "e!-l"_cp, .Min = 0.1,
     .Max = 2, .Decimals = 2, .Vars = V::Global, .Flags = RO, .Hook = H::BlankIsNoValue},
    {.Name = "PF_TBLlSum", .Value = "LlSum", .Caption = "l!-l,c"_cp, .Units = "m"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_TBdT", .Value = "dTH", .Caption = "!^Dq"_cp, .Units = "K"_cp, .Decimals = 1, .Flags = RO},
    {.Name = "PF_TBPsiL", .Value = "Psil", .Caption = "!^y!~!-l"_cp, .Units = "W/(m·K)"_cp, .Decimals = 3,
     .Flags = RO},
    {.Name = "PF_TBQp", .Value = "Qt", .Caption = "!^F!~!-Tl"_cp, .Units = "W"_cp, .Flags = RO},
    {.Name = "PF_TBRemarks", .Kind = K::String, .Value = "Remarks", .Caption = "Uwagi"_cp, .Flags = OPT},
    {.Name = "PF_TB_Typ2", .Kind = K::LookUp, .Value = "Typ", .LookUp = "DM_CatThermalBridge.LUp_Types"},
};

}  // namespace

// The span refers to the static array itself, so callers may keep it; its order is the order of
// the rows above.
std::span<const TRoomFieldDef> RoomComponentFields() { return kComponents; }
// Bridges have this one order, with no separate column list as the radiators have, so moving a row
// in kBridges moves it for every caller.
std::span<const TRoomFieldDef> RoomBridgeFields() { return kBridges; }

}  // namespace hqz
