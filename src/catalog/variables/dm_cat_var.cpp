/*
 * Connects one record with three property fields to a table whose rows are the catalogue's
 * variables. The table asks its handlers for the row count, for the object behind a row and for
 * insertions and deletions, and these work directly on the catalogue. The fields are shared by all
 * rows, so their read-only state is set anew for the row at hand. The record may be linked to an
 * item of the catalogue, so the link is cut before that item is freed, the catalogue is exchanged
 * or packed, or the module goes.
 */
#include "catalog/variables/dm_cat_var.h"

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_apply.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

constexpr int32_t kMaxTextLength = 512;
// Below this width the symbol column has the short caption.
constexpr uint8_t kShortSymbolColumn = 6;

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatVar, TComponent)

TDM_CatVar::TDM_CatVar() {
  SetName("DM_CatVar");
  record_ = CreateComponent<TQKDBRecord>("R_CatItem");

  // Sets the state from the object the asking field is linked to; without it a row would show the
  // state left by the row handled before.
  auto cellStyle = [this](TCustomQKField& sender, char&) {
    ShowRowState(dynamic_cast<const TCatVarItem*>(sender.GetLinkedObject()));
  };

  symbol_ = CreateComponent<TPropertyStringField>("PF_DisplaySymbol");
  symbol_->SetCaption(ToCp1250("!BSymbol"));
  symbol_->SetValueProperty("DisplaySymbol");
  symbol_->SetCharCase(ecUpperCase);
  symbol_->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool, const std::string& text, uint8_t& result,
                                bool& useDefaultProc) {
    // The symbol rule here replaces the field's default check. Without a catalogue the result is
    // 0, which counts as passed.
    useDefaultProc = false;
    result = cat_ ? CheckVarSymbol(*cat_, text, dynamic_cast<const TCatItem*>(sender.GetLinkedObject()),
                                   sender.GetValueKind(), showErrMsg)
                  : 0;
  };
  symbol_->OnGetTabCellStyle = cellStyle;
  symbol_->SetRecord(record_);

  value_ = CreateComponent<TPropertyFloatField>("PF_Value");
  value_->SetCaption(ToCp1250("!BWartość"));
  value_->SetValueProperty("Value");
  value_->SetFormulaProperty("Formula");
  value_->SetMaxLength(kMaxTextLength);
  value_->SetDisplayLength(10);
  value_->OnGetTabCellStyle = cellStyle;
  value_->SetRecord(record_);

  description_ = CreateComponent<TPropertyStringField>("PF_Description");
  description_->SetCaption(ToCp1250("!BOpis"));
  description_->SetValueProperty("D_Description");
  description_->SetDefaultValueProperty("Description");
  description_->SetRequired(false);
  description_->SetMaxLength(kMaxTextLength);
  description_->SetTabDisplayLength(50);
  description_->OnGetTabCellStyle = cellStyle;
  description_->SetRecord(record_);

  table_ = CreateComponent<TDBTabData>("TD_Var");
  table_->SetTabTitle(ToCp1250("!BTabela zmiennych"));
  table_->SetQKDBRecord(record_);
  table_->SetQKDBRowRecord(record_);
  table_->OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) { TD_VarInsRow(row, isOk); };
  table_->OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) { TD_VarDelRow(row, isOk); };
  table_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = cat_ ? cat_->GetCount() : 0; };
  table_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    TCatVarItem* item = ItemAt(row);
    ShowRowState(item);
    object = item;
  };
}

// The record lets go of its item while the fields and the table, freed later as components, still
// exist.
TDM_CatVar::~TDM_CatVar() { record_->LinkObject(nullptr); }

void TDM_CatVar::Notification(TComponent* component) {
  TComponent::Notification(component);
  // The items go with their catalogue, so the record is unlinked before the pointer is cleared.
  // With cat_ null the row count is 0 and ItemAt answers null.
  if (component == cat_) {
    record_->LinkObject(nullptr);
    cat_ = nullptr;
  }
}

void TDM_CatVar::SetCatalogue(TVarCat* cat) {
  // Taking the same catalogue again keeps its notification but still unlinks the record and clears
  // the changed flag.
  if (cat_ && cat_ != cat) RemoveFreeNotification(cat_);
  record_->LinkObject(nullptr);
  cat_ = cat;
  table_->Modified = false;
  if (!cat) return;
  FreeNotification(cat);
  symbol_->SetTabCaption(cat->MaxSymbolSize < kShortSymbolColumn ? "Sym." : "Symbol ");
  symbol_->SetTabDisplayLength(cat->MaxSymbolSize);
  value_->SetNumFp(cat->NumFp);
  // A range below its minimum is none for the field.
  value_->SetMinValue(cat->HasRange() ? cat->MinValue : 0);
  value_->SetMaxValue(cat->HasRange() ? cat->MaxValue : -1);
}

// Null without a catalogue or for a row outside 0 .. count - 1; the callers rely on this instead
// of testing the row themselves.
TCatVarItem* TDM_CatVar::ItemAt(int32_t row) const {
  return cat_ && row >= 0 && row < cat_->GetCount() ? cat_->VariableAt(row) : nullptr;
}

void TDM_CatVar::ShowRowState(const TCatVarItem* item) {
  // No item counts as not predefined, so an empty row leaves the fields editable.
  const bool predefined = item && item->GetPredefinied();
  for (TCustomQKField* field : {static_cast<TCustomQKField*>(symbol_), static_cast<TCustomQKField*>(value_),
                                static_cast<TCustomQKField*>(description_)}) {
    field->SetReadOnly(predefined);
    field->SetCalculated(predefined);
  }
}

void TDM_CatVar::TD_VarInsRow(int32_t row, bool& isOk) {
  isOk = false;
  if (!cat_) return;
  // Sorting goes off first, so that the new variable stays at the row asked for.
  cat_->SetSorted(false);
  // With 3 variables, row 1 inserts before the second, while -1, 3 and 4 all append at 3.
  const int32_t at = row < 0 || row > cat_->GetCount() ? cat_->GetCount() : row;
  cat_->InsertItemAt(at, std::make_unique<TCatVarItem>());
  isOk = true;
}

void TDM_CatVar::TD_VarDelRow(int32_t row, bool& isOk) {
  isOk = false;
  TCatVarItem* item = ItemAt(row);
  if (!item) return;
  if (item->GetPredefinied()) {
    ShowErrorId(kMsgVarPredefinedNotDeleted, {item->GetSymbol()});
    return;
  }
  // Unlinked before the item is freed, since the record may be showing this very row. A refused
  // deletion returns earlier and keeps the link.
  record_->LinkObject(nullptr);
  cat_->FreeItemAt(row);
  isOk = true;
}

bool TDM_CatVar::TableChanged() const { return table_->Modified; }

void TDM_CatVar::Apply() {
  if (cat_) ApplyVariables(*cat_);
}

std::string TDM_CatVar::CloseWindow(bool ok, int32_t row) {
  if (!cat_) return {};
  // The flag is only ever raised here: a catalogue already modified stays so even when the table
  // was not touched.
  cat_->SetModified(cat_->GetModified() || TableChanged());
  std::string symbol;
  if (ok)
    if (const TCatVarItem* item = ItemAt(row)) symbol = TrimRightSpaces(item->GetSymbol());
  // The link goes before Pack, so the record points at no item while the collection changes. The
  // symbol is a copy by now and does not depend on its item.
  record_->LinkObject(nullptr);
  cat_->Pack();
  return symbol;
}

}  // namespace hqz
