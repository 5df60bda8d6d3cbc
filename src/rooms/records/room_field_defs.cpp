// The fields of the room records. Temperatures take their formulas' variables
// from the temperatures of the common data, lengths, areas, volumes and
// levels from its dimensions, heat outputs from its heat outputs, the other
// numbers from its global variables.
#include "rooms/records/room_field_defs.h"

namespace hqz {
namespace {

using K = TRoomFieldKind;
using V = TRoomVars;
using C = TRoomChange;
using H = TRoomFormulaHook;
// AddField tests this bit by itself and answers it with SetReadOnly(true); it does not touch
// storing. A row with RO alone, such as PF_QTl, therefore cannot be edited but still has its store
// setting left as the field class made it. The read-only rows of these tables bind a Value and no
// Default or Formula, because nobody types into them.
constexpr uint8_t RO = kRoomFieldReadOnly;
// AddField answers this bit with SetStoreEnabled(false). It says nothing about editing, so a field
// that must also refuse input needs the read-only bit as well. PF_Frh carries it alone, being a
// calculated field that binds no property.
constexpr uint8_t NS = kRoomFieldNotStored;
// The bits are 1 and 2, so the value is 3, and AddField's separate tests both succeed: PF_QHL
// becomes read-only and is left out of storing. Choose between this and RO by whether the result
// has to be stored; neighbouring result rows differ in that, as PF_Qv and PF_QTQVFh do.
constexpr uint8_t RONS = kRoomFieldReadOnly | kRoomFieldNotStored;
// Leads to SetRequired(false). Without the bit AddField makes no call at all and the field keeps
// the required state of its class. A number can carry it too: PF_Qhgadd may stay blank, while
// PF_QHEAddQ, also a heat output in watts, does not have the flag.
constexpr uint8_t OPT = kRoomFieldOptional;
// The value is 2 | 4 = 6. The three symbols of the room's owners use it: a room may belong to no
// floor, zone or group, so a blank must be accepted, and the symbol is not stored with the room's
// fields.
constexpr uint8_t NSOPT = kRoomFieldNotStored | kRoomFieldOptional;

// AddRecord walks the rows from top to bottom, so their order is the order of the record's fields.
// Name becomes the component name by which Field() and BuildFieldGroups find the field; a renamed
// row drops out of its group without any message. Omitted members keep the defaults of
// TRoomFieldDef: the kind is Float, and the range 0 to -1 means no range. Giving Max alone is
// enough for a range from zero: PF_N50 accepts 0 to 20. Where negative numbers are valid, Min has
// to be written, as for PF_Ti with -70 to 50.
constexpr TRoomFieldDef kRoomData[] = {
    {.Name = "PF_Typ", .Kind = K::LookUp, .Value = "Typ", .Caption = "Typ"_cp, .LookUp = "DM_DatRoom.LUp_Types"},
    {.Name = "PF_Symbol", .Kind = K::String, .Value = "Symbol", .Caption = "Symbol"_cp, .Change = C::CalcItem},
    {.Name = "PF_FloorSymbol", .Kind = K::String, .Value = "FloorDisplaySymbol", .Caption = "Kondygnacja"_cp,
     .Flags = NSOPT},
    {.Name = "PF_BuildingZoneSymbol", .Kind = K::String, .Value = "BuildingZoneDisplaySymbol", .Caption = "Strefa"_cp,
     .Flags = NSOPT},
    {.Name = "PF_RoomGroupSymbol", .Kind = K::String, .Value = "RoomGroupDisplaySymbol", .Caption = "Grupa"_cp,
     .Flags = NSOPT},
    {.Name = "PF_LikeItemDisplaySymbol", .Kind = K::String, .Value = "D_LikeItemDisplaySymbol",
     .Caption = "Jak pomieszczenie"_cp, .Flags = OPT},
    {.Name = "PF_DataRoomTypeStr", .Kind = K::String, .Value = "D_RoomTypeStr", .Default = "RoomTypeStr",
     .Caption = "Typ pomieszczenia"_cp, .Change = C::CalcItemAndGroup, .Flags = OPT, .LookUp = "DM_DatRoom.SLUp_Types"},
    {.Name = "PF_Ti", .Value = "D_TiH", .Default = "TiH", .Formula = "D_ForTiH", .Caption = "!^q!~!-int,H!="_cp,
     .Units = "°C"_cp, .Min = -70, .Max = 50, .Decimals = 1, .Vars = V::Temp, .Change = C::CalcItem,
     .Hook = H::RoomTemperature},
    {.Name = "PF_TiC", .Value = "D_TiC", .Default = "TiC", .Formula = "D_ForTiC", .Caption = "!^q!~!-int,C!="_cp,
     .Units = "°C"_cp, .Min = -70, .Max = 50, .Decimals = 1, .Vars = V::Temp, .Change = C::CalcItem},
    {.Name = "PF_Description", .Kind = K::String, .Value = "D_Description", .Default = "Description",
     .Caption = "Opis"_cp, .Flags = OPT, .LookUp = "DM_DatRoom.LUp_Description"},
    {.Name = "PF_Remarks", .Kind = K::String, .Value = "Remarks", .Caption = "Uwagi"_cp, .Flags = OPT},
    {.Name = "PF_LikeRoom", .Kind = K::String, .Value = "LikeRoom", .Caption = "Jak pomieszcz."_cp,
     .Change = C::CalcItem, .Flags = OPT},
    {.Name = "PF_Tight", .Kind = K::LookUp, .Value = "D_Tight", .Default = "Tight", .Change = C::CalcItemAndGroup,
     .LookUp = "DM_DatGlobalHQZ.LUp_Tight"},
    {.Name = "PF_N50", .Value = "D_N50", .Default = "N50", .Formula = "D_ForN50", .Units = "1/h"_cp, .Max = 20,
     .Decimals = 2, .Vars = V::Global, .Change = C::CalcItemAndGroup},
    {.Name = "PF_BuildingType", .Kind = K::LookUp, .Value = "BuildingType", .Caption = "Typ strefy budynku"_cp,
     .Flags = RONS},
    {.Name = "PF_BuildingWTType", .Kind = K::LookUp, .Value = "BuildingWTType", .Flags = RONS},
    {.Name = "PF_ConstrType", .Kind = K::LookUp, .Value = "D_ConstrType", .Default = "ConstrType",
     .Change = C::CalcItemAndGroup, .LookUp = "DM_DatGlobalHQZ.LUp_ConstrType"},
    {.Name = "PF_Cm", .Value = "D_CmA", .Default = "CmA", .Formula = "D_ForCmA", .Units = "kJ/(K·m²)"_cp, .Min = 50,
     .Max = 2000, .Decimals = 2, .Vars = V::Global, .Change = C::CalcItemAndGroup},
    {.Name = "PF_ScheduleH", .Kind = K::String, .Value = "D_ScheduleH", .Default = "ScheduleH",
     .Change = C::CheckItem},
    {.Name = "PF_ScheduleC", .Kind = K::String, .Value = "D_ScheduleC", .Default = "ScheduleC",
     .Change = C::CheckItem},
    {.Name = "PF_HeatImpairment", .Kind = K::LookUp, .Value = "D_HeatImpairment", .Default = "HeatImpairment",
     .Change = C::CalcItem, .LookUp = "DM_DatGlobalHQZ.LUp_HeatImpairmentType"},
    {.Name = "PF_LFhrErr", .Kind = K::Label},
    {.Name = "PF_HeatingTime", .Value = "D_HeatingTime", .Default = "HeatingTime", .Formula = "D_ForHeatingTime",
     .Units = "h"_cp, .Min = 1, .Max = 4, .Decimals = 1, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_HeatImpairmentdT", .Value = "D_HeatImpairmentdT", .Default = "HeatImpairmentdT",
     .Formula = "D_ForHeatImpairmentdT", .Units = "K"_cp, .Min = 1, .Max = 4, .Decimals = 1, .Vars = V::Temp,
     .Change = C::CalcItem},
    {.Name = "PF_Frh", .Kind = K::Calculated, .Decimals = 1, .Flags = NS},
    {.Name = "PF_Vtype", .Kind = K::LookUp, .Value = "D_Vtype", .Default = "VtypeVisible",
     .Caption = "System wentylacji"_cp, .Change = C::CalcItemAndGroup, .LookUp = "DM_DatVent.LUp_RoomVType"},
    {.Name = "PFL_VV", .Kind = K::Label, .Caption = "Powietrze wentylacyjne"_cp},
    {.Name = "PF_UseType", .Kind = K::LookUp, .Value = "D_UseType", .Default = "UseType", .Caption = "Użytkowanie"_cp,
     .Change = C::CalcItem, .LookUp = "DM_DatGlobalHQZ.LUp_GlobalUseType"},
    {.Name = "PF_HeatingType", .Kind = K::LookUp, .Value = "D_HeatingType", .Default = "HeatingType",
     .Caption = "Typ ogrzewania"_cp, .Change = C::CalcItem, .LookUp = "DM_DatGlobalHQZ.LUp_HeatingType"},
    {.Name = "PF_CoolingType", .Kind = K::LookUp, .Value = "D_CoolingType", .Default = "CoolingType",
     .Caption = "Typ chłodzenia"_cp, .Change = C::CalcItem, .LookUp = "DM_DatGlobalHQZ.LUp_CoolingType"},
    {.Name = "PF_Storey", .Kind = K::LookUp, .Value = "D_Storey", .Default = "Storey", .Caption = "Kondygnacja"_cp,
     .Change = C::CalcItem, .LookUp = "DM_DatGlobalHQZ.LUp_Storey"},
    {.Name = "PF_FloorLevel", .Value = "D_FloorLevel", .Default = "FloorLevel", .Formula = "D_ForFloorLevel",
     .Caption = "Rzędna podłogi"_cp, .Units = "m"_cp, .Min = -1000, .Max = 1000, .Decimals = 2, .Vars = V::Dim,
     .Change = C::CalcItemAndGroup},
    {.Name = "PF_Hs", .Value = "D_Hs", .Default = "Hs", .Formula = "D_ForHs", .Caption = "H!-i"_cp, .Units = "m"_cp,
     .Min = 0.1, .Max = 1000, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItemAndGroup},
    {.Name = "PF_F", .Value = "D_F", .Default = "F", .Formula = "D_ForF", .Caption = "A"_cp, .Units = "m!+2"_cp,
     .Min = 0.5, .Max = 99000, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItemAndGroup},
    {.Name = "PF_V", .Value = "D_V", .Default = "V", .Formula = "D_ForV", .Caption = "V"_cp, .Units = "m!+3"_cp,
     .Min = 0.5, .Max = 1000000, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItemAndGroup},
    {.Name = "PF_P", .Value = "D_P", .Default = "P", .Formula = "D_ForP", .Caption = "P!-g"_cp, .Units = "m"_cp,
     .Min = 0.1, .Max = 9999.9, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem, .Hook = H::BlankIsNoValue},
    {.Name = "PF_A", .Value = "D_A", .Default = "A", .Formula = "D_ForA", .Caption = "A!-g"_cp, .Units = "m!+2"_cp,
     .Min = 0.1, .Max = 99999.9, .Decimals = 2, .Vars = V::Dim, .Change = C::CalcItem, .Hook = H::BlankIsNoValue},
    {.Name = "PF_d1", .Value = "d1", .Caption = "d!-1"_cp, .Units = "m"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_d2", .Value = "d2", .Caption = "d!-2"_cp, .Units = "m"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_Qhgadd", .Value = "D_Qhgadd", .Default = "Qhgadd", .Formula = "D_ForQhgadd", .Caption = "!^F!~!-hg"_cp,
     .Units = "W"_cp, .Vars = V::Qpower, .Change = C::CalcItem, .Flags = OPT},
    {.Name = "PF_Qhginst", .Value = "Qhginst", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_QT", .Value = "QT", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_QTho", .Value = "QTho", .Caption = "!^F!~!-Tu"_cp, .Units = "W"_cp, .Flags = RO},
    {.Name = "PF_QTl", .Value = "QTl", .Units = "W"_cp, .Flags = RO},
    {.Name = "PF_HT", .Value = "HTbtr", .Units = "W/K"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_HV", .Value = "HVbtr", .Units = "W/K"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_Qrh", .Value = "Qrh", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_Fh", .Value = "Fhcorabs", .Caption = "f!-h"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_N", .Value = "Nv", .Units = "1/h"_cp, .Decimals = 2, .Flags = RONS},
    {.Name = "PF_Tv", .Value = "Tv", .Units = "°C"_cp, .Decimals = 1, .Flags = RONS},
    {.Name = "PF_Vv", .Value = "Vv", .Units = "m!+3!=/h"_cp, .Decimals = 1, .Flags = RONS},
    {.Name = "PF_Qv", .Value = "Qv", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_QTQVFh", .Value = "QFh", .Units = "W"_cp, .Flags = RO},
    {.Name = "PF_KnownQ", .Kind = K::Boolean, .Value = "KnownQ",
     .Caption = "Pomieszczenie o znanych stratach ciepła"_cp,
     .LookUp = "DM_System.LUp_Check"},
    {.Name = "PF_QHL", .Value = "QHL", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_QHLc", .Value = "QHLc", .Caption = "!^F!~!-HL,c"_cp, .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_Q_F", .Value = "QHL_F", .Units = "W/m!+2"_cp, .Decimals = 1, .Flags = RONS},
    {.Name = "PF_Q_V", .Value = "QHL_V", .Units = "W/m!+3"_cp, .Decimals = 1, .Flags = RONS},
    {.Name = "PF_SelectRad", .Kind = K::Boolean, .Value = "SelectRad",
     .Caption = "Dobieraj grzejniki w tym pomieszczeniu"_cp, .Change = C::CalcItem, .LookUp = "DM_System.LUp_Check"},
    {.Name = "PF_SelectRadVisibility", .Kind = K::Label, .Caption = "Wyniki doboru"_cp},
    {.Name = "PF_RadTVIncFProc", .Flags = OPT},
    {.Name = "PF_QHEAddQProc", .Value = "D_QHEAddQProc", .Default = "QHEAddQProc", .Formula = "D_ForQHEAddQProc",
     .Caption = "Procentowy udział mocy cieplnej innych urządzeń grzewczych !^F!~!-he,pr"_cp, .Units = "%"_cp,
     .Max = 100, .Decimals = 1, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_QHEAddQ", .Value = "D_QHEAddQ", .Default = "QHEAddQ", .Formula = "D_ForQHEAddQ",
     .Caption = "Moc cieplna innych urządzeń grzewczych !^F!~!-he"_cp, .Units = "W"_cp, .Max = 10000000,
     .Vars = V::Qpower, .Change = C::CalcItem},
    {.Name = "PF_Qprad", .Value = "Qprad", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_Qrad", .Value = "Qrad", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_Qdefrad", .Value = "Qdefrad", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_QallHE", .Value = "QallHE", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_Qdef", .Value = "Qdef", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PFL_OtherRoomsDatDivideTo", .Kind = K::Label,
     .Caption = "Straty ciepła rozdzielane z sąsiednich pomieszczeń"_cp},
    {.Name = "PFL_R_DivideTo", .Kind = K::Label, .Caption = "Rozdziel !^F!~!-HL!= do:"_cp},
    {.Name = "PF_NoTBDetailedAutoGenerate", .Kind = K::Boolean, .Value = "NoTBDetailedAutoGenerate",
     .Caption = "Nie generuj automatycznie liniowych mostków cieplnych w tym pomieszczeniu"_cp, .Change = C::CalcItem},
    {.Name = "PF_ZType", .Kind = K::LookUp, .Value = "D_ZType", .Default = "ZType",
     .Caption = "Usytuowanie pomieszczenia"_cp, .LookUp = "DM_DatVent.LUo_Z"},
    {.Name = "PF_Z", .Value = "D_Z", .Default = "Z", .Formula = "D_ForZ",
     .Caption = "Współczynnik zacienienia pomieszczenia"_cp, .Max = 1, .Decimals = 2, .Vars = V::Global},
    {.Name = "PF_QintSymbolCRC32", .Kind = K::LookUp, .Value = "D_QintSymbolCRC32", .Default = "QintSymbolCRC32",
     .Caption = "Jednostkowe wewnętrzne zyski ciepła"_cp, .LookUp = "DM_CatQint.CLUp_Qint"},
    {.Name = "PF_Qint", .Value = "D_Qint", .Default = "Qint", .Formula = "D_ForQint", .Units = "W/m!+2"_cp, .Max = 30,
     .Decimals = 2, .Vars = V::Global},
};

// An air flow of the ventilation system, m³/h.
constexpr TRoomFieldDef Flow(const char* name, const char* value, const char* defaultValue, const char* formula) {
  // All four parameters are plain texts, so the compiler does not notice two of them swapped. For
  // PF_VBVmin the user's value goes to D_Vmin, the effective value comes from Vmin and the formula
  // text is kept in D_ForVmin. Min is left at 0, which with this Max gives the range 0 to 1000000.
  // No caption is set; TakeVentSettings can supply one from the ventilation module. A change tells
  // the room's group before the room is recalculated, so use this only for flows that concern the
  // group as well.
  return {.Name = name, .Value = value, .Default = defaultValue, .Formula = formula, .Units = "m!+3!=/h"_cp,
          .Max = 1000000, .Decimals = 1, .Vars = V::Dim, .Change = C::CalcItemAndGroup};
}
// A read-only air flow.
constexpr TRoomFieldDef FlowResult(const char* name, const char* value) {
  // Only the Value property is bound: there is no effective value to fall back on, no formula and
  // no change to report. The flag is RO and not RONS, so storing stays as the field class sets it.
  // Results that need no upper limit, such as PF_VBVInf, or a caption of their own, such as
  // PF_VBVve, are written out in the table instead.
  return {.Name = name, .Value = value, .Units = "m!+3!=/h"_cp, .Max = 1000000, .Decimals = 1, .Flags = RO};
}
// An efficiency of heat recovery or recirculation, %.
constexpr TRoomFieldDef Efficiency(const char* name, const char* value, const char* defaultValue,
                                    const char* formula, double max, TRoomChange change) {
  // The limit and the reported change are parameters because the rows differ in them: the share
  // goes up to 100, heat recovery to 95 and the PF_VBEtaWG pair to 70. Limits are in per cent, so
  // 95 means 95 % and not a factor of 0.95. With C::None, as PF_VBEtaRecirEo has it, SetHandlers
  // installs no OnChange and an edit starts no recalculation by itself.
  return {.Name = name, .Value = value, .Default = defaultValue, .Formula = formula, .Units = "%"_cp, .Max = max,
          .Decimals = 1, .Vars = V::Global, .Change = change};
}
// A supply or exhaust temperature, °C.
constexpr TRoomFieldDef Temperature(const char* name, const char* value, const char* defaultValue,
                                     const char* formula) {
  // Min must be given here. Left out, it would be 0, and together with Max = 50 that would make a
  // range of 0 to 50 that excludes every temperature below freezing. V::Temp lets the formulas
  // name the temperatures of the common data, unlike the flows, which take their variables from
  // the dimensions.
  return {.Name = name, .Value = value, .Default = defaultValue, .Formula = formula, .Units = "°C"_cp, .Min = -65,
          .Max = 50, .Decimals = 1, .Vars = V::Temp, .Change = C::CalcItemAndGroup};
}

// The names matter beyond this table: TakeVentSettings looks in the ventilation module for a field
// of the same name, or of the name kVentSettingsSources gives, and takes caption, units and
// decimals from it. A row renamed here alone silently loses them, which shows at once because few
// rows write a caption. Names must also differ from those of the other tables, as all fields are
// components of one TRoomRecords; hence PF_VBN50 beside PF_N50, both binding D_N50. PF_VBD_Vc is
// the input of the cooled-air flow and PF_VBVc its read-only result. PF_VBVcor has only a lower
// limit in practice, 1 to kOpenMax.
constexpr TRoomFieldDef kVentSystem[] = {
    {.Name = "PF_VBNmin", .Value = "D_Nvmin", .Default = "Nvmin", .Formula = "D_ForNvmin", .Units = "1/h"_cp,
     .Max = 20, .Decimals = 2, .Vars = V::Global, .Change = C::CalcItemAndGroup},
    Flow("PF_VBVmin", "D_Vmin", "Vmin", "D_ForVmin"),
    FlowResult("PF_VBVa", "Vva"),
    Efficiency("PF_VBVeminShare", "D_VeminShare", "VeminShare", "D_ForVeminShare", 100, C::CalcItemAndGroup),
    Flow("PF_VBVemin", "D_Vemin", "Vemin", "D_ForVemin"),
    FlowResult("PF_VBVea", "Vvea"),
    {.Name = "PF_VBTight", .Kind = K::LookUp, .Value = "D_Tight", .Default = "Tight",
     .LookUp = "DM_DatGlobalHQZ.LUp_Tight"},
    {.Name = "PF_VBN50", .Value = "D_N50", .Default = "N50", .Formula = "D_ForN50", .Units = "1/h"_cp, .Max = 20,
     .Decimals = 2, .Vars = V::Global},
    {.Name = "PF_VBWindowAndDorCount", .Kind = K::Integer, .Value = "WindowAndDorCount", .Flags = RO},
    Efficiency("PF_VBEtaRecup", "D_EtaRecup", "EtaRecup", "D_ForEtaRecup", 95, C::CalcItemAndGroup),
    Efficiency("PF_VBEtaRecupEo", "D_EtaRecupEo", "EtaRecupEo", "D_ForEtaRecupEo", 95, C::CalcItemAndGroup),
    Efficiency("PF_VBEtaWG", "D_EtaWG", "EtaWG", "D_ForEtaWG", 70, C::CalcItemAndGroup),
    Efficiency("PF_VBEtaWGEo", "D_EtaWGEo", "EtaWGEo", "D_ForEtaWGEo", 70, C::CalcItemAndGroup),
    Efficiency("PF_VBEtaRecir", "D_EtaRecir", "EtaRecir", "D_ForEtaRecir", 95, C::CalcItemAndGroup),
    Efficiency("PF_VBEtaRecirEo", "D_EtaRecirEo", "EtaRecirEo", "D_ForEtaRecirEo", 95, C::None),
    {.Name = "PF_VBEtaoc", .Value = "Etaoc", .Units = "%"_cp, .Max = 95, .Decimals = 1, .Flags = RO},
    {.Name = "PF_VBEtaocEo", .Value = "EtaocEo", .Caption = "!^h!~!-H,gn!~!-E,oc"_cp, .Units = "%"_cp, .Max = 95,
     .Decimals = 1, .Flags = RO},
    Temperature("PF_VBTsu", "D_Tsu", "Tsu", "D_ForTsu"),
    Temperature("PF_VBTsuRecup", "D_TsuRecup", "TsuRecup", "D_ForTsuRecup"),
    Temperature("PF_VBTsuRecir", "D_TsuRecir", "TsuRecir", "D_ForTsuRecir"),
    Flow("PF_VBVsumin", "D_Vsumin", "Vsumin", "D_ForVsumin"),
    Flow("PF_VBVsu", "D_Vsu", "Vsu", "D_ForVsu"),
    Flow("PF_VBVexmin", "D_Vexmin", "Vexmin", "D_ForVexmin"),
    Flow("PF_VBVex", "D_Vex", "Vex", "D_ForVex"),
    Temperature("PF_VBTc", "D_Tc", "Tc", "D_ForTc"),
    Flow("PF_VBD_Vc", "D_Vc", "Vc", "D_ForVc"),
    FlowResult("PF_VBVc", "Vc"),
    {.Name = "PF_VBVInf", .Value = "Vinf", .Units = "m!+3!=/h"_cp, .Decimals = 1, .Flags = RO},
    {.Name = "PF_VBVmechInf", .Value = "Vmechinf", .Units = "m!+3!=/h"_cp, .Decimals = 1, .Flags = RO},
    FlowResult("PF_VBVv", "Vv"),
    {.Name = "PF_VBN", .Value = "Nv", .Units = "1/h"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_VBVve", .Value = "Vve", .Caption = "V!-ve"_cp, .Units = "m!+3!=/h"_cp, .Max = 1000000, .Decimals = 1,
     .Flags = RO},
    {.Name = "PF_VBNe", .Value = "Nve", .Units = "1/h"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_VBVcor", .Value = "Vcor", .Min = 1, .Max = kOpenMax, .Decimals = 2, .Flags = RO},
    {.Name = "PF_VBHv", .Value = "Hvbtr", .Units = "W/K"_cp, .Decimals = 2, .Flags = RO},
    {.Name = "PF_VBTv", .Value = "Tv", .Units = "°C"_cp, .Decimals = 1, .Flags = RONS},
    {.Name = "PF_VBQv", .Value = "Qv", .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_VBQvoold", .Value = "Qvoold", .Caption = "!^F!~!-Vo"_cp, .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_VBQhgOld", .Value = "QhgOld", .Caption = "!^F!~!-hg"_cp, .Units = "W"_cp, .Flags = RONS},
    {.Name = "PF_VBTexForRec", .Value = "TexForRec", .Units = "°C"_cp, .Min = -65, .Max = 50, .Decimals = 1,
     .Flags = RO},
};

// PF_NVvItem holds either an air change rate or a flow, as its units say, so Build gives it a text
// handler of the ventilation module. Build uses that field without a null test: the row must exist
// under exactly this name. The first two rows ask for a recalculation of the room; the type and
// the efficiencies report no change. The efficiencies reach up to 99 %, not the 95 % of the
// ventilation system's heat recovery, so the two tables' limits must not be merged. No look-up is
// named for PF_VVType, so AddField neither attaches one nor puts it on the pending list.
constexpr TRoomFieldDef kAirStreams[] = {
    {.Name = "PF_NVvItem", .Value = "D_NVv", .Default = "NVv", .Formula = "D_ForNVv", .Caption = "V!-v"_cp,
     .Units = "1/h lub m!+3!=/h"_cp, .Max = 99999, .Decimals = 2, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_VTvitem", .Value = "D_Tv", .Default = "Tv", .Formula = "D_ForTv", .Caption = "T!-v"_cp,
     .Units = "°C"_cp, .Min = -50, .Max = 50, .Decimals = 1, .Vars = V::Temp, .Change = C::CalcItem},
    {.Name = "PF_VVType", .Kind = K::LookUp, .Value = "D_VType", .Default = "VType", .Caption = "Typ"_cp},
    {.Name = "PF_VEtaRecup", .Value = "D_EtaRecup", .Default = "EtaRecup", .Formula = "D_ForEtaRecup",
     .Caption = "!^h!~!-H,gn!~!-recup"_cp, .Units = "%"_cp, .Max = 99, .Decimals = 1, .Vars = V::Global},
    {.Name = "PF_VEtaRecupEo", .Value = "D_EtaRecupEo", .Default = "EtaRecupEo", .Formula = "D_ForEtaRecupEo",
     .Caption = "!^h!~!-H,gn!~!-E,recup"_cp, .Units = "%"_cp, .Max = 99, .Decimals = 1, .Vars = V::Global},
    {.Name = "PF_VEtaRecir", .Value = "D_EtaRecir", .Default = "EtaRecir", .Formula = "D_ForEtaRecir",
     .Caption = "!^h!~!-H,gn!~!-recir"_cp, .Units = "%"_cp, .Max = 99, .Decimals = 1, .Vars = V::Global},
    {.Name = "PF_VEtaRecirEo", .Value = "D_EtaRecirEo", .Default = "EtaRecirEo", .Formula = "D_ForEtaRecirEo",
     .Caption = "!^h!~!-H,gn!~!-E,recir"_cp, .Units = "%"_cp, .Max = 99, .Decimals = 1, .Vars = V::Global},
};

// A share starts at 0.1 %, so 0 is outside the range: a row that gives nothing away is not
// expressed by a zero share. The limit of 100 holds for one row; the table sets none for the sum
// of the rows, so two rows of 60 % both pass the field's own range. Changing the receiving room or
// the share recalculates the edited room, and PF_DivideQHLc then shows the resulting heat output,
// which cannot be typed in.
constexpr TRoomFieldDef kLoadShares[] = {
    {.Name = "PF_DivideToSymbol", .Kind = K::String, .Value = "D_DisplaySymbol", .Caption = "Pom."_cp,
     .Change = C::CalcItem},
    {.Name = "PF_Share", .Value = "D_Share", .Default = "Share", .Formula = "D_ForShare", .Caption = "!^F!~!-pr.!=%"_cp,
     .Units = "%"_cp, .Min = 0.1, .Max = 100, .Decimals = 1, .Vars = V::Global, .Change = C::CalcItem},
    {.Name = "PF_DivideQHLc", .Value = "QHLC", .Caption = "!^F!~!-HL"_cp, .Units = "W"_cp, .Flags = RO},
};

// The shares other rooms give: caption and units of the own shares' columns.
constexpr TRoomFieldDef kReceivedShares[] = {
    {.Name = "PF_ORRoomSymbol", .Kind = K::String, .Value = "RoomSymbol", .Caption = "Pom."_cp, .Flags = RONS},
    {.Name = "PF_ORShare",
     .Value = "Share",
     .Caption = "!^F!~!-pr.!=%"_cp,
     .Units = "%"_cp,
     .Min = 0.1,
     .Max = 100,
     .Decimals = 1,
     .Flags = RONS},
    {.Name = "PF_ORDivideQHLc",
     .Value = "QHLc",
     .Caption = "!^F!~!-HL"_cp,
     .Units = "W"_cp,
     .Min = 0.1,
     .Max = kOpenMax,
     .Flags = RONS},
};

}  // namespace

// The span points at a constexpr array with static storage, so it stays valid for the whole run
// and the caller owns nothing. The same holds for the functions below. The arrays are local to
// this source, which makes these functions the only way to reach them.
std::span<const TRoomFieldDef> RoomDataFields() { return kRoomData; }
// Build passes this record to TakeVentSettings straight after making it; the other records keep
// the captions, units and decimals written in their tables.
std::span<const TRoomFieldDef> RoomVentSystemFields() { return kVentSystem; }
std::span<const TRoomFieldDef> RoomAirStreamFields() { return kAirStreams; }
// These rows are the shares the edited room gives away and can be edited, unlike the received
// ones.
std::span<const TRoomFieldDef> RoomLoadShareFields() { return kLoadShares; }
// Every row is read-only, is not stored and reports no change, so a received share can only be
// altered in the room that gives it. The columns come in the same order as those of the own
// shares: symbol, share, heat output.
std::span<const TRoomFieldDef> RoomReceivedShareFields() { return kReceivedShares; }

}  // namespace hqz
