#pragma once
// The program's command line: a project file, or a folder mask that runs a
// batch over every project of a folder, with the options that follow it.
#include <cstdint>
#include <string>
#include <vector>

namespace hqz {

// The batch mode bits: write the log, calculate.
inline constexpr int32_t kBatchLog = 1;
inline constexpr int32_t kBatchCalculate = 2;

struct TCommandLine {
  // The parameters joined, each followed by a blank, cut after the first
  // ".hxd" (any case), so that a path with blanks needs no quotes; blanks
  // at the end are dropped.
  std::string Text;
  // The letters after a "/" in the second parameter ("/l /r" or "/lr").
  bool OpenGlobal = true;  // "n" clears it
  bool Recursive = false;  // "r"
  bool Log = false;        // "l"
  int32_t BatchMode = 0;   // kBatchLog with the log, kBatchCalculate for "/c" in the third parameter
  // The text names a folder mask ("*.hxd" in it, any case).
  bool IsMask() const;
};

// Params are the program's parameters without the program's own name.
TCommandLine ParseCommandLine(const std::vector<std::string>& params);

// The folder of a path: what comes before its last "/" ("." when none).
std::string FolderOf(const std::string& path);

// The files of the folder matching Mask as FindFiles gives them (not
// hidden, by name, letters of any case; with Recursive the subfolders'),
// in a list; the error box 1867 and false for a folder that cannot be read.
bool CollectFilesByMask(const std::string& folder, const std::string& mask, bool recursive,
                        std::vector<std::string>& list);

}  // namespace hqz
