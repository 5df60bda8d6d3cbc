#pragma once
// The reading of the climate text files: lines up to a fixed length, fields
// separated by blanks or tabs, numbers with "." as the decimal separator
// whatever the C library's locale says. Every refusal names the file, the
// line and the field.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <utility>

namespace hqz {

// "Plik '%S', wiersz %D: brak pola '%S'.": file, line, field.
inline constexpr int32_t kStrClimateTextMissingField = 2340;
// "Plik '%S', wiersz %D, pole '%S': '%S' nie jest liczbą ...": file, line, field, text.
inline constexpr int32_t kStrClimateTextNotANumber = 2341;
// The same for a whole number.
inline constexpr int32_t kStrClimateTextNotAWholeNumber = 2342;
// "Plik '%S' kończy się przed wierszem %D (%S).": file, line, field.
inline constexpr int32_t kStrClimateTextMissingLine = 2343;
// "Plik '%S', wiersz %D: wiersz dłuższy niż %D znaków.": file, line, limit.
inline constexpr int32_t kStrClimateTextLineTooLong = 2344;
// "Plik '%S', wiersz %D, pole '%S': %D spoza zakresu %D..%D.": file, line, field, value, bounds.
inline constexpr int32_t kStrClimateTextOutOfRange = 2345;

// A station name as a file gives it, tabs made blanks: a stored symbol
// parts at a tab into the symbol and the display symbol.
std::string StationName(std::string_view text);

// A climate text file read line after line.
class TClimateText {
 public:
  // The longest line read; a longer one is refused without being read on.
  static constexpr size_t kMaxLineLength = 4096;

  TClimateText(std::istream& in, std::string fileName) : in_(in), fileName_(std::move(fileName)) {}

  // The next line without its line end. At the end of the file EReadError
  // names the line that is missing and Field, what it should have held.
  const std::string& Next(std::string_view field);
  // The next line; false at the end of the file.
  bool TryNext();
  // Lines skipped, all of which must be there.
  void Skip(int32_t count, std::string_view field);
  // Lines skipped as far as the file has them.
  void SkipUpTo(int32_t count);

  const std::string& Line() const { return line_; }
  int32_t LineNo() const { return lineNo_; }
  const std::string& FileName() const { return fileName_; }

  // The whole text (blanks around it allowed) as a number or a whole number;
  // EConvertError naming the file, the current line and Field otherwise.
  double Number(std::string_view text, std::string_view field) const;
  int32_t WholeNumber(std::string_view text, std::string_view field) const;
  // ERangeError unless Low <= Value <= High.
  void CheckRange(int32_t value, int32_t low, int32_t high, std::string_view field) const;
  [[noreturn]] void RaiseMissingField(std::string_view field) const;

 private:
  std::istream& in_;
  std::string fileName_;
  std::string line_;
  int32_t lineNo_ = 0;
};

// The fields of the current line of a climate text, taken one after another.
class TLineFields {
 public:
  explicit TLineFields(const TClimateText& text) : text_(text), rest_(text.Line()) {}
  // The fields of Rest, a part of the current line.
  TLineFields(const TClimateText& text, std::string_view rest) : text_(text), rest_(rest) {}

  // The next field; a missing one is refused.
  std::string_view Field(std::string_view field);
  double Number(std::string_view field) { return text_.Number(Field(field), field); }
  int32_t WholeNumber(std::string_view field) { return text_.WholeNumber(Field(field), field); }
  // The next Count characters as they stand (separators included).
  std::string_view Chars(size_t count, std::string_view field);

 private:
  const TClimateText& text_;
  std::string_view rest_;
};

}  // namespace hqz
