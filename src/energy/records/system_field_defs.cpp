/*
 * Builds one field table per system or item record out of shared helpers that join a stem with
 * prefixes to get the property names. For a formula value with stem X the typed value is D_X, the
 * formula text D_ForX and, where there is one, the value in force plain X. Entries hold bare char
 * pointers, so a name joined at run time goes through Keep, while literals are stored directly.
 * The Make functions fill the tables in the order the fields are to stand, and the accessors at
 * the end build each table on first use and share it from then on.
 */
#include "energy/records/system_field_defs.h"

#include <string>

#include "core/text/cp1250_literal.h"

namespace hqz {
namespace {

using K = TFieldKind;

// The formulas of the systems may name the common data's global variables.
constexpr TFieldVars kVars = TFieldVars::Global;

// What sets one installation's system record apart from another's.
struct TInstallation {
  // Goes into the field names only: the properties behind them, such as D_InstExist, are the same
  // for each installation. The cooling table passes "C".
  const char* Letter;  // "H", "W", "V", "E"
  TCpText ExistCaption, MultiCaption, DontInherCaption;
  // The field stays in the table and is only flagged hidden.
  bool MultiHidden;
};

// One auxiliary device: its catalogue field, q_el and t_el, and whether
// t_el shows the system's run time while it has none of its own.
struct TAuxDevice {
  // Device is the stem of the property names. The three field names are written out because their
  // capitals vary (Pf_ and PF_), so they cannot be joined from the stem.
  const char *Device, *Catalogue, *Qel, *Tel;
  TCpText Caption;
  bool TelFromSystem;
  // The stem of the run time's properties where it is not the device's.
  const char* TelStem = nullptr;
};

// Entries are filled by position, and their order here is the order of the fields in the record. A
// true at the end makes AddDevice name a Default for the run time.
constexpr TAuxDevice kHeatingDevices[] = {
    {"HPompCir", "Pf_HPompCirSymbolCRC32", "Pf_qjelHPompCir", "Pf_telHPompCir", "Pompy obiegowe"_cp, true},
    {"HPompBuf", "Pf_HPompBufSymbolCRC32", "Pf_qjelHPompBuf", "Pf_telHPompBuf",
     "Pompa ładująca bufor w układzie ogrzewania"_cp, false},
    {"HBoilerAut", "Pf_HBoilerAutSymbolCRC32", "Pf_qjelHBoilerAut", "Pf_telHBoilerAut",
     "Napęd pomocniczy i regulacja kotła"_cp, true},
    {"HHeatPompAut", "Pf_HHeatPompAutSymbolCRC32", "Pf_qjelHHeatPompAut", "Pf_telHHeatPompAut",
     "Napęd pomocniczy pomp ciepła"_cp, false},
    {"HSolPompAut", "PF_HSolPompAutSymbolCRC32", "Pf_qjelHSolPompAut", "PF_telHSolPompAut",
     "Pompy i regulacja instalacji solarnej"_cp, false}};
// The buffer pump needs its own run-time stem: its hours bind to D_telwPompBuf and
// D_FortelwPompBuf, while its catalogue choice and q_el use D_WPompBufSymbolCRC32 and
// D_qjelWPompBuf. Property names are matched as text, so the small w has to stay.
constexpr TAuxDevice kHotWaterDevices[] = {
    {"WPompCir", "PF_WPompCirSymbolCRC32", "PF_qjelWPompCir", "PF_telWPompCir", "Pompy cyrkulacyjne"_cp, false},
    {"WPompBuf", "PF_WPompBufSymbolCRC32", "PF_qjelWPompBuf", "PF_telwPompBuf", "Pompa ładująca zasobnik"_cp, false,
     "wPompBuf"},
    {"WBoilerAut", "PF_WBoilerAutSymbolCRC32", "PF_qjelWBoilerAut", "PF_telWBoilerAut",
     "Napęd pomocniczy i regulacja kotła"_cp, false},
    {"WHeatPompAut", "PF_WHeatPompAutSymbolCRC32", "PF_qjelWHeatPompAut", "PF_telWHeatPompAut",
     "Napęd pomocniczy pomp ciepła"_cp, false},
    {"WSolPompAut", "PF_WSolPompAutSymbolCRC32", "PF_qjelWSolPompAut", "PF_telWSolPompAut",
     "Pompy i regulacja instalacji solarnej"_cp, false}};
constexpr TAuxDevice kVentilationDevices[] = {
    {"VFan", "PF_VFanSymbolCRC32", "PF_qjelVFan", "PF_telVFan", "Wentylatory"_cp, false}};

// With the letter "W" the first field is PF_WInstExist, bound to D_InstExist, with InstExist as
// the value in force. The letter keeps the field names of different installations apart although
// they bind to the same property names.
void AddInstallation(TFieldTable& t, const TInstallation& in) {
  const std::string l = in.Letter;
  t.Add({.Name = t.Keep("PF_" + l + "InstExist"),
         .Kind = K::LookUp,
         .Value = "D_InstExist",
         .Default = "InstExist",
         .Caption = in.ExistCaption});
  t.Add({.Name = t.Keep("PF_" + l + "MultySystem"),
         .Kind = K::LookUp,
         .Value = "D_MultiSystem",
         .Default = "MultiSystem",
         .Caption = in.MultiCaption,
         .Flags = in.MultiHidden ? kFieldHidden : uint8_t{0}});
  t.Add({.Name = t.Keep("PF_" + l + "DontInherMultiSystemData"),
         .Kind = K::Boolean,
         .Value = "DontInherMultiSystemData",
         .Caption = in.DontInherCaption});
  t.Add({.Name = t.Keep("PF_" + l + "InstDescription"),
         .Kind = K::String,
         .Value = "D_InstDescription",
         .Caption = "Opis instalacji"_cp});
  // Unlike the two look-ups above, the year names no value in force, only the typed value and its
  // formula text.
  t.Add({.Name = t.Keep("PF_" + l + "InstYearBuild"),
         .Kind = K::Integer,
         .Value = "D_InstYearBuild",
         .Formula = "D_ForInstYearBuild",
         .Caption = "Rok budowy instalacji"_cp,
         .Min = 1700,
         .Max = 2050,
         .Vars = kVars});
}

// Adds three fields per device: the catalogue choice, q_el and t_el. The heating flag changes
// nothing but two captions, which lose their ",i".
void AddDevice(TFieldTable& t, const TAuxDevice& d, bool heating) {
  // Only the run time uses the second stem. For HPompCir both are the same, giving D_telHPompCir,
  // D_FortelHPompCir and, since TelFromSystem is set, the Default telHPompCir; for HPompBuf the
  // Default is an empty text.
  const std::string device = d.Device, tel = d.TelStem ? d.TelStem : d.Device;
  t.Add({.Name = d.Catalogue, .Kind = K::LookUp, .Value = t.Keep("D_" + device + "SymbolCRC32"), .Caption = d.Caption});
  // The band starts at 0.01, so a q_el of zero lies outside it, while a run time of zero lies
  // within its own band.
  t.Add({.Name = d.Qel,
         .Value = t.Keep("D_qjel" + device),
         .Formula = t.Keep("D_Forqjel" + device),
         .Caption = heating ? "q!-el"_cp : "q!-el,i"_cp,
         .Units = "W/m!+2!="_cp,
         .Min = 0.01,
         .Max = 4,
         .Decimals = 2,
         .Vars = kVars});
  // The system keeps the text of the run time, not its value.
  t.Add({.Name = d.Tel,
         .Kind = K::Integer,
         .Value = t.Keep("D_tel" + tel),
         .Default = d.TelFromSystem ? t.Keep("tel" + tel) : "",
         .Formula = t.Keep("D_Fortel" + tel),
         .Caption = heating ? "t!-el"_cp : "t!-el,i"_cp,
         .Units = "h/rok"_cp,
         .Min = 0,
         .Max = 8760,
         .Vars = kVars});
}

// The symbol, share, carrier and w_i of an item, shared by the heating and
// electricity items.
void AddItemHead(TFieldTable& t, const std::string& letter, const char* carrier, const char* w, TCpText wCaption,
                 TCpText shareCaption = "Udział systemu"_cp) {
  // The item's properties carry no letter, so items of different systems can share this code. The
  // carrier and w_i field names come from the caller because they follow no common pattern:
  // PF_WHSymbolCRC32 for heating but PF_EWSymbolCRC32 for electricity.
  t.Add({.Name = t.Keep("PF_" + letter + "Symbol"),
         .Kind = K::String,
         .Value = "D_Symbol",
         .Default = "Symbol",
         .Caption = "Opis systemu"_cp});
  // Heating and cooling items get five head fields, hot-water and electricity items four. The
  // letter is a std::string, so this compares the text and not a pointer.
  if (letter == "H" || letter == "C")
    t.Add({.Name = t.Keep("PF_" + letter + "WorkParameters"),
           .Kind = K::String,
           .Value = "D_WorkParameters",
           .Default = "WorkParameters",
           .Caption = "Parametry pracy"_cp,
           .Units = "°C"_cp});
  // The share is in percent, not a fraction: half the load is 50, and the band leaves out zero.
  t.Add({.Name = t.Keep("PF_" + letter + "Share"),
         .Value = "D_Share",
         .Default = "Share",
         .Formula = "D_ForShare",
         .Caption = shareCaption,
         .Units = "%"_cp,
         .Min = 0.1,
         .Max = 100,
         .Decimals = 1,
         .Vars = kVars});
  t.Add({.Name = carrier,
         .Kind = K::LookUp,
         .Value = "D_WSymbolCRC32",
         .Default = "WSymbolCRC32",
         .Caption = "Nośnik energii końcowej"_cp});
  t.Add({.Name = w,
         .Value = "D_W",
         .Default = "W",
         .Formula = "D_ForW",
         .Caption = wCaption,
         .Min = 0,
         .Max = 4,
         .Decimals = 2,
         .Vars = kVars});
}

// A catalogue choice and the efficiency it gives, with its range.
void AddEfficiency(TFieldTable& t, const char* eta, TCpText catalogueCaption, TCpText caption, double min, double max) {
  // For "EtaHg" this gives PF_EtaHgSymbolCRC32 on D_EtaHgSymbolCRC32, then PF_EtaHg on D_EtaHg
  // with D_ForEtaHg and the Default EtaHg. The Default stores the eta pointer itself, so eta has
  // to outlive the table; the callers pass literals.
  const std::string name = eta;
  t.Add({.Name = t.Keep("PF_" + name + "SymbolCRC32"),
         .Kind = K::LookUp,
         .Value = t.Keep("D_" + name + "SymbolCRC32"),
         .Caption = catalogueCaption});
  t.Add({.Name = t.Keep("PF_" + name),
         .Value = t.Keep("D_" + name),
         .Default = eta,
         .Formula = t.Keep("D_For" + name),
         .Caption = caption,
         .Min = min,
         .Max = max,
         .Decimals = 2,
         .Vars = kVars});
}

// The table leaves by move or in place, which keeps the kept texts where they are. A copy would
// not do: its entries would still point into the texts of the table it was copied from.
TFieldTable MakeHSystem() {
  TFieldTable t;
  AddInstallation(t, {"H", "Czy w obiekcie jest instalacja ogrzewcza?"_cp, "Liczba systemów instalacji"_cp,
                      "Nie dziedzicz danych"_cp, false});
  // One loop over the device array gives fifteen fields, three for each of the five devices, after
  // those of the installation.
  for (const TAuxDevice& d : kHeatingDevices) AddDevice(t, d, true);
  return t;
}

TFieldTable MakeHSystemItem() {
  TFieldTable t;
  AddItemHead(t, "H", "PF_WHSymbolCRC32", "PF_WH", "w!-i"_cp);
  AddEfficiency(t, "EtaHg", "Rodzaj źródła ciepła"_cp, "!^h!~!-H,g"_cp, 0.5, 4);
  AddEfficiency(t, "EtaHd", "Lokalizacja źródła ciepła"_cp, "!^h!~!-H,d"_cp, 0.7, 1);
  // The stem is EtaHVe although the caption shows H,e; the property names follow the stem, so they
  // are D_EtaHVe and D_ForEtaHVe.
  AddEfficiency(t, "EtaHVe", "Rodzaj instalacji"_cp, "!^h!~!-H,e"_cp, 0.7, 1);
  AddEfficiency(t, "EtaHs", "Parametry zasobnika buforowego i jego usytuowanie"_cp, "!^h!~!-H,s"_cp, 0.8, 1);
  return t;
}

// A value of the hot-water use or of the lighting: its typed value, the
// value in force and the formula text.
TFieldDef Input(TFieldTable& t, const char* name, const char* property, TCpText caption, TCpText units, double min,
                double max, int32_t decimals) {
  // Keeps the joined names in the table but only returns the entry, so the caller still has to add
  // it. Name and Default are stored as passed and must outlive the table, which literals do. For
  // "Tcw" the entry binds D_Tcw, Tcw and D_ForTcw.
  const std::string p = property;
  return {.Name = name,
          .Value = t.Keep("D_" + p),
          .Default = property,
          .Formula = t.Keep("D_For" + p),
          .Caption = caption,
          .Units = units,
          .Min = min,
          .Max = max,
          .Decimals = decimals,
          .Vars = kVars};
}

// A value that is shown and not typed: it binds straight to the property in force, with neither a
// D_ value nor a formula. kFieldResult is set in each case and the caller can only add flags. The
// cast is needed because the bitwise or yields an int, which the braces would refuse to narrow.
TFieldDef Shown(const char* name, const char* property, TCpText caption, TCpText units, int32_t decimals,
                uint8_t flags = 0) {
  return {.Name = name,
          .Value = property,
          .Caption = caption,
          .Units = units,
          .Decimals = decimals,
          .Flags = static_cast<uint8_t>(kFieldResult | flags)};
}

// A catalogue choice with the choice in force.
TFieldDef Choice(TFieldTable& t, const char* name, const char* choice, TCpText caption) {
  // Unlike the choice in AddEfficiency, this one also names the choice in force. "Vcw" gives
  // D_VcwSymbolCRC32 with the Default VcwSymbolCRC32; both are joined here and so have to be kept.
  const std::string c = choice;
  return {.Name = name,
          .Kind = K::LookUp,
          .Value = t.Keep("D_" + c + "SymbolCRC32"),
          .Default = t.Keep(c + "SymbolCRC32"),
          .Caption = caption};
}

TFieldTable MakeWSystem() {
  TFieldTable t;
  AddInstallation(t, {"W", "Czy w obiekcie jest instalacja ciepłej wody?"_cp, "Liczba systemów instalacji"_cp,
                      "Nie dziedzicz danych"_cp, false});
  for (const TAuxDevice& d : kHotWaterDevices) AddDevice(t, d, false);
  // Carries both flags, result and hidden.
  t.Add(Shown("PF_QWnd", "QWnd", "Zapotrzebowanie ciepła użytkowego do podgrzania ciepłej wody, Q!-W,Nd!="_cp,
              "kWh/rok"_cp, 0, kFieldHidden));
  // Written out instead of going through Input, which sets no Kind, while this count has to be an
  // integer.
  t.Add({.Name = "PF_Li",
         .Kind = K::Integer,
         .Value = "D_Li",
         .Default = "Li",
         .Formula = "D_ForLi",
         .Caption = "Liczba jednostek odniesienia (j.o.), L!-i"_cp,
         .Min = 0,
         .Max = 100000,
         .Vars = kVars});
  // Also a result field, but Shown sets no Kind and this one is a text.
  t.Add({.Name = "PF_LiRUnitStr",
         .Kind = K::String,
         .Value = "LiUnits",
         .Caption = "Jednostka odniesiena L!-i!="_cp,
         .Flags = kFieldResult});
  t.Add(Input(t, "PF_tuz", "tuz", "Czas użytkowania, t!-UZ"_cp, "doby"_cp, 0, 8760, 0));
  t.Add(Input(t, "PF_tuzDelay", "tuzDelay", "Przerwy urlopowe i wyjazdy"_cp, "%"_cp, 0, 100, 0));
  t.Add(Input(t, "PF_Tcw", "Tcw", "Temperatura ciepłej wody w zaworze czerpalnym, !^q!~!-cw"_cp, "°C"_cp, 1, 90, 1));
  t.Add(Input(t, "PF_To10", "To10", "Temperatura wody zimnej, !^q!~!-o"_cp, "°C"_cp, 1, 40, 1));
  t.Add(Choice(t, "PF_VcwSymbolCRC32", "Vcw",
               "Jednostkowe dobowe zużycie ciepłej wody użytkowej w zależności od rodzaju budynku"_cp));
  // The band of the use follows the chosen catalogue item.
  t.Add(Input(t, "PF_Vcw", "Vcw", "V!-cw"_cp, "dm!+3!=/[j.o.]·doba"_cp, 0, -1, 2));
  // The reference values are results and take no input; what the user types for the hot-water use
  // goes into PF_Vcw.
  t.Add(Shown("PF_RefVcw", "RefVcw", "V!-cw, ref!="_cp, "dm!+3!=/[j.o.]·doba"_cp, 2));
  t.Add(Shown("PF_Refa1", "Refa1", "a!-1, ref!="_cp, "m!+2!=/[j.o.]"_cp, 2));
  t.Add(Shown("PF_Refbt", "Refbt", "b!-t, ref!="_cp, "dni/rok"_cp, 0));
  t.Add(Shown("PF_kt", "kt", "Mnożnik korekcyjny dla temperatury ciepłej wody innej niż 55!^°!~C, k!-t"_cp, ""_cp, 2));
  return t;
}

// Hot-water items have three efficiencies, where heating and cooling items have four.
TFieldTable MakeWSystemItem() {
  TFieldTable t;
  AddItemHead(t, "W", "PF_WWSymbolCRC32", "PF_WW", "w!-i"_cp);
  AddEfficiency(t, "EtaWg", "Rodzaj źródła ciepła"_cp, "!^h!~!-W,g"_cp, 0.5, 4);
  AddEfficiency(t, "EtaWd", "Lokalizacja źródła ciepła i rodzaj instalacji"_cp, "!^h!~!-W,d"_cp, 0.7, 1);
  AddEfficiency(t, "EtaWs", "Parametry zasobnika ciepłej wody"_cp, "!^h!~!-W,s"_cp, 0.8, 1);
  return t;
}

// Lighting does not go through AddInstallation: it has the year and the description but no
// existence, system count or inheritance field. Both names still follow the same pattern with the
// letter L, so a change to the year's limits there has to be repeated here.
TFieldTable MakeLSystem() {
  TFieldTable t;
  t.Add({.Name = "PF_LInstYearBuild",
         .Kind = K::Integer,
         .Value = "D_InstYearBuild",
         .Formula = "D_ForInstYearBuild",
         .Caption = "Rok budowy instalacji"_cp,
         .Min = 1700,
         .Max = 2050,
         .Vars = kVars});
  t.Add({.Name = "PF_LInstDescription",
         .Kind = K::String,
         .Value = "D_InstDescription",
         .Caption = "Opis instalacji"_cp});
  t.Add(Shown("PF_EL", "EL", "Roczne jednostkowe zapotrzebowanie na energię do oświetlenia, E!-L!="_cp,
              "kWh/(m!+2!=rok)"_cp, 2, kFieldHidden));
  // The ranges of the values are the design-time ones; a catalogue choice
  // sets them.
  t.Add(Choice(t, "PF_PNLSymbolCRC32", "PNL", "Moc jednostkowa opraw oświetlenia w zależności od typu budynku"_cp));
  // The band is given as 0 to -1, an interval that holds no number, so no usable limits stand here
  // until the catalogue choice brings them.
  t.Add(Input(t, "PF_PNL", "PNL", "P!-N"_cp, "W/m!+2!="_cp, 0, -1, 2));
  t.Add(Shown("PF_RefPNL", "RefPNL", "P!-N,ref!="_cp, "W/m!+2!="_cp, 2));
  t.Add(Shown("PF_Reft0", "Reft0", "t!-0, ref!="_cp, "h/rok"_cp, 0));
  t.Add(Choice(t, "PF_TLUsageSymbolCRC32", "TLUsage", "Czas użytkowania oświetlenia w zależności od typu budynku"_cp));
  t.Add(Input(t, "PF_tD", "tD", "t!-D"_cp, "h/rok"_cp, 0, 8760, 0));
  t.Add(Input(t, "PF_tN", "tN", "t!-N"_cp, "h/rok"_cp, 0, 8760, 0));
  t.Add(Choice(t, "PF_FOSymbolCRC32", "FO", ""_cp));
  // The three factors FO, FD and MF share one shape, a catalogue choice followed by a typed value
  // from 0.6 to 1.
  t.Add(Input(t, "PF_FO", "FO", "F!-O"_cp, ""_cp, 0.6, 1, 2));
  t.Add(Choice(t, "PF_FDSymbolCRC32", "FD", ""_cp));
  t.Add(Input(t, "PF_FD", "FD", "F!-D"_cp, ""_cp, 0.6, 1, 2));
  t.Add(Choice(t, "PF_MFSymbolCRC32", "MF", ""_cp));
  t.Add(Input(t, "PF_MF", "MF", "MF"_cp, ""_cp, 0.6, 1, 2));
  t.Add(Shown("PF_FC", "FC",
              "Współczynnik F!-C!= uwzględniający obniżenie natężenia oświetlenia do poziomu wymaganego"_cp, ""_cp, 2));
  return t;
}

// The last argument hides PF_VMultySystem, so the record still has the field under the same name
// pattern as the other installations.
TFieldTable MakeVSystem() {
  TFieldTable t;
  AddInstallation(t, {"V", "Czy w obiekcie jest instalacja wentylacji mechanicznej?"_cp,
                      "Liczba systemów instalacji"_cp, "Nie dziedzicz danych instalacjach"_cp, true});
  for (const TAuxDevice& d : kVentilationDevices) AddDevice(t, d, false);
  // A label has a caption but names no property, so it binds to nothing in the system.
  t.Add({.Name = "PF_VInstDescriptionNatural", .Kind = K::Label, .Caption = "Opis instalacji grawitacyjnej"_cp});
  return t;
}

TFieldTable MakeESystem() {
  TFieldTable t;
  AddInstallation(t, {"E", "Czy w obiekcie jest instalacja elektryczna?"_cp, "Liczba systemów energii elektrycznej"_cp,
                      "Nie dziedzicz danych"_cp, false});
  return t;
}

// There is no device array for cooling: its auxiliary devices are rows of their own, edited
// through the fields of MakeSToolItem.
TFieldTable MakeCSystem() {
  TFieldTable t;
  AddInstallation(t, {"C", "Czy w obiekcie jest instalacja chłodnicza?"_cp, "Liczba systemów instalacji"_cp,
                      "Nie dziedzicz danych"_cp, false});
  // A second inheritance switch, for the device rows alone, apart from
  // PF_CDontInherMultiSystemData, which AddInstallation makes.
  t.Add({.Name = "PF_DontInherSToolsTableData",
         .Kind = K::Boolean,
         .Value = "DontInherSToolsTableData",
         .Caption = "Nie dziedzicz danych o urządzeniach pomocniczych"_cp});
  return t;
}

TFieldTable MakeCSystemItem() {
  TFieldTable t;
  // w_i, ESEER and the efficiencies get the band of the chosen catalogue item.
  AddItemHead(t, "C", "PF_WCSymbolCRC32", "PF_WC", "w!-i!="_cp, "Udział"_cp);
  // These four stems are the names under which TDatCSystemItem::Publish publishes its
  // efficiencies. Binding goes by name, so a stem changed on one side only would no longer find
  // its property.
  AddEfficiency(t, "ESEER", "Rodzaj źródła chłodu i systemu chłodzenia"_cp, "ESEER"_cp, 0.5, 4);
  AddEfficiency(t, "EtaCe", "Rodzaj instalacji i jej wyposażenie"_cp, "!^h!~!-C,e!="_cp, 0.5, 4);
  AddEfficiency(t, "EtaCd", "Rodzaj systemu rozdziału"_cp, "!^h!~!-C,d!="_cp, 0.7, 1);
  AddEfficiency(t, "EtaCs", "Parametry zasobnika buforowego i jego usytuowanie"_cp, "!^h!~!-C,s!="_cp, 0.8, 1);
  return t;
}

TFieldTable MakeSToolItem() {
  TFieldTable t;
  t.Add({.Name = "PF_SCTDescr",
         .Kind = K::String,
         .Value = "D_Descr",
         .Default = "Descr",
         .Caption = "Opis urządzenia pomocniczego"_cp});
  // Both numbers of a row have a value in force. TDatCSystem::RowsEnergyOnAf multiplies them, so
  // the units here, W/m2 and hours a year, are the ones its division by 1000 relies on.
  t.Add({.Name = "PF_SCTqel",
         .Value = "D_qel",
         .Default = "qel",
         .Formula = "D_Forqel",
         .Caption = "q!-el!="_cp,
         .Units = "W/m!+2!="_cp,
         .Min = 0.01,
         .Max = 4,
         .Decimals = 2,
         .Vars = kVars});
  t.Add({.Name = "PF_SCTtel",
         .Value = "D_tel",
         .Default = "tel",
         .Formula = "D_Fortel",
         .Caption = "t!-el!="_cp,
         .Units = "h/rok"_cp,
         .Min = 0,
         .Max = 8760,
         .Vars = kVars});
  return t;
}

// An electricity item has only the head fields and no efficiencies.
TFieldTable MakeESystemItem() {
  TFieldTable t;
  AddItemHead(t, "E", "PF_EWSymbolCRC32", "PF_WE", "w!-i!="_cp);
  return t;
}

}  // namespace

// The static is built on the first call, once even if threads race for it, and lives until the
// program ends. The references handed out and the char pointers in the entries therefore stay
// valid for the records that use them. The accessors below work the same way.
const TFieldTable& HSystemFields() {
  static const TFieldTable table = MakeHSystem();
  return table;
}

const TFieldTable& HSystemItemFields() {
  static const TFieldTable table = MakeHSystemItem();
  return table;
}

const TFieldTable& VSystemFields() {
  static const TFieldTable table = MakeVSystem();
  return table;
}

const TFieldTable& WSystemFields() {
  static const TFieldTable table = MakeWSystem();
  return table;
}

const TFieldTable& WSystemItemFields() {
  static const TFieldTable table = MakeWSystemItem();
  return table;
}

const TFieldTable& LSystemFields() {
  static const TFieldTable table = MakeLSystem();
  return table;
}

const TFieldTable& ESystemFields() {
  static const TFieldTable table = MakeESystem();
  return table;
}

const TFieldTable& CSystemFields() {
  static const TFieldTable table = MakeCSystem();
  return table;
}

const TFieldTable& CSystemItemFields() {
  static const TFieldTable table = MakeCSystemItem();
  return table;
}

const TFieldTable& SToolItemFields() {
  static const TFieldTable table = MakeSToolItem();
  return table;
}

const TFieldTable& ESystemItemFields() {
  static const TFieldTable table = MakeESystemItem();
  return table;
}

}  // namespace hqz
