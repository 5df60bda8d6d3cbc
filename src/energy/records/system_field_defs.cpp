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
  const char* Letter;  // "H", "W", "V", "E"
  TCpText ExistCaption, MultiCaption, DontInherCaption;
  bool MultiHidden;
};

// One auxiliary device: its catalogue field, q_el and t_el, and whether
// t_el shows the system's run time while it has none of its own.
struct TAuxDevice {
  const char *Device, *Catalogue, *Qel, *Tel;
  TCpText Caption;
  bool TelFromSystem;
};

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
constexpr TAuxDevice kVentilationDevices[] = {
    {"VFan", "PF_VFanSymbolCRC32", "PF_qjelVFan", "PF_telVFan", "Wentylatory"_cp, false}};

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
  t.Add({.Name = t.Keep("PF_" + l + "InstYearBuild"),
         .Kind = K::Integer,
         .Value = "D_InstYearBuild",
         .Formula = "D_ForInstYearBuild",
         .Caption = "Rok budowy instalacji"_cp,
         .Min = 1700,
         .Max = 2050,
         .Vars = kVars});
}

void AddDevice(TFieldTable& t, const TAuxDevice& d, bool heating) {
  const std::string device = d.Device;
  t.Add({.Name = d.Catalogue, .Kind = K::LookUp, .Value = t.Keep("D_" + device + "SymbolCRC32"), .Caption = d.Caption});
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
         .Value = t.Keep("D_tel" + device),
         .Default = d.TelFromSystem ? t.Keep("tel" + device) : "",
         .Formula = t.Keep("D_Fortel" + device),
         .Caption = heating ? "t!-el"_cp : "t!-el,i"_cp,
         .Units = "h/rok"_cp,
         .Min = 0,
         .Max = 8760,
         .Vars = kVars});
}

// The symbol, share, carrier and w_i of an item, shared by the heating and
// electricity items.
void AddItemHead(TFieldTable& t, const std::string& letter, const char* carrier, const char* w, TCpText wCaption) {
  t.Add({.Name = t.Keep("PF_" + letter + "Symbol"),
         .Kind = K::String,
         .Value = "D_Symbol",
         .Default = "Symbol",
         .Caption = "Opis systemu"_cp});
  if (letter == "H")
    t.Add({.Name = "PF_HWorkParameters",
           .Kind = K::String,
           .Value = "D_WorkParameters",
           .Default = "WorkParameters",
           .Caption = "Parametry pracy"_cp,
           .Units = "°C"_cp});
  t.Add({.Name = t.Keep("PF_" + letter + "Share"),
         .Value = "D_Share",
         .Default = "Share",
         .Formula = "D_ForShare",
         .Caption = "Udział systemu"_cp,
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

TFieldTable MakeHSystem() {
  TFieldTable t;
  AddInstallation(t, {"H", "Czy w obiekcie jest instalacja ogrzewcza?"_cp, "Liczba systemów instalacji"_cp,
                      "Nie dziedzicz danych"_cp, false});
  for (const TAuxDevice& d : kHeatingDevices) AddDevice(t, d, true);
  return t;
}

TFieldTable MakeHSystemItem() {
  TFieldTable t;
  AddItemHead(t, "H", "PF_WHSymbolCRC32", "PF_WH", "w!-i"_cp);
  AddEfficiency(t, "EtaHg", "Rodzaj źródła ciepła"_cp, "!^h!~!-H,g"_cp, 0.5, 4);
  AddEfficiency(t, "EtaHd", "Lokalizacja źródła ciepła"_cp, "!^h!~!-H,d"_cp, 0.7, 1);
  AddEfficiency(t, "EtaHVe", "Rodzaj instalacji"_cp, "!^h!~!-H,e"_cp, 0.7, 1);
  AddEfficiency(t, "EtaHs", "Parametry zasobnika buforowego i jego usytuowanie"_cp, "!^h!~!-H,s"_cp, 0.8, 1);
  return t;
}

TFieldTable MakeVSystem() {
  TFieldTable t;
  AddInstallation(t, {"V", "Czy w obiekcie jest instalacja wentylacji mechanicznej?"_cp,
                      "Liczba systemów instalacji"_cp, "Nie dziedzicz danych instalacjach"_cp, true});
  for (const TAuxDevice& d : kVentilationDevices) AddDevice(t, d, false);
  t.Add({.Name = "PF_VInstDescriptionNatural", .Kind = K::Label, .Caption = "Opis instalacji grawitacyjnej"_cp});
  return t;
}

TFieldTable MakeESystem() {
  TFieldTable t;
  AddInstallation(t, {"E", "Czy w obiekcie jest instalacja elektryczna?"_cp, "Liczba systemów energii elektrycznej"_cp,
                      "Nie dziedzicz danych"_cp, false});
  return t;
}

TFieldTable MakeESystemItem() {
  TFieldTable t;
  AddItemHead(t, "E", "PF_EWSymbolCRC32", "PF_WE", "w!-i!="_cp);
  return t;
}

}  // namespace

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

const TFieldTable& ESystemFields() {
  static const TFieldTable table = MakeESystem();
  return table;
}

const TFieldTable& ESystemItemFields() {
  static const TFieldTable table = MakeESystemItem();
  return table;
}

}  // namespace hqz
