#pragma once
// Code-page-1250 constants written as UTF-8 literals and converted when the
// program is compiled: "Grzejniki płytowe"_cp is the text ToCp1250 gives at
// run time (a character the code page cannot hold becomes '?'), kept in the
// program's read-only data, so the modules' many captions and list entries
// cost no conversion at each start. A constant passes where a std::string
// is taken. clang 14 crashes on a const std::string local initialised from
// std::string("…"_cp) (it tries the initialiser as a constant and fails
// printing the literal): initialise it from the constant itself.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/codepage_table.h"

namespace hqz {
namespace cp1250_literal {

// A UTF-8 literal as a template argument.
template <size_t N>
struct TUtf8 {
  char Bytes[N]{};
  consteval TUtf8(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i) Bytes[i] = text[i];
  }
};

// The converted bytes: never longer than the UTF-8 ones.
template <size_t N>
struct TCp1250 {
  char Bytes[N]{};
  size_t Size = 0;
};

template <size_t N>
consteval TCp1250<N> Convert(const TUtf8<N>& text) {
  TCp1250<N> out;
  codepage::ConvertUtf8(std::string_view(text.Bytes, N - 1), [&out](char byte) { out.Bytes[out.Size++] = byte; });
  return out;
}

template <TUtf8 Text>
inline constexpr TCp1250<sizeof(Text.Bytes)> kConverted = Convert(Text);

}  // namespace cp1250_literal

// A converted constant. Only _cp makes one, so a table whose entries are
// TCpText takes no UTF-8 literal left unconverted.
class TCpText {
 public:
  constexpr operator std::string_view() const { return text_; }
  // Makes a copy: where a std::string is taken, a constant is passed as it is.
  operator std::string() const { return std::string(text_); }
  constexpr std::string_view View() const { return text_; }

 private:
  template <cp1250_literal::TUtf8 Text>
  friend constexpr TCpText operator""_cp();
  constexpr explicit TCpText(std::string_view text) : text_(text) {}
  std::string_view text_;
};

template <cp1250_literal::TUtf8 Text>
constexpr TCpText operator""_cp() {
  return TCpText(std::string_view(cp1250_literal::kConverted<Text>.Bytes, cp1250_literal::kConverted<Text>.Size));
}

}  // namespace hqz
