/*
 * Builds the fixed look-up lists of languages, character sets, firms and programs together with
 * the small images their items show. Each module first draws its image list, then creates its
 * look-ups as components of itself and fills them from literal entries through AddList. An entry's
 * fifth value is an index into that image list, so the order in which Flags and Marks add images
 * and the numbers in the entries have to change together.
 */
#include "shell/identity_lists.h"

#include <cstdint>

#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Each bitmap starts filled with this colour and the image lists name it as transparent, so a
// glyph must not use it for a visible part.
constexpr TColor kTransparent = 0xFF00FF;

// A colour of its red, green and blue parts (low byte red).
constexpr TColor Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// A 16 x 11 flag of up to three horizontal bands, framed grey, centred in
// a 16 x 16 glyph; a fourth colour, when set, is a square in its middle.
TBitmap Flag(TColor top, TColor middle, TColor bottom, TColor centre = clNone) {
  TBitmap flag(16, 16, kTransparent);
  const TColor bands[3] = {top, middle, bottom};
  // No middle colour means two bands, not a gap. Ten rows from row 3 are shared out by whole
  // division: two bands span 3 to 8 and 8 to 13, three span 3 to 6, 6 to 9 and 9 to 13, so the
  // last of three is a row taller.
  const int count = middle == clNone ? 2 : 3;
  for (int band = 0; band < count; ++band) {
    const TColor color = count == 2 && band == 1 ? bottom : bands[band];
    flag.Fill({1, 3 + band * 10 / count, 15, 3 + (band + 1) * 10 / count}, color);
  }
  if (centre != clNone) flag.Fill({6, 6, 10, 10}, centre);
  for (int x = 0; x < 16; ++x) flag.SetPixel(x, 2, clGray), flag.SetPixel(x, 13, clGray);
  for (int y = 2; y < 14; ++y) flag.SetPixel(0, y, clGray), flag.SetPixel(15, y, clGray);
  return flag;
}

// The flags by image index: 0 none, 1 English, 2 German, 3 Polish,
// 4 Russian, 5 Belarusian, 6 Lithuanian, 7 Kazakh.
std::unique_ptr<TImageList> Flags() {
  auto list = std::make_unique<TImageList>(16, 16);
  list->TransparentColor = kTransparent;
  // An empty glyph holds index 0, which keeps English at 1 and the rest in step with the entries.
  list->Add(TBitmap(16, 16, kTransparent));
  list->Add(Flag(clNavy, clNone, clNavy, clRed));
  list->Add(Flag(clBlack, clRed, Rgb(255, 204, 0)));
  list->Add(Flag(clWhite, clNone, clRed));
  list->Add(Flag(clWhite, clBlue, clRed));
  list->Add(Flag(clRed, clNone, clGreen));
  list->Add(Flag(Rgb(253, 185, 19), Rgb(0, 106, 68), Rgb(193, 39, 45)));
  list->Add(Flag(Rgb(0, 175, 202), clNone, Rgb(0, 175, 202), Rgb(254, 197, 0)));
  return list;
}

// A plain glyph of one colour with a dark frame: the entries' marks.
std::unique_ptr<TImageList> Marks(std::initializer_list<TColor> colors) {
  auto list = std::make_unique<TImageList>(16, 16);
  list->TransparentColor = kTransparent;
  for (TColor color : colors) {
    TBitmap mark(16, 16, kTransparent);
    mark.Fill({2, 2, 14, 14}, clGray);
    mark.Fill({3, 3, 13, 13}, color);
    list->Add(mark);
  }
  return list;
}

// The look-up is created as a component of the owner, and the module's member just refers to it.
// The images stay the module's own and must exist before this call, which is why each module draws
// them in its initialiser list.
TLookUp* AddList(TComponent& owner, const char* name, TCpText caption, const TImageList* images,
                 std::initializer_list<TListEntry> entries) {
  TLookUp* list = owner.CreateComponent<TLookUp>(name);
  list->Caption = caption;
  list->SetImages(images);
  FillLookUp(*list, entries);
  return list;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_Languages, TComponent)
HQZ_DEFINE_CLASS(TDM_Firms, TComponent)
HQZ_DEFINE_CLASS(TDM_Programs, TComponent)

TDM_Languages::TDM_Languages() : images_(Flags()) {
  SetName("DM_Languages");
  // Id and image are separate numberings: Polski is Id 0 with flag 3, Niemiecki Id 4 with flag 2.
  // Entries such as Czeski name no flag.
  languages_ = AddList(*this, "LUp_Languages", "Języli"_cp, images_.get(),
                       {{"Polski"_cp, 0, "POL|POLISH|1"_cp, ""_cp, 3},
                        {"Angielski"_cp, 1, "ENG|ENGLISH|2"_cp, ""_cp, 1},
                        {"Rosyjski"_cp, 2, "RUS|RUSSIAN|4"_cp, ""_cp, 4},
                        {"Czeski"_cp, 3, "CZE|CZECH|0"_cp},
                        {"Niemiecki"_cp, 4, "GER|GERMAN|3"_cp, ""_cp, 2},
                        {"Bułgarski"_cp, 5, "BUL"_cp},
                        {"Rumuński"_cp, 6, "ROM"_cp},
                        {"Serbski"_cp, 7, "SER"_cp},
                        {"Ukraiński rosyjski"_cp, 8, "UKR"_cp},
                        {"Węgierski"_cp, 9, "HUN"_cp},
                        {"Litewski"_cp, 10, "LTU|LITHUANIAN|5"_cp, ""_cp, 6},
                        {"Białoruski"_cp, 11, "BIA|BELARUSSIAN|6"_cp, ""_cp, 5},
                        {"Kazachski"_cp, 12, "KZ|KAZAKH|7"_cp, ""_cp, 7},
                        {"Litewski-rosyjski"_cp, 13, "LITRUS|LITHUANIAN_RUS"_cp},
                        {"Łotewski-rosyjski"_cp, 14, "LATRUS|LATVIAN_RUS"_cp},
                        {"Estoński-rosyjski"_cp, 15, "ESTRUS|ESTONIAN_RUS"_cp},
                        {"Litewski-angielski"_cp, 16, "LITENG|LITHUANIAN_ENG"_cp},
                        {"Łotewski-angielski"_cp, 17, "LATENG|LATVIAN_ENG"_cp},
                        {"Estoński-angielski"_cp, 18, "ESTENG|ESTONIAN_ENG"_cp},
                        {"Chiński"_cp, 19, "CHI|CHINESE"_cp}});
  // Keyed by the bare code that the cut below leaves in the languages, such as POL. Ids repeat
  // here (ENG and GER are both 0), so a character set number does not lead back to one language.
  // The languages from LTU on have no entry.
  charSets_ = AddList(*this, "LUp_CharSets", "Języli"_cp, nullptr,
                      {{"Polski"_cp, 238, "POL"_cp},
                       {"Angielski"_cp, 0, "ENG"_cp},
                       {"Rosyjski"_cp, 204, "RUS"_cp},
                       {"Czeski"_cp, 405, "CZE"_cp},
                       {"Niemiecki"_cp, 0, "GER"_cp},
                       {"Bułgarski"_cp, 204, "BUL"_cp},
                       {"Rumuński"_cp, 238, "ROM"_cp},
                       {"Serbski"_cp, 238, "SER"_cp},
                       {"Ukraiński"_cp, 204, "UKR"_cp},
                       {"Węgierski"_cp, 238, "HUN"_cp}});
  // Turns POL|POLISH|1 into POL. It has to run after the filling, as it works on the entries
  // already in the list.
  languages_->CutAllIdStrsAtBar();
}

// Defined here, where TImageList is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the images. The same holds for the destructors of the
// other two modules.
TDM_Languages::~TDM_Languages() = default;

// The firms: the maker's own edition and the edition of the firm this build
// is made for.
TDM_Firms::TDM_Firms() : images_(Marks({Rgb(63, 92, 160), Rgb(36, 206, 45)})) {
  SetName("DM_Firms");
  // The texts are not cut here: ResolveProgramIds searches by part 0 of the text, ZEL or QVL.
  firms_ = AddList(*this, "LUp_Firms", "Firmy"_cp, images_.get(),
                   {{"Zelmor"_cp, 0, "ZEL|ZELMOR|0"_cp, "Dane programu trafiają do firmy Zelmor."_cp, 0},
                    {"Velto"_cp, 1, "QVL|VELTO|1"_cp, "Dane programu trafiają do firmy Velto."_cp, 1}});
}

TDM_Firms::~TDM_Firms() = default;

TDM_Programs::TDM_Programs() : images_(Marks({Rgb(237, 28, 36)})) {
  SetName("DM_Programs");
  programs_ = AddList(*this, "LUp_Programs", "Programy"_cp, images_.get(),
                      {{"HQZ 4.7Pro"_cp, 11, "HQZ 4.7Pro|HQZ_4_7Pro|11"_cp,
                        "Obliczanie projektowego obciążenia cieplnego i dobór grzejników."_cp, 0}});
}

TDM_Programs::~TDM_Programs() = default;

}  // namespace hqz
