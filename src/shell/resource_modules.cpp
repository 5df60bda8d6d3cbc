/*
 * Builds the image lists, cell styles and context-menu containers that the shell shares, and
 * publishes parts of them through globals. The glyph module installs its list and a state-glyph
 * callback, the style module copies some of its colours into RecordsGlobals(), and the menu module
 * sets a file-level pointer; their destructors withdraw what they published. The user glyph module
 * touches no globals and only ties its look-up to its own list. Readers of those globals therefore
 * depend on the module concerned being alive.
 */
#include "shell/resource_modules.h"

#include <algorithm>

#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/values/no_value.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Red sits in the lowest byte and blue in the third, so Rgb(0, 0, 255) is 16711680. The parts are
// joined with OR and not limited here: a part above 255 would spill into its neighbour.
constexpr TColor Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr TColor clActiveCaption = SysColor(2);
constexpr TColor clBackground = SysColor(1);

// Shift is 0 for red, 8 for green and 16 for blue, matching Rgb.
int Part(TColor color, int shift) { return (color >> shift) & 0xFF; }

// A square of Size with a frame and a fill.
TBitmap Mark(int size, TColor frame, TColor fill) {
  // The bitmap starts out fuchsia and the rectangles begin one and two pixels in, so an outer edge
  // keeps the colour that both lists using these marks declare transparent.
  TBitmap mark(size, size, clFuchsia);
  mark.Fill({1, 1, size - 1, size - 1}, frame);
  // Painted over the first rectangle, which leaves only a ring of the frame colour; the two fills
  // can't change places.
  mark.Fill({2, 2, size - 2, size - 2}, fill);
  return mark;
}

// 8 x 8 fill patterns: diagonal, back diagonal, cross, dots.
std::unique_ptr<TImageList> Patterns() {
  // The patterns repeat every 4 pixels, which divides the tile size of 8, so neighbouring tiles
  // join without a seam.
  auto list = std::make_unique<TImageList>(8, 8);
  for (int kind = 0; kind < 4; ++kind) {
    TBitmap pattern(8, 8, clWhite);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // The added 8 keeps x - y from going negative (its lowest value is -7). Kind 3 needs both
        // conditions and so sets just four pixels: (0,0), (4,0), (0,4) and (4,4).
        const bool on = kind == 0   ? (x + y) % 4 == 0
                        : kind == 1 ? (x - y + 8) % 4 == 0
                        : kind == 2 ? x % 4 == 0 || y % 4 == 0
                                    : x % 4 == 0 && y % 4 == 0;
        if (on) pattern.SetPixel(x, y, clBlack);
      }
    list->Add(pattern);
  }
  return list;
}

// The two selection colours come from the caller because they depend on the system highlight; the
// other entries are fixed. The TDM_Styles constructor reads St_CalculatedValue,
// St_NotRequiredValue, St_DefaultValue, st_FocusedDefaultText and St_TabHeader straight through
// the pointer Style returns, so these names must stay in the table exactly as spelt.
std::vector<TCellStyle> BuiltStyles(TColor selection, TColor focusedSelection) {
  // Leaves the font alone: no name, style 0 and no font colour.
  const auto colored = [](const char* name, TColor color, TColor text = clNone) {
    return TCellStyle{name, color, text, {}, 0, clNone};
  };
  const auto font = [](const char* name, TColor color, TColor text, TFontStyles style, TColor fontColor = clNone,
                       const char* fontName = "") { return TCellStyle{name, color, text, fontName, style, fontColor}; };
  std::vector<TCellStyle> styles = {
      colored("St_Flat_Background", clWindow, clWindowText),
      colored("St_Flat_ResBackground", 16711149, clWindowText),
      colored("St_Flat_Selection", selection, clWindowText),
      colored("St_Flat_FocusedSelection", focusedSelection),
      colored("St_Flat_HotTrack", clNone, clActiveCaption),
      colored("St_Flat_Inactive", clWindow, clGrayText),
      font("St_Flat_ColumnHeader", clNone, clNone, 0, clNone, "MS Sans Serif"),
      font("St_Flat_SymbolColumnContent", clNone, clNone, fsBold, clNone, "MS Sans Serif"),
  };
  // These set nothing, but they are listed so that Style finds them instead of returning null.
  for (const char* plain : {"St_Flat_BandContent", "St_Flat_BandHeader", "St_Flat_ColumnFooter", "St_Flat_Content",
                            "St_Flat_ContentEven", "St_Flat_ContentOdd", "St_Flat_Footer", "St_Flat_IncSearch",
                            "St_Flat_Indicator", "St_Flat_Preview", "St_Flat_BandBackground"})
    styles.push_back(colored(plain, clNone));
  const std::vector<TCellStyle> rest = {
      colored("St_DefaultItem", 13169862, clWindowText),
      colored("St_DefaultItemSelected", 10153366),
      colored("St_DefaultItemFocused", 3001892),
      colored("St_DefaultValue", clWindow, 47360),
      colored("St_NotRequiredValue", 13040592, clWindowText),
      colored("St_CalculatedValue", 16711634, clWindowText),
      font("St_RtfExportL0Caption", 10509375, 10509375, fsBold | fsUnderline),
      font("St_RtfExportL0Descr", clNone, clNone, 0),
      font("St_RtfExportL1Descr", clNone, clNone, 0),
      font("St_RtfExportL2Descr", clNone, clNone, 0),
      font("St_RtfExportL1Caption", clBackground, clBackground, fsBold),
      font("St_RtfExportL2Caption", clNone, clBackground, fsBold),
      font("St_RtfExportOther", clRed, clRed, fsBold, clRed),
      colored("St_NotTranslated", 7303167),
      colored("St_DocFileOk", clNone),
      colored("St_DocFileErr", clRed),
      colored("St_DocNoLinkItem", clRed),
      colored("St_DocFileInternaluse", clYellow),
      colored("St_DocFileDeleted", clGray),
      colored("St_DocFileWrongPlace", 16744703),
      colored("St_DocFileOldDoc", 4227327),
      colored("St_Grayed", 14803425, clGray),
      colored("St_ValueOk", kValueOkColour),
      colored("st_Sum", 14540253),
      colored("St_TabHeader", 14408667, clWindowText),
      colored("St_MatItemHeader", 12579327),
      colored("St_PopUpFace", 16119285),
      colored("st_Critical", 12040191),
      colored("st_Inside", 12040191),
      colored("St_FormatSelected", 14286796),
      colored("St_FormatUnselected", 12566527),
      font("st_BCSelectedPart", clLime, clLime, 0, clGreen),
      font("st_BCPart", clBlack, clBlack, 0, clBlack),
      colored("st_HSum", 11579647),
      colored("st_CSum", 16764573),
      colored("st_FocusedDefaultText", clNone, 13041606),
  };
  styles.insert(styles.end(), rest.begin(), rest.end());
  return styles;
}

// The menu module created last, not owned; null while there is none.
TDM_dxBarPopUpMenus* thePopUpMenus = nullptr;

}  // namespace

HQZ_DEFINE_CLASS(TDM_Glyphs, TComponent)
HQZ_DEFINE_CLASS(TDM_UserGlyphs, TComponent)
HQZ_DEFINE_CLASS(TDM_Styles, TComponent)
HQZ_DEFINE_CLASS(TDM_dxBarPopUpMenus, TComponent)

TDM_Glyphs::TDM_Glyphs() {
  SetName("DM_Glyphs");
  // The images drawn in code that every list already shows.
  if (const TImageList* installed = LookUpGlobals().GlyphList) {
    // The installed list is read before this module puts its own in the same global, so the copy
    // is of the earlier module's images.
    copied_ = std::make_unique<TImageList>(*installed);
    images_ = copied_.get();
  } else {
    images_ = &SharedGlyphs();
  }
  imageCount_ = images_->Count();
  small_ = std::make_unique<TImageList>(12, 12);
  small_->TransparentColor = clFuchsia;
  // The position in this list is the image index: 0 white, 1 green, 2 yellow, 3 red.
  for (TColor fill : {clWhite, clGreen, clYellow, clRed}) small_->Add(Mark(12, clGray, fill));
  patterns_ = Patterns();
  // The list found at the start is not remembered, which is why the destructor sets null rather
  // than putting it back.
  LookUpGlobals().GlyphList = images_;
  RecordsGlobals().StateGlyph = [](int state) { return GetStateGlyph(state); };
}

TDM_Glyphs::~TDM_Glyphs() {
  // If another module has installed its own list since, both globals are left as they are;
  // otherwise they go together, before the list they refer to is destroyed.
  if (LookUpGlobals().GlyphList == images_) {
    LookUpGlobals().GlyphList = nullptr;
    RecordsGlobals().StateGlyph = nullptr;
  }
}

TDM_UserGlyphs::TDM_UserGlyphs() : images_(std::make_unique<TImageList>(16, 16)) {
  SetName("DM_UserGlyphs");
  images_->TransparentColor = clFuchsia;
  // The order fixes the image indexes that the look-up items use: 0 is white, 3 is red, 9 is
  // black.
  for (TColor fill : {clWhite, clSilver, clGray, clRed, clYellow, clLime, clAqua, clBlue, clNavy, clBlack})
    images_->Add(Mark(16, clGray, fill));
  imageCount_ = images_->Count();
  lookUp_ = CreateComponent<TLookUp>("LookUp");
  lookUp_->SetImages(images_.get());
  // The count has to match the number of colours above, as item i shows image i.
  for (int32_t i = 0; i < 10; ++i) {
    auto item = std::make_unique<TLookUpItem>("", kNoValueInt);
    item->SetImageIndex(i);
    lookUp_->GetItemList().Add(std::move(item));
  }
}

// Defined here, where TImageList is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TDM_UserGlyphs::~TDM_UserGlyphs() = default;

// ColorToRGB comes first because a system colour code has no parts to add to. With the parts 0,
// 120, 215 and the additions 183, 163, 111 the sums are 183, 283 and 326, giving 183, 255, 255.
// Only the upper end is limited, so the additions must not take a part below 0.
TColor LightenedColor(TColor color, int red, int green, int blue) {
  const TColor rgb = ColorToRGB(color);
  return Rgb(std::min(255, Part(rgb, 0) + red), std::min(255, Part(rgb, 8) + green),
             std::min(255, Part(rgb, 16) + blue));
}

// A highlight of clNone means the system's own colour is looked up. The focused selection gets the
// smaller additions and so stays closer to the highlight. The styles must be built before the
// globals are filled, since those values are read back through Style.
TDM_Styles::TDM_Styles(TColor highlight) {
  SetName("DM_Styles");
  const TColor base = highlight == clNone ? ColorToRGB(clHighlight) : highlight;
  // The screens the program runs on show every colour: the nearest colour is the colour.
  styles_ = BuiltStyles(LightenedColor(base, 183, 163, 111), LightenedColor(base, 152, 136, 92));
  TRecordsGlobals& g = RecordsGlobals();
  g.ValueStyles.CalculatedValueBack = Style("St_CalculatedValue")->Color;
  g.ValueStyles.CalculatedValueText = clWindowText;
  g.ValueStyles.NotRequiredValueBack = Style("St_NotRequiredValue")->Color;
  g.ValueStyles.NotRequiredValueText = clWindowText;
  g.ValueStyles.DefaultValueText = Style("St_DefaultValue")->TextColor;
  g.ValueStyles.FocusedDefaultText = Style("st_FocusedDefaultText")->TextColor;
  g.TabHeaderBackColor = Style("St_TabHeader")->Color;
  g.TabHeaderFontColor = Style("St_TabHeader")->TextColor;
}

// Puts back the start values, not whatever was in force before the constructor ran.
TDM_Styles::~TDM_Styles() {
  TRecordsGlobals& g = RecordsGlobals();
  g.ValueStyles = TValueStyleColours{};
  g.TabHeaderBackColor = g.TabHeaderFontColor = clNone;
}

// The comparison is exact, and the table mixes "St_" and "st_", so case matters. The pointer leads
// into styles_, which doesn't change after construction, and is valid as long as the module.
const TCellStyle* TDM_Styles::Style(const std::string& name) const {
  const auto found = std::find_if(styles_.begin(), styles_.end(), [&](const TCellStyle& s) { return s.Name == name; });
  return found == styles_.end() ? nullptr : &*found;
}

TDM_dxBarPopUpMenus::TDM_dxBarPopUpMenus()
    : containers_{{{"PMC_Edit", "PM_EDIT", true},
                   {"PMC_Tab", "PM_Tab", true},
                   {"PMC_PrnPrev", "PM_PrnPrev", true},
                   {"PMC_ErrList", "PM_ErrList", true},
                   {"PMC_Draw", "PM_Draw", true},
                   {"PMC_PlotPrev", "", false},
                   {"PMC_Picture", "PM_Picture", true},
                   {"PMC_ComboBox", "PM_ComboBox", true}}} {
  SetName("DM_dxBarPopUpMenus");
  // A later instance takes over from an earlier one.
  thePopUpMenus = this;
}

TDM_dxBarPopUpMenus::~TDM_dxBarPopUpMenus() {
  // Destroying an instance that has already been replaced must not clear the pointer to its
  // successor.
  if (thePopUpMenus == this) thePopUpMenus = nullptr;
}

TDM_dxBarPopUpMenus* DM_dxBarPopUpMenus() { return thePopUpMenus; }

// Returns the stored container itself, so a menu set through the pointer stays set; the pointer is
// valid as long as the module.
TDM_dxBarPopUpMenus::TContainer* TDM_dxBarPopUpMenus::Container(const std::string& name) {
  for (TContainer& c : containers_)
    if (name == c.Name) return &c;
  return nullptr;
}

}  // namespace hqz
