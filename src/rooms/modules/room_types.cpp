/*
 * Builds and maintains the project's table of room types: a lookup list filled from the built-in
 * types, a catalogue of rows sorted by type, and the record that describes the row's fields. The
 * constructor makes them in that order, because the record's type field needs the list and the
 * final rebuild needs all three. RebuildRoomTypes matches list and catalogue in both directions
 * and refreshes the built-in defaults without touching typed inputs. GetRoomTypeDefault finds a
 * row by using the sort order, and CheckData runs the rows' own checks with the error writer set
 * to name the row.
 */
#include "rooms/modules/room_types.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "catalog/cats/custom_cat.h"
#include "core/checks/error_writer.h"
#include "core/collections/comparer.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/room_type_data.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRoomTypes, TComponent)

namespace {

// The type of "Inne pomieszczenie", which has no id. It stands first in the built-in list, but its
// row sorts last in the catalogue.
constexpr int32_t kNone = kNoValueInt;

// The parts of Values are read by position and must follow the order of TValue, in which NvminOld
// comes last. "20|26|0.5|100|70|1|" gives TiH 20, TiC 26, Nvmin 0.5, VeminShare 100, Vex 70 and
// NvminOld 1.
struct TBuiltInType {
  int32_t Id;
  TCpText Caption;
  const char* Values;           // TiH|TiC|Nvmin|VeminShare|Vex|NvminOld|
  std::optional<TCpText> Hint;  // none: the caption and a full stop
};

// The built-in room types in list order.
constexpr TBuiltInType kBuiltInTypes[] = {
    {kNone, "Inne pomieszczenie"_cp, "|26|||||", std::nullopt},
    {0, "Pokój"_cp, "20|26|0.5|100|0|1|", std::nullopt},
    {1, "Salon"_cp, "20|26|0.5|100|0|1|", std::nullopt},
    {2, "Sypialnia"_cp, "20|26|0.5|100|0|1|", std::nullopt},
    {3, "Kuchnia z oknem gaz"_cp, "20|26|0.5|100|70|1|", "Kuchnia z oknem zewnętrznym wyposażona w kuchnię gazową."_cp},
    {26, "Kuchnia bez okna gaz"_cp, "20|26|0.5|100|70|1|",
     "Kuchnia bez okna zewnętrznego wyposażona w kuchnię gazową."_cp},
    {19, "Kuchnia z oknem węgiel"_cp, "20|26|0.5|100|70|1|",
     "Kuchnia z oknem zewnętrznym wyposażona w kuchnię węglową."_cp},
    {20, "Kuchnia el. z oknem 3 os."_cp, "20|26|0.5|100|30|1|",
     "Kuchnia z oknem zewnętrznym wyposażona w kuchnię elektryczną w mieszkaniu do 3 osób."_cp},
    {21, "Kuchnia el. z oknem >3"_cp, "20|26|0.5|100|50|1|",
     "Kuchnia z oknem zewnętrznym wyposażona w kuchnię elektryczną w mieszkaniu dla więcej niż 3 osób."_cp},
    {22, "Kuchnia el. bez okna"_cp, "20|26|0.5|0|50|1|",
     "Kuchnia bez okna zewnętrznego lub wnęka kuchenna wyposażona w kuchnię elektryczną."_cp},
    {4, "Łazienka z oknem"_cp, "24|26|0.5|0|50|1|", std::nullopt},
    {18, "Łazienka bez okna"_cp, "24|26|0.5|0|50|1|", std::nullopt},
    {5, "WC"_cp, "20|26|0.5|0|30|1|", std::nullopt},
    {6, "Przedpokój"_cp, "20|26|0.5|0|0|1|", std::nullopt},
    {7, "Klatka schodowa"_cp, "8|26|0.3|0|0|0.3|", std::nullopt},
    {8, "Korytarz"_cp, "20|26|0.5|0|0|1|", std::nullopt},
    {9, "Piwnica"_cp, "||0.3|0|0|0.3|", std::nullopt},
    {10, "Kotłownia"_cp, "20|26||0|0||", std::nullopt},
    {11, "Węzeł"_cp, "20|26|0.3|0|0|0.3|", std::nullopt},
    {27, "Pralnia domowa"_cp, "20|26|2|0|2|2|", std::nullopt},
    {12, "Suszarnia bielizny"_cp, "32|26|1|0|0|1|", std::nullopt},
    {13, "Sklep"_cp, "20|26|1|100|0|1|", std::nullopt},
    {14, "Biuro"_cp, "20|26|1|100|0|1|", std::nullopt},
    {15, "Garderoba z oknem"_cp, "20|26|0.5|0|0|1|", std::nullopt},
    {24, "Garderoba bez okna"_cp, "20|26|0.5|0|15|1|", ""_cp},
    {16, "Sala konferencyjna"_cp, "20|26|2|100|0|2|", std::nullopt},
    {17, "Sala lekcyjna"_cp, "20|26|2|100|0|2|", std::nullopt},
    {28, "Pokój oddzielony"_cp, "20|26|0.5|100|30|1|",
     "Pokój oddzielony od pomieszczeń, z których usuwane jest zużyte powietrze (kuchnia, łazienka...) więcej niż "
     "dwojgiem drzwi lub pokój znajdujący się na wyższym poziomie w wielopoziomowym budynku jednorodzinnym lub "
     "wielopoziomowym mieszkaniu w budynku wielorodzinnym."_cp},
    {23, "Pom. pomocnicze bez okna"_cp, "|26|0.5|0|15|1|", "Pomieszczenie pomocnicze bez okna."_cp},
    {25, "Pom. pomocnicze z oknem"_cp, "|26|0.5|0|0|1|", "Pomieszczenie pomocnicze z oknem."_cp},
};

// The position is the id BuildLookUps gives the text, from 0 for "Pokój" to 16 for "Garderoba", so
// a text put in the middle shifts the ids after it. These are not room type ids: "Biuro" is 15
// here and type 14 above.
constexpr TCpText kDescriptions[] = {
    "Pokój"_cp,      "Salon"_cp,           "Sypialnia"_cp, "Kuchnia"_cp, "Łazienka"_cp,  "WC"_cp,
    "Przedpokój"_cp, "Klatka schodowa"_cp, "Korytarz"_cp,  "Piwnica"_cp, "Kotłownia"_cp, "Węzeł"_cp,
    "Suszarnia"_cp,  "Sklep"_cp,           "Magazyn"_cp,   "Biuro"_cp,   "Garderoba"_cp};

using TDefaultValues = std::array<double, TRoomTypeDefaultData::kValueCount>;

// The default values of a type's values text, read the first time the
// program meets the text. The built-in texts are the program's own numbers
// ("20|26|0.5|..."), which read alike under every decimal separator, so no
// module and no rebuild reads one again.
const TDefaultValues& DefaultValuesOf(const TCustomLookUpItem& item) {
  // Keyed by the text and not by the type, so "Pokój", "Salon" and "Sypialnia", which share one
  // text, are read once. The returned reference stays valid as the map grows, since an
  // unordered_map does not move its elements.
  static std::unordered_map<std::string, TDefaultValues> byText;
  const auto [values, first] = byText.try_emplace(item.GetIdStr());
  if (first)
    for (int32_t v = 0; v < TRoomTypeDefaultData::kValueCount; ++v)
      values->second[static_cast<size_t>(v)] = item.GetIdStrNumber(v);
  return values->second;
}

// The ids a room's type field offers: every built-in type with an id.
constexpr int32_t kOfferedTypes = 29;

// Ties a field to the three properties that TRoomTypeDefaultData publishes for a value: "TiH"
// gives D_TiH as the value, TiH as the default and D_ForTiH as the formula. The names must match
// those in Publish. A min of no value sets no lower limit, and negative decimals leave the field's
// own number of places.
TPropertyFloatField* AddFloat(TComponent& owner, TQKDBRecord& record, const char* name, const std::string& value,
                              double min, double max, int32_t decimals) {
  auto* field = owner.CreateComponent<TPropertyFloatField>(name);
  field->SetValueProperty("D_" + value);
  field->SetDefaultValueProperty(value);
  field->SetFormulaProperty("D_For" + value);
  if (!IsNoValueFloat(min)) field->SetMinValue(min);
  field->SetMaxValue(max);
  if (decimals >= 0) field->SetNumFp(decimals);
  // Storing fields make up the row's stored form, so adding one or switching one off changes what
  // Load and Store of a row exchange with the stream.
  field->SetStoreEnabled(true);
  // A blank input is no fault: the row then gives its default.
  field->SetRequired(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace

// Orders by id with no value after every id: 5 against none gives -1, none against none 0.
// GetRoomTypeDefault relies on this when it looks for the row without an id at the end.
int32_t TRoomTypes::CompareRoomTypes(int32_t typ1, int32_t typ2) {
  const bool none1 = IsNoValueInt(typ1), none2 = IsNoValueInt(typ2);
  if (none1 || none2) return none1 == none2 ? 0 : (none1 ? 1 : -1);
  return typ1 < typ2 ? -1 : (typ1 > typ2 ? 1 : 0);
}

TRoomTypes::TRoomTypes() {
  SetName("DM_DatRoom");
  BuildLookUps();
  compare_ = CreateComponent<TCompare>("CompareRoomTypes");
  compare_->OnCompare = [](const TStreamableObject* item1, const TStreamableObject* item2, int32_t& result, int32_t) {
    result =
        CompareRoomTypes(static_cast<const TCatItem*>(item1)->GetTyp(), static_cast<const TCatItem*>(item2)->GetTyp());
  };
  cat_ = CreateComponent<TCat>("CatRoomTypes");
  cat_->SetCompareObject(compare_);
  cat_->SetSorted(true);
  cat_->AllowDuplicates = true;
  cat_->AllowEmptySymbols = true;
  // Rows the catalogue makes itself must be of this class too, because GetRoomTypeDefault gives
  // none for a row of another class.
  cat_->OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) {
    item = std::make_unique<TRoomTypeDefaultData>();
  };
  BuildRecord();
  // The pointer is shared by all rows in the program, so the TRoomTypes built last provides the
  // record for them.
  TRoomTypeDefaultData::FieldRecord = record_;
  RebuildRoomTypes();
}

TRoomTypes::~TRoomTypes() {
  // Cleared only when it is still this object's record; another TRoomTypes may have put its own
  // there since.
  if (TRoomTypeDefaultData::FieldRecord == record_) TRoomTypeDefaultData::FieldRecord = nullptr;
  // Unlinked while the rows still exist, before the base destructor runs.
  record_->LinkObject(nullptr);
}

void TRoomTypes::BuildLookUps() {
  LUp_Types = CreateComponent<TLookUp>("LUp_Types");
  FillBuiltInTypes();
  SLUp_Types = CreateComponent<TSubLookUp>("SLUp_Types");
  // LUp_Types has to be filled by now, as the subset picks its items from it. Ids 0 to 28 are
  // included and the entry without an id is not; a new built-in type with id 29 would also need
  // kOfferedTypes raised.
  SLUp_Types->SetLookUp(LUp_Types);
  // The items are listed once, for all the offered types.
  for (int32_t id = 0; id < kOfferedTypes; ++id) SLUp_Types->GetSubSet().Include(id);
  SLUp_Types->Refresh();
  LUp_Description = CreateComponent<TLookUp>("LUp_Description");
  LUp_Description->BeginUpdate();
  int32_t id = 0;
  for (const TCpText text : kDescriptions)
    LUp_Description->GetItemList().Add(std::make_unique<TLookUpItem>(std::string(text), id++));
  LUp_Description->EndUpdate();
}

void TRoomTypes::FillBuiltInTypes() {
  LUp_Types->BeginUpdate();
  // Also drops the entries RebuildRoomTypes added for types outside the built-in list; a later
  // rebuild adds them again while the catalogue has their rows.
  LUp_Types->Clear();
  for (const TBuiltInType& type : kBuiltInTypes) {
    const std::string caption(type.Caption);
    // A type without a hint gets its caption with a full stop, so "WC" becomes "WC.".
    auto item = std::make_unique<TLookUpItem>(caption, type.Id, type.Values,
                                              type.Hint ? std::string(*type.Hint) : caption + ".");
    // The mark by which RebuildRoomTypes tells the rows it may overwrite from those that keep
    // their own texts and defaults.
    item->SetPredefinied(true);
    LUp_Types->GetItemList().Add(std::move(item));
  }
  LUp_Types->EndUpdate();
}

void TRoomTypes::BuildRecord() {
  record_ = CreateComponent<TQKDBRecord>("R_RoomTypeDefaultData");
  // Makes a read-only column that shows the row's DisplaySymbol and stays out of the stored form.
  // Both the description and the symbol field come from here and so show the same text.
  auto text = [&](const char* name, TCpText caption) {
    auto* field = CreateComponent<TPropertyStringField>(name);
    field->SetValueProperty("DisplaySymbol");
    field->SetCaption(caption);
    field->SetMaxLength(25);
    field->SetReadOnly(true);
    field->SetStoreEnabled(false);
    field->SetRecord(record_);
    return field;
  };
  PF_RTDDDescription = text("PF_RTDDDescription", "Opis"_cp);
  // The row's description appears only as this field's hint. With no row linked, the field's
  // default hint is used.
  PF_RTDDDescription->OnGetHint = [](TCustomQKField& sender, std::string& hint, bool& useDefaultProc) {
    auto* row = dynamic_cast<TRoomTypeDefaultData*>(sender.GetLinkedObject());
    useDefaultProc = !row;
    if (row) hint = row->GetD_Description();
  };
  PF_RTDDTi = AddFloat(*this, *record_, "PF_RTDDTi", "TiH", -70, 50, 1);
  PF_RTDDTiC = AddFloat(*this, *record_, "PF_RTDDTiC", "TiC", -70, 50, -1);
  PF_RTDDNvmin = AddFloat(*this, *record_, "PF_RTDDNvmin", "Nvmin", 0, 20, 2);
  PF_RTDDNvminOld = AddFloat(*this, *record_, "PF_RTDDNvminOld", "NvminOld", 0.05, 10, -1);
  PF_RTDDVeminShare = AddFloat(*this, *record_, "PF_RTDDVeminShare", "VeminShare", 0, 100, -1);
  PF_RTDDVex = AddFloat(*this, *record_, "PF_RTDDVex", "Vex", 0, 1000000, -1);
  for (TPropertyFloatField* field : {PF_RTDDNvmin, PF_RTDDNvminOld}) {
    field->SetCaption("n!-min");
    field->SetUnits("1/h");
  }
  PF_RTDDVex->SetUnits("m!+3!=/h");
  // Up to 2.5 the value is air changes, above it a flow; a formula shows its value alone.
  PF_RTDDVex->OnGetText = [](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
    const double value = sender.GetAsFloat();
    // The unit is added only to displayed text, for a value without a formula. A value of 2 is
    // shown as air changes, 70 as a flow, and exactly 2.5 still counts as air changes.
    useDefaultProc = !displayText || !sender.GetFormula().empty() || IsNoValueFloat(value);
    if (!useDefaultProc)
      text = FloatToTextTrim(value) + " " + LoadStr(value <= 2.5 ? kStrAirChanges : kStrAirFlowUnits);
  };
  PF_RTDDTyp = CreateComponent<TPropertyLookUpField>("PF_RTDDTyp");
  PF_RTDDTyp->SetValueProperty("Typ");
  PF_RTDDTyp->SetCaption("Typ");
  PF_RTDDTyp->SetLookUp(LUp_Types);
  PF_RTDDTyp->SetReadOnly(true);
  // The type is shown but not stored through the record.
  PF_RTDDTyp->SetStoreEnabled(false);
  PF_RTDDTyp->SetRecord(record_);
  PF_RTDDSymbol = text("PF_RTDDSymbol", "Symbol"_cp);
}

// Tries the position first: ids 0 to 28 have no gaps, so in a sorted catalogue with one row per
// type the row of type 7 is at index 7 and the row without an id is last. Gives none for an empty
// catalogue or a type without a row.
TRoomTypeDefaultData* TRoomTypes::GetRoomTypeDefault(int32_t typ) const {
  const int32_t count = cat_->GetCount();
  if (count == 0) return nullptr;
  TCatItem* row = nullptr;
  if (IsNoValueInt(typ))
    row = cat_->GetItemAt(count - 1);
  else if (typ >= 0 && typ < count - 1)
    row = cat_->GetItemAt(typ);
  // The position is only a guess, so the type is compared. With two rows of type 3, index 4 holds
  // the second of them and type 4 is found by the search instead.
  if (!row || row->GetTyp() != typ) row = cat_->FindFirstOfTyp(typ);
  return dynamic_cast<TRoomTypeDefaultData*>(row);
}

// Runs in two passes: first the list gains an entry for each row type it lacks, then every list
// entry gets a row and the built-in ones are refreshed. No row is removed, so the link saved at
// the start is still good at the end.
void TRoomTypes::RebuildRoomTypes() {
  // The second pass links the record to one row after another; the destructor puts the former link
  // back on every way out, an exception included.
  struct TLinkBack {
    TQKDBRecord& Record;
    TStreamableObject* Linked;
    ~TLinkBack() { Record.LinkObject(Linked); }
  } linkBack{*record_, record_->LinkedObject()};
  cat_->SetSorted(true);
  for (int32_t i = 0; i < cat_->GetCount(); ++i) {
    TCatItem* row = cat_->GetItemAt(i);
    // A second row of the same unknown type finds the entry added for the first, so a type is
    // listed once.
    if (LUp_Types->IndexOfId(row->GetTyp()) >= 0) continue;
    // This entry is not marked predefined. For a row of type 40 it takes over the row's own symbol
    // and description, and the second pass then leaves that row's data alone.
    LUp_Types->GetItemList().Add(
        std::make_unique<TLookUpItem>(row->GetDisplaySymbol(), row->GetTyp(), std::string(), row->GetD_Description()));
  }
  for (int32_t i = 0; i < LUp_Types->Count(); ++i) {
    const TCustomLookUpItem* item = LUp_Types->Items(i);
    const int32_t id = item->GetId();
    TRoomTypeDefaultData* row = GetRoomTypeDefault(id);
    if (!row) {
      auto created = std::make_unique<TRoomTypeDefaultData>();
      // The type is set before the insert because the catalogue sorts by it; set afterwards, the
      // row would be in the wrong place.
      created->SetTyp(id);
      row = created.get();
      cat_->InsertItem(std::move(created));
    }
    record_->LinkObject(row);
    // An entry made from a row has no values text, so going on would replace that row's defaults
    // with nothing useful.
    if (!item->GetPredefinied()) continue;
    row->SetSymbol("RoomType " + std::to_string(id));
    row->SetDisplaySymbolText(item->GetCaption());
    const TDefaultValues& values = DefaultValuesOf(*item);
    // Only the default slots are written. A value with a blank text thus follows the built-in
    // list, while a typed one stays in force.
    for (int32_t v = 0; v < TRoomTypeDefaultData::kValueCount; ++v)
      row->SetDefault(static_cast<TRoomTypeDefaultData::TValue>(v), values[static_cast<size_t>(v)]);
    const auto* plain = dynamic_cast<const TLookUpItem*>(item);
    row->SetDescription(plain ? plain->StoredHint() : item->GetHint());
  }
}

// Returns to the bare built-in table: the list loses its added types, and the rebuild then makes a
// new row for each of the 30 built-in entries.
void TRoomTypes::Clear() {
  // Must come before the rows go, or RebuildRoomTypes would save the link to a removed row and
  // restore it at the end.
  record_->LinkObject(nullptr);
  cat_->Clear();
  FillBuiltInTypes();
  RebuildRoomTypes();
}

// Checks all rows and gives false when one or more fail. The overrides hold for the messages
// written meanwhile; without a writer the rows are checked all the same.
bool TRoomTypes::CheckData() {
  TCustomErrorsWriter* writer = ErrorsWriter();
  if (writer) {
    writer->MsgIdOverride = static_cast<int32_t>(kMsgRoomTypeTableColumn);
    writer->ErrorTypeOverride = kErrorTypeRoomTypeRows;
  }
  // Puts the writer back even when a row's check throws, so that later messages do not carry the
  // room type table's id and row.
  TFinally reset([writer] {
    if (!writer) return;
    writer->MsgIdOverride = -1;
    writer->ErrorTypeOverride = 0;
    writer->SubRefOverride = -1;
  });
  bool ok = true;
  for (int32_t i = 0; i < cat_->GetCount(); ++i) {
    // The row's position in the catalogue, which changes with every row, so a message refers to
    // the row it came from.
    if (writer) writer->SubRefOverride = i;
    int32_t flag = 0, value = 0;
    // No early exit: the rows after a failing one still get to report. The flag and value the
    // check fills in are not used.
    if (cat_->GetItemAt(i)->GetCalcValue(flag, value) == 0) ok = false;
  }
  return ok;
}

}  // namespace hqz
