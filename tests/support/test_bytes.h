#pragma once
// Bytes written out as "01 AB FE" for exact comparisons in tests.
#include <cstdio>
#include <sstream>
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

// The bytes of a text such as "01 AB FE" (the reverse of Hex).
inline std::string Bytes(const std::string& hex) {
  std::istringstream in(hex);
  std::string out;
  unsigned v;
  while (in >> std::hex >> v) out.push_back(static_cast<char>(v));
  return out;
}

}  // namespace hqz::test
