#pragma once
// The values of one record-value block of the results file (a count, then
// per field its id and tagged value), held by field id for a result module
// whose records come later, and the reading of a number the run wrote as a
// display text.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/base/value_tags.h"

namespace hqz {

class TObjectStream;

class TResFieldValues {
 public:
  // Replaces the values held by the block at the stream's position; the
  // count is bounded by the bytes left.
  void Read(TObjectStream& s);
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<std::pair<uint32_t, TTaggedValue>>& Entries() const { return entries_; }

  // The value of the field of that name, or null.
  const TTaggedValue* Find(std::string_view fieldName) const;
  // A text value as written, a number as its text; empty without the field.
  std::string Text(std::string_view fieldName) const;
  // A Boolean or number value (a text: its number); Default without one.
  bool Boolean(std::string_view fieldName, bool defaultValue) const;
  // The number, or no value.
  double Number(std::string_view fieldName) const;

 private:
  std::vector<std::pair<uint32_t, TTaggedValue>> entries_;
};

// The field id the data side writes for a field of that name.
uint32_t ResultFieldId(std::string_view fieldName);

// A number the run wrote as text, with "." or "," as its decimal separator
// whatever the locale; blank or no number gives no value.
double ResultTextToNumber(std::string_view text);

}  // namespace hqz
