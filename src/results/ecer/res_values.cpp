/*
 * Derives both the value slots and the result records from the same field tables. Both go through
 * IsResultField and ResultPropertyName, so a record's fields are bound to the very names the slots
 * carry. Values are stored sparsely by slot index, which has meaning only together with the
 * TResValueSlots it came from.
 */
#include "results/ecer/res_values.h"

#include <algorithm>

#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"
#include "energy/records/field_table.h"
#include "records/base/value_tags.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

// An entry of a value stream: the field id and at least the tag.
constexpr int64_t kMinEntryBytes = 5;

TPropKind KindOf(TFieldKind kind) {
  switch (kind) {
    case TFieldKind::String: return TPropKind::String;
    case TFieldKind::Float:
    case TFieldKind::Calculated: return TPropKind::Float;
    default: return TPropKind::Integer;
  }
}

}  // namespace

// "D_Abc" becomes "Abc", while "d_Abc" and "AbcD_" stay as they are.
std::string ResultPropertyName(const TFieldDef& def) {
  const std::string_view value = def.Value;
  return std::string(value.starts_with("D_") ? value.substr(2) : value);
}

// The last test looks at the first character, so a field with an empty value property is left out;
// the pointer itself must not be null.
bool IsResultField(const TFieldDef& def) {
  return !(def.Flags & kFieldNotInResults) && def.Kind != TFieldKind::Picture && def.Kind != TFieldKind::Label &&
         *def.Value;
}

TResValueSlots::TResValueSlots(std::initializer_list<const TFieldTable*> tables) {
  for (const TFieldTable* table : tables)
    for (const TFieldDef& def : table->Fields()) {
      if (!IsResultField(def)) continue;
      std::string name = ResultPropertyName(def);
      // The index is the slot count before the push. A name already present, compared without
      // regard to case, inserts nothing, so the first field decides the slot's spelling and kind.
      if (index_.emplace(AnsiUpperCase(name), static_cast<int32_t>(slots_.size())).second)
        slots_.push_back({std::move(name), KindOf(def.Kind)});
    }
}

int32_t TResValueSlots::IndexOf(std::string_view name) const {
  const auto it = index_.find(AnsiUpperCase(name));
  return it == index_.end() ? -1 : it->second;
}

TPropValue TResValueSlots::NoValue(TPropKind kind) {
  switch (kind) {
    case TPropKind::String: return std::string();
    case TPropKind::Integer: return int64_t{kNoValueInt};
    default: return kNoValueFloat;
  }
}

// A slot in range without a stored value reads as its kind's no value; an index outside the table,
// such as the -1 of IndexOf, gives an empty TPropValue.
TPropValue TResValues::Get(const TResValueSlots& table, int32_t index) const {
  const auto it = std::lower_bound(values_.begin(), values_.end(), index,
                                   [](const auto& entry, int32_t i) { return entry.first < i; });
  if (it != values_.end() && it->first == index) return it->second;
  return index < 0 || index >= table.Count() ? TPropValue() : TResValueSlots::NoValue(table.At(index).Kind);
}

// Inserting at the lower bound keeps the vector sorted by slot, which the binary searches here and
// in Get depend on.
void TResValues::Set(int32_t index, const TPropValue& value) {
  const auto it = std::lower_bound(values_.begin(), values_.end(), index,
                                   [](const auto& entry, int32_t i) { return entry.first < i; });
  if (it != values_.end() && it->first == index)
    it->second = value;
  else
    values_.insert(it, {index, value});
}

TQKDBRecord* AddResultRecord(TComponent& holder, const char* name, const TFieldTable& table,
                             const std::string& caption) {
  auto* record = holder.CreateComponent<TQKDBRecord>(name);
  record->Caption = caption;
  for (const TFieldDef& data : table.Fields()) {
    if (!IsResultField(data)) continue;
    TFieldDef def = data;
    const std::string property = ResultPropertyName(data);
    // Points into the local string, which lives only until the end of this loop pass and must stay
    // unchanged until the field is added.
    def.Value = property.c_str();
    def.Default = "";
    def.Formula = "";
    def.Min = 0;
    // A maximum below the minimum stands for no range.
    def.Max = -1;
    def.Vars = TFieldVars::None;
    // Of the data field's flags only the hidden one is carried over.
    def.Flags = static_cast<uint8_t>((data.Flags & kFieldHidden) | kFieldReadOnly);
    AddTableField(holder, *record, def);
  }
  return record;
}

void ReadResultValues(TObjectStream& s, TQKDBRecord* record, TStreamableObject* obj) {
  if (record) {
    record->LoadValuesOf(s, obj, false, false);
    return;
  }
  // Without a record the entries are still consumed one by one, id and tagged value, so that the
  // next reader starts right behind them.
  const int32_t count = s.ReadInteger();
  s.CheckCount(count, kMinEntryBytes);
  for (int32_t i = 0; i < count; ++i) {
    s.ReadCardinal();
    SkipTaggedValue(s);
  }
}

}  // namespace hqz
