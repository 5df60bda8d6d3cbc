#include "catalogs/physics/base/item_record.h"

#include <string>
#include <type_traits>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/objects/component.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

template <class TField>
void AddField(TComponent& owner, TQKDBRecord& record, const TItemFieldDef& def) {
  auto* field = owner.CreateComponent<TField>(def.Name);
  field->SetValueProperty(def.Value);
  if constexpr (!std::is_same_v<TField, TPropertyBooleanField>) field->SetDefaultValueProperty(def.Default);
  field->SetCaption(ToCp1250(def.Caption));
  field->SetStoreEnabled(def.Stored);
  field->SetRecord(&record);
}

}  // namespace

const IItemFieldStream& InstalledFieldStream(const std::unique_ptr<IItemFieldStream>& slot, const char* items,
                                             const char* action, const char* record) {
  if (!slot) throw EStreamError(std::string(items) + " cannot be " + action + " without " + record);
  return *slot;
}

TItemRecord::TItemRecord(const char* moduleName, const char* recordName, std::span<const TItemFieldDef> fields)
    : owner_(std::make_unique<TComponent>()) {
  owner_->SetName(moduleName);
  record_ = owner_->CreateComponent<TQKDBRecord>(recordName);
  for (const TItemFieldDef& def : fields) {
    switch (def.Kind) {
      case TItemFieldKind::Text: AddField<TPropertyStringField>(*owner_, *record_, def); break;
      case TItemFieldKind::LookUp: AddField<TPropertyLookUpField>(*owner_, *record_, def); break;
      case TItemFieldKind::Boolean: AddField<TPropertyBooleanField>(*owner_, *record_, def); break;
      case TItemFieldKind::Integer: AddField<TPropertyIntegerField>(*owner_, *record_, def); break;
      case TItemFieldKind::Float: AddField<TPropertyFloatField>(*owner_, *record_, def); break;
    }
  }
}

TItemRecord::~TItemRecord() = default;

void TItemRecord::StoreFields(TObjectStream& s, const TStreamableObject& item) const {
  // The record only reads the item here.
  record_->StoreValuesOf(s, const_cast<TStreamableObject*>(&item));
}

void TItemRecord::LoadFields(TObjectStream& s, TStreamableObject& item) const {
  record_->LoadValuesOf(s, &item, false, false);
}

}  // namespace hqz
