// The message and text ids that the program's sources name: every named id
// has its text in data/strings.txt, and no call loads or shows a text by a
// bare number. The sources are read as text, so an id added anywhere under
// src/ is checked without a list to keep.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/string_table.h"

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
bool NamesAnId(const std::string& name) {
  static const std::regex kName(R"(^k(Msg|Str)[A-Z]\w*$|^k\w*(Msg|MsgId|StrId|TextId)$)");
  return std::regex_match(name, kName);
}

struct TNamedId {
  std::string Name, Where;
  std::string Value;  // a number, or MakeMessageId's text id (a number or a name)
};

std::vector<TNamedId> NamedIds(const std::vector<TSourceFile>& files) {
  static const std::regex kDefinition(
      R"(\b(k\w+)\s*=\s*(?:MakeMessageId\(\s*\w+\s*,\s*(\w+)\s*\)|(0x[0-9A-Fa-f]+|[0-9]+))\s*[;,])");
  std::vector<TNamedId> ids;
  for (const TSourceFile& file : files) {
    for (std::sregex_iterator it(file.Text.begin(), file.Text.end(), kDefinition), end; it != end; ++it) {
      const std::smatch& m = *it;
      if (NamesAnId(m[1])) ids.push_back({m[1], file.Path, m[2].matched ? m[2].str() : m[3].str()});
    }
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

TEST(NamedIds, NoTextIsLoadedOrShownByABareNumber) {
  static const std::regex kBareId(
      R"(\b(LoadStr|LoadStrReplace|LoadStrText|StrExists|FormatMessageId|ShowHelpId|ShowInfoId|ShowErrorId|)"
      R"(AskYesNoId|AskYesNoCancelId|AskErrorYesNoId|StartId)\s*\(\s*(0x[0-9A-Fa-f]+|[0-9]+)\b|)"
      R"(\bMsgId2?\s*=\s*(0x[0-9A-Fa-f]+|[1-9][0-9]*)\b)");
  for (const TSourceFile& file : Sources()) {
    for (std::sregex_iterator it(file.Text.begin(), file.Text.end(), kBareId), end; it != end; ++it)
      ADD_FAILURE() << file.Path << ": " << it->str() << " (name the id as a constant)";
  }
}

}  // namespace
}  // namespace hqz
