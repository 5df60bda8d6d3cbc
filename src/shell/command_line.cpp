#include "shell/command_line.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/messages/message_box.h"
#include "core/text/text_compare.h"
#include "shell/shell_messages.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, std::string_view part) {
  return AnsiLowerCase(text).find(part) != std::string::npos;
}

// Glob match of Name against Mask ("*" and "?"), letters of any case.
bool MatchesMask(std::string_view name, std::string_view mask) {
  const std::string n = AnsiLowerCase(name), m = AnsiLowerCase(mask);
  size_t ni = 0, mi = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (mi < m.size() && (m[mi] == '?' || m[mi] == n[ni])) {
      ++ni, ++mi;
    } else if (mi < m.size() && m[mi] == '*') {
      star = mi++, mark = ni;
    } else if (star != std::string::npos) {
      mi = star + 1, ni = ++mark;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == '*') ++mi;
  return mi == m.size();
}

// The entries of a folder that are not hidden, by name; false when it cannot be read.
bool ListFolder(const std::string& folder, std::vector<fs::directory_entry>& entries) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return false;
  for (const fs::directory_entry& entry : it)
    if (entry.path().filename().string().front() != '.') entries.push_back(entry);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return true;
}

void Collect(const std::string& folder, const std::string& mask, bool recursive, std::vector<std::string>& list) {
  std::vector<fs::directory_entry> entries;
  if (!ListFolder(folder, entries)) return;
  std::error_code ec;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && MatchesMask(name, mask)) list.push_back(folder + "/" + name);
  }
  if (!recursive) return;
  for (const fs::directory_entry& entry : entries)
    if (entry.is_directory(ec) && !entry.is_symlink(ec))
      Collect(folder + "/" + entry.path().filename().string(), mask, true, list);
}

}  // namespace

bool TCommandLine::IsMask() const { return Contains(Text, "*.hxd"); }

TCommandLine ParseCommandLine(const std::vector<std::string>& params) {
  TCommandLine line;
  for (const std::string& p : params) line.Text += p + " ";
  const size_t cut = AnsiLowerCase(line.Text).find(".hxd");
  if (cut != std::string::npos) line.Text.resize(cut + 4);
  while (!line.Text.empty() && line.Text.back() == ' ') line.Text.pop_back();
  if (params.size() >= 2) {
    // "/l" and "/r" may be written together as "/lr": every letter after a "/" counts.
    const std::string second = AnsiLowerCase(params[1]);
    for (size_t i = second.find('/'); i != std::string::npos; i = second.find('/', i + 1))
      for (size_t k = i + 1; k < second.size() && std::isalpha(static_cast<unsigned char>(second[k])); ++k) {
        if (second[k] == 'n') line.OpenGlobal = false;
        if (second[k] == 'l') line.Log = true;
        if (second[k] == 'r') line.Recursive = true;
      }
  }
  line.BatchMode = line.Log ? kBatchLog : 0;
  if (params.size() >= 3 && AnsiLowerCase(params[2]).find("/c") != std::string::npos) line.BatchMode += kBatchCalculate;
  return line;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool CollectFilesByMask(const std::string& folder, const std::string& mask, bool recursive,
                        std::vector<std::string>& list) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    ShowErrorId(kMsgFolderNotFound, {folder});
    return false;
  }
  const size_t before = list.size();
  Collect(folder, mask, recursive, list);
  return list.size() > before;
}

}  // namespace hqz
