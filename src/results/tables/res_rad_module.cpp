/*
 * Presents the radiator results as three tables: the radiators, the materials bill in blocks of
 * rows, and a flat list of the bill's sub-items. The constructor builds the records first, then
 * the tables that show them, then brings the block records to one width. Reading results fills
 * lines_ at once, whereas sorted_ is filled on demand, because the radiators standing in rooms are
 * known only when the room results are there. The bill's rows are not stored: BlockRows composes
 * them per line and BlockStarts caches where each block begins. A change of the lines, their order
 * or the format must therefore set blocksStale_.
 */
#include "results/tables/res_rad_module.h"

#include <algorithm>
#include <functional>

#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/field_group.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_row_record.h"
#include "results/buildparts/res_rad_item.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/components/res_radiator.h"
#include "results/modules/result_modules.h"
#include "results/tables/res_table_fields.h"
#include "rooms/modules/dat_rad_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResRad, TComponent)

namespace {

constexpr int32_t kHelpRadiators = 50006;
constexpr int32_t kHelpMatItems = 50009;
constexpr int32_t kHelpSubItems = 50010;
// The cell style of every description line of a block but its last.
constexpr char kContinuedLineStyle = 66;

enum class TRadKind { String, Real, Integer, LookUp };

// One radiator column, bound to a property of the radiator by name. An entry with an empty Caption
// names a Source, which supplies the caption; a Caption given here wins over that of the source,
// as for "Podł".
struct TRadiatorDef {
  const char* Name;
  const char* Property;
  const char* Source;  // the emitter field whose caption, hint, units and decimals it takes
  TRadKind Kind;
  TCpText Caption;
  TCpText TabCaption;
  int32_t Width;  // characters; a longer caption or unit widens the column
};

// The order here is the order in which columns are added to a record. Names get a prefix when the
// record is built, so PFR_DL becomes RR_PFR_DL in the room results; this keeps the two sets of
// fields apart although one module owns both.
constexpr TRadiatorDef kRadiatorColumns[] = {
    {"PF_FloorDisplaySymbol", "FloorDisplaySymbol", nullptr, TRadKind::String, "Kondygnacja"_cp, "Kond."_cp, 8},
    {"PF_BuildingZoneDisplaySymbol", "BuildingZoneDisplaySymbol", nullptr, TRadKind::String, "Strefa"_cp, ""_cp, 8},
    {"PF_RoomGroupDisplaySymbol", "RoomGroupDisplaySymbol", nullptr, TRadKind::String, "Grupa pomieszczeń"_cp,
     "Grupa"_cp, 8},
    {"PF_RoomDisplaySymbol", "RoomDisplaySymbol", nullptr, TRadKind::String, "Pomieszczenie"_cp, "Pom."_cp, 8},
    {"PF_RoomDescription", "RoomDescription", nullptr, TRadKind::String, "Opis pomieszczenia"_cp, ""_cp, 20},
    {"PFR_DTyp", "Typ", "PF_DTyp", TRadKind::LookUp, ""_cp, ""_cp, 16},
    {"PFR_DDisplaySymbol", "DisplaySymbol", "PF_RDisplaySymbol", TRadKind::String, ""_cp, ""_cp, 16},
    {"PF_DCatSymbol", "CatSymbol", nullptr, TRadKind::String, "Symbol katalogowy"_cp, "Numer katalogowy"_cp, 16},
    {"PF_DDescription", "Description", nullptr, TRadKind::String, "Opis"_cp, ""_cp, 20},
    {"PFR_DN", "Nel", "PF_RNel", TRadKind::Integer, ""_cp, ""_cp, 4},
    {"PFR_DL", "L", "PF_RL", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DH", "H", "PF_RH", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DG", "G", "PF_RG", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DQp", "Qp", "PF_RQp", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DQr", "Qr", "PF_RQr", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DQdef", "Qdef", "PF_RQdef", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DTs", "Ts", "PF_RTs", TRadKind::Real, ""_cp, ""_cp, 5},
    {"PFR_DdT", "dT", "PF_RdT", TRadKind::Real, ""_cp, ""_cp, 5},
    {"PFR_DdTrz", "dTr", "PF_DdT", TRadKind::Real, ""_cp, ""_cp, 5},
    {"PFR_DM", "M", "PF_RM", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DQpr", "Qpr", "PF_DQpr", TRadKind::Real, ""_cp, ""_cp, 6},
    {"PFR_DBeta2", "Beta2", "PF_DBeta2", TRadKind::Real, ""_cp, ""_cp, 5},
    {"PFR_DBeta4", "Beta4", "PF_DBeta4", TRadKind::Real, ""_cp, ""_cp, 5},
    {"PFR_DBeta1Pipe", "Beta1Pipe", "PF_DBeta1Pipe", TRadKind::Real, "!^b"_cp, ""_cp, 5},
    {"PF_DConn", "Conn", "PF_DConn", TRadKind::LookUp, "Podł"_cp, ""_cp, 6},
    {"PFR_DState", "State", "PF_DState", TRadKind::LookUp, ""_cp, ""_cp, 8},
    {"PF_DHasTV", "HasTV", "PF_DHasTV", TRadKind::LookUp, "Z.T."_cp, ""_cp, 4},
    {"PFR_DRemarks", "Remarks", "PF_DRemarks", TRadKind::String, ""_cp, ""_cp, 20},
};

// The radiator columns of Record (names with Prefix) at their own widths.
void SetRadiatorWidths(TQKDBRecord& record, const char* prefix) {
  // A name not found in the record is skipped, so the prefix has to be the one the columns were
  // built with; another one would leave the widths untouched without any error.
  for (const TRadiatorDef& def : kRadiatorColumns)
    if (TCustomQKField* field = record.FindField(prefix + std::string(def.Name))) SetTableWidth(*field, def.Width);
}

using TSubValue = std::function<double(const TRadMatSubItem&)>;

struct TSubItemDef {
  const char* Name;
  TCpText Caption;
  TCpText Units;
  int32_t NumFp;
};

// The width of the bill's number columns.
constexpr int32_t kSubItemNumberWidth = 7;

// Carries the "no value" mark over from integer to floating point. A plain conversion would turn
// the integer mark into an ordinary number and print it as a count.
double Count(int32_t count) { return IsNoValueInt(count) ? kNoValueFloat : count; }

}  // namespace

// Breaks text at blanks into lines of at most width bytes, dropping extra blanks. With width 5,
// "ab cd efg" gives "ab cd" (2 + 1 + 2 = 5 fits) and "efg" (5 + 1 + 3 = 9 does not). A word longer
// than the width is kept whole on its own line. A width below 1 returns the text unsplit.
std::vector<std::string> WrapAtBlanks(const std::string& text, int32_t width) {
  if (width < 1) return {text};
  std::vector<std::string> lines;
  std::string line;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    // When no further blank follows, find returns npos and min turns it into the end of the text,
    // so the last word is taken as well.
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    pos = end;
    if (line.empty()) {
      line = word;
    } else if (static_cast<int32_t>(line.size() + 1 + word.size()) <= width) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  // Guarantees at least one line: empty or all-blank text gives a single empty line, so a visible
  // description still takes one row in BlockRows.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The order matters: BuildTables attaches the records and takes its sort members from the header
// record, and LayOutBlocks measures columns that have to exist already.
TDM_ResRad::TDM_ResRad() {
  SetName("DM_ResRad");
  BuildRadiatorRecord();
  BuildMatRecords();
  BuildTables();
  LayOutBlocks();
}

TDM_ResRad::~TDM_ResRad() = default;

// ---- records ----

void TDM_ResRad::BuildRadiatorRecord() {
  rRadiator_ = CreateComponent<TQKDBRecord>("R_ResHQZ");
  BuildRadiatorColumns(*rRadiator_, "");
  // The radiator lines inside the room results, with their header and units lines.
  rRoomRadiator_ = CreateComponent<TQKDBRecord>("R_ResRoomHqz");
  BuildRadiatorColumns(*rRoomRadiator_, "RR_");
  // Header and units lines derive their fields from rRoomRadiator_, so its columns must be
  // complete before these records are made.
  const auto rowRecord = [this](const char* name, TTabRowRecordType type) {
    auto* record = CreateComponent<TQKDBTabRowRecord>(name);
    record->SetRowType(type);
    record->SetSourceQKDBRecord(rRoomRadiator_);
    record->RebuildRowFields();
    return record;
  };
  rRoomRadiatorHeader_ = rowRecord("R_ResRoomHqzHeader", trt_Header);
  rRoomRadiatorUnits_ = rowRecord("R_ResRoomHqzUnits", trt_Units);
}

// Returns the columns to the widths of kRadiatorColumns, undoing what SetRoomRadiatorWidth set.
// The header and units lines are not rebuilt here; the next SetRoomRadiatorWidth call does that.
void TDM_ResRad::ResetRoomRadiatorWidths() { SetRadiatorWidths(*rRoomRadiator_, "RR_"); }

void TDM_ResRad::SetRoomRadiatorWidth(int32_t width) {
  // Columns without a width of their own share it evenly; so do all when it
  // is narrower than they are, since shares cut at width 1 would leave a rest.
  const bool narrower = width < rRoomRadiator_->TotalTabWidth();
  for (int32_t i = 0; i < rRoomRadiator_->VisibleFieldCount(); ++i)
    if (TCustomQKField* field = rRoomRadiator_->VisibleField(i); field && (narrower || field->GetTabWidth() < 1))
      field->SetTabDisplayLength(1);
  rRoomRadiator_->SetColumnsWidth(width, {});
  // The two line records follow the widths of their source, so they are rebuilt after it has been
  // resized; otherwise captions and units would no longer stand over their columns.
  rRoomRadiatorHeader_->RebuildRowFields();
  rRoomRadiatorUnits_->RebuildRowFields();
}

// Adds the columns of kRadiatorColumns to the record, with prefix put before each name. Captions,
// units, lookup lists and decimals come from the matching emitter fields at this moment, so
// DM_DatRad has to exist when this module is constructed. Without it the columns are still
// created, but those relying on a source get no caption, unit or list.
void TDM_ResRad::BuildRadiatorColumns(TQKDBRecord& record, const char* prefix) {
  const TDM_DatRad* emitters = DM_DatRad();
  for (const TRadiatorDef& def : kRadiatorColumns) {
    TCustomQKField* field = nullptr;
    const std::string caption(def.Caption);
    const std::string name = prefix + std::string(def.Name);
    switch (def.Kind) {
      case TRadKind::String:
        field = AddTableField<TPropertyStringField>(*this, record, name.c_str(), caption, def.Property);
        break;
      case TRadKind::Real:
        field = AddTableField<TPropertyFloatField>(*this, record, name.c_str(), caption, def.Property);
        break;
      case TRadKind::Integer:
        field = AddTableField<TPropertyIntegerField>(*this, record, name.c_str(), caption, def.Property);
        break;
      case TRadKind::LookUp:
        field = AddTableField<TPropertyLookUpField>(*this, record, name.c_str(), caption, def.Property);
        break;
    }
    if (def.Source && emitters)
      if (TCustomQKField* source = emitters->Field(def.Source)) {
        field->SetSourceField(source);
        if (caption.empty()) field->SetCaption(source->GetCaption());
        field->SetUnits(source->GetUnits());
        if (def.Kind == TRadKind::LookUp) field->SetLookUp(source->GetLookUp());
        // Decimals are copied only between two floating-point fields; for a text, integer or
        // lookup column the cast gives null and the step is skipped.
        if (auto* real = dynamic_cast<TCustomFloatField*>(field))
          if (const auto* from = dynamic_cast<const TCustomFloatField*>(source)) real->SetNumFp(from->GetNumFp());
      }
    if (!std::string(def.TabCaption).empty()) field->SetTabCaption(std::string(def.TabCaption));
  }
  // Done last, because a caption or unit longer than the listed width widens the column, and both
  // are settled only by now.
  SetRadiatorWidths(record, prefix);
}

// Builds the same set of sub-item columns for two records, the flat table with prefix PF_MS and
// the bill's block rows with PF_MH. The text and real helpers make fields that compute their value
// from whatever TRadMatSubItem the record is linked to at that time. BuildMatRecords relies on the
// suffixes used here and on the prefix being five characters long.
void TDM_ResRad::BuildSubItemColumns(TQKDBRecord& record, const char* prefix) {
  const auto name = [prefix](const char* suffix) { return std::string(prefix) + suffix; };
  // The field callbacks keep a reference to the record, not to an item, so relinking the record is
  // enough to change what they show. With no item, or an object of another class, text fields are
  // blank and number fields have no value.
  const auto sub = [&record]() { return ClassCast<TRadMatSubItem>(record.LinkedObject()); };
  const auto text = [&](const char* suffix, const std::string& caption, int32_t width,
                        std::function<std::string(const TRadMatSubItem&)> value) {
    auto* field = AddTableField<TEventStringField>(*this, record, name(suffix).c_str(), caption);
    SetTableWidth(*field, width);
    field->OnGetText = [sub, value](TCustomQKField&, std::string& out, bool, bool& useDefault) {
      useDefault = false;
      const TRadMatSubItem* item = sub();
      out = item ? value(*item) : std::string();
    };
    return field;
  };
  const auto real = [&](const char* suffix, const std::string& caption, const char* units, int32_t decimals,
                        TSubValue value) {
    auto* field = AddTableField<TEventFloatField>(*this, record, name(suffix).c_str(), caption);
    field->SetUnits(units);
    field->SetNumFp(decimals);
    SetTableWidth(*field, kSubItemNumberWidth);
    field->OnGetValue = [sub, value](TCustomQKField&, double& out) {
      const TRadMatSubItem* item = sub();
      out = item ? value(*item) : kNoValueFloat;
    };
    return field;
  };
  text("Typ", "Typ", 4,
       [](const TRadMatSubItem& s) { return IsNoValueInt(s.GetTyp()) ? "" : std::to_string(s.GetTyp()); });
  text("Symbol", "Symbol", 16, [](const TRadMatSubItem& s) { return s.GetDisplaySymbol(); });
  text("CatSymbol", "Numer katalogowy", 16, [](const TRadMatSubItem& s) { return s.CatSymbol; });
  real("N", "n!-el", "szt.", 0, [](const TRadMatSubItem& s) { return Count(s.Nel); });
  real("L", "L", "m", 3, [](const TRadMatSubItem& s) { return s.L; });
  real("H", "H", "m", 3, [](const TRadMatSubItem& s) { return s.H; });
  real("G", "G", "m", 3, [](const TRadMatSubItem& s) { return s.G; });
  // Hidden at first; the total record copies this visibility when it is built from the header
  // record.
  real("dn", "dn", "mm", 0, [](const TRadMatSubItem& s) { return Count(s.DN); })->SetVisible(false);
  // This getter shows the bare connection number and stays in use only when the emitter field
  // handled below is not found.
  auto* conn = text("Pod", std::string("Podłączenie"_cp), 6, [](const TRadMatSubItem& s) {
    return s.Conn == kNoValueByte ? std::string() : std::to_string(s.Conn);
  });
  conn->SetTabCaption("Pod.");
  // Set a second time because the short tab caption has just replaced the long one, and the
  // caption counts in the width.
  SetTableWidth(*conn, 6);
  if (const TDM_DatRad* emitters = DM_DatRad())
    if (TCustomQKField* source = emitters->Field("PF_DConn"))
      conn->OnGetText = [sub, source](TCustomQKField&, std::string& out, bool, bool& useDefault) {
        useDefault = false;
        const TRadMatSubItem* item = sub();
        out.clear();
        if (!item || item->Conn == kNoValueByte || !source->GetLookUp()) return;
        if (const TCustomLookUpItem* entry = source->GetLookUp()->ItemById(item->Conn)) out = entry->GetCaption();
      };
  real("ProCount", "N!-pro", "szt.", 0, [](const TRadMatSubItem& s) { return Count(s.ProCount); });
  real("ExiCount", "N!-istn", "szt.", 0, [](const TRadMatSubItem& s) { return Count(s.ExiCount); });
  real("Count", "N", "szt.", 0, [](const TRadMatSubItem& s) { return Count(s.GetCount()); });
  real("ProV", "V!-pro", "l", 1, [](const TRadMatSubItem& s) { return s.Totals.VPro; });
  real("ExiV", "V!-istn", "l", 1, [](const TRadMatSubItem& s) { return s.Totals.VExi; });
  real("V", "V", "l", 1, [](const TRadMatSubItem& s) { return s.Totals.V(); });
  real("ProM", "M!-pro", "kg", 1, [](const TRadMatSubItem& s) { return s.Totals.MPro; });
  real("ExiM", "M!-istn", "kg", 1, [](const TRadMatSubItem& s) { return s.Totals.MExi; });
  real("M", "M", "kg", 1, [](const TRadMatSubItem& s) { return s.Totals.M(); });
  real("Price", "Cena", "PLN", 2, [](const TRadMatSubItem& s) { return s.Price; });
  text("Producer", "Producent", 14, [](const TRadMatSubItem& s) { return s.GetDisplayProducer(); });
  text("Description", "Opis", 30, [](const TRadMatSubItem& s) { return s.GetDescription(); });
  text("Remarks", "Uwagi", 20, [](const TRadMatSubItem& s) { return s.Remarks; });
}

void TDM_ResRad::BuildMatRecords() {
  rSubItem_ = CreateComponent<TQKDBRecord>("R_ResMatSubItem");
  BuildSubItemColumns(*rSubItem_, "PF_MS");
  rHeader_ = CreateComponent<TQKDBRecord>("R_ResMatHeader");
  BuildSubItemColumns(*rHeader_, "PF_MH");

  rTotal_ = CreateComponent<TQKDBRecord>("R_ResMatTotal");
  rTotal_->Caption = "Razem";
  // The total row is linked to the whole bill line (TRadMatItem), while the rows above it are
  // linked to its sub-items, hence the separate cast and value functions.
  const auto line = [this]() { return ClassCast<TRadMatItem>(rTotal_->LinkedObject()); };
  // Mirrors the header record column by column, so that the layout copied in LayOutBlocks puts
  // each total under its own column. Columns without a total, such as Price, still get a field,
  // one that never has a value.
  for (int32_t i = 0; i < rHeader_->GetFieldCount(); ++i) {
    TCustomQKField* column = rHeader_->GetField(i);
    // Cuts the five-character prefix "PF_MH", so "PF_MHProCount" gives "ProCount". A prefix of
    // another length would make these comparisons fail and leave the totals blank.
    const std::string suffix = column->Name().substr(5);
    std::function<double(const TRadMatItem&)> value;
    if (suffix == "ProCount") value = [](const TRadMatItem& l) { return Count(l.ProCount); };
    if (suffix == "ExiCount") value = [](const TRadMatItem& l) { return Count(l.ExiCount); };
    if (suffix == "Count") value = [](const TRadMatItem& l) { return Count(l.GetCount()); };
    if (suffix == "ProV") value = [](const TRadMatItem& l) { return l.Totals.VPro; };
    if (suffix == "ExiV") value = [](const TRadMatItem& l) { return l.Totals.VExi; };
    if (suffix == "V") value = [](const TRadMatItem& l) { return l.Totals.V(); };
    if (suffix == "ProM") value = [](const TRadMatItem& l) { return l.Totals.MPro; };
    if (suffix == "ExiM") value = [](const TRadMatItem& l) { return l.Totals.MExi; };
    if (suffix == "M") value = [](const TRadMatItem& l) { return l.Totals.M(); };
    auto* field = AddTableField<TEventFloatField>(*this, *rTotal_, ("PF_MT" + suffix).c_str(), column->GetCaption());
    field->SetNumFp(dynamic_cast<TCustomFloatField*>(column) ? dynamic_cast<TCustomFloatField*>(column)->GetNumFp()
                                                             : 0);
    field->SetVisible(column->GetVisible());
    field->OnGetValue = [line, value](TCustomQKField&, double& out) {
      const TRadMatItem* item = line();
      // An empty function marks a column that has no total; testing it first keeps it from being
      // called.
      out = item && value ? value(*item) : kNoValueFloat;
    };
  }

  rSymbolProducer_ = CreateComponent<TQKDBRecord>("R_ResmatSymbolProducer");
  rSymbolProducer_->Caption = "Symbol i producent";
  // Takes the record as an argument, so the symbol and the producer getter share one cast; a
  // record linked to nothing gives blank text.
  const auto lineOf = [](const TQKDBRecord* r) { return ClassCast<TRadMatItem>(r->LinkedObject()); };
  auto* symbolLabel = CreateComponent<TLabelField>("PFL_MSymbol");
  symbolLabel->SetCaption("Symbol:");
  symbolLabel->SetRecord(rSymbolProducer_);
  SetTableWidth(*symbolLabel, 0);
  auto* symbol = AddTableField<TEventStringField>(*this, *rSymbolProducer_, "PF_MSymbol", "Symbol");
  SetTableWidth(*symbol, 16);
  symbol->OnGetText = [this, lineOf](TCustomQKField&, std::string& out, bool, bool& useDefault) {
    useDefault = false;
    const TRadMatItem* item = lineOf(rSymbolProducer_);
    out = item ? item->GetDisplaySymbol() : std::string();
  };
  auto* producerLabel = CreateComponent<TLabelField>("PFL_MProducer");
  producerLabel->SetCaption("Producent:");
  producerLabel->SetRecord(rSymbolProducer_);
  SetTableWidth(*producerLabel, 0);
  auto* producer = AddTableField<TEventStringField>(*this, *rSymbolProducer_, "PF_MProducer", "Producent");
  SetTableWidth(*producer, 20);
  producer->OnGetText = [this, lineOf](TCustomQKField&, std::string& out, bool, bool& useDefault) {
    useDefault = false;
    const TRadMatItem* item = lineOf(rSymbolProducer_);
    out = item ? item->GetDisplayProducer() : std::string();
  };

  rDescription_ = CreateComponent<TQKDBRecord>("R_ResMatDescription");
  rDescription_->Caption = "Opis";
  descriptionField_ = AddTableField<TEventStringField>(*this, *rDescription_, "PF_MDescription", "Opis");
  descriptionField_->SetDisplayLength(60);
  // A description line has no object of its own: the row handler of tdMatItems_ puts its text into
  // descriptionLine_, and this getter returns it. The text therefore belongs to the row asked for
  // last.
  descriptionField_->OnGetText = [this](TCustomQKField&, std::string& out, bool, bool& useDefault) {
    useDefault = false;
    out = descriptionLine_;
  };
  descriptionField_->OnGetTabCellStyle = [this](TCustomQKField&, char& style) {
    // Only lines with another description line below them get the special style; the last one, or
    // a description of one line, keeps the style it has.
    if (!lastDescriptionLine_) style = kContinuedLineStyle;
  };

  rEmpty_ = CreateComponent<TQKDBRecord>("R_ResMatEmptyLine");
  AddTableField<TEventStringField>(*this, *rEmpty_, "PF_MEmpty", "");
}

// ---- tables ----

void TDM_ResRad::BuildTables() {
  tdRadiators_ = CreateComponent<TDBTabData>("TD_ResHQZ");
  tdRadiators_->SetCaption("!BWyniki - Grzejniki");
  tdRadiators_->HelpContext = kHelpRadiators;
  tdRadiators_->SortEnabled = tdRadiators_->FormatEnabled = true;
  tdRadiators_->SetQKDBRecord(rRadiator_);
  // Counting goes through SortedRadiators, so asking the table for its size is what can bring the
  // room radiators in.
  tdRadiators_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    count = static_cast<int32_t>(SortedRadiators().size());
  };
  tdRadiators_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const std::vector<TResRad_Data*>& radiators = SortedRadiators();
    object = row >= 0 && row < static_cast<int32_t>(radiators.size()) ? radiators[static_cast<size_t>(row)] : nullptr;
  };
  tdRadiators_->OnCompareKeyChange = [this](TCompare&, int32_t key) { SortRadiators(key); };

  tdSubItems_ = CreateComponent<TDBTabData>("TD_ResMatSubItems");
  tdSubItems_->SetCaption(std::string("!BMateriały - Grzejniki - tabela zbiorcza"_cp));
  tdSubItems_->HelpContext = kHelpSubItems;
  tdSubItems_->SortEnabled = tdSubItems_->FormatEnabled = true;
  tdSubItems_->SetQKDBRecord(rSubItem_);
  tdSubItems_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = ResMatItems().SubItemsCount(); };
  // Rows are numbered straight through the sub-items of the whole bill, which FlatItem resolves; a
  // row outside the range links null.
  tdSubItems_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    object = row >= 0 && row < ResMatItems().SubItemsCount() ? ResMatItems().FlatItem(row) : nullptr;
  };

  fgSort_ = CreateComponent<TQKFieldsGroup>("FG_Sort");
  // The order of these members defines the sort keys of the bill: key 1 is the type, key 2 the
  // remarks. SortLines and the titles added below both rely on it.
  for (const char* field : {"PF_MHTyp", "PF_MHRemarks"}) fgSort_->AddMember(rHeader_->FindField(field));
  tdMatItems_ = CreateComponent<TDBTabDataEx>("TD_ResMatItems");
  tdMatItems_->SetCaption(std::string("!BMateriały - Grzejniki"_cp));
  tdMatItems_->HelpContext = kHelpMatItems;
  tdMatItems_->SortEnabled = tdMatItems_->FormatEnabled = true;
  tdMatItems_->SetQKDBRecord(rHeader_);
  for (int32_t i = 0; i < fgSort_->MemberCount(); ++i) {
    auto* field = dynamic_cast<TCustomQKField*>(fgSort_->Member(i));
    std::string hint = field->GetHint();
    // Puts the field's unit in place of the first "%U" of the hint, since the sort titles are
    // plain text with no later substitution here.
    if (const size_t units = hint.find("%U"); units != std::string::npos) hint.replace(units, 2, field->GetUnits());
    tdMatItems_->ColSortTitles.Add(field->GetCaption() + " - " + hint);
  }
  tdMatItems_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const std::vector<int32_t>& starts = BlockStarts();
    // The last entry of the starts is the total number of rows; with no bill lines it is 0.
    count = starts.empty() ? 0 : starts.back();
  };
  tdMatItems_->OnGetRowRecordAndObject = [this](TDBTabDataEx&, int32_t row, TCustomQKDBRecord*& record,
                                                TStreamableObject*& object) {
    record = nullptr;
    object = nullptr;
    const std::vector<int32_t>& starts = BlockStarts();
    // Both outputs are already null here, so a row outside the table shows nothing. The test
    // against the last entry also ensures that the block index below points at an existing line.
    if (row < 0 || starts.empty() || row >= starts.back()) return;
    // Finds the last block starting at or before the row. With starts 0, 5, 9, row 5 gives
    // upper_bound at index 2, so block 1 and, after subtracting its start, row 0 within it; row 4
    // gives block 0, row 4.
    const size_t block = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), row) - starts.begin()) - 1;
    const std::vector<TBlockRow> rows = BlockRows(*lines_[block]);
    const TBlockRow& line = rows.at(static_cast<size_t>(row - starts[block]));
    record = line.Record;
    object = line.Object;
    // The description field and its cell style read these two members, so they must be set for
    // every row served, not only for description rows.
    descriptionLine_ = line.Text;
    lastDescriptionLine_ = line.LastTextLine;
  };
  tdMatItems_->OnCompareKeyChange = [this](TCompare&, int32_t key) { SortLines(key); };
  // A format change may alter the description width, and with it the wrapping, or the visibility
  // of whole records. Both change the number of rows, so the cached starts are dropped and the
  // widths are evened out again.
  tdMatItems_->OnFormatChange = [this](TCompare&, bool, int32_t, int64_t, int32_t) {
    blocksStale_ = true;
    LayOutBlocks();
  };
}

// Gives the records of a block one common width, the larger of the header's and the symbol line's,
// so that the block reads as one table. In the symbol line the producer column is named to take up
// the difference. The header's layout is copied to the total record last, when its widths are
// final.
void TDM_ResRad::LayOutBlocks() {
  const int32_t width = std::max(rHeader_->TotalTabWidth(), rSymbolProducer_->TotalTabWidth());
  rSymbolProducer_->SetColumnsWidth(width, {rSymbolProducer_->FindField("PF_MProducer")});
  for (TQKDBRecord* record : {rHeader_, rDescription_, rEmpty_}) record->SetColumnsWidth(width, {});
  rHeader_->CopyLayoutTo(*rTotal_);
}

// Composes the rows of one bill line: symbol and producer, the wrapped description, the sub-items,
// the total and a blank line. With two description lines and three sub-items that is 1 + 2 + 3 + 1
// + 1 = 8 rows. BlockStarts counts with this same method, so the counts and the rows served cannot
// drift apart as long as the cache is current.
std::vector<TDM_ResRad::TBlockRow> TDM_ResRad::BlockRows(TRadMatItem& line) {
  std::vector<TBlockRow> rows;
  rows.push_back({rSymbolProducer_, &line, {}, true});
  const TDisplayDevice device = rDescription_->CurrentDevice();
  if (rDescription_->IsVisibleOn(device)) {
    // The wrap width is the column's current one, so the row count depends on the layout and not
    // just on the text.
    const std::vector<std::string> texts = WrapAtBlanks(line.GetDescription(), descriptionField_->GetTabWidth());
    for (size_t i = 0; i < texts.size(); ++i) rows.push_back({rDescription_, &line, texts[i], i + 1 == texts.size()});
  }
  for (int32_t i = 0; i < line.SubItemCount(); ++i) rows.push_back({rHeader_, line.SubItemAt(i), {}, true});
  // A hidden total is replaced by the blank line, and the next line adds a blank one only after a
  // visible total. Either way the block ends in exactly one blank row.
  rows.push_back({rTotal_->IsVisibleOn(device) ? rTotal_ : rEmpty_, &line, {}, true});
  if (rTotal_->IsVisibleOn(device)) rows.push_back({rEmpty_, &line, {}, true});
  return rows;
}

// Returns the first row of each block followed by the total number of rows, one entry more than
// there are lines. Blocks of 5 and 4 rows give 0, 5, 9. The list is computed again when marked
// stale or when the display device differs, because records may be visible on one device and
// hidden on another.
const std::vector<int32_t>& TDM_ResRad::BlockStarts() {
  const TDisplayDevice device = rDescription_->CurrentDevice();
  if (blocksStale_ || device != blockDevice_) {
    blockStarts_.clear();
    int32_t total = 0;
    for (TRadMatItem* line : lines_) {
      blockStarts_.push_back(total);
      total += static_cast<int32_t>(BlockRows(*line).size());
    }
    blockStarts_.push_back(total);
    blockDevice_ = device;
    blocksStale_ = false;
  }
  return blockStarts_;
}

// ---- sorting ----

void TDM_ResRad::SortRadiators(int32_t key) {
  TCustomQKField* field = key > 0 && !Busy() ? rRadiator_->VisibleColumn(key - 1) : nullptr;
  const bool byRoom = field && field->Name() == "PF_RoomDisplaySymbol";
  const auto place = [](const TResRad_Data* radiator) {
    // Only a TResRadItem can give a room; other radiators, and those without a room, share one
    // placeholder place and so stay together.
    const auto* item = ClassCast<TResRadItem>(radiator);
    const TResRoom* room = item ? item->GetRoom() : nullptr;
    return std::make_pair(room ? room->GetFloorCollPos() : kNoValueInt,
                          room ? room->GetDisplaySymbol() : std::string());
  };
  std::stable_sort(sorted_.begin(), sorted_.end(), [&](TResRad_Data* a, TResRad_Data* b) {
    if (Busy()) return a->GetDisplaySymbol() < b->GetDisplaySymbol();
    if (field && !byRoom)
      if (const int order = rRadiator_->CompareObjectsByField(a, b, field)) return order < 0;
    return place(a) < place(b);
  });
}

// Orders whole blocks, not the rows within them. The chosen field is compared on the first
// sub-item of each line; equal values, a line without sub-items or a key outside the sort members
// lead to comparison by symbol.
void TDM_ResRad::SortLines(int32_t key) {
  TCustomQKField* field = key > 0 && key <= fgSort_->MemberCount() && !Busy()
                              ? dynamic_cast<TCustomQKField*>(fgSort_->Member(key - 1))
                              : nullptr;
  std::stable_sort(lines_.begin(), lines_.end(), [&](TRadMatItem* a, TRadMatItem* b) {
    if (field && a->SubItemCount() > 0 && b->SubItemCount() > 0)
      if (const int order = rHeader_->CompareObjectsByField(a->SubItemAt(0), b->SubItemAt(0), field))
        return order < 0;
    return a->GetDisplaySymbol() < b->GetDisplaySymbol();
  });
  // Reordering moves the block starts even when the number of rows stays the same.
  blocksStale_ = true;
}

// ---- the results ----

void TDM_ResRad::ReadResults(TObjectStream& stream) {
  // The base class reads the data first, since the lists below are built from it. The old pointers
  // in sorted_ and lines_ are dropped without being followed.
  TResRadSection::ReadResults(stream);
  radiatorsTaken_ = false;
  sorted_.clear();
  lines_.clear();
  for (int32_t i = 0; i < ResMatItems().ItemsCount(); ++i)
    if (auto* line = ClassCast<TRadMatItem>(ResMatItems().Item(i))) lines_.push_back(line);
  // Applies the sort key the table already has and also marks the block starts stale, which the
  // refilled lines_ needs.
  SortLines(tdMatItems_->GetCompareKey());
}

void TDM_ResRad::AfterLoad() { EnsureRadiators(); }

const std::vector<TResRad_Data*>& TDM_ResRad::SortedRadiators() {
  EnsureRadiators();
  return sorted_;
}

// Takes over the radiators of the rooms once per set of results. When the room section is missing
// or has no rooms the flag stays false, so a later call tries again; once it is set, repeated
// calls return at once and no radiator is added twice.
void TDM_ResRad::EnsureRadiators() {
  if (radiatorsTaken_) return;
  // The room results are read after the bill; their radiators join when first asked for.
  const auto* rooms = dynamic_cast<const TResRoomSection*>(ResultModules().Room);
  if (!rooms || rooms->Rooms().empty()) return;
  radiatorsTaken_ = true;
  for (TResRoom* room : rooms->Rooms())
    for (int32_t i = 0; i < room->Radiators().Count(); ++i) AddRadiator(room->Radiators().Item(i)->Item());
  // Copied only after the room radiators have joined, so the list holds them together with those
  // of the base section; sorting works on this copy and leaves the section's order alone.
  sorted_ = Radiators();
  SortRadiators(tdRadiators_->GetCompareKey());
}

// The lists are emptied and the starts marked stale before the tables reload, so none of them
// counts rows of released results. Resetting radiatorsTaken_ lets the next results bring in their
// room radiators.
void TDM_ResRad::ClearResults() {
  TResRadSection::ClearResults();
  radiatorsTaken_ = false;
  sorted_.clear();
  lines_.clear();
  blocksStale_ = true;
  ReloadTables();
}

void TDM_ResRad::ReloadTables() {
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdRadiators_), static_cast<TCustomTabData*>(tdMatItems_),
                                static_cast<TCustomTabData*>(tdSubItems_)})
    table->Loaded();
}

void TDM_ResRad::SaveView(TObjectStream& stream) {
  // The formats are written without names, so LoadView must go through the tables in this same
  // order.
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdRadiators_), static_cast<TCustomTabData*>(tdMatItems_),
                                static_cast<TCustomTabData*>(tdSubItems_)})
    table->StoreFormat(stream);
}

void TDM_ResRad::LoadView(TObjectStream& stream) {
  // A loaded view can change widths and visibility, so the cached block starts no longer hold.
  blocksStale_ = true;
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdRadiators_), static_cast<TCustomTabData*>(tdMatItems_),
                                static_cast<TCustomTabData*>(tdSubItems_)})
    LoadTableView(*table, stream);
}

// Null when no radiator module is set or when the one set is of another class, so callers have to
// test the result.
TDM_ResRad* DM_ResRad() { return dynamic_cast<TDM_ResRad*>(ResultModules().Rad); }

}  // namespace hqz
