#pragma once
// Bytes written out as "01 AB FE" for exact comparisons in tests.
#include <cstdio>
#include <string>
#include <string_view>

namespace hqz::test {

inline std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace hqz::test
