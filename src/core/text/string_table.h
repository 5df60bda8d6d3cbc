#pragma once
// The program's user texts addressed by number. They live in one UTF-8 file of
// the data folder (strings.txt) and are held here as code-page-1250 text.
//
// File format, one entry per line: the id (decimal, 0..65535), one TAB, and the
// text up to the end of the line, taken as it stands (leading and trailing
// blanks included). Escapes in the text: \n a line break, \t a tab, \\ a
// backslash. Lines starting with '#' and blank lines are comments. A line that
// breaks these rules, an id outside 0..65535 and an id given twice are errors.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hqz {

class TStringTable {
 public:
  // Replaces the contents with the entries of a file (path as engine text, code
  // page 1250). Raises EStreamError naming the file when it cannot be read, and
  // naming the file and the line when the contents are malformed; on an error
  // the table keeps its previous contents.
  void LoadFromFile(const std::string& path);
  // The same for the UTF-8 contents of such a file.
  void LoadFromText(std::string_view utf8);

  bool Has(int id) const;
  // The code-page-1250 text of an id; an empty text when the id has none.
  const std::string& Get(int id) const;
  size_t Count() const { return texts_.size(); }
  // Stores a code-page-1250 text under an id (0..65535, else ERangeError).
  void Set(int id, std::string cp1250);
  void Clear() { texts_.clear(); }

 private:
  void Parse(std::string_view utf8, const std::string& source);

  std::unordered_map<int, std::string> texts_;
};

// The program-wide table.
TStringTable& StringTable();

// The program-wide text of a text id (not a message id carrying a level in its
// high word); an empty text when the id has none.
std::string LoadStr(int id);
bool StrExists(int id);

// The folder of the program's data (engine text, no trailing separator): the
// environment variable HQZ_DATA_DIR when set; else the first "data" or
// "share/hqz" folder holding strings.txt beside the running executable or in a
// folder above it; else the data folder of the source tree the program was
// built from.
std::string DefaultDataDir();

// Loads DefaultDataDir() + "/strings.txt" into StringTable(), once; later calls
// do nothing. A failed load raises and may be retried.
void LoadDefaultStringTable();

// The string-table text of Id (its low 16 bits, so a message id serves too)
// with every placeholder of Pairs (placeholder, value, placeholder, value ...)
// replaced, in any case, by its value. Empty placeholders are skipped, and so
// is a last placeholder without a value.
std::string LoadStrReplace(int id, const std::vector<std::string>& pairs);
std::string LoadStrText(int id);

}  // namespace hqz
