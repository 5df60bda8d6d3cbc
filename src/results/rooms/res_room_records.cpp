// The records of the room results: the room's fields bound to the linked
// room result (captions, units and formats from the same-named fields of
// the rooms module), the summary and installation-data columns, the
// component rows, and the analysis records that are the rows of the
// detailed table, with their record and field groups.
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/tables/tab_row_record.h"
#include "results/buildparts/res_room.h"
#include "results/rooms/res_room_module.h"
#include "results/tables/res_table_fields.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/records/room_records.h"

namespace hqz {
namespace {

// Picks the field class MakeBound creates: S a string field, F a float, L a look-up and B a
// Boolean.
enum class K : uint8_t { S, F, L, B };

// One field bound to a property of the linked object. The same layout serves the room's fields and
// the component rows, and MakeBound turns each entry into a component.
struct TResFieldDef {
  // Component name and also the key to the rooms module's field. Its text after the first three
  // characters is the last-resort caption, so it needs a prefix of that length, such as "PF_".
  const char* Name;
  // May differ from the field's name, as PF_Ti reads TiH, and two fields may share one property:
  // PF_Q_F and PF_Qf both read QHL_F under different captions.
  const char* Property;
  K Kind;
  // When given, it wins over the caption of the rooms module's field; empty means that one is
  // taken.
  TCpText Caption = ""_cp;
  // Only a fallback, the reverse of the caption: units of the rooms module's field win whenever it
  // has some.
  TCpText Units = ""_cp;
  // Used for kind F only; the power fields in W leave it at 0.
  int32_t Decimals = 0;
};

// R_Res: the room's fields, each bound to a property of the room result.
constexpr TResFieldDef kRoomFields[] = {
    {"PF_Typ", "Typ", K::L},
    {"PF_Symbol", "DisplaySymbol", K::S},
    {"PF_FloorSymbol", "FloorDisplaySymbol", K::S},
    {"PF_BuildingZoneSymbol", "BuildingZoneDisplaySymbol", K::S},
    {"PF_RoomGroupSymbol", "RoomGroupDisplaySymbol", K::S},
    {"PF_LikeItemDisplaySymbol", "LikeItemDisplaySymbol", K::S},
    {"PF_DataRoomTypeStr", "RoomTypeStr", K::S},
    {"PF_Ti", "TiH", K::F, ""_cp, "°C"_cp, 1},
    {"PF_Description", "Description", K::S},
    {"PF_Remarks", "Remarks", K::S},
    {"PF_BuildingType", "BuildingType", K::L},
    {"PF_BuildingWTType", "BuildingWTType", K::L},
    {"PF_ConstrType", "ConstrType", K::L},
    {"PF_Cm", "CmA", K::F, ""_cp, ""_cp, 2},
    {"PF_ScheduleH", "ScheduleH", K::S},
    {"PF_HeatImpairment", "HeatImpairment", K::L},
    {"PF_HeatingTime", "HeatingTime", K::F, ""_cp, "h"_cp, 1},
    {"PF_HeatImpairmentdT", "HeatImpairmentdT", K::F, ""_cp, "K"_cp, 1},
    {"PF_Frh", "Frh", K::F, ""_cp, ""_cp, 1},
    {"PF_Vtype", "Vtype", K::L},
    {"PF_QregType", "QregType", K::L},
    {"PF_UseType", "UseType", K::L},
    {"PF_HeatingType", "HeatingType", K::L},
    {"PF_Storey", "Storey", K::L},
    {"PF_FloorLevel", "FloorLevel", K::F, ""_cp, "m"_cp, 2},
    {"PF_F", "F", K::F, ""_cp, "m!+2"_cp, 2},
    {"PF_Hs", "Hs", K::F, ""_cp, "m"_cp, 2},
    {"PF_V", "V", K::F, ""_cp, "m!+3"_cp, 2},
    {"PF_d1", "d1", K::F, ""_cp, ""_cp, 2},
    {"PF_d2", "d2", K::F, ""_cp, ""_cp, 2},
    {"PF_Qhginst", "Qhginst", K::F, ""_cp, "W"_cp},
    {"PF_Qhgadd", "Qhgadd", K::F, ""_cp, "W"_cp},
    {"PF_QT", "QT", K::F, ""_cp, "W"_cp},
    {"PF_QTho", "QTho", K::F, ""_cp, "W"_cp},
    {"PF_HT", "HTbtr", K::F, ""_cp, "W/K"_cp, 2},
    {"PF_HV", "HVbtr", K::F, ""_cp, "W/K"_cp, 2},
    {"PF_Qrh", "QRH", K::F, ""_cp, "W"_cp},
    {"PF_N", "Nv", K::F, ""_cp, "1/h"_cp, 2},
    {"PF_Tv", "Tv", K::F, ""_cp, "°C"_cp, 1},
    {"PF_Vv", "Vv", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Qv", "Qv", K::F, ""_cp, "W"_cp},
    {"PF_Fh", "Fhcor", K::F, ""_cp, ""_cp, 2},
    {"PF_QTQVFh", "QFh", K::F, ""_cp, "W"_cp},
    {"PF_QHL", "QHL", K::F, ""_cp, "W"_cp},
    {"PF_QHLc", "QHLc", K::F, ""_cp, "W"_cp},
    {"PF_Q_F", "QHL_F", K::F, ""_cp, "W/m!+2"_cp, 1},
    {"PF_Q_V", "QHL_V", K::F, ""_cp, "W/m!+3"_cp, 1},
    {"PF_Qprad", "Qprad", K::F, ""_cp, "W"_cp},
    {"PF_Qrad", "Qrad", K::F, ""_cp, "W"_cp},
    {"PF_Qdefrad", "Qdefrad", K::F, ""_cp, "W"_cp},
    {"PF_QHEAddQ", "QHEAddQ", K::F, ""_cp, "W"_cp},
    {"PF_QallHE", "QallHE", K::F, ""_cp, "W"_cp},
    {"PF_Qdef", "Qdef", K::F, ""_cp, "W"_cp},
    {"PF_Tight", "Tight", K::L},
    {"PF_N50", "N50", K::F, ""_cp, "1/h"_cp, 2},
    {"PF_Nmin", "Nvmin", K::F, ""_cp, "1/h"_cp, 2},
    {"PF_Vmin", "Vmin", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Vinf", "Vinf", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Vmechinf", "Vmechinf", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Vsumin", "Vsumin", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Vsu", "Vsu", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Vexmin", "Vexmin", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Vex", "Vex", K::F, ""_cp, "m!+3!=/h"_cp, 1},
    {"PF_Qf", "QHL_F", K::F, "!^f!~!-HL,f"_cp, "W/m!+2"_cp, 1},
    {"PF_Qvol", "QHL_V", K::F, "!^f!~!-HL,v"_cp, "W/m!+3"_cp, 1},
    {"PF_SelectRad", "SelectRad", K::B, "Dobrano grzejniki w tym pomieszczeniu"_cp},
};

// The table widths (characters) of the room's fields; a caption or unit
// that is longer widens its column.
constexpr TTableWidth kRoomWidths[] = {
    {"PF_Typ", 12},
    {"PF_Symbol", 10},
    {"PF_FloorSymbol", 8},
    {"PF_BuildingZoneSymbol", 8},
    {"PF_RoomGroupSymbol", 8},
    {"PF_LikeItemDisplaySymbol", 10},
    {"PF_DataRoomTypeStr", 20},
    {"PF_Ti", 6},
    {"PF_Description", 24},
    {"PF_Remarks", 20},
    {"PF_BuildingType", 16},
    {"PF_BuildingWTType", 16},
    {"PF_ConstrType", 16},
    {"PF_Cm", 8},
    {"PF_ScheduleH", 12},
    {"PF_HeatImpairment", 16},
    {"PF_HeatingTime", 6},
    {"PF_HeatImpairmentdT", 6},
    {"PF_Frh", 6},
    {"PF_Vtype", 16},
    {"PF_QregType", 16},
    {"PF_UseType", 16},
    {"PF_HeatingType", 16},
    {"PF_Storey", 10},
    {"PF_FloorLevel", 7},
    {"PF_F", 8},
    {"PF_Hs", 6},
    {"PF_V", 8},
    {"PF_d1", 5},
    {"PF_d2", 5},
    {"PF_Qhginst", 7},
    {"PF_Qhgadd", 7},
    {"PF_QT", 7},
    {"PF_QTho", 7},
    {"PF_HT", 7},
    {"PF_HV", 7},
    {"PF_Qrh", 7},
    {"PF_N", 6},
    {"PF_Tv", 6},
    {"PF_Vv", 7},
    {"PF_Qv", 7},
    {"PF_Fh", 5},
    {"PF_QTQVFh", 7},
    {"PF_QHL", 7},
    {"PF_QHLc", 7},
    {"PF_Q_F", 7},
    {"PF_Q_V", 7},
    {"PF_Qprad", 7},
    {"PF_Qrad", 7},
    {"PF_Qdefrad", 7},
    {"PF_QHEAddQ", 7},
    {"PF_QallHE", 7},
    {"PF_Qdef", 7},
    {"PF_Tight", 12},
    {"PF_N50", 6},
    {"PF_Nmin", 6},
    {"PF_Vmin", 7},
    {"PF_Vinf", 7},
    {"PF_Vmechinf", 7},
    {"PF_Vsumin", 7},
    {"PF_Vsu", 7},
    {"PF_Vexmin", 7},
    {"PF_Vex", 7},
    {"PF_Qf", 7},
    {"PF_Qvol", 7},
    {"PF_SelectRad", 3},
};

// The rooms module's field of the same name: "PF_Nmin" and the flows live in
// its ventilation record under "PF_VB…". None without the module.
TCustomQKField* DataRoomField(std::string_view name) {
  const TDM_DatRoom* rooms = DM_DatRoom();
  // A null source is allowed: MakeBound then works from the definition alone.
  if (!rooms) return nullptr;
  // "PF_Nmin" is looked up as "PF_VBNmin", while a name not in this list, such as "PF_F", is
  // looked up unchanged.
  static constexpr std::pair<std::string_view, const char*> kVent[] = {
      {"PF_Nmin", "PF_VBNmin"},         {"PF_Vmin", "PF_VBVmin"},     {"PF_Vinf", "PF_VBVInf"},
      {"PF_Vmechinf", "PF_VBVmechInf"}, {"PF_Vsumin", "PF_VBVsumin"}, {"PF_Vsu", "PF_VBVsu"},
      {"PF_Vexmin", "PF_VBVexmin"},     {"PF_Vex", "PF_VBVex"}};
  for (const auto& [own, data] : kVent)
    if (own == name) return rooms->Records().Field(data);
  return rooms->Records().Field(std::string(name));
}

// Creates the field as a component of the owner, which keeps it, so callers must not delete it.
// The concrete type is returned so that the caller can still set what only that type has, as
// MakeBound does with the decimals.
template <class TField>
TField* Bound(TComponent& owner, const TResFieldDef& def) {
  auto* field = owner.CreateComponent<TField>(def.Name);
  field->SetValueProperty(def.Property);
  return field;
}

// Makes a read-only field of the kind the definition names and puts it into the record. The rooms
// module's field of that name, if found, becomes its source and fills in what the definition
// leaves open, so result and input tables show the same captions, units and look-up texts.
TCustomQKField* MakeBound(TComponent& owner, TQKDBRecord& record, const TResFieldDef& def) {
  TCustomQKField* field = nullptr;
  switch (def.Kind) {
    case K::S: field = Bound<TPropertyStringField>(owner, def); break;
    case K::F: {
      auto* number = Bound<TPropertyFloatField>(owner, def);
      // Set through the concrete pointer, before the field is handled as its base class.
      number->SetNumFp(def.Decimals);
      field = number;
      break;
    }
    case K::L: field = Bound<TPropertyLookUpField>(owner, def); break;
    case K::B: field = Bound<TPropertyBooleanField>(owner, def); break;
  }
  // Caption, units and look-up of the rooms module's field, unless the result field has its own.
  TCustomQKField* source = DataRoomField(def.Name);
  if (source) {
    field->SetSourceField(source);
    // A source without a look-up leaves the field with its own.
    if (auto* lookUp = source->GetLookUp()) field->SetLookUp(lookUp);
  }
  std::string caption(def.Caption);
  if (caption.empty() && source) caption = source->GetCaption();
  // PF_Qf keeps the caption of its definition, PF_QT has none and takes that of the rooms module's
  // field, and without that field it is shown as "QT", the name after its first three characters.
  field->SetCaption(caption.empty() ? std::string(def.Name + 3) : caption);
  std::string units(def.Units);
  // The "W" of PF_QT therefore stands only while the source has no units of its own.
  if (source && !source->GetUnits().empty()) units = source->GetUnits();
  field->SetUnits(units);
  field->SetRequired(false);
  // Results are output of the run, so their fields are neither required nor open to editing.
  field->SetReadOnly(true);
  // Joining comes last, with caption and units already set. Fields join in the order of the
  // definition table, so moving an entry there moves the field in its record.
  field->SetRecord(&record);
  return field;
}

// A place in Record for Field of another record.
void AddContainer(TComponent& owner, TCustomQKDBRecord& record, TCustomQKField* field, const std::string& name) {
  // Callers pass the outcome of a look-up and cast straight in; when that found nothing, the
  // record just goes without the column.
  if (!field) return;
  auto* container = owner.CreateComponent<TQKFieldContainer>(name);
  // The field stays in its own record and the container only shows it, which is how PF_Symbol can
  // appear in the summary, the installation data and the label records at once.
  container->SetQKField(field);
  container->SetRecord(&record);
}

// The summary columns: PFS_<name> shows PF_<name> of R_Res.
constexpr const char* kSetColumns[] = {"Symbol",
                                       "Description",
                                       "Ti",
                                       "F",
                                       "V",
                                       "QHL",
                                       "DataRoomTypeStr",
                                       "FloorSymbol",
                                       "BuildingZoneSymbol",
                                       "RoomGroupSymbol",
                                       "FloorLevel",
                                       "Hs",
                                       "Storey",
                                       "BuildingType",
                                       "BuildingWTType",
                                       "ConstrType",
                                       "Tight",
                                       "N50",
                                       "HeatingType",
                                       "HeatImpairment",
                                       "QregType",
                                       "UseType",
                                       "HeatingTime",
                                       "HeatImpairmentdT",
                                       "Frh",
                                       "Vtype",
                                       "Nmin",
                                       "Vmin",
                                       "Vinf",
                                       "Vmechinf",
                                       "Vsumin",
                                       "Vsu",
                                       "Vexmin",
                                       "Vex",
                                       "N",
                                       "Vv",
                                       "Tv",
                                       "QT",
                                       "QTho",
                                       "d1",
                                       "d2",
                                       "Qv",
                                       "Qhg",
                                       "Qhgadd",
                                       "HT",
                                       "HV",
                                       "Fh",
                                       "QTQVFh",
                                       "Qrh",
                                       "Q_F",
                                       "Q_V",
                                       "QHLc",
                                       "Qprad",
                                       "Qrad",
                                       "Qdefrad",
                                       "QHEAddQ",
                                       "QallHE",
                                       "Qdef",
                                       "Remarks"};

// The summary columns and their R_Res twins shown only under one norm.
constexpr const char* kOnlyEN12831[] = {"QTQVFh",      "QTho",
                                        "Fh",          "BuildingType",
                                        "ConstrType",  "Tight",
                                        "N50",         "HeatImpairment",
                                        "HeatingTime", "HeatImpairmentdT",
                                        "QregType",    "Frh",
                                        "HT",          "HV",
                                        "Qrh",         "Vtype",
                                        "Nmin",        "Vmin",
                                        "Vinf",        "Vmechinf",
                                        "Vsumin",      "Vsu",
                                        "Vexmin",      "Vex"};
// Each name stands for two components, the summary column and its R_Res field: "d1" covers PFS_d1
// and PF_d1, "Qhg" covers PFS_Qhg and PF_Qhginst.
constexpr const char* kOnlyPNB03406[] = {"Qhg", "UseType", "Storey", "d1", "d2"};

// Turns a column's bare name into its R_Res field: "QHL" gives "PF_QHL". "Qhg" is the exception,
// as its field is PF_Qhginst, so code that goes from column to field must pass through here and
// not add the prefix itself.
std::string RoomFieldName(std::string_view column) {
  return column == "Qhg" ? std::string("PF_Qhginst") : "PF_" + std::string(column);
}

// The component rows' fields: name, property of the component item, caption, units, decimals.
constexpr TResFieldDef kBCFields[] = {
    {"PF_BCInsertLevel", "InsertLevel", K::L, "Poz."_cp},
    {"PF_BCDisplaySymbol", "DisplaySymbol", K::S, "Symbol"_cp},
    {"PF_BCOrient", "Orient", K::L, "Or."_cp},
    {"PF_BCTe", "TeH", K::F, "!^q!~!-e!+"_cp, "°C"_cp, 1},
    {"PF_BCL_F", "L_F", K::F, "L"_cp, "m"_cp, 2},
    {"PF_BCH", "H", K::F, "H"_cp, "m"_cp, 2},
    {"PF_BCNo", "No", K::L, "n"_cp},
    {"PF_BCZ", "Z", K::F, "Z"_cp, ""_cp, 2},
    {"PF_BCAlfa", "Alfa", K::F, "!^a"_cp, "°"_cp},
    {"PF_BCFC", "FC", K::F, "A!-c"_cp, "m!+2"_cp, 2},
    {"PF_BCdT", "dTH", K::F, "!^D!~T"_cp, "K"_cp, 1},
    {"PF_BCUk", "Uk", K::F, "U!-k"_cp, "W/(m!+2!=K)"_cp, 3},
    {"PF_BCdUtb", "dUtb", K::F, "!^D!~U!-tb"_cp, "W/(m!+2!=K)"_cp, 3},
    {"PF_BCdUtbOld", "dUtbOld", K::F, "!^D!~U!-tb"_cp, "W/(m!+2!=K)"_cp, 3},
    {"PF_BCUkc", "Ukc", K::F, "U!-kc"_cp, "W/(m!+2!=K)"_cp, 3},
    {"PF_BCHt", "Htbtr", K::F, "H!-T"_cp, "W/K"_cp, 2},
    {"PF_Ek", "Ek", K::F, "e!-k"_cp, ""_cp, 2},
    {"PF_BCQt", "Qt", K::F, "!^F!~!-T"_cp, "W"_cp},
    {"PF_BCTeho", "TeHho", K::F, "!^q!~!-e,u"_cp, "°C"_cp, 1},
    {"PF_BCQtho", "Qtho", K::F, "!^F!~!-Tu"_cp, "W"_cp},
    {"PF_BCRemarks", "Remarks", K::S, "Uwagi"_cp},
};

// Also holds PF_BCForTe, which is not among the definitions above because BuildBCItemFields
// creates it by hand.
constexpr TTableWidth kBCWidths[] = {
    {"PF_BCInsertLevel", 2}, {"PF_BCDisplaySymbol", 10},
    {"PF_BCOrient", 3},      {"PF_BCForTe", 22},
    {"PF_BCTe", 6},          {"PF_BCL_F", 7},
    {"PF_BCH", 6},           {"PF_BCNo", 3},
    {"PF_BCZ", 6},           {"PF_BCAlfa", 4},
    {"PF_BCFC", 7},          {"PF_BCdT", 5},
    {"PF_BCUk", 6},          {"PF_BCdUtb", 6},
    {"PF_BCdUtbOld", 6},     {"PF_BCUkc", 6},
    {"PF_BCHt", 7},          {"PF_Ek", 5},
    {"PF_BCQt", 7},          {"PF_BCTeho", 6},
    {"PF_BCQtho", 7},        {"PF_BCRemarks", 20},
};

// The width of an analysis record's label before the record is brought to
// the common width, and that of the label records' joined text.
constexpr int32_t kAnalysisLabelWidth = 36;
// Larger than the analysis width because the joined text is the only field of its record and has
// to hold a whole line.
constexpr int32_t kJoinedLabelWidth = 60;

// The analysis records: name, caption, and the R_Res fields each shows
// after its caption.
struct TAnalysisDef {
  // Must begin with "R_": the names of the label, the containers and the fill field are made from
  // what follows those two characters.
  const char* Name;
  TCpText Caption;
  // Component names, resolved when the record is built. A name that finds no field adds no value
  // to the row and raises no error.
  std::vector<const char*> Fields;
};

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// order here is that of creation and of the aligned_ list; the order inside a group comes from
// RecordGroups.
const std::vector<TAnalysisDef>& AnalysisRecords() {
  static const std::vector<TAnalysisDef> defs = {
      {"R_RoomLocParams",
       "Kondygnacja i typ pomieszczenia"_cp,
       {"PF_FloorSymbol", "PF_BuildingZoneSymbol", "PF_RoomGroupSymbol", "PF_DataRoomTypeStr"}},
      {"R_QT", "Straty przez przenikanie"_cp, {"PF_QT", "PF_QTho"}},
      {"R_Qv", "Straty na wentylację"_cp, {"PF_Qv"}},
      {"R_QHL", "Projektowe obciążenie cieplne"_cp, {"PF_QHL", "PF_QHLc"}},
      {"R_Qhgadd", "Dodatkowe zyski"_cp, {"PF_Qhgadd"}},
      {"R_Qrh", "Nadwyżka mocy cieplnej"_cp, {"PF_Qrh"}},
      {"R_ResQf", "Wskaźnik !^F!~!-HL!= / powierzchnia"_cp, {"PF_Qf"}},
      {"R_ResQvol", "Wskaźnik !^F!~!-HL!= / kubatura"_cp, {"PF_Qvol"}},
      {"R_ResQhg", "Zyski od przewodów"_cp, {"PF_Qhginst"}},
      {"R_UseType", "Użytkowanie"_cp, {"PF_UseType"}},
      {"R_ResTightAndN50", "Stopień szczelności"_cp, {"PF_Tight", "PF_N50"}},
      {"R_ResConstr", "Parametry konstrukcyjne"_cp, {"PF_BuildingType", "PF_ConstrType", "PF_Cm"}},
      {"R_ResRegAndHeating", "Ogrzewanie"_cp, {"PF_HeatingType", "PF_QregType", "PF_ScheduleH"}},
      {"R_ThDeltaTifRH",
       "Parametry osłabienia"_cp,
       {"PF_HeatImpairment", "PF_HeatingTime", "PF_HeatImpairmentdT", "PF_Frh"}},
      {"R_ResFAndVol", "Powierzchnia i kubatura"_cp, {"PF_F", "PF_V"}},
      {"R_VType", "System wentylacji"_cp, {"PF_Vtype"}},
      {"R_Vinf", "Strumienie powietrza infiltrującego"_cp, {"PF_Vinf", "PF_Vmechinf"}},
      {"R_Vsu", "Powietrze nawiewane"_cp, {"PF_Vsumin", "PF_Vsu"}},
      {"R_Vex", "Powietrze usuwane"_cp, {"PF_Vexmin", "PF_Vex"}},
      {"R_ResNAndTv", "Powietrze wentylacyjne"_cp, {"PF_N", "PF_Vv", "PF_Tv"}},
      {"R_Res_FloorInfo", "Wysokości"_cp, {"PF_FloorLevel", "PF_Hs", "PF_Storey"}},
      {"R_VBNminAndVmin", "Wymagania higieniczne"_cp, {"PF_Nmin", "PF_Vmin"}},
      {"R_HT", "H!-T"_cp, {"PF_HT"}},
      {"R_HV", "H!-V"_cp, {"PF_HV"}},
      {"R_fh", "f!-h"_cp, {"PF_Fh"}},
      {"R_QTQVFh", "!^F!~!-T!=+!^F!~!-V!=+!^F!~!-RH"_cp, {"PF_QTQVFh"}},
      {"R_RadBalance", "Grzejniki"_cp, {"PF_Qprad", "PF_Qrad", "PF_Qdefrad"}},
      {"R_OtherBalance", "Inne urządzenia"_cp, {"PF_QHEAddQ"}},
      {"R_AllBalance", "Wszystkie urządzenia"_cp, {"PF_QallHE", "PF_Qdef"}},
  };
  return defs;
}

// The label records: their text is the visible parts of their _Ext record
// joined with one blank. A part is a fixed text or a field of R_Res.
struct TLabelDef {
  // Also gives the side record its name, with "_Ext" added.
  const char* Name;
  TCpText Caption;
  // Caption of the text field, which also counts in its width; the text it shows is put together
  // from the parts.
  TCpText Label;
  // A field name that is not empty decides: the entry is then a field and its text is ignored.
  std::vector<std::pair<TCpText, const char*>> Parts;  // text, or "" and a field
};

// Fixed words and values are separate parts, so each can be shown or left out by itself. The order
// of the parts is the order of the words in the line.
const std::vector<TLabelDef>& LabelRecords() {
  static const std::vector<TLabelDef> defs = {
      {"R_ResForRoom0",
       "Podstawowe"_cp,
       "Pomieszczenie"_cp,
       {{"Pomieszczenie:"_cp, ""},
        {""_cp, "PF_Symbol"},
        {"!^q!~!-i!= ="_cp, ""},
        {""_cp, "PF_Ti"},
        {"°C"_cp, ""},
        {"!^F!~!-HL!= ="_cp, ""},
        {""_cp, "PF_QHL"},
        {"W"_cp, ""},
        {""_cp, "PF_Description"}}},
      {"R_RadLabel",
       "Grzejniki w pomieszczeniu"_cp,
       "Grzejniki w pomieszczeniu"_cp,
       {{"Grzejniki w pomieszczeniu"_cp, ""}, {":"_cp, ""}, {""_cp, "PF_Symbol"}}},
      {"R_BCLabel",
       "Przegrody w pomieszczeniu"_cp,
       "Przegrody w pomieszczeniu"_cp,
       {{"Przegrody w pomieszczeniu"_cp, ""}, {":"_cp, ""}, {""_cp, "PF_Symbol"}}},
      {"R_BalanceLabel",
       "Bilans mocy urządzeń grzewczych w pomieszczeniu"_cp,
       "Bilans mocy urządzeń grzewczych w pomieszczeniu"_cp,
       {{"Bilans mocy urządzeń grzewczych w pomieszczeniu"_cp, ""}, {":"_cp, ""}, {""_cp, "PF_Symbol"}}},
  };
  return defs;
}

struct TGroupDef {
  const char* Name;
  TCpText Caption;
  // Names of records or of other groups. A nested group must stand earlier in the table than the
  // group naming it, as RG_V does before RG_Dat_EN_12831 and RG_Balance before RG_RadRes, because
  // BuildGroups looks names up at once.
  std::vector<const char*> Members;
};

// One record may stand in several groups: R_QT and R_QHL serve both norms, and R_EmptyLine ends
// the data, result, balance and radiator groups. A change to such a record therefore shows in each
// of them.
const std::vector<TGroupDef>& RecordGroups() {
  static const std::vector<TGroupDef> defs = {
      {"RG_V",
       "Dane dotyczące wentylacji"_cp,
       {"R_VType", "R_VBNminAndVmin", "R_Vinf", "R_Vsu", "R_Vex", "R_ResNAndTv"}},
      {"RG_Dat_EN_12831",
       "Dane"_cp,
       {"R_ResFAndVol", "R_Res_FloorInfo", "R_RoomLocParams", "R_ResConstr", "R_ResTightAndN50", "R_ResRegAndHeating",
        "R_ThDeltaTifRH", "RG_V", "R_EmptyLine"}},
      {"RG_Dat_PN_B_03406",
       "Dane"_cp,
       {"R_ResFAndVol", "R_Res_FloorInfo", "R_RoomLocParams", "R_UseType", "R_ResNAndTv", "R_EmptyLine"}},
      {"RG_Res_EN_12831",
       "Wyniki"_cp,
       {"R_QT", "R_Qv", "R_fh", "R_QTQVFh", "R_Qrh", "R_QHL", "R_ResQf", "R_ResQvol", "R_HT", "R_HV", "R_EmptyLine"}},
      {"RG_Res_PN_B_03406",
       "Wyniki"_cp,
       {"R_QT", "R_Add_d1d2", "R_Qv", "R_QHL", "R_Qhgadd", "R_ResQf", "R_ResQvol", "R_EmptyLine"}},
      {"RG_Balance",
       "Bilans mocy urządzeń"_cp,
       {"R_BalanceLabel", "R_RadBalance", "R_OtherBalance", "R_AllBalance", "R_EmptyLine"}},
      {"RG_RadRes", "Wyniki dla grzejników"_cp, {"RG_Balance", "R_ResQhg", "R_EmptyLine"}},
      {"RG_EN_12831", "Pomieszczenia"_cp, {"R_ResForRoom0"}},
      {"RG_PN_B_03406", "Pomieszczenia"_cp, {"R_ResForRoom0"}},
  };
  return defs;
}

// A label's own width: Width, or its caption's when that is longer.
int32_t LabelWidth(const TCustomQKField& label, int32_t width) {
  // The size is that of the caption with its markup codes. The caption of R_ResQf is 35 long
  // counted that way, so the 36 asked for stands; a caption of 40 would give 40.
  return std::max(width, static_cast<int32_t>(label.GetCaption().size()));
}

// The background of the component rows' header and units lines.
constexpr TColor kHeaderColour = 15461355;

}  // namespace

// The order is fixed: each step finds the fields and records of earlier steps by name, and a name
// not found is mostly passed over in silence. Run too early, a step would leave columns or rows
// out without any error.
void TDM_ResRoom::BuildRecords() {
  BuildRoomFields();
  BuildSetAndCOFields();
  BuildBCItemFields();
  BuildAnalysisRecords();
  BuildGroups();
}

void TDM_ResRoom::BuildRoomFields() {
  // The record the others lean on: their containers show its fields, and they link it to their own
  // object before those fields are read.
  rRes_ = CreateComponent<TQKDBRecord>("R_Res");
  for (const TResFieldDef& def : kRoomFields) MakeBound(*this, *rRes_, def);
  // Comes after the loop, since the widths apply to fields already in the record and look at their
  // captions and units.
  SetMissingTableWidths(*rRes_, kRoomWidths, 0);
  // Its formula is the rooms module's; the field engine computes it.
  if (auto* frh = dynamic_cast<TCustomQKField*>(FindComponent("PF_Frh"))) frh->SetCalculated(true);
}

// Builds the summary with its two norm groups, then the installation data. Their columns are
// mostly containers over R_Res fields and show whatever object R_Res is linked to; only PFCO_Qoco
// and PFCO_FloorSymbol read the record's own linked object.
void TDM_ResRoom::BuildSetAndCOFields() {
  rResSet_ = CreateComponent<TQKDBRecord>("R_ResSet");
  rResSet_->SetHint(ToCp1250("Tabela zawiera skrócone zestawienie informacji na temat pomieszczeń w budynku."));
  for (const char* column : kSetColumns) {
    // FindComponent may give null and the cast passes that on, so a column without its field is
    // skipped by AddContainer.
    auto* source = dynamic_cast<TCustomQKField*>(FindComponent(RoomFieldName(column)));
    AddContainer(*this, *rResSet_, source, std::string("PFS_") + column);
  }
  // The summary columns and their R_Res twins that one norm shows.
  const auto fieldGroup = [this](const char* name, std::span<const char* const> columns) {
    // Holds the summary column and the R_Res field together, so one SetVisible call in AfterLoad
    // switches both. Columns in neither list do not depend on the norm.
    auto* group = CreateComponent<TQKFieldsGroup>(name);
    for (const char* column : columns)
      for (const std::string& member : {std::string("PFS_") + column, RoomFieldName(column)})
        if (TComponent* c = FindComponent(member)) group->AddMember(c);
  };
  fieldGroup("FG_Only_EN_12831_ResSet", kOnlyEN12831);
  fieldGroup("FG_Only_PN_B03406_ResSet", kOnlyPNB03406);

  rResForCO_ = CreateComponent<TQKDBRecord>("R_ResForCO");
  // Their columns are those of R_Res, which follows them to their room.
  for (TQKDBRecord* record : {rResSet_, rResForCO_}) {
    // Without this the containers would show the room R_Res was linked to last. Both events are
    // set so that R_Res follows whichever way the record is linked.
    record->OnLinkObject = [this](TCustomQKDBRecord& sender) { rRes_->FastLinkObject(sender.LinkedObject()); };
    record->OnFLinkObject = [this](TCustomQKDBRecord& sender) { rRes_->FastLinkObject(sender.LinkedObject()); };
  }
  for (const char* column : {"Symbol", "Ti", "Description"})
    AddContainer(*this, *rResForCO_, dynamic_cast<TCustomQKField*>(FindComponent(RoomFieldName(column))),
                 std::string("PFCO_") + column);
  auto* qoco = CreateComponent<TPropertyFloatField>("PFCO_Qoco");
  // Reads another property than PF_QHL does, so a container over that field would not do and the
  // record gets a field of its own.
  qoco->SetValueProperty("QHLcco");
  qoco->SetCaption(ToCp1250("!^F!~!-HL"));
  qoco->SetUnits("W");
  qoco->SetReadOnly(true);
  qoco->SetStoreEnabled(false);
  qoco->SetRequired(false);
  qoco->SetRecord(rResForCO_);
  SetTableWidth(*qoco, 7);
  AddContainer(*this, *rResForCO_, dynamic_cast<TCustomQKField*>(FindComponent("PF_Qhgadd")), "PFCO_Qhgadd");
  auto* floor = CreateComponent<TPropertyStringField>("PFCO_FloorSymbol");
  floor->SetValueProperty("FloorDisplaySymbol");
  floor->SetCharCase(ecUpperCase);
  floor->SetMaxLength(8);
  floor->SetRequired(false);
  floor->SetReadOnly(true);
  floor->SetVisibleOnDevices(false);
  // The floor column starts hidden, though it belongs to the record and has its width.
  floor->SetVisible(false);
  floor->SetRecord(rResForCO_);
  SetTableWidth(*floor, 8);
}

// Builds the component row from its definitions, with the temperature-or-room text added by hand,
// and then derives the header and units lines from the finished row.
void TDM_ResRoom::BuildBCItemFields() {
  rBCItem_ = CreateComponent<TQKDBRecord>("R_BCItem");
  for (const TResFieldDef& def : kBCFields) {
    MakeBound(*this, *rBCItem_, def);
    // Created inside the loop because fields join in order of creation: this puts the text between
    // the orientation and the temperature PF_BCTe.
    if (std::string_view(def.Name) == "PF_BCOrient") {
      auto* te = CreateComponent<TEventStringField>("PF_BCForTe");
      te->SetCaption(ToCp1250("Temperatura / pomieszczenie"));
      te->SetReadOnly(true);
      te->SetRequired(false);
      // Worked out at each request from the component linked at that moment, so nothing has to be
      // refreshed when the row moves on.
      te->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefault) {
        // The text is taken as it stands, even when empty.
        useDefault = false;
        // Null both when nothing is linked and when the object is of another class; either gives
        // an empty cell.
        const auto* item = dynamic_cast<const TResBCItem_InRoom*>(rBCItem_->LinkedObject());
        text = item ? BCForTeText(*item) : std::string();
      };
      te->SetRecord(rBCItem_);
    }
  }
  // Runs after the loop so that PF_BCForTe gets its width too.
  SetMissingTableWidths(*rBCItem_, kBCWidths, 0);
  const auto rowRecord = [this](const char* name, TTabRowRecordType type) {
    auto* record = CreateComponent<TQKDBTabRowRecord>(name);
    record->SetRowType(type);
    record->SetSourceQKDBRecord(rBCItem_);
    // Takes over the fields R_BCItem has now, so it must follow the loop and the widths above.
    // TD_ResFormatChange repeats it when the columns change.
    record->RebuildRowFields();
    record->BackGroundColor = kHeaderColour;
    return record;
  };
  rBCItemHeader_ = rowRecord("R_BCItemHeader", trt_Header);
  rBCItemUnits_ = rowRecord("R_BCItemUnits", trt_Units);
}

// Makes the rows of the detailed table in three sorts: a caption followed by values, the one row
// with a calculated value, and the label rows whose text is joined from parts. Each of these is
// entered in aligned_ with the field that takes up the slack; the empty line has no fields and is
// not entered.
void TDM_ResRoom::BuildAnalysisRecords() {
  rEmptyLine_ = CreateComponent<TQKDBRecord>("R_EmptyLine");
  // Each analysis record shows the fields of R_Res, so R_Res follows it to its object.
  const auto followed = [this](TQKDBRecord* record) {
    record->OnLinkObject = [this](TCustomQKDBRecord& sender) { rRes_->FastLinkObject(sender.LinkedObject()); };
    record->OnFLinkObject = [this](TCustomQKDBRecord& sender) { rRes_->FastLinkObject(sender.LinkedObject()); };
  };
  const auto fillField = [this](const char* recordName, TQKDBRecord& record) {
    // Drops the "R_" of the record's name: "R_QT" gets the fill field "LF_QT".
    auto* fill = CreateComponent<TLabelField>(std::string("LF_") + (recordName + 2));
    fill->SetRecord(&record);
    return fill;
  };
  for (const TAnalysisDef& def : AnalysisRecords()) {
    auto* record = CreateComponent<TQKDBRecord>(def.Name);
    record->Caption = std::string(def.Caption);
    auto* label = CreateComponent<TLabelField>(std::string("L_") + (def.Name + 2));
    label->SetCaption(std::string(def.Caption));
    label->SetRecord(record);
    // For R_QT this makes the label L_QT and the containers C_QT_QT and C_QT_QTho: two characters
    // are cut from the record's name and three from the field's. The record's name inside keeps
    // containers of one field in different records apart.
    for (const char* field : def.Fields)
      AddContainer(*this, *record, dynamic_cast<TCustomQKField*>(FindComponent(field)),
                   std::string("C_") + (def.Name + 2) + "_" + (field + 3));
    // The fill field is created within this call, after the containers, and so joins the record
    // last. Created earlier, it would open a gap between the label and its values.
    aligned_.push_back({record, label, LabelWidth(*label, kAnalysisLabelWidth), fillField(def.Name, *record)});
    followed(record);
  }
  // d1 and d2 added: Qp·(1+d1+d2).
  {
    // Not in the table of analysis records because its last value is computed here and is no
    // property of the room.
    auto* record = CreateComponent<TQKDBRecord>("R_Add_d1d2");
    record->Caption = ToCp1250("Dodatki d1 i d2");
    auto* label = CreateComponent<TLabelField>("L_Add_d1d2");
    label->SetCaption(ToCp1250("Dodatki:"));
    label->SetRecord(record);
    AddContainer(*this, *record, dynamic_cast<TCustomQKField*>(FindComponent("PF_d1")), "C_Add_d1d2_d1");
    AddContainer(*this, *record, dynamic_cast<TCustomQKField*>(FindComponent("PF_d2")), "C_Add_d1d2_d2");
    auto* value = CreateComponent<TCalculatedField>("PF_R_Add_d1d2");
    value->SetCaption(ToCp1250("Q!-p!=·(1+d!-1!=+d!-2!=)"));
    value->SetUnits("W");
    // A QT of 1000 W with d1 = 0.1 and d2 = 0.05 gives 1000 · 1.15 = 1150 W. If one of the three
    // is no value, so is the result; otherwise the no-value number would enter the product and
    // pass for a real one.
    value->OnCalculate = [this](TCustomQKField&, double& result) {
      const auto* part = dynamic_cast<const TCustomResBuildPart*>(rRes_->LinkedObject());
      // A part that is not a room, or no part at all, ends as null here and gives no value.
      const auto* room = dynamic_cast<const TResRoom*>(part);
      result = room && !IsNoValueFloat(room->QT) && !IsNoValueFloat(room->d1) && !IsNoValueFloat(room->d2)
                   ? room->QT * (1 + room->d1 + room->d2)
                   : kNoValueFloat;
    };
    value->SetRecord(record);
    aligned_.push_back({record, label, LabelWidth(*label, kAnalysisLabelWidth), fillField("R_Add_d1d2", *record)});
    // The calculation reads the object of R_Res, so it depends on this link as much as the two
    // containers do.
    followed(record);
  }
  for (const TLabelDef& def : LabelRecords()) {
    auto* record = CreateComponent<TQKDBRecord>(def.Name);
    record->Caption = std::string(def.Caption);
    // Holds the parts only for the text to be read from. It is in no group and not in aligned_, so
    // it makes no row itself.
    auto* ext = CreateComponent<TQKDBRecord>(std::string(def.Name) + "_Ext");
    int32_t n = 0;
    for (const auto& [text, field] : def.Parts) {
      // The counter runs over texts and fields alike, which keeps the names unique: the nine parts
      // of R_ResForRoom0 become LE_ResForRoom00 to LE_ResForRoom08.
      const std::string name = std::string("LE_") + (def.Name + 2) + std::to_string(n++);
      // Tests the first character of the name, so "" marks a fixed text.
      if (*field) {
        AddContainer(*this, *ext, dynamic_cast<TCustomQKField*>(FindComponent(field)), name);
      } else {
        auto* part = CreateComponent<TLabelField>(name);
        part->SetCaption(std::string(text));
        part->SetRecord(ext);
      }
    }
    auto* label = CreateComponent<TEventStringField>(std::string("L_") + (def.Name + 2));
    label->SetCaption(std::string(def.Label));
    label->SetReadOnly(true);
    label->SetRequired(false);
    // The label is entered as its own fill field because it stands alone in the record, so it
    // widens itself to the common width.
    aligned_.push_back({record, label, LabelWidth(*label, kJoinedLabelWidth), label});
    // Joins the display texts of the visible parts. With the symbol "101", R_RadLabel reads
    // "Grzejniki w pomieszczeniu : 101"; the blank before the colon is there because the colon is
    // a part of its own.
    label->OnGetText = [ext](TCustomQKField&, std::string& text, bool, bool& useDefault) {
      useDefault = false;
      text.clear();
      // Asked for at each call, so a part hidden or shown later changes the text without
      // rebuilding the record.
      const int32_t count = ext->VisibleFieldCount();
      for (int32_t i = 0; i < count; ++i) {
        const TCustomQKField* part = ext->VisibleField(i);
        const std::string shown = part ? part->GetDisplayText() : std::string();
        // Skipped before the blank is added, so an empty description leaves neither a double blank
        // nor one at the end.
        if (shown.empty()) continue;
        if (!text.empty()) text += ' ';
        text += shown;
      }
    };
    label->SetRecord(record);
    const auto link = [this, ext](TCustomQKDBRecord& sender) {
      // R_Res goes first, because the containers of the side record show its fields and must find
      // the new room there.
      rRes_->FastLinkObject(sender.LinkedObject());
      ext->FastLinkObject(sender.LinkedObject());
    };
    record->OnLinkObject = link;
    record->OnFLinkObject = link;
  }
}

// Creates the groups in table order and fills each at once, so a group can take in only records
// and groups that exist by then. A misspelt member is left out without an error, and its row is
// then simply absent from the group.
void TDM_ResRoom::BuildGroups() {
  for (const TGroupDef& def : RecordGroups()) {
    auto* group = CreateComponent<TQKDBRecordsGroup>(def.Name);
    group->Caption = std::string(def.Caption);
    for (const char* member : def.Members)
      if (auto* record = dynamic_cast<TCustomQKDBRecord*>(FindComponent(member))) group->AddRecord(record);
  }
}

TCustomQKDBRecord* TDM_ResRoom::Record(const std::string& name) const {
  // Also null when the name belongs to a component of another kind, such as a field.
  return dynamic_cast<TCustomQKDBRecord*>(FindComponent(name));
}

TQKDBRecordsGroup& TDM_ResRoom::Group(const std::string& name) const {
  auto* group = dynamic_cast<TQKDBRecordsGroup*>(FindComponent(name));
  // A reference cannot say "none", so an unknown name throws. TD_ResFormatChange asks for five
  // groups by fixed names; renaming one of them only in the table above would end here at the next
  // format change.
  if (!group) throw EListError("DM_ResRoom: " + name);
  return *group;
}

// Serves AfterLoad, which asks for the two norm groups by name at each load, so
// BuildSetAndCOFields must go on creating them under exactly those names.
TQKFieldsGroup& TDM_ResRoom::FieldGroup(const std::string& name) const {
  auto* group = dynamic_cast<TQKFieldsGroup*>(FindComponent(name));
  if (!group) throw EListError("DM_ResRoom: " + name);
  return *group;
}

TCustomQKField* TDM_ResRoom::FieldByName(const std::string& name) const {
  TComponent* c = FindComponent(name);
  // A container gives way to the field it shows: "PFS_QHL" returns PF_QHL of R_Res itself, so a
  // change made through the result reaches the other records showing that field as well.
  if (auto* container = dynamic_cast<TQKFieldContainer*>(c)) return container->GetQKField();
  // Null for an unknown name and for components that are no fields, such as records.
  return dynamic_cast<TCustomQKField*>(c);
}

}  // namespace hqz
