/*
 * Lets the nodes of a view-format tree answer for the record or field they stand for, with its
 * name, caption, visibility and value. Record and visibility nodes reach their object by a cast of
 * Component, while value nodes keep a field pointer of their own. Without such an object each
 * answer falls back to the base class. A node shows only when the base class and its object both
 * say it is visible.
 */
#include "records/binding/record_view_format.h"

#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDBRecordViewFormat, TCustomObjectViewVisibilityFormat, .Code = 168)
HQZ_DEFINE_CLASS(TCustomQKFieldViewVisibilityFormat, TCustomObjectViewVisibilityFormat)
HQZ_DEFINE_CLASS(TQKFieldViewVisibilityFormat, TCustomQKFieldViewVisibilityFormat, .Code = 167)
HQZ_DEFINE_CLASS(TCustomQKFieldValueViewFormat, TCustomObjectValueViewFormat)
HQZ_DEFINE_CLASS(TCustomQKFieldObjectValueViewFormat, TCustomQKFieldValueViewFormat)
HQZ_DEFINE_CLASS(TQKFieldObjectValueViewFormat, TCustomQKFieldObjectValueViewFormat, .Code = 163)

// ---- record nodes ----

TDBRecordViewFormat::TDBRecordViewFormat(TCustomQKDBRecord* record) : TCustomObjectViewVisibilityFormat(record) {}

// Null when Component is unset or is no record, so callers have to test the result.
TCustomQKDBRecord* TDBRecordViewFormat::GetFormatRecord() const { return dynamic_cast<TCustomQKDBRecord*>(Component); }

bool TDBRecordViewFormat::GetVisible() const {
  const TCustomQKDBRecord* record = GetFormatRecord();
  return TCustomObjectViewVisibilityFormat::GetVisible() && (!record || record->GetVisible());
}

// ---- field visibility nodes ----

TCustomQKFieldViewVisibilityFormat::TCustomQKFieldViewVisibilityFormat(TCustomQKField* field)
    : TCustomObjectViewVisibilityFormat(field) {}

TCustomQKField* TCustomQKFieldViewVisibilityFormat::GetFormatField() const {
  return dynamic_cast<TCustomQKField*>(Component);
}

std::string TCustomQKFieldViewVisibilityFormat::GetSymbol() const {
  const TCustomQKField* field = GetFormatField();
  return field ? field->Name() : TCustomObjectViewVisibilityFormat::GetSymbol();
}

bool TCustomQKFieldViewVisibilityFormat::GetVisible() const {
  const TCustomQKField* field = GetFormatField();
  return TCustomObjectViewVisibilityFormat::GetVisible() && (!field || field->GetVisible());
}

std::string TCustomQKFieldViewVisibilityFormat::GetPlainCaption() const {
  const TCustomQKField* field = GetFormatField();
  const std::string text = field ? field->GetTabCaption() : TCustomObjectViewVisibilityFormat::GetPlainCaption();
  const std::string hint = GetHintFirstLine();
  if (hint == text) return text;
  // With the caption "Price" and the hint line "Net price" this gives "!BPrice!b!_ - Net price".
  return "!B" + text + "!b!_ - " + hint;
}

// ---- field value nodes ----

std::string TCustomQKFieldValueViewFormat::GetSymbol() const {
  return field_ ? field_->Name() : TCustomObjectValueViewFormat::GetSymbol();
}

bool TCustomQKFieldValueViewFormat::GetVisible() const {
  return TCustomObjectValueViewFormat::GetVisible() && (!field_ || field_->GetVisible());
}

TCustomQKDBRecord* TCustomQKFieldValueViewFormat::GetRecord() {
  return field_ ? field_->Record() : TCustomObjectValueViewFormat::GetRecord();
}

IViewFormatValueField* TCustomQKFieldValueViewFormat::ValueField() const {
  return field_ ? field_ : TCustomObjectValueViewFormat::ValueField();
}

void TCustomQKFieldValueViewFormat::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomObjectValueViewFormat::GetCopy(dest);
  // The cast is unchecked: the base call has to come first and leave a node of this class or a
  // descendant in dest. The copy points to the same field as the original.
  static_cast<TCustomQKFieldValueViewFormat&>(*dest).field_ = field_;
}

void TCustomQKFieldObjectValueViewFormat::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomQKFieldValueViewFormat::GetCopy(dest);
  // Goes through the parent's GetCopy first, so the field is already set in dest; the object is
  // shared, not duplicated.
  static_cast<TCustomQKFieldObjectValueViewFormat&>(*dest).object_ = object_;
}

}  // namespace hqz
