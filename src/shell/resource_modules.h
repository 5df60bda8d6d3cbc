#pragma once
// The small modules the whole program shares, made first at start-up: the
// image lists, the cell styles of lists and tables, and the containers
// through which controls get their context menus.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/objects/component.h"

namespace hqz {

class TImageList;
class TLookUp;

// The program's images, drawn in code: ImageList is the main list of tool
// bars, actions and look-ups (while the module exists it is the shared glyph
// list, and the state glyphs come from it), SmallImageList 12 x 12 marks,
// Wzorek 8 x 8 fill patterns.
class TDM_Glyphs : public TComponent {
  HQZ_CLASS(TDM_Glyphs)
 public:
  TDM_Glyphs();
  ~TDM_Glyphs() override;
  const TImageList& ImageList() const { return *images_; }
  const TImageList& SmallImageList() const { return *small_; }
  const TImageList& Wzorek() const { return *patterns_; }
  // The number of images of ImageList when the module was made.
  int ImageCount() const { return imageCount_; }

 private:
  // The built-in glyphs are held, not copied: nothing changes them and they
  // last as long as the program. A list another module installed is copied,
  // as that module may go first.
  std::unique_ptr<TImageList> copied_;
  const TImageList* images_ = nullptr;
  std::unique_ptr<TImageList> small_, patterns_;
  int imageCount_ = 0;
};

// The user's images: ten, fuchsia transparent, with a look-up of ten items
// (no texts, Id the no-value, image indexes 0 to 9).
class TDM_UserGlyphs : public TComponent {
  HQZ_CLASS(TDM_UserGlyphs)
 public:
  TDM_UserGlyphs();
  ~TDM_UserGlyphs() override;
  const TImageList& ImageList() const { return *images_; }
  TLookUp& LookUp() const { return *lookUp_; }
  int ImageCount() const { return imageCount_; }

 private:
  std::unique_ptr<TImageList> images_;
  TLookUp* lookUp_;
  int imageCount_ = 0;
};

// A cell style: clNone where it sets nothing.
struct TCellStyle {
  std::string Name;
  TColor Color = clNone;
  TColor TextColor = clNone;
  std::string FontName;
  TFontStyles FontStyle = 0;
  TColor FontColor = clNone;
};

// The styles of the program's tree lists and grids. While it exists the
// records' value styles and table header colours are its own.
class TDM_Styles : public TComponent {
  HQZ_CLASS(TDM_Styles)
 public:
  // Highlight: the system highlight colour as the screen shows it.
  explicit TDM_Styles(TColor highlight = clNone);
  ~TDM_Styles() override;
  // Null for a name it does not hold.
  const TCellStyle* Style(const std::string& name) const;
  const std::vector<TCellStyle>& Styles() const { return styles_; }

 private:
  std::vector<TCellStyle> styles_;
};

// The selection colours: the highlight colour with the parts added, each
// sum limited to 255.
TColor LightenedColor(TColor color, int red, int green, int blue);

// The eight context-menu containers; the main window hands each its menu
// (not owned; none for the plot preview's). While it exists it is
// DM_dxBarPopUpMenus().
class TDM_dxBarPopUpMenus : public TComponent {
  HQZ_CLASS(TDM_dxBarPopUpMenus)
 public:
  struct TContainer {
    const char* Name;
    // The main window's menu it takes.
    const char* MenuName;
    bool ManualLineReduction;
    void* Menu = nullptr;
  };
  TDM_dxBarPopUpMenus();
  ~TDM_dxBarPopUpMenus() override;
  // Null for an unknown name.
  TContainer* Container(const std::string& name);
  const std::array<TContainer, 8>& Containers() const { return containers_; }
  // The window menu, with the window it was last built for, is
  // SharedWindowMenu() (window_menu.h).

 private:
  std::array<TContainer, 8> containers_;
};

TDM_dxBarPopUpMenus* DM_dxBarPopUpMenus();

}  // namespace hqz
