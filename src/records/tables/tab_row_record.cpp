/*
 * Fills the header and units rows of a table with fields derived from another record. A new row
 * type or source runs RebuildRowFields, which frees the row's fields and makes one for each field
 * of the source. These fields ask their source field for caption or units, visibility and view
 * format when they are read, and without a source they fall back to empty text and the inherited
 * answers.
 */
#include "records/tables/tab_row_record.h"

#include "records/binding/record_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKDBTabRowRecord, TQKDBRecord0)
HQZ_DEFINE_CLASS(TQKTabRowField, TQKField)

void TQKDBTabRowRecord::SetRowType(TTabRowRecordType type) {
  if (type == rowType_) return;
  rowType_ = type;
  RebuildRowFields();
}

void TQKDBTabRowRecord::SetSourceQKDBRecord(TCustomQKDBRecord* record) {
  if (record == source_) return;
  if (source_) RemoveFreeNotification(source_);
  source_ = record;
  if (record) FreeNotification(record);
  RebuildRowFields();
}

void TQKDBTabRowRecord::RebuildRowFields() {
  // Nothing is built while loading_ is set. Body and empty-line rows stop here too, before
  // FreeFields, so a new source leaves their fields alone.
  if (loading_ || (rowType_ != trt_Header && rowType_ != trt_Units)) return;
  FreeFields();
  if (!source_) return;
  TComponent* owner = Owner();
  const TRecordsGlobals& g = RecordsGlobals();
  int32_t number = 1;
  for (int32_t i = 0; i < source_->GetFieldCount(); ++i) {
    TCustomQKField* from = source_->GetField(i);
    if (!from) continue;
    auto field = std::make_unique<TQKTabRowField>();
    // The number is not raised after use; the next search finds the name just inserted and moves
    // on. With PF_Temp1 and PF_Temp2 taken, the first field becomes PF_Temp3.
    if (owner) {
      while (owner->FindComponent("PF_Temp" + std::to_string(number))) ++number;
      field->SetName("PF_Temp" + std::to_string(number));
    }
    field->SetBackGroundColor(g.TabHeaderBackColor);
    field->SetFontColor(g.TabHeaderFontColor);
    field->Loaded();
    field->SetReadOnly(true);
    field->SetAlignment(taCenter);
    field->SetInherOptions(InherBit(io_Caption) | InherBit(io_Hint) | InherBit(io_TabCaption) |
                           InherBit(io_TabDisplayLength) | InherBit(io_Units) | InherBit(io_Visible));
    field->SetSourceField(from);
    TQKTabRowField* raw = owner ? owner->InsertComponent(std::move(field)) : field.release();
    RegisterRecordField(raw);
  }
}

void TQKDBTabRowRecord::Notification(TComponent* component) {
  TQKDBRecord0::Notification(component);
  // Forgetting the freed record keeps a later SetSourceQKDBRecord from calling
  // RemoveFreeNotification on it.
  if (component == source_) source_ = nullptr;
}

void TQKTabRowField::ValueToText(std::string& text, bool /*display*/) const {
  const TCustomQKField* source = GetSourceField();
  const auto* row = dynamic_cast<const TQKDBTabRowRecord*>(Record());
  if (!source) {
    text.clear();
    return;
  }
  text = row && row->GetRowType() == trt_Header ? source->GetTabCaption() : source->GetUnits();
}

TQKFieldViewVisibilityFormat* TQKTabRowField::GetViewFormat() const {
  const TCustomQKField* source = GetSourceField();
  return source ? source->GetViewFormat() : TQKField::GetViewFormat();
}

bool TQKTabRowField::GetColumnVisible() const {
  const TCustomQKField* source = GetSourceField();
  return source ? source->GetColumnVisible() : TQKField::GetColumnVisible();
}

}  // namespace hqz
