#include "core/files/date_stamp.h"

#include "core/stream/byte_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

std::string ReadDateStampFile(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead);
  std::string line;
  char buf[512];
  bool ended = false;
  while (!ended) {
    const size_t n = file.Read(buf, sizeof buf);
    if (n == 0) break;
    for (size_t i = 0; i < n; ++i) {
      if (buf[i] == '\r' || buf[i] == '\n') {
        ended = true;
        break;
      }
      line += buf[i];
    }
  }
  TrimBlanks(line);
  // The stamp ends one character before the end of the line (a terminator).
  const size_t end = line.empty() ? 0 : line.size() - 1;
  const size_t start = end > 8 ? end - 8 : 0;
  const std::string stamp = TrimStr(std::string_view(line).substr(start, end - start));
  if (stamp.empty()) return {};
  const std::string_view s(stamp);
  return std::string(s.substr(std::min<size_t>(6, s.size()), 2)) + "." +
         std::string(s.substr(std::min<size_t>(4, s.size()), 2)) + "." + std::string(s.substr(0, 4));
}

}  // namespace hqz
