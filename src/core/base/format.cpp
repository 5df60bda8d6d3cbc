#include "core/base/format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/base/core_globals.h"
#include "core/base/exception.h"

namespace hqz {
namespace {

constexpr int kMaxWidth = 100000;

[[noreturn]] void FormatError(std::string_view fmt) {
  throw EConvertError("Format '" + std::string(fmt) + "' invalid or incompatible with argument");
}

std::string Printf(const char* spec, int prec, double v) {
  char buf[400];
  std::snprintf(buf, sizeof buf, spec, prec, v);
  return buf;
}

void TrimZeros(std::string& s) {
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

// "%e": Precision significant digits, exponent with sign and at least 3 digits.
std::string FormatScientific(double v, int prec) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (prec < 1) prec = 1;
  if (prec > 18) prec = 18;
  std::string s = Printf("%.*E", prec - 1, v);
  const auto e = s.find('E');
  std::string mant = s.substr(0, e);
  const int exp = std::stoi(s.substr(e + 1));
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%03d", exp < 0 ? '-' : '+', std::abs(exp));
  return WithDecimalSeparator(mant + tail);
}

std::string Pad(std::string s, int width, bool left) {
  if (width > 0 && static_cast<int>(s.size()) < width) {
    const std::string fill(static_cast<size_t>(width) - s.size(), ' ');
    s = left ? s + fill : fill + s;
  }
  return s;
}

}  // namespace

std::string WithDecimalSeparator(std::string s) {
  const auto dot = s.find('.');
  if (dot != std::string::npos) s.replace(dot, 1, CoreGlobals().DecimalSeparator);
  return s;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (value == 0) return "0";
  std::string s = Printf("%.*e", precision - 1, value);
  const auto e = s.find('e');
  const int exp = std::stoi(s.substr(e + 1));
  if (exp >= precision || std::fabs(value) < 0.00001) {
    std::string mant = s.substr(0, e);
    TrimZeros(mant);
    mant += 'E';
    if (exp < 0) mant += '-';
    mant += std::to_string(std::abs(exp));
    return WithDecimalSeparator(mant);
  }
  std::string fixed = Printf("%.*f", std::max(precision - 1 - exp, 0), value);
  TrimZeros(fixed);
  return WithDecimalSeparator(fixed);
}

std::string Format(std::string_view fmt, std::initializer_list<TFormatArg> list) {
  const std::vector<TFormatArg> args(list);
  size_t next = 0;
  std::string out;
  auto take = [&](size_t index) -> const TFormatArg& {
    if (index >= args.size()) FormatError(fmt);
    return args[index];
  };
  // A width or precision from a "*" argument, within the bound of written ones.
  auto takeWidth = [&]() -> int {
    const TFormatArg& a = take(next++);
    if (a.kind() != TFormatArg::Kind::Int || a.AsInt() > kMaxWidth || a.AsInt() < -kMaxWidth) FormatError(fmt);
    return static_cast<int>(a.AsInt());
  };

  for (size_t i = 0; i < fmt.size();) {
    const char c = fmt[i++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i < fmt.size() && fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // Optional index, left alignment, width and precision. A width or
    // precision beyond kMaxWidth, written or taken from a "*" argument, is an
    // error rather than a request for that much padding.
    auto number = [&](int& value) -> bool {
      if (i < fmt.size() && fmt[i] == '*') {
        ++i;
        value = takeWidth();
        return true;
      }
      bool any = false;
      value = 0;
      while (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i]))) {
        value = value * 10 + (fmt[i++] - '0');
        if (value > kMaxWidth) FormatError(fmt);
        any = true;
      }
      return any;
    };
    int width = -1, prec = -1, n = 0;
    bool left = false;
    size_t k = i;
    while (k < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[k]))) ++k;
    if (k > i && k < fmt.size() && fmt[k] == ':') {
      number(n);
      next = static_cast<size_t>(n);
      i = k + 1;
    }
    if (i < fmt.size() && fmt[i] == '-') {
      left = true;
      ++i;
    }
    if (number(n)) width = n;
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      prec = number(n) ? n : 0;
    }
    if (i >= fmt.size()) FormatError(fmt);
    const char type = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[i++])));
    const TFormatArg& a = take(next++);
    std::string s;
    switch (type) {
      case 'd':
      case 'u':
      case 'x': {
        if (a.kind() != TFormatArg::Kind::Int) FormatError(fmt);
        int64_t v = a.AsInt();
        if (type == 'u') v = static_cast<uint32_t>(v);
        const bool neg = v < 0 && type == 'd';
        uint64_t mag = neg ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
        // Negative values print as their 32-bit two's complement, as the platform does.
        if (type == 'x' && v < 0 && v >= INT32_MIN) mag = static_cast<uint32_t>(v);
        char buf[32];
        std::snprintf(buf, sizeof buf, type == 'x' ? "%llX" : "%llu", static_cast<unsigned long long>(mag));
        s = buf;
        if (prec > static_cast<int>(s.size())) s.insert(0, static_cast<size_t>(prec) - s.size(), '0');
        if (neg) s.insert(0, "-");
        break;
      }
      case 'e':
      case 'f':
      case 'g': {
        if (a.kind() == TFormatArg::Kind::Text) FormatError(fmt);
        const double v = a.kind() == TFormatArg::Kind::Int ? static_cast<double>(a.AsInt()) : a.AsFloat();
        if (type == 'e') {
          s = FormatScientific(v, prec < 0 ? 15 : prec);
        } else if (type == 'g') {
          s = FormatGeneral(v, prec < 0 ? 15 : prec);
        } else if (!std::isfinite(v)) {
          s = NonFiniteText(v);
        } else {
          s = WithDecimalSeparator(Printf("%.*f", std::min(prec < 0 ? 2 : prec, 18), v));
        }
        break;
      }
      case 's': {
        if (a.kind() != TFormatArg::Kind::Text) FormatError(fmt);
        s = std::string(a.AsText());
        if (prec >= 0 && static_cast<int>(s.size()) > prec) s.resize(static_cast<size_t>(prec));
        break;
      }
      default: FormatError(fmt);
    }
    out += Pad(std::move(s), width, left);
  }
  return out;
}

}  // namespace hqz
