#include "shell/identity_lists.h"

#include <cstdint>

#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

constexpr TColor kTransparent = 0xFF00FF;

// A colour of its red, green and blue parts (low byte red).
constexpr TColor Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

struct TRow {
  const char* Caption;
  const char* IdStr;
  int32_t Id;
  int32_t Image;  // -1: none
  const char* Hint = "";
};

// A 16 x 11 flag of up to three horizontal bands, framed grey, centred in
// a 16 x 16 glyph; a fourth colour, when set, is a square in its middle.
TBitmap Flag(TColor top, TColor middle, TColor bottom, TColor centre = clNone) {
  TBitmap flag(16, 16, kTransparent);
  const TColor bands[3] = {top, middle, bottom};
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

TLookUp* AddList(TComponent& owner, const char* name, const char* caption, const TImageList* images,
                 std::initializer_list<TRow> rows) {
  TLookUp* list = owner.CreateComponent<TLookUp>(name);
  list->Caption = ToCp1250(caption);
  list->SetImages(images);
  for (const TRow& row : rows) {
    auto item = std::make_unique<TLookUpItem>(ToCp1250(row.Caption), row.Id, ToCp1250(row.IdStr), ToCp1250(row.Hint));
    item->SetImageIndex(row.Image);
    list->GetItemList().Add(std::move(item));
  }
  return list;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_Languages, TComponent)
HQZ_DEFINE_CLASS(TDM_Firms, TComponent)
HQZ_DEFINE_CLASS(TDM_Programs, TComponent)

TDM_Languages::TDM_Languages() : images_(Flags()) {
  SetName("DM_Languages");
  languages_ = AddList(*this, "LUp_Languages", "Języli", images_.get(),
                       {{"Polski", "POL|POLISH|1", 0, 3},
                        {"Angielski", "ENG|ENGLISH|2", 1, 1},
                        {"Rosyjski", "RUS|RUSSIAN|4", 2, 4},
                        {"Czeski", "CZE|CZECH|0", 3, -1},
                        {"Niemiecki", "GER|GERMAN|3", 4, 2},
                        {"Bułgarski", "BUL", 5, -1},
                        {"Rumuński", "ROM", 6, -1},
                        {"Serbski", "SER", 7, -1},
                        {"Ukraiński rosyjski", "UKR", 8, -1},
                        {"Węgierski", "HUN", 9, -1},
                        {"Litewski", "LTU|LITHUANIAN|5", 10, 6},
                        {"Białoruski", "BIA|BELARUSSIAN|6", 11, 5},
                        {"Kazachski", "KZ|KAZAKH|7", 12, 7},
                        {"Litewski-rosyjski", "LITRUS|LITHUANIAN_RUS", 13, -1},
                        {"Łotewski-rosyjski", "LATRUS|LATVIAN_RUS", 14, -1},
                        {"Estoński-rosyjski", "ESTRUS|ESTONIAN_RUS", 15, -1},
                        {"Litewski-angielski", "LITENG|LITHUANIAN_ENG", 16, -1},
                        {"Łotewski-angielski", "LATENG|LATVIAN_ENG", 17, -1},
                        {"Estoński-angielski", "ESTENG|ESTONIAN_ENG", 18, -1},
                        {"Chiński", "CHI|CHINESE", 19, -1}});
  charSets_ = AddList(*this, "LUp_CharSets", "Języli", nullptr,
                      {{"Polski", "POL", 238, -1},
                       {"Angielski", "ENG", 0, -1},
                       {"Rosyjski", "RUS", 204, -1},
                       {"Czeski", "CZE", 405, -1},
                       {"Niemiecki", "GER", 0, -1},
                       {"Bułgarski", "BUL", 204, -1},
                       {"Rumuński", "ROM", 238, -1},
                       {"Serbski", "SER", 238, -1},
                       {"Ukraiński", "UKR", 204, -1},
                       {"Węgierski", "HUN", 238, -1}});
  languages_->CutAllIdStrsAtBar();
}

TDM_Languages::~TDM_Languages() = default;

// The firms: the maker's own edition and the edition of the firm this build
// is made for.
TDM_Firms::TDM_Firms() : images_(Marks({Rgb(63, 92, 160), Rgb(36, 206, 45)})) {
  SetName("DM_Firms");
  firms_ = AddList(*this, "LUp_Firms", "Firmy", images_.get(),
                   {{"Zelmor", "ZEL|ZELMOR|0", 0, 0, "Dane programu trafiają do firmy Zelmor."},
                    {"Velto", "QVL|VELTO|1", 1, 1, "Dane programu trafiają do firmy Velto."}});
}

TDM_Firms::~TDM_Firms() = default;

TDM_Programs::TDM_Programs() : images_(Marks({Rgb(237, 28, 36)})) {
  SetName("DM_Programs");
  programs_ = AddList(*this, "LUp_Programs", "Programy", images_.get(),
                      {{"HQZ 4.7Pro", "HQZ 4.7Pro|HQZ_4_7Pro|11", 11, 0,
                        "Obliczanie projektowego obciążenia cieplnego i dobór grzejników."}});
}

TDM_Programs::~TDM_Programs() = default;

}  // namespace hqz
