/*
 * Turns the program's parameters into a project path or folder mask with its options, and gathers
 * the files a mask names. The path is cut from the joined parameters, while the options are read
 * from the second and third parameters by position.
 */
#include "shell/command_line.h"

#include <cctype>

#include "core/files/file_ops.h"
#include "core/text/string_list.h"
#include "core/text/text_compare.h"

namespace hqz {
namespace {

// Only the text is lowered, so the part must be given in lower case.
bool Contains(const std::string& text, std::string_view part) {
  return AnsiLowerCase(text).find(part) != std::string::npos;
}

}  // namespace

bool TCommandLine::IsMask() const { return Contains(Text, "*.hxd"); }

TCommandLine ParseCommandLine(const std::vector<std::string>& params) {
  TCommandLine line;
  for (const std::string& p : params) line.Text += p + " ";
  // The position found in the lowered copy is applied to the original text, which relies on both
  // having the same length.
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
  // Needs Log settled by the loop above. With "/l" and "/c" the mode is 1 + 2 = 3.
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
  TStringList found;
  const bool grew = FindFiles(folder, mask, recursive, found);
  // Appends to the caller's list without clearing it, and does so whatever FindFiles returned.
  for (int32_t i = 0; i < found.Count(); ++i) list.push_back(found[i]);
  return grew;
}

}  // namespace hqz
