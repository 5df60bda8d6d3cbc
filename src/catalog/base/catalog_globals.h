#pragma once
// Program-wide values of the catalogue framework, in one place so that
// start-up sets them and tests can reset them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

class IEditorHost;
class TCustomCat;
class TCustomLookUp;
class TFileVerInfo;
class TCustomCat;
class TIntSet;

// Red, green and blue as a colour value (red in the low byte).
constexpr TColor RgbColor(uint8_t r, uint8_t g, uint8_t b) { return r | (g << 8) | (b << 16); }

// Defaults of the two values of the protection byte (settings "Cat",
// "ProtectionByte" and "ProtectionByte2" of store 0).
inline constexpr uint8_t kProtectionByteStart = 0x5A;
inline constexpr uint8_t kProtectionByteSecond = 0xA7;

struct TCatalogGlobals {
  // Background colours of items by state.
  TColor NeedOrderColor = RgbColor(255, 210, 255);
  TColor RemovedColor = RgbColor(255, 180, 179);
  TColor NotRecommendedColor = RgbColor(226, 226, 226);
  TColor EmptySymbolColor = RgbColor(255, 255, 191);
  TColor HiddenColor = RgbColor(200, 200, 200);
  TColor ReplacementColor = RgbColor(198, 225, 255);
  TColor RecommendedColor = RgbColor(149, 236, 155);

  // Protected catalogues carry check words while this is on (start-up
  // switches it on). The check words tie a file to the program; they are not
  // a protection: the byte's values are plain settings.
  bool ProtectionCheck = false;
  uint8_t ProtectionByte = kProtectionByteStart;
  uint8_t ProtectionByteStart = kProtectionByteStart;
  uint8_t ProtectionByteSecond = kProtectionByteSecond;

  // Text fields apply the replacement catalogue while this is on.
  bool TextReplacement = true;

  // Raised and lowered by the dockable tree windows around a move of their
  // hot-tracked node (never below 0): the catalogue modules skip the checks
  // of their current item while it is above 0.
  int32_t TreeHoverCount = 0;

  // Raised by the global data window while it exists: the catalogue
  // look-up items show nothing of items without a type while it is above 0.
  int32_t UntypedItemsCount = 0;
  bool UntypedItemsHidden() const { return UntypedItemsCount > 0; }
  // Called with a catalogue after one of its dialogs closed, when set (the
  // project document rechecks its data against the catalogues).
  std::function<void(TCustomCat& cat)> CatalogueChanged;
  // The search fields of the catalogue windows whose dialog names none (not
  // owned; the system module sets it).
  TCustomLookUp* DefaultSearchFieldsLookUp = nullptr;

  // The signatures of the document lists kept beside catalogues ("VTRCDDOC1.00").
  std::shared_ptr<TFileVerInfo> DocListSignatures;
  // Types 0 and none, for catalogue modules that accept untyped items.
  std::shared_ptr<TIntSet> TypeZeroOrNone;

  // The producer catalogue's display symbol of a producer symbol; empty when
  // the producer catalogue does not know it. Installed by the producer
  // catalogue; none: every producer shows as its symbol.
  std::function<std::string(const std::string& producer)> ProducerDisplaySymbol;
  // Shows the producer of an item on its form (not owned); false when the
  // producer catalogue could not. Installed by the producer catalogue.
  std::function<bool(const std::string& producer, IEditorHost* form)> ShowProducer;
  // The rename window ("Zmiana symbolu elementu katalogu"): shows the old
  // symbol and the proposal; true with the accepted new symbol, false when
  // cancelled. Installed by the catalogue windows; none: nothing is renamed.
  std::function<bool(const std::string& oldSymbol, const std::string& proposal, std::string& newSymbol)> AskNewSymbol;
  // The caption of a country id in the program's country lookup; empty for
  // an unknown id. Installed with the country lookup.
  std::function<std::string(int32_t country)> CountryName;
};

TCatalogGlobals& CatalogGlobals();
// Back to the start values (tests).
void ResetCatalogGlobals();

// The protection byte set to its second value for as long as the guard
// lives (around project files and user catalogues), then put back.
class TSecondProtectionByte {
 public:
  TSecondProtectionByte();
  ~TSecondProtectionByte();
  TSecondProtectionByte(const TSecondProtectionByte&) = delete;
  TSecondProtectionByte& operator=(const TSecondProtectionByte&) = delete;

 private:
  uint8_t saved_;
};

}  // namespace hqz
