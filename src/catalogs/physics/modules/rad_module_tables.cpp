// The tables of the radiator module (series entries, hydraulic rows,
// connection rows, sizes) and the handlers that follow the catalogue's
// current item: its form and the records linked to it.
#include <algorithm>

#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_series.h"
#include "core/base/codepage.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// One record serves as both the table's record and its row record. Titles contain Polish letters,
// so they go through ToCp1250 before the table gets them.
TDBTabData* AddTable(TComponent& owner, const char* name, const char* title, TQKDBRecord* record) {
  auto* table = owner.CreateComponent<TDBTabData>(name);
  table->SetTabTitle(ToCp1250(title));
  table->SetQKDBRecord(record);
  table->SetQKDBRowRecord(record);
  return table;
}

}  // namespace

// No handler keeps an item: each asks for the current one again on every call, so after a change
// of selection the views only need updating. An item of another type, or none, fails the cast and
// gives 0 rows and null objects.
void TDM_CatRad::BuildTables() {
  tdSeries_ = AddTable(*this, "TD_Series", "Elementy typoszeregu", rSeries_);
  tdSeries_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const auto* series = dynamic_cast<TCatRadSeriesItem*>(CurrentItem());
    count = series ? series->GetMemberCount() : 0;
  };
  tdSeries_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const auto* series = dynamic_cast<TCatRadSeriesItem*>(CurrentItem());
    object = series && row >= 0 && row < series->GetMemberCount() ? series->GetEntry(row) : nullptr;
  };
  // Rows of this table show the series entry, while rSeriesCatItem_ gets the member behind the
  // entered row. A row out of range, such as row 0 of an empty series, unlinks the record instead
  // of leaving it on an earlier member.
  tdSeries_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) {
    const auto* series = dynamic_cast<TCatRadSeriesItem*>(CurrentItem());
    rSeriesCatItem_->LinkObject(series && row >= 0 && row < series->GetMemberCount() ? series->GetMember(row)
                                                                                     : nullptr);
  };
  tdSeries_->OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
    auto* series = dynamic_cast<TCatRadSeriesItem*>(CurrentItem());
    isOk = series && EditMode();
    if (isOk) series->InsertMember(row, std::make_unique<TSeriesItem>(series));
  };
  tdSeries_->OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
    auto* series = dynamic_cast<TCatRadSeriesItem*>(CurrentItem());
    // With 3 members, rows 0 to 2 can be deleted, and only in edit mode.
    isOk = series && EditMode() && row >= 0 && row < series->GetMemberCount();
    if (isOk) series->DeleteMember(row);
  };

  tdKvDn_ = AddTable(*this, "TD_RadKvDnItems", "!BCharakterystyka hydrauliczna", rKvDn_);
  tdKvDn_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TCatRadItem* rad = CurrentRad();
    count = rad ? rad->KvDnCount() : 0;
  };
  tdKvDn_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatRadItem* rad = CurrentRad();
    object = rad && row >= 0 && row < rad->KvDnCount() ? &rad->KvDn(row) : nullptr;
  };
  tdKvDn_->OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
    TCatRadItem* rad = CurrentRad();
    // At kRadMaxKvDnRows rows the insertion is refused, and isOk tells the table so.
    isOk = rad && rad->KvDnCount() < kRadMaxKvDnRows;
    if (isOk) rad->InsertKvDn(row, std::make_unique<TRadKvDnItem>());
  };
  tdKvDn_->OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
    TCatRadItem* rad = CurrentRad();
    isOk = rad && row >= 0 && row < rad->KvDnCount();
    if (isOk) rad->DeleteKvDn(row);
  };

  tdConn_ = AddTable(*this, "TD_RadConnItems", "!BWarianty podłączenia", rConn_);
  tdConn_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TCatRadItem* rad = CurrentRad();
    // The smaller of the two counts wins, so 6 connection rows with 4 known connection types show
    // as 4.
    count = rad ? std::min(rad->ConnCount(), connTypes_->Count()) : 0;
  };
  tdConn_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatRadItem* rad = CurrentRad();
    object = rad && row >= 0 && row < rad->ConnCount() ? &rad->Conn(row) : nullptr;
  };

  tdSizes_ = AddTable(*this, "TD_RadNItems", "!BTabela wielkości grzejnika", rSize_);
  tdSizes_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TCatRadItem* rad = CurrentRad();
    count = rad ? rad->SizeCount() : 0;
  };
  tdSizes_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatRadItem* rad = CurrentRad();
    object = rad && row >= 0 && row < rad->SizeCount() ? &rad->Size(row) : nullptr;
  };
  tdSizes_->OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
    TCatRadItem* rad = CurrentRad();
    isOk = rad && EditMode();
    if (isOk) rad->InsertSize(row, std::make_unique<TRadNItem>());
  };
}

void TDM_CatRad::CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item,
                              TCustomCatItemForm0*& form) {
  // Records are unlinked before the form can be replaced, so none still points at the previous
  // item. This also happens when the form is kept; CatItemSelChange links rCatItem_ again.
  for (TQKDBRecord* record : {rCatItem_, rSeries_, rSeriesCatItem_, rKvDn_, rConn_, rSize_})
    record->LinkObject(nullptr);
  // Tag holds the registration code of the item the form was made for, so an item of the same kind
  // keeps the form.
  if (form && item && form->Tag == item->GetRegistrationCode()) return;
  const bool editing = displayMode == cdmEditItems;
  for (TQKDBRecord* record : {rCatItem_, rSeries_, rKvDn_, rConn_, rSize_})
    record->SetFieldsReadOnlyFlag(!editing, false);
  // These two are read-only in both modes, so they are set after the loop, which handles whole
  // records.
  for (const char* name : {"PF_ConVariant", "PF_Dn"}) Field(name)->SetReadOnly(true);
  for (const char* name : {"PF_PrefL", "PF_Visible", "PF_CatSymbolTemplate"}) Field(name)->SetVisible(editing);
  if (!item) {
    form = nullptr;
    return;
  }
  ICatItemForms* forms = CatModuleHooks().ItemForms;
  // The old form is handed over and the result replaces it; without a hook the caller gets a null
  // form.
  form = forms ? forms->CreateItemForm(*item, sender, form, displayMode) : nullptr;
  if (!form) return;
  form->SetDisplayMode(displayMode);
  form->Tag = item->GetRegistrationCode();
}

void TDM_CatRad::CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem) {
  // The handler uses the tables further down, so they have to exist first.
  MakeTables();
  // Typed values are posted while the record is still linked to the old item; after LinkObject
  // they would meet the new one.
  if (getDataFromItem) rCatItem_->PostControlInputs();
  if (sender.ViewEx || sender.SelectEx || sender.IsEditMode()) rCatItem_->LinkObject(newItem);
  if (!sender.IsEditMode()) {
    const auto* rad = dynamic_cast<const TCatRadItem0*>(newItem);
    // A null item, or one that is not a TCatRadItem0, counts as not preferring length. Exactly one
    // of PF_Nel and PF_Lall is then visible.
    const bool prefL = rad && rad->GetPrefL();
    Field("PF_Nel")->SetVisible(!prefL);
    Field("PF_Lall")->SetVisible(prefL);
    for (const char* name : {"PF_NSymbol", "PF_NDztInSeriesIndex", "PF_NQcor"}) Field(name)->SetVisible(false);
    // The visible fields have just changed, so the sizes table is told to renew its columns.
    tdSizes_->ColumnsChanged();
  }
  for (TDBTabData* table : {tdSeries_, tdKvDn_, tdConn_, tdSizes_}) table->UpdateViews();
  // Views are updated for the new item before the first series cell is entered; the cell-enter
  // handler of this table is what links rSeriesCatItem_.
  tdSeries_->EnterRowCell(0, 0);
  if (ICatItemForms* forms = CatModuleHooks().ItemForms)
    if (TCustomCatItemForm0* form = forms->CatForm(sender); form && form->OnItemSelChange)
      form->OnItemSelChange(*this, newItem, false);
}

}  // namespace hqz
