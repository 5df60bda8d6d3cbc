#pragma once
// The platform-style string formatting used by error texts and by the "%G" of
// the message formatter: "%" [index ":"] ["-"] [width] ["." precision] type,
// with the types d, u, x, e, f, g and s (case-insensitive) and "*" taking a
// width or precision from the arguments. A format that asks for a missing or an
// incompatible argument, or for a width or precision above 100000, raises
// EConvertError; it never reads past its arguments.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hqz {

class TFormatArg {
 public:
  enum class Kind { Int, Float, Text };
  template <std::integral T>
  TFormatArg(T v) : kind_(Kind::Int), int_(static_cast<int64_t>(v)) {}  // NOLINT
  template <std::floating_point T>
  TFormatArg(T v) : kind_(Kind::Float), float_(static_cast<double>(v)) {}  // NOLINT
  TFormatArg(const char* s) : kind_(Kind::Text), text_(s) {}               // NOLINT
  TFormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}          // NOLINT
  TFormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}        // NOLINT

  Kind kind() const { return kind_; }
  int64_t AsInt() const { return int_; }
  double AsFloat() const { return float_; }
  std::string_view AsText() const { return text_; }

 private:
  Kind kind_;
  int64_t int_ = 0;
  double float_ = 0;
  std::string_view text_;
};

std::string Format(std::string_view fmt, std::initializer_list<TFormatArg> args);

// The first "." of a number's text replaced by the program's decimal separator.
std::string WithDecimalSeparator(std::string s);
// "NAN", "INF" or "-INF", as the platform writes values that are not finite.
std::string NonFiniteText(double value);

// The general floating-point form of "%g": at most Precision significant
// digits, fixed notation unless the exponent is at least Precision or the value
// is below 0.00001, then "1.5E-7" style; trailing zeros dropped.
std::string FormatGeneral(double value, int precision = 15);

}  // namespace hqz
