// The tables of the producers module: the entries of a producer series with
// the member under the cursor, and the tables of the producer window's
// pages that stay hidden (contacts, distributors, designers, tasks).
#include "catalog/items/series_items.h"
#include "catalogs/physics/modules/prod_module.h"
#include "core/base/codepage.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// The cell style of the designer information with a designer (without one
// the cell does not apply).
constexpr char kDesignerStyle = 80;

// Creates a field as a component of the owner and binds it to one property of the record's linked
// object. The field joins the record last, once its caption and property are set. It is returned
// with its own type, so the caller can still add what only that kind has, as BuildSeries does with
// SetCharCase and SetLookUp.
template <class TField>
TField* AddBound(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption, const char* property) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetValueProperty(property);
  field->SetRequired(false);
  field->SetRecord(record);
  return field;
}

// The same record serves as the table's record and its row record. It may be null: three of the
// hidden tables below pass none.
TDBTabData* AddTable(TComponent& owner, const char* name, const char* title, TQKDBRecord* record) {
  auto* table = owner.CreateComponent<TDBTabData>(name);
  table->SetTabTitle(ToCp1250(title));
  table->SetQKDBRecord(record);
  table->SetQKDBRowRecord(record);
  return table;
}

}  // namespace

// Gives null both when nothing is current and when the current item is not a series, so the
// handlers below test the result before use.
TCatSeriesItem* TDM_CatProd::CurrentSeries() const { return dynamic_cast<TCatSeriesItem*>(CurrentItem()); }

// Needs the catalogue and types_ to be in place already, because the entry field and the type
// field take them here.
void TDM_CatProd::BuildSeries() {
  rSeries_ = CreateComponent<TQKDBRecord>("R_Series");
  // An entry publishes its display symbol read-only, so the entry's symbol is what is edited.
  auto* entry = AddBound<TPropertyStringField>(*this, rSeries_, "PF_SeriesItemSymbol", "Symbol", "Symbol");
  entry->SetCharCase(ecUpperCase);
  entry->SetCat(&Cat());

  // A second record, linked to the catalogue item behind an entry rather than to the entry itself.
  // OnCellEnter below moves it along with the cursor.
  TQKDBRecord* m = rSeriesCatItem_ = CreateComponent<TQKDBRecord>("R_SeriesCatItem");
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesSymbol", "Symbol", "DisplaySymbol");
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesDescription", "Opis", "Description");
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesProducer", "Producent", "DisplayProducer");
  AddBound<TPropertyLookUpField>(*this, m, "PF_SeriesTyp", "Typ", "Typ")->SetLookUp(types_);
  AddBound<TPropertyBooleanField>(*this, m, "PF_SeriesRemoved", "Wycofany z produkcji", "Removed");
  AddBound<TPropertyBooleanField>(*this, m, "PF_SeriesNeedOrder", "Na zamówienie", "NeedOrder");
  AddBound<TPropertyBooleanField>(*this, m, "PF_SeriesVisible", "Widoczny", "Visible");
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesPictureSymbol", "Symbol rysunku", "PictureSymbol");
  // Stands after the last AddBound so that the record already holds its fields when the flag is
  // set; put new fields above it.
  m->SetFieldsReadOnlyFlag(true, false);

  // Rows are the entries of the current series; only an edited catalogue
  // takes new entries or loses them.
  tdSeries_ = AddTable(*this, "TD_Series", "Elementy typoszeregu", rSeries_);
  tdSeries_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TCatSeriesItem* series = CurrentSeries();
    count = series ? series->GetMemberCount() : 0;
  };
  // A row outside the series yields null instead of a member: with 3 members, rows 0 to 2 have an
  // object and row 3 or -1 has none.
  tdSeries_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatSeriesItem* series = CurrentSeries();
    object = series && row >= 0 && row < series->GetMemberCount() ? series->GetMember(row) : nullptr;
  };
  tdSeries_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) {
    const TCatSeriesItem* series = CurrentSeries();
    const TSeriesItem* entry = series && row >= 0 && row < series->GetMemberCount() ? series->GetMember(row) : nullptr;
    // With no entry under the cursor the record is linked to null, so it does not go on showing
    // the item of the row left behind.
    rSeriesCatItem_->LinkObject(entry ? entry->Link : nullptr);
  };
  // True only for a series that belongs to a catalogue in item editing mode. A true result also
  // means the series is not null, and both handlers below dereference it on that ground.
  const auto edited = [](const TCatSeriesItem* series) {
    const TCustomCat* cat = series ? series->GetCat() : nullptr;
    return cat && cat->DisplayMode == cdmEditItems;
  };
  // The new entry is built with the series as its parent, and its ownership passes to the series
  // with the unique_ptr.
  tdSeries_->OnInsRow = [this, edited](TCustomTabData&, int32_t row, bool& isOk) {
    TCatSeriesItem* series = CurrentSeries();
    isOk = edited(series);
    if (isOk) series->InsertMember(row, std::make_unique<TSeriesItem>(series));
  };
  // The edit test comes first in the condition, so the member count is not asked of a null series.
  tdSeries_->OnDelRow = [this, edited](TCustomTabData&, int32_t row, bool& isOk) {
    TCatSeriesItem* series = CurrentSeries();
    isOk = edited(series) && row >= 0 && row < series->GetMemberCount();
    if (isOk) series->DeleteMember(row);
  };
}

// The two designer fields are created directly rather than through AddBound, since neither is
// bound to a property: one holds typed text, the other is calculated from it.
void TDM_CatProd::BuildPageTables() {
  TQKDBRecord* d = rDesigner_ = CreateComponent<TQKDBRecord>("R_Designer");
  auto* symbol = CreateComponent<TDataStringField>("PF_DesignerSymbol");
  symbol->SetCaption("Symbol");
  symbol->SetRequired(false);
  symbol->SetRecord(d);
  // Reports 0 for whatever text comes in and switches the default check off.
  symbol->OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefaultProc) {
    result = 0;
    useDefaultProc = false;
  };
  symbol->OnHelp = [](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string&) {};
  symbol->OnPullDown = [](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string&, int32_t, int32_t,
                          int32_t, int32_t) {};
  auto* info = CreateComponent<TCalculatedField>("PF_DesignerInfo");
  info->SetRecord(d);
  // An empty text or one of spaces alone counts as no designer: for "  " the search finds nothing
  // and gives npos, for " AB" it gives 1. The lambda holds a plain pointer to the symbol field, so
  // that field has to live as long as the handlers of the information field.
  const auto noDesigner = [symbol] { return symbol->GetAsString().find_first_not_of(' ') == std::string::npos; };
  info->OnCalculate = [noDesigner](TCustomQKField&, double& result) { result = noDesigner() ? kNoValueFloat : 0; };
  info->OnGetTabCellStyle = [noDesigner](TCustomQKField&, char& style) {
    style = noDesigner() ? kNotApplicableCellStyle : kDesignerStyle;
  };

  // Makes a table that reports no rows and refuses to insert or delete. The comparison handler
  // leaves its result as the caller set it.
  const auto hidden = [this](const char* name, const char* title, TQKDBRecord* record) {
    TDBTabData* table = AddTable(*this, name, title, record);
    table->OnGetCount = [](TLinesDataSource&, int32_t& count) { count = 0; };
    table->OnInsRow = [](TCustomTabData&, int32_t, bool& isOk) { isOk = false; };
    table->OnDelRow = [](TCustomTabData&, int32_t, bool& isOk) { isOk = false; };
    table->OnCompare = [](const TStreamableObject*, const TStreamableObject*, int32_t&, int32_t) {};
    return table;
  };
  tdPeople_ = hidden("TD_People", "Osoby kontaktowe", nullptr);
  tdDistributors_ = hidden("TD_Distributors", "Dystrybutorzy", nullptr);
  // The only one of the four with a record, so rDesigner_ must be created before this line.
  tdDesigners_ = hidden("TD_Designers", "Projektanci", d);
  tdTask_ = hidden("TD_Task", "", nullptr);
}

}  // namespace hqz
