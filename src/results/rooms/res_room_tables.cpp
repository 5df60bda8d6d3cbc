// The tables of the room results: the summary and the installation data
// (one row per room, each with its sort order), the detailed table whose
// rows the row layout gives, the component and radiator sub-tables, the
// common width of the detailed table's records and the component row's
// text of the other side.
#include <algorithm>

#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/objects/building_number.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "results/buildparts/res_room.h"
#include "results/rooms/res_room_module.h"
#include "results/tables/res_rad_module.h"

namespace hqz {
namespace {

constexpr int kStrDegreesC = 1469;  // "°C"
constexpr int32_t kGlyphOutside = 26, kGlyphOtherRoom = 21;

// A missing value becomes as many blanks as the field is wide, so that what follows keeps its
// column: width 5 with one decimal gives " 20.0" or five spaces (the dot then goes through
// WithDecimalSeparator).
std::string Number(double value, int width, int decimals) {
  return IsNoValueFloat(value) ? std::string(static_cast<size_t>(width), ' ')
                               : WithDecimalSeparator(Format("%*.*f", {width, decimals, value}));
}

// Sort column Key's value of two rooms through the record's field.
int32_t CompareByField(TCustomQKDBRecord& record, int32_t key, const TResRoom& a, const TResRoom& b) {
  // A key outside the record's fields compares as equal, so the caller goes on to its next
  // criterion. Key 0 is accepted here, since SortForCO passes the floor field's own index.
  TCustomQKField* field = key >= 0 && key < record.GetFieldCount() ? record.GetField(key) : nullptr;
  if (!field) return 0;
  TLinkedObjectSave save(record, false);
  // One field serves both rooms, so text and number of the first must be copied out before the
  // record is linked to the second. The cast is needed because linking takes a non-const pointer.
  record.FastLinkObject(const_cast<TResRoom*>(&a));
  const std::string textA = field->GetText();
  const double numA = field->GetAsFloat();
  record.FastLinkObject(const_cast<TResRoom*>(&b));
  const std::string textB = field->GetText();
  const double numB = field->GetAsFloat();
  // Numbers decide only in a float field where both rooms have a value; otherwise the displayed
  // texts are compared, without regard to case.
  if (!IsNoValueFloat(numA) && !IsNoValueFloat(numB) && field->GetValueKind() == fvkFloat)
    return numA < numB ? -1 : numA > numB ? 1 : 0;
  return AnsiCompareText(textA, textB);
}

int32_t CompareSymbols(const TResRoom& a, const TResRoom& b) {
  return CompareBuildingItemNo(a.GetDisplaySymbol(), b.GetDisplaySymbol());
}

// Help topic 0 also switches sorting off, as for TD_ResBC and TD_RadRes. Without a record the
// table is left for its user to supply one.
TDBTabData* AddTable(TComponent& owner, const char* name, TCpText title, int32_t help, TQKDBRecord* record) {
  auto* table = owner.CreateComponent<TDBTabData>(name);
  table->SetTabTitle(std::string(title));
  table->HelpContext = help;
  table->SetReadOnly(true);
  table->SortEnabled = help != 0;
  table->FormatEnabled = true;
  if (record) {
    table->SetQKDBRecord(record);
    table->SetQKDBRowRecord(record);
  }
  return table;
}

// The row object of a one-room-per-row table.
void RoomRow(const std::vector<TResRoom*>& rooms, int32_t row, TStreamableObject*& object) {
  object = row >= 0 && row < static_cast<int32_t>(rooms.size()) ? rooms[static_cast<size_t>(row)] : nullptr;
}

}  // namespace

// The handlers read the order lists and the row layout at each call and hold no copy, so a changed
// list shows at the next question. After a sort the views must still be invalidated, because the
// count stays the same and only the order differs.
void TDM_ResRoom::BuildTables() {
  tdResSet_ = AddTable(*this, "TD_ResSet", "!BWyniki - Zestawienie pomieszczeń"_cp, 50004, rResSet_);
  tdResSet_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(setOrder_.size()); };
  tdResSet_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    RoomRow(setOrder_, row, object);
  };
  tdResSet_->OnCompareKeyChange = [this](TCompare&, int32_t) {
    SortSet();
    tdResSet_->InvalidateViews();
  };

  tdResForCO_ = AddTable(*this, "TD_ResForCO", "!BWyniki - Dane dla programu C.O."_cp, 50007, rResForCO_);
  tdResForCO_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    count = static_cast<int32_t>(forCOOrder_.size());
  };
  tdResForCO_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    RoomRow(forCOOrder_, row, object);
  };
  tdResForCO_->OnCompareKeyChange = [this](TCompare&, int32_t) {
    SortForCO();
    tdResForCO_->InvalidateViews();
  };

  // The two sub-tables report no rows of their own.
  tdResBC_ = AddTable(*this, "TD_ResBC", "Tabela - Przegrody"_cp, 0, rBCItem_);
  tdResBC_->OnGetCount = [](TLinesDataSource&, int32_t& count) { count = 0; };
  tdRadRes_ = AddTable(*this, "TD_RadRes", "Tabela - Grzejniki"_cp, 0, nullptr);
  tdRadRes_->OnGetCount = [](TLinesDataSource&, int32_t& count) { count = 0; };

  // Made without AddTable because each row names its own record; sorting is not enabled here.
  tdRes_ = CreateComponent<TDBTabDataEx>("TD_Res");
  tdRes_->SetTabTitle(std::string("!BWyniki - Pomieszczenia"_cp));
  tdRes_->HelpContext = 50005;
  tdRes_->SetReadOnly(true);
  tdRes_->FormatEnabled = true;
  tdRes_->SetShowheader(false);
  tdRes_->SetQKDBRecord(Record("R_ResForRoom0"));
  tdRes_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = rows_.Count(TD_ResDevice()); };
  tdRes_->OnGetRowRecordAndObject = [this](TDBTabDataEx&, int32_t row, TCustomQKDBRecord*& record,
                                           TStreamableObject*& object) {
    const TResRoomRow r = rows_.Row(TD_ResDevice(), row);
    // A row without a record gets the empty-line record, so the table is handed a record for rows
    // beyond the end as well.
    record = r.Record ? r.Record : rEmptyLine_;
    object = r.Object;
  };
  tdRes_->OnFormatChange = [this](TCompare&, bool, int32_t, int64_t, int32_t) { TD_ResFormatChange(3); };
}

void TDM_ResRoom::SortSet() {
  const int32_t key = tdResSet_->GetCompareKey();
  // The sort is stable: rooms equal by column, floor and symbol keep their former order.
  std::stable_sort(setOrder_.begin(), setOrder_.end(), [this, key](const TResRoom* a, const TResRoom* b) {
    // Unless by the symbol: the sort column first; then floor by floor, then by symbol.
    if (key > 0)
      if (const int32_t c = CompareByField(*rResSet_, key, *a, *b)) return c < 0;
    if (a->GetFloorCollPos() != b->GetFloorCollPos()) {
      const int32_t pa = a->GetFloorCollPos(), pb = b->GetFloorCollPos();
      // Rooms without a floor position go last. When just one lacks it, the answer is whether that
      // one is b: position 3 against none puts a first, none against 3 puts it second.
      if (IsNoValueInt(pa) != IsNoValueInt(pb)) return IsNoValueInt(pb);
      return pa < pb;
    }
    return CompareSymbols(*a, *b) < 0;
  });
}

void TDM_ResRoom::SortForCO() {
  const int32_t key = tdResForCO_->GetCompareKey();
  TCustomQKField* floor = FieldByName("PFCO_FloorSymbol");
  std::stable_sort(forCOOrder_.begin(), forCOOrder_.end(), [this, key, floor](const TResRoom* a, const TResRoom* b) {
    if (key > 0)
      if (const int32_t c = CompareByField(*rResForCO_, key, *a, *b)) return c < 0;
    // The floor is compared by its field in this table's record, not by position as in SortSet;
    // when the field is not found the symbol decides at once.
    if (floor)
      if (const int32_t c = CompareByField(*rResForCO_, rResForCO_->IndexOfField(floor), *a, *b)) return c < 0;
    return CompareSymbols(*a, *b) < 0;
  });
}

// Works in three steps whose order matters: reset to own widths, take the widest total, stretch
// the narrower records. With totals of 80, 72 and 65 the target is 80. Measuring before the reset
// would take up the widths of the last run, and the target could only grow.
void TDM_ResRoom::AlignWidths() {
  TDM_ResRad* radiators = DM_ResRad();
  // The radiator record is reset and stretched only when it is the one belonging to this radiator
  // module; another record set in its place is measured but not changed.
  const bool ownRadiators = radiators && PartRecords.Radiator == &radiators->R_ResRoomHqz();
  // Every record starts from its own widths, so that the target can shrink again.
  if (ownRadiators) radiators->ResetRoomRadiatorWidths();
  for (const TAlignedRecord& a : aligned_) {
    a.Label->SetTabDisplayLength(a.LabelWidth);
    // The filling field shrinks to one character before measuring. Where the label itself is the
    // filler, the width just set must stay.
    if (a.Fill != a.Label) a.Fill->SetTabDisplayLength(1);
    a.Record->BuildVisibleLists();
  }
  int32_t target = 0;
  // Records that are absent are skipped; with none at all the target is 0 and the aligned records
  // keep their widths.
  for (TCustomQKDBRecord* record :
       {PartRecords.Radiator, static_cast<TCustomQKDBRecord*>(rBCItem_), Record("R_ResRegAndHeating")})
    if (record) target = std::max(target, record->TotalTabWidth());
  alignedWidth_ = target;
  if (ownRadiators) radiators->SetRoomRadiatorWidth(target);
  // The value fields are those of R_Res, which the summary's columns and the
  // other records show too, so an empty field of the record's own takes up the difference.
  for (const TAlignedRecord& a : aligned_)
    if (a.Record->TotalTabWidth() < target) a.Record->SetColumnsWidth(target, {a.Fill});
}

// The part before the temperature is nine characters in each form, so the temperatures stand under
// one another: "T=" with seven blanks, "BU= 0.5" with two blanks, or a symbol padded to eight and
// one blank.
std::string TDM_ResRoom::BCForTeText(const TResBCItem_InRoom& item) {
  const std::string degrees = LoadStr(kStrDegreesC);
  if (item.Component().IsToOutside()) return "T=       " + Number(item.TeH, 5, 1) + degrees;
  if (item.Component().IsToUnheated())
    return "BU= " + Number(item.ReductionFactor, 3, 1) + "  " + Number(item.TeH, 5, 1) + degrees;
  // A symbol that is empty or all blanks counts as no other room, and the text is empty.
  if (item.OtherRoomSymbol.find_first_not_of(' ') == std::string::npos) return {};
  std::string symbol = item.OtherRoomSymbol;
  // Only padded, never cut: a symbol longer than eight characters moves the temperature to the
  // right.
  if (symbol.size() < 8) symbol.resize(8, ' ');
  return symbol + " " + Number(item.TeH, 5, 1) + degrees;
}

// Tests the same cases in the same order as BCForTeText, so picture and text agree; outside and
// unheated share one glyph, and -1 goes with the empty text. A new case belongs in both.
int32_t TDM_ResRoom::BCForTeGlyph(const TResBCItem_InRoom& item) {
  if (item.Component().IsToOutside() || item.Component().IsToUnheated()) return kGlyphOutside;
  return item.OtherRoomSymbol.find_first_not_of(' ') == std::string::npos ? -1 : kGlyphOtherRoom;
}

}  // namespace hqz
