#pragma once
// Program-wide state of the lookups: the shared glyph list, the no-printer
// flag, and the hooks through which the standard lookups reach the system's
// fonts and printers and lookup painting reaches the picture drawing of later
// subsystems. The gui installs the hooks; tests install fakes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace hqz {

class TComponent;
class TImageList;
class TStreamableObject;

// One font family of the system's font list.
struct TSystemFontFace {
  std::string Name;
  bool TrueType = false;  // scalable outline font
  bool FixedPitch = false;
  bool Symbol = false;  // a font of the symbol character set
};

// The fonts the system offers. On this platform screen and printer share one
// font list.
class ISystemFonts {
 public:
  virtual std::vector<TSystemFontFace> Faces() = 0;
  // Whether the family is scalable; when not, the point sizes it comes in.
  virtual bool Scalable(const std::string& family) = 0;
  virtual std::vector<int32_t> PointSizes(const std::string& family) = 0;

 protected:
  ~ISystemFonts() = default;
};

struct TPaperEntry {
  std::string Name;
  int32_t Code = 0;
};

// The printers the system offers, addressed by their index in Names; -1 is
// the default printer. Raises (any exception) when the system's list cannot
// be read.
class ISystemPrinters {
 public:
  virtual std::vector<std::string> Names() = 0;
  virtual std::vector<TPaperEntry> PaperSizes(int32_t printer) = 0;
  // Paper sources (bins) of the printer.
  virtual std::vector<TPaperEntry> PaperSources(int32_t printer) = 0;

 protected:
  ~ISystemPrinters() = default;
};

// Paints a catalogue item's picture object fitted into the rectangle.
using TPictureObjectPainter = std::function<void(TCanvas& canvas, const TRect& rect, const TStreamableObject& picture)>;

struct TLookUpGlobals {
  // Set by the printer lookup when no printer works; printing refuses then.
  bool NoPrinter = false;
  // Not owned; none: the lookups list no fonts, resp. no printers.
  ISystemFonts* Fonts = nullptr;
  ISystemPrinters* Printers = nullptr;
  // None: picture objects are not drawn (their glyph fallback still is).
  TPictureObjectPainter PictureObjectPainter;
  // The shared glyph list installed by the program (not owned); none: the
  // built-in list of SharedGlyphs().
  const TImageList* GlyphList = nullptr;
  // The printing module's default paper-size lookup (not owned), which the
  // paper-size lookup copies for TPaperLookUp::kDefaultPaperList; none: empty.
  const class TCustomLookUp* DefaultPaperSizes = nullptr;
  // The system module's tree-list columns record (not owned), the columns
  // record of every lookup that has none of its own; none until it is set.
  TComponent* DefaultColumnsRecord = nullptr;
};

TLookUpGlobals& LookUpGlobals();
void ResetLookUpGlobals();

}  // namespace hqz
