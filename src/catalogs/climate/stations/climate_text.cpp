/*
 * Reads a stream line by line and cuts lines into fields and checked numbers, with errors that
 * name the file, the line and the field. TryNext alone takes characters from the stream; Next,
 * Skip and SkipUpTo are built on it. They share one line buffer, so a line must be used up before
 * the next is read. TLineFields consumes its text from the left, by separators or by a fixed
 * count.
 */
#include "catalogs/climate/stations/climate_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/text/string_table.h"

namespace hqz {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSeparator(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSeparator(s.back())) s.remove_suffix(1);
  return s;
}

// The text of a refused field as a message shows it: a long one cut.
std::string_view Shown(std::string_view text) { return text.substr(0, 40); }

// A leading "+" is allowed, as the files' writers give it; std::from_chars
// takes only "-".
std::string_view WithoutPlus(std::string_view s) {
  // "+5" becomes "5", but "+-5" is left whole so that the conversion refuses it instead of reading
  // -5.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

}  // namespace

std::string StationName(std::string_view text) {
  std::string name(text);
  std::replace(name.begin(), name.end(), '\t', ' ');
  return name;
}

// An empty line returns true with empty text, and so does a last line without a line feed; false
// means that no character was left.
bool TClimateText::TryNext() {
  std::streambuf* buf = in_.rdbuf();
  line_.clear();
  using Traits = std::char_traits<char>;
  int ch = buf ? buf->sbumpc() : Traits::eof();
  if (ch == Traits::eof()) return false;
  ++lineNo_;
  // One character more than the limit may be the CR of a CR LF.
  for (; ch != Traits::eof() && ch != '\n' && line_.size() <= kMaxLineLength; ch = buf->sbumpc())
    line_.push_back(static_cast<char>(ch));
  if (!line_.empty() && line_.back() == '\r' && (ch == '\n' || ch == Traits::eof())) line_.pop_back();
  // Reading stops one character past the limit, so a file without line ends cannot fill the
  // memory.
  if (line_.size() > kMaxLineLength)
    throw EReadError(
        Format(LoadStr(kStrClimateTextLineTooLong), {fileName_, lineNo_, static_cast<int64_t>(kMaxLineLength)}));
  return true;
}

const std::string& TClimateText::Next(std::string_view field) {
  if (!TryNext()) throw EReadError(Format(LoadStr(kStrClimateTextMissingLine), {fileName_, lineNo_ + 1, field}));
  return line_;
}

void TClimateText::Skip(int32_t count, std::string_view field) {
  for (int32_t i = 0; i < count; ++i) Next(field);
}

void TClimateText::SkipUpTo(int32_t count) {
  // Unlike Skip, a text that ends early is no error here.
  for (int32_t i = 0; i < count && TryNext(); ++i) {
  }
}

double TClimateText::Number(std::string_view text, std::string_view field) const {
  const std::string_view s = WithoutPlus(Trimmed(text));
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // The end check refuses "12abc" and "1,5", which stop early; isfinite refuses "inf" and "nan",
  // which from_chars accepts.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    throw EConvertError(Format(LoadStr(kStrClimateTextNotANumber), {fileName_, lineNo_, field, Shown(Trimmed(text))}));
  return value;
}

int32_t TClimateText::WholeNumber(std::string_view text, std::string_view field) const {
  const std::string_view s = WithoutPlus(Trimmed(text));
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // "12.5" is refused and not cut to 12; a value beyond 32 bits fails through ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw EConvertError(
        Format(LoadStr(kStrClimateTextNotAWholeNumber), {fileName_, lineNo_, field, Shown(Trimmed(text))}));
  return value;
}

void TClimateText::CheckRange(int32_t value, int32_t low, int32_t high, std::string_view field) const {
  if (value < low || value > high)
    throw ERangeError(Format(LoadStr(kStrClimateTextOutOfRange), {fileName_, lineNo_, field, value, low, high}));
}

void TClimateText::RaiseMissingField(std::string_view field) const {
  throw EConvertError(Format(LoadStr(kStrClimateTextMissingField), {fileName_, lineNo_, field}));
}

std::string_view TLineFields::Field(std::string_view field) {
  size_t start = 0;
  while (start < rest_.size() && IsSeparator(rest_[start])) ++start;
  size_t end = start;
  while (end < rest_.size() && !IsSeparator(rest_[end])) ++end;
  if (start == end) text_.RaiseMissingField(field);
  const std::string_view result = rest_.substr(start, end - start);
  // The separator after the field stays: "  12 7" gives "12" and leaves " 7", so a following Chars
  // starts with that blank.
  rest_.remove_prefix(end);
  return result;
}

// Blanks count as characters here, which keeps fixed columns aligned; a rest that is too short
// raises the error before anything is consumed.
std::string_view TLineFields::Chars(size_t count, std::string_view field) {
  if (rest_.size() < count) text_.RaiseMissingField(field);
  const std::string_view result = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return result;
}

}  // namespace hqz
