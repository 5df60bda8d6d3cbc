#pragma once
// The system's fonts and printers for the standard lookups, over Qt's font
// database and printer list. Printers come with their paper sizes (codes as
// the print drivers number them); the platform's print system lists no paper
// sources (bins), so those lists stay empty.
#include "records/lookups/lookup_globals.h"

namespace hqz {

class TQtSystemFonts : public ISystemFonts {
 public:
  std::vector<TSystemFontFace> Faces() override;
  bool Scalable(const std::string& family) override;
  std::vector<int32_t> PointSizes(const std::string& family) override;
};

class TQtSystemPrinters : public ISystemPrinters {
 public:
  std::vector<std::string> Names() override;
  std::vector<TPaperEntry> PaperSizes(int32_t printer) override;
  std::vector<TPaperEntry> PaperSources(int32_t printer) override;
};

// Installs the two into LookUpGlobals() (for the life of the program).
void InstallSystemLookUpHooks();

}  // namespace hqz
