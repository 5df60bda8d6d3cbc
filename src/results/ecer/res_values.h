#pragma once
// The values a result object takes from the value streams of its records:
// one slot per field of the data side's field tables, named by the
// property the result publishes (the data property without its "D_", the
// user's-value prefix, since a result holds the value in force), and the
// result records made from the same tables, so that every field keeps its
// name and with it the id the data side writes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/objects/properties.h"
#include "project/common/field_defs.h"

namespace hqz {

class TComponent;
class TFieldTable;
class TObjectStream;
class TQKDBRecord;
class TStreamableObject;

struct TResValueSlot {
  std::string Name;
  TPropKind Kind = TPropKind::Float;
};

class TResValueSlots {
 public:
  // Every field of Tables that the results form carries.
  explicit TResValueSlots(std::initializer_list<const TFieldTable*> tables);
  int32_t IndexOf(std::string_view name) const;
  const TResValueSlot& At(int32_t index) const { return slots_[static_cast<size_t>(index)]; }
  int32_t Count() const { return static_cast<int32_t>(slots_.size()); }
  // What a slot reads while no value was read: the kind's no value.
  static TPropValue NoValue(TPropKind kind);

 private:
  std::vector<TResValueSlot> slots_;
  std::unordered_map<std::string, int32_t> index_;  // upper-case name
};

// A result object's values by slot, only those read.
class TResValues {
 public:
  TPropValue Get(const TResValueSlots& table, int32_t index) const;
  void Set(int32_t index, const TPropValue& value);
  void Clear() { values_.clear(); }

 private:
  std::vector<std::pair<int32_t, TPropValue>> values_;  // sorted by slot
};

// The result property of a data field: its value property without "D_".
std::string ResultPropertyName(const TFieldDef& def);
// Whether the results form carries the field.
bool IsResultField(const TFieldDef& def);

// Publishes every slot for which Take holds as a property of C read from and
// written to (C::*Values); a name the table publishes already is left to it.
template <class C, class Take>
void PublishResValues(TPropertyTable& t, const TResValueSlots& table, TResValues C::*values, Take take) {
  for (int32_t i = 0; i < table.Count(); ++i) {
    const TResValueSlot& slot = table.At(i);
    if (!take(slot) || t.Find(slot.Name)) continue;
    t.Add({slot.Name, slot.Kind,
           [&table, values, i](const TStreamableObject& o) { return (static_cast<const C&>(o).*values).Get(table, i); },
           [values, i](TStreamableObject& o, const TPropValue& v) { (static_cast<C&>(o).*values).Set(i, v); }});
  }
}

// The result record of a data side's table: its fields under their names,
// read-only, bound to the result properties, without ranges or formulas.
TQKDBRecord* AddResultRecord(TComponent& holder, const char* name, const TFieldTable& table,
                             const std::string& caption);

// Reads one value stream into Obj through Record; without a record the
// stream is passed over.
void ReadResultValues(TObjectStream& s, TQKDBRecord* record, TStreamableObject* obj);

}  // namespace hqz
