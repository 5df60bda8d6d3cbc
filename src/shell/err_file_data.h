#pragma once
// The diagnostics list: the error items of the diagnostics file (".hxe")
// that a calculation run writes (TCalcErrorsWriter). The file comes from
// outside the program's control: a missing, foreign or damaged file gives
// the items read before the damage and the item "Nie znaleziono pliku z
// listą błędów…", never a failure.
#include <string>

#include "shell/err_data.h"

namespace hqz {

class TCalcErrorsWriter;

// The program's writer of the diagnostics file, with which the calculation
// run writes what this list reads; made at first use, freed at exit.
TCalcErrorsWriter& CalcErrorsWriter();

class TErrFileData : public TErrData {
  HQZ_CLASS(TErrFileData)
 public:
  static void Publish(TPropertyTable& t);

  const std::string& GetFilename() const { return filename_; }
  // Stores the name and loads the list from the file.
  void SetFilename(const std::string& filename);

  // The list made again from the file: its items; after a file that could
  // not be opened or read whole, the item 1656 (help topic 100); when no
  // item is there then, the item 1657. The views are told.
  void LoadFromFile();

 private:
  std::string filename_;
};

}  // namespace hqz
