/*
 * Converts a variant to a field's number or Boolean type. Texts are first parsed into an integer
 * or a double, or matched with the Boolean words, and other kinds go to the variant's own
 * conversion. A text that cannot be read raises EConvertError.
 */
#include "records/fields/field_variant.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/base/exception.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

[[noreturn]] void FailText(const std::string& text) {
  throw EConvertError("Could not convert variant of type (String) \"" + text + "\"");
}

// The number a text spells: a whole number as an integer, else a double.
TPropValue NumberOfText(const std::string& text) {
  // Whole numbers are tried first, since a double would lose digits of large ones. The parse must
  // use up the entire text: "12" gives 12, while "12,5" stops at the comma and goes on to the
  // second attempt.
  std::string s = TrimStr(text);
  const char* first = s.data();
  const char* last = s.data() + s.size();
  int64_t i = 0;
  if (auto [end, ec] = std::from_chars(first, last, i); ec == std::errc() && end == last && !s.empty())
    return TPropValue(i);
  // Every comma becomes a point, so "12,5" gives 12.5 but "1,234.5" turns into "1.234.5" and
  // raises; thousands separators are not accepted.
  for (char& c : s)
    if (c == ',') c = '.';
  first = s.data();
  last = s.data() + s.size();
  double x = 0;
  // The finite test refuses "inf" and "nan", which from_chars would accept.
  if (auto [end, ec] = std::from_chars(first, last, x, std::chars_format::general);
      ec == std::errc() && end == last && !s.empty() && std::isfinite(x))
    return TPropValue(x);
  FailText(text);
}

// 1 for "true", 0 for "false" (any case, blanks around ignored), else -1.
int8_t BooleanWordOf(const std::string& text) {
  const std::string word = TrimStr(text);
  if (AnsiSameText(word, "true")) return 1;
  if (AnsiSameText(word, "false")) return 0;
  return -1;
}

}  // namespace

double VariantAsFloat(const TPropValue& value) {
  return value.Kind() == TPropKind::String ? NumberOfText(value.AsString()).AsFloat() : value.AsFloat();
}

int64_t VariantAsInteger(const TPropValue& value) {
  const TPropValue number = value.Kind() == TPropKind::String ? NumberOfText(value.AsString()) : value;
  // A number beyond every whole width does not convert (rather than a range error passing on).
  if (number.Kind() == TPropKind::Float && !(std::fabs(number.AsFloat()) <= 9.2e18))
    throw EConvertError("Could not convert variant of type (Double) into type (Int64)");
  return number.AsInteger();
}

bool VariantAsBoolean(const TPropValue& value) {
  if (value.Kind() != TPropKind::String) return value.AsBoolean();
  if (const int8_t b = BooleanWordOf(value.AsString()); b >= 0) return b > 0;
  const TPropValue number = NumberOfText(value.AsString());
  // Compared in its own kind, so the text "0.4" is true and not cut to zero first.
  return number.Kind() == TPropKind::Integer ? number.AsInteger() != 0 : number.AsFloat() != 0;
}

int8_t VariantAsBooleanExt(const TPropValue& value) {
  if (value.Kind() == TPropKind::Boolean) return value.AsBoolean() ? 1 : 0;
  // Here -1 from BooleanWordOf means no such word, not the third state; that state comes from a
  // negative number, so "-3" gives -1.
  if (value.Kind() == TPropKind::String)
    if (const int8_t b = BooleanWordOf(value.AsString()); b >= 0) return b;
  const int64_t v = VariantAsInteger(value);
  return static_cast<int8_t>(v < 0 ? -1 : (v > 0 ? 1 : 0));
}

}  // namespace hqz
