/*
 * Builds the field tables from which the certificate records are made, one row per field with its
 * name, the properties it binds, its caption, unit, limits and flags. Small helpers fill the rows
 * that share a shape, and each Make function adds rows in the order the record is to have them.
 * The public functions at the end build their table on the first call and hand out the same one
 * afterwards. Value, Default and Formula are property names, not contents; in many rows Value is a
 * D_ name and Default the same name without the prefix.
 */
#include "energy/records/ecer_field_defs.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/text/cp1250_literal.h"

namespace hqz {
namespace {

using K = TFieldKind;

// Goes with the rows that carry a formula: Temperature, Count and AreaShare set it, while Text and
// Year take no formula and leave it out.
constexpr TFieldVars kVars = TFieldVars::Global;
// Shown, never typed.
constexpr uint8_t kShown = kFieldReadOnly;
// Pictures and the function-blocking fields take both flags. A row kept out of storage but not out
// of the results takes kFieldNotStored alone, as PF_ObjECerPurpose does.
constexpr uint8_t kNoStreams = kFieldNotStored | kFieldNotInResults;

// For PF_ObjDescription, value is D_ObjDescription and defaultValue is ObjDescription; rows that
// bind a plain property, such as PF_ObjNo, name no default. The names are passed as bare pointers,
// so one built at run time has to go through the table's Keep first.
TFieldDef Text(const char* name, const char* value, const char* defaultValue, TCpText caption) {
  return {.Name = name, .Kind = K::String, .Value = value, .Default = defaultValue, .Caption = caption};
}

// The building and settlement years of both R_AllData and R_BuildingData come through here, so the
// limits 1700 to 2050 stay the same in the two records.
TFieldDef Year(const char* name, const char* value, const char* defaultValue, TCpText caption) {
  return {.Name = name,
          .Kind = K::Integer,
          .Value = value,
          .Default = defaultValue,
          .Caption = caption,
          .Min = 1700,
          .Max = 2050};
}

// The formula argument names a property as well: D_ForObjTiWinter goes with D_ObjTiWinter. Kind is
// not set, so the row takes the default kind of TFieldDef. Winter and summer share the limits 0 to
// 40.
TFieldDef Temperature(const char* name, const char* value, const char* defaultValue, const char* formula,
                      TCpText caption) {
  return {.Name = name,
          .Value = value,
          .Default = defaultValue,
          .Formula = formula,
          .Caption = caption,
          .Units = "°C"_cp,
          .Min = 0,
          .Max = 40,
          .Decimals = 1,
          .Vars = kVars};
}

// The caller gives the limits because they differ by what is counted: a number of storeys starts
// at 1, while flats and users may be 0.
TFieldDef Count(const char* name, const char* value, const char* defaultValue, const char* formula, TCpText caption,
                double min, double max) {
  return {.Name = name,
          .Kind = K::Integer,
          .Value = value,
          .Default = defaultValue,
          .Formula = formula,
          .Caption = caption,
          .Min = min,
          .Max = max,
          .Vars = kVars};
}

// Serves the two area shares of the building record. TEnergyRecords::EvaluateAreaShare finds these
// fields by name to recalculate one at a time, so their names have to agree with the ones written
// there.
TFieldDef AreaShare(const char* name, const char* value, const char* defaultValue, const char* formula,
                    TCpText caption) {
  return {.Name = name,
          .Value = value,
          .Default = defaultValue,
          .Formula = formula,
          .Caption = caption,
          .Units = "%"_cp,
          .Min = 0,
          .Max = 100000,
          .Decimals = 1,
          .Vars = kVars};
}

// The six proposals of changes, in the record's order, with the property
// stem the certificate object publishes.
struct TProposal {
  // AllData and Building are the field names in the two records. Both fields bind the one
  // Property, so a proposal entered through either record lands in the same place.
  const char *AllData, *Building, *Property;
  TCpText Caption;
};
constexpr TProposal kProposals[] = {
    {"PF_ObjCoverChanges", "PF_BuildingCoverChanges", "ObjCoverChanges", "Propozycje zmian osłony zewnętrznej"_cp},
    {"PF_ObjInstAndHSourceChanges", "PF_BuildingInstAndHSourceChanges", "ObjInstAndHSourceChanges",
     "Propozycje zmian techniki instalacyjnej"_cp},
    {"PF_ObjLInstChanges", "PF_BuildingLInstChanges", "ObjLInstChanges", "Propozycje zmian oświetlenia"_cp},
    {"PF_ObjUsageChanges", "PF_BuildingUsageChanges", "ObjUsageChanges",
     "Propozycje zmian ograniczających EK podczas eksploatacji"_cp},
    {"PF_ObjWUsageChanges", "PF_BuildingWUsageChanges", "ObjWUsageChanges",
     "Propozycje zmian ograniczających EK dla cwu"_cp},
    {"PF_ObjCerRemarks", "PF_BuildingCerRemarks", "ObjCerRemarks", "Inne uwagi"_cp}};

// With building set, the last entry gives PF_BuildingCerRemarks, otherwise PF_ObjCerRemarks; in
// both cases the value is D_ObjCerRemarks and the default ObjCerRemarks.
void AddProposals(TFieldTable& t, bool building) {
  for (const TProposal& p : kProposals) {
    const std::string property = p.Property;
    // The joined D_ name is a temporary string that ends with this statement, so Keep has to hold
    // its text for the row.
    t.Add(Text(building ? p.Building : p.AllData, t.Keep("D_" + property), p.Property, p.Caption));
  }
}

// The record made from this table serves the building, zone and room group certificates alike;
// rooms have their own. Look-ups are given to fields by name, so renaming a look-up row here means
// renaming it in energy_lookups.cpp too, where an unknown name is passed over without an error.
TFieldTable MakeAllData() {
  TFieldTable t;
  t.Add(Year("PF_ObjYearSettlement", "D_ObjYearSettlement", "ObjYearSettlement", "Rok oddania do użytkowania"_cp));
  t.Add(Year("PF_ObjYearBuild", "D_ObjYearBuild", "ObjYearBuild", "Rok zakończenia budowy"_cp));
  t.Add(Temperature("PF_ObjTiWinter", "D_ObjTiWinter", "ObjTiWinter", "D_ForObjTiWinter", "Zima"_cp));
  t.Add(Temperature("PF_ObjTiSummer", "D_ObjTiSummer", "ObjTiSummer", "D_ForObjTiSummer", "Lato"_cp));
  // These four descriptions bind the plain property directly, while the cooling description after
  // them has a D_ value with a default behind it.
  t.Add(Text("PF_ObjHinstDescription", "ObjHinstDescription", "", "Opis instalacji ogrzewania"_cp));
  t.Add(Text("PF_ObjVinstDescription", "ObjVinstDescription", "", "Opis instalacji wentylacji"_cp));
  t.Add(Text("PF_ObjWinstDescription", "ObjWinstDescription", "", "Opis instalacji cwu"_cp));
  t.Add(Text("PF_ObjLinstDescription", "ObjLinstDescription", "", "Opis instalacji oświetlenia wbudowanego"_cp));
  t.Add(
      Text("PF_ObjCinstDescription", "D_ObjCinstDescription", "ObjCinstDescription", "Opis instalacji chłodzenia"_cp));
  // A string and not a number, so the limits of Year do not apply to it.
  t.Add({.Name = "PF_ObjYearInstBuild",
         .Kind = K::String,
         .Value = "ObjYearInstBuild",
         .Caption = "Rok budowy instalacji"_cp,
         .Flags = kShown});
  t.Add({.Name = "PF_ObjECerStatus",
         .Kind = K::Integer,
         .Value = "ObjECerStatus",
         .Caption = "stwierdzenie dotrzymania lub niedotrzymania wymagań EP wg WT2008"_cp});
  AddProposals(t, false);
  t.Add({.Name = "PF_ObjPicture",
         .Kind = K::Picture,
         .Value = "ObjPicture",
         .Caption = "Zdjęcie"_cp,
         .Flags = kNoStreams});
  // The building record binds the same D_ObjECerPurpose through PF_BuildingECerPurpose, and that
  // row does not carry kFieldNotStored.
  t.Add({.Name = "PF_ObjECerPurpose",
         .Kind = K::LookUp,
         .Value = "D_ObjECerPurpose",
         .Default = "ObjECerPurpose",
         .Caption = "Cel wykonania świadectwa"_cp,
         .Flags = kFieldNotStored});
  // The first entry spells out std::tuple so that the braced entries after it take the same type;
  // a list of bare braces would give the loop no type to deduce.
  for (const auto& [name, value, caption] :
       {std::tuple{"PF_ObjForRentSale", "ObjForRentSale", "Cel wykonania świadectwa: najem / sprzedaż"_cp},
        {"PF_ObjExpansion", "ObjExpansion", "Cel wykonania świadectwa: rozbudowa"_cp},
        {"PF_ObjOther", "ObjOther", "Cel wykonania świadectwa: inny"_cp},
        {"PF_ObjPubl", "ObjPubl", "Cel wykonania świadectwa: Ogłoszenie"_cp}})
    t.Add({.Name = name, .Kind = K::Integer, .Value = value, .Caption = caption, .Flags = kShown});
  t.Add(Text("PF_ObjDescription", "D_ObjDescription", "ObjDescription", "Opis"_cp));
  t.Add(Text("PF_ObjPurpose", "D_ObjPurpose", "ObjPurpose", "Przeznaczenie"_cp));
  // PF_BuildingNFloor binds the same value and formula but has its own default, C_NFloor, and its
  // own upper limit. A change to one row does not reach the other.
  t.Add(Count("PF_ObjNFloor", "D_ObjNFloor", "ObjNFloor", "D_ForObjNFloor", "Liczba kondygnacji"_cp, 1, 8760));
  t.Add(Text("PF_ObjLocation", "ObjLocation", "", "Usytuowanie"_cp));
  t.Add(Text("PF_ObjConstrType", "D_ObjConstrType", "ObjConstrType", "Rodzaj konstrukcji"_cp));
  t.Add(Count("PF_ObjNres", "D_ObjNres", "ObjNres", "D_ForObjNres", "Liczba użytkowników"_cp, 0, 1000000));
  t.Add(Text("PF_ObjCoverDescription", "D_ObjCoverDescription", "ObjCoverDescription", "Osłona"_cp));
  t.Add(Text("PF_ObjNo", "ObjNo", "", "Numer"_cp));
  t.Add(Text("PF_ObjHeaderType", "D_ObjHeaderType", "ObjHeaderType", "Typ"_cp));
  t.Add({.Name = "PF_CerValidToDateStr",
         .Kind = K::String,
         .Value = "CerValidToDateStr",
         .Caption = "Ważne do"_cp,
         .Flags = kShown});
  t.Add(Text("PF_SignDateStr", "D_SignDateStr", "SignDateStr", "Data sporządzenia"_cp));
  t.Add(Text("PF_CertNumber", "CertNumber", "", "Numer świadectwa"_cp));
  // Unlike PF_HasReport below, this one is also kept out of storage.
  t.Add({.Name = "PF_ECerMakingDataNeededOption",
         .Kind = K::Integer,
         .Value = "ECerMakingDataNeededOption",
         .Caption = "wymagania co do danych.."_cp,
         .Flags = kShown | kFieldNotStored});
  t.Add({.Name = "PF_HasReport",
         .Kind = K::Integer,
         .Value = "HasReport",
         .Caption = "czy ma być generowane świadectwo?"_cp,
         .Flags = kShown});
  return t;
}

// The indicators in the record's order: per use the energies without and
// with auxiliaries, their values per area and their shares (the sums of
// heating and ventilation and the humidifying ventilation only per area),
// then the totals and the requirement.
TFieldTable MakeCalcData() {
  TFieldTable t;
  // Adds one indicator from its property name: QNH_system becomes the field PF_QNH_system bound to
  // QNH_system. Both texts are built at run time and therefore kept by the table.
  const auto add = [&](const std::string& property, TCpText units) {
    // kFieldNotInResults is deliberately absent, since TEnergyRecords::WriteResultTexts writes
    // this record's texts to the results.
    t.Add({.Name = t.Keep("PF_" + property),
           .Value = t.Keep(property),
           .Units = units,
           .Decimals = 1,
           .Flags = kShown | kFieldNotStored});
  };
  constexpr TCpText kEnergy = "kWh/rok"_cp, kPerArea = "kWh/(m!+2!=·rok)"_cp, kShare = "%"_cp;
  // The innermost loop runs over these letters, so the three kinds of one indicator stand next to
  // each other in the record: QNH, QKH, QPH.
  const char* const kinds[] = {"N", "K", "P"};
  // The flag tells whether a use has energies and shares of its own. A use with true adds 9
  // energies, 9 values per area and 6 shares, 24 fields; HV and VHum add only the 9 values per
  // area. Five full uses and two partial ones give 5 * 24 + 2 * 9 = 138 fields before the totals.
  for (const auto& [use, whole] :
       {std::pair{"H", true}, {"V", true}, {"HV", false}, {"W", true}, {"VHum", false}, {"C", true}, {"L", true}}) {
    const std::string u = use;
    // For H this gives QNH_system, QKH_system and QPH_system, then the same with _stools, then the
    // bare QNH, QKH and QPH.
    if (whole)
      for (const char* family : {"_system", "_stools", ""})
        for (const char* k : kinds) add(std::string("Q") + k + u + family, kEnergy);
    // Added for each use whatever its flag, for example ENHV_system_Ah or EKVHum_Ah.
    for (const char* family : {"_system_Ah", "_stools_Ah", "_Ah"})
      for (const char* k : kinds) add(std::string("E") + k + u + family, kPerArea);
    // For H the names run from ENHShare_system to EPHShare. The share of the auxiliaries is not
    // split by use; it follows once for all uses as ENShare_stools and its two companions.
    if (whole)
      for (const char* family : {"Share_system", "Share"})
        for (const char* k : kinds) add(std::string("E") + k + u + family, kShare);
  }
  for (const char* k : kinds) add(std::string("E") + k + "Share_stools", kShare);
  for (const char* name : {"QN_system", "QN_stools", "QK_system", "QK_stools", "QP_system", "QP_stools"})
    add(name, kEnergy);
  // Written out because EK_NoCL_Ah has no N or P counterpart and would not fit a loop over the
  // kinds.
  for (const char* name : {"EN_system_Ah", "EN_stools_Ah", "EN_Ah", "EK_system_Ah", "EK_stools_Ah", "EK_Ah",
                           "EK_NoCL_Ah", "EP_system_Ah", "EP_stools_Ah", "EP_Ah"})
    add(name, kPerArea);
  for (const char* name : {"QNE", "QKE", "QPE", "QN", "QK", "QP"}) add(name, kEnergy);
  for (const char* name : {"EPWT2008_Ah", "EPWT2008_Raw_Ah", "EPWT2008NewBuilding_Ah", "EPWT2008ExpBuilding_Ah"})
    add(name, kPerArea);
  // The letter case is part of the property names: QWnd ends in a small n and d, unlike QHNd and
  // QVNd.
  for (const char* name : {"QHNd", "QVNd", "QWnd"}) add(name, kEnergy);
  return t;
}

// Many rows bind the same Obj properties as R_AllData under a PF_Building name, so for a building
// certificate the two records show and change the same values. Captions, defaults and limits are
// separate and may differ.
TFieldTable MakeBuildingData() {
  TFieldTable t;
  t.Add(Text("PF_BuildingPlace", "D_BuildingPlace", "BuildingPlace", "Miejscowość"_cp));
  t.Add(Text("PF_BuildingAddress", "D_BuildingAddress", "BuildingAddress", "Adres budynku"_cp));
  t.Add(Text("PF_BuildingKind", "D_BuildingKind", "BuildingKind", "Rodzaj budynku"_cp));
  t.Add(Text("PF_BuildingPart", "D_ObjPart", "ObjPart", "Całość / część budynku"_cp));
  t.Add(Text("PF_PowersDateStr", "PowersDateStr", "", "Data wystawienia"_cp));
  t.Add({.Name = "PF_PowersDate", .Value = "PowersDate"});
  t.Add(Text("PF_Designer", "D_Designer", "Designer", "Imię i nazwisko"_cp));
  t.Add(Text("PF_PowersNo", "PowersNo", "", "Nr uprawnień"_cp));
  t.Add(Text("PF_BuildingMeteoStation", "BuildingMeteoStation", "", "Stacja meteorologiczna"_cp));
  t.Add(Text("PF_BuildingNo", "ObjNo", "", "Numer budynku"_cp));
  t.Add(Count("PF_BuildingNFloor", "D_ObjNFloor", "C_NFloor", "D_ForObjNFloor", "Liczba kondygnacji"_cp, 1, 10000));
  t.Add(Text("PF_BuildingConstrType", "D_ObjConstrType", "ObjConstrType", "Rodzaj konstrukcji budynku"_cp));
  t.Add(Text("PF_BuildingPurpose", "D_ObjPurpose", "ObjPurpose", "Przeznaczenie budynku"_cp));
  // The default is C_NRoomGroup, while the value and formula follow the usual naming, D_ObjNFlat
  // and D_ForObjNFlat.
  t.Add(Count("PF_BuildingNFlat", "D_ObjNFlat", "C_NRoomGroup", "D_ForObjNFlat", "Liczba lokali / mieszkań"_cp, 0,
              1000000));
  t.Add(Count("PF_BuildingNres", "D_ObjNres", "ObjNres", "D_ForObjNres", "Liczba użytkowników / mieszkańców"_cp, 0,
              1000000));
  t.Add(AreaShare("PF_BuildingAresidential", "D_ObjAresidential", "ObjAresidential", "D_ForObjAresidential",
                  "Udział powierzchni mieszkalnej"_cp));
  t.Add(AreaShare("PF_BuildingANonResidential", "D_ObjANonResidential", "ObjANonResidential", "D_ForObjANonResidential",
                  "Udział powierzchni niemieszkalnej"_cp));
  t.Add(Text("PF_BuildingADiv", "ObjADiv", "", "Podział powierzchni"_cp));
  t.Add(Text("PF_BuildingCoverDescription", "D_ObjCoverDescription", "ObjCoverDescription", "Osłona budynku"_cp));
  t.Add(Text("PF_BuildingDescription", "D_ObjDescription", "ObjDescription", "Opis budynku"_cp));
  t.Add(Year("PF_BuildingYearBuild", "D_ObjYearBuild", "ObjYearBuild", "Rok zakończenia budowy"_cp));
  t.Add(Year("PF_BuildingYearSettlement", "D_ObjYearSettlement", "ObjYearSettlement", "Rok oddania do użytkowania"_cp));
  // The list this field gets has no item for taking a default, whereas the one of
  // PF_ObjECerPurpose has.
  t.Add({.Name = "PF_BuildingECerPurpose",
         .Kind = K::LookUp,
         .Value = "D_ObjECerPurpose",
         .Default = "ObjECerPurpose",
         .Caption = "Cel wykonania świadectwa"_cp});
  t.Add({.Name = "PF_BuildingNew",
         .Kind = K::BooleanExt,
         .Value = "D_BuildingNew",
         .Default = "BuildingNew",
         .Caption = "Nowy budynek"_cp});
  t.Add({.Name = "PF_BuildingExists",
         .Kind = K::BooleanExt,
         .Value = "D_BuildingExists",
         .Default = "BuildingExists",
         .Caption = "Budynek istniejący"_cp});
  t.Add({.Name = "PF_BuildingForRentSale",
         .Kind = K::BooleanExt,
         .Value = "D_ObjForRentSale",
         .Default = "ObjExists",
         .Caption = "Najem / sprzedaż"_cp});
  t.Add(Temperature("PF_BuildingTiWinter", "D_ObjTiWinter", "ObjTiWinter", "D_ForObjTiWinter", "Zima"_cp));
  t.Add(Temperature("PF_BuildingTiSummer", "D_ObjTiSummer", "ObjTiSummer", "D_ForObjTiSummer", "Lato"_cp));
  // Adds the same six proposals as R_AllData, under their PF_Building names.
  AddProposals(t, true);
  t.Add({.Name = "PF_BuildingPicture",
         .Kind = K::Picture,
         .Value = "BuildingPicture",
         .Caption = "Zdjęcie budynku"_cp,
         .Flags = kNoStreams});
  t.Add({.Name = "PF_DesignerStampPicture",
         .Kind = K::Picture,
         .Value = "DesignerStampPicture",
         .Caption = "Pieczątka"_cp,
         .Flags = kNoStreams});
  t.Add({.Name = "PF_BuildingMakeECer",
         .Kind = K::LookUp,
         .Value = "D_ObjMakeECer",
         .Default = "ObjMakeECer",
         .Caption = "Wyznaczanie świadectw"_cp});
  t.Add({.Name = "PF_BuildingFunction",
         .Kind = K::LookUp,
         .Value = "D_ObjFunction",
         .Default = "ObjFunction",
         .Caption = "Funkcja budynku"_cp});
  t.Add({.Name = "PF_CheckWT2008For",
         .Kind = K::LookUp,
         .Value = "D_CheckWT2008For",
         .Default = "CheckWT2008For",
         .Caption = "Sprawdzaj WT2008 dla"_cp});
  return t;
}

// Zones and room groups use the same field names because their records stand in separate holders.
// Only the caption of the function differs here; the lists of choices differ too, but those are
// attached afterwards.
TFieldTable MakePartData(TCpText functionCaption) {
  TFieldTable t;
  t.Add({.Name = "PF_ObjMakeECer", .Kind = K::LookUp, .Value = "D_ObjMakeECer", .Caption = "Wyznaczanie świadectw"_cp});
  t.Add({.Name = "PF_ObjFunction", .Kind = K::LookUp, .Value = "D_ObjFunction", .Caption = functionCaption});
  t.Add({.Name = "PF_ObjFunctionBlocking",
         .Kind = K::LookUp,
         .Value = "ObjFunctionBlocking",
         .Caption = "Czy wybór funkcji ma być readonly"_cp,
         .Flags = kNoStreams});
  return t;
}

// A room has no field for making a certificate, and its function binds D_ObjFunction like that of
// a zone or group, but under the name PF_RoomFunction.
TFieldTable MakeRoomData() {
  TFieldTable t;
  t.Add({.Name = "PF_RoomFunction",
         .Kind = K::LookUp,
         .Value = "D_ObjFunction",
         .Default = "ObjFunction",
         .Caption = "Funkcja pomieszczenia"_cp});
  t.Add({.Name = "PF_RoomFunctionBlocking",
         .Kind = K::LookUp,
         .Value = "ObjFunctionBlocking",
         .Caption = "Czy wybór funkcji ma być readonly"_cp,
         .Flags = kNoStreams});
  return t;
}

}  // namespace

// The static local is built on the first call, which the language keeps to a single thread, and
// lasts until the program ends. Callers may therefore hold on to the reference and to the names in
// the table.
const TFieldTable& AllDataFields() {
  static const TFieldTable table = MakeAllData();
  return table;
}

const TFieldTable& CalcDataFields() {
  static const TFieldTable table = MakeCalcData();
  return table;
}

const TFieldTable& BuildingDataFields() {
  static const TFieldTable table = MakeBuildingData();
  return table;
}

// Zone and room group run the same builder but keep a static table each, since one shared table
// could carry only one of the two captions.
const TFieldTable& ZoneECerDataFields() {
  static const TFieldTable table = MakePartData("Funkcja strefy"_cp);
  return table;
}

const TFieldTable& RoomGroupECerDataFields() {
  static const TFieldTable table = MakePartData("Funkcja grupy"_cp);
  return table;
}

const TFieldTable& RoomECerDataFields() {
  static const TFieldTable table = MakeRoomData();
  return table;
}

}  // namespace hqz
