/*
 * Fills lookups with fonts, font styles, font sizes, printers and paper. A fill opens a TRefill,
 * which starts an update, empties the list and ends the update whatever way the fill is left. The
 * data comes from the Fonts and Printers hooks of LookUpGlobals(), either of which may be null.
 * RefreshPrinters also sets the NoPrinter flag that the paper lookups read, so it has to run
 * before them when the printers change.
 */
#include "records/lookups/system_lookups.h"

#include <map>
#include <memory>
#include <set>

#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "records/base/records_messages.h"
#include "records/lookups/lookup_glyphs.h"

namespace hqz {

HQZ_DEFINE_CLASS(TFontLookUp0, TLookUp0)
HQZ_DEFINE_CLASS(TFontLookUp, TFontLookUp0)
HQZ_DEFINE_CLASS(TFontStyleLookUp, TFontLookUp0)
HQZ_DEFINE_CLASS(TFontSizeLookUp, TFontLookUp0)
HQZ_DEFINE_CLASS(TPrinterLookUp, TLookUp0)
HQZ_DEFINE_CLASS(TPaperLookUp, TLookUp0)
HQZ_DEFINE_CLASS(TPaperSizeLookUp, TPaperLookUp)
HQZ_DEFINE_CLASS(TPaperSourceLookUp, TPaperLookUp)

namespace {

TCustomLookUpItem* AddItem(TLookUp0& lookUp, const std::string& caption, int32_t id, int32_t image) {
  auto item = std::make_unique<TLookUpItem>(caption, id);
  item->StoreImageIndex(image);
  return lookUp.GetItemList().Add(std::move(item));
}

// Clears the lookup for a refill and ends the update (notifying the clients)
// also when the fill fails.
class TRefill {
 public:
  explicit TRefill(TLookUp0& lookUp) : lookUp_(lookUp) {
    // The update opens before Clear, so the emptying and the new items fall within the one update
    // that the destructor ends.
    lookUp_.BeginUpdate();
    lookUp_.GetItemList().Clear();
    lookUp_.SetImages(&SharedGlyphs());
  }
  ~TRefill() { lookUp_.EndUpdate(); }
  TRefill(const TRefill&) = delete;
  TRefill& operator=(const TRefill&) = delete;

 private:
  TLookUp0& lookUp_;
};

}  // namespace

// ---- fonts ----

void TFontLookUp0::Publish(TPropertyTable& t) {
  t.Boolean("AddByLayer", &TFontLookUp0::GetAddByLayer, &TFontLookUp0::SetAddByLayer);
}

TFontLookUp0::TFontLookUp0() { SetDisplayStyle(dsCaption); }

void TFontLookUp0::SetAddByLayer(bool on) {
  if (on == addByLayer_) return;
  addByLayer_ = on;
  Fill();
}

void TFontLookUp0::AddAsLayer(int32_t id) {
  if (addByLayer_) AddItem(*this, LoadStr(kStrAsLayer), id, kGlyphAsLayer);
}

void TFontLookUp::Publish(TPropertyTable& t) {
  t.Integer("FontOptions", &TFontLookUp::GetFontOptions, &TFontLookUp::SetFontOptions);
  t.Integer("FontDevice", &TFontLookUp::GetFontDevice, &TFontLookUp::SetFontDevice);
}

void TFontLookUp::SetFontOptions(TFontDialogOptions options) {
  if (options == fontOptions_) return;
  fontOptions_ = options;
  Fill();
}

void TFontLookUp::SetFontDevice(TFontDialogDevice device) {
  if (device == fontDevice_) return;
  fontDevice_ = device;
  Fill();
}

void TFontLookUp::Fill() {
  TRefill refill(*this);
  AddAsLayer(kNoValueInt);
  if (!LookUpGlobals().Fonts) return;
  // Sorted by the Polish alphabet, each face once; TrueType when any face of
  // the name is.
  std::map<std::string, bool, bool (*)(const std::string&, const std::string&)> faces(
      [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  for (const TSystemFontFace& face : LookUpGlobals().Fonts->Faces()) {
    if ((fontOptions_ & fdTrueTypeOnly) && !face.TrueType) continue;
    if ((fontOptions_ & fdFixedPitchOnly) && !face.FixedPitch) continue;
    if ((fontOptions_ & fdAnsiOnly) && face.Symbol) continue;
    // Names that compare equal share one entry, spelled as the first one met, and a later face can
    // turn its mark on but not off.
    faces[face.Name] = faces[face.Name] || face.TrueType;
  }
  for (const auto& [name, trueType] : faces) AddItem(*this, name, kNoValueInt, trueType ? kGlyphTrueType : -1);
}

void TFontStyleLookUp::Fill() {
  TRefill refill(*this);
  AddAsLayer(-1);
  // The id is the style's bit set, so 3 is bold italic; the captions and glyphs must be numbered
  // in the same order as the bits.
  for (int i = 0; i < 8; ++i) AddItem(*this, LoadStr(kStrFontStyleNormal + i), i, kGlyphFontStyle0 + i);
}

void TFontSizeLookUp::Publish(TPropertyTable& t) {
  t.String("FontName", &TFontSizeLookUp::GetFontName, &TFontSizeLookUp::SetFontName);
  t.Integer("MaxFontSize", &TFontSizeLookUp::GetMaxFontSize, &TFontSizeLookUp::SetMaxFontSize);
}

void TFontSizeLookUp::SetFontName(const std::string& name) {
  if (name == fontName_) return;
  fontName_ = name;
  Fill();
}

void TFontSizeLookUp::AddStandardSizes() {
  for (int32_t size : kStandardSizes) {
    // The sizes ascend, so the first one above the limit ends the list: with a limit of 15 the
    // last is 14. A limit of 0 lets all through.
    if (maxFontSize_ > 0 && size > maxFontSize_) break;
    AddItem(*this, std::to_string(size), size, -1);
  }
}

void TFontSizeLookUp::Fill() {
  TRefill refill(*this);
  AddAsLayer(-1);
  scalable_ = false;
  if (fontName_.empty() || !LookUpGlobals().Fonts) {
    AddStandardSizes();
    return;
  }
  ISystemFonts& fonts = *LookUpGlobals().Fonts;
  if (fonts.Scalable(fontName_)) {
    scalable_ = true;
    AddStandardSizes();
    return;
  }
  // Raster sizes in ascending order, each once, none above the largest size.
  const int32_t first = Count();
  for (int32_t size : fonts.PointSizes(fontName_)) {
    if (maxFontSize_ > 0 && size > maxFontSize_) continue;
    // Finds the sorted place after the as-layer item, if there is one. With no limit, 12, 8, 10, 8
    // puts 12 at first, 8 before it, 10 between them, and drops the second 8.
    int32_t at = first;
    while (at < Count() && Items(at)->GetId() < size) ++at;
    if (at < Count() && Items(at)->GetId() == size) continue;
    // A size equal to the largest allowed one is kept only between others.
    if (size == maxFontSize_ && at == Count()) continue;
    auto item = std::make_unique<TLookUpItem>(std::to_string(size), size);
    GetItemList().Insert(at, std::move(item));
  }
}

// ---- printers ----

TPrinterLookUp::TPrinterLookUp() { SetDisplayStyle(dsCaption); }

void TPrinterLookUp::RefreshPrinters() {
  // Declared outside the try block so that the update ends after the handler has emptied the list
  // and set the flag.
  TRefill refill(*this);
  bool& noPrinter = LookUpGlobals().NoPrinter;
  try {
    AddItem(*this, LoadStr(kStrDefaultPrinter), -1, kGlyphPrinter);
    const std::vector<std::string> names =
        LookUpGlobals().Printers ? LookUpGlobals().Printers->Names() : std::vector<std::string>{};
    // The id is the index in the full list, blank names counted, so {A, blank, B} gives the ids 0
    // and 2 and a printer can be found by its id.
    for (size_t i = 0; i < names.size(); ++i)
      if (!names[i].empty()) AddItem(*this, names[i], static_cast<int32_t>(i), kGlyphPrinter);
    // The default entry alone means that no named printer was found; it stays in the list with id
    // -1 under another caption.
    noPrinter = Count() == 1;
    if (noPrinter) Items(0)->SetCaption(LoadStr(kStrNoPrinters));
  } catch (const std::exception&) {
    GetItemList().Clear();
    noPrinter = true;
  }
}

TPaperLookUp::TPaperLookUp() { SetDisplayStyle(dsCaption); }

void TPaperLookUp::SetPrinter(int32_t printer) {
  // There is no test for an equal number, so setting the same printer again rereads its paper.
  printer_ = printer;
  Fill();
}

void TPaperLookUp::Fill() {
  TRefill refill(*this);
  try {
    // Tested before the no-printer return, so the default list is available without any printer. A
    // null source gives an empty list.
    if (printer_ == kDefaultPaperList && HasDefaultList()) {
      const TCustomLookUp* source = LookUpGlobals().DefaultPaperSizes;
      for (int32_t i = 0; source && i < source->Count(); ++i) {
        TCustomLookUpItem* from = source->Items(i);
        auto item = std::make_unique<TLookUpItem>(from->GetCaption(), from->GetId(), std::string(), from->GetHint());
        const int32_t image = from->GetImageIndex();
        item->StoreImageIndex(image == kNoValueInt ? ImageIndex() : image);
        GetItemList().Add(std::move(item));
      }
      return;
    }
    if (LookUpGlobals().NoPrinter || !LookUpGlobals().Printers) return;
    for (const TPaperEntry& entry : Entries()) AddItem(*this, entry.Name, entry.Code, ImageIndex());
  } catch (const std::exception&) {
    GetItemList().Clear();
  }
}

// Called from Fill only after it has found Printers set; the hook is not tested here.
std::vector<TPaperEntry> TPaperSizeLookUp::Entries() { return LookUpGlobals().Printers->PaperSizes(GetPrinter()); }

int32_t TPaperSizeLookUp::ImageIndex() const { return kGlyphPaperSize; }

std::vector<TPaperEntry> TPaperSourceLookUp::Entries() { return LookUpGlobals().Printers->PaperSources(GetPrinter()); }

int32_t TPaperSourceLookUp::ImageIndex() const { return kGlyphPaperSource; }

}  // namespace hqz
