// The message and text ids that the program's sources name: every named id
// has its text in data/strings.txt, and no call loads or shows a text by a
// bare number. The sources are read as text, so an id added anywhere under
// src/ is checked without a list to keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/string_table.h"
#include "support/source_scan.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

struct TSourceFile {
  std::string Path;  // relative to src/
  std::string Text;
};

std::vector<TSourceFile> Sources() {
  const fs::path root = fs::path(HQZ_SOURCE_DIR) / "src";
  std::vector<TSourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
  return files;
}

// A constant that names a message or text id: kMsg..., kStr..., or a name
// ending in Msg, MsgId, StrId or TextId.
bool NamesAnId(std::string_view name) {
  if (!name.starts_with('k')) return false;
  if ((name.starts_with("kMsg") || name.starts_with("kStr")) && name.size() > 4 &&
      std::isupper(static_cast<unsigned char>(name[4])))
    return true;
  for (std::string_view end : {"Msg", "MsgId", "StrId", "TextId"})
    if (name.size() > end.size() && name.ends_with(end)) return true;
  return false;
}

struct TNamedId {
  std::string Name, Where;
  std::string Value;  // a number, or MakeMessageId's text id (a number or a name)
};

// After "=": MakeMessageId(level, id) or a number, then ";" or ",". Value
// gets the id or the number; the result is where the definition ends
// (npos when there is none).
size_t ParseIdValue(std::string_view text, size_t p, std::string& value) {
  using test::SkipBlanks;
  using test::WordAt;
  p = SkipBlanks(text, p);
  if (WordAt(text, p) == "MakeMessageId") {
    p = SkipBlanks(text, p + 13);
    if (p >= text.size() || text[p] != '(') return std::string_view::npos;
    p = SkipBlanks(text, p + 1);
    const std::string_view level = WordAt(text, p);
    if (level.empty()) return std::string_view::npos;
    p = SkipBlanks(text, p + level.size());
    if (p >= text.size() || text[p] != ',') return std::string_view::npos;
    p = SkipBlanks(text, p + 1);
    const std::string_view id = WordAt(text, p);
    if (id.empty()) return std::string_view::npos;
    p = SkipBlanks(text, p + id.size());
    if (p >= text.size() || text[p] != ')') return std::string_view::npos;
    value = id;
    ++p;
  } else {
    const std::string_view number = WordAt(text, p);
    if (!test::IsNumberWord(number)) return std::string_view::npos;
    value = number;
    p += number.size();
  }
  p = SkipBlanks(text, p);
  return p < text.size() && (text[p] == ';' || text[p] == ',') ? p + 1 : std::string_view::npos;
}

// "kName = value;" (or ","), the name starting with "k".
std::vector<TNamedId> NamedIds(const std::vector<TSourceFile>& files) {
  std::vector<TNamedId> ids;
  for (const TSourceFile& file : files) {
    const std::string_view text = file.Text;
    test::ForEachWord(text, [&](std::string_view name, size_t start) {
      const size_t end = start + name.size();
      if (name.size() < 2 || name[0] != 'k') return end;
      const size_t eq = test::SkipBlanks(text, end);
      if (eq >= text.size() || text[eq] != '=') return end;
      std::string value;
      const size_t done = ParseIdValue(text, eq + 1, value);
      if (done == std::string_view::npos) return end;
      if (NamesAnId(name)) ids.push_back({std::string(name), file.Path, value});
      return done;
    });
  }
  return ids;
}

// The text id (low word) of a value, resolving names through the other ids.
bool TextIdOf(const std::string& value, const std::map<std::string, std::string>& byName, int& id, int depth = 0) {
  if (depth > 4) return false;
  if (std::isdigit(static_cast<unsigned char>(value[0]))) {
    id = static_cast<int>(std::stoul(value, nullptr, 0) & 0xFFFF);
    return true;
  }
  const auto it = byName.find(value);
  return it != byName.end() && TextIdOf(it->second, byName, id, depth + 1);
}

TEST(NamedIds, EveryNamedIdHasItsText) {
  TStringTable table;
  table.LoadFromFile(std::string(HQZ_SOURCE_DIR) + "/data/strings.txt");
  const std::vector<TNamedId> ids = NamedIds(Sources());
  ASSERT_GT(ids.size(), 50u);
  std::map<std::string, std::string> byName;
  for (const TNamedId& named : ids) byName[named.Name] = named.Value;
  for (const TNamedId& named : ids) {
    SCOPED_TRACE(named.Where + ": " + named.Name);
    int id = 0;
    ASSERT_TRUE(TextIdOf(named.Value, byName, id)) << "cannot read the value " << named.Value;
    EXPECT_TRUE(table.Has(id)) << "text " << id << " is missing from data/strings.txt";
  }
}

// A call that loads or shows a text by a number, or "MsgId = number" (also
// MsgId2); the found text, or empty.
std::string BareIdAt(std::string_view text, std::string_view word, size_t start) {
  static const std::vector<std::string_view> kCalls = {
      "LoadStr",   "LoadStrReplace", "LoadStrText", "StrExists", "FormatMessageId",  "ShowHelpId",
      "ShowInfoId", "ShowErrorId",   "AskYesNoId",  "AskYesNoCancelId", "AskErrorYesNoId", "StartId"};
  const bool call = std::find(kCalls.begin(), kCalls.end(), word) != kCalls.end();
  if (!call && word != "MsgId" && word != "MsgId2") return {};
  size_t p = test::SkipBlanks(text, start + word.size());
  if (p >= text.size() || text[p] != (call ? '(' : '=')) return {};
  p = test::SkipBlanks(text, p + 1);
  const std::string_view number = test::WordAt(text, p);
  if (!test::IsNumberWord(number)) return {};
  // A bare MsgId is a number other than 0 (decimal) or any hex number.
  if (!call && number[0] == '0' && number.size() > 1 && number[1] != 'x' && number[1] != 'X') return {};
  if (!call && number == "0") return {};
  return std::string(text.substr(start, p + number.size() - start));
}

TEST(NamedIds, NoTextIsLoadedOrShownByABareNumber) {
  for (const TSourceFile& file : Sources()) {
    const std::string_view text = file.Text;
    test::ForEachWord(text, [&](std::string_view word, size_t start) {
      const std::string found = BareIdAt(text, word, start);
      if (!found.empty()) ADD_FAILURE() << file.Path << ": " << found << " (name the id as a constant)";
      return start + std::max(word.size(), found.size());
    });
  }
}

}  // namespace
}  // namespace hqz
