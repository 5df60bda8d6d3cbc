/*
 * Keeps one block of id and tagged-value pairs in stream order and answers look-ups by field name.
 * The name is hashed to its id, the entries are searched one after another, and the stored variant
 * is converted to the text, Boolean or number asked for. Numbers held as text all go through one
 * parser that ignores the locale.
 */
#include "results/modules/result_field_values.h"

#include <charconv>
#include <cmath>

#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The field id and at least the tag byte.
constexpr int64_t kMinEntry = 5;

}  // namespace

void TResFieldValues::Read(TObjectStream& s) {
  const int32_t count = s.ReadInteger();
  s.CheckCount(count, kMinEntry);
  std::vector<std::pair<uint32_t, TTaggedValue>> read;
  read.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t id = s.ReadCardinal();
    read.emplace_back(id, ReadTaggedValue(s));
  }
  // Swapped in only after the whole block is read, so an exception part-way leaves the earlier
  // values in place.
  entries_ = std::move(read);
}

const TTaggedValue* TResFieldValues::Find(std::string_view fieldName) const {
  const uint32_t id = ResultFieldId(fieldName);
  // With a repeated id the first entry wins.
  for (const auto& entry : entries_)
    if (entry.first == id) return &entry.second;
  return nullptr;
}

std::string TResFieldValues::Text(std::string_view fieldName) const {
  const TTaggedValue* v = Find(fieldName);
  if (!v) return {};
  if (const auto* text = std::get_if<std::string>(&v->Value)) return *text;
  if (const auto* i = std::get_if<int64_t>(&v->Value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v->Value)) return std::to_string(*d);
  return {};
}

bool TResFieldValues::Boolean(std::string_view fieldName, bool defaultValue) const {
  const TTaggedValue* v = Find(fieldName);
  if (!v) return defaultValue;
  // An integer is true only above zero, so -1 is false here, while a double or a text of -1 is
  // true by the test below.
  if (const auto* i = std::get_if<int64_t>(&v->Value)) return *i > 0;
  const double x = Number(fieldName);
  return IsNoValueFloat(x) ? defaultValue : x != 0;
}

double TResFieldValues::Number(std::string_view fieldName) const {
  const TTaggedValue* v = Find(fieldName);
  if (!v) return kNoValueFloat;
  if (const auto* d = std::get_if<double>(&v->Value)) return *d;
  if (const auto* i = std::get_if<int64_t>(&v->Value)) return static_cast<double>(*i);
  if (const auto* text = std::get_if<std::string>(&v->Value)) return ResultTextToNumber(*text);
  return kNoValueFloat;
}

uint32_t ResultFieldId(std::string_view fieldName) { return static_cast<uint32_t>(StrCrc32(fieldName)); }

double ResultTextToNumber(std::string_view text) {
  std::string s = TrimStr(text);
  if (s.empty()) return kNoValueFloat;
  for (char& c : s)
    if (c == ',') c = '.';
  double x = 0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, x);
  // The whole text must be used up: "12,5" gives 12.5, but "1.234,5" stops at its second point and
  // gives no value.
  if (ec != std::errc() || ptr != end || !std::isfinite(x)) return kNoValueFloat;
  return x;
}

}  // namespace hqz
