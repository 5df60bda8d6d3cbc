// The catalogue numbers of radiator sizes: a size's own number, or the
// number built from its radiator's template.
#include <algorithm>

#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/core_globals.h"
#include "core/text/text_compare.h"
#include "core/text/value_text.h"

namespace hqz {
namespace {

// Characters of a code behind its "%": quantity, width, separator, decimals, unit (two).
constexpr size_t kCodeLength = 6;

int Digit(char c) { return std::max(static_cast<unsigned char>(c) - '0', 0); }

// One six-character code expanded for size I; empty for a quantity the
// template does not know or a value that is missing.
std::string ExpandCode(const TCatRadItem& rad, int32_t i, std::string_view code) {
  const char quantity = AnsiUpperChar(code[0]);
  const int width = Digit(code[1]), decimals = Digit(code[3]);
  const char separator = code[2];
  const std::string unit = AnsiUpperCase(code.substr(4, 2));
  double value;
  switch (quantity) {
    case 'G': value = rad.GetDepth(i); break;
    case 'H': value = rad.GetHeight(i); break;
    case 'L': value = rad.GetLength(i); break;
    case 'N': value = rad.GetNel(i); break;
    default: return {};
  }
  if (IsNoValueFloat(value) || (quantity == 'N' && IsNoValueInt(rad.GetNel(i)))) return {};
  if (quantity != 'N') value *= unit == "CM" ? 100 : unit == "MM" ? 1000 : 1;
  std::string text = FloatValueToStr(width, decimals, value);
  // Leading blanks of the field become zeros.
  const size_t firstDigit = text.find_first_not_of(' ');
  std::fill_n(text.begin(), firstDigit == std::string::npos ? text.size() : firstDigit, '0');
  if (decimals > 0) {
    const std::string& programSeparator = CoreGlobals().DecimalSeparator;
    if (const size_t at = text.find(programSeparator); !programSeparator.empty() && at != std::string::npos) {
      if (separator == '#')
        text.erase(at, programSeparator.size());
      else
        text.replace(at, programSeparator.size(), 1, separator);
    }
  }
  return text;
}

}  // namespace

std::string TCatRadItem::GetSizeCatSymbol(int32_t i) const {
  if (i < 0 || i >= SizeCount()) return {};
  const TRadNItem& size = Size(i);
  if (!size.GetCatSymbol().empty()) return size.GetCatSymbol();
  if (IsNoValueInt(size.Nel)) return {};
  const std::string_view pattern = CatSymbolTemplate;
  std::string result;
  size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    if (c != '%') {
      result += c;
      ++at;
      continue;
    }
    const size_t following = pattern.size() - at - 1;
    if (following < kCodeLength) {
      ++at;  // the "%" is dropped
    } else if (pattern[at + 1] == '%') {
      result += '%';
      at += 2;
    } else {
      result += ExpandCode(*this, i, pattern.substr(at + 1, kCodeLength));
      at += 1 + kCodeLength;
    }
  }
  return result;
}

}  // namespace hqz
