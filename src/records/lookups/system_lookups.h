#pragma once
// The standard lookups that fill their items from the system: font families,
// the eight font styles, font sizes, printers and a printer's paper sizes
// and paper sources. Fonts and printers come through the hooks in
// LookUpGlobals(), which the gui installs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

enum TFontDialogOption : uint8_t { fdAnsiOnly = 1, fdTrueTypeOnly = 2, fdFixedPitchOnly = 4 };
using TFontDialogOptions = uint8_t;
enum TFontDialogDevice : uint8_t { fdScreen, fdPrinter, fdBoth };

// Base of the font lookups: refills when AddByLayer changes and on Fill.
class TFontLookUp0 : public TLookUp0 {
  HQZ_CLASS(TFontLookUp0)
 public:
  static void Publish(TPropertyTable& t);
  TFontLookUp0();
  bool GetAddByLayer() const { return addByLayer_; }
  void SetAddByLayer(bool on);
  // Rebuilds the items (at load and after a change of what they depend on).
  virtual void Fill() {}

 protected:
  // The as-layer item (caption "Jak warstwa", as-layer glyph) with the id.
  void AddAsLayer(int32_t id);

 private:
  bool addByLayer_ = false;
};

// The font families, sorted, each once; TrueType faces carry the TrueType mark.
class TFontLookUp : public TFontLookUp0 {
  HQZ_CLASS(TFontLookUp)
 public:
  static void Publish(TPropertyTable& t);
  TFontDialogOptions GetFontOptions() const { return fontOptions_; }
  void SetFontOptions(TFontDialogOptions options);
  TFontDialogDevice GetFontDevice() const { return fontDevice_; }
  void SetFontDevice(TFontDialogDevice device);
  void Fill() override;

 private:
  TFontDialogOptions fontOptions_ = 0;
  TFontDialogDevice fontDevice_ = fdScreen;
};

// The eight combinations of italic (bit 0), bold (bit 1) and underline (bit 2).
class TFontStyleLookUp : public TFontLookUp0 {
  HQZ_CLASS(TFontStyleLookUp)
 public:
  void Fill() override;
};

// Font sizes in points: the standard sizes, or those a raster family comes in.
class TFontSizeLookUp : public TFontLookUp0 {
  HQZ_CLASS(TFontSizeLookUp)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  const std::string& GetFontName() const { return fontName_; }
  // Refills (and so notifies) when the name changes.
  void SetFontName(const std::string& name);
  int32_t GetMaxFontSize() const { return maxFontSize_; }
  // Stores only; negative values as 0.
  void SetMaxFontSize(int32_t size) { maxFontSize_ = std::max(size, 0); }
  // The family's fonts are scalable (known after a fill with a font name).
  bool Scalable() const { return scalable_; }
  void Fill() override;

 private:
  void AddStandardSizes();
  std::string fontName_;
  int32_t maxFontSize_ = 0;
  bool scalable_ = false;
};

// "Domyślna drukarka" (id -1) and every printer by its index; "Brak drukarek"
// and the no-printer flag when there is none.
class TPrinterLookUp : public TLookUp0 {
  HQZ_CLASS(TPrinterLookUp)
 public:
  TPrinterLookUp();
  void RefreshPrinters();
};

// The paper sizes, resp. paper sources, of one printer (-1 the default one).
class TPaperLookUp : public TLookUp0 {
  HQZ_CLASS(TPaperLookUp)
 public:
  // The printer number that selects the printing module's default paper list.
  static constexpr int32_t kDefaultPaperList = -2147483646;
  TPaperLookUp();
  int32_t GetPrinter() const { return printer_; }
  // Stores the number and refills.
  void SetPrinter(int32_t printer);
  virtual void Fill();

 protected:
  virtual std::vector<TPaperEntry> Entries() = 0;
  virtual int32_t ImageIndex() const = 0;
  // Whether kDefaultPaperList selects the printing module's default list.
  virtual bool HasDefaultList() const { return false; }

 private:
  int32_t printer_ = -1;
};

class TPaperSizeLookUp : public TPaperLookUp {
  HQZ_CLASS(TPaperSizeLookUp)
 protected:
  std::vector<TPaperEntry> Entries() override;
  int32_t ImageIndex() const override;
  bool HasDefaultList() const override { return true; }
};

// Paper bins: the platform's print system has no list of them, so the
// installed printer hook answers none on this platform.
class TPaperSourceLookUp : public TPaperLookUp {
  HQZ_CLASS(TPaperSourceLookUp)
 protected:
  std::vector<TPaperEntry> Entries() override;
  int32_t ImageIndex() const override;
};

}  // namespace hqz
